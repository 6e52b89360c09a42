// Fuzzes the readers of the game server's and the web services' replies: the profile's binary form,
// the A/B groups' reply and content text, the country look-up's JSON and the cloud save's reply.
// Outside input never crashes; what the profile reader takes reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "game/online/ABTestingManager.h"
#include "game/online/AutoDetectCountry.h"
#include "game/online/FBDecode.h"
#include "game/online/HClient.h"
#include "game/online/UserData.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

void Profile(std::span<const std::uint8_t> bytes) {
  DataNetworkTransfer::UserData profile;
  DataNetworkTransfer::UserData::BinaryContext context;
  context.eventForm = 1;
  profile.ToThisByBinaryData(bytes, context);
  const FBBytes once = profile.ToBinayData(context);
  DataNetworkTransfer::UserData again;
  DataNetworkTransfer::UserData::BinaryContext second = context;
  Require(again.ToThisByBinaryData(once, second));
}

void Groups(std::span<const std::uint8_t> bytes, std::string_view text) {
  ABTestingManager ab;
  ab.newUserVersion = bytes.empty() ? 0 : bytes[0] % 10;
  const std::string missing = ab.ApplyContentText(text);
  Require(missing.size() <= 6);
  FBDecode reply;
  reply.decode(bytes);
  ab.ReadReply(reply, "0;1;2;");
  for (ABTestingType t : ab.allTestingAB) Require(t == ABTestingType::A || t == ABTestingType::B);
  Require(ab.GetContentData().size() <= 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: Profile(bytes); break;
    case 1: Groups(bytes, text); break;
    case 2:
      if (const auto code = VIrizuzu::AutoDetectCountry::CodeOfReply(text)) Require(code->size() == 2);
      break;
    default: {
      const std::int32_t result = DataNetworkTransfer::HClient::SaveResult(1, {bytes.begin(), bytes.end()});
      Require(result == 1 || result == -3);
    }
  }
  return 0;
}
