#pragma once
// Accessors of the text, achievement and quest tables.
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigResourceString;
class ConfigLocalizeStatic;
class ConfigLoadingTip;
class ConfigAchievement;
class ConfigQuest;
class ConfigQuestMission;
class ConfigQuestType;
class ConfigDailyQuest;
class ConfigEventQuest;

class ConfigManagerTexts : public virtual ConfigRegistryCore {
 public:
  using DailyQuestTables = std::array<std::shared_ptr<ConfigDailyQuest>, 4>;

  static std::span<const RegistryAccessor> Accessors();

  std::shared_ptr<ConfigResourceString> configResourceString();
  // Downloaded texts; the bundle loader empties it when a first bundle arrives.
  std::shared_ptr<ConfigResourceString> configResourceString_CDN();
  // The same two, for a look that takes no share of the table (held texts ask every frame).
  const ConfigResourceString* configResourceStringInPlace();
  const ConfigResourceString* configResourceString_CDNInPlace();
  void configResourceString_CDN(std::shared_ptr<ConfigResourceString> table);
  std::shared_ptr<ConfigLocalizeStatic> configLocalizeStatic();
  std::shared_ptr<ConfigLoadingTip> configLoadingTip();

  std::shared_ptr<ConfigAchievement> configAchievement();
  std::shared_ptr<ConfigQuest> configQuest();
  void configQuest(std::shared_ptr<ConfigQuest> table);
  std::shared_ptr<ConfigQuestMission> configQuestMission();
  std::shared_ptr<ConfigQuestType> configQuestType();
  // The daily-quest tables by difficulty (0 default, 1 easy, 2 normal, 3 hard), kept in a field.
  const DailyQuestTables& configDailyQuest();
  std::shared_ptr<ConfigDailyQuest> configDailyQuest_NRU();
  std::shared_ptr<ConfigEventQuest> configEventQuest();
  void configEventQuest(std::shared_ptr<ConfigEventQuest> table);

 protected:
  // Start-up step: the downloaded texts are read again once a first bundle is present.
  // Start-up step: the event quests are read again when tables come from the event bundles.

 private:
  std::optional<DailyQuestTables> _configDailyQuest;
  // Every text look-up by id.
  Resolved<ConfigResourceString> _configResourceString, _configResourceString_CDN;
  const std::shared_ptr<ConfigResourceString>& KeptTexts(bool downloaded);
};

}  // namespace VIrizuzu
