/*
 * Builds the reward screen from the controller's rank list and keeps its rows, token count and
 * scroll position in step. ShowEvent creates the rows on its first run and only refreshes them
 * later. Claim state is not held here: rows and screen ask the LazyEventController reached through
 * HSystem each time. A claim goes from a row's OnClaimClick to the controller, then back through
 * the row's owner reference to the screen, which may reveal the first three rows and start a roll.
 * Update moves that roll forward each frame until it reaches RollToY.
 */
#include "game/events/StPatrickEvent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/MapScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/skins/ControlItemSkin.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shop/skins/GloveInfo.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

constexpr std::int32_t kTextTitle = 29020, kTextTime = 29024, kTextInfo1 = 29026, kTextInfo2 = 29031,
                       kTextInfo3 = 29032, kTextInfo4 = 29033;

// Can be null, so callers test the result before using it.
HSystem* Sys() { return HSystem::Existing(); }

// Works on single bytes. The lambda takes unsigned char because toupper is undefined for negative
// values, which a plain char can hold for non-ASCII text.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A null text hides the child, while an empty string keeps it active but blank. A missing child is
// ignored, so icons need not have every label.
void SetChildLabel(hm::SceneObject& parent, const char* name, const std::string* text) {
  hm::Transform* child = parent.transform()->Find(name);
  if (!child) return;
  child->sceneObject()->SetActive(text != nullptr);
  if (auto* l = child->sceneObject()->GetComponent<hm::UILabel>(); l && text) l->SetText(*text);
}

}  // namespace

// ---------------------------------------------------------------- a row

EventRankItem::Slot EventRankItem::SlotOf(std::int32_t kind) {
  // Gives the icon's index in rewards and the width it takes up in the row. Kind numbers are not
  // slot indices: kind 0 is cash, whose icon sits at index 1, and kind 1 is gold at index 0.
  switch (kind) {
    case 0: return {REWARD_CASH, 100};
    case 1: return {REWARD_GOLD, 84};
    case 2: return {REWARD_DAMAGE, 60};
    case 3: return {REWARD_FIRERATE, 72};
    case 4: return {REWARD_CRITICAL, 50};
    case 5: return {REWARD_GRENADE, 50};
    case 6: return {REWARD_AID, 70};
    case 10: return {REWARD_NORELOAD, 140};
    case 11: return {REWARD_INFINITYBULLET, 140};
    case 12: return {REWARD_DOUBLECASH, 140};
    case 13: return {REWARD_UNBREAKABLE, 140};
    case 100: return {REWARD_P90_PATRICK, 180};
    case 200: return {REWARD_AS50_PATRICK, 200};
    case 300: return {REWARD_GLOVE, 120};
    case 400: return {REWARD_GUNPEICE, 200};
    // Unlisted kinds, such as 7, are drawn as cash, so the returned icon index is within rewards
    // for every input.
    default: return {REWARD_CASH, 100};
  }
}

void EventRankItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  // The array must follow the order of the REWARD_ constants, because UpdateReward picks icons by
  // those indices.
  ReadRefArray(props, "reward", ctx, rewards);
  hm::ReadRef(props, "btnClaim", ctx, btnClaim);
  hm::ReadRef(props, "btnClaimSprite", ctx, btnClaimSprite);
  hm::ReadRef(props, "claimedMark", ctx, claimedMark);
  hm::ReadRef(props, "lblName", ctx, lblName);
  hm::ReadRef(props, "lblRequire", ctx, lblRequire);
}

// Binds the row to a rank and draws it. Without a record or an HSystem the row keeps its template
// look.
void EventRankItem::SetData(ConfigLazyEvent2ItemRequired::RecordPtr rank) {
  RankRecord = std::move(rank);
  HSystem* sys = Sys();
  if (!RankRecord || !sys) return;
  // Stored before UpdateReward draws it. OnClaimClick later grants this same list, so the row
  // gives what it shows.
  RankReward = sys->lazyEventController().GetRewardRank(RankRecord->RandId);
  const std::int32_t id = RankRecord->RandId;
  if (hm::UILabel* l = lblName.Get()) {
    l->SetText(RankRecord->RandName);
    // Ids up to 3 are orange, 4 to 6 yellow and the rest white; id 5, for example, fails the first
    // test and passes the second.
    l->SetColor(id <= 3 ? hm::Color{254 / 255.f, 122 / 255.f, 64 / 255.f, 1}
                : id <= 6 ? hm::Color{1, 235 / 255.f, 4 / 255.f, 1}
                          : hm::Color::White());
  }
  SetText(lblRequire, std::to_string(RankRecord->ItemRequired));
  GuiManager* gui = GuiManager::Existing();
  // Without the event atlas the button keeps the icon set in its template.
  if (EventStatics::FULL_UI && gui && gui->uiAtlasEventCDN) {
    if (hm::SceneObject* b = btnClaim.Get()) {
      if (hm::Transform* icon = b->transform()->Find("icon")) {
        if (auto* s = icon->sceneObject()->GetComponent<hm::UISprite>()) {
          s->SetAtlas(gui->uiAtlasEventCDN);
          s->SetSpriteName("EventToken");
        }
      }
    }
  }
  UpdateBtnClaim();
  UpdateReward();
  // Only ranks 1 to 3 have their active state changed here; the others stay as instantiated.
  if (id <= 3) sceneObject()->SetActive(sys->lazyEventController().IsUnlockTop3Rank());
}

// Shows either the button or the claimed mark, never both. With 40 tokens against a requirement of
// 50 the button turns black but stays active, because pressing it then leads to the store.
void EventRankItem::UpdateBtnClaim() {
  HSystem* sys = Sys();
  if (!RankRecord || !sys) return;
  const bool claimed = sys->lazyEventController().IsClaimRewardRank(RankRecord->RandId);
  SetActive(btnClaim, !claimed);
  SetActive(claimedMark, claimed);
  if (!claimed) SetSprite(btnClaimSprite, sys->lazyEventTokens() < RankRecord->ItemRequired ? "btn_black" : "btn_green");
}

void EventRankItem::ShowSkin(hm::SceneObject& icon, bool farm) {
  const std::string& gun = farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun;
  const std::int32_t skin = farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId;
  // The sprite name joins gun and skin with an underscore: gun P90 with skin 3 gives P90_3.
  const std::string sprite = gun + "_" + std::to_string(skin);
  if (auto* s = icon.GetComponent<hm::UISprite>()) {
    s->SetSpriteName(sprite);
    const hm::Vector3 scale = EventStatics::eventFarmSkinScale;
    s->transform()->SetLocalScale(scale);
    // The name is set even when the current atlas lacks the sprite; in that case the skin is
    // requested for download.
    if (!HUtil::CheckAtlatHaveSprite(*s)) ScreenNeighbours::Current().RequestDownloadSkin(sprite, {});
  }
  SetChildLabel(icon, "Name", nullptr);
  if (hm::Transform* info = icon.transform()->Find("SkinInfo")) {
    if (auto* e = info->sceneObject()->GetComponent<EventSkinInfo>()) {
      const auto weapons = ConfigManager::instance().configItem();
      // EventStatics names the gun, but a click on the icon reports an item id, so the name is
      // resolved here. An unknown gun leaves the id at 0.
      const auto row = weapons ? weapons->GetConfigByName(gun) : nullptr;
      e->GunID = row ? row->idItem : 0;
      e->SkinIndex = skin;
    }
  }
}

// Places the reward icons from left to right. It can be run again at any time, since it starts
// from a cleared row.
void EventRankItem::UpdateReward() {
  // Hide all icons first, or those from an earlier run would stay visible beside the new ones.
  for (auto& r : rewards) SetActive(r, false);
  std::int32_t offset = 0;
  for (const auto& reward : RankReward) {
    std::int32_t type = reward->RewardId, item = 0, skin = 0;
    // Ids above 9999 pack a type, an item and a skin, which GetRewardDetail unpacks. Smaller ids
    // are the kind itself. A reward that cannot be unpacked is skipped and takes no space.
    const bool compound = reward->RewardId > 9999;
    if (compound && !LazyEventController::GetRewardDetail(reward->RewardId, type, item, skin)) continue;
    // Only 100, 200, 300 and 400 pass. A type such as 250 would otherwise reach the default of
    // SlotOf and show up as cash.
    if (compound && (type < 100 || type > 400 || type % 100 != 0)) continue;
    const Slot slot = SlotOf(type);
    hm::SceneObject* icon = rewards[static_cast<std::size_t>(slot.icon)].Get();
    if (!icon) continue;
    icon->SetActive(true);
    // Each icon sits at the middle of its slot. Cash first lands at 100 / 2 = 50 and moves the
    // offset to 110, including its extra gap of 10; gold after it lands at 84 / 2 + 110 = 152.
    icon->transform()->SetLocalPosition({static_cast<float>(slot.width / 2 + offset), 0, 0});
    offset += slot.width + (!compound && type == 0 ? 10 : 0);
    if (!compound) {
      // Only kinds 0 to 6 show an amount. The others get an empty string, which clears any number
      // left in the label.
      const std::string amount = type >= 0 && type <= 6 ? std::to_string(reward->Number) : std::string();
      SetChildLabel(*icon, "Number", &amount);
      if (type == 100 || type == 200) ShowSkin(*icon, type == 100);
      continue;
    }
    // Compound rewards start with both labels hidden; type 400 turns Number on again below.
    SetChildLabel(*icon, "Number", nullptr);
    SetChildLabel(*icon, "Name", nullptr);
    if (type == 100 || type == 200) {
      ShowSkin(*icon, type == 100);
    } else if (type == 300) {
      const auto gloves = ConfigManager::instance().configHandSkin();
      const auto glove = gloves ? gloves->GetIDSkinRecords(item) : nullptr;
      if (auto* s = icon->GetComponent<hm::UISprite>(); s && glove) {
        s->SetSpriteName(glove->picName);
        s->transform()->SetLocalScale({0.4f, 0.4f, 1});
      }
      if (hm::Transform* info = icon->transform()->Find("GloveInfo")) {
        // Kept for EventGloveInfo::OnClick, which passes it to the screen to look the glove up
        // again.
        if (auto* g = info->sceneObject()->GetComponent<EventGloveInfo>()) g->handId = item;
      }
    } else if (type == 400) {
      const auto weapons = ConfigManager::instance().configItem();
      const auto gun = weapons ? weapons->GetConfigByID(item) : nullptr;
      if (auto* s = icon->GetComponent<hm::UISprite>(); s && gun) {
        s->SetSpriteName(gun->picName);
        s->transform()->SetLocalScale({0.3f, 0.3f, 1});
      }
      const std::string number = std::to_string(reward->Number);
      SetChildLabel(*icon, "Number", &number);
    }
  }
}

// Claims the rank if it is reached and still unclaimed. Tokens are compared with the requirement
// but not deducted.
void EventRankItem::OnClaimClick() {
  HSystem* sys = Sys();
  StPatrickEvent* screen = owner.Get();
  if (!sys || !RankRecord || !screen) return;
  LazyEventController& core = sys->lazyEventController();
  // Checked again on the click itself, so a second press cannot grant the reward twice.
  if (core.IsClaimRewardRank(RankRecord->RandId)) return;
  if (sys->lazyEventTokens() < RankRecord->ItemRequired) {
    screen->GotoStoreForToken();
    return;
  }
  // Recorded before the reward is given, so that UpdateBtnClaim, and any refresh set off while
  // giving, already sees the rank as claimed.
  core.SetClaimRewardRank(RankRecord->RandId);
  UpdateBtnClaim();
  core.GiveRewardEvent(RankReward, RankRecord->RandId);
  // The reveal comes before the roll check, because showing three more rows shifts the positions
  // the roll is worked out from.
  if (RankRecord->RandId == 4 && sys->userData.isLazyEventPaidUser) screen->ShowTop3Rank();
  screen->CheckRollToReward();
  sys->isGameResourceChanged = true;
}

// ---------------------------------------------------------------- the screen

void StPatrickEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "infoPanel", ctx, infoPanel);
  hm::ReadRef(props, "skinDetail", ctx, skinDetail);
  hm::ReadRef(props, "gloveDetail", ctx, gloveDetail);
  hm::ReadRef(props, "tokenGroup", ctx, tokenGroup);
  hm::ReadRef(props, "background", ctx, background);
  hm::ReadRef(props, "scrollPanel", ctx, scrollPanel);
  hm::ReadRef(props, "grid", ctx, grid);
  hm::ReadRef(props, "tokenLabel", ctx, tokenLabel);
  hm::ReadRef(props, "title", ctx, title);
  hm::ReadRef(props, "infoTitle", ctx, infoTitle);
  hm::ReadRef(props, "infoText", ctx, infoText);
  hm::ReadRef(props, "timeLabel", ctx, timeLabel);
  hm::ReadRef(props, "tokenIcon", ctx, tokenIcon);
}

void StPatrickEvent::Start() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Drops an earlier subscription so that a repeated Start does not leave two callbacks running.
  if (tokenSubscription_) sys->LazyEventTokensChange.Unsubscribe(tokenSubscription_);
  hm::Ref<StPatrickEvent> self = this;
  // The callback captures a Ref and tests it, so it does nothing once the screen is gone. The
  // token count is refreshed in any scene, the claim buttons only while the scene with build index
  // 0 is active.
  tokenSubscription_ = sys->LazyEventTokensChange.Subscribe(this, [self] {
    StPatrickEvent* s = self.Get();
    if (!s) return;
    s->RefreshTokens();
    if (s->world() && s->world()->activeScene().buildIndex() == 0) s->UpdateBtnClaimStatus();
  });
}

void StPatrickEvent::OnDestroy() {
  // A token of 0 means Start never subscribed.
  if (HSystem* sys = Sys(); sys && tokenSubscription_) sys->LazyEventTokensChange.Unsubscribe(tokenSubscription_);
}

void StPatrickEvent::RefreshTokens() {
  const HSystem* sys = Sys();
  if (sys) SetText(tokenLabel, std::to_string(sys->lazyEventTokens()));
  hm::SceneObject* g = tokenGroup.Get();
  if (g && tokenLabel.Get()) {
    // Measured after the new text is set, since the shift depends on its width: a printed width of
    // 100 moves the group by (100 - 42) / 2 = 29.
    const auto w = static_cast<std::int32_t>(tokenLabel.Get()->printedSize().x);
    g->transform()->SetLocalPosition({static_cast<float>((w - 42) / 2), 0, 0});
  }
}

// Stacks the active rows downwards from 0, one kRowHeight apart. Hidden rows leave no gap, so this
// must run again whenever a row is shown or hidden.
void StPatrickEvent::LayoutGrid() {
  float y = 0.0f;
  for (auto& r : rows) {
    EventRankItem* row = r.Get();
    if (!row || !row->sceneObject()->activeSelf()) continue;
    row->transform()->SetLocalPosition({0, y, 0});
    y -= static_cast<float>(RankRules::kRowHeight);
  }
}

// Opens the screen with all side panels closed. The first call also creates the rows.
void StPatrickEvent::ShowEvent() {
  HSystem* sys = Sys();
  if (!sys) return;
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(c);
    else c->SetActive(true);
  }
  sceneObject()->SetActive(true);
  SetActive(infoPanel, false);
  SetActive(skinDetail, false);
  SetActive(gloveDetail, false);
  RefreshTokens();
  SetText(infoText, HUtil::GetString(kTextInfo1) + "\n" + HUtil::GetString(kTextInfo2) + "\n\n" +
                        HUtil::GetString(kTextInfo3) + "\n" + HUtil::GetString(kTextInfo4) + "\n");
  // Later openings reuse the rows and redraw only their buttons and rewards.
  if (initRankReward) {
    UpdateRankReward();
  } else {
    SetText(title, Upper(HUtil::GetString(kTextTitle)));
    SetText(infoTitle, HUtil::GetString(kTextTitle));
    GuiManager* gui = GuiManager::Existing();
    if (EventStatics::FULL_UI && gui && gui->uiAtlasEventCDN) {
      if (hm::UISprite* s = tokenIcon.Get()) {
        s->SetAtlas(gui->uiAtlasEventCDN);
        s->SetSpriteName("EventToken");
      }
    }
    const auto source = hm::Template::Load(EventRankItem::kTemplate);
    hm::Transform* parent = grid.Get();
    for (const auto& rank : sys->lazyEventController().GetListRank()) {
      if (!source || !parent) break;
      hm::SceneObject* made = source->Instantiate(*world(), parent);
      EventRankItem* row = made ? made->GetComponent<EventRankItem>() : nullptr;
      // Every rank uses the same template, so one without the component ends the loop after its
      // stray instance is destroyed.
      if (!row) {
        hm::LogError("events: the rank row template lacks its component");
        if (made) world()->Destroy(made);
        break;
      }
      made->transform()->SetLocalScale({1, 1, 1});
      // OnClaimClick returns early without an owner, so the row could not be claimed if this were
      // left out.
      row->owner = this;
      row->SetData(rank);
      rows.emplace_back(row);
    }
    // Runs after SetData, which decides whether the first three rows are active.
    LayoutGrid();
    // Set however the loop ended, so rows are never created twice.
    initRankReward = true;
  }
  CheckRollToReward();
}

// Saves first, and does so even when there is no content to hide.
void StPatrickEvent::Hide() {
  if (HSystem* sys = Sys()) sys->SaveGame();
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(c);
    else c->SetActive(false);
  }
}

void StPatrickEvent::ShowInfo() { SetActive(infoPanel, true); }
void StPatrickEvent::HideInfo() { SetActive(infoPanel, false); }
void StPatrickEvent::ShowSkinDetail() { SetActive(skinDetail, true); }
// Closes the glove detail as well, so one message serves both panels.
void StPatrickEvent::HideSkinDetail() {
  SetActive(skinDetail, false);
  SetActive(gloveDetail, false);
}
void StPatrickEvent::GotoStoreForToken() { MapScreens::Current().OpenBank(MapScreens::kBankPack); }

// Refreshes buttons only; UpdateRankReward also redraws the reward icons.
void StPatrickEvent::UpdateBtnClaimStatus() {
  for (auto& r : rows) {
    if (EventRankItem* row = r.Get()) row->UpdateBtnClaim();
  }
}

void StPatrickEvent::UpdateRankReward() {
  for (auto& r : rows) {
    if (EventRankItem* row = r.Get()) {
      row->UpdateBtnClaim();
      row->UpdateReward();
    }
  }
}

// Works by position while SetData hides by rank id, so the rank list must begin with ranks 1 to 3.
// Lists shorter than three are handled by the size check.
void StPatrickEvent::ShowTop3Rank() {
  for (std::size_t i = 0; i < 3 && i < rows.size(); ++i) {
    if (EventRankItem* row = rows[i].Get()) {
      row->sceneObject()->SetActive(true);
      row->UpdateBtnClaim();
      row->UpdateReward();
    }
  }
  LayoutGrid();
  if (HSystem* sys = Sys()) sys->CallLazyEventTokensChange();
}

void StPatrickEvent::HideTop3Rank() {
  for (std::size_t i = 0; i < 3 && i < rows.size(); ++i) {
    if (EventRankItem* row = rows[i].Get()) row->sceneObject()->SetActive(false);
  }
  LayoutGrid();
}

void StPatrickEvent::OnContentEnable() {
  // Before the first build there are no rows to show or hide; ShowEvent sets them up itself.
  if (!initRankReward) return;
  hm::Ref<StPatrickEvent> self = this;
  Invoke([self] {
    if (StPatrickEvent* s = self.Get()) s->RefreshTokens();
  }, 0.0f);
  HSystem* sys = Sys();
  if (!sys) return;
  LazyEventController& core = sys->lazyEventController();
  // Both conditions must hold. An unlocked player whose tokens are below the threshold still has
  // the first three rows hidden when the content is enabled.
  if (sys->lazyEventTokens() >= core.numberTokenToUnlockSecretMode() && core.IsUnlockTop3Rank()) ShowTop3Rank();
  else HideTop3Rank();
}

float StPatrickEvent::ScrollY() const {
  const hm::SceneObject* panel = scrollPanel.Get();
  return panel ? panel->transform()->localPosition().y : 0.0f;
}

void StPatrickEvent::SetScrollY(float y) {
  hm::SceneObject* panel = scrollPanel.Get();
  if (!panel) return;
  // The clip offset moves opposite to the panel, so the visible window stays in place while the
  // rows slide through it: a y of 200 pairs with an offset of -200.
  panel->transform()->SetLocalPosition({0, y, 0});
  if (auto* p = panel->GetComponent<hm::UIPanel>()) p->clipOffset = {0, -y};
}

std::vector<std::int32_t> StPatrickEvent::CurIndexItemDisplay() const {
  HSystem* sys = Sys();
  const bool unlocked = sys && sys->lazyEventController().IsUnlockTop3Rank();
  // The results are used directly as indices into rows, so VisibleRows must keep them below the
  // count passed here.
  return RankRules::VisibleRows(ScrollY(), unlocked, static_cast<std::int32_t>(rows.size()));
}

// Searches from the last row upwards and returns a position among the shown rows, not an index
// into rows, or -1 if nothing can be claimed. While the first three are locked they are left out
// and subtracted: row 5 gives 2.
std::int32_t StPatrickEvent::NextClaimIndex() const {
  HSystem* sys = Sys();
  if (!sys) return -1;
  LazyEventController& core = sys->lazyEventController();
  const bool unlocked = core.IsUnlockTop3Rank();
  const std::int32_t first = unlocked ? 0 : 3, hidden = unlocked ? 0 : 3;
  for (auto i = static_cast<std::int32_t>(rows.size()) - 1; i >= first; --i) {
    const EventRankItem* row = rows[static_cast<std::size_t>(i)].Get();
    if (row && core.isReachButNotClaim(row->RankId())) return i - hidden;
  }
  return -1;
}

// Leaves the list where it is if a claimable row is already in view; otherwise rolls to the one
// NextClaimIndex finds.
void StPatrickEvent::CheckRollToReward() {
  HSystem* sys = Sys();
  if (!sys) return;
  LazyEventController& core = sys->lazyEventController();
  for (const std::int32_t i : CurIndexItemDisplay()) {
    const EventRankItem* row = rows[static_cast<std::size_t>(i)].Get();
    if (row && core.isReachButNotClaim(row->RankId())) return;
  }
  if (const std::int32_t k = NextClaimIndex(); k >= 0) RollToIndex(k);
}

void StPatrickEvent::RollToIndex(std::int32_t k) {
  RollToY = static_cast<std::int32_t>(RankRules::RollTarget(k));
  const float y = ScrollY();
  const auto target = static_cast<float>(RollToY);
  RollDir = y < target ? 1 : -1;
  // Speed is four times the distance per second, so a roll takes about a quarter of a second
  // whatever its length: 300 units run at 1200 per second.
  RollSpeed = std::abs(target - y) * 4.0f;
  isUpdateRoll = true;
}

void StPatrickEvent::OnSkinClick(std::int32_t gunId, std::int32_t skinIndex) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  if (!gun) return;
  const SkinScreens::SkinMap skins = SkinScreens::skinRecords(gun->picName);
  const auto found = skins.find(skinIndex);
  ItemSkinDetail* detail = skinDetail.Get() ? skinDetail->GetComponent<ItemSkinDetail>() : nullptr;
  // Everything is looked up before the panel opens, so a missing skin or component leaves it
  // closed.
  if (found == skins.end() || !found->second || !detail) return;
  ShowSkinDetail();
  detail->SetData(gun, found->second, true);
}

void StPatrickEvent::OnGloveClick(std::int32_t handid) {
  const auto gloves = ConfigManager::instance().configHandSkin();
  const auto glove = gloves ? gloves->GetIDSkinRecords(handid) : nullptr;
  ItemGloveDetail* detail = gloveDetail.Get() ? gloveDetail->GetComponent<ItemGloveDetail>() : nullptr;
  // As for skins, a failed lookup returns before the panel is shown.
  if (!glove || !detail) return;
  SetActive(gloveDetail, true);
  detail->SetData(*glove);
}

void EventSkinInfo::OnClick() {
  GuiManager* gui = GuiManager::Existing();
  // The icon has no owner reference, so it reaches the screen through GuiManager and does nothing
  // if there is none.
  if (StPatrickEvent* screen = gui ? gui->existingStPatrickEvent() : nullptr) screen->OnSkinClick(GunID, SkinIndex);
}

void EventGloveInfo::OnClick() {
  GuiManager* gui = GuiManager::Existing();
  if (StPatrickEvent* screen = gui ? gui->existingStPatrickEvent() : nullptr) screen->OnGloveClick(handId);
}

void StPatrickEvent::Update() {
  if (isUpdateRoll) {
    const auto target = static_cast<float>(RollToY);
    float y = ScrollY() + RollSpeed * static_cast<float>(RollDir) * hm::Time::deltaTime();
    // Arrival is tested by direction and snaps to the target, so a long frame cannot overshoot. At
    // 1200 per second with frames of 0.1 s, a roll from 0 to 300 goes 120, 240, then 300 instead
    // of 360. A speed of 0 ends a roll that had no distance to cover.
    if ((RollDir > 0 && y >= target) || (RollDir < 0 && y <= target) || RollSpeed <= 0.0f) {
      y = target;
      isUpdateRoll = false;
    }
    SetScrollY(y);
  }
  const HSystem* sys = Sys();
  // While isClickPlay is set, the label is rewritten every frame as zero time in red; otherwise it
  // is not touched here.
  if (sys && sys->isClickPlay) {
    if (hm::UILabel* l = timeLabel.Get()) {
      l->SetColor(hm::Color{1, 0, 0, 1});
      l->SetText(Format(kTextTime, {HUtil::TimeToStringFull(0)}));
    }
  }
}

void StPatrickEventContent::OnEnable() {
  GuiManager* gui = GuiManager::Existing();
  if (StPatrickEvent* screen = gui ? gui->existingStPatrickEvent() : nullptr) screen->OnContentEnable();
}

// These strings tie component types and click handlers to names, so a name changed here must also
// change wherever it is used. ShowSkinDetail has no binding because OnSkinClick calls it directly.
void StPatrickEvent::Register() {
  hm::ComponentRegistry::Register<StPatrickEvent>("StPatrickEvent");
  hm::ComponentRegistry::Register<EventRankItem>("EventRankItem");
  hm::ComponentRegistry::Register<StPatrickEventContent>("StPatrickEventContent");
  hm::ComponentRegistry::Register<EventGloveInfo>("EventGloveInfo");
  hm::ComponentRegistry::Register<EventSkinInfo>("EventSkinInfo");
  hm::Messages<EventSkinInfo>::On("OnClick", &EventSkinInfo::OnClick);
  using M = hm::Messages<StPatrickEvent>;
  M::On("Hide", &StPatrickEvent::Hide);
  M::On("ShowInfo", &StPatrickEvent::ShowInfo);
  M::On("HideInfo", &StPatrickEvent::HideInfo);
  M::On("HideSkinDetail", &StPatrickEvent::HideSkinDetail);
  M::On("GotoStoreForToken", &StPatrickEvent::GotoStoreForToken);
  hm::Messages<EventRankItem>::On("OnClaimClick", &EventRankItem::OnClaimClick);
  hm::Messages<EventGloveInfo>::On("OnClick", &EventGloveInfo::OnClick);
}

}  // namespace VIrizuzu
