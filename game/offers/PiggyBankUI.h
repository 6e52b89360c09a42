#pragma once
// The piggy bank: each won campaign battle drops one step of gold into it, up to its cap, and it
// offers to open for real money. Its view is the small piggy icon the coins fly into, and a popup
// with the gold held and an Open button that starts the store purchase. Drawn once and kept.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class ScaleTween;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class GuiManager;
class HSystem;
struct ConfigPiggyBankRecord;

class PiggyBankUI final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/PiggyBank/PiggyBankUI";
  static constexpr float kFlight = 0.75f;
  static constexpr float kSpread = 1.5f;
  static constexpr float kPulse = 0.25f;

  hm::Ref<hm::SceneObject> PiggyIcon, PiggyIcon_TransBG, PiggyPopup;
  // The coin copied for every flight, and the two ends of the flight.
  hm::Ref<hm::SceneObject> PiggyIcon_GoldIcon, PiggyIcon_PosSource, PiggyIcon_PosTarget;
  hm::Ref<hm::UILabel> PiggyIcon_GoldNum, PiggyPopup_GoldNum, PiggyPopup_Text;
  hm::Ref<hm::ScaleTween> PiggyIcon_GoldTweenScale, PiggyPopup_TweenScale;

  std::int32_t PreGoldNum = 0;
  std::int32_t CurGoldNum = 0;

  // The view, drawn on first use; none without its template.
  static PiggyBankUI* instance();
  // After a won battle of that region-mission kind: a step when the bank is unlocked, the kind is
  // Main, Special or Farm and the quiet days after the last purchase are over.
  static bool ShouldStep(const HSystem& sys, RegionMissionType kind, bool won);
  // The result screen's call after a battle.
  static void Check(RegionMissionType kind, bool won);

  void Show();
  // One step more, and its coins launched.
  void Show_();
  void Hide();
  // One coin has landed; `done` for the last one.
  void DestroyGoldIcon(hm::SceneObject* coin, bool done);
  void RemoveAllGoldIconClone();
  // Coins on their way (copies of the coin under its parent).
  std::int32_t CoinsInFlight() const;
  bool PopupShown() const;

  void IconPiggy_OnClick();
  void PopupPiggy_CloseButton_OnClick();
  void PopupPiggy_OpenButton_OnClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowGold(std::int32_t amount);
  void LaunchCoins(std::int32_t count);
  void LaunchCoin(std::int32_t i, std::int32_t count);
  void ShowPopup();
};

// GuiManager's way to the piggy bank: the one kept view, shown with its next step.
class PiggyBankUIController final : public GuiController {
 public:
  static constexpr const char* kName = "PiggyBankUIController";
  PiggyBankUIController() {
    PrefabName = "PiggyBank/PiggyBankUI";
    autoDeactiveOnLoadMap = false;
  }
  hm::Ref<PiggyBankUI> piggyBank;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  static PiggyBankUIController* Of(GuiManager& gui);
};

}  // namespace VIrizuzu
