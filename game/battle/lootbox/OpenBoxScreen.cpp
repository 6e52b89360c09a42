/*
 * Plays a box opening as a chain of steps: the closed box shakes, the opened one takes its place,
 * and the rewards are shown one at a time, each waiting for a claim. A step is ended either by an
 * event in its animation clip, passed on by OpenBoxAnimEvent, or by a timer when there is no
 * animator controller to play the clip. Each claim moves curRewardIndex on, and after the last one
 * the screen closes and runs the callback given to StartOpenBox. The screen only displays the
 * rewards it is given.
 */
#include "game/battle/lootbox/OpenBoxScreen.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleEventServices.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

// Volume comes before delay here, but PlayAudio2D takes the delay first.
void Play(EffectID id, float volume, float delay = 0.0f) {
  const std::string path = HUtil::GetPathEffByID(static_cast<int32_t>(id));
  if (path.empty() || !SoundManager::IsInstanceValid()) return;
  SoundManager::instance()->PlayAudio2D(path, delay, volume);
}

void Music(float volume) {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetBackSoundVolume(volume);
}

void Active(const hm::Ref<hm::SceneObject>& ref, bool on) {
  if (hm::SceneObject* o = ref.Get()) o->SetActive(on);
}

}  // namespace

OpenBoxScreen* OpenBoxScreen::Get() { return FindOrDrawScreen<OpenBoxScreen>(hm::World::Current(), kPath); }

void OpenBoxScreen::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "goContent", ctx, goContent);
  hm::ReadRef(p, "btnClaim", ctx, btnClaim);
  hm::ReadRef(p, "BoxLightEffect", ctx, BoxLightEffect);
  hm::ReadRef(p, "OpenEffect", ctx, OpenEffect);
  hm::ReadRef(p, "ItemRoot", ctx, ItemRoot);
  hm::ReadRef(p, "boxClosed", ctx, boxClosed);
  hm::ReadRef(p, "boxOpened", ctx, boxOpened);
  hm::ReadRef(p, "rewardIcon", ctx, rewardIcon);
  hm::ReadRef(p, "rewardSubIcon", ctx, rewardSubIcon);
  hm::ReadRef(p, "rewardNumber", ctx, rewardNumber);
  hm::ReadRef(p, "fireworkEffectRoot", ctx, fireworkEffectRoot);
  hm::ReadRef(p, "boxClosedAnim", ctx, boxClosedAnim);
  hm::ReadRef(p, "boxOpenedAnim", ctx, boxOpenedAnim);
  hm::ReadRef(p, "itemShowAnim", ctx, itemShowAnim);
}

// Exactly one source drives the next step. With a controller, the clip must raise the matching
// event, because no timer is set and the chain would stop there; without one, the step runs after
// fallbackSeconds. A null step means nothing follows, as with the "Idle" triggers.
void OpenBoxScreen::Trigger(const hm::Ref<hm::Animator>& anim, const char* name, float fallbackSeconds,
                            void (OpenBoxScreen::*step)()) {
  if (hm::Animator* animator = anim.Get(); animator && animator->controller()) {
    animator->SetTrigger(name);
  } else if (step) {
    After(fallbackSeconds, step);
  }
}

// The delayed call remembers which showing it belongs to. If it was set during showing 1 and
// StartOpenBox has since raised showing_ to 2, the numbers differ and the old step does nothing,
// so it cannot push the new showing forward.
void OpenBoxScreen::After(float seconds, void (OpenBoxScreen::*step)()) {
  const int32_t showing = showing_;
  Invoke([this, showing, step] {
    if (showing == showing_) (this->*step)();
  }, seconds);
}

// Needs at least one reward, since claiming and the callback are reached only through a shown
// reward. Raising showing_ comes first, so that timers left from an earlier showing are dropped
// and the ones set below belong to this one.
void OpenBoxScreen::StartOpenBox(std::vector<EventReward> rewards, std::shared_ptr<const hm::UIAtlas> atlas,
                                 const std::string& boxclose, const std::string& boxopen,
                                 std::function<void()> callback) {
  ++showing_;
  OpenDoneCallback = std::move(callback);
  if (hm::Widget* item = ItemRoot.Get()) item->SetAlpha(0.0f);
  for (auto [sprite, name] : {std::pair{boxClosed.Get(), &boxclose}, std::pair{boxOpened.Get(), &boxopen}}) {
    if (!sprite) continue;
    // A null atlas leaves each sprite on the atlas it already has; only the names change.
    if (atlas) sprite->SetAtlas(atlas);
    sprite->SetSpriteName(*name);
  }
  curRewards = std::move(rewards);
  Music(0.0f);
  claimEnabled = false;
  isPlayFirework = false;
  curRewardIndex = 0;
  sceneObject()->SetActive(true);
  if (hm::SceneObject* content = goContent.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(content);
    else content->SetActive(true);
    content->transform()->SetLocalScale({1, 1, 1});
  }
  if (boxClosed.Get()) boxClosed.Get()->sceneObject()->SetActive(true);
  if (boxOpened.Get()) boxOpened.Get()->sceneObject()->SetActive(false);
  Active(BoxLightEffect, true);
  Active(OpenEffect, false);
  After(0.7f, &OpenBoxScreen::StartShake);
}

void OpenBoxScreen::StartShake() { Trigger(boxClosedAnim, "Shake", kShakeSeconds, &OpenBoxScreen::ShakeDone); }

void OpenBoxScreen::ShakeDone() {
  if (boxClosed.Get()) boxClosed.Get()->sceneObject()->SetActive(false);
  Trigger(boxClosedAnim, "Idle", 0.0f, nullptr);
  Play(EffectID::Grenades_Explose, 0.25f);
  // Shown first: an animator on an inactive object would not take the trigger.
  if (boxOpened.Get()) boxOpened.Get()->sceneObject()->SetActive(true);
  Trigger(boxOpenedAnim, "Open", kOpenSeconds, &OpenBoxScreen::OpenDone);
  Active(OpenEffect, true);
}

void OpenBoxScreen::OpenDone() { After(0.5f, &OpenBoxScreen::Claim); }

void OpenBoxScreen::HideReward() { Trigger(itemShowAnim, "Idle", 0.0f, nullptr); }

// Brings out the reward at curRewardIndex, so it runs once per reward: first from OpenDone, then
// from OnBtnClaim. In the timed fallback the 0.25 seconds are added to kRiseSeconds so that
// ShowReward comes after HideReward has put the item back to "Idle".
void OpenBoxScreen::Claim() {
  After(0.25f, &OpenBoxScreen::HideReward);
  Trigger(boxOpenedAnim, "Get", 0.25f + kRiseSeconds, &OpenBoxScreen::ShowReward);
  Play(EffectID::GiftReiceve, 1.0f, 0.75f);
}

void OpenBoxScreen::ShowReward() {
  if (curRewardIndex < 0 || curRewardIndex >= static_cast<int32_t>(curRewards.size())) return;
  const EventReward& reward = curRewards[static_cast<std::size_t>(curRewardIndex)];
  if (hm::Widget* item = ItemRoot.Get()) item->SetAlpha(1.0f);
  if (hm::UISprite* icon = rewardIcon.Get()) {
    icon->SetSpriteName(BattleEventServices::Current().RewardSprite(reward.type));
    // Gun pieces are drawn at full size with the sub icon on; other types shrink to 0.45 with it
    // off.
    icon->transform()->SetLocalScale(reward.type == kGunPiece ? hm::Vector3{1, 1, 1} : hm::Vector3{0.45f, 0.45f, 1});
  }
  if (hm::UISprite* sub = rewardSubIcon.Get()) sub->sceneObject()->SetActive(reward.type == kGunPiece);
  if (hm::UILabel* n = rewardNumber.Get()) n->SetText("x" + std::to_string(reward.number));
  Trigger(itemShowAnim, "Show", kClaimShowSeconds, &OpenBoxScreen::ShowClaimBtn);
}

// Last step for each reward, and the only place where claiming is enabled. It also lets Update
// start the fireworks.
void OpenBoxScreen::ShowClaimBtn() {
  claimEnabled = true;
  if (hm::SceneObject* b = btnClaim.Get()) {
    if (auto* box = b->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(true);
  }
  isPlayFirework = true;
  deltaTimePlayFirework = 1.0f;
}

void OpenBoxScreen::Update() {
  if (!isPlayFirework) return;
  const float now = hm::Time::time();
  // lastTimePlayFirework holds the time before which no new firework may start, not the time of
  // the last one. A launch at 12.0 stores 13.0, so frames up to 13.0 are skipped. It is not reset
  // between rewards, so the spacing holds across a quick claim.
  if (now <= lastTimePlayFirework) return;
  PlayFirework();
  lastTimePlayFirework = now + deltaTimePlayFirework;
}

// Reuses the root's children in turn: with four of them the index goes 0, 1, 2, 3 and back to 0.
// The wrap is checked before use, so an index kept from a root with more children still lands on a
// valid one. With no root or no children the index stays as it is.
void LaunchFirework(hm::Transform* root, int32_t& index) {
  const std::size_t count = root ? root->childCount() : 0;
  if (count == 0) return;
  if (static_cast<std::size_t>(index) >= count) index = 0;
  hm::Transform* fx = root->GetChild(static_cast<std::size_t>(index));
  hm::Random& random = hm::Random::Engine();
  const float x = static_cast<float>(random.Range(-250, 250));
  const float y = static_cast<float>(random.Range(-200, 50));
  // The offset of 222 moves the random height from -200..50 to 22..272.
  fx->SetLocalPosition({x, y + 222.0f, 0.0f});
  // Switching the object off and on restarts an effect that is still active from its last turn.
  fx->sceneObject()->SetActive(false);
  fx->sceneObject()->SetActive(true);
  ++index;
}

void OpenBoxScreen::PlayFirework() {
  LaunchFirework(fireworkEffectRoot.Get(), fireworkIndex);
  ++fireworksPlayed;
  Play(EffectID::FireWork, 0.4f);
}

// Clearing claimEnabled first makes a second tap on the same reward do nothing. With two rewards,
// the first claim moves the index to 1 and calls Claim again; the second moves it to 2, which is
// past the end, and closes the screen after 0.35 seconds.
void OpenBoxScreen::OnBtnClaim() {
  if (!claimEnabled) return;
  claimEnabled = false;
  if (hm::SceneObject* b = btnClaim.Get()) {
    if (auto* box = b->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(false);
  }
  isPlayFirework = false;
  if (hm::Widget* item = ItemRoot.Get()) item->SetAlpha(0.0f);
  ++curRewardIndex;
  if (curRewardIndex < static_cast<int32_t>(curRewards.size())) {
    Claim();
    return;
  }
  Active(BoxLightEffect, false);
  After(0.35f, &OpenBoxScreen::Close);
}

void OpenBoxScreen::Close() {
  if (hm::SceneObject* content = goContent.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(content);
    else content->SetActive(false);
  }
  // Undoes the mute from StartOpenBox by setting full volume, not a remembered earlier level.
  Music(1.0f);
  // Taken first: the callback may open the screen again.
  std::function<void()> done = std::move(OpenDoneCallback);
  // A moved-from std::function may still hold something, so it is emptied explicitly. This has to
  // come before done(), or it would wipe a callback set by a new StartOpenBox call made inside it.
  OpenDoneCallback = nullptr;
  if (done) done();
}

// --- the clip events ---

void OpenBoxAnimEvent::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "openboxscreen", ctx, openboxscreen);
}

void OpenBoxAnimEvent::ShakeDone() {
  if (OpenBoxScreen* s = openboxscreen.Get()) s->ShakeDone();
}
void OpenBoxAnimEvent::OpenDone() {
  if (OpenBoxScreen* s = openboxscreen.Get()) s->OpenDone();
}
void OpenBoxAnimEvent::ShowReward() {
  if (OpenBoxScreen* s = openboxscreen.Get()) s->ShowReward();
}
// Despite the event's name this does not take a reward: it marks the end of the "Show" clip and
// enables the claim button.
void OpenBoxAnimEvent::ClaimReward() {
  if (OpenBoxScreen* s = openboxscreen.Get()) s->ShowClaimBtn();
}

// The strings are the event names the clips send, so they must stay in step with the clips,
// whatever the methods are called.
void OpenBoxAnimEvent::Register() {
  hm::ComponentRegistry::Register<OpenBoxAnimEvent>("OpenBoxAnimEvent");
  hm::Messages<OpenBoxAnimEvent>::On("ShakeDone", &OpenBoxAnimEvent::ShakeDone);
  hm::Messages<OpenBoxAnimEvent>::On("OpenDone", &OpenBoxAnimEvent::OpenDone);
  hm::Messages<OpenBoxAnimEvent>::On("ShowReward", &OpenBoxAnimEvent::ShowReward);
  hm::Messages<OpenBoxAnimEvent>::On("ClaimReward", &OpenBoxAnimEvent::ClaimReward);
}

}  // namespace VIrizuzu
