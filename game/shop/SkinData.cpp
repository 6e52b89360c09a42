/*
 * Tells whether the player holds enough pieces for a gun's skin, and passes the record's text form
 * to the profile's text code.
 */
#include <string>
#include <string_view>

#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/ProfileRecords.h"
#include "game/profile/save/TextForms.h"

using VIrizuzu::ConfigManager;

bool SkinData::IsEnable(std::int32_t skinIndex) const {
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons ? weapons->GetConfigByID(GunID) : nullptr;
  const auto skins = ConfigManager::instance().configItemSkin();
  // With no gun row or skin table to ask, only skin 0 counts as enabled.
  if (!gun || !skins) return skinIndex == 0;
  const auto rows = skins->GetSkinRecords(gun->picName);
  const auto row = rows.find(skinIndex);
  const std::int32_t* parts = PartInfo.find(skinIndex);
  if (row == rows.end() || !row->second || !parts) return skinIndex == 0;
  // Once a row and a piece count exist, skin 0 is measured like the others: a row asking for 30
  // pieces is enabled at 30 and not at 29.
  return *parts >= row->second->numOfPart;
}

std::string SkinData::ToString() const { return VIrizuzu::TextForm::Skin(*this); }

SkinData SkinData::Parse(std::string_view text) { return VIrizuzu::TextForm::ReadSkin(text); }
