#pragma once
// Layout of the result screen's reward rows: entries are a number followed by an icon whose drawn
// width differs by reward kind, so each entry measures itself and the row places them side by side.
// A row too long for the screen sweeps back and forth on its own so every entry passes into view.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/config/ConfigRewards.h"

namespace VIrizuzu {

// Pixels by which the drawn icon of a reward kind is narrower than its sprite.
float IconTrim(eTypeLuckyGift kind, int32_t value);

// The entry icon's sprite for a reward line; kinds without their own icon share a plain one.
const char* RewardIconName(eTypeLuckyGift kind, int32_t value);

// One total-reward entry: widths are the widgets' integer pixel widths.
struct EndBattleItemAlignment {
  int32_t numberWidth = 0;
  int32_t iconWidth = 0;
  float iconScaleX = 1.0f;
  float iconExtraScaleX = 1.0f;
  // The skin-part entry's second icon width in its atlas; empty when the sprite is not found.
  std::optional<int32_t> iconExtraAtlasWidth;

  float totalsize = 0.0f;
  float spacesize = 5.0f;
  float iconX = 0.0f;       // local x of the icon after Align
  float iconExtraX = 0.0f;  // local x of the second icon after Align (skin parts only)

  float Align(eTypeLuckyGift gifttype, int32_t value);
  float GetTotalSize() const { return totalsize; }
};

namespace RewardRowLayout {

inline constexpr float kEntrySpace = 50.0f;
inline constexpr float kTotalRowFit = 355.0f;
inline constexpr float kSweepSeconds = 3.0f;

// Local x of each entry, centred on the row: `totalsize` is the entries' summed width.
std::vector<float> AlignListTotalReward(const std::vector<EndBattleItemAlignment>& entries, float totalsize,
                                        float space = kEntrySpace);
// The entries plus the gaps between them.
float TotalResultSize(float totalsize, size_t entries);

}  // namespace RewardRowLayout

// The sweep of a row too long to fit: the bar runs from end to end and back.
struct ControlResult_Scroll {
  int32_t ItemShowMax = 0;
  bool TotalResult = false;
  int32_t scrollBarSign = 1;
  float scrollBarH = 0.0f;  // the bar's value, 0 to 1; the row's scroll view follows it

  // Total rows are measured by width, other rows by their count of entries.
  bool TooLong(float totalResultSize, size_t entries) const;
  // One frame: moves the bar, or turns the sweep over at an end without moving.
  void Update(float deltaTime, float totalResultSize, size_t entries);
};

}  // namespace VIrizuzu
