/*
 * Finds tutorial steps, story steps and story highlights by key. The look-ups use the same field
 * names and key types with which the tables rebuild their indexes on load, so the two sides have
 * to change together.
 */
#include "game/config/ConfigTutorial.h"

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

ConfigTutorial::RecordPtr ConfigTutorial::GetConfigByIdControl(uint8_t idControl) const {
  return TableLookup::ByIndex<uint8_t>(*this, "idControl", idControl);
}

ConfigTutorial::RecordPtr ConfigTutorial::GetConfigByStep(uint8_t step) const {
  return TableLookup::ByIndex<uint8_t>(*this, "step", step);
}

int ConfigTutorial::GetEndTutoPhaseONE() {
  // 0 stands for not found yet.
  if (stepEndPhase1 != 0) return stepEndPhase1;
  const RecordPtr end = TableLookup::First(
      *this, [](const Record& r) { return r.des.find(kEndPhaseMark) != std::string::npos; });
  // The fallback is not remembered: 12 rows without a mark give 13, and the next call searches
  // again.
  if (!end) return GetEndTuto();
  stepEndPhase1 = end->step;
  return stepEndPhase1;
}

void ConfigTutorial::OnDataLoaded() {
  RebuildIndexField<uint8_t>("idControl");
  RebuildIndexField<uint8_t>("step");
}

ConfigStoryLine::RecordPtr ConfigStoryLine::GetConfigByIdControl(const std::string& idControl) const {
  return TableLookup::ByIndex<std::string>(*this, "idControl", idControl);
}

ConfigStoryLine::RecordPtr ConfigStoryLine::GetConfigByStep(int32_t step) const {
  return TableLookup::ByIndex<int32_t>(*this, "step", step);
}

int32_t ConfigStoryLine::GetNextStep(int32_t curStep) const {
  const RecordPtr row = GetConfigByStep(curStep);
  // The stored number is passed on unchecked, so it need not belong to an existing row.
  return row ? row->nextStep : kNoStep;
}

void ConfigStoryLine::OnDataLoaded() {
  RebuildIndexField<std::string>("idControl");
  RebuildIndexField<int32_t>("step");
}

ConfigTutorialEffect::RecordPtr ConfigTutorialEffect::GetConfigByStoryID(const std::string& stepID) const {
  return TableLookup::ByIndex<std::string>(*this, "stepID", stepID);
}

}  // namespace VIrizuzu
