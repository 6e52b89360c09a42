/*
 * Gathers the game's fixed limits, unlock levels, rewards and asset paths in one struct that is
 * used without an object. Most members are compile-time constants, but a few are inline variables,
 * of which the whole program shares a single copy. Code that reads those variables before start-up
 * has set them gets the initial values written here, so copying one into another static's
 * initializer can freeze the wrong number.
 */
#pragma once
// Game-wide constants. The four marked (set at start-up) are overwritten by the table registry from
// the first row of the A/B ranking table; every other value is fixed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VIrizuzu {

// Naming the underlying type makes this a complete type without its enumerators, enough to declare
// and cast a SceneID here. The type must stay the same as in the full definition, or files that
// see both will not compile.
enum class SceneID : int32_t;  // defined by the application shell

struct HDefine {
  // Ends with a slash, so an asset name can be joined on directly; the pumpkin path below already
  // ends in a name instead.
  static constexpr std::string_view Hat_Equip_Path = "Prefab/Equipment/Hat/";
  static constexpr std::string_view Shield_Equip_Path = "Prefab/Equipment/Shield/";
  static constexpr std::string_view Pumpkin_Equip_Path = "Prefab/Equipment/Pumpkin/Zombie_pumpkin_001";
  static constexpr std::string_view Event_Hat_Equip_Path_1 = "Prefab/Equipment/Anniversary/Laurel_Wreath_001";
  static constexpr std::string_view Event_Hat_Equip_Path_2 = "Prefab/Equipment/Anniversary/Laurel_Wreath_001";
  static constexpr std::string_view Event_Hand_Equip_Path_1 = "Prefab/Equipment/HandEquip/Hammer_001";
  static constexpr std::string_view Event_Hand_Equip_Path_2 = "Prefab/Equipment/HandEquip/Spanner_001";
  static constexpr std::string_view Event_Equip_Template_Path = "Prefab/Equipment/Event/Event_Equip_Template";
  static constexpr std::string_view Event_Head_Template_Path = "Prefab/Equipment/Event/Event_Head_Template";
  static constexpr int32_t MAX_ZOMBIE = 15;
  static constexpr int32_t MIN_IDMISSION_DAILY_BONUS = 1000;
  // Counting both ends, 1000 to 1009 spans ten ids.
  static constexpr int32_t MAX_IDMISSION_DAILY_BONUS = 1009;
  static constexpr int32_t defaultLanguage = 1;
  // The starting value is the largest int32_t, so until it is replaced no level can exceed it.
  // Adding 1 to it in int32_t arithmetic would overflow, so compare against it rather than
  // computing the next level from it.
  static inline int32_t MAX_GUN_LEVEL = 2147483647;  // set at start-up
  static inline int32_t MAX_DAILY_MISSION_SHOW = 4;  // set at start-up
  static constexpr int32_t MAX_DAILY_MISSION_SHOW_DISABLE = 1;
  static constexpr int32_t TIME_FREE_CASH_SECTION = 10;
  static constexpr float RATIO_FORCE_DIFF = 0.7f;
  static constexpr int32_t MAX_ADS_WORLDMAP_LIMIT_INTIME_PAY_USER = 2;
  static constexpr int32_t MAX_ADS_WORLDMAP_LIMIT_INTIME_FREE_USER = 7;
  static constexpr int32_t MAX_ADS_WORLDMAP_IN_TIME = 7;
  static constexpr int32_t CUR_MISSION_PASS_VIDEO_ADS = 2;
  static constexpr int32_t NUMBER_MISION_SHOW_ADS_1 = 2;
  static constexpr int32_t NUMBER_MISION_SHOW_ADS_2 = 3;
  // Achievement ids at the platform's achievements service: settings, empty until start-up sets them.
  static inline std::string PATH_OF_GLORY_1;
  // These strings are writable and shared by the whole program, so a reader must cope with an
  // empty id until they are set.
  static inline std::string PATH_OF_GLORY_2;
  static inline std::string PATH_OF_GLORY_3;
  static inline std::string PATH_OF_GLORY_4;
  static inline std::string PATH_OF_GLORY_5;
  // This one is a variable, unlike its _DISABLE partner below, which stays 1 whatever start-up
  // loads.
  static inline int32_t MIN_LEVEL_UNLOCK_ENLESS_MISSION = 6;  // set at start-up
  static constexpr int32_t MIN_LEVEL_UNLOCK_ENDLESS_MISSION_DISABLE = 1;
  static constexpr bool UNLIMIT_TIME_OF_PLAY_ENDLESS = true;
  static constexpr bool UNLIMIT_GOLD_REWARD = false;
  static constexpr bool REFRESH_REWARD_BY_NEW_DAY = true;
  static constexpr int32_t NUM_OF_TIMES_PLAY_ENDLESS_PER_DAY = 1;
  static constexpr int32_t NUM_OF_TIMES_REVIVE_ENDLESS = 1;
  static constexpr int32_t NUM_OF_DAYS_REFRESH_ENDLESS_REWARD = 7;
  // Counted in hours, whereas the value above counts days: 1 hour against 7 * 24 = 168.
  static constexpr int32_t NUM_OF_HOURS_REFRESH_ENDLESS_REWARD_FOR_CHEAT = 1;
  static constexpr int32_t NUM_OF_ENDLESS_WAVE = 45;
  static constexpr float ENDLESS_WAVE_BIAS_HEALTH_MULTI = 0.5f;
  // A fraction, not a per cent: 0.7 here against 0.5 for the endless and AR values.
  static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_NORMAL = 0.7f;
  static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_ENDLESS = 0.5f;
  static constexpr int32_t MIN_LEVEL_UNLOCK_AR_MISSION = 6;
  static constexpr int32_t MIN_LEVEL_UNLOCK_AR_MISSION_DISABLE = 1;
  static constexpr bool UNLIMIT_TIME_OF_PLAY_AR = true;
  static constexpr bool UNLIMIT_GOLD_REWARD_AR = false;
  static constexpr bool REFRESH_REWARD_BY_NEW_DAY_AR = true;
  static constexpr int32_t NUM_OF_TIMES_PLAY_AR_PER_DAY = 1;
  static constexpr int32_t NUM_OF_TIMES_REVIVE_AR = 1;
  static constexpr int32_t NUM_OF_DAYS_REFRESH_AR_REWARD = 7;
  static constexpr int32_t NUM_OF_HOURS_REFRESH_AR_REWARD_FOR_CHEAT = 1;
  static constexpr int32_t NUM_OF_AR_WAVE = 20;
  static constexpr float AR_WAVE_BIAS_HEALTH_MULTI = 0.5f;
  static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_AR = 0.5f;
  static constexpr int32_t LENGHT_RAYCAST_NORMAL = 65;
  static constexpr int32_t LENGHT_RAYCAST_ENDLESS = 100;
  static constexpr int32_t LENGHT_RAYCAST_SNIPER = 250;
  // The cast is needed because the enumerators are not visible at this point. The number does not
  // follow the enum by itself, so renumbering the scenes means changing it here too.
  static constexpr SceneID MAX_SCENE_UNLOCK = static_cast<SceneID>(7);  // Slum
  static constexpr bool USE_CUSTOM_PLAYER_POSITION = true;
  static inline int32_t LEVEL_UNLOCK_CHALLENGE_MODE = 5;  // set at start-up
  // Fifteen different ids, covering 1 to 16 except 6. They are not sorted, so a binary search
  // would not work on them. The size is written out: an entry too many fails to compile, while one
  // too few would silently leave a 0 at the end.
  static constexpr std::array<int32_t, 15> GunChallengModeUnlocked = {2, 1, 9, 4, 3, 7, 10, 5, 15, 11, 14, 8, 13, 12, 16};
  static constexpr int32_t CUR_MISSION_PASS_RECOMMEND_MISSION = 85;
  static constexpr int32_t NUM_MISSION_WIN_FOR_TRIGGER_RECOMMEND = 2;
  static constexpr int32_t LEVEL_UNLOCK_TUTORIAL_INVITEFRIEND = 3;
  static constexpr int32_t LEVEL_UNLOCK_TUTORIAL_SNIPER = 4;
  static constexpr int32_t LEVEL_UNLOCK_POPUP_REMINDFB = 4;
  static constexpr int32_t MAXIMUM_ASKING_POPUP_REMINDFB = 3;
  static constexpr int32_t MIN_LEVEL_UNLOCK_SNIPER_MISSION_DISABLE = 7;
  static constexpr int32_t NUM_LOOT_BOX_SLOTS = 3;
  static constexpr int32_t AP_CELL_WIDTH = 8;
  static constexpr int32_t AP_MAX_SHOW = 18;
  static constexpr int32_t HEAD_KILL_CASH = 10;
  static constexpr int32_t MULTI_KILL_CASH = 10;
  static constexpr bool UNLIMIT_RAGE_TIME = false;
  static constexpr float HEAD_KILL_RAGE_BONUS = 0.1f;
  static constexpr int32_t REGION_UNLOCK_RAGE = 2;
  static constexpr int32_t MAX_TIME_TO_RENAME_WO_ALIAS = 1;
  static constexpr int32_t REGION_UNLOCK_WORLD_QUESTS = 1;
  static constexpr int32_t MISSION_UNLOCK_WORLD_QUESTS = 10;
  static constexpr int32_t REGION_UNLOCK_PVP = 1;
  static constexpr int32_t MISSION_UNLOCK_PVP = 1;
  static constexpr int32_t PVP_DEFAULT_PAIN_POINT = 100;
  static constexpr int32_t REGION_UNLOCK_PIGGY_BANK = 1;
  static constexpr int32_t MISSION_UNLOCK_PIGGY_BANK = 8;
  static constexpr int32_t REGION_UNLOCK_POCKET_GOLD = 1;
  static constexpr int32_t MISSION_UNLOCK_POCKET_GOLD = 7;
  // Written in whole per cent, unlike the fractional rates above, so it needs dividing by 100
  // before it is compared with a 0 to 1 value.
  static constexpr int32_t PERCENT_BATTLE_BOX_VISIBLE = 90;
  static constexpr int32_t TIME_TO_DELAY_RESPAWN_BATTLE_BOX = 45;
};

}  // namespace VIrizuzu
