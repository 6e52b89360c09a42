#pragma once
// On the world map of a profile whose guide tutorial has not begun: straight after the first load
// it starts the tutorial battle. A profile past level 1 counts the guide tutorial as done.
#include "engine/core/Component.h"

namespace VIrizuzu {

class HCutsceneManager : public hm::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  // A scene load has ended.
  void OnLoadingSceneEnd();

 private:
  void Unsubscribe();
  bool subscribed_ = false;
};

}  // namespace VIrizuzu
