/*
 * Finds values by paramId and copies four of the key texts into the shared fields of
 * OfferWallKeys. A missing row reads as empty text or 0, so callers cannot tell it from a row
 * holding that value.
 */
#include "game/config/KeyTables.h"

#include "game/config/ConfigLookup.h"
#include "game/framework/OfferWallKeys.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

std::string ConfigKey::GetValue(uint8_t paramId) const {
  const RecordPtr row = TableLookup::ByIndex<uint8_t>(*this, "paramId", paramId);
  return row ? row->key : std::string();
}

float ConfigParam::GetValue(int32_t paramId) const {
  const RecordPtr row = TableLookup::ByIndex<int32_t>(*this, "paramId", paramId);
  return row ? row->value : 0.0f;
}

// The row numbers are fixed here: renumbering paramIds in the data would mix up the four texts.
void LoadOfferWallKeys(const ConfigKey& keys) {
  OfferWallKeys::APP_ID_ANDROID = keys.GetValue(1);
  OfferWallKeys::SECRET_ID_ANDROID = keys.GetValue(2);
  OfferWallKeys::APP_ID_IOS = keys.GetValue(3);
  OfferWallKeys::SECRET_ID_IOS = keys.GetValue(4);
}

void OfferWallKeys::LoadParam() { LoadOfferWallKeys(*ConfigManager::instance().configOfferWallKeys()); }

}  // namespace VIrizuzu
