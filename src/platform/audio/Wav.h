#pragma once
// WAV files of uncompressed PCM: what a clip's header says (so the game knows a clip's length
// without decoding it), and writing 16-bit mono files (the sound synthesiser, tests).
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavFormat {
  int sampleRate = 0;      // frames per second
  int channels = 0;
  int bitsPerSample = 0;
  std::uint32_t dataBytes = 0;  // size of the sample data

  // Playing time of the sample data.
  double Seconds() const;
};

// Reads the RIFF/WAVE chunks up to the sample data. Nothing, with `fault` saying why, when the
// stream is not a PCM WAV file (compressed formats are refused) or is cut short before its data.
// Sample data cut short counts only the bytes that are there.
std::optional<WavFormat> ReadWavFormat(std::istream& in, std::string& fault);

// A complete 16-bit mono PCM WAV file of `samples`.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
