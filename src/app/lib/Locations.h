#pragma once
// Where the game finds its authored data and pictures when the command line does not say.
//
// An unpacked release keeps them beside the program: <prefix>/bin/cafe with
// <prefix>/share/cafe/assets and <prefix>/share/cafe/twemoji. A build in the source tree uses the
// tree's assets/ and the Twemoji package tools/setup.sh installed in build/art.
#include <filesystem>

namespace app {

std::filesystem::path DefaultAssetsDir();
std::filesystem::path DefaultArtDir();

}  // namespace app
