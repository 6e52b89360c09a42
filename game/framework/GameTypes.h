#pragma once
// Kinds shared by every subsystem of the game.
#include <cstdint>

namespace VIrizuzu {

// The kinds of battle.
enum class MissionType : int32_t {
  None = -1,
  Normal = 0,
  Trial = 1,
  Endless = 2,
  Challenge = 3,
  Sniper = 4,
  AR = 5,
  Frankenstein = 6,
  CrossbowEventTrialTarget = 7,
  CrossbowEventTrialZombie = 8,
  CrossbowEventTrialBullseye = 9,
  RegionMission = 10,
};

// The kinds of region mission.
enum class RegionMissionType : int32_t { None = -1, Main = 0, Special = 1, Farm = 2, Trial = 3, WorldOps = 4, PvP = 5 };

// The currency of a price.
enum class PriceType : int32_t {
  Unknown = -1,
  PriceTypePay = 1,   // gold
  PriceTypeGame = 2,  // cash
  PriceCanNotBuy = 3,
  PriceTypeMedal = 4,
  PricePVPMedal = 5,
};

// The battle boosts; the first four of them stay once bought (see the boosts of the profile).
enum class BoostItems : int32_t {
  None = -1,
  NoLimitBullet = 0,
  NeverReload = 1,
  IncreaseDamage50 = 2,
  IncreaseFireSpeed30 = 3,
  DoubleGold = 4,
  DoubleXP = 5,
  DoubleFatalRate = 6,
  NeverRepair = 7,
  Count = 8,
};

// The top-level states of the game; the next state is applied by the next frame.
enum class GameState : int32_t {
  GAME_STATE_NONE = 0,
  GAME_STATE_SPLASH = 1,
  GAME_STATE_CHECK_REQUIREMENT = 2,
  GAME_STATE_CHECK_SAVEGAME = 3,
  GAME_STATE_LOADING_MAP = 4,
  GAME_STATE_MAP = 5,
  GAME_STATE_LOADING_SENCE = 6,
  GAME_STATE_FASTLOGIN = 7,
  GAME_STATE_ACTION_PHRASE = 8,
  GAME_STATE_IGM = 9,
  GAME_STATE_DOWNLOAD_CDN = 10,
};

// The game's scenes by build index (HDefine.h declares it ahead).
enum class SceneID : int32_t {
  Map = 0,
  Splash = 1,
  Hospital = 2,
  Bridge = 3,
  Prison = 4,
  Subway_Station = 5,
  City_Corner = 6,
  Slum = 7,
  ARMap01 = 8,
  RailRoad = 9,
  ChinaTown = 10,
  ChinaTownView_2 = 11,
  Biolab = 12,
  Harbour = 13,
  End = 14,
};

}  // namespace VIrizuzu
