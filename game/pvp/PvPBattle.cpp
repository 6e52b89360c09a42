/*
 * Sets up a PvP match and runs its covers, battle boxes and grenade blasts.
 * Gameplay::InitBattlePlayers is the entry: it has the layout placed under PVP_Obstacle, collects
 * and links the covers, then creates the local player and the bots. Afterwards the box timer, the
 * cover search and the blasts work on the two lists it filled, obstaclesInPvp and playersInPvp,
 * whose entries are references that can go empty and so are tested at each use. A cover's
 * hidingPlayer ties the parts together: it takes the cover out of the search, holds back its box's
 * respawn and hides its move icon.
 */
#include "game/pvp/PvPBattle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/Gift.h"
#include "game/framework/HDefine.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/util/HUtilText.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/PvPScreens.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/HSystem.h"
#include "game/shop/gear/Player3DUI.h"

namespace VIrizuzu {

namespace {
constexpr const char* kPlayerTemplate = "Prefab/PvP/BattlePlayer";
constexpr std::string_view kBuiltInPvP = "Prefab/PvP/";

// The cover's shootable parts: its whole form and, when breakable, its broken one (the box is not).
int32_t ShootableParts(const hm::Transform& cover) {
  int32_t parts = 0;
  for (std::size_t i = 0; i < cover.childCount(); ++i) {
    if (cover.GetChild(i)->sceneObject()->GetComponentInChildren<hm::Collider>(true)) ++parts;
  }
  return parts;
}
}  // namespace

std::shared_ptr<const hm::Template> LoadPvPAsset(std::string_view name) {
  // Only a bundle already opened: opening one here would tell the lobby it was downloaded.
  if (BundleUtil::pvpBundles && BundleUtil::pvpBundles->Contains(name)) return LoadPvPTemplate(name);
  return hm::Template::Load(std::string(kBuiltInPvP) + std::string(name));
}

// --- the covers ---

void BattleObstacle::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRefs(props, "links", ctx, links);
  // An absent or non-integer "groupId" leaves the current value, 0 by default.
  if (const auto it = props.find("groupId"); it != props.end() && it->is_number_integer()) groupId = it->get<int32_t>();
}

void BattleObstacle::Start() {
  // The whole cover is child 0; a breakable one has its broken form as child 1. The box beside
  // them is no part: counting it would make every cover with a box break and show the box.
  isBrokable = ShootableParts(*transform()) > 1;
  SwitchState(STATE_NORMAL);
  Gameplay* battle = Gameplay::Existing();
  hm::Random& rng = battle ? battle->pvpRandom : hm::Random::Engine();
  isBattleBoxVisible = rng.Range(0, 100) < kBoxVisiblePercent;
  ShowBox(isBattleBoxVisible);
}

void BattleObstacle::SwitchState(int32_t state) {
  state_ = state;
  hm::Transform* t = transform();
  if (t->childCount() > 0) t->GetChild(0)->sceneObject()->SetActive(state == STATE_NORMAL);
  // isBrokable is set only when more than one child has a collider, so child 1 is sure to exist
  // here. Start must therefore work out isBrokable before its first SwitchState.
  if (isBrokable) t->GetChild(1)->sceneObject()->SetActive(state == STATE_BROKEN);
}

void BattleObstacle::ShowBox(bool shown) {
  // A cover without a "BattleBox" child is left alone. Callers set isBattleBoxVisible themselves,
  // so the flag and the box must be changed together.
  if (hm::Transform* box = transform()->Find("BattleBox")) box->sceneObject()->SetActive(shown);
}

void BattleObstacle::OnBulletHit() {
  if (!isBrokable || isBroken()) return;
  // Each hit costs one point whatever the gun: from the default Hp of 200, the 200th hit breaks
  // the cover, and later hits are stopped by the isBroken test above.
  if (--Hp <= 0) SwitchState(STATE_BROKEN);
}

hm::Vector3 BattleObstacle::StandPosition() const {
  // The player stands behind the cover, a metre back along its facing.
  return transform()->position() - transform()->forward();
}

// The record is built on the first call and shared by later ones, so a cover moved afterwards
// would keep its old target. The id is the cover's place among all its parent's children, or 0
// without a parent.
std::shared_ptr<ConfigPlayerPositionRecord> BattleObstacle::GetPlayerMovingRecord() {
  if (rec_) return rec_;
  rec_ = std::make_shared<ConfigPlayerPositionRecord>();
  const hm::Transform* parent = transform()->parent();
  int32_t index = 0;
  if (parent) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      if (parent->GetChild(i) == transform()) index = static_cast<int32_t>(i);
    }
  }
  rec_->PlayerPosId = rec_->PosIndex = static_cast<uint16_t>(index);
  const hm::Vector3 at = StandPosition();
  rec_->PosX = at.x;
  rec_->PosY = at.y;
  rec_->PosZ = at.z;
  rec_->RotateMinY = -80.0f;
  rec_->RotateMaxY = 80.0f;
  return rec_;
}

void BattleObstacle::Generate2DirLinks() {
  for (const auto& ref : links) {
    BattleObstacle* other = ref.Get();
    // Skipping a link to itself also keeps the loop sound: only other covers' lists grow, never
    // the one being iterated.
    if (!other || other == this) continue;
    const bool known = std::ranges::any_of(other->links, [this](const auto& back) { return back.Get() == this; });
    // If A links to B and B has no links, B gains A. The check for a known link means a repeated
    // call adds no duplicates.
    if (!known) other->links.emplace_back(this);
  }
}

void BattleObstacle::ReSpawnBox() {
  isBattleBoxVisible = true;
  ShowBox(true);
}

void BattleObstacle::OnPlayerClaimBox(BattlePlayer& player, bool isClaimRewards, bool isNotify, hm::Random& rng) {
  isBattleBoxVisible = false;
  ShowBox(false);
  // A claim without rewards still removes the box but draws nothing, so it does not advance the
  // generator.
  if (!isClaimRewards) return;
  const int32_t roll = rng.Range(0, 100);
  const hm::Vector3 at = transform()->position() + hm::Vector3{0, 0.5f + 0.25f, 0};
  // The gift only shows the text. The bonus or score is credited even when there is no gift to
  // show it on.
  Gift* gift = isNotify ? BattleGift() : nullptr;
  if (roll < 40) {
    ++player._grenadeBattleBonusCount;
    if (gift) gift->ShowTextGrenadesBonus(at.x, at.y, at.z, 1);
  } else if (roll < 80) {
    ++player._aidKitBattleBonusCount;
    if (gift) gift->ShowTextAidKitBonus(at.x, at.y, at.z, 1);
  } else {
    const int32_t score = rng.Range(10, 16);
    player.Score += score;
    if (gift) gift->ShowTextPvPMedalBonus(at.x, at.y, at.z, score);
  }
}

// --- the layout and the move icons ---

std::string PVPObstacleMng::GetObstacleName(SceneID scene) {
  // Every scene other than ChinaTown gets the Harbour layout.
  return scene == SceneID::ChinaTown ? "PvP_Positions_ChinaTown" : "PvP_Positions_Harbour";
}

bool PVPObstacleMng::Init() {
  if (isInit) return static_cast<bool>(obj);
  // Set before loading, so a missing layout is reported once and not tried again. Later calls just
  // tell whether the placed object still exists.
  isInit = true;
  const HSystem* sys = HSystem::instance();
  const std::string name = GetObstacleName(sys ? sys->curSceneID : SceneID::Harbour);
  const auto layout = LoadPvPAsset(name);
  hm::World* world = hm::World::Current();
  obj = layout && world ? layout->Instantiate(*world, transform()) : nullptr;
  if (!obj) {
    hm::LogError("pvp: the cover layout '" + name + "' is missing; the players have no cover");
    return false;
  }
  hm::LogInfo("pvp: the cover layout '" + name + "'");
  return true;
}

void PVPMoveIcon::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "moveicon", ctx, moveicon);
}

void PVPMoveIcon::FixedUpdate() {
  const BattleObstacle* cover = obstacle.Get();
  if (hm::SceneObject* icon = moveicon.Get()) icon->SetActive(cover && !cover->hidingPlayer);
}

void PVPMoveIcon::LateUpdate() {
  // A flat sprite: it turns to the camera so that it reads from every cover.
  const hm::Camera* camera = hm::Camera::main();
  if (!camera) return;
  const hm::Vector3 away = transform()->position() - camera->transform()->position();
  // Forward points from the camera through the icon. The length test leaves the rotation as it is
  // when the two nearly coincide and there is no usable direction.
  if (away.Magnitude() > 1e-4f) transform()->SetForward(away);
}

void PVPMoveIcon::SetSprite(std::shared_ptr<hm::Material> sprite, hm::Vector2 size) {
  hm::SceneObject* icon = moveicon.Get();
  // Without an icon object or a material nothing changes, not even the scale.
  if (!icon || !sprite) return;
  if (auto* renderer = icon->GetComponent<hm::MeshRenderer>()) renderer->SetSharedMaterial(std::move(sprite));
  icon->transform()->SetLocalScale({size.x, size.y, 1});
}

// --- the driver's side ---

std::vector<BattlePlayer*> Gameplay::PvPPlayers() const {
  std::vector<BattlePlayer*> players;
  for (const auto& ref : playersInPvp) {
    if (hm::SceneObject* object = ref.Get()) {
      if (BattlePlayer* p = object->GetComponent<BattlePlayer>()) players.push_back(p);
    }
  }
  return players;
}

BattlePlayer* Gameplay::LocalPvPPlayer() const {
  for (BattlePlayer* p : PvPPlayers()) {
    if (p->IsLocal()) return p;
  }
  return nullptr;
}

namespace {

hm::SceneObject* MakePlayer(hm::World& world, const std::string& name) {
  hm::SceneObject* object = nullptr;
  if (const auto source = hm::Template::Load(kPlayerTemplate)) object = source->Instantiate(world);
  if (!object) {
    hm::LogError(std::string("pvp: the player template '") + kPlayerTemplate + "' is missing; a bare player stands in");
    object = world.CreateObject(name);
  }
  object->SetName(name);
  // Whichever way the object came about, it leaves with a BattlePlayer. InitBattlePlayers relies
  // on this when it uses GetComponent's result unchecked.
  if (!object->GetComponent<BattlePlayer>()) object->AddComponent<BattlePlayer>();
  return object;
}

// A match reached without the PvP lobby (the world map's button) gets what the lobby gives: a new
// player's first gear and the owned guns in empty PvP slots.
void GiveLobbyLoadout(HSystem& sys) {
  // Read before InitFirstGearForUser, which may fill the inventory. Afterwards a new player could
  // no longer be told from one who already had gear.
  const bool newPlayer = sys.userData.gearInventory.empty();
  GearManager::InitFirstGearForUser(sys.userData);
  const bool gaveGear = newPlayer && !sys.userData.gearInventory.empty();
  // FillDefaultPvPGuns must stay on the left of the ||: on the right it would be skipped whenever
  // gear was given, leaving the gun slots unfilled.
  if (LobbyRules::FillDefaultPvPGuns(sys) || gaveGear) sys.isGameResourceChanged = true;
}

}  // namespace

void Gameplay::InitBattlePlayers() {
  hm::World* world = hm::World::Current();
  HSystem* sys = HSystem::instance();
  hm::SceneObject* manager = world ? world->FindObject("PVP_Obstacle") : nullptr;
  obstaclesInPvp.clear();
  playersInPvp.clear();
  if (manager) {
    // The covers are children of the placed layout, so Init has to run before they are collected
    // below.
    if (auto* layouts = manager->GetComponent<PVPObstacleMng>()) layouts->Init();
    for (BattleObstacle* obstacle : manager->GetComponentsInChildren<BattleObstacle>(true)) {
      obstacle->Generate2DirLinks();
      obstaclesInPvp.emplace_back(obstacle);
    }
  } else {
    hm::LogWarning("pvp: no PVP_Obstacle in the scene; the players have no cover");
  }
  if (world && sys) {
    PvPManager& pvp = sys->pvpManager();
    // The opponents the matching revealed, and every later draw of the match from their generator.
    pvpRandom = pvp.TakeMatch();
    GiveLobbyLoadout(*sys);
    hm::SceneObject* you = MakePlayer(*world, "You");
    BattlePlayer* local = you->GetComponent<BattlePlayer>();
    local->aliasName = HUtil::GetString(std::string_view("You"), false);
    // The country the start-up detected; a profile that never got one flies the default flag.
    const std::string& detected = sys->userData.countryCode;
    local->country = detected.size() == 2 ? detected : "US";
    local->level = sys->level_pvp();
    local->init();
    AddPvpPlayer(you);
    // Bots are named from 0 but numbered from 1 for initWithAI: the first is "Player0" with number
    // 1.
    for (int32_t i = 0; i < pvp.GetBotSize(); ++i) {
      hm::SceneObject* bot = MakePlayer(*world, "Player" + std::to_string(i));
      bot->GetComponent<BattlePlayer>()->initWithAI(i + 1, pvp.GetBot(i));
      AddPvpPlayer(bot);
    }
    hm::LogInfo("pvp: a match of " + std::to_string(playersInPvp.size()) + " players at " +
                std::to_string(obstaclesInPvp.size()) + " covers");
  }
  if (PVPKillerLog* feed = PvPScreens::KillFeed()) feed->Clear();
  deltaTimeRemainToRespawnBattleBox = static_cast<float>(HDefine::TIME_TO_DELAY_RESPAWN_BATTLE_BOX);
}

void Gameplay::AddPvpPlayer(hm::SceneObject* player) {
  if (player) playersInPvp.emplace_back(player);
}

// Picks a random unheld cover: from the links of `from`, or from the whole arena when `from` is
// null. Nothing is reserved, so until the caller sets hidingPlayer a second call can return the
// same cover. Null means that none is free. The candidates are gathered in the member arr, which
// each call overwrites.
BattleObstacle* Gameplay::FindSafeObstacle(const BattleObstacle* from) {
  arr.clear();
  const auto consider = [this, from](const hm::Ref<BattleObstacle>& ref) {
    BattleObstacle* o = ref.Get();
    if (o && o != from && !o->hidingPlayer) arr.push_back(o);
  };
  if (from) {
    for (const auto& ref : from->links) consider(ref);
  } else {
    for (const auto& ref : obstaclesInPvp) consider(ref);
  }
  if (arr.empty()) return nullptr;
  return arr[static_cast<std::size_t>(pvpRandom.Range(0, static_cast<int>(arr.size())))];
}

void Gameplay::UpdatePvPBattleBox(float physicsStep) {
  // Exactly -1 means the timer is off. A running countdown is refilled in the same call that
  // brings it to 0 or below.
  if (deltaTimeRemainToRespawnBattleBox == -1.0f) return;
  deltaTimeRemainToRespawnBattleBox -= physicsStep;
  if (deltaTimeRemainToRespawnBattleBox > 0.0f) return;
  ReSpawnPvPBattleBoxes();
  // The full delay is assigned, not added, so any overshoot of the last step is dropped.
  deltaTimeRemainToRespawnBattleBox = static_cast<float>(HDefine::TIME_TO_DELAY_RESPAWN_BATTLE_BOX);
}

void Gameplay::ReSpawnPvPBattleBoxes() {
  for (const auto& ref : obstaclesInPvp) {
    BattleObstacle* o = ref.Get();
    // Only free covers without a box take part. Each rolls for itself, so one respawn may fill
    // several covers or none.
    if (!o || o->hidingPlayer || o->isBattleBoxVisible) continue;
    if (pvpRandom.Range(0, 100) < HDefine::PERCENT_BATTLE_BOX_VISIBLE) o->ReSpawnBox();
  }
}

void Gameplay::OnGrenadeExploPvP(hm::SceneObject* thrower, hm::Vector3 at) {
  BattlePlayer* owner = thrower ? thrower->GetComponent<BattlePlayer>() : nullptr;
  if (!owner) return;
  // The shot's score starts from zero and is checked once after all victims, so the reset must
  // stay before the loop and the check after it.
  owner->curPVPScoreInShot = 0;
  for (BattlePlayer* victim : PvPPlayers()) {
    // The distance runs to the victim's aim point, and a victim exactly at the radius is still
    // hit. The thrower is spared.
    if (victim == owner || (victim->AimPoint() - at).Magnitude() > owner->grenadeRadius) continue;
    // grenadeDamage is a share of the victim's full health, the same at any distance within the
    // radius: 0.5 against a MaxHP of 200 deals 100.
    victim->TakeDamage(owner, owner->grenadeDamage * static_cast<float>(victim->MaxHP));
  }
  owner->CheckPVPScoreAfterShot();
}

void RegisterPvPComponents() {
  hm::RegisterPoolComponents();  // the move icons' and marks' pools
  hm::ComponentRegistry::Register<BattleObstacle>("BattleObstacle");
  hm::ComponentRegistry::Register<PVPObstacleMng>("PVPObstacleMng");
  hm::ComponentRegistry::Register<PVPMoveIcon>("PVPMoveIcon");
  RegisterBattlePlayerPvPComponents();
  RegisterPvPScreenComponents();
  RegisterRankIconComponents();
}

}  // namespace VIrizuzu
