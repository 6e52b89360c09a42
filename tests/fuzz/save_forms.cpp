// Fuzzes the readers of the saved collections' text forms. A stored text is outside input: every
// reader may refuse it with an exception (the load keeps the default), never crash; and what a reader
// accepts must survive its own writer unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "game/profile/save/TextForms.h"

namespace {

namespace tf = VIrizuzu::TextForm;

void Require(bool same) {
  if (!same) std::abort();
}

template <class Read>
void Try(Read&& read) {
  try {
    read();
  } catch (const std::exception&) {
    // refused: the load keeps the new-player value
  }
}

// Written once, a value reads back to the same written text (writers may leave out what equals a
// new profile, so the first write is the normal form).
template <class Read, class Write>
void Stable(std::string_view text, Read&& read, Write&& write) {
  Try([&] {
    const std::string once = write(read(text));
    Require(write(read(once)) == once);
  });
}

void RoundTrips(std::string_view text) {
  Stable(text, tf::ReadIntList, tf::IntList);
  Stable(text, tf::ReadStringList, tf::StringList);
  Stable(text, tf::ReadIntArray, [](const auto& v) { return v ? tf::NumArray(*v) : std::string(); });
  Stable(text, tf::ReadPairs<std::int32_t, std::int32_t>, [](const auto& v) { return tf::Pairs(v); });
  Stable(text, tf::ReadPairs<std::string, std::string>, [](const auto& v) { return tf::Pairs(v); });
  Stable(text, tf::ReadIntArrayMap, tf::IntArrayMap);
  Stable(text, tf::ReadDeliveries, tf::Deliveries);
  Stable(text, tf::ReadArmours, tf::Armours);
  Stable(text, tf::ReadQuests, tf::Quests);
  Stable(text, tf::ReadRegions, tf::Regions);
  Stable(text, tf::ReadMiniEvents, tf::MiniEvents);
}

void ReadsOnly(std::string_view text) {
  Try([&] { (void)tf::ParseInt(text); });
  Try([&] { (void)tf::ParseLong(text); });
  Try([&] { (void)tf::ParseFloat(text); });
  Try([&] { (void)tf::ParseBool(text); });
  Try([&] { (void)tf::ReadLongArray(text); });
  Try([&] { (void)tf::ReadFloatArray(text); });
  Try([&] { (void)tf::ReadBoolArray(text); });
  Try([&] { (void)tf::ReadPairs<std::int32_t, std::int64_t>(text); });
  Try([&] { (void)tf::ReadPairs<std::string, std::int32_t>(text); });
  Try([&] { (void)tf::ReadAchievementCounts(text); });
  Try([&] { (void)tf::ReadFlagMap<std::int32_t>(text); });
  Try([&] { (void)tf::ReadRecommendPacks(text); });
  Try([&] {
    (void)tf::ReadMissions(text, [](std::int32_t battle, std::uint8_t icon, std::uint8_t position) {
      return MisssionInfo{battle, icon, position};
    });
  });
  Try([&] { (void)tf::ReadGuns(text); });
  Try([&] { (void)tf::ReadQuestList<DailyQuestData>(text); });
  Try([&] { (void)tf::ReadLootBoxes(text); });
  Try([&] { (void)tf::ReadFreeBoxes(text); });
  Try([&] { (void)tf::ReadSkin(text); });
  Try([&] { (void)tf::ReadSkins(text, {}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrips(text);
  ReadsOnly(text);
  return 0;
}
