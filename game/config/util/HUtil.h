#pragma once
// HUtil: the small services every screen shares, one namespace spread over several headers so each
// caller includes only what it uses.
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/HUtilDevice.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/framework/util/HUtilTime.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/framework/util/HUtilScene.h"
#include "game/config/util/HUtilText.h"
#include "game/config/util/HUtilAssets.h"
#include "game/config/util/HUtilGame.h"
#include "game/framework/util/HUtilShare.h"
#include "game/framework/util/HUtilStorage.h"
