#pragma once
// The one-off login reward of a live event: cash by the player's level, gold and three boosts,
// paid once a profile. In the crate event's form a player missing one of the event's skins is
// offered them on the skin panel before the dialog closes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class DialogSkinPack;
class HSystem;

class DialogLoginReward final : public hm::Component {
 public:
  static constexpr std::int32_t kTextTitle = 35000;
  static constexpr std::int32_t kGold = 10, kBoostsEach = 2;

  hm::Ref<hm::UILabel> title, moneyAmount;
  hm::Ref<hm::SceneObject> Dialog_Reward;
  hm::Ref<DialogSkinPack> Dialog_SkinPack;

  // The cash of the reward at the player's level.
  static std::int32_t Cash(const HSystem& sys);

  void Init() {}
  void ShowMe(const ScreenParams& params);
  void BtnOKClick();
  // Pays the reward and saves it with the taken flag; false (nothing paid) once it was taken.
  bool ClaimRewards();
  void HideMe();
  bool IsOpen() const { return open_; }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  // The crate event's skins the player lacks: the panel opened on them.
  bool OfferMissingSkins();
  bool open_ = false;
};

class DialogLoginRewardController final : public GuiController {
 public:
  hm::Ref<DialogLoginReward> dialog;
  DialogLoginRewardController() {
    PrefabName = "DailyBonus/DialogLoginReward";
    autoDeactiveOnLoadMap = false;
  }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;

  // The dialog of the run's controller, drawn when first asked; none without a screen manager.
  static DialogLoginReward* Dialog();
  // Queues the dialog on the world map's list while the live event runs with its data and the
  // reward was not taken; false when not queued (also when it waits in the queue already).
  static bool QueueIfDue();
};

void RegisterDialogLoginReward();
// The purchase grant's answers about the dialog.
void InstallLoginRewardSeams();

}  // namespace VIrizuzu
