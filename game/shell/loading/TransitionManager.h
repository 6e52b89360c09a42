#pragma once
// The one full-screen overlay of the game: fades to black and back around scene changes, runs an
// action while the screen is black, presents splash pictures and story pages, and can dim the
// screen on a pause key.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

// An action run behind the overlay, called in this order.
class TransitionActionDelegate {
 public:
  virtual ~TransitionActionDelegate() = default;
  virtual void Begin() = 0;
  virtual bool IsFinished() = 0;
  virtual void End() = 0;
};

// A picture of the splash, story or pause layers: a content image and its size in pixels.
struct TransitionPicture {
  std::string path;
  int width = 0;
  int height = 0;
};

class TransitionManager : public hm::Component {
 public:
  static constexpr const char* STR_FadingTexture = "Fading texture";
  static constexpr const char* STR_BackgroundTexture = "Background texture";
  static constexpr const char* STR_LogoTexture = "Logo texture";
  // Below this width / height (128 / 81 in single precision) the screen counts as 3:4.
  static constexpr float kScreen34Ratio = 1.5802469f;
  static inline const hm::Vector3 pausePosition{0.5f, 0.5f, 11};
  static inline const hm::Vector3 backgroundPosition{0.5f, 0.5f, -10};
  static inline const hm::Vector3 zeroPosition{0.5f, 0.5f, 0};
  static inline const hm::Vector3 fadingPosition{0.5f, 0.5f, 10};

  static TransitionManager* instance();

  // ---- settings (scene data) ----
  bool SplashScreenOnLoad = true;
  bool ClearSlpashOnEnd = true;
  bool StoryAfterSplash = true;
  bool DetectPauseRequest = false;
  bool TimedStory = false;
  hm::Vector2 TexturesNativeResolution{800, 600};
  bool ScaleContentTextures = true;
  float SplashScreenFadingTime = 1.5f;
  float SplashScreenWaitingTime = 3.0f;
  bool CanSkipSplashWaiting = true;
  std::string NextScene;
  hm::Color BackgroundColour{0, 0, 0, 1};
  TransitionPicture WhiteTexture;
  TransitionPicture PauseTexture;
  std::vector<TransitionPicture> CustomSplashScreenBackgrounds;
  std::vector<TransitionPicture> SplashScreenContents;
  std::vector<TransitionPicture> ClickThroughStory;
  hm::Ref<hm::SceneObject> GameLogo;
  std::function<void()> PauseMenu;
  hm::Ref<hm::UISprite> fadingTexture;

  // ---- operations ----
  void DoAction(TransitionActionDelegate* action, bool fadeOutFirst);
  void LoadScene(std::string sceneToLoad, bool fadeOutFirst);
  void ShowStory(std::string ThenLoadThisScene);
  void DoSplashScreens();
  void SetGamePaused();
  static bool IsScreen34();
  static bool IsScreen34(int width, int height);

  // The overlay's alpha (0 without an overlay sprite).
  float overlayAlpha() const;
  void SetOverlayAlpha(float alpha);
  // Shows or hides the game logo on the overlay (a missing logo is skipped).
  void ShowGameLogo(bool show);

  // ---- run-time state (read by tests and the developer panel) ----
  TransitionActionDelegate* actionDelegate = nullptr;
  bool fadeOutScene = false;
  bool fadeInScene = false;
  bool presentingSS = false;
  bool showingStory = false;
  bool fadingIn = false;
  bool fadingOut = false;
  bool waiting = false;
  float waitCounter = 0;
  int ssIndex = 0;
  bool gamePaused = false;
  float scale = 1;
  bool isScaleScreen34 = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  float FadeStep() const;
  void UpdateSequence();
  void UpdateFadeOut();
  void UpdateFadeIn();
  void UpdatePause();
  void ShowPicture(int index);
  void EndSequence();
  void StartPictureFadeOut();
  const std::vector<TransitionPicture>& currentList() const;
  hm::UITexture* MakePicture(const char* name, float z);
  void PlacePicture(hm::UITexture* layer, const TransitionPicture& picture, float z, float pictureScale);

  hm::Ref<hm::UITexture> ssBackground;
  hm::Ref<hm::UITexture> ssLogo;
  hm::Ref<hm::SceneObject> pauseTexture;
  bool touched = false;
  bool started_ = false;
};

}  // namespace VIrizuzu
