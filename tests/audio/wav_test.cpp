// WAV headers: the length of a clip comes from them, headless and windowed alike.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/audio/Wav.h"

namespace {

// Shifting the value rather than copying its memory puts the lowest byte first whatever the host's
// byte order, so 16 becomes the bytes 16, 0, 0, 0. The result may contain zero bytes, so it has to
// stay a std::string with its own length.
std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

std::string Le16(std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A WAV file built chunk by chunk: format tag, channels, rate, bits, then `extra` chunks and the
// data chunk claiming `claimed` bytes while holding `held`.
std::string Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                const std::string& extra, std::uint32_t claimed, std::uint32_t held) {
  // The fields add up to 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the size written in front of them
  // below. The two derived fields are bytes per second and bytes per frame: stereo 16-bit at 44100
  // gives 176400 and 4.
  std::string fmt = Le16(tag) + Le16(channels) + Le32(rate) +
                    Le32(rate * channels * bits / 8) + Le16(static_cast<std::uint16_t>(channels * bits / 8)) +
                    Le16(bits);
  // With no extra chunks the format fields start at byte 20, the data header at 36 and the samples
  // at 44. The refusal cases cut the file by these offsets.
  std::string body = "WAVEfmt " + Le32(16) + fmt + extra + "data" + Le32(claimed) +
                     std::string(held, '\0');
  // The RIFF size counts what follows it and comes from the bytes really present, so a false claim
  // stays confined to the data chunk.
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

std::optional<engine::WavFormat> Read(const std::string& bytes, std::string& fault) {
  std::istringstream in(bytes);
  return engine::ReadWavFormat(in, fault);
}

TEST(WavFormatTest, EncodedFilesReadBackWithTheirLength) {
  const std::string file = engine::EncodeWav(std::vector<std::int16_t>(33075, 7), 22050);
  std::string fault;
  const auto format = Read(file, fault);
  ASSERT_TRUE(format) << fault;
  EXPECT_EQ(format->sampleRate, 22050);
  EXPECT_EQ(format->channels, 1);
  EXPECT_EQ(format->bitsPerSample, 16);
  // 33075 mono samples at 22050 per second last exactly 1.5 seconds, a value a double holds
  // without rounding.
  EXPECT_DOUBLE_EQ(format->Seconds(), 1.5);
  EXPECT_EQ(file.size(), 44u + 2u * 33075u);
}

TEST(WavFormatTest, LengthFollowsTheLayoutOfTheSamples) {
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
  };
  // The size field says 5 but six bytes follow. A reader that skips only five lands on the padding
  // byte and misses the data header after it.
  const std::string list = "LIST" + Le32(5) + "abcde" + std::string(1, '\0');  // odd size: padded
  // Seconds are data bytes divided by bytes per frame and by rate. The extensible case has 500 / 2
  // = 250 frames at 1000 per second, so 0.25; the cut file claims 2000 bytes but is timed by its
  // 500.
  const Case cases[] = {
      {"stereo 16-bit", Wav(1, 2, 44100, 16, "", 44100 * 4, 44100 * 4), 1.0},
      {"mono 8-bit", Wav(1, 1, 8000, 8, "", 4000, 4000), 0.5},
      {"extensible PCM", Wav(0xFFFE, 1, 1000, 16, "", 500, 500), 0.25},
      {"chunks before the data are skipped", Wav(1, 1, 1000, 16, list, 2000, 2000), 1.0},
      {"a file cut short plays what it holds", Wav(1, 1, 1000, 16, "", 2000, 500), 0.25},
  };
  for (const Case& c : cases) {
    std::string fault;
    const auto format = Read(c.bytes, fault);
    ASSERT_TRUE(format) << c.what << ": " << fault;
    EXPECT_NEAR(format->Seconds(), c.seconds, 1e-9) << c.what;
  }
}

TEST(WavFormatTest, RefusesWhatItCannotTime) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  const std::string good = Wav(1, 1, 1000, 16, "", 10, 10);
  // Cutting at 24 leaves 4 of the 16 format bytes, and cutting at 36 ends just before the data
  // header. Tag 0x55 appears in the message in decimal, as 85.
  const Case cases[] = {
      {"empty", "", "not a RIFF/WAVE file"},
      {"another RIFF kind", "RIFF" + Le32(4) + "AVI ", "not a RIFF/WAVE file"},
      {"compressed", Wav(0x55, 1, 1000, 16, "", 10, 10), "compressed sample data (format 85)"},
      {"no channels", Wav(1, 0, 1000, 16, "", 10, 10), "impossible sample format"},
      {"cut inside the format", good.substr(0, 24), "format chunk cut short"},
      {"no data chunk", good.substr(0, 36), "no sample data"},
      {"data before format", "RIFF" + Le32(12) + "WAVEdata" + Le32(0), "sample data before the format chunk"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_FALSE(Read(c.bytes, fault)) << c.what;
    EXPECT_EQ(fault, c.fault) << c.what;
  }
}

}  // namespace
