#pragma once
// Colour tags in interface texts, resolved into coloured runs:
//
//   "Level <color=#FFD700FF>7</color> reached"  ->  "Level " (base), "7" (gold), " reached" (base)
//
// A tag opens with <color=#RRGGBB> or <color=#RRGGBBAA> (hexadecimal digits, either case) and
// closes with </color>, which ends the innermost open tag; tags nest. The tag's red, green and
// blue replace the base colour's, its alpha (FF without one) multiplies the base's alpha, so a
// fading text fades its coloured words with it. A tag that is malformed, or that has no partner,
// is not markup: its characters are shown as plain text. Neighbouring runs of one colour are
// merged; empty runs are left out.
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/RenderQueue.h"

namespace engine {

std::vector<TextRun> ParseColorTags(std::string_view text, Color base);

}  // namespace engine
