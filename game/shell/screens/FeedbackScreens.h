#pragma once
// The player's feedback form (sent to support; the form closes at once and a success notice is
// queued), the battle's zombie-quality screen, and the controller of the cut-scene overlay.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/wallet/HSystemOffersTypes.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
class UIToggle;
}  // namespace hm

namespace VIrizuzu {

class CutSceneUIEvent;

class GuiFeedBack : public hm::Component {
 public:
  static constexpr const char* kPlaceholder = "Enter your feedback";
  // Longest text or address sent out, in characters.
  static constexpr std::size_t kMaxSent = 2000;

  hm::Ref<hm::SceneObject> _BaseDialog;
  hm::Ref<hm::UILabel> title, sEmail, sFeedback, sYes, sNo;
  hm::Ref<hm::UILabel> emailInput, fbInput;

  void ShowFeedbackPopup();
  void Hide();
  void OnBtnYes();
  void OnBtnNo() { Hide(); }

  // Typed text made fit to send: control characters dropped, cut to kMaxSent.
  static std::string CleanForSending(std::string_view typed);
  // The message body: the text, level, gold, cash, device, memory, player id, and the address
  // ("na" without "@").
  static std::string RawStrToServerStr(std::string_view feedback, std::string_view email);
  // What the reply code does: 1 queues the success notice.
  static void OnSentReply(std::int32_t code);

  void Awake() override;
  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GuiSpawnZombieEvent : public hm::Component {
 public:
  hm::Ref<hm::UILabel> txtAmount, txtZombieType;
  hm::Ref<hm::UIToggle> cbHighPoly, cbMidPoly, cbLowPoly;
  ZombieQuality nextQuality = ZombieQuality::None;

  void SetQualityHigh() { Choose(ZombieQuality::High); }
  void SetQualityMid() { Choose(ZombieQuality::Mid); }
  void SetQualityLow() { Choose(ZombieQuality::Low); }
  // The clicked control's name decides: "HighPoly", "MidPoly", "LowPoly", "BtnOK".
  void OnClick(std::string_view controlName);
  void OnClickHovered();

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Choose(ZombieQuality quality);
  void Tick(ZombieQuality quality);
};

class GuiSpawnZombieController : public GuiController {
 public:
  hm::Ref<GuiSpawnZombieEvent> guiEvent;
  GuiSpawnZombieController() { PrefabName = "GuiSpawnZombie"; }
  hm::SceneObject* Init() override;
};

// The cut-scene overlay; its wake finds the tutorial's event component (game/tutorial/TutorialScreens.cpp).
class CutSceneUIController : public GuiController {
 public:
  hm::Ref<CutSceneUIEvent> cutsceneUIEvent;
  CutSceneUIController() { PrefabName = "CutSceneUI"; }
  hm::SceneObject* Init() override;
};

void RegisterFeedbackScreens();

}  // namespace VIrizuzu
