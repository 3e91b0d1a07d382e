#pragma once
// The picture leaves the window: saved as PNG (the pixels shown), SVG or PDF (the same
// picture's shapes, lines and text kept), or printed on a page.
#include "Solver.h"
#include <QString>

class QPrinter;
class QWidget;

namespace tesselo {

class TPrompts;

// The save dialog's filter: PNG, SVG and PDF, PNG first.
QString PictureFilter();

// Asks for a file and writes the finished picture in the format its ending names (the dialog
// gives the chosen filter's ending to a name typed without one); an ending of no picture
// format is written as PNG. A file that cannot be written is said in plain words.
void SavePictureAs(QWidget* parent, TPrompts& prompts, const TSolver& solver);

// The picture on the printer's page, as large as the printable area allows, in proportion;
// false when the printer cannot be painted on.
bool PrintPicture(QPrinter& printer, const TShapeList& shapes);

// Qt's print dialog, then the picture on the chosen printer.
void AskAndPrintPicture(QWidget* parent, TPrompts& prompts, const TSolver& solver);

} // namespace tesselo
