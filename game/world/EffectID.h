#pragma once
// The ids of sounds and effects: the keys of the effect table (Config/Effect/ConfigEff), whose row
// gives the resource path each id plays. The values are stored in tables, so they are fixed.
#include <cstdint>

namespace VIrizuzu {

// Declared ahead elsewhere with this underlying type; keep the two in step.
enum class EffectID : int32_t {
  ShotGunHitWall = 1, GunHitWall = 2, ZombiePartDead = 3, BodyExplosion = 4, BeShoot = 5,
  s_player_death_01 = 7, s_gun_gunshot_01 = 8,
  s_zb_attack01 = 9, s_zb_attack02 = 10, s_zb_attack03 = 11, s_zb_attack04 = 12, s_zb_attack05 = 13,
  s_zb_attack06 = 14, s_zb_attack07 = 15,
  s_zb_death_01 = 16, s_zb_death_02 = 17, s_zb_death_03 = 18, s_zb_init_01 = 19,
  s_zb_inj_01 = 20, s_zb_inj_02 = 21, s_zb_inj_03 = 22, s_zb_inj_04 = 23, s_zb_inj_05 = 24,
  s_zb_inj_06 = 25, s_zb_inj_07 = 26,
  s_player_hit01 = 27, s_player_hit02 = 28, s_player_hit03 = 29, s_player_hit04 = 30,
  s_player_hit05 = 31, s_player_hit06 = 32, s_player_low_health01 = 33,
  s_gun_m1911_1 = 34, s_gun_m1911_2 = 35, s_gun_1911_reload_1 = 36, s_partEx_splash01 = 37,
  blizzard_shot = 38, blizzard_explosion = 39, fire_explosion = 40, fire_shot = 41,
  lighting_explosion = 42, lighting_shot = 43, s_gun_ak47_shoot = 49,
  Headshot = 72, Gift = 73, GetGift = 74, Grenades_Explose = 75, GunBulletEmpty = 76, GunEmptyReload = 77,
  GunHitIron = 78, ShotGunHitIron = 79, Spin = 80, ClickOk = 81, ClickNormal = 82, Process = 83,
  TitTitTit = 84, GunHitGround = 85, ShotGunHitGround = 86,
  MultiKill = 87, MegaKill = 88, KillingSpree = 89, Unstoppable = 90, Rampape = 91, Dominating = 92,
  Massacre = 93, Godlike = 94,
  MiniGunShootStart = 95, MiniGunShootEnd = 96, MiniGrenadesHit = 97,
  s_BulletFreeHitWall = 98, s_BulletFreeHitGround = 99, s_BulletFreeHitIron = 100, VenomAttack = 101,
  GunHitWoodShield = 201, GunHitIronShield = 202,
  BulletFreeHitMetalFar = 203, BulletFreeHitGroundFar = 204, BulletFreeHitWallFar = 205,
  SGBulletFreeHitMetalFar = 206, SGBulletFreeHitGroundFar = 207, SGBulletFreeHitWallFar = 208,
  ZombieIceExplosionDead = 209,
  TrollHowl = 211, TrollIncrease = 212, TrollAttackFinish = 213, TrollPowAttackFinish = 214,
  TrollBehit = 215, TrollProtected = 216, P_Defeat = 217, P_Winner = 218, TrollStep = 219,
  ZombieServantDead = 220, GunSoundBreaker = 221, WindowBroken = 224, ButcherHowl = 225,
  ButcherKnifeAttack = 226, FootStep = 227, DoorCotket = 228, DoorKick = 229, Bat = 230,
  Pumpkin_HeadShot = 231, Pumpkin_HeadShot_High = 232, GiftReiceve = 233, FireWork = 234,
  BeShoot_01 = 235, ResultEffect = 236, UpgradeSuccess = 237,
  Bat_Appear = 242, Bat_Attack = 243, Bat_Behit = 244, Bat_Death = 245, Snow_HeadShot = 246,
  Firework_Lunarnewyear = 247,
  s_InBattle_Boss = 601, s_InBattle_Hospital = 602, s_InBattle_Prison = 603, s_InBattle_Train = 604,
  s_InMap = 605,
};

// The kind of surface a shot struck (what impact and sound it gets).
enum class EffectType : int32_t { None = 0, Wall = 1, Ground = 2, Iron = 3 };

}  // namespace VIrizuzu
