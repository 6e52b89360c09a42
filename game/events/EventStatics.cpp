/*
 * Holds the live event's definition, the mini-event settings and the skin-effect tables in static
 * fields, which start from built-in defaults and are overwritten from JSON. LoadConfigText and
 * LoadMonkeyEventConfig go key by key through ReadKey, so a missing or malformed value leaves the
 * earlier one in place. DoLoadAffectResourceConfig instead replaces whole tables and then has
 * RecordSkinEffects index them by effect name. LazyEventController is called after the event
 * definition is reloaded or reset. The form, code number and code name can also be saved to and
 * restored from preferences.
 */
#include "game/events/EventStatics.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/events/LazyEventController.h"
#include "game/online/BundleUtil.h"
#include "game/online/NetworkInfos.h"

namespace VIrizuzu {

using nlohmann::json;

namespace {

// Dereferences the result unchecked, so pass only real calendar dates.
std::int64_t DefaultTime(int year, int month, int day) { return *hm::DateToTicks(year, month, day); }

// Also runs while statics are being initialised, so NetworkInfos must be usable before main
// starts.
std::string DefaultFolder() { return NetworkInfos::Instance().CdnEventBundleOutputFolder; }

// A text's position is its skin number, so the leading empty text fills slot 0 and MGL's effect
// belongs to skin 1. The {0} stays in these paths, as defaults do not go through
// FilterStringByMyRule.
EventStatics::SkinTexts DefaultBodyEffects() {
  return {{"MGL", {"", "Guns/{0}/Skins/BodyEffects/EF_Noel_MGL"}},
          {"AC12", {"", "Guns/{0}/Skins/BodyEffects/EF_AS50_Halloween"}},
          {"Sound Breaker", {"", "Guns/{0}/Skins/BodyEffects/EF_Noel_SoundBreaker"}}};
}

// Two empty slots place these effects at skin 2.
EventStatics::SkinTexts DefaultBulletEffects() {
  return {{"MGL", {"", "", "Effects/EF_Bullet_MGL_Skin_2"}},
          {"Sound Breaker", {"", "", "Effects/EF_Bullet_SoundBreaker_Skin_2"}}};
}

// The node's text form without its double quotes.
std::string TextOf(const json& node) {
  // A string node is taken by value because dump() would escape its special characters.
  return EventStatics::StringReplace(node.is_string() ? node.get<std::string>() : node.dump());
}

// Takes an integer node or a string holding one, so 12 and "12" read alike. Fractions, other types
// and values outside 32 bits give nothing.
std::optional<std::int32_t> IntOf(const json& node) {
  if (node.is_number_integer()) {
    const auto v = node.get<std::int64_t>();
    // Checked in 64 bits before narrowing, so a large number is refused instead of wrapping.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (!node.is_string()) return std::nullopt;
  const std::string text = EventStatics::StringReplace(node.get<std::string>());
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "12a" fails on its tail, and from_chars itself refuses a
  // leading blank or plus sign.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void LogBadKey(std::string_view asset, std::string_view key) {
  hm::LogError(std::string(asset) + ": \"" + std::string(key) + "\" is malformed, the old value is kept");
}

// Reads `key` with `read` into `field` when present; a malformed value keeps the field.
template <class T, class Read>
void ReadKey(const json& doc, std::string_view asset, const char* key, T& field, Read read) {
  const auto it = doc.find(key);
  // Absence is not an error, so a document may carry just the values it changes.
  if (it == doc.end()) return;
  if (auto value = read(*it)) {
    field = std::move(*value);
  } else {
    LogBadKey(asset, key);
  }
}

std::optional<std::string> TextValue(const json& node) {
  // Numbers and booleans pass and become their text form; arrays, objects and null count as
  // malformed.
  if (node.is_structured() || node.is_null()) return std::nullopt;
  return TextOf(node);
}

std::optional<std::int64_t> TimeValue(const json& node) {
  if (node.is_structured() || node.is_null()) return std::nullopt;
  return EventStatics::ParseEventTime(TextOf(node));
}

bool IsPlainResourcePath(std::string_view path) {
  // An empty path is accepted because it stands for a skin without an effect.
  if (path.empty()) return true;
  // Refuses rooted paths and drive or scheme prefixes.
  if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The bound includes size() so that an empty part after a trailing separator ends the loop
  // normally; start then moves past the end.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
    // Compares whole parts: "Guns/../x" is refused, while "a..b" is an ordinary name.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Keeps empty parts and returns at least one: "a&" gives "a" and "", and text without the
// separator comes back whole.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string AfterLastSlash(std::string_view text) {
  // Text without a slash is returned unchanged.
  const std::size_t at = text.rfind('/');
  return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

void Record(std::string name, std::string_view gun, std::size_t skin) {
  if (name.empty()) return;
  // Values look like "MGL_1". A name recorded again takes the later gun and skin, so the order of
  // the loops in RecordSkinEffects decides ties.
  EventStatics::skinEffectDataInfo[std::move(name)] = std::string(gun) + "_" + std::to_string(skin);
}

// Builds the lookup from an effect's name to its gun and skin out of the tables loaded before. It
// adds to the existing lookup without clearing it, and the names composed here must match those of
// the effects they stand for.
void RecordSkinEffects() {
  for (const auto& [gun, skins] : EventStatics::FlameBulletInfo) {
    for (const std::int32_t s : skins) {
      // Only these two guns yield names from this table; entries for others are passed over.
      if (gun == "FlameThrower") Record("EF_Flame_" + std::to_string(s), gun, s);
      if (gun == "Sound Breaker") Record("EF_ShockWave_" + std::to_string(s), gun, s);
    }
  }
  for (const auto& [gun, texts] : EventStatics::SoundBreakerLightInfo) {
    // Starts at 1 because slot 0 is not recorded as a skin.
    for (std::size_t k = 1; k < texts.size(); ++k) {
      if (texts[k].empty()) continue;
      const std::string last = AfterLastSlash(texts[k]);
      // Cuts off anything from the first semicolon on; without one, find returns npos and the
      // whole name stays.
      Record(last.substr(0, last.find(';')), gun, k);
    }
  }
  for (const auto& [gun, skins] : EventStatics::TrailBulletInfo) {
    for (const std::int32_t s : skins) {
      const std::string name = "MyTrail_AS50_" + std::to_string(s);
      Record(name, gun, s);
      // Skin 6 has three trail names, the plain one and those ending in b and c, all leading to
      // the same skin.
      if (s == 6) {
        Record(name + "b", gun, s);
        Record(name + "c", gun, s);
      }
    }
  }
  for (const auto& [gun, skins] : EventStatics::CubeBulletInfo)
    for (const std::int32_t s : skins) Record("Mat_EF_AC13_" + std::to_string(s), gun, s);
  for (const auto& [gun, skins] : EventStatics::CifiEffectInfo)
    for (const std::int32_t s : skins) Record(std::to_string(s), gun, s);
  for (const auto& [gun, skins] : EventStatics::RingMaterialInfo)
    for (const std::int32_t s : skins) Record("IceFog 2_" + std::to_string(s), gun, s);
  // Both tables hold paths, of which only the last part is the name: the default MGL body path is
  // recorded as EF_Noel_MGL with the value MGL_1.
  for (const auto* map : {&EventStatics::BodyEffectInfo, &EventStatics::BulletEffectInfo}) {
    for (const auto& [gun, texts] : *map) {
      for (std::size_t k = 1; k < texts.size(); ++k) {
        if (!texts[k].empty()) Record(AfterLastSlash(texts[k]), gun, k);
      }
    }
  }
}

}  // namespace

// ResetToDefaults repeats the starting values of this block, so a change to one must be made in
// both.
std::int64_t EventStatics::s_mStartEventTime = DefaultTime(2017, 5, 29);
std::int64_t EventStatics::s_mEndEventTime = DefaultTime(2017, 6, 11);
std::string EventStatics::dynamicEventDataRootFolder = DefaultFolder();

const std::array<std::string_view, 5> EventStatics::staticTextLoadings = {
    "Boosters are vital in difficult missions.", "Upgrade armor to survive longer and kill them all!",
    "Finish all daily quests to earn gold bonus from HQ.", "Do main quests to rank up and unlock new guns.",
    "Weapon skins are much cooler and more powerful than the original ones."};

EventStatics::SkinList EventStatics::MaterialPathInfo;
EventStatics::SkinList EventStatics::FlameBulletInfo;
EventStatics::SkinTexts EventStatics::SoundBreakerLightInfo;
EventStatics::SkinList EventStatics::TrailBulletInfo;
EventStatics::SkinList EventStatics::CubeBulletInfo;
EventStatics::SkinList EventStatics::CifiEffectInfo;
EventStatics::SkinList EventStatics::RingMaterialInfo;
EventStatics::SkinTexts EventStatics::BodyEffectInfo = DefaultBodyEffects();
EventStatics::SkinTexts EventStatics::BulletEffectInfo = DefaultBulletEffects();
// The transparent comparator allows lookups by string_view without building a string.
std::map<std::string, std::string, std::less<>> EventStatics::skinEffectDataInfo;

// Puts the definition, the product lists and the effect tables back in memory; the saved
// preferences are not touched.
void EventStatics::ResetToDefaults() {
  Form = 1;
  currentEventCodeName = "memorialday2017";
  currentEventLogName = "MemorialDay2017";
  currentEventCodeNumer = 0;
  s_mStartEventTime = DefaultTime(2017, 5, 29);
  s_mEndEventTime = DefaultTime(2017, 6, 11);
  dynamicEventDataRootFolder = DefaultFolder();
  iapInfos.clear();
  monkeyEvtIapInfos.clear();
  dynamicIapInfos.clear();
  MaterialPathInfo.clear();
  FlameBulletInfo.clear();
  SoundBreakerLightInfo.clear();
  TrailBulletInfo.clear();
  CubeBulletInfo.clear();
  CifiEffectInfo.clear();
  RingMaterialInfo.clear();
  BodyEffectInfo = DefaultBodyEffects();
  BulletEffectInfo = DefaultBulletEffects();
  skinEffectDataInfo.clear();
  currentMonkeyEventLogName.clear();
  currentMonkeyEventCodeNumer = 0;
  monkeyEventGunName.clear();
  monkeyEventSkinId = 0;
  // The same colour as YELLOW in GetColorFromName.
  monkeyEventSkinColor = {1, 0.92156863f, 0.015686275f, 1};
  monkeyEventSkinScale = {0.35f, 0.35f, 0.35f};
  monkeyEventSkinName.clear();
  monkeyEventSkinNameSize = 110;
  monkeyEventSkinNamePosition = 160;
  miniEventInfos.clear();
  // Called last, when the fields above already hold their defaults, so nothing is worked out from
  // the outgoing event.
  LazyEventController::ComputeKeys();
}

// ---- reading ----

std::optional<std::int64_t> EventStatics::ParseEventTime(std::string_view t) {
  // dd/MM/yyyy hh:mm:ss, every field its exact width
  static constexpr std::string_view kShape = "00/00/0000 00:00:00";
  // The length test makes every fixed position used below valid.
  if (t.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(t[i])) != 0;
    // A 0 in the shape stands for any digit, and other characters must match exactly, so "1/6/2017
    // 1:00:00" is refused for its missing zeros.
    if (kShape[i] == '0' ? !digit : t[i] != kShape[i]) return std::nullopt;
  }
  // Needs no checks of its own, since the shape test has already proved these positions to be
  // digits.
  const auto num = [&](std::size_t at, std::size_t len) {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (t[i] - '0');
    return v;
  };
  int hour = num(11, 2);
  // Hours run from 1 to 12 with no half-day mark and 12 counts as 0, so "12:30:00" is half past
  // midnight and "13:00:00" is refused.
  if (hour < 1 || hour > 12) return std::nullopt;
  if (hour == 12) hour = 0;
  const int minute = num(14, 2), second = num(17, 2);
  if (minute > 59 || second > 59) return std::nullopt;
  // The text has the day first while DateToTicks takes the year first. Its empty result is passed
  // on to the caller.
  return hm::DateToTicks(num(6, 4), num(3, 2), num(0, 2), hour, minute, second);
}

void EventStatics::LoadConfig(hm::AssetBundle* bundle) {
  // A missing bundle or asset leaves the current definition alone without logging.
  if (!bundle) return;
  const auto text = bundle->LoadText("eventConfigs");
  if (!text) return;
  LoadConfigText(*text);
}

void EventStatics::LoadConfigText(std::string_view text) {
  // With exceptions turned off, broken JSON gives a discarded value, which is no object either, so
  // the test below covers both cases.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    hm::LogError("eventConfigs: not a JSON object, the event definition is kept");
    return;
  }
  constexpr std::string_view kAsset = "eventConfigs";
  // Each key stands alone: a malformed one is logged and the others still apply, so the result can
  // mix new values with old ones.
  ReadKey(doc, kAsset, "FORM", Form, IntOf);
  ReadKey(doc, kAsset, "TIME_START", s_mStartEventTime, TimeValue);
  ReadKey(doc, kAsset, "TIME_END", s_mEndEventTime, TimeValue);
  ReadKey(doc, kAsset, "CRT_EVT_CODENAME", currentEventCodeName, TextValue);
  ReadKey(doc, kAsset, "CRT_EVT_LOGNAME", currentEventLogName, TextValue);
  ReadKey(doc, kAsset, "CRT_EVT_CODENUMBER", currentEventCodeNumer, IntOf);
  ReadKey(doc, kAsset, "FOLDER_DATAEVENT", dynamicEventDataRootFolder, [](const json& node) {
    auto folder = TextValue(node);
    // A blank folder keeps the previous one without a complaint.
    if (folder && std::all_of(folder->begin(), folder->end(), [](unsigned char c) { return std::isspace(c); }))
      return std::optional<std::string>(dynamicEventDataRootFolder);
    return folder;
  });
  // Has to follow the reads above so that the controller sees the new definition.
  LazyEventController::ReInitAllStaticVariables();
}

void EventStatics::LoadConfigResourceAffects(hm::AssetBundle* bundle) {
  if (!bundle) return;
  const auto text = bundle->LoadText("eventAffectResource");
  // Without this asset the effect tables stay as they are.
  if (!text) return;
  DoLoadAffectResourceConfig(*text);
}

void EventStatics::LoadSomethingPrerequisites() {
  std::optional<std::string> text;
  if (BundleUtil::firstBundle) text = BundleUtil::firstBundle->LoadText("eventAffectResource");
  // The built-in copy is used only if the first bundle is absent or lacks the asset. An empty text
  // in the bundle does not fall back to it; it is simply not parsed.
  if (!text) text = hm::Resources::LoadText("DataEvents/eventAffectResource");
  if (text && !text->empty()) DoLoadAffectResourceConfig(*text);
  BundleUtil::LoadSkinConfig(true);
  BundleUtil::LoadResourceString();
}

// Returns false only if the text is no JSON object. Missing keys are logged at most, and the
// result is still true.
bool EventStatics::DoLoadAffectResourceConfig(std::string_view rawJson) {
  const json doc = json::parse(rawJson, nullptr, false);
  if (!doc.is_object()) {
    hm::LogError("eventAffectResource: not a JSON object, the skin-effect maps are kept");
    return false;
  }
  const auto lists = [&](const char* key, SkinList& map) {
    const auto it = doc.find(key);
    // A missing key leaves its table as it was.
    if (it == doc.end()) return LogBadKey("eventAffectResource", key);
    // Replaces the table instead of merging, so guns absent from the document lose their entries.
    // A value that is not an array empties the table.
    map = ConvertStringToDictionaryStringListInt(*it);
  };
  // The optional flag only silences the log; a missing key keeps the table either way.
  const auto texts = [&](const char* key, SkinTexts& map, bool optional) {
    const auto it = doc.find(key);
    if (it == doc.end()) {
      if (!optional) LogBadKey("eventAffectResource", key);
      return;
    }
    map = ConvertStringToDictionaryStringArrayString(*it);
  };
  lists("MATERIAL_PATHINFOS", MaterialPathInfo);
  lists("FLAME_BULLET_INFOS", FlameBulletInfo);
  texts("SOUNDBREAKER_LIGHT", SoundBreakerLightInfo, true);
  lists("TRAIL_BULLET_INFOS", TrailBulletInfo);
  lists("CUBE_BULLET_INFOS", CubeBulletInfo);
  lists("CIFI_EFFECT_INFOS", CifiEffectInfo);
  lists("RING_MATERIAL_INFOS", RingMaterialInfo);
  texts("BODY_EFFECT_INFOS", BodyEffectInfo, false);
  texts("BULLET_EFFECT_INFOS", BulletEffectInfo, false);
  // Must come after all tables are in place, since it reads them, including defaults kept for
  // missing keys.
  RecordSkinEffects();
  return true;
}

void EventStatics::LoadMonkeyEventConfig(const json& content) {
  // Nothing is changed unless the content is an object; after that each key is taken or refused
  // separately.
  if (!content.is_object()) {
    hm::LogError("mini events: the definition is not a JSON object, it is kept");
    return;
  }
  constexpr std::string_view kAsset = "mini events";
  ReadKey(content, kAsset, "MONKEY_EVENT_LOG_NAME", currentMonkeyEventLogName,
          [](const json& n) { return n.is_null() ? std::nullopt : std::optional<std::string>(n.dump()); });
  ReadKey(content, kAsset, "MONKEY_EVENT_CODE_NUMBER", currentMonkeyEventCodeNumer, IntOf);
  hm::LogInfo("LOAD CONFIG MONKEY CODE NUMBER : " + std::to_string(currentMonkeyEventCodeNumer));
  ReadKey(content, kAsset, "MONKEY_EVENT_GUN_NAME", monkeyEventGunName, TextValue);
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_ID", monkeyEventSkinId, IntOf);
  // An unknown colour name is not malformed: GetColorFromName turns it into white, which replaces
  // the old colour.
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_COLOR_NAME", monkeyEventSkinColor, [](const json& n) {
    const auto name = TextValue(n);
    return name ? std::optional<hm::Color>(GetColorFromName(*name)) : std::nullopt;
  });
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_SCALE", monkeyEventSkinScale, [](const json& n) {
    // Needs exactly three JSON numbers; numbers written as strings are refused, unlike in the
    // integer fields.
    if (!n.is_array() || n.size() != 3 || !std::all_of(n.begin(), n.end(), [](const json& v) { return v.is_number(); }))
      return std::optional<hm::Vector3>();
    return std::optional<hm::Vector3>(hm::Vector3{n[0].get<float>(), n[1].get<float>(), n[2].get<float>()});
  });
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_NAME", monkeyEventSkinName, TextValue);
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_NAME_SIZE", monkeyEventSkinNameSize, IntOf);
  ReadKey(content, kAsset, "MONKEY_EVENT_SKIN_NAME_POS", monkeyEventSkinNamePosition, IntOf);
  // Only a value that is not an array keeps the old list. Malformed products inside an array are
  // skipped by the converter, so the new list may be shorter or even empty.
  ReadKey(content, kAsset, "MONKEY_EVENT_IAP_PRODUCTS", monkeyEvtIapInfos, [](const json& n) {
    return n.is_array() ? std::optional(ConvertStringToListEventIAPInfo(n, false)) : std::nullopt;
  });
  // The same rule holds for weeks: a bad one is left out and the rest replace the old list.
  ReadKey(content, kAsset, "MINI_EVENT_INFO", miniEventInfos, [](const json& n) {
    return n.is_array() ? std::optional(ConvertStringToListEventTicketInfo(n)) : std::nullopt;
  });
}

void EventStatics::LoadDefaultConfigFromDB() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  // The HasKey tests let a value that was never saved keep its present setting instead of a store
  // default.
  if (prefs.HasKey("crtEvtForm")) Form = prefs.GetInt("crtEvtForm");
  if (prefs.HasKey("crtEvtCodeNumber")) currentEventCodeNumer = prefs.GetInt("crtEvtCodeNumber");
  if (prefs.HasKey("crtEvtCodeName")) currentEventCodeName = prefs.GetString("crtEvtCodeName");
}

// Writes the three values LoadDefaultConfigFromDB reads, under the same keys; times, folder and
// products are not saved.
void EventStatics::SaveEventStaticInfoDB() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  prefs.SetInt("crtEvtForm", Form);
  prefs.SetInt("crtEvtCodeNumber", currentEventCodeNumer);
  prefs.SetString("crtEvtCodeName", currentEventCodeName);
}

// ---- products ----

const EventBundleIAPInfo* EventStatics::GetIAPProduct(std::string_view askIap) {
  // The live event's list comes first, so it wins if both hold the same id. The returned pointer
  // leads into the list and is lost once that list is reloaded or cleared.
  for (const auto* list : {&iapInfos, &monkeyEvtIapInfos}) {
    for (const EventBundleIAPInfo& info : *list)
      if (info.iap == askIap) return &info;
  }
  return nullptr;
}

const EventBundleIAPInfoLite* EventStatics::GetIAPDynamicProduct(std::string_view askIap) {
  // The pointer is valid only while dynamicIapInfos stays unchanged.
  for (const EventBundleIAPInfoLite& info : dynamicIapInfos)
    if (info.iap == askIap) return &info;
  return nullptr;
}

std::optional<std::vector<std::string>> EventStatics::GetListStringOfIAPInfos() {
  // No products gives an empty optional, not an empty list. The mini events' products are not
  // included.
  if (iapInfos.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const EventBundleIAPInfo& info : iapInfos) ids.push_back(info.iap);
  return ids;
}

// ---- converters ----

std::vector<EventBundleIAPInfo> EventStatics::ConvertStringToListEventIAPInfo(const json& node, bool printDebug) {
  std::vector<EventBundleIAPInfo> out;
  if (!node.is_array()) return out;
  for (const json& item : node) {
    // Each contains test must come before the index operator, which on a const node requires the
    // key to exist.
    const auto index = item.is_object() && item.contains("index") ? IntOf(item["index"]) : std::nullopt;
    const auto value = item.is_object() && item.contains("value") ? IntOf(item["value"]) : std::nullopt;
    // A present index proves that the item is an object, so the remaining keys can be tested
    // directly. The price must be a JSON number, while index and value may also be strings.
    if (!index || !value || !item.contains("iap") || !item.contains("price") || !item["price"].is_number() ||
        !item.contains("type")) {
      hm::LogError("event products: a malformed product is skipped");
      continue;
    }
    EventBundleIAPInfo info{*index, TextOf(item["iap"]), item["price"].get<float>(), TextOf(item["type"]), *value};
    if (printDebug) hm::LogInfo("Key " + info.iap + " : " + std::to_string(info.price));
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<EventBundleIAPInfoLite> EventStatics::ConvertStringToListEventIAPInfoLite(const json& node) {
  std::vector<EventBundleIAPInfoLite> out;
  if (!node.is_array()) return out;
  for (const json& item : node) {
    if (!item.is_object()) continue;
    hm::LogInfo("Key " + (item.contains("key") ? TextOf(item["key"]) : std::string()) + " : ");
    const auto index = item.contains("index") ? IntOf(item["index"]) : std::nullopt;
    if (!index || !item.contains("newiap")) {
      hm::LogError("event products: a malformed short product is skipped");
      continue;
    }
    // An index of -1 leaves the product out without an error.
    if (*index == -1) continue;
    out.push_back({*index, TextOf(item["newiap"])});
  }
  return out;
}

std::vector<MiniEventInfo> EventStatics::ConvertStringToListEventTicketInfo(const json& node) {
  std::vector<MiniEventInfo> out;
  if (!node.is_array()) return out;
  // The order is tied to the constructor call below, which takes v[0] to v[6] by position; a new
  // key must be added in both places.
  static constexpr const char* kKeys[] = {"week",     "form",  "gameplay",        "ticketperday",
                                          "maxtimebuy", "price", "ticketonetimebuy"};
  for (const json& item : node) {
    std::array<std::int32_t, 7> v{};
    bool ok = item.is_object();
    // Stops at the first missing or malformed number, and the whole week is then dropped.
    for (std::size_t i = 0; ok && i < v.size(); ++i) {
      const auto n = item.contains(kKeys[i]) ? IntOf(item[kKeys[i]]) : std::nullopt;
      ok = n.has_value();
      if (ok) v[i] = *n;
    }
    if (!ok) {
      hm::LogError("mini events: a malformed week is skipped");
      continue;
    }
    out.emplace_back(static_cast<MiniEventWeek>(v[0]), static_cast<MiniEventForm>(v[1]),
                     static_cast<MiniEventGameplay>(v[2]), v[3], v[4], v[5], v[6]);
  }
  return out;
}

EventStatics::SkinList EventStatics::ConvertStringToDictionaryStringListInt(const json& node) {
  SkinList out;
  if (!node.is_array()) return out;
  for (const json& item : node) {
    // An entry of the wrong shape is skipped without a log line.
    if (!item.is_object() || !item.contains("key") || !item.contains("value") || !item["value"].is_array()) continue;
    std::vector<std::int32_t> skins;
    // Values that are not integers are dropped, which is harmless to the others because skins are
    // listed by number here, not by position.
    for (const json& v : item["value"])
      if (const auto n = IntOf(v)) skins.push_back(*n);
    // If a key appears twice, the later entry wins.
    out[TextOf(item["key"])] = std::move(skins);
  }
  return out;
}

EventStatics::SkinTexts EventStatics::ConvertStringToDictionaryStringArrayString(const json& node) {
  SkinTexts out;
  if (!node.is_array()) return out;
  for (const json& item : node) {
    if (!item.is_object() || !item.contains("key") || !item.contains("value") || !item["value"].is_array()) continue;
    std::vector<std::string> texts;
    // A value that is not a string becomes an empty text instead of being dropped, because
    // position is the skin number and removing one would shift all later skins.
    for (const json& v : item["value"]) texts.push_back(FilterStringByMyRule(v.is_string() ? v.get<std::string>() : ""));
    out[TextOf(item["key"])] = std::move(texts);
  }
  return out;
}

// ---- text helpers ----

std::string EventStatics::GunFolderName(std::string_view picName) {
  // Our gun folders are named by the picture name without blanks ("Sound Breaker" in SoundBreaker).
  std::string folder;
  for (const char c : picName)
    if (c != ' ') folder += c;
  return folder;
}

std::string EventStatics::FilterStringByMyRule(std::string_view str) {
  // The word "empty" marks a skin without an effect and becomes a blank slot.
  if (str == "empty") return {};
  std::string result(str);
  // A name with more than one '&' is kept whole, and checked like any other.
  if (const auto parts = Split(str, '&'); parts.size() == 2) {
    result = parts[0];
    const std::string folder = GunFolderName(parts[1]);
    // The search resumes after the inserted folder, so a folder name that itself held {0} could
    // not make the loop endless.
    for (std::size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at + folder.size()))
      result.replace(at, 3, folder);
  }
  // Checked after the replacement, so the gun's part of the text is covered as well. A refused
  // path becomes blank and keeps its slot.
  if (!IsPlainResourcePath(result)) {
    hm::LogError("eventAffectResource: \"" + result + "\" is not a resource name, left out");
    return {};
  }
  return result;
}

hm::Color EventStatics::GetColorFromName(std::string_view name) {
  static const std::map<std::string_view, hm::Color> kColors = {
      {"BLUE", {0, 0, 1, 1}},    {"CYAN", {0, 1, 1, 1}},      {"MAGENTA", {1, 0, 1, 1}},
      {"BLACK", {0, 0, 0, 1}},   {"RED", {1, 0, 0, 1}},       {"WHITE", {1, 1, 1, 1}},
      {"GREEN", {0, 1, 0, 1}},   {"GREY", {0.5f, 0.5f, 0.5f, 1}}, {"GRAY", {0.5f, 0.5f, 0.5f, 1}},
      {"YELLOW", {1, 0.92156863f, 0.015686275f, 1}}};
  // Names match in upper case only; "red" finds nothing and gives white.
  const auto it = kColors.find(name);
  return it == kColors.end() ? hm::Color::White() : it->second;
}

hm::Color EventStatics::GetColorFromComplexStr(std::string_view r, std::string_view g, std::string_view b) {
  // Each part is a fraction as GetFloat reads it, such as "128/255", and alpha is fixed at 1.
  return {GetFloat(r), GetFloat(g), GetFloat(b), 1};
}

float EventStatics::GetFloat(std::string_view str) {
  // Split returns copies, so the temporary text it reads may go away after this line.
  const auto parts = Split(StringReplace(str), '/');
  // A plain number without a slash gives 0, not its value; "1/2" gives 0.5, and parts after the
  // second are ignored.
  if (parts.size() < 2) return 0;
  float a = 0, b = 0;
  const auto parse = [](const std::string& s, float& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
  };
  // Both parts must be numbers through to their last character, and a zero divisor gives 0 instead
  // of infinity.
  if (!parse(parts[0], a) || !parse(parts[1], b) || b == 0) return 0;
  return a / b;
}

std::string EventStatics::StringReplace(std::string_view str) {
  std::string out;
  // Removes double quotes anywhere in the text, not just at its ends.
  for (const char c : str)
    if (c != '"') out += c;
  return out;
}

}  // namespace VIrizuzu
