#pragma once
// What the zombies' event dress asks of the live event: which kinds it dresses and how, the pieces
// a new life may draw, the pieces' rows and the boss challenge's skins. Every default answers as
// when no event runs (nothing dressed, no rows); the start-up installs the live event's answers in
// HSystem::zombieEventServices.
#include <cstdint>
#include <memory>

#include "game/config/ConfigEvents.h"

namespace VIrizuzu {

class ZombieEventServices {
 public:
  virtual ~ZombieEventServices() = default;

  // ---- the event's definition ----
  // Whether the event dresses zombies in its pieces, and whether those replace hats (else shields).
  virtual bool EquipsZombies() const { return false; }
  virtual bool EquipsHats() const { return false; }
  // Whether the event skins zombies.
  virtual bool SkinsZombies() const { return false; }
  // The chance (percent) that a dressed zombie shows its piece.
  virtual int32_t PumpkinPercent() const { return 0; }
  // Whether zombies of that kind (ZombieModel value) can wear the event's pieces.
  virtual bool EquipsKind(int32_t /*kind*/) const { return false; }

  // ---- the running event ----
  // The pieces a new life may draw: none while the event does not run or its download is not done,
  // and none while the tutorial plays.
  virtual std::shared_ptr<const ConfigLazyEventZombieEquip> DrawablePieces() { return nullptr; }
  virtual ConfigLazyEventZombieEquip::RecordPtr PieceById(int32_t /*id*/) { return nullptr; }
  // How a piece sits on a zombie of that kind.
  virtual ConfigLazyEventZombieEquipDetail::RecordPtr PieceDetail(int32_t /*equipId*/, int32_t /*zombieType*/) {
    return nullptr;
  }
  // The boss challenge's skin table.
  virtual std::shared_ptr<const ConfigLazyEventFrankensteinSkin> FrankensteinSkins() { return nullptr; }

  // HSystem's services, or the defaults (also without HSystem).
  static ZombieEventServices& Current();
  static bool IsAtDefault();
  // The start-up report of developer builds: one line when the defaults still answer.
  static void ReportIfAtDefault();
};

}  // namespace VIrizuzu
