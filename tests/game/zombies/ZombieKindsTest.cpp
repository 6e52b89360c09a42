/*
 * Checks the rules that depend on what sort of zombie is being asked about. The first two tests
 * need no scene: they feed enum values, including some cast from plain integers, to static
 * functions and compare the answers with tables written out here. The last test builds live
 * zombies through the scene fixture, since its answers depend on the component's class, its
 * current leg health, its config row and the installed services.
 */
#include <gtest/gtest.h>

#include "ZombieFixtures.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigWeapon.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {
namespace {

using M = ZombieModel;
using test::TestZombie;
using test::ZombieScene;

TEST(ZombieKinds, BossFlameAndNameTables) {
  const struct {
    M model;
    bool boss, flame;
    int nameId;
  } kinds[] = {
      {M::None, false, false, 1013},      {M::Homeless, false, true, 1013},  {M::CrawlCeiling, false, true, 1015},
      {M::Rocky, true, false, 1018},      {M::HomelessJump, false, true, 1013},
      {M::HomelessFastAppear, false, true, 1013}, {M::Dog, false, false, 1016}, {M::Machinist, false, true, 5319},
      {M::Desmodus, false, false, 5320},  {M::Venom, false, true, 1020},     {M::Policeman, false, true, 10316},
      {M::Boomer, false, false, 172},     {M::Troll, true, false, 1013},     {M::Toad, false, false, 5337},
      {M::Butcher, true, false, 1013},    {M::Scientist, false, false, 5321}, {M::Chief, true, false, 1013},
      {M::Queen, true, false, 1013},      {M::GiantSnake, true, false, 1013}, {M::Singer, false, false, 1013},
      {M::Sailor, true, false, 1013},     {M::Count, false, false, 1013},    {static_cast<M>(-3), false, false, 1013},
  };
  for (const auto& k : kinds) {
    const int v = static_cast<int>(k.model);
    EXPECT_EQ(ZombieBase::IsBossModel(k.model), k.boss) << v;
    EXPECT_EQ(ZombieKinds::CanEffectByFlame(k.model), k.flame) << v;
    EXPECT_EQ(ZombieBase::GetStringNameId(k.model), k.nameId) << v;
  }
  EXPECT_EQ(static_cast<int>(M::Queen), 24);
  EXPECT_EQ(static_cast<int>(M::Chief), 23);
}

TEST(ZombieKinds, AppearancesAndRagdollGuns) {
  // Values 5 to 8 are the window jumps. The loop runs past both ends, so a shifted boundary fails
  // at 4 or 9.
  for (int a = 0; a <= 12; ++a) {
    EXPECT_EQ(ZombieBase::isJumpWindowAppear(static_cast<AppearanceType>(a)), a >= 5 && a <= 8) << a;
  }
  for (int g = 0; g <= 11; ++g) {
    const bool pushes = g == 1 || g == 2 || g == 3 || g == 4 || g == 6 || g == 9 || g == 10;
    EXPECT_EQ(ZombieBase::ApplyRagdollForGun(static_cast<GunType>(g)), pushes) << g;
  }
}

TEST_F(ZombieScene, BossByClassCrawlAndEventPieces) {
  auto* walker = harness.Create("Walker")->AddComponent<TestZombie>();
  auto* boss = harness.Create("Boss")->AddComponent<test::TestBoss>();
  auto* sailor = harness.Create("Sailor")->AddComponent<TestZombie>();
  sailor->kind = M::Sailor;
  EXPECT_FALSE(walker->IsBoss());
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_FALSE(sailor->IsBoss());  // a boss by model only
  EXPECT_TRUE(ZombieBase::IsBossModel(sailor->GetZombieType()));
  EXPECT_TRUE(walker->CanEffectByFlame());

  // Both legs still hold at 1 point, so the zombie walks. Losing one leg is enough to make it
  // crawl.
  walker->curLLegHP = 1;
  walker->curRLegHP = 1;
  EXPECT_FALSE(walker->isCrawl());
  walker->curRLegHP = 0;
  EXPECT_TRUE(walker->isCrawl());

  // Default list: Homeless, Machinist, Venom, Policeman.
  EXPECT_TRUE(ZombieServices::IsAtDefault());
  EXPECT_TRUE(walker->canAttachPumpkinHead());
  EXPECT_FALSE(boss->canAttachPumpkinHead());

  struct ChallengeRunning : ZombieServices {
    std::shared_ptr<const ConfigLazyEventFrankensteinSkin> configFrankensteinSkin() const override { return skins; }
    std::shared_ptr<ConfigLazyEventFrankensteinSkin> skins = std::make_shared<ConfigLazyEventFrankensteinSkin>();
  };
  auto services = std::make_shared<ChallengeRunning>();
  // The skin table has a single row, for zombie 7, so only that id counts as re-skinned.
  services->skins->LoadFromString(
      "ZombieId\tHeadMesh\tHeadMaterial\tSkinMaterial\tSkinMesh\tSkinMeshNumOfMaterial\tSkinMeshBone\tPosX\tPosY\tPosZ"
      "\tRotX\tRotY\tRotZ\tScaleX\tScaleY\tScaleZ\n"
      "7\th\thm\tsm\ts\t1\tBip001 Head\t0\t0\t0\t0\t0\t0\t1\t1\t1\n");
  system->zombieServices = services;
  auto row = std::make_shared<ZombieRecord>();
  row->zombieId = 7;
  walker->zombieConfig = row;
  EXPECT_FALSE(walker->canAttachPumpkinHead());  // re-skinned by the challenge
  // The walker shares this row through the pointer, so changing the id here changes its next
  // answer without another assignment.
  row->zombieId = 8;
  EXPECT_TRUE(walker->canAttachPumpkinHead());
}

}  // namespace
}  // namespace VIrizuzu
