#pragma once
// The level-up popup: after the player's level rises it waits for the region map, then shows the
// new rank and pays the level's gold once per showing.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class World;
}  // namespace hm

namespace VIrizuzu {

class RankIconControl;

class UnlockItemControl;
class UnlockItemUIInfo;

class UnlockItemUI : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiManager/_UICamera/3UnlockItemUI";

  hm::Ref<hm::SceneObject> allGo;
  hm::Ref<hm::SceneObject> backAll;
  hm::Ref<hm::UILabel> goldRewardAmount;
  // The previous and the new rank.
  hm::Ref<RankIconControl> rankControl_temp;
  hm::Ref<RankIconControl> rankControl;
  hm::Ref<hm::SceneObject> rankEffect;
  hm::Ref<hm::SceneObject> goBtnShop;
  // A lone gun or achievement sits in the middle (M); both share the row, gun left, achievement right.
  hm::Ref<UnlockItemUIInfo> infoGunL, infoGunM, infoAchR, infoAchM;
  // The reward cells, laid out along x at the template's posShowRe places.
  hm::Ref<UnlockItemControl> reward1, reward2, reward3;
  float posShowRe1 = 0, posShowRe2 = 0, posShowRe3 = 0, posShowRe4 = 0, posShowRe5 = 0;
  // Moved and scaled on 3:4 screens.
  hm::Ref<hm::Transform> _Cen_IconRank, Rewards_Title, Rewards_BG, Rewards_1, Rewards_2, Rewards_3, Gun_Title,
      Gun_Name, CheckIt_Btn, ttAllOB, rewardsAllOB, unlockAllOB;

  std::int32_t curLevel = 0;
  bool isShowing = false;
  // The level whose reward this showing paid; 0 when none.
  std::int32_t levelCheck = 0;
  std::int32_t indexShow = -1;
  std::int32_t idGun = 0;
  std::int32_t idAch = 0;
  // Asked for by a level change, answered by the region map when it opens; the popup is up.
  bool requestShowLevelUpUI = false;
  bool showingLevelUpUI = false;

  // Guns newly unlocked by level and achievements newly reached, shown one a showing.
  static std::vector<std::int32_t> listIDGun;
  static std::vector<std::int32_t> listIDAch;

  // The popup of the run: the existing one, else drawn from its template and initialised; none
  // (logged) without a template.
  static UnlockItemUI* Create(hm::World& world);
  static UnlockItemUI* Existing();

  void Init();
  void LevelChange();
  // Queues the popup on the region map's list.
  void CallShow();
  void ShowMe();
  bool CheckNewItem();
  void OnCloseClick();
  void OnShopClick();
  void ScaleIconOnFinished();
  void AutoScale_34();
  void SetUpPos0Reward(UnlockItemControl* a, UnlockItemControl* b, UnlockItemControl* c);
  void SetUpPos1Reward(UnlockItemControl* a, UnlockItemControl* b, UnlockItemControl* c);
  bool IsUp() const;

  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Open();
  void ShowRewards(std::int32_t gold);
  void ShowUnlocks();
  // The guns this rise reached go on listIDGun; guns of lower levels a profile never listed are not news.
  void ListNewGuns(std::int32_t fromLevel);
  bool subscribed_ = false;
};

}  // namespace VIrizuzu
