/*
 * Hands out the text, achievement and quest tables through the registry's cache. A getter names a
 * key and a data path, and Cached answers from the entry under that key, reading the path when the
 * entry is empty. Setters write the same entry with Store, so a getter and its setter must spell
 * the key identically. The two resource-string tables pass through KeptTexts, which adds a
 * Resolved field for frequent look-ups. The daily-quest set bypasses the keyed cache and lives in
 * a field of the class.
 */
#include "game/config/registry/ConfigManagerTexts.h"

#include <vector>

#include "game/config/QuestTables.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// The list is static and built on the first call, so the returned span stays valid afterwards. A
// new getter must be added here by hand to appear in it; configDailyQuest, which returns four
// tables at once, is not listed.
std::span<const RegistryAccessor> ConfigManagerTexts::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configResourceString),
      HM_REGISTRY_ACCESSOR(configResourceString_CDN),
      HM_REGISTRY_ACCESSOR(configLocalizeStatic),
      HM_REGISTRY_ACCESSOR(configLoadingTip),
      HM_REGISTRY_ACCESSOR(configAchievement),
      HM_REGISTRY_ACCESSOR(configQuest),
      HM_REGISTRY_ACCESSOR(configQuestMission),
      HM_REGISTRY_ACCESSOR(configQuestType),
      HM_REGISTRY_ACCESSOR(configDailyQuest_NRU),
      HM_REGISTRY_ACCESSOR(configEventQuest),
  };
  return accessors;
}

// Returns a reference to the kept pointer, so the InPlace getters leave the share count alone
// while the two plain getters copy it on return. Both branches must yield references: a value from
// either would bind the result to a temporary.
const std::shared_ptr<ConfigResourceString>& ConfigManagerTexts::KeptTexts(bool downloaded) {
  return downloaded ? Cached(_configResourceString_CDN, "configresourcestring_cdn", "DataEvents/ConfigResourceString_CDN")
                    : Cached(_configResourceString, "configresourcestring", "Config/ConfigResourceString");
}

std::shared_ptr<ConfigResourceString> ConfigManagerTexts::configResourceString() { return KeptTexts(false); }
std::shared_ptr<ConfigResourceString> ConfigManagerTexts::configResourceString_CDN() { return KeptTexts(true); }
// The raw pointer keeps nothing alive, so ask again instead of holding it across a change of the
// entry.
const ConfigResourceString* ConfigManagerTexts::configResourceStringInPlace() { return KeptTexts(false).get(); }
const ConfigResourceString* ConfigManagerTexts::configResourceString_CDNInPlace() { return KeptTexts(true).get(); }

// Null empties the entry, and the next KeptTexts(true) then loads the table again.
void ConfigManagerTexts::configResourceString_CDN(std::shared_ptr<ConfigResourceString> table) {
  Store("configresourcestring_cdn", std::move(table));
}

std::shared_ptr<ConfigLocalizeStatic> ConfigManagerTexts::configLocalizeStatic() {
  return Cached<ConfigLocalizeStatic>("configlocalizestatic",
                                      "Config/LocalizeStaticText/ConfigLocalizeStatic");
}

std::shared_ptr<ConfigLoadingTip> ConfigManagerTexts::configLoadingTip() {
  return Cached<ConfigLoadingTip>("configloadingtip", "Config/ConfigLoadingTip");
}

std::shared_ptr<ConfigAchievement> ConfigManagerTexts::configAchievement() {
  return Cached<ConfigAchievement>("configachievement", "Config/ConfigAchievement");
}

std::shared_ptr<ConfigQuest> ConfigManagerTexts::configQuest() {
  return Cached<ConfigQuest>("configquest", "Config/Quest/ConfigQuest");
}

void ConfigManagerTexts::configQuest(std::shared_ptr<ConfigQuest> table) {
  Store("configquest", std::move(table));
}

std::shared_ptr<ConfigQuestMission> ConfigManagerTexts::configQuestMission() {
  return Cached<ConfigQuestMission>("configquestmission", "Config/Quest/ConfigQuestMission");
}

std::shared_ptr<ConfigQuestType> ConfigManagerTexts::configQuestType() {
  return Cached<ConfigQuestType>("configquesttype", "Config/Quest/ConfigQuestType");
}

const ConfigManagerTexts::DailyQuestTables& ConfigManagerTexts::configDailyQuest() {
  // The test is on the field, not on its four pointers: once it is filled, later calls return the
  // same set without reading.
  if (_configDailyQuest) return *_configDailyQuest;
  static constexpr const char* kPaths[4] = {
      "Config/Quest/ConfigDailyQuest_0Default", "Config/Quest/ConfigDailyQuest_1Easy",
      "Config/Quest/ConfigDailyQuest_2Normal", "Config/Quest/ConfigDailyQuest_3Hard"};
  // The array is created inside the field first, so the reference filled below is the one later
  // calls return.
  DailyQuestTables& tables = _configDailyQuest.emplace();
  // The path order is the difficulty order: i = 2 fills tables[2] from ConfigDailyQuest_2Normal.
  // kPaths needs one entry for each slot of DailyQuestTables.
  for (size_t i = 0; i < tables.size(); ++i) Own(tables[i], kPaths[i]);
  return tables;
}

std::shared_ptr<ConfigDailyQuest> ConfigManagerTexts::configDailyQuest_NRU() {
  return Cached<ConfigDailyQuest>("configdailyquest_nru", "Config/Quest/ConfigDailyQuest_NRU");
}

std::shared_ptr<ConfigEventQuest> ConfigManagerTexts::configEventQuest() {
  return Cached<ConfigEventQuest>("configeventquest", "DataEvents/ConfigEventQuest");
}

// Shares its key with the getter above, so a table stored here is what the next read returns.
void ConfigManagerTexts::configEventQuest(std::shared_ptr<ConfigEventQuest> table) {
  Store("configeventquest", std::move(table));
}

}  // namespace VIrizuzu
