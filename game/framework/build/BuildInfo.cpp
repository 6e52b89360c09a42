#include "game/framework/build/BuildInfo.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

std::string StringField(const nlohmann::json& doc, const char* key) {
  const auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

BuildInfo BuildInfo::FromSettings(std::string_view settingsJson, std::string_view secret) {
  BuildInfo info;
  info.SecretAndroid = info.SecretIos = std::string(secret);
  const auto doc = nlohmann::json::parse(settingsJson, nullptr, false);
  if (!doc.is_object()) {
    if (!settingsJson.empty()) hm::LogError("Build settings are not a JSON object; using defaults");
    return info;
  }
  const std::string host = StringField(doc, "cdnHost");
  if (!host.empty()) info.CdnServer = host + std::string(CDN_PATH);
  const std::string flavor = StringField(doc, "flavor");
  if (!flavor.empty()) info.BuildFlavor = flavor;
  info.AppIdAndroid = info.AppIdIos = StringField(doc, "servicesAppId");
  info.StorePage = StringField(doc, "storePage");
  info.SupportMail = StringField(doc, "supportMail");
  info.GameServerHost = StringField(doc, "gameServerHost");
  return info;
}

const BuildInfo& BuildInfo::Instance() {
  static const BuildInfo instance = [] {
    const char* secret = std::getenv("HM_SERVICES_SECRET");
    return FromSettings(hm::Resources::LoadText("Build/BuildSettings").value_or(""), secret ? secret : "");
  }();
  return instance;
}

std::string BuildInfo::IdSuffix() { return Instance().IdSuffixOf(); }

std::string BuildInfo::IdSuffixOf() const { return BuildFlavor == "live" ? std::string() : "-" + BuildFlavor; }

std::string BuildInfo::ToString(std::string_view liveEventFolder) const {
  return "\nCdn: '" + CdnServer + std::string(liveEventFolder) + "', \nBundleCode: " + std::to_string(BuildNumber);
}
