/*
 * Finds mission rows by id, wave range or bonus mark, and draws random missions for endless and AR
 * play. A mission is the set of rows sharing a Mission id. A draw collects candidate ids with
 * GetMissionId, picks one, fetches its rows and clones them. Missions from a fall-back band then
 * get their waves renumbered on the clones, to start at the wave asked for. The health bias
 * look-up for both modes is a shared template.
 */
#include "game/config/ConfigMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/CDebug.h"

namespace VIrizuzu {
namespace {

// Fall-back draws before the first band known to hold a mission is taken outright; only a table
// with missions in few of its fall-back bands comes near it.
constexpr int kMaxFallbackDraws = 1000;

}  // namespace

std::shared_ptr<ConfigMission::RecordList> ConfigMission::GetConfigByMission(int32_t missionID) const {
  GFramework::CDebug::Log("ConfigMission::GetConfigByMission");
  auto list = std::make_shared<RecordList>();
  for (const RecordPtr& row : records()) {
    if (row->Mission == missionID) list->push_back(row);
  }
  // Null stands for an unknown mission, and CloneMission turns it into an empty list.
  return list->empty() ? nullptr : list;
}

int32_t ConfigMission::GetNumberWaveByMission(int32_t missionID) const {
  int32_t wave = 0;
  for (const RecordPtr& row : records()) {
    // The last matching row wins, not the largest wave, so a mission's rows need to stand in
    // ascending wave order. An unknown mission gives 0.
    if (row->Mission == missionID) wave = row->Wave;
  }
  return wave;
}

// One row within the inclusive range is enough to list a mission. Ids appear once, so a mission
// with many matching rows is no likelier to be drawn.
std::vector<int32_t> ConfigMission::GetMissionId(int32_t fromwave, int32_t towave) const {
  std::vector<int32_t> missions;
  for (const RecordPtr& row : records()) {
    if (row->Wave < fromwave || row->Wave > towave) continue;
    if (std::find(missions.begin(), missions.end(), row->Mission) == missions.end()) {
      missions.push_back(row->Mission);
    }
  }
  return missions;
}

ConfigMission::RecordList ConfigMission::CloneMission(const std::shared_ptr<RecordList>& listconfig) {
  RecordList copies;
  if (!listconfig) return copies;
  copies.reserve(listconfig->size());
  for (const RecordPtr& row : *listconfig) copies.push_back(row->CloneConfig());
  return copies;
}

ConfigMission::RecordList ConfigMission::GetConfigEndlessMission(int32_t fromwave, int32_t towave,
                                                                 int32_t& mission) const {
  // From wave 46 on, missions come from bands 7 to 9, which are waves 31 to 45.
  return DrawMission(fromwave, towave, mission, {46, 7, 9, "endless"});
}

ConfigMission::RecordList ConfigMission::GetConfigARMission(int32_t fromwave, int32_t towave,
                                                            int32_t& mission) const {
  // From wave 21 on, bands 1 to 4 are used, which are waves 1 to 20.
  return DrawMission(fromwave, towave, mission, {21, 1, 4, "AR"});
}

ConfigMission::RecordList ConfigMission::DrawMission(int32_t fromwave, int32_t towave, int32_t& mission,
                                                     const FallbackBands& bands) const {
  hm::Random& random = hm::Random::Engine();
  // Band k covers five waves: k = 7 gives 31 to 35.
  const auto fallback = [&](int32_t k) { return GetMissionId(5 * k - 4, 5 * k); };
  bool renumber = false;
  std::vector<int32_t> missions;
  if (fromwave >= bands.threshold) {
    // The upper end of Range is exclusive, hence the + 1.
    missions = fallback(random.Range(bands.firstK, bands.lastK + 1));
    renumber = true;
  } else {
    missions = GetMissionId(fromwave, towave);
  }
  if (missions.empty()) {
    // Drawing again only helps when some fall-back band holds a mission: find out first, so a
    // table without one cannot keep the draw going for ever.
    std::vector<int32_t> firstFilled;
    for (int32_t k = bands.firstK; k <= bands.lastK && firstFilled.empty(); ++k) firstFilled = fallback(k);
    if (firstFilled.empty()) {
      hm::LogError(std::string("ConfigMission: no ") + bands.mode + " mission in any fall-back band for wave " +
                   std::to_string(fromwave));
      mission = 0;
      return {};
    }
    for (int draws = 0; missions.empty() && draws < kMaxFallbackDraws; ++draws) {
      missions = fallback(random.Range(bands.firstK, bands.lastK + 1));
    }
    // If every draw hit an empty band, the filled one found above is used, so the pick below
    // always has a candidate.
    if (missions.empty()) missions = std::move(firstFilled);
    renumber = true;
  }
  mission = missions[static_cast<size_t>(random.Range(0, static_cast<int>(missions.size())))];
  RecordList copies = CloneMission(GetConfigByMission(mission));
  if (renumber && !copies.empty()) {
    // The first row lands on fromwave and the rest keep their distance: for wave 50, rows 31 to 35
    // become 50 to 54. Moving down works through wrap-around: from 31 to 3 the shift is 228, and
    // 259 wraps to 3.
    const uint8_t shift = static_cast<uint8_t>(static_cast<uint32_t>(fromwave) - copies.front()->Wave);
    for (const RecordPtr& row : copies) row->Wave = static_cast<uint8_t>(row->Wave + shift);
  }
  return copies;
}

bool ConfigMission::IsBonusWave(int32_t wave) const {
  return std::any_of(records().begin(), records().end(),
                     [wave](const RecordPtr& row) { return row->Wave == wave && row->bonusForAR == 1; });
}

template <class R>
float MissionBiasHealthTable<R>::GetBiasHealhByMissionId(int32_t missionid) const {
  // The first row of the mission wins. Without one, the neutral factor 1 is returned and the miss
  // is logged.
  for (const auto& row : this->records()) {
    if (row->Mission == missionid) return row->BiasHealth;
  }
  GFramework::CDebug::LogR("No bias health row for mission " + std::to_string(missionid));
  return 1.0f;
}

// The template body lives in this source file, so each record type used elsewhere must be
// instantiated here or linking fails.
template class MissionBiasHealthTable<ConfigMissionEndlessBiasHealthRecord>;
template class MissionBiasHealthTable<ConfigMissionARBiasHealthRecord>;

}  // namespace VIrizuzu
