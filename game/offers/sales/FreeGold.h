#pragma once
// Free gold: the reward dialog that pays the recall rewards on OK and shows the like-our-page prompt
// (it pays nothing there), the free-gold menu's badges, and the shortfall dialog's free-gold panel
// with its outside pages.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UIButton;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class HSystem;
struct NotificationRecord;

class GuiFreeGoldFB final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Sales/GuiFreeGoldFB";
  static constexpr std::int32_t kTextRecall = 5080;

  hm::Ref<hm::SceneObject> _BaseDialog;
  std::vector<hm::Ref<hm::Transform>> groupButton;  // Yes/No, the single OK
  hm::Ref<hm::SceneObject> iconLikeFB, iconInviteFB, iconAchivement, iconActivities, iconNotifications;
  hm::Ref<hm::UILabel> LabelYes, LabelNo, LabelYesOnly, LabelTittle, LabelDesc, LabelNumGold, LabelNumCash;
  hm::Ref<hm::SceneObject> GoldReward, CashReward;
  bool m_isLikeFB = false;
  std::int32_t Gold = 0, Cash = 0;
  bool GiveGiftWhenPressOK = false;
  bool isRewardsFromRecallNotification = false;

  // The dialog, drawn on first use; none without its template.
  static GuiFreeGoldFB* instance();
  // Queues a recall reward on the world map: one OK button, the row's amounts paid on OK.
  static void QueueRecallReward(const NotificationRecord& record);

  void Show(bool isMesgYesNo, bool isLikeFB, const std::string& s_Title, const std::string& s_Desc,
            std::int32_t NumOfGold, std::int32_t NumOfCash, bool GiveGift);
  void Hide();
  void OnBtnYes() { Hide(); }
  void OnBtnNo() { Hide(); }
  void OnBtnYesOnly();
  void ShowIconLikedFB(bool isShow) { Badge(iconLikeFB, isShow); }
  // The like-our-page badge's button: the system's like-our-page question.
  void FBLikeClick();
  void ShowIconInviteFB(bool isShow) { Badge(iconInviteFB, isShow); }
  void ShowIconAchivement(bool isShow) { Badge(iconAchivement, isShow); }
  void ShowIconActivities(bool) { Badge(iconActivities, false); }
  void ShowIconNotifications(bool) { Badge(iconNotifications, false); }
  void ShowIconLeaderBoard(bool) {}

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  static void Badge(const hm::Ref<hm::SceneObject>& badge, bool shown);
  bool ownsPopup_ = false;
};

// The shortfall dialog's free-gold panel: two outside pages (build settings, empty by default) and
// a third offer that is not in the game.
class FreeGoldController final : public hm::Component {
 public:
  hm::Ref<hm::UIButton> facebook, tapjoy, googlePlay;

  void SetDisplay();
  void BtnFacebook();
  void BtnGooglePlay();
  void BtnTapjoy();
  void BtnExit();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterFreeGold();
// The free-gold dialog answers the profile's recall rewards and the shell's like-our-page prompt
// and badges, layered over what was installed before.
void InstallFreeGoldHooks(HSystem& sys);

}  // namespace VIrizuzu
