/*
 * Turns a world into a FramePlan, a list of camera passes with sorted draw items, and hands it to
 * a render back end. For each camera, BuildFramePlan gathers lights, applies the LOD groups, culls
 * the renderers, asks the remaining ones for geometry and sorts the result. OnRender runs this and
 * then empties the canvas, so canvas content lasts for one render. The systems themselves chain
 * through one current slot, which a new system takes over and gives back when destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"
#include "engine/render/MeshRenderer.h"

namespace hm {

CameraView CameraView::Of(const Camera& camera, std::int64_t frame) {
  CameraView v;
  v.camera = &camera;
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  // Projection stands on the left, so a world position goes through the view matrix first.
  v.viewProjection = v.projection * v.view;
  if (const Transform* t = camera.transform()) {
    v.position = t->position();
    v.forward = t->forward();
    v.up = t->up();
    v.right = t->right();
  }
  v.pixelRect = camera.pixelRect();
  v.fieldOfView = camera.fieldOfView;
  v.orthographic = camera.orthographic;
  v.orthographicSize = camera.orthographicSize;
  v.frame = frame;
  return v;
}

namespace {

// The range is tested before the shift because shifting a 32-bit value by 32 or more is undefined.
// Layer 3 passes with mask 8, since 8 >> 3 is 1.
bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

void GatherLights(const std::vector<Light*>& lights, CameraPass& pass) {
  for (const Light* l : lights) {
    const Color c = l->color * l->intensity;
    if (l->type == LightType::Directional) {
      // Directional lights past the limit are dropped in list order, not by strength.
      if (static_cast<int>(pass.directional.size()) < Light::kMaxDirectional) {
        pass.directional.push_back({{}, l->transform()->forward(), c, 0.0f});
      }
    } else {
      // Draw items refer to point lights by index, so this list must keep the order of pointLights
      // in BuildFramePlan. Both filter the same list by the same type test.
      pass.points.push_back({l->transform()->position(), {}, c, l->range});
    }
  }
}

// The strongest point lights at `at` for an object on `layer`.
void PickPointLights(const std::vector<Light*>& pointLights, Vector3 at, int layer, DrawItem& item) {
  // Kept strongest first, in step with item.pointLights. With three slots at 0.8, 0.3 and 0, a
  // light of 0.5 stops at slot 1, moves 0.3 to slot 2 and takes its place; the break keeps it from
  // being entered twice. Equal strengths leave the earlier light ahead.
  std::array<float, Light::kMaxPoint> best{};
  best.fill(0.0f);
  for (std::size_t i = 0; i < pointLights.size(); ++i) {
    const Light* l = pointLights[i];
    if (!InMask(l->cullingMask, layer)) continue;
    const float s = l->intensity * l->Attenuation(Vector3::Distance(at, l->transform()->position()));
    if (s <= 0.0f) continue;
    for (int k = 0; k < Light::kMaxPoint; ++k) {
      if (s > best[static_cast<std::size_t>(k)]) {
        for (int j = Light::kMaxPoint - 1; j > k; --j) {
          best[static_cast<std::size_t>(j)] = best[static_cast<std::size_t>(j - 1)];
          item.pointLights[static_cast<std::size_t>(j)] = item.pointLights[static_cast<std::size_t>(j - 1)];
        }
        best[static_cast<std::size_t>(k)] = s;
        item.pointLights[static_cast<std::size_t>(k)] = static_cast<int>(i);
        break;
      }
    }
  }
}

void SortItems(std::vector<DrawItem>& items) {
  // The sort is stable because the items of one renderer have equal distances: with the same queue
  // they keep their material order, so an extra material layered on a sub-mesh is drawn after the
  // one below it.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const int oa = a.renderer ? a.renderer->sortingOrder : 0, ob = b.renderer ? b.renderer->sortingOrder : 0;
    if (oa != ob) return oa < ob;
    // Transparent things blend over what is behind them; opaque ones draw near first to save fill.
    if (a.queue > RenderQueue::AlphaTest) return a.distance > b.distance;
    return a.distance < b.distance;
  });
}

void AddItems(Renderer& r, const RenderGeometry& geo, const CameraView& view, const Bounds& bounds,
              std::vector<DrawItem>& out) {
  const auto& mats = r.sharedMaterials();
  const int subs = geo.mesh->subMeshCount();
  // A renderer without materials still gets one item, drawn with the default material. Three
  // materials on two sub-meshes draw sub-meshes 0, 1, 1; one material on three sub-meshes draws
  // just sub-mesh 0.
  const int count = std::max(static_cast<int>(mats.size()), 1);
  for (int i = 0; i < count; ++i) {
    DrawItem item;
    item.mesh = geo.mesh;
    // More materials than sub-meshes draw the last sub-mesh again with each extra material.
    item.submesh = std::min(i, subs - 1);
    const Material* m = i < static_cast<int>(mats.size()) && mats[static_cast<std::size_t>(i)]
                            ? mats[static_cast<std::size_t>(i)].get() : Material::Default().get();
    item.material = m;
    // Points into the renderer, as item.renderer does, so the plan can be used only while its
    // renderers exist.
    item.block = r.propertyBlock().isEmpty() ? nullptr : &r.propertyBlock();
    item.model = geo.model;
    item.queue = m->renderQueue();
    item.distance = Vector3::Distance(view.position, bounds.center);
    item.renderer = &r;
    if (!geo.mesh->GetTriangles(item.submesh).empty()) out.push_back(item);
  }
}

}  // namespace

FramePlan BuildFramePlan(World& world, std::int64_t frame, const Canvas2D* canvas) {
  FramePlan plan;
  plan.frame = frame;
  plan.width = Screen::width();
  plan.height = Screen::height();
  plan.canvas = canvas;
  plan.ambient = RenderSettings::ambientLight();
  plan.fog = RenderSettings::fog();
  plan.fogMode = RenderSettings::fogMode();
  plan.fogColor = RenderSettings::fogColor();
  plan.fogDensity = RenderSettings::fogDensity();
  plan.fogStart = RenderSettings::fogStartDistance();
  plan.fogEnd = RenderSettings::fogEndDistance();
  plan.textureLimit = QualitySettings::masterTextureLimit();

  const std::vector<Camera*> cameras = Camera::allCameras(world);
  // Without a camera the plan still carries the canvas and the settings, but no passes.
  if (cameras.empty()) return plan;

  const std::vector<Renderer*> renderers = world.FindObjectsOfType<Renderer>();
  const std::vector<LODGroup*> groups = world.FindObjectsOfType<LODGroup>();
  std::vector<Light*> lights = world.FindObjectsOfType<Light>();
  // Done before the lists are split, so disabled lights reach neither the passes nor the choice of
  // point lights.
  std::erase_if(lights, [](Light* l) { return !l->isActiveAndEnabled(); });
  std::vector<Light*> pointLights;
  for (Light* l : lights) if (l->type != LightType::Directional) pointLights.push_back(l);

  for (Camera* cam : cameras) {
    CameraPass pass;
    pass.view = CameraView::Of(*cam, frame);
    pass.clearFlags = cam->clearFlags;
    pass.overCanvas = cam->overCanvas;
    pass.background = cam->backgroundColor;
    GatherLights(lights, pass);
    // Takes this camera's view, so it is repeated for each pass, ahead of the visibility tests
    // below.
    for (LODGroup* g : groups) g->Apply(pass.view);
    const auto planes = FrustumPlanes(pass.view.viewProjection);
    for (Renderer* r : renderers) {
      if (!r->isVisible() || r->canvasDrawn || !InMask(cam->cullingMask, r->sceneObject()->layer())) continue;
      const Bounds b = r->bounds();
      // Culling comes before Geometry, which may have to build a mesh for the view, as particle
      // quads need.
      if (!BoundsInFrustum(planes, b)) continue;
      RenderGeometry geo;
      if (!r->Geometry(pass.view, geo) || !geo.mesh || geo.mesh->subMeshCount() == 0) continue;
      // One renderer can add several items; this marks where they begin, so the lights and outline
      // below go to those alone.
      const std::size_t first = pass.items.size();
      AddItems(*r, geo, pass.view, b, pass.items);
      const Outline* outline = r->sceneObject()->GetComponentInParent<Outline>();
      for (std::size_t i = first; i < pass.items.size(); ++i) {
        PickPointLights(pointLights, b.center, r->sceneObject()->layer(), pass.items[i]);
        if (outline && outline->enabled()) {
          pass.items[i].outlineColor = outline->color;
          pass.items[i].outlineWidth = outline->width;
        }
      }
    }
    SortItems(pass.items);
    for (ImageEffect* effect : cam->sceneObject()->GetComponents<ImageEffect>()) {
      if (!effect->isActiveAndEnabled() || !effect->material()) continue;
      // Called before the material is listed, so the effect can set it up for this frame. Effects
      // enter the pass in the order GetComponents returns them.
      effect->OnRenderImage(*effect->material());
      pass.imageEffects.push_back(effect->material());
    }
    plan.passes.push_back(std::move(pass));
  }
  return plan;
}

// --- back ends and the system ---

void NullRenderBackend::Render(const FramePlan& plan) {
  // Draws nothing and only counts. An object seen by two cameras adds its items twice.
  ++framesRendered;
  lastDrawCount = 0;
  for (const CameraPass& p : plan.passes) lastDrawCount += p.items.size();
  lastQuadCount = plan.canvas ? plan.canvas->quads().size() : 0;
}

namespace {
// Returns a reference to the pointer, so callers can replace the current system as well as read
// it.
RenderSystem*& CurrentSlot() {
  static RenderSystem* current = nullptr;
  return current;
}
}  // namespace

// The earlier system is remembered before the slot is overwritten. A null back end is replaced by
// the null one, here and in SetBackend, so OnRender can use backend_ without a check.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : previous_(CurrentSlot()), backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
  CurrentSlot() = this;
}

RenderSystem::~RenderSystem() {
  // Destroying a system that a newer one has already replaced leaves the slot alone.
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

RenderSystem* RenderSystem::Current() { return CurrentSlot(); }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::OnRender(World& world) {
  last_ = BuildFramePlan(world, world.timeState().frameCount, &canvas_);
  backend_->Render(last_);
  // Cleared only after the back end has read the quads through the plan. The kept plan then drops
  // its canvas pointer, so it no longer refers to a canvas being filled for the next frame.
  canvas_.Clear();
  last_.canvas = nullptr;
}

}  // namespace hm
