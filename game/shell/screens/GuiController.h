#pragma once
// Base of every screen controller: knows where its screen's template lies, builds the screen the
// first time the screen manager shows it, and decides by its flags whether the screen dies when a
// scene load starts or ends.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

// Screen parameters: each controller reads its own from the array.
using ScreenParams = std::vector<std::any>;

class GuiController : public hm::Component {
 public:
  std::string PrefabPath = "Prefab/UI/";
  std::string PrefabName;
  bool autoDeactiveOnLoadMap = true;
  bool autoDeactiveOnLoadMapEnd = false;
  bool autoDestroyOnLoad = false;
  hm::Ref<hm::SceneObject> guiObject;

  std::string templatePath() const { return PrefabPath + PrefabName; }
  // The battle HUD is hidden by turning it edge-on instead of shrinking it.
  virtual bool HidesEdgeOn() const { return false; }

  // Builds the screen (subclasses instantiate their template, then call this base) and answers it;
  // none when the template is missing. The base subscribes the load handlers its flags ask for.
  virtual hm::SceneObject* Init();
  virtual void Show(const ScreenParams& params) { (void)params; }
  virtual void Hide(const ScreenParams& params) { (void)params; }
  virtual void Reset(const ScreenParams& params) { (void)params; }

  // Hides, forgets and destroys the screen at once, and drops the load subscriptions.
  void DestroyThisUI();
  void LoadingSceneStart();
  void LoadingSceneEnd();

  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  // Instantiates the template under the UI camera as guiObject; none (logged) when missing.
  hm::SceneObject* InstantiateTemplate();

 private:
  void Subscribe();
  void Unsubscribe();
  bool subscribedStart_ = false;
  bool subscribedEnd_ = false;
};

}  // namespace VIrizuzu
