// The worn body armour: given, upgraded and repaired, with its prices and condition colour.
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "game/config/ConfigArmor.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kTextConfirmTitle = 3005;
constexpr std::int32_t kTextUpgradeCaption = 3007;
constexpr std::int32_t kTextNoticeTitle = 3009;
constexpr std::int32_t kTextTopLevelCaption = 3010;
constexpr std::int32_t kTextFullCaption = 3011;
constexpr std::int32_t kTextRepairCaption = 3013;

// Looks the row up afresh by id and hands back null for an id the armour table doesn't know.
// WornArmor() filters that case, so code holding a worn armour may use the row unchecked.
std::shared_ptr<ConfigPlayerArmorRecord> ArmourRow(std::int32_t id) {
  return ConfigManager::instance().configPlayerArmor()->GetConfigPlayerRecordByID(id);
}

}  // namespace

// Non-null only when curArmor names both an entry held in the profile and a row of the armour
// table. The other armour methods lean on this: after one null check they dereference
// ArmourRow(userData.curArmor) directly. The pointer reaches into userData.armor, so it must not
// be kept across changes to that map.
const InfoArmor* HSystem::WornArmor() const {
  const InfoArmor* worn = userData.armor.find(userData.curArmor);
  return worn && ArmourRow(userData.curArmor) ? worn : nullptr;
}

// as_const picks the const overload; without it this would call itself forever. The cast back is
// legal because this overload runs only on a non-const HSystem.
InfoArmor* HSystem::WornArmor() { return const_cast<InfoArmor*>(std::as_const(*this).WornArmor()); }

// Hands out the first armour and wears it at once: the first table row, at level 1 with that
// level's full points. A profile that already holds an armour, or a player under
// Default_LevelGetArmor, gets nothing, so repeated calls do no harm.
void HSystem::AddArmor() {
  if (!userData.armor.empty() || level() < DataPlayerDefault::Default_LevelGetArmor) return;
  for (const auto& row : ConfigManager::instance().configPlayerArmor()->GetAllConfigRecord()) {
    if (userData.armor.contains(row->ID)) continue;
    userData.armor[row->ID] = InfoArmor{1, row->GetTotalArmor(1)};
    userData.curArmor = row->ID;
    ArmorItemChange.Invoke();
    return;
  }
}

// Only asks; nothing is paid or changed until the player confirms and UpgradeCurrentArmorOK()
// runs. An armour that can't be upgraded though it is below its top level gets no dialog.
void HSystem::UpgradeCurrentArmor() {
  const InfoArmor* worn = WornArmor();
  if (!worn) return;
  const auto row = ArmourRow(userData.curArmor);
  if (row->CanUpgrade(worn->level)) {
    Inventory().ShowMessageBox(
        HMessageType::Question, HUtil::GetString(kTextConfirmTitle), HUtil::GetString(kTextUpgradeCaption),
        [this] {
          UpgradeCurrentArmorOK();
          Inventory().HideMessageBox();
        },
        [this] { Inventory().HideMessageBox(); });
  } else if (worn->level >= row->GetMaxLevelUpgrade()) {
    Inventory().ShowMessageBox(HMessageType::Information, HUtil::GetString(kTextNoticeTitle),
                               HUtil::GetString(kTextTopLevelCaption), nullptr, nullptr);
  }
}

// Works everything out again instead of taking a price from the dialog, so what is charged fits
// the armour worn at the moment of confirming. The level moves only once PayPrice has succeeded.
void HSystem::UpgradeCurrentArmorOK() {
  std::int32_t typePrice = -1;
  const std::int32_t price = GetCurArmorPriceUpgrade(typePrice);
  // The type, not the price, tells whether an upgrade exists, since a price of 0 is also what a
  // missing one returns.
  if (typePrice == -1) return;
  if (!PayPrice(static_cast<PriceType>(typePrice), price)) return;
  // Looked up after the payment, so that no pointer into the armour map is held while PayPrice
  // runs.
  InfoArmor* worn = WornArmor();
  if (!worn) return;
  if (worn->level < std::numeric_limits<std::int32_t>::max()) ++worn->level;
  // Points are refilled to the total of the new level, so an upgrade is also a full repair. This
  // must follow the level step, or the armour would get the old level's total.
  worn->durability = ArmourRow(userData.curArmor)->GetTotalArmor(worn->level);
  isGameResourceChanged = true;
  ArmorItemChange.Invoke();
  Inventory().QuestCounter(kQuestUpgradeArmor, -1);
}

// Gives the price and writes its currency into typePrice. With no worn armour, or no upgrade entry
// for its level, it returns 0 and leaves typePrice at -1; callers must test typePrice before they
// use the price.
std::int32_t HSystem::GetCurArmorPriceUpgrade(std::int32_t& typePrice) const {
  typePrice = -1;
  const InfoArmor* worn = WornArmor();
  if (!worn) return 0;
  const auto upgrade = ArmourRow(userData.curArmor)->GetConfig(worn->level);
  if (!upgrade) return 0;
  // The table's 0 means game money; any other value is charged in pay money.
  typePrice = static_cast<std::int32_t>(upgrade->priceType == 0 ? PriceType::PriceTypeGame : PriceType::PriceTypePay);
  return upgrade->price;
}

// The price comes from the points left and the level, so it has to be asked for before the
// durability is refilled. It is 0 when nothing is worn.
std::int32_t HSystem::GetCurArmorPriceRepair() const {
  const InfoArmor* worn = WornArmor();
  return worn ? ArmourRow(userData.curArmor)->GoldRepair(worn->durability, worn->level) : 0;
}

// Chooses among three answers: too little game money, a damaged armour to confirm, or a notice
// that it is already full. The repair itself waits for RepairCurrentArmorOK().
void HSystem::RepairCurrentArmor() {
  const InfoArmor* worn = WornArmor();
  if (!worn) return;
  const std::int32_t price = GetCurArmorPriceRepair();
  if (gameMoney() < price) {
    AddGameMoney(-price, -1);  // refused: the wallet shows the shortfall dialog
  } else if (worn->durability < ArmourRow(userData.curArmor)->GetTotalArmor(worn->level)) {
    Inventory().ShowMessageBox(
        HMessageType::Question, HUtil::GetString(kTextConfirmTitle), HUtil::GetString(kTextRepairCaption),
        [this] {
          RepairCurrentArmorOK();
          Inventory().HideMessageBox();
        },
        [this] { Inventory().HideMessageBox(); });
  } else {
    Inventory().ShowMessageBox(HMessageType::Information, HUtil::GetString(kTextNoticeTitle),
                               HUtil::GetString(kTextFullCaption), nullptr, nullptr);
  }
}

// Price and total are both taken before paying, while the worn armour still has its old
// durability.
void HSystem::RepairCurrentArmorOK() {
  const InfoArmor* worn = WornArmor();
  if (!worn) return;
  const std::int32_t total = ArmourRow(userData.curArmor)->GetTotalArmor(worn->level);
  const std::int32_t price = GetCurArmorPriceRepair();
  // Repeats the checks made before the dialog, because the balance or the armour may have changed
  // by the time the player answers.
  if (gameMoney() < price || worn->durability >= total) return;
  if (!PayPrice(PriceType::PriceTypeGame, price)) return;
  // Found again after the payment instead of reusing the earlier pointer.
  if (InfoArmor* paid = WornArmor()) paid->durability = total;
  isGameResourceChanged = true;
  ArmorItemChange.Invoke();
  Inventory().QuestCounter(kQuestRepairArmor, -1);
  Inventory().DailyQuestCounter(kDailyQuestRepairArmor);
}

// Returns a packed colour and fills hpShow with points over total, such as "50/100". The colour
// runs from white at full points to red at none: 50 of 100 gives 127.5, cut to 127 (0x7F), hence
// 0xFF7F7FFF. With no armour the text is empty and the result is -1, the same bits as opaque
// white, so only the text tells the two apart.
std::int32_t HSystem::GetColorArmor(std::string& hpShow) const {
  hpShow.clear();
  const InfoArmor* worn = WornArmor();
  if (!worn) return -1;
  const std::int32_t d = worn->durability;
  const std::int32_t t = ArmourRow(userData.curArmor)->GetTotalArmor(worn->level);
  hpShow = std::to_string(d) + "/" + std::to_string(t);
  // An armour without points shows as whole rather than as a division by zero.
  std::uint32_t c = 255;
  if (t > 0) {
    const float share = static_cast<float>(d) / static_cast<float>(t) * 255.0f;
    const float whole = std::trunc(share);
    // Converting a float outside the 32-bit range to an integer is undefined in C++, so both ends
    // are caught before the cast.
    const auto bits = whole >= 2147483647.0f   ? std::numeric_limits<std::int32_t>::max()
                      : whole <= -2147483648.0f ? std::numeric_limits<std::int32_t>::min()
                                                : static_cast<std::int32_t>(whole);
    c = static_cast<std::uint32_t>(bits) & 0xFFu;
  }
  const std::uint32_t rgba = (0xFFu << 24) | (c << 16) | (c << 8) | 0xFFu;
  // Keeps the bits as they are; the top byte is 0xFF, so the signed result is negative.
  return std::bit_cast<std::int32_t>(rgba);
}

}  // namespace VIrizuzu
