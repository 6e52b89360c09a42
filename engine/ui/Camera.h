#pragma once
// The UI camera turns this frame's touches (Input.h) into events on UI objects. The object under a
// touch is the topmost one whose UIBoxCollider contains the point, inside the clip regions of its
// panels, whose own widget (if any) is visible: higher panel depth wins, then higher widget depth
// (an object without a widget takes the lowest depth of the widgets below it).
//
// Events are messages by name (Messages.h) to every component of that object:
//   "OnPress"   (int 1 / 0)   touch down on the object / touch up or cancelled
//   "OnClick"                 touch up on the object it went down on, without a drag
//   "OnDoubleClick"           the same, on the second quick tap
//   "OnDragStart", "OnDrag" (Vector2 delta in virtual pixels), "OnDragEnd"
//                             the pressed object, once the touch moved past dragThreshold
//   "OnHover"   (int 1 / 0)   the mouse (touch 0 without a press) enters / leaves the object; with
//                             touches alone (no mouse) a lifted finger leaves it
//   "OnSelect"  (int 1 / 0)   the object pressed last gains / loses the selection
//   "OnScroll"  (float)       the mouse wheel over the hovered object
// While the global lock is on, no UI object gets any of them (presses in progress are released).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {

class SceneObject;
struct Touch;

class UICamera : public Component {
 public:
  UICamera();
  ~UICamera() override;
  UICamera(const UICamera&) = delete;
  UICamera& operator=(const UICamera&) = delete;

  // Set through these, as what lies still on the camera's view is woken by a change (ViewChanges.h).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  std::uint32_t eventReceiverMask() const { return eventReceiverMask_; }  // layers whose objects get events
  void SetEventReceiverMask(std::uint32_t mask);
  float mouseDragThreshold = 4.0f;   // screen pixels
  float touchDragThreshold = 40.0f;  // screen pixels (fingers other than 0)

  // Screen pixels (origin bottom-left) to a world point on the camera's plane, and back.
  Vector3 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;
  // The topmost object that takes touches at this screen point; null when none.
  SceneObject* Raycast(Vector2 screen) const;

  // The first enabled camera whose mask holds the object's layer; null when none.
  static UICamera* FindFor(const SceneObject& object);
  // FindFor's last answer for one asker, which stands while no camera is made, freed, enabled or
  // disabled (so none starts or stops being up), no object changes its layer, and no camera turned
  // away by its mask alone could change its mind. A copy is another asker's, so it asks afresh.
  struct HeldAnswer {
    HeldAnswer() = default;
    HeldAnswer(const HeldAnswer&) {}
    HeldAnswer& operator=(const HeldAnswer&) {
      cameras = 0;
      byOrder = false;
      return *this;
    }
    UICamera* camera = nullptr;
    std::uint64_t cameras = 0;  // CamerasStamp() when found; 0 while unknown
    std::uint64_t layers = 0;   // LayerChanges() when found
    int layer = 0;              // the asker's layer then
    // Several cameras listened and the world's walk order chose: a reorder, which tells no one,
    // can change that answer.
    bool byOrder = false;
  };
  static UICamera* FindFor(const SceneObject& object, HeldAnswer& held);

  // --- the state every handler may read ---
  struct TouchState {
    int fingerId = -1;
    Vector2 position;          // screen pixels
    Vector2 delta;             // this frame's movement, virtual pixels
    Vector2 totalDelta;        // since the press, screen pixels
    Ref<SceneObject> pressed;  // where it went down
    Ref<SceneObject> current;  // what is under it now
    bool dragStarted = false;
  };
  // The touch whose event is being delivered (null outside a delivery).
  static const TouchState* currentTouch() { return s_current; }
  static SceneObject* hoveredObject();
  // Part of the design: code may set the hovered object around a simulated click.
  static void SetHoveredObject(SceneObject* object);
  static SceneObject* selectedObject();
  static void SetSelectedObject(SceneObject* object);  // sends "OnSelect" to the old and new one
  // The world point of the last touch event.
  static Vector3 lastWorldPosition() { return s_lastWorld; }
  // Blocks every UI event while true.
  static bool inputLocked() { return s_locked; }
  static void SetInputLocked(bool locked) { s_locked = locked; }
  // Raised when a press hits no UI object (the battle's look control listens).
  static Event<Vector2>& onPressNothing();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessTouch(const Touch& touch);
  void ProcessHover();
  void Release(TouchState& state, bool allowClick, int tapCount);
  void ReleaseAll();  // every held touch, without a click
  float pixelAdjust() const;
  Vector3 HeldScreenToWorld(Vector2 screen) const;  // ScreenToWorld, kept while nothing it reads moved

  std::vector<TouchState> touches_;
  // What a raycast looks up per transform and panel, kept so the next one allocates nothing.
  struct HitMemo;
  std::unique_ptr<HitMemo> memo_;
  float orthographicSize_ = 1.0f;
  std::uint32_t eventReceiverMask_ = 0xFFFFFFFFu;
  // A camera made, freed, turned on or off, or set otherwise.
  static void NoteChange();

  // Every camera alive, in any world (FindFor's shortcut).
  static std::vector<UICamera*>& Live();
  // Rises whenever a camera is made or freed, or starts or stops being enabled on an active object.
  static std::uint64_t& CamerasStamp();

  static inline const TouchState* s_current = nullptr;
  static inline Ref<SceneObject> s_hovered;
  static inline Ref<SceneObject> s_selected;
  static inline Vector3 s_lastWorld;
  static inline bool s_locked = false;
};

// Binds code to a UI object's events without a component type of its own.
//   UIEventListener::Get(button)->onClick = [](SceneObject* o) { ... };
class UIEventListener : public Component {
 public:
  std::function<void(SceneObject*)> onClick;
  std::function<void(SceneObject*)> onDoubleClick;
  std::function<void(SceneObject*, bool)> onPress;
  std::function<void(SceneObject*, bool)> onHover;
  std::function<void(SceneObject*, bool)> onSelect;
  std::function<void(SceneObject*, Vector2)> onDrag;
  std::function<void(SceneObject*)> onDragStart;
  std::function<void(SceneObject*)> onDragEnd;
  std::function<void(SceneObject*, float)> onScroll;

  // The object's listener, added when it has none.
  static UIEventListener* Get(SceneObject* object);

  void OnClick() { if (onClick) onClick(sceneObject()); }
  void OnDoubleClick() { if (onDoubleClick) onDoubleClick(sceneObject()); }
  void OnPress(bool down) { if (onPress) onPress(sceneObject(), down); }
  void OnHover(bool over) { if (onHover) onHover(sceneObject(), over); }
  void OnSelect(bool selected) { if (onSelect) onSelect(sceneObject(), selected); }
  void OnDrag(Vector2 delta) { if (onDrag) onDrag(sceneObject(), delta); }
  void OnDragStart() { if (onDragStart) onDragStart(sceneObject()); }
  void OnDragEnd() { if (onDragEnd) onDragEnd(sceneObject()); }
  void OnScroll(float delta) { if (onScroll) onScroll(sceneObject(), delta); }
};

}  // namespace hm
