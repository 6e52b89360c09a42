/*
 * Gathers the registration of the battle's effect components behind one call, which passes the
 * work on to the register function of each effect module.
 */
#include "game/battle/effects/EffectComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/effects/Arrow.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/effects/ShotTrails.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/world/effects/BulletTrail.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/EffectScripts.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/effects/LightningEffect.h"
#include "game/world/effects/MapWeather.h"
#include "game/world/effects/SceneEffects.h"
#include "game/world/effects/SoundRing.h"

namespace VIrizuzu {

// ControlEffectObject is registered directly, the others through their modules. A component added
// to a listed module needs no change here, but a new module needs its own call.
void RegisterControlEffectComponents() {
  hm::ComponentRegistry::Register<ControlEffectObject>("ControlEffectObject");
  RegisterHitEffectComponents();
  RegisterCrosshairComponents();
  RegisterLightningComponents();
  RegisterSceneEffectComponents();
  RegisterBulletTrailComponents();
  RegisterShotTrailComponents();
  RegisterShotProjectileComponents();
  RegisterArrowComponents();
  RegisterSoundRingComponents();
  RegisterEffectScriptComponents();
  RegisterMapWeatherComponents();
}

}  // namespace VIrizuzu
