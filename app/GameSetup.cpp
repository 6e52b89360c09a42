#include "app/GameSetup.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppHost.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/PropertyTween.h"
#include "engine/uidraw/DemoScene.h"

namespace {

// Owns the preferences store of the run: it is the current store while the World lives and commits
// what is buffered when the application quits (and again, harmlessly, when it is destroyed).
class PrefsHost : public hm::Component {
 public:
  explicit PrefsHost(std::unique_ptr<hm::SqlitePrefsStore> store) : store_(std::move(store)) {
    previous_ = hm::Prefs::SetCurrent(store_.get());
  }
  ~PrefsHost() override {
    hm::Prefs::SetCurrent(previous_);
    if (store_) store_->Close();
  }
  void OnApplicationQuit() override {
    if (store_) store_->Save();
  }

 private:
  std::unique_ptr<hm::SqlitePrefsStore> store_;
  hm::PrefsStore* previous_ = nullptr;
};

void RegisterEngineModules() {
  hm::RegisterPhysicsComponents();
  hm::RegisterNavigationComponents();
  hm::RegisterAnimationModule();
  hm::RegisterTweenComponents();
  hm::RegisterPoolComponents();
  hm::RegisterAudioComponents();
}

}  // namespace

void GameSetup(hm::World& world, const hm::AppOptions& options) {
  hm::Resources::SetContentRoot(hm::AppPaths::contentDir());
  world.CreateEngineHost("[Prefs]")->AddComponent<PrefsHost>(
      hm::SqlitePrefsStore::Open(hm::AppPaths::dataDir() / "prefs.sqlite"));
  RegisterEngineModules();
  // The demo scene stands in until the game's own boot scene exists.
  hm::ShowDemoSceneSetup(world, options);
}
