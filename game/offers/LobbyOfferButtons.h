#pragma once
// The world map's offer buttons: the promo button with its name, icon and two animations, the
// recommend button with the current offer's countdown, and the first-purchase button. Hidden is
// disabled and turned edge-on; the promo and recommend buttons stay hidden, so those offers reach
// the player through their dialogs. The first-purchase button (BONUS) shows until the first
// purchase: its dialog is the only way to the first-purchase bonus. It sits on the world map's
// root beside ControlMap2D.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hm {
class AlphaTween;
class PositionTween;
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class LobbyOfferButtons final : public hm::Component {
 public:
  static constexpr float kRetrySeconds = 0.1f;

  hm::Ref<hm::SceneObject> promoPackBtn, goBtnPackIcon, recommendPackBtn, firstPurchaseBtn;
  hm::Ref<hm::UILabel> promoPackName, recommendPackTime;
  hm::Ref<hm::PositionTween> promoAnim;
  hm::Ref<hm::AlphaTween> promoEndTimeAnim;

  static LobbyOfferButtons* Existing();
  // Shows or hides a button the way the lobby does: enabled and flat, or disabled and edge-on.
  static void SetButtonShown(hm::SceneObject* button, bool shown);

  void CheckRecommendPackBtn();
  void HidePromoPackBtn();
  void ShowPromoPackBtn(bool hasAlert);
  void ShowFirstPurchasePackBtn();
  void HideFirstPurchasePackBtn();
  // Shows the BONUS button while the player has bought nothing and there is a bonus to offer.
  void CheckFirstPurchasePackBtn();
  // Waits, then shows the first-purchase dialog once the map takes taps and no guide tutorial
  // plays; until then it tries again every 0.1 s.
  hm::Routine TryOpenFirstPurchaseDialog(float waitTime);
  // The first-purchase button.
  void FirstPurchaseOpenDialog();
  // The countdown text of the current offer.
  void SetRecommendPackTime(const std::string& text);

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
