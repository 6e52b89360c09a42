#pragma once
// The definition of the current live event: which form it takes, when it runs, under which code
// name and number its profile state is kept, its tables, skins, products, the skin-effect maps of
// its guns and the weekly mini events. Static fields only; the build carries a full default, the
// control bundle's "eventConfigs" and the event bundle's "eventAffectResource" override parts.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class AssetBundle;
}

namespace VIrizuzu {

enum class MiniEventWeek : std::int32_t { None = 0, Week1 = 1, Week2 = 2, Week3 = 3, Week4 = 4 };
enum class MiniEventForm : std::int32_t { Form1 = 1, Form2 = 2, Form3 = 3, Form4 = 4 };
enum class MiniEventGameplay : std::int32_t { ShotTarget = 1, KillZombie = 2, KillBalloon = 3, ShotBullEye = 4 };

struct MiniEventInfo {
  MiniEventInfo() = default;
  MiniEventInfo(MiniEventWeek w, MiniEventForm f, MiniEventGameplay g, std::int32_t ticketsPerDay,
                std::int32_t purchases, std::int32_t cost, std::int32_t ticketsPerPurchase)
      : week(w), form(f), gameplay(g), ticketperday(ticketsPerDay), maxtimebuy(purchases), price(cost),
        ticketonetimebuy(ticketsPerPurchase) {}
  MiniEventWeek week = MiniEventWeek::None;
  MiniEventForm form = MiniEventForm::Form1;
  MiniEventGameplay gameplay = MiniEventGameplay::ShotTarget;
  std::int32_t ticketperday = 0;
  std::int32_t maxtimebuy = 0;
  std::int32_t price = 0;
  std::int32_t ticketonetimebuy = 0;
  friend bool operator==(const MiniEventInfo&, const MiniEventInfo&) = default;
};

struct EventBundleIAPInfo {
  std::int32_t index = 0;
  std::string iap;
  float price = 0;  // US dollars
  std::string rewardType;
  std::int32_t rewardValue = 0;
};

struct EventBundleIAPInfoLite {
  std::int32_t index = 0;
  std::string iap;
};

class EventStatics {
 public:
  EventStatics() = delete;

  using SkinList = std::map<std::string, std::vector<std::int32_t>, std::less<>>;
  using SkinTexts = std::map<std::string, std::vector<std::string>, std::less<>>;

  // ---- identity, form and window ----
  static inline std::int32_t Form = 1;
  static inline bool FULL_UI = false;
  static inline bool EVENT_BOSS_CHALLENGE = false;
  static inline bool EVENT_EQUIP_FOR_ZOMBIE = false;
  static inline bool EVENT_SKIN_FOR_ZOMBIE = false;
  static inline bool EVENT_DECOR_FOR_MAP = false;
  static inline std::string currentEventCodeName = "memorialday2017";
  static inline std::string currentEventLogName = "MemorialDay2017";
  static inline std::int32_t currentEventCodeNumer = 0;
  static inline std::int32_t dataEventEmbedInResourceCodeNumber = 12;
  static inline std::string eventNameForNotificaion = "Memorial Day Event";
  static inline std::string eventTokenName = "Memorial Day Coin";
  // Ticks since 0001-01-01, local clock; start inclusive, end exclusive.
  static std::int64_t s_mStartEventTime;
  static std::int64_t s_mEndEventTime;
  static std::string dynamicEventDataRootFolder;
  static inline std::string dynamicEventDataSubfix = "_lowres";

  // ---- file names of the event's tables ----
  static inline std::string currentFileNameDataEvent_Controller = "EventForm1_Controller";
  static inline std::string currentFileNameDataEvent_PercentRewardsNormal = "EventForm1_PercentRewardsNormal";
  static inline std::string currentFileNameDataEvent_PercentRewardsEpic = "EventForm1_PercentRewardsEpic";
  static inline std::string currentFileNameDataEvent_PercentRewardsValueNormal = "EventForm1_PercentRewardsValueNormal";
  static inline std::string currentFileNameDataEvent_PercentRewardsValueEpic = "EventForm1_PercentRewardsValueEpic";
  static inline std::string currentFileNameDataEvent_EventObjectOnMap = "ConfigEventObjectPosition";
  static inline std::string currentFileNameDataEvent2_Rank = "EventForm2_Rank";
  static inline std::string currentFileNameDataEvent2_Rewards = "EventForm2_Rewards";
  static inline std::string currentFileNameDataEvent_ZombieEquip = "EventEquip";
  static inline std::string currentFileNameDataEvent_ZombieEquipDetail = "EventEquipDetail";
  static inline std::string currentFileNameDataEvent_ZombieSkin = "EventSkin";
  static inline std::string currentFileNameDataEvent_BossChallengeReward = "SubEvent_Reward";
  static inline std::string currentFileNameDataEvent_BossChallengeConfigBattle = "SubEvent_ConfigBattle";
  static inline std::string currentFileNameDataEvent_BossChallengeConfigMission = "SubEvent_ConfigMission";
  static inline std::string currentFileNameDataEvent_BossChallengeConfigZombie = "SubEvent_ConfigZombie";
  static inline std::string currentFileNameDataEvent_BossChallengeConfigBattleBiasHealth =
      "SubEvent_ConfigBattleBiasHealth";
  static inline std::string currentFileNameDataEvent_BossChallengeConfigSkin = "SubEvent_Skin";

  // ---- guns, skins and rewards ----
  static inline std::string eventFarmGun = "XM1014";
  static inline std::int32_t eventFarmSkinId = 4;
  static inline hm::Color eventFarmSkinColorName{1, 0, 0, 1};
  static inline std::string eventFarmSkinName = "Camo Benelli M4";
  static inline hm::Vector3 eventFarmSkinScale{0.35f, 0.35f, 0.35f};
  static inline std::int32_t eventFarmSkinNameSize = 110;
  static inline std::int32_t eventFarmSkinNamePos = 160;
  static inline std::string eventPayGun = "Sound Breaker";
  static inline std::int32_t eventPaySkinId = 3;
  static inline hm::Color eventPaySkinColorName{1, 0, 0, 1};
  static inline std::string eventPaySkinName = "Camo Sound Breaker";
  static inline hm::Vector3 eventPaySkinScale{0.3f, 0.3f, 0.3f};
  static inline std::int32_t eventPaySkinNameSize = 130;
  static inline std::int32_t eventPaySkinNamePos = 175;
  static inline std::string eventFarmGun2 = "NA1";
  static inline std::string eventPayGun2 = "NA2";
  static inline std::string eventGlove = "HandHalloween";
  static inline std::uint16_t currentEventSkinID = 307;
  static inline std::optional<std::vector<std::int32_t>> extra_skin_list;
  static inline std::int32_t loginRewardMoney = 3000;
  static inline hm::Color eventItemEffectColor1{1, 0.7882353f, 0.27058825f, 1};
  static inline hm::Color eventItemEffectColor2{1, 0.92156863f, 0.7411765f, 1};
  static inline hm::Color eventItemEffectColor3{1, 0.5921569f, 0.4117647f, 1};
  static inline std::int32_t purchaseIdSaleOffSkinPack1 = 148;
  static inline std::int32_t purchaseIdSaleOffSkinPack2 = 149;

  // ---- zombies and tokens in battle ----
  static inline std::vector<std::int32_t> zombieHaveEquip{1, 14, 16, 17};
  static inline std::int32_t PERCENT_PUMPKIN = 80;
  static inline bool eventHatEquip = false;
  static inline std::int32_t KILL_BOSS_TOKEN = 20;
  static inline std::optional<std::vector<std::int32_t>> KILL_ZOMBIE_TOKEN_DROP_RATE;

  // ---- download tuning (seconds) ----
  static inline float timeWaitForDownloadFake = 90;
  static inline float checkingStatusTimeout = 120;
  static inline float checkingStatusTimeoutExtra = 0;
  static inline float realDownloadingTimeout = 100;
  static inline float checkingStatusTimeoutExtraRealDownloading = 0;
  static inline float preCheckingBMDataStatus = 5;

  static const std::array<std::string_view, 5> staticTextLoadings;

  // ---- products ----
  static inline std::vector<EventBundleIAPInfo> iapInfos;
  static inline std::vector<EventBundleIAPInfo> monkeyEvtIapInfos;
  static inline std::vector<EventBundleIAPInfoLite> dynamicIapInfos;

  // ---- skin-effect maps: gun picture name -> skins ----
  static SkinList MaterialPathInfo;
  static SkinList FlameBulletInfo;
  static SkinTexts SoundBreakerLightInfo;
  static SkinList TrailBulletInfo;
  static SkinList CubeBulletInfo;
  static SkinList CifiEffectInfo;
  static SkinList RingMaterialInfo;
  static SkinTexts BodyEffectInfo;
  static SkinTexts BulletEffectInfo;
  // Effect asset name -> "<gun picture name>_<skin id>" of the skin that carries it.
  static std::map<std::string, std::string, std::less<>> skinEffectDataInfo;

  // ---- weekly mini events ----
  static inline std::string currentMonkeyEventLogName;
  static inline std::int32_t currentMonkeyEventCodeNumer = 0;
  static inline std::string monkeyEventGunName;
  static inline std::int32_t monkeyEventSkinId = 0;
  static inline hm::Color monkeyEventSkinColor{1, 0.92156863f, 0.015686275f, 1};
  static inline hm::Vector3 monkeyEventSkinScale{0.35f, 0.35f, 0.35f};
  static inline std::string monkeyEventSkinName;
  static inline std::int32_t monkeyEventSkinNameSize = 110;
  static inline std::int32_t monkeyEventSkinNamePosition = 160;
  static inline std::vector<MiniEventInfo> miniEventInfos;

  // ---- reading ----
  // "eventConfigs" of the bundle; nothing without a bundle or without the asset.
  static void LoadConfig(hm::AssetBundle* bundle);
  // The text of "eventConfigs"; a malformed key is logged and keeps its value. Then re-keys the
  // event's profile state.
  static void LoadConfigText(std::string_view json);
  static void LoadConfigResourceAffects(hm::AssetBundle* bundle);
  // "eventAffectResource" of the first bundle, else the built-in one; then the skin tables.
  static void LoadSomethingPrerequisites();
  // False (maps untouched) when the text is not a JSON object.
  static bool DoLoadAffectResourceConfig(std::string_view rawJson);
  static void LoadMonkeyEventConfig(const nlohmann::json& content);
  static void LoadDefaultConfigFromDB();
  static void SaveEventStaticInfoDB();

  // ---- products ----
  static const EventBundleIAPInfo* GetIAPProduct(std::string_view askIap);
  static const EventBundleIAPInfoLite* GetIAPDynamicProduct(std::string_view askIap);
  static std::optional<std::vector<std::string>> GetListStringOfIAPInfos();

  // ---- converters (a malformed entry is logged and skipped) ----
  static std::vector<EventBundleIAPInfo> ConvertStringToListEventIAPInfo(const nlohmann::json& node, bool printDebug);
  static std::vector<EventBundleIAPInfoLite> ConvertStringToListEventIAPInfoLite(const nlohmann::json& node);
  static std::vector<MiniEventInfo> ConvertStringToListEventTicketInfo(const nlohmann::json& node);
  static SkinList ConvertStringToDictionaryStringListInt(const nlohmann::json& node);
  static SkinTexts ConvertStringToDictionaryStringArrayString(const nlohmann::json& node);

  // "a&b": format a with its {0} filled by the folder of gun b; "empty" is the empty text. A
  // result that is not a plain resource path (absolute, "..", a drive) is refused: empty, logged.
  static std::string FilterStringByMyRule(std::string_view str);
  // The folder of a gun's resources by its picture name.
  static std::string GunFolderName(std::string_view picName);
  static hm::Color GetColorFromName(std::string_view name);
  static hm::Color GetColorFromComplexStr(std::string_view r, std::string_view g, std::string_view b);
  static float GetFloat(std::string_view str);
  static std::string StringReplace(std::string_view str);
  // "dd/MM/yyyy hh:mm:ss" on the 12-hour clock (12 is hour 0, 13 and above fail).
  static std::optional<std::int64_t> ParseEventTime(std::string_view text);
  static void CheckDownloadExtraSkin();

  // The read parts (identity, form, window, folder, products, effect maps, mini events) back to the
  // built-in definition: a restart, and tests.
  static void ResetToDefaults();
};

}  // namespace VIrizuzu
