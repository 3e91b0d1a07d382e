#pragma once
// What --version prints under a program's name and version, as GNU programs do: the same for
// the window program and the tool.

namespace tesselo {

inline constexpr const char* CopyrightLines =
    "Copyright (C) 2026-2027 Tesselo developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace tesselo
