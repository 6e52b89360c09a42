/*
 * Runs the game loop's window side through SDL and keeps its state in Impl. Open builds in
 * dependency order: video, window, context, GL entry points, back end, then the input and render
 * systems. BeginFrame drains the SDL event queue into the input queue and the World, and returns
 * false when the loop should end. EndFrame paces the frame and swaps the buffers. Close undoes
 * Open, dropping the GL back end before the context it needs. The mouseDown and paused flags carry
 * over between frames, so that touches and pause calls stay paired.
 */
#include "engine/render/DesktopWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"

namespace hm {

namespace {

bool g_videoStarted = false;  // ever, in this process

// Returns early when video is already running, so the flag is set just when this call did the
// starting. It is not cleared again, even after Close shuts SDL down.
bool StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogWarning(std::string("no video: ") + SDL_GetError());
    return false;
  }
  g_videoStarted = true;
  return true;
}

KeyCode MapKey(SDL_Keycode k) {
  // Letters and digits are cast straight across, which relies on KeyCode using the same values as
  // SDL for them.
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: break;
  }
  // Function keys map by offset, so F5 is KeyCode::F1 + 4; this needs F1 to F12 to be consecutive
  // in KeyCode.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  return KeyCode::None;
}

}  // namespace

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The two own pointers are filled only when Open found no such system already running, and Close
  // removes only what they hold.
  std::unique_ptr<InputSystem> ownInput;
  std::unique_ptr<RenderSystem> ownRender;
  RenderSystem* render = nullptr;
  bool vsync = false;
  bool paused = false;
  bool mouseDown = false;
  std::int64_t frames = 0;
  std::chrono::steady_clock::time_point lastPresent = std::chrono::steady_clock::now();

  // On a high-density display a point covers several pixels. With a 1280 x 720 window and a 2560 x
  // 1440 drawable both scales are 2, so (100, 50) becomes (200, 1440 - 100) = (200, 1340). The max
  // keeps a zero window size from dividing by zero.
  Vector2 ToScreen(int x, int y) const {
    // SDL's origin is the top-left of the window in window points; ours is the bottom-left pixel.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
  }
  void UpdateScreenSize() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    Screen::SetSize(dw, dh);
  }
};

DesktopWindow::DesktopWindow(DesktopWindowOptions options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

// Releases what an Open that failed halfway left behind; after Close both handles are null and
// nothing happens here.
DesktopWindow::~DesktopWindow() {
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
}

// A variable that is set but empty counts as unset.
bool DesktopWindow::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return false;
  return StartVideo();
}

bool DesktopWindow::VideoStarted() { return g_videoStarted; }

bool DesktopWindow::Open(World& world) {
  if (!StartVideo()) return false;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    LogError(std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  SDL_DisableScreenSaver();  // a game with touch-free stretches must not let the screen dim
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    LogError(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    return false;
  }
  // Creating the context also made it current, which the lookup of entry points and the back end
  // depend on.
  if (!gl::Load(&SDL_GL_GetProcAddress)) return false;
  // True only when the quality settings ask for vertical sync and the driver accepts it; otherwise
  // EndFrame may hold the frame rate by sleeping.
  impl_->vsync = QualitySettings::vSyncCount() > 0 && SDL_GL_SetSwapInterval(1) == 0;
  impl_->UpdateScreenSize();
  auto backend = CreateGlBackend();
  if (!backend) return false;

  if (!InputSystem::Current()) {
    impl_->ownInput = std::make_unique<InputSystem>();
    world.AddSystem(impl_->ownInput.get());
  }
  InputSystem::Current()->SetMousePresent(true);
  impl_->render = RenderSystem::Current();
  if (!impl_->render) {
    impl_->ownRender = std::make_unique<RenderSystem>();
    impl_->render = impl_->ownRender.get();
    world.AddSystem(impl_->render);
  }
  impl_->render->SetBackend(std::move(backend));
  SDL_StartTextInput();
  LogInfo("window open: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
          (impl_->vsync ? ", vsync" : ", 60 fps cap"));
  return true;
}

bool DesktopWindow::BeginFrame(World& world) {
  // A pending resolution change is applied before the events are read, so mouse positions below
  // are converted with the new window size.
  if (const auto wanted = Screen::TakeResolutionRequest()) {
    SDL_SetWindowFullscreen(impl_->window, wanted->fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    SDL_SetWindowSize(impl_->window, wanted->width, wanted->height);
    impl_->UpdateScreenSize();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: return false;
          case SDL_WINDOWEVENT_FOCUS_GAINED: world.SendApplicationFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released while another window has the focus, so the touch is
            // cancelled now instead of staying down. Clearing mouseDown also makes a later
            // button-up do nothing.
            if (impl_->mouseDown) {
              Input::QueueTouch(0, TouchPhase::Canceled, Input::mousePosition());
              impl_->mouseDown = false;
            }
            world.SendApplicationFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // The assignment flips the flag and passes its new value in one step. The guard keeps
            // repeated minimise events, or a restore followed by a shown event, from reporting the
            // same state twice.
            if (!impl_->paused) world.SendApplicationPause(impl_->paused = true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            if (impl_->paused) world.SendApplicationPause(impl_->paused = false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: impl_->UpdateScreenSize(); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          impl_->mouseDown = true;
          Input::QueueTouch(0, TouchPhase::Began, impl_->ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was seen and not cancelled, so each Ended follows a
        // Began.
        if (e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
          impl_->mouseDown = false;
          Input::QueueTouch(0, TouchPhase::Ended, impl_->ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION: {
        const Vector2 p = impl_->ToScreen(e.motion.x, e.motion.y);
        Input::QueueMouseMove(p);
        // Movement reaches the touch only while the button is held; the plain mouse position is
        // queued either way.
        if (impl_->mouseDown) Input::QueueTouch(0, TouchPhase::Moved, p);
        break;
      }
      case SDL_MOUSEWHEEL: Input::QueueScroll(static_cast<float>(e.wheel.y)); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so holding a key queues a single press; repeated characters
        // still arrive through the text events.
        if (!e.key.repeat) {
          const KeyCode k = MapKey(e.key.keysym.sym);
          if (k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
        }
        break;
      case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
      default: break;
    }
  }
  return true;
}

void DesktopWindow::EndFrame(World& world) {
  ++impl_->frames;
  if (onFrameDrawn) onFrameDrawn(world, impl_->frames);
  if (!impl_->vsync && options_.capFrameRate) {
    // Without vertical sync the loop would spin as fast as it can; hold it at 60 frames a second.
    const auto next = impl_->lastPresent + std::chrono::microseconds(16667);
    const auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_for(next - now);
  }
  SDL_GL_SwapWindow(impl_->window);
  impl_->lastPresent = std::chrono::steady_clock::now();
}

void DesktopWindow::Close(World& world) {
  SDL_StopTextInput();
  if (impl_->render) impl_->render->SetBackend(nullptr);  // GL objects go while the context lives
  // The system must leave the World before it is destroyed, or the World would keep a pointer to
  // freed memory.
  if (impl_->ownRender) {
    world.RemoveSystem(impl_->ownRender.get());
    impl_->ownRender.reset();
  }
  impl_->render = nullptr;
  if (impl_->ownInput) {
    world.RemoveSystem(impl_->ownInput.get());
    impl_->ownInput.reset();
  }
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  // Nulling the handles stops the destructor from deleting them a second time.
  impl_->context = nullptr;
  impl_->window = nullptr;
  // This shuts down all of SDL, not just video, so other users of SDL in the process must be
  // finished by now.
  SDL_Quit();
}

}  // namespace hm
