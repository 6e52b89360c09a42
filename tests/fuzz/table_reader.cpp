// Table texts from outside (bundles, downloads) must never crash the reader: a bad text is a
// TableReadError and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/framework/tables/TableErrors.h"
#include "game/framework/tables/TableReader.h"

namespace {

// The values leave a gap between 0 and 6, so a number such as 3 names no enumerator. The list in
// DescribeEnum repeats these names and values and must be kept in step.
enum class Aim : int32_t { FiveUp, Crosshair = 6, CrosshairFarAndWide = 7 };
const GFramework::EnumInfo& DescribeEnum(Aim) {
  static const GFramework::EnumInfo info{"Aim", {{"FiveUp", 0}, {"Crosshair", 6}, {"CrosshairFarAndWide", 7}}};
  return info;
}

// Mixes integer widths and signs, with a Null value on some columns and none on others.
struct Numbers {
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  float f = 0;
  std::string last;
  HM_TABLE_RECORD(Numbers, HM_COL(u8), HM_COL(i16).Null(-1), HM_COL(u16), HM_COL(i32).Null(0), HM_COL(u32),
                  HM_COL(i64), HM_COL(f).Null(0.5), HM_COL(last))
};

struct Flags {
  std::string name;
  bool on = false;
  Aim aim = Aim::FiveUp;
  double d = 0;
  HM_TABLE_RECORD(Flags, GFramework::CommentLines{}, HM_COL(name), HM_COL(on).Null(false), HM_COL(aim),
                  HM_COL(d))
};

// The ignored column sits between the two texts, so the record's column order differs from the
// member order.
struct Texts {
  std::string a;
  std::string b;
  int32_t ignored = 7;
  HM_TABLE_RECORD(Texts, GFramework::HeaderLines{0}, HM_COL(a), HM_COL(ignored).Ignored(), HM_COL(b))
};

template <class R>
void Read(std::string_view text) {
  // Catches TableReadError alone: any other exception escapes the fuzz entry point and ends the
  // run as a failure.
  try {
    const auto rows = GFramework::ReadTableText<R>(text);
    for (const auto& r : rows) {
      if (!r) std::abort();
    }
  } catch (const GFramework::TableReadError&) {
    // the expected answer to a malformed text
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the record type, so a one-byte input reads an empty text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: Read<Numbers>(text); break;
    case 1: Read<Flags>(text); break;
    default: Read<Texts>(text); break;
  }
  return 0;
}
