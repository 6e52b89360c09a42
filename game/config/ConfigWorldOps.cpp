/*
 * Looks up world ops rows by id: editions and difficulties through the index built on loading,
 * missions by scanning for DiffId, since one difficulty can have several of them.
 */
#include "game/config/ConfigWorldOps.h"

#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

ConfigWordlOps::RecordPtr ConfigWordlOps::GetConfigById(int32_t worldopsid) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", worldopsid);
}

ConfigWordlOpsDifficulty::RecordPtr ConfigWordlOpsDifficulty::GetConfigById(int32_t diffid) const {
  return TableLookup::ByIndex<int32_t>(*this, "Id", diffid);
}

ConfigWordlOpsMission::RecordList ConfigWordlOpsMission::GetConfigById(int32_t diffid) const {
  return TableLookup::Filter(*this, [&](const Record& r) { return r.DiffId == diffid; });
}

}  // namespace VIrizuzu
