#pragma once

namespace tesselo {

// Glyphs and PNG files need Qt's GUI runtime. When the program has not created an application
// object (the command-line tools, the tests), one is made on the offscreen platform, once.
void EnsureGuiRuntime();

// The same, started by a tool's main() with its own command line, so that Qt's command-line
// parser names the program and sees its arguments. argv must outlive the runtime.
void StartGuiRuntime(int argc, char** argv);

// Whether the system has any font to draw letters with: without one (no font package
// installed) every letter of the windows and the pictures is an empty box, and the person is
// told why.
bool FontsInstalled();

} // namespace tesselo
