#pragma once
// A small scene utility of the system scene (not the engine's scene list): scene loads by build
// index, with or without the loading screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class SceneManager : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> uiLoading;  // hidden when the component starts

  // Loads at once, without the loading screen. False (logged) for an index outside the list.
  bool LoadScene(int scene);
  void LoadSceneWithLoading(int scene);
  int GetCurrentScene() const;
  void HideSplash() {}

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
