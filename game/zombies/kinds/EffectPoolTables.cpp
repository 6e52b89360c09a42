#include <string>
#include <vector>

#include "game/config/ConfigSkill.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// Every special-ability step effect: the row's folder joined directly with each step name.
std::vector<std::string> SpecialAbilityEffectPaths() {
  std::vector<std::string> paths;
  const auto steps = ConfigManager::instance().configSkillSpAbEff();
  if (!steps) return paths;
  for (const auto& row : steps->records()) {
    if (!row) continue;
    for (const std::string* step : {&row->Step1, &row->Step2, &row->Step3, &row->Step4, &row->Step5, &row->Step6}) {
      paths.push_back(row->Folder + *step);
    }
  }
  return paths;
}

}  // namespace VIrizuzu
