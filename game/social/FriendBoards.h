#pragma once
// The friend screen's two boards (playing friends, friends to invite) and their cells. The cells
// are built once a run from a board's template; checking a cell on the invite board marks the
// friend for the next invitation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/social/GuiFriendEvent.h"

namespace hm {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
}  // namespace hm

struct SocialUserList;

namespace VIrizuzu {

class FriendItem;
using FriendlistSubTab = GuiFriendEvent::FriendlistSubTab;

class FriendItemEvent : public hm::Component {
 public:
  static constexpr float kCellStep = 80.0f, kCellDepth = -50.0f;
  static constexpr std::size_t kMaxCellsWithoutScroll = 5;
  static constexpr std::int32_t kTextOffline = 5233;

  hm::Ref<hm::UIPanel> MyPanel;
  hm::Ref<hm::UIGrid> TaskGrid;
  hm::Ref<hm::SceneObject> templateItem;
  hm::Ref<hm::UIButton> buttonInvite;
  hm::Ref<hm::UILabel> emptyWarning;
  std::vector<hm::Ref<FriendItem>> listFriendItem;
  std::vector<hm::Ref<hm::SceneObject>> listItemObj;
  bool isCached = false;
  FriendlistSubTab curTab = FriendlistSubTab::MyFriends;

  void Init(FriendlistSubTab tab, const SocialUserList& list);
  void Show();
  void RefreshListInvitable();
  void HideInviteAndWarning();
  void OnBtnInviteClick();
  void OnBtnLoginFBClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void BuildCells(const SocialUserList& list);
};

class FriendItem : public hm::Component {
 public:
  hm::Ref<hm::UILabel> friendName;
  hm::Ref<hm::SceneObject> friendAvatar, checkboxUncheck, checkboxChecked;
  std::string friendId, friendAvatarUrl, friendIdFromAvatarUrl;
  std::int32_t idxOfList = -1;
  FriendlistSubTab currentTab = FriendlistSubTab::MyFriends;
  bool isChecked = false, isClickableCell = false, isAvatarLoaded = false;

  // The unique id inside a social avatar address: the last path part without its six-character
  // ending; "unknown" when the address has no such part.
  static std::string UniqueIdFromAvatarUrl(std::string_view url);
  // Action 0 adds `uniqueId` to the invitation list once; any other action removes it.
  static void HandleAddOrRemoveId(std::vector<std::string>& invite, const std::string& uniqueId, std::int32_t action);

  void Init(const std::string& idOfFriend, const std::string& nameOfFriend, const std::string& avatarOfFriend,
            FriendlistSubTab cTab, std::int32_t idx);
  void SetIdAndAvatarUrl(const std::string& id, const std::string& avatarUrl);
  void Show();
  void ToggleCheckbox(bool isInit);
  void OnClickFriendItem();

  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
