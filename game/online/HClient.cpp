/*
 * Packs profile requests into tagged records and hands them to the existing HttpClient, whose
 * answer comes back through the callback given with the command. The Do methods only build and
 * send; the methods above them take the id and profile from HSystem and turn the answer into a
 * plain code for the caller. A save also marks the profile as synchronized once the reply counts
 * as a success.
 */
#include "game/online/HClient.h"

#include "engine/core/Log.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/shell/HSystem.h"

namespace DataNetworkTransfer {
namespace {

// Shared by the commands whose record holds nothing but the user id.
void SendWithId(std::int32_t cmd, const std::string& id, HClient::Response response) {
  HttpClient* link = HttpClient::Existing();
  if (!link) return;
  FBEncode record;
  record.addString(HMKeys::HM_PROTOCOL_KEY_USER_ID, id);
  link->SendCmd(cmd, record.toByteArray(), std::move(response));
}

}  // namespace

void HClient::DoAskUserDataVisible(const std::string& id, Response response) {
  SendWithId(HMCmd::HM_CMD_ASK_USER_DATA_IS_VISIBLE, id, std::move(response));
}

void HClient::DoLoadUserData(const std::string& id, Response response) {
  SendWithId(HMCmd::HM_CMD_LOAD_USER_DATA, id, std::move(response));
}

void HClient::DoSaveUserData(const std::string& userId, const Bytes& content, Response response) {
  HttpClient* link = HttpClient::Existing();
  if (!link) return;
  FBEncode record;
  record.addString(HMKeys::HM_PROTOCOL_KEY_USER_ID, userId);
  record.addBinary(HMKeys::HM_PROTOCOL_KEY_USER_BINARY_DATA, content);
  link->SendCmd(HMCmd::HM_CMD_SAVE_USER_DATA, record.toByteArray(), std::move(response));
}

void HClient::AskUserDataVisible(std::function<void(std::int32_t)> callback) {
  VIrizuzu::HSystem* sys = VIrizuzu::HSystem::instance();
  if (!sys) return;
  // Passes on the raw response code and drops the reply bytes, unlike SaveUserData, which
  // translates both through SaveResult. Without an HSystem this callback is not called.
  DoAskUserDataVisible(sys->userData.ggid(), [callback = std::move(callback)](std::int32_t code, const Bytes&) {
    if (callback) callback(code);
  });
}

void HClient::SaveUserData(std::function<void(std::int32_t)> callback) {
  VIrizuzu::HSystem* sys = VIrizuzu::HSystem::instance();
  if (!HttpClient::isInternetReachable() || !sys) {
    if (callback) callback(SaveLoadResultCode::FAILED);
    return;
  }
  // Every player without a cloud id would write the same record.
  if (sys->userData.IsGGIDNull()) {
    hm::LogWarning("cloud save: the profile has no cloud id; nothing is sent");
    if (callback) callback(SaveLoadResultCode::FAILED);
    return;
  }
  // The reply may come after this call has returned, so the system is held through a Ref and
  // tested again before its flag is written.
  hm::Ref<VIrizuzu::HSystem> owner(sys);
  DoSaveUserData(sys->userData.ggid(), sys->ProfileBinary(),
                 [owner, callback = std::move(callback)](std::int32_t code, const Bytes& reply) {
                   const std::int32_t result = SaveResult(code, reply);
                   // Any other result leaves the flag as it was.
                   if (result == SaveLoadResultCode::SUCCESS && owner) owner->userData.isSynchonized = true;
                   if (callback) callback(result);
                 });
}

void HClient::LoadUserData(std::function<void(std::int32_t)> callback) {
  // Loading a profile from the server is switched off.
  if (callback) callback(SaveLoadResultCode::FAILED);
}

}  // namespace DataNetworkTransfer
