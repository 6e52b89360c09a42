/*
 * Builds the set of deployment values from a JSON settings text, a secret and the environment.
 * Instance() picks the text, hands it to FromSettings() and then adds the service keys, keeping
 * the result for the rest of the run. FromSettings() starts from the member defaults and touches
 * no environment, so it can be called with any text. Fields with a meaningful default are replaced
 * only by a usable value, while the other text fields simply become empty.
 */
#include "game/framework/build/BuildInfo.h"

#include "BuildOptions.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

// A missing key and a value of another type both answer an empty string, which callers treat as
// not set.
std::string StringField(const nlohmann::json& doc, const char* key) {
  const auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Zero and negative numbers also give the fallback, so a timeout of 0 in the settings does not
// switch the limit off.
double NumberField(const nlohmann::json& doc, const char* key, double fallback) {
  const auto it = doc.find(key);
  return it != doc.end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : fallback;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // getenv answers null for an unset variable, and a std::string must not be built from null.
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string BuildInfo::BareHost(std::string host) {
  for (const char* scheme : {"https://", "http://"}) {
    if (host.starts_with(scheme)) host.erase(0, std::string_view(scheme).size());
  }
  while (!host.empty() && (host.back() == '/' || host.back() == ' ')) host.pop_back();
  while (!host.empty() && host.front() == ' ') host.erase(0, 1);
  return host;
}

BuildInfo BuildInfo::FromSettings(std::string_view settingsJson, std::string_view secret) {
  BuildInfo info;
  // Set before parsing so that the secret is kept even when the document is unusable and the
  // defaults are returned.
  info.SecretAndroid = info.SecretIos = std::string(secret);
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // takes the branch below.
  const auto doc = nlohmann::json::parse(settingsJson, nullptr, false);
  if (!doc.is_object()) {
    // An empty text means no settings were supplied and is not logged.
    if (!settingsJson.empty()) hm::LogError("Build settings are not a JSON object; using defaults");
    return info;
  }
  const std::string host = BareHost(StringField(doc, "cdnHost"));
  info.CdnHost = host;
  // "cdn.example" becomes "cdn.example/PH/live/Android/"; without a host CdnServer stays blank
  // instead of holding a bare path.
  if (!host.empty()) info.CdnServer = host + "/" + std::string(CDN_PATH);
  const std::string flavor = StringField(doc, "flavor");
  if (!flavor.empty()) info.BuildFlavor = flavor;
  info.AppIdAndroid = info.AppIdIos = StringField(doc, "servicesAppId");
  info.StorePage = StringField(doc, "storePage");
  info.SupportMail = StringField(doc, "supportMail");
  info.SocialAppPackage = StringField(doc, "socialAppPackage");
  info.GameServerHost = BareHost(StringField(doc, "gameServerHost"));
  info.MailServerHost = BareHost(StringField(doc, "mailServerHost"));
  // Must follow the reading of GameServerHost, whose value it borrows.
  if (info.MailServerHost.empty()) info.MailServerHost = info.GameServerHost;
  // Ports count only as JSON strings: "9000" replaces the default, the number 9000 does not.
  if (const std::string port = StringField(doc, "gameServerPort"); !port.empty()) info.GameServerPort = port;
  if (const std::string port = StringField(doc, "mailServerPort"); !port.empty()) info.MailServerPort = port;
  info.CountryHost = BareHost(StringField(doc, "countryHost"));
  info.TimeZoneHost = BareHost(StringField(doc, "timeZoneHost"));
  info.ShortenerHost = BareHost(StringField(doc, "shortenerHost"));
  info.WorldOpsDevHost = BareHost(StringField(doc, "worldOpsDevHost"));
  info.WorldOpsLiveHost = BareHost(StringField(doc, "worldOpsLiveHost"));
  info.ShortenerLink = StringField(doc, "shortenerLink");
  info.NetCaFile = StringField(doc, "netCaFile");
  if (const std::string store = StringField(doc, "storeName"); !store.empty()) info.StoreName = store;
  // Only a real JSON boolean is taken; the text "true" leaves the default.
  if (const auto it = doc.find("storeSandboxLinked"); it != doc.end() && it->is_boolean()) {
    info.StoreSandboxLinked = it->get<bool>();
  }
  info.AdAppKey = StringField(doc, "adAppKey");
  info.FreeGoldSocialPage = StringField(doc, "freeGoldSocialPage");
  info.FreeGoldStorePage = StringField(doc, "freeGoldStorePage");
  info.StoreNetCheckPage = StringField(doc, "storeNetCheckPage");
  if (const auto it = doc.find("adPlaceholderFill"); it != doc.end() && it->is_boolean()) {
    info.AdPlaceholderFill = it->get<bool>();
  }
  // The member still holds its default here and serves as its own fallback.
  info.NetConnectTimeoutSeconds = NumberField(doc, "netConnectTimeout", info.NetConnectTimeoutSeconds);
  info.NetTotalTimeoutSeconds = NumberField(doc, "netTotalTimeout", info.NetTotalTimeoutSeconds);
  return info;
}

const BuildInfo& BuildInfo::Instance() {
  // The static is initialised once, so later changes to the environment or the resource are not
  // seen.
  static const BuildInfo instance = [] {
    const char* secret = std::getenv("HM_SERVICES_SECRET");
    std::string settings = hm::Resources::LoadText("Build/BuildSettings").value_or("");
#ifdef HM_DEV_TOOLS
    // Developer and test runs may point the game at other endpoints (a local test server).
    if (const std::string file = Env("HM_BUILD_SETTINGS"); !file.empty()) {
      // The file replaces the resource text as a whole; keys it omits get defaults, not the
      // resource's values.
      std::ifstream in(file);
      std::stringstream text;
      text << in.rdbuf();
      if (in) settings = text.str();
      else hm::LogError("HM_BUILD_SETTINGS names no readable file");
    }
#endif
    BuildInfo info = FromSettings(settings, secret ? secret : "");
    // The keys are filled after FromSettings(), which never sets them, so an object made by that
    // method alone has them empty.
    info.HashKeyCommand = Env("HM_HASH_KEY_COMMAND");
    info.TimeZoneKey = Env("HM_TIMEZONE_KEY");
    info.ShortenerKey = Env("HM_SHORTENER_KEY");
    return info;
  }();
  return instance;
}

std::string BuildInfo::IdSuffix() { return Instance().IdSuffixOf(); }

std::string BuildInfo::IdSuffixOf() const { return BuildFlavor == "live" ? std::string() : "-" + BuildFlavor; }

std::string BuildInfo::ToString(std::string_view liveEventFolder) const {
  // The folder is joined without a separator because a set CdnServer already ends in a slash.
  return "\nCdn: '" + CdnServer + std::string(liveEventFolder) + "', \nBundleCode: " + std::to_string(BuildNumber);
}
