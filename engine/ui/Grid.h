#pragma once
// Layout containers for the children of their object.
//
// UIGrid puts children into fixed cells (cellWidth x cellHeight): along x (Horizontal) or down y
// (Vertical), starting a new line after maxPerLine (0: one line). Child order is the hierarchy
// order unless a sorting is chosen; sorting is stable, so children with equal keys keep their
// hierarchy order. The pivot says which corner of the block sits at the grid's origin.
//
// UITable puts children into rows of `columns` (0: one row), each column as wide and each row as
// tall as its largest child's widget bounds, `padding` around every child.
//
// Both lay out when started, when Reposition() is called, and in the frame after repositionNow
// is set. Inactive children are skipped while hideInactive is on.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "engine/ui/Widget.h"

namespace hm {

class Transform;

enum class Arrangement { Horizontal, Vertical };
enum class ChildSorting { None, Alphabetic, Horizontal, Vertical, Custom };

// The children to lay out, in layout order.
std::vector<Transform*> SortedChildren(const Transform& parent, ChildSorting sorting, bool hideInactive,
                                       const std::function<bool(Transform*, Transform*)>& custom);

class UIGrid : public Component {
 public:
  Arrangement arrangement = Arrangement::Horizontal;
  ChildSorting sorting = ChildSorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  bool hideInactive = true;
  bool repositionNow = false;
  std::function<bool(Transform*, Transform*)> onCustomSort;  // "a before b"
  std::function<void()> onReposition;

  std::vector<Transform*> GetChildList() const;
  void Reposition();

  void Start() override { Reposition(); }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

enum class TableDirection { Down, Up };

class UITable : public Component {
 public:
  int columns = 0;
  TableDirection direction = TableDirection::Down;
  ChildSorting sorting = ChildSorting::None;
  Vector2 padding;
  bool hideInactive = true;
  bool repositionNow = false;
  std::function<bool(Transform*, Transform*)> onCustomSort;
  std::function<void()> onReposition;

  std::vector<Transform*> GetChildList() const;
  void Reposition();

  void Start() override { Reposition(); }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

}  // namespace hm
