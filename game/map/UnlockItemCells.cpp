/*
 * Fills two kinds of unlock cell: one looks up a gun or achievement by id, the other shows values
 * handed to it by the caller. Both go through ShowSprite, whose result tells whether the picture
 * could be drawn and its widget may be used further. The cells can be refilled with another kind
 * of content, so each method also hides or blanks what a different one may have left behind.
 */
#include "game/map/UnlockItemCells.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/pvp/GunPicture.h"

namespace VIrizuzu {

namespace {

void SetText(hm::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(hm::Component* c, bool shown) {
  // Switches only on a real change, so refilling a cell does not activate an object that is
  // already active.
  if (c && c->sceneObject()->activeSelf() != shown) c->sceneObject()->SetActive(shown);
}

// The sprite only when its atlas has it: a missing name draws nothing rather than a blank box.
bool ShowSprite(hm::UISprite* sprite, const std::string& name) {
  // True also means the widget exists, which lets callers use it without a null check. For an
  // unknown name the old sprite name stays set, but the widget is hidden.
  if (!sprite) return false;
  const auto atlas = sprite->atlas();
  const bool known = atlas && atlas->HasSprite(name);
  if (known) sprite->SetSpriteName(name);
  Show(sprite, known);
  return known;
}

void ScaleOne(hm::Component* c) {
  if (c) c->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace

void UnlockItemUIInfo::SetInfoGun(std::int32_t id) {
  // Blanked before the lookup, so an unknown id leaves no name from the previous item.
  SetText(namelb.Get(), "");
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(id) : nullptr;
  if (!row) {
    Show(picsp.Get(), false);
    Show(gunPicture.Get(), false);
    return;
  }
  const bool sprite = ShowSprite(picsp.Get(), row->picName);
  if (sprite) picsp->MakePixelPerfect();
  if (hm::UITexture* picture = gunPicture.Get()) {
    // One of the two pictures is shown: the atlas sprite if there is one, otherwise the gun
    // picture. A cell without a picsp widget therefore uses the gun picture as well.
    Show(picture, !sprite);
    if (!sprite) ShowGunPicture(*picture, id, 0.5f);
  }
  SetText(namelb.Get(), HUtil::GetString(row->idName));
}

void UnlockItemUIInfo::SetInfoAch(std::int32_t id) {
  // The cell may have shown a gun before; achievements use only the sprite.
  Show(gunPicture.Get(), false);
  const auto table = ConfigManager::instance().configAchievement();
  const auto row = table ? table->GetAchievement(id) : nullptr;
  // An unknown achievement empties the cell completely, so nothing of the earlier entry remains.
  if (!row) {
    SetText(namelb.Get(), "");
    Show(picsp.Get(), false);
    return;
  }
  SetText(namelb.Get(), HUtil::GetNameAchievement(row->nameId, row->achievementId, row->skull));
  ShowSprite(picsp.Get(), row->iconName);
}

void UnlockItemUIInfo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "picsp", ctx, picsp);
  hm::ReadRef(props, "gunPicture", ctx, gunPicture);
  hm::ReadRef(props, "namelb", ctx, namelb);
}

void UnlockItemControl::ShowGun(const std::string& gunpic) {
  Show(iconItem.Get(), false);
  // Sizes the icon anew, since ShowpArmor may have left the same widget at 200 by 200.
  if (ShowSprite(iconGun.Get(), gunpic)) iconGun->MakePixelPerfect();
  ScaleOne(iconGun.Get());
  SetText(lbInfo.Get(), "Unlock gun");
  SetText(lbNum.Get(), "");
  SetText(lbX.Get(), "");
}

// The count and its "x" sit in separate labels: 3 pieces put "3" in one and "x" in the other.
void UnlockItemControl::ShowBoost(const std::string& sprite, std::int32_t number, const std::string& info) {
  Show(iconGun.Get(), false);
  ShowSprite(iconItem.Get(), sprite);
  SetText(lbInfo.Get(), info);
  SetText(lbNum.Get(), std::to_string(number));
  SetText(lbX.Get(), "x");
}

// Shows an amount, not a count, so the "x" and the info text are blanked in case ShowBoost filled
// them earlier.
void UnlockItemControl::ShowpMoney(const std::string& sprite, std::int32_t amount) {
  Show(iconGun.Get(), false);
  ShowSprite(iconItem.Get(), sprite);
  SetText(lbInfo.Get(), "");
  SetText(lbNum.Get(), std::to_string(amount));
  SetText(lbX.Get(), "");
}

void UnlockItemControl::ShowpArmor() {
  Show(iconItem.Get(), false);
  // Armor borrows the gun icon with a fixed sprite and a fixed size, which is set only when the
  // atlas has that sprite.
  if (ShowSprite(iconGun.Get(), "Armor_1")) iconGun->SetDimensions(200, 200);
  ScaleOne(iconGun.Get());
  SetText(lbInfo.Get(), "Unlock armor");
  SetText(lbNum.Get(), "");
  SetText(lbX.Get(), "");
}

void UnlockItemControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconGun", ctx, iconGun);
  hm::ReadRef(props, "iconItem", ctx, iconItem);
  hm::ReadRef(props, "lbNum", ctx, lbNum);
  hm::ReadRef(props, "lbInfo", ctx, lbInfo);
  hm::ReadRef(props, "lbX", ctx, lbX);
}

// Only the types are registered; these cells bind no messages and are filled by direct calls.
void RegisterUnlockItemCells() {
  hm::ComponentRegistry::Register<UnlockItemUIInfo>("UnlockItemUIInfo");
  hm::ComponentRegistry::Register<UnlockItemControl>("UnlockItemControl");
}

}  // namespace VIrizuzu
