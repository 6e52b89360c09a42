/*
 * Turns the bytes of a RIFF/WAVE file into interleaved floats and writes such floats back as
 * 16-bit PCM. ReadWav walks the chunk list once, and the format chunk has to precede the data
 * chunk because the sample width and frame count come from it. ReadFormat settles every question
 * about the format before a sample is decoded, so Sample can branch on tag and bits without an
 * error path. A refusal returns early with `error` set and `ok` still false.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hm {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

std::uint32_t U32(const std::uint8_t* p) {
  // The top byte is widened to unsigned first: p[3] would promote to int, and shifting 128 or more
  // by 24 would run into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Fields are stored before they are checked, so `f` is meaningful only when this returns true. On
// false, `error` names the first rule that was broken.
bool ReadFormat(std::span<const std::uint8_t> chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk too short";
    return false;
  }
  f.tag = U16(&chunk[0]);
  f.channels = U16(&chunk[2]);
  const std::uint32_t rate = U32(&chunk[4]);
  f.blockAlign = U16(&chunk[12]);
  f.bits = U16(&chunk[14]);
  if (f.tag == kFormatExtensible) {
    if (chunk.size() < 26) {
      error = "extensible format chunk too short";
      return false;
    }
    f.tag = U16(&chunk[24]);  // the sub-format GUID starts with the plain format tag
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    error = "unsupported sample format " + std::to_string(f.tag) + " (PCM or float only)";
    return false;
  }
  if (f.channels < 1 || f.channels > 2) {
    error = "unsupported channel count " + std::to_string(f.channels) + " (1 or 2)";
    return false;
  }
  // The rate stays unsigned until it has passed this check, so a header value above the int range
  // is refused here and cannot turn negative in the cast below.
  if (rate < 1 || rate > kMaxSampleRate) {
    error = "bad sample rate " + std::to_string(rate);
    return false;
  }
  f.sampleRate = static_cast<int>(rate);
  const bool pcmBits = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool floatBits = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcmBits && !floatBits) {
    error = "unsupported bits per sample " + std::to_string(f.bits);
    return false;
  }
  // With channels and bits already limited, a match also proves blockAlign is not zero: stereo
  // 24-bit must give 2 * 24 / 8 = 6. ReadWav relies on this when it divides by blockAlign and
  // steps by bits / 8.
  if (f.blockAlign != f.channels * f.bits / 8) {
    error = "block size " + std::to_string(f.blockAlign) + " does not match the format";
    return false;
  }
  return true;
}

float Sample(const std::uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      float v;
      const std::uint32_t u = U32(p);
      std::memcpy(&v, &u, sizeof v);
      // NaN would pass through clamp unchanged, so it becomes silence; infinities also become 0
      // here, not full scale.
      return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    const std::uint64_t u = U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f;
  }
  switch (f.bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives 127 / 128.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // The three bytes go into the upper part of the word so that the sample's own sign bit
      // becomes the int32 sign. Bytes 00 00 80 give -2147483648, which the division turns into -1.
      const std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24));
      return static_cast<float>(v / 2147483648.0);
    }
    default: return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

WavResult ReadWav(std::span<const std::uint8_t> bytes) {
  WavResult r;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    r.error = "not a RIFF/WAVE file";
    return r;
  }
  Format format;
  bool haveFormat = false;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t at = 12;
  // The condition guarantees a full 8-byte chunk header, so `available` cannot wrap below zero.
  // Chunks with other ids are stepped over, and a later format chunk replaces an earlier one.
  while (at + 8 <= bytes.size() && !haveData) {
    const std::uint8_t* head = bytes.data() + at;
    const std::size_t declared = U32(head + 4);
    const std::size_t available = bytes.size() - at - 8;
    const std::size_t size = std::min(declared, available);
    const std::span<const std::uint8_t> body = bytes.subspan(at + 8, size);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (!ReadFormat(body, format, r.error)) return r;
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!haveFormat) {
        r.error = "data chunk before the format chunk";
        return r;
      }
      if (declared > available) r.warning = "data chunk cut short: " + std::to_string(available) + " of " +
                                            std::to_string(declared) + " bytes";
      data = body;
      haveData = true;
    }
    // An odd size of 5 moves on by 8 + 5 + 1 = 14. After an odd last chunk `at` may land one past
    // the end, which simply ends the loop.
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  if (!haveFormat) {
    r.error = "no format chunk";
    return r;
  }
  if (!haveData) {
    r.error = "no data chunk";
    return r;
  }
  // Only whole frames count: 10 data bytes with a block of 4 give 2 frames and the last 2 bytes
  // are dropped. An empty data chunk yields no samples but still succeeds.
  const std::size_t frames = data.size() / static_cast<std::size_t>(format.blockAlign);
  const std::size_t step = static_cast<std::size_t>(format.bits / 8);
  r.pcm.channels = format.channels;
  r.pcm.sampleRate = format.sampleRate;
  r.pcm.samples.resize(frames * static_cast<std::size_t>(format.channels));
  for (std::size_t i = 0; i < r.pcm.samples.size(); ++i) r.pcm.samples[i] = Sample(data.data() + i * step, format);
  r.ok = true;
  return r;
}

std::vector<std::uint8_t> WriteWav16(const PcmData& pcm) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const std::uint32_t channels = static_cast<std::uint32_t>(pcm.channels);
  const std::uint32_t rate = static_cast<std::uint32_t>(pcm.sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto put = [&out](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header, then the samples.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(kFormatPcm, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (const float s : pcm.samples) {
    const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps +1 inside the int16 range, so -1 becomes -32767. ReadWav divides by
    // 32768, so a full-scale sample comes back slightly below 1.
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))), 2);
  }
  return out;
}

}  // namespace hm
