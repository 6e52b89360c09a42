#pragma once
// The in-battle menu: resume, or leave the battle after a confirmation (to the map, or for endless
// and AR battles to the result reached so far).
#include "engine/core/Component.h"

namespace VIrizuzu {

class PauseGameUI : public hm::Component {
 public:
  static constexpr int kTextConfirmQuit = 5502;
  static constexpr int kTextConfirmQuitEndless = 5239;

  bool showing = false;
  // Whether the tutorial is running; the tutorial side answers once it is in the build.
  bool (*isTutorialPlay)() = nullptr;

  void Show();
  void Hide();
  void OnResumeClick();
  void OnExitClick();

  // The confirmed exits.
  void QuitBattle();
  void ExitEndless();
};

}  // namespace VIrizuzu
