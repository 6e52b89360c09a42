// Fuzzes the tagged binary record reader and the record readers built on it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/online/FBDecode.h"
#include "game/online/ProfileRecords.h"
#include "game/online/UserData.h"
#include "game/profile/InfoGun.h"

namespace {

// Asks each listed getter for each key whatever kind of value the record holds there, so absent
// keys and mismatched kinds are read as well as matching ones.
void Probe(const FBDecode& r, int depth) {
  // Starts at -1 so that a negative key is asked for too.
  for (std::int32_t key = -1; key < 24; ++key) {
    (void)r.getBoolean(key, false);
    (void)r.getInt(key, 0);
    (void)r.getLong(key);
    (void)r.getUnixTime(key);
    (void)r.getFloat(key, 0);
    (void)r.getDouble(key);
    (void)r.getString(key, "");
    (void)r.getArrayLong(key);
    // Bounds the recursion: the root is depth 0, and records at depth 4 are still read but not
    // opened further. Without it, deep nesting would multiply the 24-odd keys at each level.
    if (depth < 4) {
      if (const FBDecode* nested = r.getFBDecode(key)) Probe(*nested, depth + 1);
      if (const auto* list = r.getArrayFBDecode(key)) {
        for (const FBDecode& e : *list) Probe(e, depth + 1);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  FBDecode reader;
  reader.decode(bytes);
  Probe(reader, 0);

  // The readers share the same whole input, with no selector byte, so one input exercises them
  // all.
  VIrizuzu::InfoGun gun;
  gun.LoadFromBinary(bytes);
  ActionPoint ap;
  ap.LoadFromBinary(bytes);
  (void)DataNetworkTransfer::UserData::LootBoxData::FromBinary(bytes);
  return 0;
}
