#pragma once
// Every change of scene goes through this driver: it fades out through the transition overlay,
// runs the loading kind that suits the target one numbered step per frame behind the loading
// screen, holds battle loadings at their last step until the player is ready, and lets the overlay
// fade back in. Its three events are what screens and services listen to around a scene change.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"
#include "game/framework/SingletonMono.h"
#include "game/shell/loading/Loading.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/loading/TransitionManager.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class LoadingTipCotroller;
class UiZombie3DController;

// The loading kinds by target, chosen in Begin.
enum class LoadingKind {
  FirstLoading,
  MapLoading,
  FastLoginLoading,
  HospitalLoading,
  BridgeLoading,
  PrisonLoading,
  TrainStationLoading,
  CityCornerLoading,
  SlumLoading,
  ARLoading,
  RailRoadLoading,
  ChinaTownLoading,
  BiolabLoading,
};
const char* LoadingKindName(LoadingKind kind);

// What a kind's maker gets: the target scene and the name to load it by.
struct LoadingRequest {
  SceneID scene;
  std::string sceneName;
};
using LoadingMaker = std::function<std::unique_ptr<Loading>(LoadingManager&, const LoadingRequest&)>;

class LoadingManager : public GFramework::SingletonMono<LoadingManager>,
                       public TransitionActionDelegate,
                       public IProgressable {
 public:
  // The kind for a target. `inSystemScene`: the active scene is the system scene (build index 1);
  // `fastLogin`: the next game state is FASTLOGIN. None for Splash, End and unknown targets.
  static std::optional<LoadingKind> ChooseKind(SceneID scene, bool inSystemScene, bool fastLogin);

  // ---- requests ----
  // One load at a time: a request before the previous load ended is refused with a warning, and
  // so is Splash, which has no kind.
  void LoadToScene(SceneID scene, const std::string& inputSceneName = {});
  void OnTouchToPlay() { isReady = true; }
  void IsReadyPlay2() { isReady2 = true; }
  void ResetLoading() { step = -1; }
  SceneID GetLoadingScene() const { return loadScene; }
  void ComputeIphoneX(bool isIphoneX);
  // Whether a load was requested and has not ended yet.
  bool isLoading() const { return busy_; }

  // ---- the transition protocol (called by the overlay) ----
  void Begin() override;
  bool IsFinished() override { return loadScene == SceneID::End || endLoading; }
  void End() override;

  // ---- progress ----
  float GetProgress() override;
  ProgressableStatus GetProgressStatus() override;

  // ---- state ----
  std::unique_ptr<Loading> currentLoading;
  int32_t step = -1;
  SceneID loadScene = SceneID::End;
  std::string sceneName;
  bool endLoading = false;
  bool isReviewZombies = true;
  bool isReady = false;
  bool isReady2 = false;

  // ---- scene data ----
  hm::Ref<UILoadingController> progressPanel;
  hm::Ref<hm::UILabel> lbcaption;
  hm::Ref<hm::SceneObject> touchToPlay;
  hm::Ref<hm::SceneObject> goTip;
  hm::Ref<hm::SceneObject> loadingCamera;
  hm::Ref<TransitionManager> transitionManage;

  // ---- events ----
  hm::Event<> LoadingSceneStart;
  hm::Event<> LoadingSceneEnd;
  hm::Event<> OnLoadedBattle;

  // ---- wiring ----
  // The makers of the loading kinds, installed by the code that builds each kind. A kind without a
  // maker is logged and the load ends at once, so the overlay fades back in.
  std::map<LoadingKind, LoadingMaker> kindMakers;

  void Awake() override;
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void PrepareOverlay(TransitionManager& overlay);
  std::unique_ptr<Loading> MakeKind();
  void UpdateBattleGate();
  // The zombie showcase; none without the screen manager.
  static UiZombie3DController* Showcase();
  void CheckBotAction();
  void SetTipsActive(bool active);
  void RefreshPanel();
  bool busy_ = false;
  bool showcaseOpened_ = false;
};

}  // namespace VIrizuzu
