// The player's gun in the Hospital battle, through the real frame loop: it comes up, a shot spends
// one round and is resolved on the next frame, and an empty clip reloads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "HospitalFixture.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {
namespace {

class CountingHud : public PlayerServices {
 public:
  void FireDoneEvent() override { ++resolved; }
  int resolved = 0;
};

class GunInHospital : public HospitalBattle {
 protected:
  std::shared_ptr<CountingHud> hud = std::make_shared<CountingHud>();

  void SetUp() override {
    HospitalBattle::SetUp();
    hm::RegisterAudioComponents();
    RegisterBattlePlayerComponents();
    system->playerServices = hud;
    system->userData.equipedItems[0] = 1;
    system->userData.inventory[1] = 0;
  }
  // The running battle's state is entered as the state machine does after a battle loading.
  void BeforeLoadedBattle() override {
    system->had_init_system = true;
    system->_gamecurstate = GameState::GAME_STATE_LOADING_SENCE;
    system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    harness.Step(1, kDt);
    ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
  }

  GunController& Gun() { return *system->player->gun.Get(); }
  bool StepUntil(TwoHandStatus s, float seconds = 5.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && Gun().handStatus != s; ++i) harness.Step(1, kDt);
    return Gun().handStatus == s;
  }
};

TEST_F(GunInHospital, TheGunComesUpFiresAndReloads) {
  Load("");
  ASSERT_TRUE(system->player.Get()) << "the player template carries the player";
  GunController& gun = Gun();
  EXPECT_EQ(gun.handStatus, TwoHandStatus::BringGunUp);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  EXPECT_TRUE(gun.gunModelChild.Get() && gun.gunModelChild->activeInHierarchy());
  const int32_t full = gun.curBullet();
  ASSERT_GT(full, 1);

  system->player->Fire(true);
  EXPECT_EQ(gun.curBullet(), full - 1);
  EXPECT_EQ(hud->resolved, 0);
  harness.Step(1, kDt);
  EXPECT_EQ(hud->resolved, 1);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));

  gun.curBullet(1);
  system->player->Fire(true);
  EXPECT_EQ(gun.curBullet(), 0);
  EXPECT_EQ(gun.handStatus, TwoHandStatus::Reloading);
  ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
  EXPECT_EQ(gun.curBullet(), full);
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

TEST_F(GunInHospital, ZombieStrikesReachThePlayer) {
  Load("");
  PlayerController* player = system->player.Get();
  ASSERT_TRUE(player);
  player->maxHP(100);
  player->curHP(100);
  ZombieServices& zombies = ZombieServices::Current();
  EXPECT_EQ(zombies.PlayerObject(), player->sceneObject());
  zombies.PlayerBeHit(30);
  EXPECT_EQ(player->curHP(), 70);
}

}  // namespace
}  // namespace VIrizuzu
