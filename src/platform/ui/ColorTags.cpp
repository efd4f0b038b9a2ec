/*
 * Turns tagged text into coloured runs in three passes. Tokenize cuts the text into plain pieces
 * and well-formed tags, Pair marks the tags that have a partner, and ParseColorTags replays the
 * tokens over a stack of colours. Each token keeps its characters as written, so an unpaired tag
 * can still be shown as text.
 */
#include "platform/ui/ColorTags.h"

#include <optional>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

struct Token {
  enum Kind { Plain, Open, Close } kind;
  std::string text;  // the characters as written
  Color color;       // Open: the tag's colour
  bool paired = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The colour of "RRGGBB" or "RRGGBBAA".
std::optional<Color> HexColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]);
    const int low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one channel: "D7" is 13 * 16 + 7 = 215, and 215 / 255 is about 0.84. With
    // six digits the alpha keeps its initial 1.
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// An opening tag at the start of `rest`: its length and colour.
std::optional<std::pair<std::size_t, Color>> OpenTagAt(std::string_view rest) {
  if (!rest.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = rest.find('>', kOpen.size());
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = HexColor(rest.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return std::nullopt;
  // The length includes the '>', so the tokenizer resumes just after the tag.
  return std::pair{end + 1, *color};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  auto plain = [&tokens](std::string_view piece) {
    if (tokens.empty() || tokens.back().kind != Token::Plain) tokens.push_back({Token::Plain, "", {}});
    tokens.back().text += piece;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (auto open = OpenTagAt(rest)) {
      tokens.push_back({Token::Open, std::string(rest.substr(0, open->first)), open->second});
      i += open->first;
    } else if (rest.starts_with(kClose)) {
      tokens.push_back({Token::Close, std::string(kClose), {}});
      i += kClose.size();
    } else {
      // The search starts one past i because text[i] may itself be a '<' that opened no valid tag.
      // Starting at i would find it again, and the loop would never advance.
      const std::size_t next = text.find('<', i + 1);
      const std::size_t end = next == std::string_view::npos ? text.size() : next;
      plain(text.substr(i, end - i));
      i = end;
    }
  }
  return tokens;
}

// Marks the opening and closing tags that pair up.
void Pair(std::vector<Token>& tokens) {
  // Indices of opening tags still waiting for a partner, innermost last. In
  // "<color=#FF0000>a<color=#00FF00>b</color>" the closing tag takes the second opening; the first
  // stays unpaired and is shown as text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == Token::Close && !open.empty()) {
      tokens[open.back()].paired = true;
      tokens[i].paired = true;
      open.pop_back();
    }
  }
}

}  // namespace

std::vector<TextRun> ParseColorTags(std::string_view text, Color base) {
  std::vector<Token> tokens = Tokenize(text);
  Pair(tokens);
  std::vector<TextRun> runs;
  // The base colour stays at the bottom: only paired closing tags pop, and each follows the
  // opening that pushed, so back() is always valid.
  std::vector<Color> colors{base};
  auto show = [&](const std::string& piece) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == colors.back()) runs.back().text += piece;
    else runs.push_back({piece, colors.back()});
  };
  for (const Token& token : tokens) {
    if (!token.paired) {
      show(token.text);
    } else if (token.kind == Token::Open) {
      // The alpha is scaled by the base's, not by the enclosing tag's, so nesting doesn't compound
      // transparency. A tag alpha of 0.5 over a base alpha of 0.5 gives 0.25.
      colors.push_back({token.color.r, token.color.g, token.color.b, token.color.a * base.a});
    } else {
      colors.pop_back();
    }
  }
  return runs;
}

}  // namespace engine
