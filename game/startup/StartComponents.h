#pragma once
// The start-up's scene components: the boot scene's loader, the persistent-object guards and the
// logo sequence of the system scene.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class SceneLoadOperation;
class UISprite;
struct PurchaseResult;
}  // namespace hm

namespace VIrizuzu {

// On the boot scene: loads the system scene in the background and lets it activate at 90 per cent;
// a later visit (the world map) only drops the boot camera.
class InitGame : public hm::Component {
 public:
  static constexpr float kPollSeconds = 0.5f;
  hm::Ref<hm::SceneObject> logo;
  void Awake() override;

 private:
  hm::Routine LoadSystemScene();
};

// On "IapButton": keeps its object across scene changes (a second one destroys itself) and passes
// the end of its store purchase button's purchase to the purchase controller.
class dontdestroy : public hm::Component {
 public:
  static inline hm::Ref<dontdestroy> instance;
  void Awake() override;
  void OnPurchaseComplete(const hm::PurchaseResult& result);
};

// Keeps its object across scene changes, once per object name.
class GlobalData : public hm::Component {
 public:
  static std::map<std::string, hm::Ref<hm::SceneObject>>& cache();
  static void Clear() { cache().clear(); }
  void Awake() override;
};

// The publisher and developer logos, in real seconds, before the title menu shows.
class LogoController : public hm::Component {
 public:
  enum class MyStep { ShowPublisher = 0, ShowDeveloper = 1, Done = 2 };
  hm::Ref<hm::SceneObject> publisher;
  hm::Ref<hm::SceneObject> developer;
  float timeShowPerLogo = 1.5f;
  float delayTimeInitRunner = 0.5f;
  // Real seconds the black overlay takes to clear off the title menu once the logos are done.
  float titleFadeSeconds = 0.5f;
  bool isInit = false;
  MyStep currentStep = MyStep::ShowPublisher;
  static inline float start_time = 0;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowTitle();
  void Finish();
  void SetFade(float white);
  bool titleShown_ = false;
};

void RegisterStartComponents();

}  // namespace VIrizuzu
