/*
 * Drives the tutorial stories as step sequences whose progress is one saved number per story: 0
 * for not started, a positive step, or -1 for ended. Init loads the tables and picks the first
 * unfinished story. Nodes are kept by control id; Update links the current row to its node, waits
 * for the story's gate and activates it. The node reports back through EndStep, which stores the
 * next step, saves and destroys the node. The static queries mostly read the stored numbers, so
 * they answer without a runner too.
 */
#include "game/tutorial/TutorialManager.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/config/ConfigTutorial.h"
#include "game/framework/CDebug.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/map/RegionManager.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/UnlockManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/tutorial/CutSceneUIEvent.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/NPCGirl.h"
#include "game/tutorial/HighlightNode.h"
#include "game/tutorial/TutorialDarkNode.h"
#include "game/tutorial/TutorialNode.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/tutorial/UiZombie3D.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kEnded = -1;

// Points into the live user data, so writes through it are what gets saved. A shorter list is
// padded with zeros, which makes every story index below TOTALSTORIES valid; the result is null
// without an HSystem.
std::vector<std::int32_t>* Steps() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return nullptr;
  auto& steps = sys->userData.curStepStories;
  if (steps.size() < TutorialManager::TOTALSTORIES) steps.resize(TutorialManager::TOTALSTORIES, 0);
  return &steps;
}

// The stored step of a story; 0 (not started) without a profile or for an unknown story.
std::int32_t Stored(std::int32_t story) {
  const std::vector<std::int32_t>* steps = Steps();
  if (!steps || story < 0 || story >= static_cast<std::int32_t>(steps->size())) return 0;
  return (*steps)[static_cast<std::size_t>(story)];
}

bool Running(std::int32_t story) { return Stored(story) > 0; }
bool Ended(std::int32_t story) { return Stored(story) == kEnded; }

void SaveChanged() {
  if (HSystem* sys = HSystem::Existing()) {
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
}

// Steps are numbered in blocks of 100: story 0 begins at 1, story 2 at 201.
constexpr std::int32_t FirstStep(std::int32_t story) { return story * 100 + 1; }

}  // namespace

// ---- story lines ----

void TutorialManager::StoryLine::setStep(std::int32_t step) {
  curStep = step;
  curConfig = story ? story->GetConfigByStep(step) : nullptr;
  nextStep = curConfig ? curConfig->nextStep : 0;
  curNode = nullptr;
  GFramework::CDebug::Log("######################setStep[curStep/nextStep]: " + std::to_string(step) + "/" +
                          std::to_string(nextStep));
}

// curConfig is kept on purpose of use: EndStep still reads the last row's unlockID after the story
// has ended.
void TutorialManager::StoryLine::endStep() {
  curStep = kEnded;
  curNode = nullptr;
}

// ---- component ----

void TutorialManager::Register() {
  hm::ComponentRegistry::Register<TutorialManager>("TutorialManager");
  RegisterNodes();
  hm::ComponentRegistry::Register<TutorialDarkNode>("TutorialDarkNode");
  hm::ComponentRegistry::Register<NPCGirl>("NPCGirl");
  hm::ComponentRegistry::Register<HTutorialManager>("HTutorialManager");
  hm::Messages<NPCGirl>::On("SkipTutorial", &NPCGirl::SkipTutorial);
  hm::Messages<NPCGirl>::On("NPCClick", &NPCGirl::NPCClick);
  hm::Messages<NPCGirl>::On("AutoPlay", &NPCGirl::AutoPlay);
  RegisterTextEffectComponents();
  RegisterZombieShowcase();
  RegisterCutScenes();
  RegisterTutorialBubbles();
  HighlightNode::Register();
  hm::ComponentRegistry::Register<CutSceneUIEvent>("CutSceneUIEvent");
  hm::Messages<CutSceneUIEvent>::On("SkipCutScene", &CutSceneUIEvent::SkipCutScene);
}

void TutorialManager::Awake() {
  instance = this;
  isTutorialCanSave = true;
}

void TutorialManager::Start() { CheckUnlockUI(); }

void TutorialManager::OnDestroy() {
  // Another manager may have taken over instance in its Awake, so only the current holder clears
  // it.
  if (instance == this) instance = nullptr;
}

void TutorialManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A name's place in this list becomes its story number in Load, so the order matters. An entry
  // that is not a string is dropped and moves the later ones up by one.
  if (const auto it = props.find("storyFiles"); it != props.end() && it->is_array()) {
    storyFiles.clear();
    for (const auto& name : *it) {
      if (name.is_string()) storyFiles.push_back(name.get<std::string>());
    }
  }
  hm::ReadRef(props, "tutorialDarkNode", ctx, tutorialDarkNode);
}

void TutorialManager::Init() {
  if (!instance) hm::LogError("Tutorial Manager Not init....");
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->isShowFirstPlay) {
    // With isShowFirstPlay off every story is stored as ended and no table is loaded.
    SkipTutorial();
    return;
  }
  if (!instance) return;
  instance->Load();
  // The guide's panel carries the story's talks; her scripted side comes with it.
  if (GuiManager* gui = GuiManager::instance()) {
    gui->guide();
    gui->dTutorialManager();
  }
  // Has to follow Load, which clears the lines that this call sets to their steps.
  instance->CheckActiveStory();
  CheckUnlockUI();
}

void TutorialManager::Load() {
  isInit = true;
  stories.clear();
  for (std::size_t p = 0; p < storyFiles.size(); ++p) {
    if (p >= TOTALSTORIES) {
      hm::LogError("tutorial: story file " + storyFiles[p] + " is beyond the four stories; left out");
      continue;
    }
    GFramework::CDebug::Log("######################Init storyData: " + storyFiles[p]);
    StoryLine line;
    line.story = GFramework::ConfigLoader::LoadDataConfig<ConfigStoryLine>({"Config/Tutorial/" + storyFiles[p]});
    stories[static_cast<std::int32_t>(p)] = std::move(line);
  }
}

// Called for the side effect alone: Steps pads the stored list.
void TutorialManager::LoadDataTutorial() { Steps(); }

// Stories run one at a time in this order, which is not that of their numbers. ActiveStory can
// come back here through EndStory when a step is missing; with a profile each such round has
// stored one more story as ended, so the chain stops.
void TutorialManager::CheckActiveStory() {
  if (!Ended(FIRSTSTORY)) ActiveStory(FIRSTSTORY);
  else if (!Ended(FARM_MISSION)) ActiveStory(FARM_MISSION);
  else if (!Ended(SPPECIAL_MISSION)) ActiveStory(SPPECIAL_MISSION);
  else if (!Ended(DAILY_MISSION)) ActiveStory(DAILY_MISSION);
}

void TutorialManager::ActiveStory(std::int32_t story) {
  StoryLine& line = stories[story];
  const std::int32_t stored = Stored(story);
  // Only a stored step above 1 resumes. Both 0 and 1 take the starting path, so story 2 with a
  // stored 0 begins at 201, while a stored 205 continues there.
  const std::int32_t step = stored > 1 ? stored : FirstStep(story);
  line.setStep(step);
  if (!line.curConfig) {
    // A step the table lacks cannot run: the story ends rather than stall.
    hm::LogError("tutorial: story " + std::to_string(story) + " has no step " + std::to_string(step) + "; it ends");
    // The end must be stored before EndStory, whose CheckActiveStory would otherwise pick this
    // same story again.
    SetCurStepStories(story, kEnded);
    EndStory(story);
    SaveChanged();
    return;
  }
  if (stored > 1) {
    hm::LogInfo("tutorial: story " + std::to_string(story) + " resumes at step " + std::to_string(step));
    return;
  }
  SetCurStepStories(story, step);
  isTutorialCanSave = true;
  SaveChanged();
  hm::LogInfo("tutorial: story " + std::to_string(story) + " starts at step " + std::to_string(step));
}

void TutorialManager::Update() {
  if (!isInit) return;
  for (auto& [story, line] : stories) {
    if (!line.curNode) {
      if (dictNodes.empty() || !line.curConfig) continue;
      if (const auto it = dictNodes.find(line.curConfig->idControl); it != dictNodes.end() && it->second) {
        line.curNode = it->second;
        GFramework::CDebug::Log("TutorialManager#################################curNode = " + line.curConfig->idControl);
      }
      // A node linked in this pass is activated in a later one at the earliest.
      continue;
    }
    // An ended line keeps its last row and may still hold a node, so the stored step decides here.
    if (Ended(story)) continue;
    if (!line.curNode->isActive && Running(story) && GateOpen(story)) Active(line);
  }
}

// A closed gate only postpones a step: the story stays stored as running and Update asks again on
// its next pass. The farm story also waits while the unlock screen is showing or has been asked
// for, so the two do not cover each other.
bool TutorialManager::GateOpen(std::int32_t story) const {
  switch (story) {
    case FIRSTSTORY:
      return true;
    case SPPECIAL_MISSION:
      return IsUnlockRegionByGunData(1, static_cast<std::int32_t>(RegionMissionType::Special));
    case FARM_MISSION: {
      const UnlockItemUI* unlock = UnlockItemUI::Existing();
      return IsUnlockMissionByRegion(4, 1) && !(unlock && (unlock->isShowing || unlock->requestShowLevelUpUI));
    }
    case DAILY_MISSION:
      return IsEndTutorialSpecOps() && IsUnlockMissionByRegion(13, 1);
    default:
      return false;
  }
}

void TutorialManager::Active(StoryLine& line) {
  if (line.curConfig && line.curConfig->isLockBackKey != 0) isTutorialActive = true;
  // The flags go up before the node runs, because a node may call EndStep inside Active. Raised
  // afterwards, they would stay up for a step that is already over.
  isTutorialStepActive = true;
  INode* node = line.curNode.Get();
  if (node && line.story) node->Active(*line.story);
  // A node that ended inside Active has moved the line on already.
  isTutorialCanSave = line.curConfig && line.curConfig->isSaveGame != 0;
}

// Closes the node's step and moves its story on or ends it. The story number is copied and the
// node is destroyed as the very last act, since the removal before it still reads controlId. A
// node of a story that is not loaded only leaves dictNodes.
void TutorialManager::EndStep(INode& node, bool isEndStory) {
  isTutorialActive = false;
  node.isActive = false;
  const std::int32_t story = node.storyId;
  const auto it = stories.find(story);
  if (it == stories.end()) {
    hm::LogError("tutorial: node " + node.controlId + " ends a step of story " + std::to_string(story) +
                 ", which is not loaded");
    RemoveNode(node);
    return;
  }
  StoryLine& line = it->second;
  // A line without a row counts as having no next step, which ends the story.
  const std::int32_t next = line.curConfig ? line.curConfig->nextStep : kEnded;
  if (isEndStory || next < 1) {
    // Below 1 ends the story for good; a stored 0 would start it again.
    SetCurStepStories(story, kEnded);
    CheckUnlockUI();
    EndStory(story);
  } else {
    SetCurStepStories(story, next);
    line.setStep(next);
    if (!line.curConfig) {
      hm::LogError("tutorial: story " + std::to_string(story) + " has no step " + std::to_string(next) + "; it ends");
      SetCurStepStories(story, kEnded);
      CheckUnlockUI();
      EndStory(story);
    }
  }
  // By now this is the row of the step just entered, or after a regular end the last row, which
  // endStep keeps. It is null only when the table lacked the next step.
  if (line.curConfig) {
    if (UnlockManager* unlocks = UnlockManager::instance()) unlocks->CheckUnlockObj(line.curConfig->unlockID);
  }
  SaveChanged();
  RemoveNode(node);
  hm::Destroy(&node);
}

void TutorialManager::EndStory(std::int32_t story) {
  hm::LogInfo("tutorial: story " + std::to_string(story) + " ended");
  isTutorialCanSave = true;
  stories[story].endStep();
  CheckActiveStory();
  // CheckActiveStory only prepares the next story and leaves activation to Update, so lowering the
  // flag here cannot hide a new step.
  isTutorialStepActive = false;
}

// ---- nodes ----

void TutorialManager::AddNode(INode& node) {
  if (node.controlId.empty() || IsTutorialEndByStory(node.storyId)) return;
  GFramework::CDebug::Log("TutorialManager#################################add Node: Story[" +
                          std::to_string(node.storyId) + "] controlId[" + node.controlId + "]");
  dictNodes[node.controlId] = &node;
}

void TutorialManager::RemoveNode(INode& node) {
  const auto it = dictNodes.find(node.controlId);
  // The entry goes only if it holds this very node or a reference that is gone; another node
  // registered under the same id stays.
  if (it == dictNodes.end() || (it->second && it->second.Get() != &node)) return;
  GFramework::CDebug::Log("TutorialManager#################################remove Node = " + node.controlId);
  dictNodes.erase(it);
}

void TutorialManager::RemoveNode(std::int32_t story) {
  // Keys are gathered first, because erasing inside the range loop would invalidate its iterator.
  // Entries whose node is gone are cleared as well, whatever their story.
  std::vector<std::string> keys;
  for (const auto& [id, node] : dictNodes) {
    if (!node || node->storyId == story) keys.push_back(id);
  }
  for (const std::string& id : keys) dictNodes.erase(id);
}

INode* TutorialManager::GetCurNodeActive() const {
  for (const auto& [id, node] : dictNodes) {
    if (node && node->isActive) return node.Get();
  }
  return nullptr;
}

// Looks one row ahead: true when the next step's control id contains the given text anywhere. A
// last step has no next row and gives false.
bool TutorialManager::IsSameTypeNPCGirl(const INode& node, const std::string& type) const {
  const auto it = stories.find(node.storyId);
  if (it == stories.end() || !it->second.curConfig || !it->second.story) return false;
  const std::int32_t next = it->second.curConfig->nextStep;
  if (next <= 0) return false;
  const auto row = it->second.story->GetConfigByStep(next);
  return row && row->idControl.find(type) != std::string::npos;
}

void TutorialManager::CreateINodeComponent(hm::SceneObject& object, std::int32_t kind, std::int32_t story,
                                           const std::string& controlId, bool isCreate, bool isEnableBoxCol,
                                           bool isSendMessage, const std::string& message) {
  // The old entry goes even for a kind that is not handled below, so Update cannot link the former
  // node. What follows only fills in fields; with isCreate false the object must already carry the
  // component.
  if (instance) instance->dictNodes.erase(controlId);
  if (kind != UI_INTERACTIVE) return;
  INodeUIInteractive* node = isCreate ? object.AddComponent<INodeUIInteractive>() : object.GetComponent<INodeUIInteractive>();
  if (!node) {
    hm::LogError("tutorial: " + object.name() + " has no touch node for " + controlId);
    return;
  }
  node->storyId = story;
  node->controlId = controlId;
  node->isActiveDarkNode = true;
  node->isEnableBoxCol = isEnableBoxCol;
  node->isSendMessage = isSendMessage;
  node->_message = message;
}

// ---- stored steps ----

void TutorialManager::SetCurStepStories(std::int32_t story, std::int32_t step) {
  std::vector<std::int32_t>* steps = Steps();
  if (!steps || story < 0 || story >= TOTALSTORIES) return;
  std::int32_t& stored = (*steps)[static_cast<std::size_t>(story)];
  // Worked out before the overwrite below, so the guns are handed over only on the change to -1
  // and not on repeated skips.
  const bool firstStoryEnds = story == FIRSTSTORY && step == kEnded && stored != kEnded;
  stored = step;
  // However the first story ends (played, skipped or bought out), the player leaves it armed.
  if (HSystem* sys = HSystem::Existing(); firstStoryEnds && sys) sys->EquipStarterGuns();
}

// The loaded lines stay as they are; Update passes them over because their stored steps now read
// as ended.
void TutorialManager::SkipTutorial() {
  bool changed = false;
  for (std::int32_t story = 0; story < TOTALSTORIES; ++story) {
    changed = changed || !Ended(story);
    SetCurStepStories(story, kEnded);
  }
  CheckUnlockUI();
  // Every later entry skips again; only the first one has anything to store.
  if (changed) SaveChanged();
}

void TutorialManager::SetEndTutorial(std::int32_t story) {
  // Stored first, so that CheckActiveStory moves past this story.
  SetCurStepStories(story, kEnded);
  if (instance) instance->CheckActiveStory();
  isTutorialCanSave = true;
  SaveChanged();
}

void TutorialManager::CheckUnlockUI() {
  UnlockManager* unlocks = UnlockManager::instance();
  if (!unlocks) return;
  // Tested from the most finished state to the least, since the weaker conditions hold here too.
  // The daily story plays no part.
  if (Ended(FIRSTSTORY) && Ended(FARM_MISSION) && Ended(SPPECIAL_MISSION)) unlocks->UnlockAll();
  else if (Ended(FIRSTSTORY) && Ended(FARM_MISSION)) unlocks->UnlockFirstAndFarmTutorial();
  else if (Ended(FIRSTSTORY)) unlocks->UnlockFirstTutorial();
}

// Reads and clears in one go, so a request to skip is reported once.
bool TutorialManager::ConsumeSkipTutorial() { return std::exchange(isSkipTutorial, false); }

// ---- public tests ----

bool TutorialManager::IsTutorialPlay(std::int32_t story, std::int32_t specStep) {
  if (story < 0 || story >= TOTALSTORIES) return false;
  const std::int32_t s = Stored(story);
  if (specStep == NONE) return s > 0;
  const auto between = [s](std::int32_t low, std::int32_t high) { return s >= low && s <= high; };
  switch (story) {
    case FIRSTSTORY:
      switch (specStep) {
        case END_FIRST_STORY: return s == kEnded;
        case NPCTALK_SKIP_TUTORIAL: return between(6, 8);
        case PLAYGAME_FIRST_MISSION: return between(1, 14);
        case GO_GUN_SHOP: return between(1, 19);
        case PLAY_REGION1_MISSION2: return between(1, 29);
        // Begins at 0, so this also holds for a story that has not started.
        case END_MISSION_2: return between(0, 32);
        case UPGRADE_FIRST_GUN: return between(33, 40);
        default: return false;
      }
    case SPPECIAL_MISSION:
      return specStep == END_SPECOPS && s == kEnded;
    case FARM_MISSION:
      switch (specStep) {
        case END_FARM: return s == kEnded;
        case FARM_WAIT_ACTION_REGION: return s == 203;
        // Step 212 lies in this span and in the next, so both tests are true there.
        case BUY_SHOTGUN: return between(206, 212);
        case ACTION_WAIT_FOR_WIN_GAME_FARM: return between(212, 222);
        default: return false;
      }
    case DAILY_MISSION:
      return specStep == END_DAILY_MISSION && s == kEnded;
    default:
      return false;
  }
}

bool TutorialManager::IsTutorialEndByStory(std::int32_t story) {
  // Indexed by story number, so the order must follow the numbering of the stories.
  static constexpr std::array<std::int32_t, 4> kEnds{END_FIRST_STORY, END_SPECOPS, END_FARM, END_DAILY_MISSION};
  if (story < 0 || story >= TOTALSTORIES) {
    hm::LogError("#####################################wrong story: " + std::to_string(story));
    return false;
  }
  return IsTutorialPlay(story, kEnds[static_cast<std::size_t>(story)]);
}

// A victim is covered only during steps 1 to 14 of the first story. The player is covered until
// both the first and the farm story have ended, including the time before and between them.
// Without a profile the stored steps read as 0, so the player's answer is then true;
// TutorialKeepsAlive adds the test for a started runner.
bool TutorialManager::IsImmortal(bool isPlayer) {
  if (!isPlayer) return IsTutorialPlay(FIRSTSTORY, PLAYGAME_FIRST_MISSION);
  return !Ended(FIRSTSTORY) || !Ended(FARM_MISSION);
}

bool TutorialManager::IsShowPopup() {
  const bool running = Running(FIRSTSTORY) || Running(SPPECIAL_MISSION) ||
                       IsTutorialPlay(FARM_MISSION, FARM_WAIT_ACTION_REGION) || Running(DAILY_MISSION);
  // isTutorialStepActive stays up between the steps of a story, so it needs a story that is
  // running as well; the farm story counts only at its step 203.
  return (isTutorialStepActive && running) || isTutorialActive;
}

bool TutorialManager::IsBreakBackKey() { return Running(FIRSTSTORY) || isTutorialActive; }

bool TutorialManager::IsShowInterstitialAds() {
  return Ended(FIRSTSTORY) && Ended(SPPECIAL_MISSION) && Ended(FARM_MISSION);
}

bool TutorialManager::IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionId) {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  for (const RegionStoreData& region : sys->userData.regionStoreDatas) {
    // A region that has come further also passes: with curmainmisson at 5, mission 4 counts as
    // unlocked.
    if (region.region == regionId && region.curmainmisson >= missionId) return true;
  }
  return false;
}

bool TutorialManager::IsEndTutorialSpecOps() { return Ended(SPPECIAL_MISSION); }
bool TutorialManager::IsEndTutorialFirstStory() { return Ended(FIRSTSTORY); }
bool TutorialManager::IsEndTutorialFarm() { return Ended(FARM_MISSION); }
bool TutorialManager::IsEndTutorialDailyMission() { return Ended(DAILY_MISSION); }

bool TutorialManager::IsTutorialEnd() {
  return Ended(FIRSTSTORY) && Ended(SPPECIAL_MISSION) && Ended(FARM_MISSION) && Ended(DAILY_MISSION);
}

bool TutorialManager::IsTutorialPassed(std::int32_t story, std::int32_t step) {
  const std::int32_t s = Stored(story);
  // An ended story is stored as -1, below every step number, and so needs its own test. For step
  // 10, a stored 12 or -1 passes, while 0 or 9 does not.
  return s >= step || s < 0;
}

bool TutorialManager::IsUnlockRegionByGunData(std::int32_t missionId, std::int32_t regionMissionType) {
  HSystem* sys = HSystem::Existing();
  return sys && sys->regionManager().IsRequirementPassWarning(missionId, static_cast<RegionMissionType>(regionMissionType), -1);
}

bool TutorialManager::CheckTutoOnMap() {
  const HSystem* sys = HSystem::Existing();
  // Without a profile the answer is true, as in every state but the action phase.
  return !sys || sys->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE;
}

std::shared_ptr<UpgradeWeaponRecord> TutorialManager::GetTutorialGun() {
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->TutorialGun() : nullptr;
}

void TutorialManager::PurchaseForEndTutorial() {
  hm::LogInfo(std::string("Tutorial------------PurchaseForEndTutorial: ") + (IsTutorialEnd() ? "True" : "False"));
  // Goes through SkipTutorial, so ending the first story this way hands over the starter guns too.
  if (!IsTutorialEnd()) SkipTutorial();
}

}  // namespace VIrizuzu
