/*
 * Picks a reward's icon, measures each entry and places the entries along a row that may sweep.
 * Align must run on an entry first, because the row functions read the width it stores and do not
 * measure again. A sweeping row keeps its bar value and direction between frames in
 * ControlResult_Scroll.
 */
#include "game/battle/result/RewardRowLayout.h"

namespace VIrizuzu {

const char* RewardIconName(eTypeLuckyGift kind, int32_t value) {
  static constexpr const char* kBoosts[] = {"50Dam", "DoubleFatal", "30Firerate", "InfiBullet", "NoReload"};
  switch (kind) {
    case eTypeLuckyGift::GameMoney:
      return "Icon_Money1";
    case eTypeLuckyGift::PayMoney:
      return "Icon_Gold1";
    case eTypeLuckyGift::Consumable:
      return value == 1 ? "ItemAID" : "ItemGra";
    case eTypeLuckyGift::Boost:
      return value >= 0 && value < 5 ? kBoosts[value] : "icon_reward";
    case eTypeLuckyGift::EXP:
      return "icon_xp";
    case eTypeLuckyGift::Piece:
    case eTypeLuckyGift::CrossbowPiece:
      return "icon_piece";
    default:
      return "icon_reward";
  }
}

float IconTrim(eTypeLuckyGift kind, int32_t value) {
  switch (kind) {
    case eTypeLuckyGift::PayMoney:
      return 24.0f;
    case eTypeLuckyGift::Consumable:
      return value == 0 ? 24.0f : value == 1 ? 28.0f : 0.0f;
    case eTypeLuckyGift::Boost: {
      constexpr float kBoost[] = {2.0f, 4.0f, 6.0f, 16.0f, 20.0f};
      return value >= 0 && value < 5 ? kBoost[value] : 0.0f;
    }
    case eTypeLuckyGift::Piece:
      return 20.0f;
    default:
      return 0.0f;
  }
}

// With a number 40 wide, an icon 64 wide at scale 1 and PayMoney's trim of 24, the icon counts as
// 40, its centre lies at 45 + 20 = 65 and the entry is 85 wide.
float EndBattleItemAlignment::Align(eTypeLuckyGift gifttype, int32_t value) {
  if (gifttype == eTypeLuckyGift::Piece) spacesize = 0.0f;
  const float icon = iconScaleX * (static_cast<float>(iconWidth) - IconTrim(gifttype, value));
  const float head = spacesize + static_cast<float>(numberWidth);
  iconX = head + icon * 0.5f;
  totalsize = head + icon;
  // The second icon's width replaces the number-and-icon width rather than adding to it.
  if (gifttype == eTypeLuckyGift::Piece && iconExtraAtlasWidth) {
    const float w = iconExtraScaleX * static_cast<float>(*iconExtraAtlasWidth);
    iconExtraX = w * 0.5f;
    totalsize = w;
  }
  return totalsize;
}

namespace RewardRowLayout {

std::vector<float> AlignListTotalReward(const std::vector<EndBattleItemAlignment>& entries, float totalsize,
                                        float space) {
  std::vector<float> xs;
  xs.reserve(entries.size());
  const float n = static_cast<float>(entries.size());
  float x = space - ((n - 1.0f) * space + totalsize);
  for (const EndBattleItemAlignment& entry : entries) {
    xs.push_back(x);
    x += entry.GetTotalSize() + space;
  }
  return xs;
}

float TotalResultSize(float totalsize, size_t entries) {
  // There is one gap fewer than entries: three entries 200 wide in sum give 200 + 150 - 50 = 300.
  return totalsize + kEntrySpace * static_cast<float>(entries) - kEntrySpace;
}

}  // namespace RewardRowLayout

bool ControlResult_Scroll::TooLong(float totalResultSize, size_t entries) const {
  if (TotalResult) return totalResultSize > RewardRowLayout::kTotalRowFit;
  // A negative ItemShowMax means no limit, and testing it first keeps the cast from turning it
  // into a huge count.
  return ItemShowMax >= 0 && entries > static_cast<size_t>(ItemShowMax);
}

void ControlResult_Scroll::Update(float deltaTime, float totalResultSize, size_t entries) {
  if (!TooLong(totalResultSize, entries)) return;
  const float next = scrollBarH + deltaTime / RewardRowLayout::kSweepSeconds * static_cast<float>(scrollBarSign);
  // A step that would reach an end is dropped: at 0.95 a step of 0.1 only flips the sign, and the
  // next frame moves to 0.85.
  if (next <= 0.0f || next >= 1.0f) {
    scrollBarSign = -scrollBarSign;
    return;
  }
  scrollBarH = next;
}

}  // namespace VIrizuzu
