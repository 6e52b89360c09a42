/*
 * Gives zombies their hats, shields and event pieces, and takes them away again. InitEquipment
 * clears the previous life's pieces, then creates new ones from templates, and Wear initialises
 * each, adds its stats to the zombie and hangs it on a bone. Damage goes from
 * ZombieEquipment::BeHit to the piece; when its HP run out it raises OnDestroyed, whose listener
 * takes the stats off and clears the references before the piece flies away. Event pieces follow a
 * shorter path that leaves the zombie's stats alone.
 */
#include "game/zombies/ZombieEquipment.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigGear.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/framework/util/Utils.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkStateManager.h"

namespace VIrizuzu {
namespace {

hm::Vector3 PlayerPosition() {
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  // Without a player this is the world origin, and pieces are then thrown away from there.
  return player ? player->transform()->position() : hm::Vector3{};
}

hm::Routine DeactivateAfter(hm::Ref<hm::SceneObject> object, float seconds) {
  co_await hm::WaitSeconds(seconds);
  // The piece may be gone after the wait, so the reference is tested again.
  if (object) object->SetActive(false);
}

int32_t IntProperty(const nlohmann::json& props, const char* name, int32_t fallback) {
  const auto it = props.find(name);
  // Only a JSON integer counts; 5.0 is a float and keeps the fallback.
  return it != props.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

}  // namespace

// ---- Equipment ----

void Equipment::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  // Both get the same value, so a piece starts at full health.
  curHP = totalHp = IntProperty(props, "curHP", curHP);
  damage = IntProperty(props, "damage", damage);
  attackSpeed = IntProperty(props, "attackSpeed", attackSpeed);
  moveSpeed = IntProperty(props, "moveSpeed", moveSpeed);
}

void Equipment::Init(uint16_t id) {
  equipId = id;
  const auto table = ConfigManager::instance().configEquipment();
  const auto row = table ? table->GetEquipmentItem(id) : nullptr;
  if (row) {
    // The row replaces the template's HP and damage, while attackSpeed and moveSpeed stay the
    // template's. Without a row all the template's values stand.
    curHP = row->Hp;
    // The hundred-level design scales a Normal battle's pieces with its zombies.
    const HSystem* system = HSystem::instance();
    const auto battle = ZombieServices::Current().CurrentBattle();
    if (HSystem::IsUseNew100LevelDesign() && system && system->missiontype == MissionType::Normal && battle) {
      // A bias of 1.5 on 25 HP gives 37.5, truncated to 37. The clamp comes before the cast, since
      // converting a double outside the int32_t range is undefined.
      curHP = static_cast<int32_t>(std::clamp(std::trunc(static_cast<double>(battle->biasHealthZombie) * curHP),
                                              0.0, 2147483647.0));
    }
    damage = row->Damage;
    // Taken after the scaling, so the total matches the health the piece really starts with.
    totalHp = curHP;
  } else if (id != 9 && id != 14) {
    // Ids 9 and 14, both event head pieces, may lack a row without a warning.
    hm::LogWarning("Equipment::Init Error with ID: " + std::to_string(id));
  }
  if (!rigidCollider) rigidCollider = sceneObject()->GetComponent<hm::Collider>();
  // The collider stays off while the piece is worn; the base OnBeHit and DropAndDeactive turn it
  // on when the piece comes loose.
  if (hm::Collider* collider = rigidCollider.Get()) collider->SetEnabled(false);
  destroyed_ = false;
}

void Equipment::BeHit(int32_t dame) {
  // A broken piece still exists until its delayed destruction, so further hits must stop here.
  // Otherwise OnDestroyed would be raised again for the same piece.
  if (destroyed_) return;
  // The 64-bit subtraction and the lower clamp keep a huge hit from wrapping round to positive
  // health. An ordinary overkill just goes negative: 10 HP less 30 is -20.
  curHP = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(curHP) - dame));
  if (curHP >= 1) return;
  destroyed_ = true;
  // Listeners run first, while the piece is still attached and its stats can be read. It is then
  // detached and thrown, and the delay on its destruction leaves time for the flight.
  OnDestroyed.Invoke(sceneObject());
  transform()->SetParent(nullptr, true);
  OnBeHit();
  hm::World::Current()->Destroy(sceneObject(), kDestroySeconds);
}

void Equipment::Fly(const hm::Vector3& velocity) {
  auto* body = sceneObject()->GetComponent<hm::Rigidbody>();
  // An existing body is reused, so a second throw only changes the velocity.
  if (!body) body = sceneObject()->AddComponent<hm::Rigidbody>();
  body->SetVelocity(velocity);
}

void Equipment::OnBeHit() {
  if (hm::Collider* collider = rigidCollider.Get()) collider->SetEnabled(true);
  // The speed grows with the distance to the player. With the player at the origin and the piece
  // at (0, 1.5, 4), the velocity is (0, 3.5, 4).
  Fly(transform()->position() - PlayerPosition() + hm::Vector3::Up() * 2.0f);
}

// Lets a piece fall without breaking it: OnDestroyed is not raised, so the stats and references
// held by ZombieEquipment stay, and the object is deactivated instead of destroyed. With force, a
// piece at (0, 1.5, 4) and the player at the origin gives (0, 3.5, 0); without force it starts
// from rest.
void Equipment::DropAndDeactive(bool force) {
  transform()->SetParent(nullptr, true);
  if (hm::Collider* collider = rigidCollider.Get()) collider->SetEnabled(true);
  const hm::Vector3 velocity = force ? transform()->position() - PlayerPosition() + hm::Vector3::Up() * 2.0f +
                                           hm::Vector3(0.0f, 0.0f, -4.0f)
                                     : hm::Vector3{};
  Fly(velocity);
  StartRoutine(DeactivateAfter(hm::Ref<hm::SceneObject>(sceneObject()), kDeactivateSeconds));
}

// ---- ShieldEquipment ----

void ShieldEquipment::Start() { CollectColliders(); }

void ShieldEquipment::CollectColliders() {
  // The list is filled once and then kept. If no collider was found it stays empty, and the next
  // call searches again.
  if (!fastColliders.empty()) return;
  for (FastCollider* collider : sceneObject()->GetComponentsInChildren<FastCollider>(true)) {
    fastColliders.emplace_back(collider);
  }
}

bool ShieldEquipment::IsBulletHit(const hm::Vector3& fromPoint, const hm::Vector3& toPoint, float radius,
                                  std::vector<BulletHit>& bulletHits) {
  // Called here as well as in Start, so a shield can be hit before its Start has run.
  CollectColliders();
  for (const hm::Ref<FastCollider>& ref : fastColliders) {
    FastCollider* collider = ref.Get();
    if (!collider || !collider->isActive) continue;
    hm::Vector3 point, onCollider;
    // A positive radius tests a cylinder and reports the point on the collider; otherwise the bare
    // segment is tested and its own hit point is used.
    const bool hit = radius > 0.0f ? collider->IsCylindricalIntersect(fromPoint, toPoint, radius, point, onCollider)
                                   : collider->IsLineSegmentIntersect(fromPoint, toPoint, point);
    if (!hit) continue;
    const hm::Vector3 at = radius > 0.0f ? onCollider : point;
    AddBulletHit(bulletHits, {{}, hm::Ref<hm::Transform>(collider->transform()), at, hm::Vector3::Distance(fromPoint, at)});
    // The first active collider that is hit ends the search, in list order and not by distance, so
    // a bullet adds at most one hit per shield.
    return true;
  }
  return false;
}

void ShieldEquipment::BeHit(int32_t dame) {
  Equipment::BeHit(dame);
  // The base call has already lowered curHP, so this stops the shield's clip on the hit that
  // breaks it.
  if (curHP < 1) {
    if (hm::ClipPlayer* player = animation()) player->Stop();
  }
}

// A shield is thrown at a fixed velocity, whatever the player's position.
void ShieldEquipment::OnBeHit() { Fly({0.0f, 3.0f, 3.0f}); }

const char* ShieldEquipment::ClipName(ShieldAnimation anim) {
  switch (anim) {
    case ShieldAnimation::AnimIdle: return "Zombie_0001_Idle_Shield_0001";
    case ShieldAnimation::AnimMove: return "Zombie_0001_WalkShield_0001";
    case ShieldAnimation::AnimAttack: return "Zombie_0001_Attack_Shield_0001";
    case ShieldAnimation::AnimBehit: return "Zombie_0001_Shield_Body_0001";
    // The empty name tells PlayShieldAnimation that there is nothing to play.
    default: return "";
  }
}

hm::ClipPlayer* ShieldEquipment::animation() const { return sceneObject()->GetComponent<hm::ClipPlayer>(); }

void ShieldEquipment::PlayShieldAnimation(ShieldAnimation anim, float speed) {
  hm::ClipPlayer* player = animation();
  if (!player) return;
  // Death has no clip of its own; it stops whatever the shield is playing.
  if (anim == ShieldAnimation::AnimDead) {
    player->Stop();
    return;
  }
  const std::string clip = ClipName(anim);
  if (clip.empty()) return;
  // The speed is set before the fade so that the clip starts at the new rate.
  if (hm::ClipState* state = player->GetState(clip)) state->SetSpeed(speed);
  player->CrossFade(clip);
}

// ---- ZombieEquipment ----

const hm::Vector3& ZombieEquipment::ShieldEuler() {
  static const hm::Vector3 euler{84.463f, 131.530f, 129.681f};
  return euler;
}

void ZombieEquipment::Start() { FindRoot(); }

// Runs from Start and again from InitEquipment, so a zombie can be equipped before its Start.
// References already set are kept; only the zombie's pointer back to this component is written
// each time.
void ZombieEquipment::FindRoot() {
  if (!zombieRoot) zombieRoot = sceneObject()->GetComponent<ZombieBase>();
  if (ZombieBase* zombie = zombieRoot.Get()) zombie->zombieEquipment = this;
  // A template without the bones named takes the biped's own.
  if (!Head) Head = GFramework::Utils::FindChildByName(*transform(), "Bip001 Head");
  if (!RightHand) RightHand = GFramework::Utils::FindChildByName(*transform(), "Bip001 R Hand");
}

void ZombieEquipment::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Head", ctx, Head);
  hm::ReadRef(props, "RightHand", ctx, RightHand);
}

void ZombieEquipment::DropSilently(hm::Ref<hm::SceneObject>& object) {
  if (hm::SceneObject* piece = object.Get()) {
    // With this listener removed, a later OnDestroyed from the piece cannot reach OnPieceGone and
    // lower stats that were already reset.
    if (auto* equipment = piece->GetComponent<Equipment>()) equipment->OnDestroyed.UnsubscribeAll(this);
    hm::World::Current()->Destroy(piece);
  }
  object = nullptr;
}

void ZombieEquipment::InitEquipment(uint16_t hatId, uint16_t shieldId, uint16_t eventEquipId) {
  // A zombie that left without dying still holds its pieces: they go without their stats coming
  // off, since the zombie's stats were reset by its initialisation.
  DropSilently(HatObject);
  DropSilently(ShieldObject);
  HatEquip = nullptr;
  ShieldEquip = nullptr;
  hasHat = hasShield = false;
  HatId = hatId;
  ShieldId = shieldId;
  // Must come before any piece is put on: AddStats needs the zombie, and the pieces need the Head
  // and RightHand bones as parents.
  FindRoot();
  if (hatId != 0) EquipFromTemplate(hatId, EquipType::Hat);
  if (shieldId != 0) EquipFromTemplate(shieldId, EquipType::Shield);
  // An event piece stays for the next life unless a new one is drawn.
  if (IsEventHeadPiece(eventEquipId) || IsEventHandPiece(eventEquipId)) {
    // Reached only for an id between 9 and 14. With 0 or another id the old event piece and its
    // EventEquiptId are kept.
    DropSilently(EventEquiptObject);
    EventEquip = nullptr;
    EquipEventPiece(eventEquipId);
    EventEquiptId = eventEquipId;
  }
  // Follows the reference, so a piece carried over from the previous life counts too.
  hasEventHat = static_cast<bool>(EventEquiptObject);
}

bool ZombieEquipment::IsEventHeadPiece(uint16_t id) { return id == 9 || id == 10 || id == 11 || id == 14; }
bool ZombieEquipment::IsEventHandPiece(uint16_t id) { return id == 12 || id == 13; }

hm::Transform* ZombieEquipment::EventAnchor(uint16_t id) const {
  // Any id that is not a head piece goes to the right hand.
  return IsEventHeadPiece(id) ? Head.Get() : RightHand.Get();
}

// Puts on an event piece without Init or AddStats, so the zombie's stats do not change and its
// listener has none to take off.
void ZombieEquipment::EquipEventPiece(uint16_t id) {
  const auto source = hm::Template::Load(HDefine::Event_Equip_Template_Path);
  if (!source) return;
  hm::SceneObject* piece = source->Instantiate(*hm::World::Current());
  auto* equipment = piece->GetComponent<Equipment>();
  if (!equipment) {
    hm::LogError("the event equipment template has no equipment component");
    hm::World::Current()->Destroy(piece);
    return;
  }
  // Its HP are the template's: event pieces have no equipment row.
  EventEquiptObject = piece;
  EventEquip = equipment;
  // The template's first child carries the mesh, the renderer and the box collider. Without that
  // child, the piece is still attached but not adapted to the id.
  hm::Transform* part = piece->transform()->GetChild(0);
  HSystem* system = HSystem::instance();
  if (const auto row = ZombieEventServices::Current().PieceById(id)) {
    if (auto* box = part ? part->sceneObject()->GetComponent<hm::BoxCollider>() : nullptr) {
      box->SetCenter({row->ColliderPosX, row->ColliderPosY, row->ColliderPosZ});
      box->SetSize({row->ColliderSizeX, row->ColliderSizeY, row->ColliderSizeZ});
    }
  }
  if (system && part) {
    const auto mesh = system->zombieEventEquipMesh.find(id);
    // The material is looked up only once a mesh is found; an id without a mesh keeps the
    // template's look.
    if (mesh != system->zombieEventEquipMesh.end() && mesh->second) {
      if (auto* filter = part->sceneObject()->GetComponent<hm::MeshFilter>()) filter->SetSharedMesh(mesh->second);
      const auto material = system->zombieEventEquipMaterial.find(id);
      auto* renderer = part->sceneObject()->GetComponent<hm::MeshRenderer>();
      if (renderer && material != system->zombieEventEquipMaterial.end()) renderer->SetSharedMaterial(material->second);
    }
  }
  equipment->OnDestroyed.Subscribe(this, [this](hm::SceneObject*) {
    EventEquiptObject = nullptr;
    EventEquip = nullptr;
    hasEventHat = false;
  });
  hasEventHat = true;
  hm::Transform* t = piece->transform();
  // The template's local rotation is saved before the parent changes and restored after it, while
  // the position goes to the bone's origin.
  const hm::Quaternion keep = t->localRotation();
  t->SetParent(EventAnchor(id), false);
  t->SetLocalPosition({});
  t->SetLocalRotation(keep);
}

// Hangs the current event piece back on its bone, poses it for this zombie's type and then shows
// or hides it. This also recovers a piece that was detached and deactivated.
void ZombieEquipment::ActiveEventEquip(bool value) {
  hm::SceneObject* piece = EventEquiptObject.Get();
  if (!piece) return;
  hm::Transform* t = piece->transform();
  t->SetParent(EventAnchor(EventEquiptId), false);
  t->SetLocalPosition({});
  t->SetLocalRotation(hm::Quaternion::Identity());
  const ZombieBase* zombie = zombieRoot.Get();
  const auto detail = zombie ? ZombieEventServices::Current().PieceDetail(EventEquiptId,
                                                                          static_cast<int32_t>(zombie->ZOMBIE_TYPE()))
                             : nullptr;
  if (hm::Transform* part = t->GetChild(0); part && detail) {
    // The offsets for the zombie's type go on the child, while the root stays at the bone with no
    // rotation. Without details the child keeps its pose.
    part->SetLocalPosition({detail->PosX, detail->PosY, detail->PosZ});
    part->SetLocalRotation(hm::Quaternion::Euler(detail->RotX, detail->RotY, detail->RotZ));
    part->SetLocalScale({detail->ScaleX, detail->ScaleY, detail->ScaleZ});
  }
  // A piece dropped in an earlier life fell with a body of its own.
  if (auto* body = piece->GetComponent<hm::Rigidbody>()) hm::World::Current()->DestroyImmediate(body);
  piece->SetActive(value);
}

void ZombieEquipment::EquipFromTemplate(uint16_t id, EquipType type) {
  const auto source = hm::Resources::Load<hm::Template>(HUtil::GetEquipmentSourcePath(id));
  // Without a template nothing is worn, and the hat or shield flag stays false as InitEquipment
  // set it.
  if (!source) return;
  Wear(source->Instantiate(*hm::World::Current()), type, id);
}

// Called with 1 when a piece is put on and -1 when it breaks. Both calls read the piece's current
// fields, so these must not change while it is worn, or the zombie would keep a difference. A
// piece with damage 5 and moveSpeed -2 gives +5 and -2, later -5 and +2. Its HP are never added.
void ZombieEquipment::AddStats(const Equipment& piece, int sign) {
  ZombieBase* zombie = zombieRoot.Get();
  if (!zombie) return;
  zombie->damage += sign * piece.damage;
  zombie->attackSpeed += sign * piece.attackSpeed;
  zombie->moveSpeed += static_cast<float>(sign * piece.moveSpeed);
}

void ZombieEquipment::Wear(hm::SceneObject* piece, EquipType type, uint16_t id) {
  if (!piece) return;
  const bool shield = type == EquipType::Shield;
  // A shield must have the derived component; a plain Equipment is refused. The static_cast
  // further down relies on this.
  Equipment* equipment = shield ? piece->GetComponent<ShieldEquipment>() : piece->GetComponent<Equipment>();
  if (!equipment) {
    hm::LogError("Equipment " + std::to_string(id) + " has no equipment component");
    hm::World::Current()->Destroy(piece);
    return;
  }
  // Init comes before AddStats because it may replace the template's damage with the row's, and
  // the stats added must equal those taken off later.
  equipment->Init(id);
  equipment->OnDestroyed.Subscribe(this, [this, type](hm::SceneObject*) { OnPieceGone(type); });
  AddStats(*equipment, 1);
  hm::Transform* t = piece->transform();
  const hm::Quaternion keep = t->localRotation();
  t->SetParent(shield ? RightHand.Get() : Head.Get(), false);
  t->SetLocalPosition({});
  if (shield) {
    const hm::Vector3& e = ShieldEuler();
    // A shield gets fixed angles for the hand, while a hat keeps the rotation from its template.
    t->SetLocalRotation(hm::Quaternion::Euler(e.x, e.y, e.z));
    ShieldObject = piece;
    ShieldEquip = static_cast<ShieldEquipment*>(equipment);
    hasShield = true;
  } else {
    t->SetLocalRotation(keep);
    HatObject = piece;
    HatEquip = equipment;
    hasHat = true;
  }
}

void ZombieEquipment::OnPieceGone(EquipType type) {
  Equipment* piece = type == EquipType::Shield ? static_cast<Equipment*>(ShieldEquip.Get()) : HatEquip.Get();
  // The stats come off before the references are cleared, since the piece is reached through them.
  if (piece) AddStats(*piece, -1);
  if (type == EquipType::Shield) {
    ShieldObject = nullptr;
    ShieldEquip = nullptr;
    hasShield = false;
    // Losing the shield also moves the zombie to the walk state manager; losing a hat does not
    // change its state.
    if (ZombieBase* zombie = zombieRoot.Get()) zombie->SetStateManager<ZombieWalkStateManager>();
  } else {
    HatObject = nullptr;
    HatEquip = nullptr;
    hasHat = false;
  }
}

void ZombieEquipment::BeHit(int32_t damage, EquipType type) {
  Equipment* piece = nullptr;
  if (type == EquipType::Hat) piece = HatEquip.Get();
  if (type == EquipType::Shield) piece = ShieldEquip.Get();
  // Pumpkin stands for whichever event piece is worn, including one held in the hand. A hit on a
  // piece that is not there does nothing.
  if (type == EquipType::Pumpkin) piece = EventEquip.Get();
  if (piece) piece->BeHit(damage);
}

void ZombieEquipment::Remove(EquipType type) {
  if (type == EquipType::Pumpkin && EventEquip) {
    EventEquip->Destroy();
    hasEventHat = false;
  }
  if (type == EquipType::Shield && ShieldEquip) {
    ShieldEquip->Destroy();
    hasShield = false;
    // Counted only if a shield was still there, as with the hat below. Event pieces are not
    // counted.
    ZombieServices::Current().Tally(ZombieTally::ShieldRemoved, 1);
  }
  if (type == EquipType::Hat && HatEquip) {
    HatEquip->Destroy();
    hasHat = false;
    ZombieServices::Current().Tally(ZombieTally::HatRemoved, 1);
  }
}

void ZombieEquipment::PlayShieldAnimation(ShieldAnimation anim, float speed) {
  // A zombie without a shield ignores the call, so callers need not check first.
  if (ShieldEquipment* shield = ShieldEquip.Get()) shield->PlayShieldAnimation(anim, speed);
}

void RegisterEquipmentComponents() {
  hm::ComponentRegistry::Register<Equipment>("Equipment");
  hm::ComponentRegistry::Register<ShieldEquipment>("ShieldEquipment");
  hm::ComponentRegistry::Register<ZombieEquipment>("ZombieEquipment");
}

}  // namespace VIrizuzu
