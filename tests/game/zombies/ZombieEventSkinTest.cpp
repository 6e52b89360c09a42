// The live event's skin of a zombie kind, given to the kind's variant meshes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Harness.h"
#include "engine/render/Texture.h"
#include "game/events/EventStatics.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "game/zombies/ZombieEventDress.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu::test {
namespace {

TEST(ZombieEventSkin, AKindsSkinAnswersOnlyWhileTheEventSkinsZombies) {
  hm::Harness harness;
  HSystem* system = harness.Create("System")->AddComponent<HSystem>();
  WireZombies(*system);
  const auto texture = std::make_shared<hm::Texture2D>(1, 1, false);
  // The map is keyed by a 16-bit kind while SkinTexture takes a 32-bit one, hence the two casts.
  system->zombieEventSkinTexture[static_cast<std::uint16_t>(ZombieModel::Homeless)] = texture;
  // The texture is registered before this first question, so the null comes from the switch being
  // off and not from an empty map.
  EXPECT_EQ(ZombieEventDress::SkinTexture(static_cast<int32_t>(ZombieModel::Homeless)), nullptr);
  EventStatics::EVENT_SKIN_FOR_ZOMBIE = true;
  EXPECT_EQ(ZombieEventDress::SkinTexture(static_cast<int32_t>(ZombieModel::Homeless)), texture);
  // With the switch on, a kind without an entry still answers null.
  EXPECT_EQ(ZombieEventDress::SkinTexture(static_cast<int32_t>(ZombieModel::Dog)), nullptr);
  // The switch is static and would carry over into later tests.
  EventStatics::EVENT_SKIN_FOR_ZOMBIE = false;
}

}  // namespace
}  // namespace VIrizuzu::test
