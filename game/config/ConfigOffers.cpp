/*
 * Works out which offer follows which, how long an offer stays open, and which packs and items it
 * holds. Loading an offer table rebuilds its id index and notes whether ids equal row positions,
 * which lets id look-ups skip the index until the table's revision moves. An offer id then picks
 * pack rows by promoType, and a pack id picks item rows. Life times and one pack list also depend
 * on the current ProfileView.
 */
#include "game/config/ConfigOffers.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "game/framework/ProfileView.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {

// With timePerRepeat "3600;1800", repeat 1 gives 3600, repeat 2 gives 1800, and repeat 3 stays on
// the last piece, 1800. The empty check comes first because size() - 1 would wrap around on an
// empty list.
int64_t RecommendRecord::lifeTime() {
  const int32_t r = ProfileView::Current().CurPromoRepeat();
  if (r <= 0 || repeat < r || lifeTime_change) return lifeTime_;
  const std::vector<std::string_view> pieces = GFramework::SplitDroppingEmpty(timePerRepeat, ';');
  if (pieces.empty()) return lifeTime_;
  const std::string_view piece = pieces[std::min<size_t>(static_cast<size_t>(r - 1), pieces.size() - 1)];
  int64_t seconds = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), seconds);
  // Comparing `end` with the piece's end rejects trailing text such as "3600s", which from_chars
  // alone would accept. lifeTime_change stays false here, so the next call parses and logs again.
  if (ec != std::errc() || end != piece.data() + piece.size()) {
    // A bad table cell must not stop the offer: keep the plain life time and say why.
    hm::LogError("Offer " + std::to_string(id) + ": bad repeat life time \"" + std::string(piece) + "\"");
    return lifeTime_;
  }
  lifeTime_ = seconds;
  lifeTime_change = true;
  return lifeTime_;
}

template <class R>
void OfferTable<R>::OnDataLoaded() {
  this->template RebuildIndexField<int32_t>("id");
  const RecordList& rows = std::as_const(*this).records();  // reading the rows is no change
  bool positions = !rows.empty();
  // Ids 0, 1, 2 pass, while 1, 2, 3 fail at the first row. One gap or swap turns the shortcut off
  // for the whole table.
  for (size_t i = 0; positions && i < rows.size(); ++i) positions = rows[i]->id == static_cast<int32_t>(i);
  idsArePositionsAt_ = positions ? this->revision() : 0;
}

template <class R>
const typename OfferTable<R>::RecordPtr* OfferTable<R>::AtIdPosition(int32_t id) const {
  const RecordList& rows = this->records();
  if (idsArePositionsAt_ == 0 || idsArePositionsAt_ != this->revision()) return nullptr;
  return id >= 0 && static_cast<size_t>(id) < rows.size() ? &rows[static_cast<size_t>(id)] : nullptr;
}

// Falls back to the id index whenever the position shortcut gives null, be it for a changed table
// or an id out of range.
template <class R>
typename OfferTable<R>::RecordPtr OfferTable<R>::GetConfigById(int32_t id) const {
  if (const RecordPtr* row = AtIdPosition(id)) return *row;
  return TableLookup::ByIndex<int32_t>(*this, "id", id);
}

template <class R>
R* OfferTable<R>::FindById(int32_t id) const {
  if (const RecordPtr* row = AtIdPosition(id)) return row->get();
  return TableLookup::ByIndex<int32_t>(*this, "id", id).get();
}

template <class R>
int32_t OfferTable<R>::GetFirstPromoID() const {
  return this->isEmpty() ? -1 : this->records().front()->id;
}

template <class R>
int32_t OfferTable<R>::GetFirstPromoIDByUserType(int32_t userType) const {
  for (const RecordPtr& row : this->records()) {
    if (row->curUserType == userType) return row->id;
  }
  return -1;
}

// Takes `id` as a row position without consulting the index. An id such as -1, or a row of another
// user type, restarts at that type's first offer, or gives -1 if there is none.
template <class R>
int32_t OfferTable<R>::GetNextPromoID(int32_t id, int32_t userType) const {
  const RecordList& rows = this->records();
  if (id >= 0 && static_cast<size_t>(id) < rows.size() && rows[static_cast<size_t>(id)]->curUserType == userType) {
    return rows[static_cast<size_t>(id)]->nextPromo;
  }
  return GetFirstPromoIDByUserType(userType);
}

// The template bodies live in this source file, so a further record type needs its own
// instantiation here to link.
template class OfferTable<RecommendRecord>;
template class OfferTable<PromosRecord_>;

void ConfigRecommend::OnDataLoaded() {
  // The delays are changed before the base call so that the revision it notes already covers this
  // edit.
  if (ProfileView::Current().IsUseCheat()) {
    for (const RecordPtr& row : records()) row->delayTime = 1;
  }
  OfferTable::OnDataLoaded();
}

void ConfigRecommend::ResetLifeTime() {
  for (const RecordPtr& row : records()) row->lifeTime_change = false;
}

template <class R>
int32_t OfferPackTable<R>::GetPackIndexByPurchaseID(int32_t purchaseId) const {
  for (const RecordPtr& row : this->records()) {
    if (row->purchaseId == purchaseId) return row->index;
  }
  return -1;
}

// A set, because several rows may share an index: rows with 0, 0, 1 count as 2 packs.
template <class R>
int32_t OfferPackTable<R>::GetNumOfPack(int32_t type) const {
  std::set<uint8_t> packs;
  for (const RecordPtr& row : this->records()) {
    if (row->promoType == type) packs.insert(row->index);
  }
  return static_cast<int32_t>(packs.size());
}

template <class R>
typename OfferPackTable<R>::RecordList OfferPackTable<R>::GetListConfigByType(int32_t type) const {
  return TableLookup::Filter(*this, [type](const R& row) { return row.promoType == type; });
}

template class OfferPackTable<RecommendPackRecord>;
template class OfferPackTable<PromoPackRecord_>;

ConfigPromoPack::RecordList ConfigPromoPack::GetListConfigByType(int32_t type) const {
  RecordList rows = OfferPackTable::GetListConfigByType(type);
  if (type != 0) return rows;
  const bool otherPacks = GFramework::Utils::is_JP_KR(ProfileView::Current().CountryAutoDetect());
  // Of packs 0, 1, 2 the list keeps 0, or 1 and 2 when otherPacks is true. Erasing touches the
  // filtered list, not the table. The base method is not virtual, so a call through the base type
  // skips this step.
  std::erase_if(rows, [otherPacks](const RecordPtr& row) { return (row->index != 0) != otherPacks; });
  return rows;
}

template <class R>
typename OfferPackItemTable<R>::RecordList OfferPackItemTable<R>::GetListItemByPackID(uint8_t packID) const {
  return TableLookup::Filter(*this, [packID](const R& row) { return row.packID == packID; });
}

template class OfferPackItemTable<RecommendPackItemRecord>;
template class OfferPackItemTable<PromoPackItemRecord_>;

// Scans the rows, as this class builds no index over promoID; the first match wins.
ConfigPromoRule::RecordPtr ConfigPromoRule::GetConfigByPromoID(uint8_t promoID) const {
  return TableLookup::First(*this, [promoID](const Record& row) { return row.promoID == promoID; });
}

}  // namespace VIrizuzu
