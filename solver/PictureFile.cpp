#include "PictureFile.h"
#include "Target.h"
#include "Translate.h"

namespace tesselo {

std::string PictureTitle(const TTarget& target) {
    return Fill(target.Minimize ? Tr("Picture", "Min z = %1") : Tr("Picture", "Max z = %1"),
                {TargetText(target)});
}

bool SavePictureFile(const std::string& path, TPictureFormat format, const TBitmap& picture,
                     const TShapeList& shapes, const TTarget& target) {
    switch (format) {
    case TPictureFormat::Png:
        return picture.SavePng(path);
    case TPictureFormat::Svg:
        return SaveSvg(shapes, path, PictureTitle(target));
    case TPictureFormat::Pdf:
        return SavePdf(shapes, path, PictureTitle(target));
    }
    return false;
}

} // namespace tesselo
