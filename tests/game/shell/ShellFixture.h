#pragma once
// The shell in a headless world: HSystem with its profile, the transition overlay with its sprite,
// and the loading driver with its progress panel, prompt, tips and camera, all as in the system
// scene. Loading kinds are test kinds installed per test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/profile/ProfileFixture.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/loading/TransitionManager.h"

namespace VIrizuzu::test {

// A loading kind that records the steps it was given.
template <class Base>
class RecordingLoading : public Base {
 public:
  template <class... Args>
  RecordingLoading(std::vector<int>& steps, Args&&... args) : Base(std::forward<Args>(args)...), steps_(steps) {}
  void Update(int32_t step) override {
    Base::Update(step);
    steps_.push_back(step);
  }

 private:
  std::vector<int>& steps_;
};

class ShellFixture : public ProfileFixture {
 protected:
  ShellFixture() {
    harness.world().AddSystem(&input);
    hm::SceneObject* overlayObject = harness.Create("Transition");
    fading = harness.Create("Fading texture", overlayObject->transform())->AddComponent<hm::UISprite>();
    logo = harness.Create("GameLogo", overlayObject->transform());
    overlay = overlayObject->AddComponent<TransitionManager>();
    overlay->fadingTexture = fading;
    overlay->GameLogo = logo;

    hm::SceneObject* loadingObject = harness.Create("LoadingManager");
    hm::SceneObject* panelObject = harness.Create("Progress", loadingObject->transform());
    panel = panelObject->AddComponent<UILoadingController>();
    panel->progress = harness.Create("Slider", panelObject->transform())->AddComponent<hm::UIProgressBar>();
    panel->caption = harness.Create("Caption", panelObject->transform())->AddComponent<hm::UILabel>();
    panel->percent = harness.Create("Percent", panelObject->transform())->AddComponent<hm::UILabel>();
    panel->curLoadText = harness.Create("CurLoadText", panelObject->transform())->AddComponent<hm::UILabel>();
    prompt = harness.Create("TouchToPlay", loadingObject->transform());
    prompt->AddComponent<TouchToPlayPrompt>();  // a tap on the prompt reaches the loading, as in the template
    TouchToPlayPrompt::RegisterMessages();
    tips = harness.Create("Tips", loadingObject->transform());
    tips->AddComponent<LoadingTipCotroller>();
    camera = harness.Create("LoadingCamera", loadingObject->transform());
    loading = loadingObject->AddComponent<LoadingManager>();
    loading->progressPanel = panel;
    loading->touchToPlay = prompt;
    loading->goTip = tips;
    loading->loadingCamera = camera;
  }

  ~ShellFixture() override {
    harness.world().RemoveSystem(&input);
    hm::Time::SetTimeScale(1);
  }

  // Installs a recording maker for `kind`; battle kinds are BattleLoading.
  void UseKind(LoadingKind kind, bool battle) {
    loading->kindMakers[kind] = [this, battle](LoadingManager& m, const LoadingRequest& r) -> std::unique_ptr<Loading> {
      made.push_back(r);
      if (battle) return std::make_unique<RecordingLoading<BattleLoading>>(steps, m, r.scene, r.sceneName);
      return std::make_unique<RecordingLoading<Loading>>(steps, m);
    };
  }

  // Steps frames until `done` holds; the number of frames run, or -1 after `limit`.
  int StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      harness.Step();
      if (done()) return i;
    }
    return -1;
  }

  hm::InputSystem input;
  hm::Ref<hm::UISprite> fading;
  hm::Ref<hm::SceneObject> logo;
  hm::Ref<TransitionManager> overlay;
  hm::Ref<UILoadingController> panel;
  hm::Ref<hm::SceneObject> prompt;
  hm::Ref<hm::SceneObject> tips;
  hm::Ref<hm::SceneObject> camera;
  hm::Ref<LoadingManager> loading;
  std::vector<int> steps;
  std::vector<LoadingRequest> made;
};

}  // namespace VIrizuzu::test
