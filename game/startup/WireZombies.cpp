// The world's and the zombies' wiring: the battle's answers to what the world's effects and props
// ask (its player, its row, the crossbow's stuck arrows), the live event's answers to the zombies'
// event dress, the quests' count of kills, the story runner's hold on a victim, and the zombies' hit
// effects played when the effect pool's frame is done.
#include "game/startup/Wiring.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/battle/effects/Arrow.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigEvents.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/shell/HSystem.h"
#include "game/quests/QuestReports.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TutorialKeepsAlive.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/WorldServices.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieEventServices.h"

namespace VIrizuzu {
namespace {

class BattleWorldServices final : public WorldServices {
 public:
  std::optional<hm::Vector3> PlayerPosition() const override {
    const HSystem* sys = HSystem::instance();
    if (!sys || !sys->player) return std::nullopt;
    return sys->player->transform()->position();
  }
  std::shared_ptr<const BattleConfig> CurrentBattle() const override {
    const Gameplay* gameplay = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
    return gameplay ? gameplay->currBattle : nullptr;
  }
  void CreateArrowInEnv(hm::SceneObject* arrow, hm::Collider* collider, hm::Vector3 hitPoint, hm::Transform* parent,
                        bool showEffect, hm::Vector3 scale, bool isZombie) override {
    Arrow::CreateArrowInEnv(arrow, collider, hitPoint, parent, showEffect, scale, isZombie);
  }
  void RemoveAllArrowInEnv(hm::Transform* root, hm::Transform* parentPool) override {
    Arrow::RemoveAllArrowInEnv(root, parentPool);
  }
};

// The event's definition is read at every call: the control bundle may change it during the run.
class LiveEventZombieServices final : public ZombieEventServices {
 public:
  bool EquipsZombies() const override { return EventStatics::EVENT_EQUIP_FOR_ZOMBIE; }
  bool EquipsHats() const override { return EventStatics::eventHatEquip; }
  bool SkinsZombies() const override { return EventStatics::EVENT_SKIN_FOR_ZOMBIE; }
  int32_t PumpkinPercent() const override { return EventStatics::PERCENT_PUMPKIN; }
  bool EquipsKind(int32_t kind) const override {
    const auto& kinds = EventStatics::zombieHaveEquip;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
  std::shared_ptr<const ConfigLazyEventZombieEquip> DrawablePieces() override {
    if (HTutorialManager::isTutorialPlay) return nullptr;
    LazyEventController* event = Event();
    if (!event || !event->isValidEventTimeAndDownloadDone()) return nullptr;
    return event->zombieEquip();
  }
  ConfigLazyEventZombieEquip::RecordPtr PieceById(int32_t id) override {
    LazyEventController* event = Event();
    return event ? event->GetZombieEventEquipById(id) : nullptr;
  }
  ConfigLazyEventZombieEquipDetail::RecordPtr PieceDetail(int32_t equipId, int32_t zombieType) override {
    LazyEventController* event = Event();
    return event ? event->GetZombieEventEquipDetail(equipId, zombieType) : nullptr;
  }
  std::shared_ptr<const ConfigLazyEventFrankensteinSkin> FrankensteinSkins() override {
    LazyEventController* event = Event();
    return event ? event->configFrankensteinSkin() : nullptr;
  }

 private:
  static LazyEventController* Event() {
    HSystem* system = HSystem::instance();
    return system ? &system->lazyEventController() : nullptr;
  }
};

// Once, however often the start-up runs.
void PlayZombieHitEffectsAtFrameEnd() {
  ZombieEffect& effects = ZombieEffect::instance();
  EffectPoolManager::FrameHitsIn.UnsubscribeAll(&effects);
  EffectPoolManager::FrameHitsIn.Subscribe(&effects, [] { ZombieEffect::instance().Update(); });
}

}  // namespace

void WireZombies(HSystem& system) {
  WorldServices::Install(std::make_unique<BattleWorldServices>());
  system.zombieEventServices = std::make_shared<LiveEventZombieServices>();
  PlayZombieHitEffectsAtFrameEnd();
  InstallQuestZombieReports();
  InstallTutorialZombieServices();
}

}  // namespace VIrizuzu
