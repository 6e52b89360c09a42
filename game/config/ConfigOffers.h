#pragma once
// Real-money offers. Every offer family is a trio of tables: the offers (titles, life time, place
// in a sequence), their packs (price, store product, purchase limit, card layout) and the items in
// the packs. Beside them the starter-offer rules of the map and an older trio that behaves alike.
//
// Positions are local coordinates of the offer screens, colours hexadecimal colour texts, sizes
// font sizes.
#include <cstdint>
#include <string>
#include <vector>

#include "game/config/ConfigLookup.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The scheme of starter-pack promotions in force.
enum class RecommendSytem : int32_t { TYPE1 = 0, TYPE2 = 1 };

#define HM_OFFER_TITLE_FIELDS(n)  \
  std::string title##n;           \
  float posX##n = 0;              \
  float posY##n = 0;              \
  std::string color##n;           \
  int32_t size##n = 0;
#define HM_OFFER_TITLE_COLS(n) HM_COL(title##n), HM_COL(posX##n), HM_COL(posY##n), HM_COL(color##n), HM_COL(size##n)

// The columns the offer rows of both trios start with, up to userType2.
struct OfferColumns {
  int32_t id = 0;
  int32_t curUserType = 0;
  std::string name;
  HM_OFFER_TITLE_FIELDS(1)
  HM_OFFER_TITLE_FIELDS(2)
  HM_OFFER_TITLE_FIELDS(3)
  HM_OFFER_TITLE_FIELDS(4)
  int32_t nextPromo = 0;  // id of the offer that follows
  int32_t userType1 = 0;
  int32_t userType2 = 0;
};
#define HM_OFFER_COLUMNS                                                                                  \
  HM_COL(id), HM_COL(curUserType), HM_COL(name), HM_OFFER_TITLE_COLS(1), HM_OFFER_TITLE_COLS(2),          \
      HM_OFFER_TITLE_COLS(3), HM_OFFER_TITLE_COLS(4), HM_COL(nextPromo), HM_COL(userType1), HM_COL(userType2)

// One offer. Ids number the rows 0, 1, 2, ... in file order: the sequence look-ups use an id as a
// row position.
struct RecommendRecord : OfferColumns {
  int64_t lifeTime_ = 0;  // seconds open
  int64_t alertTime = 0;
  int64_t delayTime = 0;  // seconds between the end of this offer and the next
  int32_t repeat = 0;     // times the sequence repeats
  std::string timePerRepeat;  // life times of the repeats, ";" separated
  bool lifeTime_change = false;  // lifeTime has taken its repeat value

  // The life time in seconds. Once the player's sequence has started over (curPromoRepeat above
  // 0, within `repeat`), the row switches once to the repeat's value from timePerRepeat (the last
  // one past the end) and keeps it until ConfigRecommend::ResetLifeTime.
  int64_t lifeTime();
  void lifeTime(int64_t seconds) { lifeTime_ = seconds; }

  HM_TABLE_RECORD(RecommendRecord, HM_OFFER_COLUMNS, HM_COL(lifeTime_), HM_COL(alertTime), HM_COL(delayTime),
                  HM_COL(repeat), HM_COL(timePerRepeat), HM_COL(lifeTime_change).Ignored())
};

// An offer row of the older trio: no repeats.
struct PromosRecord_ : OfferColumns {
  int64_t lifeTime = 0;
  int64_t alertTime = 0;
  int64_t delayTime = 0;

  HM_TABLE_RECORD(PromosRecord_, HM_OFFER_COLUMNS, HM_COL(lifeTime), HM_COL(alertTime), HM_COL(delayTime))
};

#undef HM_OFFER_TITLE_FIELDS
#undef HM_OFFER_TITLE_COLS
#undef HM_OFFER_COLUMNS

// The sequence look-ups both offer tables share.
template <class R>
class OfferTable : public GFramework::GConfigDataTable<R> {
 public:
  using typename GFramework::GConfigDataTable<R>::RecordPtr;
  using typename GFramework::GConfigDataTable<R>::RecordList;

  RecordPtr GetConfigById(int32_t id) const;
  // The same row, left in the table's keeping (the lobby asks every frame).
  R* FindById(int32_t id) const;
  // Id of the first row; -1 when the table is empty.
  int32_t GetFirstPromoID() const;
  // Id of the first row meant for that user type; -1 when none.
  int32_t GetFirstPromoIDByUserType(int32_t userType) const;
  // nextPromo of the row at position `id` when that row is meant for `userType`, else the first
  // offer of that user type.
  int32_t GetNextPromoID(int32_t id, int32_t userType) const;
  int GetNumOfPromos() const { return this->count(); }
  const RecordList& GetAllConfig() const { return this->records(); }

 protected:
  explicit OfferTable(std::string name) : GFramework::GConfigDataTable<R>(std::move(name)) {}
  void OnDataLoaded() override;

 private:
  // The row at position `id` while the rows are still those the id index was built over with each
  // id its row's position (so every id is unique and the index would answer that row); else null.
  const RecordPtr* AtIdPosition(int32_t id) const;
  // The table's revision when the index was built over ids that were their positions (0: they were not).
  uint64_t idsArePositionsAt_ = 0;
};

class ConfigRecommend : public OfferTable<RecommendRecord> {
 public:
  ConfigRecommend() : OfferTable("ConfigRecommed") {}
  // Lets every row switch to its repeat life time again.
  void ResetLifeTime();

 protected:
  void OnDataLoaded() override;
};

class ConfigPromos : public OfferTable<PromosRecord_> {
 public:
  ConfigPromos() : OfferTable("ConfigPromos") {}
};

// The columns the pack rows of both trios start with, up to label1. The older trio keeps its store
// products in a byte.
template <class PurchaseId>
struct OfferPackColumns {
  uint8_t index = 0;
  uint8_t promoType = 0;  // the offer (RecommendRecord.id)
  float posX = 0;
  float posY = 0;
  int32_t sizeX = 0;
  int32_t sizeY = 0;
  // Store product. In the battle-chest families a value below 0 is minus the pack's loot box id.
  PurchaseId purchaseId = 0;
  std::string name;
  // In the battle-chest families the pack's loot box id when purchaseId is 0 or above.
  int32_t balanceUserType = 0;
  float price = 0;
  std::string fakePrice;
  float fPosX = 0;
  float fPosY = 0;
  std::string fColor;
  int32_t fSize = 0;
  bool hasArrow = false;
  float aPosX = 0;
  float aPosY = 0;
  float aScale = 0;
  std::string label1;
};
#define HM_OFFER_PACK_COLUMNS                                                                              \
  HM_COL(index), HM_COL(promoType), HM_COL(posX), HM_COL(posY), HM_COL(sizeX), HM_COL(sizeY),              \
      HM_COL(purchaseId), HM_COL(name), HM_COL(balanceUserType), HM_COL(price), HM_COL(fakePrice),         \
      HM_COL(fPosX), HM_COL(fPosY), HM_COL(fColor), HM_COL(fSize), HM_COL(hasArrow), HM_COL(aPosX),        \
      HM_COL(aPosY), HM_COL(aScale), HM_COL(label1)

// One pack of an offer.
struct RecommendPackRecord : OfferPackColumns<int16_t> {
  std::string dim1;
  float posX1 = 0;
  float posY1 = 0;
  std::string color1;
  int32_t size1 = 0;
  std::string label2;
  std::string dim2;
  float posX2 = 0;
  float posY2 = 0;
  std::string color2;
  int32_t size2 = 0;
  bool hasOffer = false;
  std::string offerStr;
  int32_t buyTimes = 0;  // purchases allowed; only packs above 0 are recorded by the profile
  std::string bgExt;     // names starting "bg1" or "bg2" choose the two card layouts
  bool highlightText = false;
  bool highlightItem = false;
  float highlightItemX = 0;
  float highlightItemY = 0;
  bool hasBandroll = false;
  std::string bandrollText;
  bool highlightItem2 = false;
  float highlightItem2X = 0;
  float highlightItem2Y = 0;
  std::string nameColor;
  float priceX = 0;
  float priceY = 0;
  std::string priceColor;
  int32_t priceSize = 0;
  std::string timerColor;
  float timerX = 0;
  float timerY = 0;
  int32_t timerSize = 0;

  std::shared_ptr<RecommendPackRecord> Clone() const { return std::make_shared<RecommendPackRecord>(*this); }

  HM_TABLE_RECORD(RecommendPackRecord, HM_OFFER_PACK_COLUMNS, HM_COL(dim1), HM_COL(posX1), HM_COL(posY1),
                  HM_COL(color1), HM_COL(size1), HM_COL(label2), HM_COL(dim2), HM_COL(posX2), HM_COL(posY2),
                  HM_COL(color2), HM_COL(size2), HM_COL(hasOffer), HM_COL(offerStr), HM_COL(buyTimes),
                  HM_COL(bgExt), HM_COL(highlightText), HM_COL(highlightItem), HM_COL(highlightItemX),
                  HM_COL(highlightItemY), HM_COL(hasBandroll), HM_COL(bandrollText), HM_COL(highlightItem2),
                  HM_COL(highlightItem2X), HM_COL(highlightItem2Y), HM_COL(nameColor), HM_COL(priceX),
                  HM_COL(priceY), HM_COL(priceColor), HM_COL(priceSize), HM_COL(timerColor), HM_COL(timerX),
                  HM_COL(timerY), HM_COL(timerSize))
};

// A pack row of the older trio.
struct PromoPackRecord_ : OfferPackColumns<uint8_t> {
  float posX1 = 0;
  float posY1 = 0;
  std::string color1;
  int32_t size1 = 0;
  std::string label2;
  float posX2 = 0;
  float posY2 = 0;
  std::string color2;
  int32_t size2 = 0;

  HM_TABLE_RECORD(PromoPackRecord_, HM_OFFER_PACK_COLUMNS, HM_COL(posX1), HM_COL(posY1), HM_COL(color1),
                  HM_COL(size1), HM_COL(label2), HM_COL(posX2), HM_COL(posY2), HM_COL(color2), HM_COL(size2))
};

// A pack or item table: rows are found by their `index` column.
template <class R>
class OfferIndexTable : public GFramework::GConfigDataTable<R> {
 public:
  using typename GFramework::GConfigDataTable<R>::RecordPtr;
  using typename GFramework::GConfigDataTable<R>::RecordList;

  RecordPtr GetConfigByIndex(uint8_t index) const {
    return TableLookup::ByIndex<uint8_t>(*this, "index", index);
  }

 protected:
  explicit OfferIndexTable(std::string name) : GFramework::GConfigDataTable<R>(std::move(name)) {}
  void OnDataLoaded() override { this->template RebuildIndexField<uint8_t>("index"); }
};

#undef HM_OFFER_PACK_COLUMNS

// The pack look-ups both pack tables share.
template <class R>
class OfferPackTable : public OfferIndexTable<R> {
 public:
  using typename OfferIndexTable<R>::RecordPtr;
  using typename OfferIndexTable<R>::RecordList;

  // index of the first row of that store product; -1 when no pack uses it.
  int32_t GetPackIndexByPurchaseID(int32_t purchaseId) const;
  // The number of distinct pack indexes of that offer.
  int32_t GetNumOfPack(int32_t type) const;
  // A new list of the packs of that offer, in file order.
  RecordList GetListConfigByType(int32_t type) const;
  const RecordList& GetAllConfig() const { return this->records(); }

 protected:
  explicit OfferPackTable(std::string name) : OfferIndexTable<R>(std::move(name)) {}
};

class ConfigRecommendPack : public OfferPackTable<RecommendPackRecord> {
 public:
  ConfigRecommendPack() : OfferPackTable("ConfigRecommendPack") {}
};

class ConfigPromoPack : public OfferPackTable<PromoPackRecord_> {
 public:
  ConfigPromoPack() : OfferPackTable("ConfigPromoPack") {}
  // As the base, except that offer 0 keeps only its pack 0, or on Japanese and Korean devices
  // only its other packs.
  RecordList GetListConfigByType(int32_t type) const;
};

// The columns the item rows of both trios start with, up to exPosY.
struct PackItemColumns {
  uint8_t index = 0;
  uint8_t packID = 0;
  std::string item;
  std::string type;
  std::string icon;
  int32_t amount = 0;
  int32_t totalGold = 0;
  float scale = 0;
  float posX = 0;
  float posY = 0;
  std::string label1;
  float posX1 = 0;
  float posY1 = 0;
  std::string color1;
  int32_t size1 = 0;
  int32_t depth1 = 0;
  std::string label2;
  float posX2 = 0;
  float posY2 = 0;
  std::string color2;
  int32_t size2 = 0;
  int32_t depth2 = 0;
  bool hasExclusive = false;
  std::string exImage;
  float exScale = 0;
  float exPosX = 0;
  float exPosY = 0;
};
#define HM_PACK_ITEM_COLUMNS                                                                            \
  HM_COL(index), HM_COL(packID), HM_COL(item), HM_COL(type), HM_COL(icon), HM_COL(amount),              \
      HM_COL(totalGold), HM_COL(scale), HM_COL(posX), HM_COL(posY), HM_COL(label1), HM_COL(posX1),      \
      HM_COL(posY1), HM_COL(color1), HM_COL(size1), HM_COL(depth1).Null(0), HM_COL(label2),             \
      HM_COL(posX2), HM_COL(posY2), HM_COL(color2), HM_COL(size2), HM_COL(depth2).Null(0),              \
      HM_COL(hasExclusive), HM_COL(exImage), HM_COL(exScale), HM_COL(exPosX), HM_COL(exPosY)

// One item of a pack. `type` is GUN, SKIN, SKIN_ONLY, GOLD, CASH, MEDAL, GRENADE, AIDKID, BOOST or
// NONE; `item` is a gun's picName for the gun and skin kinds and a boost word for BOOST
// (NOLIMITBULLET, NEVERRELOAD, 50DAMAGE, 30FIRERATE, DOUBLECASH, DOUBLEXP, DOUBLECRIT, NEVERREPAIR).
struct RecommendPackItemRecord : PackItemColumns {
  int32_t exDimW = 0;
  int32_t exDimH = 0;
  int32_t exDepth = 0;
  std::string labelDes;
  float desScale = 0;
  float desPosX = 0;
  float desPosY = 0;
  float desRotX = 0;
  float desRotY = 0;
  float desRotZ = 0;
  int32_t desAlign = 0;
  std::string desColor;
  int32_t desSize = 0;
  float desArrowPosX = 0;
  float desArrowPosY = 0;
  bool hasEventLabel = false;
  std::string eventName;
  bool isShow = false;
  int32_t fakeAmount = 0;
  float fakeAmountX = 0;
  float fakeAmountY = 0;
  int32_t redLineSize = 0;
  std::string extraIcon;  // used instead of icon when set
  int32_t label1FontStyle = 0;
  int32_t label2FontStyle = 0;

  HM_TABLE_RECORD(RecommendPackItemRecord, HM_PACK_ITEM_COLUMNS, HM_COL(exDimW), HM_COL(exDimH),
                  HM_COL(exDepth).Null(0), HM_COL(labelDes), HM_COL(desScale), HM_COL(desPosX),
                  HM_COL(desPosY), HM_COL(desRotX), HM_COL(desRotY), HM_COL(desRotZ), HM_COL(desAlign),
                  HM_COL(desColor), HM_COL(desSize), HM_COL(desArrowPosX), HM_COL(desArrowPosY),
                  HM_COL(hasEventLabel), HM_COL(eventName), HM_COL(isShow), HM_COL(fakeAmount),
                  HM_COL(fakeAmountX), HM_COL(fakeAmountY), HM_COL(redLineSize), HM_COL(extraIcon),
                  HM_COL(label1FontStyle), HM_COL(label2FontStyle))
};

// An item row of the older trio.
struct PromoPackItemRecord_ : PackItemColumns {
  int32_t exDepth = 0;
  std::string labelDes;
  float desPosX = 0;
  float desPosY = 0;
  std::string desColor;
  int32_t desSize = 0;
  float desArrowPosX = 0;
  float desArrowPosY = 0;

  HM_TABLE_RECORD(PromoPackItemRecord_, HM_PACK_ITEM_COLUMNS, HM_COL(exDepth).Null(0), HM_COL(labelDes),
                  HM_COL(desPosX), HM_COL(desPosY), HM_COL(desColor), HM_COL(desSize),
                  HM_COL(desArrowPosX), HM_COL(desArrowPosY))
};

#undef HM_PACK_ITEM_COLUMNS

template <class R>
class OfferPackItemTable : public OfferIndexTable<R> {
 public:
  using typename OfferIndexTable<R>::RecordPtr;
  using typename OfferIndexTable<R>::RecordList;

  // A new list of the items of that pack, in file order.
  RecordList GetListItemByPackID(uint8_t packID) const;

 protected:
  explicit OfferPackItemTable(std::string name) : OfferIndexTable<R>(std::move(name)) {}
};

class ConfigRecommendPackItem : public OfferPackItemTable<RecommendPackItemRecord> {
 public:
  ConfigRecommendPackItem() : OfferPackItemTable("ConfigRecommendPackItem") {}
};

class ConfigPromoPackItem : public OfferPackItemTable<PromoPackItemRecord_> {
 public:
  ConfigPromoPackItem() : OfferPackItemTable("ConfigPromoPackItem") {}
};

// Which starter offer follows which; the map walks these rows itself.
struct ConfigPromoRuleRecord {
  uint8_t promoID = 0;
  std::string gunPicMin;  // ";" lists of gun picNames bounding the player's strongest gun
  std::string gunPicMax;
  int32_t rankMin = 0;  // bounds of the player's level
  int32_t rankMax = 0;
  int32_t nextID_Bought = 0;
  int32_t nextID_Ignored = 0;

  HM_TABLE_RECORD(ConfigPromoRuleRecord, HM_COL(promoID), HM_COL(gunPicMin), HM_COL(gunPicMax),
                  HM_COL(rankMin), HM_COL(rankMax), HM_COL(nextID_Bought), HM_COL(nextID_Ignored))
};

class ConfigPromoRule : public GFramework::GConfigDataTable<ConfigPromoRuleRecord> {
 public:
  ConfigPromoRule() : GConfigDataTable("ConfigPromoRule") {}
  RecordPtr GetConfigByPromoID(uint8_t promoID) const;
  // The first row, or none.
  RecordPtr FirstRecord() const { return isEmpty() ? nullptr : records().front(); }
};

}  // namespace VIrizuzu
