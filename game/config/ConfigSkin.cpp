/*
 * Turns the bonus columns of weapon and hand skins into display text, debug text and plain
 * numbers. The display text is driven by a row's detailID, whose entries name a text and,
 * optionally, a bonus code that ValueText resolves against the same row. Skins are found by
 * scanning the rows, except for lookups by handID, which use the index that OnDataLoaded builds
 * and so need a loaded table. The numeric getters of a hand rest on that lookup and answer zero
 * when the hand has no row.
 */
#include "game/config/ConfigSkin.h"

#include <vector>

#include "engine/core/math/Mathf.h"
#include "game/config/ConfigLookup.h"
#include "game/config/TableNumbers.h"
#include "game/framework/CDebug.h"
#include "game/framework/util/FloatText.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {
namespace {

// Whole-number bonuses are factors too: 2 shows as " +200%".
std::string Percent(int32_t value) { return " +" + std::to_string(WrapMul(value, 100)) + "%"; }
// The column holds a fraction, so 0.5 shows as " +50%".
std::string Percent(float value) { return " +" + GFramework::FloatToGeneralText(value * 100.0f) + "%"; }

// A later row with the same index replaces the earlier one, whereas the weapon skin map keeps the
// first.
template <class Map, class Row>
void PutByIndex(Map& map, const Row& row) {
  map.insert_or_assign(row->index, row);
}

}  // namespace

std::string SkinBonusColumns::ValueText(std::string_view code) const {
  // The braces pick the whole-number overload and stop compiling if the column ever becomes a
  // float.
  if (code == "BS") return Percent(int32_t{buffStarLevel});
  if (code == "PB") return Percent(int32_t{penetrateBonus});
  if (code == "DB") return Percent(damageBonus);
  if (code == "AR") return Percent(accuracyRateBonus);
  if (code == "IB") return Percent(iceBulletRate);
  if (code == "CR") return Percent(criticalRateBonus);
  // headShotRate is already in per cent, so it skips Percent: 5 shows as " +5%", not " +500%".
  if (code == "HR") return " +" + std::to_string(headShotRate) + "%";
  if (code == "FR") return Percent(fireRateBonus);
  if (code == "FT") return " +" + std::to_string(freezeTime) + "s";
  if (code == "CE") return " +" + std::to_string(clipSizeExt);
  if (code == "HC") return Percent(headshotCashBonus);
  // An unknown code adds no bonus, and the entry still shows its text.
  return {};
}

// Entries are separated by ';' and hold two or three fields separated by ':', namely a tag, a text
// id and an optional bonus code. With headShotRate 5, "FF0000:12:HR" becomes "[FF0000]", then text
// 12, then " +5%[-]".
std::string SkinBonusColumns::GetDetailString(const TextLookup& text) const {
  if (detailID.empty()) return {};
  const std::vector<std::string_view> entries = GFramework::SplitDroppingEmpty(detailID, ';');
  std::string result;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Empty fields are kept because position gives a field its meaning; dropping them would move a
    // bonus code into the text id's place.
    const std::vector<std::string_view> fields = GFramework::SplitKeepingEmpty(entries[i], ':');
    // An entry with any other number of fields is passed over and adds nothing.
    if (fields.size() != 2 && fields.size() != 3) continue;
    // A text id that is no number shows as text id 0's text rather than stopping the screen.
    const int32_t textId = GFramework::Utils::ParseInt32(fields[1]).value_or(0);
    result += "[";
    result += fields[0];
    result += "]";
    // Without a lookup the text stays empty, but the tag and the bonus are still written.
    result += text ? text(textId) : std::string();
    if (fields.size() == 3) result += ValueText(fields[2]);
    result += "[-]";
    if (i + 1 < entries.size()) result += "\n";
  }
  return result;
}

std::string SkinBonusColumns::GetDetailString() const {
  return GetDetailString([](int32_t textId) { return HUtil::GetString(textId); });
}

// Shared tail of both PrintDebug methods, which put their own columns in front. Values are raw, so
// a fraction of 0.5 is not turned into per cent as it is in ValueText.
std::string SkinBonusColumns::DebugBonusLines() const {
  std::string s;
  auto line = [&s](std::string_view name, const std::string& value) {
    s += "--- ";
    s += name;
    s += ":";
    s += value;
    s += "\n";
  };
  using GFramework::FloatToGeneralText;
  line("indexInShop", std::to_string(indexInShop));
  line("nameID", std::to_string(nameID));
  line("hintID", std::to_string(hintID));
  line("detailID", detailID);
  line("numOfPart", std::to_string(numOfPart));
  line("inChallengeMode", std::to_string(inChallengeMode));
  line("clipSizeExt", std::to_string(clipSizeExt));
  line("criticalRateBonus", FloatToGeneralText(criticalRateBonus));
  line("headShotRate", std::to_string(headShotRate));
  line("flashEffectColor", flashEffectColor);
  line("bulletTrailColor", bulletTrailColor);
  line("fireRateBonus", FloatToGeneralText(fireRateBonus));
  line("accuracyRateBonus", FloatToGeneralText(accuracyRateBonus));
  line("iceBulletRate", FloatToGeneralText(iceBulletRate));
  line("freezeTime", std::to_string(freezeTime));
  line("headshotCashBonus", std::to_string(headshotCashBonus));
  line("buffStarLevel", std::to_string(buffStarLevel));
  line("penetrateBonus", std::to_string(penetrateBonus));
  line("damageBonus", FloatToGeneralText(damageBonus));
  return s;
}

void WeaponSkinRecord::PrintDebug() const {
  // The log heading is GunWeaponRecord, so search for that word and not for the type's name.
  GFramework::CDebug::Log("GunWeaponRecord:\n--- picName:" + picName + "\n--- index:" +
                          std::to_string(index) + "\n" + DebugBonusLines());
}

void HandSkinRecord::PrintDebug() const {
  GFramework::CDebug::Log("HandSkinRecord:\n--- handID:" + std::to_string(handID) + "\n--- picName:" +
                          picName + "\n--- matName:" + matName + "\n--- index:" +
                          std::to_string(index) + "\n" + DebugBonusLines());
}

// Keyed by skin number; a repeated number keeps its first row, as GetSkinRecord does.
ConfigWeaponSkin::SkinMap ConfigWeaponSkin::GetSkinRecords(std::string_view picName) const {
  SkinMap map;
  for (const RecordPtr& row : records()) {
    if (row->picName == picName) map.try_emplace(row->index, row);
  }
  return map;
}

ConfigWeaponSkin::RecordPtr ConfigWeaponSkin::GetSkinRecord(std::string_view picName, int32_t index) const {
  for (const RecordPtr& row : records()) {
    // Both parts are needed, since one picName can carry several skin numbers.
    if (row->picName == picName && row->index == index) return row;
  }
  return nullptr;
}

void ConfigWeaponSkin::OnDataLoaded() { RebuildIndexField<std::string>("picName"); }

ConfigHandSkin::RecordPtr ConfigHandSkin::GetIDSkinRecords(int32_t handID) const {
  return TableLookup::ByIndex<int32_t>(*this, "handID", handID);
}

// Scans the table because the handID lookup answers a single row, while a hand can have several
// skins.
ConfigHandSkin::SkinMap ConfigHandSkin::GetIDDicSkinRecords(int32_t handID) const {
  SkinMap map;
  for (const RecordPtr& row : records()) {
    if (row->handID == handID) PutByIndex(map, row);
  }
  return map;
}

ConfigHandSkin::SkinMap ConfigHandSkin::GetSkinRecords(std::string_view picName) const {
  SkinMap map;
  for (const RecordPtr& row : records()) {
    if (row->picName == picName) PutByIndex(map, row);
  }
  return map;
}

// With several skins under one picName, the first in table order wins, whatever its index.
ConfigHandSkin::RecordPtr ConfigHandSkin::GetConfigByName(std::string_view picName) const {
  for (const RecordPtr& row : records()) {
    if (row->picName == picName) return row;
  }
  return nullptr;
}

float ConfigHandSkin::GetDamageBonus(int32_t handID) const {
  const RecordPtr row = GetIDSkinRecords(handID);
  return row ? row->damageBonus : 0.0f;
}

// Unlike the other bonuses of a hand, this is a count and not a factor; ValueText shows 10 as "
// +10".
uint16_t ConfigHandSkin::GetClipSize(int32_t handID) const {
  const RecordPtr row = GetIDSkinRecords(handID);
  return row ? row->clipSizeExt : uint16_t{0};
}

float ConfigHandSkin::GetFireRateBonus(int32_t handID) const {
  const RecordPtr row = GetIDSkinRecords(handID);
  return row ? row->fireRateBonus : 0.0f;
}

// Despite the name this is a fraction: 0.5 stands for the 50 per cent that ValueText shows.
float ConfigHandSkin::GetIceBulletPercent(int32_t handID) const {
  const RecordPtr row = GetIDSkinRecords(handID);
  return row ? row->iceBulletRate : 0.0f;
}

// Answers the bonus share alone, not the total: a bonus of 0.25 on damage 200 gives 50, and a hand
// without a row gives 0.
int32_t ConfigHandSkin::GetDamage(int32_t handID, int32_t damage) const {
  return hm::Mathf::SaturateToInt(GetDamageBonus(handID) * static_cast<float>(damage));
}

uint8_t ConfigHandSkin::GetCriticalRate(int32_t handID, uint8_t criticalRate) const {
  const RecordPtr row = GetIDSkinRecords(handID);
  const float bonus = row ? row->criticalRateBonus : 0.0f;
  // The product must lie within 0 to 255 to pass the cast unchanged; a bonus of 0.5 on a rate of
  // 40 gives 20.
  return static_cast<uint8_t>(hm::Mathf::SaturateToInt(bonus * static_cast<float>(criticalRate)));
}

uint16_t ConfigHandSkin::GetFireRate(int32_t handID, uint16_t fireRate) const {
  // Again only the share, here within 0 to 65535: 0.5 of 600 gives 300.
  return static_cast<uint16_t>(hm::Mathf::SaturateToInt(GetFireRateBonus(handID) * static_cast<float>(fireRate)));
}

// Column name and key type must match those in GetIDSkinRecords, so change them together.
void ConfigHandSkin::OnDataLoaded() { RebuildIndexField<int32_t>("handID"); }

}  // namespace VIrizuzu
