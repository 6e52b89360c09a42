// The event definition: "eventConfigs" with its dates and re-keying, bad input keeping the old
// values, the skin-effect maps and their resource-name rule, the product look-ups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// EventStatics keeps its values in static members, so what one test loads would still be there for
// the next. Each test feeds text to the static readers and then looks at those members, at the
// profile behind sys() and at the errors counted by log.
class EventStaticsTest : public ProfileFixture {
 protected:
  // A destructor body runs before the members and the base go, so the reset happens while the log
  // capture and the profile fixture still stand.
  ~EventStaticsTest() override { EventStatics::ResetToDefaults(); }
  hm::test::LogCapture log;
};

// As the control bundle carries it: every value a JSON string.
constexpr const char* kEventConfigs = R"({
  "FORM": "2",
  "TIME_START": "\"03/11/2026 12:30:00\"",
  "TIME_END": "17/11/2026 11:59:59",
  "CRT_EVT_CODENAME": "\"harvest2026\"",
  "CRT_EVT_LOGNAME": "Harvest2026",
  "CRT_EVT_CODENUMBER": 3,
  "FOLDER_DATAEVENT": "   "
})";

// The token count is stored under the new event's key before the load. It can reach userData only
// if the load first derives the keys from the new code name and then reads the profile again, in
// that order.
TEST_F(EventStaticsTest, EventConfigsAreReadAndTheProfileIsReadAgainUnderTheNewKeys) {
  // Taken before the load, because the check below is that a folder of blanks leaves this value
  // alone.
  const std::string folder = EventStatics::dynamicEventDataRootFolder;
  prefs.SetString("harvest2026tokens", "77");
  EventStatics::LoadConfigText(kEventConfigs);

  EXPECT_EQ(EventStatics::Form, 2);
  // The day comes first, so 03/11 is 3 November. The quotes inside the JSON string are stripped
  // before the date is read, and 12:30 becomes hour 0, minute 30.
  EXPECT_EQ(EventStatics::s_mStartEventTime, *hm::DateToTicks(2026, 11, 3, 0, 30, 0)) << "12 o'clock is hour 0";
  EXPECT_EQ(EventStatics::s_mEndEventTime, *hm::DateToTicks(2026, 11, 17, 11, 59, 59));
  EXPECT_EQ(EventStatics::currentEventCodeName, "harvest2026") << "quotes stripped";
  EXPECT_EQ(EventStatics::currentEventLogName, "Harvest2026");
  // This value is a bare JSON number while FORM is a number inside a string; the reader has to
  // take both.
  EXPECT_EQ(EventStatics::currentEventCodeNumer, 3);
  EXPECT_EQ(EventStatics::dynamicEventDataRootFolder, folder) << "a blank folder keeps the old one";
  EXPECT_EQ(LazyEventController::crtUserDataEventTokenCode, "harvest2026tokens");
  // The numeric keys move by 20 for each event number: 34001 + 3 * 20 = 34061.
  EXPECT_EQ(LazyEventController::crtUserDataEventTokenCodeNumber, 34061);
  EXPECT_EQ(sys().userData.lazyEventTokens, 77) << "the event part of the profile is read again";
  // Blanks for the folder count as "not given", not as an error.
  EXPECT_EQ(log.Errors(), 0);
}

// The pattern is two-digit day, month, four-digit year, then a twelve-hour time with no half-day
// mark. Hours run from 01 to 12 with 12 read as 0, so 13 and 00 are both refused. The calendar is
// checked too: 31 April has the right shape but does not exist.
TEST_F(EventStaticsTest, TheDatePatternIsExact) {
  struct Case {
    const char* text;
    bool ok;
    int hour;
  };
  for (const Case& c : {Case{"01/02/2026 01:00:00", true, 1}, Case{"01/02/2026 11:05:09", true, 11},
                        Case{"01/02/2026 12:00:00", true, 0}, Case{"01/02/2026 13:00:00", false, 0},
                        Case{"01/02/2026 00:10:00", false, 0}, Case{"1/02/2026 01:00:00", false, 0},
                        Case{"31/04/2026 01:00:00", false, 0}, Case{"01/02/2026 01:60:00", false, 0},
                        Case{"01-02-2026 01:00:00", false, 0}, Case{"", false, 0}}) {
    const auto ticks = EventStatics::ParseEventTime(c.text);
    // An assertion and not an expectation: a valid case that failed to parse must stop here,
    // before the empty result is dereferenced below.
    ASSERT_EQ(ticks.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(hm::TicksToDate(*ticks).hour, c.hour) << c.text;
    }
  }
}

// Keys are judged one by one. "two" is no number, 13 is no twelve-hour hour and an object is no
// name, which makes the three errors, while the number 5 in the same text is still taken.
TEST_F(EventStaticsTest, AMalformedKeyIsLoggedAndKeepsItsValueWhileTheOthersAreRead) {
  const auto start = EventStatics::s_mStartEventTime;
  EventStatics::LoadConfigText(
      R"({"FORM": "two", "TIME_START": "01/02/2026 13:00:00", "CRT_EVT_CODENUMBER": 5, "CRT_EVT_CODENAME": {}})");
  EXPECT_EQ(EventStatics::Form, 1);
  EXPECT_EQ(EventStatics::s_mStartEventTime, start);
  EXPECT_EQ(EventStatics::currentEventCodeName, "memorialday2017");
  EXPECT_EQ(EventStatics::currentEventCodeNumer, 5);
  EXPECT_EQ(log.Errors(), 3);
  EXPECT_TRUE(log.Contains("\"TIME_START\""));

  // A text that does not parse changes nothing, even though the key before the cut is complete:
  // Form stays 1 and does not become 2.
  EventStatics::LoadConfigText("{\"FORM\": 2");  // cut short
  EXPECT_EQ(EventStatics::Form, 1);
  // Well-formed JSON, but an array has no keys to look up, so the 5 read earlier must survive.
  EventStatics::LoadConfigText("[1, 2]");
  EXPECT_EQ(EventStatics::currentEventCodeNumer, 5);
}

// With two parts around one "&", the first is a pattern and the second fills {0} with its spaces
// removed, so "Sound Breaker" gives the folder SoundBreaker. Three parts such as a&b&c come back
// whole. A result that is rooted, has a drive or climbs with ".." becomes empty, also when the
// ".." arrives through the argument, as in "{0}/x&..".
TEST_F(EventStaticsTest, FilterKeepsResourceNamesOnlyAndFillsOnlyTheGunFolder) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"empty", ""}, Case{"a&b&c", "a&b&c"}, Case{"Effects/EF_Bullet", "Effects/EF_Bullet"},
                        Case{"Guns/{0}/Skins/EF_Noel_MGL&MGL", "Guns/MGL/Skins/EF_Noel_MGL"},
                        Case{"Guns/{0}/{0}&Sound Breaker", "Guns/SoundBreaker/SoundBreaker"},
                        Case{"Guns/{1}/x&MGL", "Guns/{1}/x"}, Case{"/etc/passwd", ""},
                        Case{"Guns/../../secret&MGL", ""}, Case{"{0}/x&..", ""}, Case{"C:/x", ""},
                        Case{"\\\\host\\share", ""}}) {
    EXPECT_EQ(EventStatics::FilterStringByMyRule(c.in), c.out) << c.in;
  }
}

// The map goes from asset name to "key_skin". In the trail, flame and ring lists the value itself
// is the skin number; in the light and body lists the position in the list is. So "6" under AS50
// gives AS50_6, and the second entry under MGL gives MGL_1.
TEST_F(EventStaticsTest, SkinEffectsRecordTheSkinThatCarriesEachAsset) {
  ASSERT_TRUE(EventStatics::DoLoadAffectResourceConfig(R"({
    "MATERIAL_PATHINFOS": [], "FLAME_BULLET_INFOS": [{"key": "FlameThrower", "value": [2]}],
    "TRAIL_BULLET_INFOS": [{"key": "AS50", "value": ["6"]}], "CUBE_BULLET_INFOS": [],
    "CIFI_EFFECT_INFOS": [], "RING_MATERIAL_INFOS": [{"key": "Frost", "value": [3]}],
    "SOUNDBREAKER_LIGHT": [{"key": "Sound Breaker", "value": ["", "Lights/{0}/Glow;x&Sound Breaker"]}],
    "BODY_EFFECT_INFOS": [{"key": "MGL", "value": ["empty", "Guns/{0}/Skins/EF_Noel_MGL&MGL"]}],
    "BULLET_EFFECT_INFOS": []})"));
  const auto& info = EventStatics::skinEffectDataInfo;
  // One trail number yields three assets: the plain name and the ones ending in b and c. Glow is
  // the last part of "Lights/{0}/Glow;x", with everything from the semicolon on left out.
  for (const auto& [asset, skin] : std::map<std::string, std::string>{{"MyTrail_AS50_6", "AS50_6"},
                                                                      {"MyTrail_AS50_6b", "AS50_6"},
                                                                      {"MyTrail_AS50_6c", "AS50_6"},
                                                                      {"EF_Flame_2", "FlameThrower_2"},
                                                                      {"IceFog 2_3", "Frost_3"},
                                                                      {"Glow", "Sound Breaker_1"},
                                                                      {"EF_Noel_MGL", "MGL_1"}}) {
    ASSERT_TRUE(info.contains(asset)) << asset;
    EXPECT_EQ(info.find(asset)->second, skin) << asset;
  }
  // "empty" turns into an empty string but keeps its place. Dropping it would move the next entry
  // from skin 1 to skin 0.
  EXPECT_EQ(EventStatics::BodyEffectInfo.at("MGL"), (std::vector<std::string>{"", "Guns/MGL/Skins/EF_Noel_MGL"}));
  EXPECT_TRUE(EventStatics::BulletEffectInfo.empty());

  // Not JSON: the maps stay as they are.
  EXPECT_FALSE(EventStatics::DoLoadAffectResourceConfig("{\"TRAIL_BULLET_INFOS\": ["));
  // The trail number was given as the string "6" and is held as an integer. It is still here after
  // the failed load, so the maps are not emptied before the text has parsed.
  EXPECT_EQ(EventStatics::TrailBulletInfo.at("AS50"), (std::vector<std::int32_t>{6}));
}

// The map is cleared first, so the entry found afterwards can only come from this load.
TEST_F(EventStaticsTest, TheBuiltInAffectResourceLoadsAtStartUp) {
  EventStatics::BodyEffectInfo.clear();
  EventStatics::LoadSomethingPrerequisites();
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_TRUE(EventStatics::BodyEffectInfo.contains("Sound Breaker"));
  // The map key keeps the space of the gun's name; only the folder in the path loses it.
  EXPECT_EQ(EventStatics::BodyEffectInfo.at("Sound Breaker")[1], "Guns/SoundBreaker/Skins/BodyEffects/EF_Noel_SoundBreaker");
}

// "pack.a" stands in both lists with different types, so the type returned shows which list was
// asked first: TOKEN comes from the event list, EVT_TOKEN would come from the other.
TEST_F(EventStaticsTest, ProductsAreFoundInTheEventListFirst) {
  EventStatics::iapInfos = EventStatics::ConvertStringToListEventIAPInfo(
      nlohmann::json::parse(R"([{"index": 3, "iap": "pack.a", "price": 1.99, "type": "TOKEN", "value": "50"}])"), true);
  EventStatics::LoadMonkeyEventConfig(nlohmann::json::parse(R"({
    "MONKEY_EVENT_LOG_NAME": "Trial", "MONKEY_EVENT_CODE_NUMBER": 4, "MONKEY_EVENT_SKIN_SCALE": [1, 2, 3],
    "MONKEY_EVENT_SKIN_COLOR_NAME": "CYAN",
    "MONKEY_EVENT_IAP_PRODUCTS": [{"index": 1, "iap": "pack.a", "price": 0.99, "type": "EVT_TOKEN", "value": "5"},
                                  {"index": 2, "iap": "pack.b", "price": 0.99, "type": "EVT_POINT", "value": "x"}],
    "MINI_EVENT_INFO": [{"week": 1, "form": 3, "gameplay": 2, "ticketperday": 5, "maxtimebuy": 2, "price": 10,
                         "ticketonetimebuy": 3}]})"));
  // Asserted, since the next line reads through the pointer.
  ASSERT_NE(EventStatics::GetIAPProduct("pack.a"), nullptr);
  EXPECT_EQ(EventStatics::GetIAPProduct("pack.a")->rewardType, "TOKEN");
  EXPECT_EQ(EventStatics::GetIAPProduct("pack.b"), nullptr) << "a product of a malformed value is skipped";
  // Product ids are compared with their case.
  EXPECT_EQ(EventStatics::GetIAPProduct("PACK.A"), nullptr);
  EXPECT_EQ(EventStatics::currentMonkeyEventLogName, "\"Trial\"") << "the log name keeps its quotes";
  EXPECT_EQ(EventStatics::currentMonkeyEventCodeNumer, 4);
  EXPECT_EQ(EventStatics::monkeyEventSkinColor, (hm::Color{0, 1, 1, 1}));
  ASSERT_EQ(EventStatics::miniEventInfos.size(), 1u);
  // The last four numbers are tickets per day, most purchases, price and tickets per purchase, in
  // the order of the JSON members above.
  EXPECT_EQ(EventStatics::miniEventInfos[0],
            MiniEventInfo(MiniEventWeek::Week1, MiniEventForm::Form3, MiniEventGameplay::KillZombie, 5, 2, 10, 3));
  // "pack.a" is in both lists but is named once.
  EXPECT_EQ(*EventStatics::GetListStringOfIAPInfos(), (std::vector<std::string>{"pack.a"}));

  // A malformed member keeps the old list; the short products leave index -1 out.
  EventStatics::LoadMonkeyEventConfig(nlohmann::json::parse(R"({"MINI_EVENT_INFO": 7})"));
  EXPECT_EQ(EventStatics::miniEventInfos.size(), 1u);
  EventStatics::dynamicIapInfos = EventStatics::ConvertStringToListEventIAPInfoLite(nlohmann::json::parse(
      R"([{"key": "a", "index": -1, "newiap": "x"}, {"key": "b", "index": 4, "newiap": "y"}])"));
  ASSERT_EQ(EventStatics::dynamicIapInfos.size(), 1u);
  // The look-up goes by "newiap", not by "key": "y" finds the entry whose key is "b".
  EXPECT_EQ(EventStatics::GetIAPDynamicProduct("y")->index, 4);
  EXPECT_EQ(EventStatics::GetIAPDynamicProduct("x"), nullptr);
}

// Every prefix and a sweep of byte changes of the well-formed texts: the readers log and go on.
TEST_F(EventStaticsTest, DamagedTextsNeverBreakTheReaders) {
  // Dereferenced at once, so the test relies on the built-in resource being present.
  const std::string affect = *hm::Resources::LoadText("DataEvents/eventAffectResource");
  const std::string mini = R"({"MONKEY_EVENT_CODE_NUMBER": 2, "MONKEY_EVENT_SKIN_SCALE": [1, 2, 3],
    "MINI_EVENT_INFO": [{"week": 1, "form": 3, "gameplay": 2, "ticketperday": 5, "maxtimebuy": 2, "price": 10,
    "ticketonetimebuy": 3}], "MONKEY_EVENT_IAP_PRODUCTS": [{"index": 1, "iap": "a", "price": 1, "type": "T", "value": "5"}]})";
  // Each text goes to all three readers, whichever it was written for, so they also meet
  // well-formed JSON of the wrong shape. The static state carries over from one feed to the next.
  const auto feed = [](const std::string& text) {
    EventStatics::LoadConfigText(text);
    EventStatics::DoLoadAffectResourceConfig(text);
    // With the last argument false, parse returns a discarded value in place of throwing, and such
    // a value must not be handed on.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded()) EventStatics::LoadMonkeyEventConfig(doc);
  };
  for (const std::string* text : {&affect, &mini}) {
    const std::string base = *text;
    // Cuts the text at every third length, starting with the empty text. Nothing is compared in
    // these loops: the test passes them if no reader crashes or throws.
    for (std::size_t n = 0; n <= base.size(); n += 3) feed(base.substr(0, n));
    for (std::size_t i = 0; i < base.size(); i += 2) {
      // The characters strike at string ends, nesting, the "&" rule, numbers and escapes. The zero
      // byte does not shorten the text, because std::string counts its length.
      for (const char c : {'"', '{', ']', '&', '9', '\\', '\0'}) {
        // A fresh copy for each change, so a text has one damaged byte at most and the damage does
        // not add up.
        std::string damaged = base;
        damaged[i] = c;
        feed(damaged);
      }
    }
  }
  feed(kEventConfigs);
  EXPECT_EQ(EventStatics::currentEventCodeNumer, 3) << "a good text after the damage still reads";
}

TEST_F(EventStaticsTest, ColoursAndFractions) {
  EXPECT_FLOAT_EQ(EventStatics::GetFloat("\"255/255\""), 1.0f);
  // A zero divisor gives 0, not infinity.
  EXPECT_FLOAT_EQ(EventStatics::GetFloat("1/0"), 0.0f);
  // Each channel is its own fraction, 51/255 being 0.2, and alpha is set to 1.
  EXPECT_EQ(EventStatics::GetColorFromComplexStr("255/255", "0/255", "51/255"), (hm::Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(EventStatics::GetColorFromName("GRAY"), (hm::Color{0.5f, 0.5f, 0.5f, 1}));
  // Colour names are matched with their case, and an unknown name gives white.
  EXPECT_EQ(EventStatics::GetColorFromName("red"), hm::Color::White());
}

TEST_F(EventStaticsTest, TheIdentityIsKeptAcrossRuns) {
  EventStatics::Form = 2;
  EventStatics::currentEventCodeNumer = 7;
  EventStatics::currentEventCodeName = "winter";
  EventStatics::SaveEventStaticInfoDB();
  // Stands in for a new run. Without it the checks below would pass on the values still held in
  // the static members.
  EventStatics::ResetToDefaults();
  EventStatics::LoadDefaultConfigFromDB();
  EXPECT_EQ(EventStatics::Form, 2);
  EXPECT_EQ(EventStatics::currentEventCodeNumer, 7);
  EXPECT_EQ(EventStatics::currentEventCodeName, "winter");
}

}  // namespace
}  // namespace VIrizuzu::test
