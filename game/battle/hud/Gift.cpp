/*
 * Carries a reward drop from the moment it falls until it is paid. CreateGift queues the row with
 * its point, Update takes one out per kShowEvery, and CreateGiftText hangs it on a pooled marker.
 * When the marker reports back through the GetRewardFormGift message, the row moves to waiting_,
 * and GetGift pays it once its time is up. A row has one holder at a time (queue, marker or
 * waiting_), which lets CreditAll empty all three without paying twice. Text3D draws the amounts
 * and gives itself back to Gift when it has faded.
 */
#include "game/battle/hud/Gift.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/battle/hud/GiftCredit.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/SceneUtilities.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kQuestBonus = 29;
constexpr std::int32_t kIconToken = 4, kIconFrankenstein = 5;
constexpr float kEffectSeconds = 2.0f;

// Without a battle this is false, so drops then take the ground ray and the ordinary effect list.
bool InARMission() {
  const Gameplay* battle = Gameplay::Existing();
  return battle && battle->missionType == MissionType::AR;
}

// The default icon of -1 also stops the payment: GetGift returns on it before crediting, so a new
// kind needs a case in LookOf to be paid as well as shown.
struct DropLook {
  std::int32_t icon = -1;
  hm::Color color = hm::Color::White();
};

// The floating text of a dropped kind; icon -1: the kind shows nothing.
DropLook LookOf(eTypeGiftReward kind) {
  switch (kind) {
    case eTypeGiftReward::GameMoney: return {0, {0.0f, 1.0f, 0.0f, 1.0f}};
    case eTypeGiftReward::PayMoney: return {1, {1.0f, 222.0f / 255.0f, 0.0f, 1.0f}};
    case eTypeGiftReward::Grenades: return {2, {0.0f, 1.0f, 1.0f, 1.0f}};
    case eTypeGiftReward::AidKit: return {3, {1.0f, 0.0f, 0.0f, 1.0f}};
    case eTypeGiftReward::Event: return {kIconToken, hm::Color::White()};
    case eTypeGiftReward::CrossbowPiece: return {7, hm::Color::White()};
    case eTypeGiftReward::CrossbowArrow: return {8, hm::Color::White()};
    default: return {};
  }
}

}  // namespace

// ---------------------------------------------------------------- the floating text

void Text3D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "label", ctx, label);
  hm::ReadRef(props, "icon", ctx, icon);
  if (const auto it = props.find("icons"); it != props.end() && it->is_array()) {
    icons.clear();
    // A non-string entry still takes a slot, as an empty name, because icons are addressed by
    // position and a skipped entry would shift the later ones.
    for (const auto& name : *it) icons.push_back(name.is_string() ? name.get<std::string>() : std::string());
  }
}

void Text3D::RemapRefs(const hm::RefRemap& remap) {
  label = remap.Map(label.Get());
  icon = remap.Map(icon.Get());
}

void Text3D::Init(const std::string& text, hm::Vector3 at, hm::Color color, std::int32_t iconIndex) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
  posWorld = at;
  labelColor = color;
  timeUp = 1.0f;
  hm::UISprite* sprite = icon.Get();
  // The sprite's atlas is noted on the first Init, before the token branch below can replace it; a
  // later note could take the event's atlas for the icon's own.
  if (sprite && !iconAtlasTaken_) {
    iconAtlas_ = sprite->atlas();
    iconAtlasTaken_ = true;
  }
  if (sprite && sprite->atlas() != iconAtlas_) sprite->SetAtlas(iconAtlas_);
  if (sprite) sprite->sceneObject()->SetActive(iconIndex >= 0);
  if (sprite && iconIndex >= 0) {
    // An index past the list falls back to the first name: with 9 names, index 10 gives icons[0].
    // An empty list leaves the sprite name as it was.
    const std::size_t index = static_cast<std::size_t>(iconIndex) < icons.size() ? static_cast<std::size_t>(iconIndex) : 0;
    if (!icons.empty()) sprite->SetSpriteName(icons[index]);
    // Set again for each icon, since the Frankenstein branch below uses another offset and a
    // pooled copy would keep it.
    sprite->transform()->SetLocalPosition({45.0f, 5.0f, 0.0f});
    const auto tokenColor = iconIndex == kIconToken ? BattleEventServices::Current().EventTokenColor() : std::nullopt;
    if (tokenColor) {
      // The event's colour replaces the one passed in, even when there is no event atlas to draw
      // the token from.
      labelColor = *tokenColor;
      const GuiManager* gui = GuiManager::Existing();
      if (gui && gui->uiAtlasEventCDN) {
        sprite->SetAtlas(gui->uiAtlasEventCDN);
        sprite->SetSpriteName("EventToken");
      }
    } else if (iconIndex == kIconFrankenstein) {
      sprite->transform()->SetLocalPosition({26.0f, 7.0f, 0.0f});
    }
  }
  Place();
}

// Projects the anchor afresh, so the text stays on its world point while the camera turns. If the
// projection fails, the position is left alone and the alpha goes to 0; otherwise the time left is
// the alpha, 0.4 s giving 40% opacity.
void Text3D::Place() {
  hm::Vector3 hud;
  const bool seen = ProjectToHud(posWorld, hud);
  if (seen) transform()->SetLocalPosition({hud.x, hud.y, 0.0f});
  if (hm::UILabel* l = label.Get()) {
    hm::Color c = labelColor;
    c.a = seen ? std::clamp(timeUp, 0.0f, 1.0f) : 0.0f;
    l->SetColor(c);
  }
}

void Text3D::Update() {
  if (timeUp <= 0.0f) return;
  timeUp -= hm::Time::deltaTime();
  // The rise counts frames, not seconds: over the one-second life it comes to about 0.9 units at
  // 60 frames per second and 0.45 at 30.
  posWorld.y += kRisePerFrame;
  Place();
  if (timeUp > 0.0f) return;
  // Spawn makes the text a child of Gift, so its owner is found among the parents; a text placed
  // elsewhere just goes inactive.
  if (Gift* owner = sceneObject()->GetComponentInParent<Gift>(true)) owner->Despawn(sceneObject());
  else sceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- the drop service

void Gift::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "giftPool", ctx, giftPool);
  hm::ReadRefs(props, "items", ctx, items);
  const auto paths = [&props](const char* key, std::vector<std::string>& out) {
    if (const auto it = props.find(key); it != props.end() && it->is_array()) {
      out.clear();
      for (const auto& p : *it) out.push_back(p.is_string() ? p.get<std::string>() : std::string());
    }
  };
  paths("strEffects", strEffects);
  paths("strEffects_AR", strEffects_AR);
}

void Gift::Start() {
  listGiftReward.clear();
  listPosGiftReward.clear();
  dicEffects.clear();
  dicEffects_AR.clear();
  EffectPoolManager* effects = EffectPoolManager::instance();
  // Entry i becomes the effect of the kind whose value is i, so the property list must follow the
  // order of the enum. Empty paths stay in the map, and SpawnEffect skips them.
  const auto fill = [effects](const std::vector<std::string>& list, std::map<eTypeGiftReward, std::string>& out) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      out[static_cast<eTypeGiftReward>(i)] = list[i];
      if (effects && !list[i].empty()) effects->InitEff(list[i]);
    }
  };
  fill(strEffects, dicEffects);
  fill(strEffects_AR, dicEffects_AR);
  const auto now = static_cast<std::uint32_t>(hm::Clock::UnixMilliseconds());
  waveGiftRandom_ = hm::SystemRandom(static_cast<std::int32_t>(now));
}

void Gift::Update() {
  const float dt = hm::Time::deltaTime();
  // While the queue is empty the countdown rests at 0, so the next drop shows on the first Update
  // after it arrives. Three drops queued together show at about 0, 0.3 and 0.6 s.
  if (listGiftReward.empty()) {
    timeStack = 0.0f;
  } else if ((timeStack -= dt) <= 0.0f) {
    CreateGiftText();
    timeStack = kShowEvery;
  }
  // The index moves on only when the entry stays: an erase shifts the next entry into slot i, and
  // stepping over it would skip its countdown this frame. The entry is moved out first so that its
  // record lives through GetGift.
  for (std::size_t i = 0; i < waiting_.size();) {
    if ((waiting_[i].left -= dt) > 0.0f) {
      ++i;
      continue;
    }
    const Waiting due = std::move(waiting_[i]);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    GetGift(due.record.get(), due.at);
  }
}

void Gift::CreateGift(std::shared_ptr<const ConfigGiftRewardRecord> record, float x, float y, float z,
                      bool forceOnGround) {
  hm::Vector3 at{x, y, z};
  if (!InARMission()) {
    hm::RaycastHit hit;
    // The ray starts one unit above the drop, so a point lying on the surface still finds it; a
    // miss counts as height 0. A drop at y 3 over a floor at 0.5 lands at 0.5, or at 0 with
    // forceOnGround.
    const float ground = hm::Physics::Raycast({x, y + 1.0f, z}, {0.0f, -1.0f, 0.0f}, hit, kGroundRay) ? hit.point.y : 0.0f;
    at.y = forceOnGround ? 0.0f : ground;
  }
  // Both lists must grow and shrink together, as here, in CreateGiftText and in CreditAll;
  // otherwise rows pair with the wrong points.
  listGiftReward.push_back(std::move(record));
  listPosGiftReward.push_back(at);
  // Reported when the drop is queued, not when it is paid.
  BattleQuestReports::Current().Quest(kQuestBonus);
}

void Gift::CreateGift(eGift kind) {
  if (kind != eGift::Gift) return;
  const auto table = ConfigManager::instance().configGiftReward();
  // A missing table and a draw without a row end alike, with a warning and no drop.
  auto row = table ? table->GetRadomReward(waveGiftRandom_) : nullptr;
  if (!row) {
    hm::LogWarning("gift: the gift reward table has no row; the wave's gift is skipped");
    return;
  }
  const HSystem* system = HSystem::instance();
  const PlayerController* player = system ? system->player.Get() : nullptr;
  const hm::Vector3 at = player ? player->transform()->position() : hm::Vector3::Zero();
  CreateGift(std::move(row), at.x, at.y, at.z, false);
}

// Null means nothing was spawned, and callers must cope: CreateGiftText still pays the drop,
// ShowText shows nothing.
hm::SceneObject* Gift::Spawn(eGift kind, hm::Vector3 at) {
  const auto index = static_cast<std::size_t>(kind);
  hm::SceneObject* original = index < items.size() ? items[index].Get() : nullptr;
  hm::ObjectPool* pool = giftPool.Get();
  if (!original || !pool) {
    hm::LogWarning("gift: the drop screen lacks its pool or item " + std::to_string(index));
    return nullptr;
  }
  hm::SceneObject* object = pool->Spawn(*original, at, hm::Quaternion::Identity(), transform());
  // Set again as a local position, so the point counts from this object whatever the pool did with
  // it.
  if (object) object->transform()->SetLocalPosition(at);
  return object;
}

void Gift::SpawnEffect(eTypeGiftReward kind, hm::Vector3 at) {
  // Kinds outside this list, such as crossbow pieces and arrows, get no effect even if a path is
  // configured for them.
  switch (kind) {
    case eTypeGiftReward::GameMoney:
    case eTypeGiftReward::PayMoney:
    case eTypeGiftReward::Grenades:
    case eTypeGiftReward::AidKit:
    case eTypeGiftReward::Event: break;
    default: return;
  }
  const auto& effects = InARMission() ? dicEffects_AR : dicEffects;
  const auto it = effects.find(kind);
  EffectPoolManager* pool = EffectPoolManager::instance();
  if (it == effects.end() || it->second.empty() || !pool) return;
  hm::SceneObject* effect = pool->SpawnEff(it->second);
  if (!effect) return;
  effect->transform()->SetPosition(at);
  if (kind == eTypeGiftReward::Event) BattleEventServices::Current().DressEventDrop(*effect);
  pool->DeSpawnEffByTime(effect->transform(), kEffectSeconds);
}

void Gift::CreateGiftText() {
  posEffect = kNoPoint;
  if (listGiftReward.empty()) return;
  // The newest drop goes first: of A, B and C queued together, C is shown before B and A.
  const std::shared_ptr<const ConfigGiftRewardRecord> record = listGiftReward.back();
  posEffect = listPosGiftReward.back();
  listGiftReward.pop_back();
  listPosGiftReward.pop_back();
  if (!record) return;
  hm::SceneObject* marker = Spawn(eGift::GiftText, hm::Vector3::Zero());
  SpawnEffect(record->typeGiftReward, posEffect);
  AutoDestroy* flight = marker ? marker->GetComponent<AutoDestroy>() : nullptr;
  if (!flight) {
    // Without a marker the drop is still paid after its wait.
    waiting_.push_back({record, posEffect, kCollectDelay});
    return;
  }
  if (hm::UILabel* l = flight->label.Get()) l->SetText("+" + std::to_string(record->value));
  // From here the marker holds the row, until GetRewardFormGift or CreditAll takes it off.
  flight->giftRewardRecord = record;
  flight->t = 1.0f;
  flight->Enable(posEffect);
}

void Gift::GetRewardFormGift(const std::shared_ptr<const ConfigGiftRewardRecord>& record, float x, float y, float z) {
  GetGift(record.get(), {x, y, z});
}

void Gift::GetRewardFormGift(hm::SceneObject* marker) {
  AutoDestroy* flight = marker ? marker->GetComponent<AutoDestroy>() : nullptr;
  if (!flight) return;
  // The row leaves the marker before the marker goes back, so a second message finds nothing to
  // pay. The point is read before that too, since a returned marker may be given to another drop.
  std::shared_ptr<const ConfigGiftRewardRecord> record = std::move(flight->giftRewardRecord);
  flight->giftRewardRecord.reset();
  const hm::Vector3 at = flight->posWorld;
  Despawn(marker);
  if (record) waiting_.push_back({std::move(record), at, kCollectDelay});
}

void Gift::CreditAll() {
  while (!listGiftReward.empty()) {
    const auto record = listGiftReward.back();
    const hm::Vector3 at = listPosGiftReward.back();
    listGiftReward.pop_back();
    listPosGiftReward.pop_back();
    GetGift(record.get(), at);
  }
  if (hm::ObjectPool* pool = giftPool.Get()) {
    for (hm::SceneObject* object : pool->spawned()) {
      AutoDestroy* flight = object->GetComponent<AutoDestroy>();
      // Floating texts come from the same pool; objects without an AutoDestroy, or whose row is
      // already taken, are passed over.
      if (!flight || !flight->giftRewardRecord) continue;
      const auto record = std::move(flight->giftRewardRecord);
      flight->giftRewardRecord.reset();
      flight->enable = false;
      GetGift(record.get(), flight->posWorld);
      Despawn(object);
    }
  }
  // Moved out before paying, so waiting_ is already empty while GetGift runs and a second
  // CreditAll finds nothing here.
  std::vector<Waiting> due = std::move(waiting_);
  waiting_.clear();
  for (const Waiting& w : due) GetGift(w.record.get(), w.at);
}

void Gift::GetGift(const ConfigGiftRewardRecord* record, hm::Vector3 at) {
  if (!record) return;
  const DropLook look = LookOf(record->typeGiftReward);
  if (look.icon < 0) return;
  // The text does not decide the payment: if it cannot be spawned, the amount is still credited
  // below.
  ShowText("+ " + std::to_string(record->value), at, look.color, look.icon);
  // Crossbow arrows refill the bow where they are dropped; the rest goes to the battle's totals.
  if (Gameplay* battle = Gameplay::Existing()) CreditGift(*battle, record->typeGiftReward, record->value);
}

void Gift::ShowText(const std::string& text, hm::Vector3 at, hm::Color color, std::int32_t iconIndex) {
  hm::SceneObject* object = Spawn(eGift::GiftText3D, hm::Vector3::Zero());
  if (Text3D* t = object ? object->GetComponent<Text3D>() : nullptr) t->Init(text, at, color, iconIndex);
}

// This and the score functions below only float a text; crediting the amount is left to the
// caller.
void Gift::ShowTextFrankensteinScore(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, hm::Color::White(), kIconFrankenstein);
}
void Gift::ShowTextCrossbowScore(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, hm::Color::White(), 6);
}
void Gift::ShowTextWorldOpsScore(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, {0.0f, 1.0f, 0.0f, 1.0f}, 9);
}
void Gift::ShowTextAidKitBonus(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, {0.0f, 1.0f, 0.0f, 1.0f}, 3);
}
void Gift::ShowTextGrenadesBonus(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, {0.0f, 1.0f, 0.0f, 1.0f}, 2);
}
void Gift::ShowTextPvPMedalBonus(float x, float y, float z, std::int32_t amount) {
  ShowText("+" + std::to_string(amount), {x, y, z}, {0.0f, 1.0f, 0.0f, 1.0f}, 10);
}

// An object the pool does not count as spawned, such as one handed back twice, is only switched
// off, so the pool never takes it again.
void Gift::Despawn(hm::SceneObject* object) {
  if (!object) return;
  if (hm::ObjectPool* pool = giftPool.Get(); pool && pool->IsSpawned(object)) pool->Despawn(object);
  else object->SetActive(false);
}

void Gift::Register() {
  hm::RegisterPoolComponents();
  hm::ComponentRegistry::Register<Gift>("Gift");
  hm::ComponentRegistry::Register<Text3D>("Text3D");
  hm::ComponentRegistry::Register<GiftController>("GiftController");
  // The name is overloaded, so the cast picks the version that takes a marker.
  hm::Messages<Gift>::On("GetRewardFormGift", static_cast<void (Gift::*)(hm::SceneObject*)>(&Gift::GetRewardFormGift));
}

// ---------------------------------------------------------------- the screen

hm::SceneObject* GiftController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  // Looked up before the base Init, so gift is set by the time that runs. A screen without a Gift
  // leaves it null, and BattleGift then returns null.
  gift = screen->GetComponentInChildren<Gift>(true);
  return GuiController::Init();
}

GiftController* GuiManager::giftController() const {
  hm::Transform* holder = transform()->Find("GiftController");
  return holder ? holder->sceneObject()->GetComponent<GiftController>() : nullptr;
}

Gift* BattleGift() {
  const GuiManager* gui = GuiManager::Existing();
  const GiftController* controller = gui ? gui->giftController() : nullptr;
  return controller ? controller->gift.Get() : nullptr;
}

}  // namespace VIrizuzu
