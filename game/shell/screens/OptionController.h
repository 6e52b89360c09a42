#pragma once
// The options screen, with two faces: the settings of the world map (Accept, Close) and the pause
// menu of a battle (Resume, Exit). The switches change the profile at once; Accept saves only when
// something but the damage mode changed, Close puts the copies taken on opening back.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"
#include "game/shell/screens/GuiManager.h"

namespace hm {
class SceneObject;
class Transform;
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class OptionController : public hm::Component {
 public:
  static constexpr const char* kOn = "icon-check3";
  static constexpr const char* kOff = "icon-check2";
  static constexpr std::int32_t kCmdDeleteAccount = 114;

  hm::Ref<hm::UILabel> title;
  hm::Ref<hm::SceneObject> btns_WorldMap, btns_Battle;
  hm::Ref<hm::Transform> grid;
  hm::Ref<hm::UILabel> musicLb, soundLb, autoLb, userId, buildVer, notifyLb, playgameserviceLb;
  hm::Ref<hm::UISlider> sendSlider;
  hm::Ref<hm::UISprite> musicSP, soundSP, autoSP, notifySP, playgameserviceSP, syncSP, playgameserviceIcon;
  hm::Ref<hm::UIButton> showDamBtnLeft, showDamBtnRight;

  bool isEnableSoundEffectSAVE = false, isEnableSoundBGSAVE = false, isEnableAutoBuySAVE = false;
  float sendSliderValue = 0.0f;
  bool isUseNotificationSAVE = false;
  bool fistTimeSetValue = true;

  hm::Ref<hm::Transform> goSyn, goGiftcode, goShowDamage, goGameService, goNotification, goSensitive,
      goCustomerSupport, goAlias;
  hm::Ref<hm::UILabel> showDamageCurStt, showDamageNextStt;
  eShowDamage showDamageType = eShowDamage::IsCrit;

  bool isUseNotificationFull = false;
  hm::Ref<hm::SceneObject> notiGuiEvent, btnOpenNotify, btnOnOffNotify;
  hm::Ref<hm::UIInput> inputAlias;
  hm::Ref<hm::Transform> groupItem;
  float posXInWorldMap = 0.0f;
  std::int32_t numberTimeRenameAlias = -1;
  std::int32_t countPress = 0;

  // Where account deletion is sent; empty (the default setting) refuses at once.
  std::string gameServerHost;

  OptionController();

  void ShowMe();
  void HideMe();
  void SoundClick();
  void MusicClick();
  void AutoBuyAmmoClick();
  void NotificationOnOffClick();
  void SenRelease();
  void OnShowDamageClick();
  void OnShowDamageClick2();
  void OnSyncClick();
  void OnOpenCustomerSupportClick();
  void OnOpenNotificationClick();
  void OnOpenGiftCodeClick();
  void OnAliasSet();
  void DeleteAccountClick();
  void OnAcceptClick();
  void OnCloseClick();
  void OnResumeClick();
  void OnExitClick();
  void SignoutWorldOpsIfNeeded();
  void GameServcieClick() {}
  void SliderRelease() {}
  void OptionSignGGBehavior() {}

  // The damage-number mode names: "CRITICAL", "NEVER", "ALWAYS".
  static const char* DamageModeText(eShowDamage mode);
  // The deletion after the server agreed: store wiped, no save until the quit.
  void RunLocalDeletion();

  void Start() override;
  void OnEnable() override;
  // A press or a release on the slider's thumb during the tutorial: from the second on, the step
  // that asks for the slider moves on.
  void OnPressThumb();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  bool OptionsChanged() const;
  void ApplyMusic() const;
  void RefreshDamageRow();
  void OnDeleteReply(std::int32_t code, const std::vector<std::uint8_t>& reply);
};

class OptionControllerController : public GuiController {
 public:
  OptionControllerController() { PrefabName = "OptionController"; }
  hm::Ref<OptionController> optionController;
  bool isShowing = false;

  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  OptionController* GetOptionController() const { return optionController.Get(); }
  void HideSynBtn() {}
  // Opens the screen through the screen manager, making its controller on first use (dropped with
  // the scene); false without a manager or the screen's template.
  static bool Open();
};

}  // namespace VIrizuzu
