#pragma once

namespace tesselo {

// Glyphs and PNG files need Qt's GUI runtime. When the program has not created an application
// object (the command-line tools, the tests), one is made on the offscreen platform, once.
void EnsureGuiRuntime();

} // namespace tesselo
