/*
 * Finds zombie, behaviour, trigger, target point, preview and step rows, and computes the fields
 * that no table column supplies. Loading has to come first: it builds the id indexes and, for
 * zombies and preview cards, fills localScale and keyFind. Look-ups by name or keyFind scan the
 * rows instead.
 */
#include "game/config/ConfigZombie.h"

#include <string_view>
#include <vector>

#include "game/config/ConfigLookup.h"
#include "game/framework/tables/TableErrors.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {

void ZombieRecord::ParseData() {
  // Empty pieces are kept so that numbers do not shift places: in "1;;2" the 2 stays third.
  const std::vector<std::string_view> parts = GFramework::SplitKeepingEmpty(strLocalScale, ';');
  if (parts.size() < 3) return;
  hm::Vector3 scale;
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> value = GFramework::Utils::ParseFloat(parts[static_cast<size_t>(i)]);
    if (!value) {
      throw GFramework::TableReadError(GFramework::TableReadError::Kind::Conversion,
                                       "Zombie " + std::to_string(zombieId) + ": strLocalScale \"" +
                                           strLocalScale + "\" is not three numbers");
    }
    scale[i] = *value;
  }
  // Assigned only after all three numbers parse, so a throw leaves the old scale whole.
  localScale = scale;
}

ConfigZombie::RecordPtr ConfigZombie::GetZombieRecord(int32_t zombieId) const {
  return TableLookup::ByIndex<int32_t>(*this, "zombieId", zombieId);
}

void ConfigZombie::OnDataLoaded() {
  RebuildIndexField<int32_t>("zombieId");
  // A TableReadError is not caught here: the first bad row ends the loop and later rows stay
  // unparsed.
  for (const RecordPtr& row : records()) row->ParseData();
}

ConfigZombieType::RecordPtr ConfigZombieType::GetZombieType(int32_t zombieType) const {
  return TableLookup::ByIndex<int32_t>(*this, "zombieType", zombieType);
}

ConfigZombieBehavior::RecordPtr ConfigZombieBehavior::GetRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigBehaviorTrigger::RecordPtr ConfigBehaviorTrigger::GetRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigZombieTargetPos::RecordPtr ConfigZombieTargetPos::GetRecordById(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", id);
}

ConfigZombieTargetPos::RecordPtr ConfigZombieTargetPos::GetRecordByName(const std::string& name) const {
  return TableLookup::First(*this, [&](const Record& r) { return r.Name == name; });
}

ConfigInfoZB::RecordPtr ConfigInfoZB::GetConfigByKeyFind(const std::string& keyFind) const {
  return TableLookup::First(*this, [&](const Record& r) { return r.keyFind == keyFind; });
}

void ConfigInfoZB::OnDataLoaded() {
  for (const RecordPtr& row : records()) {
    // Kind 3 with a shield and no hat gives "301"; callers must join the parts in this same order.
    row->keyFind = std::to_string(row->TypeZombie) + std::to_string(row->HaveHat) + std::to_string(row->HaveShield);
  }
}

ConfigStepDistance::RecordPtr ConfigStepDistance::GetStepDistance(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", id);
}

// Packs the types into the row id: kind 12, animation 3, speed 1 gives 1231. animType and
// speedType must stay within 0 to 9, or ids collide: 1, 10, 0 and 2, 0, 0 both give 200.
ConfigStepDistance::RecordPtr ConfigStepDistance::GetStepDistancebyTypes(int32_t zombieType, int32_t animType,
                                                                         int32_t speedType) const {
  // Wrapping keeps absurd arguments defined; they simply find no row.
  const uint32_t id = static_cast<uint32_t>(zombieType) * 100u + static_cast<uint32_t>(animType) * 10u +
                      static_cast<uint32_t>(speedType);
  return GetStepDistance(static_cast<int32_t>(id));
}

float ConfigStepDistance::GetSpeed(int32_t zombieType, int32_t animType, int32_t speedType) const {
  const RecordPtr step = GetStepDistancebyTypes(zombieType, animType, speedType);
  // Written as a negated comparison so that a NaN time is refused along with zero and negative
  // ones.
  if (!step || !(step->time > 0)) return 0;
  return step->distance / step->time;
}

}  // namespace VIrizuzu
