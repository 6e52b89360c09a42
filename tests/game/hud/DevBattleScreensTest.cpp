// The battle's developer screens made from their templates: opening one from the HUD pauses the
// battle and its OK resumes it, the player settings stop at a field that holds no number, the
// model-visibility screen starts with everything on and the profile's sound states, and the
// persistent panels switched off after a battle loads come back when the map is left.
#include "BuildPaths.h"
#include "BuildOptions.h"
#include <gtest/gtest.h>

#ifdef HM_DEV_TOOLS
#include <array>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/dev/DevBattleScreens.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/AutoEnableUIPanel.h"
#include "game/shell/screens/GuiManager.h"
#include "support/LogCapture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu {
namespace {

class DevBattleScreensTest : public test::ResultFixture {
 protected:
  DevBattleScreensTest() {
    previousRoot_ = hm::Resources::ContentRoot();
    hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
    hm::Resources::UnloadAll();
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterBattlePlayerComponents();
    sys().isUseCheat = true;
    player = harness.Create("Player")->AddComponent<PlayerController>();
    sys().player = player;
  }
  ~DevBattleScreensTest() override {
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }

  // The battle's HUD shown under a screen manager; none when a screen is missing.
  MainUIEvent* Hud() {
    gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    test::DropEarlyBattleScreens(harness, gui);
    if (!gui) gui = test::AddScreenManager(harness);
    sys().curSceneID = SceneID::Hospital;
    if (!ShowBattleHudScreens()) return nullptr;
    harness.Step();
    MainUIController* controller = MainUIController::Current();
    return controller ? controller->mainUIEvent.Get() : nullptr;
  }

  template <class T>
  T* Kept(const char* name) const {
    hm::Transform* holder = gui->transform()->Find(name);
    return holder ? holder->sceneObject()->GetComponent<T>() : nullptr;
  }

  bool HudShown() const {
    return MainUIController::Current()->guiObject->transform()->localRotation() == hm::Quaternion::Identity();
  }

  GuiManager* gui = nullptr;
  PlayerController* player = nullptr;
  std::filesystem::path previousRoot_;
};

TEST_F(DevBattleScreensTest, PlayerSettingsOpenPausedAndOkAppliesTheNumbersAndResumes) {
  MainUIEvent* hud = Hud();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->Dispatch("BtnPlayerSetting"));
  harness.Step();
  auto* controller = Kept<GuiPlayerSettingController>("GuiPlayerSettingController");
  ASSERT_TRUE(controller && controller->guiEvent);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_IGM);
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(controller->guiObject->transform()->localScale(), hm::Vector3::One());

  GuiPlayerSettingEvent& screen = *controller->guiEvent.Get();
  screen.maxHPLbl->SetText("2500");
  screen.maxMPLbl->SetText(" 300 ");
  screen.regMPLbl->SetText("7");
  screen.payMoney->SetText("77");
  screen.gameMoney->SetText("+888");
  screen.OnClick("BtnOK");
  harness.Step();
  EXPECT_EQ(player->maxHP(), 2500);
  EXPECT_EQ(player->curHP(), 2500);
  EXPECT_EQ(player->maxMP(), 300);
  EXPECT_EQ(player->curMP(), 300);
  EXPECT_EQ(player->regMP(), 7);
  EXPECT_EQ(sys().payMoney(), 77);
  EXPECT_EQ(sys().gameMoney(), 888);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  EXPECT_TRUE(HudShown());
  EXPECT_NE(controller->guiObject->transform()->localScale(), hm::Vector3::One());

  // The screen is kept: the next press shows the same one.
  hud->Dispatch("BtnPlayerSetting");
  EXPECT_EQ(Kept<GuiPlayerSettingController>("GuiPlayerSettingController"), controller);
  EXPECT_EQ(controller->guiObject->transform()->localScale(), hm::Vector3::One());
}

// A field without a whole number stops the confirmation there: what came before is applied, the
// rest is not, and the battle stays paused with the screen open.
TEST_F(DevBattleScreensTest, PlayerSettingsStopAtTheFirstFieldWithoutANumber) {
  struct Case {
    std::array<const char*, 5> texts;  // max health, max mana, mana regen, gold, cash
    int applied;
  };
  const Case cases[] = {
      {{"12a", "2", "3", "4", "5"}, 0},          {{"", "2", "3", "4", "5"}, 0},
      {{"1", "2.5", "3", "4", "5"}, 1},          {{"1", "2", "3", "99999999999", "5"}, 3},
      {{"1", "2", "3", "4", "five"}, 4},         {{"1", "2", "3", "4", "-5"}, 5},
  };
  MainUIEvent* hud = Hud();
  ASSERT_NE(hud, nullptr);
  for (const Case& k : cases) {
    player->maxHP(100);
    player->maxMP(50);
    player->regMP(0);
    sys().payMoney(0);
    sys().gameMoney(0);
    hud->Dispatch("BtnPlayerSetting");
    auto* controller = Kept<GuiPlayerSettingController>("GuiPlayerSettingController");
    ASSERT_TRUE(controller && controller->guiEvent);
    GuiPlayerSettingEvent& screen = *controller->guiEvent.Get();
    const hm::Ref<hm::UILabel>* labels[] = {&screen.maxHPLbl, &screen.maxMPLbl, &screen.regMPLbl, &screen.payMoney,
                                            &screen.gameMoney};
    for (int i = 0; i < 5; ++i) (*labels[i])->SetText(k.texts[i]);
    hm::test::LogCapture log;
    screen.OnClick("BtnOK");
    const std::string at = std::string(k.texts[0]) + "," + k.texts[1] + "," + k.texts[2] + "," + k.texts[3];
    EXPECT_EQ(player->maxHP(), k.applied > 0 ? 1 : 100) << at;
    EXPECT_EQ(player->maxMP(), k.applied > 1 ? 2 : 50) << at;
    EXPECT_EQ(player->regMP(), k.applied > 2 ? 3 : 0) << at;
    EXPECT_EQ(sys().payMoney(), k.applied > 3 ? 4 : 0) << at;
    EXPECT_EQ(sys().gameMoney(), k.applied > 4 ? -5 : 0) << at;
    const bool done = k.applied == 5;
    EXPECT_EQ(sys().gameNextState, done ? GameState::GAME_STATE_ACTION_PHRASE : GameState::GAME_STATE_IGM) << at;
    EXPECT_EQ(controller->guiObject->transform()->localScale() == hm::Vector3::One(), !done) << at;
    EXPECT_EQ(log.Contains("holds no whole number"), !done) << at;
  }
}

// The gun boxes: each press leaves the others off, except that the third box only switches the
// second off while it is itself on.
TEST_F(DevBattleScreensTest, GunBoxesLeaveOnlyThePressedOneOn) {
  struct Case {
    const char* pressed;
    std::array<bool, 3> before, after;
  };
  const Case cases[] = {
      {"Gun1", {true, true, true}, {true, false, false}},
      {"Gun2", {true, true, true}, {false, true, false}},
      {"Gun3", {true, true, true}, {false, false, true}},
      {"Gun3", {true, true, false}, {false, true, false}},
      {"Nothing", {true, true, true}, {true, true, true}},
  };
  MainUIEvent* hud = Hud();
  ASSERT_NE(hud, nullptr);
  hud->Dispatch("BtnPlayerSetting");
  harness.Step();
  auto* controller = Kept<GuiPlayerSettingController>("GuiPlayerSettingController");
  ASSERT_TRUE(controller && controller->guiEvent);
  GuiPlayerSettingEvent& screen = *controller->guiEvent.Get();
  const hm::Ref<hm::UIToggle>* boxes[] = {&screen.cbGunType1, &screen.cbGunType2, &screen.cbGunType3};
  for (const Case& k : cases) {
    for (int i = 0; i < 3; ++i) (*boxes[i])->Set(k.before[i]);
    screen.OnClick(k.pressed);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*boxes[i])->value(), k.after[i]) << k.pressed << " box " << i + 1;
  }
}

TEST_F(DevBattleScreensTest, ModelVisibilityStartsAllOnWithTheProfilesSoundStates) {
  sys().userData.isEnableSoundBG = false;
  sys().userData.isEnableSoundEffect = true;
  hm::SceneObject* walls = harness.Create("Walls");
  hm::SceneObject* props = harness.Create("SceneProps");
  MainUIEvent* hud = Hud();
  ASSERT_NE(hud, nullptr);
  hud->Dispatch("BtnShowHideSetting");
  harness.Step();
  walls->SetActive(false);
  props->SetActive(false);
  auto* controller = Kept<UIShowHideModelControl>("UIShowHideModelControl");
  ASSERT_TRUE(controller && controller->guiEvent);
  UIShowHideModel& screen = *controller->guiEvent.Get();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_IGM);
  const auto tint = [](const hm::Ref<hm::SceneObject>& b) { return b->GetComponentInChildren<hm::UILabel>()->color().r; };
  EXPECT_FLOAT_EQ(tint(screen.btnsoundbkg), 0.5f);
  EXPECT_FLOAT_EQ(tint(screen.btnsoundeff), 1.0f);

  screen.OnClick("OptionOKBtn");
  EXPECT_TRUE(walls->activeSelf());
  EXPECT_TRUE(props->activeSelf());
  EXPECT_FALSE(sys().userData.isEnableSoundBG);
  EXPECT_TRUE(sys().userData.isEnableSoundEffect);
  EXPECT_FALSE(screen.sceneObject()->activeSelf());
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  EXPECT_TRUE(HudShown());

  // Reopened: the walls and the music are switched, a second press on the walls undoes its first.
  hud->Dispatch("BtnShowHideSetting");
  EXPECT_TRUE(screen.sceneObject()->activeSelf());
  screen.OnClick("WallOKBtn");
  EXPECT_FLOAT_EQ(tint(screen.btnwall), 0.5f);
  screen.OnClick("FenceOKBtn");
  screen.OnClick("FenceOKBtn");
  screen.OnClick("SoundBkgOKBtn");
  screen.OnClick("OptionOKBtn");
  EXPECT_FALSE(walls->activeSelf());
  EXPECT_TRUE(props->activeSelf());
  EXPECT_TRUE(sys().userData.isEnableSoundBG);
}

// After a battle loads every enabled panel but the battle's own screens and overlays goes off (the
// HUD's static panel stays only for developers); leaving the map brings back those that still exist.
TEST_F(DevBattleScreensTest, PanelsGoOffAfterABattleLoadsAndComeBackOnLeavingTheMap) {
  struct Case {
    bool useCheat;
    std::array<bool, 5> off;  // Shop, UIPanelStatic, ShotPopup(Clone), ModHud, Old (already off)
  };
  const Case cases[] = {{false, {true, true, false, false, false}}, {true, {true, false, false, false, false}}};
  ASSERT_NE(Hud(), nullptr);
  ASSERT_NE(gui->autoEnableUIPanel.Get(), nullptr);
  const auto* hudPanel = MainUIController::Current()->guiObject->GetComponent<hm::UIPanel>();
  ASSERT_NE(hudPanel, nullptr);
  for (const Case& k : cases) {
    sys().isUseCheat = k.useCheat;
    std::array<hm::UIPanel*, 5> panels{};
    const char* names[] = {"Shop", "UIPanelStatic", "ShotPopup(Clone)", "ModHud", "Old"};
    for (int i = 0; i < 5; ++i) panels[i] = harness.Create(names[i])->AddComponent<hm::UIPanel>();
    panels[4]->SetEnabled(false);
    sys().curSceneID = SceneID::Hospital;
    gui->OnLoadingSceneEnd();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(panels[i]->enabled(), !(k.off[i] || i == 4)) << names[i] << " cheat " << k.useCheat;
    }
    EXPECT_TRUE(hudPanel->enabled()) << "the battle's own HUD, up before its load ended, stays on";
    // The map's next load: a panel destroyed meanwhile is skipped, the others come back.
    harness.world().Destroy(panels[0]->sceneObject());
    harness.Step();
    sys().curSceneID = SceneID::Map;
    gui->OnLoadingSceneStart();
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(panels[i]->enabled()) << names[i];
    EXPECT_FALSE(panels[4]->enabled()) << "a panel that was off stays off";
    for (int i = 1; i < 5; ++i) harness.world().Destroy(panels[i]->sceneObject());
    harness.Step();
  }
}

}  // namespace
}  // namespace VIrizuzu
#endif  // HM_DEV_TOOLS
