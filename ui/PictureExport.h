#pragma once
// The picture leaves the window: saved as PNG (the pixels shown), SVG or PDF (the same
// picture's shapes, lines and text kept), or printed on a page.
#include "GraphicalMethod.h"
#include <QString>
#include <span>

class QPrinter;
class QWidget;

namespace tesselo {

class TPrompts;

// The save dialog's filter: PNG, SVG, PDF and LaTeX (TikZ), PNG first.
QString PictureFilter();

// Asks for a file and writes the finished picture in the format its ending names (the dialog
// gives the chosen filter's ending to a name typed without one); an ending of no picture
// format is written as PNG; ".tex" is the picture as TikZ/pgfplots code (TikzPicture) of
// conds, the conditions drawn. A file that cannot be written is said in plain words.
void SavePictureAs(QWidget* parent, TPrompts& prompts, const TGraphicalMethod& solver,
                   std::span<const TCondition> conds);

// Edit > Copy picture: the picture as shown (the view too) on the clipboard, as an image and
// as SVG (image/svg+xml) for the programs that take vector pictures; nothing without one.
// The clipboard's image is the picture's pixels; the SVG is the same shapes, as saved.
void CopyPicture(const TGraphicalMethod& solver);
// The clipboard's type of the SVG copy.
inline constexpr const char* SvgMimeType = "image/svg+xml";

// The picture on the printer's page, as large as the printable area allows, in proportion;
// false when the printer cannot be painted on.
bool PrintPicture(QPrinter& printer, const TShapeList& shapes);

// Qt's print dialog, then the picture on the chosen printer.
void AskAndPrintPicture(QWidget* parent, TPrompts& prompts, const TGraphicalMethod& solver);

} // namespace tesselo
