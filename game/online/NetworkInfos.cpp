/*
 * Turns the build's settings into the endpoint strings the online code reads. From does the
 * conversion once, on the first call of Instance, and later changes to BuildInfo are not picked
 * up; a pointer given to Install takes precedence over that result for as long as it is set. The
 * methods below choose between the stored values by build flavor or by which setting is filled.
 */
#include "game/online/NetworkInfos.h"

#include <algorithm>
#include <cctype>

#include "game/framework/build/BuildInfo.h"

namespace {

// True for an empty text too. The unsigned char parameter matters, as isspace is undefined for
// negative char values.
bool Blank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// Keeps a missing host from leaving a bare path that would look like a set endpoint.
std::string OnHost(const std::string& host, std::string_view path) {
  return host.empty() ? std::string() : host + std::string(path);
}

}  // namespace

NetworkInfos NetworkInfos::From(const BuildInfo& build) {
  NetworkInfos n;
  n.CDN_SERVER = OnHost(build.CdnHost, "/HM2018/StaticCDN/");
  n.STORE_URL = build.StorePage;
  n.SERVER_LOGIC_DOMAIN_FINAL = build.GameServerHost;
  n.SERVER_LOGIC_PORT_FINAL = build.GameServerPort;
  n.SERVER_MAIL_DOMAIN_FINAL = build.MailServerHost;
  n.SERVER_MAIL_PORT_FINAL = build.MailServerPort;
  if (!build.TimeZoneHost.empty()) {
    n.DATETIME_3RDPARTY_WEBSERVICE = build.TimeZoneHost + "/v2/get-time-zone?key=" + build.TimeZoneKey +
                                     "&format=json&by=zone&zone=Europe/London";
  }
  n.GETSOCIAL_AVATAR_DEFAULT = OnHost(build.CdnHost, "/HM2018/CDNImages/AvatarAndIcons/gameIcon.png");
  n.CHECKING_ONLINE_INTERNET = OnHost(build.CdnHost, "/hmstatus.hmobj");
  n.CdnEventBundleOutputFolder = std::string(BuildInfo::BuildVersion);
  n.COUNTRY_CODE_URL = build.CountryHost.empty() ? std::string() : "https://" + build.CountryHost + "/json";
  n.SHORTENER_HOST = build.ShortenerHost;
  n.WORLDOPS_SERVER_DEV_HOST = build.WorldOpsDevHost;
  n.WORLDOPS_SERVER_LIVE_HOST = build.WorldOpsLiveHost;
  n.SHORTENER_LINK = build.ShortenerLink;
  n.buildCdnServer = build.CdnServer;
  n.buildFlavor = build.BuildFlavor;
  return n;
}

namespace {
// Not owned: the installed object has to outlive its installation and the references handed out by
// Instance.
const NetworkInfos* g_installed = nullptr;
}  // namespace

const NetworkInfos& NetworkInfos::Instance() {
  static const NetworkInfos instance = From(BuildInfo::Instance());
  return g_installed ? *g_installed : instance;
}

void NetworkInfos::Install(const NetworkInfos* infos) { g_installed = infos; }

std::string NetworkInfos::CdnServer() const { return Blank(buildCdnServer) ? CDN_SERVER : buildCdnServer; }

std::string NetworkInfos::WorldQuestServerUrl() const {
  return buildFlavor == "live" ? WORLDOPS_SERVER_LIVE_HOST : WORLDOPS_SERVER_DEV_HOST;
}

// The live port pairs with the live host above. Every other flavor uses the dev host, where the
// port tells beta and uat apart and an unknown flavor gets the alpha port.
std::string NetworkInfos::WorldQuestServerPort() const {
  if (buildFlavor == "live") return std::string(WORLDOPS_SERVER_LIVE_PORT);
  if (buildFlavor == "beta") return std::string(WORLDOPS_SERVER_DEV_PORT_BETA);
  if (buildFlavor == "uat") return std::string(WORLDOPS_SERVER_DEV_PORT_UAT);
  return std::string(WORLDOPS_SERVER_DEV_PORT_ALPHA);
}

std::string NetworkInfos::StatusObjectUrl() const {
  return CHECKING_ONLINE_INTERNET.empty() ? std::string() : "https://" + CHECKING_ONLINE_INTERNET;
}
