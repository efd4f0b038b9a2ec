/*
 * Finds the natural size of an SVG by scanning its text, without a full XML parser. ReadSvgSize
 * cuts out the root start tag, splits it into attributes, reads viewBox, width and height, and
 * then chooses which of them decide the size. The helpers pass string views into the caller's
 * text, so that text must outlive the call.
 */
#include "SvgSize.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace art {
namespace {

// The cast matters: isspace is undefined for negative values, which a plain char can hold for
// UTF-8 bytes.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The start tag of the root element: after the prolog, comments and a doctype.
std::optional<std::string_view> RootTag(std::string_view svg) {
  size_t at = 0;
  while ((at = svg.find("<svg", at)) != std::string_view::npos) {
    const size_t after = at + 4;
    // The character after "<svg" must end the name, so a longer element name such as "<svgfoo" is
    // passed over.
    if (after < svg.size() && (IsSpace(svg[after]) || svg[after] == '>' || svg[after] == '/')) {
      // The tag ends at the first '>' outside a quoted value.
      char quote = 0;
      // Quotes are tracked because a '>' may stand inside an attribute value, where it does not
      // close the tag.
      for (size_t i = after; i < svg.size(); ++i) {
        if (quote) {
          if (svg[i] == quote) quote = 0;
        } else if (svg[i] == '"' || svg[i] == '\'') {
          quote = svg[i];
        } else if (svg[i] == '>') {
          // Leaves out both "<svg" and the '>'. In a self-closing tag the final '/' remains, and
          // Attributes skips it.
          return svg.substr(after, i - after);
        }
      }
      return std::nullopt;
    }
    at = after;
  }
  return std::nullopt;
}

// name="value" pairs of a start tag (whole names only: "stroke-width" is not "width").
std::map<std::string, std::string, std::less<>> Attributes(std::string_view tag) {
  std::map<std::string, std::string, std::less<>> attributes;
  size_t i = 0;
  // Each pass reads one name and, if there is one, its quoted value. A name without '=' is
  // dropped, and so is one with an unquoted value; that value is then read as a name of its own.
  while (i < tag.size()) {
    while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
    const size_t name_start = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
    const std::string_view name = tag.substr(name_start, i - name_start);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i++];
    const size_t value_start = i;
    while (i < tag.size() && tag[i] != quote) ++i;
    // emplace keeps the first value when a name is repeated.
    attributes.emplace(std::string(name), std::string(tag.substr(value_start, i - value_start)));
    ++i;
  }
  return attributes;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The whole text must be used up: for "36%" parsing stops at '%' and the result is empty.
// from_chars ignores the locale, so the decimal sign is always a point, and it takes neither
// leading spaces nor a '+'.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A length in pixels: "36", "36.5", "36px".
bool ReadLength(std::string_view name, std::string_view text, double& value, std::string& fault) {
  std::string_view number = Trim(text);
  // A lone "px" is not stripped and fails as a number. "36 px" fails too, because the space left
  // behind is not part of the number.
  if (number.size() > 2 && number.substr(number.size() - 2) == "px")
    number.remove_suffix(2);
  const std::optional<double> parsed = Number(number);
  if (!parsed) {
    fault = std::string(name) + " \"" + std::string(text) + "\" is not a length in pixels";
    return false;
  }
  if (*parsed <= 0) {
    fault = std::string(name) + " \"" + std::string(text) + "\" is not positive";
    return false;
  }
  value = *parsed;
  return true;
}

// "min-x min-y width height", separated by spaces and/or commas.
bool ReadViewBox(std::string_view text, SvgSize& box, std::string& fault) {
  std::vector<double> numbers;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
    const size_t start = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != ',') ++i;
    // Separators at the end of the text leave an empty token, which ends the loop without counting
    // as a number.
    if (i == start) break;
    const std::optional<double> number = Number(text.substr(start, i - start));
    if (!number) break;
    numbers.push_back(*number);
  }
  if (numbers.size() != 4 || i < text.size()) {
    fault = "viewBox \"" + std::string(text) + "\" is not four numbers";
    return false;
  }
  // Only width and height are checked; min-x and min-y may be negative and do not affect the size.
  if (numbers[2] <= 0 || numbers[3] <= 0) {
    fault = "viewBox \"" + std::string(text) + "\" has no area";
    return false;
  }
  box = {numbers[2], numbers[3]};
  return true;
}

}  // namespace

// `size` is written only in the final choice, after the checks on the attributes. A malformed
// viewBox, width or height is therefore a fault even when the others would be enough.
bool ReadSvgSize(std::string_view svg, SvgSize& size, std::string& fault) {
  const std::optional<std::string_view> tag = RootTag(svg);
  if (!tag) {
    fault = "no <svg> element";
    return false;
  }
  const auto attributes = Attributes(*tag);
  const auto width_text = attributes.find("width");
  const auto height_text = attributes.find("height");
  // Names are matched by case, as in XML: "viewbox" would not be found.
  const auto view_box_text = attributes.find("viewBox");

  std::optional<SvgSize> view_box;
  if (view_box_text != attributes.end()) {
    SvgSize box;
    if (!ReadViewBox(view_box_text->second, box, fault)) return false;
    view_box = box;
  }
  std::optional<double> width, height;
  if (width_text != attributes.end()) {
    double value = 0;
    if (!ReadLength("width", width_text->second, value, fault)) return false;
    width = value;
  }
  if (height_text != attributes.end()) {
    double value = 0;
    if (!ReadLength("height", height_text->second, value, fault)) return false;
    height = value;
  }

  if (width && height) {
    size = {*width, *height};
  } else if (view_box && width) {
    // With a viewBox of 200 by 100 and a width of 50, the height is 50 * 100 / 200 = 25.
    // ReadViewBox has refused zero sides, so the division is sound.
    size = {*width, *width * view_box->height / view_box->width};
  } else if (view_box && height) {
    size = {*height * view_box->width / view_box->height, *height};
  } else if (view_box) {
    size = *view_box;
  } else {
    fault = "the <svg> element gives neither width and height nor a viewBox";
    return false;
  }
  return true;
}

}  // namespace art
