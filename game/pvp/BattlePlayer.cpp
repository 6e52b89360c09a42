/*
 * Runs one fighter of a PvP match, the local player or a bot, through a state machine of
 * appearing, hiding, shooting, running, reloading, throwing and dying. init or initWithAI fills
 * its gear and weapons, Start registers the states, and Update then runs the current state and
 * eases the body towards the position the state has set. A bot in cover rates its situation and
 * draws the next action, while the local player follows the fire button. Hits come in through
 * OnBehit and TakeDamage, lower Hp and may lead to the dead state, which returns to appearing.
 * Several states share one timer, so a state that uses it sets it on entry.
 */
#include "game/pvp/BattlePlayer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/player/PlayerController.h"
#include "game/world/effects/HitEffects.h"
#include "game/pvp/PvPBattle.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/PvPBot.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/HSystem.h"
#include "game/zombies/StateMachine.h"

namespace VIrizuzu {

using Phase = StateMachine::Phase;

// Gives the local player's controller whoever asks. Bots use it too, since their grenades are
// thrown through it.
PlayerController* BattlePlayer::LocalController() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

namespace {
bool BattleEnded() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->endBattle;
}
}  // namespace


// --- the decision draws ---

namespace BotDecision {

// Scores each action, then turns the scores into running totals so that one roll can pick among
// them. Own scores of 10, 0 and 30 become 10, 10 and 40, with a total of 40; a slot that equals
// the one before it was not rated.
std::array<int32_t, 10> Rate(const Situation& s, int32_t& total) {
  std::array<int32_t, 10> scores{};
  scores[BattlePlayer::STATE_HIDE] += SCORE_RUN_SAFE;
  scores[BattlePlayer::STATE_RUN] += s.gotShootFromBehind ? SCORE_RUN_SAFE + SCORE_RUN : SCORE_RUN_SAFE;
  if (s.clipLow) scores[BattlePlayer::STATE_RELOAD] += SCORE_RELOAD;
  scores[BattlePlayer::STATE_GRENADE] += SCORE_GRENADE * s.enemiesInGrenadeReach;
  scores[BattlePlayer::STATE_SHOOT] += SCORE_SHOOT * s.visibleEnemies;
  // Comes after Run has got its points, so that low health doubles the whole Run score. Heal is
  // rated nowhere else, and needs an aid kit.
  if (s.lowHealth) {
    scores[BattlePlayer::STATE_RUN] *= 2;
    if (s.hasAidKit) scores[BattlePlayer::STATE_HEAL] = SCORE_HEAL;
  }
  total = 0;
  for (int32_t& score : scores) {
    total += score;
    score = total;
  }
  return scores;
}

// Picks the first action whose running total exceeds the roll, so an action's chance is its own
// share of the total. With totals 10, 10 and 40, a roll of 9 picks slot 0 and a roll of 10 picks
// slot 2. Answers -1 when no total exceeds the roll, as when nothing was rated.
int32_t Choose(const std::array<int32_t, 10>& totals, int32_t roll, int32_t lastAction, int32_t refuseRoll,
               int32_t avoidPercent) {
  bool refusedRun = false;
  // The arrays hold ten slots, so NUM_OF_STATES and the state numbers used as indexes must stay
  // within that.
  for (int32_t i = 0; i < BattlePlayer::NUM_OF_STATES; ++i) {
    // Takes the action's own score back out of the running totals; slot 0 has nothing before it to
    // subtract.
    const int32_t own = totals[static_cast<std::size_t>(i)] - (i ? totals[static_cast<std::size_t>(i - 1)] : 0);
    if (refusedRun) {
      // After a refused Run the next rated action is taken; Dead is never rated.
      if (own > 0 && i != BattlePlayer::STATE_DEAD) return i;
      continue;
    }
    if (totals[static_cast<std::size_t>(i)] <= roll) continue;
    // Only a Run straight after a Run can be refused. With avoidPercent at 30, the refuse rolls 0
    // to 29 refuse it.
    if (i == BattlePlayer::STATE_RUN && lastAction == BattlePlayer::STATE_RUN && refuseRoll < avoidPercent) {
      refusedRun = true;
      continue;
    }
    return i;
  }
  // A refused Run with nothing rated after it becomes Hide, so the refusal still gives a real
  // action.
  return refusedRun ? BattlePlayer::STATE_HIDE : -1;
}

// Favours the front of the target list: rolls 0 to 60 take the first, 61 to 89 the second, 90 to
// 98 the third, and 99 one further back by extra.
int32_t TargetIndex(int32_t max, int32_t roll, int32_t extra) {
  int32_t index = 0;
  if (roll >= 99) index = 3 + extra;
  else if (roll >= 90) index = 2;
  else if (roll >= 61) index = 1;
  // Short lists pull the index in: with two targets max is 1, and a roll of 95 gives 2, cut to 1.
  // A negative max gives 0, so the caller must rule out an empty list first.
  return std::clamp(index, 0, std::max(0, max));
}

}  // namespace BotDecision

// --- set-up ---

BattlePlayer::BattlePlayer() = default;
BattlePlayer::~BattlePlayer() = default;

Gameplay* BattlePlayer::Battle() const { return Gameplay::Existing(); }

// The battle's own generator is used while there is a battle. Draws share one sequence, so adding
// or moving a draw changes the results of the ones after it.
hm::Random& BattlePlayer::Rng() const {
  Gameplay* battle = Battle();
  return battle ? battle->pvpRandom : hm::Random::Engine();
}

// The switch comes last: the states must be registered first, and appearing takes a cover, which
// works with the pools loaded here.
void BattlePlayer::Start() {
  killCount = DeadCount = Score = 0;
  timeEndProtected = 0;
  RegisterStates();
  PlaceShotEffect();
  MakeHealEffect();
  if (IsLocal()) LoadMoveMarks();
  WatchRunPose();
  sm_->SwitchState(STATE_APPEAR);
}

namespace {
constexpr const char* kMoveIconTemplate = "Prefab/PvP/PVPMoveIcon";
constexpr const char* kUnFocusTemplate = "Prefab/PvP/EffUnFocus";
constexpr const char* kRunIconTexture = "Prefab/PvP/run_icon";
}  // namespace

void BattlePlayer::LoadMoveMarks() {
  hm::World* world = hm::World::Current();
  // Each entry pairs an asset name with the address of the member to fill. A pool that fails to
  // load stays null, and its users test for that, so the match goes on without those marks.
  for (auto [name, pool] : {std::pair{"RunSpritePool", &poolRunSprite}, std::pair{"EffUnFocusPool", &poolEffUnFocus}}) {
    const auto source = LoadPvPAsset(name);
    hm::SceneObject* made = source && world ? source->Instantiate(*world) : nullptr;
    *pool = made ? made->GetComponent<hm::ObjectPool>() : nullptr;
    if (!*pool) hm::LogError(std::string("pvp: no pool '") + name + "'; the local player's marks are not shown");
  }
  const auto texture = hm::Texture2D::Load(kRunIconTexture);
  if (!texture) {
    hm::LogError(std::string("pvp: no texture '") + kRunIconTexture + "'; the move icons show no sprite");
    return;
  }
  sprRun = std::make_shared<hm::Material>(hm::Shader::Find("Sprites/Default"));
  sprRun->SetMainTexture(texture);
  // Converts pixels to world units: at 100 pixels per unit, a texture 64 pixels wide would be 0.64
  // units wide.
  sprRunSize = {static_cast<float>(texture->width()) / kSpritePixelsPerUnit,
                static_cast<float>(texture->height()) / kSpritePixelsPerUnit};
}

// Puts one icon over each cover linked to the current one, occupied or not. It doesn't remove old
// icons; the cover setter did that when it started the delay that leads here.
void BattlePlayer::PlaceMoveIcons() {
  hm::ObjectPool* icons = poolRunSprite.Get();
  const BattleObstacle* cover = hidingObs();
  if (!icons || !cover) return;
  for (const auto& ref : cover->links) {
    BattleObstacle* other = ref.Get();
    if (!other) continue;
    const hm::Vector3 at = other->transform()->position() + hm::Vector3{0, kMoveIconHeight, 0};
    hm::SceneObject* icon = icons->Spawn(kMoveIconTemplate, at, hm::Quaternion::Identity());
    if (auto* move = icon ? icon->GetComponent<PVPMoveIcon>() : nullptr) {
      move->obstacle = other;
      move->SetSprite(sprRun, sprRunSize);
    }
  }
}

// Looking at a free cover shows the single focus mark and clears the others; looking at none shows
// the marks on the linked covers instead.
void BattlePlayer::SetLookingObs(BattleObstacle* looked) {
  lookingObs = looked;
  ShowFocusMark(looked);
  ShowUnFocusMarks(looked == nullptr);
}

void BattlePlayer::ShowFocusMark(const BattleObstacle* looked) const {
  ParticleEffects* effects = ParticleEffects::instance();
  hm::SceneObject* focus = effects ? effects->effect_Focus_PvP.Get() : nullptr;
  if (!focus) return;
  // Moved before it is switched on, so the effect doesn't start at the cover looked at before.
  if (looked) focus->transform()->SetPosition(looked->transform()->position());
  focus->SetActive(looked != nullptr);
}

void BattlePlayer::ShowUnFocusMarks(bool shown) {
  hm::ObjectPool* marks = poolEffUnFocus.Get();
  // The look test calls this each frame, so an unchanged answer must stop here; otherwise the
  // marks would be despawned and spawned again all the time.
  if (!marks || shown == isShowEffUnFocus) return;
  isShowEffUnFocus = shown;
  marks->DespawnAll();
  const BattleObstacle* cover = hidingObs();
  if (!shown || !cover) return;
  for (const auto& ref : cover->links) {
    const BattleObstacle* other = ref.Get();
    // Occupied covers get no mark, in line with the look test, which skips them too.
    if (other && !other->hidingPlayer) marks->Spawn(kUnFocusTemplate, other->transform()->position(), hm::Quaternion::Identity());
  }
}

void BattlePlayer::RegisterStates() {
  sm_ = std::make_unique<StateMachine>(this);
  // Wraps a handler so that the pose for the state is set on entry before the handler runs. The
  // state number is captured by value, as the wrapper outlives this call.
  const auto add = [this](int32_t state, void (BattlePlayer::*handler)(int)) {
    sm_->RegisterState(state,
                       [this, state, handler](StateMachine&, Phase phase) {
                         if (phase == Phase::Enter) PoseForState(state);
                         (this->*handler)(static_cast<int>(phase));
                       },
                       false);
  };
  add(STATE_APPEAR, &BattlePlayer::StateAppear);
  add(STATE_HIDE, &BattlePlayer::StateHide);
  add(STATE_SHOOT, &BattlePlayer::StateShoot);
  add(STATE_RUN, &BattlePlayer::StateRun);
  add(STATE_DEAD, &BattlePlayer::StateDead);
  add(STATE_RELOAD, &BattlePlayer::StateReload);
  // Healing has no state of its own: a bot that draws it heals at once and stays in cover.
  add(STATE_GRENADE, &BattlePlayer::StateGrenade);
}

// Before Start has made the machine the answer is STATE_NONE, and SwitchState does nothing.
int32_t BattlePlayer::state() const { return sm_ ? sm_->cur_state() : STATE_NONE; }

void BattlePlayer::SwitchState(int32_t s) {
  if (sm_) sm_->SwitchState(s);
}

// Sets up the local player from the profile: equipped gear, then weapons, then life points from
// that gear.
void BattlePlayer::init() {
  placeId = 0;
  camLocal = zoomOut;
  HSystem* sys = HSystem::instance();
  playerGears.clear();
  if (sys) {
    for (const auto& [type, id] : sys->userData.gearEquiped) {
      const int32_t* owned = sys->userData.gearInventory.find(id);
      // Gear that is equipped but absent from the inventory counts at level 1.
      playerGears.emplace_back(static_cast<GearType>(type), id, owned ? *owned : 1);
    }
  }
  initWeapons();
  InitGears();
  // The local body runs where the controller's walk goes.
  if (PlayerController* controller = LocalController()) {
    // The controller's agent is read just after this, so its navigation has to be set up first if
    // that hasn't happened yet.
    if (!controller->explorer) controller->InitNavigation();
    navAgent = controller->navAgent;
  }
}

void BattlePlayer::initWeapons() {
  weapons.clear();
  HSystem* sys = HSystem::instance();
  const auto guns = ConfigManager::instance().configItem();
  // The order fixes the weapon indexes: the shotgun slot becomes weapon 0 and the rifle slot
  // weapon 1.
  for (const int32_t slot : {LobbyRules::kPvPShotgunSlot, LobbyRules::kPvPRifleSlot}) {
    std::optional<LobbyRules::SlotGun> gun = sys ? LobbyRules::PvPSlotGun(*sys, slot) : std::nullopt;
    if (!gun) {
      // A player owning no gun of the slot's kind still fights: the first gun of that kind, unupgraded.
      const int32_t type = slot == LobbyRules::kPvPShotgunSlot ? 2 : 1;
      const auto row = guns ? guns->GetConfigByName(BotGunSource{guns.get(), 1}.Fallback(type).picName) : nullptr;
      hm::LogWarning("pvp: PvP slot " + std::to_string(slot) + " is empty; gun " +
                     std::to_string(row ? row->idItem : 0) + " stands in");
      // Without even a fallback row the id is 0, and initGun then supplies its plain gun, so the
      // slot is filled either way.
      gun = LobbyRules::SlotGun{row ? row->idItem : 0, std::vector<int32_t>(6, 0)};
    }
    Weapon w = initGun(gun->gunId, gun->partLevels);
    w.reloadTime = slot == LobbyRules::kPvPShotgunSlot ? 1.0f : 2.0f;
    weapons.push_back(w);
  }
  // The match starts with one of the two guns by chance.
  ChooseWeapon(Rng().Range(0, 2));
}

// Sets up a bot from its description instead of the profile. Its grenades and aid kits go into
// this object's own counters, which OwnGrenades and OwnAidKits read for bots.
void BattlePlayer::initWithAI(int32_t place, const PvPBot& bot) {
  placeId = place;
  aliasName = bot.aliasName;
  country = bot.country;
  level = bot.level;
  BorrowExplorer();
  playerGears.clear();
  for (int32_t t = 1; t <= 6; ++t) {
    const PlayerGearInfo gear = bot.GetGearInfo(static_cast<GearType>(t));
    // An id of 0 means the bot wears nothing of that type.
    if (gear.id != 0) playerGears.push_back(gear);
  }
  const auto guns = ConfigManager::instance().configItem();
  weapons.clear();
  for (const auto& [name, lv] : {std::pair{&bot.gun01, bot.gun01Lv}, std::pair{&bot.gun02, bot.gun02Lv}}) {
    const auto row = guns ? guns->GetConfigByName(*name) : nullptr;
    // A gun is added even when its name has no row, with id 0, so a bot has two weapons as
    // SwitchGun expects.
    weapons.push_back(initGun(row ? row->idItem : 0, lv));
  }
  ChooseWeapon(Rng().Range(0, 2));
  InitGears();
  _grenadesCount = bot.numGrenades;
  _aidKitCount = bot.numAidKits;
  BotAccuracy = bot.accuracy;
  BotTargetTime = bot.targetTime;
  BotDelayTime = bot.delayTime;
  percent_avoid_continuous_run = bot.percent_avoid_continuous_run;
}

// A single level stands for all six parts of the gun.
BattlePlayer::Weapon BattlePlayer::initGun(int32_t gunid, int32_t gunLevel) const {
  return initGun(gunid, std::vector<int32_t>(6, gunLevel));
}

// The weapon leaves here with a combat row in any case. Fire, Reload and the states read gun->rec
// without testing it, so that must stay true.
BattlePlayer::Weapon BattlePlayer::initGun(int32_t gunid, std::vector<int32_t> partLevels) const {
  Weapon w;
  w.itemId = gunid;
  GunPowerCalculator calc(gunid, std::move(partLevels));
  if (calc.Calculate()) w.rec = calc.GetUpgradeRec(5);
  if (!w.rec) {
    // A gun without combat rows still shoots, weakly, so the match goes on.
    hm::LogWarning("pvp: gun " + std::to_string(gunid) + " has no combat row; a plain gun stands in");
    w.rec = std::make_shared<UpgradeWeaponRecord>();
    w.rec->damage = 10;
    w.rec->maxClip = w.rec->maxClip_PvP = 20;
    // Fire reads this as milliseconds: 200 means 0.2 seconds between shots.
    w.rec->fireRate = 200;
  }
  w.bullets = w.rec->maxClip;
  return w;
}

// Life points are the sum of the gear's points, so playerGears must be filled before this is
// called.
void BattlePlayer::InitGears() {
  int32_t points = 0;
  for (const PlayerGearInfo& gear : playerGears) points += GearManager::GetGearPoint(gear.id, gear.level);
  // Gear the gear tables do not know gives no life; such a player would never count as alive.
  if (points < 1) hm::LogError("pvp: " + aliasName + "'s gear gives no life points; 1 stands in");
  MaxHP = Hp = std::max(points, 1);
  damageLimited.reset();
  if (const auto limits = ConfigManager::instance().configDamageLimitByGear()) {
    // Looked up by the real sum, not by the 1 that stands in for life points. Without a row there
    // is no limit, and ShotDamage leaves the damage unclamped.
    if (const auto row = limits->GetConfigByGearPoint(points)) damageLimited = *row;
  }
  DressGears();
}

// Null when there are no weapons or the index is out of range; callers test for it.
BattlePlayer::Weapon* BattlePlayer::Current() {
  if (currentWeapon < 0 || currentWeapon >= static_cast<int32_t>(weapons.size())) return nullptr;
  return &weapons[static_cast<std::size_t>(currentWeapon)];
}

void BattlePlayer::SwitchGun() {
  // Swaps between index 0 and 1, so it relies on exactly two weapons. Not while shooting, where
  // the gun in hand has its own clip and firing rate.
  if (state() != STATE_SHOOT) ChooseWeapon(1 - currentWeapon);
}

// Moves the player from one cover to another and keeps both ends of the link in step: the player's
// cover and the cover's hidingPlayer. A null cover just leaves the old one, as on death.
void BattlePlayer::hidingObs(BattleObstacle* cover) {
  BattleObstacle* old = hidingObs_.Get();
  // Staying in the same cover must not clear the icons and start their delay again.
  if (old == cover) return;
  if (old) {
    // The old cover is released only if it still names this player, so another player's claim to
    // it isn't wiped out.
    if (old->hidingPlayer.Get() == sceneObject()) old->hidingPlayer = hm::Ref<hm::SceneObject>();
    else hm::LogError("Exiting player");
  }
  hidingObs_ = cover;
  if (cover) cover->hidingPlayer = sceneObject();
  if (hm::ObjectPool* icons = poolRunSprite.Get()) {
    icons->DespawnAll();
    // Starts the countdown in Update that ends with PlaceMoveIcons round the new cover.
    moveIconsIn_ = kMoveIconDelay;
  }
  // The marks belong to the cover left: the next look test places them round the new one.
  if (hm::ObjectPool* marks = poolEffUnFocus.Get()) {
    marks->DespawnAll();
    isShowEffUnFocus = false;
    ShowFocusMark(nullptr);
  }
}

hm::Vector3 BattlePlayer::EyePoint() const { return transform()->position() + hm::Vector3{0, kEyeHeight, 0}; }

hm::Vector3 BattlePlayer::AimPoint() const {
  // The chest's hit collider sits below the pelvis's.
  if (const hm::Transform* chest = hm::FindBone(*transform(), "Bip001 Spine2")) return chest->position();
  return transform()->position() + hm::Vector3{0, 1.2f, 0};
}

// The end time is compared with the game clock; 0 means no protection.
bool BattlePlayer::InProtect() const { return timeEndProtected > hm::Time::time(); }

// --- damage ---

int32_t BattlePlayer::ShotDamage(int32_t weaponDamage, int32_t roll, const DamageLimitByGearRecord* limit) {
  // Varies the damage by roll percent in whole numbers, the fraction dropped: 45 with a roll of 10
  // gives 45 + 4 = 49, and with -10 it gives 41.
  int32_t damage = weaponDamage + weaponDamage * roll / 100;
  // The upper bound is raised to the lower one if the table has them reversed, since clamp needs
  // ordered bounds. A limit of 20 to 30 turns 49 into 30.
  if (limit) damage = std::clamp(damage, limit->MinDamage, std::max(limit->MinDamage, limit->MaxDamage));
  return damage;
}

// Takes one bullet hit: the shooter's current gun sets the damage, the victim's own gear limits
// it, and the score goes to the shooter.
void BattlePlayer::OnBehit(BattlePlayer* shooter, PlayerPartEnum part, hm::Vector3 point) {
  // Players who are appearing or dead take no hits, nor does anyone from their own bullet or from
  // one without a shooter.
  if (state() == STATE_APPEAR || state() == STATE_DEAD || !shooter || shooter == this) return;
  // Protection counts only while the battle is running.
  if (InProtect() && !BattleEnded()) {
    ShowProtectedHit(point, true);
    return;
  }
  const Weapon* gun = shooter->Current();
  const int32_t damage =
      ShotDamage(gun && gun->rec ? gun->rec->damage : 0, Rng().Range(-10, 10), damageLimited ? &*damageLimited : nullptr);
  Hp = std::max(0, Hp - damage);
  ShowHit(point, damage, shooter);
  // Marks a bot hit while in cover, and a hit in another state clears the mark again. It adds to
  // the score for running and cuts short shooting and reloading.
  if (!IsLocal()) gotShootFromBehind = state() == STATE_HIDE;
  const bool head = part == PlayerPartEnum::Head;
  // Given before the death test. If the hit kills, CheckDead offers the kill's score, and
  // AddScoreInShot keeps the higher of the two.
  shooter->AddScoreInShot(head ? PVP_SCORE_HEAD_SHOT : PVP_SCORE_BODY_SHOT,
                          static_cast<int32_t>(head ? ePopup::HeadShotPVP : ePopup::ShotPVP), point);
  CheckDead(shooter, part, point, false);
}

// For bullets that carry no shooter: the hit is credited to the local player. True means the
// object belongs to a player, even when the hit itself did no damage.
bool BattlePlayer::BulletOnPlayer(hm::SceneObject& object, hm::Vector3 point) {
  BattlePlayer* victim = object.GetComponentInParent<BattlePlayer>();
  if (!victim) return false;
  Gameplay* battle = Gameplay::Existing();
  BattlePlayer* shooter = battle ? battle->LocalPvPPlayer() : nullptr;
  const PlayerPart* part = object.GetComponent<PlayerPart>();
  victim->OnBehit(shooter, part ? part->part : PlayerPartEnum::Body, point);
  return true;
}

// Damage without a bullet, such as a grenade's. There is no roll and no gear limit here, and the
// killer may be null, in which case no one scores.
void BattlePlayer::TakeDamage(BattlePlayer* killer, float damage) {
  if (state() == STATE_APPEAR || state() == STATE_DEAD) return;
  if (InProtect() && !BattleEnded()) {
    ShowProtectedHit(AimPoint(), false);
    return;
  }
  // The fraction of the damage is dropped, and life doesn't go below 0.
  Hp = std::max(0, Hp - static_cast<int32_t>(damage));
  if (!IsLocal()) ShowHealthBar();
  else if (PlayerController* controller = LocalController()) controller->isChangeHP = true;
  if (killer) killer->AddScoreInShot(PVP_SCORE_BODY_SHOT, static_cast<int32_t>(ePopup::ShotPVP), AimPoint());
  CheckDead(killer, PlayerPartEnum::Body, AimPoint(), true);
}

void BattlePlayer::CheckDead(BattlePlayer* killer, PlayerPartEnum part, hm::Vector3 position, bool isGrenade) {
  if (Hp >= 1) return;
  if (killer) {
    hm::LogInfo(killer->sceneObject()->name() + " kill " + sceneObject()->name());
    ++killer->killCount;
    const bool head = part == PlayerPartEnum::Head;
    killer->AddScoreInShot(head ? PVP_SCORE_HEAD_KILL : PVP_SCORE_KILL,
                           static_cast<int32_t>(head ? ePopup::HeadKillPVP : ePopup::KillPVP), position);
    // Stored before the switch below, because entering the dead state reads it to turn the local
    // view.
    lastKiller = killer;
    const Weapon* gun = killer->Current();
    if (PVPKillerLog* feed = PvPScreens::KillFeed()) {
      // An item id of -1 tells the kill feed that no gun did it.
      feed->ShowPVPKiller(*killer, *this, isGrenade || !gun ? -1 : gun->itemId);
    }
  }
  SwitchState(STATE_DEAD);
}

void BattlePlayer::AddScoreInShot(int32_t score, int32_t popup, hm::Vector3 at) {
  // Keeps only the best event of a shot: points for a body hit give way to those for a kill, and
  // the two are not added.
  if (score <= curPVPScoreInShot) return;
  curPVPScoreInShot = score;
  curPopup = popup;
  curPopupPos = at;
}

// Pays out the best event once and clears it. Fire calls this after its shot and LateUpdate at the
// end of the frame, and the reset keeps the second call from paying again.
void BattlePlayer::CheckPVPScoreAfterShot() {
  if (curPVPScoreInShot > 0) {
    Score += curPVPScoreInShot;
    if (ShotPopup* popups = IsLocal() ? ShotPopup::Current() : nullptr) {
      popups->CreateShotEffect(static_cast<ePopup>(curPopup), curPopupPos, curPVPScoreInShot);
    }
  }
  curPVPScoreInShot = 0;
}

// --- actions ---

// The local player's own grenades and aid kits are the profile's; a bot's are its own.
int32_t BattlePlayer::OwnGrenades() const {
  const HSystem* sys = HSystem::instance();
  return IsLocal() ? (sys ? sys->grenadesCount() : 0) : _grenadesCount;
}

int32_t BattlePlayer::OwnAidKits() const {
  const HSystem* sys = HSystem::instance();
  return IsLocal() ? (sys ? sys->aidKitCount() : 0) : _aidKitCount;
}

// Does not test for an empty stock, so callers must have seen OwnGrenades or OwnAidKits above 0.
// The local player's stock is spent in the profile.
void BattlePlayer::SpendOwn(bool grenade) {
  HSystem* sys = HSystem::instance();
  if (!IsLocal() || !sys) {
    --(grenade ? _grenadesCount : _aidKitCount);
    return;
  }
  if (grenade) sys->grenadesCount(sys->grenadesCount() - 1);
  else sys->aidKitCount(sys->aidKitCount() - 1);
}

void BattlePlayer::FlagCounters() const {
  PlayerController* controller = LocalController();
  if (!controller) return;
  controller->isChangeGrenadesCount = true;
  controller->isChangeAidKitCount = true;
}

// Aid kits won in the battle go before the player's own. With neither left, nothing happens.
void BattlePlayer::Heal() {
  if (_aidKitBattleBonusCount > 0) --_aidKitBattleBonusCount;
  else if (OwnAidKits() > 0) SpendOwn(false);
  else return;
  FlagCounters();
  Hp = MaxHP;
  ShowHealEffect();
}

// Starts a throw, from cover only. The grenade is spent here, not when it leaves the hand in
// GrenadeOut.
void BattlePlayer::ThrowGrenade() {
  if (state() != STATE_HIDE) return;
  if (_grenadeBattleBonusCount > 0) --_grenadeBattleBonusCount;
  else if (OwnGrenades() > 0) SpendOwn(true);
  else return;
  FlagCounters();
  if (MainUIEvent* hud = IsLocal() ? MainUIEvent::Existing() : nullptr) hud->PlayEffectGrenade();
  SwitchState(STATE_GRENADE);
}

// Lets the grenade go and returns to cover. The state test makes a second call in the same throw
// harmless, since the first has already left the state.
void BattlePlayer::GrenadeOut() {
  if (state() != STATE_GRENADE) return;
  // The local player throws along the view, a bot at its target; both through the player's
  // controller, which owns the match's grenades.
  hm::Vector3 from = EyePoint();
  hm::Vector3 dir{};
  if (IsLocal()) {
    if (const hm::Transform* view = LocalView()) {
      dir = view->forward();
      // Starts a little ahead of the view along the throw, not at the eye itself.
      from = view->position() + dir * kGrenadeHandOffset;
    }
  } else if (const BattlePlayer* target = shootTarget.Get()) {
    dir = target->AimPoint() - from;
  }
  // Without a direction, as when a bot's target is gone, nothing is thrown, but the state still
  // goes back to cover.
  if (dir.Magnitude() > 1e-5f) {
    dir = dir.Normalized();
    PlayerController* controller = LocalController();
    hm::SceneObject* grenade = controller ? controller->ThrowsGrenadePvP(dir, from, sceneObject()) : nullptr;
    if (!grenade) {
      // No grenade to throw (no controller or template): it goes off where it was aimed.
      const BattlePlayer* target = shootTarget.Get();
      // Only a bot has a stored target to explode at, so the local player gets no such
      // replacement.
      if (Gameplay* battle = Battle(); battle && target && !IsLocal()) battle->OnGrenadeExploPvP(sceneObject(), target->AimPoint());
    }
  }
  FlagCounters();
  SwitchState(STATE_HIDE);
}

void BattlePlayer::Reload() {
  const int32_t s = state();
  if (s == STATE_RUN || s == STATE_DEAD || s == STATE_RELOAD) return;
  const Weapon* gun = Current();
  if (gun && gun->bullets < gun->rec->maxClip_PvP) SwitchState(STATE_RELOAD);
}

// Moves the dead state's timer to its end, so that its next update leads to the appearance. The
// timer is shared, so this has that meaning only while the player is dead.
void BattlePlayer::RespawnNow() { timer = PVP_RESPAWN_WATING_TIME + 1; }

// Picks the nearest free linked cover the view points at. The allowed angle follows from the
// cover's width and distance, so near covers are easier to hit: with a width of 1 it is about 27
// degrees at distance 2 and about 6 at distance 10.
BattleObstacle* BattlePlayer::CheckLookingObstacle(hm::Vector3 from, hm::Vector3 forward) const {
  const BattleObstacle* cover = hidingObs();
  if (!cover) return nullptr;
  BattleObstacle* best = nullptr;
  float bestDistance = 1000.0f;
  for (const auto& ref : cover->links) {
    BattleObstacle* other = ref.Get();
    if (!other || other->hidingPlayer) continue;
    const hm::Vector3 to = other->transform()->position() - from;
    const float distance = to.Magnitude();
    const float lengths = distance * forward.Magnitude();
    // Rounding can push the quotient just past 1, where acos gives no number, hence the clamp.
    // Zero lengths count as looking straight at it.
    const float angle = lengths > 0 ? std::acos(std::clamp(hm::Vector3::Dot(to, forward) / lengths, -1.0f, 1.0f)) : 0.0f;
    if (angle < std::atan2(objWide, distance) && distance < bestDistance) {
      best = other;
      bestDistance = distance;
    }
  }
  return best;
}

// Fires one bullet of the current gun and sets the wait for the next. Without bullets, view or
// target it returns before the clip and the timer change.
void BattlePlayer::Fire() {
  Weapon* gun = Current();
  if (!gun || gun->bullets <= 0) return;
  PlayShotSound();
  // Starts the shot with no score, so that the payout at the end covers this shot alone.
  curPVPScoreInShot = 0;
  hm::Vector3 from = EyePoint(), to{};
  if (IsLocal()) {
    // The local player shoots where the view points.
    const hm::Transform* view = LocalView();
    if (!view) return;
    from = view->position();
    to = from + view->forward() * kSightRange;
  } else {
    const BattlePlayer* target = shootTarget.Get();
    if (!target) return;
    // Scatters the shot around the target's chest by up to focusPoint units. StateShoot shrinks
    // that value, so a bot gets more accurate the longer it aims.
    to = target->AimPoint() + Rng().InsideUnitSphere() * focusPoint;
  }
  const hm::Vector3 end = ResolveShot(from, to);
  const auto items = ConfigManager::instance().configItem();
  const auto item = items ? items->GetConfigByID(gun->itemId) : nullptr;
  ShowShotEffects(end, item.get());
  // The rate is in milliseconds: 200 gives a wait of 0.2 seconds.
  timer = static_cast<float>(gun->rec->fireRate) / 1000.0f;
  --gun->bullets;
  CheckPVPScoreAfterShot();
}

// Answers where the bullet stopped.
hm::Vector3 BattlePlayer::ResolveShot(hm::Vector3 from, hm::Vector3 to) {
  const hm::Vector3 along = to - from;
  const float length = along.Magnitude();
  // Too short to give a direction; dividing by the length below would not work.
  if (length < 1e-5f) return to;
  // The first thing the bullet meets takes it; own colliders let it through.
  std::vector<hm::RaycastHit> hits = hm::Physics::RaycastAll(from, along / length, kSightRange);
  // The loop takes the first hit that counts, so the hits must run from near to far.
  std::ranges::sort(hits, {}, &hm::RaycastHit::distance);
  for (const hm::RaycastHit& h : hits) {
    hm::SceneObject* object = h.sceneObject();
    if (!object) continue;
    if (BattlePlayer* victim = object->GetComponentInParent<BattlePlayer>()) {
      // The ray starts inside or close to the shooter's body, so its own colliders are passed over
      // and the search goes on.
      if (victim == this) continue;
      const PlayerPart* part = object->GetComponent<PlayerPart>();
      victim->OnBehit(this, part ? part->part : PlayerPartEnum::Body, h.point);
      return h.point;
    }
    // A cover or other object stops the bullet, and players behind it are not hit.
    if (BattleObstacle* cover = object->GetComponentInParent<BattleObstacle>()) cover->OnBulletHit();
    return h.point;
  }
  return to;
}

void BattlePlayer::ClaimBox(bool isClaimRewards, bool isNotify) {
  BattleObstacle* cover = hidingObs();
  if (cover && cover->isBattleBoxVisible) cover->OnPlayerClaimBox(*this, isClaimRewards, isNotify, Rng());
}

// --- bot decisions ---

void BattlePlayer::EvaluateSitutation() {
  // Gathers what the bot can see and reach, leaves the running totals in stateScores for
  // chooseStateAfterEvaluation, and the visible enemies in shootable, best first. The two must be
  // used together, before the situation changes.
  shootable.clear();
  BotDecision::Situation s;
  s.gotShootFromBehind = gotShootFromBehind;
  const Weapon* gun = Current();
  // Low means a tenth of the clip or less: with a clip of 30, 3 bullets count as low and 4 do not.
  s.clipLow = gun && gun->bullets * 10 <= gun->rec->maxClip;
  const hm::Vector3 eye = EyePoint();
  std::vector<std::pair<float, BattlePlayer*>> seen;
  if (Gameplay* battle = Battle()) {
    for (BattlePlayer* other : battle->PvPPlayers()) {
      // A player in shadow is passed over entirely, for shots and for grenades. The local player
      // is in shadow from appearing until it leaves cover.
      if (other == this || !other->sm_ || other->IsDead() || other->inShadow) continue;
      const hm::Vector3 aim = other->AimPoint();
      const float d = (aim - eye).Magnitude();
      // Counted before the cover test, because a grenade can be worth throwing at an enemy who is
      // out of sight.
      if (d < kGrenadeReach && grenadesLeft() > 0) ++s.enemiesInGrenadeReach;
      hm::RaycastHit hit;
      // Cover blocks the view only if the ray meets it before the enemy's chest; a cover behind
      // the enemy doesn't count.
      const bool blocked = d > 1e-5f && hm::Physics::Raycast(eye, (aim - eye) / d, hit, kSightRange, kCoverLayerMask) &&
                           hit.distance < d;
      if (blocked) continue;
      ++s.visibleEnemies;
      const float running = other->state() == STATE_RUN || other->state() == STATE_SHOOT ? 20.0f : 0.0f;
      // Nearer is better, at 5 points a unit, and 20 points for running or shooting are worth 4
      // units. A runner at 10 units gets -30 and goes before an idle enemy at 7 with -35.
      seen.emplace_back(-5.0f * (other->transform()->position() - transform()->position()).Magnitude() + running, other);
    }
  }
  s.lowHealth = static_cast<float>(Hp) < 0.3f * static_cast<float>(MaxHP);
  s.hasAidKit = aidKitsLeft() > 0;
  stateScores = BotDecision::Rate(s, scoreTotal);
  std::ranges::stable_sort(seen, [](const auto& a, const auto& b) { return static_cast<int32_t>(a.first - b.first) > 0; });
  for (const auto& [score, player] : seen) shootable.emplace_back(player);
}

// Draws the action from the last evaluation and remembers it, so that the next draw can refuse a
// second Run in a row.
int32_t BattlePlayer::chooseStateAfterEvaluation() {
  hm::Random& rng = Rng();
  const int32_t roll = scoreTotal > 0 ? rng.Range(0, scoreTotal) : 0;
  const int32_t chosen = BotDecision::Choose(stateScores, roll, aiHistoryState, rng.Range(0, 100),
                                             percent_avoid_continuous_run);
  // Nothing was drawn, so the bot stays in cover and the remembered action is left as it was.
  if (chosen < 0) return STATE_HIDE;
  aiHistoryState = chosen;
  return chosen;
}

int32_t BattlePlayer::randomTargetIndex(int32_t max) {
  hm::Random& rng = Rng();
  const int32_t roll = rng.Range(0, 100000) % 100;
  // The extra step is drawn only for the rare roll that uses it. With few targets max - 3 falls
  // below 1, and the 1 keeps the range from being empty or reversed.
  return BotDecision::TargetIndex(max, roll, roll >= 99 ? rng.Range(0, std::max(1, max - 3)) : 0);
}

// Repeats the evaluation's line-of-sight test for the stored target alone: false if it is gone or
// cover stands between.
bool BattlePlayer::StillShootable() const {
  const BattlePlayer* target = shootTarget.Get();
  if (!target) return false;
  const hm::Vector3 eye = EyePoint();
  const hm::Vector3 aim = target->AimPoint();
  const float d = (aim - eye).Magnitude();
  hm::RaycastHit hit;
  return !(d > 1e-5f && hm::Physics::Raycast(eye, (aim - eye) / d, hit, kSightRange, kCoverLayerMask) &&
           hit.distance < d);
}

// --- every frame ---

hm::Transform* BattlePlayer::LocalView() const {
  const HSystem* sys = HSystem::instance();
  hm::SceneObject* player = sys ? sys->playerObject.Get() : nullptr;
  return player ? player->transform() : nullptr;
}

// The state runs before the body is moved, so a position set in this frame is already eased
// towards in this frame.
void BattlePlayer::Update() {
  const HSystem* sys = HSystem::instance();
  // Once the battle is over the living go back to cover, and the return freezes timers, decisions
  // and movement.
  if (sys && (sys->isGameEnded || sys->endBattle)) {
    if (state() != STATE_HIDE && state() != STATE_DEAD) SwitchState(STATE_HIDE);
    return;
  }
  ShowShield();
  if (sm_) sm_->Update(hm::Time::deltaTime());
  if (IsLocal()) WarnLowHealth(hm::Time::deltaTime());
  // Counts down to the move icons. A negative value means nothing is due, and the -1 stops them
  // from being placed again next frame.
  if (moveIconsIn_ >= 0 && (moveIconsIn_ -= hm::Time::deltaTime()) <= 0) {
    moveIconsIn_ = -1;
    PlaceMoveIcons();
  }
  hm::Transform* t = transform();
  // Covers half of the remaining way in each frame: 4 units off becomes 2, then 1. States
  // therefore set position and leave the body to follow.
  t->SetPosition(hm::Vector3::Lerp(t->position(), position, 0.5f));
  t->SetRotation(hm::Quaternion::Slerp(t->rotation(), quat, 0.5f));
  BlendAimLayers();
  // The first-person view stands where the local player's body is.
  if (hm::Transform* view = IsLocal() ? LocalView() : nullptr) view->SetPosition(t->position() + hm::Vector3{0, kEyeHeight, 0});
  if (IsLocal()) EaseCamera();
}

// Eases the local camera towards the zoom the shooting state chose. The camera is looked up once
// and kept, and looked up again if the reference goes empty.
void BattlePlayer::EaseCamera() {
  if (!viewCamera_) {
    const hm::Transform* view = LocalView();
    viewCamera_ = view ? view->sceneObject()->GetComponentInChildren<hm::Camera>() : nullptr;
  }
  hm::Camera* camera = viewCamera_.Get();
  if (!camera) return;
  hm::Transform* t = camera->transform();
  // camLocal stores z with the opposite sign from the camera's local axis, so it is flipped here.
  const hm::Vector3 target{camLocal.x, camLocal.y, -camLocal.z};
  t->SetLocalPosition(hm::Vector3::Lerp(t->localPosition(), target, 0.1f));
}

// The shot's best counts once the frame's hits are all in.
void BattlePlayer::LateUpdate() { CheckPVPScoreAfterShot(); }

// Takes a free cover on entry, or on a later update if none was free then. Once in cover, the
// updates just wait for the game to start.
void BattlePlayer::StateAppear(int phase) {
  if (phase == static_cast<int>(Phase::Enter) || (phase == static_cast<int>(Phase::Update) && !hidingObs())) {
    Gameplay* battle = Battle();
    BattleObstacle* cover = battle ? battle->FindSafeObstacle(nullptr) : nullptr;
    // No free cover now: the next frame asks again.
    if (!cover) return;
    hidingObs(cover);
    position = cover->StandPosition();
    // Sets the body down at once; easing would slide it across the field from where it fell.
    transform()->SetPosition(position);
    if (hm::NavAgent* agent = navAgent.Get()) {
      // Death switched the agent off, so it is enabled again before being warped to the new place.
      agent->SetEnabled(true);
      agent->Warp(position);
    }
    if (IsLocal()) {
      inShadow = true;
      HideFirstPersonGun();
    } else {
      SwitchGun();
    }
    Hp = MaxHP;
    // Comes after a bot's gun switch, so the gun it will actually use gets the full clip.
    if (Weapon* gun = Current()) gun->bullets = gun->rec->maxClip;
    ClaimBox(false, false);
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  const HSystem* sys = HSystem::instance();
  // Without an HSystem there is no start to wait for, so the player goes straight to cover.
  if (!sys || sys->isGameStarted) SwitchState(STATE_HIDE);
}

// The state the others return to. For the local player it follows the view and the fire button;
// for a bot it waits, evaluates and draws the next action.
void BattlePlayer::StateHide(int phase) {
  if (IsLocal()) {
    // The local player leans out only while the fire button is held.
    if (phase == static_cast<int>(Phase::Exit)) inShadow = false;
    if (phase == static_cast<int>(Phase::Enter)) {
      // Again at each return to cover: the battle loads the first-person gun after the first appearance.
      HideFirstPersonGun();
      if (BattleObstacle* cover = hidingObs()) position = cover->StandPosition();
    }
    if (phase == static_cast<int>(Phase::Update)) {
      if (hidingObs()) position = hidingObs()->StandPosition();
      const hm::Transform* view = LocalView();
      SetLookingObs(view ? CheckLookingObstacle(view->position(), view->forward()) : nullptr);
      if (FireHeld()) SwitchState(STATE_SHOOT);
    }
    return;
  }
  if (phase == static_cast<int>(Phase::Enter)) {
    // The wait before the first decision in cover; if the bot stays, BotTargetTime sets the wait
    // between later ones.
    timer = BotDelayTime;
    if (const BattleObstacle* cover = hidingObs()) AimToward(cover->transform()->forward());
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  timer -= hm::Time::deltaTime();
  if (timer > 0) return;
  EvaluateSitutation();
  timer = BotTargetTime;
  const int32_t action = chooseStateAfterEvaluation();
  switch (action) {
    case STATE_SHOOT:
      // Shooting was drawn without a visible enemy, so the bot stays and decides again when the
      // timer runs out.
      if (shootable.empty()) return;
      shootTarget = shootable[static_cast<std::size_t>(randomTargetIndex(static_cast<int32_t>(shootable.size()) - 1))];
      SwitchState(STATE_SHOOT);
      break;
    case STATE_HEAL: Heal(); break;
    case STATE_GRENADE: {
      std::vector<BattlePlayer*> others;
      if (Gameplay* battle = Battle()) {
        for (BattlePlayer* p : battle->PvPPlayers()) {
          // Takes the other players whether visible or not, so a grenade may go to someone behind
          // cover.
          if (p != this) others.push_back(p);
        }
      }
      if (others.empty()) return;
      shootTarget = others[static_cast<std::size_t>(randomTargetIndex(static_cast<int32_t>(others.size()) - 1))];
      SwitchState(STATE_GRENADE);
      break;
    }
    case STATE_HIDE: break;
    // Actions that need no target, such as running and reloading, go straight to their state.
    default: SwitchState(action); break;
  }
}

// The button counts as held while pressed or hovered. Without a HUD it counts as released.
bool BattlePlayer::FireHeld() {
  const MainUIEvent* hud = MainUIEvent::Existing();
  return hud && (hud->isFireBtnPressed || hud->isFireBtnHovered);
}

void BattlePlayer::StateShootLocal(int phase) {
  if (phase == static_cast<int>(Phase::Enter)) {
    camLocal = zoomIn;
    // A short lean-out before the first shot; after that Fire sets the timer from the gun's rate.
    timer = 0.2f;
    return;
  }
  if (phase == static_cast<int>(Phase::Exit)) {
    camLocal = zoomOut;
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  if (hidingObs()) position = hidingObs()->StandPosition();
  if (const hm::Transform* view = LocalView()) AimToward(view->forward());
  const Weapon* gun = Current();
  // Tested before the button, so an empty gun goes to reload even if the button was let go in the
  // same frame.
  if (!gun || gun->bullets <= 0) {
    SwitchState(STATE_RELOAD);
    return;
  }
  if (!FireHeld()) {
    SwitchState(STATE_HIDE);
    return;
  }
  timer -= hm::Time::deltaTime();
  // When the poses set the pace, the timer must not fire as well, or shots would be doubled.
  if (timer <= 0 && !PacedByPoses()) Fire();
}

void BattlePlayer::StateShoot(int phase) {
  if (IsLocal()) {
    StateShootLocal(phase);
    return;
  }
  if (phase == static_cast<int>(Phase::Enter)) {
    focusPoint = BotAccuracy;
    timer = 0.2f;
    return;
  }
  if (phase == static_cast<int>(Phase::Exit)) blendUpAngle = blendDownAngle = 0;
  if (phase != static_cast<int>(Phase::Update)) return;
  if (const BattlePlayer* aimed = shootTarget.Get()) AimToward(aimed->position - position);
  const float dt = hm::Time::deltaTime();
  // The scatter shrinks by one unit a second and is held between 0 and 4: a BotAccuracy of 3
  // leaves 1 after two seconds.
  focusPoint = std::clamp(focusPoint - dt, 0.0f, 4.0f);
  const Weapon* gun = Current();
  const BattlePlayer* target = shootTarget.Get();
  // An empty clip, a hit from cover or a lost or dead target sends the bot back to cover. It
  // doesn't reload here: in cover, the low clip raises the score for reloading.
  if (!gun || gun->bullets <= 0 || gotShootFromBehind || !target || target->IsDead()) {
    SwitchState(STATE_HIDE);
    return;
  }
  timer -= dt;
  if (timer <= 0 && !PacedByPoses()) Fire();
}

// Counts the death, gives up the cover so that others can take it, and waits before appearing
// again.
void BattlePlayer::StateDead(int phase) {
  if (phase == static_cast<int>(Phase::Enter)) {
    timer = 0;
    ++DeadCount;
    timeshowrespawnui = 1;
    respawnShown = false;
    hidingObs(nullptr);
    timeEndProtected = 0;
    // The fallen leave the crowd: a runner to this cover must not have to go round the body.
    if (hm::NavAgent* agent = navAgent.Get()) agent->SetEnabled(false);
    if (BattlePlayer* killer = IsLocal() ? lastKiller.Get() : nullptr) {
      TurnViewTo(killer->AimPoint());
      // Cleared after use, so a later death without a killer doesn't turn the view to this one.
      lastKiller = hm::Ref<BattlePlayer>();
    }
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  timer += hm::Time::deltaTime();
  if (IsLocal() && !respawnShown && timer >= timeshowrespawnui) {
    respawnShown = true;
    // Shown once per death, guarded by respawnShown, though the timer condition stays true on
    // later frames.
    if (PVPRespawnUI* screen = PvPScreens::Respawn()) screen->Show();
  }
  if (timer >= PVP_RESPAWN_WATING_TIME + 1) {
    SwitchState(STATE_APPEAR);
    // Set on leaving the dead state, because entering it clears the protection. It runs from this
    // moment, the time spent appearing included.
    timeEndProtected = hm::Time::time() + kProtectSeconds;
  }
}

void BattlePlayer::StateReload(int phase) {
  if (phase == static_cast<int>(Phase::Enter)) {
    timer = 0;
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  timer += hm::Time::deltaTime();
  Weapon* gun = Current();
  if (!gun) return;
  // The clip is filled only at the end. A bot marked as hit in cover ends the wait early and gets
  // the full clip all the same.
  if (timer >= gun->reloadTime || gotShootFromBehind) {
    gun->bullets = gun->rec->maxClip;
    SwitchState(STATE_HIDE);
  }
}

// Keeps the player turned along the view or towards the target until the grenade leaves the hand.
void BattlePlayer::StateGrenade(int phase) {
  if (phase == static_cast<int>(Phase::Enter)) {
    timer = 0;
    return;
  }
  if (phase != static_cast<int>(Phase::Update)) return;
  if (IsLocal()) {
    if (const hm::Transform* view = LocalView()) AimToward(view->forward());
  } else if (const BattlePlayer* aimed = shootTarget.Get()) {
    AimToward(aimed->position - position);
  }
  timer += hm::Time::deltaTime();
  // Without poses the timer makes the release itself after kUnposedRelease. With poses it steps in
  // only after kThrowLongest, so the throw can't hang in this state.
  if (timer >= (PacedByPoses() ? kThrowLongest : kUnposedRelease)) GrenadeOut();
}

void RegisterBattlePlayerPvPComponents() {
  hm::ComponentRegistry::Register<BattlePlayer>("BattlePlayer");
  hm::ComponentRegistry::Register<BattlePlayerStateMachine>("BattlePlayerStateMachine");
  hm::ComponentRegistry::Register<BattlePlayerEvent>("BattlePlayerEvent");
  // A local static runs its initialiser once, so calling this function again doesn't add the
  // message handlers a second time.
  static const bool messages = [] {
    hm::Messages<BattlePlayerEvent>::On("OnBulletOut", &BattlePlayerEvent::OnBulletOut);
    hm::Messages<BattlePlayerEvent>::On("OnGrenadeOut", &BattlePlayerEvent::OnGrenadeOut);
    return true;
  }();
  (void)messages;
  RegisterWeaponMarkers();  // the hit colliders' PlayerPart
}

}  // namespace VIrizuzu
