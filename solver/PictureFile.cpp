#include "PictureFile.h"
#include "Target.h"
#include "Translate.h"

namespace tesselo {

std::string PictureTitle(const TTarget& target, const TVariableNames& names) {
    return Fill(target.Minimize ? Tr("Picture", "Min z = %1") : Tr("Picture", "Max z = %1"),
                {TargetText(target, " ", names)});
}

bool SavePictureFile(const std::string& path, TPictureFormat format, const TBitmap& picture,
                     const TShapeList& shapes, const TTarget& target, const TVariableNames& names) {
    switch (format) {
    case TPictureFormat::Png:
        return picture.SavePng(path);
    case TPictureFormat::Svg:
        return SaveSvg(shapes, path, PictureTitle(target, names));
    case TPictureFormat::Pdf:
        return SavePdf(shapes, path, PictureTitle(target, names));
    }
    return false;
}

} // namespace tesselo
