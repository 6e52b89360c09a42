/*
 * Runs the full-screen overlay as a set of flags that Update steps once per frame. LoadScene and
 * DoAction either start at once or first fade to black and then call LoadScene again, which loads
 * the scene or begins the action and arranges the fade back in. Splash pictures and story pages
 * share one sequence of fade in, wait and fade out, which ends by loading NextScene. All of these,
 * and the pause dimming, write the alpha of the same sprite, so Update lets just one of the
 * transitions move per frame and handles the pause after it.
 */
#include "game/shell/loading/TransitionManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiJson.h"

namespace VIrizuzu {

namespace {

// Kept inside a function so the slot is built on first use, whatever the order of static
// initialization.
hm::Ref<TransitionManager>& InstanceSlot() {
  static hm::Ref<TransitionManager> slot;
  return slot;
}

// Only Escape, Space and Return count; touches are tested separately through the touched flag.
bool AnyKeyDown() {
  using K = hm::KeyCode;
  return hm::Input::GetKeyDown(K::Escape) || hm::Input::GetKeyDown(K::Space) || hm::Input::GetKeyDown(K::Return);
}

// A picture is {"path": "Textures/X", "width": W, "height": H}.
TransitionPicture ReadPicture(const nlohmann::json& p) {
  if (!p.is_object()) return {};
  return {p.value("path", std::string()), p.value("width", 0), p.value("height", 0)};
}

std::vector<TransitionPicture> ReadPictures(const nlohmann::json& props, const char* key) {
  std::vector<TransitionPicture> out;
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array()) return out;
  for (const auto& p : *it) out.push_back(ReadPicture(p));
  return out;
}

}  // namespace

TransitionManager* TransitionManager::instance() { return InstanceSlot().Get(); }

bool TransitionManager::IsScreen34(int width, int height) {
  // 1024 x 768 gives 1.33 and counts, 1920 x 1080 gives 1.78 and does not. A zero height answers
  // false instead of dividing by it.
  return height > 0 && static_cast<float>(width) / static_cast<float>(height) < kScreen34Ratio;
}

bool TransitionManager::IsScreen34() { return IsScreen34(hm::Screen::width(), hm::Screen::height()); }

void TransitionManager::Awake() {
  // A later copy, for example from a scene loaded again, removes itself and leaves the first one
  // registered.
  if (InstanceSlot() && InstanceSlot().Get() != this) {
    hm::Destroy(sceneObject());
    return;
  }
  InstanceSlot() = this;
  if (world()) world()->MarkPersistent(sceneObject());
}

void TransitionManager::OnDestroy() {
  // A duplicate that is being destroyed must not clear the slot of the registered instance.
  if (InstanceSlot().Get() == this) InstanceSlot() = nullptr;
}

void TransitionManager::Start() {
  if (hm::Camera* camera = hm::Camera::main()) {
    camera->clearFlags = hm::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
  }
  const int w = hm::Screen::width();
  const int h = hm::Screen::height();
  isScaleScreen34 = IsScreen34(w, h);
  // The smaller ratio wins so that a picture of the native size fits whole: 1600 x 900 against 800
  // x 600 gives 2 and 1.5, so scale is 1.5.
  scale = std::min(static_cast<float>(w) / TexturesNativeResolution.x, static_cast<float>(h) / TexturesNativeResolution.y);
  if (SplashScreenOnLoad) {
    DoSplashScreens();
  } else if (!NextScene.empty()) {
    LoadScene(NextScene, false);
  } else {
    hm::LogError("Next Scene is empty");
  }
}

// ---- overlay ----

float TransitionManager::overlayAlpha() const { return fadingTexture ? fadingTexture->alpha() : 0.0f; }

void TransitionManager::SetOverlayAlpha(float alpha) {
  if (fadingTexture) fadingTexture->SetAlpha(alpha);
}

void TransitionManager::ShowGameLogo(bool show) {
  if (GameLogo) GameLogo->SetActive(show);
}

// The alpha change for this frame. At the default time of 1.5 a full fade from 0 to 1 takes 3
// seconds and half of it takes 1.5.
float TransitionManager::FadeStep() const { return hm::Time::deltaTime() / (2.0f * SplashScreenFadingTime); }

// ---- actions and scene loads ----

void TransitionManager::DoAction(TransitionActionDelegate* action, bool fadeOutFirst) {
  // Stored before LoadScene, which begins the action itself when no fade-out comes first. The
  // pointer is not owned and must stay valid until End has been called.
  actionDelegate = action;
  LoadScene({}, fadeOutFirst);
}

void TransitionManager::LoadScene(std::string sceneToLoad, bool fadeOutFirst) {
  NextScene = std::move(sceneToLoad);
  if (fadeOutFirst) {
    // Only the request is noted here; UpdateFadeOut calls this method again with false once the
    // screen is black.
    fadeOutScene = true;
    return;
  }
  if (!NextScene.empty()) {
    hm::LogError("FHAutoIntro");
    // A failed load is only logged, so the fade-in below still happens and the screen does not
    // stay black.
    if (world() && !world()->LoadScene(NextScene)) hm::LogError("TransitionManager: no scene '" + NextScene + "'");
  }
  fadeInScene = true;
  if (actionDelegate) {
    actionDelegate->Begin();
    fadeInScene = false;  // the fade-in waits for the action
  }
}

void TransitionManager::Update() {
  touched = hm::Input::touchCount() > 0 && hm::Input::GetTouch(0).tapCount > 0;
  // The order of these branches matters. A fade-out comes before the action check because Begin is
  // called only when the fade ends, and IsFinished must not be asked earlier. The fade-in comes
  // last and waits for everything else.
  if (presentingSS || showingStory) {
    UpdateSequence();
  } else if (fadeOutScene) {
    UpdateFadeOut();
  } else if (actionDelegate) {
    if (actionDelegate->IsFinished()) {
      fadeInScene = true;
      TransitionActionDelegate* finished = actionDelegate;
      // Cleared before End is called, so End may start another action through DoAction without it
      // being wiped afterwards.
      actionDelegate = nullptr;
      finished->End();
    }
  } else if (fadeInScene) {
    UpdateFadeIn();
  }
  if (DetectPauseRequest) UpdatePause();
}

void TransitionManager::UpdateFadeOut() {
  // Starts from the present alpha, so a screen already dimmed to 0.25 needs only three quarters of
  // the time.
  float alpha = overlayAlpha() + FadeStep();
  if (alpha >= 1.0f) {
    alpha = 1.0f;
    fadeOutScene = false;
    SetOverlayAlpha(alpha);
    // The flag is already off, so this call goes straight to the load. With an action pending the
    // name is empty and only the action begins.
    LoadScene(actionDelegate ? std::string() : NextScene, false);
    return;
  }
  SetOverlayAlpha(alpha);
}

void TransitionManager::UpdateFadeIn() {
  float alpha = overlayAlpha() - FadeStep();
  if (alpha <= 0.0f) {
    alpha = 0.0f;
    fadeInScene = false;
  }
  SetOverlayAlpha(alpha);
}

// ---- splash and story ----

const std::vector<TransitionPicture>& TransitionManager::currentList() const {
  // showingStory selects the list, so it has to be set before ShowPicture is called for a story
  // page.
  return showingStory ? ClickThroughStory : SplashScreenContents;
}

void TransitionManager::DoSplashScreens() {
  if (SplashScreenContents.empty()) return;
  ssIndex = 0;
  ShowPicture(0);
  presentingSS = true;
  fadingIn = true;
}

void TransitionManager::ShowStory(std::string ThenLoadThisScene) {
  if (ClickThroughStory.empty()) return;
  ssIndex = 0;
  NextScene = std::move(ThenLoadThisScene);
  showingStory = true;
  fadingIn = true;
  ShowPicture(0);
}

hm::UITexture* TransitionManager::MakePicture(const char* name, float z) {
  hm::SceneObject* object = hm::CreateObject(name, transform());
  object->SetLayer(sceneObject()->layer());
  auto* picture = object->AddComponent<hm::UITexture>();
  // The z value also serves as drawing depth: -10 puts the background behind the content picture
  // at 0.
  picture->SetDepth(static_cast<int>(z));
  return picture;
}

void TransitionManager::PlacePicture(hm::UITexture* layer, const TransitionPicture& picture, float z,
                                     float pictureScale) {
  layer->SetTexture(picture.path, picture.width, picture.height);
  // At least one pixel per side, which also covers a picture without a size. A width of 400 at
  // scale 1.5 becomes 600.
  layer->SetDimensions(std::max(1, static_cast<int>(static_cast<float>(picture.width) * pictureScale)),
                       std::max(1, static_cast<int>(static_cast<float>(picture.height) * pictureScale)));
  layer->transform()->SetLocalPosition({0, 0, z});
}

void TransitionManager::ShowPicture(int index) {
  // The two layers are created once per sequence and reused for each picture; EndSequence destroys
  // them.
  if (!ssBackground) ssBackground = MakePicture(STR_BackgroundTexture, backgroundPosition.z);
  if (!ssLogo) ssLogo = MakePicture(STR_LogoTexture, zeroPosition.z);
  const auto i = static_cast<std::size_t>(index);
  // Custom backgrounds match splash pictures by position. Story pages, and splash pictures beyond
  // the end of that list, get the white texture tinted with BackgroundColour.
  const bool custom = !showingStory && i < CustomSplashScreenBackgrounds.size();
  PlacePicture(ssBackground.Get(), custom ? CustomSplashScreenBackgrounds[i] : WhiteTexture, backgroundPosition.z, 1);
  ssBackground->SetColor(custom ? hm::Color::White() : BackgroundColour);
  const auto& list = currentList();
  if (i < list.size()) PlacePicture(ssLogo.Get(), list[i], zeroPosition.z, ScaleContentTextures ? scale : 1.0f);
}

void TransitionManager::StartPictureFadeOut() {
  touched = false;
  waiting = false;
  waitCounter = 0;
  fadingOut = true;
}

void TransitionManager::EndSequence() {
  presentingSS = false;
  showingStory = false;
  if (ClearSlpashOnEnd) {
    SplashScreenContents.clear();
    CustomSplashScreenBackgrounds.clear();
  }
  if (ssBackground) hm::Destroy(ssBackground->sceneObject());
  if (ssLogo) hm::Destroy(ssLogo->sceneObject());
  // Runs after the sequence flags are off. The overlay may still be at half alpha, and the fade-in
  // that LoadScene arranges carries on from there.
  LoadScene(NextScene, false);
}

// Each picture passes through fadingIn, waiting and fadingOut, one flag at a time. After the last
// picture none is set, and the final branches then choose between the story and the end.
void TransitionManager::UpdateSequence() {
  if (fadingIn) {
    float alpha = overlayAlpha() - FadeStep();
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      fadingIn = false;
      waitCounter = 0;
      waiting = true;
    }
    SetOverlayAlpha(alpha);
  } else if (fadingOut) {
    float alpha = overlayAlpha() + FadeStep();
    // Between pictures the overlay goes only half way to black; the swap happens at that point and
    // the next fade-in starts from 0.5.
    if (alpha >= 0.5f) {
      alpha = 0.5f;
      fadingOut = false;
      ++ssIndex;
      if (static_cast<std::size_t>(ssIndex) < currentList().size()) {
        ShowPicture(ssIndex);
        fadingIn = true;
      }
    }
    SetOverlayAlpha(alpha);
  } else if (waiting) {
    // Splash pictures always run on the timer. Story pages do so only with TimedStory; otherwise
    // they stay until a key or touch.
    const bool timed = !showingStory || TimedStory;
    if (timed) {
      waitCounter += hm::Time::deltaTime();
      if ((CanSkipSplashWaiting && (AnyKeyDown() || touched)) || waitCounter >= SplashScreenWaitingTime) {
        StartPictureFadeOut();
      }
    } else if (AnyKeyDown() || touched) {
      StartPictureFadeOut();
    }
  } else if (!showingStory && StoryAfterSplash && !ClickThroughStory.empty()) {
    // Switches the same sequence to the story list. NextScene is passed by value, so it survives
    // being stored back into itself.
    presentingSS = false;
    ShowStory(NextScene);
  } else {
    EndSequence();
  }
}

// ---- pause dimming ----

void TransitionManager::SetGamePaused() {
  touched = false;
  // A PauseMenu callback replaces the picture, and a picture that still exists is not built twice.
  if (!pauseTexture && !PauseMenu) {
    hm::UITexture* picture = MakePicture("Pause texture", pausePosition.z);
    PlacePicture(picture, PauseTexture, pausePosition.z, ScaleContentTextures ? scale : 1.0f);
    pauseTexture = picture->sceneObject();
  }
  SetOverlayAlpha(0.25f);
  hm::Time::SetTimeScale(0);
  gamePaused = true;
}

void TransitionManager::UpdatePause() {
  using K = hm::KeyCode;
  if (!gamePaused) {
    if (hm::Input::GetKeyUp(K::Escape)) SetGamePaused();
    // Returning here keeps the Escape release that paused the game from also resuming it in the
    // same frame.
    return;
  }
  if (hm::Input::GetKeyUp(K::Escape) || hm::Input::GetMouseButtonUp(0) || touched) {
    SetOverlayAlpha(0);
    if (pauseTexture) hm::DestroyImmediate(pauseTexture.Get());
    gamePaused = false;
    hm::Time::SetTimeScale(1);
  } else if (PauseMenu) {
    PauseMenu();  // drawn by the immediate-mode pass of this frame
  }
}

void TransitionManager::OnApplicationPause(bool paused) {
  // Only the pause is handled; coming back leaves the game dimmed until UpdatePause sees Escape, a
  // click or a touch.
  if (paused && DetectPauseRequest) SetGamePaused();
}

void TransitionManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  SplashScreenOnLoad = props.value("SplashScreenOnLoad", SplashScreenOnLoad);
  ClearSlpashOnEnd = props.value("ClearSlpashOnEnd", ClearSlpashOnEnd);
  StoryAfterSplash = props.value("StoryAfterSplash", StoryAfterSplash);
  DetectPauseRequest = props.value("DetectPauseRequest", DetectPauseRequest);
  TimedStory = props.value("TimedStory", TimedStory);
  ScaleContentTextures = props.value("ScaleContentTextures", ScaleContentTextures);
  SplashScreenFadingTime = props.value("SplashScreenFadingTime", SplashScreenFadingTime);
  SplashScreenWaitingTime = props.value("SplashScreenWaitingTime", SplashScreenWaitingTime);
  CanSkipSplashWaiting = props.value("CanSkipSplashWaiting", CanSkipSplashWaiting);
  NextScene = props.value("NextScene", NextScene);
  if (auto c = hm::ReadColor(props, "BackgroundColour")) BackgroundColour = *c;
  // Unlike the settings above, a list missing from the data becomes empty instead of keeping its
  // old value.
  SplashScreenContents = ReadPictures(props, "SplashScreenContents");
  CustomSplashScreenBackgrounds = ReadPictures(props, "CustomSplashScreenBackgrounds");
  ClickThroughStory = ReadPictures(props, "ClickThroughStory");
  if (auto it = props.find("WhiteTexture"); it != props.end()) WhiteTexture = ReadPicture(*it);
  if (auto it = props.find("PauseTexture"); it != props.end()) PauseTexture = ReadPicture(*it);
  hm::ReadRef(props, "GameLogo", ctx, GameLogo);
  hm::ReadRef(props, "fadingTexture", ctx, fadingTexture);
}

}  // namespace VIrizuzu
