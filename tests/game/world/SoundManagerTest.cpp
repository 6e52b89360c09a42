// The sound manager over a small content folder of generated clips: the per-path source pools,
// controlled plays, the flame thrower's exception, the settings, the head-shot and low-health
// pacing, the music by scene, what the game events choose, and what the mixer finally renders.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/world/ZombieTypes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestClips.h"

namespace VIrizuzu {
namespace {

// Plays sounds through the manager and observes them where they end up: in the pools kept per
// path, on the sources themselves and, in one test, in the mixed samples. A request goes from a
// game event to an effect id, from there through the table to a path, and from the path to a
// cached clip and a source that is new or reused. Because time moves by explicit steps, a test can
// tell a sound that waits, plays or has ended. The choice of ids is also tested alone, and the
// last test reads the built-in content.
constexpr int kClipRate = 16000;
// One step is 0.02 s, so the 0.4 s clips last 20 steps.
constexpr float kDelta = 1.0f / 50;

// Writes a clip of constant level, which lets the mixer test predict the exact sample values.
void WriteClip(const std::filesystem::path& root, const std::string& path, float seconds, float level = 0.5f) {
  hm::test::WriteTestClip(root, path, seconds, level, kClipRate);
}

const char* const kShot = "Sounds/Shot";
// Needs this very path: the manager treats the flame thrower's shot differently from other sounds.
const char* const kFlame = "Sounds/Guns_FlameThrower_Shoot_0001";

// Builds a content folder in which each id has a clip and path of its own, so a playing path tells
// which id was chosen.
class SoundManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    const auto root = dir_.Path();
    hm::Resources::SetContentRoot(root);
    // Clips and tables loaded under another root must go before the manager asks for anything, or
    // it would get the old ones.
    hm::Resources::UnloadAll();
    ConfigManager::instance().gameConfigs.clear();
    WriteClip(root, kShot, 0.4f);
    WriteClip(root, kFlame, 0.4f);
    // Every id the manager picks by itself, each with its own clip.
    std::string table = "id\ttype\tpath\tdes\tnum\n";
    for (const int id : {7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                         32, 33, 37, 38, 40, 72, 98, 243, 244, 245, 604, 605}) {
      const std::string path = "Sounds/Id" + std::to_string(id);
      // The two music clips last 3 s, the others 0.3 s, so a wait of 0.4 s at normal pitch is
      // enough to silence an effect.
      WriteClip(root, path, id >= 600 ? 3.0f : 0.3f);
      table += std::to_string(id) + "\tsound\t" + path + "\tx\t1\n";
    }
    // A row that is no sound: it must be neither preloaded nor played.
    table += "3\teff\tEffects/Nothing\tx\t5\n";
    std::filesystem::create_directories(root / "Config" / "Effect");
    std::ofstream(root / "Config" / "Effect" / "ConfigEff.txt") << table;
    sounds = harness.Create("SoundManager")->AddComponent<SoundManager>();
    // A fixed seed makes the manager's random picks repeatable; a test can follow them with a
    // second generator seeded with 11.
    sounds->ran = hm::SystemRandom(11);
    harness.Step();
  }
  void TearDown() override {
    // Registry and content root are shared by the process and would otherwise leak into the next
    // test.
    ConfigManager::instance().gameConfigs.clear();
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }

  // Creates the settings holder on first use. Tests that do not call it run without one, and
  // effects still play then.
  HSystem& System() {
    if (!system_) system_ = harness.Create("HSystem")->AddComponent<HSystem>();
    return *system_;
  }
  // The newest source is at the back until the pool holds five; after that the sources are reused
  // in turn.
  SoundManager::SourceList& Pool(const std::string& path) { return sounds->dicNameAuPoolAu[path]; }
  static std::string IdPath(int id) { return "Sounds/Id" + std::to_string(id); }
  // The paths whose pools hold a playing source.
  std::set<std::string> Playing() {
    std::set<std::string> paths;
    for (auto& [path, pool] : sounds->dicNameAuPoolAu) {
      for (auto& source : pool) {
        if (source && source->isPlaying()) paths.insert(path);
      }
    }
    return paths;
  }
  // The added half rounds to the nearest step, so 0.3 / 0.02 cannot lose a step to float error.
  void StepSeconds(float seconds) { harness.Step(static_cast<int>(seconds / kDelta + 0.5f), kDelta); }

  hm::test::TempDir dir_{"sounds"};
  std::filesystem::path previousRoot_;
  hm::Harness harness;
  // Takes the harness's world, so it is declared after the harness and destroyed before it.
  hm::AudioSystem audio{hm::AudioOutput::Silent, &harness.world()};
  SoundManager* sounds = nullptr;
  HSystem* system_ = nullptr;
};

TEST_F(SoundManagerTest, SixPlaysUseFiveSourcesInTurnAndRestartTheFirst) {
  std::vector<hm::AudioSource*> used;
  for (int i = 0; i < 5; ++i) {
    // The return value is the clip's length in seconds, and 0 when nothing was played.
    EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kShot), 0.4f);
    used.push_back(Pool(kShot).back().Get());
    harness.Step(1, kDelta);
  }
  ASSERT_EQ(Pool(kShot).size(), 5u);
  EXPECT_EQ(std::set<hm::AudioSource*>(used.begin(), used.end()).size(), 5u);
  // The first source has had five steps, about 0.1 s. After its restart it has had one, so its
  // time falls behind both this value and the second source.
  const float firstTime = used[0]->time();
  EXPECT_GT(firstTime, 0.05f);
  sounds->PlayAudio2D(kShot);
  harness.Step(1, kDelta);
  EXPECT_EQ(Pool(kShot).size(), 5u);
  EXPECT_LT(used[0]->time(), firstTime);  // restarted
  EXPECT_GT(used[1]->time(), used[0]->time());
  // Every source of the pool sits on the holder named by the path, under the manager.
  hm::SceneObject* holder = sounds->dicGOContain[kShot].Get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), kShot);
  EXPECT_EQ(holder->transform()->parent(), sounds->transform());
  // All five sources are components of one object, not objects of their own.
  EXPECT_EQ(holder->GetComponents<hm::AudioSource>().size(), 5u);
}

TEST_F(SoundManagerTest, AControlledSourceLeavesThePoolAndIsNeverRestarted) {
  // Passing true hands the source over to the caller: it leaves the pool, and the round robin
  // cannot reach it any more.
  hm::AudioSource* mine = sounds->PlayAudio2DHaveControl(kShot, true);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->isPlaying());
  EXPECT_TRUE(Pool(kShot).empty());
  harness.Step(3, kDelta);
  const float time = mine->time();
  // Seven plays fill the five places and wrap round, which would restart the held source if it
  // were still listed.
  for (int i = 0; i < 7; ++i) sounds->PlayAudio2D(kShot);
  harness.Step(1, kDelta);
  EXPECT_GT(mine->time(), time);
  for (const auto& source : Pool(kShot)) EXPECT_NE(source.Get(), mine);
  // Uncontrolled, the source stays in the pool.
  hm::AudioSource* lent = sounds->GunReload(nullptr);
  EXPECT_EQ(lent, nullptr);
  // Counts before the call, so the check does not depend on what the reload above did to this
  // pool.
  const auto before = Pool(IdPath(33)).size();
  hm::AudioSource* again = sounds->PlayAudio2DHaveControl(IdPath(33), false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Pool(IdPath(33)).size(), before + 1);
}

TEST_F(SoundManagerTest, TheFlameThrowerShotIsNotRestartedWhilePlaying) {
  // No step runs in between, so all five sources start together and end together.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kFlame), 0.4f) << i;
  ASSERT_EQ(Pool(kFlame).size(), 5u);
  EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kFlame), 0.0f);  // its first source still plays
  // Longer than the 0.4 s clip, so the first source is free and the next play is accepted again.
  StepSeconds(0.5f);
  EXPECT_TRUE(Playing().empty());
  EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kFlame), 0.4f);
  EXPECT_TRUE(Pool(kFlame).front()->isPlaying());
  // The accepted play reuses the front source, and the index goes back to 0.
  for (std::size_t i = 1; i < Pool(kFlame).size(); ++i) EXPECT_FALSE(Pool(kFlame)[i]->isPlaying());
  EXPECT_EQ(sounds->dicListAuIndex[kFlame], 0);
}

TEST_F(SoundManagerTest, EffectsOffPlaysNothingButCachingStillLoads) {
  // The switch covers each way of starting an effect: plain, controlled, looped, head shot and
  // game event. None of them may even reserve a source.
  System().userData.isEnableSoundEffect = false;
  EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kShot), 0.0f);
  EXPECT_EQ(sounds->PlayAudio2DHaveControl(kShot, true), nullptr);
  sounds->PlayLoopSound(0, kShot);
  sounds->PlayHeadShotSound();
  sounds->ZombieDead(true, ZombiePart::None, ZombieModel::Homeless);
  EXPECT_FALSE(sounds->aSLoopSound[0]);
  EXPECT_FALSE(sounds->hsAuSourceSound);
  EXPECT_TRUE(Playing().empty());
  // Loading ahead does not depend on the switch, so a sound is ready when effects are turned on
  // later.
  sounds->CacheAudio2D(kShot);
  EXPECT_TRUE(sounds->dicAudioClip.contains(kShot));
}

TEST_F(SoundManagerTest, PathsThatLoadNoClipPlayNothingAndAreNotCached) {
  hm::test::LogCapture log;
  // Among these are a missing file, a path that climbs out of the root, an absolute one and a text
  // file that exists but is no clip. Each gives the same quiet result.
  for (const std::string path : {"", "Sounds/Missing", "../Sounds/Shot", "/Sounds/Shot", "Config/Effect/ConfigEff"}) {
    EXPECT_FLOAT_EQ(sounds->PlayAudio2D(path), 0.0f) << path;
    EXPECT_EQ(sounds->PlayAudio2DHaveControl(path, false), nullptr) << path;
  }
  // Failures are not remembered as entries, so the cache holds real clips alone.
  EXPECT_TRUE(sounds->dicAudioClip.empty());
  EXPECT_TRUE(log.Contains(".."));
  // An id without a row has no path.
  EXPECT_FLOAT_EQ(sounds->PlayEffect(EffectID::Godlike), 0.0f);
  EXPECT_FLOAT_EQ(sounds->PlayEffect(EffectID::ZombiePartDead), 0.0f);  // an effect row, not a clip
}

TEST_F(SoundManagerTest, InitAllResourcePreloadsEverySoundRow) {
  sounds->InitAllResource();
  // The table has 35 sound rows. The effect row adds nothing, and the shot and flame clips are on
  // disk but not in the table.
  EXPECT_EQ(sounds->dicAudioClip.size(), 35u);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundManagerTest, HeadShotsDoNotPileUpAndStartLate) {
  sounds->PlayHeadShotSound();
  // The head shot has one reserved source that is kept outside the pool of its path.
  hm::AudioSource* reserved = sounds->hsAuSourceSound.Get();
  ASSERT_NE(reserved, nullptr);
  EXPECT_FLOAT_EQ(reserved->volume(), 0.75f);
  EXPECT_TRUE(Pool(IdPath(72)).empty());
  harness.Step(1, kDelta);
  EXPECT_FLOAT_EQ(reserved->time(), 0.0f);  // still waiting out its delay
  StepSeconds(0.3f);
  const float time = reserved->time();
  EXPECT_GT(time, 0.0f);
  // A request made while the reserved source plays is dropped, not queued and not restarted.
  sounds->PlayHeadShotSound();
  harness.Step(1, kDelta);
  EXPECT_GT(reserved->time(), time);  // not restarted
  // More than the whole 0.3 s clip, so it has ended whatever was left of it.
  StepSeconds(0.4f);
  EXPECT_FALSE(reserved->isPlaying());
  sounds->PlayHeadShotSound();
  EXPECT_TRUE(reserved->isPlaying());
  // The same source is used again; a new one is not created for each head shot.
  EXPECT_EQ(sounds->hsAuSourceSound.Get(), reserved);
  // The round robin of the path never hands it out.
  for (int i = 0; i < 6; ++i) sounds->PlayAudio2D(IdPath(72));
  for (const auto& source : Pool(IdPath(72))) EXPECT_NE(source.Get(), reserved);
}

TEST_F(SoundManagerTest, TheLowHealthSoundRepeatsBackToBack) {
  // Pacing goes by the installed clock and not by harness steps, so the test moves that clock by
  // hand.
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'700'000'000));
  hm::Clock::Install(&clock);
  sounds->UpdateSoundHPPlayer(0.1f);
  ASSERT_EQ(Pool(IdPath(33)).size(), 1u);
  // The next play is allowed after the clip's own length: 3/10 of a second's ticks for 0.3 s.
  EXPECT_EQ(sounds->timeRecheck, clock.UtcTicks() + 3 * hm::kTicksPerSecond / 10);
  clock.AdvanceSeconds(0.2);
  sounds->UpdateSoundHPPlayer(0.1f);
  EXPECT_EQ(Pool(IdPath(33)).size(), 1u);  // paced
  // Now 0.4 s have passed, beyond the 0.3 s limit. The harness has not stepped, so the first
  // source is still busy and a second one joins the pool.
  clock.AdvanceSeconds(0.2);
  sounds->UpdateSoundHPPlayer(0.1f);
  EXPECT_EQ(Pool(IdPath(33)).size(), 2u);
  // The clock is a local of this test and must be uninstalled before it goes out of scope.
  hm::Clock::Install(nullptr);
}

TEST_F(SoundManagerTest, LoopSlotsOutsideZeroToTwoAreIgnored) {
  hm::test::LogCapture log;
  sounds->PlayLoopSound(3, kShot);
  sounds->PlayLoopSound(-1, kShot);
  sounds->StopLoopSound(7);
  // One warning for each call with a bad slot, stopping included.
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 3);
  sounds->PlayLoopSound(2, kShot);
  hm::AudioSource* loop = sounds->aSLoopSound[2].Get();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->sceneObject()->name(), "Sound/spin_2");
  EXPECT_TRUE(loop->loop());
  // The clip lasts 0.4 s, so a source still playing after 1 s can only be looping.
  StepSeconds(1.0f);
  EXPECT_TRUE(loop->isPlaying());
  sounds->StopLoopSound(2);
  EXPECT_FALSE(loop->isPlaying());
}

TEST_F(SoundManagerTest, MusicFollowsTheSceneWithTwoSecondFades) {
  HSystem& sys = System();
  const struct {
    int scene;
    std::optional<int> clipId;  // none: faded out
  } cases[] = {{0, 605}, {2, 604}, {1, std::nullopt}, {13, 604}, {14, std::nullopt}, {7, 604}};
  for (const auto& c : cases) {
    sys.curSceneID = static_cast<SceneID>(c.scene);
    sounds->SetEnableSoundBG();
    hm::AudioSource* music = sounds->bgAuSourceSound.Get();
    ASSERT_NE(music, nullptr);
    // Halfway through the 2 s fade; 1.1 s more take it just past the end.
    StepSeconds(1.0f);
    const float halfway = music->volume();
    StepSeconds(1.1f);
    // Holds for faded-out scenes as well: the source keeps running at volume 0 and is not stopped.
    EXPECT_TRUE(music->isPlaying()) << c.scene;
    if (c.clipId) {
      EXPECT_EQ(music->clip(), sounds->GetAudioClip(IdPath(*c.clipId))) << c.scene;
      EXPECT_TRUE(music->loop());
      EXPECT_FLOAT_EQ(music->volume(), 1.0f) << c.scene;
    } else {
      EXPECT_FLOAT_EQ(music->volume(), 0.0f) << c.scene;
      EXPECT_GT(halfway, 0.0f) << c.scene;  // faded, not cut
    }
  }
  // A scene id outside the table keeps what plays; after a fade-out it fades back in.
  sounds->StopSoundBack();
  StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(sounds->bgAuSourceSound->volume(), 0.0f);
  sys.curSceneID = static_cast<SceneID>(40);
  sounds->PlayBackSound();
  StepSeconds(1.0f);
  // One second into the rise the volume is near 0.5; the wide bounds leave room for the step the
  // fade starts on.
  const float rising = sounds->bgAuSourceSound->volume();
  EXPECT_GT(rising, 0.2f);
  EXPECT_LT(rising, 0.8f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(sounds->bgAuSourceSound->volume(), 1.0f);
  // The last scene of the table left clip 604, and the unknown scene id has not replaced it.
  EXPECT_EQ(sounds->bgAuSourceSound->clip(), sounds->GetAudioClip(IdPath(604)));
}

TEST_F(SoundManagerTest, MusicOffLeavesBattlesSilentUntilTurnedOnAgain) {
  HSystem& sys = System();
  sys.userData.isEnableSoundBG = false;
  sys.curSceneID = SceneID::Hospital;
  sounds->SetEnableSoundBG();
  // With music off the source is not even created; switching it on below creates it with the
  // hospital's clip.
  EXPECT_FALSE(sounds->bgAuSourceSound);
  sys.userData.isEnableSoundBG = true;
  sounds->SetEnableSoundBG();
  ASSERT_TRUE(sounds->bgAuSourceSound);
  EXPECT_EQ(sounds->bgAuSourceSound->clip(), sounds->GetAudioClip(IdPath(604)));
  sounds->PauseSoundBack();
  EXPECT_FALSE(sounds->bgAuSourceSound->isPlaying());
  // The same call that starts music also resumes it after a pause.
  sounds->SetEnableSoundBG();
  EXPECT_TRUE(sounds->bgAuSourceSound->isPlaying());
  // Takes effect at once, without a step, whereas StopSoundBack fades over two seconds.
  sounds->ForceStopSoundBack();
  EXPECT_FALSE(sounds->bgAuSourceSound->isPlaying());
}

TEST(SoundChoices, GameEventsPickTheirIds) {
  using SoundChoice::ZombieBeHit;
  struct HitCase {
    bool detector;
    ZombiePart part;
    ZombieModel model;
    // Stands for the random draw, passed in so that each choice can be tested exactly.
    int32_t r;
    std::optional<int> id;
  };
  // Desmodus gives 244 with or without a detector; other models need one. Upper body and arm hits
  // take one of five ids by r modulo 5, so r = 7 acts as 2 and gives 23. The policeman gives 20
  // even at r = 3, leg hits give 26, and head, shield and None stay silent.
  const HitCase hits[] = {
      {true, ZombiePart::Head, ZombieModel::Desmodus, 0, 244}, {false, ZombiePart::Head, ZombieModel::Desmodus, 0, 244},
      {false, ZombiePart::BodyUpper, ZombieModel::Homeless, 0, std::nullopt},
      {true, ZombiePart::Head, ZombieModel::Homeless, 0, std::nullopt},
      {true, ZombiePart::BodyUpper, ZombieModel::Homeless, 0, 20}, {true, ZombiePart::BodyBelow, ZombieModel::Homeless, 1, 21},
      {true, ZombiePart::BodyUpper, ZombieModel::Homeless, 2, 23}, {true, ZombiePart::BodyUpper, ZombieModel::Homeless, 4, 25},
      {true, ZombiePart::BodyUpper, ZombieModel::Homeless, 7, 23},
      {true, ZombiePart::RightArmBelow, ZombieModel::Policeman, 3, 20}, {true, ZombiePart::LeftArmUpper, ZombieModel::Machinist, 0, 20},
      {true, ZombiePart::LeftLegUpper, ZombieModel::Homeless, 0, 26}, {true, ZombiePart::RightLegBelow, ZombieModel::Homeless, 0, 26},
      {true, ZombiePart::Shield, ZombieModel::Homeless, 0, std::nullopt}, {true, ZombiePart::None, ZombieModel::Homeless, 0, std::nullopt},
  };
  for (const auto& c : hits) {
    const auto id = ZombieBeHit(c.detector, c.part, c.model, c.r);
    // Turns the enum into a number for comparing, and keeps an empty result empty.
    EXPECT_EQ(id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt, c.id)
        << static_cast<int>(c.part) << " r " << c.r;
  }
  EXPECT_EQ(SoundChoice::ZombieDead(true, ZombieModel::Homeless, 2), EffectID::s_zb_death_03);
  // Without the zombie flag the draw of 2 is ignored and the player's death sound is chosen;
  // Desmodus keeps its own sound even then.
  EXPECT_EQ(SoundChoice::ZombieDead(false, ZombieModel::Homeless, 2), EffectID::s_player_death_01);
  EXPECT_EQ(SoundChoice::ZombieDead(false, ZombieModel::Desmodus, 0), EffectID::Bat_Death);
  EXPECT_EQ(SoundChoice::ZombieAttack(ZombieModel::Homeless, 6), EffectID::s_zb_attack07);
  // Seven attack sounds: draw 6 is the last one and 7 wraps round to the first.
  EXPECT_EQ(SoundChoice::ZombieAttack(ZombieModel::Homeless, 7), EffectID::s_zb_attack01);
  EXPECT_EQ(SoundChoice::ZombieAttack(ZombieModel::Desmodus, 3), EffectID::Bat_Attack);
  EXPECT_EQ(SoundChoice::PlayerBehit(5), EffectID::s_player_hit06);
  EXPECT_EQ(SoundChoice::SkillShot(static_cast<Skill_Type>(1)), EffectID::fire_shot);
  EXPECT_EQ(SoundChoice::SkillShot(static_cast<Skill_Type>(2)), EffectID::blizzard_shot);
  // Types 1 and 2 have sounds, type 3 has none.
  EXPECT_EQ(SoundChoice::SkillShot(static_cast<Skill_Type>(3)), std::nullopt);
  EXPECT_EQ(SoundChoice::SkillHit(static_cast<Skill_Type>(1)), EffectID::fire_explosion);
  EXPECT_EQ(SoundChoice::SkillHit(static_cast<Skill_Type>(2)), EffectID::blizzard_explosion);
  EXPECT_EQ(SoundChoice::BulletFreeHit(EffectType::Wall), EffectID::s_BulletFreeHitWall);
  EXPECT_EQ(SoundChoice::BulletFreeHit(EffectType::Iron), EffectID::s_BulletFreeHitIron);
  EXPECT_EQ(SoundChoice::BulletFreeHit(EffectType::None), std::nullopt);
}

TEST_F(SoundManagerTest, ZombieEventsPlayTheChosenClip) {
  // Copies the manager's generator by its seed. The two stay in step only while each draw the
  // manager makes is matched by one here.
  hm::SystemRandom same(11);
  sounds->ZombieDead(true, ZombiePart::Head, ZombieModel::Homeless);
  // The three zombie death sounds have ids 16 to 18.
  EXPECT_EQ(Playing(), std::set<std::string>{IdPath(16 + same.Next() % 3)});
  // Lets the 0.3 s clip end, so that Playing() reports the next event alone.
  StepSeconds(0.4f);
  sounds->ZombieDead(false, ZombiePart::Head, ZombieModel::Homeless);
  EXPECT_EQ(Playing(), std::set<std::string>{IdPath(7)});
  StepSeconds(0.4f);
  hm::SceneObject* target = harness.Create("Player");
  // Without a target there is no sound and no draw, so the generators still agree for the attack
  // below, with ids 9 to 15.
  sounds->ZombieAttack(nullptr, ZombieModel::Homeless);
  EXPECT_TRUE(Playing().empty());
  sounds->ZombieAttack(target, ZombieModel::Homeless);
  EXPECT_EQ(Playing(), std::set<std::string>{IdPath(9 + same.Next() % 7)});
  StepSeconds(0.4f);
  auto* head = harness.Create("Head")->AddComponent<ZombiePartDetectOnHit>();
  head->part = ZombiePart::Head;
  // A head hit has no sound for this model, as in the table of choices above.
  sounds->ZombieBeHit(head->part, ZombieModel::Homeless);
  EXPECT_TRUE(Playing().empty());
  sounds->ZombieAppear(ZombieModel::Homeless);
  ASSERT_EQ(Playing(), std::set<std::string>{IdPath(19)});
  // The appearance sound is played at a random pitch between 0.7 and 1.2; the small margins absorb
  // float rounding.
  const float pitch = Pool(IdPath(19)).back()->pitch();
  EXPECT_GE(pitch, 0.7f - 1e-5f);
  EXPECT_LE(pitch, 1.2f + 1e-5f);
  StepSeconds(0.4f);
  sounds->BulletFreeHit(EffectType::Wall);
  // Reads the wall's own pool, because the sound before it can still be playing: at pitch 0.7 its
  // 0.3 s stretch to 0.43 s.
  hm::AudioSource* hit = Pool(IdPath(98)).back().Get();
  harness.Step(1, kDelta);
  EXPECT_FLOAT_EQ(hit->time(), 0.0f);  // 0.05 s late
}

// What finally reaches the output: silence for the delay, then the clip at the volume, shortened by
// the pitch, then silence again.
TEST_F(SoundManagerTest, TheMixerRendersADelayedPitchedPlay) {
  // Delay 0.1 s, volume 0.5, and a last argument of 1.0 that doubles the speed. The returned
  // length is still that of the unpitched clip.
  EXPECT_FLOAT_EQ(sounds->PlayAudio2D(kShot, 0.1f, 0.5f, 1.0f), 0.4f);
  hm::Mixer& mixer = audio.mixer();
  const int rate = mixer.sampleRate();
  std::vector<float> out(static_cast<std::size_t>(rate) * 2 * 2);  // a second of stereo
  mixer.Mix(out, static_cast<std::size_t>(rate));
  // Reads the left sample of the stereo pair at a time in seconds.
  const auto frame = [&](double seconds) { return out[static_cast<std::size_t>(seconds * rate) * 2]; };
  EXPECT_FLOAT_EQ(frame(0.05), 0.0f);
  // The clip's level 0.5 times the volume 0.5 gives 0.25.
  EXPECT_NEAR(frame(0.15), 0.25f, 1e-3f);
  EXPECT_NEAR(frame(0.28), 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(frame(0.32), 0.0f);  // 0.4 s at double speed ends at 0.3 s
  int sounding = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) sounding += out[i] != 0.0f ? 1 : 0;
  // 0.4 s at double speed sounds for 0.2 s, a fifth of the rate in frames, give or take 10 ms.
  EXPECT_NEAR(sounding, rate / 5, rate / 100);
}

// The built-in effect table: a row for every id, and a clip behind every sound row.
TEST(SoundContent, EverySoundRowOfTheBuiltInTableLoadsAClip) {
  const auto previous = hm::Resources::ContentRoot();
  // Uses the real content folder here, so the test fails when a table row and its sound file drift
  // apart.
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  // The table may be cached from another root and has to be read again from this one.
  ConfigManager::instance().gameConfigs.clear();
  const auto table = ConfigManager::instance().configEff();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetAllConfig().size(), 118u);
  std::set<int> ids;
  int clips = 0;
  for (const auto& row : table->GetAllConfig()) {
    ids.insert(row->id);
    if (row->type != "sound") continue;
    EXPECT_TRUE(hm::AudioClip::Load(row->path)) << row->path;
    ++clips;
  }
  // As many distinct ids as rows, so no id appears twice.
  EXPECT_EQ(ids.size(), 118u);
  EXPECT_GE(clips, 90);
  // Goes by id as the game does, through the path lookup, for a sample of the ids the manager
  // picks by itself.
  for (const int id : {7, 9, 16, 19, 20, 26, 33, 37, 72, 98, 604, 605}) {
    EXPECT_TRUE(hm::AudioClip::Load(HUtil::GetPathEffByID(id))) << id;
  }
  // Drops the built-in table and clips, so later tests do not find them in place of their own.
  ConfigManager::instance().gameConfigs.clear();
  hm::Resources::SetContentRoot(previous);
  hm::Resources::UnloadAll();
}

}  // namespace
}  // namespace VIrizuzu
