/*
 * Settles the player's A/B groups at start-up and keeps them in the preferences. Stored text is
 * applied first; tests it leaves without a group travel as a list to the server, or are drawn
 * locally when offline. Both ways end in SaveABType, so the next start finds the result. The array
 * has to be prepared before any text or reply is applied, which Init and the other entry points
 * see to.
 */
#include "game/online/ABTestingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/shell/HSystem.h"



bool ABTestingManager::NetworkReady() {
  const VIrizuzu::HSystem* sys = VIrizuzu::HSystem::instance();
  return sys && sys->HasInternetStatus() && sys->isNetworkAvailable();
}

void ABTestingManager::Init(bool forceOffline) {
  PreInitArray();
  LoadABType(forceOffline);
  UploadCacheData();
  // Set even while a server answer may still be on its way, so it does not promise that each test
  // has its group yet.
  isInit = true;
}

void ABTestingManager::LoadABType(bool forceOffline) {
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  const std::string stored = prefs.HasKey(PLAYERPREFS_ROOT_KEY) ? prefs.GetString(PLAYERPREFS_ROOT_KEY) : "";
  const std::string missing = ApplyContentText(stored);
  if (!missing.empty()) AskABType(missing, forceOffline);
  else ShowOnDeveloperPanel();
}

void ABTestingManager::UploadCacheData() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (NetworkReady() && prefs.HasKey(PLAYERPREFS_ROOT_TMP_KEY)) prefs.DeleteKey(PLAYERPREFS_ROOT_TMP_KEY);
}

void ABTestingManager::AskABType(const std::string& missing, bool forceOffline) {
  if (missing.empty()) return;
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  // Being offline, forced or real, or having no link leads to a local draw that is saved at once,
  // so the groups do not change at the next start.
  if (forceOffline || !NetworkReady() || !link) {
    DoRandomTypeLocal(missing);
    ShowOnDeveloperPanel();
    SaveABType(false);
    return;
  }
  FBEncode request;
  request.addString(HMKeys::HM_PROTOCOL_KEY_AB_TYPE, missing);
  // The manager lives in the profile, which lives as long as the system object that owns the link.
  link->SendCmd(HMCmd::HM_CMD_ASK_AB_TYPE, request.toByteArray(),
                [this, missing](std::int32_t code, const std::vector<std::uint8_t>& reply) {
                  ApplyReply(code, reply, missing);
                });
}

void ABTestingManager::ApplyReply(std::int32_t code, const std::vector<std::uint8_t>& reply,
                                  const std::string& missing) {
  if (!hasArray) PreInitArray();
  if (code != DataNetworkTransfer::HttpClient::kAnswered) {
    DoRandomTypeLocal(missing);
  } else {
    FBDecode decoded;
    // A reply that fails to decode is only logged; ReadReply still runs, so the missing tests get
    // a drawn group.
    if (!decoded.decode(reply)) hm::LogWarning("A/B groups: the reply does not decode; drawn where missing");
    ReadReply(decoded, missing);
  }
  ShowOnDeveloperPanel();
  SaveABType(false);
}

void ABTestingManager::LoadFromRawData(std::string text) {
  std::erase(text, '"');
  if (!hasArray) PreInitArray();
  // Cleared first, because the text is applied over the current groups: an old group would
  // otherwise hide a gap in the new text.
  ResetArray();
  const std::string missing = ApplyContentText(text);
  // With gaps, the saving is left to the path AskABType takes; a complete text is saved here as
  // coming from the cloud, which writes no temporary copy.
  if (!missing.empty()) AskABType(missing, false);
  else SaveABType(true);
}

void ABTestingManager::SaveABType(bool isLoadFromCloud) {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  const std::string content = GetContentData();
  prefs.SetString(PLAYERPREFS_ROOT_KEY, content);
  if (!isLoadFromCloud && !NetworkReady()) prefs.SetString(PLAYERPREFS_ROOT_TMP_KEY, content);
}

void ABTestingManager::ShowOnDeveloperPanel() const {
  const VIrizuzu::HSystem* sys = VIrizuzu::HSystem::instance();
  if (sys && sys->isUseCheat) hm::LogInfo("A/B groups: " + GetContentData());
}

