/*
 * Turns a battle's reward lines into amounts credited to the profile. Copy builds a merged working
 * list, to which the caller can Merge base cash and gold before sorting it and adding lucky gifts.
 * CreditAll then works out what each line pays and sends it through Credit to the matching HSystem
 * call or profile field. Sums made here use 64 bits and are clamped to the int32 range, so an
 * oversized reward sticks at the limit instead of wrapping.
 */
#include "game/battle/result/BattlePayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::BattlePayout {

namespace {

constexpr int32_t kShopGrenades = 20;
constexpr int32_t kShopAidKits = 21;

int32_t Clamp(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The value byte is a position in this list, not a BoostItems number. A false return makes Credit
// log the value as not credited.
bool CreditBoost(HSystem& sys, uint8_t value, int32_t amount) {
  switch (value) {
    case 0: sys.AddBoostItems(BoostItems::IncreaseDamage50, amount, true); return true;
    case 1: sys.AddBoostItems(BoostItems::DoubleFatalRate, amount, true); return true;
    case 2: sys.AddBoostItems(BoostItems::IncreaseFireSpeed30, amount, true); return true;
    case 3: sys.AddBoostItemTrial(BoostItems::NeverReload, amount); return true;
    case 4: sys.AddBoostItemTrial(BoostItems::NoLimitBullet, amount); return true;
    default: return false;
  }
}

}  // namespace

int32_t SaturatingAdd(int32_t a, int32_t b) { return Clamp(int64_t{a} + b); }

int32_t BaseCash(int32_t gamemoney, bool doubleGold) {
  return doubleGold ? Clamp(int64_t{gamemoney} * 2) : gamemoney;
}

// Truncates toward zero: 30 percent of 99 is 29.7 and pays 29, and 30 percent of 3 pays 0.
int32_t LossShare(int32_t number, float percent) {
  return Clamp(static_cast<int64_t>(std::trunc(static_cast<double>(percent) / 100.0 * number)));
}

void Merge(PayoutLines& lines, eTypeLuckyGift kind, uint8_t value, int32_t number) {
  for (PayoutLine& line : lines) {
    if (line.typeGift == kind && line.value == value) {
      line.number = SaturatingAdd(line.number, number);
      return;
    }
  }
  // Appended even when the number is 0, which gives a later lucky gift of this kind a line to
  // join.
  lines.push_back(PayoutLine{kind, value, number, 0, false});
}

PayoutLines Copy(const RewardLines& lines) {
  PayoutLines out;
  for (const auto& line : lines) {
    if (line) Merge(out, line->typeGift, line->value, line->number);
  }
  return out;
}

void SortByKind(PayoutLines& lines) {
  std::ranges::stable_sort(lines, [](const PayoutLine& a, const PayoutLine& b) { return a.typeGift > b.typeGift; });
}

void AddLuckyGifts(PayoutLines& lines, const RewardLines& gifts) {
  for (const auto& gift : gifts) {
    if (!gift) continue;
    for (PayoutLine& line : lines) {
      // There is no early exit, but a list built by Copy and Merge holds one line per kind and
      // value, so a gift lands once.
      if (line.typeGift == gift->typeGift && line.value == gift->value) line.number = SaturatingAdd(line.number, gift->number);
    }
  }
}

// Pieces go to the skin chosen on the challenge screen, and only when it belongs to the gun of the
// challenge just played.
bool CreditChallengePieces(HSystem& sys, int32_t amount) {
  const auto& record = HSystem::currentSkinRecord;
  const auto challenge = sys.GetCurChallenge();
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = challenge && weapons ? weapons->GetConfigByID(challenge->gunid) : nullptr;
  // Pieces are refused when no skin is chosen, when the challenge or its gun row is not found, or
  // when the picture names differ; CreditAll then marks the line unpaid.
  if (!record || !gun || gun->picName != record->picName) return false;
  ControlResult::gunpiece = SaturatingAdd(ControlResult::gunpiece, amount);
  sys.userData.gunSkinData[record->picName].AddPart(record->index, amount);
  return true;
}

bool Credit(HSystem& sys, eTypeLuckyGift kind, uint8_t value, int32_t amount) {
  switch (kind) {
    case eTypeLuckyGift::GameMoney: sys.AddGameMoneyInvi(amount); return true;
    case eTypeLuckyGift::PayMoney: sys.AddPayMoneyInvi(amount); return true;
    case eTypeLuckyGift::Consumable:
      // Values above 1 have no shop item here and leave the switch for the warning below.
      if (value > 1) break;
      sys.AddBoostItems(value == 0 ? kShopGrenades : kShopAidKits, amount, true);
      return true;
    case eTypeLuckyGift::Boost:
      if (CreditBoost(sys, value, amount)) return true;
      break;
    case eTypeLuckyGift::Event: sys.AddLazyEventTokens(amount, true); return true;
    case eTypeLuckyGift::FrankScore:
      sys.userData.lazyEventFrankensteinScore = SaturatingAdd(sys.userData.lazyEventFrankensteinScore, amount);
      return true;
    case eTypeLuckyGift::SpecialWeaponEventScore: sys.AddMonkeyEventTokensFromBattle(amount, true); return true;
    case eTypeLuckyGift::EXP: sys.XP(SaturatingAdd(sys.XP(), amount)); return true;
    case eTypeLuckyGift::Piece: return CreditChallengePieces(sys, amount);
    default: break;
  }
  hm::LogWarning("result: reward of kind " + std::to_string(static_cast<int>(kind)) + " value " +
                 std::to_string(value) + " is not credited here");
  return false;
}

void CreditAll(HSystem& sys, PayoutLines& lines, bool lost, float percentLose) {
  for (PayoutLine& line : lines) {
    if (line.number <= 0) continue;
    const bool shared = lost && (line.typeGift == eTypeLuckyGift::GameMoney || line.typeGift == eTypeLuckyGift::PayMoney);
    // After a loss at 30 percent, 250 cash credits 75 while 250 experience credits 250.
    line.credited = shared ? LossShare(line.number, percentLose) : line.number;
    // A share that truncates to 0 counts as paid without calling Credit, so it is not mistaken for
    // an unsupported kind.
    line.paid = line.credited > 0 ? Credit(sys, line.typeGift, line.value, line.credited) : true;
  }
  sys.isGameResourceChanged = true;
}

}  // namespace VIrizuzu::BattlePayout
