#include "game/config/GLootBoxConfig.h"

#include <cstdint>
#include <string>

#include "game/config/ConfigLookup.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"

namespace VIrizuzu {
namespace {

// Weights add up as 32-bit integers do, wrapping instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

template <class Table, class Field>
int32_t Sum(const Table& table, Field field) {
  int32_t total = 0;
  for (const auto& row : table) total = WrapAdd(total, (*row).*field);
  return total;
}

// The row of `key` in `table`, else (while the live event runs) in the event box table, once.
template <class K>
GLootBoxConfig::RecordPtr WithEventFallback(const GLootBoxConfig& table, std::string_view index, const K& key) {
  if (auto row = TableLookup::ByIndex<K>(table, index, key)) return row;
  ConfigManager& registry = ConfigManager::instance();
  if (!registry.IsValidEventTime()) return nullptr;
  const std::shared_ptr<GLootBoxConfig> events = registry.configGLootBox_Event();
  if (!events || events.get() == &table) return nullptr;
  return TableLookup::ByIndex<K>(*events, index, key);
}

}  // namespace

std::string GLootBox::ToString() const {
  return "LootBox: id=" + std::to_string(id) + " name=" + name + " wait=" + GFramework::FloatToGeneralText(waitTime) +
         " mins";
}

void GLootBoxConfig::OnDataLoaded() {
  RebuildIndexField<int32_t>("id");
  RebuildIndexField<std::string>("name");
  RebuildIndexField<int32_t>("paymentId");
}

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBox(int32_t id) const { return WithEventFallback(*this, "id", id); }

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBoxByName(std::string_view name) const {
  return WithEventFallback(*this, "name", std::string(name));
}

GLootBoxConfig::RecordPtr GLootBoxConfig::GetLootBoxByPaymentId(int32_t paymentId) const {
  return WithEventFallback(*this, "paymentId", paymentId);
}

int32_t GLootBoxConfig::getDropRate(const GLootBox& box, GLootBox::Mode mode) {
  switch (mode) {
    case GLootBox::Mode::Lose:
      return box.loseDropRate;
    case GLootBox::Mode::WinSmall:
      return box.smallWinDropRate;
    case GLootBox::Mode::WinBig:
      return box.bigWinDropRate;
  }
  return 0;
}

void GLootBoxItemRateConfig::OnDataLoaded() {
  for (const RecordPtr& row : records()) {
    row->itemType = row->type == "gun" ? GLootBoxItemRateRecord::ItemType::GUN : GLootBoxItemRateRecord::ItemType::MOD;
  }
}

int32_t GLootBoxItemRateConfig::GetTotalPercent() const { return Sum(*this, &GLootBoxItemRateRecord::rate); }

int32_t GLootBoxModLevelRateConfig::GetTotalPercentUpgradable() const {
  return Sum(*this, &GLootBoxModLevelRateRecord::rate_upgradablemod);
}

int32_t GLootBoxModLevelRateConfig::GetTotalPercentLimitedTime() const {
  return Sum(*this, &GLootBoxModLevelRateRecord::rate_limitedtimemod);
}

}  // namespace VIrizuzu
