/*
 * Builds a support mail and hands it to the device as a link. A topic handler passes its subject
 * to SendMailToCS, which gets the link from MailLink and opens it, or shows a message box when the
 * link is empty. MailLink joins the address held by HSystem with a body from CreateMailBody, which
 * it keeps for later mails.
 */
#include "game/online/CustomerSupport.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "game/framework/build/VersionInfo.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/online/OnlineShellServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Text ids, resolved through HUtil::GetString at the moment the box is shown.
constexpr std::int32_t kTextNoticeTitle = 5178;
constexpr std::int32_t kTextNoSupportAddress = 39300;

}  // namespace

void CustomerSupport::Show() {
  hm::SceneObject* panel = form.Get();
  (panel ? panel : sceneObject())->SetActive(true);
}

void CustomerSupport::Hide() {
  hm::SceneObject* panel = form.Get();
  (panel ? panel : sceneObject())->SetActive(false);
}

std::string CustomerSupport::CreateMailBody() {
  // The system object may be missing, so each value taken from it has a fallback: empty text, or
  // language 0.
  const HSystem* sys = HSystem::instance();
  const hm::DeviceFacts device = hm::DeviceInfo::Get();
  std::string body;
  // The view may point at a temporary string: append copies it before the full expression ends.
  const auto line = [&body](std::string_view text) { body.append(text).append(crlf); };
  line("");
  line("");
  line("");
  line("---------------------------------");
  line("Id :" + (sys ? sys->GetUserId() : std::string()));
  line("Device: " + hm::SystemInfo::Current().deviceModel);
  line("OS Version: " + device.operatingSystem);
  line("Lang :" + hm::SystemInfo::Current().language);
  line("Game Lang :" + std::string(CountryUseLangName(sys ? sys->userData.langUse : 0)));
  line("Country :" + (sys ? sys->countryAutoDetect : std::string()));
  // A version text set on the system object wins over the one built into the program.
  const bool serverNamed = sys && !sys->buildVersionStr.empty();
  line("Version: " + (serverNamed ? sys->buildVersionStr : Utility::VersionInfo::VersionString()));
  line("----------DO NOT DELETE----------");
  return body;
}

std::string CustomerSupport::MailLink(std::string_view title) {
  const HSystem* sys = HSystem::instance();
  const std::string address = sys ? sys->supportMailAddress : std::string();
  // The address is checked before the body is built, so the diagnostic facts are gathered only
  // when a link will result.
  if (address.empty()) return {};
  // Later links reuse this text, so they carry the user id, language and country as they were at
  // the first link.
  if (mailbody.empty()) mailbody = CreateMailBody();
  return HUtil::MailtoLink(address, title, mailbody);
}

void CustomerSupport::TellNoSupportAddress() {
  OnlineShellServices& shell = OnlineShellServices::Current();
  // Where no message box is available, the log line written by the caller is the only sign.
  if (!shell.HasMessageBox()) return;
  shell.ShowMessageBox(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoticeTitle),
                       HUtil::GetString(kTextNoSupportAddress), [] { OnlineShellServices::Current().HideMessageBox(); },
                       nullptr);
}

void CustomerSupport::SendMailToCS(std::string_view title) {
  const std::string link = MailLink(title);
  // An empty link has one cause here, the missing address; a link that fails to open is merely
  // logged below.
  if (link.empty()) {
    hm::LogInfo("no support address is set for this build");
    TellNoSupportAddress();
    return;
  }
  if (!hm::UrlOpener::instance().OpenURL(link)) hm::LogInfo("support mail: recorded, no desktop mail handler");
}

void CustomerSupport::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "form", ctx, form);
}

void CustomerSupport::Register() {
  hm::ComponentRegistry::Register<CustomerSupport>("CustomerSupport");
  using M = hm::Messages<CustomerSupport>;
  // Handlers are bound under text names, so renaming a method leaves its message name as it was.
  M::On("ExitClick", &CustomerSupport::ExitClick);
  M::On("DataErrorOnclick", &CustomerSupport::DataErrorOnclick);
  M::On("BugOnclick", &CustomerSupport::BugOnclick);
  M::On("PaymentErrorClick", &CustomerSupport::PaymentErrorClick);
  M::On("GamePlayHelpClick", &CustomerSupport::GamePlayHelpClick);
  M::On("ImproveGameClick", &CustomerSupport::ImproveGameClick);
}

}  // namespace VIrizuzu
