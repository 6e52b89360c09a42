#pragma once
// The player's groups (A or B) of the three A/B tests: kept in the preferences, asked of the game
// server while one is missing (command 105), drawn locally without network or answer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ABTestingType : std::int32_t { NONE = 0, EDITOR = 1, A = 2, B = 3 };
enum class ABTestingFunction : std::int32_t { PROMOTE_PACK = 0, NRU_BALANCE_V1 = 1, NRU_BALANCE_NEW_MISSION = 2, ALL = 3 };
enum class ABTestingRandomType : std::int32_t { TYPE_50_50 = 0, TYPE_10_90 = 1 };

class FBDecode;

const char* ToString(ABTestingType type);

class ABTestingManager {
 public:
  static constexpr std::string_view PLAYERPREFS_ROOT_KEY = "ABTestingTypes";
  static constexpr std::string_view PLAYERPREFS_CHILD_PROMOPACK_ABTYPE = "promotePack";
  static constexpr std::string_view PLAYERPREFS_ROOT_TMP_KEY = "ABTypeLocal";
  static constexpr std::size_t kTests = static_cast<std::size_t>(ABTestingFunction::ALL);
  using Groups = std::array<ABTestingType, kTests>;

  bool isInit = false;
  bool hasArray = false;
  Groups allTestingAB{};
  // The profile's newUserVersion: below 7 the third test is always B. Set by the profile's owner.
  std::int32_t newUserVersion = 0;

  void Init(bool forceOffline);
  void PreInitArray();
  void ResetArray();
  void LoadABType(bool forceOffline);
  void UploadCacheData();
  void AskABType(const std::string& missing, bool forceOffline);
  void LoadFromRawData(std::string text);
  void SaveABType(bool isLoadFromCloud);
  void DoRandomTypeLocal(const std::string& missing);
  std::string GetContentData() const;
  static ABTestingType GetTypeRandom(ABTestingRandomType type);
  static ABTestingType GetTypeFromString(std::string_view text);
  bool isNRUBalanceTypeA() const;
  bool isNRUBalanceNewMissionTypeA() const;
  std::string GetPromotePackABType() const;
  std::string GetNRUNewMissionBalanceABType() const;
  std::string GetNRUBalanceABType() const { return {}; }

  // The group replies of command 105 for `missing`; the reply's key 2 + p answers its p-th test.
  void ApplyReply(std::int32_t code, const std::vector<std::uint8_t>& reply, const std::string& missing);
  // The groups of a content text over the current ones (parts past three ignored, the third
  // test's rule applied); returns the list of tests still without a group ("0;2;").
  std::string ApplyContentText(std::string_view text);
  // The groups a decoded reply gives the tests of `missing` (a draw where it names none).
  void ReadReply(const FBDecode& decoded, const std::string& missing);

  friend bool operator==(const ABTestingManager& a, const ABTestingManager& b) {
    return a.isInit == b.isInit && a.hasArray == b.hasArray && a.allTestingAB == b.allTestingAB;
  }

 private:
  bool ThirdIsFixed() const { return newUserVersion < 7; }
  static bool NetworkReady();
  void ShowOnDeveloperPanel() const;
};

// One A/B campaign as a data record; nothing in the game creates one.
enum class DataType : std::int32_t { CONFIG = 0, PREFAB = 1 };
struct DataInfo {
  DataType Type = DataType::CONFIG;
  std::string Name;
  DataInfo(DataType type, std::string name) : Type(type), Name(std::move(name)) {}
};
struct ABTestCampaignInfo {
  std::string DecisionPoint;
  std::string CampaignName;
  std::string Parameter;
  std::vector<DataInfo> DataInfos;
  std::int32_t Version = 0;
  ABTestCampaignInfo(std::string decisionPoint, std::string campainName, std::string parameter,
                     std::vector<DataInfo> dataInfos, std::int32_t version)
      : DecisionPoint(std::move(decisionPoint)), CampaignName(std::move(campainName)),
        Parameter(std::move(parameter)), DataInfos(std::move(dataInfos)), Version(version) {}
  std::vector<std::string> GetConfigList() const;
};
