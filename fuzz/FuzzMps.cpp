// Any bytes as an MPS file, free and fixed, read through GLPK (with the OBJSENSE section and the
// comment line of a negated maximum taken in first): no crash, no abort, no leak and nothing on
// the terminal; either a problem Tesselo can show, which writes back and reads back the same in
// every format, or a refusal that names the file and its reason.
#include "FuzzProblem.h"

using namespace tesselo;
using namespace tesselo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TBytesFile file;
    static TTerminalWatch terminal;
    const std::string& path = file.Put(data, size);
    terminal.Begin();
    for (const TProblemFormat format : {TProblemFormat::FreeMps, TProblemFormat::FixedMps}) {
        try {
            const TProblemRead read = ReadProblem(path, format);
            CheckProblem(read.Problem);
            CheckWrittenBack(read.Problem, read.RowNames);
        } catch (const TProblemError& e) {
            CheckRefusal(e, path);
        }
    }
    terminal.End();
    return 0;
}
