#include "PictureFile.h"
#include "Target.h"
#include "Translate.h"

namespace tesselo {

std::string PictureTitle(const TTarget& target, const TVariableNames& names) {
    return Fill(target.Minimize ? Tr("Picture", "Min z = %1") : Tr("Picture", "Max z = %1"),
                {TargetText(target, " ", names)});
}

std::string PictureBytes(TPictureFormat format, const TBitmap& picture, const TShapeList& shapes,
                         const TTarget& target, const TVariableNames& names) {
    switch (format) {
    case TPictureFormat::Png:
        return picture.PngBytes();
    case TPictureFormat::Svg:
        return SvgBytes(shapes, PictureTitle(target, names));
    case TPictureFormat::Pdf:
        return PdfBytes(shapes, PictureTitle(target, names));
    }
    return {};
}

void SavePictureFile(const std::string& path, TPictureFormat format, const TBitmap& picture,
                     const TShapeList& shapes, const TTarget& target, const TVariableNames& names) {
    const std::string bytes = PictureBytes(format, picture, shapes, target, names);
    if (bytes.empty())
        throw TIoError(TIoKind::Other, 0, Tr("Picture", "the picture cannot be drawn"),
                       Tr("Picture", "the picture cannot be drawn"));
    SaveBytes(path, bytes);
}

} // namespace tesselo
