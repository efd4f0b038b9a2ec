// sound_synth: makes every sound of the game.
//
//   sound_synth DIR          writes DIR/<name>.wav for every clip, and DIR/README.md listing them
//   sound_synth --check DIR  changes nothing; exits 1 naming each file of DIR that is missing or
//                            differs from what would be written (a sample may differ by one step,
//                            for compilers that round differently)
//
// Clips are 22050 Hz, mono, 16-bit. The same program always writes the same files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Recipes.h"
#include "platform/audio/Wav.h"

namespace {

namespace fs = std::filesystem;

struct Output {
  std::string file;
  std::string content;
};

std::string Readme(const std::vector<synth::Recipe>& recipes) {
  std::ostringstream out;
  out << "# Sounds\n\n"
         "Made by tools/synth (`ninja synth_sounds` writes them again); do not edit by hand.\n"
         "22050 Hz, mono, 16-bit PCM. Components name a clip by its file name without `.wav`.\n\n"
         "| clip | played when |\n|---|---|\n";
  for (const auto& recipe : recipes) out << "| `" << recipe.name << "` | " << recipe.use << " |\n";
  return out.str();
}

std::vector<Output> MakeAll() {
  std::vector<synth::Recipe> recipes = synth::EffectRecipes();
  for (auto& loop : synth::LoopRecipes()) recipes.push_back(loop);
  std::vector<Output> outputs;
  for (const auto& recipe : recipes) {
    synth::Noise noise(recipe.name);
    synth::Samples samples = recipe.make(noise);
    synth::Normalize(samples, recipe.peak);
    outputs.push_back({std::string(recipe.name) + ".wav",
                       engine::EncodeWav(synth::ToPcm(samples), synth::kRate)});
  }
  outputs.push_back({"README.md", Readme(recipes)});
  return outputs;
}

bool ReadFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  out = content.str();
  return true;
}

// Equal, but for 16-bit samples one step apart past the 44-byte header of a WAV file.
bool Matches(const std::string& expected, const std::string& actual, bool wav) {
  if (expected.size() != actual.size()) return false;
  if (!wav) return expected == actual;
  constexpr std::size_t kHeader = 44;
  if (expected.compare(0, kHeader, actual, 0, kHeader) != 0) return false;
  for (std::size_t i = kHeader; i + 1 < expected.size(); i += 2) {
    auto sample = [](const std::string& s, std::size_t at) {
      return static_cast<int>(static_cast<std::int16_t>(
          static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8));
    };
    if (std::abs(sample(expected, i) - sample(actual, i)) > 1) return false;
  }
  return true;
}

int Write(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const Output& output : MakeAll()) {
    std::ofstream out(dir / output.file, std::ios::binary | std::ios::trunc);
    out << output.content;
    if (!out.flush()) {
      std::fprintf(stderr, "sound_synth: cannot write %s\n", (dir / output.file).c_str());
      return 1;
    }
  }
  return 0;
}

int Check(const fs::path& dir) {
  int differing = 0;
  for (const Output& output : MakeAll()) {
    std::string actual;
    const bool wav = output.file.ends_with(".wav");
    if (!ReadFile(dir / output.file, actual)) {
      std::fprintf(stderr, "sound_synth: missing %s\n", (dir / output.file).c_str());
      ++differing;
    } else if (!Matches(output.content, actual, wav)) {
      std::fprintf(stderr, "sound_synth: %s differs from what tools/synth makes\n",
                   (dir / output.file).c_str());
      ++differing;
    }
  }
  if (differing > 0)
    std::fprintf(stderr, "sound_synth: %d file(s) out of date; run `ninja synth_sounds`\n", differing);
  return differing > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] != "--check") return Write(args[0]);
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  std::fprintf(stderr, "usage: sound_synth DIR | sound_synth --check DIR\n");
  return 2;
}
