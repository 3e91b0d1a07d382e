/*
 * Takes the finished picture out of the window by three ways: a file, the clipboard or a printer.
 * Each entry that is given the solver returns at once while its picture is empty, before it asks
 * anything or touches the clipboard. PNG, SVG and PDF files, the SVG copy and the printed page
 * come from what the solver holds already; only LaTeX is worked out again from the conditions.
 * Failures in writing a file or starting to print reach the user through the prompts.
 */
#include "PictureExport.h"
#include "BitmapImage.h"
#include "PictureFile.h"
#include "Prompts.h"
#include "ShapePainter.h"
#include "TikzPicture.h"
#include "Translate.h"
#include "VectorFile.h"
#include "WorkedSolution.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tesselo {

QString PictureFilter() {
    // Qt splits the filters at ";;". AskSaveAs reads the ending out of the chosen one, "*.svg"
    // giving "svg", so a translation must keep the pattern in brackets.
    return QString::fromStdString(Tr("PictureExport", "PNG pictures (*.png)") + ";;" +
                                  Tr("PictureExport", "SVG pictures (*.svg)") + ";;" +
                                  Tr("PictureExport", "PDF documents (*.pdf)") + ";;" +
                                  Tr("PictureExport", "LaTeX pictures (*.tex)"));
}

void SavePictureAs(QWidget* parent, TPrompts& prompts, const TGraphicalMethod& solver,
                   std::span<const TCondition> conds) {
    if (solver.Picture().Empty()) return;
    const auto path = prompts.AskSaveAs(parent, Tr("PictureExport", "Save picture"),
                                        PictureFilter().toStdString(), "png", "tesselo.png");
    if (!path) return;
    // A name such as "plan.xyz" falls back to PNG and keeps its ending. The LaTeX branch below
    // returns without using this value.
    const TPictureFormat format = PictureFormatOf(*path).value_or(TPictureFormat::Png);
    try {
        if (TextFormatOf(*path) == TTextFormat::Latex) {
            // The picture drawn again from the exact problem, at the proportions shown.
            TTikzOptions tikz;
            tikz.Show = solver.Extras();
            tikz.W = solver.Picture().Width();
            // View stays unset for the whole problem, so only a zoomed or moved picture is cut to
            // its frame.
            tikz.H = solver.Picture().Height();
            // A zoomed or panned picture is saved as shown: the part of the plane its frame shows.
            if (solver.Frame().View) tikz.View = ViewOf(solver.Frame());
            const std::string text =
                TikzPicture(conds, solver.Target(), solver.Solution(), solver.Names(), tikz);
            TSafeFile file(*path);
            file.Write(text.data(), text.size());
            file.Commit();
            return;
        }
        SavePictureFile(*path, format, solver.Picture(), solver.PictureShapes(), solver.Target(),
                        solver.Names());
    } catch (const TIoError& e) {
        prompts.ShowError(FileErrorText(TFileAction::Save, *path, e));
    } catch (const std::bad_alloc&) {
        prompts.ShowError(FileErrorText(TFileAction::Save, *path, OutOfMemory()));
    }
}

void CopyPicture(const TGraphicalMethod& solver) {
    if (solver.Picture().Empty()) return;
    auto* data = new QMimeData; // the clipboard takes it over
    // copy() gives the clipboard pixels of its own, which stay valid when the solver draws again.
    data->setImageData(ImageOf(solver.Picture()).copy());
    const std::string svg =
        SvgBytes(solver.PictureShapes(), PictureTitle(solver.Target(), solver.Names()));
    // QByteArray copies the bytes, so the local string may go at the end of the function.
    data->setData(SvgMimeType, QByteArray(svg.data(), qsizetype(svg.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PrintPicture(QPrinter& printer, const TShapeList& shapes) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's origin is the printable area's top-left corner.
    PaintShapes(painter, shapes,
                QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    return painter.end();
}

void AskAndPrintPicture(QWidget* parent, TPrompts& prompts, const TGraphicalMethod& solver) {
    if (solver.Picture().Empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(PictureTitle(solver.Target(), solver.Names())));
    // A picture wider than high fills a page turned on its side better.
    if (solver.Picture().Width() > solver.Picture().Height())
        printer.setPageOrientation(QPageLayout::Landscape);
    // The dialog works on this same printer, so the orientation set above is its starting choice
    // and the user can still change it.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromStdString(Tr("PictureExport", "Print picture")));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintPicture(printer, solver.PictureShapes()))
        prompts.ShowError(
            Tr("PictureExport", "The picture cannot be printed: the printer cannot be reached."));
}

} // namespace tesselo
