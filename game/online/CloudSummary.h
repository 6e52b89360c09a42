#pragma once
// The summary of the cloud copy that the game server sends back for the visibility request: its
// level, gold and cash. Gold and cash come as decimal texts; a value that is absent, empty or not a
// number is unknown (-1).
#include <cstdint>
#include <string_view>

class FBDecode;

namespace VIrizuzu {

struct CloudSummary {
  std::int32_t level = -1;
  std::int32_t gold = -1;
  std::int32_t cash = -1;
  bool operator==(const CloudSummary&) const = default;
};

// -1 for an empty text or one that is not a whole 32-bit number; a negative amount reads as 0.
std::int32_t CloudAmountOf(std::string_view text);
// The summary of a reply record; all unknown unless its key 0 is 1 (a cloud copy exists).
CloudSummary ReadCloudSummary(const FBDecode& record);

}  // namespace VIrizuzu
