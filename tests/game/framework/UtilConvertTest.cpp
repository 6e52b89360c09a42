#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/framework/util/FloatText.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/Utils.h"

namespace {

using namespace HUtil;
using GFramework::Utils;

TEST(UtilFloatText, GeneralSevenDigitForm) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},           {1234567.f, "1234567"},  {12345678.f, "1.234568E+07"}, {0.00001f, "1E-05"},
      {0.0001f, "0.0001"},     {-2.5f, "-2.5"},         {0.0f, "0"},                  {-0.0f, "0"},
      {100.f, "100"},          {1.0f / 3, "0.3333333"}, {1e-10f, "1E-10"},            {3.4028235e38f, "3.402823E+38"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(GFramework::FloatToGeneralText(v), text) << text;
  EXPECT_EQ(GFramework::FloatToGeneralText(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(GFramework::FloatToGeneralText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(UtilLists, FixedSeparators) {
  const std::vector<std::string> x = {"a", "bb", "c"};
  EXPECT_EQ(List2String(x), "a;bb;c;");
  EXPECT_EQ(String2List(List2String(x)), x);
  EXPECT_EQ(String2List("a;;b;"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(List2String({}), "");
  EXPECT_FALSE(ConvertListStringToArray({}).has_value());
  EXPECT_EQ(ArrayToMergeString({}), "none");
  EXPECT_EQ(ArrayToMergeString({"a"}), "a");
  EXPECT_EQ(ArrayToMergeString({"a", "b", "c"}), "a-b-c");
  EXPECT_EQ(IntToBytes(0x01020304), (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(IntToBytes(-1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST(UtilLists, ArrayCopiesAndMissingArrays) {
  const std::vector<std::string> words = {"a", "", "c"};
  const std::vector<std::string> none;
  EXPECT_EQ(ConvertArrayStringToList(&words), words);
  EXPECT_EQ(ConvertArrayStringToList(&none), std::vector<std::string>{});  // empty, not missing
  EXPECT_EQ(ConvertArrayStringToList(nullptr), std::nullopt);
  EXPECT_EQ(ArrayStringToList(words), words);
  EXPECT_TRUE(ArrayStringToList({}).empty());
  const std::int32_t numbers[] = {3, -1, 3};
  EXPECT_EQ(ArrayIntToList(numbers), (std::vector<std::int32_t>{3, -1, 3}));
  EXPECT_TRUE(ArrayIntToList({}).empty());
}

TEST(UtilTexts, NumbersAndWhiteSpace) {
  const std::pair<const char*, bool> numbers[] = {{" 12 ", true},         {"+5", true},  {"-5", true},
                                                  {"2147483647", true},   {"-2147483648", true},
                                                  {"2147483648", false},  {"1.0", false}, {"", false},
                                                  {"+-1", false},         {"1 2", false}, {"0x10", false}};
  for (const auto& [text, ok] : numbers) EXPECT_EQ(IsNumber(text), ok) << '"' << text << '"';

  EXPECT_EQ(AntiSpace("a b\tc\r\nd\u00A0e\u3000f"), "abcdef");
  EXPECT_EQ(AntiSpace("\xC3\xA9 \xFF"), "\xC3\xA9\xFF");  // letters and stray bytes stay
  EXPECT_EQ(JSONTrim(R"("a"b")"), "ab");
}

TEST(UtilTexts, UrlAndBase64) {
  EXPECT_EQ(MyEscapeURL("a b+c/\xC3\xA9?&=~"), "a%20b%2Bc%2F%C3%A9%3F%26%3D~");
  EXPECT_EQ(GetBase64Encode("Hello"), "SGVsbG8=");
  const std::string bytes = std::string("\0\xff\x10xyz", 6);
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    EXPECT_EQ(GetBase64Decode(GetBase64Encode(bytes.substr(0, n))), bytes.substr(0, n)) << n;
  }
  for (const char* bad : {"SGVsbG8", "SG=sbG8=", "SGVs*G8=", "=AAA"}) EXPECT_FALSE(GetBase64Decode(bad)) << bad;
}

TEST(UtilNames, ReportAndStoreNames) {
  EXPECT_EQ(getMissionDifficulty(1), "Easy");
  EXPECT_EQ(getMissionDifficulty(2), "Medium");
  EXPECT_EQ(getMissionDifficulty(7), "Hard");
  EXPECT_EQ(GetFBTrackingItemName(20, "x", 5), "GrenadesPack5");
  EXPECT_EQ(GetFBTrackingItemName(22, "Boost", 5), "Boost");
  EXPECT_EQ(GetFBTrackingItemGroup(21), "AIDKits");
  EXPECT_EQ(makePurchaseSkuSimple("com.hollowmark.game.gold1;other.x;com.hollowmark.game.pack2;com.hollowmark.game"),
            "gold1;pack2;");
  EXPECT_EQ(makePurchaseSkuSimple("other.x"), "");
  EXPECT_EQ(TrimAppleStorePurchaseId("com.x.gold.appleappstore"), "com.x.gold");
  EXPECT_EQ(TrimAppleStorePurchaseId("com.x.gold"), "com.x.gold");
  EXPECT_EQ(ConvertSkinNameToEffectName("ak_gold"), "ak_effect_gold");
  EXPECT_EQ(ConvertSkinNameToEffectName("a_b_c"), "a_b_c_effect");
}

TEST(UtilNames, AvatarAndPictureUrls) {
  EXPECT_EQ(ParseUniqueIdFromAvatarUrlFB("https://cdn.x/p/10153_n.jpg?oh=1/2"), "10153");
  EXPECT_EQ(ParseUniqueIdFromAvatarUrlFB("no-slash"), "unknown");
  EXPECT_EQ(ParseUniqueIdFromAvatarUrlFB("https://x/abc"), "unknown");
  EXPECT_EQ(GetPictureURL("42", 50, std::nullopt, "square"), "/42/picture?g&width=50&type=square&redirect=false");
  EXPECT_EQ(DeserializePictureURLObject(nlohmann::json::parse(R"({"data":{"url":"u"}})")), "u");
  EXPECT_FALSE(DeserializePictureURLObject(nlohmann::json::parse(R"({"data":{}})")));
  EXPECT_FALSE(DeserializePictureURLObject(nlohmann::json::parse(R"([1])")));
}

TEST(UtilParsing, BoolsNumbersAndNames) {
  const std::pair<const char*, bool> bools[] = {{"1", true},     {" 1 ", true},  {"TRUE", true}, {"true", true},
                                                {"False", false}, {"0", false},  {"", false},    {"yes", false}};
  for (const auto& [text, v] : bools) EXPECT_EQ(Utils::ParseAsBool(text), v) << text;
  EXPECT_FALSE(Utils::ParseStringToValue<int>("").has_value());
  EXPECT_EQ(Utils::ParseStringToValue<float>("1.5"), 1.5f);
  EXPECT_FALSE(Utils::ParseStringToValue<float>("1,5").has_value());

  using GFramework::StringMatchOptions;
  EXPECT_TRUE(Utils::NameMatches("GunMuzzle", "Gun", StringMatchOptions::StartWith));
  EXPECT_TRUE(Utils::NameMatches("GunMuzzle", "muzzle", StringMatchOptions::EndWith | StringMatchOptions::IgnoreCase));
  EXPECT_FALSE(Utils::NameMatches("GunMuzzle", "muzzle", StringMatchOptions::EndWith));
  EXPECT_FALSE(Utils::NameMatches("Gun", "GunMuzzle", StringMatchOptions::StartWith));
  EXPECT_TRUE(Utils::NameMatches("gun", "GUN", StringMatchOptions::IgnoreCase));

  EXPECT_EQ(Utils::BitFieldDisplay({true, false, true}), "101");
  EXPECT_EQ(Utils::EscapeTextForJavascript("a\nb"), "a\\nb\\n");
  const std::function<bool(const int&, const int&)> eq = [](const int& a, const int& b) { return a == b; };
  EXPECT_TRUE(Utils::IsArrayTheSameIgnoreOrder<int>({1, 2}, {2, 1}, eq));
  EXPECT_FALSE(Utils::IsArrayTheSameIgnoreOrder<int>({1, 2}, {2, 1, 3}, eq));
  EXPECT_FALSE(Utils::IsArrayTheSameIgnoreOrder<int>({1, 4}, {2, 1}, eq));
}

}  // namespace
