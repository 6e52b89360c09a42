/*
 * Runs the matching view from the draw to the start of the battle: it reveals the bots one by one,
 * gets their guns, counts down and starts the battle on the region map. Init arms it and Update
 * moves it through stateMatching; a lost network or a failed download leads to ERROR, which drops
 * the draw and ends in NONE. playerInfo, iconWaiting and lbTimeCountDown hold what is to be shown,
 * and DrawRow and DrawState carry them to the widgets. The drawn match itself lives in PvPManager,
 * so a matching that ends early has to give it up there.
 */
#include "game/pvp/PvPMatching.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/screens/WidgetRefs.h"
#include "engine/ui/Atlas.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionMap.h"
#include "game/online/CdnItemRequests.h"
#include "game/online/HttpClient.h"
#include "game/pvp/PvPManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr int32_t kTextMatching = 10629;
constexpr int32_t kTextBattleStartsIn = 10630;

// Uses the engine's generator and not the match's, so the timing of the reveals takes no numbers
// from the sequence the battle goes on with.
float NextRevealDelay() {
  return hm::Random::Engine().Range(PVPMatchingPlayer::TIMEMATCHINGMIN, PVPMatchingPlayer::TIMEMATCHINGMAX);
}

}  // namespace

void PVPMatchingPlayerInfo::SetPlayerInfo(std::string name, std::string country, int32_t rankLevel) {
  namePlayer = std::move(name);
  flag = std::move(country);
  level = rankLevel;
}

// Starts a fresh matching. requestGenPlayer makes the first Matching call draw new opponents, and
// the row objects of an earlier run are hidden, not destroyed, so DrawRow can use them again.
void PVPMatchingPlayer::Init() {
  playerCount = 0;
  timeMatching = NextRevealDelay();
  timeWaitStartBattle = TIMESTARTBATLLE;
  stateMatching = State::MATCHINGPLAYER;
  requestGenPlayer = true;
  HideAllPlayer();
  iconWaiting = true;
  lbTimeCountDown = HUtil::GetString(kTextMatching);
}

void PVPMatchingPlayer::HideAllPlayer() {
  for (PVPMatchingPlayerInfo& row : playerInfo) row.shown = false;
  for (const auto& row : rows_) SetActive(row, false);
}

void PVPMatchingPlayer::DrawRow(std::size_t index) {
  hm::SceneObject* root = botInfoRoot.Get();
  if (!root || index >= playerInfo.size()) return;
  if (rows_.size() <= index) rows_.resize(index + 1);
  hm::SceneObject* row = rows_[index].Get();
  // A row is built from its template the first time it is needed and kept in rows_. If the
  // template cannot be loaded, the bot stays undrawn while playerInfo still holds it.
  if (!row) {
    const auto source = hm::Template::Load("Prefab/UI/PvP/" + templateBotInfo);
    row = source ? source->Instantiate(*root->world(), root->transform()) : nullptr;
    if (!row) return;
    rows_[index] = row;
  }
  const PVPMatchingPlayerInfo& info = playerInfo[index];
  row->transform()->SetLocalPosition({0.0f, info.y, 0.0f});
  row->SetActive(true);
  if (hm::Transform* name = row->transform()->Find("Name")) {
    if (auto* label = name->sceneObject()->GetComponent<hm::UILabel>()) label->SetText(info.namePlayer);
  }
  if (hm::Transform* flag = row->transform()->Find("Flag")) {
    if (auto* sprite = flag->sceneObject()->GetComponent<hm::UISprite>()) {
      // The atlas is changed only if it has this flag; the sprite name is set either way.
      if (auto atlas = LobbyAtlas(); atlas && atlas->HasSprite(info.flag)) sprite->SetAtlas(atlas);
      sprite->SetSpriteName(info.flag);
    }
  }
  if (RankIconControl* icon = row->GetComponentInChildren<RankIconControl>(true)) {
    icon->InitIcon(info.level);
    // rankText is read after InitIcon, so the label gets the text for this level.
    if (auto* label = icon->sceneObject()->GetComponent<hm::UILabel>()) label->SetText(icon->rankText);
  }
}

void PVPMatchingPlayer::DrawState() {
  SetActive(iconWaitingObject, iconWaiting);
  SetText(lbCountDown, lbTimeCountDown);
}

void PVPMatchingPlayer::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "botInfoRoot", ctx, botInfoRoot);
  // The property names differ from the members here: "iconWaiting" and "lbTimeCountDown" fill the
  // widget references, while the members of those names hold the flag and the text to show.
  hm::ReadRef(props, "iconWaiting", ctx, iconWaitingObject);
  hm::ReadRef(props, "lbTimeCountDown", ctx, lbCountDown);
  if (const auto it = props.find("templateBotInfo"); it != props.end() && it->is_string()) templateBotInfo = *it;
}

void PVPMatchingPlayer::CheckNetWorkStatus() {
  if (!DataNetworkTransfer::HttpClient::IsNetworkAvaiable()) stateMatching = State::ERROR;
}

// playerCount is both the index of the next bot and the number already revealed, so it goes up
// last. Rows run downwards: the first stands at MATCHING_BOT_START_Y and the third two
// MATCHING_BOT_H below it.
void PVPMatchingPlayer::RevealNext() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  const PvPBot bot = sys->pvpManager().GetBot(playerCount);
  if (static_cast<std::size_t>(playerCount) >= playerInfo.size()) playerInfo.resize(static_cast<std::size_t>(playerCount) + 1);
  PVPMatchingPlayerInfo& row = playerInfo[static_cast<std::size_t>(playerCount)];
  row.y = -MATCHING_BOT_H * static_cast<float>(playerCount) + MATCHING_BOT_START_Y;
  row.shown = true;
  row.SetPlayerInfo(bot.aliasName, bot.country, bot.level);
  DrawRow(static_cast<std::size_t>(playerCount));
  ++playerCount;
}

void PVPMatchingPlayer::Matching(float dt) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  PvPManager& pvp = sys->pvpManager();
  if (requestGenPlayer) {
    // Cleared first, so one Init leads to one draw; another here would replace opponents already
    // revealed.
    requestGenPlayer = false;
    pvp.GenerateBots4Battle();
    if (playerInfo.empty()) playerInfo.resize(static_cast<std::size_t>(pvp.GetBotSize()));
  }
  // Tested before the delay, so the frame after the last reveal moves on without another wait. A
  // draw without bots goes straight to the guns.
  if (playerCount >= pvp.GetBotSize()) {
    stateMatching = State::DOWNLOADGUN;
    playerCount = 0;
    return;
  }
  if (timeMatching > 0) {
    timeMatching -= dt;
    return;
  }
  timeMatching = NextRevealDelay();
  RevealNext();
  // Comes after the reveal, so a lost network turns the state to ERROR with the new row already
  // showing.
  CheckNetWorkStatus();
}

// Called on each frame of its state: the first call creates the download and starts it, and the
// later ones poll it until it is no longer DOWNLOADING.
void PVPMatchingPlayer::DownloadGuns() {
  using S = DownloadGunListModule::DOWNLOAD_STATE;
  if (!gunDownload_) {
    HSystem* sys = HSystem::instance();
    gunDownload_ = std::make_shared<DownloadGunListModule>(sys ? sys->pvpManager().GetBotGunIDList()
                                                               : std::vector<std::int32_t>{});
    gunDownload_->StartDownload();
  }
  gunDownload_->Update();
  const S state = gunDownload_->state;
  if (state == S::DOWNLOADING) return;
  // Both counts are read before the reset below, which gives up the view's hold on the module; the
  // next matching then creates a new one.
  const auto guns = gunDownload_->gunInfoDowloadings.size();
  const std::int32_t ready = gunDownload_->CountDownloadOK();
  gunDownload_.reset();
  if (state == S::SUCCESS) {
    hm::LogInfo("pvp: " + std::to_string(guns) + " bot guns ready");
    stateMatching = State::WAITSTARTBATTLE;
    iconWaiting = false;
  } else {
    hm::LogWarning("pvp: " + std::to_string(ready) + " of " + std::to_string(guns) + " bot guns ready; matching ended");
    stateMatching = State::ERROR;
  }
}

void PVPMatchingPlayer::DropDraw() {
  if (HSystem* sys = HSystem::instance()) sys->pvpManager().DropMatch();
}

void PVPMatchingPlayer::OnDisable() {
  // Hidden before its battle started: those opponents are never fought.
  if (stateMatching != State::NONE) DropDraw();
  stateMatching = State::NONE;
}

void PVPMatchingPlayer::Update() {
  const float dt = hm::Time::deltaTime();
  switch (stateMatching) {
    case State::MATCHINGPLAYER: Matching(dt); break;
    case State::DOWNLOADGUN: DownloadGuns(); break;
    case State::WAITSTARTBATTLE:
      timeWaitStartBattle -= dt;
      if (timeWaitStartBattle <= 0) {
        timeWaitStartBattle = 0;
        stateMatching = State::STARTBATTLE;
      }
      // The whole seconds plus one: 2.4 s left shows 3 and 0.3 s shows 1. The clamp to 0 above
      // keeps the last frame at 1.
      lbTimeCountDown = HUtil::GetString(kTextBattleStartsIn) + ": " +
                        std::to_string(static_cast<int32_t>(timeWaitStartBattle) + 1);
      break;
    case State::STARTBATTLE:
      if (!DataNetworkTransfer::HttpClient::IsNetworkAvaiable()) {
        stateMatching = State::ERROR;
        break;
      }
      // Set before the battle starts: if starting it hides this view, OnDisable finds NONE and
      // keeps the draw for TakeMatch.
      stateMatching = State::NONE;
      if (RegionMap* map = RegionMap::Current()) map->StartBattlePVP();
      else hm::LogError("pvp: matched without a region map to start the battle from");
      break;
    case State::ERROR:
      stateMatching = State::NONE;
      DropDraw();
      break;
    case State::NONE: break;
  }
  // Drawn after the switch, so the widgets show what this frame has changed.
  DrawState();
}

}  // namespace VIrizuzu
