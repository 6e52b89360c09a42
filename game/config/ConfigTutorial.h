#pragma once
// The tutorial's numbered steps (each tied to a control, with its tip, finger and pause), the
// node-based story steps chained by their next step, and the highlight of a story step.
#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct TutorialConfig {
  uint8_t step = 0;
  uint8_t idControl = 0;
  uint8_t useCount = 0;
  uint8_t delay = 0;
  uint8_t isPause = 0;
  uint8_t isShowNext = 0;
  std::string sideText;
  std::string sideFinger;
  std::string sideBtnNext;
  uint8_t showNextScene = 0;
  uint8_t isWaitSignalNPC = 0;
  std::string stringTip;
  std::string image;
  std::string des;  // the step whose description holds "EndPhaseONE" ends the first phase

  HM_TABLE_RECORD(TutorialConfig, HM_COL(step), HM_COL(idControl), HM_COL(useCount), HM_COL(delay),
                  HM_COL(isPause), HM_COL(isShowNext), HM_COL(sideText).Null(""), HM_COL(sideFinger).Null(""),
                  HM_COL(sideBtnNext).Null(""), HM_COL(showNextScene), HM_COL(isWaitSignalNPC),
                  HM_COL(stringTip).Null(""), HM_COL(image).Null(""), HM_COL(des).Null(""))
};

class ConfigTutorial : public GFramework::GConfigDataTable<TutorialConfig> {
 public:
  static constexpr const char* kEndPhaseMark = "EndPhaseONE";

  ConfigTutorial() : GConfigDataTable("ConfigTutorial") {}
  const RecordList& GetAllConfig() const { return records(); }
  RecordPtr GetConfigByIdControl(uint8_t idControl) const;
  RecordPtr GetConfigByStep(uint8_t step) const;
  // The step number that means the tutorial is over: rows + 1.
  int GetEndTuto() const { return count() + 1; }
  // The first step marked as the end of the first phase (remembered once found), else GetEndTuto.
  int GetEndTutoPhaseONE();

  int stepEndPhase1 = 0;

 protected:
  void OnDataLoaded() override;
};

struct StoryLineConfig {
  int32_t step = 0;
  int32_t nextStep = 0;
  std::string idControl;
  int32_t stringTipId = 0;
  int64_t unlockID = 0;  // handed to the unlock manager
  std::string sideText;
  std::string sideFinger;
  uint8_t isSaveGame = 0;
  uint8_t isLockBackKey = 0;
  std::string loggerStep;  // the step's name in the tracking log

  HM_TABLE_RECORD(StoryLineConfig, HM_COL(step), HM_COL(nextStep), HM_COL(idControl).Null(""),
                  HM_COL(stringTipId), HM_COL(unlockID), HM_COL(sideText).Null(""), HM_COL(sideFinger).Null(""),
                  HM_COL(isSaveGame), HM_COL(isLockBackKey), HM_COL(loggerStep).Null(""))
};

class ConfigStoryLine : public GFramework::GConfigDataTable<StoryLineConfig> {
 public:
  static constexpr int32_t kNoStep = -1;

  ConfigStoryLine() : GConfigDataTable("ConfigStoryLine") {}
  const RecordList& GetAllConfig() const { return records(); }
  RecordPtr GetConfigByIdControl(const std::string& idControl) const;
  RecordPtr GetConfigByStep(int32_t step) const;
  // The step after curStep; kNoStep when the table has no such step.
  int32_t GetNextStep(int32_t curStep) const;

 protected:
  void OnDataLoaded() override;
};

struct TutorialEffectConfig {
  std::string stepID;  // the story step's control id
  int32_t effSizeX = 0;
  int32_t effizeY = 0;
  float effWidth = 0;
  int32_t effType = 0;
  float effPosX = 0;
  float effPosY = 0;
  float lbPosX = 0;
  float lbPosY = 0;

  HM_TABLE_RECORD(TutorialEffectConfig, HM_COL(stepID), HM_COL(effSizeX), HM_COL(effizeY), HM_COL(effWidth),
                  HM_COL(effType), HM_COL(effPosX), HM_COL(effPosY), HM_COL(lbPosX), HM_COL(lbPosY))
};

class ConfigTutorialEffect : public GFramework::GConfigDataTable<TutorialEffectConfig> {
 public:
  ConfigTutorialEffect() : GConfigDataTable("ConfigTutorialEffect") {}
  RecordPtr GetConfigByStoryID(const std::string& stepID) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<std::string>("stepID"); }
};

}  // namespace VIrizuzu
