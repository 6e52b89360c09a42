#pragma once
// A layer over the world map's screens seam: it forwards everything to the answers below it, so a
// subsystem overrides only the screens it brings.
#include "game/map/MapScreens.h"

namespace VIrizuzu {

class MapScreensLayer : public MapScreens {
 public:
  MapScreens* previous = nullptr;
  bool inChain = false;

  void OpenQuest(std::int32_t tab) override { Prev().OpenQuest(tab); }
  void OpenAchievements() override { Prev().OpenAchievements(); }
  void OpenLuckySpin() override { Prev().OpenLuckySpin(); }
  void OpenChallenge() override { Prev().OpenChallenge(); }
  void OpenBank(std::int32_t tab) override { Prev().OpenBank(tab); }
  void OpenRecommendPack() override { Prev().OpenRecommendPack(); }
  void OpenPvPRankInfo() override { Prev().OpenPvPRankInfo(); }
  void OpenPvPLobby() override { Prev().OpenPvPLobby(); }
  void OpenWorldOpsLobby() override { Prev().OpenWorldOpsLobby(); }
  void OpenGiftCode() override { Prev().OpenGiftCode(); }
  void ShowARGuide() override { Prev().ShowARGuide(); }
  void OpenItemExchangeEvent() override { Prev().OpenItemExchangeEvent(); }
  std::int32_t EventQuestsToClaim() const override { return Prev().EventQuestsToClaim(); }
  bool LiveEventReady() const override { return Prev().LiveEventReady(); }

 protected:
  MapScreens& Prev() const {
    static MapScreens none;
    return previous ? *previous : none;
  }
};

}  // namespace VIrizuzu
