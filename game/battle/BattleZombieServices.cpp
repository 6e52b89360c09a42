/*
 * Answers the zombies' questions and takes their reports on behalf of the running battle, sending
 * them on to the Gameplay object, the player, the gun, the HUD and the quest counters. It wraps
 * the service object that was there before it: some calls fall back to that object when the battle
 * has no answer, while tallies are handled here and then passed on as well. The system, player,
 * gun and HUD are looked up on each call and may be missing, in which case a call does nothing or
 * gives a neutral value. KillRewards gathers the drops, scores, event tasks and combo of one kill.
 */
#include "game/battle/BattleZombieServices.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/hud/Gift.h"
#include "game/online/BundleUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/gun/GunController.h"
#include "game/zombies/FastCollider.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/boss/ZombieTroll.h"
#include "game/zombies/route/ZombieDesmodus.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/ConfigZombie.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/world/SceneLayers.h"

namespace VIrizuzu {

// The zombies keep their own copies of the battle's numbers they use.
static_assert(SceneLayer::Equipment == kLayerEquipment && SceneLayer::Zombie == kLayerZombie &&
              SceneLayer::Bip == kLayerBip);
// PlayCameraClip hands the zombies' clip number to the camera unchanged, so both sides must use
// equal numbers.
static_assert(ZombieServices::kClipTrollHowl == CameraAnim::TrollHowl &&
              ZombieServices::kClipButcherRun == CameraAnim::ButcherRun);
static_assert(ZombieBase::kOnFireDamagePercent == Flame::DAMAGE_PERCENT_ONFIRE);

// The battle is held by reference and must outlive this object. `previous` may be null; it is the
// next link of the chain.
BattleZombieServices::BattleZombieServices(Gameplay& battle, std::shared_ptr<ZombieServices> previous)
    : battle_(battle), previous_(std::move(previous)) {}

// Gives the const queries something to ask even without a previous service, so they need no null
// test. The reporting methods are not const and test previous_ themselves.
const ZombieServices& BattleZombieServices::Next() const {
  static const ZombieServices defaults;
  return previous_ ? *previous_ : defaults;
}

std::shared_ptr<const ConfigLazyEventFrankensteinSkin> BattleZombieServices::configFrankensteinSkin() const {
  return Next().configFrankensteinSkin();
}

bool BattleZombieServices::IsGameEnded() const {
  const HSystem* system = HSystem::instance();
  return system && system->isGameEnded;
}
hm::SceneObject* BattleZombieServices::PlayerObject() const {
  const HSystem* system = HSystem::instance();
  return system ? system->playerObject.Get() : nullptr;
}
Victim* BattleZombieServices::BattleVictim() const { return battle_.victims.Get(); }
std::shared_ptr<const BattleConfig> BattleZombieServices::CurrentBattle() const { return battle_.currBattle; }
// The reason is logged when Lose answers true; otherwise the call leaves no line in the log.
void BattleZombieServices::LoseBattle(const std::string& reason) {
  if (battle_.Lose(reason)) hm::LogInfo("battle: lost, " + reason);
}
hm::Vector3 BattleZombieServices::HiddenPlace() const { return Gameplay::ZOMBIE_HIDDEN_PLACE; }
ZombieServices::TargetPoint BattleZombieServices::TargetPositionZombie() const {
  // The component type is written with its namespace because this method has the same name and
  // hides it inside the class. Without a world or a target in it, the next service supplies the
  // point.
  hm::World* world = hm::World::Current();
  const auto* target = world ? world->FindObjectOfType<VIrizuzu::TargetPositionZombie>() : nullptr;
  return target ? TargetPoint{target->GetPos(), target->radius} : Next().TargetPositionZombie();
}
bool BattleZombieServices::LowPerformance() const { return battle_.lowDevice; }
float BattleZombieServices::RageTime() const { return battle_.timePow; }

// A hit without a known source: kind None, no attacker and no thrown object.
void BattleZombieServices::PlayerBeHit(int32_t damage) { PlayerBeHitBy(damage, ZombieModel::None, nullptr, nullptr); }

// The striking zombie picks the screen's reaction (its side, its blow, a splash); without one, the kind.
void BattleZombieServices::PlayerBeHitBy(int32_t damage, ZombieModel kind, ZombieBase* attacker,
                                         hm::SceneObject* thrown) {
  // One receiver per hit: the player if there is one, else the previous service. Telling both
  // could take the damage twice.
  HSystem* system = HSystem::instance();
  if (PlayerController* player = system ? system->player.Get() : nullptr) {
    player->BeHit(damage, kind, attacker, thrown);
    return;
  }
  if (previous_) previous_->PlayerBeHitBy(damage, kind, attacker, thrown);
}
float BattleZombieServices::RageTimeSpent() const { return battle_.currentTimePow; }
int32_t BattleZombieServices::SniperLastShotStep() const { return battle_.playingLastShotSniperStep; }
void BattleZombieServices::ReallyDead(ZombieBase& zombie) {
  battle_.ReallyDead(zombie);
  // An AR kill counts up the battle's score, which the result keeps as the best run.
  if (battle_.missionType == MissionType::AR) {
    if (ARScoreUI* score = ARScoreUI::Instance.Get()) score->SetAppendScore(zombie.baseScore);
  }
}

// Tests the wave index (0 is the first) and the living state, but not the mission type, which is
// left to the caller. The crosshair hangs on the body part's capsule and is filed under the
// zombie's uuid; without a capsule none is added.
void BattleZombieServices::AimAtInFirstARWave(ZombieBase& zombie) {
  if (battle_.currWaveBattle != 0 || zombie.livingState != ZombieLivingState::ZOMBIE_LIVING) return;
  const ZombiePartDetectOnHit* body = zombie.bodyPart.Get();
  FastCollider* capsule = body ? body->fastCollider.Get() : nullptr;
  if (MainUIEvent* hud = BattleHud(); hud && capsule) hud->AddTargetCrosshair(zombie.uuid, capsule);
}

std::shared_ptr<const hm::Template> BattleZombieServices::LoadRegionZombie(std::string_view bundle,
                                                                         std::string_view name) const {
  // The battle's own zips stand in for the downloaded region bundles.
  if (!BundleUtil::LoadLocalRegionZombieBundle(bundle)) return Next().LoadRegionZombie(bundle, name);
  // A local bundle may load and still lack this name, so the next service is asked a second time
  // here.
  auto found = BundleUtil::LoadRegionZombie(bundle, name);
  return found ? found : Next().LoadRegionZombie(bundle, name);
}

void BattleZombieServices::CameraBossDead() {
  HSystem* system = HSystem::instance();
  if (PlayerController* player = system ? system->player.Get() : nullptr) player->CameraBossDead();
}
void BattleZombieServices::UseFireSpecial(const hm::Vector3& at) {
  HSystem* system = HSystem::instance();
  if (PlayerController* player = system ? system->player.Get() : nullptr) player->UseFireSpecial(at);
}
// Hides the HUD's progress display; nothing else happens in this layer.
void BattleZombieServices::ShowBossBar() {
  if (MainUIEvent* hud = MainUIEvent::Existing()) hud->SetProgressVisible(false);
}
void BattleZombieServices::CallServants() { battle_.TrollCallServant(); }
void BattleZombieServices::PlayCameraClip(int32_t clip) {
  HSystem* system = HSystem::instance();
  PlayerController* player = system ? system->player.Get() : nullptr;
  if (CameraAnim* camera = player ? player->cameraAnim.Get() : nullptr) camera->PlayCamAnim(clip);
}
void BattleZombieServices::ZombieDestroyed(ZombieBase& zombie) { battle_.ZombieDestroyed(zombie); }
bool BattleZombieServices::KeepCorpse(ZombieBase& zombie) { return battle_.KeepCorpse(zombie); }
void BattleZombieServices::ZombieEscape() { battle_.ZombieEscape(); }
// The caps are kept by plain kind number, the same key that the wave building counts by.
int32_t BattleZombieServices::MaxZombieSpawnInBattle(ZombieModel kind) const {
  return battle_.MaxZombieSpawnInBattle(static_cast<int32_t>(kind));
}

namespace {
// Walks from the system to the player to the gun, and any missing link gives null. Callers fetch
// it anew instead of keeping it, so they see the gun the player holds at that moment.
GunController* CurrentGunController() {
  const HSystem* system = HSystem::instance();
  const PlayerController* player = system ? system->player.Get() : nullptr;
  return player ? player->gun.Get() : nullptr;
}

// Gives -1 while there is no gun, and the by-gun quests are then reported with that number.
int32_t CurrentGunId() {
  const GunController* gun = CurrentGunController();
  return gun ? gun->gunID : -1;
}

const PlayerController* ThePlayer() {
  const HSystem* system = HSystem::instance();
  return system ? system->player.Get() : nullptr;
}

// The kinds the zombies' hits and kills count towards.
namespace Counts {
constexpr int32_t QuestHeadshot = 13, QuestZombieArms = 16, QuestZombieLegs = 17, QuestKillTypeHead = 19,
                  QuestKillByGun = 20, QuestKillByFireSkill = 22, QuestKillInRage = 31, QuestHeadshotByGun = 37,
                  QuestHeadshotPerBattle = 38, QuestKillLowHP = 40, QuestOneShotKill = 45, QuestShotOffShield = 48;
constexpr int32_t AchievementHeadshot = 5, AchievementHeadshotRun = 8, AchievementHeadshotsInBattle = 21,
                  AchievementArms = 22, AchievementLegs = 23;
constexpr int32_t DailyKillNoHeadshot = 3, DailyLeg = 4, DailyArm = 5, DailyHeadshot = 48;
}  // namespace Counts

// A grenade launcher's shields and hats count when they come off the zombie, not when they are hit.
bool GrenadeLauncherLast() {
  const PlayerController* player = ThePlayer();
  return player && player->lastAct == LastAction::FireMGL;
}

// Shared by the two hat tallies, so a hat counts the same for the quest and the live event
// whichever of them reports it.
void CountHatOff() {
  constexpr int32_t kQuestShotOffHat = 49;
  BattleQuestReports::Current().Quest(kQuestShotOffHat);
  BattleEventServices::Current().CountEventQuest(EventQuestType::RemoveHat, 1, -1);
}

// A head hit on a living zombie, for the achievements, the quests and the daily tasks.
void ReportHeadShot(const Gameplay& battle) {
  BattleQuestReports& reports = BattleQuestReports::Current();
  reports.Achievement(Counts::AchievementHeadshot);
  // A run starts at two: the first head shot reports no run, the third in a row reports 3.
  if (ControlResult::headShotContinuously >= 2) {
    reports.AchievementProperty(Counts::AchievementHeadshotRun, ControlResult::headShotContinuously);
  }
  reports.Quest(Counts::QuestHeadshot);
  reports.Daily(Counts::DailyHeadshot);
  reports.QuestProperty(Counts::QuestHeadshotPerBattle, battle.CounterHeadShotPerBattle);
  reports.AchievementProperty(Counts::AchievementHeadshotsInBattle, battle.CounterHeadShotPerBattle);
  reports.Quest(Counts::QuestHeadshotByGun, CurrentGunId());
}
}  // namespace

// The rage and low-health quests are independent, so one kill can count for both. The kill then
// goes on to the previous service, or to the base class when there is none.
void BattleZombieServices::CountKill(ZombieModel kind) {
  BattleQuestReports& reports = BattleQuestReports::Current();
  const auto type = static_cast<int32_t>(kind);
  if (const PlayerController* player = ThePlayer(); player && player->pow) reports.Quest(Counts::QuestKillInRage, type);
  if (battle_.isPlayerLowHP) reports.Quest(Counts::QuestKillLowHP, type);
  // The base version is named with its class, because a plain CountKill would call this method
  // again without end.
  previous_ ? previous_->CountKill(kind) : ZombieServices::CountKill(kind);
}

// What `value` means depends on the tally: the gold of a HeadKill, a dress flag for EventHeadHit,
// the number a quest is filtered by for HeadKilled and FireSkillKill. Many tallies ignore it.
// Cases leave with break, not return, so that the previous service gets the tally too.
void BattleZombieServices::Tally(ZombieTally what, int32_t value) {
  switch (what) {
    case ZombieTally::ShotHeadHit: ++battle_.countZBHeadShotAtOneShot; break;
    case ZombieTally::HeadShot:
      // Both counters go up before ReportHeadShot reads them. On the second head shot in a row the
      // run goes from 1 to 2 and is reported as 2; reporting first would lag one behind.
      ++ControlResult::headShotContinuously;
      ++battle_.CounterHeadShotPerBattle;
      if (MainUIEvent* hud = BattleHud()) hud->GiveHeadHitRage();
      ReportHeadShot(battle_);
      break;
    case ZombieTally::HeadRunReset: ControlResult::headShotContinuously = 0; break;
    case ZombieTally::HeadKill: {
      auto reward = std::make_shared<ConfigLuckyMissionGiftRecord>();
      reward->typeGift = eTypeLuckyGift::GameMoney;
      reward->number = value;
      battle_.AddTotalReward(reward);
      // One kill is one head shot whatever it pays, or the result shows more head shots than kills.
      ++ControlResult::headShots;
      break;
    }
    // ShotOffHat and HatRemoved test the launcher in opposite ways, so a hat that raises both
    // tallies counts once as long as the last action stays the same. ShotOffShield and
    // ShieldRemoved form the same kind of pair.
    case ZombieTally::ShotOffHat:
      if (!GrenadeLauncherLast()) CountHatOff();
      break;
    case ZombieTally::HatRemoved:
      if (GrenadeLauncherLast()) CountHatOff();
      break;
    case ZombieTally::ShieldRemoved:
      if (GrenadeLauncherLast()) BattleQuestReports::Current().Quest(Counts::QuestShotOffShield);
      break;
    case ZombieTally::EventHeadHit: {
      // Counted on a zombie in the event's dress, or on any while the event dresses none.
      BattleEventServices& events = BattleEventServices::Current();
      if (value != 0 || !events.EventEquipsZombies()) events.CountEventQuest(EventQuestType::HeadshotEventZombies, 1, -1);
      break;
    }
    case ZombieTally::SkinFreeze: {
      PlayerServices& quests = PlayerServices::Current();
      quests.CountQuest(PlayerCounts::QuestFreezeZombie, 1);
      quests.RaiseQuestProperty(PlayerCounts::PropertyFreezeZombieConc, 1);
      quests.CountDailyQuest(PlayerCounts::DailyFreezeZombie, 1);
      break;
    }
    // These feed separate counters for one shot, one skill and body shots, while Killed below
    // raises the battle's kill total and the count for one reload.
    case ZombieTally::KillByShot: ++battle_.countZBDeadAtOneShot; break;
    case ZombieTally::KillBySkill: ++battle_.countZBDeadAtOneSkill; break;
    case ZombieTally::KillByBody: ++battle_.deadByShotBody; break;
    case ZombieTally::Killed:
      ++ControlResult::zombieKilled;
      ++battle_.CountZBDeadAtOneReload;
      break;
    case ZombieTally::ArmLost: {
      BattleQuestReports& reports = BattleQuestReports::Current();
      reports.Quest(Counts::QuestZombieArms);
      reports.Daily(Counts::DailyArm);
      reports.Achievement(Counts::AchievementArms);
      break;
    }
    case ZombieTally::LegLost: {
      BattleQuestReports& reports = BattleQuestReports::Current();
      reports.Quest(Counts::QuestZombieLegs);
      reports.Daily(Counts::DailyLeg);
      reports.Achievement(Counts::AchievementLegs);
      break;
    }
    case ZombieTally::ShotOffShield:
      if (!GrenadeLauncherLast()) BattleQuestReports::Current().Quest(Counts::QuestShotOffShield);
      break;
    case ZombieTally::OneShotKill: BattleQuestReports::Current().Quest(Counts::QuestOneShotKill); break;
    case ZombieTally::HeadKilled: BattleQuestReports::Current().Quest(Counts::QuestKillTypeHead, value); break;
    case ZombieTally::GunKill: BattleQuestReports::Current().Quest(Counts::QuestKillByGun, CurrentGunId()); break;
    case ZombieTally::FireSkillKill: BattleQuestReports::Current().Quest(Counts::QuestKillByFireSkill, value); break;
    case ZombieTally::KillNoHeadshot: BattleQuestReports::Current().Daily(Counts::DailyKillNoHeadshot); break;
    // A tally without a case changes nothing here but is still passed on below.
    default: break;
  }
  if (previous_) previous_->Tally(what, value);
}

// In world ops a head kill scores the difficulty's head-kill points (and the head-kill mod's) as
// one head shot; elsewhere it pays 10 gold, still as one.
ZombieServices::HeadKillPay BattleZombieServices::HeadKill() {
  // Outside world ops the base class decides the pay; the previous service is not asked.
  if (!LootBoxServices::Current().IsWorldOpsBattle()) return ZombieServices::HeadKill();
  // The points and the mod's bonus are each narrowed to an unsigned 16-bit number before they are
  // added as 32-bit ones. With 50 points and a mod stat of 12.7, the bonus is 12 and the score 62.
  auto score = static_cast<int32_t>(static_cast<uint16_t>(LootBoxServices::Current().CurWorldOpsScores().headKillBonus));
  ++ControlResult::headShots;
  constexpr auto kHeadKillMod = static_cast<int32_t>(ModType::MoreDNAWhenHeadKill);
  PlayerServices& mods = PlayerServices::Current();
  if (mods.IsActiveMod(kHeadKillMod)) {
    const auto bonus = static_cast<int32_t>(static_cast<uint16_t>(static_cast<int32_t>(mods.GetActiveModStatAt(kHeadKillMod, 1))));
    score += bonus;
    // The bonus is already part of `score`; this total records the mod's share separately and must
    // not be added to the score again.
    ControlResult::bonusHeadShotsByMod += bonus;
  }
  if (MainUIEvent* hud = BattleHud()) hud->AddWorldOpsScore(score);
  return {ZombiePopup::HeadKillWorldOps, score};
}

int32_t BattleZombieServices::GunDamage(bool& isCrit) {
  // Set first, so the caller gets a defined flag even when there is no gun to decide it.
  isCrit = false;
  GunController* gun = CurrentGunController();
  return gun ? gun->GetDamage(isCrit) : 0;
}

void BattleZombieServices::SniperFinalHit(hm::Transform& part, bool headGone) {
  GunController* gun = CurrentGunController();
  if (!gun) return;
  // The gun remembers the part that was hit last. The blood pool then plays in both cases,
  // followed by either the head effect or the plain blood, at the same point.
  gun->lastHitZombiePart = &part;
  const hm::Vector3 at = part.position();
  gun->PlayEffectBloodPool(at, 2.5f);
  if (headGone) {
    gun->PlayEffectHeadShotSniper(at);
  } else {
    gun->SpawnBloodSniper(at);
  }
}

bool BattleZombieServices::GunForcedDead(ZombiePart part) const {
  const GunController* gun = CurrentGunController();
  return gun && gun->IsForcedDead(part);
}

std::shared_ptr<const UpgradeWeaponRecord> BattleZombieServices::CurrentGun() const {
  const GunController* gun = CurrentGunController();
  return gun ? gun->gunConfig : nullptr;
}

// Prefers the gun in the first slot, whichever gun is in hand. An empty slot or a missing system
// falls back to the gun in hand, so the result is null just when that is missing too.
std::shared_ptr<const UpgradeWeaponRecord> BattleZombieServices::FirstSlotGun() const {
  HSystem* system = HSystem::instance();
  const auto gun = system ? system->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return gun ? gun : CurrentGun();
}

void BattleZombieServices::ShowDamage(int32_t shown, bool isCrit, const hm::Vector3& at) {
  if (GuiManager* gui = GuiManager::instance()) gui->ShowDamage(shown, isCrit, at);
}

void BattleZombieServices::ShowPopup(ZombiePopup popup, const hm::Vector3& at, int32_t number) {
  // The popup is converted by number alone, so ZombiePopup and ePopup must keep equal values for
  // equal popups.
  if (ShotPopup* popups = ShotPopup::Current()) popups->CreateShotEffect(static_cast<ePopup>(popup), at, number);
}

// Gives the zero vector when the HUD, the panel or its centre is missing, which a caller cannot
// tell from a real centre at the origin.
hm::Vector3 BattleZombieServices::TargetPanelCentre() const {
  const MainUIEvent* hud = BattleHud();
  const TargetPanel* panel = hud ? hud->targetPanel.Get() : nullptr;
  const hm::UISprite* centre = panel ? panel->Center.Get() : nullptr;
  return centre ? centre->transform()->position() : hm::Vector3{};
}

// The gift pickups of a kill wait for the drop service; its scores, event tasks and combo count.
namespace {

constexpr auto kMoreDnaMod = static_cast<int32_t>(ModType::MoreDNAWhenKillZombie);

// A score of a kill goes to the battle's rewards and, as a copy, to its drops.
void AddScoreReward(Gameplay& battle, eTypeLuckyGift kind, int32_t score) {
  // The kind is written to both typeGift and Type, and the two must agree. The drop gets a record
  // of its own, so a later change to it leaves the reward untouched.
  auto record = std::make_shared<ConfigLuckyMissionGiftRecord>();
  record->typeGift = kind;
  record->Type = static_cast<uint8_t>(kind);
  record->number = score;
  battle.AddTotalReward(record);
  battle.AddItemDrop(std::make_shared<ConfigLuckyMissionGiftRecord>(*record));
}

// Score texts float above the head.
hm::Vector3 HeadPoint(const ZombieBase& zombie, float raise) {
  const hm::SceneObject* head = zombie.headCollider ? zombie.headCollider->sceneObject() : nullptr;
  const hm::Vector3 at = head ? head->transform()->position() : zombie.transform()->position();
  return at + hm::Vector3{0.0f, raise, 0.0f};
}

void AddCrossbowTrialScore(const ZombieBase& zombie, Gameplay& battle) {
  const auto table = ConfigManager::instance().configCrossbowZombieScore();
  // The lookup uses the zombie's kind number. A missing table scores 0, and that 0 is still shown
  // and recorded.
  const int32_t score = table ? table->GetScoreByZombieId(static_cast<int32_t>(zombie.ZOMBIE_TYPE())) : 0;
  if (MainUIEvent* hud = BattleHud()) hud->AddSpecialWeaponTrialScore(score);
  AddScoreReward(battle, eTypeLuckyGift::SpecialWeaponEventScore, score);
  const hm::Vector3 at = HeadPoint(zombie, 0.25f);
  if (Gift* gift = BattleGift()) gift->ShowTextCrossbowScore(at.x, at.y, at.z, score);
}

// Unlike the other two event scores, this one adds no reward or drop record; it goes to the HUD
// and the floating text. With 100 points and a mod stat of 25, both show 125 and the mod's total
// grows by 25.
void AddWorldOpsScore(const ZombieBase& zombie, int32_t score) {
  PlayerServices& mods = PlayerServices::Current();
  if (mods.IsActiveMod(kMoreDnaMod)) {
    const auto bonus = static_cast<int32_t>(mods.GetActiveModStatAt(kMoreDnaMod, 1));
    score += bonus;
    ControlResult::bonusZombieKilledByMod += bonus;
  }
  if (MainUIEvent* hud = BattleHud()) hud->AddWorldOpsScore(score);
  const hm::Vector3 at = HeadPoint(zombie, 0.25f);
  if (Gift* gift = BattleGift()) gift->ShowTextWorldOpsScore(at.x, at.y, at.z, score);
}

// The boss challenge's score of a kill: in the profile and in the battle's totals.
void AddFrankensteinScore(const ZombieBase& zombie, Gameplay& battle) {
  HSystem* system = HSystem::instance();
  // Both are needed before anything is scored: the system holds the profile, and the zombie's
  // config gives the id that the score is looked up by.
  if (!system || !zombie.zombieConfig) return;
  const int32_t score = BattleEventServices::Current().FrankensteinScoreOfKill(zombie.zombieConfig->zombieId);
  system->userData.lazyEventFrankensteinScore += score;
  AddScoreReward(battle, eTypeLuckyGift::FrankScore, score);
  const hm::Vector3 at = HeadPoint(zombie, 1.0f);
  if (Gift* gift = BattleGift()) gift->ShowTextFrankensteinScore(at.x, at.y, at.z, score);
}

// The rows a kill drops: the zombie's own gifts (none in the table's draw) and, while a rank-form
// live event runs past the tutorial, its token rows.
std::vector<std::shared_ptr<const ConfigGiftRewardRecord>> KillDrops(const ZombieBase& zombie) {
  std::vector<std::shared_ptr<const ConfigGiftRewardRecord>> drops;
  // A zombie without a config draws with a gift percent of 0. Token rows are added behind the
  // drawn ones, so the drawn gifts are placed first.
  if (const auto table = ConfigManager::instance().configGiftReward()) {
    for (auto& row : table->GetRadomZombieGiftReward(zombie.zombieConfig ? zombie.zombieConfig->giftPercent : 0.0f))
      drops.push_back(std::move(row));
  }
  HSystem* system = HSystem::instance();
  const auto tutorial = ConfigManager::instance().configTutorial();
  // Reaching the end step is enough: with an end of 5, step 5 is past the tutorial and step 4 is
  // not. A missing tutorial table counts as past.
  const bool pastTutorial = system && (!tutorial || system->userData.tutorialStep >= tutorial->GetEndTuto());
  const BattleEventServices& events = BattleEventServices::Current();
  if (!system || !pastTutorial || events.EventForm() != 2 || !events.EventRunning()) return drops;
  // Bosses give the whole boss list. Other zombies give at most one row, and a row with value 0
  // means no token this time.
  if (dynamic_cast<const ZombieBoss1*>(&zombie) || dynamic_cast<const ZombieTroll*>(&zombie)) {
    for (auto& row : ConfigGiftReward::GetEventRewardBossClover()) drops.push_back(std::move(row));
  } else if (auto row = ConfigGiftReward::GetEventRewardZombieClover(); row && row->value != 0) {
    drops.push_back(std::move(row));
  }
  return drops;
}

void DropKillGifts(const ZombieBase& zombie, const std::vector<std::shared_ptr<const ConfigGiftRewardRecord>>& drops) {
  // With nothing to drop, the gift object is not even looked up.
  Gift* gift = drops.empty() ? nullptr : BattleGift();
  if (!gift) return;
  const bool onGround = dynamic_cast<const ZombieDesmodus*>(&zombie) || dynamic_cast<const ZombieTroll*>(&zombie);
  hm::Random& random = hm::Random::Engine();
  for (std::size_t i = 0; i < drops.size(); ++i) {
    hm::Vector3 at = zombie.transform()->position();
    // The first gift lies where the zombie stands; later ones are moved by up to 1.5 units along x
    // and z so that they do not pile up. The height stays the zombie's.
    if (i > 0) {
      at.x += random.Range(-1.5f, 1.5f);
      at.z += random.Range(-1.5f, 1.5f);
    }
    gift->CreateGift(drops[i], at.x, at.y, at.z, onGround);
  }
}

// A kill of the live event's tasks: once for a zombie in the event's dress (or when the event
// dresses none), once by its kind.
void ReportEventKill(const ZombieBase& zombie) {
  if (!HSystem::instance()) return;
  BattleEventServices& tasks = BattleEventServices::Current();
  // The first report carries -1 in place of a kind; the second carries the zombie's kind number,
  // for tasks that ask for one kind. A kill in the event's dress therefore makes two reports.
  if (!tasks.EventEquipsZombies() || zombie.GetHasPumpkin()) tasks.CountEventQuest(EventQuestType::KillEventZombies, 1, -1);
  tasks.CountEventQuest(EventQuestType::KillEventZombies, 1, zombie.zombieConfig ? zombie.zombieConfig->zombieType : -1);
}

// At most one score per kill, picked by mission type. A region mission scores here just while it
// is a world ops battle; other missions add nothing.
void AddEventScore(const ZombieBase& zombie) {
  Gameplay* battle = Gameplay::Existing();
  if (!battle) return;
  if (battle->missionType == MissionType::Frankenstein) {
    AddFrankensteinScore(zombie, *battle);
  } else if (battle->missionType == MissionType::CrossbowEventTrialZombie) {
    AddCrossbowTrialScore(zombie, *battle);
  } else if (battle->missionType == MissionType::RegionMission && LootBoxServices::Current().IsWorldOpsBattle()) {
    AddWorldOpsScore(zombie, LootBoxServices::Current().CurWorldOpsScores().killZombieScore);
  }
}

}  // namespace

void BattleZombieServices::KillRewards(ZombieBase& zombie) {
  // The drops are drawn before scores and event tasks run, so nothing those change can alter what
  // this kill drops. The pickups appear afterwards, and the combo grows by one even when the kill
  // drops nothing.
  const auto drops = KillDrops(zombie);
  AddEventScore(zombie);
  ReportEventKill(zombie);
  DropKillGifts(zombie, drops);
  if (Combo* combo = Combo::Current()) combo->PlusCombo();
}

// Follows the gun to its item, the item's picture name to the skin chosen in the profile, and that
// skin to its table row. A gun without saved skin data uses skin 0, and a missing gun, system,
// item or row gives 0.
uint8_t BattleZombieServices::GunSkinFreezeTime() const {
  const auto gun = CurrentGun();
  const HSystem* system = HSystem::instance();
  if (!gun || !system) return 0;
  const auto item = ConfigManager::instance().configItem()->GetConfigByID(gun->idItem);
  if (!item) return 0;
  const SkinData* skin = system->userData.gunSkinData.find(item->picName);
  const auto row = ConfigManager::instance().configItemSkin()->GetSkinRecord(item->picName, skin ? skin->CurrentIndex : 0);
  return row ? row->freezeTime : 0;
}

// An empty path means there is no gun in hand or the gun's own path is empty.
std::string BattleZombieServices::LightningEffectPath() const {
  const GunController* gun = CurrentGunController();
  return gun ? gun->strEffectLighting : std::string();
}

}  // namespace VIrizuzu
