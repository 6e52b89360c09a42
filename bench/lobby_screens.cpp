// The real lobby, booted as the launcher boots it (the game's modules and services, the boot scene,
// the title's Play) on a profile past region 1 and its tutorials.
// BM_LobbyFrame: a world map frame (rotation, badges, energy) over a bare frame, the same world with
// the map's object put away ("vs_bare"; "vs_bare_cpu" the same in the thread's CPU time, which a
// busy machine's other work leaves out), with no mouse, as on a phone; BM_LobbyFrameMouse the same with
// a desktop's mouse resting on the map. OpenScreen/<screen>: the frame that opens a big screen from
// the lobby. "first_ms" is the run's first opening (which parses the screen's template) and
// "first_cpu_ms" its CPU time; later openings reuse it, and "over_lobby_ms" / "max_over_lobby_ms"
// are their mean and worst less a lobby frame. "opened" is the share of openings that put something
// new up (none is an error), "closed_by_back" the share the back key alone took away (the rest is
// put away by hand). The wall clock moves with the frames, a 60-fps frame's worth each, as in play.
// Goals: vs_bare <= 1.5; first_ms and max_over_lobby_ms <= 4 (a phone's frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "HarnessFrames.h"
#include "app/GameSetup.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Root.h"
#include "game/events/ItemExchangeData.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/startup/dev/VeteranProfile.h"

namespace {

using VIrizuzu::ControlMap2D;
using VIrizuzu::GameState;
using VIrizuzu::HSystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBootFrames = 3000;
constexpr int kMapStartFrames = 240;  // the map's own pop-ups come a moment after it
constexpr int kBackFrames = 20;
constexpr int kBackPresses = 6;

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

using bench_frames::ThreadCpuMillis;

bool MapUp() {
  const HSystem* sys = HSystem::Existing();
  const ControlMap2D* map = ControlMap2D::Existing();
  const bool loading = VIrizuzu::LoadingManager::IsInstanceValid() && VIrizuzu::LoadingManager::instance()->isLoading();
  return sys && map && sys->gameCurState() == GameState::GAME_STATE_MAP && map->FirstDisplayDone() && !loading;
}

// The back key of the screen on top, or none when only the map is left.
hm::SceneObject* ScreenBack() {
  hm::SceneObject* back = VIrizuzu::BackHWMine::lastBackActive();
  const ControlMap2D* map = ControlMap2D::Existing();
  return back && !(map && back->transform()->IsChildOf(*map->transform())) ? back : nullptr;
}

// One back press as the player taps it; false when only the map is left.
bool PressBack() {
  hm::SceneObject* back = ScreenBack();
  if (!back) return false;
  hm::UICamera::SetHoveredObject(back);
  hm::SendMessage(back, "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
  return true;
}

// What is up on the screens: the active objects a few levels under the screen manager and the UI roots.
void Collect(hm::Transform& t, int depth, std::vector<hm::SceneObject*>& out) {
  for (hm::Transform* child : t.children()) {
    if (!child->sceneObject()->activeInHierarchy()) continue;
    out.push_back(child->sceneObject());
    if (depth > 1) Collect(*child, depth - 1, out);
  }
}

std::vector<hm::SceneObject*> ShownNow(hm::World& world) {
  constexpr int kDepth = 3;
  std::vector<hm::SceneObject*> shown;
  VIrizuzu::GuiManager* gui = VIrizuzu::GuiManager::Existing();
  if (hm::Transform* parent = gui ? gui->screenParent() : nullptr) Collect(*parent, kDepth, shown);
  for (hm::UIRoot* root : world.FindObjectsOfType<hm::UIRoot>()) Collect(*root->transform(), kDepth, shown);
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

// What came up since `before`, outermost objects only.
std::vector<hm::SceneObject*> NewSince(hm::World& world, const std::vector<hm::SceneObject*>& before) {
  const std::vector<hm::SceneObject*> now = ShownNow(world);
  auto held = [](const std::vector<hm::SceneObject*>& list, const hm::SceneObject* o) {
    return std::binary_search(list.begin(), list.end(), o);
  };
  std::vector<hm::SceneObject*> roots;
  for (hm::SceneObject* o : now) {
    const hm::Transform* parent = o->transform()->parent();
    if (held(before, o) || (parent && held(now, parent->sceneObject()) && !held(before, parent->sceneObject()))) continue;
    roots.push_back(o);
  }
  return roots;
}

// The wall clock as the lobby's frames see it in play: the run's start moved on by the harness's real
// time, so each frame passes a 60-fps frame's worth of it (a bench frame takes about a microsecond,
// and the map's once-a-second work would otherwise come once in a million frames, not once in 60).
class FramePacedClock final : public hm::TimeSource {
 public:
  explicit FramePacedClock(const hm::World& world) : world_(world), under_(&hm::Clock::Source()), start_(under_->UtcTicks()) {}
  // Each reading still asks the system clock, as play does (its cost is part of a frame); the answer
  // is the paced one.
  std::int64_t UtcTicks() const override {
    [[maybe_unused]] const std::int64_t system = under_->UtcTicks();
    return hm::AddTicks(start_, std::llround(world_.realtimeSinceStartup() * static_cast<double>(hm::kTicksPerSecond)));
  }
  std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const override { return under_->UtcOffsetTicks(utcTicks); }

 private:
  const hm::World& world_;
  const hm::TimeSource* under_;
  std::int64_t start_;
};

struct Lobby {
  hm::Harness h;
  FramePacedClock clock{h.world()};
  hm::MemoryPrefsStore prefs;
  double bareFrameUs = 0.0, bareFrameCpuUs = 0.0;
  double lobbyFrameUs = 0.0;
  bool up = false;

  Lobby() {
    hm::Clock::Install(&clock);
    hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
    hm::SetStderrLevel(hm::LogLevel::Error);
    hm::Prefs::SetCurrent(&prefs);
    // No network here: the no-internet watch would freeze the lobby.
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    InstallGameModules(h.world(), true);
    if (!h.world().LoadScene(0)) return;
    up = Boot();
    CloseAll();
    h.Step(kMapStartFrames, kFrame);
    CloseAll();
  }

  // Timed just before each lobby measurement, over 100,000 frames (about a fifth of its frames), so
  // that both figures come from the same minutes of a machine whose speed drifts.
  void BareFrame(hm::SceneObject& map) {
    constexpr int kFrames = 100000;
    map.SetActive(false);
    h.Step(kBackFrames, kFrame);
    const double cpuStart = ThreadCpuMillis();
    const auto start = std::chrono::steady_clock::now();
    h.Step(kFrames, kFrame);
    bareFrameUs = Millis(std::chrono::steady_clock::now() - start) * 1000.0 / kFrames;
    bareFrameCpuUs = (ThreadCpuMillis() - cpuStart) * 1000.0 / kFrames;
    map.SetActive(true);
    h.Step(kBackFrames, kFrame);
  }

  bool Boot() {
    bool veteran = false;
    for (int i = 0; i < kBootFrames && !MapUp(); ++i) {
      HSystem* sys = HSystem::Existing();
      if (sys && sys->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
        if (!veteran) VIrizuzu::VeteranProfile::Apply(*sys, 30);
        veteran = true;
        if (!sys->isGameLogoShowing && sys->goSuperMenu && sys->goSuperMenu->activeInHierarchy()) sys->SuperMenuPlay();
      }
      h.Step(1, kFrame);
    }
    return MapUp();
  }

  void CloseAll() {
    for (int i = 0; i < kBackPresses && PressBack(); ++i) h.Step(kBackFrames, kFrame);
    h.Step(kBackFrames, kFrame);
  }

  // Back presses first, as the player closes a screen; what has no back key is put away. Answers
  // whether the back key alone closed it.
  bool Close(const std::vector<hm::SceneObject*>& before) {
    CloseAll();
    const std::vector<hm::SceneObject*> left = NewSince(h.world(), before);
    // Through the screen manager, so a screen it shows is not left as its current one.
    VIrizuzu::GuiManager* gui = VIrizuzu::GuiManager::Existing();
    for (hm::SceneObject* o : left) gui ? gui->HideHide(o) : o->SetActive(false);
    if (!left.empty()) h.Step(kBackFrames, kFrame);
    return left.empty();
  }
};

Lobby& TheLobby() {
  // Booted once for the run and never torn down: the game's services outlive any one benchmark.
  static Lobby* lobby = new Lobby();
  return *lobby;
}

void BM_LobbyFrame(benchmark::State& state) {
  Lobby& lobby = TheLobby();
  if (!lobby.up) return state.SkipWithError("the world map did not come up");
  lobby.BareFrame(*ControlMap2D::Existing()->sceneObject());
  const double cpuStart = ThreadCpuMillis();
  lobby.lobbyFrameUs = bench_frames::MicrosPerFrame(state, lobby.h, kFrame);
  const double cpuUs = (ThreadCpuMillis() - cpuStart) * 1000.0 / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["bare_us"] = lobby.bareFrameUs;
  if (lobby.bareFrameUs > 0.0) state.counters["vs_bare"] = lobby.lobbyFrameUs / lobby.bareFrameUs;
  if (lobby.bareFrameCpuUs > 0.0) state.counters["vs_bare_cpu"] = cpuUs / lobby.bareFrameCpuUs;
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

// The same with a desktop's mouse resting on the middle of the map, which a phone has not: its hover
// test is the difference ("vs_no_mouse", over the last BM_LobbyFrame).
void BM_LobbyFrameMouse(benchmark::State& state) {
  Lobby& lobby = TheLobby();
  if (!lobby.up) return state.SkipWithError("the world map did not come up");
  hm::InputSystem mouse;
  lobby.h.world().AddSystem(&mouse);
  mouse.SetMousePresent(true);
  mouse.QueueMouseMove({static_cast<float>(hm::Screen::width()) / 2.0f, static_cast<float>(hm::Screen::height()) / 2.0f});
  lobby.h.Step(kBackFrames, kFrame);
  const double us = bench_frames::MicrosPerFrame(state, lobby.h, kFrame);
  lobby.h.world().RemoveSystem(&mouse);
  lobby.h.Step(kBackFrames, kFrame);
  if (lobby.lobbyFrameUs > 0.0) state.counters["vs_no_mouse"] = us / lobby.lobbyFrameUs;
}
BENCHMARK(BM_LobbyFrameMouse)->Unit(benchmark::kMicrosecond);

// Nothing in play starts an item exchange yet (a read definition stays inactive), so its screen gets a
// running one as the screen's own test gives it: a requirement for each of the screen's rows, each
// reward kind in turn. False when the screen cannot be drawn.
bool RunItemExchange() {
  VIrizuzu::GuiManager* gui = VIrizuzu::GuiManager::Existing();
  VIrizuzu::EventController* screen = gui ? gui->eventController() : nullptr;
  if (!screen) return false;
  if (screen->isActive()) return true;
  std::string rows;
  for (std::size_t i = 0; i < screen->listEventItems.size(); ++i) {
    rows += (i ? "," : "") + std::string(R"({"eventitemid":"7","eventitemamout":")") + std::to_string(10 * (i + 1)) +
            R"(","rewarditemid":")" + std::to_string(i % 10) + R"(","rewarditemamout":"2"})";
  }
  auto data = VIrizuzu::ItemExchange::Parse(R"({"requirelist":[)" + rows + R"(],
    "mapicon":"https://a/m.png","eventitemicon":"https://a/i.png","startdate":"2024/01/01",
    "enddateitemdropping":"2024/01/02","enddateexchangingitem":"2024/01/03","droppingrate":"1"})");
  if (!data) return false;
  data->isActive = true;
  screen->SetData(std::move(data));
  return true;
}

bool NoSetUp() { return true; }

void OpenScreen(benchmark::State& state, const std::function<void(ControlMap2D&)>& open, bool (*setUp)()) {
  Lobby& lobby = TheLobby();
  ControlMap2D* map = ControlMap2D::Existing();
  if (!lobby.up || !map) return state.SkipWithError("the world map did not come up");
  if (!setUp()) return state.SkipWithError("the screen's set-up failed");
  lobby.h.Step(kBackFrames, kFrame);
  double firstMs = -1.0, firstCpuMs = -1.0, laterMs = 0.0, worstMs = 0.0;
  std::int64_t openings = 0, opened = 0, closedByBack = 0;
  for (auto _ : state) {
    const std::vector<hm::SceneObject*> before = ShownNow(lobby.h.world());
    const double cpuStart = ThreadCpuMillis();
    const auto start = std::chrono::steady_clock::now();
    open(*map);
    lobby.h.Step(1, kFrame);
    const double ms = Millis(std::chrono::steady_clock::now() - start);
    const double cpuMs = ThreadCpuMillis() - cpuStart;
    state.SetIterationTime(ms / 1000.0);
    lobby.h.Step(kBackFrames, kFrame);  // a screen may take its back key once it came in
    if (!NewSince(lobby.h.world(), before).empty()) ++opened;
    if (openings++ == 0) {
      firstMs = ms;
      firstCpuMs = cpuMs;
    } else {
      laterMs += ms;
      worstMs = std::max(worstMs, ms);
    }
    if (lobby.Close(before)) ++closedByBack;
  }
  const double lobbyMs = lobby.lobbyFrameUs / 1000.0;
  state.counters["first_ms"] = firstMs;
  state.counters["first_cpu_ms"] = firstCpuMs;
  if (openings > 1) {
    state.counters["over_lobby_ms"] = laterMs / static_cast<double>(openings - 1) - lobbyMs;
    state.counters["max_over_lobby_ms"] = worstMs - lobbyMs;
  }
  const auto share = [openings](std::int64_t n) { return openings ? static_cast<double>(n) / static_cast<double>(openings) : 0.0; };
  state.counters["opened"] = share(opened);
  state.counters["closed_by_back"] = share(closedByBack);
  // A figure for a screen that never came up would time a tap that did nothing.
  if (opened == 0) state.SkipWithError("the screen never opened");
}

#define HM_OPEN_SCREEN_AFTER(setUp, name, call)                                                                  \
  BENCHMARK_CAPTURE(OpenScreen, name, std::function<void(ControlMap2D&)>([](ControlMap2D& m) { call; }), setUp) \
      ->UseManualTime()                                                                            \
      ->Iterations(20)                                                                             \
      ->Unit(benchmark::kMillisecond)
#define HM_OPEN_SCREEN(name, call) HM_OPEN_SCREEN_AFTER(NoSetUp, name, call)

HM_OPEN_SCREEN(weapon_shop, m.OpenShop());
HM_OPEN_SCREEN(bank, m.OpenStore());
HM_OPEN_SCREEN(offer_list, (void)m; VIrizuzu::MapScreens::Current().OpenRecommendPack());
HM_OPEN_SCREEN(quests, m.OpenQuest());
HM_OPEN_SCREEN(region_map, m.EnterRegion());
HM_OPEN_SCREEN_AFTER(RunItemExchange, event_screen, m.EventIconClick(0));

}  // namespace
