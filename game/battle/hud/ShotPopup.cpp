/*
 * Shows shot and kill pop-ups, number headlines and the combo counter. CreateShotEffect queues a
 * request by kind, Update releases queued ones with a gap between them, and CreateShotEffect2
 * turns each into a copied template or a digit headline, with sounds and quest counts for some
 * kinds. The copies carry a HudFloat, which moves, fades and finally destroys them. The pop-up and
 * the combo are reached through Current, which gives null until Init or ShowMe, or Start for the
 * combo, has run.
 */
#include "game/battle/hud/ShotPopup.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/HudRules.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/battle/BattleQuestReports.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

constexpr int32_t kDailyCritical = 12, kDailyMultikill = 20, kDailyMegakill = 30;
constexpr float kKillSoundDelay = 1.0f;
constexpr float kKillSoundVolume = 0.75f;
constexpr float kPopupSeconds = 1.0f;
constexpr float kPopupRise = 60.0f;

hm::Ref<ShotPopup> g_popup;
hm::Ref<Combo> g_combo;

void DailyQuest(int32_t kind) {
  HSystem* sys = HSystem::instance();
  // Exactly one of the two receives the count: the inventory service when it exists, otherwise the
  // battle's own reports.
  if (sys && sys->inventoryServices) sys->inventoryServices->DailyQuestCounter(kind);
  else BattleQuestReports::Current().Daily(kind);
}

void PlayKillSound(EffectID id) {
  if (SoundManager* sound = SoundManager::instance()) {
    sound->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(id)), kKillSoundDelay, kKillSoundVolume);
  }
}

}  // namespace

// --- HudFloat ---

void HudFloat::Update() {
  const float dt = hm::Time::deltaTime();
  age += dt;
  // Velocity is updated before the position, so gravity already acts on the first step.
  velocity.y += gravity * dt;
  transform()->SetLocalPosition(transform()->localPosition() + velocity * dt);
  // A straight fade: with a duration of 1, an age of 0.25 leaves alpha 0.75. A duration of zero
  // avoids the division, gives alpha 0 and ends the object on its first update.
  const float left = duration > 0.0f ? std::max(0.0f, 1.0f - age / duration) : 0.0f;
  SetAlpha(left);
  if (age >= duration) world()->Destroy(sceneObject());
}

void HudFloat::SetAlpha(float alpha) {
  // The widget list holds raw pointers, so it is only good while the stamp is unchanged. Comparing
  // stamps avoids walking the children every frame; a changed stamp rebuilds the list before any
  // pointer is used.
  const std::uint64_t shape = hm::SceneObject::ShapeStamp();
  if (widgetsShape_ != shape) {
    widgets_.clear();
    sceneObject()->EachInChildren<hm::Widget>(true, [this](hm::Widget& w) { widgets_.push_back(&w); });
    widgetsShape_ = shape;
  }
  for (hm::Widget* w : widgets_) w->SetAlpha(alpha);
}

void HudFloat::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  duration = props.value("duration", duration);
  gravity = props.value("gravity", gravity);
}

// --- ShotPopupBonus ---

void ShotPopupBonus::SetAmount(int32_t amount) {
  // Amounts below 1 clear the text and hide the icon, since a copied template could otherwise show
  // its sample contents.
  if (amount < 1) {
    if (Amount) Amount->SetText("");
    if (cashicon) cashicon->SetActive(false);
    return;
  }
  if (Amount) Amount->SetText("+" + std::to_string(amount));
  if (cashicon) cashicon->SetActive(true);
}

void ShotPopupBonus::OnFinishMove() { world()->Destroy(sceneObject()); }

void ShotPopupBonus::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Amount", ctx, Amount);
  hm::ReadRef(props, "cashicon", ctx, cashicon);
}

// --- ParNumControler ---

hm::SceneObject* ParNumControler::HeadlineOf(ePopup type) const {
  // Kinds without a headline give null, which Emit ignores.
  switch (type) {
    case ePopup::MultiKill: return multiKill.Get();
    case ePopup::MegaKill: return megaKill.Get();
    case ePopup::ShotOffHat: return shotoffhat.Get();
    case ePopup::ShotOffShield: return shotoffshield.Get();
    case ePopup::SubMoney: return subMoney.Get();
    case ePopup::SubGold: return subGold.Get();
    case ePopup::AddMoney: return addMoney.Get();
    case ePopup::AddGold: return addGold.Get();
    default: return nullptr;
  }
}

void ParNumControler::Emit(hm::SceneObject* source, hm::Vector3 at, float size, hm::Color color) {
  if (!source) return;
  // The source is a template and stays as it is; only the copy is moved, coloured and later
  // destroyed.
  hm::SceneObject* copy = world()->Instantiate(*source, transform());
  copy->SetActive(true);
  copy->transform()->SetLocalPosition(at);
  copy->transform()->SetLocalScale({size, size, 1.0f});
  for (hm::Widget* w : copy->GetComponentsInChildren<hm::Widget>(true)) w->SetColor(color);
  auto* f = copy->GetComponent<HudFloat>();
  // A template may bring its own HudFloat, whose gravity then stays in force; velocity and
  // duration are overwritten either way.
  if (!f) f = copy->AddComponent<HudFloat>();
  f->velocity = Velocity;
  f->duration = Duration;
}

void ParNumControler::Play(ePopup type, int32_t value) {
  // The list describes the latest call only.
  lastEmitted.clear();
  // The digit slots follow from Space: with 10 they lie at x = 10, 20 and 30, while the first slot
  // keeps its own position.
  charPos2.x = Space;
  charPos3.x = 2 * Space;
  charPos4.x = 3 * Space;
  const bool bigHeadline = type == ePopup::MultiKill || type == ePopup::MegaKill || type == ePopup::ShotOffHat ||
                           type == ePopup::ShotOffShield;
  const bool moneyHeadline = type == ePopup::SubMoney || type == ePopup::SubGold || type == ePopup::AddMoney ||
                             type == ePopup::AddGold;
  if (bigHeadline || moneyHeadline) {
    // -1 in the digit field marks the headline's record.
    lastEmitted.push_back({-1, type, charPos1, bigHeadline ? ParSize * 10.0f : 0.5f});
    // Template objects carry their own pixel size; the size factor stays in the record.
    Emit(HeadlineOf(type), charPos1, 1.0f, hm::Color::White());
  }
  const std::array<int32_t, 4> digits = HudRules::PopupDigits(value);
  // Only the two multiple-kill headlines push the digits aside by TextOffset.
  const hm::Vector3 shift = (type == ePopup::MultiKill || type == ePopup::MegaKill) ? TextOffset : hm::Vector3{};
  const std::array<hm::Vector3, 4> at = {charPos1 + shift, charPos2 + shift, charPos3 + shift, charPos4 + shift};
  // Units first, as the particles were emitted.
  for (int i = 3; i >= 0; --i) {
    const int32_t d = digits[static_cast<std::size_t>(i)];
    lastEmitted.push_back({d, type, at[static_cast<std::size_t>(i)], ParSize * 0.7f});
    hm::SceneObject* source =
        static_cast<std::size_t>(d) < numParticles.size() ? numParticles[static_cast<std::size_t>(d)].Get() : nullptr;
    Emit(source, at[static_cast<std::size_t>(i)], 1.0f, ParColor);
  }
}

void ParNumControler::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "megaKill", ctx, megaKill);
  hm::ReadRef(props, "multiKill", ctx, multiKill);
  hm::ReadRef(props, "subMoney", ctx, subMoney);
  hm::ReadRef(props, "subGold", ctx, subGold);
  hm::ReadRef(props, "addMoney", ctx, addMoney);
  hm::ReadRef(props, "addGold", ctx, addGold);
  hm::ReadRef(props, "shotoffhat", ctx, shotoffhat);
  hm::ReadRef(props, "shotoffshield", ctx, shotoffshield);
  hm::ReadRefs(props, "numParticles", ctx, numParticles);
  Duration = props.value("Duration", Duration);
  Space = props.value("Space", Space);
  ParSize = props.value("ParSize", ParSize);
  // Taken only as an array of exactly three entries; otherwise the velocity already set stays.
  if (const auto it = props.find("Velocity"); it != props.end() && it->is_array() && it->size() == 3) {
    Velocity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
}

// --- ShotPopup ---

ShotPopup* ShotPopup::Current() { return g_popup.Get(); }

void ShotPopup::Init() {
  // Init drops waiting pop-ups as well as the timers, whereas ShowMe resets only the timers and so
  // keeps what is queued.
  listTime.fill(0.0f);
  for (auto& queue : dicListShotInfo) queue.reset();
  g_popup = this;
}

void ShotPopup::ShowMe() {
  transform()->SetLocalPosition({});
  listTime.fill(0.0f);
  g_popup = this;
}

void ShotPopup::OnDestroy() {
  // Another pop-up may have registered itself since, and destroying this one must not clear that
  // reference.
  if (g_popup.Get() == this) g_popup = nullptr;
}

std::size_t ShotPopup::Waiting(ePopup kind) const {
  // A kind outside the table, or one whose queue was never created, counts as nothing waiting.
  const auto k = static_cast<std::size_t>(kind);
  return k < dicListShotInfo.size() && dicListShotInfo[k] ? dicListShotInfo[k]->size() : 0;
}

void ShotPopup::CreateShotEffect(ePopup value, hm::Vector3 pos, int32_t number) {
  const auto k = static_cast<int32_t>(value);
  // Checked while still signed, so a negative kind is rejected before it is turned into an index.
  if (k < 0 || k >= kKinds) {
    hm::LogError("ShotPopup: no queue for pop-up kind " + std::to_string(k));
    return;
  }
  auto& queue = dicListShotInfo[static_cast<std::size_t>(k)];
  if (!queue) queue.emplace();
  // Each queue holds a single kind, so this count is non-zero only in the two head-shot queues.
  // The cap therefore applies to each of them separately, and further head shots are dropped while
  // it is reached.
  const auto heads = std::count_if(queue->begin(), queue->end(), [](const ShotPopupInfo& i) {
    return i.value == ePopup::HeadShort10 || i.value == ePopup::HeadShort20;
  });
  if (heads >= HudRules::kHeadShotQueueCap) return;
  queue->push_back({value, pos + addPos, number});
}

void ShotPopup::Update() {
  const float dt = hm::Time::deltaTime();
  for (std::size_t k = 0; k < static_cast<std::size_t>(kKinds); ++k) {
    // The timer also runs while the queue is empty. After a quiet spell the first pop-up appears
    // on the next update, and the rest of a burst follows one at a time, each after more than the
    // gap. Kinds do not wait for each other.
    listTime[k] += dt;
    auto& queue = dicListShotInfo[k];
    if (!queue || queue->empty() || listTime[k] <= HudRules::kPopupGapSeconds) continue;
    // Copied by value, because pop_front destroys the queue's entry.
    const ShotPopupInfo info = queue->front();
    queue->pop_front();
    listTime[k] = 0.0f;
    CreateShotEffect2(info.value, info.pos, info.number);
  }
}

// Copies a template and sends it upwards. placedLike lends its local position and scale, so
// several templates can appear in one common spot; null means the template's own placement.
void ShotPopup::CopyOf(hm::SceneObject* source, const hm::SceneObject* placedLike, int32_t number) {
  if (!source) return;
  hm::Transform* parent = ShotBonus ? ShotBonus->transform() : transform();
  hm::SceneObject* copy = world()->Instantiate(*source, parent);
  const hm::Transform* like = (placedLike ? placedLike : source)->transform();
  copy->transform()->SetLocalPosition(like->localPosition());
  copy->transform()->SetLocalScale(like->localScale());
  copy->SetActive(true);
  // Kinds that pass 0 end up with an empty amount and no cash icon.
  if (auto* bonus = copy->GetComponent<ShotPopupBonus>()) bonus->SetAmount(number);
  auto* f = copy->GetComponent<HudFloat>();
  if (!f) f = copy->AddComponent<HudFloat>();
  f->velocity = {0, kPopupRise, 0};
  f->duration = kPopupSeconds;
}

void ShotPopup::CreateShotEffect2(ePopup value, hm::Vector3 pos, int32_t number) {
  (void)pos;
  const auto k = static_cast<std::size_t>(value);
  // Counts requests that reach this point, even if no template is set for the kind.
  if (k < shownCount.size()) ++shownCount[k];
  // The bounds check lets the fixed indices below give null when the list is shorter, and CopyOf
  // ignores null.
  auto particle = [this](std::size_t i) -> hm::SceneObject* {
    return i < listParticleSystem.size() ? listParticleSystem[i].Get() : nullptr;
  };
  switch (value) {
    case ePopup::HeadShort10:
    case ePopup::HeadShort20: CopyOf(HeadShot.Get(), nullptr, number); return;
    case ePopup::Fatal:
      CopyOf(particle(2), nullptr, 0);
      DailyQuest(kDailyCritical);
      return;
    case ePopup::MultiKill:
      // Only the headline depends on the controller; the sound and the quest count happen without
      // it too.
      if (parNumControler) parNumControler->Play(value, number);
      PlayKillSound(EffectID::MultiKill);
      DailyQuest(kDailyMultikill);
      return;
    case ePopup::MegaKill:
      if (parNumControler) parNumControler->Play(value, number);
      PlayKillSound(EffectID::MegaKill);
      DailyQuest(kDailyMegakill);
      return;
    case ePopup::ShotOffHat:
    case ePopup::ShotOffShield:
      if (parNumControler) parNumControler->Play(value, number);
      return;
    case ePopup::ArmShot: CopyOf(ArmShot.Get(), nullptr, number); return;
    case ePopup::LegShot: CopyOf(LegShot.Get(), nullptr, number); return;
    case ePopup::BodyShot: CopyOf(BodyShot.Get(), nullptr, number); return;
    case ePopup::HeadKill: CopyOf(HeadKill.Get(), nullptr, number); return;
    case ePopup::MultiKillWorldOps: CopyOf(MultiKillWorldOps.Get(), nullptr, number); return;
    case ePopup::ForcedDead: CopyOf(particle(11), nullptr, 0); return;
    case ePopup::HeadKillWorldOps: CopyOf(HeadKillWorldOps.Get(), HeadKillWorldOps.Get(), number); return;
    // The versus kinds borrow the placement of HeadKillWorldOps, so they all appear where that
    // template stands.
    case ePopup::ShotPVP: CopyOf(ShotPVP.Get(), HeadKillWorldOps.Get(), number); return;
    case ePopup::HeadShotPVP: CopyOf(HeadShotPVP.Get(), HeadKillWorldOps.Get(), number); return;
    case ePopup::KillPVP: CopyOf(KillPVP.Get(), HeadKillWorldOps.Get(), number); return;
    case ePopup::HeadKillPVP: CopyOf(HeadKillPVP.Get(), HeadKillWorldOps.Get(), number); return;
    default: return;
  }
}

void ShotPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "parNumControler", ctx, parNumControler);
  hm::ReadRefs(props, "listParticleSystem", ctx, listParticleSystem);
  hm::ReadRef(props, "ShotBonus", ctx, ShotBonus);
  hm::ReadRef(props, "HeadShot", ctx, HeadShot);
  hm::ReadRef(props, "HeadKill", ctx, HeadKill);
  hm::ReadRef(props, "HeadKillWorldOps", ctx, HeadKillWorldOps);
  hm::ReadRef(props, "MultiKillWorldOps", ctx, MultiKillWorldOps);
  hm::ReadRef(props, "ArmShot", ctx, ArmShot);
  hm::ReadRef(props, "LegShot", ctx, LegShot);
  hm::ReadRef(props, "BodyShot", ctx, BodyShot);
  hm::ReadRef(props, "ShotPVP", ctx, ShotPVP);
  hm::ReadRef(props, "HeadShotPVP", ctx, HeadShotPVP);
  hm::ReadRef(props, "KillPVP", ctx, KillPVP);
  hm::ReadRef(props, "HeadKillPVP", ctx, HeadKillPVP);
}

// --- Combo ---

Combo* Combo::Current() { return g_combo.Get(); }

void Combo::Start() {
  g_combo = this;
  // Must be read before the label is made transparent below. Read afterwards, the base colour
  // would have alpha 0 and PlusCombo would restore an invisible label.
  if (kills) baseNumberColor = baseKillsColor = kills->color();
  maxCombo = 0;
  currentCombo = 0;
  if (kills) kills->SetAlpha(0.0f);
  // Any negative time means that no run is going; Update then returns at once.
  currentTimeCombo = std::numeric_limits<float>::lowest();
}

void Combo::PlusCombo() {
  if (!kills) return;
  currentCombo = static_cast<uint8_t>(currentCombo + 1);
  maxCombo = std::max<int32_t>(maxCombo, currentCombo);
  // Each kill restarts the window, so a run lasts as long as the pause between kills stays under
  // timeCombo.
  currentTimeCombo = 0.0f;
  alphaNumberColor = baseNumberColor.a;
  // Also brings back the alpha that Start or Clear set to 0.
  kills->SetColor(baseKillsColor);
  kills->SetText("x" + std::to_string(currentCombo));
  visible = false;
  alphaKillsColor = baseKillsColor.a;
  changeValue = true;
}

// Does not clear by itself: it moves the timer to its limit, and the next Update clears the run.
void Combo::EndCombo() { currentTimeCombo = timeCombo; }

void Combo::Update() {
  if (currentTimeCombo < 0.0f) return;  // no run going
  currentTimeCombo += hm::Time::deltaTime();
  if (currentTimeCombo >= timeCombo) Clear();
}

void Combo::Clear() {
  // maxCombo is left alone, so the best run outlives the current one.
  currentCombo = 0;
  currentTimeCombo = std::numeric_limits<float>::lowest();
  if (kills) kills->SetAlpha(0.0f);
}

void Combo::OnDestroy() {
  if (g_combo.Get() == this) g_combo = nullptr;
}

void Combo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "kills", ctx, kills);
  timeCombo = props.value("timeCombo", timeCombo);
}

// --- controllers ---

hm::SceneObject* ShotPopupController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  // The component is looked up in the new screen before the base Init runs, so the reference and
  // the emptied queues are ready by then.
  shotPopup = screen->GetComponentInChildren<ShotPopup>(true);
  if (ShotPopup* p = shotPopup.Get()) p->Init();
  return GuiController::Init();
}

void ShotPopupController::Show(const ScreenParams& params) {
  // Position and timers are reset before the base class shows the screen.
  if (ShotPopup* p = shotPopup.Get()) p->ShowMe();
  GuiController::Show(params);
}

hm::SceneObject* ComboController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  combo = screen->GetComponentInChildren<Combo>(true);
  return GuiController::Init();
}

void RegisterShotPopupComponents() {
  hm::ComponentRegistry::Register<HudFloat>("HudFloat");
  hm::ComponentRegistry::Register<ShotPopupBonus>("ShotPopupBonus");
  hm::ComponentRegistry::Register<ParNumControler>("ParNumControler");
  hm::ComponentRegistry::Register<ShotPopup>("ShotPopup");
  hm::ComponentRegistry::Register<Combo>("Combo");
  hm::ComponentRegistry::Register<ShotPopupController>("ShotPopupController");
  hm::ComponentRegistry::Register<ComboController>("ComboController");
  // Binds the message name to the method, so a sender needs only the string; the two must stay in
  // step.
  hm::Messages<ShotPopupBonus>::On("OnFinishMove", &ShotPopupBonus::OnFinishMove);
}

}  // namespace VIrizuzu
