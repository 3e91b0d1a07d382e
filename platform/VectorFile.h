#pragma once
// The picture as an SVG or a PDF file, drawn from its shapes: lines stay lines and text stays
// text, so the file reads at any size and its words can be searched and copied.
#include "Shapes.h"
#include <optional>
#include <string>
#include <string_view>

namespace tesselo {

enum class TPictureFormat { Png, Svg, Pdf };

// The format a file's name asks for by its ending (".png", ".svg", ".pdf", in any case), or
// nothing for another ending.
std::optional<TPictureFormat> PictureFormatOf(std::string_view path);

// The picture at its own size in pixels (a PDF page of as many points), with title as the
// document's title, as the bytes of its file, made in memory; empty when it cannot be painted.
std::string SvgBytes(const TShapeList& list, const std::string& title);
std::string PdfBytes(const TShapeList& list, const std::string& title);

} // namespace tesselo
