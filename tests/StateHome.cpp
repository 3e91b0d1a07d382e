// Every test program keeps the records of its saves in progress (FileIo) in a temporary folder of
// its own, never in the home folder of whoever runs the tests; the programs it starts (the tool)
// inherit it.
#include "TempDir.h"
#include <cstdlib>

namespace {

struct TStateHome {
    tesselo::testing::TempDir Dir;
    TStateHome() { ::setenv("XDG_STATE_HOME", Dir.Path.c_str(), 1); }
};

const TStateHome stateHome;

} // namespace
