// Tutorial tables: the end of the tutorial and of its first phase, story steps and highlights, and
// the built-in stories against the nodes the content places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "game/config/ConfigTutorial.h"

namespace {

using namespace VIrizuzu;

// Writes count steps whose control id is the step plus 20. The mark is placed after other words in
// the des column, so it has to be found inside the text. Steps start at 1, so a mark position of 0
// marks none.
std::string Steps(int count, int markAt, const char* mark = "EndPhaseONE", int secondMarkAt = 0) {
  std::string text = "step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\t"
                     "showNextScene\tisWaitSignalNPC\tstringTip\timage\tdes\n";
  for (int s = 1; s <= count; ++s) {
    const bool marked = s == markAt || s == secondMarkAt;
    text += std::to_string(s) + "\t" + std::to_string(s + 20) + "\t1\t0\t0\t0\t\t\t\t0\t0\ttip\t\t" +
            (marked ? std::string("step ") + mark : "step") + "\n";
  }
  return text;
}

// With twelve steps the tutorial ends at 13, one past the last. The first phase ends at the first
// marked step, 5 when both 5 and 9 are marked, and falls back to 13 when there is no mark or its
// case differs.
TEST(TutorialTables, FirstPhaseEndsAtTheFirstMarkedStepOrWithTheTutorial) {
  struct Case {
    int markAt, secondMarkAt;
    const char* mark;
    int end;
  } cases[] = {{0, 0, "EndPhaseONE", 13}, {4, 0, "EndPhaseONE", 4}, {5, 9, "EndPhaseONE", 5}, {4, 0, "endphaseone", 13}};
  for (const Case& c : cases) {
    ConfigTutorial tutorial;
    tutorial.LoadFromString(Steps(12, c.markAt, c.mark, c.secondMarkAt));
    EXPECT_EQ(tutorial.GetEndTuto(), 13);
    EXPECT_EQ(tutorial.GetEndTutoPhaseONE(), c.end) << c.markAt << " " << c.mark;
    // The fallback must not be stored: stepEndPhase1 stays 0 when the end comes from the
    // tutorial's length rather than from a mark.
    EXPECT_EQ(tutorial.stepEndPhase1, c.end == 13 ? 0 : c.end);  // only a found mark is remembered
  }
  ConfigTutorial tutorial;
  tutorial.LoadFromString(Steps(3, 2));
  // Control id 23 belongs to step 3 because of the offset of 20, so this lookup cannot succeed by
  // matching the step column by mistake.
  EXPECT_EQ(tutorial.GetConfigByIdControl(23)->step, 3);
  EXPECT_EQ(tutorial.GetConfigByStep(9), nullptr);
}

// Step 7 is not in the table and gives kNoStep instead of failing, while an unknown highlight
// gives null. The unlock id of five billion does not fit in 32 bits, so a narrower field would
// show up here.
TEST(TutorialTables, StoryStepsChainAndHighlightsAreFoundByControl) {
  ConfigStoryLine story;
  story.LoadFromString("step\tnextStep\tidControl\tstringTipId\tunlockID\tsideText\tsideFinger\tisSaveGame\t"
                       "isLockBackKey\tloggerStep\n1\t2\tBtnMap\t10\t5000000000\t\t\t0\t1\t\n2\t0\tBtnPlay\t11\t0\t\t\t1\t0\tend\n");
  EXPECT_EQ(story.GetNextStep(1), 2);
  EXPECT_EQ(story.GetNextStep(7), ConfigStoryLine::kNoStep);
  EXPECT_EQ(story.GetConfigByIdControl("BtnMap")->unlockID, 5000000000);
  EXPECT_EQ(story.GetConfigByStep(2)->loggerStep, "end");

  ConfigTutorialEffect effects;
  effects.LoadFromString("stepID\teffSizeX\teffizeY\teffWidth\teffType\teffPosX\teffPosY\tlbPosX\tlbPosY\n"
                         "BtnMap\t10\t20\t1\t1\t0\t0\t0\t0\n");
  EXPECT_EQ(effects.GetConfigByStoryID("BtnMap")->effizeY, 20);
  EXPECT_EQ(effects.GetConfigByStoryID("BtnPlay"), nullptr);
}

// A file that cannot be opened gives an empty string, not an error, so a missing story table shows
// up later as a missing first step.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every template and scene in one text, to look node control ids up in.
std::string AllContentJson() {
  // Joining the files keeps the lookup to one substring search per step. It tells that a node
  // exists somewhere in the content, not in which scene.
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HM_SOURCE_CONTENT_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") all += ReadFile(entry.path());
  }
  return all;
}

// A story stalls on a step whose node nothing places, and on a next step its table lacks.
TEST(TutorialTables, EachBuiltInStoryRunsFromItsFirstStepToItsEndOnPlacedNodes) {
  // Nodes the region map and the weapon shop put on icons and cells they build.
  const std::set<std::string> builtAtRunTime{"ONCLICK_MAIN_MISSION", "ONCLICK_MAIN_MISSION_FARM", "ONCLICK_FARM_MISSION",
                                             "ONCLICK_DM", "ONCLICK_CHOICE_WEAPON_SHOTGUN",
                                             "ONCLICK_CHOICE_WEAPON_RIFFLE"};
  const std::string content = AllContentJson();
  // The order matters, because the index sets where each story starts: 1, 101, 201 and 301. A new
  // story must be added at the position that matches its step numbers, and the loop bound raised.
  const char* files[] = {"ConfigStoryLine", "ConfigStoryLineSpecOps", "ConfigStoryLineFarm", "ConfigStoryLineDaily"};
  for (int story = 0; story < 4; ++story) {
    ConfigStoryLine table;
    table.LoadFromString(ReadFile(std::string(HM_SOURCE_CONTENT_DIR) + "/Config/Tutorial/" + files[story] + ".txt"));
    int step = story * 100 + 1;
    std::set<int> seen;
    while (step >= 1) {
      // A step that comes up twice would keep the walk going forever, so this stops the test at
      // once. The next check also has to stop it, since the row is dereferenced right after.
      ASSERT_TRUE(seen.insert(step).second) << files[story] << " loops at step " << step;
      const auto row = table.GetConfigByStep(step);
      ASSERT_NE(row, nullptr) << files[story] << " lacks step " << step;
      // The search includes both quotes, so ONCLICK_MAIN_MISSION is not taken as found when only
      // ONCLICK_MAIN_MISSION_FARM exists. It also depends on the exact JSON spacing, with one
      // blank after the colon.
      const bool placed = content.find("\"controlId\": \"" + row->idControl + "\"") != std::string::npos;
      EXPECT_TRUE(placed || builtAtRunTime.count(row->idControl) > 0)
          << files[story] << " step " << step << ": no node " << row->idControl;
      step = row->nextStep;
    }
    // Any value below 1 ends the loop, including 0, but only -1 is accepted as the end of a story.
    EXPECT_EQ(step, -1) << files[story] << " must end for good, not restart";
  }
}

}  // namespace
