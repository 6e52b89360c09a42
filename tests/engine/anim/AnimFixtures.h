#pragma once
// Small fixtures for the animation tests: clips that move one bone along x, and a component that
// records the animation events it receives.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

namespace hm::test {

// Moves the bone at `path` from x = x0 at 0 to x = x1 at `length`, in a straight line.
inline std::shared_ptr<AnimationClip> MoveClip(std::string name, float length, WrapMode wrap,
                                               std::string path = "", float x0 = 0.0f, float x1 = 0.0f) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(std::move(name));
  clip->SetWrapMode(wrap);
  ClipCurve curve;
  curve.path = std::move(path);
  curve.property = ClipProperty::LocalPosition;
  curve.channels[0] = AnimationCurve::Linear(0.0f, x0, length, x1);
  curve.channels[1] = AnimationCurve::Constant(0.0f, length, 0.0f);
  curve.channels[2] = AnimationCurve::Constant(0.0f, length, 0.0f);
  clip->AddCurve(std::move(curve));
  clip->SetLength(length);
  return clip;
}

inline AnimationEvent Event(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(function);
  return e;
}

// Records every event by name with its argument; "Vanish" destroys its own object on the spot.
class EventLog : public Component {
 public:
  struct Call {
    std::string name;
    float f = 0.0f;
    int i = 0;
    std::string s;
  };
  std::vector<Call> calls;
  std::function<void(const std::string&)> probe;  // runs inside every handler

  static void Register() {
    static const bool once = [] {
      Messages<EventLog>::On("Hit", &EventLog::Hit);
      Messages<EventLog>::On("Step", &EventLog::Step);
      Messages<EventLog>::On("End", &EventLog::End);
      Messages<EventLog>::On("Took", &EventLog::Took);
      Messages<EventLog>::On("Index", &EventLog::Index);
      Messages<EventLog>::On("Say", &EventLog::Say);
      Messages<EventLog>::On("Vanish", &EventLog::Vanish);
      return true;
    }();
    (void)once;
  }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c.name == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }

  void Hit() { Record({"Hit"}); }
  void Step() { Record({"Step"}); }
  void End() { Record({"End"}); }
  void Took(float v) { Record({"Took", v}); }
  void Index(int v) { Record({"Index", 0.0f, v}); }
  void Say(std::string v) { Record({"Say", 0.0f, 0, std::move(v)}); }
  void Vanish() { world()->DestroyImmediate(sceneObject()); }

 private:
  void Record(Call c) {
    if (probe) probe(c.name);
    calls.push_back(std::move(c));
  }
};

// A content folder of its own for files written by the test.
class TempContent {
 public:
  TempContent() : previous_(Resources::ContentRoot()), dir_(test::FreshDir("anim")) {
    Resources::UnloadAll();
    Resources::SetContentRoot(dir_);
  }
  ~TempContent() {
    Resources::UnloadAll();
    Resources::SetContentRoot(previous_);
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& relative, const std::string& text) const {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

}  // namespace hm::test
