/*
 * Answers the battle's questions about the live event by forwarding them to the event statics, the
 * lazy event controller and the gun-trial screen, and tints the particles of event token drops.
 * The service object keeps no state: it looks its source up again on each call, and when HSystem
 * or the screen is absent it answers with false, null, nullopt or 0, or does nothing. One static
 * instance is handed to BattleEventServices, and code outside can reach it only through that
 * interface.
 */
#include "game/events/EventBattleServices.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleEventServices.h"
#include "game/config/ConfigSceneObject.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventQuestManager.h"
#include "game/events/EventStatics.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/events/LazyEventController.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Takes red, green and blue from rgb but keeps the alpha of the system's current upper start
// colour, so recolouring does not change how transparent the particles are. A null transform is
// accepted, because the child lookup below yields null for an index that does not exist.
void SetStartColor(hm::Transform* t, const hm::Color& rgb) {
  hm::ParticleSystem* p = t ? t->sceneObject()->GetComponent<hm::ParticleSystem>() : nullptr;
  if (!p) return;
  hm::Color c = rgb;
  c.a = p->startColor.max.a;
  p->startColor = hm::MinMaxColor(c);
}

// The live event's colours on a token drop's particles.
void CustomEventEffect(hm::SceneObject& effect) {
  if (!EventStatics::FULL_UI || effect.transform()->childCount() < 1) return;
  hm::Transform* first = effect.transform()->GetChild(0);
  const auto child = [first](std::size_t i) { return i < first->childCount() ? first->GetChild(i) : nullptr; };
  // The effect's layout decides the colours: children 0 to 2 get the first colour, child 3 the
  // second, and child 3's own first child the third.
  for (std::size_t i = 0; i < 3; ++i) SetStartColor(child(i), EventStatics::eventItemEffectColor1);
  if (hm::Transform* fourth = child(3)) {
    SetStartColor(fourth, EventStatics::eventItemEffectColor2);
    if (fourth->childCount() > 0) SetStartColor(fourth->GetChild(0), EventStatics::eventItemEffectColor3);
  }
}

class EventBattleServices final : public BattleEventServices {
 public:
  void CountEventQuest(EventQuestType type, std::int32_t count, std::int32_t objectId) override {
    if (HSystem* sys = HSystem::instance()) sys->eventQuestManager().Counter(type, count, objectId);
  }

  std::int32_t EventForm() const override { return EventStatics::Form; }
  bool EventEquipsZombies() const override { return EventStatics::EVENT_EQUIP_FOR_ZOMBIE; }
  bool EventRunning() const override {
    HSystem* sys = HSystem::instance();
    return sys && sys->lazyEventController().isValidEventTimeAndDownloadDone();
  }
  std::shared_ptr<ConfigEnvironmentPosition> EventObjectPositions() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return nullptr;
    LazyEventController& events = sys->lazyEventController();
    if (!events.isValidEventTimeAndDownloadDone() || !events.HaveQuestShotEventObject()) return nullptr;
    return events.configEventObjectPos();
  }
  std::string RewardSprite(std::int32_t rewardId) const override {
    return LazyEventController::GetSpriteNameByRewardId(rewardId);
  }
  std::vector<std::string> SkinBulletEffects(std::string_view picName) const override {
    const auto it = EventStatics::BulletEffectInfo.find(picName);
    return it == EventStatics::BulletEffectInfo.end() ? std::vector<std::string>{} : it->second;
  }

  std::int32_t FrankensteinScoreOfKill(std::int32_t zombieId) const override {
    return LazyEventController::GetFrankensteinScoreByKillZombie(zombieId);
  }
  std::optional<std::int32_t> FrankensteinBiasHealth() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->lazyEventController().GetZombieBiasHealthBattleFrankenstein() : std::nullopt;
  }

  std::int32_t CrossbowTickets() const override {
    const EventGunTrial* screen = EventGunTrial::Existing();
    return screen ? screen->GetTicketData() : 0;
  }

  std::optional<hm::Color> EventTokenColor() const override {
    if (!EventStatics::FULL_UI) return std::nullopt;
    return EventStatics::eventItemEffectColor1;
  }
  void DressEventDrop(hm::SceneObject& effect) override {
    if (auto* drop = effect.GetComponentInChildren<EventItemDropController>(true)) {
      const hm::World* world = effect.world();
      const EventController* event = world ? world->FindObjectOfType<EventController>(true) : nullptr;
      // Without an event controller in the world the drop is still initialised, with an empty
      // texture name. The recolouring below runs even when no drop controller is found.
      drop->Init(event ? event->iconEventTex : std::string());
    }
    CustomEventEffect(effect);
  }
};

}  // namespace

void InstallBattleEventServices() {
  // The function-local static is built on the first call and lives until the program ends, so the
  // installed pointer stays valid and a repeated call installs the same object.
  static EventBattleServices services;
  BattleEventServices::Install(&services);
}

}  // namespace VIrizuzu
