#pragma once
// Command ids of the game server, the world-ops server and the PvP server.
#include <cstdint>

struct HMCmd {
  static constexpr std::int32_t HM_CMD_GET_SERVER_TIME = 100;
  static constexpr std::int32_t HM_CMD_CHECK_SERVER_CONFIG = 101;
  static constexpr std::int32_t HM_CMD_ASK_USER_DATA_IS_VISIBLE = 102;
  static constexpr std::int32_t HM_CMD_LOAD_USER_DATA = 103;
  static constexpr std::int32_t HM_CMD_SAVE_USER_DATA = 104;
  static constexpr std::int32_t HM_CMD_ASK_AB_TYPE = 105;
  static constexpr std::int32_t HM_CMD_ASK_SMART_INVITE = 106;
  static constexpr std::int32_t HM_CMD_REGISTER_SMART_INVITE = 107;
  static constexpr std::int32_t HM_CMD_CHECK_REDEEM_CODE = 108;
  static constexpr std::int32_t HM_CMD_SEND_MAIL_FEEDBACK = 109;
  static constexpr std::int32_t HM_CMD_FB_INSTALL_LOGGER = 113;
  static constexpr std::int32_t HM_CMD_DELETE_ACCOUNT = 114;

  static constexpr std::int32_t WO_CMD_GET_CONFIGS = 200;
  static constexpr std::int32_t WO_CMD_LOGIN = 201;
  static constexpr std::int32_t WO_CMD_CREATE_ALIAS_NAME = 202;
  static constexpr std::int32_t WO_CMD_ASKING_CURRENT_AP = 203;
  static constexpr std::int32_t WO_CMD_DECREASE_AP = 204;
  static constexpr std::int32_t WO_CMD_INCREASE_AP = 205;
  static constexpr std::int32_t WO_CMD_PUSH_SCORE = 206;
  static constexpr std::int32_t WO_CMD_GET_LEADERBOARD = 207;
  static constexpr std::int32_t WO_CMD_GET_CUSTOM_EVENT_GLOBAL_RANK = 208;
  // The season of the mode, sent to the game server (PvP 218 alike): an answer of success 1 carries
  // the event code (world ops PH_RESP_EVENTINFO_CURRENT_CODE, PvP PH_RESP_EVENT_PVP_CURRENT_CODE),
  // the remaining milliseconds (PH_RESP_EVENTINFO_TIME_REMAIN, PH_RESP_EVENT_PVP_TIME_REMAIN) and, when
  // it has them, the mode's energy (PH_RESP_CURRENT_AP of PH_RESP_MAX_AP) and the place and field of
  // the season that ended (PH_RESP_CURRENT_RANK of PH_RESP_LEADERBOARD_TOTALUSER).
  static constexpr std::int32_t WO_CMD_UPDATE_CONFIG_AND_TIME = 209;
  static constexpr std::int32_t WO_CMD_DELETE_ACCOUNT = 210;

  static constexpr std::int32_t PVP_CMD_LOGIN = 211;
  static constexpr std::int32_t PVP_CMD_ASKING_CURRENT_AP = 212;
  static constexpr std::int32_t PVP_CMD_DECREASE_AP = 213;
  static constexpr std::int32_t PVP_CMD_INCREASE_AP = 214;
  static constexpr std::int32_t PVP_CMD_PUSH_SCORE = 215;
  static constexpr std::int32_t PVP_CMD_GET_LEADERBOARD = 216;
  static constexpr std::int32_t PVP_CMD_GET_CUSTOM_EVENT_GLOBAL_RANK = 217;
  static constexpr std::int32_t PVP_CMD_UPDATE_CONFIG_AND_TIME = 218;
};
