#pragma once
// The battle's developer screens: player settings and model visibility (opened from the HUD's
// developer panel), movement smoothing and replay (no opener; kept for hand use). Each controller
// builds its screen from its template under the screen manager once and keeps it; OK resumes the
// battle.
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
class UIToggle;
}  // namespace hm

namespace VIrizuzu {

class GuiPlayerSettingEvent : public hm::Component {
 public:
  hm::Ref<hm::UILabel> maxHPLbl, maxMPLbl, regMPLbl, payMoney, gameMoney;
  hm::Ref<hm::UIToggle> cbGunType1, cbGunType2, cbGunType3;

  // By the clicked widget's name: "BtnOK", "Gun1", "Gun2", "Gun3".
  void OnClick(std::string_view widgetName);
  void OnClickHovered();
  // Applies the labels in order; false (logged) at the first that is not a decimal integer, with
  // the values before it applied.
  bool ApplyValues();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GuiMovingSettingEvent : public hm::Component {
 public:
  hm::Ref<hm::UIToggle> cbType1, cbType2, cbType3;

  // By the clicked widget's name: "BtnOK", "Type1", "Type2", "Type3".
  void OnClick(std::string_view widgetName);
  void OnClickHovered();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UIShowHideModel : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> btnzombie, btnfence, btngun, btnwall, btnsoundeff, btnsoundbkg;
  hm::Ref<hm::SceneObject> goScene, goFence, goGun, goAllZombie;
  // The chosen state of each button; a button missing counts as on.
  std::map<const hm::SceneObject*, bool> dicMapValue;

  void Show();
  void OnClick(std::string_view widgetName);
  void OnClickHovered();
  void SetViewAndData(const hm::Ref<hm::SceneObject>& button);
  void RefreshGameBySetting();
  bool StateOf(const hm::Ref<hm::SceneObject>& button) const;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UIReplay : public hm::Component {
 public:
  void Show();
  // "OKBtn" restarts the battle from its first wave and closes the screen.
  void OnClick(std::string_view widgetName);
  void OnClickHovered();
  static void ReplayClick();
};

class GuiPlayerSettingController : public GuiController {
 public:
  hm::Ref<GuiPlayerSettingEvent> guiEvent;
  GuiPlayerSettingController() { PrefabName = "GuiPlayerSetting"; autoDeactiveOnLoadMap = false; }
  hm::SceneObject* Init() override;
};

class GuiMovingSettingController : public GuiController {
 public:
  hm::Ref<GuiMovingSettingEvent> guiEvent;
  GuiMovingSettingController() { PrefabName = "GuiMovingSetting"; autoDeactiveOnLoadMap = false; }
  hm::SceneObject* Init() override;
};

class UIShowHideModelControl : public GuiController {
 public:
  hm::Ref<UIShowHideModel> guiEvent;
  // The battle scene's objects the screen switches; found by name when the screen is made.
  hm::Ref<hm::SceneObject> goScene, goFence, goGun, goAllZombie;
  UIShowHideModelControl() { PrefabName = "UIShowHideModel"; autoDeactiveOnLoadMap = false; }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UIReplayControl : public GuiController {
 public:
  hm::Ref<UIReplay> guiReplay;
  UIReplayControl() { PrefabName = "UIReplay"; autoDeactiveOnLoadMap = false; }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
};

// Opens the screen whose controller has that type name ("GuiPlayerSettingController",
// "GuiSpawnZombieController", "UIShowHideModelControl", "GuiMovingSettingController",
// "UIReplayControl") over the paused battle with the HUD hidden; false (logged) without a screen
// manager, for another name, or when the screen's template is missing.
bool OpenDevBattleScreen(std::string_view controllerName);
// Hides the developer screen and resumes the battle with the HUD shown.
void CloseDevBattleScreen(GuiController& controller);

void RegisterDevBattleScreens();

}  // namespace VIrizuzu
