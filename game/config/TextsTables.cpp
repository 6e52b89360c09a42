/*
 * Finds translated texts by their English wording and picks the tip for the loading screen. Text
 * tables store a lower-case key per row at load time, and lookups lower the asked wording the same
 * way, so letter case does not matter. GetCurLocalizeText tries three such tables in turn and
 * falls back to the wording it was given. Tip choice depends on the mission type in the current
 * ProfileView and, for ordinary missions, on the list of tips already shown, which each load
 * empties.
 */
#include "game/config/TextsTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigLookup.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/ProfileView.h"

namespace VIrizuzu {

const std::string& ResourceStringConfig::TextOf(Country_Use_Lang lang) const {
  switch (lang) {
    case Country_Use_Lang::DE: return German;
    case Country_Use_Lang::FR: return French;
    case Country_Use_Lang::IT: return Italian;
    case Country_Use_Lang::ES: return Spanish;
    case Country_Use_Lang::RU: return Russian;
    case Country_Use_Lang::KR: return Korean;
    case Country_Use_Lang::JP: return Japanese;
    case Country_Use_Lang::TH: return Thai;
    case Country_Use_Lang::VN: return Vietnamese;
    case Country_Use_Lang::CNS: return SChinese;
    case Country_Use_Lang::CNT: return TChinese;
    case Country_Use_Lang::BRA_POR: return Portuguese;
    case Country_Use_Lang::TUR: return Turkish;
    case Country_Use_Lang::ID: return Indonesia;
    default: return English;
  }
}

ResourceStringTable::RecordPtr ResourceStringTable::GetConfigByTextE(std::string_view text) const {
  if (text.empty() || isEmpty()) return nullptr;
  // Must use the same LowerKey as OnDataLoaded, or the wording would miss its key.
  return FindRecordByIndex<std::string>("strKey", ConfigRegistryCore::LowerKey(text));
}

void ResourceStringTable::OnDataLoaded() {
  // The keys have to be filled before the index is built over them.
  for (const RecordPtr& row : records()) row->strKey = ConfigRegistryCore::LowerKey(row->English);
  RebuildIndexField<std::string>("strKey");
}

ConfigResourceString::RecordPtr ConfigResourceString::GetConfigByID(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", id);
}

void ConfigResourceString::OnDataLoaded() {
  // The base call fills and indexes the wording keys; without it this table could be searched by
  // id only.
  ResourceStringTable::OnDataLoaded();
  RebuildIndexField<int32_t>("id");
}

std::string ConfigLocalizeStatic::GetCurLocalizeText(const std::string& curE, bool isForceLang,
                                                     Country_Use_Lang langForce) const {
  ConfigManager& registry = ConfigManager::instance();
  if (!registry.IsClickPlay() && !isForceLang) return curE;
  RecordPtr row = GetConfigByTextE(curE);
  // The order decides which translation wins when a wording is in more than one table.
  if (!row) row = registry.configResourceString()->GetConfigByTextE(curE);
  if (!row) row = registry.configResourceString_CDN()->GetConfigByTextE(curE);
  if (!row) return curE;
  // Forcing with None skips the Play check above but still uses the registry's language.
  const Country_Use_Lang lang = isForceLang && langForce != Country_Use_Lang::None
                                    ? langForce
                                    : static_cast<Country_Use_Lang>(registry.LangUseByCountry());
  // Returns the caller's own wording, not the row's English cell, so its letter case is kept:
  // "PLAY" stays "PLAY" even if the row says "Play".
  if (lang == Country_Use_Lang::None || lang == Country_Use_Lang::US) return curE;
  return row->TextOf(lang);
}

ConfigLoadingTip::RecordPtr ConfigLoadingTip::GetRecord() {
  const int missionType = ProfileView::Current().MissionType();
  // Trial missions leave before the empty check, as GetRecordForGunTrial does its own and returns
  // null without a log line.
  if (missionType == kMissionTrial) return GetRecordForGunTrial();
  if (missionType == kMissionAR) {
    // Picks the sixteenth row by position, whatever its ID, hence the need for more than 15 rows.
    if (count() > 15) return records()[15];
    hm::LogError("ConfigLoadingTip: an AR mission needs 16 tips, the table has " +
                 std::to_string(count()));
    return nullptr;
  }
  if (isEmpty()) {
    hm::LogError("ConfigLoadingTip: no tips");
    return nullptr;
  }
  const int draw = hm::Random::Engine().Range(0, 100);
  // First pass: each call gives the next weighted tip not yet in view and notes its ID. With
  // weights 0, 30, 50 and 20, and no ID 16 among them, the first three calls give the second,
  // third and fourth rows.
  for (const RecordPtr& row : records()) {
    if (row->Percent == 0 || row->ID == 16) continue;
    if (std::find(view.begin(), view.end(), row->ID) != view.end()) continue;
    view.push_back(row->ID);
    return row;
  }
  // Once the first pass has nothing left, the draw picks the row where the running sum of weights
  // reaches it. With the same weights the sums are 0, 30, 80 and 100, so a draw of 45 gives the
  // third row.
  int sum = 0;
  for (const RecordPtr& row : records()) {
    sum += row->Percent;
    if (sum >= draw) return row;
  }
  // Reached when the weights add up to less than the draw.
  return records().front();
}

ConfigLoadingTip::RecordPtr ConfigLoadingTip::GetRecordForGunTrial() const {
  if (isEmpty()) return nullptr;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  // A missing trial table or an unknown battle id leaves battle null, and the first row is used,
  // as it is when no tip names the suggested gun.
  const auto battle = trials ? trials->GetConfigByID(ProfileView::Current().MissionTrialId()) : nullptr;
  if (battle) {
    for (const RecordPtr& row : records()) {
      if (row->GunId == battle->suggestGun) return row;
    }
  }
  return records().front();
}

ConfigLoadingTip::RecordPtr ConfigLoadingTip::GetConfigLoadingTipByID(uint8_t id) const {
  return TableLookup::ByIndex<uint8_t>(*this, "ID", id);
}

void ConfigLoadingTip::OnDataLoaded() {
  RebuildIndexField<uint8_t>("ID");
  // New rows start a new first pass, so tips shown before the load can appear again.
  view.clear();
}

}  // namespace VIrizuzu
