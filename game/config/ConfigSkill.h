#pragma once
// The special abilities' skill trees (one row per node and level, a node named by tree, branch and
// leaf) and the effect resources of each ability's six visual steps.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

enum class Skill_Type : int32_t {
  None = 0, Fire = 1, Ice = 2, Lightning = 3, FireEnvir = 4, FireMiniGrenade = 5, FireSpecal = 6,
  OnFire1 = 7, OnFire2 = 8, OnFire3 = 9
};

enum class StepSkill : int32_t { None = 0, Step1 = 1, Step2 = 2, Step3 = 3, Step4 = 4, Step5 = 5, Step6 = 6 };

struct SkillSpAbConfig {
  uint8_t skillId = 0;
  uint8_t tree = 0;
  uint8_t branch = 0;
  uint8_t leaf = 0;
  uint8_t level = 0;
  int32_t totalDam = 0;
  uint8_t instancekill = 0;  // 1: kills outright
  uint16_t percentdamageonboss = 0;  // per cent of a boss's total health
  uint16_t areaOfEffect = 0;
  uint8_t numChain = 0;
  uint8_t timeAlive = 0;
  uint8_t damPerSecond = 0;
  uint8_t specialEff = 0;  // per cent (ice: the zombie's animation speed)
  uint16_t HP = 0;
  int32_t isDefault = 0;  // 1: in the default skill set
  std::string des;

  HM_TABLE_RECORD(SkillSpAbConfig, HM_COL(skillId), HM_COL(tree), HM_COL(branch), HM_COL(leaf), HM_COL(level),
                  HM_COL(totalDam), HM_COL(instancekill), HM_COL(percentdamageonboss), HM_COL(areaOfEffect),
                  HM_COL(numChain), HM_COL(timeAlive), HM_COL(damPerSecond), HM_COL(specialEff), HM_COL(HP),
                  HM_COL(isDefault).Null(0), HM_COL(des).Null(""))
};

class ConfigSkillSpAb : public GFramework::GConfigDataTable<SkillSpAbConfig> {
 public:
  ConfigSkillSpAb() : GConfigDataTable("ConfigSkillSpAb") {}

  // "tree_branch_leaf" in decimal.
  static std::string NodeKey(int tree, int branch, int leaf);
  RecordPtr GetFireSpAb(int tree, int branch, int leaf, int level);
  // The row of that node and level; a node not yet grouped groups the whole table first.
  RecordPtr GetFireSpAb(const std::string& key, int level);
  void FillData();
  // The level-1 rows in file order.
  RecordList GetSpAbDefaultGraph() const;
  // The default skill set as "tree_branch_leaf:level;" entries.
  std::string GetSpAbDefaultData() const;

  // Node key to level to row, filled on demand.
  std::map<std::string, std::map<int, RecordPtr>> dicData;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("skillId"); }
};

struct SkillSpAbEffConfig {
  uint8_t Type = 0;  // Skill_Type
  std::string Folder;
  std::string Step1, Step2, Step3, Step4, Step5, Step6;  // effect of each step; empty for none

  HM_TABLE_RECORD(SkillSpAbEffConfig, GFramework::HeaderLines{2}, HM_COL(Type), HM_COL(Folder).Null(""),
                  HM_COL(Step1).Null(""), HM_COL(Step2).Null(""), HM_COL(Step3).Null(""), HM_COL(Step4).Null(""),
                  HM_COL(Step5).Null(""), HM_COL(Step6).Null(""))
};

class ConfigSkillSpAbEff : public GFramework::GConfigDataTable<SkillSpAbEffConfig> {
 public:
  ConfigSkillSpAbEff() : GConfigDataTable("ConfigSkillSpAbEff") {}
  RecordPtr GetSkillSpAbEff(uint8_t type) const;
  // Folder followed directly by the step's effect name; empty for no row, a step outside 1 to 6 or
  // a step without an effect.
  std::string GetSkillSpAbEff(int skillType, int step) const;
  const RecordList& GetAllConfig() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("Type"); }
};

}  // namespace VIrizuzu
