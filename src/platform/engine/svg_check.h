#pragma once
// Whether an SVG file's text is whole: every element closed, the <svg> element first and last,
// nothing cut off inside a tag, a comment or a quoted value. The rasteriser draws what it could
// read of a file cut short without a word (a menu without its fence), so the checker asks this.

#include <cstddef>
#include <string>
#include <string_view>

namespace sh {

// Our largest picture is tens of kilobytes; a file past this is no picture of ours.
inline constexpr size_t kMaxPictureFile = 8 << 20;

// "" for a whole file, else what is wrong: "ends before </g> closes (cut short?)".
std::string svgEndProblem(std::string_view svg);

}  // namespace sh
