/*
 * Runs the event's crate screen: tokens buy a silver or golden box, whose rewards are drawn,
 * granted and saved at once, and what follows is only a show. BuyBox raises an opening flag,
 * Update fills the trunk's bar, and ShowHalloweenBoxReward starts the chain of shake, open, get
 * and show. Animation events relayed by HalloweenBox drive that chain, or timers where a part has
 * no animator. Claim clicks step through the rewards until DoneHalloweenBoxReward sets the state
 * back to ExChange, the state in which boxes can be bought.
 */
#include "game/events/HalloweenEvent.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/DialogNotEnough.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/events/StPatrickEvent.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/LobbyPopups.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

constexpr std::int32_t kTextTitle = 29020, kTextSilver = 29021, kTextGolden = 29022, kTextBigWin = 29023,
                       kTextTime = 29024, kTextTrunkDes = 29025, kTextInfo1 = 29026, kTextInfo2 = 29027,
                       kTextInfo3 = 29028, kTextInfo4 = 29029, kTextInfo5 = 29030;

// Does nothing when the effect has no path or there is no sound manager. Mind the order:
// PlayAudio2D takes the delay before the volume, the reverse of this function.
void Play(EffectID id, float volume, float delay = 0.0f) {
  const std::string path = HUtil::GetPathEffByID(static_cast<std::int32_t>(id));
  if (path.empty() || !SoundManager::IsInstanceValid()) return;
  SoundManager::instance()->PlayAudio2D(path, delay, volume);
}

void Music(float volume) {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetBackSoundVolume(volume);
}

// Uses find, so asking about a gun does not add a record for it; a gun without one counts as not
// owned.
bool OwnsSkin(const HSystem& sys, const std::string& gun, std::int32_t skin) {
  const SkinData* data = sys.userData.gunSkinData.find(gun);
  return data && data->IsEnable(skin);
}

// Shifts the group by half of what the printed number is wider than 42, in whole units: width 60
// gives 9, width 20 gives -11. It has to run again after each change of the text.
void AlignTokenGroup(const hm::Ref<hm::SceneObject>& group, const hm::Ref<hm::UILabel>& label) {
  hm::SceneObject* g = group.Get();
  const hm::UILabel* l = label.Get();
  if (!g || !l) return;
  const auto w = static_cast<std::int32_t>(l->printedSize().x);
  g->transform()->SetLocalPosition({static_cast<float>((w - 42) / 2), 0, 0});
}

}  // namespace

// In the paired arrays index 0 belongs to the silver trunk and 1 to the golden one; the two event
// names are the title in capitals and the title as written.
void HalloweenEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "infoPanel", ctx, infoPanel);
  hm::ReadRef(props, "getRewardPanel", ctx, getRewardPanel);
  hm::ReadRef(props, "tokenGroup", ctx, tokenGroup);
  hm::ReadRef(props, "trunkLight", ctx, trunkLight);
  hm::ReadRef(props, "openEffect", ctx, openEffect);
  hm::ReadRef(props, "btnClaim", ctx, btnClaim);
  hm::ReadRef(props, "exitButton", ctx, exitButton);
  hm::ReadRef(props, "tokenLabel", ctx, tokenLabel);
  hm::ReadRef(props, "timeLabel", ctx, timeLabel);
  hm::ReadRef(props, "infoText", ctx, infoText);
  ReadRefArray(props, "eventName", ctx, eventNames);
  ReadRefArray(props, "priceLabel", ctx, priceLabels);
  ReadRefArray(props, "trunkName", ctx, trunkNames);
  ReadRefArray(props, "trunkDes", ctx, trunkDes);
  ReadRefArray(props, "barLabel", ctx, barLabels);
  ReadRefArray(props, "priceIcon", ctx, priceIcons);
  ReadRefArray(props, "bar", ctx, bars);
  ReadRefArray(props, "panel", ctx, panels);
  hm::ReadRef(props, "closedTrunk", ctx, closedTrunk);
  hm::ReadRef(props, "openTrunk", ctx, openTrunk);
  hm::ReadRef(props, "closedAnim", ctx, closedAnim);
  hm::ReadRef(props, "openAnim", ctx, openAnim);
  hm::ReadRef(props, "itemAnim", ctx, itemAnim);
  hm::ReadRef(props, "itemRoot", ctx, itemRoot);
  ReadRefArray(props, "slot", ctx, rewardSlots);
  hm::ReadRef(props, "fireworkRoot", ctx, fireworkRoot);
}

void HalloweenEvent::Init() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Drops the earlier subscription first, so that running Init again leaves one listener and not
  // two.
  if (subscribed_) sys->LazyEventTokensChange.Unsubscribe(tokenSubscription_);
  hm::Ref<HalloweenEvent> self = this;
  // The callback goes through a Ref and does nothing once the screen is gone.
  tokenSubscription_ = sys->LazyEventTokensChange.Subscribe(this, [self] {
    if (HalloweenEvent* s = self.Get()) s->UpdatePumpkin();
  });
  subscribed_ = true;
}

void HalloweenEvent::OnDestroy() {
  // HSystem may already be gone at shutdown, and the handle means something only after Init has
  // subscribed.
  if (HSystem* sys = HSystem::Existing(); sys && subscribed_) sys->LazyEventTokensChange.Unsubscribe(tokenSubscription_);
}

void HalloweenEvent::AutoScale34() { ManualScale::FitDesignWidth(*transform()); }

// The text is set before the alignment, which measures the width of the label as printed.
void HalloweenEvent::UpdatePumpkin() {
  if (const HSystem* sys = HSystem::Existing()) SetText(tokenLabel, std::to_string(sys->lazyEventTokens()));
  AlignTokenGroup(tokenGroup, tokenLabel);
}

// The alignment is put off through Invoke with no delay instead of being measured inside the
// enabling call; the Ref covers a screen destroyed in between.
void HalloweenEvent::OnContentEnable() {
  hm::Ref<HalloweenEvent> self = this;
  Invoke([self] {
    if (HalloweenEvent* s = self.Get()) AlignTokenGroup(s->tokenGroup, s->tokenLabel);
  }, 0.0f);
}

std::int32_t HalloweenEvent::Interval(std::size_t trunk) const {
  return trunk == 0 ? MAX_TIME_OPEN_SILVER_BOX : MAX_TIME_OPEN_GOLDEN_BOX;
}

// An empty bar is hidden altogether, not drawn with zero width. The label is written even if the
// bar sprite is missing.
void HalloweenEvent::SetBar(std::size_t trunk, float fill, const std::string& text) {
  if (hm::UISprite* bar = bars[trunk].Get()) {
    bar->SetFillAmount(fill);
    bar->sceneObject()->SetActive(fill > 0.0f);
  }
  SetText(barLabels[trunk], text);
}

// Rebuilds both bars from the counters kept in the user data, so they carry on where the player
// left off.
void HalloweenEvent::ShowBars() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t opened[2] = {sys->userData.SilverBoxOpened, sys->userData.GoldenBoxOpened};
  for (std::size_t t = 0; t < 2; ++t) {
    const CrateRules::Bar bar = CrateRules::BarAt(opened[t], Interval(t));
    SetBar(t, bar.fill, std::to_string(bar.count) + "/" + std::to_string(bar.interval));
  }
}

// Each showing resets the state, panels, balance and bars; texts and artwork are filled in on the
// first one only.
void HalloweenEvent::ShowEvent() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (!subscribed_) Init();
  state = State::ExChange;
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(c);
    else c->SetActive(true);
  }
  sceneObject()->SetActive(true);
  SetActive(infoPanel, false);
  SetActive(getRewardPanel, false);
  UpdatePumpkin();
  LazyEventController& core = sys->lazyEventController();
  // The intervals must be read before ShowBars, which gets them through Interval for both the fill
  // and the "count/interval" text.
  MAX_TIME_OPEN_SILVER_BOX = core.GetMaxTimeOpenToGetBigWin(0);
  MAX_TIME_OPEN_GOLDEN_BOX = core.GetMaxTimeOpenToGetBigWin(1);
  ShowBars();
  if (!firstTime) return;
  firstTime = false;
  std::string title = HUtil::GetString(kTextTitle);
  std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  SetText(eventNames[0], title);
  SetText(eventNames[1], HUtil::GetString(kTextTitle));
  SetText(priceLabels[0], std::to_string(core.GetTokensCost(0)));
  SetText(priceLabels[1], std::to_string(core.GetTokensCost(1)));
  SetText(trunkNames[0], HUtil::GetString(kTextSilver));
  SetText(trunkNames[1], HUtil::GetString(kTextGolden));
  const std::string bigWin = HUtil::GetString(kTextBigWin);
  // The hex code in brackets colours the big-win words and [-] ends the colour, so the rest of the
  // sentence keeps the label's own.
  SetText(trunkDes[0], Format(kTextTrunkDes, {std::int64_t{MAX_TIME_OPEN_SILVER_BOX}, "[29EB73]" + bigWin + "[-]"}));
  SetText(trunkDes[1], Format(kTextTrunkDes, {std::int64_t{MAX_TIME_OPEN_GOLDEN_BOX}, "[FAFA77]" + bigWin + "[-]"}));
  SetText(infoText, HUtil::GetString(kTextInfo1) + "\n" + HUtil::GetString(kTextInfo2) + "\n\n" +
                        HUtil::GetString(kTextInfo3) + "\n" + HUtil::GetString(kTextInfo4) + "\n" +
                        HUtil::GetString(kTextInfo5) + "\n");
  GuiManager* gui = GuiManager::Existing();
  // Without a GUI manager or its event atlas the sprites keep the artwork they already have.
  if (const auto atlas = gui ? gui->uiAtlasEventCDN : nullptr) {
    if (EventStatics::FULL_UI) {
      for (auto& icon : priceIcons) {
        if (hm::UISprite* s = icon.Get()) {
          s->SetAtlas(atlas);
          s->SetSpriteName("EventToken");
        }
      }
    }
    const char* names[2] = {"SilverTrunkPanel", "GoldTrunkPanel"};
    for (std::size_t t = 0; t < 2; ++t) {
      if (hm::UISprite* s = panels[t].Get()) {
        s->SetAtlas(atlas);
        s->SetSpriteName(names[t]);
      }
    }
    for (auto* s : {closedTrunk.Get(), openTrunk.Get()}) {
      if (s) s->SetAtlas(atlas);
    }
  }
}

// Sells one box. A false return means that no token was spent and no counter moved; true means
// that the rewards are already granted and saved, and only the show remains.
bool HalloweenEvent::BuyBox(LazyEventController::LazyEventCrate crate) {
  HSystem* sys = HSystem::Existing();
  if (!sys || IsPlayEffect() || state != State::ExChange) return false;
  const auto c = static_cast<std::int32_t>(crate);
  LazyEventController& core = sys->lazyEventController();
  const std::int32_t price = core.GetTokensCost(c);
  // Without a crate table the price reads -1: spending it would add a token.
  if (price < 1) {
    hm::LogError("events: crate " + std::to_string(c) + " has no price; nothing is sold");
    return false;
  }
  // Too few tokens opens the not-enough dialog instead of buying.
  if (sys->lazyEventTokens() < price) {
    DialogNotEnough::Open(eTypeMoney::Pumpkin, 0, -1);
    return false;
  }
  // The tokens go first: if the deduction is refused, nothing is counted or drawn.
  if (!sys->AddLazyEventTokens(-price, true)) return false;
  const bool silver = crate == LazyEventController::LazyEventCrate::CHEAP;
  openingTrunk_ = silver ? 0 : 1;
  std::int32_t& counter = silver ? sys->userData.SilverBoxOpened : sys->userData.GoldenBoxOpened;
  // Stops at the largest value, because one more increment would overflow a signed integer, which
  // is undefined.
  if (counter < INT32_MAX) ++counter;
  // The end of the bar animation needs the count of this very purchase, so it is kept apart from
  // the user data.
  openedCounter_ = counter;
  // The counter passed in already includes this box. Whether the player owns the two event skins
  // is passed as well, so the draw can take it into account.
  auto drawn = core.GetRewards(c, counter, !sys->userData.isLazyEventPaidUser,
                               OwnsSkin(*sys, EventStatics::eventFarmGun, EventStatics::eventFarmSkinId),
                               OwnsSkin(*sys, EventStatics::eventPayGun, EventStatics::eventPaySkinId));
  // If the draw gives no result, one fixed reward takes its place, so a paid box is not empty.
  curRewards = drawn ? std::move(*drawn) : std::vector<LazyEventReward>{LazyEventReward(0, 1000, "")};
  // Changes only the order in which the rewards are shown; the same set is granted below.
  RandomRewardAppear(curRewards, hm::Random::Engine());
  // Paid, counted and granted in one step with its save: a quit during the show loses nothing.
  GiveHalloweenGift();
  // Tells the subscribers about the new balance; on this screen the subscription made in Init
  // answers with UpdatePumpkin.
  sys->CallLazyEventTokensChange();
  (silver ? isOpeningSilverBox : isOpeningGoldenBox) = true;
  // The flag raised above makes Update drive UpdateOpenBoxProgress, which counts from zero for
  // each box.
  curProgress = 0.0f;
  if (hm::UISprite* s = closedTrunk.Get()) s->SetSpriteName(silver ? SILVER_BOX_CLOSED_SPRITE_NAME : GOLDEN_BOX_CLOSED_SPRITE_NAME);
  if (hm::UISprite* s = openTrunk.Get()) s->SetSpriteName(silver ? SILVER_BOX_OPENED_SPRITE_NAME : GOLDEN_BOX_OPENED_SPRITE_NAME);
  const std::int32_t m = Interval(openingTrunk_);
  // The number changes at once, while the bar itself creeps up to its new fill over the following
  // frames.
  SetText(barLabels[openingTrunk_],
          std::to_string(CrateRules::CountShownAfterPurchase(counter, m)) + "/" + std::to_string(std::max(0, m)));
  return true;
}

// Swaps each movable reward with one at a random place, and only if that one may move too, so
// fixed rewards keep their position. With a fixed reward at index 1 of three, i = 0 and j = 1
// leaves the list alone, while i = 0 and j = 2 swaps the ends.
void HalloweenEvent::RandomRewardAppear(std::vector<LazyEventReward>& rewards, hm::Random& random) {
  const auto n = static_cast<std::int32_t>(rewards.size());
  for (std::int32_t i = 0; i < n; ++i) {
    if (!CanRandomRewardAppear(rewards[static_cast<std::size_t>(i)].rewardId)) continue;
    const std::int32_t j = random.Range(0, n);
    if (CanRandomRewardAppear(rewards[static_cast<std::size_t>(j)].rewardId))
      std::swap(rewards[static_cast<std::size_t>(i)], rewards[static_cast<std::size_t>(j)]);
  }
}

// Turns a reward code into a display slot: 0 to 6 stand for themselves, 100 and 200 are the two
// skins, and anything else gives -1, for which ShowItem shows no slot.
std::int32_t HalloweenEvent::SlotOf(std::int32_t code) {
  if (code == 100) return FARM_SKIN_REWARD_INDEX;
  if (code == 200) return PAY_SKIN_REWARD_INDEX;
  return code >= 0 && code <= 6 ? code : -1;
}

// Grants the whole of curRewards in one go and saves once at the end. A code without a case is
// logged and skipped, and the rest are still granted.
void HalloweenEvent::GiveHalloweenGift() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  for (const LazyEventReward& r : curRewards) {
    const std::int32_t a = r.amount;
    switch (r.rewardId) {
      case 0: sys->AddGameMoneyInvi(a); break;
      case 1: sys->AddPayMoneyInvi(a); break;
      case 2: sys->AddBoostItems(BoostItems::IncreaseDamage50, a, true); break;
      case 3: sys->AddBoostItems(BoostItems::IncreaseFireSpeed30, a, true); break;
      case 4: sys->AddBoostItems(BoostItems::DoubleFatalRate, a, true); break;
      case 5: sys->UpdateGrenades(a, true); break;
      case 6: sys->UpdateAidKit(a, true); break;
      case 100: sys->UnlockGunByEvent(EventStatics::eventFarmGun, EventStatics::eventFarmSkinId); break;
      case 200: sys->UnlockGunByEvent(EventStatics::eventPayGun, EventStatics::eventPaySkinId); break;
      default: hm::LogWarning("events: crate reward " + std::to_string(r.rewardId) + " grants nothing"); break;
    }
  }
  sys->isGameResourceChanged = true;
  sys->SaveGame();
}

// Moves the bar by one box's share at 0.1 per second: with an interval of 10 the share is 0.1 and
// takes about 1 second, with 4 it is 0.25 and takes about 2.5. An interval below 1 counts as a
// share of 1, which avoids a division by zero.
void HalloweenEvent::UpdateOpenBoxProgress() {
  const std::int32_t m = Interval(openingTrunk_);
  const float share = m >= 1 ? 1.0f / static_cast<float>(m) : 1.0f;
  // Past the share the reward show has already been started; going on would start it again.
  if (curProgress > share) return;
  const float step = 0.1f * hm::Time::deltaTime();
  curProgress += step;
  if (hm::UISprite* bar = bars[openingTrunk_].Get()) {
    bar->SetFillAmount(bar->fillAmount() + step);
    bar->sceneObject()->SetActive(bar->fillAmount() > 0.0f);
  }
  if (curProgress <= share) return;
  // On a big win the bar is set full and marked for emptying after the show. Otherwise it is set
  // to the exact fill of the rules, because the frame steps overshoot the share a little.
  if (CrateRules::IsBigWin(openedCounter_, m)) {
    if (hm::UISprite* bar = bars[openingTrunk_].Get()) bar->SetFillAmount(1.0f);
    (openingTrunk_ == 0 ? willResetSilverBox : willResetGoldenBox) = true;
  } else if (hm::UISprite* bar = bars[openingTrunk_].Get()) {
    bar->SetFillAmount(CrateRules::BarAt(openedCounter_, m).fill);
  }
  ShowHalloweenBoxReward();
}

void HalloweenEvent::SetClaimCollider(bool on) {
  if (hm::SceneObject* b = btnClaim.Get()) {
    if (auto* box = b->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(on);
  }
}

// Puts the panel in its starting look, with the closed trunk visible, slots hidden and claiming
// off, then begins the shake after 0.7 seconds.
void HalloweenEvent::ShowHalloweenBoxReward() {
  // A new number makes the timed steps of an earlier show void, since After compares it before
  // running them.
  ++showing_;
  Music(0.0f);
  // This state stops purchases, Hide and further bar progress until the last reward is claimed.
  state = State::Reiceve;
  for (auto& slot : rewardSlots) SetActive(slot, false);
  SetClaimCollider(false);
  claimEnabled = false;
  curRewardIndex = 0;
  SetActive(getRewardPanel, true);
  if (hm::SceneObject* panel = getRewardPanel.Get()) panel->transform()->SetLocalScale({1, 1, 1});
  if (hm::UISprite* s = closedTrunk.Get()) s->sceneObject()->SetActive(true);
  if (hm::UISprite* s = openTrunk.Get()) s->sceneObject()->SetActive(false);
  SetActive(trunkLight, true);
  SetActive(openEffect, false);
  After(0.7f, &HalloweenEvent::StartShake);
}

// With a working animator the next step is left to the event in the animation; without one a timer
// runs it after the fallback time. Only one of the two is used, so a step does not run twice. A
// null step means that nothing follows.
void HalloweenEvent::Trigger(const hm::Ref<hm::Animator>& anim, const char* name, float fallback,
                             void (HalloweenEvent::*step)()) {
  if (hm::Animator* a = anim.Get(); a && a->controller()) a->SetTrigger(name);
  else if (step) After(fallback, step);
}

// Remembers the number of the current show by value and runs the step only if no other show has
// begun in the meantime.
void HalloweenEvent::After(float seconds, void (HalloweenEvent::*step)()) {
  const std::int32_t showing = showing_;
  Invoke([this, showing, step] {
    if (showing == showing_) (this->*step)();
  }, seconds);
}

void HalloweenEvent::StartShake() { Trigger(closedAnim, "Shake", kShakeSeconds, &HalloweenEvent::ShakeDone); }

// Swaps the closed trunk for the open one. The bar phase ends here, but the state stays Reiceve,
// so no box can be bought yet.
void HalloweenEvent::ShakeDone() {
  isOpeningSilverBox = isOpeningGoldenBox = false;
  if (hm::UISprite* s = closedTrunk.Get()) s->sceneObject()->SetActive(false);
  Trigger(closedAnim, "Idle", 0.0f, nullptr);
  Play(EffectID::Grenades_Explose, 0.25f);
  // Update makes the open trunk and its effect visible on its next run and lowers this flag.
  willShowOpenBox = true;
  Trigger(openAnim, "Open", kOpenSeconds, &HalloweenEvent::OpenDone);
}

void HalloweenEvent::OpenDone() { After(0.5f, &HalloweenEvent::Claim); }

void HalloweenEvent::HideItem() { Trigger(itemAnim, "Idle", 0.0f, nullptr); }

// Brings out the reward at curRewardIndex, for the first one after OpenDone and for later ones
// from OnBtnClaim. The previous item is set to idle after a quarter of a second, and the sound
// waits 0.75 seconds.
void HalloweenEvent::Claim() {
  After(0.25f, &HalloweenEvent::HideItem);
  Trigger(openAnim, "Get", kGetSeconds, &HalloweenEvent::ShowReward);
  Play(EffectID::GiftReiceve, 1.0f, 0.75f);
}

void HalloweenEvent::ShowReward() {
  // An animation event can call this through HalloweenBox, so the index is checked here before it
  // is used.
  if (curRewardIndex < 0 || curRewardIndex >= static_cast<std::int32_t>(curRewards.size())) return;
  ShowItem(SlotOf(curRewards[static_cast<std::size_t>(curRewardIndex)].rewardId));
  Trigger(itemAnim, "Show", kShowSeconds, &HalloweenEvent::ShowClaimBtn);
}

// Leaves only the given slot active and fills in its picture, name and amount where the slot has
// such parts.
void HalloweenEvent::ShowItem(std::int32_t slot) {
  // OnBtnClaim made the item transparent when the previous reward was taken, so it has to be made
  // visible again.
  if (hm::Widget* root = itemRoot.Get()) root->SetAlpha(1.0f);
  for (std::size_t i = 0; i < rewardSlots.size(); ++i) SetActive(rewardSlots[i], static_cast<std::int32_t>(i) == slot);
  // Slot -1 has just hidden all the slots; it must not be used as an index below.
  if (slot < 0 || slot >= kSlots) return;
  hm::SceneObject* o = rewardSlots[static_cast<std::size_t>(slot)].Get();
  if (!o) return;
  if (auto* s = o->GetComponent<hm::UISprite>()) s->SetColor(hm::Color::White());
  const LazyEventReward& r = curRewards[static_cast<std::size_t>(curRewardIndex)];
  if (slot == FARM_SKIN_REWARD_INDEX || slot == PAY_SKIN_REWARD_INDEX) {
    const bool farm = slot == FARM_SKIN_REWARD_INDEX;
    // The sprite name is the gun and the skin number joined by an underscore: gun "P90" with skin
    // 2 would give "P90_2".
    const std::string sprite = (farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun) + "_" +
                               std::to_string(farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId);
    if (auto* s = o->GetComponent<hm::UISprite>()) {
      s->SetSpriteName(sprite);
      s->transform()->SetLocalScale({0.25f, 0.25f, 1});
    }
    if (hm::Transform* name = o->transform()->Find("name")) {
      if (auto* l = name->sceneObject()->GetComponent<hm::UILabel>()) {
        l->SetText(farm ? EventStatics::eventFarmSkinName : EventStatics::eventPaySkinName);
        l->SetColor(farm ? EventStatics::eventFarmSkinColorName : EventStatics::eventPaySkinColorName);
      }
    }
  }
  if (hm::Transform* number = o->transform()->Find("number")) {
    if (auto* l = number->sceneObject()->GetComponent<hm::UILabel>()) {
      // Code 1, the pay money, is written in yellow and the rest in white.
      l->SetColor(r.rewardId == 1 ? hm::Color{1, 0.92156863f, 0.015686275f, 1} : hm::Color::White());
      // Codes 2 to 6 are counted items and get a prefix, as in "x3"; the others show the bare
      // number, as in "1000".
      l->SetText(r.rewardId >= 2 && r.rewardId <= 6 ? "x" + std::to_string(r.amount) : std::to_string(r.amount));
    }
  }
}

// Opens the claim for the item now fully shown and starts the fireworks, which go on until the
// click.
void HalloweenEvent::ShowClaimBtn() {
  claimEnabled = true;
  SetClaimCollider(true);
  isPlayFirework = true;
  const std::int32_t code = curRewardIndex < static_cast<std::int32_t>(curRewards.size())
                                ? curRewards[static_cast<std::size_t>(curRewardIndex)].rewardId
                                : 0;
  // Skins get denser fireworks: one every 0.35 seconds for code 100, every 0.5 for code 200 and
  // every second for the rest.
  deltaTimePlayFirework = code == 100 ? 0.35f : code == 200 ? 0.5f : 1.0f;
}

// Moves on to the next reward and grants nothing, as BuyBox has already done that. With three
// rewards the first two clicks call Claim for indexes 1 and 2, and the third reaches 3 and ends
// the show.
void HalloweenEvent::OnBtnClaim() {
  if (state != State::Reiceve || !claimEnabled) return;
  // Lowered first, so a second click on the same item is ignored and does not skip a reward.
  claimEnabled = false;
  SetClaimCollider(false);
  isPlayFirework = false;
  if (hm::Widget* root = itemRoot.Get()) root->SetAlpha(0.0f);
  ++curRewardIndex;
  if (curRewardIndex < static_cast<std::int32_t>(curRewards.size())) {
    Claim();
    return;
  }
  SetActive(trunkLight, false);
  After(0.35f, &HalloweenEvent::DoneHalloweenBoxReward);
}

// Closes the panel, refreshes the gold and cash on the map and brings the music back. The return
// to ExChange also lets Update empty a bar filled by a big win.
void HalloweenEvent::DoneHalloweenBoxReward() {
  SetActive(getRewardPanel, false);
  if (ControlMap2D* map = ControlMap2D::Existing()) map->UpdateGoldAndCash();
  state = State::ExChange;
  Music(1.0f);
}

// Drains the bar after a big win at 0.75 per second, so a full one takes about 1.3 seconds. If
// both trunks are marked, silver goes first.
void HalloweenEvent::UpdateResetBox() {
  const std::size_t t = willResetSilverBox ? 0 : 1;
  hm::UISprite* bar = bars[t].Get();
  // A missing bar counts as empty, so the reset still ends and its flag is lowered.
  const float fill = bar ? bar->fillAmount() - 0.75f * hm::Time::deltaTime() : 0.0f;
  if (fill > 0.0f) {
    if (bar) bar->SetFillAmount(fill);
    return;
  }
  SetBar(t, 0.0f, "0/" + std::to_string(std::max(0, Interval(t))));
  (t == 0 ? willResetSilverBox : willResetGoldenBox) = false;
}

void HalloweenEvent::PlayFirework() {
  LaunchFirework(fireworkRoot.Get(), fireworkIndex);
  ++fireworksPlayed;
  Play(EffectID::FireWork, 0.4f);
}

void HalloweenEvent::Update() {
  // Carries out the trunk swap that ShakeDone asked for.
  if (willShowOpenBox) {
    willShowOpenBox = false;
    if (hm::UISprite* s = openTrunk.Get()) s->sceneObject()->SetActive(true);
    SetActive(openEffect, true);
  }
  // The next firework is timed from the last one, with the pause that ShowClaimBtn chose for the
  // current reward.
  if (isPlayFirework && hm::Time::time() > lastTimePlayFirework) {
    PlayFirework();
    lastTimePlayFirework = hm::Time::time() + deltaTimePlayFirework;
  }
  // Opening goes before resetting, and both wait for the ExChange state, so the bars stand still
  // during the reward show.
  if (isOpeningSilverBox || isOpeningGoldenBox) {
    if (state == State::ExChange) UpdateOpenBoxProgress();
  } else if (state == State::ExChange && (willResetSilverBox || willResetGoldenBox)) {
    UpdateResetBox();
  }
  if (hm::UILabel* l = timeLabel.Get()) {
    l->SetColor(hm::Color{1, 0, 0, 1});
    l->SetText(Format(kTextTime, {HUtil::TimeToStringFull(0)}));
  }
}

void HalloweenEvent::ShowInfo() {
  if (!IsPlayEffect()) SetActive(infoPanel, true);
}
void HalloweenEvent::HideInfo() { SetActive(infoPanel, false); }

void HalloweenEvent::GotoHalloweenQuest() {
  if (IsPlayEffect()) return;
  // Hide comes first because it sets the sub-map state to NONE, which would wipe out a state set
  // by the quest screen.
  Hide();
  MapScreens::Current().OpenQuest(MapScreens::kQuestEvent);
}

// Refuses to close during an effect or the reward show, then releases the sub-map state and brings
// up prompts that were waiting.
void HalloweenEvent::Hide() {
  if (IsPlayEffect() || state == State::Reiceve) return;
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(c);
    else c->SetActive(false);
  }
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
  sys->CheckForShowingAd();
  if (sys->isShowRate) {
    // Lowered before the call, so the rating prompt comes once per request; the cloud reminder
    // below works the same way.
    sys->isShowRate = false;
    sys->ShowRatingGame();
  }
  if (sys->isAskToSyncCloud) {
    sys->isAskToSyncCloud = false;
    ControlMap2D* map = ControlMap2D::Existing();
    if (LobbyPopups* popups = map ? map->lobbyPopups() : nullptr) popups->OpenPopupToRemindSyncData();
  }
}

void HalloweenBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "halloweenEvent", ctx, halloweenEvent);
}
// Animation events reach this component, and it passes them to the screen; each relay does nothing
// if the screen is gone.
void HalloweenBox::ShakeDone() {
  if (HalloweenEvent* s = halloweenEvent.Get()) s->ShakeDone();
}
void HalloweenBox::OpenDone() {
  if (HalloweenEvent* s = halloweenEvent.Get()) s->OpenDone();
}
void HalloweenBox::ShowReward() {
  if (HalloweenEvent* s = halloweenEvent.Get()) s->ShowReward();
}
void HalloweenBox::ClaimReward() {
  if (HalloweenEvent* s = halloweenEvent.Get()) s->ClaimReward();
}

void HalloweenEventContent::OnEnable() {
  GuiManager* gui = GuiManager::Existing();
  if (StPatrickEvent* screen = gui ? gui->existingStPatrickEvent() : nullptr) screen->OnContentEnable();
}

// Binds the message names to their handlers. The names are plain strings and need not match the
// methods, as "BuySilverBox" leading to BuySilverClick shows, so renaming a method leaves the
// string as it is.
void HalloweenEvent::Register() {
  hm::ComponentRegistry::Register<HalloweenEvent>("HalloweenEvent");
  hm::ComponentRegistry::Register<HalloweenBox>("HalloweenBox");
  hm::ComponentRegistry::Register<HalloweenEventContent>("HalloweenEventContent");
  using M = hm::Messages<HalloweenEvent>;
  M::On("BuySilverBox", &HalloweenEvent::BuySilverClick);
  M::On("BuyGoldenBox", &HalloweenEvent::BuyGoldenClick);
  M::On("ShowInfo", &HalloweenEvent::ShowInfo);
  M::On("HideInfo", &HalloweenEvent::HideInfo);
  M::On("GotoHalloweenQuest", &HalloweenEvent::GotoHalloweenQuest);
  M::On("OnBtnClaim", &HalloweenEvent::OnBtnClaim);
  M::On("Hide", &HalloweenEvent::Hide);
  using B = hm::Messages<HalloweenBox>;
  B::On("ShakeDone", &HalloweenBox::ShakeDone);
  B::On("OpenDone", &HalloweenBox::OpenDone);
  B::On("ShowReward", &HalloweenBox::ShowReward);
  B::On("ClaimReward", &HalloweenBox::ClaimReward);
}

}  // namespace VIrizuzu
