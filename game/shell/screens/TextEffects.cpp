/*
 * Turns wallet and item change events into floating notes, and animates two kinds of label. A
 * TextChangeEff with a centre object listens to HSystem: each event's amount is moved into
 * listEff, and Update takes out one entry at a time. ShowEntry passes gold and cash to the
 * particle numbers during a battle; otherwise it spawns a note whose own TextChangeEff draws the
 * entry through ShowOneEff. TweenNumber counts a label up from zero to the number it held, and
 * TextAnim cycles dots after a label's text.
 */
#include "game/shell/screens/TextEffects.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

namespace {

// The live event's atlas, loaded by the map's event button.
bool EventAtlasLoaded() {
  const GuiManager* gui = GuiManager::Existing();
  return gui && gui->uiAtlasEventCDN;
}
HSystem* Sys() { return HSystem::instance(); }

void Show(const hm::Ref<hm::UISprite>& sprite, bool on) {
  if (hm::UISprite* s = sprite.Get()) s->sceneObject()->SetActive(on);
}
}  // namespace

// ---- change notes ----

std::string TextChangeEff::AmountText(std::int32_t amount) {
  return (amount > 0 ? "+" : "") + HUtil::GetStringFormatNum(amount);
}

std::string TextChangeEff::BoostSprite(std::int32_t code) {
  static constexpr std::array<const char*, 8> kSprites = {"InfiBullet", "NoReload", "50Dam", "30Firerate",
                                                          "DoubleCash", "DoubleExp", "DoubleFatal", "NeverRepair"};
  // Code 1003 gives kind 3, "30Firerate"; 999 and 1008 fall outside the table and give the empty
  // name.
  const std::int32_t kind = code - kBoostBase;
  return kind >= 0 && kind < static_cast<std::int32_t>(kSprites.size()) ? kSprites[static_cast<std::size_t>(kind)]
                                                                         : "";
}

void TextChangeEff::Start() {
  // Only a component with a centre listens. One without it stays passive but can still draw a note
  // when ShowOneEff is called on it.
  if (goCen) Subscribe();
}

void TextChangeEff::Subscribe() {
  HSystem* sys = Sys();
  if (!sys || subscribed_) return;
  subscribed_ = true;
  // Removing first keeps a second activation from subscribing twice.
  for (ProfileEvent* e : {&sys->GamemoneyChange, &sys->PaymoneyChange, &sys->PvPMedalChange, &sys->BoostItemChange,
                          &sys->LazyEventTokensChange, &sys->SkinPartChange}) {
    e->UnsubscribeAll(this);
  }
  // The handlers keep a reference into HSystem, so they see the amount as it stands when the event
  // fires, and OnAmount can zero it in place.
  TextChangeAmounts& m = sys->textChangeAmounts;
  sys->GamemoneyChange.Subscribe(this, [this, &m] { OnAmount(m.gamemoney, kCash); });
  sys->PaymoneyChange.Subscribe(this, [this, &m] { OnAmount(m.paymoney, kGold); });
  sys->PvPMedalChange.Subscribe(this, [this, &m] { OnAmount(m.pvpmedal, kMedal); });
  sys->LazyEventTokensChange.Subscribe(this, [this, &m] { OnAmount(m.tokenamount, kToken); });
  // boostId is read when the event fires, so it has to be written together with boostAmount
  // beforehand; it becomes the type that later picks the icon.
  sys->BoostItemChange.Subscribe(this, [this] { OnAmount(boostAmount, boostId); });
  sys->SkinPartChange.Subscribe(this, [this] { OnSkinPart(); });
}

void TextChangeEff::OnDestroy() {
  // The handlers capture this component, so they must be gone before it is. HSystem may already
  // have been destroyed, hence the second check.
  if (!subscribed_) return;
  if (HSystem* sys = Sys()) {
    for (ProfileEvent* e : {&sys->GamemoneyChange, &sys->PaymoneyChange, &sys->PvPMedalChange,
                            &sys->BoostItemChange, &sys->LazyEventTokensChange, &sys->SkinPartChange}) {
      e->UnsubscribeAll(this);
    }
  }
}

void TextChangeEff::Queue(std::int32_t amount, std::string text, std::int32_t type) {
  // The entry takes its own copy of the position request, and the flag is then cleared, so a
  // request applies to one note only.
  listEff.emplace_back(amount, std::move(text), type, isShowAtPos, posShow);
  // Update waits until the frame count is past this value. A change queued on frame 100 shows on
  // frame 102 at the earliest, and another queued on frame 101 moves that to 103.
  timeDelayUpdate = hm::Time::frameCount() + 1;
  isShowAtPos = false;
}

void TextChangeEff::OnAmount(std::int32_t& amount, std::int32_t type) {
  const std::int32_t value = amount;
  if (value == 0) return;
  // The amount is cleared at its source, so raising the event again without a new change finds
  // zero and queues nothing.
  amount = 0;
  Queue(value, AmountText(value), type);
}

void TextChangeEff::OnSkinPart() {
  const std::int32_t value = skinpartamount;
  if (value == 0) return;
  skinpartamount = 0;
  std::string text = ShellServices::Current().SkinName(gunid, skinid);
  // A gain of 3 reads "3x" and the skin's name; a loss shows the name alone.
  if (value > 0) text = std::to_string(value) + "x " + text;
  Queue(value, std::move(text), kSkinPart);
}

void TextChangeEff::Update() {
  // The frame that brings the counter to zero or below still returns. With a 0.25 delay and
  // 0.1-second frames, three frames count down and the fourth shows the next entry.
  if (delayCounter > 0.0f) {
    delayCounter -= hm::Time::deltaTime();
    return;
  }
  if (listEff.empty() || hm::Time::frameCount() <= timeDelayUpdate) return;
  // Copied, because pop_front destroys the element that front() refers to.
  const TextChangeEffInfo entry = listEff.front();
  listEff.pop_front();
  delayCounter = DELAY_PER_EFF;
  ShowEntry(entry);
}

void TextChangeEff::ShowEntry(const TextChangeEffInfo& entry) {
  const HSystem* sys = Sys();
  if (sys && sys->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE) {
    // Only gold and cash have a particle number: -50 gold goes out as kSubGold, still with its
    // sign. Other types leave kind at -1 and are dropped during a battle, since their entry has
    // already left the queue.
    std::int32_t kind = -1;
    if (entry.pricetype == kGold) kind = entry.value < 0 ? kSubGold : kAddGold;
    if (entry.pricetype == kCash) kind = entry.value < 0 ? kSubMoney : kAddMoney;
    if (kind >= 0) ShellServices::Current().PlayParticleNumber(kind, entry.value);
    return;
  }
  hm::SceneObject* centre = goCen.Get();
  if (!centre) return;
  hm::SceneObject* note = nullptr;
  // The scene's pool gives the note (or none); without a pool it is drawn here.
  if (!ShellWorldServices::Current().SpawnFromEffectPool(*world(), kNotePath, note)) {
    if (auto source = hm::Template::Load(kNotePath)) note = source->Instantiate(*world(), transform()->parent());
  }
  // The drawing is done by the component inside the spawned note, not by this one, which only
  // supplies the centre position.
  TextChangeEff* eff = note ? note->GetComponentInChildren<TextChangeEff>(true) : nullptr;
  if (!eff) return;
  note->transform()->SetLocalScale(hm::Vector3::One());
  eff->ShowOneEff(entry.info, entry.pricetype, centre->transform()->position(), 1.0f, entry.isShowAtPos,
                  entry.posShow);
}

void TextChangeEff::ShowOneEff(const std::string& info, std::int32_t typeIcon, hm::Vector3 pos, float dir,
                               bool atPos, hm::Vector3 shownAt) {
  hm::SceneObject* note = GOEff.Get();
  if (!note) return;
  // A requested position replaces x and y only; depth stays that of the centre, so the note keeps
  // its place in front of or behind other objects.
  const hm::Vector3 start{atPos ? shownAt.x : pos.x, atPos ? shownAt.y : pos.y, pos.z};
  note->transform()->SetPosition(start);
  note->SetActive(true);
  std::string text = info;
  // A note from the pool may still show the icon of its last use, so all six are hidden before one
  // is chosen.
  for (const auto* icon : {&iconGame, &iconPay, &iconMedal, &iconBoost, &iconToken, &iconskinpart}) Show(*icon, false);
  // Shared by boosts, aid kits and grenades, which use one icon widget. An empty name keeps the
  // sprite it has. The sprite is set before the widget is sized, and the result is then shown at
  // half scale.
  const auto boost = [this](const std::string& sprite) {
    hm::UISprite* icon = iconBoost.Get();
    if (!icon) return;
    icon->sceneObject()->SetActive(true);
    if (!sprite.empty()) icon->SetSpriteName(sprite);
    icon->MakePixelPerfect();
    icon->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  };
  switch (typeIcon) {
    case kGold: Show(iconPay, true); break;
    case kCash: Show(iconGame, true); break;
    case kMedal: Show(iconMedal, true); break;
    case kAidKit: boost("ItemAID"); break;
    case kGrenade: boost("ItemGra"); break;
    case kToken:
      Show(iconToken, true);
      // The event sprite's name is set only once its atlas is loaded; until then the icon keeps
      // its current sprite.
      if (hm::UISprite* token = iconToken.Get(); token && EventAtlasLoaded()) {
        token->SetSpriteName("EventToken");
      }
      break;
    case kSkinPart: Show(iconskinpart, true); break;
    default: {
      // Every code without a case above lands here. 1004 shows the "DoubleCash" icon without text,
      // while 1002 keeps its amount beside "50Dam".
      const std::int32_t kind = typeIcon - kBoostBase;
      boost(BoostSprite(typeIcon));
      // Boosts that are on or off carry no amount worth reading.
      if (kind == 0 || kind == 1 || kind == 4 || kind == 7) text.clear();
      break;
    }
  }
  if (hm::UILabel* label = textlb.Get()) label->SetText(text);
  // A reused note may still be moving; two tweens would fight over its position.
  tween.Kill();
  // With the defaults, 10 units at speed 1 take 10 seconds. A zero or negative speed gives a
  // duration of 0 instead of a division by zero or a negative time.
  const float seconds = speed > 0.0f ? lenghtMove / speed : 0.0f;
  tween = hm::Tweens::Move(*note->transform(), {start.x, start.y + lenghtMove * dir, start.z}, seconds);
  if (hm::AlphaTween* fade = tweenAlphaShow.Get()) {
    fade->SetEnabled(true);
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

// A key missing from the data keeps the field's current value, so the defaults in the class hold
// unless overridden.
void TextChangeEff::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "GOEff", ctx, GOEff);
  hm::ReadRef(props, "textlb", ctx, textlb);
  hm::ReadRef(props, "iconGame", ctx, iconGame);
  hm::ReadRef(props, "iconPay", ctx, iconPay);
  hm::ReadRef(props, "iconMedal", ctx, iconMedal);
  hm::ReadRef(props, "iconBoost", ctx, iconBoost);
  hm::ReadRef(props, "iconToken", ctx, iconToken);
  hm::ReadRef(props, "iconskinpart", ctx, iconskinpart);
  hm::ReadRef(props, "tweenAlphaShow", ctx, tweenAlphaShow);
  hm::ReadRef(props, "goCen", ctx, goCen);
  speed = props.value("speed", speed);
  lenghtMove = props.value("lenghtMove", lenghtMove);
  DELAY_PER_EFF = props.value("DELAY_PER_EFF", DELAY_PER_EFF);
}

// ---- counting label ----

void TweenNumber::Awake() {
  if (!label) label = sceneObject()->GetComponent<hm::UILabel>();
}

void TweenNumber::Play(const std::string& code) {
  // The count runs only if the character at indexCode exists and is not '0'. With indexCode 2,
  // "0010" plays and "0100" does not.
  const bool flagged = indexCode >= 0 && static_cast<std::size_t>(indexCode) < code.size() &&
                       code[static_cast<std::size_t>(indexCode)] != '0';
  hm::UILabel* l = label.Get();
  if (!flagged || !l || !sceneObject()->activeInHierarchy()) return;
  const std::string& text = l->text();
  std::int32_t parsed = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be one plain integer. "1200" is accepted; "1,200" stops at the comma, so
  // the label is left untouched, as it is for empty or overflowing text.
  if (err != std::errc() || end != text.data() + text.size() || text.empty()) return;
  curNum = parsed;
  // The number is already saved in curNum, so the label can stay blank during the delay.
  l->SetText("");
  StartRoutine(Count());
}

hm::Routine TweenNumber::Count() {
  co_await hm::WaitSeconds{delay};
  ShellWorldServices::Current().PlayEffect(kSoundTitTitTit);
  // An earlier count is finished and removed first. desNum is zeroed only afterwards, so the old
  // tween cannot leave its end value as the new starting point.
  tweenNum.Complete();
  tweenNum.Kill();
  desNum = 0.0f;
  // The tween's callbacks test this reference on each call, because the component may be destroyed
  // while the tween is still running.
  hm::Ref<TweenNumber> self(this);
  tweenNum = hm::Tweens::To([self] { return self ? self->desNum : 0.0f; },
                            [self](float v) { if (self) self->desNum = v; }, static_cast<float>(curNum), dur)
                 .SetTarget(this)
                 .OnUpdate([self] {
                   if (self && self->label) {
                     self->label->SetText(HUtil::GetStringFormatNum(static_cast<std::int32_t>(self->desNum)));
                   }
                 })
                 .OnComplete([self] {
                   // The last text comes from the integer, not from desNum: a float cannot hold
                   // every integer above 16,777,216, so 16,777,217 would otherwise end one short.
                   if (self && self->label) self->label->SetText(HUtil::GetStringFormatNum(self->curNum));
                 });
}

void TweenNumber::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  delay = props.value("delay", delay);
  dur = props.value("dur", dur);
  indexCode = props.value("indexCode", indexCode);
}

// ---- dots ----

void TextAnim::Awake() {
  if (!label) label = sceneObject()->GetComponent<hm::UILabel>();
  // Taken once. FixedUpdate rebuilds the label from this copy, so text set on the label later is
  // overwritten; change originalText instead.
  if (label) originalText = label->text();
}

void TextAnim::FixedUpdate() {
  if (hm::UILabel* l = label.Get()) {
    static constexpr std::array<const char*, 4> kDots = {" .", " ..", " ...", " ...."};
    l->SetText(originalText + kDots[static_cast<std::size_t>(counter / 10)]);
  }
  // Keeps counter within 0 to 39, so counter / 10 stays a valid index from 0 to 3. Each dot
  // pattern lasts ten fixed steps, and 40 would read past the table.
  counter = counter >= 39 ? 0 : counter + 1;
}

void RegisterTextEffects() {
  hm::ComponentRegistry::Register<TextChangeEff>("TextChangeEff");
  hm::ComponentRegistry::Register<TweenNumber>("TweenNumber");
  hm::ComponentRegistry::Register<TextAnim>("TextAnim");
}

}  // namespace VIrizuzu
