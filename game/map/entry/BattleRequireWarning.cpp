/*
 * Tells the player which requirements of the selected mission are not yet met and offers one way
 * forward, such as upgrading, switching gun or visiting the shop. GetRequirements fetches, sorts
 * and filters the list into `requirements` and records the wanted `gunType`, so it has to run
 * before the group choice and the gun searches that read them. ShowGroup then picks one message
 * group, LayOutCells prepares the cell data, and Draw copies that state onto scene objects. Cells
 * are described twice: as plain data in BattleRequireCell, and on screen by BattleRequireItem,
 * which writes the same fields into its widgets. The button handlers mostly pass the stored
 * results on to EntryRegionServices.
 */
#include "game/map/entry/BattleRequireWarning.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigRegion.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/config/util/HUtilText.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

constexpr float kCellScale = 1.3f;

std::size_t Index(BattleRequirementType t) { return static_cast<std::size_t>(t); }

// Default stream formatting drops trailing zeros and keeps six significant digits, so 12.0 gives
// "12" and 0.5 gives "0.5".
std::string NumberText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A part type absent from the map yields the map's size, so it sorts behind the listed parts when
// this index breaks a tie.
std::int32_t ShopIndex(GunPartType type) {
  const auto& map = BattleRequireWarning::GunPartIndexMapInShop;
  return static_cast<std::int32_t>(std::find(map.begin(), map.end(), type) - map.begin());
}

// The larger next value of a shared stat first; 0 when no shared stat decides.
int CompareStats(const BattleRequireWarning::PartUpgradeInfo& a, const BattleRequireWarning::PartUpgradeInfo& b) {
  for (const auto& sa : a.statUpgradeInfoList) {
    for (const auto& sb : b.statUpgradeInfoList) {
      if (sa.stat != sb.stat) continue;
      // Rounding the gap to a whole number lets nearly equal values tie: 40.3 against 40.6 gives 0
      // and the search moves on to the next shared stat, while 40 against 42 gives 2 and puts b
      // first.
      const double d = std::nearbyint(static_cast<double>(sb.nextValue) - static_cast<double>(sa.nextValue));
      if (d != 0.0) return d > 0 ? 1 : -1;  // positive: b first
    }
  }
  return 0;
}

// The keys shared by both orders after their own first keys.
bool TailBefore(const BattleRequireWarning::PartUpgradeInfo& a, const BattleRequireWarning::PartUpgradeInfo& b) {
  // Cash is compared before gold is looked at, so a part costing 0 cash and 900 gold comes ahead
  // of one costing 5 cash and no gold.
  if (a.cashPrice != b.cashPrice) return a.cashPrice < b.cashPrice;
  if (a.goldPrice != b.goldPrice) return a.goldPrice < b.goldPrice;
  if (const int c = CompareStats(a, b); c != 0) return c < 0;
  // At equal prices and stats, the part that raises more of the unmet stats goes first, and its
  // place in the shop settles what is left.
  if (a.statUpgradeInfoList.size() != b.statUpgradeInfoList.size())
    return a.statUpgradeInfoList.size() > b.statUpgradeInfoList.size();
  return a.indexInShop < b.indexInShop;
}

// Reads slot 0, the same slot OnEquipClick writes. The result is -1 without a system or an entry,
// and -1 stands for "no gun" throughout this code.
std::int32_t EquippedGun() {
  const HSystem* sys = HSystem::instance();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(0) : nullptr;
  return gun ? *gun : -1;
}

std::string GunName(std::int32_t gunId) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons && gunId != -1 ? weapons->GetConfigByID(gunId) : nullptr;
  return row ? HUtil::GetString(row->idName) : std::string{};
}

// Accepts null, so callers can pass unassigned references straight in, and skips SetActive when
// the object is already in the wanted state.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void BattleRequireCell::SetUp(const BattleRequirement& requirement, bool showName, std::function<void()> actionOnClick,
                              bool oneLineLabels) {
  require = requirement;
  oneLine = oneLineLabels;
  // Out-of-range types and states are clamped to the last name instead of reading past the tables.
  // The type index is bounded by `iconname` but also used on `requirename`, so those two tables
  // must stay the same length and order.
  const std::size_t type = std::min(Index(requirement.type), iconname.size() - 1);
  const std::size_t state = std::min(static_cast<std::size_t>(requirement.status), statusname.size() - 1);
  icon = iconname[type];
  status = statusname[state];
  lbname = requirename[type];
  lbnameShown = showName;
  // A value of exactly 0 leaves the text empty, which also keeps the percent sign off. An accuracy
  // of 75 becomes "75%", and a damage of 75 stays "75".
  lbvalue = requirement.value == 0.0f ? std::string{} : NumberText(requirement.value);
  if (!lbvalue.empty() && requirement.type == BattleRequirementType::Pow_Accuracy) lbvalue += "%";
  action = std::move(actionOnClick);
  // Tests the stored `action`, because the parameter has already been moved from.
  touchEnabled = static_cast<bool>(action);
}

void BattleRequireItem::SetUp(const BattleRequirement& requirement, bool showName, std::function<void()> actionOnClick,
                              bool oneLineLabels) {
  // The base call has to come first: it fills `icon`, `status`, the texts and `touchEnabled`,
  // which the lines below copy to the widgets. Each widget is optional and skipped when
  // unassigned.
  BattleRequireCell::SetUp(requirement, showName, std::move(actionOnClick), oneLineLabels);
  if (hm::UISprite* s = iconSprite.Get()) s->SetSpriteName(icon);
  if (hm::UISprite* s = statusSprite.Get()) s->SetSpriteName(status);
  const int lines = oneLine ? 1 : 0;
  if (hm::UILabel* l = nameLabel.Get()) {
    l->SetText(lbname);
    l->SetMaxLineCount(lines);
    SetShown(l->sceneObject(), lbnameShown);
  }
  if (hm::UILabel* l = valueLabel.Get()) {
    l->SetText(lbvalue);
    l->SetMaxLineCount(lines);
  }
  if (hm::SceneObject* o = sceneObject()) {
    // The collider follows `touchEnabled`, so a cell set up with an empty action, as Draw does,
    // has its collider switched off.
    if (auto* box = o->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(touchEnabled);
  }
}

// The property keys differ from the field names here, since "icon", "status", "lbname" and
// "lbvalue" are the base cell's own data members.
void BattleRequireItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "icon", ctx, iconSprite);
  hm::ReadRef(props, "status", ctx, statusSprite);
  hm::ReadRef(props, "lbname", ctx, nameLabel);
  hm::ReadRef(props, "lbvalue", ctx, valueLabel);
}

// Every reference read in ReadProperties needs a line here too; one left out would keep pointing
// at its old target after a remap.
void BattleRequireItem::RemapRefs(const hm::RefRemap& remap) {
  iconSprite = remap.Map(iconSprite);
  statusSprite = remap.Map(statusSprite);
  nameLabel = remap.Map(nameLabel);
  valueLabel = remap.Map(valueLabel);
}

void BattleRequireItem::Register() {
  hm::ComponentRegistry::Register<BattleRequireItem>("BattleRequireItem");
  hm::Messages<BattleRequireItem>::On("OnClick", &BattleRequireItem::OnClick);
}

// Gun-kind requirements have no figure of their own and fall to 0.
float RequireGunStats::Of(BattleRequirementType type) const {
  switch (type) {
    case BattleRequirementType::Pow_Damage: return damage;
    case BattleRequirementType::Pow_Accuracy: return accuracy;
    case BattleRequirementType::Pow_Clipsize: return clipSize;
    case BattleRequirementType::Pow_Firerate: return fireRate;
    case BattleRequirementType::Pow_Stability: return stability;
    default: return 0.0f;
  }
}

void BattleRequireWarning::SortRequirements(std::vector<BattleRequirement>& list) {
  // Higher status values come first, then lower types, and full ties keep their incoming order.
  // This is also the left-to-right order of the cells on screen.
  std::stable_sort(list.begin(), list.end(), [](const BattleRequirement& a, const BattleRequirement& b) {
    if (a.status != b.status) return a.status > b.status;
    return a.type < b.type;
  });
}

std::vector<BattleRequirement> BattleRequireWarning::RemovePassItem(const std::vector<BattleRequirement>& list) {
  std::vector<BattleRequirement> left;
  // Walking from the back and inserting at the front keeps the order of the list. It also means
  // that, if both gun kinds occur, the one nearest the front sets `gunType` last and wins. Passed
  // entries count for `gunType` too, since it is read before they are dropped; with no gun-kind
  // entry the earlier value stays.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->type == BattleRequirementType::Gun_Riffle) gunType = GunKind::Riffle;
    if (it->type == BattleRequirementType::Gun_ShotGun) gunType = GunKind::ShotGun;
    if (it->status != BattleRequirementStatus::Pass) left.insert(left.begin(), *it);
  }
  return left;
}

BattleRequireWarning::Group BattleRequireWarning::ChooseGroup(const std::vector<BattleRequirement>& list,
                                                              bool canUpgradeToMax, bool canUpgradeToPass,
                                                              std::int32_t betterGunId) {
  // The list holds only unmet requirements, so an empty one means everything passed and the sole
  // question is whether upgrades remain.
  if (list.empty()) return canUpgradeToMax ? Group::Passed_CanUpgrade : Group::Passed;
  bool restrictedGun = false;
  bool restrictedPower = false;
  for (const BattleRequirement& r : list) {
    if (r.status != BattleRequirementStatus::Retricted) continue;
    (r.IsGunKind() ? restrictedGun : restrictedPower) = true;
  }
  // Nothing is restricted, so these are warnings only. Upgrading the current gun is preferred over
  // switching to another.
  if (!restrictedGun && !restrictedPower) {
    if (canUpgradeToPass) return Group::WarningPower_CanUpgrade;
    return betterGunId == -1 ? Group::WarningPower : Group::WarningPower_HaveBetterGun;
  }
  // RestrictPower is used only when upgrades can cure the problem. A restricted damage value that
  // a full upgrade cannot reach falls through to the gun groups, so with `betterGunId` 12 it shows
  // RestrictGun_HaveBetterGun although the gun kind itself is fine.
  if (!restrictedGun && canUpgradeToPass) return Group::RestrictPower;
  return betterGunId == -1 ? Group::RestrictGun : Group::RestrictGun_HaveBetterGun;
}

bool BattleRequireWarning::StatsPass(const std::vector<BattleRequirement>& list, const RequireGunStats& full) {
  // Meeting a value exactly counts as passing, gun-kind entries are ignored, and an empty list
  // passes.
  return std::none_of(list.begin(), list.end(),
                      [&](const BattleRequirement& r) { return !r.IsGunKind() && r.value > full.Of(r.type); });
}

std::vector<BattleRequireWarning::PartUpgradeInfo> BattleRequireWarning::PartCandidates(
    const std::vector<BattleRequirement>& list, const RequireGunStats& current, const std::vector<PartStep>& steps) {
  std::vector<PartUpgradeInfo> candidates;
  for (const PartStep& step : steps) {
    // Each candidate describes one part raised by a single step, carrying the price and level of
    // the step and, below, the unmet stats it would improve.
    PartUpgradeInfo info{step.type, step.level, step.cash, step.gold, ShopIndex(step.type), 0, {}};
    for (const BattleRequirement& r : list) {
      if (r.IsGunKind()) continue;
      const float now = current.Of(r.type);
      const float next = step.stats.Of(r.type);
      // A stat the step leaves equal or lowers is not recorded, so it plays no part in the
      // ranking.
      if (!(next > now)) continue;
      info.statUpgradeInfoList.push_back({r.type, now, next, r.value});
      if (info.statUpgradeInfoList.back().Passed()) ++info.passedStatNum;
    }
    // A step that improves none of the unmet stats is dropped, however cheap it is.
    if (!info.statUpgradeInfoList.empty()) candidates.push_back(std::move(info));
  }
  return candidates;
}

std::vector<BattleRequireWarning::PartUpgradeInfo> BattleRequireWarning::GetPassedParts(
    const std::vector<PartUpgradeInfo>& list) {
  std::vector<PartUpgradeInfo> passed;
  std::copy_if(list.begin(), list.end(), std::back_inserter(passed),
               [](const PartUpgradeInfo& p) { return p.passedStatNum >= 1; });
  std::stable_sort(passed.begin(), passed.end(), [](const PartUpgradeInfo& a, const PartUpgradeInfo& b) {
    // The number of requirements met outweighs everything else: a part at level 9 that meets two
    // goes ahead of one at level 2 that meets one. Level and then the shared keys decide only
    // between equals.
    if (a.passedStatNum != b.passedStatNum) return a.passedStatNum > b.passedStatNum;
    if (a.level != b.level) return a.level < b.level;
    return TailBefore(a, b);
  });
  return passed;
}

std::vector<BattleRequireWarning::PartUpgradeInfo> BattleRequireWarning::GetBestParts(
    const std::vector<PartUpgradeInfo>& list) {
  // Needed before the search below, because min_element on an empty range returns the end
  // iterator, which must not be dereferenced.
  if (list.empty()) return {};
  const auto lowest = std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
                        return a.level < b.level;
                      })->level;
  std::vector<PartUpgradeInfo> best;
  // Only the least upgraded parts stay in the running. From levels 3, 2 and 2 the two at level 2
  // remain, and price and stats order them.
  std::copy_if(list.begin(), list.end(), std::back_inserter(best),
               [lowest](const PartUpgradeInfo& p) { return p.level == lowest; });
  std::stable_sort(best.begin(), best.end(), TailBefore);
  return best;
}

// A part that meets at least one requirement in a single step beats any that merely gets closer.
// Ammo is the answer when there is no candidate at all.
GunPartType BattleRequireWarning::BestPart(const std::vector<PartUpgradeInfo>& candidates) {
  if (candidates.empty()) return GunPartType::Ammo;
  if (const auto passed = GetPassedParts(candidates); !passed.empty()) return passed.front().type;
  const auto best = GetBestParts(candidates);
  return best.empty() ? GunPartType::Ammo : best.front().type;
}

// For callers that have already worked out the upgrade and gun answers; the other overload
// computes them through CheckShowGroup. Requirements must be loaded before ShowGroup, which
// branches on whether they are empty.
void BattleRequireWarning::Show(bool canUpgradeToMax, bool canUpgradeToPass, std::int32_t betterGun,
                                const std::string& betterGunName) {
  const EntryRegionServices& regions = EntryRegionServices::Current();
  GetRequirements(regions.SelectedMissionId(), regions.SelectedMissionType());
  ShowGroup(canUpgradeToMax, canUpgradeToPass, betterGun, betterGunName);
  LayOutCells();
  Draw();
}

void BattleRequireWarning::Show() {
  const EntryRegionServices& regions = EntryRegionServices::Current();
  GetRequirements(regions.SelectedMissionId(), regions.SelectedMissionType());
  CheckShowGroup();
  LayOutCells();
  Draw();
}

void BattleRequireWarning::Close() {
  // Only visibility changes. The requirements, the better gun and the cell views are kept for the
  // next Show.
  active = false;
  SetShown(sceneObject(), false);
}

hm::SceneObject* BattleRequireWarning::GroupObject(Group group) const {
  switch (group) {
    case Group::Passed: return groupPassed.Get();
    case Group::Passed_CanUpgrade: return groupPassed_CanUpgrade.Get();
    case Group::RestrictGun: return groupRestrictGun.Get();
    case Group::RestrictGun_HaveBetterGun: return groupRestrictGun_HaveBetterGun.Get();
    case Group::RestrictPower: return groupRestrictPower.Get();
    case Group::WarningPower: return groupWarningPower.Get();
    case Group::WarningPower_HaveBetterGun: return groupWarningPower_HaveBetterGun.Get();
    case Group::WarningPower_CanUpgrade: return groupWarningPower_CanUpgrade.Get();
  }
  return nullptr;
}

void BattleRequireWarning::Draw() {
  // Without a scene object the group, label and cell data are still set by the earlier steps; just
  // the drawing is skipped.
  if (!sceneObject()) return;
  SetShown(sceneObject(), true);
  for (const Group g : {Group::Passed, Group::Passed_CanUpgrade, Group::RestrictGun, Group::RestrictGun_HaveBetterGun,
                        Group::RestrictPower, Group::WarningPower, Group::WarningPower_HaveBetterGun,
                        Group::WarningPower_CanUpgrade}) {
    // Visits every group so that the one from the previous Show is switched off as the new one
    // comes on.
    SetShown(GroupObject(g), shownGroup == g);
  }
  for (hm::UILabel* label : {groupRestrictGun_HaveBetterGun_Label.Get(), groupWarningPower_HaveBetterGun_Label.Get()}) {
    if (label) label->SetText(betterGunLabel);
  }
  if (passedText) SetShown(passedText->sceneObject(), passedTextShown);
  if (requiredText) SetShown(requiredText->sceneObject(), !passedTextShown);
  hm::SceneObject* source = tempRequiredItem.Get();
  hm::SceneObject* grid = gridRequire.Get();
  if (!source || !grid) return;
  // Views are pooled: missing ones are copied from the template, and surplus ones from a longer
  // earlier list are hidden below instead of destroyed.
  while (cellViews.size() < requirements.size()) {
    hm::SceneObject* copy = world()->Instantiate(*source, grid->transform());
    cellViews.emplace_back(copy->GetComponent<BattleRequireItem>());
  }
  const bool oneLine = RegionLanguage::isSpecialLanguage();
  for (std::size_t i = 0; i < cellViews.size(); ++i) {
    BattleRequireItem* view = cellViews[i].Get();
    if (!view) continue;
    const bool shown = i < requirements.size();
    SetShown(view->sceneObject(), shown);
    if (!shown) continue;
    // `battleRequireItems` is at least as long as `requirements` only because LayOutCells ran
    // first; drawing without it could index past the end.
    view->transform()->SetLocalPosition({battleRequireItems[i].localX, 0, 0});
    view->transform()->SetLocalScale({kCellScale, kCellScale, kCellScale});
    view->SetUp(requirements[i], true, {}, oneLine);
  }
}

void BattleRequireWarning::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The macro uses the field name as the property key, so renaming a field also changes the key it
// is loaded from.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(passedText); HM_REF(requiredText); HM_REF(groupPassed); HM_REF(groupPassed_CanUpgrade);
  HM_REF(groupRestrictGun); HM_REF(groupRestrictGun_HaveBetterGun); HM_REF(groupRestrictPower);
  HM_REF(groupWarningPower); HM_REF(groupWarningPower_HaveBetterGun); HM_REF(groupWarningPower_CanUpgrade);
  HM_REF(groupRestrictGun_HaveBetterGun_Label); HM_REF(groupWarningPower_HaveBetterGun_Label);
  HM_REF(tempRequiredItem); HM_REF(gridRequire);
#undef HM_REF
}

void BattleRequireWarning::Register() {
  hm::ComponentRegistry::Register<BattleRequireWarning>("BattleRequireWarning");
  hm::Messages<BattleRequireWarning>::On("OnShopClick", &BattleRequireWarning::OnShopClick);
  hm::Messages<BattleRequireWarning>::On("OnUpgradeClick", &BattleRequireWarning::OnUpgradeClick);
  hm::Messages<BattleRequireWarning>::On("OnEquipClick", &BattleRequireWarning::OnEquipClick);
  hm::Messages<BattleRequireWarning>::On("OnCancelClick", &BattleRequireWarning::OnCancelClick);
  hm::Messages<BattleRequireWarning>::On("OnStartClick", &BattleRequireWarning::OnStartClick);
  // Registers the cell component as well, which Draw needs to find on the template's copies.
  BattleRequireItem::Register();
}

void BattleRequireWarning::CheckShowGroup() {
  const std::int32_t gun = EquippedGun();
  // With nothing unmet, the search for a better gun is skipped and the stored id is passed back
  // unchanged. Otherwise the question becomes whether upgrading can meet the list, not whether any
  // level is left.
  if (requirements.empty()) {
    ShowGroup(CanUpgradeToMax(gun), false, betterGunId, {});
    return;
  }
  const std::int32_t better = GetBetterGunId();
  ShowGroup(false, CanUpgradeToPass(gun), better, GunName(better));
}

void BattleRequireWarning::ShowGroup(bool canUpgradeToMax, bool canUpgradeToPass, std::int32_t betterGun,
                                     const std::string& betterGunName) {
  active = true;
  // The better gun is replaced only when something is unmet. OnEquipClick later equips this stored
  // id, so the label and the id have to change together.
  if (!requirements.empty()) {
    betterGunId = betterGun;
    betterGunLabel = betterGunId == -1 ? std::string{} : HUtil::GetString("EQUIP", false) + "\n" + betterGunName;
  }
  // Reads the stored id, not the parameter. With an empty list the two may differ, but ChooseGroup
  // returns before looking at it.
  shownGroup = ChooseGroup(requirements, canUpgradeToMax, canUpgradeToPass, betterGunId);
  // Listeners run inside this call, before LayOutCells and Draw, so the cells still show the
  // previous state at that moment.
  if (shownGroup == Group::RestrictGun) TutorialManager::OnShowWarningGroupRestrictGun.Invoke();
}

void BattleRequireWarning::LayOutCells() {
  passedTextShown = requirements.empty();
  // The vector never shrinks; entries past the current count are marked as not shown.
  if (battleRequireItems.size() < requirements.size()) battleRequireItems.resize(requirements.size());
  const float n = static_cast<float>(requirements.size());
  for (std::size_t i = 0; i < battleRequireItems.size(); ++i) {
    BattleRequireCell& cell = battleRequireItems[i];
    cell.shown = i < requirements.size();
    if (!cell.shown) continue;
    // Centres the row around 0 with a spacing of 120: two cells land at -60 and 60, three at -120,
    // 0 and 120.
    cell.localX = 120.0f * static_cast<float>(i) - 60.0f * (n - 1.0f);
    cell.SetUp(requirements[i], true, {});
  }
}

std::vector<BattleRequirement> BattleRequireWarning::GetRequirements(std::int32_t missionId, std::int32_t missionType) {
  auto list = EntryRegionServices::Current().GetRequirement(missionId, missionType, -1);
  // Sorting has to precede the filter, because the order decides which gun kind RemovePassItem
  // records. The result is stored as well as returned, and the callers here use the stored list.
  SortRequirements(list);
  requirements = RemovePassItem(list);
  return requirements;
}

// Gives the highest level of each part that counts as a normal upgrade, indexed by part type. A
// gun without part data gets 1 for each part.
std::vector<std::int32_t> BattleRequireWarning::LevelsWithoutMedal(std::int32_t gunId) {
  const auto table = ConfigManager::instance().configGunParts();
  const auto parts = table ? table->GetPartInfosByGunId(gunId) : nullptr;
  std::vector<std::int32_t> levels;
  for (std::int32_t p = 0; p < InfoGun::PART_COUNT; ++p) {
    levels.push_back(parts ? parts->NumPartLevelsWithoutMedal(static_cast<GunPartType>(p)) : 1);
  }
  return levels;
}

// A gun that is not owned yields a zero for each part, so its stats can still be computed as if it
// had no upgrades.
std::vector<std::int32_t> BattleRequireWarning::OwnedLevels(std::int32_t gunId) {
  HSystem* sys = HSystem::instance();
  const InfoGun* gun = sys && sys->CheckHaveGun(gunId) ? sys->userData.GetInfoGunById(gunId) : nullptr;
  return gun ? gun->part_levels() : std::vector<std::int32_t>(InfoGun::PART_COUNT, 0);
}

// Stats of a gun at hypothetical part levels; nothing in the player's data is touched. Damage,
// accuracy, clip and fire rate come from the calculator's record, while stability is added up here
// from the config rows. No result means the calculator failed or had no record, and each caller
// picks its own fallback.
std::optional<RequireGunStats> BattleRequireWarning::StatsAt(std::int32_t gunId, const std::vector<std::int32_t>& levels) {
  GunPowerCalculator calculator(gunId, levels);
  if (!calculator.Calculate()) return std::nullopt;
  const auto record = calculator.GetUpgradeRec(-1);
  if (!record) return std::nullopt;
  double stability = 0.0;
  if (const auto weapons = ConfigManager::instance().configItem()) {
    if (const auto row = weapons->GetConfigByID(gunId)) stability = row->stability;
  }
  const auto table = ConfigManager::instance().configGunParts();
  if (const auto parts = table ? table->GetPartInfosByGunId(gunId) : nullptr) {
    for (std::int32_t p = 0; p < InfoGun::PART_COUNT && p < static_cast<std::int32_t>(levels.size()); ++p) {
      const PartInfosPerGun::PartList& rows = parts->Parts(static_cast<GunPartType>(p));
      // Stability accumulates over levels: a part at level 3 adds rows 1, 2 and 3 to the weapon's
      // base. Row 0 is never added, and levels beyond the table's end stop at its last row.
      for (std::int32_t l = 1; l <= levels[static_cast<std::size_t>(p)] && l < static_cast<std::int32_t>(rows.size());
           ++l) {
        if (const auto& row = rows[static_cast<std::size_t>(l)]) stability += row->stability;
      }
    }
  }
  RequireGunStats stats;
  stats.damage = static_cast<float>(record->damage);
  // Radius and fire rate pass through the shop's conversions, while damage and clip size are taken
  // as they stand.
  stats.accuracy = ControlWeaponStats::GetAccuracyValue(record->radius);
  stats.clipSize = static_cast<float>(record->maxClip);
  stats.fireRate = ControlWeaponStats::GetFirerateValue(static_cast<float>(record->fireRate));
  stats.stability = static_cast<float>(stability);
  return stats;
}

bool BattleRequireWarning::CanUpgradeToMax(std::int32_t gunid) {
  const HSystem* sys = HSystem::instance();
  if (!sys || !sys->CheckHaveGun(gunid)) return false;
  const auto levels = OwnedLevels(gunid);
  const auto top = LevelsWithoutMedal(gunid);
  for (std::size_t p = 0; p < top.size() && p < levels.size(); ++p) {
    // One part below its limit is enough. Prices and the player's money are not considered.
    if (levels[p] < top[p]) return true;
  }
  return false;
}

bool BattleRequireWarning::CanUpgradeToPass(std::int32_t gunid) const {
  const auto full = StatsAt(gunid, LevelsWithoutMedal(gunid));
  // Compares the unmet list with the gun at its full non-medal levels. If those stats cannot be
  // computed, zeros stand in, so any positive requirement fails.
  return StatsPass(requirements, full.value_or(RequireGunStats{}));
}

std::int32_t BattleRequireWarning::GetBetterGunId() const {
  const HSystem* sys = HSystem::instance();
  const auto weapons = ConfigManager::instance().configItem();
  if (!sys || !weapons) return -1;
  struct Ranked {
    std::shared_ptr<ItemConfig> row;
    RequireGunStats full;
  };
  std::vector<Ranked> ranked;
  for (const auto& row : weapons->GetAllConfig()) {
    if (!row) continue;
    // Stats are taken at full upgrade, so guns are ranked by potential and not by the levels the
    // player has bought. This runs for each weapon row before the ownership filter, which makes
    // the search fairly costly to repeat.
    const auto full = StatsAt(row->idItem, LevelsWithoutMedal(row->idItem));
    ranked.push_back({row, full.value_or(RequireGunStats{})});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    // Later unlocks come first; damage decides only within the same unlock level and gun type, and
    // clip size after that.
    if (a.row->levelUnlock != b.row->levelUnlock) return a.row->levelUnlock > b.row->levelUnlock;
    if (a.row->gunType != b.row->gunType) return a.row->gunType > b.row->gunType;
    if (a.full.damage != b.full.damage) return a.full.damage > b.full.damage;
    return a.full.clipSize > b.full.clipSize;
  });
  const EntryRegionServices& regions = EntryRegionServices::Current();
  std::vector<std::int32_t> kept;
  for (const Ranked& r : ranked) {
    // Keeps owned guns of the wanted kind that unlock no earlier than the current region.
    // `gunType` comes from the last GetRequirements call, so that must have run for this mission.
    if (sys->CheckHaveGun(r.row->idItem) && r.row->gunType == static_cast<std::int16_t>(gunType) &&
        r.row->levelUnlock >= regions.RegionId()) {
      kept.push_back(r.row->idItem);
    }
  }
  for (const std::int32_t gun : kept) {
    // Asks for the mission's requirements again with this gun in hand. The first gun in rank order
    // that passes them all is returned, and an empty list counts as passing.
    const auto list = regions.GetRequirement(regions.SelectedMissionId(), regions.SelectedMissionType(), gun);
    if (std::all_of(list.begin(), list.end(),
                    [](const BattleRequirement& r) { return r.status == BattleRequirementStatus::Pass; })) {
      return gun;
    }
  }
  // When no kept gun passes everything, the highest ranked is still offered; -1 means no owned gun
  // fitted the filter.
  return kept.empty() ? -1 : kept.front();
}

std::int32_t BattleRequireWarning::GetRecommendGunId() const {
  // An owned gun is preferred. The config search below ignores ownership, so it can name a gun the
  // player has yet to buy.
  if (const std::int32_t better = GetBetterGunId(); better != -1) return better;
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return -1;
  auto rows = weapons->GetAllConfig();
  // Null rows must go before the sort, whose comparison dereferences both sides.
  std::erase(rows, nullptr);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->levelUnlock < b->levelUnlock; });
  const std::int32_t region = EntryRegionServices::Current().RegionId();
  for (const auto& row : rows) {
    // Takes the earliest unlock that still reaches the region: in region 4, guns unlocking at 2, 4
    // and 5 give the one at 4. Rows with a non-zero `gunTypeSpecial` are passed over.
    if (row->gunType == static_cast<std::int16_t>(gunType) && row->gunTypeSpecial == 0 && row->levelUnlock >= region) {
      return row->idItem;
    }
  }
  return -1;
}

GunPartType BattleRequireWarning::GetBestPartToUpgrade(std::int32_t gunid) {
  const EntryRegionServices& regions = EntryRegionServices::Current();
  // Refreshes the stored requirements and `gunType` for the selected mission, so this call has
  // side effects beyond its answer.
  GetRequirements(regions.SelectedMissionId(), regions.SelectedMissionType());
  const auto levels = OwnedLevels(gunid);
  const auto current = StatsAt(gunid, levels);
  if (!current) return GunPartType::Ammo;
  const auto top = LevelsWithoutMedal(gunid);
  const auto table = ConfigManager::instance().configGunParts();
  const auto parts = table ? table->GetPartInfosByGunId(gunid) : nullptr;
  std::vector<PartStep> steps;
  for (std::size_t p = 0; p < levels.size() && p < top.size(); ++p) {
    if (levels[p] >= top[p]) continue;
    // Raises one part on a fresh copy, so the step's gain comes from that part alone. From levels
    // 2, 0, 1 the second part is measured at 2, 1, 1.
    auto next = levels;
    ++next[p];
    const auto type = static_cast<GunPartType>(p);
    const auto stats = StatsAt(gunid, next);
    const auto row = parts ? parts->GetGunPartByLevel(type, next[p]) : nullptr;
    // A step without stats or a price row cannot be ranked and is left out.
    if (!stats || !row) continue;
    steps.push_back({type, row->level, row->cash, row->gold, *stats});
  }
  return BestPart(PartCandidates(requirements, *current, steps));
}

void BattleRequireWarning::OnShopClick() {
  EntryRegionServices& regions = EntryRegionServices::Current();
  // No particular gun kind was recorded, so the shop opens on the gun already equipped.
  if (gunType != GunKind::Riffle && gunType != GunKind::ShotGun) {
    regions.OpenShop(EquippedGun(), false, false);
    return;
  }
  if (const std::int32_t gun = GetRecommendGunId(); gun != -1) {
    // The last argument is true when no owned gun fitted and the recommendation came from the
    // config search.
    regions.OpenShop(gun, true, GetBetterGunId() == -1);
  } else {
    // With no gun to recommend, the shop opens first and is then switched to the tab of the wanted
    // kind.
    regions.OpenShopFromMap();
    regions.OpenShopGunTab(static_cast<std::int32_t>(gunType));
  }
}

void BattleRequireWarning::OnUpgradeClick() {
  EntryRegionServices& regions = EntryRegionServices::Current();
  const std::int32_t gun = EquippedGun();
  regions.OpenShop(gun, false, false);
  // Passes the unmet list from the last GetRequirements call, after the shop has been opened on
  // the equipped gun.
  regions.OpenUpgradePart(requirements);
}

void BattleRequireWarning::OnEquipClick() {
  if (betterGunId != -1) {
    // A set `equipGun` callback replaces the direct write to slot 0; the two never both run.
    if (equipGun) equipGun(betterGunId);
    else if (HSystem* sys = HSystem::instance()) sys->EquipedItems(0, betterGunId);
  }
  // Reselecting comes after the equip so that it sees the new gun. It and Close run even when
  // there was no better gun to equip.
  EntryRegionServices::Current().ReselectMission();
  Close();
}

void BattleRequireWarning::OnStartClick() { EntryRegionServices::Current().StartMissionOk(); }

}  // namespace VIrizuzu
