#pragma once
// Fixed report names, list and text converters with fixed separators, URL and Base64 encoders.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace HUtil {

// The game's store product-id prefix; product ids are this, ".", and the product's own name.
inline constexpr std::string_view PRODUCT_ID_PREFIX = "com.hollowmark.game";

std::string getMissionDifficulty(std::int32_t id);  // "Easy" / "Medium" / "Hard"
std::string GetFBTrackingItemGroup(std::int32_t itemID);
std::string GetFBTrackingItemName(std::int32_t itemID, std::string_view itemName, std::int32_t itemAmout);
// The ";"-separated product ids of the game, each without the prefix and its dot, each ending ";".
std::string makePurchaseSkuSimple(std::string_view sku);
std::string TrimAppleStorePurchaseId(std::string_view purchaseId);
// "name_b" -> "name_effect_b"; anything else -> name + "_effect".
std::string ConvertSkinNameToEffectName(std::string_view skinName);
void LogProfiler(std::string_view name);  // a profiling mark; does nothing

// Every element followed by ";".
std::string List2String(const std::vector<std::string>& list);
// Split at ";", empty parts dropped.
std::vector<std::string> String2List(std::string_view text);
// None for an empty list.
std::optional<std::vector<std::string>> ConvertListStringToArray(const std::vector<std::string>& list);
// A copy of the array (empty for an empty one); none for a missing (null) array.
std::optional<std::vector<std::string>> ConvertArrayStringToList(const std::vector<std::string>* array);
// Copies; a missing array is an empty span and gives an empty list.
std::vector<std::int32_t> ArrayIntToList(std::span<const std::int32_t> array);
std::vector<std::string> ArrayStringToList(std::span<const std::string> array);
// "none" for no elements, the element for one, otherwise joined by "-".
std::string ArrayToMergeString(const std::vector<std::string>& array);
std::array<std::uint8_t, 4> IntToBytes(std::int32_t value);  // most significant first
// Whether the text is a 32-bit integer; surrounding white space and a leading sign allowed.
bool IsNumber(std::string_view text);
// Removes every white-space character (ASCII and the Unicode spaces, in UTF-8).
std::string AntiSpace(std::string_view text);
std::string JSONTrim(std::string_view text);  // without any '"'
// URL escape of the UTF-8 bytes: letters, digits and "-_.~" kept, everything else %XX, blanks %20.
std::string MyEscapeURL(std::string_view text);
// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);
std::string GetBase64Encode(std::string_view text);
// None when the text is not standard Base64.
std::optional<std::string> GetBase64Decode(std::string_view text);
// The id in an avatar URL: before the first "?", after the last "/", without its last 6 characters;
// "unknown" when there is no "/" or fewer than 6 characters follow it.
std::string ParseUniqueIdFromAvatarUrlFB(std::string_view url);
// Absent width, height or an empty type leave their parameter out.
std::string GetPictureURL(std::string_view facebookID, std::optional<std::int32_t> width,
                          std::optional<std::int32_t> height, std::string_view type);
// The "url" text of the "data" object; none when either is missing.
std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& pictureObj);

}  // namespace HUtil
