// Reading WAVE files: the formats we play, the files we refuse, and clips loaded from content.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace hm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds WAVE files in memory, byte by byte, and checks what ReadWav makes of them, then loads
// clips from files through AudioClip::Load. Put appends the low n bytes of a number in
// little-endian order, as RIFF wants; FmtChunk and DataChunk use it to make chunks, and Riff wraps
// these in the outer header. The chunk makers can be told to write wrong values, so damaged files
// come from the same code as good ones. The loading tests use a fixture that points the shared
// content root at a folder of its own.
void Put(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// One byte at a time: GCC 12 at -O3 warns falsely (-Wstringop-overflow) on a range insert here.
void Tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// The defaults describe a valid 16-bit mono format, so a case names just the fields it changes.
// Designated initialisers must follow the order of declaration.
struct Fmt {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: the right one
  bool extensible = false;
};

Bytes FmtChunk(const Fmt& f) {
  Bytes c;
  Tag(c, "fmt ");
  // The size leaves out the 8 bytes of tag and size field: 16 for the plain form, 40 with the
  // extension written further down.
  Put(c, f.extensible ? 40 : 16, 4);
  Put(c, f.extensible ? 0xFFFE : f.tag, 2);
  Put(c, f.channels, 2);
  Put(c, f.rate, 4);
  // Bytes per frame: 1 channel * 16 bits / 8 = 2, and so 16000 bytes per second at 8000 Hz.
  // Whole-number division gives 1 for 12 bits. An explicit blockAlign of 0 or more is written as
  // it is.
  const std::uint32_t align = f.blockAlign >= 0 ? static_cast<std::uint32_t>(f.blockAlign) : f.channels * f.bits / 8u;
  Put(c, f.rate * align, 4);
  Put(c, align, 2);
  Put(c, f.bits, 2);
  if (f.extensible) {
    // The 22 counts the bytes that follow it: 2 + 4 + 2 + 14. With this size field and the first
    // 16 bytes they make the 40 declared above. The real format tag sits here, since its usual
    // place holds 0xFFFE.
    Put(c, 22, 2);
    Put(c, f.bits, 2);
    Put(c, 0, 4);
    Put(c, f.tag, 2);
    for (int i = 0; i < 14; ++i) c.push_back(0);
  }
  return c;
}

// The default for declared stands for the payload's true size; any other value is written instead,
// which lets a test make the header disagree with the data. No padding byte is added, so a chunk
// with an odd payload has to come last in Riff.
Bytes DataChunk(const Bytes& payload, std::uint32_t declared = 0xFFFFFFFF) {
  Bytes c;
  Tag(c, "data");
  Put(c, declared == 0xFFFFFFFF ? static_cast<std::uint32_t>(payload.size()) : declared, 4);
  c.insert(c.end(), payload.begin(), payload.end());
  return c;
}

Bytes Riff(std::initializer_list<Bytes> chunks) {
  Bytes body;
  Tag(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  Tag(b, "RIFF");
  // Counts the WAVE tag and the chunks, not the 8 bytes of the outer header itself.
  Put(b, static_cast<std::uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

Bytes FloatBytes(float v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

struct FormatCase {
  const char* name;
  Fmt fmt;
  Bytes sample;  // one sample's bytes
  float expected;
};

TEST(WavReader, ReadsEveryPlayableSampleFormat) {
  // Integers are divided by half their range, so the signed ones reach from -1 to just under 1.
  // 8-bit samples are unsigned around 128: 0x40 is 64, and (64 - 128) / 128 = -0.5. 16-bit 0xC000
  // is -16384, and over 32768 also -0.5. Float samples are taken as they are, but limited to 1.
  const FormatCase cases[] = {
      {"8-bit unsigned", {.bits = 8}, {0x40}, -0.5f},
      {"16-bit", {.bits = 16}, {0x00, 0xC0}, -0.5f},
      {"24-bit", {.bits = 24}, {0x00, 0x00, 0x40}, 0.5f},
      {"32-bit", {.bits = 32}, {0x00, 0x00, 0x00, 0xC0}, -0.5f},
      {"float", {.tag = 3, .bits = 32}, FloatBytes(0.25f), 0.25f},
      {"float beyond full scale", {.tag = 3, .bits = 32}, FloatBytes(4.0f), 1.0f},
      {"extensible 16-bit", {.bits = 16, .extensible = true}, {0x00, 0x40}, 0.5f},
  };
  for (const FormatCase& c : cases) {
    const WavResult r = ReadWav(Riff({FmtChunk(c.fmt), DataChunk(c.sample)}));
    ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
    // Must be an ASSERT: the next line reads the first sample.
    ASSERT_EQ(r.pcm.samples.size(), 1u) << c.name;
    EXPECT_FLOAT_EQ(r.pcm.samples[0], c.expected) << c.name;
  }
}

TEST(WavReader, WrittenFilesReadBackAndOddChunksAreSkipped) {
  const PcmData pcm{2, 22050, {0.5f, -0.5f, 0.25f, -1.0f}};
  const WavResult back = ReadWav(WriteWav16(pcm));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.pcm.channels, 2);
  EXPECT_EQ(back.pcm.sampleRate, 22050);
  ASSERT_EQ(back.pcm.frameCount(), 2u);
  // Samples pass through 16 bits, where one step is about 0.00003, so they come back close but not
  // always equal.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(back.pcm.samples[i], pcm.samples[i], 1e-4f);

  // A 3-byte chunk before the format is padded to 4; a reader that ignores padding misses "fmt ".
  Bytes odd;
  Tag(odd, "LIST");
  Put(odd, 3, 4);
  odd.insert(odd.end(), {1, 2, 3, 0});
  const WavResult r = ReadWav(Riff({odd, FmtChunk({}), DataChunk({0x00, 0x40, 0x00, 0xC0})}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.pcm.frameCount(), 2u);
}

TEST(WavReader, ADataChunkPastTheEndIsCutToWhatIsThere) {
  // Three bytes of 16-bit mono hold one frame and a half, while the header claims 1000 bytes. The
  // file still loads, and the shortfall is reported as a warning rather than an error.
  const WavResult r = ReadWav(Riff({FmtChunk({}), DataChunk({0x00, 0x40, 0x00}, 1000)}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.pcm.frameCount(), 1u);  // the half frame is dropped too
  EXPECT_NE(r.warning.find("cut short"), std::string::npos);
}

// Apart from the first two, the cases carry a valid outer header, so the refusal has to come from
// the chunks. A block size of 0 would be a divisor when frames are counted. The format chunk that
// claims 0xFFFFFFFF bytes would wrap a 32-bit sum of offset and size, and so seem to fit.
TEST(WavReader, RefusesFilesItCannotPlay) {
  const Bytes sample = {0, 0};
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", Bytes(64, 'x')},
      {"no format chunk", Riff({DataChunk(sample)})},
      {"no data chunk", Riff({FmtChunk({})})},
      {"short format chunk", Riff({Bytes{'f', 'm', 't', ' ', 4, 0, 0, 0, 1, 0, 1, 0}, DataChunk(sample)})},
      {"compressed", Riff({FmtChunk({.tag = 2}), DataChunk(sample)})},
      {"no channels", Riff({FmtChunk({.channels = 0}), DataChunk(sample)})},
      {"six channels", Riff({FmtChunk({.channels = 6}), DataChunk(sample)})},
      {"rate 0", Riff({FmtChunk({.rate = 0}), DataChunk(sample)})},
      {"12 bits", Riff({FmtChunk({.bits = 12}), DataChunk(sample)})},
      {"block size lies", Riff({FmtChunk({.blockAlign = 0}), DataChunk(sample)})},
      {"format chunk larger than the file", Riff({Bytes{'f', 'm', 't', ' ', 0xFF, 0xFF, 0xFF, 0xFF, 1, 0}})},
  };
  for (const auto& c : cases) {
    const WavResult r = ReadWav(c.bytes);
    EXPECT_FALSE(r.ok) << c.name;
    // A refusal has to say why, as the text ends up in the log when a clip fails to load.
    EXPECT_FALSE(r.error.empty()) << c.name;
  }
}

class ClipContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content root is shared by the whole process, so it is kept here and put back in
    // TearDown.
    previous_ = Resources::ContentRoot();
    // Each test its own folder: the tests of this suite run side by side.
    root_ = test::FreshDir("audio-clips");
    std::filesystem::create_directories(root_ / "Sounds");
    Resources::SetContentRoot(root_);
  }
  void TearDown() override {
    // Drops the cached clips of this test's folder before the root changes, so a later test using
    // the same path does not get an old clip.
    Resources::UnloadAll();
    Resources::SetContentRoot(previous_);
  }
  // Opens the file without making folders, so the name must lie in the root or in Sounds, which
  // SetUp creates.
  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path previous_, root_;
};

TEST_F(ClipContent, LoadsAClipByPathAndReportsBadOnes) {
  Write("Sounds/Beep.wav", WriteWav16({1, 8000, std::vector<float>(4000, 0.1f)}));
  // Twelve bytes: a correct outer header with no chunks in it, so the reader gets as far as
  // looking for the format.
  Write("Sounds/Broken.wav", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'});
  test::LogCapture log;

  const auto clip = AudioClip::Load("Sounds/Beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 8000);
  // 4000 frames at 8000 a second.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(AudioClip::Load("Sounds/Beep"), clip);  // cached
  EXPECT_EQ(log.Errors(), 0);

  EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
  // A path with no file gives a null clip without an error in the log; a file that is there but
  // cannot be read, as below, is reported.
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
  EXPECT_TRUE(log.Contains("no format chunk")) << "the error names the fault";
}

TEST_F(ClipContent, AGarbledOggFileIsAnErrorNotACrash) {
  Bytes ogg = {'O', 'g', 'g', 'S'};
  // Fills just the new bytes, so the four-byte Ogg marker stays in front. The file is recognised
  // as Ogg and fails later, in decoding.
  ogg.resize(200, 0x5A);
  Write("Sounds/Noise.ogg", ogg);
  test::LogCapture log;
  EXPECT_FALSE(AudioClip::Load("Sounds/Noise"));
  // Exactly one: the failure must not be reported again on its way up.
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace hm
