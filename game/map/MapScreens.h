#pragma once
// The screens the world map's buttons and points open that live elsewhere (quests, achievements,
// the lucky spin, the challenge, the bank's pack tabs, the offers, the PvP rank and lobbies, the gift code, the
// AR guide, the item-exchange event). Each default only logs that its screen is not in the build.
#include <cstdint>
#include <string>

namespace VIrizuzu {

class MapScreens {
 public:
  // The quest screen's tabs.
  static constexpr std::int32_t kQuestMain = 0, kQuestDaily = 1, kQuestEvent = 2;
  // The bank's tabs the map opens.
  static constexpr std::int32_t kBankPack = 0, kBankPayMoney = 1, kBankGameMoney = 2, kBankPvPMedal = 3;

  virtual ~MapScreens() = default;
  static MapScreens& Current();
  static void Install(MapScreens* screens);
  static bool IsDefault();

  virtual void OpenQuest(std::int32_t tab) { Missing("quest screen (tab " + std::to_string(tab) + ")"); }
  virtual void OpenAchievements() { Missing("achievement screen"); }
  virtual void OpenLuckySpin() { Missing("lucky spin"); }
  virtual void OpenChallenge() { Missing("gun-skin challenge screen"); }
  virtual void OpenBank(std::int32_t tab) { Missing("bank (tab " + std::to_string(tab) + ")"); }
  virtual void OpenRecommendPack() { Missing("recommended-pack dialog"); }
  virtual void OpenPvPRankInfo() { Missing("PvP rank information"); }
  virtual void OpenPvPLobby() { Missing("PvP lobby"); }
  virtual void OpenWorldOpsLobby() { Missing("world-ops lobby"); }
  virtual void OpenGiftCode() { Missing("gift-code screen"); }
  virtual void ShowARGuide() { Missing("AR guide"); }
  virtual void OpenItemExchangeEvent() { Missing("item-exchange event screen"); }
  // Event quests finished and not claimed, while a live event runs with its data.
  virtual std::int32_t EventQuestsToClaim() const { return 0; }
  virtual bool LiveEventReady() const { return false; }

 protected:
  static void Missing(const std::string& what);
};

}  // namespace VIrizuzu
