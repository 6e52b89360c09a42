#pragma once
// HUtil: the small services every screen shares, one namespace spread over several headers so each
// caller includes only what it uses. Localised text look-ups live beside these in their own header.
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/HUtilDevice.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/framework/util/HUtilTime.h"
