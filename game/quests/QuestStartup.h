#pragma once
// The loading step that starts the achievements, the main quests, the daily tasks and the
// event tasks, in that order.
namespace VIrizuzu {

class HSystem;

void InitQuestManagers(HSystem& sys);

}  // namespace VIrizuzu
