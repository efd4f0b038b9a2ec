/*
 * Expands composite format strings such as "{0,8:0.00}" and renders the numbers in them. ComposeTo
 * scans the string and asks FormatArg::Render for each item's text; Render turns a number into a
 * Decimal, and RenderNumber passes that to the general, fixed or custom-pattern writer. Working on
 * decimal digits keeps rounding, grouping and padding as plain string steps. Errors are thrown as
 * FormatError, and ComposeTo adds the whole format string to those raised while rendering an item.
 */
#include "core/Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// Being noreturn, it can end a switch case or a function without a break or a return value.
[[noreturn]] void Fail(const std::string& what) { throw FormatError(what); }

// A number as decimal digits: value = (negative ? -1 : 1) * 0.digits * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  // Also the number of digits before the point when positive: 123.4 is "1234" with exponent 3, and
  // 0.05 is "5" with exponent -1.
  int exponent = 0;

  // 1200 becomes "12" with exponent 4: the exponent is taken from the full length before the zeros
  // are trimmed. The magnitude is unsigned so that the lowest signed value fits.
  static Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
  }

  // The value taken to `significant` digits (the printf rounding of the binary value).
  static Decimal FromDouble(double value, int significant) {
    char text[64];
    // %e prints one digit before the point, hence one less than `significant` after it. 12.5 at 7
    // digits gives "1.250000e+01", which ends up as "125" with exponent 2.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
    Decimal d;
    const char* p = text;
    if (*p == '-') {
      d.negative = true;
      ++p;
    }
    // Picking out digits skips the decimal separator, whichever character the C locale uses.
    for (; *p != 'e' && *p != '\0'; ++p)
      if (std::isdigit(static_cast<unsigned char>(*p))) d.digits += *p;
    // One more than the printed exponent, because the digits here stand behind the point: 1.25e1
    // is 0.125e2.
    if (*p == 'e') d.exponent = std::atoi(p + 1) + 1;
    d.Trim();
    return d;
  }

  // Trailing zeros can go without changing the value, since the digits are read as a fraction.
  // Zero gets a single form, no digits and exponent 0, which the other methods test for.
  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) exponent = 0;
  }

  // A negative value that rounds to zero loses its minus: -0.004 with two decimals prints "0.00".
  // Ask after rounding, not before.
  bool ShowsSign() const { return negative && !digits.empty(); }

  // Keeps the first `keep` digits, rounding half away from zero.
  void KeepDigits(int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    // The rounding place lies more than one position above the first digit, so the result is zero:
    // 0.04 to no decimals has keep = -1. With keep = 0 the first digit still decides, and 0.6
    // becomes 1.
    if (keep < 0) {
      digits.clear();
      Trim();
      return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      // Carries through nines. "996" kept to 2 digits turns "99" into "00", then a leading 1 is
      // inserted and the exponent grows, so 0.996 becomes 1.
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[i];
      }
    }
    Trim();
  }

  // `exponent` digits stand before the point, so this many remain in total. 1.005 to two decimals
  // keeps 3 of "1005" and gives 1.01, since the double was first taken to 15 digits.
  void RoundDecimals(int decimals) { KeepDigits(exponent + decimals); }

  // Digits before the point, "" for a value below 1.
  std::string IntegerDigits() const {
    std::string text;
    // Zeros dropped by Trim are put back here: "12" with exponent 4 gives "1200".
    for (int k = 0; k < exponent; ++k) text += k < static_cast<int>(digits.size()) ? digits[k] : '0';
    return text;
  }

  // The k-th digit after the point.
  char FractionDigit(int k) const {
    // Negative for the zeros right after the point: with 0.05, k = 0 gives index -1 and '0', k = 1
    // gives '5'.
    const int i = exponent + k;
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
  }
};

std::string Sign(const Decimal& d) { return d.ShowsSign() ? "-" : ""; }

std::string Grouped(const std::string& integerDigits) {
  std::string text;
  const size_t n = integerDigits.size();
  for (size_t i = 0; i < n; ++i) {
    text += integerDigits[i];
    // A comma follows a digit when a multiple of three digits is still to come: "1234567" becomes
    // "1,234,567".
    const size_t remaining = n - 1 - i;
    if (remaining > 0 && remaining % 3 == 0) text += ',';
  }
  return text;
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
  // Rounding comes first because it can add an integer digit (9.996 to two decimals is "10.00")
  // and can remove the sign.
  d.RoundDecimals(decimals);
  std::string integer = d.IntegerDigits();
  if (integer.empty()) integer = "0";
  std::string text = Sign(d) + (grouping ? Grouped(integer) : integer);
  if (decimals > 0) {
    text += '.';
    for (int k = 0; k < decimals; ++k) text += d.FractionDigit(k);
  }
  return text;
}

// `precision` 0: integers print all their digits, other numbers `defaultSignificant` digits.
std::string General(Decimal d, int precision, bool integer, int defaultSignificant, char e) {
  if (precision <= 0) {
    if (integer) return d.digits.empty() ? "0" : Sign(d) + d.IntegerDigits();
    // No rounding is needed here: Render has already limited a floating-point value to this many
    // digits.
    precision = defaultSignificant;
  } else {
    d.KeepDigits(precision);
  }
  if (d.digits.empty()) return "0";
  const int scientific = d.exponent - 1;
  // Plain notation covers exponents from -4 up to the precision: 0.0001 stays as it is, 0.00001
  // becomes "1E-05", and 12345 at precision 3 becomes "1.23E+04".
  if (scientific > -5 && scientific < precision) {
    std::string integerPart = d.IntegerDigits();
    std::string text = Sign(d) + (integerPart.empty() ? "0" : integerPart);
    std::string fraction;
    // Starts at the first digit after the point and stops at the last stored one, so 0.05 yields
    // "05" and no trailing zeros appear.
    for (int k = 0; d.exponent + k < static_cast<int>(d.digits.size()); ++k) fraction += d.FractionDigit(k);
    return fraction.empty() ? text : text + "." + fraction;
  }
  std::string text = Sign(d) + d.digits[0];
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(scientific);
  text += e;
  text += scientific < 0 ? '-' : '+';
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// A custom pattern such as " 0.00", "#,##0" or "0%".
std::string Custom(Decimal d, std::string_view pattern) {
  // Works in three steps: split the pattern into tokens, count the digit slots and apply percent,
  // then round and walk the tokens again to print. Printing needs the slot counts, because integer
  // digits are lined up from the right.
  enum class Type { Zero, Hash, Point, Comma, Percent, Text };
  struct Token {
    Type type;
    std::string_view text;  // into the pattern
  };
  // A token per pattern character at most; short patterns (all of the game's) need no heap.
  std::array<Token, 32> inPlace;
  std::vector<Token> onHeap(pattern.size() > inPlace.size() ? pattern.size() : 0);
  const std::span<Token> room = onHeap.empty() ? std::span<Token>(inPlace) : std::span<Token>(onHeap);
  std::size_t count = 0;
  // Has no bounds check. Each turn of the loop below adds at most one token, so room for the
  // pattern's length is enough.
  const auto add = [&](Type type, std::string_view text) { room[count++] = {type, text}; };
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    switch (c) {
      case '0': add(Type::Zero, {}); break;
      case '#': add(Type::Hash, {}); break;
      case '.': add(Type::Point, {}); break;
      case ',': add(Type::Comma, {}); break;
      case '%': add(Type::Percent, pattern.substr(i, 1)); break;
      case ';': Fail("sections (';') in the number format \"" + std::string(pattern) + "\" are not supported");
      case '\\':
        if (++i == pattern.size()) Fail("the number format \"" + std::string(pattern) + "\" ends in '\\'");
        add(Type::Text, pattern.substr(i, 1));
        break;
      case '\'':
      // Text between quotes is copied literally without the quotes; a backslash inside them has no
      // special meaning.
      case '"': {
        const size_t close = pattern.find(c, i + 1);
        if (close == std::string_view::npos)
          Fail("the number format \"" + std::string(pattern) + "\" has an unclosed quote");
        add(Type::Text, pattern.substr(i + 1, close - i - 1));
        i = close;
        break;
      }
      default: add(Type::Text, pattern.substr(i, 1));
    }
  }
  const std::span<const Token> tokens = room.first(count);

  // Only the first point counts; placeholders before it are the integer part.
  int point = -1, integerSlots = 0, firstIntegerZero = -1, fractionSlots = 0, lastFractionZero = -1;
  bool grouping = false, placeholderSeen = false, commaPending = false;
  for (int t = 0; t < static_cast<int>(tokens.size()); ++t) {
    const Type type = tokens[t].type;
    if (type == Type::Point && point < 0) {
      point = t;
    } else if (type == Type::Zero || type == Type::Hash) {
      if (point < 0) {
        // Counting slots from the first '0' makes a later '#' show a digit as well: "0##" prints 5
        // as "005".
        if (type == Type::Zero && firstIntegerZero < 0) firstIntegerZero = integerSlots;
        ++integerSlots;
        if (commaPending) grouping = true;
        placeholderSeen = true;
      } else {
        if (type == Type::Zero) lastFractionZero = fractionSlots;
        ++fractionSlots;
      }
    } else if (type == Type::Comma && point < 0 && placeholderSeen) {
      // Grouping needs an integer placeholder on both sides of the comma, as in "#,##0". A comma
      // elsewhere prints nothing.
      commaPending = true;
    } else if (type == Type::Percent && !d.digits.empty()) {
      // Multiplies by 100, and must happen before the rounding below: 0.256 with "0%" is 25.6 and
      // prints "26%". Zero is skipped to keep its exponent at 0.
      d.exponent += 2;
    }
  }

  d.RoundDecimals(fractionSlots);
  std::string integer = d.IntegerDigits();
  const int minInteger = firstIntegerZero < 0 ? 0 : integerSlots - firstIntegerZero;
  if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');
  // Trailing zeros are dropped back to the last '0' slot: with "0.0##", 1.5 prints "1.5" and 2
  // prints "2.0".
  int fractionDigits = fractionSlots;
  while (fractionDigits > lastFractionZero + 1 && d.FractionDigit(fractionDigits - 1) == '0') --fractionDigits;

  // The minus goes ahead of everything, literal text included: -1 with " 0.00" gives "- 1.00".
  std::string text = Sign(d);
  const int n = static_cast<int>(integer.size());
  const auto emitInteger = [&](int from, int to) {  // digits [from, to]
    for (int i = std::max(from, 0); i <= to; ++i) {
      text += integer[i];
      const int remaining = n - 1 - i;
      if (grouping && remaining > 0 && remaining % 3 == 0) text += ',';
    }
  };
  int integerSlot = 0, fractionSlot = 0;
  for (int t = 0; t < static_cast<int>(tokens.size()); ++t) {
    const Token& token = tokens[t];
    const bool digitSlot = token.type == Type::Zero || token.type == Type::Hash;
    if (digitSlot && (point < 0 || t < point)) {
      // Slots are aligned with the number's last digit, so this is negative when the number is
      // shorter than the pattern. For 1234567 in "#,##0" the first slot has at = 3 and prints
      // "1,234,", and the other three print "567".
      const int at = n - integerSlots + integerSlot;  // the digit this slot shows
      if (integerSlot == 0)
        emitInteger(0, at);  // the first slot also takes the digits beyond the pattern
      else if (at >= 0)
        emitInteger(at, at);
      ++integerSlot;
    } else if (digitSlot) {
      if (fractionSlot < fractionDigits) text += d.FractionDigit(fractionSlot);
      ++fractionSlot;
    } else if (t == point) {
      // Without integer slots the integer part would be lost, so it is printed at the point: ".00"
      // shows 12.5 as "12.50" and 0.5 as ".50".
      if (integerSlots == 0) emitInteger(0, n - 1);
      // The point disappears along with its digits: 3 with "0.#" prints "3".
      if (fractionDigits > 0) text += '.';
    } else if (token.type == Type::Text || token.type == Type::Percent) {
      text += token.text;
    }
  }
  return text;
}

// One letter followed by nothing but digits, such as "F2" or "G". Anything else is handled as a
// custom pattern.
bool IsStandard(std::string_view format) {
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  for (size_t i = 1; i < format.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
  return true;
}

std::string RenderNumber(const Decimal& d, bool integer, int defaultSignificant, std::string_view format) {
  if (format.empty()) return General(d, 0, integer, defaultSignificant, 'E');
  if (!IsStandard(format)) return Custom(d, format);
  const char letter = format[0];
  // -1 means no precision was given. F and N then use 2, D pads to one digit, and G falls back to
  // its default.
  int precision = -1;
  if (format.size() > 1) {
    // At most two digits can follow the letter, which also keeps atoi in range.
    if (format.size() > 3) Fail("precision in the number format \"" + std::string(format) + "\" is above 99");
    precision = std::atoi(std::string(format.substr(1)).c_str());
  }
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D': {
      if (!integer) Fail("the number format \"" + std::string(format) + "\" is for integers only");
      std::string digits = d.IntegerDigits();
      // The minimum of 1 makes zero print "0", as it has no digits of its own. The sign is outside
      // the width: -5 with "D3" is "-005".
      if (static_cast<int>(digits.size()) < std::max(precision, 1))
        digits.insert(0, std::max(precision, 1) - digits.size(), '0');
      return Sign(d) + digits;
    }
    case 'F': return Fixed(d, precision < 0 ? 2 : precision, false);
    case 'N': return Fixed(d, precision < 0 ? 2 : precision, true);
    case 'G': return General(d, precision, integer, defaultSignificant, letter == 'g' ? 'e' : 'E');
    default: Fail("the number format \"" + std::string(format) + "\" is not supported");
  }
}

// Characters, not bytes, count for alignment.
size_t TextWidth(std::string_view text) {
  size_t width = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  return width;
}

}  // namespace

// Text and booleans ignore `format`; so do NaN and the infinities, which have no digits for a
// Decimal to hold.
std::string FormatArg::Render(std::string_view format) const {
  switch (kind_) {
    case Kind::Bool: return bool_ ? "True" : "False";
    case Kind::Text: return std::string(text_);
    case Kind::Signed: {
      // Negating in unsigned arithmetic avoids the overflow that negating the lowest int64 value
      // would cause.
      const uint64_t magnitude = signed_ < 0 ? 0 - static_cast<uint64_t>(signed_) : static_cast<uint64_t>(signed_);
      return RenderNumber(Decimal::FromInteger(signed_ < 0, magnitude), true, 0, format);
    }
    case Kind::Unsigned: return RenderNumber(Decimal::FromInteger(false, unsigned_), true, 0, format);
    case Kind::Float:
    case Kind::Double: {
      if (std::isnan(double_)) return "NaN";
      if (std::isinf(double_)) return double_ < 0 ? "-Infinity" : "Infinity";
      // Digits a float or a double carries reliably. Cutting there hides binary noise: 0.1f,
      // widened to double as 0.100000001490116, prints "0.1".
      const int shortest = kind_ == Kind::Float ? 7 : 15;
      // "G9" of a float asks for more digits than the usual 7 (up to the 17 a double holds).
      int significant = shortest;
      // Other formats stay at the usual digits, so "F9" of a float pads with zeros after 7. For
      // "G3" the clamp still fetches 7, and General rounds to 3.
      if (IsStandard(format) && std::toupper(static_cast<unsigned char>(format[0])) == 'G' && format.size() > 1)
        significant = std::clamp(std::atoi(std::string(format.substr(1)).c_str()), shortest, 17);
      return RenderNumber(Decimal::FromDouble(double_, significant), false, shortest, format);
    }
  }
  return {};
}

std::string Format::Compose(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  ComposeTo(out, format, args);
  return out;
}

// Replaces the contents of `out`, so `format` must not view that string. When an error is thrown,
// `out` holds the text composed up to the faulty item.
void Format::ComposeTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const auto fail = [&](const std::string& what) {
    Fail("Format \"" + std::string(format) + "\": " + what);
  };
  // Checked after each digit, so `value * 10` in the parser below stays far from overflowing an
  // int.
  constexpr int kLimit = 1000000;  // for an index or a width
  const size_t n = format.size();
  out.clear();
  size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      fail("'}' at position " + std::to_string(i) + " has no matching '{'");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }

    const size_t open = i;
    const auto unclosed = [&] { fail("'{' at position " + std::to_string(open) + " is not closed"); };
    const auto skipSpaces = [&] {
      while (i < n && format[i] == ' ') ++i;
    };
    // Reads digits at `i` and leaves `i` behind them. It accepts no leading spaces, so "{ 0}" is
    // an error while "{0 , 5 }" is fine.
    const auto number = [&](const char* what) {
      if (i >= n) unclosed();
      if (!std::isdigit(static_cast<unsigned char>(format[i])))
        fail(std::string("expected ") + what + " at position " + std::to_string(i));
      int value = 0;
      while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
        value = value * 10 + (format[i++] - '0');
        if (value >= kLimit) fail(std::string(what) + " at position " + std::to_string(open) + " is too large");
      }
      return value;
    };

    ++i;
    const int index = number("an argument index");
    skipSpaces();
    int width = 0;
    if (i < n && format[i] == ',') {
      ++i;
      skipSpaces();
      // A minus asks for left alignment; the sign is carried in `width` until the padding below.
      const bool left = i < n && format[i] == '-';
      if (left) ++i;
      width = number("an alignment");
      if (left) width = -width;
      skipSpaces();
    }
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      // Runs up to the first '}', spaces included: "{0: 0.00}" passes " 0.00", with its leading
      // space, to Render. A '}' therefore cannot be part of an item's format.
      const size_t from = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{') fail("'{' inside the format item at position " + std::to_string(open));
        ++i;
      }
      itemFormat = format.substr(from, i - from);
    }
    if (i >= n) unclosed();
    if (format[i] != '}')
      fail("unexpected '" + std::string(1, format[i]) + "' at position " + std::to_string(i) +
           " in a format item");
    ++i;

    if (index >= static_cast<int>(args.size()))
      fail("argument index " + std::to_string(index) + " is out of range (" + std::to_string(args.size()) +
           " argument" + (args.size() == 1 ? "" : "s") + ")");
    std::string text;
    // Errors from Render know just the item's own format; rethrowing through `fail` adds the whole
    // string.
    try {
      text = args[index].Render(itemFormat);
    } catch (const FormatError& e) {
      fail(e.what());
    }
    const size_t textWidth = TextWidth(text);
    const size_t wanted = static_cast<size_t>(std::abs(width));
    // The width is a minimum and longer text is not cut. "ab" becomes "   ab" at width 5 and "ab
    // " at -5.
    if (textWidth < wanted) {
      if (width > 0)
        text.insert(0, wanted - textWidth, ' ');
      else
        text.append(wanted - textWidth, ' ');
    }
    out += text;
  }
}
