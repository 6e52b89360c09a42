// A screen of 300 widgets: 20 panels of 15 (a label, a sprite with a touch box each in turn) laid out
// by grids; measures one relayout of every label, the grid repositions, and one touch hit test.
// Goal: BM_LayoutScreen at most 0.25 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

namespace {

// Builds a fixed 1280 by 720 interface screen and times two kinds of work on it: changing every
// label's font size with a grid reposition, and a camera raycast. The constructor does all the
// set-up and ends with one step, so the timed loops start on a screen that has been through a
// frame. Each benchmark makes its own screen, and labels and grids are plain pointers to
// components created through h, used only while h lives.
struct Screen300 {
  hm::Harness h;
  hm::UICamera* camera = nullptr;
  std::vector<hm::UILabel*> labels;
  std::vector<hm::UIGrid*> grids;

  Screen300() {
    hm::Screen::SetSize(1280, 720);
    hm::SceneObject* root = h.Create("UI Root");
    root->AddComponent<hm::UIRoot>()->ApplyScale();
    camera = h.Create("Camera", root->transform())->AddComponent<hm::UICamera>();
    for (int p = 0; p < 20; ++p) {
      hm::SceneObject* panel = h.Create("Panel" + std::to_string(p), root->transform());
      panel->AddComponent<hm::UIPanel>()->SetDepth(p);
      // Panels stand 60 apart, the width of a grid cell: panel 0 at x -600, panel 19 at -600 + 60
      // * 19 = 540.
      panel->transform()->SetLocalPosition({-600.0f + 60.0f * static_cast<float>(p), 300, 0});
      auto* grid = panel->AddComponent<hm::UIGrid>();
      grid->arrangement = hm::Arrangement::Vertical;
      grid->cellWidth = 60;
      grid->cellHeight = 40;
      grids.push_back(grid);
      for (int i = 0; i < 15; ++i) {
        hm::SceneObject* o = h.Create("Item" + std::to_string(i), panel->transform());
        // Fifteen items start and end on an even i, so a panel gets 8 labels and 7 sprites, 160
        // and 140 in all.
        if (i % 2 == 0) {
          auto* l = o->AddComponent<hm::UILabel>();
          l->SetDimensions(58, 38);
          l->SetText("[ffbf3a]Item[-] " + std::to_string(p * 15 + i) + " of the list");
          labels.push_back(l);
        } else {
          auto* s = o->AddComponent<hm::UISprite>();
          s->SetDimensions(58, 38);
          s->SetDepth(i);
          o->AddComponent<hm::UIBoxCollider>()->size = {58, 38, 0};
        }
      }
    }
    h.Step();
  }
};

void BM_LayoutScreen(benchmark::State& state) {
  Screen300 s;
  int size = 18;
  for (auto _ : state) {
    // Alternating 19 and 18 means no pass sets the size a label already has.
    size = size == 18 ? 19 : 18;
    for (hm::UILabel* l : s.labels) l->SetFontSize(size);
    for (hm::UIGrid* g : s.grids) g->Reposition();
    benchmark::DoNotOptimize(s.labels.front()->printedSize());
  }
}
BENCHMARK(BM_LayoutScreen);

void BM_HitTestScreen(benchmark::State& state) {
  Screen300 s;
  float x = 100;
  for (auto _ : state) {
    // Steps x through 100, 137 and so on up to 1210, then back to 100, so the ray does not hit one
    // spot over and over.
    x = x > 1200 ? 100 : x + 37;
    benchmark::DoNotOptimize(s.camera->Raycast({x, 500}));
  }
}
BENCHMARK(BM_HitTestScreen);

}  // namespace
