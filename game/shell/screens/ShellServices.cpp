/*
 * Chooses the object that answers for the shell and holds the plain answers that need real code.
 * Current() takes the installed object, then the installed defaults, then a plain instance. The
 * two server requests go through the existing HttpClient, and without one they report kNoNetwork
 * to the caller.
 */
#include "game/shell/screens/ShellServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/online/HttpClient.h"

namespace VIrizuzu {
namespace {
ShellServices* g_installed = nullptr;
ShellServices* g_defaults = nullptr;
}  // namespace

ShellServices& ShellServices::Current() { return g_installed ? *g_installed : Defaults(); }

void ShellServices::Install(ShellServices* services) { g_installed = services; }

ShellServices& ShellServices::Defaults() {
  static ShellServices plain;
  return g_defaults ? *g_defaults : plain;
}

void ShellServices::InstallDefaults(ShellServices* defaults) { g_defaults = defaults; }

bool ShellServices::DefaultsArePlain() { return g_defaults == nullptr; }

void ShellServices::SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
                            Reply done) {
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) {
    // Runs before SendCmd returns, on the caller's own stack, with 901 and an empty reply. Callers
    // must have their state ready before they send.
    if (done) done(kNoNetwork, {});
    return;
  }
  link->SendCmd(cmd, payload, std::move(done), host, port);
}

void ShellServices::RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done) {
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) {
    if (done) done(kNoNetwork);
    return;
  }
  // The wrapper drops the JSON part, which callers of this interface don't get. It is never empty
  // itself, so the test for an empty `done` sits inside.
  link->RequestSentEmail(body, [done = std::move(done)](std::int32_t code, const nlohmann::json*) {
    if (done) done(code);
  });
}

void ShellServices::DespawnShotPopup(hm::SceneObject& popup) { popup.SetActive(false); }

bool ShellServices::IsDefault() { return g_installed == nullptr; }

void ShellServices::LogIfDefault() {
  if (IsDefault()) {
    hm::LogInfo("seam at its default: ShellServices (no sync, support, gift codes, tutorial, result, map, "
                "achievement or ad answer)");
  }
}

}  // namespace VIrizuzu
