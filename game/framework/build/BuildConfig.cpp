/*
 * Turns an XML text into a map of per-store settings plus the key of the active store. Loading
 * first restores the defaults, then parses, then copies each store element over its map entry, and
 * only at the end chooses the active key. The small typed readers throw on a missing element or
 * bad text, and the text form of LoadConfig catches that, logs it and falls back to the Google
 * key.
 */
#include "game/framework/build/BuildConfig.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/framework/util/Utils.h"

namespace {

constexpr const char* kGoogle = "GOOGLE";

// Only absence throws; an element that is present but blank passes as an empty string.
std::string Required(const pugi::xml_node& store, const char* element) {
  const auto node = store.child(element);
  if (!node) throw std::runtime_error(std::string("missing element ") + element);
  return node.text().get();
}

bool Bool(const pugi::xml_node& store, const char* element) {
  const std::string text = Required(store, element);
  std::string t;
  for (const char c : text) {
    // Drops whitespace anywhere in the text and lower-cases ASCII letters without the locale, so "
    // True\n" is read as "true".
    if (c != ' ' && (c < '\t' || c > '\r')) t += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (t == "true") return true;
  if (t == "false") return false;
  throw std::runtime_error(std::string("not a boolean in ") + element + ": '" + text + "'");
}

std::int32_t Int(const pugi::xml_node& store, const char* element) {
  const std::string text = Required(store, element);
  const auto v = GFramework::Utils::ParseInt32(text);
  if (!v) throw std::runtime_error(std::string("not a number in ") + element + ": '" + text + "'");
  return *v;
}

std::uint32_t UInt(const pugi::xml_node& store, const char* element) {
  const std::string text = Required(store, element);
  std::size_t used = 0;
  unsigned long long v = 0;
  try {
    v = std::stoull(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoull stops at the first character it can't use and accepts a minus sign by wrapping, so both
  // are checked here: "12x" has used 2 of size 3 and is refused. The test for used == 0 comes
  // first because front() must not run on an empty text.
  if (used == 0 || used != text.size() || text.front() == '-' || v > UINT32_MAX)
    throw std::runtime_error(std::string("not a number in ") + element + ": '" + text + "'");
  return static_cast<std::uint32_t>(v);
}

// Assigns field by field, so a throw midway leaves the earlier fields of this store already
// replaced.
void ReadStore(const pugi::xml_node& s, ConfigStore& c) {
  c.bundleIdentifier = Required(s, "bundle_identifier");
  c.bundleVersion = Required(s, "bundle_version");
  c.bundleVersionCode = Required(s, "bundle_version_code");
  c.buildName = Required(s, "apk_name");
  c.buildVersion = Required(s, "build_version");
  c.deviceFilter = UInt(s, "device_filter");
  c.isDebug = Bool(s, "is_debug");
  c.timeStamp = Required(s, "time_stamp");
  c.isGoldSpin = Bool(s, "is_goldspin");
  c.isRateInStore = Bool(s, "is_rateinstore");
  c.linkRateInStore = Required(s, "linkrateinstore");
  c.idFanpapeFacebook = Required(s, "idfanpapefacebook");
  c.isTapjoy = Bool(s, "is_tapjoy");
  c.defaultLanguage = Int(s, "defaultlanguage");
  c.isChoiseLanguage = Bool(s, "ischoiselanguage");
  // These two elements may be absent; the entry then keeps the value it already had.
  if (s.child("split_build")) c.splitBuild = Int(s, "split_build");
  if (s.child("low_res")) c.isLowRes = Int(s, "low_res");
}

}  // namespace

void BuildConfig::Reset() {
  dicConfigStore.clear();
  // Both entries must exist before any read: Current() uses at(), which throws when the active key
  // is not in the map.
  dicConfigStore[kGoogle] = ConfigStore{};
  dicConfigStore["IOS"] = ConfigStore{};
  currentConfigStore = kGoogle;
}

void BuildConfig::Read(const pugi::xml_document& doc) {
  const auto root = doc.document_element();
  std::string curStore;
  ReadDataField(doc, "curstore", curStore);
  for (const auto store : root.children("store")) {
    const std::string id = Required(store, "ID");
    // An unknown ID adds a new entry, while a repeated ID writes over the same one.
    ReadStore(store, dicConfigStore[id]);
  }
  // A curstore naming no entry is ignored, which leaves the key that Reset() chose.
  if (dicConfigStore.contains(curStore)) currentConfigStore = curStore;
}

void BuildConfig::LoadConfig(std::string_view xmlText, std::string_view name) {
  Reset();
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(xmlText.data(), xmlText.size());
  try {
    // A parse failure is thrown so that it shares the logging and fallback below with the errors
    // from Read().
    if (!parsed) throw std::runtime_error(parsed.description());
    Read(doc);
  } catch (const std::exception& e) {
    hm::LogError("Fail to read configuration file: " + std::string(name));
    hm::LogError(e.what());
    currentConfigStore = kGoogle;
  }
}

void BuildConfig::LoadConfig(const std::filesystem::path& filePath) {
  // Needed although the overload below resets as well: the early return for an unopened file never
  // reaches that one.
  Reset();
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  LoadConfig(text.str(), filePath.string());
}

void BuildConfig::ReadDataField(const pugi::xml_document& xmlDoc, std::string_view fieldName, std::string& sResult) {
  // The view may lack a terminating zero, so it is copied into a string before its C pointer is
  // passed on.
  const auto node = xmlDoc.document_element().child(std::string(fieldName).c_str());
  if (!node) {
    hm::LogError("Field " + std::string(fieldName) + " not found!");
    return;
  }
  sResult = node.text().get();
}
