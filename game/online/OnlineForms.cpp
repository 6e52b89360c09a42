// The pure forms of the online replies and texts: the A/B groups' content text and reply, the
// country look-up's reply, the cloud save's reply. Outside input is read here without a network,
// so the fuzz targets reach every reader.
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/online/ABTestingManager.h"
#include "game/online/AutoDetectCountry.h"
#include "game/online/FBDecode.h"
#include "game/online/HClient.h"
#include "game/online/HMKeys.h"

namespace {

constexpr std::size_t kThird = static_cast<std::size_t>(ABTestingFunction::NRU_BALANCE_NEW_MISSION);

// Text that ends with a separator gives an empty last part: "A;B;" becomes "A", "B" and "". Empty
// text gives one empty part, so the result is never empty.
std::vector<std::string> SplitParts(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(';', start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// The test index of a missing-list part; none for a part that is not 0, 1 or 2.
std::optional<std::size_t> TestOf(const std::string& part) {
  // The number has to fill the whole part, so "1x" is refused, and so is the empty part after the
  // last separator of a list such as "0;2;".
  int value = -1;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec != std::errc() || end != part.data() + part.size() || value < 0 ||
      value >= static_cast<int>(ABTestingManager::kTests)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(value);
}

}  // namespace

// ---- A/B groups ----

const char* ToString(ABTestingType type) {
  switch (type) {
    case ABTestingType::NONE: return "NONE";
    case ABTestingType::EDITOR: return "EDITOR";
    case ABTestingType::A: return "A";
    case ABTestingType::B: return "B";
  }
  return "NONE";
}

// Writes the form that ApplyContentText reads, for example "A;NONE;B;". EDITOR does not survive
// the round trip, because GetTypeFromString knows only A and B and gives NONE for it.
std::string ABTestingManager::GetContentData() const {
  std::string text;
  for (const ABTestingType type : allTestingAB) text += std::string(ToString(type)) + ";";
  return text;
}

// For TYPE_10_90 a draw of 1 to 10 gives A and a higher one B. The other types split on parity,
// with even draws giving A.
ABTestingType ABTestingManager::GetTypeRandom(ABTestingRandomType type) {
  const int r = hm::Random::Engine().Range(1, 101);
  if (type == ABTestingRandomType::TYPE_10_90) return r <= 10 ? ABTestingType::A : ABTestingType::B;
  return r % 2 == 0 ? ABTestingType::A : ABTestingType::B;
}

ABTestingType ABTestingManager::GetTypeFromString(std::string_view text) {
  // Takes off one pair of surrounding quotes. The size check keeps a lone quote, which is both
  // first and last character, from being cut as a pair.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  if (text == "A") return ABTestingType::A;
  if (text == "B") return ABTestingType::B;
  return ABTestingType::NONE;
}

// False covers more than group B: it is also the answer before the array is set up and while the
// group is still NONE.
bool ABTestingManager::isNRUBalanceTypeA() const { return hasArray && allTestingAB[1] == ABTestingType::A; }
bool ABTestingManager::isNRUBalanceNewMissionTypeA() const { return hasArray && allTestingAB[2] == ABTestingType::A; }
std::string ABTestingManager::GetPromotePackABType() const { return ToString(allTestingAB[0]); }
std::string ABTestingManager::GetNRUNewMissionBalanceABType() const { return ToString(allTestingAB[2]); }

std::vector<std::string> ABTestCampaignInfo::GetConfigList() const {
  std::vector<std::string> names;
  for (const DataInfo& info : DataInfos) {
    if (info.Type == DataType::CONFIG) names.push_back(info.Name);
  }
  return names;
}

void ABTestingManager::PreInitArray() {
  hasArray = true;
  allTestingAB.fill(ABTestingType::NONE);
}

// hasArray stays as it was, so after a reset the array still counts as set up, with its groups at
// NONE.
void ABTestingManager::ResetArray() {
  if (hasArray) allTestingAB.fill(ABTestingType::NONE);
}

// Returns the indexes still without a group, in the form that ReadReply and DoRandomTypeLocal
// take. On a fresh array with the third test not fixed, "A;;B;" sets the first and third groups
// and returns "1;".
std::string ABTestingManager::ApplyContentText(std::string_view text) {
  if (!hasArray) PreInitArray();
  const std::vector<std::string> parts = SplitParts(text);
  // Text of more than three parts is not ours: the rest is ignored.
  for (std::size_t i = 0; i < parts.size() && i < kTests; ++i) {
    // An empty part keeps the group already held, while an unknown word overwrites it with NONE
    // and so puts the test on the missing list.
    if (!parts[i].empty()) allTestingAB[i] = GetTypeFromString(parts[i]);
  }
  std::string missing;
  for (std::size_t i = 0; i < kTests; ++i) {
    // A fixed third test is B whatever the text says, and is never reported as missing.
    if (i == kThird && ThirdIsFixed()) {
      allTestingAB[i] = ABTestingType::B;
      continue;
    }
    if (allTestingAB[i] == ABTestingType::NONE) missing += std::to_string(i) + ";";
  }
  return missing;
}

void ABTestingManager::ReadReply(const FBDecode& decoded, const std::string& missing) {
  if (!hasArray) PreInitArray();
  const std::vector<std::string> parts = SplitParts(missing);
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const auto test = TestOf(parts[p]);
    if (!test) continue;
    if (*test == kThird && ThirdIsFixed()) {
      allTestingAB[*test] = ABTestingType::B;
      continue;
    }
    // The reply's key follows the position in the missing list, not the test index: for "0;2;"
    // test 0 is read from key 2 and test 2 from key 3. Skipped parts still use up a position, so
    // the list has to be the one the reply was made for.
    const std::string text = decoded.getString(static_cast<std::int32_t>(2 + p), "");
    ABTestingType type = GetTypeFromString(text);
    // A missing or unknown answer is settled by a local draw, so a listed test does not stay at
    // NONE.
    if (type == ABTestingType::NONE) type = GetTypeRandom(ABTestingRandomType::TYPE_50_50);
    allTestingAB[*test] = type;
  }
}

// Draws groups without a reply. Only the tests listed in missing are touched; the others keep
// their group.
void ABTestingManager::DoRandomTypeLocal(const std::string& missing) {
  if (!hasArray) PreInitArray();
  for (const std::string& part : SplitParts(missing)) {
    const auto test = TestOf(part);
    if (!test) continue;
    if (*test == kThird) {
      allTestingAB[*test] = ThirdIsFixed() ? ABTestingType::B : GetTypeRandom(ABTestingRandomType::TYPE_10_90);
    } else {
      allTestingAB[*test] = GetTypeRandom(ABTestingRandomType::TYPE_50_50);
    }
  }
}

// ---- country look-up ----

namespace VIrizuzu {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// Gives a code only for a JSON object whose countryCode is a string of two ASCII letters: "GB"
// passes, "GBR" does not, and "gb" comes back in lower case. Malformed or empty text parses to a
// discarded value, which is no object.
std::optional<std::string> AutoDetectCountry::CodeOfReply(std::string_view text) {
  const nlohmann::json doc = nlohmann::json::parse(Trimmed(text), nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  const auto it = doc.find("countryCode");
  // The type is checked first because get would throw on a number or null.
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  const std::string code = it->get<std::string>();
  if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return std::nullopt;
  return code;
}

}  // namespace VIrizuzu

// ---- cloud save ----

namespace DataNetworkTransfer {

std::int32_t HClient::SaveResult(std::int32_t code, const Bytes& reply) {
  if (code != 1 || reply.empty()) return SaveLoadResultCode::FAILED;
  FBDecode decoded;
  if (!decoded.decode(reply)) hm::LogWarning("cloud save: the reply does not decode");
  // A reply without the success key reads as -1 and so counts as FAILED, as does any value but 1.
  return decoded.getInt(HMKeys::HM_RESP_KEY_SUCCESS, -1) == 1 ? SaveLoadResultCode::SUCCESS
                                                              : SaveLoadResultCode::FAILED;
}

}  // namespace DataNetworkTransfer
