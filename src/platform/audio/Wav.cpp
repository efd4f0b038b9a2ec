/*
 * Reads just enough of a RIFF stream to learn its sample format and data size, and writes a
 * minimal mono file. The reader walks the chunks in order, takes the format from "fmt ", passes
 * over unknown ones and returns at the first "data" chunk without decoding samples. Numbers are
 * put together and taken apart byte by byte, lowest first, so the host's byte order does not
 * matter.
 */
#include "platform/audio/Wav.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool ReadBytes(std::istream& in, unsigned char* out, std::size_t count) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(in.gcount()) == count;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

double WavFormat::Seconds() const {
  // Bytes per frame: 16-bit stereo gives 2 * 2 = 4, so 176400 data bytes at 44100 Hz last 1
  // second.
  const double frameBytes = static_cast<double>(channels) * (bitsPerSample / 8);
  if (sampleRate <= 0 || frameBytes <= 0) return 0.0;
  return dataBytes / frameBytes / sampleRate;
}

std::optional<WavFormat> ReadWavFormat(std::istream& in, std::string& fault) {
  std::array<unsigned char, 12> riff{};
  if (!ReadBytes(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    fault = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavFormat format;
  bool haveFormat = false;
  for (;;) {
    std::array<unsigned char, 8> chunk{};
    if (!ReadBytes(in, chunk.data(), chunk.size())) {
      // The walk ends here when the chunks run out; whether a format was seen tells which chunk is
      // missing.
      fault = haveFormat ? "no sample data" : "no format chunk";
      return std::nullopt;
    }
    const std::uint32_t size = Le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !ReadBytes(in, fmt.data(), fmt.size())) {
        fault = "format chunk cut short";
        return std::nullopt;
      }
      const std::uint16_t tag = Le16(fmt.data());
      if (tag != kFormatPcm && tag != kFormatExtensible) {
        fault = "compressed sample data (format " + std::to_string(tag) + ")";
        return std::nullopt;
      }
      format.channels = Le16(fmt.data() + 2);
      // A rate above 2147483647 turns negative in this cast and is refused by the check below.
      format.sampleRate = static_cast<int>(Le32(fmt.data() + 4));
      format.bitsPerSample = Le16(fmt.data() + 14);
      if (format.channels <= 0 || format.sampleRate <= 0 || format.bitsPerSample <= 0 ||
          format.bitsPerSample % 8 != 0) {
        fault = "impossible sample format";
        return std::nullopt;
      }
      haveFormat = true;
      // Skips what lies beyond the 16 bytes read, plus the pad byte that follows an odd size: a
      // 40-byte chunk leaves 24 to skip, a 17-byte one 1 + 1.
      in.ignore(static_cast<std::streamsize>(size - fmt.size() + (size & 1)));
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) {
        fault = "sample data before the format chunk";
        return std::nullopt;
      }
      // A file cut short (or written while streaming) plays only the bytes it has.
      format.dataBytes = size;
      const std::streampos here = in.tellg();
      // Measures what is really there by seeking to the end: a header claiming 1000 bytes with 600
      // present yields 600. A stream that cannot tell its position keeps the declared size.
      if (here != std::streampos(-1) && in.seekg(0, std::ios::end)) {
        const std::streamoff left = in.tellg() - here;
        if (left >= 0 && static_cast<std::uint64_t>(left) < size)
          format.dataBytes = static_cast<std::uint32_t>(left);
      }
      // Drops error flags a failed seek may have left; the read position is not put back to the
      // samples.
      in.clear();
      return format;
    } else {
      in.ignore(static_cast<std::streamsize>(size) + (size & 1));
    }
    if (!in) {
      fault = "chunk cut short";
      return std::nullopt;
    }
  }
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts what follows this field: the 44 header bytes less the first 8, plus the
  // samples.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
  Put16(out, 2);                                            // bytes per frame
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
