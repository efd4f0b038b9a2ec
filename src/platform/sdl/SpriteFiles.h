#pragma once
// SpriteFiles: where each sprite's picture is. The sprite manifest (sprites/manifest.json under
// the assets root, Resources.h) gives every entry a "file":
//   "svg/counter.svg"        a path relative to the manifest's folder: <assets>/sprites/svg/...;
//   "@twemoji/1f354.svg"     a picture of the Twemoji package: <Twemoji folder>/1f354.svg.
// The manifest is read once per assets root. A reset forgets it and the Twemoji folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sdl {

class SpriteFiles {
 public:
  static constexpr std::string_view kTwemojiPrefix = "@twemoji/";

  // The folder holding the Twemoji SVGs.
  static void TwemojiFolder(std::filesystem::path folder);
  static const std::filesystem::path& TwemojiFolder();

  // The picture file of the sprite; empty, with `fault` saying why, when the manifest does not
  // name one. Whether the file exists is not checked here.
  static std::filesystem::path Of(std::string_view sprite, std::string& fault);
};

}  // namespace engine::sdl
