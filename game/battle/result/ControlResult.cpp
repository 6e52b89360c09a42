/*
 * Ends a battle and runs its result screen. Open finds or creates the component, and ShowMe stops
 * the fight and shows the banner; after a delay OnCompleteAuto picks a layout by mission type.
 * Payment is guarded by `settled`: SettleLines credits the rewards and saves the game before timed
 * routines reveal the rows. A tap hurries the real-time waits or, once the quit text is up, closes
 * to the map. The drawn ResultView is optional, so results are kept here and the view is merely
 * fed from them.
 */
#include "game/battle/result/ControlResult.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/BattleQuestReports.h"
#include "game/shell/screens/ShellServices.h"
#include "game/battle/result/GuiFeedBackSniper.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/trials/TargetObject.h"
#include "game/config/ConfigCrossbow.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/BattleExit.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/gun/GunController.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/player/PlayerController.h"
#include "game/world/SoundManager.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/lootbox/WorldOpsOutcome.h"
#include "game/battle/result/ResultView.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigGear.h"
#include "game/framework/ProfileView.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/util/HUtilAssets.h"
#include "game/config/util/HUtilGame.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

namespace {

// Real seconds after an accepted tap on the close area during which further taps are ignored.
constexpr double kTapGap = 0.5;
// Game seconds after the quit button before the save-to-cloud reminder.
constexpr float kSyncReminderWait = 0.5f;
constexpr int32_t kSniperLastMission = 10;

Gameplay* BattleDriver() {
  return Gameplay::Existing();
}

// Null when there is no player or the player holds no gun, so callers test the result.
GunController* BattleGun(const HSystem& sys) {
  PlayerController* player = sys.player.Get();
  return player ? player->gun.Get() : nullptr;
}

void PlaySound(EffectID id) {
  const std::string path = HUtil::GetPathEffByID(static_cast<int32_t>(id));
  if (path.empty()) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlayAudio2D(path);
}

// Reward codes of a region mission's reward cell.
constexpr int32_t kRegionRewardCash = 0;
constexpr int32_t kRegionRewardGold = 1;
constexpr int32_t kRegionRewardExp = 20;

// A won region mission pays its own rewards (each line both dropped and totalled) in place of the
// battle row's money, then moves the region's progress. Codes other than cash, gold and
// experience are not paid here.
void PayRegionMission(Gameplay& gameplay) {
  BattleMapServices& map = BattleMapServices::Current();
  for (const EventReward& reward : map.CurMissionRewards()) {
    eTypeLuckyGift kind;
    if (reward.type == kRegionRewardExp) kind = eTypeLuckyGift::EXP;
    else if (reward.type == kRegionRewardGold) kind = eTypeLuckyGift::PayMoney;
    else if (reward.type == kRegionRewardCash) kind = eTypeLuckyGift::GameMoney;
    else continue;
    auto line = std::make_shared<ConfigLuckyMissionGiftRecord>();
    line->typeGift = kind;
    line->Type = static_cast<uint8_t>(kind);
    line->number = reward.number;
    // One record goes into both lists. SettleLines credits the total list and uses the drop list
    // for display, so the reward is paid once.
    gameplay.AddItemDrop(line);
    gameplay.AddTotalReward(line);
  }
  // The mission ends in its region; a win of the kind's newest mission moves the map's selection on.
  map.FinishWonMission();
}

// The mission's own bookkeeping after a win; the mission kind goes back to normal except for a
// plain mission, which leaves the map instead.
ResultReports::WinFacts WinFactsOf(const HSystem& sys, const BattleConfig& config) {
  ResultReports::WinFacts facts;
  facts.difficulty = config.difficultInfo;
  facts.boss = config.bossID != 0;
  const PlayerController* player = sys.player.Get();
  // A battle without a player object counts as not won at full health.
  facts.fullHealth = player && player->curHP() >= player->maxHP();
  facts.localHour = hm::Clock::LocalNow().hour;
  facts.headShots = ControlResult::headShots;
  return facts;
}

// A won trial puts its gun on sale, unless it was the starter offer's trial gun in its trial skin:
// then the world map offers the starter pack instead.
void OfferAfterTrial(HSystem& sys, const Gameplay& gameplay) {
  // Stored first because the test below compares against it; when the starter pack takes over it
  // is cleared again, which leaves one of the two offers.
  sys.SaleOffTrialGunId = gameplay.currBattle ? gameplay.currBattle->suggestGun : 0;
  if (sys.userData.GunTrialSkin >= 1 && BattleMapServices::Current().TrialGunOnStarterPack() == sys.SaleOffTrialGunId) {
    sys.ShowStarterPackOffer = true;
    sys.SaleOffTrialGunId = 0;
  }
}

// Both ends of a challenge battle: the first one is marked done, and the played gun gets back the
// skin it wore.
void CloseChallenge(HSystem& sys) {
  if (sys.userData.FirstTimeChallengeMission) {
    sys.userData.FirstTimeChallengeMission = false;
    sys.CallFirstChallengeMissionComplete();
  }
  BattleQuestReports::Current().RestoreChallengeSkin();
}

// A won challenge pays the chosen difficulty's pieces into the played skin, and its gun draws its
// next challenge.
void PayChallenge(HSystem& sys, Gameplay& gameplay) {
  CloseChallenge(sys);
  auto line = std::make_shared<ConfigLuckyMissionGiftRecord>();
  line->typeGift = eTypeLuckyGift::Piece;
  line->Type = static_cast<uint8_t>(eTypeLuckyGift::Piece);
  // The piece count is read before CreateChallengeMission draws the gun's next challenge. The line
  // is only queued here; CreditChallengePieces adds it to the skin during SettleLines.
  line->number = sys.GetCurPieceNum(sys.curChallengeDiffSelect);
  gameplay.AddTotalReward(line);
  if (const auto challenge = sys.GetCurChallenge()) sys.CreateChallengeMission(challenge->gunid);
}

// Must run before SettleLines, because region and challenge rewards are added to the battle's
// total here and would otherwise miss the payout. It also resets missiontype, so whatever depends
// on the kind just played has to be read earlier.
void CloseMissionOnWin(HSystem& sys, Gameplay& gameplay) {
  auto& profile = sys.userData;
  switch (sys.missiontype) {
    case MissionType::RegionMission:
      PayRegionMission(gameplay);
      break;
    case MissionType::Sniper:
      // Past the last sniper mission the counter stays, and the questionnaire is queued once.
      if (++profile.CurMissionSniper > kSniperLastMission) {
        // A win with the counter at 10 raises it to 11 and is set back to 10 here; a win at 9
        // leaves 10 and queues nothing.
        profile.CurMissionSniper = kSniperLastMission;
        if (GuiFeedBackSniper* feedback = GuiFeedBackSniper::Get(); feedback && feedback->IsShowFeedBackSniper()) {
          feedback->Show();
        }
      }
      break;
    case MissionType::Frankenstein:
      profile.frankensteinBattelId = 0;
      break;
    case MissionType::Challenge:
      PayChallenge(sys, gameplay);
      break;
    case MissionType::Trial:
      // Reads GunTrialSkin, so it has to come before the reset to 0 below.
      OfferAfterTrial(sys, gameplay);
      // A trial played over another keeps the one it interrupted.
      profile.MissionTrialId = BattleMapServices::Current().TakeBackupTrialMission();
      profile.GunTrialSkin = 0;
      break;
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
      // Back on the map the gun-trial event opens.
      if (GuiManager* gui = GuiManager::Existing()) gui->autoShowMonkeyEvent = true;
      break;
    case MissionType::Normal:
      sys.RemoveMission(sys.curMissionSelect);
      return;
    default:
      break;
  }
  sys.missiontype = MissionType::Normal;
}

}  // namespace

// headShots and gunpiece are used without an instance and outlive the screen; without this reset
// their counts would run on into the next battle.
void ControlResult::ResetScore() {
  TargetObject::ResetDestroyList();
  zombieKilled = bonusZombieKilledByMod = headShots = bonusHeadShotsByMod = 0;
  comboKillBonus = headShotContinuously = gunpiece = 0;
}

ControlResult* ControlResult::Find() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<ControlResult>() : nullptr;
}

// Gives null without a world or an HSystem. Opening again finds the same screen, and ShowMe
// returns at once because isEndBattle is set, so the battle is not ended twice.
ControlResult* ControlResult::Open() {
  hm::World* world = hm::World::Current();
  if (!world || !HSystem::instance()) return nullptr;
  ControlResult* screen = Find();
  if (!screen) {
    screen = world->CreateObject("UIResultControl")->AddComponent<ControlResult>();
    // Attached before ShowMe, which already needs the view for the banner.
    screen->AttachView();
  }
  screen->ShowMe();
  return screen;
}

// The early returns leave `view` unset, and the other methods test it before drawing, so a battle
// still settles and pays where no screen is drawn.
void ControlResult::AttachView() {
  // Only where screens are drawn: the UI camera belongs to the screen manager (looked up, never made).
  GuiManager* gui = world()->FindObjectOfType<GuiManager>();
  if (!gui) return;
  const auto source = hm::Template::Load(ResultView::kScreenPath);
  if (!source) {
    hm::LogError(std::string("ControlResult: screen template missing: ") + ResultView::kScreenPath);
    return;
  }
  hm::SceneObject* drawn = source->Instantiate(*world(), gui->screenParent());
  ResultView* face = drawn ? drawn->GetComponent<ResultView>() : nullptr;
  if (!face) {
    hm::LogError(std::string("ControlResult: no ResultView on ") + ResultView::kScreenPath);
    // An instance without a ResultView is removed at once, since no reference would remain through
    // which OnDestroy could remove it.
    if (drawn) hm::Destroy(drawn);
    return;
  }
  // Linked both ways: the view reaches this screen through `result`, and OnDestroy uses `view` to
  // remove the drawn object, which is placed under the GUI's parent and not under this one.
  face->result = hm::Ref<ControlResult>(this);
  view = hm::Ref<ResultView>(face);
}

void ControlResult::OnDestroy() {
  if (ResultView* face = view.Get()) hm::Destroy(face->sceneObject());
}

// Chooses the banner, the sound and whether ShowMe counts a failure. Endless and AR runs have no
// defeat look however they ended, but the loss share in SettleLines still goes by isWin alone.
bool ControlResult::WinLook(const HSystem& sys) {
  return sys.isWin || sys.missiontype == MissionType::Endless || sys.missiontype == MissionType::AR ||
         sys.missiontype == MissionType::CrossbowEventTrialZombie;
}

void ControlResult::Start() {
  lbBtnQuit = "TOUCH TO CONTINUE";
  HSystem::battleState = BattleState::END;
  KeepARHighScore();
}

// The best AR run is the battle's whole score, points still counting up on the HUD included.
void ControlResult::KeepARHighScore() {
  // Has to run while missiontype still says AR. ShowEndlessLayout later sets it to Normal, and
  // from then on the run would not be recognised here.
  HSystem* sys = HSystem::instance();
  const ARScoreUI* score = ARScoreUI::Instance.Get();
  if (!sys || sys->missiontype != MissionType::AR || !score) return;
  const auto reached = static_cast<float>(score->FinalScore());
  if (reached > sys->userData.highScoreAR) sys->userData.highScoreAR = reached;
}

// Measures real time, so a paused or slowed game clock does not hold it up. The end is fixed when
// the wait is made, and a tap that sets forceshowreward ends it early; the flag stays set, so
// waits started after the tap end at once too. The condition captures `this`, so it must not be
// evaluated after the screen is gone.
hm::WaitUntil ControlResult::RealWait(float seconds) {
  const double until = hm::Time::realtimeSinceStartup() + seconds;
  return hm::WaitUntil([this, until] { return forceshowreward || hm::Time::realtimeSinceStartup() >= until; });
}

void ControlResult::ShowMe() {
  HSystem* sys = HSystem::instance();
  // Makes the ending a one-time step; a repeat could count another failure and would start a
  // second OnCompleteAuto.
  if (isEndBattle || !sys) return;
  forceshowreward = false;
  isEndBattle = true;
  sys->isGameEnded = true;
  if (Combo* combo = Combo::Current()) combo->EndCombo();
  MainUIEvent* hud = BattleHud();
  if (hud) {
    hud->DisableEffect();
    hud->StopGunAnimation();
  }
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->StopSoundBack();
  isClosing = false;
  const bool winLook = WinLook(*sys);
  // Goes by the look and not by isWin, so an endless run that simply ends does not count as a
  // failure.
  if (!winLook) ++sys->playingFailed;
  HideBattleRadar();
  if (hud) hud->VisibleAll(false);
  if (Combo* combo = Combo::Current()) combo->Clear();
  PlaySound(winLook ? EffectID::P_Winner : EffectID::P_Defeat);
  if (ResultView* face = view.Get()) face->ShowBanner(winLook);
  BattleExit::GiveBackCrossbowArrows();
  if (Gameplay* gameplay = BattleDriver()) gameplay->PauseAllZombie();
  SceneBattle::DespawnProps();
  // The delay goes by isWin, not by the look: 2 seconds after a win, 5 otherwise, so an endless
  // run without a win waits 5 behind its winner banner. The present idShow is handed over as a
  // ticket for the routine to check.
  StartRoutine(OnCompleteAuto(sys->isWin ? 2.0f : 5.0f, idShow));
  if (GunController* gun = BattleGun(*sys)) gun->isEndBattle = true;
}

hm::Routine ControlResult::OnCompleteAuto(float timeAlive, int32_t id) {
  co_await hm::WaitSeconds(timeAlive);
  // Each layout raises idShow when it starts. If one was shown during the wait, the ticket no
  // longer matches and this routine ends instead of showing a second layout.
  if (id != idShow) co_return;
  const HSystem* sys = HSystem::instance();
  const bool endless = sys && (sys->missiontype == MissionType::Endless || sys->missiontype == MissionType::AR);
  // Endless battles must reach their own layout, or their wave bests never advance.
  const bool trial = sys && (sys->missiontype == MissionType::CrossbowEventTrialTarget ||
                             sys->missiontype == MissionType::CrossbowEventTrialBullseye);
  // CrossbowEventTrialZombie is deliberately absent from `trial`: outside world ops it goes on to
  // ShowMainResult, where Settle treats it as won.
  if (trial) ShowCrossbowResult();
  else if (endless && sys->missiontype == MissionType::AR) ShowMainResultAR();
  else if (endless) ShowMainResultEndless();
  else if (LootBoxServices::Current().IsWorldOpsBattle()) ShowWorldOpsResult();
  else ShowMainResult();
}

void ControlResult::ShowMainResult() {
  ++idShow;
  HSystem* sys = HSystem::instance();
  Gameplay* gameplay = BattleDriver();
  lbtitle = "MISSION FAILED";
  const BattleMapServices& regions = BattleMapServices::Current();
  // Built before Settle, which can reset missiontype and move the region's progress on; afterwards
  // the line could name the wrong mission. The failed title above is likewise a starting value
  // that Settle replaces on a win.
  lbMission = MissionLine(sys ? sys->missiontype : MissionType::Normal, regions.CurRegionMissionType(),
                          regions.CurRegionMissionNumber(),
                          gameplay && gameplay->currBattle ? gameplay->currBattle->battleInfoID : 0);
  if (!sys || !gameplay || !gameplay->currBattle) {
    // Nothing is settled; the quit area still shows, or the player could not leave.
    hm::LogError("ControlResult: if (configBT == null)");
    ShowPanel(false);
    // Without a quit area the player could not leave at all.
    StartRoutine(ShowBtnQuit(0.0f));
    return;
  }
  Settle(*sys, *gameplay);
  ShowPanel(won);
  const bool drops = !itemDropRow.empty();
  // With drops, the drop row comes at 2 seconds, the totals at 3 and the video offer at 3.5.
  // Without them the totals move up to 2 and the offer to 2.5.
  StartRoutine(ShowItemDropRow(2.0f));
  StartRoutine(ShowTotalRow(drops ? 3.0f : 2.0f));
  AdsCheckAfterResult(true, drops ? 3.5f : 2.5f);
}

std::string ControlResult::MissionLine(MissionType kind, RegionMissionType regionKind, int32_t regionNumber,
                                       int32_t battleInfoID) {
  const auto numbered = [](int32_t number) {
    return HUtil::FormatComposite(HUtil::GetString("Mission {0}", false), {int64_t{number}});
  };
  switch (kind) {
    case MissionType::Trial: return "GUN TRIAL";
    case MissionType::Sniper: return HUtil::FormatComposite(HUtil::GetString(kTextSniperMission), {int64_t{battleInfoID}});
    case MissionType::Frankenstein: {
      std::string title = HUtil::GetString(kTextFrankenstein);
      // toupper needs a value that fits an unsigned char, since a negative char would be undefined
      // behaviour. The conversion goes byte by byte.
      for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return title;
    }
    case MissionType::RegionMission:
      return regionKind == RegionMissionType::Trial ? "DAILY MISSION" : numbered(regionNumber);
    default: return numbered(battleInfoID);
  }
}

// Decides when the player may leave. The quit text comes after 2.5 seconds without a win and after
// 3.5 when no video is ready. Otherwise it follows the offer by half a second, so a waitVideo of
// 3.5 gives 4.
void ControlResult::AdsCheckAfterResult(bool dCash, float waitVideo) {
  HSystem* sys = HSystem::instance();
  BattleDialogSeam::Current().CountResultForAds(dCash);
  if (!sys || !sys->isWin || !dCash) {
    StartRoutine(ShowBtnQuit(2.5f));
    return;
  }
  if (!BattleDialogSeam::Current().HaveRewardedVideo(kVideoPlacement)) {
    StartRoutine(ShowBtnQuit(3.5f));
    return;
  }
  BattleDialogSeam::Current().ResetDoubleCashRow();
  StartRoutine(ShowVideoBtn(waitVideo));
  StartRoutine(ShowBtnQuit(waitVideo + 0.5f));
}

hm::Routine ControlResult::ShowVideoBtn(float time) {
  co_await RealWait(time);
  // Asked again about every tenth of a second, so that the offer opens once both the message box
  // and the piggy-bank popup are gone.
  const auto covered = [] {
    const HMessageBox* box = HMessageBox::instance();
    return (box && box->isMessageBoxShowing) || BattleDialogSeam::Current().PiggyBankPopupOpen();
  };
  while (covered()) co_await RealWait(0.1f);
  OpenExtraReward();
}

void ControlResult::OpenExtraReward() {
  const auto first = [this](eTypeLuckyGift kind) {
    for (const PayoutLine& line : totalRow) {
      if (line.typeGift == kind) return line.number;
    }
    return 0;
  };
  const int32_t cash = first(eTypeLuckyGift::GameMoney), gold = first(eTypeLuckyGift::PayMoney);
  // With neither cash nor gold there is nothing to double. A result whose totals hold just
  // experience ends here without an offer.
  if (cash == 0 && gold == 0) return;
  const auto extra = ConfigManager::instance().configExtraReward();
  const auto row = extra ? extra->GetConfig() : nullptr;
  if (!row) {
    hm::LogError("ControlResult: no extra-reward row; the offer is left out");
    return;
  }
  ExtraRewardUI* offer = ExtraRewardUI::Open(*world());
  if (!offer) return;
  offer->piggyBankOpen = [] { return BattleDialogSeam::Current().PiggyBankPopupOpen(); };
  // The offer is a screen of its own and may outlast this one. Its callbacks hold a Ref instead of
  // `this`, so after this screen is destroyed a tap finds null and does nothing.
  const hm::Ref<ControlResult> self(this);
  offer->Show(static_cast<float>(cash), row->Multiphy, row->TimeLeft, row->NPCText,
              [self] { if (ControlResult* r = self.Get()) r->OnCloseClick(); },
              [self] { if (ControlResult* r = self.Get()) r->DoubleRewardClick(); }, static_cast<float>(gold));
  extraRewardOffered = true;
}

// currBattle must be set, as ShowMainResult checks before the call, because it is dereferenced
// here without a test.
void ControlResult::Settle(HSystem& sys, Gameplay& gameplay) {
  if (settled) return;
  // Set before any work, so that a nested or later call cannot pay the battle again.
  settled = true;
  const BattleConfig& config = *gameplay.currBattle;
  sys.idGunRecommand = config.suggestGun;
  const bool win = sys.isWin || sys.missiontype == MissionType::CrossbowEventTrialZombie;
  int32_t cash = BattlePayout::BaseCash(config.gamemoney,
                                        sys.curBoostItemUsed[static_cast<std::size_t>(BoostItems::DoubleGold)]);
  int32_t gold = config.paymoney;
  won = win;
  if (win) {
    lbtitle = "MISSION COMPLETE";
    // This test and the next must come before CloseMissionOnWin sets missiontype back to Normal;
    // after it, a region mission would be paid the battle row's money on top of its own rewards.
    if (sys.missiontype == MissionType::CrossbowEventTrialZombie) lbMission = HUtil::GetString(kTextCrossbowTrial);
    if (sys.missiontype == MissionType::RegionMission) cash = gold = 0;
    CloseMissionOnWin(sys, gameplay);
    BattleQuestReports::Current().ResultWin(sys, gameplay, WinFactsOf(sys, config));
  } else {
    // A lost challenge is closed without PayChallenge, so no pieces are queued and no next
    // challenge is drawn.
    if (sys.missiontype == MissionType::Challenge) {
      CloseChallenge(sys);
      sys.missiontype = MissionType::Normal;
    }
    cash = gold = 0;  // a lost battle pays no base reward
    ++sys.countLose;
    ++sys.countLoseToSale;
    ++sys.countLoseToAd;
    BattleQuestReports::Current().ResultLoss(sys);
  }
  BattleQuestReports::Current().ResultEither(gameplay, config.bossID != 0);
  SettleLines(sys, gameplay, cash, gold);
  // The rounds left in the magazines go back to the stock the map saves.
  if (GunController* gun = BattleGun(sys)) gun->ReAddBullet();
}

// The order matters. Base cash and gold are merged first because AddLuckyGifts raises existing
// lines and adds none. Merge appends even a zero, so a lucky cash gift with value 0 finds its line
// after a loss too: base 0 plus a gift of 50 makes 50, of which a 30 percent share credits 15.
void ControlResult::SettleLines(HSystem& sys, Gameplay& gameplay, int32_t cash, int32_t gold) {
  PayoutLines total = BattlePayout::Copy(gameplay.totalReward.value_or(RewardLines{}));
  BattlePayout::Merge(total, eTypeLuckyGift::GameMoney, 0, cash);
  BattlePayout::Merge(total, eTypeLuckyGift::PayMoney, 0, gold);
  // The drop row never goes through CreditAll; it is a separate copy for display, and its credited
  // amounts stay 0.
  itemDropRow = BattlePayout::Copy(gameplay.itemDrops.value_or(RewardLines{}));
  BattlePayout::SortByKind(total);
  BattlePayout::SortByKind(itemDropRow);
  if (const auto lucky = ConfigManager::instance().configLuckyMissionGift()) {
    // The gifts raise the totals alone, so the total row can show more of an item than the drop
    // row does.
    BattlePayout::AddLuckyGifts(total, lucky->GetRandomListLuckyMissionGift());
  }
  BattlePayout::CreditAll(sys, total, !sys.isWin, sys.percentLoseReward);
  totalRow = std::move(total);
  dicBulShtCo.clear();
  // Stored before any of it shows, so no tap or stop can lose a credit.
  sys.SaveGame();
}

void ControlResult::ShowMainResultEndless() { ShowEndlessLayout(false); }

void ControlResult::ShowMainResultAR() { ShowEndlessLayout(true); }

void ControlResult::ShowEndlessLayout(bool ar) {
  ++idShow;
  HSystem* sys = HSystem::instance();
  Gameplay* gameplay = BattleDriver();
  if (!sys || !gameplay) {
    StartRoutine(ShowBtnQuit(0.0f));
    return;
  }
  lbtitle = "MISSION COMPLETE";
  lbMission = ar ? "MISSION AR" : "MISSION ENDLESS";
  auto& profile = sys->userData;
  const int32_t wave = gameplay->currWaveBattle;
  // The first run is saved even when it does not beat the stored wave. Later an equal wave changes
  // nothing, which keeps the guns and kills of the earlier best. AR runs come through here too and
  // raise the same records.
  if (wave > profile.CurrentEndlessWave || profile.FirstTimeEndlessMission) SaveEndlessHighScore(wave);
  if (wave > profile.CurrentBonusEndlessWave) profile.CurrentBonusEndlessWave = wave;
  // An AR run shares this layout but leaves the first-time flag set. The test has to precede the
  // reset of missiontype below.
  if (sys->missiontype == MissionType::Endless && profile.FirstTimeEndlessMission) {
    profile.FirstTimeEndlessMission = false;
    sys->CallFirstEndlessMissionComplete();
  }
  sys->missiontype = MissionType::Normal;
  if (!settled) {
    settled = true;
    // The zeros mean that no battle row adds base money; lines already in totalReward are still
    // paid, at the loss share for cash and gold when isWin is false.
    SettleLines(*sys, *gameplay, 0, 0);
  }
  // This row is for display. SettleLines pays from totalReward, so a wave reward has to be in that
  // list as well to be credited.
  waveBonusRow = BattlePayout::Copy(gameplay->waveRewards.value_or(RewardLines{}));
  BattlePayout::SortByKind(waveBonusRow);
  ShowPanel(true);
  if (ResultView* face = view.Get(); face && ar) {
    const ARScoreUI* score = ARScoreUI::Instance.Get();
    face->ShowHighScore(score ? score->FinalScore() : 0);
  }
  const bool drops = !itemDropRow.empty();
  // With drops the order is drops 2, wave bonus 2.5, totals 3, share 3.5 and quit 4 seconds;
  // without them it is bonus 2, totals 2.5, share 3 and quit 3.5.
  const float t = drops ? 3.0f : 2.5f;
  StartRoutine(ShowItemDropRow(2.0f));
  StartRoutine(ShowWaveBonusRow(drops ? 2.5f : 2.0f));
  StartRoutine(ShowTotalRow(t));
  StartRoutine(ShowBtnShareFb(t + 0.5f));
  if (ar) StartRoutine(ShowBtnLeaderboard(t + 0.5f));
  StartRoutine(ShowBtnQuit(t + 1.0f));
}

hm::Routine ControlResult::ShowBtnShareFb(float wait) {
  // WaitSeconds does not look at forceshowreward, so a tap brings the totals and the quit text
  // forward but not this button.
  co_await hm::WaitSeconds(wait);
  shareButtonShown = true;
  if (ResultView* face = view.Get()) face->ShowShareButton(true);
}

hm::Routine ControlResult::ShowBtnLeaderboard(float wait) {
  co_await hm::WaitSeconds(wait);
  leaderboardButtonShown = true;
  if (ResultView* face = view.Get()) face->ShowLeaderboardButton(true);
}

// ---- crossbow trials' layout ----

void ControlResult::ShowCrossbowResult() {
  ++idShow;
  HSystem* sys = HSystem::instance();
  Gameplay* gameplay = BattleDriver();
  lbtitle = "MISSION COMPLETE";
  lbMission = HUtil::GetString(kTextCrossbowTrial);
  if (!sys || !gameplay || !gameplay->currBattle) {
    hm::LogError("ControlResult: if (configBT == null)");
    ShowPanel(true);
    // Without a quit area the player could not leave at all.
    StartRoutine(ShowBtnQuit(0.0f));
    return;
  }
  sys->idGunRecommand = gameplay->currBattle->suggestGun;
  sys->missiontype = MissionType::Normal;
  if (GuiManager* gui = GuiManager::Existing()) gui->autoShowMonkeyEvent = true;
  if (!settled) {
    settled = true;
    SettleLines(*sys, *gameplay, 0, 0);
  }
  ShowPanel(true);
  std::vector<ResultView::CrossbowRow> rows;
  if (const auto objects = ConfigManager::instance().configCrossbowObject()) {
    for (const auto& row : *objects) {
      if (!row || row->Score <= 0) continue;
      const int32_t broken = TargetObject::GetNumofObjectDestroyed(row->ObjectId);
      // Points are the number broken times the row's score, so 4 objects worth 25 show 100.
      // Objects that were not hit still get a row with 0.
      rows.push_back({row->spritename, broken, broken * row->Score});
    }
  }
  if (ResultView* face = view.Get()) face->ShowCrossbowRows(rows);
  StartRoutine(ShowTotalRow(2.0f));
  StartRoutine(ShowBtnQuit(2.5f));
}

// ---- world-ops layout ----

int32_t ControlResult::WorldOpsScore(int32_t killScore, int32_t headScore, int32_t multiScore, float dnaBonusPercent) {
  // Keeps the low 32 bits of a 64-bit sum, so an overflow wraps without undefined signed
  // arithmetic: 2147483647 plus 1 becomes -2147483648.
  const auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); };
  // The mod's bonus is added after the multiplication: 10 kills at 5 points with a bonus of 3 give
  // 53, not 65.
  const int32_t kills = wrap(int64_t{zombieKilled} * killScore + bonusZombieKilledByMod);
  const int32_t heads = wrap(int64_t{headShots} * headScore + bonusHeadShotsByMod);
  const int32_t combos = wrap(int64_t{comboKillBonus} * multiScore);
  int32_t number = wrap(int64_t{kills} + heads + combos);
  const float bonus = dnaBonusPercent / 100.0f * static_cast<float>(number);
  // The bonus is a percentage of the whole sum with its fraction dropped: 10 percent on 103 adds
  // 10 and gives 113. Converting a NaN or out-of-range float to an integer is undefined, so such a
  // bonus is left out.
  if (std::isfinite(bonus) && std::fabs(bonus) < 2.0e9f) number = wrap(int64_t{number} + static_cast<int32_t>(bonus));
  return number;
}

// Reaching maxScore exactly is already the big win: with a maximum of 500, 499 gives WinSmall and
// 500 gives WinBig. A loss ignores the score.
GLootBox::Mode ControlResult::WorldOpsGrade(bool win, int32_t score, int32_t maxScore) {
  if (!win) return GLootBox::Mode::Lose;
  return score < maxScore ? GLootBox::Mode::WinSmall : GLootBox::Mode::WinBig;
}

void ControlResult::ShowWorldOpsResult() {
  ++idShow;
  HSystem* sys = HSystem::instance();
  Gameplay* gameplay = BattleDriver();
  lbtitle = "MISSION FAILED";
  lbMission = "WORLD QUESTS";
  if (!sys || !gameplay) {
    hm::LogError("ControlResult: no battle to settle; only the quit area shows");
    ShowPanel(false);
    StartRoutine(ShowBtnQuit(0.0f));
    return;
  }
  LootBoxServices& services = LootBoxServices::Current();
  won = sys->isWin;
  if (won) lbtitle = "MISSION COMPLETE";
  sys->missiontype = MissionType::Normal;
  WorldOpsOutcome::Settle(*sys, services, gameplay->CounterHeadShotPerBattle, gameplay->totalZombie);
  const WorldOpsScores points = services.CurWorldOpsScores();
  const auto findDna = [gameplay]() -> std::shared_ptr<ConfigLuckyMissionGiftRecord> {
    if (!gameplay->totalReward) return nullptr;
    for (const auto& line : *gameplay->totalReward) {
      if (line && line->typeGift == eTypeLuckyGift::DNA) return line;
    }
    return nullptr;
  };
  // The developer panel may have put a score in already.
  if (!(sys->isUseCheat && findDna())) {
    auto line = std::make_shared<ConfigLuckyMissionGiftRecord>();
    // BattlePayout::Credit has no case for DNA, so this line carries the score to the total row
    // and the grade, and is left marked unpaid.
    line->typeGift = eTypeLuckyGift::DNA;
    line->Type = static_cast<uint8_t>(eTypeLuckyGift::DNA);
    line->number = WorldOpsScore(points.killZombieScore, points.headKillBonus, points.multiKillScore,
                                 ProfileView::Current().ActiveModStat(static_cast<int32_t>(ModType::MoreTotalDNA), false));
    gameplay->AddTotalReward(std::move(line));
  }
  chestSlot = -1;
  chestBoxId = 0;
  if (const auto dna = findDna()) {
    // Graded on the first DNA line found, before SettleLines adds lucky gifts to its own copy, so
    // those gifts cannot lift the grade.
    curResultMode = WorldOpsGrade(won, dna->number, points.maxScore);
    if (LootBoxManager* boxes = LootBoxManager::instance) {
      // When no chest comes back, chestSlot stays -1 and the screen shows no won chest.
      if (LootBoxManager::LootBoxData* chest = boxes->RandomBox(curResultMode)) {
        chestBoxId = chest->boxId;
        const auto* slots = LootBoxManager::Slots();
        for (std::size_t i = 0; slots && i < slots->size(); ++i) {
          // Matched by address and not by box id, which tells apart two slots that hold the same
          // kind of box.
          if ((*slots)[i] && &*(*slots)[i] == chest) chestSlot = static_cast<int32_t>(i);
        }
        if (const auto row = chest->GetConfig()) {
          chestIcon = row->iconSpriteName;
          chestEffect = row->effectSpriteName;
          chestEffectShown = !row->effectSpriteName.empty();
        }
      }
    }
  }
  // The chest is in the profile before the settlement saves it.
  if (!settled) {
    settled = true;
    SettleLines(*sys, *gameplay, 0, 0);
  }
  // The grade is used as an index, so RANK_ICON must keep the order of GLootBox::Mode and have an
  // entry for each grade.
  rankIcon = RANK_ICON[static_cast<int32_t>(curResultMode)];
  wonChestShown = chestSlot >= 0;
  // A win that brought no chest sets neither flag, while a loss that did bring one shows it as
  // won.
  lostChestShown = curResultMode == GLootBox::Mode::Lose && chestSlot < 0;
  ShowPanel(won);
  if (ResultView* face = view.Get()) face->ShowRank(rankIcon, wonChestShown, lostChestShown, chestIcon, chestEffect);
  StartRoutine(ShowTotalRow(2.0f));
  StartRoutine(ShowBtnQuit(2.5f));
}

void ControlResult::SaveEndlessHighScore(int32_t wave) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  auto& profile = sys->userData;
  profile.CurrentEndlessWave = wave;
  profile.CurrentEndlessZombieKilled = zombieKilled;
  // The best run's guns, as the briefing shows them: level, and the skin then in use.
  profile.EndlessGunUsed.clear();
  // Both maps are rebuilt from empty, or guns from an earlier best run would stay listed beside
  // the present ones.
  profile.EndlessGunUsed_v2.clear();
  const auto items = ConfigManager::instance().configItem();
  for (const int32_t slot : {DataPlayerDefault::Default_SlotEqui1, DataPlayerDefault::Default_SlotEqui2}) {
    const int32_t* gunId = profile.equipedItems.find(slot);
    if (!gunId || *gunId <= 0) continue;
    const int32_t level = HUtil::GetLevelItem(*gunId);
    const auto row = items ? items->GetConfigByID(*gunId) : nullptr;
    const auto* skin = row ? profile.gunSkinData.find(row->picName) : nullptr;
    profile.EndlessGunUsed[*gunId] = level;
    // Holds the level together with the skin index, while the map above holds the level alone. A
    // gun without a config row or skin data gets index 0.
    profile.EndlessGunUsed_v2[*gunId] = {level, skin ? skin->CurrentIndex : 0};
  }
  // Marks the profile as changed but does not save it; in ShowEndlessLayout the SaveGame inside
  // SettleLines follows.
  sys->isGameResourceChanged = true;
}

hm::Routine ControlResult::ShowWaveBonusRow(float time) {
  co_await hm::WaitSeconds(time);  // game time: a tap does not hurry it
  waveBonusRowShown = true;
  // The map announces the lasting boosts won, one per line shown.
  for (const PayoutLine& line : waveBonusRow) {
    if (line.number < 1 || line.typeGift != eTypeLuckyGift::Boost) continue;
    // Values 3 and 4 are the ones CreditBoost hands out as trial boosts; the others become None
    // and are not announced.
    const BoostItems kind = line.value == 3 ? BoostItems::NeverReload
                            : line.value == 4 ? BoostItems::NoLimitBullet : BoostItems::None;
    if (kind != BoostItems::None) BattleMapServices::Current().AddEndlessBoostReward(static_cast<int32_t>(kind));
  }
  if (ResultView* face = view.Get()) face->FillRow(ResultView::kWaveBonus, waveBonusRow);
}

hm::Routine ControlResult::ShowItemDropRow(float time) {
  co_await RealWait(time);
  itemDropRowShown = true;
  // With no drops the row is left undrawn, though itemDropRowShown is set all the same.
  if (ResultView* face = view.Get(); face && !itemDropRow.empty()) face->FillRow(ResultView::kItemDrop, itemDropRow);
}

hm::Routine ControlResult::ShowTotalRow(float time) {
  co_await RealWait(time);
  totalRowShown = true;
  if (ResultView* face = view.Get()) face->FillRow(ResultView::kTotal, totalRow);
}

hm::Routine ControlResult::ShowBtnQuit(float time) {
  // The area counts as shown at once, the text only after the wait. OnCloseClick reads
  // quitTextShown to tell a tap that hurries the rows from one that leaves.
  quitAreaShown = true;
  quitTextShown = false;
  co_await RealWait(time);
  quitTextShown = true;
  if (ResultView* face = view.Get()) face->ShowQuit(lbBtnQuit);
  if (HSystem* sys = HSystem::instance()) sys->autoPlay().CheckNewAction();
  // Owned by this screen: a result closed first never reminds.
  if (hm::Routine reminder = BattleDialogSeam::Current().SyncReminder(kSyncReminderWait); reminder.valid()) {
    StartRoutine(std::move(reminder));
  }
}

void ControlResult::OnCloseClick() {
  const double now = hm::Time::realtimeSinceStartup();
  // A negative time skips the test. With taps at 10.0, 10.3 and 10.6 seconds the second is dropped
  // and the third accepted, because an ignored tap does not move the stored time. A quick double
  // tap therefore cannot hurry the rows and close the screen in one go.
  if (lasttimepressclose >= 0.0 && now - lasttimepressclose <= kTapGap) return;
  lasttimepressclose = now;
  if (quitTextShown) Close();
  else forceshowreward = true;
}

void ControlResult::Close() {
  HSystem* sys = HSystem::instance();
  if (isClosing || !sys) return;
  isClosing = true;
  ShellServices::Current().ShowInterstitialAd();
  // Stops at the largest int32, since going past it would be signed overflow.
  if (sys->userData.playBatleTime < std::numeric_limits<int32_t>::max()) ++sys->userData.playBatleTime;
  sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  lbBtnQuit = "Loading...";
  if (ResultView* face = view.Get()) face->SetQuitText(lbBtnQuit);
  // A paid revive that failed must not leave the next battle's zombies frozen.
  ReviveUI::isNeedPauseZB = false;
  // When autoShowMonkeyEvent is already set, autoShowQ is left as it was, so this line does not
  // ask for both.
  if (GuiManager* gui = GuiManager::Existing(); gui && !gui->autoShowMonkeyEvent) gui->autoShowQ = true;
}

void ControlResult::ShowPanel(bool win) {
  ResultView* face = view.Get();
  if (!face) return;
  hm::LogInfo("result: \"" + lbtitle + "\", " + lbMission);
  face->ShowMain(lbtitle, lbMission, win);
  // The kill and headshot counters include the mods' bonuses, unlike the figures kept for an
  // endless record and sent with the win facts.
  face->SetCounters(zombieKilled + bonusZombieKilledByMod, headShots + bonusHeadShotsByMod, comboKillBonus);
  face->PlayTextEffects();
}

void ControlResult::DoubleRewardClick() {
  HSystem* sys = HSystem::instance();
  // Needs a settled result and no claim that is paid or still running, so repeated taps cannot
  // start a second video.
  if (!sys || !settled || doubleRewardPaid || doubleRewardPending) return;
  if (!sys->isNetworkAvailable()) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNoInternet, BattleDialogs::kTextNoInternet);
    return;
  }
  BattleDialogSeam::Current().DoubleRewardClicked();
  // Pending before the call: a service may report the end before it returns.
  doubleRewardPending = true;
  const hm::Ref<ControlResult> self(this);
  const auto done = [self](bool finished) {
    if (ControlResult* r = self.Get()) r->DoubleReward(finished);
  };
  // A false answer is taken as no video started; clearing the flag lets the player try again.
  if (!BattleDialogSeam::Current().ShowRewardedVideo(kVideoPlacement, done)) doubleRewardPending = false;
}

void ControlResult::DoubleReward(bool finished) {
  // The flag is read and cleared first, so a second report for the same video finds it false and
  // pays nothing. An unfinished video clears it too, which allows another try.
  const bool mine = doubleRewardPending;
  doubleRewardPending = false;
  HSystem* sys = HSystem::instance();
  if (!mine || !finished || doubleRewardPaid || !sys) return;
  doubleRewardPaid = true;
  // Credited and stored at once, whatever happens to the screen; the rows show it half a second on.
  for (PayoutLine& line : totalRow) {
    if (line.number <= 0) continue;
    if (line.typeGift != eTypeLuckyGift::GameMoney && line.typeGift != eTypeLuckyGift::PayMoney) continue;
    // Pays the line's full number once more: 200 cash credited in full at settlement ends with 400
    // credited, while the number stays 200.
    BattlePayout::Credit(*sys, line.typeGift, line.value, line.number);
    line.credited = BattlePayout::SaturatingAdd(line.credited, line.number);
  }
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  StartRoutine(GiveRewardForWatchingVideo(0.5f));
}

hm::Routine ControlResult::GiveRewardForWatchingVideo(float time) {
  co_await hm::WaitSeconds(time);
  secondHelpingShown = true;
  if (ResultView* face = view.Get()) {
    face->ShowVideoButton(false);
    face->FillRow(ResultView::kTotal, totalRow);
  }
}

}  // namespace VIrizuzu
