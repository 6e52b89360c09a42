#include "game/battle/player/CameraAnim.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/TemplateProperties.h"

namespace VIrizuzu {

void CameraAnim::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "player", ctx, player);
  if (const auto it = props.find("clipNames"); it != props.end() && it->is_array()) {
    clipNames.clear();
    for (const auto& n : *it) clipNames.push_back(n.is_string() ? n.get<std::string>() : std::string());
  }
}

void CameraAnim::PlayAnim(int32_t clip) {
  lastPlayed = clip;
  hm::ClipPlayer* p = player.Get();
  if (!p || clip < 0 || clip >= static_cast<int32_t>(clipNames.size()) || clipNames[clip].empty()) return;
  p->Stop();
  p->Play(clipNames[clip]);
}

bool CameraAnim::isPlaying() const {
  const hm::ClipPlayer* p = player.Get();
  return p && p->isPlaying();
}

}  // namespace VIrizuzu
