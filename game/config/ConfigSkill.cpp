/*
 * Finds special ability rows by tree node and level, and builds the resource path of an ability's
 * visual step. Node lookups read dicData, which stays empty until the first miss makes FillData
 * group the loaded rows by NodeKey, so a lookup can change the object. The level-1 and default-set
 * queries scan the rows instead and do not touch dicData.
 */
#include "game/config/ConfigSkill.h"

#include <limits>

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

std::string ConfigSkillSpAb::NodeKey(int tree, int branch, int leaf) {
  return std::to_string(tree) + "_" + std::to_string(branch) + "_" + std::to_string(leaf);
}

ConfigSkillSpAb::RecordPtr ConfigSkillSpAb::GetFireSpAb(int tree, int branch, int leaf, int level) {
  return GetFireSpAb(NodeKey(tree, branch, leaf), level);
}

ConfigSkillSpAb::RecordPtr ConfigSkillSpAb::GetFireSpAb(const std::string& key, int level) {
  auto node = dicData.find(key);
  if (node == dicData.end()) {
    // A key that names no node reaches this on each call and pays for a pass over the table; a
    // known node with an unknown level does not.
    FillData();
    node = dicData.find(key);
    if (node == dicData.end()) return nullptr;
  }
  const auto row = node->second.find(level);
  return row == node->second.end() ? nullptr : row->second;
}

void ConfigSkillSpAb::FillData() {
  for (const RecordPtr& row : records()) dicData[NodeKey(row->tree, row->branch, row->leaf)][row->level] = row;
}

ConfigSkillSpAb::RecordList ConfigSkillSpAb::GetSpAbDefaultGraph() const {
  return TableLookup::Filter(*this, [](const Record& r) { return r.level == 1; });
}

std::string ConfigSkillSpAb::GetSpAbDefaultData() const {
  std::string text;
  for (const RecordPtr& row : records()) {
    if (row->isDefault != 1) continue;
    text += NodeKey(row->tree, row->branch, row->leaf) + ":" + std::to_string(row->level) + ";";
  }
  return text;
}

ConfigSkillSpAbEff::RecordPtr ConfigSkillSpAbEff::GetSkillSpAbEff(uint8_t type) const {
  return TableLookup::ByIndex<uint8_t>(*this, "Type", type);
}

std::string ConfigSkillSpAbEff::GetSkillSpAbEff(int skillType, int step) const {
  // Checked before the cast to uint8_t, which would turn 257 into 1 and find another type's row.
  if (skillType < 0 || skillType > std::numeric_limits<uint8_t>::max()) return {};
  const RecordPtr row = GetSkillSpAbEff(static_cast<uint8_t>(skillType));
  if (!row) return {};
  const std::string* effect = nullptr;
  switch (step) {
    case 1: effect = &row->Step1; break;
    case 2: effect = &row->Step2; break;
    case 3: effect = &row->Step3; break;
    case 4: effect = &row->Step4; break;
    case 5: effect = &row->Step5; break;
    case 6: effect = &row->Step6; break;
    default: return {};
  }
  // Otherwise a step without an effect would answer the bare Folder, which looks like a path.
  if (effect->empty()) return {};
  return row->Folder + *effect;
}

}  // namespace VIrizuzu
