/*
 * Lays out a transform's children, in equal cells (UIGrid) or in rows and columns sized to their
 * widgets (UITable). Both get an ordered child list from SortedChildren, compute positions from it
 * and write the children's local x and y, keeping z. Setting repositionNow defers the work to the
 * next Update, while calling Reposition does it at once; either way onReposition runs last, when
 * the children are in place.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/UiJson.h"

namespace hm {

HM_REGISTER_COMPONENT(UIGrid)
HM_REGISTER_COMPONENT(UITable)

namespace {
// A missing or unknown name yields the fallback, so callers pass the current value to leave it
// unchanged.
ChildSorting ParseSorting(const nlohmann::json& props, ChildSorting fallback) {
  const std::string s = props.value("sorting", std::string());
  if (s == "None") return ChildSorting::None;
  if (s == "Alphabetic") return ChildSorting::Alphabetic;
  if (s == "Horizontal") return ChildSorting::Horizontal;
  if (s == "Vertical") return ChildSorting::Vertical;
  if (s == "Custom") return ChildSorting::Custom;
  return fallback;
}

// The widgets' bounds below `child`, in the child's local space.
Rect ChildBounds(const Transform& child) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Widget* w : child.sceneObject()->GetComponentsInChildren<Widget>()) {
    for (const Vector3& c : w->worldCorners()) {
      const Vector3 l = child.InverseTransformPoint(c);
      x0 = std::min(x0, l.x);
      x1 = std::max(x1, l.x);
      y0 = std::min(y0, l.y);
      y1 = std::max(y1, l.y);
    }
  }
  // The limits start inverted, so with no widgets x0 stays above x1 and the child counts as an
  // empty rect.
  return x0 > x1 ? Rect{} : Rect::MinMaxRect(x0, y0, x1, y1);
}
}  // namespace

// Sorts are stable, so children that compare equal keep their sibling order. The positional sorts
// read the local positions that Reposition afterwards overwrites. A custom comparison must be a
// strict ordering, false for equal items, as std::stable_sort requires.
std::vector<Transform*> SortedChildren(const Transform& parent, ChildSorting sorting, bool hideInactive,
                                       const std::function<bool(Transform*, Transform*)>& custom) {
  std::vector<Transform*> list;
  for (Transform* c : parent.children()) {
    // Tests the child's own flag, not its parents', so a layout under an inactive parent still
    // counts its children.
    if (!hideInactive || c->sceneObject()->activeSelf()) list.push_back(c);
  }
  switch (sorting) {
    case ChildSorting::None: break;
    case ChildSorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->name() < b->name(); });
      break;
    case ChildSorting::Horizontal:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        return a->localPosition().x < b->localPosition().x;
      });
      break;
    case ChildSorting::Vertical:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        // Larger y first, which lists children from top to bottom.
        return a->localPosition().y > b->localPosition().y;
      });
      break;
    case ChildSorting::Custom:
      // Without a comparison function the sibling order stands.
      if (custom) std::stable_sort(list.begin(), list.end(), custom);
      break;
  }
  return list;
}

// --- UIGrid ---

std::vector<Transform*> UIGrid::GetChildList() const {
  return SortedChildren(*transform(), sorting, hideInactive, onCustomSort);
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::Reposition() {
  // Cleared before the work, so a request made inside onReposition survives until the next Update.
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  int x = 0, y = 0, maxX = 0, maxY = 0;
  std::vector<std::pair<int, int>> cells;
  cells.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    cells.emplace_back(x, y);
    // Taken before the step below, so the extent covers occupied cells only. Five children with
    // maxPerLine 3, arranged horizontally, get (0,0) (1,0) (2,0) (0,1) (1,1), giving maxX 2 and
    // maxY 1.
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    int& along = arrangement == Arrangement::Horizontal ? x : y;
    int& across = arrangement == Arrangement::Horizontal ? y : x;
    // The increment comes first and always happens; a maxPerLine of 0 or less never wraps, leaving
    // a single line.
    if (++along >= maxPerLine && maxPerLine > 0) {
      along = 0;
      ++across;
    }
  }
  // Shift the block so the pivot's corner of it sits at the origin.
  const Vector2 po = PivotOffset(pivot);
  // Spans run between cell origins, hence maxX rather than maxX + 1. For the five children above
  // with 100 x 50 cells and a pivot offset of (0.5, 0.5), fx is 100 and fy is -25: the first child
  // lands at (-100, 25) and the last at (0, -25).
  const float fx = Mathf::Lerp(0.0f, static_cast<float>(maxX) * cellWidth, po.x);
  const float fy = Mathf::Lerp(-static_cast<float>(maxY) * cellHeight, 0.0f, po.y);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto [cx, cy] = cells[i];
    const float z = list[i]->localPosition().z;
    list[i]->SetLocalPosition({static_cast<float>(cx) * cellWidth - fx, -static_cast<float>(cy) * cellHeight - fy, z});
  }
  if (onReposition) onReposition();
}

void UIGrid::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Any other value leaves the arrangement as it was.
  if (props.value("arrangement", std::string()) == "Vertical") arrangement = Arrangement::Vertical;
  sorting = ParseSorting(props, sorting);
  if (auto p = props.find("pivot"); p != props.end() && p->is_string()) {
    if (auto v = ParsePivot(p->get<std::string>())) pivot = *v;
  }
  maxPerLine = props.value("maxPerLine", maxPerLine);
  cellWidth = props.value("cellWidth", cellWidth);
  cellHeight = props.value("cellHeight", cellHeight);
  hideInactive = props.value("hideInactive", hideInactive);
}

// --- UITable ---

std::vector<Transform*> UITable::GetChildList() const {
  return SortedChildren(*transform(), sorting, hideInactive, onCustomSort);
}

void UITable::Update() {
  if (repositionNow) Reposition();
}

void UITable::Reposition() {
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  // Without a column count everything goes in one row; the minimum of 1 keeps the divisions by
  // cols valid for an empty list.
  const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(1, list.size());
  std::vector<Rect> b(list.size());
  std::vector<float> colWidth(cols, 0.0f);
  // Rounds up so a partly filled last row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
  // rows.
  std::vector<float> rowHeight((list.size() + cols - 1) / std::max<std::size_t>(cols, 1), 0.0f);
  // All children are measured before any is placed, because a column's width depends on every row.
  for (std::size_t i = 0; i < list.size(); ++i) {
    b[i] = ChildBounds(*list[i]);
    colWidth[i % cols] = std::max(colWidth[i % cols], b[i].width);
    rowHeight[i / cols] = std::max(rowHeight[i / cols], b[i].height);
  }
  float y = 0.0f;
  for (std::size_t row = 0; row < rowHeight.size(); ++row) {
    float x = 0.0f;
    for (std::size_t col = 0; col < cols; ++col) {
      const std::size_t i = row * cols + col;
      // The last row may have fewer children than columns.
      if (i >= list.size()) break;
      // Subtracting the bounds' edge aligns the visible edge, not the child's origin. With padding
      // 5, a child spanning -50 to 50 goes to x = 55, so its left edge sits at 5; the next column
      // starts at 100 + 10 = 110.
      const float px = x + padding.x - b[i].xMin();
      // Down aligns the top edges of a row below y, Up aligns the bottom edges above it.
      const float py = direction == TableDirection::Down ? -(y + padding.y) - b[i].yMax()
                                                         : y + padding.y - b[i].yMin();
      list[i]->SetLocalPosition({px, py, list[i]->localPosition().z});
      x += colWidth[col] + padding.x * 2.0f;
    }
    y += rowHeight[row] + padding.y * 2.0f;
  }
  if (onReposition) onReposition();
}

void UITable::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  columns = props.value("columns", columns);
  if (props.value("direction", std::string()) == "Up") direction = TableDirection::Up;
  sorting = ParseSorting(props, sorting);
  padding = ReadVector2(props, "padding", padding);
  hideInactive = props.value("hideInactive", hideInactive);
}

}  // namespace hm
