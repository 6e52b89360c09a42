#pragma once
// Asset names of zombie equipment, effects and skins.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HUtil {

// The template path of a zombie's wearable: a hat (type 1) or shield (type 4) by its source name,
// the pumpkin head for type 9 or 14 and always for the ids 9 and 14; empty otherwise.
std::string GetEquipmentSourcePath(std::int32_t equipId);
// The effect template path of an effect id; empty when the effect table has none.
std::string GetPathEffByID(std::int32_t effectID);
// "gun_b": the gun's materials (BundleSlots::gunMaterialDefine["gun"], split at ";") each with "_b"
// appended; none unless the name has exactly one "_" and the gun has materials.
std::optional<std::vector<std::string>> ConvertSkinNameToMaterialName(std::string_view skinNameWithoutSpace);
// The material of the glove skin of that picture name; none when the glove-skin table has no row.
std::optional<std::vector<std::string>> ConvertHandSkinNameToMaterialName(std::string_view handSkinName);

}  // namespace HUtil
