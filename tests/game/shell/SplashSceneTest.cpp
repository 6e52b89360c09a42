// The built-in system scene: its overlay, loading driver and loading screen are wired, every tip row
// has its tip object and text, and the sprites it names are in the generated atlas.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/render/RenderModule.h"
#include "engine/uidraw/UIDraw.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/SceneManager.h"
#include "game/zombies/route/SplineComponents.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Each test gets a newly built system scene that has not run a frame yet. What is checked before
// the first Step is therefore the wiring stored in the scene file, not something a component set
// up while running.
class SplashSceneTest : public ::testing::Test {
 protected:
  SplashSceneTest() {
    // The registrations have to come before Build, which creates the scene's components from the
    // registered types.
    hm::RegisterUiDrawModule();
    // The tutorial's line frame on the dark overlay; the game's start-up registers these too.
    hm::RegisterRenderModule();
    RegisterSplineComponents();
    RegisterShellComponents();
    const auto scene = hm::SceneFile::Load("Scenes/Splash");
    // An ASSERT cannot be used in a constructor, so a failed load is recorded here and the guard
    // below keeps Build from using a null scene.
    EXPECT_NE(scene, nullptr);
    if (scene) scene->Build(h.world());
  }
  hm::Harness h;
  // Members are constructed before the constructor's body runs, so errors logged while the scene
  // is built are counted too.
  hm::test::LogCapture log;
};

TEST_F(SplashSceneTest, BuildsWithEveryReferenceResolved) {
  // Checked first, so an error here can come from nothing but the registrations and the build.
  EXPECT_EQ(log.Errors(), 0);
  HSystem* sys = h.FindOne<HSystem>();
  ASSERT_NE(sys, nullptr);
  EXPECT_TRUE(sys->sceneManager);
  EXPECT_TRUE(sys->loadingCDNController);
  EXPECT_TRUE(sys->loadingCDNController->isManualProcess);

  TransitionManager* overlay = TransitionManager::instance();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->fadingTexture);
  EXPECT_EQ(overlay->fadingTexture->name(), TransitionManager::STR_FadingTexture);
  EXPECT_TRUE(overlay->GameLogo);

  auto* loading = h.FindOne<LoadingManager>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->progressPanel);
  EXPECT_TRUE(loading->progressPanel->progress);
  EXPECT_TRUE(loading->progressPanel->progress->foregroundWidget);
  EXPECT_TRUE(loading->progressPanel->caption);
  EXPECT_TRUE(loading->progressPanel->percent);
  EXPECT_TRUE(loading->progressPanel->curLoadText);
  EXPECT_TRUE(loading->progressPanel->bgLoading);
  EXPECT_TRUE(loading->progressPanel->_baseDialog);
  EXPECT_TRUE(loading->touchToPlay);
  EXPECT_TRUE(loading->goTip);
  EXPECT_TRUE(loading->loadingCamera);
  EXPECT_FALSE(loading->loadingCamera->activeSelf()) << "on only while a load runs";
  // The caption label is picked up while running, not stored in the scene, so it is compared after
  // one step.
  h.Step();
  EXPECT_EQ(loading->lbcaption, loading->progressPanel->curLoadText);
}

TEST_F(SplashSceneTest, EveryTipRowHasItsObjectAndText) {
  auto* loading = h.FindOne<LoadingManager>();
  ASSERT_NE(loading, nullptr);
  auto* tips = loading->goTip->GetComponent<LoadingTipCotroller>();
  ASSERT_NE(tips, nullptr);
  const auto rows = ConfigManager::instance().configLoadingTip();
  ASSERT_NE(rows, nullptr);
  const auto texts = ConfigManager::instance().configResourceString();
  // Equal sizes, together with the lookup below, pair rows and objects one to one as long as the
  // row IDs differ.
  ASSERT_EQ(tips->tip.size(), rows->records().size());
  for (const auto& row : rows->records()) {
    // IDs count from 1 and the list from 0, so row 3 is tip[2]. An ID outside the list makes at()
    // throw, which fails the test instead of reading past the end.
    const auto& object = tips->tip.at(static_cast<std::size_t>(row->ID) - 1);
    ASSERT_TRUE(object) << "tip " << int(row->ID);
    const auto* label = object->GetComponent<hm::UILabel>();
    ASSERT_NE(label, nullptr);
    // The key and the text are checked separately, because a label could carry text of its own
    // while its key is unknown to the table.
    EXPECT_NE(texts->GetConfigByID(label->textKey()), nullptr) << "tip " << int(row->ID);
    EXPECT_FALSE(label->text().empty());
  }
}

// A load to the map shows no tip, yet its start switches the holder on: the holder alone draws
// nothing (an empty tip frame was left on the map's loads).
TEST_F(SplashSceneTest, TheTipHolderDrawsOnlyTheTipShown) {
  auto* loading = h.FindOne<LoadingManager>();
  ASSERT_NE(loading, nullptr);
  auto* tips = loading->goTip->GetComponent<LoadingTipCotroller>();
  ASSERT_NE(tips, nullptr);
  // On below the holder (the loading camera above it is off between loads).
  const hm::Transform* holder = loading->goTip->transform();
  // Collects the widgets whose objects are switched on all the way up to the holder.
  // activeInHierarchy would not do, since the inactive loading camera above makes it false for all
  // of them.
  const auto shown = [&] {
    std::vector<const hm::Widget*> drawn;
    for (const hm::Widget* w : loading->goTip->GetComponentsInChildren<hm::Widget>(true)) {
      bool on = true;
      // Climbs towards the root and stops after the holder: its own flag is still tested, then t
      // becomes null and the loop ends. The first inactive object on the way ends it early.
      for (const hm::Transform* t = w->transform(); on && t; t = t == holder ? nullptr : t->parent()) {
        on = t->sceneObject()->activeSelf();
      }
      if (on) drawn.push_back(w);
    }
    return drawn;
  };
  // Starts with no tip chosen and then switches the holder on, which is the state a load to the
  // map leaves it in.
  tips->MyDisable();
  loading->goTip->SetActive(true);
  EXPECT_TRUE(shown().empty());
  // The ID is the one field filled in, so the choice of tip rests on it alone.
  ConfigLoadingTipRecord third;
  third.ID = 3;
  tips->MyEnable(third);
  const auto drawn = shown();
  ASSERT_EQ(drawn.size(), 2u) << "the tip and its frame";
  // Both widgets must lie below the third tip, which rules out a frame left over from another one.
  for (const hm::Widget* w : drawn) EXPECT_TRUE(w->transform()->IsChildOf(*tips->tip[2]->transform()));
}

TEST_F(SplashSceneTest, SpritesItNamesAreInTheLoadingAtlas) {
  const auto atlas = hm::UIAtlas::Load("Atlas/Loading");
  ASSERT_NE(atlas, nullptr);
  for (const char* name : {"00Splash", "11-19-UI"}) EXPECT_TRUE(atlas->HasSprite(name)) << name;
  // Passing true takes in inactive objects, so sprites on panels that are hidden at first are
  // checked as well.
  for (const hm::UISprite* sprite : h.FindAll<hm::UISprite>(true)) {
    EXPECT_TRUE(sprite->isValid()) << sprite->name() << " names " << sprite->spriteName();
  }
}

// Both bars (the loading screen's and the download's) fill from their left end and stay inside
// the bar at every value.
TEST_F(SplashSceneTest, ProgressBarsFillFromTheirLeftEndAndStayInside) {
  HSystem* sys = h.FindOne<HSystem>();
  auto* loading = h.FindOne<LoadingManager>();
  ASSERT_TRUE(sys && loading);
  for (UILoadingController* panel : {loading->progressPanel.Get(), sys->loadingCDNController.Get()}) {
    ASSERT_NE(panel, nullptr);
    hm::UIProgressBar* bar = panel->progress.Get();
    ASSERT_TRUE(bar && bar->foregroundWidget);
    const auto* track = bar->sceneObject()->GetComponent<hm::UISprite>();
    ASSERT_NE(track, nullptr);
    // Read once before the loop: the track is the fixed frame, and just the fill should change
    // with the value.
    const hm::Rect outer = track->worldRect();
    for (const float value : {0.0f, 0.25f, 0.5f, 0.93f, 1.0f}) {
      bar->SetValue(value);
      const hm::Rect fill = bar->foregroundWidget->worldRect();
      constexpr float kEps = 1e-3f;
      EXPECT_NEAR(fill.xMin(), outer.xMin(), kEps) << bar->name() << " at " << value;
      EXPECT_LE(fill.xMax(), outer.xMax() + kEps) << bar->name() << " at " << value;
      // The width may be off by one percent of the bar: for a bar 600 wide at 0.25, 150 give or
      // take about 6. The left edge gets no such margin, so a fill growing from the centre fails.
      EXPECT_NEAR(fill.width, outer.width * value, outer.width * 0.01f + kEps) << bar->name() << " at " << value;
    }
  }
}

TEST_F(SplashSceneTest, TheLanguageChooserIsWiredToItsButtonsAndFlags) {
  HSystem* sys = h.FindOne<HSystem>();
  ASSERT_NE(sys, nullptr);
  ASSERT_EQ(sys->arrLangOB.size(), 16u);
  // Entry 0 is left out because it is not a language: it is the control that closes the chooser,
  // used at the end of this test. From 1 on, the index is shared with langspritename.
  for (std::size_t i = 1; i < sys->arrLangOB.size(); ++i) {
    ASSERT_TRUE(sys->arrLangOB[i]) << i;
    const hm::Transform* flag = sys->arrLangOB[i]->transform()->Find("Flag");
    ASSERT_NE(flag, nullptr) << i;
    EXPECT_EQ(flag->sceneObject()->GetComponent<hm::UISprite>()->spriteName(), HSystem::langspritename[i]);
  }
  ASSERT_TRUE(sys->goLangChoose && sys->goOver && sys->lbLang && sys->langFlag && sys->lbAcceptBtn && sys->goGameLogo);

  // The label sits inside the button, so the click goes to its parent.
  hm::SendMessage(sys->lbLang->sceneObject()->transform()->parent()->sceneObject(), "OnClick");
  EXPECT_TRUE(sys->IsOnLanguageChooseState);
  // One choice has to update both the stored country code and the flag on the title, and it leaves
  // the chooser to be closed separately.
  hm::SendMessage(sys->arrLangOB[14].Get(), "OnClick");
  EXPECT_EQ(sys->userData.countryCode, "TUR");
  EXPECT_EQ(sys->langFlag->spriteName(), "Turkey");
  hm::SendMessage(sys->arrLangOB[0].Get(), "OnClick");
  EXPECT_FALSE(sys->goLangChoose->activeSelf());
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SplashSceneTest, TitleControlsPictureAndNoticeAreWiredAndPlayIsAButton) {
  HSystem* sys = h.FindOne<HSystem>();
  ASSERT_NE(sys, nullptr);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(sys->splashScreenControlButtons[i]) << i;
  EXPECT_TRUE(sys->goPopup && sys->popupTex && sys->lbNotify && sys->tweenAlpha);
  EXPECT_FALSE(sys->goPopup->activeSelf());
  ASSERT_TRUE(sys->goSuperMenu);
  // Button 0 is Play. It requests the next state right away, which is why that is checked before
  // any step.
  hm::SendMessage(sys->splashScreenControlButtons[0].Get(), "OnClick");
  EXPECT_EQ(sys->gameNextState, GameState::GAME_STATE_LOADING_MAP);
  // The reference reads as empty at once, but the object itself is looked up in the world after a
  // step, when its destruction has been carried out.
  EXPECT_FALSE(sys->goSuperMenu) << "the title menu goes once Play is pressed";
  h.Step();
  EXPECT_EQ(h.world().FindObject("SuperMenu"), nullptr);
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
