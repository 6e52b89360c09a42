/*
 * Checks where a grid and a table put their children. The grid tests share one grid of 100 x 50
 * cells: each adds children, sets the layout fields, triggers a layout and reads back local
 * positions or the list order. Rows run towards negative y, so a second row of the grid sits at y
 * = -50.
 */
#include "engine/ui/Grid.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Label.h"

namespace hm::test {
namespace {

class GridTest : public UiFixture {
 protected:
  GridTest() {
    gridObj = h.Create("Grid", rootObj->transform());
    grid = gridObj->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
  }
  SceneObject* Child(const char* name) { return h.Create(name, gridObj->transform()); }
  Vector3 Pos(SceneObject* o) const { return o->transform()->localPosition(); }
  // Asks the grid for its list afresh, so a changed sorting or hideInactive shows here without
  // another Reposition.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (Transform* t : grid->GetChildList()) out.push_back(t->name());
    return out;
  }
  SceneObject* gridObj;
  UIGrid* grid;
};

TEST_F(GridTest, FillsLinesInChildOrderAndWraps) {
  SceneObject* a = Child("A");
  SceneObject* b = Child("B");
  SceneObject* c = Child("C");
  SceneObject* d = Child("D");
  grid->maxPerLine = 3;
  grid->Reposition();
  EXPECT_EQ(Pos(a), (Vector3{0, 0, 0}));
  EXPECT_EQ(Pos(b), (Vector3{100, 0, 0}));
  EXPECT_EQ(Pos(c), (Vector3{200, 0, 0}));
  EXPECT_EQ(Pos(d), (Vector3{0, -50, 0}));

  // Lines now run downwards: with two per line, B goes under A and C opens the second column at x
  // = 100.
  grid->arrangement = Arrangement::Vertical;
  grid->maxPerLine = 2;
  grid->Reposition();
  EXPECT_EQ(Pos(b), (Vector3{0, -50, 0}));
  EXPECT_EQ(Pos(c), (Vector3{100, 0, 0}));

  // Centre pivot: the block of 2 x 2 cells is centred on the grid.
  grid->pivot = Pivot::Center;
  // Before centring, A is at (0, 0) and D at (100, -50); the pivot shifts both by half that span,
  // (-50, 25).
  grid->Reposition();
  EXPECT_EQ(Pos(a), (Vector3{-50, 25, 0}));
  EXPECT_EQ(Pos(d), (Vector3{50, -25, 0}));
}

TEST_F(GridTest, SortingIsStableAndInactiveChildrenAreSkipped) {
  Child("Item2");
  Child("Item10");
  SceneObject* hidden = Child("Item0");
  Child("Item1");
  Child("Item1");  // same name: keeps its place after the first
  hidden->SetActive(false);
  grid->sorting = ChildSorting::Alphabetic;
  grid->Reposition();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Item1", "Item1", "Item10", "Item2"}));  // ordinal order
  // Names cannot tell the twins apart, so this compares the transform itself: child 3 is the Item1
  // made first.
  EXPECT_EQ(grid->GetChildList()[0], gridObj->transform()->GetChild(3));
  grid->hideInactive = false;
  EXPECT_EQ(Order().front(), "Item0");
  // Creation order comes back, so sorting had ordered the list and not the children themselves.
  grid->sorting = ChildSorting::None;
  EXPECT_EQ(Order(), (std::vector<std::string>{"Item2", "Item10", "Item0", "Item1", "Item1"}));
}

TEST_F(GridTest, RepositionNowWaitsForTheNextFrame) {
  h.Step();  // the grid has started
  SceneObject* a = Child("A");
  SceneObject* b = Child("B");
  b->transform()->SetLocalPosition({7, 7, 3});
  grid->repositionNow = true;
  EXPECT_EQ(Pos(b), (Vector3{7, 7, 3}));
  h.Step();
  EXPECT_EQ(Pos(a), (Vector3{0, 0, 0}));
  EXPECT_EQ(Pos(b), (Vector3{100, 0, 3}));  // depth (z) is kept
  EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UiFixture, TableSizesColumnsAndRowsByTheirLargestChild) {
  SceneObject* tableObj = h.Create("Table", rootObj->transform());
  auto* table = tableObj->AddComponent<UITable>();
  table->columns = 2;
  table->padding = {5, 5};
  const int sizes[][2] = {{100, 20}, {40, 60}, {30, 30}, {80, 10}};
  std::vector<SceneObject*> cells;
  for (const auto& s : sizes) {
    SceneObject* o = h.Create("Cell", tableObj->transform());
    auto* w = o->AddComponent<UISprite>();
    w->SetPivot(Pivot::Center);
    w->SetDimensions(s[0], s[1]);
    cells.push_back(o);
  }
  table->Reposition();
  // Column widths 100 and 80, row heights 60 and 30; each child's top-left at its cell's plus padding.
  auto topLeft = [](SceneObject* o) {
    // The position is that of the centre pivot, so the rect's left and top edges are added to
    // reach the corner.
    const Rect r = o->GetComponent<UISprite>()->localRect();
    const Vector3 p = o->transform()->localPosition();
    return Vector2{p.x + r.xMin(), p.y + r.yMax()};
  };
  EXPECT_EQ(topLeft(cells[0]), (Vector2{5, -5}));
  // Padding counts on both sides of a cell: x = 5 + 100 + 5 + 5 = 115.
  EXPECT_EQ(topLeft(cells[1]), (Vector2{115, -5}));
  // The second row starts below the 60 high first one: y = -(5 + 60 + 5 + 5) = -75.
  EXPECT_EQ(topLeft(cells[2]), (Vector2{5, -75}));
  EXPECT_EQ(topLeft(cells[3]), (Vector2{115, -75}));
}

}  // namespace
}  // namespace hm::test
