/*
 * Looks up texts in the player's language, fills values into their placeholders and prepares text
 * for line breaking. Look-ups by id try the main text table first and the downloaded one second,
 * and ParseString passes the text it gets through FormatComposite. HeldText keeps one resolved
 * text for repeated reads and refreshes it when the language or a source table changes. The
 * line-break functions share one condition, so marks are inserted, split at, given no width and
 * removed under the same rule.
 */
#include "game/config/util/HUtilText.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"

namespace HUtil {
namespace {

using VIrizuzu::ConfigManager;
using VIrizuzu::ResourceStringConfig;

// An id found in neither table gives null, which GetString and GetLogString turn into "E:" and the
// id, so a missing text can be traced to its number.
std::shared_ptr<ResourceStringConfig> FindText(int32_t id, bool forceFromCDNOnly) {
  ConfigManager& registry = ConfigManager::instance();
  std::shared_ptr<ResourceStringConfig> row;
  if (!forceFromCDNOnly) row = registry.configResourceString()->GetConfigByID(id);
  if (!row) row = registry.configResourceString_CDN()->GetConfigByID(id);
  return row;
}

std::string MissingText(int32_t id) { return "E:" + std::to_string(id); }

std::string ReplaceEscapedBreaks(std::string text) {
  // The table text holds a backslash and an n as two characters; they become one line feed, and
  // the search goes on behind it.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

// The byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The text cut into whole UTF-8 sequences.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    // A sequence cut off at the end of the text is shortened to what is left: a lead byte claiming
    // three bytes with one left gives a one-byte piece. The pieces are views, so the text must
    // outlive them.
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

bool InMapLang(std::string_view character) {
  static const std::vector<std::string_view> kMapLang = Characters(mapLang);
  return std::find(kMapLang.begin(), kMapLang.end(), character) != kMapLang.end();
}

bool BreakMarksApply() {
  // Evaluated on each call, so a text marked by AutoBreakingLine must be trimmed while the
  // condition still holds, or TrimText leaves its marks in.
  return ConfigManager::instance().HasSystem() && IsStpdLang(CurrentLanguage());
}

std::string FormatValue(const FormatArg& arg) {
  if (const auto* s = std::get_if<std::string>(&arg)) return *s;
  if (const auto* i = std::get_if<int64_t>(&arg)) return std::to_string(*i);
  return GFramework::FloatToGeneralText(static_cast<float>(std::get<double>(arg)));
}

// Parses "n" or "n,width" (the part between braces before any ':'); false when malformed.
bool ParsePlaceholder(std::string_view spec, size_t& index, int& width) {
  // What follows ':' is cut off and has no effect, so "0:N2" reads as index 0.
  spec = spec.substr(0, spec.find(':'));
  const size_t comma = spec.find(',');
  const std::string_view number = spec.substr(0, comma);
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
  // The whole part must be digits: "0a" leaves a rest, and "-1" fails because from_chars takes no
  // sign for an unsigned index.
  if (ec != std::errc() || end != number.data() + number.size() || number.empty()) return false;
  width = 0;
  if (comma == std::string_view::npos) return true;
  std::string_view w = spec.substr(comma + 1);
  while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
  auto [wend, wec] = std::from_chars(w.data(), w.data() + w.size(), width);
  return wec == std::errc() && wend == w.data() + w.size() && !w.empty();
}

std::string Pad(std::string value, int width) {
  const size_t size = value.size();
  const size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
  if (size >= wanted) return value;
  // A positive width aligns right and a negative one left: "7" becomes "  7" for 3 and "7  " for
  // -3.
  return width > 0 ? std::string(wanted - size, ' ') + value : value + std::string(wanted - size, ' ');
}

}  // namespace

Country_Use_Lang CurrentLanguage() {
  return static_cast<Country_Use_Lang>(ConfigManager::instance().LangUseByCountry());
}

std::string GetString(int32_t id, bool forceFromCDNOnly) {
  const auto row = FindText(id, forceFromCDNOnly);
  if (!row) return MissingText(id);
  const Country_Use_Lang lang = CurrentLanguage();
  if (lang == Country_Use_Lang::JP) return ReplaceEscapedBreaks(row->Japanese);
  return row->TextOf(lang);
}

// A source is a table's address with its revision, so both a replaced table and one changed in
// place cause a refresh. If the main table lacks the row, the downloaded table is watched as well;
// an id missing from both thus shows its "E:" text until either source changes. The returned
// reference points into this object, and its content changes with a later refresh.
const std::string& HeldText::Get() {
  ConfigManager& registry = ConfigManager::instance();
  const auto source = [](const VIrizuzu::ConfigResourceString* table) { return Source{table, table ? table->revision() : 0}; };
  const int lang = registry.LangUseByCountry();
  const VIrizuzu::ConfigResourceString* main = registry.configResourceStringInPlace();
  // The downloaded texts are asked for only when the main table lacks the row, as GetString does.
  const bool same = held_ && lang == lang_ && source(main) == main_ &&
                    (!fromCdn_ || source(registry.configResourceString_CDNInPlace()) == cdn_);
  if (same) return text_;
  main_ = source(main);
  fromCdn_ = !main->GetConfigByID(id_);
  cdn_ = fromCdn_ ? source(registry.configResourceString_CDNInPlace()) : Source{};
  lang_ = lang;
  text_ = GetString(id_);
  held_ = true;
  return text_;
}

std::string GetString(std::string_view text, bool forceLang) {
  return ConfigManager::instance().configLocalizeStatic()->GetCurLocalizeText(
      std::string(text), forceLang, Country_Use_Lang::None);
}

// Takes the English text whatever the player's language, so log lines don't vary with it.
std::string GetLogString(int32_t id) {
  const auto row = FindText(id, false);
  return row ? row->English : MissingText(id);
}

// Works in one pass: "{0}: {1,3}" with "HP" and 7 gives "HP:   7". Inserted values are not scanned
// again, so braces inside a value stay as they are.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& myParams) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested first, so "{{0}}" gives "{0}" and is not taken for a placeholder.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;  // "{{" or "}}"
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    size_t index = 0;
    int width = 0;
    if (close == std::string_view::npos ||
        !ParsePlaceholder(format.substr(i + 1, close - i - 1), index, width)) {
      // Only the brace itself is copied and the scan goes on right behind it, so in "{a {0}" the
      // later {0} is still filled.
      out += c;  // not a placeholder: shown as written
      continue;
    }
    if (index >= myParams.size()) {
      hm::LogWarning("ParseString: no value for {" + std::to_string(index) + "} in \"" +
                     std::string(format) + "\"");
      // The placeholder stays visible in the text instead of the call failing, as for "{2}" with
      // two values.
      out.append(format.substr(i, close - i + 1));
    } else {
      out += Pad(FormatValue(myParams[index]), width);
    }
    i = close;
  }
  return out;
}

std::string ParseString(int32_t strId, const std::vector<FormatArg>& myParams, bool forceFromCDNOnly) {
  return FormatComposite(GetString(strId, forceFromCDNOnly), myParams);
}

Country_Use_Lang GetLangCountryByCode(std::string_view code) {
  static const std::unordered_map<std::string_view, Country_Use_Lang> kCodes = {
      {"TH", Country_Use_Lang::TH},       {"ES", Country_Use_Lang::ES},
      {"TR", Country_Use_Lang::TUR},      {"BR", Country_Use_Lang::BRA_POR},
      {"PT", Country_Use_Lang::BRA_POR},  {"KR", Country_Use_Lang::KR},
      {"DE", Country_Use_Lang::DE},       {"JP", Country_Use_Lang::JP},
      {"ID", Country_Use_Lang::ID},       {"VN", Country_Use_Lang::VN},
      {"IT", Country_Use_Lang::IT},       {"RU", Country_Use_Lang::RU},
      {"FR", Country_Use_Lang::FR},       {"CNT", Country_Use_Lang::CNT},
      {"CNS", Country_Use_Lang::CNS},     {"CN", Country_Use_Lang::CNS},
  };
  // Codes must match exactly, case included: "th" is not found and gives US.
  const auto it = kCodes.find(code);
  return it == kCodes.end() ? Country_Use_Lang::US : it->second;
}

std::string GetNameCountryByCode(std::string_view code) {
  static const std::unordered_map<std::string_view, std::string_view> kNames = {
      {"TH", "Thai"},          {"TR", "Turkish"},     {"TUR", "Turkish"},
      {"ES", "Spanish"},       {"BR", "Portuguese"},  {"PT", "Portuguese"},
      {"BRA_POR", "Portuguese"}, {"KR", "Korean"},    {"DE", "German"},
      {"JP", "Japanese"},      {"ID", "Indonesian"},  {"VN", "Vietnamese"},
      {"IT", "Italian"},       {"RU", "Russian"},     {"FR", "French"},
      {"CNT", "Chinese (T)"},  {"CNS", "Chinese (S)"}, {"CN", "Chinese (S)"},
  };
  const auto it = kNames.find(code);
  return std::string(it == kNames.end() ? std::string_view("English") : it->second);
}

// The result refers to one of the two arguments, so both must outlive it; a temporary passed in is
// gone at the end of the calling expression.
const std::shared_ptr<const hm::Font>& GetCurFontByLang(const std::shared_ptr<const hm::Font>& trueTypFont,
                                                        const std::shared_ptr<const hm::Font>& trueTypFontThai) {
  return CurrentLanguage() == Country_Use_Lang::TH ? trueTypFontThai : trueTypFont;
}

bool IsStpdLang(Country_Use_Lang lang) {
  return lang == Country_Use_Lang::JP || lang == Country_Use_Lang::TH ||
         lang == Country_Use_Lang::CNS || lang == Country_Use_Lang::CNT;
}

// Puts a mark before each character except the first and those in mapLang. Writing the mark as |,
// "ABXC" becomes "A|BX|C" when only X is in mapLang. Going by whole UTF-8 sequences keeps a mark
// from splitting a character's bytes.
std::string AutoBreakingLine(std::string_view text) {
  if (!BreakMarksApply()) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  bool first = true;
  for (std::string_view character : Characters(text)) {
    if (!first && !InMapLang(character)) out += SPEC_SLIT_CHAR;
    out.append(character);
    first = false;
  }
  return out;
}

char GetSplitChar() { return BreakMarksApply() ? SPEC_SLIT_CHAR : ' '; }

float GlyphWidth(char32_t c, float width) {
  return c == static_cast<char32_t>(SPEC_SLIT_CHAR) && BreakMarksApply() ? 0.0f : width;
}

// Blanks at the ends stay; only break marks are removed, wherever they stand, which undoes
// AutoBreakingLine for a text that held no marks before.
std::string TrimText(std::string_view text) {
  std::string out(text);
  if (BreakMarksApply()) std::erase(out, SPEC_SLIT_CHAR);
  return out;
}

}  // namespace HUtil
