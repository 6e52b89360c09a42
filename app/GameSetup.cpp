/*
 * Turns launcher arguments into a set-up World. TakeGameOptions parses the game's options,
 * SetGameOptions stores them in one process-wide GameOptions, and GameSetup with its helpers reads
 * them back, so the options must be stored before GameSetup runs. GameSetup puts the content root
 * and the preferences store in place first, then branches to the engine's demo or to BootGame.
 * BootGame installs the modules, adds a host object with a component for the special runs that
 * were asked for, and loads a scene last. Most of those run options are compiled in only when
 * HM_DEV_TOOLS is defined.
 */
#include "app/GameSetup.h"

#include "BuildOptions.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <memory>
#include <utility>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppHost.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/net/Reachability.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/PropertyTween.h"
#include "engine/uidraw/DemoScene.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderModule.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/startup/dev/QuickBattle.h"
#include "game/startup/dev/VeteranProfile.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/daily/DialogLoginReward.h"
#include "game/daily/LoginRewardRoadCheck.h"
#include "game/events/GiftCodeRoadCheck.h"
#include "game/startup/dev/MoneyRoadCheck.h"
#include "game/startup/dev/SeasonRoadCheck.h"
#include "game/startup/dev/OfferRoadCheck.h"
#include "game/offers/OffersSetup.h"
#include "game/offers/sales/SaleSetup.h"
#include "game/startup/dev/GunSaleRoadCheck.h"
#include "game/online/OnlineSetup.h"
#include "game/shop/ShopRoadCheck.h"
#include "game/shop/skins/SkinRoadCheck.h"
#include "game/shop/gear/GearRoadCheck.h"
#include "game/shop/mods/ModRoadCheck.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/ads/AdsSetup.h"
#include "game/events/ControlTimingGift.h"
#include "game/events/EventRoadCheck.h"
#include "game/map/entry/EntryScreens.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPBattle.h"
#include "game/pvp/PvPLobbyCheck.h"
#include "game/startup/dev/PvPMapRoadCheck.h"
#include "game/pvp/PvPMatchCheck.h"
#include "game/events/EventScreens.h"
#include "game/events/GiftCodeEvent.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/tutorial/NPCTextController.h"
#include "game/startup/PlayerDialogSeam.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/startup/dev/ScreenLintRoad.h"
#include "game/store/StoreSetup.h"
#include "game/zombies/AnimatorHelpers.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/dev/ZombieYardStage.h"

namespace {

// Owns the preferences store of the run: it is the current store while the World lives and commits
// what is buffered when the application quits (and again, harmlessly, when it is destroyed).
class PrefsHost : public hm::Component {
 public:
  // SetCurrent hands back the store that was current before, which is kept so that the destructor
  // can restore it. The store is moved into store_ before the body runs, so store_.get() is
  // already the owned object.
  explicit PrefsHost(std::unique_ptr<hm::SqlitePrefsStore> store) : store_(std::move(store)) {
    previous_ = hm::Prefs::SetCurrent(store_.get());
  }
  // The previous store becomes current again before this one is closed, so Prefs does not point at
  // a closed store, nor at a freed one once store_ is destroyed after this body.
  ~PrefsHost() override {
    hm::Prefs::SetCurrent(previous_);
    if (store_) store_->Close();
  }
  void OnApplicationQuit() override {
    if (store_) store_->Save();
  }

 private:
  // Owned here, while Prefs holds a plain pointer to it; this component must therefore outlive
  // every use of the current store.
  std::unique_ptr<hm::SqlitePrefsStore> store_;
  // Not owned; it is merely put back as the current store.
  hm::PrefsStore* previous_ = nullptr;
};

// The one copy of the options that the code in this namespace shares. It is built with the
// defaults of GameOptions on first use, so a caller that never sets options gets a plain boot. It
// returns a reference, through which SetGameOptions overwrites the whole struct.
GameOptions& CurrentGameOptions() {
  static GameOptions options;
  return options;
}

// Seeds the game's generator from --seed once the system object exists.
class SystemSeeder : public hm::Component {
 public:
  // BootGame fills this in after AddComponent returns, so it has to be read in Update and not in a
  // constructor.
  std::uint32_t seed = 0;
  // The system object may not exist yet when this component is added, because BootGame loads the
  // scene afterwards, so Update keeps looking for it. Once found, it is seeded a single time and
  // remembered; if another system object takes its place, the pointers differ and the new one is
  // seeded from the same number.
  void Update() override {
    VIrizuzu::HSystem* sys = VIrizuzu::HSystem::instance();
    if (!sys || sys == seeded_.Get()) return;
    // The generator takes a signed seed, so values above 2147483647 wrap: 4294967295 becomes -1.
    // The mapping is one to one, so different seeds stay different here.
    sys->random = hm::SystemRandom(static_cast<std::int32_t>(seed));
    seeded_ = sys;
  }

 private:
  // The system object last seeded. Without it the generator would be restarted at every Update and
  // keep giving the same first numbers.
  hm::Ref<VIrizuzu::HSystem> seeded_;
};

// A scene played alone: a bare system object (no start-up) and, for zombie scenes, a stage that lets
// walkers in.
void StartSceneAlone(hm::World& world, const std::string& name) {
  // The system object is made and marked persistent before the scene is loaded, so scene code can
  // find it from the start and it is meant to outlast a change of scene.
  hm::SceneObject* system = world.CreateObject("System");
  system->AddComponent<VIrizuzu::HSystem>();
  world.MarkPersistent(system);
  // The stage is added whatever the scene's name is. Its wave is assigned after AddComponent
  // returns, so the stage's constructor cannot see it.
  world.CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>()->wave =
      CurrentGameOptions().yardWave;
  // A name that does not load is logged and nothing more: the World goes on with just the system
  // object and the stage.
  if (!world.LoadScene(name)) hm::LogError("no scene named '" + name + "'");
}

// The part of the registration that the demo and the game have in common. The render and UI
// drawing modules are left to InstallGameModules, since the demo branch of GameSetup calls this
// function alone.
void RegisterEngineModules() {
  hm::RegisterPhysicsComponents();
  hm::RegisterNavigationComponents();
  hm::RegisterAnimationModule();
  hm::RegisterTweenComponents();
  hm::RegisterPoolComponents();
  hm::RegisterAudioComponents();
}

}  // namespace

// Component types are registered first and services installed after them, all before BootGame
// loads a scene that may need them. The headless flag affects the audio output alone.
void InstallGameModules(hm::World& world, bool headless) {
  RegisterEngineModules();
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  VIrizuzu::RegisterShellComponents();
  VIrizuzu::RegisterZombieAnimationComponents();
  VIrizuzu::RegisterZombieComponents();
  VIrizuzu::RegisterBattleComponents();
  // The arena's covers with the PvP players and screens, and the briefing and loadout screens.
  VIrizuzu::RegisterPvPComponents();
  VIrizuzu::RegisterBattleEntryComponents();
  VIrizuzu::RegisterBattlePlayerComponents();
  VIrizuzu::PlayerDialogSeam::InstallForGame();
  hm::SceneFiles::Install(world);
  hm::AudioSystem::Install(world, headless ? hm::AudioOutput::Silent : hm::AudioOutput::Device);
  hm::UIDrawSystem::Install(world);
  VIrizuzu::InstallOnline(world);
#ifdef HM_DEV_TOOLS
  // Developer builds take the sandbox choice from the options, so SetGameOptions must have run by
  // now. Other builds pass a fixed false and ignore the field, whatever it holds.
  VIrizuzu::InstallStore(CurrentGameOptions().storeSandbox);
#else
  VIrizuzu::InstallStore(false);
#endif
  VIrizuzu::InstallOfferSeams();
  VIrizuzu::InstallLoginRewardSeams();
  VIrizuzu::InstallAds(world);
  VIrizuzu::InstallQuestScreens();
  VIrizuzu::InstallLuckySpin();
  VIrizuzu::InstallGiftCode();
  VIrizuzu::InstallAchievementScreen();
  VIrizuzu::InstallARGuide();
  VIrizuzu::InstallChallengeScreens();
  VIrizuzu::InstallEventScreens();
  VIrizuzu::InstallLobbyScreens();
  VIrizuzu::InstallLobbyOffers();
}

namespace {

// Modules go in first, then the host objects for the chosen options, then the scene, so the hosts
// are already in the World when the boot scene starts. The options are tested one by one and can
// be combined, for example a bot run with a check on top.
void BootGame(hm::World& world, const hm::AppOptions& options) {
  InstallGameModules(world, options.headless);
  // This tests whether a seed was given, not its value, so a seed of 0 still adds the seeder.
  if (options.seed) world.CreateEngineHost("[Seed]")->AddComponent<SystemSeeder>()->seed = *options.seed;
  // Test-driven runs go on machines without a network, where the no-internet watch would freeze
  // the game at time scale 0.
  if (CurrentGameOptions().autoplay || options.frames) {
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    hm::LogInfo("network watch: a test-driven run (--autoplay or --frames) sees the device online");
  }
  // Presence counts here, not the number: plain --autoplay stores 0, which still adds the bot with
  // a target of 0 battles. The same holds for the network override above and for the keepOpen
  // settings below.
  if (const auto battles = CurrentGameOptions().autoplay) {
    auto* road = world.CreateEngineHost("[AutoPlay]")->AddComponent<VIrizuzu::AutoPlayRoad>();
    road->targetBattles = *battles;
    road->viaMapPoints = CurrentGameOptions().mapPoints;
  }
  // A count of 0 is also a given value, so --main-won 0 still adds this component.
  if (const auto won = CurrentGameOptions().mainWon) {
    world.CreateEngineHost("[VeteranProfile]")->AddComponent<VIrizuzu::VeteranProfile>()->mainWon = *won;
  }
  // The pair is gun id, then skin: --gun 32:2 sets gunId 32 and skin 2, and --gun 32 sets skin 0.
  if (const auto gun = CurrentGameOptions().gunInHand) {
    auto* hand = world.CreateEngineHost("[GunInHand]")->AddComponent<VIrizuzu::GunInHand>();
    hand->gunId = gun->first;
    hand->skin = gun->second;
  }
  // The battle kind matters only inside this block; --battle-kind without --battle changes nothing
  // here.
  if (const auto battle = CurrentGameOptions().battle) {
    auto* quick = world.CreateEngineHost("[QuickBattle]")->AddComponent<VIrizuzu::QuickBattle>();
    quick->battleId = *battle;
    // If KindByName gives no kind for the stored name, the component keeps the mission type it was
    // created with.
    quick->missionType = VIrizuzu::QuickBattle::KindByName(CurrentGameOptions().battleKind).value_or(quick->missionType);
    // PvP is a separate flag set by comparing the name itself, so it does not depend on which
    // mission type the line above picked.
    quick->pvp = CurrentGameOptions().battleKind == "pvp";
  }
  // The negation is true when no autoplay value is present. With --autoplay or --autoplay=0 a
  // value exists, so keepOpen is false; without the option it is true and the screen stays up for
  // a person to look at.
  if (CurrentGameOptions().offerCheck) {
    world.CreateEngineHost("[OfferCheck]")->AddComponent<VIrizuzu::OfferRoadCheck>()->keepOpen =
        !CurrentGameOptions().autoplay;
  }
  // An empty string means that the check was not asked for. The parser lets through buy, kill,
  // kill-starter and restart; the first three comparisons pick out the special modes and whatever
  // is left, in practice buy, becomes Mode::Buy.
  if (const std::string& money = CurrentGameOptions().moneyCheck; !money.empty()) {
    using Mode = VIrizuzu::MoneyRoadCheck::Mode;
    world.CreateEngineHost("[MoneyCheck]")->AddComponent<VIrizuzu::MoneyRoadCheck>()->mode =
        money == "kill"           ? Mode::Kill
        : money == "kill-starter" ? Mode::KillStarter
        : money == "restart"      ? Mode::Restart
                                  : Mode::Buy;
  }
  if (CurrentGameOptions().gunSaleCheck) {
    world.CreateEngineHost("[GunSaleCheck]")->AddComponent<VIrizuzu::GunSaleRoadCheck>()->keepOpen =
        !CurrentGameOptions().autoplay;
  }
  if (CurrentGameOptions().eventCheck) {
    world.CreateEngineHost("[EventCheck]")->AddComponent<VIrizuzu::EventRoadCheck>()->keepOpen =
        !CurrentGameOptions().autoplay;
  }
  if (CurrentGameOptions().loginRewardCheck) world.CreateEngineHost("[LoginRewardCheck]")->AddComponent<VIrizuzu::LoginRewardRoadCheck>();
  if (CurrentGameOptions().giftCodeCheck) world.CreateEngineHost("[GiftCodeCheck]")->AddComponent<VIrizuzu::GiftCodeRoadCheck>();
  if (CurrentGameOptions().shopCheck) {
    auto* check = world.CreateEngineHost("[ShopCheck]")->AddComponent<VIrizuzu::ShopRoadCheck>();
    check->keepOpen = !CurrentGameOptions().autoplay;
  }
  if (CurrentGameOptions().skinCheck) {
    world.CreateEngineHost("[SkinCheck]")->AddComponent<VIrizuzu::SkinRoadCheck>()->keepOpen =
        !CurrentGameOptions().autoplay;
  }
  if (CurrentGameOptions().gearCheck) world.CreateEngineHost("[GearCheck]")->AddComponent<VIrizuzu::GearRoadCheck>();
  if (CurrentGameOptions().modCheck) world.CreateEngineHost("[ModCheck]")->AddComponent<VIrizuzu::ModRoadCheck>();
  // The folder is handed on as it stands, and is empty when --pvp-match-shots was not given. That
  // option alone does not add the check.
  if (CurrentGameOptions().pvpMatchCheck) {
    world.CreateEngineHost("[PvPMatchCheck]")->AddComponent<VIrizuzu::PvPMatchCheck>()->shotDir =
        CurrentGameOptions().pvpMatchShots;
  }
  if (CurrentGameOptions().pvpMapCheck) world.CreateEngineHost("[PvPMapCheck]")->AddComponent<VIrizuzu::PvPMapRoadCheck>();
  if (CurrentGameOptions().pvpLobbyCheck) {
    world.CreateEngineHost("[PvPLobbyCheck]")->AddComponent<VIrizuzu::PvPLobbyCheck>()->keepOpen =
        !CurrentGameOptions().autoplay;
  }
  // Since an empty seasonCheck already means no check, the full run is spelled "all" and turned
  // here into an empty holdAt. With "wo" or "pvp" the name itself is passed on as the place to
  // stop.
  if (const std::string& season = CurrentGameOptions().seasonCheck; !season.empty()) {
    world.CreateEngineHost("[SeasonCheck]")->AddComponent<VIrizuzu::SeasonRoadCheck>()->holdAt =
        season == "all" ? std::string() : season;
  }
  if (CurrentGameOptions().screenLint) {
    auto* lint = world.CreateEngineHost("[ScreenLint]")->AddComponent<VIrizuzu::ScreenLintRoad>();
    // Lints the battle's screens when the bot has at least one battle to play or a battle was
    // named. So --autoplay=3 gives true with battles 3, --battle 5 alone gives true with battles
    // 0, and --autoplay=0 alone gives false.
    lint->inBattle = CurrentGameOptions().autoplay.value_or(0) > 0 || CurrentGameOptions().battle.has_value();
    lint->shotDir = CurrentGameOptions().screenLintShots;
    lint->battles = CurrentGameOptions().autoplay.value_or(0);
  }
  // Loading comes last on both paths. Without a scene name the boot scene, index 0, is loaded; a
  // failure is logged and set-up still returns normally.
  const std::string& scene = CurrentGameOptions().scene;
  if (!scene.empty()) StartSceneAlone(world, scene);
  else if (!world.LoadScene(0)) hm::LogError("the boot scene cannot be loaded");
}

}  // namespace

// The callback that main passes to RunApp. The content root is set before anything here loads, and
// the store is current before modules are installed, so both are ready for whatever uses them. The
// demo path gets these two and the engine modules, but none of the game's components, services or
// option hosts.
void GameSetup(hm::World& world, const hm::AppOptions& options) {
  hm::Resources::SetContentRoot(hm::AppPaths::contentDir());
  // Ownership of the opened store moves into the PrefsHost, which ties its life to that of the
  // World.
  world.CreateEngineHost("[Prefs]")->AddComponent<PrefsHost>(
      hm::SqlitePrefsStore::Open(hm::AppPaths::dataDir() / "prefs.sqlite"));
  if (CurrentGameOptions().demo) {
    RegisterEngineModules();
    hm::ShowDemoSceneSetup(world, options);
  } else {
    BootGame(world, options);
  }
}

// Copies the whole struct, so later changes to the caller's object have no effect. Host objects
// already made by BootGame keep the values they were given.
void SetGameOptions(const GameOptions& options) { CurrentGameOptions() = options; }

// One string built from adjacent literals, which main prints between the engine's options and its
// own. The preprocessor drops the developer part in other builds, so the closing semicolon stands
// after the #endif to end the return in both cases. The text is separate from the parser: an
// option added to TakeGameOptions must be described here by hand.
std::string GameUsage() {
  return "  --autoplay[=N]    the bot plays N battles (default 0) from the title, then quits with save\n"
         "  --map-points      with --autoplay: the bot plays the world map's mission points, not the region map\n"
         "  --demo            the engine's demo scene instead of the game\n"
#ifdef HM_DEV_TOOLS
         "  --scene NAME      that scene alone instead of the boot (developer builds)\n"
         "  --battle ID       straight from boot into battle ID (through the title's Play)\n"
         "  --battle-kind K   with --battle: its kind, one of normal, sniper, endless, ar, target, bullseye,\n"
         "                    pvp (a match against ten bots), region (a region battle, in its region)\n"
         "  --main-won N      once the profile is loaded: region 1's first N main missions and its side chain\n"
         "                    won, the tutorials passed, from 29 on region 2's first suggested gun in hand\n"
         "                    (30: region 1 finished, region 2 open)\n"
         "  --gun ID[:SKIN]   once the profile is loaded: gun ID owned, worn in skin SKIN (0 its own look) and\n"
         "                    carried in slot 0\n"
         "  --shop-check      once the world map is up: buy a gun, order a part for cash, wait out its\n"
         "                    delivery and take it (the log says \"shop check: passed\")\n"
         "  --skin-check      once the world map is up: the glove chooser (the next glove worn) and the shop's\n"
         "                    skin carousel (\"skin check: passed\"; without --autoplay it stays open)\n"
         "  --gear-check      once the world map is up: the gear screen on the start gear and the helmet's\n"
         "                    upgrade for medals (the log says \"gear check: passed\"; the screen stays open)\n"
         "  --mod-check       once the world map is up: a loot box's mods, one equipped from the mod\n"
         "                    inventory, saved and loaded, then a world-ops battle reading it (the log\n"
         "                    says \"mod check: passed\")\n"
         "  --offer-check     once the world map is up: the starter offer's dialog on the region map and\n"
         "                    its Buy (the log says \"offer check: passed\"; without --autoplay it stays open)\n"
         "  --store-sandbox   the sandbox store sells whatever the build settings say\n"
         "  --money-check[=kill|kill-starter|restart] with the sandbox store: a starter offer, a bank gold\n"
         "                    and cash cell, the piggy bank and a shortfall pack bought through their buttons\n"
         "                    (\"money check: passed\"); kill (kill-starter) ends the run between the gold\n"
         "                    cell's (the starter's) payment and its grant, restart checks it was granted once\n"
         "  --gun-sale-check  after the bot's won region battle: the one-time gun offer on the region map\n"
         "                    bought (\"gun sale check: passed\"; without --autoplay it is made and stays open)\n"
         "  --event-check     once the world map is up: the event gate opened, a silver trunk and a gold gacha\n"
         "                    box bought and saved (\"event check: passed\"; without --autoplay the week stays open)\n"
         "  --gift-code-check once the world map is up: a gift code entered in its box, paid once by the game\n"
         "                    server and saved, then refused when entered again (\"gift code check: passed\")\n"
         "  --login-reward-check once the world map is up: the event gate opened and the login reward queued,\n"
         "                    paid once and saved (\"login reward check: passed\")\n"
         "  --pvp-match-check with --battle N --battle-kind pvp: a grenade that hurts a bot, leaning out\n"
         "                    until a bot aims, a death, a 10-gold respawn and the result's pay checked\n"
         "                    (\"pvp match check: passed\", else a non-zero exit)\n"
         "  --pvp-match-shots DIR with --pvp-match-check in a window: DIR/pvp-kill-feed.png, pvp-respawn.png\n"
         "                    and pvp-result.png\n"
         "  --pvp-map-check   with --autoplay on a profile with PvP open: the world map's PVP button tapped,\n"
         "                    the match fought to its end, its result closed and the world map back\n"
         "                    (\"pvp map check: passed\", else a non-zero exit)\n"
         "  --pvp-lobby-check once the world map is up: season reports delivered, the world-ops lobby's\n"
         "                    difficulties and the PvP lobby's loadout and ladder (\"pvp lobby check: passed\";\n"
         "                    without --autoplay the PvP lobby stays open)\n"
         "  --season-check[=wo|pvp] against a game server: its PvP and world-ops seasons arrived, then by taps\n"
         "                    the region map's world-ops icon to its lobby and back, the PvP icon to its lobby\n"
         "                    and its Play into a counted PvP match (\"season check: passed\"; =wo or =pvp\n"
         "                    ends with that lobby open)\n"
         "  --screen-lint     once the world map is up: every lobby screen opened, linted and closed; with\n"
         "                    --autoplay=N the showcase, battle HUD and result instead (\"screen lint: passed\")\n"
         "  --screen-lint-shots DIR with --screen-lint in a window: DIR/<screen>.png of each screen linted\n"
         "  --yard-wave NAME  with --scene ZombieYard: \"specials\" lets in the special kinds,\n"
         "                    \"routes\" a ceiling crawler, a bat and a singer, \"chief\" the boss Chief\n"
         "                    (\"rocky\", \"butcher\", \"queen\", \"troll\", \"sailor\" and \"snake\" those bosses)\n"
#endif
         ;
}

#ifdef HM_DEV_TOOLS
namespace {

// "ID" or "ID:SKIN", a gun id above 0 and a skin of 0 or more.
std::optional<std::pair<int, int>> ParseGunInHand(std::string_view value) {
  // Accepts text made wholly of digits that fits an int. from_chars stops at the first character
  // it cannot use, so "3x" leaves end short of the text's end and is refused; it also takes no
  // leading space or plus sign. The n < 0 test refuses "-3".
  const auto number = [](std::string_view text) -> std::optional<int> {
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
    return n;
  };
  // For "32:2" the colon is at 2, giving "32" and "2". Without a colon find returns npos, and
  // substr(0, npos) is the whole text.
  const std::size_t colon = value.find(':');
  const auto gun = number(value.substr(0, colon));
  // A missing colon means skin 0, but a colon with nothing after it is an error: "32:" passes
  // empty text to number. "32:2:1" fails too, because the skin text is then "2:1".
  const auto skin = colon == std::string_view::npos ? std::optional<int>(0) : number(value.substr(colon + 1));
  if (!gun || *gun == 0 || !skin) return std::nullopt;
  return std::pair{*gun, *skin};
}

}  // namespace
#endif

// Walks the arguments, erasing what it recognises and stepping over the rest, which main then
// gives to ParseAppOptions. A repeated option overwrites its earlier value. On a bad value it
// returns at once, leaving the arguments partly consumed and the options partly filled, so the
// caller should use neither.
bool TakeGameOptions(std::vector<std::string>& args, GameOptions& options, std::string& error) {
  for (auto it = args.begin(); it != args.end();) {
    if (*it == "--demo") {
      options.demo = true;
    } else if (*it == "--scene" || it->starts_with("--scene=")) {
#ifndef HM_DEV_TOOLS
      // Builds without the developer tools name this option in an error. Their other developer
      // options are not compiled in at all, so those stay in the arguments like any unknown one.
      error = "--scene is a developer option (this build has none)";
      return false;
#endif
      // "--scene" has 7 characters and "--scene=" has 8, so a longer argument holds the name from
      // index 8: "--scene=Yard" gives "Yard". For "--scene=" substr(8) starts exactly at the end
      // and yields an empty name, which is refused below.
      std::string name = it->size() > 7 ? it->substr(8) : std::string();
      // Only the bare form takes its name from the next argument; "--scene=" does not swallow what
      // follows it.
      if (name.empty() && *it == "--scene" && it + 1 != args.end()) {
        name = *(it + 1);
        // Erasing the flag leaves the iterator on the name, which the shared erase at the end of
        // the loop then removes. The name has to be copied first, since the erase shifts the
        // elements.
        it = args.erase(it);
      }
      if (name.empty()) {
        error = "missing scene name for --scene";
        return false;
      }
      options.scene = name;
    } else if (*it == "--map-points") {
      options.mapPoints = true;
    } else if (*it == "--autoplay") {
      // The bare form does not look at the next argument: in "--autoplay 5" the 5 stays behind in
      // the arguments. A count has to be attached with an equals sign.
      options.autoplay = 0;
    } else if (it->starts_with("--autoplay=")) {
      // The prefix is 11 characters long. The whole remainder must be a number: an empty value,
      // "3x", "-1" and a number too large for an int are all refused.
      const std::string value = it->substr(11);
      int n = -1;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || end != value.data() + value.size() || n < 0) {
        error = "bad value for --autoplay: '" + value + "' (a whole number of battles, 0 or more)";
        return false;
      }
      options.autoplay = n;
#ifdef HM_DEV_TOOLS
    } else if (*it == "--battle") {
      int id = 0;
      // When the flag is the last argument the value becomes an empty string, which is refused
      // below. So the erase that follows a good value can rely on a next argument being there. The
      // options below that take a separate value work the same way.
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), id);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || id < 1) {
        error = "bad value for --battle: '" + value + "' (a battle id, 1 or more)";
        return false;
      }
      options.battle = id;
      it = args.erase(it);  // the value; the option itself goes below
    } else if (*it == "--battle-kind") {
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      // KindByName decides which names are valid, so the list in the message has to be kept in
      // step with it. The name is stored as text and looked up again by BootGame.
      if (!VIrizuzu::QuickBattle::KindByName(value)) {
        error = "bad value for --battle-kind: '" + value + "' (normal, sniper, endless, ar, target, bullseye, pvp or region)";
        return false;
      }
      options.battleKind = value;
      it = args.erase(it);
    } else if (*it == "--main-won") {
      int n = -1;
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      // Unlike a battle id, 0 is allowed here; n starts at -1 and must end at 0 or more.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 0) {
        error = "bad value for --main-won: '" + value + "' (a number of missions, 0 or more)";
        return false;
      }
      options.mainWon = n;
      it = args.erase(it);
    } else if (*it == "--gun") {
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      const auto gun = ParseGunInHand(value);
      if (!gun) {
        error = "bad value for --gun: '" + value + "' (a gun id, optionally :skin, e.g. 32:2)";
        return false;
      }
      options.gunInHand = gun;
      it = args.erase(it);
    } else if (*it == "--shop-check") {
      options.shopCheck = true;
    } else if (*it == "--skin-check") {
      options.skinCheck = true;
    } else if (*it == "--gear-check") {
      options.gearCheck = true;
    } else if (*it == "--mod-check") {
      options.modCheck = true;
    } else if (*it == "--offer-check") {
      options.offerCheck = true;
    } else if (*it == "--store-sandbox") {
      options.storeSandbox = true;
    } else if (*it == "--season-check" || it->starts_with("--season-check=")) {
      // The prefix with its equals sign is 15 characters. The bare flag becomes "all", because an
      // empty seasonCheck would mean no check to BootGame; for the same reason "--season-check="
      // with nothing after it is refused.
      const std::string value = *it == "--season-check" ? std::string("all") : it->substr(15);
      if (value != "all" && value != "wo" && value != "pvp") {
        error = "bad value for --season-check: '" + value + "' (wo or pvp)";
        return false;
      }
      options.seasonCheck = value;
    } else if (*it == "--money-check" || it->starts_with("--money-check=")) {
      // Works like the season check, with a prefix of 14 characters and "buy" standing for the
      // bare flag.
      const std::string value = *it == "--money-check" ? std::string("buy") : it->substr(14);
      if (value != "buy" && value != "kill" && value != "kill-starter" && value != "restart") {
        error = "bad value for --money-check: '" + value + "' (buy, kill, kill-starter or restart)";
        return false;
      }
      options.moneyCheck = value;
      // The check buys from the sandbox store, so asking for it turns the sandbox on without
      // needing --store-sandbox as well.
      options.storeSandbox = true;
    } else if (*it == "--gun-sale-check") {
      options.gunSaleCheck = true;
    } else if (*it == "--event-check") {
      options.eventCheck = true;
    } else if (*it == "--gift-code-check") {
      options.giftCodeCheck = true;
    } else if (*it == "--login-reward-check") {
      options.loginRewardCheck = true;
    } else if (*it == "--screen-lint") {
      options.screenLint = true;
    } else if (*it == "--screen-lint-shots" || *it == "--pvp-match-shots") {
      // Two options share this branch, and the flag's own text picks the field to fill. The folder
      // is merely checked for being non-empty, not for existing.
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      if (value.empty()) {
        error = "missing folder for " + *it;
        return false;
      }
      (*it == "--screen-lint-shots" ? options.screenLintShots : options.pvpMatchShots) = value;
      // This must come after the flag has been compared, because from here on the iterator points
      // at the folder.
      it = args.erase(it);
    } else if (*it == "--pvp-match-check") {
      options.pvpMatchCheck = true;
    } else if (*it == "--pvp-map-check") {
      options.pvpMapCheck = true;
    } else if (*it == "--pvp-lobby-check") {
      options.pvpLobbyCheck = true;
    } else if (*it == "--yard-wave") {
      const std::string value = it + 1 != args.end() ? *(it + 1) : std::string();
      // The stage itself says which waves it knows; a new wave there also needs adding to this
      // message and to the usage text.
      if (value.empty() || !VIrizuzu::ZombieYardStage::IsKnownWave(value)) {
        error = "bad value for --yard-wave: '" + value +
                "' (specials, routes, chief, rocky, butcher, queen, troll, sailor, snake)";
        return false;
      }
      options.yardWave = value;
      it = args.erase(it);
#endif
    } else {
      // Not one of the game's options: it is left in place, and continue skips the erase below.
      ++it;
      continue;
    }
    // Removes the flag, or the value if the branch has already erased the flag. For "--battle",
    // "7", "--demo" the branch erases "--battle", this erases "7", and the iterator lands on
    // "--demo". The result must be assigned back, since erase invalidates the old iterator, and
    // the loop has no increment of its own.
    it = args.erase(it);
  }
  return true;
}
