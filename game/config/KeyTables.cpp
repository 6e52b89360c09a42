#include "game/config/KeyTables.h"

#include "game/config/ConfigLookup.h"
#include "game/framework/TapjoyKey.h"
#include "game/framework/registry/ConfigManager.h"

namespace VIrizuzu {

std::string ConfigKey::GetValue(uint8_t paramId) const {
  const RecordPtr row = TableLookup::ByIndex<uint8_t>(*this, "paramId", paramId);
  return row ? row->key : std::string();
}

float ConfigParam::GetValue(int32_t paramId) const {
  const RecordPtr row = TableLookup::ByIndex<int32_t>(*this, "paramId", paramId);
  return row ? row->value : 0.0f;
}

void LoadTapjoyKeys(const ConfigKey& keys) {
  TapjoyKey::APP_ID_ANDROID = keys.GetValue(1);
  TapjoyKey::SECRET_ID_ANDROID = keys.GetValue(2);
  TapjoyKey::APP_ID_IOS = keys.GetValue(3);
  TapjoyKey::SECRET_ID_IOS = keys.GetValue(4);
}

void TapjoyKey::LoadParam() { LoadTapjoyKeys(*ConfigManager::instance().configTapjoyKey()); }

}  // namespace VIrizuzu
