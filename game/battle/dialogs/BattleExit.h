#pragma once
// The two confirmed ways out of a running battle, shared by the pause menu, the options screen's
// battle face and the no-internet popup: back to the map as a cancelled battle, or (endless and AR)
// on to the result reached so far.
namespace VIrizuzu::BattleExit {

// A crossbow trial keeps nothing bought or shot in it: the magazine and the stock held when it began
// come back. Nothing happens in any other battle.
void GiveBackCrossbowArrows();

// Zombies frozen, time scale 1, profile saved, box hidden, LOADING_MAP requested as CANCEL.
void CancelToMap();
// Zombies frozen and spawning stopped, box hidden, ACTION_PHRASE requested, result screen shown,
// CANCEL recorded. The time scale goes back to 1 so the result screen runs.
void ToEndlessResult();

}  // namespace VIrizuzu::BattleExit
