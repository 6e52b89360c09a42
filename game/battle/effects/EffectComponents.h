#pragma once
// Every effect component a battle scene's templates name: the world's (impacts, lightning, scene
// effects, trails, sound rings, scripts, weather) and the battle's own (crosshairs, shot trails,
// projectiles, arrows).
namespace VIrizuzu {

void RegisterControlEffectComponents();

}  // namespace VIrizuzu
