#pragma once
// A tutorial node: the component that carries out the story step whose control id it holds. It
// registers itself with the story runner when it starts and hands control back through End. The
// nine kinds each wait for one thing: a message sent, a scene loaded, the victim found, the guide's
// talk read, a game event, objects switched, a touch, the game entered, or time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class UIBoxCollider;
struct Touch;
}

namespace VIrizuzu {

class ConfigStoryLine;
class NPCGirl;
struct ItemConfig;

class INode : public hm::Component {
 public:
  std::int32_t storyId = 0;
  std::string controlId;
  bool isActive = false;
  bool isChangeSubMapState = false;

  void Start() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The runner activates the node's step; `story` is its story's table.
  virtual bool Active(const ConfigStoryLine& story);
  // Ends this step, or the whole story.
  void End(bool isEndStory = false);
  bool IsSameTypeNPCGirl() const;

  // ---- named actions ----
  // Whether `name` is one of the actions a node's message may name.
  static bool IsNamedAction(std::string_view name);
  // Runs the named action after the current handler returns; an unknown name is logged.
  void SendAction(const std::string& name);
  // Runs it now; the answer of the checks (false for the other actions and unknown names).
  static bool RunAction(std::string_view name);

  static void PauseAllZombie();
  static void ResumeAllZombie();
  static void LoadTutorialScene();
  static void CheckMonneyUpgradeGun();
  static bool IsUnlockRegionByGun();
  static bool CheckPassRequireWarningRestrictGun() { return IsUnlockRegionByGun(); }
  static void StartShoting();
  static bool CheckHaveShotGun();
  static bool CheckHaveRiffleGun();
  // The shotgun the shop's story cell sells: the weapon table's first.
  static std::shared_ptr<ItemConfig> TutorialShotGun();
  // Pays the player the tutorial shotgun's price, in its currency, when the balance falls short of
  // it; the amount paid.
  static std::int32_t TopUpForShotGun();
  static bool CheckUpdateGun();
  static bool CheckGunTrial();

 protected:
  // The darkening overlay around `box` with the step's tip and line, and its reset.
  void ShowAnimTranferent(const ConfigStoryLine& story, hm::UIBoxCollider* box);
  void ResetAnimTranferent(hm::UIBoxCollider* box);
};

// Sends its message on the first frame after activation, then ends.
class INodeCallMessage : public INode {
 public:
  std::string Message;
  std::int32_t timeWait = 0;
  std::int64_t timeTouchCont = 0;
  bool isSend = false;

  bool Active(const ConfigStoryLine& story) override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Ends once a scene load ends in its scene.
class INodeEnterScene : public INode {
 public:
  std::int32_t sceneID = 0;

  bool Active(const ConfigStoryLine& story) override;
  void OnLevelWasLoaded();
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Unsubscribe();
  bool subscribed_ = false;
};

// Turns the player to the victim and zooms in on it, or back out, with the battle's controls held.
class INodeHelpLucy : public INode {
 public:
  enum STATE : std::int32_t {
    HIDE_ALL_CONTROL = 0, WAIT_TIME = 1, FIND_LUCY = 2, ZOOM_TO_LUCY = 3, END_ZOOM = 4, ZOOM_OUT_LUCY = 5,
    SHOW_ALL_CONTROL = 6, END_STEP = 7
  };
  static constexpr float rotateSpeed = 5;
  static constexpr float timeZoom = 40;
  static constexpr float maxZoom = 11;
  static constexpr float defaultFOV = 45.0f;

  float timeWaitFindLucy = 0.3f;
  STATE _state = FIND_LUCY;

  bool Active(const ConfigStoryLine& story) override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  static void LookAtVictim();
};

// The battle HUD and the player's gun, hidden and shown again around the tutorial's zooms.
void ShowBattleControls(bool show);
// The player's camera back at the battle's field of view.
void ResetBattleFieldOfView();

// The guide says the step's text; a tap on the finished text ends the step.
class INodeNPCTalk : public INode {
 public:
  hm::Ref<NPCGirl> npcGirl;
  bool isCompleteTextEffect = false;

  bool Active(const ConfigStoryLine& story) override;
  void OnClickNPC();
  void OnCompleteTextEffect() { isCompleteTextEffect = true; }
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool subscribed_ = false;
};

// Ends when one of the story runner's game events is raised.
class INodeOnAction : public INode {
 public:
  enum ACTION_TYPE : std::int32_t {
    NONE = 0, RELOADGUN = 1, SHOW_BIGMAP = 2, SHOW_REGION = 3, SHOW_WARNING_GROUP_RESTRICT_GUN = 4, WIN_GAME = 5,
    CLAIM_DAILY_REWARD = 6
  };
  ACTION_TYPE _actionType = NONE;

  bool Active(const ConfigStoryLine& story) override;
  void OnActionCompleted();
  void OnActionReloadCompleted();
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Unsubscribe();
  bool subscribed_ = false;
};

// Switches objects and colliders on and off and ends at once.
class INodeShowHideObj : public INode {
 public:
  std::vector<hm::Ref<hm::SceneObject>> lsObjShow, lsObjHide;
  std::vector<hm::Ref<hm::UIBoxCollider>> lsColShow, lsColHide;

  bool Active(const ConfigStoryLine& story) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Waits for a click, drag or press of its object.
class INodeUIInteractive : public INode {
 public:
  enum INTERACTIVE : std::int32_t { ONCLICK = 0, ONDRAG = 1, ONPRESS = 2 };
  bool isSendMessage = false;
  std::string _message;
  INTERACTIVE interactive = ONCLICK;
  hm::Vector2 valueDrag;
  bool isActiveDarkNode = false;
  bool isEnableBoxCol = false;
  hm::Ref<hm::UIBoxCollider> box;

  bool Active(const ConfigStoryLine& story) override;
  void OnClick();
  void OnDrag(hm::Vector2 delta);
  void OnPress(bool pressed);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  // The message, the overlay reset and the end shared by the three inputs.
  void Handle(bool mayEndStory);
};

// Ends when something calls IsEnterGameTrigger.
class INodeWaitEnterGame : public INode {
 public:
  // Also listens for a battle's load to end: a battle that opens on the zombie showcase shows no
  // touch-to-play prompt to tap.
  bool Active(const ConfigStoryLine& story) override;
  void IsEnterGameTrigger();
  void OnDestroy() override;

 private:
  void OnLevelWasLoaded();
  void Unsubscribe();
  bool subscribed_ = false;
};

// Ends once its whole seconds have passed.
class INodeWaitTime : public INode {
 public:
  std::int32_t timeWait = 0;
  std::int64_t timeTouchCont = 0;

  bool Active(const ConfigStoryLine& story) override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Once the battle is in play (its loading and the zombie showcase over), darkens round its box with
// the step's tip and ends when the player drags on the aiming half of the screen, or by itself after
// timeWait seconds, so a player who never drags still gets the battle.
class INodeAimDrag : public INode {
 public:
  // Screen pixels of drag that count as having aimed: more than a tap's wobble.
  static constexpr float kDragPixels = 40.0f;
  std::int32_t timeWait = 8;
  hm::Ref<hm::UIBoxCollider> box;

  // The pixels this frame's touches move on the aiming (left) half of a screen `screenWidth` wide.
  static float AimDrag(const std::vector<hm::Touch>& touches, int screenWidth);
  // Whether a battle takes aim now: in play, its loading (and so the showcase) over and ended.
  static bool BattleInPlay();

  void Start() override;
  bool Active(const ConfigStoryLine& story) override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Finish(const char* how);
  std::int64_t endsAt_ = 0;
  float dragged_ = 0;
};

void RegisterNodes();

}  // namespace VIrizuzu
