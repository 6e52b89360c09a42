/*
 * Serves the objects placed in a scene and the rewards they give. When a table loads, its rows
 * derive their typed fields, and the reward tables also total their percents. Reward draws pick a
 * number below that total and walk the rows to the one whose share covers it. SceneDraw hands out
 * a scene's points without repeats until they run out, then starts a new round. Event rewards are
 * built as new records outside the tables, with amounts taken from the current profile or from
 * built-in odds.
 */
#include "game/config/ConfigSceneObject.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/core/math/Mathf.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/ProfileView.h"
#include "game/framework/CDebug.h"

namespace VIrizuzu {
namespace {

// sumPercent as the draw's exclusive bound: truncated, never below 0, saturating for absurd tables.
int32_t DrawBound(float sumPercent) { return std::max(0, hm::Mathf::SaturateToInt(sumPercent)); }

// Lays the rows end to end, each as wide as its percent. With percents 30, 50 and 20, draws 0 to
// 29 give the first row, 30 to 79 the second and 80 to 99 the third. A negative draw, or one at or
// past the total, gives null.
template <class Table>
typename Table::RecordPtr RowAtDraw(const Table& table, int32_t r) {
  float sum = 0;
  for (const auto& row : table) {
    if (static_cast<float>(r) >= sum && static_cast<float>(r) < sum + row->percent) return row;
    sum += row->percent;
  }
  return nullptr;
}

// The draw is bounded by the table's own total, so percents act as weights: rows of 30 and 20 are
// drawn from 0 to 49 and come up in the ratio 3 to 2. sumPercent must already be set by
// OnDataLoaded.
template <class Table>
typename Table::RecordPtr RandomReward(const Table& table, hm::SystemRandom& random) {
  if (table.isEmpty()) return nullptr;
  return RowAtDraw(table, random.Next(0, DrawBound(table.sumPercent)));
}

template <class Table>
typename Table::RecordPtr RandomReward(const Table& table) {
  return RandomReward(table, ProfileView::Current().GameRandom());
}

// Only the low eight bits of the number count, so 257 gives the same kind as 1.
eTypeGiftReward GiftType(int32_t type) { return static_cast<eTypeGiftReward>(static_cast<uint8_t>(type)); }

// Each call makes a new record that belongs to no table; only the kind and the value are set, the
// rest keeps its defaults. The value is narrowed to 16 bits, so amounts must stay within 0 to
// 65535.
ConfigGiftReward::RecordPtr EventRecord(int32_t value) {
  auto record = std::make_shared<ConfigGiftRewardRecord>();
  record->typeGiftReward = eTypeGiftReward::Event;
  record->value = static_cast<uint16_t>(value);
  return record;
}

}  // namespace

// temp keeps, per scene, the points not yet handed out in the current round. A scene without
// points gives null and stores no entry, so a later call looks it up in the table again.
template <class Table>
typename SceneDraw<Table>::RecordPtr SceneDraw<Table>::Next(const Table& table, int32_t scene) {
  auto it = temp.find(scene);
  if (it == temp.end()) {
    auto points = table.GetConfigByIDScene(scene);
    if (!points) return nullptr;
    it = temp.emplace(scene, std::move(*points)).first;
  }
  // A reference into the map, so both the erase and the refill below change the stored round. The
  // list holds record pointers of its own, and erasing from it leaves the table's rows in place.
  typename Table::RecordList& left = it->second;
  RecordPtr taken;
  if (!left.empty()) {
    const int32_t count = static_cast<int32_t>(left.size());
    const int32_t at = count > 1 ? ProfileView::Current().GameRandom().Next(0, count - 1) : 0;
    taken = left[static_cast<size_t>(at)];
    left.erase(left.begin() + at);
  }
  // Refilling as soon as the last point is taken lets the next call begin a new round, in which a
  // point handed out before can come again.
  if (left.empty()) {
    if (auto points = table.GetConfigByIDScene(scene)) left = std::move(*points);
  }
  return taken;
}

// The template's body is in this source file, so other files can link only against the table types
// instantiated here; a further table type needs its own line.
template class SceneDraw<ConfigEnvironmentPosition>;
template class SceneDraw<ConfigGiftPosition>;

void ConfigEnvironmentPositionRecord::ParseData() {
  position = {pX, pY, pZ};
  // A number outside 0 to 2 leaves typeEnviroment as it was instead of casting to a value the enum
  // may not have.
  if (iTypeEnviroment >= 0 && iTypeEnviroment <= 2) typeEnviroment = static_cast<eEnvironment>(iTypeEnviroment);
}

ConfigEnvironmentPosition::RecordPtr ConfigEnvironmentPosition::GetConfigById(uint16_t id) const {
  return TableLookup::ByIndex<uint16_t>(*this, "ID", id);
}

std::optional<ConfigEnvironmentPosition::RecordList> ConfigEnvironmentPosition::GetConfigByIDScene(
    uint16_t iDScene) const {
  RecordList rows = TableLookup::Filter(*this, [&](const Record& r) { return r.IDScene == iDScene; });
  // No rows is reported as nullopt, never as an empty list; SceneDraw relies on this to tell a
  // scene without points from one to store.
  if (rows.empty()) return std::nullopt;
  return rows;
}

ConfigEnvironmentPosition::RecordPtr ConfigEnvironmentPosition::GetRadomPosition(uint16_t iDScene) {
  return draw.Next(*this, iDScene);
}

// Counts the scene's rows in the table, not the points left in the current draw round, and gives 0
// for an unknown scene.
int ConfigEnvironmentPosition::GetMaxNumberEnvironmentInScence(uint16_t IDScene) const {
  int n = 0;
  for (const RecordPtr& row : *this) n += row->IDScene == IDScene ? 1 : 0;
  return n;
}

void ConfigEnvironmentPosition::OnDataLoaded() {
  RebuildIndexField<uint16_t>("ID");
  for (const RecordPtr& row : records()) row->ParseData();
}

std::optional<ConfigGiftPosition::RecordList> ConfigGiftPosition::GetConfigByIDScene(int32_t iDScene) const {
  RecordList rows = TableLookup::Filter(*this, [&](const Record& r) { return r.IDScene == iDScene; });
  if (rows.empty()) return std::nullopt;
  return rows;
}

ConfigGiftPosition::RecordPtr ConfigGiftPosition::GetRadomPosition(int32_t iDScene) {
  return draw.Next(*this, iDScene);
}

void ConfigGiftPosition::OnDataLoaded() {
  RebuildIndexField<int32_t>("ID");
  for (const RecordPtr& row : records()) row->ParseData();
}

float ConfigGiftRewardRecord::ParseData() {
  typeGiftReward = GiftType(Type);
  return percent;
}

ConfigGiftReward::RecordPtr ConfigGiftReward::GetRadomReward() const { return RandomReward(*this); }
ConfigGiftReward::RecordPtr ConfigGiftReward::GetRadomReward(hm::SystemRandom& random) const {
  return RandomReward(*this, random);
}

ConfigGiftReward::RecordPtr ConfigGiftReward::GetRewardAtDraw(int32_t r) const { return RowAtDraw(*this, r); }

std::vector<ConfigGiftReward::RecordPtr> ConfigGiftReward::GetRadomZombieGiftReward(float percent) const {
  (void)percent;
  return {};
}

ConfigGiftReward::RecordPtr ConfigGiftReward::GetEventReward() { return EventRecord(1); }

// Without a list the built-in odds apply: draws 0 to 9 give 3 tokens, 10 to 29 give 2, 30 to 59
// give 1 and the rest none. An empty list is not the same as no list: it gives 0 for every draw.
int32_t ConfigGiftReward::ZombieCloverTokens(int32_t draw, const std::vector<int32_t>* dropRate) {
  if (!dropRate) {
    if (draw < 10) return 3;
    if (draw < 30) return 2;
    if (draw < 60) return 1;
    return 0;
  }
  // The list holds pairs of chance and amount. With 20, 5, 30, 1 a draw of 35 fails the first
  // pair, drops to 15 and is below 30, so it gives 1. An unpaired last number is ignored.
  for (size_t i = 0; i + 1 < dropRate->size(); i += 2) {
    const int32_t chance = (*dropRate)[i];
    if (draw < chance) return (*dropRate)[i + 1];
    draw -= chance;
  }
  return 0;
}

// A draw that wins nothing still returns a record, with value 0, so callers must check the value
// and not just for null.
ConfigGiftReward::RecordPtr ConfigGiftReward::GetEventRewardZombieClover() {
  const int32_t draw = hm::Random::Engine().Range(0, 100);
  return EventRecord(ZombieCloverTokens(draw, ProfileView::Current().KillZombieTokenDropRate()));
}

// Splits the tokens into several records whose values add up to the total: 25 gives one record of
// 5 and ten of 2, 7 gives a single record of 7, and 0 gives none.
std::vector<ConfigGiftReward::RecordPtr> ConfigGiftReward::BossCloverRecords(int32_t tokens) {
  std::vector<RecordPtr> records;
  if (tokens % 10 > 0) records.push_back(EventRecord(tokens % 10));
  if (tokens >= 10) {
    for (int i = 0; i < 10; ++i) records.push_back(EventRecord(tokens / 10));
  }
  return records;
}

std::vector<ConfigGiftReward::RecordPtr> ConfigGiftReward::GetEventRewardBossClover() {
  return BossCloverRecords(ProfileView::Current().KillBossToken());
}

void ConfigGiftReward::OnDataLoaded() {
  RebuildIndexField<uint8_t>("ID");
  // Starting again from 0 keeps a second load from adding to the old total, which would let draws
  // run past the last row.
  sumPercent = 0;
  for (const RecordPtr& row : records()) sumPercent += row->ParseData();
}

std::optional<std::map<int32_t, ConfigGiftRoute::RecordPtr>> ConfigGiftRoute::GetDicRecord() const {
  if (isEmpty()) return std::nullopt;
  std::map<int32_t, RecordPtr> byIndex;
  // When rows share an index the last one in the table wins; the map is ordered by index, not by
  // file order.
  for (const RecordPtr& row : *this) byIndex[row->index] = row;
  return byIndex;
}

float ConfigGiftRouteRewardRecord::ParseData() {
  typeGiftReward = GiftType(Type);
  return percent;
}

ConfigGiftRouteReward::RecordPtr ConfigGiftRouteReward::GetRadomReward() const { return RandomReward(*this); }

ConfigGiftRouteReward::RecordPtr ConfigGiftRouteReward::GetRewardAtDraw(int32_t r) const {
  return RowAtDraw(*this, r);
}

ConfigGiftRouteReward::RecordPtr ConfigGiftRouteReward::GetRadomZombieGiftReward(int32_t percent) const {
  const int32_t draw = ProfileView::Current().GameRandom().Next(0, 100);
  if (percent < draw) return nullptr;
  return GetRadomReward();
}

void ConfigGiftRouteReward::OnDataLoaded() {
  RebuildIndexField<int32_t>("ID");
  sumPercent = 0;
  for (const RecordPtr& row : records()) sumPercent += row->ParseData();
}

ConfigVictim::RecordPtr ConfigVictim::GetRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigVictim::RecordPtr ConfigVictim::GetRecordByName(const std::string& name) const {
  return TableLookup::First(*this, [&](const Record& r) { return r.Name == name; });
}

ConfigVictimOnMap::RecordPtr ConfigVictimOnMap::GetRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigVictimOnMap::RecordList ConfigVictimOnMap::GetRecordByMission(int32_t npc) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.Id == npc; });
}

std::string DecorRecord::PrintDebug() const {
  std::ostringstream text;
  text << "ConfigDecor:\n--- decorID:" << decorID << "\n--- decorName:" << decorName << "\n--- mapID:" << mapID
       << "\n--- mapName:" << mapName << "\n--- posX:" << posX << "\n--- posY:" << posY << "\n--- posZ:" << posZ
       << "\n";
  return text.str();
}

ConfigDecor::RecordPtr ConfigDecor::GetIDDecor(int32_t decorID) const {
  return TableLookup::ByIndex<int32_t>(*this, "decorID", decorID);
}

ConfigDecor::RecordList ConfigDecor::GetDecorByMapID(int32_t mapID) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.mapID == mapID; });
}

void ConfigDecor::OnDataLoaded() {
  RebuildIndexField<int32_t>("decorID");
  // Every load writes one log entry per row, so the log grows with the table.
  for (const RecordPtr& row : records()) GFramework::CDebug::Log(row->PrintDebug());
}

ConfigFence::RecordPtr ConfigFence::GetFenceBygId(int32_t idFence) const {
  return TableLookup::ByIndex<int32_t>(*this, "idFence", idFence);
}

std::string ConfigEff::GetPathByName(int32_t id) const {
  // The range is checked before narrowing to 16 bits; otherwise 65537 would become 1 and return
  // another effect's path. An id out of range and an id without a row both give an empty path.
  if (id < 0 || id > std::numeric_limits<uint16_t>::max()) return {};
  const RecordPtr row = TableLookup::ByIndex<uint16_t>(*this, "id", static_cast<uint16_t>(id));
  return row ? row->path : std::string();
}

}  // namespace VIrizuzu
