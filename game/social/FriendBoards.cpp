/*
 * Builds a board of friend cells and keeps the player's picks for invitation in the system
 * object's listToInviteByUniqueId. FriendItemEvent::Init clones the cells from a template when
 * none are cached, then Show lays them out and resets them. A click on a FriendItem flips its
 * checkbox and adds or removes its id in the shared list. Until its avatar is ready, each cell
 * looks it up by index in the profile's own list, so the list given to Init has to be in the same
 * order as that one.
 */
#include "game/social/FriendBoards.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "game/config/util/HUtilText.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {
namespace {

// Cells stack downwards: k = 0 sits at y = 0, k = 3 at three steps below.
hm::Vector3 CellPosition(std::size_t k) {
  return {0, -FriendItemEvent::kCellStep * static_cast<float>(k), FriendItemEvent::kCellDepth};
}

// Every tab but InvitableFriends reads myFriends. The pointer borrows from the system object's
// profile, so it is fetched anew for each use and not kept.
const SocialUserList* ProfileList(FriendlistSubTab tab) {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.friendlist) return nullptr;
  const SocialFriendList& friends = *sys->userData.friendlist;
  return tab == FriendlistSubTab::InvitableFriends ? &friends.invitableList : &friends.myFriends;
}

// One failed check is enough, and a missing system object counts as offline.
bool Offline(const HSystem* sys) {
  return hm::Reachability::Status() == hm::NetworkReachability::NotReachable || !sys || !sys->isNetworkAvailable();
}

}  // namespace

// ---- the board ----

void FriendItemEvent::Init(FriendlistSubTab tab, const SocialUserList& list) {
  curTab = tab;
  // While cells are cached `list` is not read, so a changed list shows up only after `isCached` is
  // cleared.
  if (!isCached) BuildCells(list);
  // The warning follows the cells and not the list: it also shows when the list has friends but
  // all were left out as already picked.
  if (hm::UILabel* warning = emptyWarning.Get()) warning->sceneObject()->SetActive(listItemObj.empty());
  if (hm::UIButton* invite = buttonInvite.Get(); invite && tab == FriendlistSubTab::InvitableFriends) {
    invite->SetState(hm::ButtonState::Disabled);
  }
  Show();
}

void FriendItemEvent::BuildCells(const SocialUserList& list) {
  listFriendItem.clear();
  listItemObj.clear();
  hm::SceneObject* original = templateItem.Get();
  hm::UIGrid* grid = TaskGrid.Get();
  const HSystem* sys = HSystem::Existing();
  if (original && grid) {
    for (std::size_t k = 0; k < list.flist.size(); ++k) {
      const SocialUserInfo& info = list.flist[k];
      // Friends already picked are left out, yet `k` still counts them. With three friends and the
      // second picked, the cells are Friend1 and Friend3 with indices 0 and 2; Show later closes
      // the gap by placing them at positions 0 and 1.
      if (curTab == FriendlistSubTab::InvitableFriends && sys &&
          std::ranges::count(sys->listToInviteByUniqueId, FriendItem::UniqueIdFromAvatarUrl(info.avatarUrl)) > 0) {
        continue;
      }
      hm::SceneObject* cell = sceneObject()->world()->Instantiate(*original, grid->transform());
      cell->SetName("Friend" + std::to_string(k + 1));
      if (curTab == FriendlistSubTab::MyFriends && list.flist.size() <= kMaxCellsWithoutScroll) {
        if (auto* drag = cell->GetComponent<hm::UIDragScrollView>()) drag->SetEnabled(false);
      }
      FriendItem* item = cell->GetComponent<FriendItem>();
      // `k` is the place in the full list, not among the cells, because FixedUpdate uses it to
      // find the avatar.
      if (item) item->Init(info.id, info.name, info.avatarUrl, curTab, static_cast<std::int32_t>(k));
      cell->transform()->SetLocalPosition(CellPosition(k));
      cell->transform()->SetLocalScale({1, 1, 1});
      cell->SetActive(false);
      // Both vectors grow together, even when the clone has no FriendItem and `item` is null, so
      // one index fits both in Show.
      listFriendItem.emplace_back(item);
      listItemObj.emplace_back(cell);
    }
  }
  // An empty list is not cached, so the next Init tries to build again.
  isCached = !list.flist.empty();
}

void FriendItemEvent::Show() {
  // Runs before the loop so that the positions set there replace whatever the grid's layout gave
  // the cells.
  RefreshListInvitable();
  for (std::size_t j = 0; j < listItemObj.size(); ++j) {
    hm::SceneObject* cell = listItemObj[j].Get();
    if (!cell) continue;
    cell->transform()->SetLocalPosition(CellPosition(j));
    cell->SetActive(true);
    if (FriendItem* item = listFriendItem[j].Get()) item->Show();
  }
}

void FriendItemEvent::RefreshListInvitable() {
  if (hm::UIGrid* grid = TaskGrid.Get()) grid->Reposition();
  if (hm::UIPanel* panel = MyPanel.Get()) {
    // Position and clip offset go back to zero together, which returns the board to its unscrolled
    // state.
    panel->transform()->SetLocalPosition({0, 0, 0});
    panel->clipOffset = {0, 0};
  }
}

void FriendItemEvent::HideInviteAndWarning() {
  if (hm::UIButton* invite = buttonInvite.Get()) invite->sceneObject()->SetActive(false);
  if (hm::UILabel* warning = emptyWarning.Get()) warning->sceneObject()->SetActive(false);
}

void FriendItemEvent::OnBtnInviteClick() {
  hm::UIButton* invite = buttonInvite.Get();
  const HSystem* sys = HSystem::Existing();
  if (!invite || !invite->isEnabled() || !Offline(sys)) return;
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, "", HUtil::GetString(kTextOffline),
              [] {
                // The box is looked up again when OK is pressed, so no pointer has to stay valid
                // while the player reads.
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              },
              nullptr);
  }
}

void FriendItemEvent::OnBtnLoginFBClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The board may be destroyed before the system runs the callback; the Ref then yields null and
  // the friends are still requested.
  hm::Ref<FriendItemEvent> self(this);
  sys->ExecuteFunctionWithNetworkStatus([self] {
    // Makes the next Init rebuild the cells from the list it is given.
    if (FriendItemEvent* board = self.Get()) board->isCached = false;
    if (HSystem* owner = HSystem::Existing()) owner->FBGetFriendClick();
  });
}

void FriendItemEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "MyPanel", ctx, MyPanel);
  hm::ReadRef(props, "TaskGrid", ctx, TaskGrid);
  hm::ReadRef(props, "templateItem", ctx, templateItem);
  hm::ReadRef(props, "buttonInvite", ctx, buttonInvite);
  hm::ReadRef(props, "emptyWarning", ctx, emptyWarning);
}

void FriendItemEvent::Register() {
  hm::ComponentRegistry::Register<FriendItemEvent>("FriendItemEvent");
  hm::Messages<FriendItemEvent>::On("OnBtnInviteClick", &FriendItemEvent::OnBtnInviteClick);
  hm::Messages<FriendItemEvent>::On("OnBtnLoginFBClick", &FriendItemEvent::OnBtnLoginFBClick);
  // Registers the cell's type as well, so callers need just this one call.
  FriendItem::Register();
}

// ---- a cell ----

std::string FriendItem::UniqueIdFromAvatarUrl(std::string_view url) {
  constexpr std::size_t kEnding = 6;
  // The query is cut first, so a slash inside it cannot be taken for the last one. For
  // "a/abcdefghij?x=1" the last part is "abcdefghij", and dropping its 6 final characters gives
  // "abcd".
  url = url.substr(0, url.find('?'));
  const std::size_t slash = url.rfind('/');
  // A last part of fewer than 6 characters gives "unknown"; one of exactly 6 gives an empty id.
  if (slash == std::string_view::npos || url.size() - slash - 1 < kEnding) return "unknown";
  const std::string_view last = url.substr(slash + 1);
  return std::string(last.substr(0, last.size() - kEnding));
}

// Action 0 adds and any other value removes. Adding an id twice keeps one entry, and removing an
// absent one changes nothing.
void FriendItem::HandleAddOrRemoveId(std::vector<std::string>& invite, const std::string& uniqueId,
                                     std::int32_t action) {
  const auto at = std::ranges::find(invite, uniqueId);
  if (action == 0) {
    if (at == invite.end()) invite.push_back(uniqueId);
  } else if (at != invite.end()) {
    invite.erase(at);
  }
}

void FriendItem::Init(const std::string& idOfFriend, const std::string& nameOfFriend,
                      const std::string& avatarOfFriend, FriendlistSubTab cTab, std::int32_t idx) {
  if (hm::UILabel* name = friendName.Get()) name->SetText(nameOfFriend);
  SetIdAndAvatarUrl(idOfFriend, avatarOfFriend);
  idxOfList = idx;
  currentTab = cTab;
  isClickableCell = cTab == FriendlistSubTab::InvitableFriends;
  if (isClickableCell && !avatarOfFriend.empty()) friendIdFromAvatarUrl = UniqueIdFromAvatarUrl(avatarOfFriend);
}

void FriendItem::SetIdAndAvatarUrl(const std::string& id, const std::string& avatarUrl) {
  friendId = id;
  friendAvatarUrl = avatarUrl;
}

void FriendItem::Show() {
  sceneObject()->SetActive(true);
  isChecked = false;
  // True redraws the boxes from `isChecked` without flipping it, so the cell starts unchecked.
  ToggleCheckbox(true);
}

void FriendItem::ToggleCheckbox(bool isInit) {
  if (!isClickableCell) {
    SetActive(checkboxChecked, false);
    SetActive(checkboxUncheck, false);
    return;
  }
  if (!isInit) isChecked = !isChecked;
  SetActive(checkboxChecked, isChecked);
  SetActive(checkboxUncheck, !isChecked);
}

void FriendItem::OnClickFriendItem() {
  if (!isClickableCell) return;
  ToggleCheckbox(false);
  if (HSystem* sys = HSystem::Existing()) {
    // The toggle above has already run, so `isChecked` is the new state: a fresh tick adds the id,
    // a cleared one removes it.
    HandleAddOrRemoveId(sys->listToInviteByUniqueId, friendIdFromAvatarUrl, isChecked ? 0 : 1);
  }
}

// Polls at each fixed step until the profile's entry has its avatar, then `isAvatarLoaded` ends
// the work. A negative index means no place in the list, and the range check covers a list that
// has become shorter since the cell was built.
void FriendItem::FixedUpdate() {
  if (isAvatarLoaded || idxOfList < 0) return;
  const SocialUserList* list = ProfileList(currentTab);
  const auto k = static_cast<std::size_t>(idxOfList);
  if (!list || k >= list->flist.size() || !list->flist[k].avatarWasSeted()) return;
  SetActive(friendAvatar, true);
  isAvatarLoaded = true;
}

void FriendItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "friendName", ctx, friendName);
  hm::ReadRef(props, "friendAvatar", ctx, friendAvatar);
  hm::ReadRef(props, "checkboxUncheck", ctx, checkboxUncheck);
  hm::ReadRef(props, "checkboxChecked", ctx, checkboxChecked);
}

void FriendItem::Register() {
  hm::ComponentRegistry::Register<FriendItem>("FriendItem");
  hm::Messages<FriendItem>::On("OnClickFriendItem", &FriendItem::OnClickFriendItem);
}

}  // namespace VIrizuzu
