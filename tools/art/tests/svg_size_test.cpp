// The natural size of an SVG: what its root element says, and what it cannot say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SvgSize.h"

using ::testing::HasSubstr;

namespace {

// One readable SVG and the size expected of it; what also becomes the test's name.
struct SizeCase {
  const char* what;
  const char* svg;
  double width;
  double height;
};

class SvgSizeReads : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeReads, TheRootElementsSize) {
  art::SvgSize size;
  std::string fault;
  // The fault text is streamed so a failing case says why the reader refused it.
  ASSERT_TRUE(art::ReadSvgSize(GetParam().svg, size, fault)) << fault;
  EXPECT_DOUBLE_EQ(size.width, GetParam().width);
  EXPECT_DOUBLE_EQ(size.height, GetParam().height);
}

// With one side given, the viewBox supplies the ratio: width 100 with a 50 by 25 box gives height
// 100 * 25 / 50 = 50. The look-alike cases make sure that neither svgs in a comment nor
// stroke-width is taken for the real thing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeReads,
    ::testing::Values(
        SizeCase{"plain numbers", R"(<svg width="120" height="80"></svg>)", 120, 80},
        SizeCase{"pixels", R"(<svg width="120px" height='80.5px'/>)", 120, 80.5},
        SizeCase{"width and height beat the viewBox",
                 R"(<svg viewBox="0 0 36 36" width="96" height="48">)", 96, 48},
        SizeCase{"the viewBox alone", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">)", 36, 36},
        SizeCase{"commas and an offset", R"(<svg viewBox="-5,-5, 200 100">)", 200, 100},
        SizeCase{"width keeps the viewBox's aspect", R"(<svg width="100" viewBox="0 0 50 25">)", 100, 50},
        SizeCase{"height keeps the viewBox's aspect", R"(<svg height="100" viewBox="0 0 50 25">)", 200, 100},
        SizeCase{"after a prolog, a comment and a look-alike",
                 "<?xml version=\"1.0\"?>\n<!-- <svgs> --><svg\n  width=\"10\"\n  height=\"20\">", 10, 20},
        SizeCase{"a '>' inside a value", R"(<svg data-note="a>b" width="3" height="4">)", 3, 4},
        SizeCase{"look-alike attribute names are not the size",
                 R"(<svg stroke-width="3" data-height="9" viewBox="0 0 64 32">)", 64, 32}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
      // Googletest accepts only letters, digits and underscores in these names, so the rest is
      // dropped: "a '>' inside a value" becomes "ainsideavalue". Two descriptions must not shrink
      // to the same name.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// A refused SVG and a piece of the message it must give.
struct FaultCase {
  const char* svg;
  const char* fault;
};

class SvgSizeRefuses : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SvgSizeRefuses, ASizeItCannotTrust) {
  // Starting from 7 by 7 shows whether a refusal writes to the size.
  art::SvgSize size{7, 7};
  std::string fault;
  EXPECT_FALSE(art::ReadSvgSize(GetParam().svg, size, fault));
  EXPECT_THAT(fault, HasSubstr(GetParam().fault));
  EXPECT_DOUBLE_EQ(size.width, 7);  // untouched
  EXPECT_DOUBLE_EQ(size.height, 7);
}

// A percentage is refused even when a viewBox could supply the size. The last case has no closing
// ">", so its opening tag never ends and counts as no element.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeRefuses,
    ::testing::Values(
        FaultCase{R"(<html width="3" height="4">)", "no <svg> element"},
        FaultCase{R"(<svg width="100%" height="100%" viewBox="0 0 3 4">)", "not a length in pixels"},
        FaultCase{R"(<svg width="2em" height="4">)", "not a length in pixels"},
        FaultCase{R"(<svg width="0" height="4">)", "not positive"},
        FaultCase{R"(<svg width="30">)", "neither width and height nor a viewBox"},
        FaultCase{R"(<svg viewBox="0 0 36">)", "not four numbers"},
        FaultCase{R"(<svg viewBox="0 0 36 0">)", "has no area"},
        FaultCase{R"(<svg width="3" height="4")", "no <svg> element"}));

}  // namespace
