// Floating change notes, the counting label, the dotted label, and the scene utility components.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/screens/SceneUtilities.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/TextEffects.h"

namespace VIrizuzu::test {
namespace {

// Keeps the particle numbers in the order they were asked for, so a test can check sequence as
// well as content.
class Particles : public ShellServices {
 public:
  void PlayParticleNumber(std::int32_t kind, std::int32_t amount) override { played.push_back({kind, amount}); }
  // Counts the removal, then passes it to the base, so counting adds to the normal handling
  // instead of replacing it.
  void DespawnShotPopup(hm::SceneObject& popup) override {
    ++despawned;
    ShellServices::DespawnShotPopup(popup);
  }
  struct Play {
    std::int32_t kind, amount;
    bool operator==(const Play&) const = default;
  };
  std::vector<Play> played;
  int despawned = 0;
};

// The installed services are a global pointer to a member of this fixture. The destructor body
// runs before members are destroyed, so the pointer is cleared while services still exists, and
// the base fixture then tears down with none installed.
class TextEffectsTest : public ScreenFixture {
 protected:
  TextEffectsTest() { ShellServices::Install(&services); }
  ~TextEffectsTest() override { ShellServices::Install(nullptr); }

  // Call this before Cash: an event raised before the step here would find no listener and queue
  // nothing.
  TextChangeEff* Central() {
    hm::SceneObject* o = harness.Create("Wallet");
    auto* eff = o->AddComponent<TextChangeEff>();
    eff->goCen = harness.Create("Centre", o->transform());
    harness.Step();  // subscribes when it starts
    return eff;
  }
  // The amount must be written before the event is raised, because the listener reads it from the
  // mailbox and then zeroes it. Each call therefore writes its own amount.
  void Cash(std::int32_t amount) {
    system->textChangeAmounts.gamemoney = amount;
    system->GamemoneyChange.Invoke();
  }
  Particles services;
};

// A gain gets an explicit plus sign and thousands are grouped by commas. Boost kinds 1000 and 1007
// have sprites; 1008 is past the last and gives an empty name.
TEST(TextChangeTexts, AmountsAndBoostSprites) {
  EXPECT_EQ(TextChangeEff::AmountText(1234), "+1,234");
  EXPECT_EQ(TextChangeEff::AmountText(-25000), "-25,000");
  EXPECT_EQ(TextChangeEff::BoostSprite(1000), "InfiBullet");
  EXPECT_EQ(TextChangeEff::BoostSprite(1007), "NeverRepair");
  EXPECT_EQ(TextChangeEff::BoostSprite(1008), "");
}

TEST_F(TextEffectsTest, TwoChangesInOneFrameShowTwoNotesAQuarterSecondApart) {
  // In battle the notes become particle numbers.
  system->SetGameCurState(GameState::GAME_STATE_ACTION_PHRASE);
  system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  TextChangeEff* eff = Central();
  Cash(100);
  Cash(-50);
  Cash(0);
  EXPECT_EQ(eff->listEff.size(), 2u) << "a change of 0 is no note";
  EXPECT_EQ(system->textChangeAmounts.gamemoney, 0) << "the mailbox is cleared";
  harness.Step();
  EXPECT_TRUE(services.played.empty()) << "nothing on the frame after queueing";
  harness.Step();
  ASSERT_EQ(services.played.size(), 1u);
  EXPECT_EQ(services.played[0], (Particles::Play{TextChangeEff::kAddMoney, 100}));
  // The first note came out on the second frame. Fourteen more frames of 1/60 s stay under the
  // quarter second; three more make 17/60 = 0.283 s, so the second note must be out by then.
  harness.Step(14);  // 0.233 s
  EXPECT_EQ(services.played.size(), 1u);
  harness.Step(3);
  ASSERT_EQ(services.played.size(), 2u);
  // The amount keeps its minus sign even though the kind already says it is a subtraction.
  EXPECT_EQ(services.played[1], (Particles::Play{TextChangeEff::kSubMoney, -50}));
}

// Plays one note by hand, with the note object itself as the thing that moves, first as a cash
// change and then as a boost.
TEST_F(TextEffectsTest, ANoteShowsItsIconAndRises) {
  hm::SceneObject* o = harness.Create("Note");
  auto* note = o->AddComponent<TextChangeEff>();
  note->GOEff = o;
  note->textlb = harness.Create("Text", o->transform())->AddComponent<hm::UILabel>();
  note->iconGame = harness.Create("Cash", o->transform())->AddComponent<hm::UISprite>();
  note->iconBoost = harness.Create("Boost", o->transform())->AddComponent<hm::UISprite>();
  note->ShowOneEff("-1,500", TextChangeEff::kCash, {1, 2, 3}, 1.0f, false, {});
  EXPECT_EQ(note->textlb->text(), "-1,500");
  EXPECT_TRUE(note->iconGame->sceneObject()->activeSelf());
  EXPECT_FALSE(note->iconBoost->sceneObject()->activeSelf());
  // The note starts at y = 2 from the position passed in, so 12 means a rise of ten units.
  harness.Step(11 * 60);
  EXPECT_NEAR(o->transform()->position().y, 12.0f, 1e-3f);

  // With the flag true the note takes x from the last vector, 4, but z from the first, 0 rather
  // than 9. Kind 1000 selects the boost icon and drops the "5".
  note->ShowOneEff("5", 1000, {0, 0, 0}, 1.0f, true, {4, 5, 9});
  EXPECT_EQ(note->textlb->text(), "") << "an on/off boost has no amount";
  EXPECT_EQ(note->iconBoost->spriteName(), "InfiBullet");
  EXPECT_EQ(o->transform()->position().x, 4.0f);
  EXPECT_EQ(o->transform()->position().z, 0.0f) << "depth from the centre";
}

TEST_F(TextEffectsTest, TweenNumberCountsOnlyWhenFlaggedAndNumeric) {
  hm::SceneObject* o = harness.Create("Count");
  auto* label = o->AddComponent<hm::UILabel>();
  auto* number = o->AddComponent<TweenNumber>();
  // Play looks at the character at this index: "10" has '0' there and does nothing, "11" has '1'
  // and starts the count.
  number->indexCode = 1;
  number->dur = 0.5f;
  harness.Step();
  label->SetText("1500");
  number->Play("10");
  EXPECT_EQ(label->text(), "1500") << "flag '0' leaves the label";
  label->SetText("abc");
  number->Play("11");
  EXPECT_EQ(label->text(), "abc");
  label->SetText("1500");
  number->Play("11");
  // An accepted count blanks the label first, then builds the number up. Forty frames are 0.67 s,
  // past the 0.5 s duration, so the final value is shown, now with its comma.
  EXPECT_EQ(label->text(), "");
  harness.Step(40);
  EXPECT_EQ(label->text(), "1,500");
}

// FixedUpdate is called directly, so the steps are exact and no frame timing enters. Nobody
// assigns the label field: the component has to find the label on its own object.
TEST_F(TextEffectsTest, TextAnimCyclesFourDotCountsOverFortySteps) {
  hm::SceneObject* o = harness.Create("Dots");
  o->AddComponent<hm::UILabel>()->SetText("Loading");
  auto* anim = o->AddComponent<TextAnim>();
  std::vector<std::string> seen;
  for (int i = 0; i < 41; ++i) {
    anim->FixedUpdate();
    // Samples fall on calls 1, 11, 21, 31 and 41. The first call already shows one dot, and the
    // 41st is back to one because the cycle is 40 calls long.
    if (i % 10 == 0) seen.push_back(anim->label->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading .", "Loading ..", "Loading ...", "Loading ....", "Loading ."}));
}

// Each channel has its own peak, and red is back down to 0.5 at 3 s.
TEST(SceneUtilities, GunGlowPeaksAtOneAndAHalfSeconds) {
  const hm::Color c = StandardShaderControl::GlowAt(1.5f);
  EXPECT_NEAR(c.r, 2.5f, 1e-5f);
  EXPECT_NEAR(c.g, 2.2f, 1e-5f);
  EXPECT_NEAR(c.b, 0.875f, 1e-5f);
  EXPECT_NEAR(c.a, 2.5f, 1e-5f);
  EXPECT_NEAR(StandardShaderControl::GlowAt(3.0f).r, 0.5f, 1e-5f);
}

TEST_F(TextEffectsTest, PopUpsFadeAtTheirKindsPace) {
  hm::SceneObject* skull = harness.Create("Skull");
  skull->AddComponent<hm::UISprite>();
  skull->AddComponent<hm::UILabel>();
  auto* a = skull->AddComponent<AutoDestroy>();
  a->etype = AutoDestroy::eType::Skull;
  a->Enable({});
  // Both widgets advance the same t, so it reaches 1 in about 30 frames: 28 frames (0.47 s) are
  // too few, 31 are enough.
  harness.Step(28);
  EXPECT_EQ(services.despawned, 0);
  harness.Step(3);
  EXPECT_EQ(services.despawned, 1) << "sprite and label each fade it: gone after 0.5 s";
  EXPECT_EQ(a->t, 1.0f);

  hm::SceneObject* timed = harness.Create("Timed");
  // The object is inactive while the component is added, so destroyTime is set before the
  // component can start with another value.
  timed->SetActive(false);
  timed->AddComponent<DestroyThisTimed>()->destroyTime = 0.5f;
  timed->SetActive(true);
  // The reference turns false once the object is destroyed, where a plain pointer would dangle.
  // The checks fall at 27 frames (0.45 s) and 33 frames (0.55 s), either side of the limit.
  hm::Ref<hm::SceneObject> alive(timed);
  harness.Step(27);
  EXPECT_TRUE(alive);
  harness.Step(6);
  EXPECT_FALSE(alive) << "no effect pool: destroyed after its time";
}

TEST_F(TextEffectsTest, LightmapChoiceKeepsTheSceneOnAMissingEntry) {
  hm::SceneObject* o = harness.Create("Lightmaps");
  o->SetActive(false);
  auto* lightmaps = o->AddComponent<MultiLightmapData>();
  lightmaps->m_Lightmaps = {"Maps/Day", "", "Maps/Night"};
  MultiLightmapData::sceneLightmaps = {"Maps/Scene"};
  // Below the range, an empty entry, and an index equal to the size: all three must leave the
  // current maps alone.
  for (const std::int32_t id : {-1, 1, 3}) {
    lightmaps->SetDataLightMap(id);
    EXPECT_EQ(MultiLightmapData::sceneLightmaps, std::vector<std::string>{"Maps/Scene"}) << id;
  }
  lightmaps->SetDataLightMap(2);
  EXPECT_EQ(MultiLightmapData::sceneLightmaps, std::vector<std::string>{"Maps/Night"});
  // The list is static and would carry over into later tests.
  MultiLightmapData::sceneLightmaps.clear();
}

}  // namespace
}  // namespace VIrizuzu::test
