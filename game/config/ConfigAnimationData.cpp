/*
 * Looks up rows of the animation tables by id or name and holds the list of table files for the
 * movement kinds. The lookups search field indexes that OnDataLoaded rebuilds from the rows.
 */
#include "game/config/ConfigAnimationData.h"

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {
namespace {

// "Dog" gives Config/Animation/Dog_Animations, Dog_States and Dog_Transitions, so a kind's three
// files have to share its base name.
AnimConfig KindFiles(const std::string& base, bool needLoaded) {
  const std::string prefix = "Config/Animation/" + base;
  return AnimConfig(prefix + "_Animations", prefix + "_States", prefix + "_Transitions", needLoaded);
}

}  // namespace

AnimationData::RecordPtr AnimationData::GetConfigGunByID(int32_t ID) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", ID);
}

AnimationData::RecordPtr AnimationData::GetConfigGunByName(const std::string& name) const {
  return TableLookup::ByIndex<std::string>(*this, "name", name);
}

void AnimationData::OnDataLoaded() {
  // The field names here have to match those the two lookups pass.
  RebuildIndexField<int32_t>("id");
  RebuildIndexField<std::string>("name");
}

StateData::RecordPtr StateData::GetConfigGunByID(int32_t ID) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", ID);
}

StateData::RecordPtr StateData::GetConfigGunByName(const std::string& name) const {
  return TableLookup::ByIndex<std::string>(*this, "name", name);
}

void StateData::OnDataLoaded() {
  RebuildIndexField<int32_t>("id");
  RebuildIndexField<std::string>("name");
}

// Transitions have no name column, so id is their only key.
TransitionData::RecordPtr TransitionData::GetConfigGunByID(int32_t ID) const {
  return TableLookup::ByIndex<int32_t>(*this, "id", ID);
}

VariableData::RecordPtr VariableData::GetConfigGunByName(const std::string& name) const {
  return TableLookup::ByIndex<std::string>(*this, "name", name);
}

// The place in the list is the kind's AnimGlobalState value, Desmodus being 7, so an entry put in
// the middle would shift all later kinds. The list is built on the first call and the same one is
// returned from then on.
const std::array<AnimConfig, AnimConst::ANIM_NAME_OF_GLOBAL_STATE>& AnimConst::animCof() {
  // The boss kinds are loaded only for the battles that need them.
  static const std::array<AnimConfig, ANIM_NAME_OF_GLOBAL_STATE> kinds = {
      KindFiles("Walk", true),
      KindFiles("Crawl", true),
      KindFiles("BringShield", true),
      AnimConfig(kNoTable, kNoTable, kNoTable, true),  // Fly
      KindFiles("CrawlCeiling", true),
      KindFiles("Boss", false),
      KindFiles("Dog", true),
      KindFiles("Desmodus", true),
      KindFiles("Boomer", true),
      KindFiles("Troll", false),
      KindFiles("Toad", true),
      KindFiles("Butcher", false),
      KindFiles("Scientist", true),
      KindFiles("Boss_Chief", false),
      KindFiles("Boss_Queen", false),
  };
  return kinds;
}

}  // namespace VIrizuzu
