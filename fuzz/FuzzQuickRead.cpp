// Any bytes as an LP file and as a free MPS file, read by the model's quick reading and by
// GLPK's: where the quick reading takes the bytes, GLPK's gives the same problem, row names and
// notes, and where the quick reading refuses them (a target it cannot use), GLPK's refuses them
// with the same message.
#include "ProblemReadParts.h"
#include <cstdio>
#include <cstdlib>

using namespace tesselo;
using namespace tesselo::detail;

namespace {

struct TOutcome {
    std::optional<TProblemRead> Read;
    std::optional<std::string> Refusal;
};

TOutcome ReadWith(const std::string& text, TProblemFormat format, TReaderChoice choice) {
    TOutcome out;
    try {
        out.Read = ReadProblemTextWith(text, "input", format, choice);
    } catch (const TProblemError& e) {
        out.Refusal = e.what();
    }
    return out;
}

void Differ(const char* what) {
    std::fprintf(stderr, "the quick reading and GLPK's differ: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const TProblemFormat format : {TProblemFormat::Lp, TProblemFormat::FreeMps}) {
        const TOutcome quick = ReadWith(text, format, TReaderChoice::QuickOnly);
        if (!quick.Read && !quick.Refusal) continue; // left to GLPK
        const TOutcome glpk = ReadWith(text, format, TReaderChoice::GlpkOnly);
        if (quick.Refusal) {
            if (glpk.Refusal != quick.Refusal) Differ("refusal");
            continue;
        }
        if (!glpk.Read) Differ("GLPK refuses what the quick reading takes");
        if (!(quick.Read->Problem == glpk.Read->Problem)) Differ("problem");
        if (quick.Read->RowNames != glpk.Read->RowNames) Differ("row names");
        if (quick.Read->Notes != glpk.Read->Notes) Differ("notes");
    }
    return 0;
}
