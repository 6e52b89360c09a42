#pragma once
// The one place that names the game's outside endpoints: game server and its mail service, the
// content CDN and its object names, the time-zone, country and link-shortening services, the
// world-ops server and the store page. Hosts are settings of the build (BuildInfo) and carry no
// scheme; an endpoint whose host is not set is empty, and its callers then stay offline.
#include <string>
#include <string_view>

class BuildInfo;

class NetworkInfos {
 public:
  static constexpr std::string_view SERVER_LOGIC_PORT_DEFAULT = "8001";
  static constexpr std::string_view SERVER_MAIL_PORT_DEFAULT = "8002";
  static constexpr std::string_view EVENT_ROOT_FOLDER = "EventData";
  static constexpr std::string_view CDN_FILE_FIRST_BUNDLE = "FirstBundle.hmobj";
  static constexpr std::string_view CDN_FILE_SOUND_BUNDLE = "SoundBundle.hmobj";
  static constexpr std::string_view CDN_FILE_WORLDOPS_BUNDLE = "WorldOpsBundle.hmobj";
  static constexpr std::string_view CDN_FILE_EVENT_BUNDLE = "EventBundles.hmobj";
  static constexpr std::string_view CDN_FILE_EVENTMULTI_BUNDLE = "EventMultiBundles.hmobj";
  static constexpr std::string_view CDN_FILE_PVP_BUNDLE = "PVP_Bundles.hmobj";
  static constexpr std::string_view CDN_SCENE_PVP_BUNDLE = "Harbour.hmobj";
  static constexpr std::string_view CDN_FILE_EVENTMASTER_CONFIGS_BUNDLE = "EventMasterConfig.hmobj";
  static constexpr std::string_view CDN_FILE_DRONEATLAS_BUNDLE = "DroneAtlas.hmobj";
  static constexpr std::string_view CDN_FILE_GAME_CONST = "gameConst_v2";
  static constexpr std::string_view OBJ_FILE_EXTENSION = ".hmobj";
  static constexpr std::string_view FILE_LOG_TRACKING_CONTROLLER = "dnaController.hmctrl";
  static constexpr std::string_view CDN_DATA_BUNDLE_ROOT_FOLDER = "BundleData";
  static constexpr std::string_view CDN_WEAPONS_BUNDLE_OUTPUT_FOLDER = "Weapons";
  static constexpr std::string_view CDN_MAP_BUNDLE_OUTPUT_FOLDER = "Maps";
  static constexpr std::string_view CDN_FILE_EVENT_BANNER = "EventBanner";
  static constexpr std::string_view CDN_FILE_EVENT_DATA = "EventData";
  static constexpr std::string_view WORLDOPS_SERVER_LOCALHOST = "127.0.0.1";
  static constexpr std::string_view WORLDOPS_SERVER_LOCALPORT = "8081";
  static constexpr std::string_view WORLDOPS_SERVER_DEV_PORT_ALPHA = "8086";
  static constexpr std::string_view WORLDOPS_SERVER_DEV_PORT_BETA = "8087";
  static constexpr std::string_view WORLDOPS_SERVER_DEV_PORT_UAT = "8088";
  static constexpr std::string_view WORLDOPS_SERVER_LIVE_PORT = "8003";

  // The endpoints of this build's settings, or those installed in their place (tests and the local
  // test server; not owned, null puts the build's back).
  static const NetworkInfos& Instance();
  static void Install(const NetworkInfos* infos);
  static NetworkInfos From(const BuildInfo& build);

  std::string CDN_SERVER;                // CDN host + "/HM2018/StaticCDN/"; empty without a host
  std::string STORE_URL;                 // the store page setting
  std::string SERVER_LOGIC_DOMAIN_FINAL;  // game server host
  std::string SERVER_LOGIC_PORT_FINAL = std::string(SERVER_LOGIC_PORT_DEFAULT);
  std::string SERVER_MAIL_DOMAIN_FINAL;  // mail host (the game server's unless set)
  std::string SERVER_MAIL_PORT_FINAL = std::string(SERVER_MAIL_PORT_DEFAULT);
  // The time-zone service's address without scheme, with its query (the key inside): never logged.
  std::string DATETIME_3RDPARTY_WEBSERVICE;
  std::string GETSOCIAL_AVATAR_DEFAULT;  // CDN host + "/HM2018/CDNImages/AvatarAndIcons/gameIcon.png"
  std::string CHECKING_ONLINE_INTERNET;  // CDN host + "/hmstatus.hmobj"; empty without a host
  std::string WORLDOPS_SERVER_DEV_HOST;
  std::string WORLDOPS_SERVER_LIVE_HOST;
  std::string CdnEventBundleOutputFolder;  // the build version
  std::string COUNTRY_CODE_URL;          // "https://" + country host + "/json"; empty without a host
  std::string SHORTENER_HOST;            // the link-shortening service's host
  std::string SHORTENER_LINK;            // the link it shortens
  std::string buildCdnServer;            // BuildInfo.CdnServer
  std::string buildFlavor = "live";

  // BuildInfo.CdnServer unless blank, else CDN_SERVER; never with a scheme, ending with "/" when set.
  std::string CdnServer() const;
  std::string WorldQuestServerUrl() const;
  std::string WorldQuestServerPort() const;
  // "https://" + the status object's address; empty without a CDN host.
  std::string StatusObjectUrl() const;
};
