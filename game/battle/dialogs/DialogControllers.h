#pragma once
// The revive, arrow-shop and pause screens as screen-manager screens: each controller builds its
// screen from its template once and keeps it across battles; Show and Hide switch the screen on and
// off through its component.
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace VIrizuzu {

class ReviveUI;
class BuyArrowUI;
class PauseGameUI;

class ReviveUIController : public GuiController {
 public:
  ReviveUIController() { PrefabName = "ReviveUI"; autoDeactiveOnLoadMap = false; }
  hm::Ref<ReviveUI> reviveUI;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
};

class BuyArrowUIController : public GuiController {
 public:
  BuyArrowUIController() { PrefabName = "BuyArrowUI"; autoDeactiveOnLoadMap = false; }
  hm::Ref<BuyArrowUI> buyArrowUI;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
};

class PauseGameUIController : public GuiController {
 public:
  PauseGameUIController() { PrefabName = "PauseGameUI"; autoDeactiveOnLoadMap = false; }
  hm::Ref<PauseGameUI> pauseGameUI;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
};

// Opens the screen through the screen manager, making its controller under the manager when
// missing; none (logged) without a screen manager or the screen's template.
ReviveUI* OpenReviveScreen();
BuyArrowUI* OpenArrowShopScreen();
PauseGameUI* OpenPauseScreen();
// Hides the pause screen through the screen manager; false when it was never opened there.
bool ClosePauseScreen();

}  // namespace VIrizuzu
