#include "engine/device/VideoPlayer.h"

#include "engine/core/Time.h"

namespace hm {

void VideoPlayer::Play(std::string clipPath, float lengthSeconds) {
  clip_ = std::move(clipPath);
  left_ = lengthSeconds;
  playing_ = true;
}

void VideoPlayer::Skip() { left_ = 0.0f; }

void VideoPlayer::OnUpdate(World&) {
  if (!playing_) return;
  left_ -= Time::unscaledDeltaTime();  // a paused game does not hold the clip
  if (left_ > 0.0f && !clip_.empty()) return;
  playing_ = false;
  finished.Invoke(clip_);
}

}  // namespace hm
