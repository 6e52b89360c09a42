#pragma once
// The profile's rounds of repeating quests and achievements, as the tables read and change them.
namespace VIrizuzu {

namespace QuestLoopBook {
// Makes the profile's book the tables' one (once; harmless to repeat).
void Install();
}  // namespace QuestLoopBook

}  // namespace VIrizuzu
