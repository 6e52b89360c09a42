/*
 * Picks the event piece for a new life, puts the boss challenge's look on a zombie and looks up
 * event skin textures. The three public paths do not call each other. DrawEventEquip only hands
 * back an id, so wearing the piece is left to its caller. DressBossChallengeLook edits the zombie
 * in place, combining the meshes and materials held by HSystem with the config row of the same
 * zombie id. The first two share `isInitPumpkin` on the zombie: a successful draw sets it, and a
 * challenge head clears it.
 */
#include "game/zombies/ZombieEventDress.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigZombie.h"
#include "game/framework/HDefine.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu::ZombieEventDress {
namespace {

// A reused zombie keeps the head it was given in an earlier life.
constexpr const char* kEventHeadName = "EventHead";

// Tests the node itself before its children, depth first, so with duplicate names the first one
// met on the way down wins.
hm::Transform* FindDeep(hm::Transform& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (hm::Transform* child : root.children()) {
    if (hm::Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

// Looks at direct children only; a skinned renderer nested deeper, such as one on a worn piece,
// keeps its own look.
std::vector<hm::SkinnedMeshRenderer*> SkinnedChildren(ZombieBase& zombie) {
  std::vector<hm::SkinnedMeshRenderer*> out;
  for (hm::Transform* child : zombie.transform()->children()) {
    if (auto* renderer = child->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()) out.push_back(renderer);
  }
  return out;
}

void PlaceHead(ZombieBase& zombie, const FrankensteinSkinData& look, const ConfigLazyEventFrankensteinSkinRecord& row) {
  ZombieEquipment* equipment = zombie.zombieEquipment.Get();
  hm::Transform* anchor = equipment ? equipment->Head.Get() : nullptr;
  if (!anchor) return;
  // The search goes by name, so a head left from an earlier life stays as it is and a second one
  // is not stacked on it.
  for (hm::Transform* child : anchor->children()) {
    if (child->name() == kEventHeadName) return;
  }
  const auto source = hm::Template::Load(HDefine::Event_Head_Template_Path);
  if (!source) {
    hm::LogWarning("zombie: no event head template");
    return;
  }
  hm::SceneObject* head = source->Instantiate(*hm::World::Current());
  head->SetName(kEventHeadName);
  // The template's first child carries the mesh. The root is later laid flush on the anchor, so
  // the row's offsets on this child count from the anchor itself.
  hm::Transform* part = head->transform()->GetChild(0);
  if (part) {
    if (auto* filter = part->sceneObject()->GetComponent<hm::MeshFilter>()) filter->SetSharedMesh(look.headmesh);
    if (auto* renderer = part->sceneObject()->GetComponent<hm::MeshRenderer>(); renderer && look.headmaterial) {
      renderer->SetSharedMaterial(look.headmaterial);
    }
  }
  hm::Transform* t = head->transform();
  t->SetParent(anchor, false);
  t->SetLocalPosition({});
  t->SetLocalRotation(hm::Quaternion::Identity());
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (part) {
    part->SetLocalPosition({row.PosX, row.PosY, row.PosZ});
    part->SetLocalRotation(hm::Quaternion::Euler(row.RotX, row.RotY, row.RotZ));
    part->SetLocalScale({row.ScaleX, row.ScaleY, row.ScaleZ});
  }
}

// The bone object's renderer names the bones the event mesh is skinned to, in its order.
std::vector<std::string> BoneNames(const std::string& boneObject) {
  std::vector<std::string> names;
  const auto source = hm::Template::Load("DataEvents/" + boneObject);
  if (!source) return names;
  hm::SceneObject* object = source->Instantiate(*hm::World::Current());
  if (const auto* renderer = object->GetComponentInChildren<hm::SkinnedMeshRenderer>()) {
    // A null bone still takes up a slot, because the position in the list is what ties a name to
    // the mesh's bone index.
    for (const hm::Transform* bone : renderer->bones()) names.push_back(bone ? bone->name() : std::string{});
  }
  // The template was instantiated only to be read; the names are copied strings and outlive it.
  hm::World::Current()->Destroy(object);
  return names;
}

void Reskin(ZombieBase& zombie, const FrankensteinSkinData& look, const ConfigLazyEventFrankensteinSkinRecord& row) {
  const std::vector<hm::SkinnedMeshRenderer*> renderers = SkinnedChildren(zombie);
  if (look.skinmaterial) {
    for (hm::SkinnedMeshRenderer* renderer : renderers) {
      if (row.SkinMeshNumOfMaterial <= 1) {
        renderer->SetSharedMaterial(look.skinmaterial);
        continue;
      }
      std::vector<std::shared_ptr<hm::Material>> slots;
      // Each slot gets a material copy of its own: a row asking for 3 gives every renderer three
      // separate materials, while a row of 1 or less shares the loaded one.
      for (int32_t i = 0; i < row.SkinMeshNumOfMaterial; ++i) slots.push_back(std::make_shared<hm::Material>(*look.skinmaterial));
      renderer->SetSharedMaterials(std::move(slots));
    }
  }
  // A look may bring a material alone; the mesh and bones then stay as they were.
  if (!look.skinmesh) return;
  const std::vector<std::string> names = BoneNames(row.SkinMeshBone);
  if (names.empty()) hm::LogWarning("zombie: event skin " + row.SkinMeshBone + " names no bones; bones kept");
  std::vector<hm::Transform*> bones;
  // A name that is not found leaves a null entry rather than being skipped, so the bones after it
  // keep their index.
  for (const std::string& name : names) bones.push_back(FindDeep(*zombie.transform(), name));
  for (hm::SkinnedMeshRenderer* renderer : renderers) {
    renderer->SetSharedMesh(look.skinmesh);
    if (!names.empty()) renderer->SetBones(bones);
  }
}

}  // namespace

bool WearsReplacedPiece(const ZombieBase& zombie) {
  if (!zombie.zombieConfig) return false;
  const bool hats = ZombieEventServices::Current().EquipsHats();
  return hats ? zombie.zombieConfig->hatId != 0 : zombie.zombieConfig->shieldId != 0;
}

std::uint16_t DrawEventEquip(ZombieBase& zombie) {
  // A piece shot off in an earlier life leaves the zombie free to draw again.
  const ZombieEquipment* equipment = zombie.zombieEquipment.Get();
  // The flag outlives the life that set it and is kept only while the piece object is still held.
  if (zombie.isInitPumpkin && !(equipment && equipment->EventEquiptObject)) zombie.isInitPumpkin = false;
  ZombieEventServices& event = ZombieEventServices::Current();
  if (!event.EquipsZombies() || WearsReplacedPiece(zombie) || zombie.isInitPumpkin) return 0;
  if (!zombie.canAttachPumpkinHead()) return 0;
  const auto pieces = event.DrawablePieces();
  if (!pieces || pieces->records().empty()) return 0;
  const auto& rows = pieces->records();
  // Using the draw as an index needs Range to leave out its upper bound, the row count.
  const auto& row = rows[static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(rows.size())))];
  if (!row) return 0;
  // Set only once a row is certain, so a zombie that drew nothing can try again in its next life.
  zombie.isInitPumpkin = true;
  return row->EquipId;
}

void DressBossChallengeLook(ZombieBase& zombie) {
  HSystem* system = HSystem::instance();
  if (!system || system->missiontype != MissionType::Frankenstein || !zombie.zombieConfig) return;
  const auto it = system->frankensteinskindata.find(zombie.zombieConfig->zombieId);
  if (it == system->frankensteinskindata.end()) return;
  const auto table = ZombieServices::Current().configFrankensteinSkin();
  const auto row = table ? table->GetConfigById(zombie.zombieConfig->zombieId) : nullptr;
  if (!row) return;
  const FrankensteinSkinData& look = it->second;
  if (look.headmesh) {
    // With the flag down, the challenge head does not stop a later DrawEventEquip.
    zombie.isInitPumpkin = false;
    PlaceHead(zombie, look, *row);
  }
  Reskin(zombie, look, *row);
}

std::shared_ptr<const hm::Texture2D> SkinTexture(std::int32_t zombieType) {
  if (!ZombieEventServices::Current().SkinsZombies()) return nullptr;
  HSystem* system = HSystem::instance();
  if (!system) return nullptr;
  const auto it = system->zombieEventSkinTexture.find(static_cast<std::uint16_t>(zombieType));
  return it == system->zombieEventSkinTexture.end() ? nullptr : it->second;
}

}  // namespace VIrizuzu::ZombieEventDress
