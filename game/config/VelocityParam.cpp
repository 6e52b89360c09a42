/*
 * One load copies the velocity table's nine rows into static fields that all readers share, so
 * loading again replaces them everywhere.
 */
#include "game/config/VelocityParam.h"

#include "game/config/KeyTables.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// The pointer is a temporary that lives until the call ends, so the table stays held throughout.
void VelocityParam::LoadParam() { LoadParam(ConfigManager::instance().configVelocity().get()); }

void VelocityParam::LoadParam(const ConfigParam* table) {
  const auto value = [table](int id) { return table ? table->GetValue(id) : 0.0f; };
  FAST = value(1);
  NORMAL = value(2);
  SLOW = value(3);
  RATE_EASY_FAST = value(4);
  RATE_EASY_NORMAL = value(5);
  RATE_EASY_SLOW = value(6);
  RATE_NORMAL_FAST = value(7);
  RATE_NORMAL_NORMAL = value(8);
  RATE_NORMAL_SLOW = value(9);
  RATE_DIFFICULT_FAST = value(7);
  RATE_DIFFICULT_NORMAL = value(8);
  RATE_DIFFICULT_SLOW = value(9);
}

}  // namespace VIrizuzu
