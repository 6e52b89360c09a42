#pragma once
// The guide's scripted tutorials (the first game, inviting friends, the sniper) and the flags the
// whole game reads about them. Its state is class-wide, so other parts read it without a reference;
// the component sits on the UI root and drives the guide's taps.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class TutorialNode;
class TweenTextMatrix;

class HTutorialManager : public hm::Component {
 public:
  enum TUTORIALDATA : std::int32_t { FRISTGAME = 0, INVIFRIEND = 1, SNIPER = 2 };

  static inline std::vector<std::int32_t> stepNPCCanShow;
  static inline std::vector<std::int32_t> tutoAssistCanShow;
  static inline bool isSlowMotion = false;
  static inline bool isTutorialPlay = false;
  static inline bool isTutorialPlay2 = false;
  static inline bool isTutorialPlay3 = false;
  static inline bool isActiveTutorial2 = false;
  static inline bool isActiveTutorial3 = false;
  static inline bool callLoadGameFromTutorial = false;
  static inline bool showSkipTutorial = true;
  // The scripted tutorials' bubbles by step; nothing fills them while those tutorials stay finished.
  static inline std::map<std::int32_t, hm::Ref<TutorialNode>> nodes, nodes2, nodes3;
  static inline hm::Ref<TutorialNode> nodeShowNextScene;

  TUTORIALDATA curTDATA = FRISTGAME;
  std::int32_t StepStart = 1;
  std::int32_t curNpcStep = 0;
  bool isNPCTalkNextScene = false;
  bool isWaitSinalNPC = false;
  bool isCompleteTextEff = false;
  bool isDisAllLock = false;
  std::int32_t curIdNPCTalk = 0;
  float timeWait = 0;
  hm::Ref<TweenTextMatrix> effText;
  bool isLoading = true;

  // The first-game tutorial is finished at once: the story tutorial guides new players instead.
  void Start() override { SkipTutorial(); }
  void SkipTutorial();
  void NPCClick_FirstGame();
  void LoadingSceneStart() { isLoading = true; }
  // The guide is tapped: a running text completes first, then the current tutorial moves on.
  void NPCClick();
  void NPCClick_Invifriend();
  void NPCClick_Sniper();
  void OnCompleteTextEff() { isCompleteTextEff = true; }
  // The developer bot takes over missions and battles.
  void AutoPlay();

  static void CompleteTutorial();
  static void CompleteTutorialToRestartGame();
  static void CompleteTutorial2();
  static void CompleteTutorialSniper();
  static void LockAllControl(bool enable);
  static void AddIDNpcNext(std::int32_t id);
  static void AddTutoAssistShow(std::int32_t id);
  // The bubbles' overlays come from one pool ("TrailEffect"); none (logged) without the template.
  static hm::SceneObject* CreateTutorialNodeOB();
  static void FreeTutorialNodeOB(hm::Transform* overlay);
  bool IsActiveTutorial2() const;
  bool IsActiveTutorialSniper() const;
  // The first-game tutorial's step that means finished, and its end of phase one.
  static std::int32_t EndStep();
  static std::int32_t EndPhaseOne();
  // Clears the class-wide state (a restart of the run).
  static void ResetAllStaticMembers();
};

}  // namespace VIrizuzu
