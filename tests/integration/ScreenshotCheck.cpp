// Checks a capture of the demo scene: not blank, the ground and the title label where the scene puts
// them, and the button in its clicked colour; or, with --title, a capture of the game's title screen:
// the game logo, the Play button with its caption and the language button, clear of any overlay;
// or, with --hud, a capture of a battle: the health bar top left, the ammunition and the fire button
// bottom right, the crosshair in the centre and the pause button top right; or, with --prison, a
// battle in the Prison: the same HUD under the ward's dark ceiling, over its lit floor; or, with --shop, the
// loot-box shop's cards and prices; or, with --worldmap, the lobby: the map's land and sea, the
// top bar with the cash, the energy bar, the green play button and the first mission and shop points;
// or, with --gear, the gear screen's figure in its gear beside the cells; or, with --pvplobby, the
// PvP lobby on its tier tab: the ladder's gold bar, the rifle slot's picture and the green battle button;
// or, with --weapon-shop, the weapon shop's gun panel: the gun's gold name and its green and orange
// buttons (--world-ops-gun: and the green WORLD OPS beside them); or, with --pvp-feed, --pvp-respawn
// and --pvp-result, a PvP match's kill feed over the HUD (with no kill bar), its respawn screen and its result.
//   screenshot_check [--title | --hud | --prison | --shop | --worldmap | --gear | --skins | --pvplobby |
//                     --weapon-shop | --world-ops-gun | --pvp-feed | --pvp-respawn | --pvp-result] PATH.png
// Regions are in fractions of the picture, so any window size with the UI's fixed 720-line layout
// scaled to its height passes. Exit code 0 when every check holds; each failure is printed.
#include <cstdio>
#include <set>
#include <string>

#include <stb/stb_image.h>

namespace {

struct Picture {
  int width = 0, height = 0;
  const unsigned char* rgb = nullptr;  // rows top first
  struct Pixel {
    int r, g, b;
  };
  Pixel At(int x, int y) const {
    const unsigned char* p = rgb + 3 * (static_cast<long>(y) * width + x);
    return {p[0], p[1], p[2]};
  }
};

struct Region {
  double x0, y0, x1, y1;  // fractions of the width and height, from the top-left corner
};

struct Mean {
  double r = 0, g = 0, b = 0;
};

template <class Fn>
void ForEach(const Picture& pic, Region reg, Fn fn) {
  const int x0 = static_cast<int>(reg.x0 * pic.width), x1 = static_cast<int>(reg.x1 * pic.width);
  const int y0 = static_cast<int>(reg.y0 * pic.height), y1 = static_cast<int>(reg.y1 * pic.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) fn(pic.At(x, y));
  }
}

Mean MeanOf(const Picture& pic, Region reg) {
  Mean m;
  long n = 0;
  ForEach(pic, reg, [&](Picture::Pixel p) { m.r += p.r, m.g += p.g, m.b += p.b, ++n; });
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

long BrightPixels(const Picture& pic, Region reg) {
  long n = 0;
  ForEach(pic, reg, [&](Picture::Pixel p) { n += p.r > 190 && p.g > 190 && p.b > 190; });
  return n;
}

int failures = 0;
void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  failures += ok ? 0 : 1;
}

std::string Describe(const Mean& m) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f)", m.r, m.g, m.b);
  return text;
}

void CheckDemo(const Picture& pic) {
  const double w = pic.width, h = pic.height;
  std::set<int> colours;
  for (int y = 0; y < pic.height; y += 4) {
    for (int x = 0; x < pic.width; x += 4) {
      const auto p = pic.At(x, y);
      colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
    }
  }
  Check(colours.size() >= 8, "not blank: " + std::to_string(colours.size()) + " distinct colours");

  // The ground fills the lower left, well away from the props, the sparks and the button.
  const Mean ground = MeanOf(pic, {0.05, 0.62, 0.28, 0.74});
  Check(ground.g > ground.r + 15 && ground.g > ground.b + 15 && ground.g > 40, "ground is green " + Describe(ground));
  // The sky above the horizon is the camera's dark blue background.
  const Mean sky = MeanOf(pic, {0.02, 0.16, 0.2, 0.22});
  Check(sky.b > sky.r && sky.b < 90, "sky is the dark background " + Describe(sky));

  // The title: white text 290 layout lines above the centre (1/720 of the height each).
  const double titleY = 0.5 - 290.0 / 720.0;
  const auto band = [&](double cx) {
    return Region{cx - 120 / w * (h / 720), titleY - 22.0 / 720, cx + 120 / w * (h / 720), titleY + 22.0 / 720};
  };
  const long title = BrightPixels(pic, band(0.5));
  const long beside = BrightPixels(pic, band(0.15));
  Check(title > 150, "title label has " + std::to_string(title) + " bright pixels");
  Check(beside < 10, "nothing bright beside the title (" + std::to_string(beside) + ")");

  // The button, 250 lines below the centre, in its clicked green (grey before a click); sampled
  // between its border and its text.
  const double buttonY = 0.5 + 250.0 / 720.0, unit = (h / 720) / w;
  const Mean button = MeanOf(pic, {0.5 - 100 * unit, buttonY - 10.0 / 720, 0.5 - 80 * unit, buttonY + 10.0 / 720});
  Check(button.g > 140 && button.r < 110 && button.b < 120, "button shows the clicked colour " + Describe(button));
}

// Layout lines (720 to the height) from the centre, as the UI places them, to picture fractions.
Region AroundCentre(const Picture& pic, double x0, double y0, double x1, double y1) {
  const double unitX = (pic.height / 720.0) / pic.width, unitY = 1.0 / 720;
  return {0.5 + x0 * unitX, 0.5 - y1 * unitY, 0.5 + x1 * unitX, 0.5 - y0 * unitY};
}

void CheckTitle(const Picture& pic) {
  // The game logo, red text 40 lines above the centre.
  const Mean logo = MeanOf(pic, AroundCentre(pic, -170, 28, 170, 52));
  Check(logo.r > 50 && logo.r > logo.g * 2 && logo.r > logo.b * 2, "game logo is red " + Describe(logo));
  // Play, a green button 200 lines below the centre, sampled between its edge and its caption.
  const Mean play = MeanOf(pic, AroundCentre(pic, -110, -210, -80, -190));
  Check(play.g > 120 && play.g > play.r + 40 && play.g > play.b + 40, "Play button is green " + Describe(play));
  const long caption = BrightPixels(pic, AroundCentre(pic, -60, -215, 60, -185));
  Check(caption > 100, "Play caption has " + std::to_string(caption) + " bright pixels");
  // The language button, 280 lines below the centre, with its label.
  const long language = BrightPixels(pic, AroundCentre(pic, -20, -292, 90, -268));
  Check(language > 50, "language label has " + std::to_string(language) + " bright pixels");
  // Nothing covers the lot: the corners stay the dark background.
  const Mean corner = MeanOf(pic, {0.0, 0.0, 0.1, 0.1});
  Check(corner.r < 40 && corner.g < 40 && corner.b < 40, "background is dark " + Describe(corner));
}

// A square of `half` layout lines around a point given in layout lines from a corner of the picture
// (negative x from the right edge, negative y from the bottom).
Region Around(const Picture& pic, double x, double y, double halfW, double halfH) {
  const double s = pic.height / 720.0;
  const double px = x >= 0 ? x * s : pic.width + x * s;
  const double py = y >= 0 ? y * s : pic.height + y * s;
  return Region{(px - halfW * s) / pic.width, (py - halfH * s) / pic.height, (px + halfW * s) / pic.width,
                (py + halfH * s) / pic.height};
}

void CheckHud(const Picture& pic) {
  // The fill's left end: the battle's player may have lost some health by the capture.
  const Mean health = MeanOf(pic, Around(pic, 120, 36, 60, 5));
  Check(health.r > 150 && health.g < 100 && health.b < 100, "health bar is red top left " + Describe(health));
  const Mean fire = MeanOf(pic, Around(pic, -130, -170, 35, 35));
  Check(fire.r > 150 && fire.g < 110, "fire button is red bottom right " + Describe(fire));
  const long ammo = BrightPixels(pic, Around(pic, -130, -265, 55, 14));
  Check(ammo > 20, "ammunition counter has " + std::to_string(ammo) + " bright pixels");
  const long cross = BrightPixels(pic, Around(pic, pic.width * 360.0 / pic.height, 360, 20, 20));
  Check(cross > 4, "crosshair has " + std::to_string(cross) + " bright pixels in the centre");
  const long pause = BrightPixels(pic, Around(pic, -52, 48, 22, 22));
  Check(pause > 20, "pause button has " + std::to_string(pause) + " bright pixels top right");
}

// The Prison's low ceiling hides the sky the open scenes show between their girders.
void CheckPrison(const Picture& pic) {
  CheckHud(pic);
  const double cx = pic.width * 360.0 / pic.height;
  const Mean ceiling = MeanOf(pic, Around(pic, cx - 200, 130, 60, 15));
  Check(ceiling.r < 45 && ceiling.g < 45 && ceiling.b < 45, "the ceiling is dark " + Describe(ceiling));
  const Mean floor = MeanOf(pic, Around(pic, cx - 250, 560, 40, 10));
  Check(floor.g > ceiling.g + 60, "the floor is lit below it " + Describe(floor));
}

// The loot-box shop: its title on top, four cards, the gold price buttons of the three sold for
// gold and the greyed video button of the first.
void CheckShop(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  long title = 0;
  ForEach(pic, Around(pic, cx, 70, 80, 20), [&](Picture::Pixel p) { title += p.r > 200 && p.g > 160 && p.b < 140; });
  Check(title > 100, "title has " + std::to_string(title) + " gold pixels");
  for (const double dx : {-145.0, 145.0, 435.0}) {
    const Mean gold = MeanOf(pic, Around(pic, cx + dx, 540, 60, 10));
    Check(gold.r > 150 && gold.g > 100 && gold.b < 90, "gold price button is gold " + Describe(gold));
  }
  const Mean video = MeanOf(pic, Around(pic, cx - 435, 540, 60, 10));
  Check(video.r > 50 && video.r < 130 && video.g < 130, "video button is grey " + Describe(video));
  const Mean legend = MeanOf(pic, Around(pic, cx + 435, 250, 50, 30));
  Check(legend.r > 120 && legend.b > 150 && legend.g < 110, "the last card's chest is purple " + Describe(legend));
}

// The world map: land in the middle, sea at the bottom edge, the dark top bar with the cash
// figures, the energy bar's numbers under it and the play button bottom right.
void CheckWorldMap(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const Mean land = MeanOf(pic, Around(pic, cx - 60, 560, 40, 20));
  Check(land.g > 80 && land.g > land.r + 10 && land.g > land.b + 20, "land is green " + Describe(land));
  const Mean sea = MeanOf(pic, Around(pic, cx, 706, 100, 6));
  Check(sea.b > sea.r + 15 && sea.b > 40 && sea.b < 120, "sea is dark blue " + Describe(sea));
  const Mean bar = MeanOf(pic, Around(pic, cx + 100, 6, 60, 4));
  Check(bar.r < 60 && bar.g < 60 && bar.b < 60, "top bar is dark " + Describe(bar));
  // The player's row starts at the bar's left end.
  const long cash = BrightPixels(pic, Around(pic, 222 + 14, 36, 45, 12));
  Check(cash > 40, "cash figure has " + std::to_string(cash) + " bright pixels");
  const long energy = BrightPixels(pic, Around(pic, 160, 122, 40, 10));
  Check(energy > 30, "energy figure has " + std::to_string(energy) + " bright pixels");
  const Mean play = MeanOf(pic, Around(pic, -100, -70, 40, 20));
  Check(play.g > 100 && play.g > play.r + 30 && play.g > play.b + 40, "play button is green " + Describe(play));
  // The points: battle 1's easy point on its slot, the shop's orange point on the right.
  const Mean mission = MeanOf(pic, Around(pic, cx - 440, 420, 5, 5));
  Check(mission.g > 150 && mission.g > mission.r + 40 && mission.g > mission.b + 40,
        "the first mission point is green " + Describe(mission));
  const Mean shop = MeanOf(pic, Around(pic, cx + 500, 400, 5, 5));
  Check(shop.r > 200 && shop.g > 120 && shop.g < 210 && shop.b < 140, "the shop point is orange " + Describe(shop));
}

// The gear screen: the figure on its dark backdrop on the left, its grey helmet over the green
// shirt, and the green upgrade button under the cells on the right.
void CheckGear(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const Mean backdrop = MeanOf(pic, Around(pic, cx - 590, 420, 20, 40));
  Check(backdrop.b > backdrop.r && backdrop.b > 40 && backdrop.b < 100, "the figure's backdrop is slate " + Describe(backdrop));
  const Mean shirt = MeanOf(pic, Around(pic, cx - 380, 290, 30, 30));
  Check(shirt.g > shirt.r + 20 && shirt.g > shirt.b + 20, "the figure wears the green shirt " + Describe(shirt));
  const Mean helmet = MeanOf(pic, Around(pic, cx - 380, 160, 15, 15));
  Check(helmet.r > 100 && helmet.b > helmet.g - 10 && helmet.b > 110, "the figure wears the grey helmet " + Describe(helmet));
  const Mean upgrade = MeanOf(pic, Around(pic, cx + 110, 622, 40, 6));
  Check(upgrade.g > 100 && upgrade.g > upgrade.r + 30, "the upgrade button is green " + Describe(upgrade));
}

// The shop's skin carousel on the equipped gun's own look: its gold name on top, the grey gun
// picture left of the centre, its highlighted page dot under it and the green IN USE button.
void CheckSkins(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  long name = 0;
  ForEach(pic, Around(pic, cx, 105, 60, 14), [&](Picture::Pixel p) { name += p.r > 200 && p.g > 150 && p.b < 120; });
  Check(name > 60, "the gun's name has " + std::to_string(name) + " gold pixels");
  const Mean gun = MeanOf(pic, Around(pic, cx - 270, 256, 40, 12));
  Check(gun.r > 70 && gun.r < 140 && gun.b > gun.r - 10, "the gun's picture is grey " + Describe(gun));
  // One dot a look, centred under the picture: the shown one is gold, wherever the row puts it.
  long dot = 0;
  ForEach(pic, Around(pic, cx - 260, 390, 60, 6), [&](Picture::Pixel p) { dot += p.r > 200 && p.g > 150 && p.b < 120; });
  Check(dot > 20, "the shown page's dot has " + std::to_string(dot) + " gold pixels");
  const Mean use = MeanOf(pic, Around(pic, cx + 300, 420, 50, 8));
  Check(use.g > 50 && use.g > use.r + 20 && use.g > use.b + 20, "the use button is green " + Describe(use));
}

// The carousel's next page on a skin not owned: the orange skin's picture, the second page dot lit
// (the first grey) and the brown GET button where the own look shows IN USE.
void CheckSkinPage(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const Mean gun = MeanOf(pic, Around(pic, cx - 270, 256, 40, 12));
  Check(gun.r > 180 && gun.g > 70 && gun.g < gun.r - 60 && gun.b < 80, "the skin's picture is orange " + Describe(gun));
  long lit = 0;
  ForEach(pic, Around(pic, cx - 247, 390, 8, 8), [&](Picture::Pixel p) { lit += p.r > 200 && p.g > 150 && p.b < 120; });
  Check(lit > 20, "the second page's dot has " + std::to_string(lit) + " gold pixels");
  const Mean first = MeanOf(pic, Around(pic, cx - 273, 390, 4, 4));
  Check(first.b > first.r - 20 && first.r < 160, "the first page's dot is grey " + Describe(first));
  const Mean get = MeanOf(pic, Around(pic, cx + 300, 420, 50, 8));
  Check(get.r > 70 && get.r > get.g + 30 && get.b < 50, "the get button is brown " + Describe(get));
}

// The part panel on the muzzle: its cell lit gold at the top of the list, the next cell dark, the
// damage bar filled orange and the green UPGRADE button under the stats.
void CheckPartPanel(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const Mean muzzle = MeanOf(pic, Around(pic, 120, 170, 30, 20));
  Check(muzzle.r > 130 && muzzle.g > 100 && muzzle.b < muzzle.g - 40, "the muzzle's cell is lit gold " + Describe(muzzle));
  const Mean ammo = MeanOf(pic, Around(pic, 210, 232, 30, 8));
  Check(ammo.r < 70 && ammo.g < 70 && ammo.b < 80, "the next cell is dark " + Describe(ammo));
  const Mean damage = MeanOf(pic, Around(pic, cx - 5, 314, 15, 2));
  Check(damage.r > 170 && damage.g > 70 && damage.g < damage.r - 50 && damage.b < 80, "the damage bar is orange " + Describe(damage));
  const Mean upgrade = MeanOf(pic, Around(pic, cx - 100, 582, 60, 4));
  Check(upgrade.g > 100 && upgrade.g > upgrade.r + 30, "the upgrade button is green " + Describe(upgrade));
}

// The weapon shop's gun panel: the gun's gold name over the stats, the green button (EQUIP or BUY)
// and the orange one (UPGRADE or UNLOCK) under them; a world-ops gun's green WORLD OPS right of those.
void CheckWeaponShop(const Picture& pic, bool worldOps) {
  const double cx = pic.width * 360.0 / pic.height;
  long name = 0;
  ForEach(pic, Around(pic, cx + 200, 110, 70, 14), [&](Picture::Pixel p) { name += p.r > 200 && p.g > 150 && p.b < 120; });
  Check(name > 60, "the gun's name has " + std::to_string(name) + " gold pixels");
  const Mean left = MeanOf(pic, Around(pic, cx + 30, 520, 20, 6));
  Check(left.g > 100 && left.g > left.r + 30, "the left button is green " + Describe(left));
  const Mean right = MeanOf(pic, Around(pic, cx + 220, 520, 20, 6));
  Check(right.r > 170 && right.g > 80 && right.g < right.r - 40 && right.b < 80, "the right button is orange " + Describe(right));
  if (!worldOps) return;
  const Mean door = MeanOf(pic, Around(pic, cx + 400, 520, 20, 6));
  Check(door.g > 100 && door.g > door.r + 30, "the world ops button is green " + Describe(door));
}

// The PvP lobby: the tier bar filled in gold from the left, the equipped rifle's olive picture in
// its slot and the green battle button under the loadout, all on the lobby's dark backdrop.
void CheckPvPLobby(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const Mean bar = MeanOf(pic, Around(pic, cx - 500, 228, 30, 3));
  Check(bar.r > 150 && bar.g > 110 && bar.b < 110, "the tier bar is gold " + Describe(bar));
  const Mean rifle = MeanOf(pic, Around(pic, cx + 220, 378, 20, 4));
  Check(rifle.g > 60 && rifle.r > 50 && rifle.b < rifle.g, "the rifle slot shows the rifle " + Describe(rifle));
  const Mean battle = MeanOf(pic, Around(pic, cx + 320, 570, 80, 10));
  Check(battle.g > 120 && battle.g > battle.r + 40, "the battle button is green " + Describe(battle));
  const Mean gap = MeanOf(pic, Around(pic, cx, 680, 30, 10));
  Check(gap.r < 40 && gap.g < 40 && gap.b < 40, "the lobby's backdrop is dark " + Describe(gap));
}

long PixelsWhere(const Picture& pic, Region reg, bool (*test)(Picture::Pixel)) {
  long n = 0;
  ForEach(pic, reg, [&](Picture::Pixel p) { n += test(p); });
  return n;
}

bool IsGold(Picture::Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; }
bool IsRed(Picture::Pixel p) { return p.r > 200 && p.g < 130 && p.b < 130; }

// The PvP score board's eleven rows, `top` lines from the top and 34 apart: each gun on its light
// plate (right of the gun, at `plateX` from the centre), and the row backs sampled at `backX`: the
// killer's red only with `killer`, the player's blue once.
void CheckBoard(const Picture& pic, double plateX, double backX, double top, bool killer) {
  const double cx = pic.width * 360.0 / pic.height;
  int plates = 0, reds = 0, blues = 0;
  for (int i = 0; i < 11; ++i) {
    const double y = top + 34.0 * i;
    const Mean plate = MeanOf(pic, Around(pic, cx + plateX, y, 3, 5));
    plates += plate.r > 130 && plate.g > 130 && plate.b > 130;
    const Mean back = MeanOf(pic, Around(pic, cx + backX, y, 4, 6));
    reds += back.r > 50 && back.g < 25 && back.b < 25;
    blues += back.b > 50 && back.r < 25 && back.g < 25;
  }
  Check(plates == 11, "the board's 11 rows show their guns on light plates (" + std::to_string(plates) + ")");
  Check(reds == (killer ? 1 : 0), "killer rows lit red: " + std::to_string(reds));
  Check(blues == 1, "the player's row lit blue: " + std::to_string(blues));
}

// A PvP match's HUD with the kill feed mid-left: its two newest lines' names, over the HUD, and no
// zombie kill bar at the top.
void CheckPvPFeed(const Picture& pic) {
  CheckHud(pic);
  const double cx = pic.width * 360.0 / pic.height;
  const long killBar = PixelsWhere(pic, Around(pic, cx - 120, 34, 160, 6), IsGold);
  Check(killBar < 20, "no kill bar at the top (" + std::to_string(killBar) + " gold pixels)");
  for (const double y : {337.0, 379.0}) {
    const long names = BrightPixels(pic, Around(pic, 180, y, 160, 14));
    Check(names > 100, "a feed line at " + std::to_string(static_cast<int>(y)) + " has " + std::to_string(names) +
                           " bright pixels");
  }
}

// The respawn screen: the red title, the board with the killer and the player lit, and the green
// respawn button with its gold coin.
void CheckPvPRespawn(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const long title = PixelsWhere(pic, Around(pic, cx, 41, 120, 14), IsRed);
  Check(title > 300, "the title has " + std::to_string(title) + " red pixels");
  CheckBoard(pic, 163, 90, 145, true);
  const Mean button = MeanOf(pic, Around(pic, cx + 58, 635, 7, 8));
  Check(button.g > 120 && button.g > button.r + 40, "the respawn button is green " + Describe(button));
  const Mean coin = MeanOf(pic, Around(pic, cx + 220, 635, 5, 5));
  Check(coin.r > 200 && coin.g > 150 && coin.b < 100, "its price shows the gold coin " + Describe(coin));
}

// The PvP result: the gold title, the board with only the player lit, the gold total and the
// green CONTINUE once the count-ups are done.
void CheckPvPResult(const Picture& pic) {
  const double cx = pic.width * 360.0 / pic.height;
  const long title = PixelsWhere(pic, Around(pic, cx - 230, 41, 80, 16), IsGold);
  Check(title > 300, "the title has " + std::to_string(title) + " gold pixels");
  CheckBoard(pic, -37, -110, 169, false);
  const long total = PixelsWhere(pic, Around(pic, cx + 500, 507, 30, 14), IsGold);
  Check(total > 50, "the total has " + std::to_string(total) + " gold pixels");
  const Mean next = MeanOf(pic, Around(pic, cx + 329, 605, 7, 8));
  Check(next.g > 120 && next.g > next.r + 40, "the continue button is green " + Describe(next));
}

}  // namespace

int main(int argc, char** argv) {
  const bool title = argc == 3 && std::string(argv[1]) == "--title";
  const bool hud = argc == 3 && std::string(argv[1]) == "--hud";
  const bool prison = argc == 3 && std::string(argv[1]) == "--prison";
  const bool shop = argc == 3 && std::string(argv[1]) == "--shop";
  const bool worldMap = argc == 3 && std::string(argv[1]) == "--worldmap";
  const bool gear = argc == 3 && std::string(argv[1]) == "--gear";
  const bool skins = argc == 3 && std::string(argv[1]) == "--skins";
  const bool pvpLobby = argc == 3 && std::string(argv[1]) == "--pvplobby";
  const bool weaponShop = argc == 3 && std::string(argv[1]) == "--weapon-shop";
  const bool worldOpsGun = argc == 3 && std::string(argv[1]) == "--world-ops-gun";
  const bool skinPage = argc == 3 && std::string(argv[1]) == "--skin-page";
  const bool partPanel = argc == 3 && std::string(argv[1]) == "--part-panel";
  const bool pvpFeed = argc == 3 && std::string(argv[1]) == "--pvp-feed";
  const bool pvpRespawn = argc == 3 && std::string(argv[1]) == "--pvp-respawn";
  const bool pvpResult = argc == 3 && std::string(argv[1]) == "--pvp-result";
  if (argc != 2 && !title && !hud && !prison && !shop && !worldMap && !gear && !skins && !pvpLobby && !weaponShop &&
      !worldOpsGun && !skinPage && !partPanel && !pvpFeed && !pvpRespawn && !pvpResult) {
    std::fprintf(stderr, "usage: screenshot_check [--title | --hud | --prison | --shop | --worldmap | --gear | --skins | "
                         "--pvplobby | --weapon-shop | --world-ops-gun | --skin-page | --part-panel | --pvp-feed | "
                         "--pvp-respawn | --pvp-result] PATH.png\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  int channels = 0;
  Picture pic;
  unsigned char* data = stbi_load(path, &pic.width, &pic.height, &channels, 3);
  if (!data) {
    std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", path, stbi_failure_reason());
    return 1;
  }
  pic.rgb = data;
  std::printf("picture %dx%d\n", pic.width, pic.height);
  if (title) CheckTitle(pic);
  else if (hud) CheckHud(pic);
  else if (prison) CheckPrison(pic);
  else if (shop) CheckShop(pic);
  else if (worldMap) CheckWorldMap(pic);
  else if (gear) CheckGear(pic);
  else if (skins) CheckSkins(pic);
  else if (pvpLobby) CheckPvPLobby(pic);
  else if (weaponShop || worldOpsGun) CheckWeaponShop(pic, worldOpsGun);
  else if (skinPage) CheckSkinPage(pic);
  else if (partPanel) CheckPartPanel(pic);
  else if (pvpFeed) CheckPvPFeed(pic);
  else if (pvpRespawn) CheckPvPRespawn(pic);
  else if (pvpResult) CheckPvPResult(pic);
  else CheckDemo(pic);
  stbi_image_free(data);
  return failures == 0 ? 0 : 1;
}
