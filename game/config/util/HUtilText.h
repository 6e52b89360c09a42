#pragma once
// Localised texts: texts by id and by English wording in the player's language, language codes, the
// font by language, and the break marks of the languages written without blanks between words.
// The player's language and the title-screen state come from ConfigManager's context.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/framework/util/CountryUseLang.h"

namespace hm {
class Font;
}

namespace HUtil {

using VIrizuzu::Country_Use_Lang;

// Characters that never take a break mark before them (so they stay on the previous one's line).
inline constexpr std::string_view mapLang =
    "\u3002\uFF0C\uFF1A\uFF01\uFF1F?\?\?[]/-%0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char SPEC_SLIT_CHAR = '|';

// The player's language as ConfigManager's context reports it.
Country_Use_Lang CurrentLanguage();

// The text of `id` in the player's language: the built-in table first (unless `forceFromCDNOnly`),
// then the downloaded one; "E:<id>" when neither has it. The Japanese column turns "\n" into line
// breaks; empty cells stay empty.
std::string GetString(int32_t id, bool forceFromCDNOnly = false);

// GetString(id) for a caller that shows it every frame: read again only when the language or the
// text tables it came from change.
class HeldText {
 public:
  explicit HeldText(int32_t id) : id_(id) {}
  const std::string& Get();

 private:
  struct Source {
    const void* table = nullptr;
    uint64_t revision = 0;
    bool operator==(const Source&) const = default;
  };
  int32_t id_;
  bool held_ = false;
  int lang_ = 0;
  Source main_, cdn_;
  bool fromCdn_ = false;
  std::string text_;
};
// An English wording in the player's language (ConfigLocalizeStatic::GetCurLocalizeText).
std::string GetString(std::string_view text, bool forceLang);
// The English text of `id`, whatever the player's language.
std::string GetLogString(int32_t id);

// One value of a composite format.
using FormatArg = std::variant<std::string, int64_t, double>;
// Replaces {0}, {1} ... ("{n,width}" pads, "{{" and "}}" are braces). A placeholder without a value
// is kept as written and logged rather than failing the text.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& myParams);
// GetString(strId) formatted with `myParams`.
std::string ParseString(int32_t strId, const std::vector<FormatArg>& myParams,
                        bool forceFromCDNOnly = false);

// Codes compare exactly; anything unlisted gives US and "English".
Country_Use_Lang GetLangCountryByCode(std::string_view code);
std::string GetNameCountryByCode(std::string_view code);

// The Thai font in Thai, the ordinary one otherwise (the caller passes the interface's two fonts).
const std::shared_ptr<const hm::Font>& GetCurFontByLang(const std::shared_ptr<const hm::Font>& trueTypFont,
                                                        const std::shared_ptr<const hm::Font>& trueTypFontThai);

// JP, TH, CNS and CNT: written without blanks, broken at marks.
bool IsStpdLang(Country_Use_Lang lang);
// The text (UTF-8) with "|" before every character not in mapLang, except the first.
std::string AutoBreakingLine(std::string_view text);
char GetSplitChar();  // "|" in a break-mark language, else a blank
// 0 for the break mark in a break-mark language, `width` otherwise. `c` is a code point.
float GlyphWidth(char32_t c, float width);
std::string TrimText(std::string_view text);  // without break marks

}  // namespace HUtil
