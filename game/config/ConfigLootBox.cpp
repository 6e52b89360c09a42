/*
 * Turns the reward texts of loot box rows into numbers at load time, and looks up boxes and event
 * box conversions by key. ParseData hands each text with its target fields to ParseRange, which
 * has ParseRangePiece convert the pieces. A bad text throws out of OnDataLoaded before the Type
 * index is built.
 */
#include "game/config/ConfigLootBox.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/config/ConfigLookup.h"
#include "game/framework/CDebug.h"
#include "game/framework/util/TextSplit.h"

namespace VIrizuzu {
namespace {

// Allows blanks around the number, a trailing carriage return and a leading plus: " +12\r" gives
// 12. `text` serves only the error message.
int32_t ParseRangePiece(std::string_view piece, std::string_view text) {
  while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t' || piece.back() == '\r')) {
    piece.remove_suffix(1);
  }
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12a".
  // A number too big for int32_t shows up in `ec`.
  if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
    throw std::invalid_argument("Bad loot box reward \"" + std::string(text) + "\"");
  }
  return value;
}

// Fills `out` from the first pieces of `text` (";" separated, empty pieces kept) and empties it.
template <size_t N>
void ParseRange(std::string& text, const std::array<int32_t*, N>& out) {
  // A text parsed earlier is empty by now, so parsing the row again keeps its values.
  if (text.empty()) return;
  // The pieces are views into `text`, so it must stay unchanged until the last one is converted.
  const std::string_view all = text;
  const std::vector<std::string_view> pieces = GFramework::SplitKeepingEmpty(all, ';');
  // Extra pieces are ignored: "1;2;3" for a pair uses 1 and 2.
  if (pieces.size() < N) throw std::invalid_argument("Loot box reward \"" + text + "\" has too few values");
  std::array<int32_t, N> values{};
  // Everything is converted before anything is stored, so a bad piece leaves the targets of this
  // text untouched.
  for (size_t i = 0; i < N; ++i) values[i] = ParseRangePiece(pieces[i], all);
  for (size_t i = 0; i < N; ++i) *out[i] = values[i];
  text.clear();
}

}  // namespace

// The texts are handled in turn, so when one throws, those before it are already stored and
// emptied.
void ConfigLootBoxRecord::ParseData() {
  ParseRange<2>(RewardCash, {&MinCash, &MaxCash});
  ParseRange<2>(RewardGold, {&MinGold, &MaxGold});
  ParseRange<3>(RewardBoost, {&RateBoost, &MinBoost, &MaxBoost});
  ParseRange<3>(RewardConsumable, {&RateConsumable, &MinConsumable, &MaxConsumable});
  ParseRange<3>(RewardSkinPart, {&NumofTypeSkinPart, &MinNumofSkinPart, &MaxNumofSkinPart});
}

// Shows the parsed numbers, not the texts, so a row not yet parsed prints zeros.
std::string ConfigLootBoxRecord::DebugText() const {
  std::string text = "LootBoxConfig:";
  const std::pair<const char*, int32_t> values[] = {
      {"MinCash", MinCash},
      {"MaxCash", MaxCash},
      {"MinGold", MinGold},
      {"MaxGold", MaxGold},
      {"RateBoost", RateBoost},
      {"MinBoost", MinBoost},
      {"MaxBoost", MaxBoost},
      {"RateConsumable", RateConsumable},
      {"MinConsumable", MinConsumable},
      {"MaxConsumable", MaxConsumable},
      {"NumofTypeSkinPart", NumofTypeSkinPart},
      {"MinNumofSkinPart", MinNumofSkinPart},
      {"MaxNumofSkinPart", MaxNumofSkinPart},
  };
  for (const auto& [name, value] : values) text += "\n--- " + std::string(name) + ":" + std::to_string(value);
  return text;
}

void ConfigLootBoxRecord::PrintDebug() const { GFramework::CDebug::Log(DebugText()); }

void ConfigLootBox::OnDataLoaded() {
  for (const RecordPtr& row : records()) row->ParseData();
  RebuildIndexField<uint8_t>("Type");
}

ConfigLootBox::RecordPtr ConfigLootBox::GetConfigById(uint8_t boxid) const {
  return TableLookup::ByIndex<uint8_t>(*this, "Type", boxid);
}

ConfigConvertEventLootBox::RecordPtr ConfigConvertEventLootBox::GetConfigByEventBoxId(int32_t eventboxid) const {
  return TableLookup::ByIndex<int32_t>(*this, "EventBoxId", eventboxid);
}

}  // namespace VIrizuzu
