#pragma once
// The natural size of an SVG picture: what its root <svg> element says, in pixels.
//
// width and height (plain numbers or "px") win; when only one of them is given the other follows
// the viewBox's aspect; without either, the viewBox's width and height are the size. Any other
// unit ("%", "em", "mm") is refused: the game sizes pictures in pixels only.
#include <string>
#include <string_view>

namespace art {

struct SvgSize {
  double width = 0;
  double height = 0;
};

// Reads the root element's size from the SVG text. On a fault returns false and `fault` says
// what is wrong; `size` is left unchanged.
bool ReadSvgSize(std::string_view svg, SvgSize& size, std::string& fault);

}  // namespace art
