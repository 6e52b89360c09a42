#pragma once
// The story tutorial: up to four story lines of numbered steps, each carried out by the node
// registered under the step's control id. The stored step of each story lives in the profile, so a
// story resumes after a restart. Also the tutorial's public tests for the rest of the game.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class ConfigStoryLine;
class INode;
class TutorialDarkNode;
struct StoryLineConfig;
struct UpgradeWeaponRecord;

class TutorialManager : public hm::Component {
 public:
  enum STORIES : std::int32_t { FIRSTSTORY = 0, SPPECIAL_MISSION = 1, FARM_MISSION = 2, DAILY_MISSION = 3, TOTALSTORIES = 4 };
  enum SPECSTEP : std::int32_t {
    NONE = 0,
    NPCTALK_SKIP_TUTORIAL = 6,
    PLAYGAME_FIRST_MISSION = 14,
    ACTION_WAIT_FOR_SHOW_BIGMAP = 15,
    GO_GUN_SHOP = 19,
    PLAY_REGION1_MISSION2 = 29,
    END_MISSION_2 = 32,
    NPC_TALK_UPGRADE = 33,
    UPGRADE_FIRST_GUN = 40,
    FARM_WAIT_ACTION_REGION = 202,
    NPC_TALK_FARM = 206,
    BUY_SHOTGUN = 212,
    ACTION_WAIT_FOR_WIN_GAME_FARM = 222,
    END_FIRST_STORY = -1,
    END_SPECOPS = -2,
    END_FARM = -3,
    END_DAILY_MISSION = -4,
  };
  enum INODES : std::int32_t { CALL_MESSAGE = 0, ENTER_SCENE = 1, NPC_TALK = 2, UI_INTERACTIVE = 3, WAIT_ENTER_GAME = 4, WAIT_TIME = 5 };

  struct StoryLine {
    std::shared_ptr<ConfigStoryLine> story;
    std::shared_ptr<StoryLineConfig> curConfig;
    std::int32_t curStep = 0;
    std::int32_t nextStep = 0;
    hm::Ref<INode> curNode;
    void setStep(std::int32_t step);
    void endStep();
  };

  static inline TutorialManager* instance = nullptr;

  // Raised by the HUD, the maps, the requirement warning and the battle driver; nodes listen.
  static inline hm::Event<> OnReloadGun, OnShowBigMap, OnShowRegion, OnShowWarningGroupRestrictGun, OnWinGame;

  static inline bool isLockAllControlGamePlay = false;
  static inline bool isStopShooting = false;
  static inline bool isTutorialActive = false;
  static inline bool isTutorialStepActive = false;
  static inline bool isTutorialCanSave = true;
  static inline bool isSkipTutorial = false;

  bool isInit = false;
  std::vector<std::string> storyFiles;
  std::map<std::int32_t, StoryLine> stories;
  std::map<std::string, hm::Ref<INode>> dictNodes;
  // The overlay the touch steps open around their control (on the runner's object).
  hm::Ref<TutorialDarkNode> tutorialDarkNode;

  // The story runner and the touch node, by name for the scenes.
  static void Register();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // Once per game entry, from the enter-game trigger.
  static void Init();
  // Pads the stored steps to four after the profile was read.
  static void LoadDataTutorial();

  static bool IsTutorialPlay(std::int32_t story, std::int32_t specStep);
  static bool IsImmortal(bool isPlayer);
  static bool IsShowPopup();
  static bool IsBreakBackKey();
  static bool IsShowInterstitialAds();
  static bool IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionId);
  static bool IsEndTutorialSpecOps();
  static bool IsEndTutorialFirstStory();
  static bool IsEndTutorialFarm();
  static bool IsEndTutorialDailyMission();
  static bool IsTutorialEnd();
  static bool IsTutorialEndByStory(std::int32_t story);
  static bool IsTutorialPassed(std::int32_t story, std::int32_t step);
  static bool IsUnlockRegionByGunData(std::int32_t missionId, std::int32_t regionMissionType);
  static std::shared_ptr<UpgradeWeaponRecord> GetTutorialGun();
  static void PurchaseForEndTutorial();
  static void SkipTutorial();
  static void SetEndTutorial(std::int32_t story);
  static void SetCurStepStories(std::int32_t story, std::int32_t step);
  static std::int32_t GetStoriesID(std::int32_t n) { return n >= 1 && n <= 3 ? n : FIRSTSTORY; }
  static bool CheckTutoOnMap();
  static void CheckUnlockUI();
  // The first story runs up to the gun-shop step: battles use the tutorial gun.
  static bool IsFirstStoryBeforeGunShop() { return IsTutorialPlay(FIRSTSTORY, GO_GUN_SHOP); }
  // The skip flag, answered and cleared.
  static bool ConsumeSkipTutorial();

  static void CreateINodeComponent(hm::SceneObject& object, std::int32_t kind, std::int32_t story,
                                   const std::string& controlId, bool isCreate, bool isEnableBoxCol,
                                   bool isSendMessage, const std::string& message);

  void AddNode(INode& node);
  void RemoveNode(INode& node);
  void RemoveNode(std::int32_t story);
  INode* GetCurNodeActive() const;
  bool IsSameTypeNPCGirl(const INode& node, const std::string& type) const;
  void EndStep(INode& node, bool isEndStory);
  void CheckActiveStory();

 private:
  void Load();
  void ActiveStory(std::int32_t story);
  bool GateOpen(std::int32_t story) const;
  void Active(StoryLine& line);
  void EndStory(std::int32_t story);
};

}  // namespace VIrizuzu
