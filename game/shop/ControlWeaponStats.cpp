/*
 * Turns a gun's part levels into the numbers, bars, requirement marks, stars and segment widths
 * that the shop's widgets show. For one stat, SetData calls Compute for the current, next-level
 * and top values, then passes them to NumberText and BarsFor and checks the current value against
 * a matching battle requirement. SetWeapon does the same kind of work for picture, name and stars
 * through SpriteFor and StarsFor. Inputs are read anew from the config tables and the player's
 * profile on each call and no result is kept, so a widget shows new levels only once it is set
 * again.
 */
#include "game/shop/ControlWeaponStats.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlInfoItemShop.h"

namespace VIrizuzu {
namespace {

using S = ControlWeaponStats::GunStats;

// Two decimals, halves to even, on the single-precision value.
float Round2(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0); }

// Null when the parts table is not there, so callers need a fallback.
std::shared_ptr<PartInfosPerGun> PartsOf(std::int32_t gunId) {
  const auto table = ConfigManager::instance().configGunParts();
  return table ? table->GetPartInfosByGunId(gunId) : nullptr;
}

// Runs the whole power calculation for the given levels and picks one result. A failed calculation
// and an unlisted stat both give 0, which BarsFor turns into default bars when it is the top
// value.
float StatOf(std::int32_t gunId, const std::vector<std::int32_t>& levels, S stat) {
  GunPowerCalculator calc(gunId, levels);
  if (!calc.Calculate()) return 0.0f;
  switch (stat) {
    case S::Damage: return static_cast<float>(calc.damage);
    case S::FireRate: return ControlWeaponStats::GetFirerateValue(calc.fire_rate);
    case S::Accuracy: return ControlWeaponStats::GetAccuracyValue(calc.max_radius);
    case S::Stability: return static_cast<float>(calc.stability);
    case S::ClipSize: return static_cast<float>(calc.mag_size);
    default: return 0.0f;
  }
}

std::string Num(float v) { return GFramework::FloatToGeneralText(v); }

void SetBar(const hm::Ref<hm::UIProgressBar>& bar, float value) {
  if (hm::UIProgressBar* b = bar.Get()) b->SetValue(value);
}

// A null component is skipped, so a template may leave the widget out.
void Show(const hm::Component* c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

}  // namespace

// Turns an interval into a rate per thousand, so a smaller input reads as a higher stat: 150 gives
// 1000 / 150 = 6.67.
float ControlWeaponStats::GetFirerateValue(float fire_rate) {
  // A table's zero would read as an endless fire rate.
  if (!(fire_rate > 0.0f)) return 0.0f;
  // Rounding here keeps the compared and printed values to the same two decimals.
  return Round2(1000.0f / fire_rate);
}

// The two 16s cancel, so the result is 70 minus 1.5 times the radius: radius 0 gives 70, radius 10
// gives 55. A wider spread lowers the stat.
float ControlWeaponStats::GetAccuracyValue(float max_radius) {
  const float spread = 16.0f - (max_radius + 16.0f);
  return Round2(spread * 1.5f + 70.0f);
}

// Fills a with the value at the current levels, b with the value after one more level of partType,
// and c with the value at the part table's level list. A gun the player does not own counts as
// having every part at level 0.
ControlWeaponStats::Numbers ControlWeaponStats::Compute(std::int32_t gunid, GunStats stat, GunPartType partType) {
  std::vector<std::int32_t> levels(InfoGun::PART_COUNT, 0);
  HSystem* sys = HSystem::Existing();
  if (const InfoGun* owned = sys ? sys->userData.GetInfoGunById(gunid) : nullptr) levels = owned->part_levels();
  Numbers n;
  n.a = StatOf(gunid, levels, stat);
  auto next = levels;
  const auto slot = static_cast<std::size_t>(partType);
  // Total names no single part, so nothing is raised and b stays equal to a, which makes
  // NumberText leave out the gain. The size test keeps an out-of-range part from writing past the
  // list.
  if (partType != GunPartType::Total && slot < next.size()) ++next[slot];
  n.b = partType == GunPartType::Total ? n.a : StatOf(gunid, next, stat);
  const auto parts = PartsOf(gunid);
  // Without part data the current levels stand in, so c equals a.
  n.c = StatOf(gunid, parts ? parts->NumPartLevelList() : levels, stat);
  return n;
}

// Number_Bak1 takes current, gain and top value; Number_Bak2 takes only current and top. With a =
// 40, b = 45 and c = 80 the first form gets 40, 5 and 80.
std::string ControlWeaponStats::NumberText(const Numbers& n, GunStats stat) const {
  // The difference is rounded again because subtracting two rounded floats can leave stray digits.
  std::string text = n.a != n.b ? HUtil::FormatComposite(Number_Bak1, {Num(n.a), Num(Round2(n.b - n.a)), Num(n.c)})
                                : HUtil::FormatComposite(Number_Bak2, {Num(n.a), Num(n.c)});
  if (stat == GunStats::Accuracy) text += "[808080]%[-]";
  return text;
}

// Scales all three bars by the top value plus a share of headroom, so even a maxed gun need not
// fill the bar. With c = 80 and fakeAttribute 0.25 the divisor is 100, and a = 40, b = 50 give
// 0.4, 0.5 and 0.8.
ControlWeaponStats::Bars ControlWeaponStats::BarsFor(const Numbers& n, float fakeAttribute) {
  const float d = n.c * (1.0f + fakeAttribute);
  // A zero or non-finite divisor would put infinities or NaN into the bars.
  if (d == 0.0f || !std::isfinite(d)) return {};
  return {n.a / d, n.b / d, n.c / d};
}

// Finds the first requirement for this stat, or null when there is no list, no match or the stat
// has no requirement type. The pointer refers into the caller's vector and lasts only as long as
// that stays unchanged.
const BattleRequirement* ControlWeaponStats::RequirementFor(const std::vector<BattleRequirement>* requirements,
                                                            GunStats stat) {
  using T = BattleRequirementType;
  std::optional<T> kind;
  switch (stat) {
    case S::Damage: kind = T::Pow_Damage; break;
    case S::FireRate: kind = T::Pow_Firerate; break;
    case S::Accuracy: kind = T::Pow_Accuracy; break;
    case S::Stability: kind = T::Pow_Stability; break;
    case S::ClipSize: kind = T::Pow_Clipsize; break;
    default: break;
  }
  if (!requirements || !kind) return nullptr;
  const auto it = std::find_if(requirements->begin(), requirements->end(),
                               [&](const BattleRequirement& r) { return r.type == *kind; });
  return it == requirements->end() ? nullptr : &*it;
}

void ControlWeaponStats::SetData(std::int32_t gunid, GunStats stat, const std::vector<BattleRequirement>* requirements,
                                 GunPartType partType) {
  const Numbers n = Compute(gunid, stat, partType);
  if (hm::UILabel* label = Number.Get()) label->SetText(NumberText(n, stat));
  const auto weapons = ConfigManager::instance().configItem();
  // The stat's numeric value is the lookup key here, so renumbering GunStats would change which
  // headroom is read.
  const float fake = weapons ? weapons->GetFakeAttribute(gunid, static_cast<std::int32_t>(stat)) : 0.0f;
  const Bars bars = BarsFor(n, fake);
  SetBar(Original, bars.original);
  SetBar(NextLevel, bars.nextLevel);
  SetBar(MaxLevel, bars.maxLevel);

  const BattleRequirement* need = RequirementFor(requirements, stat);
  Show(RequiredStatus.Get(), need != nullptr);
  Show(RequiredNumber.Get(), need != nullptr);
  if (!need) return;
  // The value just computed can only raise the result to Pass; below the needed value the status
  // stored in the requirement decides between the marks.
  const auto status = n.a >= need->value ? BattleRequirementStatus::Pass : need->status;
  static constexpr const char* kSprites[] = {"recommendStatus_Ok", "recommendStatus_Warning", "recommendStatus_NotOk"};
  static constexpr hm::Color kColors[] = {{0, 1, 0, 1}, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, {1, 0, 0, 1}};
  // The status indexes both tables, so their order must follow the enum's. A negative status wraps
  // to a huge unsigned number and ends at 2, the red mark.
  const auto i = std::clamp(static_cast<std::size_t>(status), std::size_t{0}, std::size_t{2});
  if (hm::UISprite* mark = RequiredStatus.Get()) {
    mark->SetSpriteName(kSprites[i]);
    mark->SetColor(kColors[i]);
  }
  if (hm::UILabel* value = RequiredNumber.Get()) {
    value->SetColor(kColors[i]);
    value->SetText(Num(need->value));
  }
}

void ControlWeaponStats::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Number", ctx, Number);
  hm::ReadRef(props, "RequiredNumber", ctx, RequiredNumber);
  hm::ReadRef(props, "Original", ctx, Original);
  hm::ReadRef(props, "NextLevel", ctx, NextLevel);
  hm::ReadRef(props, "MaxLevel", ctx, MaxLevel);
  hm::ReadRef(props, "RequiredStatus", ctx, RequiredStatus);
  // A missing key keeps the format already held in the field.
  Number_Bak1 = props.value("Number_Bak1", Number_Bak1);
  Number_Bak2 = props.value("Number_Bak2", Number_Bak2);
}

// ---- star level ----

ControlWeaponStarLevel::Stars ControlWeaponStarLevel::StarsFor(std::int32_t level) {
  Stars s;
  // Levels 0 to 3 light that many stars from the left: level 2 gives on, on, off.
  if (level >= 0 && level <= 3) {
    for (std::int32_t i = 0; i < 3; ++i) s.enabled[static_cast<std::size_t>(i)] = i < level;
    return s;
  }
  // Outside that range one lit star stands beside a count, so level 5 shows a star and X5.
  s.shown = {true, false, false};
  s.enabled = {true, false, false};
  s.numberShown = true;
  s.number = "X" + std::to_string(level);
  return s;
}

// The skin index is appended only when the skin table lists it for this picture: picture "gun"
// with skin 2 gives "gun_2", otherwise plain "gun". An unknown gun gives an empty name.
std::string ControlWeaponStarLevel::SpriteFor(std::int32_t gunid, std::int32_t skinindex) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunid) : nullptr;
  if (!row) return {};
  const auto skins = ConfigManager::instance().configItemSkin();
  const bool hasSkin = skins && skins->GetSkinRecords(row->picName).contains(skinindex);
  return hasSkin ? row->picName + "_" + std::to_string(skinindex) : row->picName;
}

// A gun without a config row leaves picture and name as they were, while the stars still follow
// the given level.
void ControlWeaponStarLevel::SetWeapon(std::int32_t gunid, std::int32_t level, std::int32_t skinindex) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunid) : nullptr;
  if (row && Image.Get()) {
    hm::UISprite& image = *Image;
    // The name must be set first, since the atlas check and the picture request below both work
    // from the sprite's current name.
    image.SetSpriteName(SpriteFor(gunid, skinindex));
    if (HUtil::CheckAtlatHaveSprite(image, false)) {
      image.MakePixelPerfect();
    } else {
      const hm::Ref<hm::UISprite> ref = Image;
      // The callback may run after the widget is gone, so it holds a Ref and resolves it again
      // instead of keeping the raw reference. It sizes the sprite only once the atlas really has
      // the picture.
      EntryRegionServices::Current().RequestSkinPicture(image.spriteName(), [ref] {
        if (hm::UISprite* s = ref.Get(); s && HUtil::CheckAtlatHaveSprite(*s, false)) s->MakePixelPerfect();
      });
    }
  }
  if (row && Name.Get()) Name->SetText(HUtil::GetString(row->idName));
  const Stars s = StarsFor(level);
  const std::array<hm::UISprite*, 3> stars{Star1.Get(), Star2.Get(), Star3.Get()};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    stars[i]->sceneObject()->SetActive(s.shown[i]);
    stars[i]->SetSpriteName(s.enabled[i] ? starenable : stardisable);
  }
  if (hm::UILabel* number = NumOfStar.Get()) {
    number->sceneObject()->SetActive(s.numberShown);
    number->SetText(s.number);
  }
}

void ControlWeaponStarLevel::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Image", ctx, Image);
  hm::ReadRef(props, "Name", ctx, Name);
  hm::ReadRef(props, "NumOfStar", ctx, NumOfStar);
  hm::ReadRef(props, "Star1", ctx, Star1);
  hm::ReadRef(props, "Star2", ctx, Star2);
  hm::ReadRef(props, "Star3", ctx, Star3);
  starenable = props.value("starenable", starenable);
  stardisable = props.value("stardisable", stardisable);
}

// ---- segmented bar ----

void CtrProgressItemShop::SetValue(std::int32_t baseShit, std::int32_t addShit, std::int32_t addShit2,
                                   std::int32_t levelOutConfig) {
  const ControlInfoItemShop* panel = controlInfoItemShop.Get();
  const float w = panel ? panel->wShit : 12.0f;
  const float m = panel ? panel->wShitAdd : 0.5f;
  // Total width is the segment count times the width of one segment: 3 + 1 + 2 segments at the
  // default 12 give 72. The casts below drop any fraction.
  const float all = w * static_cast<float>(baseShit + addShit + addShit2);
  if (hm::UISprite* s = backAll.Get()) s->SetWidth(static_cast<int>(all + m));
  if (hm::UISprite* s = backLine.Get()) s->SetWidth(static_cast<int>(all));
  if (hm::UISprite* s = backAdd2.Get()) s->SetWidth(static_cast<int>(all));
  if (hm::UISprite* s = backBase.Get()) s->SetWidth(2);
  if (hm::UISprite* s = backAdd1.Get()) s->SetWidth(2);
  // A negative levelOutConfig counts as 0, so it cannot reduce the shown bonus: addShit 1 with
  // levelOutConfig 2 reads "+3". addShit2 widens the bar but is not part of this number.
  const std::int32_t lo = std::max(levelOutConfig, 0);
  const std::int32_t extra = addShit + lo;
  if (hm::UILabel* n = numAdd.Get()) n->SetText(extra != 0 ? "+" + std::to_string(extra) : " ");
  if (hm::UISprite* s = backAdd.Get()) {
    // Zero scale hides the badge while its object stays active.
    s->sceneObject()->transform()->SetLocalScale(extra != 0 ? hm::Vector3{1, 1, 1} : hm::Vector3{0, 0, 0});
    const hm::UILabel* n = numAdd.Get();
    // Reads the label's width, so the label must already hold its new text; the 7 is padding
    // around it.
    s->SetWidth(extra != 0 && n ? n->width() + 7 : 0);
  }
}

void CtrProgressItemShop::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "controlInfoItemShop", ctx, controlInfoItemShop);
  hm::ReadRef(props, "backAll", ctx, backAll);
  hm::ReadRef(props, "backLine", ctx, backLine);
  hm::ReadRef(props, "backBase", ctx, backBase);
  hm::ReadRef(props, "backAdd1", ctx, backAdd1);
  hm::ReadRef(props, "backAdd2", ctx, backAdd2);
  hm::ReadRef(props, "backAdd", ctx, backAdd);
  hm::ReadRef(props, "numAdd", ctx, numAdd);
}

// ---- gun vocabulary ----

namespace GunInfos {

// The static empty list gives the returned reference something lasting to point to while no
// HSystem exists.
const std::vector<std::int32_t>& mapGunIds() {
  static const std::vector<std::int32_t> none;
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->GunOrder() : none;
}

// Two server spellings gain their spaces; every other name passes through unchanged.
std::string GetCorrectGunName(const std::string& nameFromServer) {
  if (nameFromServer == "McMilanCS5") return "Mc Milan CS5";
  if (nameFromServer == "SoundBreaker") return "Sound Breaker";
  return nameFromServer;
}

// An exact, case-sensitive match against the spaced spellings, so "McMilanCS5" fails until
// GetCorrectGunName has turned it into "Mc Milan CS5".
bool IsValidGunName(const std::string& name) {
  static constexpr const char* kNames[] = {"M1911",  "MP5", "M3S90",        "P90",     "Magnum", "XM1014",
                                           "AK47",   "FlameThrower",    "Mc Milan CS5", "M249",  "Laser",
                                           "Minigun", "MGL", "AC12", "Sound Breaker", "Sniper", "Crossbow 001"};
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

}  // namespace GunInfos
}  // namespace VIrizuzu
