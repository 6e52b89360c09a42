// The live event's dress on zombies: which lives draw an event piece, where it sits and when it
// shows, what a destroyed head does to it and the stick attack of a hand piece.
#include "ZombieFixtures.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigZombie.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieEquipment.h"

namespace VIrizuzu::test {
namespace {

// The two rows differ in hatId alone: row 1 has none and row 2 wears hat 7, which is enough to
// keep an event piece off it. Both give the head 50 HP, the amount the head shot below uses to
// destroy it in one hit.
constexpr const char* kZombieRows =
    "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
    "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n"
    "1\t1\tShambler\t100\t50\t80\t40\t40\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n"
    "2\t1\tHardhat\t100\t50\t80\t40\t40\t40\t40\t8\t2\t7\t0\t1;1;1\t5\t1.2\t0\t0\t0\n";

class ZombieEventDressTest : public ZombieScene {
 protected:
  // The base set-up goes first because it creates the system that Pieces writes its table into. By
  // the end the event is fully on and piece 9 is the one row a life can draw.
  void SetUp() override {
    ZombieScene::SetUp();
    RegisterZombieComponents();
    ConfigManager::instance().configZombie(std::make_shared<ConfigZombie>());
    ConfigManager::instance().configZombie()->LoadFromString(kZombieRows);
    EventOn();
    Pieces({9});
  }
  // Puts the switches into the state in which a piece is both drawn and shown. A test that turns
  // one off calls this again to undo it before the next case.
  static void EventOn() {
    EventStatics::EVENT_EQUIP_FOR_ZOMBIE = true;
    EventStatics::eventHatEquip = true;
    EventStatics::PERCENT_PUMPKIN = 100;
    LazyEventController::openGateForTests = true;
    HTutorialManager::isTutorialPlay = false;
  }
  // These switches are statics and outlive the fixture, so a value left on would dress or skin the
  // zombies of later tests. The percent goes back to 80, not to the 100 used here.
  void TearDown() override {
    EventStatics::EVENT_EQUIP_FOR_ZOMBIE = false;
    EventStatics::EVENT_SKIN_FOR_ZOMBIE = false;
    EventStatics::eventHatEquip = false;
    EventStatics::PERCENT_PUMPKIN = 80;
    LazyEventController::openGateForTests = false;
    HTutorialManager::isTutorialPlay = false;
    ZombieScene::TearDown();
  }

  // Replaces the whole table, so ids from an earlier call are gone. The rows share one collider,
  // whose height of 0.4 is what the drawing test reads back from the built piece.
  void Pieces(const std::vector<int>& ids) {
    auto table = std::make_shared<ConfigLazyEventZombieEquip>();
    std::string rows = "EquipId\tMeshName\tMaterialName\tColliderPosX\tColliderPosY\tColliderPosZ\tColliderSizeX\t"
                       "ColliderSizeY\tColliderSizeZ\n";
    for (const int id : ids) rows += std::to_string(id) + "\tnull\tnull\t0\t0.5\t0\t0.3\t0.4\t0.3\n";
    table->LoadFromString(rows);
    system->lazyEventController().zombieEquip_ = table;
  }

  // A zombie with its equipment holder, initialised up to its start.
  TestZombie* Dressed(int32_t id = 1, ZombieModel kind = ZombieModel::Homeless) {
    // The kind and the equipment holder must be in place before Init, since the init steps decide
    // from them whether to draw a piece. Init is stepped up to INIT_STEP_SUB_1, then the state is
    // set by hand to a finished, living zombie that has not been started.
    TestZombie* zombie = SpawnZombie();
    zombie->kind = kind;
    zombie->sceneObject()->AddComponent<ZombieEquipment>();
    zombie->Init(id, 1.0f);
    while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
    zombie->initZombieState = InitState::INIT_END;
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    return zombie;
  }

  // Null when the life drew no piece; the zombie must already have its equipment holder.
  static hm::SceneObject* Piece(TestZombie& zombie) { return zombie.zombieEquipment->EventEquiptObject.Get(); }
};

TEST_F(ZombieEventDressTest, ALifeDrawsAnEventPieceOnlyWhileTheEventDressesZombiesOfItsKind) {
  struct Case {
    const char* name;
    void (*arrange)();
    int32_t zombieId;
    ZombieModel kind;
  };
  // Each case breaks a single condition and leaves the rest as EventOn set them, so a missing
  // piece can be put down to that condition.
  const Case cases[] = {
      {"event dresses no zombies", [] { EventStatics::EVENT_EQUIP_FOR_ZOMBIE = false; }, 1, ZombieModel::Homeless},
      {"event not running", [] { LazyEventController::openGateForTests = false; }, 1, ZombieModel::Homeless},
      {"tutorial playing", [] { HTutorialManager::isTutorialPlay = true; }, 1, ZombieModel::Homeless},
      {"its row already wears a hat", [] {}, 2, ZombieModel::Homeless},
      {"a kind that wears no event pieces", [] {}, 1, ZombieModel::Dog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventOn();
    c.arrange();
    TestZombie* zombie = Dressed(c.zombieId, c.kind);
    EXPECT_FALSE(zombie->isInitPumpkin);
    EXPECT_FALSE(zombie->zombieEquipment->hasEventHat);
    EXPECT_EQ(Piece(*zombie), nullptr);
  }
  EventOn();
  TestZombie* zombie = Dressed();
  EXPECT_TRUE(zombie->isInitPumpkin);
  EXPECT_EQ(zombie->zombieEquipment->EventEquiptId, 9);
  ASSERT_NE(Piece(*zombie), nullptr);
  EXPECT_EQ(Piece(*zombie)->transform()->parent(), zombie->zombieEquipment->Head.Get());
  EXPECT_FALSE(Piece(*zombie)->activeSelf()) << "hidden until the zombie starts";
  // The collider sits on the first child of the piece, not on the piece itself.
  const auto* box = Piece(*zombie)->transform()->GetChild(0)->sceneObject()->GetComponent<hm::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->size().y, 0.4f) << "the event row's collider";
}

TEST_F(ZombieEventDressTest, TheStartShowsThePieceByTheEventsPercentAndADestroyedHeadTakesAPumpkinOff) {
  // The percent decides about showing, not drawing: at 0 the zombie still carries a piece, which
  // stays inactive after its start.
  EventStatics::PERCENT_PUMPKIN = 0;
  TestZombie* hidden = Dressed();
  hidden->StartAction(AppearanceType{}, {}, 0.0f);
  EXPECT_FALSE(hidden->GetHasPumpkin());
  EXPECT_FALSE(Piece(*hidden)->activeSelf());

  EventStatics::PERCENT_PUMPKIN = 100;
  TestZombie* zombie = Dressed();
  zombie->StartAction(AppearanceType{}, {}, 0.0f);
  ASSERT_TRUE(zombie->GetHasPumpkin());
  EXPECT_TRUE(Piece(*zombie)->activeSelf());
  EXPECT_EQ(zombie->ShownEventPiece(), Piece(*zombie));

  zombie->BeHit(50, ZombiePart::Head, {}, {}, false, false, false, false);
  harness.Step();
  EXPECT_FALSE(Piece(*zombie)->activeSelf()) << "the pumpkin bursts off the destroyed head";
  EXPECT_TRUE(zombie->GetHasPumpkin()) << "its kill still counts as an event zombie's";
}

TEST_F(ZombieEventDressTest, AReusedZombieKeepsItsPieceUntilANewOneIsDrawnAndAHandPieceStrikesWithTheStick) {
  TestZombie* zombie = Dressed();
  // A Ref turns false once its object is destroyed, so it can be tested after the replacement,
  // where a raw pointer could not.
  hm::Ref<hm::SceneObject> old = Piece(*zombie);
  zombie->Init(1, 1.0f);
  while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
  EXPECT_EQ(Piece(*zombie), old.Get()) << "the next life wears the same piece";
  EXPECT_TRUE(zombie->zombieEquipment->hasEventHat);

  // The third argument is the event piece's id. Piece 12 goes to the right hand where piece 9 went
  // to the head, and the step that follows lets the old piece's destruction take place.
  zombie->zombieEquipment->InitEquipment(0, 0, 12);
  harness.Step();
  EXPECT_FALSE(old) << "the last life's piece is gone";
  ASSERT_NE(Piece(*zombie), nullptr);
  hm::Transform* hand = zombie->zombieEquipment->RightHand.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(Piece(*zombie)->transform()->parent(), hand);

  zombie->SetHasPumpkin(true);
  while (hand->childCount() < 3) harness.Create("Finger")->transform()->SetParent(hand, false);
  EXPECT_TRUE(zombie->CanAttackByStick());
  zombie->SetHasPumpkin(false);
  EXPECT_FALSE(zombie->CanAttackByStick()) << "not while the stick is hidden";
}

}  // namespace
}  // namespace VIrizuzu::test
