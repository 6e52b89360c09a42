#include "engine/ui/Camera.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/LayerChanges.h"
#include "engine/core/ViewChanges.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformSteps.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

namespace hm {

HM_REGISTER_COMPONENT(UICamera)
HM_REGISTER_COMPONENT(UIEventListener)

namespace {
const bool kListenerMessages = [] {
  Messages<UIEventListener>::On("OnClick", &UIEventListener::OnClick);
  Messages<UIEventListener>::On("OnDoubleClick", &UIEventListener::OnDoubleClick);
  Messages<UIEventListener>::On("OnPress", &UIEventListener::OnPress);
  Messages<UIEventListener>::On("OnHover", &UIEventListener::OnHover);
  Messages<UIEventListener>::On("OnSelect", &UIEventListener::OnSelect);
  Messages<UIEventListener>::On("OnDrag", &UIEventListener::OnDrag);
  Messages<UIEventListener>::On("OnDragStart", &UIEventListener::OnDragStart);
  Messages<UIEventListener>::On("OnDragEnd", &UIEventListener::OnDragEnd);
  Messages<UIEventListener>::On("OnScroll", &UIEventListener::OnScroll);
  return true;
}();

struct Depth {
  int panel;
  int widget;
  auto operator<=>(const Depth&) const = default;
};

// Where the world's depth-first walk meets the object: its scene (loaded ones in order, then the
// persistent one), its root, then the sibling indices down to it; an object comes before its children.
std::vector<std::size_t> WalkPlace(const SceneObject& object) {
  std::vector<std::size_t> place;
  const Transform* t = object.transform();
  for (; t->parent(); t = t->parent()) place.push_back(t->GetSiblingIndex());
  const SceneObject* root = t->sceneObject();
  if (!root->scene()) return place;
  const std::vector<SceneObject*>& roots = root->scene()->roots();
  place.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin()));
  const std::vector<Scene*> scenes = root->world()->loadedScenes();
  place.push_back(static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), root->scene()) - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

// A table by address for one raycast. Its slots stay between raycasts and a new raycast only moves
// the stamp, so a frame's hit test neither allocates nor clears.
template <class V>
class AddressMemo {
 public:
  void Reset() {
    if (++stamp_ == 0) {  // wrapped: old stamps could pass for new ones
      std::fill(slots_.begin(), slots_.end(), Slot{});
      stamp_ = 1;
    }
    used_ = 0;
  }
  const V* Find(const void* key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.stamp != stamp_) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  void Put(const void* key, V value) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    std::size_t i = Home(key);
    while (slots_[i].stamp == stamp_) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, value, stamp_};
    ++used_;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    V value{};
    std::uint32_t stamp = 0;
  };
  std::size_t Home(const void* key) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(256, old.size() * 2), Slot{});
    used_ = 0;
    for (const Slot& s : old) {
      if (s.stamp == stamp_) Put(s.key, s.value);
    }
  }
  std::vector<Slot> slots_;
  std::uint32_t stamp_ = 0;
  std::size_t used_ = 0;
};

// One raycast's answers per transform and panel. The boxes hang under a few screens' shared
// parents, and walking every box's chain of parents anew was most of a lobby frame. Which panel
// holds a transform is the hierarchy's alone, so that answer stays from raycast to raycast while
// no object anywhere is made, freed, reparented or changes its components.
class RaycastMemo {
 public:
  void Reset(Vector3 world) {
    world_ = world;
    local_.Reset();
    alpha_.Reset();
    visible_.Reset();
    if (shape_ != SceneObject::ShapeStamp() || shape_ == 0) {
      panelOf_.Reset();
      shape_ = SceneObject::ShapeStamp();
    }
  }

  Vector3 WorldPoint() const { return world_; }

  // The point in `t`'s space, step for step as Transform::InverseTransformPoint gives it.
  Vector3 LocalPoint(const Transform& t) {
    if (const Vector3* known = local_.Find(&t)) return *known;
    const Vector3 local = ParentPointToLocal(t, t.parent() ? LocalPoint(*t.parent()) : world_);
    local_.Put(&t, local);
    return local;
  }

  // What GetComponentInParent<UIPanel>(true) finds.
  const UIPanel* PanelOf(const Transform& t) {
    if (const UIPanel* const* known = panelOf_.Find(&t)) return *known;
    const auto* own = static_cast<const UIPanel*>(t.sceneObject()->FindOwn(&detail::CastTo<UIPanel>));
    const UIPanel* panel = own ? own : t.parent() ? PanelOf(*t.parent()) : nullptr;
    panelOf_.Put(&t, panel);
    return panel;
  }

  // Whether the panel lets the touch through: seen at all, and the point inside its clipping.
  bool Lets(const UIPanel& panel) { return FinalAlpha(panel) > 0.0f && Visible(panel); }

  // Widget::isVisible, the widget's panel being `panel`, with that panel's alpha looked up once.
  bool Shows(const Widget& w, const UIPanel* panel) {
    return w.isActiveAndEnabled() && w.color().a * (panel ? FinalAlpha(*panel) : 1.0f) > 0.001f;
  }

 private:
  const UIPanel* Above(const UIPanel& panel) {
    const Transform* parent = panel.transform()->parent();
    return parent ? PanelOf(*parent) : nullptr;
  }

  // UIPanel::finalAlpha with the panels above looked up once.
  float FinalAlpha(const UIPanel& panel) {
    if (const float* known = alpha_.Find(&panel)) return *known;
    const UIPanel* up = Above(panel);
    const float alpha = panel.isActiveAndEnabled() ? panel.alpha() * (up ? FinalAlpha(*up) : 1.0f) : 0.0f;
    alpha_.Put(&panel, alpha);
    return alpha;
  }

  // UIPanel::IsVisible on the shared steps: inside this clip region and those of the panels above,
  // both edges counting as inside.
  bool Visible(const UIPanel& panel) {
    if (const bool* known = visible_.Find(&panel)) return *known;
    bool inside = true;
    if (panel.hasClipping()) {
      const Vector3 local = LocalPoint(*panel.transform());
      const Rect r = panel.localClipRect();
      inside = !(local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax());
    }
    const UIPanel* up = Above(panel);
    const bool visible = inside && (!up || Visible(*up));
    visible_.Put(&panel, visible);
    return visible;
  }

  Vector3 world_;
  AddressMemo<Vector3> local_;
  std::uint64_t shape_ = 0;
  AddressMemo<const UIPanel*> panelOf_;
  AddressMemo<float> alpha_;
  AddressMemo<bool> visible_;
};

bool Same(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// Whether the point falls inside the box, remembering the answer on the box so that the next test
// at the same point skips the box's chain while nothing on it moved (bit for bit, as LocalPoint reads
// nothing but the chain's placements and parents). No stamp given since the test, or no kept chain
// forgotten since the box's was kept: nothing on it moved. When others were, the box's chain stamp
// tells, and the answer is kept from the count seen then (a lobby forgets a few chains on its
// first frames, and its boxes need not walk to their transforms for ever after).
bool Stands(const UIBoxCollider::LastTest& last, const UIBoxCollider& box, const Vector3& world) {
  return last.stamp != 0 && Same(last.world, world) && Same(last.center, box.center) && Same(last.size, box.size);
}

// A miss still known without a look at the box's transform or object: most boxes of a frame, which
// then cost the box's settings and its last test alone.
bool KnownMiss(const UIBoxCollider& box, const RaycastMemo& memo) {
  const UIBoxCollider::LastTest& last = box.lastTest;
  return !last.inside && Stands(last, box, memo.WorldPoint()) &&
         (last.stamp == Transform::LatestStamp() || last.forgotten == Transform::ChainsForgotten());
}

bool Inside(UIBoxCollider& box, RaycastMemo& memo) {
  UIBoxCollider::LastTest& last = box.lastTest;
  const Vector3 world = memo.WorldPoint();
  if (Stands(last, box, world)) {
    if (last.stamp == Transform::LatestStamp() || last.forgotten == Transform::ChainsForgotten()) return last.inside;
    if (box.transform()->ChainStamp() <= last.stamp) {  // and kept again by the read
      last.forgotten = Transform::ChainsForgotten();
      return last.inside;
    }
  }
  const bool inside = box.ContainsLocal(memo.LocalPoint(*box.transform()));
  box.transform()->ChainStamp();  // kept, so that a move on the chain counts as a forgotten one
  last = {world, box.center, box.size, Transform::LatestStamp(), Transform::ChainsForgotten(), inside};
  return inside;
}

// The box's part of the test alone (its settings, its chain): the pointer misses most boxes, and
// that answer needs neither the box's object nor its panel read.
bool PointInBox(UIBoxCollider& box, RaycastMemo& memo) { return box.enabled() && Inside(box, memo); }

// Whether the object of a box the point falls in may take the touch, and how high it sits. An
// object without a widget of its own sits as low as the lowest widget under it, which costs a walk
// of its children: that is left for later (`needsWalk`), as only a box of the highest panel can win.
// For the same reason a box of a lower panel than `topPanel` (one already found) is not looked at
// further.
bool Candidate(UIBoxCollider& box, RaycastMemo& memo, int topPanel, Depth& depth, bool& needsWalk) {
  const UIPanel* panel = memo.PanelOf(*box.transform());
  depth.panel = panel ? panel->depth() : 0;
  if (depth.panel < topPanel || (panel && !memo.Lets(*panel))) return false;
  needsWalk = false;
  if (const Widget* w = box.OwnWidget()) {
    if (!memo.Shows(*w, panel)) return false;
    depth.widget = w->depth();
    return true;
  }
  needsWalk = true;
  return true;
}

int LowestWidgetUnder(const SceneObject& obj) {
  int lowest = INT_MAX;
  for (const Widget* w : obj.GetComponentsInChildren<Widget>()) lowest = std::min(lowest, w->depth());
  return lowest == INT_MAX ? INT_MIN : lowest;
}

void Send(SceneObject* target, std::string_view message, const MessageArg& arg = {}) {
  if (target) SendMessage(target, message, arg);
}

struct Hit {
  SceneObject* object;
  Depth depth;
  bool needsWalk;
};
}  // namespace

struct UICamera::HitMemo : RaycastMemo {
  std::vector<Hit> hits;  // kept for its room: a hover test each frame need not allocate
  // The last screen point's world point, which stands while the camera's chain, its size and the
  // screen's stay (the pointer mostly rests, and the camera's world pose is a walk of its chain).
  struct {
    Vector2 screen;
    float orthographicSize = 0.0f;
    int width = 0, height = 0;
    std::uint64_t chain = 0;  // the camera's chain stamp; 0 while unknown
    Vector3 world;
  } held;
};

UICamera::UICamera() : memo_(std::make_unique<HitMemo>()) {
  (void)kListenerMessages;
  Live().push_back(this);
  NoteChange();
}

UICamera::~UICamera() {
  std::erase(Live(), this);
  NoteChange();
}

std::vector<UICamera*>& UICamera::Live() {
  static std::vector<UICamera*> cameras;
  return cameras;
}

void UICamera::NoteChange() {
  ++CamerasStamp();
  NoteViewChange();
}

void UICamera::SetOrthographicSize(float size) {
  if (std::memcmp(&size, &orthographicSize_, sizeof size) == 0) return;
  orthographicSize_ = size;
  NoteViewChange();
}

void UICamera::SetEventReceiverMask(std::uint32_t mask) {
  if (mask == eventReceiverMask_) return;
  eventReceiverMask_ = mask;
  NoteChange();
}

std::uint64_t& UICamera::CamerasStamp() {
  static std::uint64_t stamp = 0;
  return stamp;
}

Event<Vector2>& UICamera::onPressNothing() {
  static Event<Vector2> event;
  return event;
}

SceneObject* UICamera::hoveredObject() { return s_hovered.Get(); }
void UICamera::SetHoveredObject(SceneObject* object) { s_hovered = object; }
SceneObject* UICamera::selectedObject() { return s_selected.Get(); }

void UICamera::SetSelectedObject(SceneObject* object) {
  SceneObject* old = s_selected.Get();
  if (old == object) return;
  s_selected = object;
  Send(old, "OnSelect", 0);
  Send(object, "OnSelect", 1);
}

Vector3 UICamera::ScreenToWorld(Vector2 screen) const {
  const float halfH = static_cast<float>(Screen::height()) / 2.0f;
  const float halfW = static_cast<float>(Screen::width()) / 2.0f;
  const Vector3 local{(screen.x - halfW) / halfH * orthographicSize_, (screen.y - halfH) / halfH * orthographicSize_, 0};
  return transform()->position() + transform()->rotation() * local;
}

Vector2 UICamera::WorldToScreen(Vector3 world) const {
  const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  const float halfH = static_cast<float>(Screen::height()) / 2.0f;
  const float halfW = static_cast<float>(Screen::width()) / 2.0f;
  return {local.x / orthographicSize_ * halfH + halfW, local.y / orthographicSize_ * halfH + halfH};
}

Vector3 UICamera::HeldScreenToWorld(Vector2 screen) const {
  auto& held = memo_->held;
  const std::uint64_t chain = transform()->ChainStamp();
  if (held.chain == 0 || held.chain != chain || std::memcmp(&held.screen, &screen, sizeof screen) != 0 ||
      std::memcmp(&held.orthographicSize, &orthographicSize_, sizeof(float)) != 0 || held.width != Screen::width() ||
      held.height != Screen::height()) {
    held = {screen, orthographicSize_, Screen::width(), Screen::height(), chain, ScreenToWorld(screen)};
  }
  return held.world;
}

SceneObject* UICamera::Raycast(Vector2 screen) const {
  const Vector3 world = HeldScreenToWorld(screen);
  const World* own = sceneObject()->world();
  HitMemo& memo = *memo_;
  std::vector<Hit>& hits = memo.hits;
  hits.clear();
  memo.Reset(world);
  int topPanel = INT_MIN;
  // The enabled colliders rather than a walk of the world, which was most of a lobby frame; those
  // of screens put away are not even passed over.
  const auto test = [&](UIBoxCollider& box) {
    if (KnownMiss(box, memo)) return;
    SceneObject* obj = box.sceneObject();
    if (!obj || !PointInBox(box, memo)) return;
    if (obj->world() != own || !obj->scene() || !obj->activeInHierarchy()) return;
    if (!((eventReceiverMask_ >> obj->layer()) & 1u)) return;
    Hit hit{obj, {}, false};
    if (!Candidate(box, memo, topPanel, hit.depth, hit.needsWalk)) return;
    topPanel = std::max(topPanel, hit.depth.panel);
    hits.push_back(hit);
  };
  UIBoxCollider::ForEachEnabled(test);
  SceneObject* best = nullptr;
  Depth bestDepth{INT_MIN, INT_MIN};
  for (Hit& hit : hits) {
    if (hit.depth.panel != topPanel) continue;
    if (hit.needsWalk) hit.depth.widget = LowestWidgetUnder(*hit.object);
    // Equal depths: the later one in the hierarchy is drawn over the earlier one.
    if (!best || hit.depth > bestDepth || (hit.depth == bestDepth && WalkPlace(*hit.object) > WalkPlace(*best))) {
      best = hit.object;
      bestDepth = hit.depth;
    }
  }
  return best;
}

namespace {
// Whether the camera is up in the object's world; `Listens` adds its mask.
bool UpFor(const UICamera& cam, const SceneObject& object) {
  const SceneObject* o = cam.sceneObject();
  return o && o->world() == object.world() && o->activeInHierarchy() && cam.enabled();
}
bool Listens(const UICamera& cam, const SceneObject& object) { return (cam.eventReceiverMask() >> object.layer()) & 1u; }
}  // namespace

UICamera* UICamera::FindFor(const SceneObject& object) {
  HeldAnswer fresh;
  return FindFor(object, fresh);
}

UICamera* UICamera::FindFor(const SceneObject& object, HeldAnswer& held) {
  // Every anchor asks each frame, and a walk of the world was most of a lobby frame. A camera can
  // only answer when it is alive, in this world, on an active object, enabled and listening to the
  // layer: when one camera alone can, it is the answer; only several need the walk's order.
  // The held one is asked again, as its mask may have changed; the object is not read at all (a
  // miss per anchor), as its world is for life and the layer count tells that its layer stands.
  if (held.cameras != 0 && held.cameras == CamerasStamp() && held.layers == LayerChanges()) {
    const UICamera* cam = held.camera;
    const SceneObject* o = cam ? cam->sceneObject() : nullptr;
    if (!cam || (o && o->activeInHierarchy() && cam->enabled() && ((cam->eventReceiverMask() >> held.layer) & 1u))) {
      return held.camera;
    }
  }
  held.cameras = 0;
  held.byOrder = false;
  UICamera* only = nullptr;
  bool maskOnly = false;  // some camera up but not listening: a change of its mask would count
  for (UICamera* cam : Live()) {
    if (!UpFor(*cam, object)) continue;
    if (!Listens(*cam, object)) {
      maskOnly = true;
      continue;
    }
    if (only) {
      held.byOrder = true;
      for (UICamera* first : object.world()->FindObjectsOfType<UICamera>()) {
        if (first->enabled() && Listens(*first, object)) return first;
      }
      return nullptr;
    }
    only = cam;
  }
  if (!maskOnly) {
    held.camera = only;
    held.cameras = CamerasStamp();
    held.layers = LayerChanges();
    held.layer = object.layer();
  }
  return only;
}

float UICamera::pixelAdjust() const {
  const UIRoot* root = UIRoot::FindFor(*this);
  return root ? root->pixelSizeAdjustment() : 1.0f;
}

void UICamera::Release(TouchState& state, bool allowClick, int tapCount) {
  SceneObject* pressed = state.pressed.Get();
  s_current = &state;
  Send(pressed, "OnPress", 0);
  if (state.dragStarted) Send(pressed, "OnDragEnd");
  if (allowClick && pressed && !state.dragStarted && state.current.Get() == pressed) {
    SetHoveredObject(pressed);
    Send(pressed, "OnClick");
    if (tapCount == 2) Send(pressed, "OnDoubleClick");
  }
  s_current = nullptr;
}

void UICamera::ProcessTouch(const Touch& touch) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const TouchState& s) { return s.fingerId == touch.fingerId; });
  if (touch.phase == TouchPhase::Began) {
    if (it != touches_.end()) touches_.erase(it);
    TouchState state;
    state.fingerId = touch.fingerId;
    state.position = touch.position;
    SceneObject* hit = Raycast(touch.position);
    state.pressed = hit;
    state.current = hit;
    touches_.push_back(state);
    TouchState& s = touches_.back();
    s_lastWorld = ScreenToWorld(touch.position);
    s_current = &s;
    SetHoveredObject(hit);
    if (hit) {
      SetSelectedObject(hit);
      Send(hit, "OnPress", 1);
    } else {
      SetSelectedObject(nullptr);
      onPressNothing().Invoke(touch.position);
    }
    s_current = nullptr;
    return;
  }
  if (it == touches_.end()) return;  // went down while locked or before this camera lived
  TouchState& s = *it;
  s.position = touch.position;
  s.delta = touch.deltaPosition * pixelAdjust();
  s.totalDelta = s.totalDelta + touch.deltaPosition;
  s_lastWorld = ScreenToWorld(touch.position);
  if (touch.phase == TouchPhase::Moved) {
    SceneObject* pressed = s.pressed.Get();
    s_current = &s;
    const float threshold = touch.fingerId == 0 ? mouseDragThreshold : touchDragThreshold;
    if (!s.dragStarted && s.totalDelta.Magnitude() > threshold) {
      s.dragStarted = true;
      Send(pressed, "OnDragStart");
    }
    if (s.dragStarted && s.delta.SqrMagnitude() > 0.0f) Send(pressed, "OnDrag", s.delta);
    s_current = nullptr;
    return;
  }
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    s.current = Raycast(touch.position);
    TouchState done = s;
    touches_.erase(it);
    Release(done, touch.phase == TouchPhase::Ended, touch.tapCount);
  }
}

void UICamera::ProcessHover() {
  for (const TouchState& s : touches_) {
    if (s.fingerId == 0) return;  // a press holds the hover on its object
  }
  // Touches alone hover nothing once lifted, and spare the frame a hit test.
  SceneObject* now = Input::mousePresent() ? Raycast(Input::mousePosition()) : nullptr;
  SceneObject* old = s_hovered.Get();
  if (now != old) {
    Send(old, "OnHover", 0);
    s_hovered = now;
    Send(now, "OnHover", 1);
  }
}

void UICamera::Update() {
  if (s_locked) {
    ReleaseAll();
    return;
  }
  for (const Touch& t : Input::touches()) ProcessTouch(t);
  ProcessHover();
  if (const float wheel = Input::scrollDelta(); wheel != 0.0f) Send(s_hovered.Get(), "OnScroll", wheel);
}

void UICamera::ReleaseAll() {
  // Taken out first: the handlers may press again.
  std::vector<TouchState> held = std::move(touches_);
  touches_.clear();
  for (TouchState& s : held) Release(s, false, 0);
}

void UICamera::OnEnable() { NoteChange(); }

void UICamera::OnDisable() {
  NoteChange();
  ReleaseAll();
}

UIEventListener* UIEventListener::Get(SceneObject* object) {
  if (auto* l = object->GetComponent<UIEventListener>()) return l;
  return object->AddComponent<UIEventListener>();
}

}  // namespace hm
