#pragma once
// Full-screen clips (the intro) on black with the playback controls hidden. No decoder is built in:
// the screen stays black for the clip's length, which is also what a headless run does, then
// finished is raised. A tap can skip when the caller allows it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace hm {

class VideoPlayer final : public EngineSystem {
 public:
  // Starts the clip; an empty path or a length of 0 or less finishes in the next frame.
  void Play(std::string clipPath, float lengthSeconds);
  void Skip();
  bool isPlaying() const { return playing_; }
  bool controlsHidden() const { return true; }
  const std::string& clipPath() const { return clip_; }

  void OnUpdate(World&) override;

  Event<const std::string&> finished;

 private:
  std::string clip_;
  float left_ = 0.0f;
  bool playing_ = false;
};

}  // namespace hm
