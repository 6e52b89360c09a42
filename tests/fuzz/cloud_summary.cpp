// Fuzzes the reader of the cloud copy's summary (the visibility request's reply) with its currency
// texts: any reply gives a summary whose amounts are -1 or not negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "game/online/CloudSummary.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  FBDecode reply;
  reply.decode(bytes);
  const VIrizuzu::CloudSummary summary = VIrizuzu::ReadCloudSummary(reply);
  Require(summary.gold >= -1 && summary.cash >= -1);
  // The same bytes as a currency text inside a well-formed summary.
  FBEncode record;
  record.addInt(0, 1);
  record.addString(9, std::string(reinterpret_cast<const char*>(data), size));
  FBDecode wrapped;
  Require(wrapped.decode(record.toByteArray()));
  const std::int32_t gold = VIrizuzu::ReadCloudSummary(wrapped).gold;
  Require(gold >= -1 && gold == VIrizuzu::CloudAmountOf(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
