#pragma once
// The in-battle menu: resume, or leave the battle after a confirmation (to the map, or for endless
// and AR battles to the result reached so far).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class GuiQuestItemSimple;

class PauseGameUI : public hm::Component {
 public:
  static constexpr int kTextConfirmQuit = 5502;
  static constexpr int kTextConfirmQuitEndless = 5239;

  bool showing = false;
  hm::Ref<hm::UILabel> versionNumber;
  hm::Ref<hm::UILabel> buildNumber;
  std::vector<hm::Ref<GuiQuestItemSimple>> mainQuestItem;
  // Whether the tutorial is running; the tutorial side answers once it is in the build.
  bool (*isTutorialPlay)() = nullptr;

  void Start() override { InitVersion(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void InitVersion();
  void Show();
  // Row i shows the profile's main quest i; quests beyond the rows are left out, rows beyond the quests empty.
  void UpdateMainQuestInfo();
  void Hide();
  void OnResumeClick();
  void OnExitClick();
  // Opens the options screen over this one.
  void OnSettingCLick();

  // The confirmed exits.
  void QuitBattle();
  void ExitEndless();
};

}  // namespace VIrizuzu
