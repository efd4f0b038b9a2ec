#pragma once
// Composite formatting, as in the game's format strings and translations:
//
//   "{index[,alignment][:format]}"   "{{" and "}}" stand for "{" and "}"
//
//   alignment  width in characters; positive pads on the left (right-aligned), negative on the
//              right. "{4, 5}": spaces around the parts are allowed after the index.
//   format     numbers only (ignored for texts and bools):
//              D[n]  integer with at least n digits ("{0:D3}" of 7 is "007")
//              F[n]  fixed point, n decimals, default 2 ("{3,2:f3}" of 0.5 is "0.500")
//              N[n]  like F with thousand separators ("{0:N0}" of 1234567 is "1,234,567")
//              G[n]  general, the default: n significant digits (by default 7 for a float,
//                    15 for a double, all of an integer's), written in fixed point unless the
//                    exponent is below -4 or at least n: then "1E-05", "1.5E+20"
//              other letters (C, E, P, X, ...) are not supported and throw
//              custom patterns of '0' (digit or zero), '#' (digit if any), '.', ',' (grouping
//              between digits), '%' (times 100) and literal text, quoted '...' or escaped "\x":
//              "{0: 0.00}" of 1.5 is " 1.50"
//
// Numbers follow "en-US" conventions. A float is first taken to 7 significant digits and a
// double to 15, then rounded half away from zero, so 2.5 with F0 is "3" and 1.005f with F2 is
// "1.01". Negative values that round to zero print without a sign. Bools print "True"/"False".
//
// A malformed format (unclosed brace, stray '}', index outside the arguments, a specifier the
// argument does not take) throws FormatError naming the fault and the format text.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Integer types that format as numbers (not bool, not characters).
template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument. Texts are viewed, not copied: arguments live for the call that formats them.
class FormatArg {
 public:
  FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
  template <FormatInteger T>
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  FormatArg(float value) : kind_(Kind::Float), double_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}

  // The argument as text under `format` (the part after ':', empty for none).
  std::string Render(std::string_view format) const;

 private:
  enum class Kind { Bool, Signed, Unsigned, Float, Double, Text };
  Kind kind_;
  union {
    bool bool_;
    int64_t signed_;
    uint64_t unsigned_;
    double double_;
  };
  std::string_view text_;
};

class Format {
 public:
  // Format::Apply("{0}/{1}", 3, 10) == "3/10".
  template <class... Args>
  static std::string Apply(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Compose(format, list);
  }

  // The same written into `out`, which keeps its room: a text made again and again (a log line)
  // allocates nothing once `out` is long enough. On a FormatError, `out` holds a part.
  template <class... Args>
  static void ApplyTo(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    ComposeTo(out, format, list);
  }

  static std::string Compose(std::string_view format, std::span<const FormatArg> args);
  static void ComposeTo(std::string& out, std::string_view format, std::span<const FormatArg> args);
};
