#include "game/framework/util/HUtilConvert.h"

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace HUtil {
namespace {

bool IsAsciiWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Unicode white space beyond ASCII, as a regular expression's \s knows it.
bool IsUnicodeSpace(char32_t cp) {
  return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
         cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string getMissionDifficulty(std::int32_t id) {
  return id == 1 ? "Easy" : id == 2 ? "Medium" : "Hard";
}

std::string GetFBTrackingItemGroup(std::int32_t itemID) {
  return itemID == 20 ? "Grenades" : itemID == 21 ? "AIDKits" : "Boost";
}

std::string GetFBTrackingItemName(std::int32_t itemID, std::string_view itemName, std::int32_t itemAmout) {
  if (itemID == 20) return "GrenadesPack" + std::to_string(itemAmout);
  if (itemID == 21) return "AIDKitsPack" + std::to_string(itemAmout);
  return std::string(itemName);
}

std::string makePurchaseSkuSimple(std::string_view sku) {
  std::string out;
  const std::size_t cut = PRODUCT_ID_PREFIX.size() + 1;  // the prefix and its dot
  for (const auto id : GFramework::SplitKeepingEmpty(sku, ';')) {
    if (id.starts_with(PRODUCT_ID_PREFIX) && id.size() >= cut) out += std::string(id.substr(cut)) + ";";
  }
  return out;
}

std::string TrimAppleStorePurchaseId(std::string_view purchaseId) {
  constexpr std::string_view kSuffix = ".appleappstore";
  if (purchaseId.find(kSuffix) == std::string_view::npos) return std::string(purchaseId);
  return std::string(purchaseId.substr(0, purchaseId.size() - kSuffix.size()));
}

std::string ConvertSkinNameToEffectName(std::string_view skinName) {
  const auto parts = GFramework::SplitKeepingEmpty(skinName, '_');
  if (parts.size() == 2) return std::string(parts[0]) + "_effect_" + std::string(parts[1]);
  return std::string(skinName) + "_effect";
}

void LogProfiler(std::string_view) {}

std::string List2String(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& s : list) out += s + ";";
  return out;
}

std::vector<std::string> String2List(std::string_view text) {
  const auto parts = GFramework::SplitDroppingEmpty(text, ';');
  return {parts.begin(), parts.end()};
}

std::optional<std::vector<std::string>> ConvertListStringToArray(const std::vector<std::string>& list) {
  if (list.empty()) return std::nullopt;
  return list;
}

std::optional<std::vector<std::string>> ConvertArrayStringToList(const std::vector<std::string>* array) {
  if (!array) return std::nullopt;
  return *array;
}

std::vector<std::int32_t> ArrayIntToList(std::span<const std::int32_t> array) { return {array.begin(), array.end()}; }

std::vector<std::string> ArrayStringToList(std::span<const std::string> array) { return {array.begin(), array.end()}; }

std::string ArrayToMergeString(const std::vector<std::string>& array) {
  if (array.empty()) return "none";
  std::string out = array[0];
  for (std::size_t i = 1; i < array.size(); ++i) out += "-" + array[i];
  return out;
}

std::array<std::uint8_t, 4> IntToBytes(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

bool IsNumber(std::string_view text) { return GFramework::Utils::ParseInt32(text).has_value(); }

std::string AntiSpace(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = hm::DecodeUtf8At(text, i, cp);
    const bool white = (len == 1 && IsAsciiWhite(text[i])) || IsUnicodeSpace(cp);
    if (!white) out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

std::string JSONTrim(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '"') out += c;
  }
  return out;
}

std::string MyEscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (keep) {
      out += ch;
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
  return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

std::string GetBase64Encode(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < text.size(); i += 3) {
    const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8 |
                   static_cast<unsigned char>(text[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(n >> shift) & 0x3F];
  }
  const std::size_t rest = text.size() - i;
  if (rest > 0) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16;
    if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8;
    out += kBase64[(n >> 18) & 0x3F];
    out += kBase64[(n >> 12) & 0x3F];
    out += rest == 2 ? kBase64[(n >> 6) & 0x3F] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> GetBase64Decode(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    if (!IsAsciiWhite(c)) clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < clean.size(); i += 4) {
    // Only the last group may end in "=" or "==".
    int pad = 0;
    if (i + 4 == clean.size() && clean[i + 3] == '=') pad = clean[i + 2] == '=' ? 2 : 1;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4 - static_cast<std::size_t>(pad); ++k) {
      const auto v = kBase64.find(clean[i + k]);
      if (v == std::string_view::npos) return std::nullopt;
      n = n << 6 | static_cast<std::uint32_t>(v);
    }
    n <<= 6 * pad;
    out += static_cast<char>(n >> 16);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

std::string ParseUniqueIdFromAvatarUrlFB(std::string_view url) {
  url = url.substr(0, url.find('?'));
  const auto slash = url.rfind('/');
  if (slash == std::string_view::npos) return "unknown";
  const auto tail = url.substr(slash + 1);
  if (tail.size() < 6) return "unknown";
  return std::string(tail.substr(0, tail.size() - 6));
}

std::string GetPictureURL(std::string_view facebookID, std::optional<std::int32_t> width,
                          std::optional<std::int32_t> height, std::string_view type) {
  std::string out = "/" + std::string(facebookID) + "/picture?g";
  if (width) out += "&width=" + std::to_string(*width);
  if (height) out += "&height=" + std::to_string(*height);
  if (!type.empty()) out += "&type=" + std::string(type);
  return out + "&redirect=false";
}

std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& pictureObj) {
  if (!pictureObj.is_object()) return std::nullopt;
  const auto data = pictureObj.find("data");
  if (data == pictureObj.end() || !data->is_object()) return std::nullopt;
  const auto url = data->find("url");
  if (url == data->end() || !url->is_string()) return std::nullopt;
  return url->get<std::string>();
}

}  // namespace HUtil
