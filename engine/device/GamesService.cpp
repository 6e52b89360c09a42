/*
 * Loads scores and achievement progress from a JSON file at construction and rewrites the whole
 * file after each accepted report. Reports are refused until SignIn has run. Both kinds keep the
 * higher of the stored and the new value.
 */
#include "engine/device/GamesService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/DataFile.h"

namespace hm {
namespace {

// NaN is tested first because clamp would pass it through; 150 becomes 100 and -5 becomes 0.
double Percent(double p) { return std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 100.0); }

}  // namespace

GamesService::GamesService(std::filesystem::path folder) : file_(std::move(folder) / "games_service.json") { Load(); }

void GamesService::Load() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  // With exceptions off, a parse failure gives a discarded value, which the is_object test rejects
  // along with valid JSON of another type.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    LogWarning("games service: " + file_.string() + " is unreadable; starting afresh");
    return;
  }
  const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json& scores = doc.contains("scores") ? doc["scores"] : none;
  const nlohmann::json& achievements = doc.contains("achievements") ? doc["achievements"] : none;
  for (const auto& [k, v] : scores.items()) {
    // An entry of the wrong type is skipped alone, so the others still load.
    if (v.is_number_integer()) scores_[k] = v.get<std::int64_t>();
  }
  for (const auto& [k, v] : achievements.items()) {
    if (v.is_number()) achievements_[k] = Percent(v.get<double>());
  }
}

bool GamesService::Save() const {
  const nlohmann::json doc = {{"scores", scores_}, {"achievements", achievements_}};
  const bool ok = ReplaceFileContents(file_, doc.dump());
  if (!ok) LogWarning("games service: could not write " + file_.string());
  return ok;
}

void GamesService::SignIn(const std::function<void(bool)>& done) {
  authenticated_ = true;
  playerId_ = "local-player";
  playerName_ = "Player";
  if (done) done(true);
}

bool GamesService::ReportScore(std::string_view leaderboardId, std::int64_t score) {
  if (!authenticated_) return false;
  // Inserts only for a new board. With 500 stored, a report of 300 leaves 500, and the file is
  // still written.
  auto [it, added] = scores_.try_emplace(std::string(leaderboardId), score);
  if (!added) it->second = std::max(it->second, score);
  return Save();
}

std::int64_t GamesService::BestScore(std::string_view leaderboardId) const {
  auto it = scores_.find(leaderboardId);
  // The lowest 64-bit value stands for "no score yet", which keeps 0 and negative scores distinct
  // from it.
  return it == scores_.end() ? std::numeric_limits<std::int64_t>::min() : it->second;
}

bool GamesService::ReportProgress(std::string_view achievementId, double percent) {
  if (!authenticated_) return false;
  const double p = Percent(percent);
  auto [it, added] = achievements_.try_emplace(std::string(achievementId), p);
  if (!added) it->second = std::max(it->second, p);
  return Save();
}

void GamesService::LoadAchievements(const std::function<void(const std::vector<AchievementState>&)>& done) const {
  std::vector<AchievementState> list;
  // The list is local to this call, so the callback must copy what it wants to keep.
  for (const auto& [id, p] : achievements_) list.push_back({id, p});
  if (done) done(list);
}

}  // namespace hm
