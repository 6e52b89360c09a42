#include "game/online/UserData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"

namespace DataNetworkTransfer {

// ---- LootBoxData ----

std::int32_t UserData::LootBoxData::GetInstantPriceByTime(std::int32_t instantOpenPrice, float waitTime,
                                                          float timePerReduceGoldStep, std::int64_t now) const {
  if (state != STATE_WAITING) return instantOpenPrice;
  const float total = waitTime * 60.0f;
  // A table row without a wait or a step has nothing to reduce (and would divide by zero).
  if (!(total > 0.0f) || !(timePerReduceGoldStep > 0.0f)) return instantOpenPrice;
  const float elapsed = total - static_cast<float>(time - now);
  const float steps = std::floor(elapsed / timePerReduceGoldStep);
  const float factor = 1.0f - (timePerReduceGoldStep / total) * steps;
  // Past the wait the formula goes below 0, and a negative price would pay the player; a time
  // beyond the wait (a clock turned back) must not raise it above the full price either.
  const std::int32_t price = hm::Mathf::RoundToInt(factor * static_cast<float>(instantOpenPrice));
  return std::clamp(price, std::min(0, instantOpenPrice), std::max(0, instantOpenPrice));
}

FBBytes UserData::LootBoxData::ToBinary() const { return ToBinary(this); }

FBBytes UserData::LootBoxData::ToBinary(const LootBoxData* slot) {
  FBEncode writer(32);
  writer.addInt(HMKeys::HM_KEY_LOOTBOX_TYPE, slot != nullptr ? slot->boxId : 0);
  writer.addLong(HMKeys::HM_KEY_LOOTBOX_TIME_OPEN, slot != nullptr ? slot->time : 0);
  writer.addInt(HMKeys::HM_KEY_LOOTBOX_STATUS, slot != nullptr ? slot->state : STATE_NONE);
  writer.addInt(HMKeys::HM_KEY_LOOTBOX_CAN_REDUCE_TIME, slot == nullptr || slot->canReduceTime ? 1 : 0);
  return writer.toByteArray();
}

std::optional<UserData::LootBoxData> UserData::LootBoxData::FromBinary(std::span<const std::uint8_t> bytes) {
  FBDecode reader;
  reader.decode(bytes);  // whatever decoded before an error still counts
  // Box id 0 marks an empty slot (written as 0, 0, 0, 1); a box waiting for its unlock is state 0
  // too, so the state cannot tell them apart.
  const std::int32_t boxId = reader.getInt(HMKeys::HM_KEY_LOOTBOX_TYPE, -1);
  if (boxId == 0) return std::nullopt;
  LootBoxData slot;
  slot.boxId = boxId;
  slot.time = reader.getLong(HMKeys::HM_KEY_LOOTBOX_TIME_OPEN);
  slot.state = reader.getInt(HMKeys::HM_KEY_LOOTBOX_STATUS, STATE_NONE);
  slot.canReduceTime = reader.getInt(HMKeys::HM_KEY_LOOTBOX_CAN_REDUCE_TIME, 1) == 1;
  return slot;
}

// ---- UserData ----

GunMap& UserData::guns() {
  if (!_guns) {
    if (links.loadGunStore) _guns = links.loadGunStore();
    if (!_guns) {
      _guns.emplace();
      _guns->insert_or_assign(2, VIrizuzu::InfoGun(2));
    }
  }
  return *_guns;
}

std::int32_t UserData::curPromo() const {
  if (!links.starterOfferRowCount) return curPromo_;
  return curPromo(links.starterOfferRowCount());
}

std::int32_t UserData::curPromo(std::int32_t rows) const { return std::min(curPromo_, rows - 1); }

void UserData::setCurPromoRepeat(std::int32_t value) {
  curPromoRepeat_ = value;
  if (links.resetStarterOfferLifeTimes) links.resetStarterOfferLifeTimes();
}

std::string UserData::ggid() const { return _ggid + (links.buildIdSuffix ? links.buildIdSuffix() : std::string()); }

std::int32_t UserData::piggyBank_CurGoldAmount() const {
  if (!links.piggyBankRow) return 0;
  const auto row = links.piggyBankRow(piggyBank_PigLevel);
  if (!row) return 0;
  const std::int64_t amount = static_cast<std::int64_t>(piggyBank_CurStep) * row->GoldPerStep;
  return static_cast<std::int32_t>(std::min<std::int64_t>(amount, row->GoldMax));
}

VIrizuzu::InfoGun* UserData::GetInfoGunById(std::int32_t gunid) { return guns().find(gunid); }

void UserData::ToUserData(const nlohmann::json& /*node*/, UserData& /*profile*/) {}

}  // namespace DataNetworkTransfer
