#include "game/pvp/PvPScreens.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSetup.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {

namespace {
constexpr int32_t kTextRespawnCountdown = 10625;
constexpr int32_t kTextNoGoldTitle = 5262, kTextNoGoldCaption = 3012;

bool IsLocal(const BattlePlayer& p) { return p.sceneObject() && p.sceneObject()->name() == "You"; }
}  // namespace

// --- the score board ---

void PVPBattleScore::SortListPlayerByScore(std::vector<BattlePlayer*>& players) {
  for (std::size_t i = 0; i + 1 < players.size(); ++i) {
    for (std::size_t j = i + 1; j < players.size(); ++j) {
      if (players[i]->Score < players[j]->Score) std::swap(players[i], players[j]);
    }
  }
}

void PVPBattleScore::Show(const std::vector<BattlePlayer*>& players, bool highlight) {
  isHighLight = highlight;
  players_.clear();
  for (BattlePlayer* p : players) players_.emplace_back(p);
  Fill(true);
}

void PVPBattleScore::Refresh() { Fill(false); }

void PVPBattleScore::Fill(bool writeRank) {
  std::vector<BattlePlayer*> list;
  for (const auto& ref : players_) {
    if (BattlePlayer* p = ref.Get()) list.push_back(p);
  }
  SortListPlayerByScore(list);
  players_.assign(list.begin(), list.end());
  if (Items.size() < list.size()) Items.resize(list.size());
  while (rankIcons_.size() < list.size()) {
    hm::SceneObject* row = world()->CreateObject("Row" + std::to_string(rankIcons_.size()), transform());
    rankIcons_.emplace_back(row->AddComponent<RankIconControl>());
  }
  const PVPKillerLog* feed = PvPScreens::KillFeed();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const BattlePlayer& p = *list[i];
    PVPBattleScoreRow& row = Items[i];
    row.position = static_cast<int32_t>(i) + 1;
    row.name = p.aliasName;
    row.country = p.country;
    row.level = p.level;
    row.armour = p.MaxHP;
    row.kills = p.killCount;
    row.deaths = p.DeadCount;
    row.score = p.Score;
    row.gunId = p.weapons.empty() ? 0 : p.weapons[static_cast<std::size_t>(p.currentWeapon)].itemId;
    row.highlight = IsLocal(p) ? PVPBattleScoreRow::You
                    : isHighLight && feed && !feed->nameKiller.empty() && p.aliasName == feed->nameKiller
                        ? PVPBattleScoreRow::Killer
                        : PVPBattleScoreRow::None;
    if (RankIconControl* icon = rankIcons_[i].Get()) {
      if (icon->level != p.level) icon->InitIcon(p.level);
      row.rankBadge = icon->nameIcon;
    }
    if (writeRank && IsLocal(p)) list[i]->rank = row.position;
  }
  Items.resize(list.size());
}

// --- the kill feed ---

void PVPKillerLog::ShowPVPKiller(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid) {
  // The feed's lines are made once; with all of them on screen the oldest is taken.
  if (pools.empty() && actives.empty()) pools.resize(kLines);
  const std::size_t n = actives.size();
  for (std::size_t i = 0; i < n; ++i) actives[i].y = static_cast<float>(n - i) * kLineHeight;
  Line line;
  if (!pools.empty()) {
    line = pools.back();
    pools.pop_back();
  } else if (!actives.empty()) {
    // No idle line: the oldest on screen is taken.
    actives.erase(actives.begin());
  }
  line.killer = killer.aliasName;
  line.victim = dead.aliasName;
  line.killerCountry = killer.country;
  line.victimCountry = dead.country;
  line.gunid = gunid;
  line.y = 0;
  line.age = 0;
  actives.push_back(line);
  if (IsLocal(dead)) nameKiller = killer.aliasName;
}

void PVPKillerLog::Update() {
  for (Line& line : actives) line.age += hm::Time::deltaTime();
  while (!actives.empty() && actives.front().age >= kShowSeconds + kFadeSeconds) {
    pools.push_back(actives.front());
    actives.erase(actives.begin());
  }
}

// --- the respawn screen ---

void PVPRespawnUI::Show() {
  timerespawn = kWaitSeconds;
  contentShown = true;
  isShow = true;
  if (PVPBattleScore* board = battlescoreboard.Get(); board && Gameplay::Existing()) {
    board->Show(Gameplay::Existing()->PvPPlayers(), true);
  }
}

void PVPRespawnUI::Hide() {
  isShow = false;
  contentShown = false;
}

std::string PVPRespawnUI::CountdownText() const {
  std::string format = HUtil::GetString(kTextRespawnCountdown);
  const std::string seconds = std::to_string(static_cast<int32_t>(timerespawn));
  if (const auto at = format.find("{0}"); at != std::string::npos) return format.replace(at, 3, seconds);
  return format.empty() ? seconds : format + " " + seconds;
}

void PVPRespawnUI::Update() {
  if (!isShow) return;
  timerespawn -= hm::Time::deltaTime();
  if (timerespawn <= 0) Hide();
}

void PVPRespawnUI::OnRespawnClick() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (sys->payMoney() < kRespawnGold) {
    GuiManager* gui = GuiManager::Existing();
    if (HMessageBox* box = gui ? gui->dMessageBox() : nullptr) {
      box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoGoldTitle), HUtil::GetString(kTextNoGoldCaption),
                [box] { box->sceneObject()->SetActive(false); }, nullptr);
    }
    return;
  }
  if (!sys->AddPayMoney(-kRespawnGold)) return;
  Hide();
  if (Gameplay::Existing()) {
    if (BattlePlayer* local = Gameplay::Existing()->LocalPvPPlayer()) local->RespawnNow();
  }
}

void PVPRespawnUI::OnClickIGM() {
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_IGM);
  contentShown = false;
}

// --- the result ---

void PVPBattleReward::ShowReward(const BattlePlayer& mainPlayer) {
  ConfigManager& registry = ConfigManager::instance();
  mpRank = mainPlayer.rank;
  mpScore = mainPlayer.Score;
  const auto ranks = registry.configPvPRankReward();
  const auto row = ranks ? ranks->GetConfigByRank(mpRank) : nullptr;
  if (!row) hm::LogError("pvp result: no rank-reward row for place " + std::to_string(mpRank) + "; it pays nothing");
  rrExp = row ? row->exp : 0;
  rankReward = row ? row->reward : 0;
  HSystem* sys = HSystem::instance();
  if (sys) sys->XP_pvp(sys->XP_pvp() + rrExp);
  const auto levels = registry.configLevelPvP();
  const auto level = levels && sys ? levels->GetConfigByLevel(sys->level_pvp()) : nullptr;
  levelReward = level ? level->levelReward : 0;
  const int32_t xp = sys ? sys->XP_pvp() : 0;
  const int32_t need = level ? level->exp : 0;
  // A row needing no experience is full, not a division by zero.
  levelBar = need > 0 ? static_cast<float>(xp) / static_cast<float>(need) : 1.0f;
  levelBarText = std::to_string(xp) + " / " + std::to_string(need);
  totalScore = mpScore + levelReward + rankReward;
}

void PVPBattleReward::AddPvPResource() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->AddPvPMedalInvi(totalScore);
  if (sys->pvpManager().PvPBotMng) sys->pvpManager().PvPBotMng->ApplyPainPoint(mpRank);
  sys->isGameResourceChanged = true;
  hm::LogInfo("pvp result: place " + std::to_string(mpRank) + ", score " + std::to_string(mpScore) + ", " +
              std::to_string(totalScore) + " medals");
}

void PVPResultUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goBtnVideo", ctx, goBtnVideo);
  hm::ReadRef(props, "lbx2Cash", ctx, lbx2Cash);
  hm::ReadRef(props, "lbPlace", ctx, lbPlace);
  hm::ReadRef(props, "lbScore", ctx, lbScore);
  hm::ReadRef(props, "lbTotal", ctx, lbTotal);
}

void PVPResultUI::Show() {
  isSaveResource = false;
  isRewardDoubled = false;
  shown = true;
  sceneObject()->SetActive(true);
  Gameplay* battle = Gameplay::Existing();
  if (PVPBattleScore* board = battlescoreboard.Get(); board && battle) board->Show(battle->PvPPlayers(), false);
  if (HSystem* sys = HSystem::instance()) sys->isGameEnded = true;
  BattlePlayer* local = battle ? battle->LocalPvPPlayer() : nullptr;
  if (local && local->IsDead()) {
    if (PVPRespawnUI* respawn = PvPScreens::Respawn()) respawn->Hide();
  }
  if (local) battleReward.ShowReward(*local);
  ShowTotals();
  ShowAdsVideoButton();
}

void PVPResultUI::ShowTotals() {
  if (hm::UILabel* l = lbPlace.Get()) l->SetText("#" + std::to_string(battleReward.mpRank));
  if (hm::UILabel* l = lbScore.Get()) l->SetText(HUtil::GetStringFormatNum(battleReward.mpScore));
  if (hm::UILabel* l = lbTotal.Get()) l->SetText(HUtil::GetStringFormatNum(battleReward.totalScore));
}

bool PVPResultUI::VideoOnOffer() {
  const AdManager* link = AdManager::Instance();
  return link && link->IsRewardedAdAvailable() && AdsManager::Instance();
}

void PVPResultUI::ShowAdsVideoButton() {
  // The rules' per-session cap counts only once they have set one.
  const bool capped = AdsManager::maxAdThisSession > 0 && AdsManager::indexDoubleReward >= AdsManager::maxAdThisSession;
  const bool offer = VideoOnOffer() && !capped;
  if (hm::SceneObject* button = goBtnVideo.Get()) button->SetActive(offer);
  // Nothing to wait for: the medals are credited at once.
  if (!offer) {
    SavePvPResource();
    return;
  }
  if (hm::UILabel* l = lbx2Cash.Get()) l->SetText("x2 " + HUtil::GetString("Medal", false));
}

void PVPResultUI::OnClickShowVideoAds() {
  if (isSaveResource || isRewardDoubled) return;
  HSystem* sys = HSystem::instance();
  if (!sys || !sys->HasInternetStatus() || !sys->isNetworkAvailable()) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNoInternet, BattleDialogs::kTextNoInternet);
    return;
  }
  if (AdsManager* rules = AdsManager::Instance()) {
    rules->DoubleRewardClick();
    rules->mediationState = MEDIATION_STATE::DOUBLE_CASH_PVP;
  }
  // Watched to the end, the rules call DoubleReward through their reward targets.
  PlayRewardedVideoFor(MEDIATION_STATE::DOUBLE_CASH_PVP);
}

void PVPResultUI::DoubleReward() {
  if (isSaveResource || isRewardDoubled) return;
  isRewardDoubled = true;
  if (hm::SceneObject* button = goBtnVideo.Get()) button->SetActive(false);
  battleReward.DoubleReward();
  ShowTotals();
}

void PVPResultUI::SavePvPResource() {
  if (isSaveResource) return;
  isSaveResource = true;
  battleReward.AddPvPResource();
}

void PVPResultUI::Close() {
  if (!shown) return;
  shown = false;
  SavePvPResource();
  sceneObject()->SetActive(false);
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
}

// --- where the screens live ---

namespace PvPScreens {
PVPKillerLog* KillFeed() { return GuiManager::Existing() ? GuiManager::Existing()->pvpKillerLog() : nullptr; }
PVPRespawnUI* Respawn() { return GuiManager::Existing() ? GuiManager::Existing()->pvpRespawnUI() : nullptr; }
PVPResultUI* Result() { return GuiManager::Existing() ? GuiManager::Existing()->pvpResultUI() : nullptr; }
}  // namespace PvPScreens

namespace {
constexpr const char* kPvPResultPath = "Prefab/UI/PvP/PVPResultUI";

template <class T>
T* ScreenOn(hm::Ref<T>& field, GuiManager& manager, const char* name) {
  if (T* screen = field.Get()) return screen;
  hm::SceneObject* object = manager.world()->CreateObject(name, manager.screenParent());
  field = object->AddComponent<T>();
  return field.Get();
}
}  // namespace

PVPRespawnUI* GuiManager::pvpRespawnUI() {
  PVPRespawnUI* screen = ScreenOn(pvpRespawnUI_, *this, "PVPRespawnUI");
  if (!screen->battlescoreboard) screen->battlescoreboard = screen->sceneObject()->AddComponent<PVPBattleScore>();
  return screen;
}

PVPKillerLog* GuiManager::pvpKillerLog() { return ScreenOn(pvpKillerLog_, *this, "PVPKillerLog"); }

PVPResultUI* GuiManager::pvpResultUI() {
  if (!pvpResultUI_) {
    // The drawn screen from its template; without one the result still pays, unseen.
    hm::SceneObject* made = CreateScreen(kPvPResultPath);
    if (PVPResultUI* drawn = made ? made->GetComponentInChildren<PVPResultUI>(true) : nullptr) pvpResultUI_ = drawn;
    else if (made) world()->Destroy(made);
  }
  PVPResultUI* screen = ScreenOn(pvpResultUI_, *this, "PVPResultUI");
  if (!screen->battlescoreboard) screen->battlescoreboard = screen->sceneObject()->AddComponent<PVPBattleScore>();
  return screen;
}

void RegisterPvPScreenComponents() {
  hm::ComponentRegistry::Register<PVPBattleScore>("PVPBattleScore");
  hm::ComponentRegistry::Register<PVPKillerLog>("PVPKillerLog");
  hm::ComponentRegistry::Register<PVPRespawnUI>("PVPRespawnUI");
  hm::ComponentRegistry::Register<PVPResultUI>("PVPResultUI");
  using R = hm::Messages<PVPResultUI>;
  R::On("OnClickShowVideoAds", &PVPResultUI::OnClickShowVideoAds);
  R::On("Close", &PVPResultUI::Close);
}

}  // namespace VIrizuzu
