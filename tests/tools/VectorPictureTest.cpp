// tesselo-solve --svg and --pdf: the final picture with its words as text, read back as a
// reader of the file would (an XML parser, Poppler's pdftotext), at the size asked for.
#include "Cases.h"
#include "SolveRunner.h"
#include <QFile>
#include <QXmlStreamReader>
#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

using namespace tesselo::testing;

namespace {

struct SvgContent {
    bool Parsed = false;
    QString ViewBox, Title, Version, BaseProfile;
    std::vector<std::string> Texts;
    int PatternFills = 0, Patterns = 0, MortarPaths = 0;
};

SvgContent ReadSvg(const std::string& path) {
    SvgContent svg;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return svg;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") {
            svg.ViewBox = xml.attributes().value("viewBox").toString();
            svg.Version = xml.attributes().value("version").toString();
            svg.BaseProfile = xml.attributes().value("baseProfile").toString();
        }
        if (xml.name() == u"path" && xml.attributes().value("fill") == u"#fea601")
            ++svg.MortarPaths;
        if (xml.name() == u"title") svg.Title = xml.readElementText();
        if (xml.name() == u"pattern") ++svg.Patterns;
        if (xml.attributes().value("fill").startsWith(u"url(#")) ++svg.PatternFills;
        if (xml.name() == u"text")
            svg.Texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                    .trimmed()
                                    .toStdString());
    }
    svg.Parsed = !xml.hasError();
    return svg;
}

// The PDF's words by Poppler, and its first page's size in points.
std::string PdfText(const TempDir& dir, const std::string& pdf) {
    const std::string out = dir.File("pdf.txt");
    if (std::system(("pdftotext '" + pdf + "' '" + out + "'").c_str()) != 0) return {};
    const auto bytes = ReadBytes(out);
    return {bytes.begin(), bytes.end()};
}

std::string PdfPageSize(const std::string& pdf) {
    FILE* p = ::popen(("pdfinfo '" + pdf + "'").c_str(), "r");
    if (p == nullptr) return {};
    std::string info;
    char line[512];
    while (std::fgets(line, sizeof line, p) != nullptr)
        if (std::string(line).rfind("Page size:", 0) == 0) info = line;
    ::pclose(p);
    return info;
}

const std::initializer_list<std::array<int, 4>> Textbook = {
    {1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}};

// The textbook problem, max 3x1 + 5x2, and the "=" problem, with every extra and with none:
// the optimum's value is a text element of the SVG and a word of the PDF.
TEST(VectorPictureTest, OptimumValueIsText) {
    TempDir dir;
    const std::string textbook = Problem(dir, "t.tsc", Textbook);
    const std::string equality = Problem(dir, "e.tsc", {{1, 1, 2, 5}, {0, 1, 1, 3}});
    const struct {
        const char* name;
        std::string args;
        const char* value;
        const char* title;
        int w, h;
    } cases[] = {
        {"textbook", "--c1 3 --c2 5 " + textbook, "z = 36", "Max z = 3x1 + 5x2", 800, 600},
        {"textbook, min", "--min --c1 -3 --c2 -5 " + textbook, "z = -36", "Min z = -3x1 - 5x2", 418,
         282},
        {"equality", "--c1 2 --c2 3 " + equality, "z = 13", "Max z = 2x1 + 3x2", 640, 480},
    };
    for (const auto& k : cases) {
        const std::string svg = dir.File("p.svg"), pdf = dir.File("p.pdf");
        const std::string size = std::to_string(k.w) + "x" + std::to_string(k.h);
        const RunResult r = RunSolve(
            "--lang en --size " + size + " --svg " + svg + " --pdf " + pdf + " " + k.args, dir);
        ASSERT_EQ(r.Exit, 0) << k.name << r.Err;

        const SvgContent read = ReadSvg(svg);
        EXPECT_TRUE(read.Parsed) << k.name;
        EXPECT_EQ(read.ViewBox.toStdString(),
                  "0 0 " + std::to_string(k.w) + " " + std::to_string(k.h))
            << k.name;
        EXPECT_EQ(read.Title.toStdString(), k.title) << k.name;
        EXPECT_NE(std::find(read.Texts.begin(), read.Texts.end(), k.value), read.Texts.end())
            << k.name;
        // Plain SVG 1.1: no Tiny profile, and no <pattern> that some renderers fill black; the
        // brick fill is the fill's ground with its mortar as paths.
        EXPECT_EQ(read.Version.toStdString(), "1.1") << k.name;
        EXPECT_TRUE(read.BaseProfile.isEmpty()) << k.name;
        EXPECT_EQ(read.Patterns, 0) << k.name;
        EXPECT_EQ(read.PatternFills, 0) << k.name;
        if (std::string(k.name) != "equality") { // a segment has no fill
            EXPECT_GE(read.MortarPaths, 1) << k.name;
        }

        if (!HaveProgram("pdftotext")) {
            GTEST_SKIP() << "pdftotext (Debian's poppler-utils) is not installed: the PDF's "
                            "words cannot be read back";
        }
        EXPECT_NE(PdfText(dir, pdf).find(k.value), std::string::npos) << k.name;
        // a point a pixel
        const std::string want = std::to_string(k.w) + " x " + std::to_string(k.h) + " pts";
        EXPECT_NE(PdfPageSize(pdf).find(want), std::string::npos)
            << k.name << ": " << PdfPageSize(pdf);
    }
}

// --svg or --pdf alone asks for the picture: the tool draws and sweeps, and writes nothing
// else; a file that cannot be written is an error that names it and its reason, before anything
// is written.
TEST(VectorPictureTest, OneFileAloneAndUnwritableFiles) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", Textbook);
    for (const char* option : {"--svg", "--pdf"}) {
        const std::string out = dir.File(std::string("alone") + (option + 1));
        const RunResult r = RunSolve(std::string(option) + " " + out + " " + file, dir);
        ASSERT_EQ(r.Exit, 0) << option << r.Err;
        const auto bytes = ReadBytes(out);
        const std::string head(bytes.begin(),
                               bytes.begin() + std::min<std::size_t>(5, bytes.size()));
        EXPECT_EQ(head, option == std::string("--svg") ? "<?xml" : "%PDF-") << option;

        const std::string bad = dir.File("no/such/folder/p");
        const RunResult b =
            RunSolve("--lang en " + std::string(option) + " " + bad + " " + file, dir);
        EXPECT_EQ(b.Exit, 1) << option;
        EXPECT_NE(b.Err.find(bad + ": File not found (its folder does not exist)"),
                  std::string::npos)
            << option << b.Err;
        EXPECT_TRUE(b.Out.empty()) << option << ": refused before the report";
    }
}

// What a text recogniser reads off a saved PNG: tesseract in its mode for text scattered over
// a figure, in lower case and without spaces.
std::string RecognisedText(const std::string& png) {
    FILE* p = ::popen(("tesseract '" + png + "' - --psm 11 2>/dev/null").c_str(), "r");
    if (p == nullptr) return {};
    std::string text;
    for (int c; (c = std::fgetc(p)) != EOF;)
        if (!std::isspace(c)) text += char(std::tolower(c));
    ::pclose(p);
    return text;
}

// The answer on each example's picture, every extra on, at a classroom projector's sizes: a
// recogniser reads it, so no line, border or vertex number touches it. One line drawn through
// the label, or a vertex number set against it, is enough for it to read nothing.
TEST(VectorPictureTest, AnswerReadByTextRecogniser) {
    if (!HaveProgram("tesseract"))
        GTEST_SKIP() << "tesseract (Debian's tesseract-ocr) is not installed";
    TempDir dir;
    const struct {
        const char* example;
        const char* value; // as read: lower case, no spaces
        const char* sizes;
    } cases[] = {
        {"product-mix", "z=36", "800x600 1024x768 1280x800"},
        {"degenerate", "z=18", "800x600 1024x768 1280x800"},
        {"diet", "z=14", "800x600 1024x768 1280x800"},
        {"equality", "z=13", "800x600 1024x768 1280x800"},
        {"integer", "z=165/4", "800x600"},
        {"alternative-optima", "z=16onthewholeedge", "800x600 1024x768 1280x800"},
    };
    for (const auto& k : cases) {
        std::istringstream sizes(k.sizes);
        for (std::string size; sizes >> size;) {
            const std::string png = dir.File("p.png");
            const RunResult r = RunSolve(
                "--lang en --size " + size + " --png " + png + " --example " + k.example, dir);
            ASSERT_EQ(r.Exit, 0) << k.example << r.Err;
            const std::string read = RecognisedText(png);
            EXPECT_NE(read.find(k.value), std::string::npos)
                << k.example << " at " << size << " reads: " << read;
        }
    }
}

// How far two pictures of one size differ as a reader sees them: ImageMagick's root mean square
// difference of copies a quarter the size (0 alike, 1 opposite), which forgives the renderers'
// smoothing of edges and text and catches a fill or a line that is not there.
double Difference(const TempDir& dir, const std::string& a, const std::string& b) {
    const std::string sa = dir.File("a-small.png"), sb = dir.File("b-small.png");
    for (const auto& [from, to] : {std::pair{a, sa}, std::pair{b, sb}})
        if (std::system(("convert '" + from + "' -resize 25% '" + to + "'").c_str()) != 0) return 1;
    FILE* p = ::popen(("compare -metric RMSE '" + sa + "' '" + sb + "' null: 2>&1").c_str(), "r");
    if (p == nullptr) return 1;
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    const char* open = read ? std::strchr(line, '(') : nullptr;
    return open ? std::atof(open + 1) : 1;
}

// The SVG drawn by librsvg and by ImageMagick's own renderer looks like the PNG of the same
// picture: the region's brick fill, the dashed lines and the labels where the PNG has them.
// (ImageMagick's renderer knows neither <pattern> nor dashed strokes: a file that relied on
// them came out with a black region and solid lines.)
TEST(VectorPictureTest, SvgRenderersDrawThePng) {
    if (!HaveProgram("rsvg-convert") || !HaveProgram("convert") || !HaveProgram("compare"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or ImageMagick is not installed";
    TempDir dir;
    for (const char* example : {"product-mix", "unbounded", "integer", "alternative-optima"}) {
        const std::string png = dir.File("p.png"), svg = dir.File("p.svg");
        const RunResult r =
            RunSolve(std::string("--lang en --png ") + png + " --svg " + svg + " --example " +
                         example + (std::string(example) == "integer" ? " --integer" : ""),
                     dir);
        ASSERT_EQ(r.Exit, 0) << example << r.Err;
        const std::string byRsvg = dir.File("rsvg.png"), byMagick = dir.File("magick.png");
        ASSERT_EQ(std::system(("rsvg-convert '" + svg + "' -o '" + byRsvg + "'").c_str()), 0);
        ASSERT_EQ(std::system(("convert MSVG:'" + svg + "' '" + byMagick + "'").c_str()), 0);
        EXPECT_LT(Difference(dir, png, byRsvg), 0.08) << example << " by librsvg";
        // ImageMagick draws the mortar's one-pixel runs a little wider; a black region is 0.27.
        EXPECT_LT(Difference(dir, png, byMagick), 0.15) << example << " by ImageMagick";
    }
}

} // namespace
