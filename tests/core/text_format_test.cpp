// The composite formatter: items, alignment, number formats in "en-US" conventions, and the
// errors of malformed format texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Format.h"

namespace {

// Both strings are made while a table is built, so a FormatError thrown by one row ends the test
// before any row is compared.
struct Case {
  std::string expected;
  std::string actual;
};

// An alignment is a least width: positive pads on the left, negative on the right, and longer text
// such as toolong is kept whole. In {{{0}}} the first two braces make a literal {, then {0} gives
// 5, then the last two make a literal }.
TEST(Format, ItemsAlignmentAndEscapes) {
  const Case cases[] = {
      {"3/10", Format::Apply("{0}/{1}", 3, 10)},
      {"10 3 10", Format::Apply("{1} {0} {1}", 3, 10)},
      {"Payd 25 - 5", Format::Apply("Payd {0} - {1}", 25u, int64_t{5})},
      {"Lvl/Day  3/12", Format::Apply("Lvl/Day {0,2}/{1,2}", 3, 12)},
      {"[7    ]", Format::Apply("[{0,-5}]", 7)},
      {"[  abc]", Format::Apply("[{0,5}]", "abc")},
      {"[   №1]", Format::Apply("[{0,5}]", std::string("№1"))},  // characters, not bytes
      {"[toolong]", Format::Apply("[{0,3}]", "toolong")},
      {"[   42]", Format::Apply("[{4, 5}]", 0, 0, 0, 0, 42)},
      {"{0} {x}", Format::Apply("{{0}} {{x}}")},
      {"{5}", Format::Apply("{{{0}}}", 5)},
      {"True False", Format::Apply("{0} {1}", true, false)},
      {"Count: 2, Price: 15", Format::Apply("Count: {0}, Price: {1}", 2, 15)},
      {"text ignores formats", Format::Apply("{0:F2} ignores formats", "text")},
      {"no items", Format::Apply("no items")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Without a format a float shows at most 7 significant digits and a double 15, so 12345678.f gives
// 1.234568E+07 and 0.1 + 0.2 gives 0.3; G9 asks for more and shows 0.100000001 for 0.1f. The
// scientific form appears for 0.00001 and for 1e15, while 0.0001 still prints plainly.
TEST(Format, Numbers) {
  // Halves round away from zero after the value is rounded to its significant digits: 1.005f is
  // stored slightly below 1.005, yet as 1.005000 it becomes 1.01. In the custom patterns a minus
  // sign goes before leading literal text, hence "- 0.25"; # leaves out a zero that 0 would print,
  // and % multiplies by 100.
  const Case cases[] = {
      // general
      {"-17", Format::Apply("{0}", -17)},
      {"18446744073709551615", Format::Apply("{0}", std::numeric_limits<uint64_t>::max())},
      {"-9223372036854775808", Format::Apply("{0}", std::numeric_limits<int64_t>::min())},
      {"0.1", Format::Apply("{0}", 0.1f)},
      {"0.3", Format::Apply("{0}", 0.1 + 0.2)},  // 15 significant digits
      {"1.5", Format::Apply("{0}", 1.5f)},
      {"1E-05", Format::Apply("{0}", 0.00001)},
      {"0.0001", Format::Apply("{0}", 0.0001)},
      {"1E+15", Format::Apply("{0}", 1e15)},
      {"1.234568E+07", Format::Apply("{0}", 12345678.f)},
      {"0", Format::Apply("{0}", -0.0)},
      {"1.23E+04", Format::Apply("{0:G3}", 12345)},
      {"0.100000001", Format::Apply("{0:G9}", 0.1f)},
      {"0.12", Format::Apply("{0:G2}", 0.123)},
      {"NaN Infinity -Infinity",
       Format::Apply("{0} {1} {2:F2}", std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<float>::infinity())},
      // fixed
      {"0.500", Format::Apply("{0:f3}", 0.5f)},
      {" 0.500", Format::Apply("{0,6:f3}", 0.5f)},
      {"3", Format::Apply("{0:F0}", 2.5)},          // half away from zero
      {"-3", Format::Apply("{0:F0}", -2.5)},
      {"1.01", Format::Apply("{0:F2}", 1.005f)},    // 7 digits first: 1.005000
      {"0.00", Format::Apply("{0:F2}", -0.001)},    // no sign on a zero
      {"12.00", Format::Apply("{0:F}", 12)},
      {"10.0", Format::Apply("{0:F1}", 9.96)},
      // thousands
      {"1,234,567", Format::Apply("{0:N0}", 1234567)},
      {"-1,234.57", Format::Apply("{0:N}", -1234.567)},
      {"999", Format::Apply("{0:N0}", 999)},
      {"1,000", Format::Apply("{0:n0}", 999.5)},
      // digits
      {"007", Format::Apply("{0:D3}", 7)},
      {"-042", Format::Apply("{0:D3}", -42)},
      {"12345", Format::Apply("{0:D3}", 12345)},
      {"0", Format::Apply("{0:D}", 0u)},
      // custom patterns
      {" 1.50", Format::Apply("{0: 0.00}", 1.5f)},
      {"- 0.25", Format::Apply("{0: 0.00}", -0.249)},
      {"1.5", Format::Apply("{0:0.##}", 1.5)},
      {"2", Format::Apply("{0:0.##}", 1.999)},
      {"05", Format::Apply("{0:00}", 5)},
      {"123", Format::Apply("{0:0}", 123)},
      {".5", Format::Apply("{0:#.##}", 0.5)},
      {"12,345.6", Format::Apply("{0:#,##0.0}", 12345.6)},
      {"45%", Format::Apply("{0:0%}", 0.45)},
      {"x=3#", Format::Apply("{0:'x='0\\#}", 3)},
      // a pattern of more characters than the formatter keeps in place
      {"total so far, in coins: 1,234.50 (rounded)",
       Format::Apply("{0:'total so far, in coins: '#,##0.00' (rounded)'}", 1234.5)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, ApplyToRewritesItsTextInPlace) {
  // Longer than both results, so characters left over from it would show in the comparisons.
  std::string line = "an older and much longer line than the next one";
  // Two spaces stand before 2.35 in the result: one from the text and one from the pattern, whose
  // leading space is literal.
  Format::ApplyTo(line, "Next deley {0: 0.00}", 2.345f);
  EXPECT_EQ(line, "Next deley  2.35");
  Format::ApplyTo(line, "{0}/{1}", 3, 10);
  EXPECT_EQ(line, "3/10");
}

// Each row is applied to a single double, which is why index 2 is out of range with 1 argument and
// D2 is refused as meant for integers.
TEST(Format, MalformedFormatsThrow) {
  struct Bad {
    const char* format;
    const char* error;  // a fragment of the message
  };
  // Positions count from zero at the start of the whole text: the brace in Day {0 is at 4, and in
  // {0,} position 3 is the closing brace where a width should stand.
  const Bad cases[] = {
      {"{2}", "argument index 2 is out of range (1 argument)"},
      {"Day {0", "'{' at position 4 is not closed"},
      {"Day {0,3", "'{' at position 4 is not closed"},
      {"Day {0:F2", "'{' at position 4 is not closed"},
      {"{", "'{' at position 0 is not closed"},
      {"a } b", "'}' at position 2 has no matching '{'"},
      {"{x}", "expected an argument index at position 1"},
      {"{ 0}", "expected an argument index at position 1"},
      {"{0,}", "expected an alignment at position 3"},
      {"{0 x}", "unexpected 'x' at position 3"},
      {"{0:{}", "'{' inside the format item at position 0"},
      {"{0:D2}", "the number format \"D2\" is for integers only"},
      {"{0:X4}", "the number format \"X4\" is not supported"},
      {"{0:F100}", "above 99"},
      {"{0:0;0}", "sections"},
      {"{0:'0}", "unclosed quote"},
      {"{0,99999999}", "too large"},
  };
  for (const Bad& c : cases) {
    try {
      Format::Apply(c.format, 1.5);
      // Reached when no exception came; without it a row that formats normally would pass
      // unnoticed.
      ADD_FAILURE() << c.format << ": no FormatError";
    } catch (const FormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.error), std::string::npos) << c.format << ": " << message;
      // The message must also quote the complete format text, so a log line shows which text was
      // at fault.
      EXPECT_NE(message.find(std::string("\"") + c.format + "\""), std::string::npos) << message;
    }
  }
}

}  // namespace
