#pragma once
// The battle HUD's screen controller, and the battle's set-up of its screens (HUD, shot pop-ups,
// combo, radar): made on first use under the screen manager, destroyed when the next scene loads.
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace VIrizuzu {

class MainUIEvent;
class HSystem;

class MainUIController : public GuiController {
 public:
  MainUIController() {
    PrefabName = "MainUI";
    autoDestroyOnLoad = true;
  }
  hm::Ref<MainUIEvent> mainUIEvent;

  // The controller of the running battle's HUD; none outside a battle.
  static MainUIController* Current();
  bool HidesEdgeOn() const override { return true; }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void OnDestroy() override;
};

// The pause screen (the options screen in its battle look) over the battle; false without a screen
// manager or its template.
bool ShowBattleOptionsScreen();

// The running battle's HUD; none outside a battle (or before its screen is made).
MainUIEvent* BattleHud();

// Shows the battle's HUD screens, making their controllers when missing; false when a screen has no
// template (its name is logged).
bool ShowBattleHudScreens();
// The battle's cut-scene letterbox and the hit-splash layer; false when one has no template.
bool ShowBattleLayers();
// The end of the intro cut-scene takes its letterbox away.
void HideCutSceneLayer();
// Hides the radar screen through the screen manager; nothing when it was never made.
void HideBattleRadar();
// Installs the HUD's side of the player's services (HSystem::playerServices).
void InstallBattleHud(HSystem& system);
void RegisterBattleHudComponents();

}  // namespace VIrizuzu
