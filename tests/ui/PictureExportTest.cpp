// The picture leaves the window: "Save picture..." in the format the file's ending names, and
// Print... on a page, both from the picture's shapes where they are not PNG.
#include "PictureExport.h"
#include "Cases.h"
#include "Records.h"
#include "UiFixture.h"
#include <QAction>
#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

std::string Head(const std::string& path, std::size_t n) {
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(n, bytes.size()))};
}

// The words Poppler reads from a PDF; empty when it cannot.
std::string PdfWords(const TempDir& dir, const std::string& pdf) {
    const std::string out = dir.File("words.txt");
    if (std::system(("pdftotext '" + pdf + "' '" + out + "'").c_str()) != 0) return {};
    const auto bytes = ReadBytes(out);
    return {bytes.begin(), bytes.end()};
}

class PictureExportTest : public UiTest {};

// The ending decides, in any case; a name of no picture format is written as PNG. The PNG is
// the picture's own, byte for byte.
TEST_F(PictureExportTest, SavePictureWritesTheFormatOfTheEnding) {
    SolveTextbook();
    const std::string own = Main().Drawing.Method.Picture().PngBytes();
    ASSERT_FALSE(own.empty());
    const struct {
        const char* name;
        const char* head;
    } cases[] = {
        {"p.png", "\x89PNG"}, {"p.svg", "<?xml"}, {"P.SVG", "<?xml"},
        {"p.pdf", "%PDF-"},   {"p.Pdf", "%PDF-"}, {"p.picture", "\x89PNG"},
    };
    for (const auto& k : cases) {
        Prompts.SaveAnswers = {Dir.File(k.name)};
        Main().SavePictureClicked();
        EXPECT_EQ(Head(Dir.File(k.name), 5).substr(0, std::string(k.head).size()), k.head)
            << k.name;
    }
    EXPECT_EQ(ReadBytes(Dir.File("p.png")), std::vector<std::uint8_t>(own.begin(), own.end()));
    EXPECT_TRUE(Prompts.Errors.empty());
    const auto svg = ReadBytes(Dir.File("p.svg"));
    EXPECT_NE(std::string(svg.begin(), svg.end()).find(">z = 36</text>"), std::string::npos);
}

// On a full disk (a 64 KiB memory disk) a picture of each format and the report keep the earlier
// file whole, and the box says why.
TEST_F(PictureExportTest, FullDiskKeepsEarlierPictureAndReport) {
    SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no memory disk can be mounted here (needs the superuser)";
    SolveTextbook();
    for (const char* name : {"pic.png", "pic.svg", "pic.pdf", "rep.txt"})
        WriteBytes(disk.Dir.File(name), {'o', 'l', 'd'});
    disk.Fill();
    for (const char* name : {"pic.png", "pic.svg", "pic.pdf", "rep.txt"}) {
        Prompts.Errors.clear();
        Prompts.SaveAnswers = {disk.Dir.File(name)};
        if (std::string(name) == "rep.txt") {
            Report().AppendReport(std::string(100000, 'r'));
            Report().SaveClicked();
        } else {
            Main().SavePictureClicked();
        }
        EXPECT_EQ(Prompts.Errors,
                  std::vector<std::string>{"Cannot save " + std::string(name) +
                                           ": no space is left on the disk. (Disk full)"});
        EXPECT_EQ(ReadBytes(disk.Dir.File(name)), (std::vector<std::uint8_t>{'o', 'l', 'd'}))
            << name;
    }
    EXPECT_EQ(NamesIn(disk.Dir.Path),
              (std::vector<std::string>{"filler", "pic.pdf", "pic.png", "pic.svg", "rep.txt"}));
}

// Print... on a printer that writes a PDF file: the picture's words on the page. The key is
// the platform's print key.
TEST_F(PictureExportTest, PrintPutsThePictureOnThePage) {
    SolveTextbook();
    EXPECT_EQ(Main().PrintAction->shortcut(), QKeySequence(QKeySequence::Print));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = Dir.File("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(PrintPicture(printer, Main().Drawing.Method.PictureShapes()));
    EXPECT_EQ(Head(pdf, 5), "%PDF-");
    if (!HaveProgram("pdftotext"))
        GTEST_SKIP() << "pdftotext (Debian's poppler-utils) is not installed: the printed "
                        "words cannot be read back";
    EXPECT_NE(PdfWords(Dir, pdf).find("z = 36"), std::string::npos);
}

} // namespace
