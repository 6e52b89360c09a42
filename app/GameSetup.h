#pragma once
// What the launcher installs in the World before the first frame.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hm {
class World;
struct AppOptions;
}

// The game's own launcher options.
struct GameOptions {
  bool demo = false;                    // --demo: the engine's demo scene instead of the game
  std::optional<int> autoplay;          // --autoplay[=N]: the bot plays N battles (0 without N), then quits
  std::string scene;                    // --scene NAME (developer builds): that scene alone instead of the boot
  std::optional<int> battle;            // --battle ID (developer builds): straight into that battle
  std::string battleKind;               // --battle-kind KIND (developer builds): with --battle, its mission kind
  std::string yardWave;                 // --yard-wave NAME (developer builds): the zombie yard's wave ("specials")
  bool shopCheck = false;               // --shop-check (developer builds): the shop's road once the map is up
  bool skinCheck = false;               // --skin-check (developer builds): the glove chooser and skin carousel
  bool gearCheck = false;               // --gear-check (developer builds): the gear screen once the map is up
  bool modCheck = false;                // --mod-check (developer builds): mods from a box, saved, loaded, in world ops
  bool offerCheck = false;              // --offer-check (developer builds): the starter dialog's road on the region map
  bool gunSaleCheck = false;            // --gun-sale-check (developer builds): the one-time gun offer bought on the region map
  bool eventCheck = false;              // --event-check (developer builds): a gacha box and a trunk bought with the gate open
  bool giftCodeCheck = false;          // --gift-code-check (developer builds): a server gift code paid once
  bool loginRewardCheck = false;        // --login-reward-check (developer builds): the event login reward paid once
  bool pvpMatchCheck = false;           // --pvp-match-check (developer builds): a quick PvP match played through its steps
  std::string pvpMatchShots;            // --pvp-match-shots DIR: with --pvp-match-check in a window, its screens captured
  bool pvpMapCheck = false;             // --pvp-map-check (developer builds): a PvP match from the world map's PVP button
  bool pvpLobbyCheck = false;           // --pvp-lobby-check (developer builds): both lobbies opened on delivered seasons
  std::string seasonCheck;              // --season-check[=wo|pvp] (developer builds): the server's seasons, their lobbies by taps
  std::string moneyCheck;               // --money-check[=kill|restart] (developer builds): buys through the money screens
  bool storeSandbox = false;            // --store-sandbox (developer builds): the sandbox store sells
  std::optional<int> mainWon;           // --main-won N (developer builds): region 1's first N main missions won
  std::optional<std::pair<int, int>> gunInHand;  // --gun ID[:SKIN] (developer builds): that gun owned and in slot 0
  bool screenLint = false;              // --screen-lint (developer builds): every lobby screen (with --autoplay: the battle's) linted
  std::string screenLintShots;          // --screen-lint-shots DIR: with --screen-lint in a window, a capture per screen
  bool mapPoints = false;               // --map-points: with --autoplay, the bot taps the world map's mission points
};

// Takes the game's options out of `args`; false with `error` set on a bad value.
bool TakeGameOptions(std::vector<std::string>& args, GameOptions& options, std::string& error);
std::string GameUsage();
// The options GameSetup reads (set once, before RunApp).
void SetGameOptions(const GameOptions& options);

void GameSetup(hm::World& world, const hm::AppOptions& options);
// The engine's modules, the game's components and its services, as the boot installs them before
// the boot scene (without the preferences store, the options' roads or the scene itself).
void InstallGameModules(hm::World& world, bool headless);
