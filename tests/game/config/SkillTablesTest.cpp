// Special-ability tables: node look-ups with their on-demand grouping, the default skill set as
// text, and the effect resource of each visual step.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigSkill.h"

namespace {

using namespace VIrizuzu;

// Sixteen tab-separated columns. Skill below writes its cells in this same order, so a column
// added, removed or moved here needs the same change there.
const std::string kSkillHeader =
    "skillId\ttree\tbranch\tleaf\tlevel\ttotalDam\tinstancekill\tpercentdamageonboss\tareaOfEffect\tnumChain\t"
    "timeAlive\tdamPerSecond\tspecialEff\tHP\tisDefault\tdes\n";
// Of a row, only the node, the level and the default mark are chosen by the caller. totalDam is
// ten times the id, the eight zeros fill instancekill to HP, and des stays empty.
std::string Skill(int id, int tree, int branch, int leaf, int level, const char* isDefault) {
  return std::to_string(id) + "\t" + std::to_string(tree) + "\t" + std::to_string(branch) + "\t" +
         std::to_string(leaf) + "\t" + std::to_string(level) + "\t" + std::to_string(10 * id) +
         "\t0\t0\t0\t0\t0\t0\t0\t0\t" + isDefault + "\t\n";
}

TEST(SkillTables, NodesAreGroupedOnFirstNeedAndAMissingNodeRegroupsEachTime) {
  ConfigSkillSpAb skills;
  // Rows 2 and 3 share node 1_2_10 and level 2, so they compete for one slot of the group.
  skills.LoadFromString(kSkillHeader + Skill(1, 1, 2, 10, 1, "") + Skill(2, 1, 2, 10, 2, "") + Skill(3, 1, 2, 10, 2, ""));
  // Loading fills the rows but not the groups; the first look-up below builds them.
  EXPECT_TRUE(skills.dicData.empty());
  EXPECT_EQ(skills.GetFireSpAb(1, 2, 10, 2)->skillId, 3);  // a later row replaces an earlier one
  EXPECT_EQ(ConfigSkillSpAb::NodeKey(1, 2, 10), "1_2_10");
  ASSERT_EQ(skills.dicData.size(), 1u);

  // Taking out a level by hand makes a regrouping visible, because the level can only come back
  // from the loaded rows.
  skills.dicData["1_2_10"].erase(1);
  EXPECT_EQ(skills.GetFireSpAb("1_2_10", 1), nullptr);  // known node: no regrouping
  EXPECT_EQ(skills.GetFireSpAb("9_9_9", 1), nullptr);   // unknown node: regroups, then none
  EXPECT_EQ(skills.dicData.at("1_2_10").count(1), 1u);  // the regrouping brought the level back
  // The failed look-up must not leave an empty group behind under the unknown key.
  EXPECT_EQ(skills.dicData.count("9_9_9"), 0u);
}

TEST(SkillTables, DefaultSetListsMarkedNodesAsText) {
  ConfigSkillSpAb skills;
  skills.LoadFromString(kSkillHeader + Skill(1, 1, 1, 1, 1, "1") + Skill(2, 1, 1, 1, 2, "") + Skill(3, 1, 2, 1, 1, "1") +
                        Skill(4, 2, 1, 1, 3, "2"));
  // Each entry reads tree_branch_leaf:level with a closing semicolon. Skill 4 is marked "2" and
  // stays out, since just the mark "1" counts.
  EXPECT_EQ(skills.GetSpAbDefaultData(), "1_1_1:1;1_2_1:1;");
  EXPECT_EQ(skills.GetSpAbDefaultGraph().size(), 2u);

  ConfigSkillSpAb none;
  none.LoadFromString(kSkillHeader + Skill(1, 1, 1, 1, 1, "0"));
  EXPECT_EQ(none.GetSpAbDefaultData(), "");
}

TEST(SkillTables, StepEffectsJoinFolderAndNameWithoutASeparator) {
  ConfigSkillSpAbEff effects;
  // The second line, "kind folder", is not data: the count of 1 at the end holds for the row of
  // type 2 alone.
  effects.LoadFromString("Type\tFolder\tStep1\tStep2\tStep3\tStep4\tStep5\tStep6\nkind\tfolder\t\t\t\t\t\t\n"
                         "2\tF\tA\t\tB\t\t\t\n");
  // An empty step name gives an empty path, not the bare folder "F". Type 258 is 256 + 2, so it
  // would wrongly match type 2 if the type were cut to eight bits.
  struct Case { int type, step; const char* path; } cases[] = {
      {2, 3, "FB"}, {2, 1, "FA"}, {2, 2, ""}, {2, 0, ""}, {2, 7, ""}, {1, 1, ""}, {-1, 1, ""}, {258, 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(effects.GetSkillSpAbEff(c.type, c.step), c.path) << c.type << "/" << c.step;
  EXPECT_EQ(effects.GetAllConfig().size(), 1u);
}

}  // namespace
