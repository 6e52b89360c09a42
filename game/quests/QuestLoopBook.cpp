/*
 * Lets the quest tables read and change the round counts kept in the player's profile. The book
 * stores nothing itself and looks up the system object on each call, so it can be installed before
 * a profile exists.
 */
#include "game/quests/QuestLoopBook.h"

#include <algorithm>

#include "game/config/QuestTables.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

class ProfileLoopBook final : public IQuestLoopBook {
 public:
  std::optional<int32_t> AchievementLoopCount(int32_t id) const override {
    const HSystem* sys = HSystem::Existing();
    const std::int32_t* count = sys ? sys->userData.achievementLoopCount.find(id) : nullptr;
    return count ? std::optional<int32_t>(*count) : std::nullopt;
  }
  std::optional<int32_t> QuestLoopCount(int32_t id) const override {
    const HSystem* sys = HSystem::Existing();
    const std::int32_t* count = sys ? sys->userData.questLoopCount.find(id) : nullptr;
    return count ? std::optional<int32_t>(*count) : std::nullopt;
  }
  void RestartAchievement(int32_t id) override {
    HSystem* sys = HSystem::Existing();
    if (!sys) return;
    ++sys->userData.achievementLoopCount[id];
    // The id also leaves the claimed list, so the new round does not start out as already claimed.
    if (auto& claimed = sys->userData.listAchievedId) std::erase(*claimed, id);
  }
};

}  // namespace

void QuestLoopBook::Install() {
  static ProfileLoopBook book;
  QuestLoops::instance().book = &book;
}

}  // namespace VIrizuzu
