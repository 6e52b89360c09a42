#pragma once
// The fixed values of this build: CDN path, build number and version, flavour and the services
// account. The CDN host and the account come from the resource "Build/BuildSettings"; the account
// secret only from the environment (HM_SERVICES_SECRET), never from a file in the package.
#include <cstdint>
#include <string>
#include <string_view>

class BuildInfo {
 public:
  static constexpr std::int32_t BuildNumber = 519009079;
  static constexpr std::string_view BuildVersion = "5.19.0";  // also the CDN event bundle folder
  static constexpr std::string_view CDN_PATH = "PH/live/Android/";

  std::string CdnServer;  // the CDN host followed by CDN_PATH; blank when no host is set
  std::string CdnHost;    // "cdnHost" without scheme; empty when none is set
  std::string BuildFlavor = "live";  // "live", "beta" or "uat"
  std::string AppIdAndroid;
  std::string AppIdIos;
  std::string SecretAndroid;
  std::string SecretIos;
  // The game's store page and the support address of the feedback mail; empty unless the
  // deployment sets them ("storePage", "supportMail").
  std::string StorePage;
  std::string SupportMail;
  // The social network's app that takes shared screenshots ("socialAppPackage"); empty: no share.
  std::string SocialAppPackage;
  // The game server of account commands; empty unless the deployment sets it ("gameServerHost").
  std::string GameServerHost;
  // The outside endpoints and web limits of the online services (NetworkInfos reads them); every
  // host is empty unless the deployment sets it, and hosts carry no scheme.
  std::string MailServerHost;           // "mailServerHost"; empty: the game server's host
  std::string GameServerPort = "8001";  // "gameServerPort"
  std::string MailServerPort = "8002";  // "mailServerPort"
  std::string CountryHost;              // "countryHost": the country look-up service
  std::string TimeZoneHost;             // "timeZoneHost": the time-zone web service
  std::string ShortenerHost;            // "shortenerHost": the link-shortening service
  std::string WorldOpsDevHost;          // "worldOpsDevHost": the test world-ops server
  std::string WorldOpsLiveHost;         // "worldOpsLiveHost": the world-ops server
  std::string ShortenerLink;            // "shortenerLink": the link it shortens
  std::string NetCaFile;                // "netCaFile": extra trusted certificates
  // The store the purchase notices name ("storeName"), and whether the desktop's sandbox store
  // sells ("storeSandboxLinked"; off: every purchase waits for a store that never links).
  std::string StoreName = "Google Play Store";
  bool StoreSandboxLinked = false;
  // The ad network's application key ("adAppKey"; empty: no ad network starts), and whether the
  // desktop's placeholder network fills its ads ("adPlaceholderFill"; off: nothing fills).
  std::string AdAppKey;
  bool AdPlaceholderFill = false;
  // The free-gold panel's two outside pages ("freeGoldSocialPage", "freeGoldStorePage") and the
  // page the leftover store front tests the connection on ("storeNetCheckPage"); empty: nothing
  // opens, and the check answers offline.
  std::string FreeGoldSocialPage, FreeGoldStorePage, StoreNetCheckPage;
  double NetConnectTimeoutSeconds = 10;  // "netConnectTimeout"
  double NetTotalTimeoutSeconds = 30;    // "netTotalTimeout"
  // Keys of the online services, each only from its own environment variable.
  std::string HashKeyCommand;  // HM_HASH_KEY_COMMAND: the game server's payload-hash key
  std::string TimeZoneKey;     // HM_TIMEZONE_KEY
  std::string ShortenerKey;    // HM_SHORTENER_KEY

  // Made on first use from the settings resource and the environment.
  static const BuildInfo& Instance();
  // Values from a settings document (JSON: "cdnHost", "flavor", "servicesAppId") and a secret.
  static BuildInfo FromSettings(std::string_view settingsJson, std::string_view secret);
  // A host as the settings may write it ("https://cdn.example/"): without scheme and end slashes.
  static std::string BareHost(std::string host);

  // Empty for "live", otherwise "-" and the flavour; appended to the player's id.
  static std::string IdSuffix();
  std::string IdSuffixOf() const;
  // "\nCdn: '<CdnServer><liveEventFolder>', \nBundleCode: <BuildNumber>", for the developer panel.
  std::string ToString(std::string_view liveEventFolder) const;
};
