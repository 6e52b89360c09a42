/*
 * Defines the one BundleSlots member kept out of the header, a starting table of gun skin
 * materials.
 */
#include "game/framework/BundleSlots.h"

namespace VIrizuzu {

// AC12 is the only entry here listing two names, so readers must split at the semicolon.
std::unordered_map<std::string, std::string> BundleSlots::gunMaterialDefine = {
    {"M1911", "Guns_M1911_Tex00"},   {"AC12", "AS50_Diff;Mat_EF_AC13"},   {"AK47", "AK47_Diff"},
    {"FlameThrower", "Texture"},     {"Laser", "M73A2_Diff"},            {"M249", "Guns_009_Tex00"},
    {"M3S90", "Guns_012_Tex00"},     {"Magnum", "Guns_002_Tex00"},       {"McMilanCS5", "McMilanCS5_Diff"},
    {"MGL", "MGL_Diff"},             {"Minigun", "MiniGuns_0001"},        {"MP5", "MP5_Diff"},
    {"P90", "P90_Diff"},             {"SoundBreaker", "SoundBreaker_Diff"}, {"XM1014", "Guns_011_Tex00"},
};

}  // namespace VIrizuzu
