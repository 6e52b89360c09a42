#include "engine/ui/ScreenLint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace hm {
namespace {

// Screen pixels two texts or a control and the edge may share before it shows.
constexpr float kSlack = 2.0f;
// The share of the screen from which a control counts as a tap-anywhere area.
constexpr float kTapAnywhere = 0.9f;
// The share of a list cell its window may hide at rest before it shows: a selected cell grown a
// little past its window is not the half cell a window ending inside a column leaves.
constexpr float kListCut = 0.1f;

std::string Pixels(const Rect& r) {
  return std::to_string(static_cast<int>(std::lround(r.width))) + " x " + std::to_string(static_cast<int>(std::lround(r.height)));
}

std::string PathOf(const SceneObject& object, const SceneObject& screen) {
  std::string path = object.name();
  for (const Transform* t = object.transform()->parent(); t && t->sceneObject() != &screen; t = t->parent()) {
    path = t->name() + "/" + path;
  }
  return &object == &screen ? object.name() : screen.name() + "/" + path;
}

std::string FullPath(const SceneObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsBareId(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  if (!std::all_of(text.begin(), text.end(), IsIdentifierChar)) return false;
  const std::size_t underscore = text.find('_');
  return underscore != std::string::npos && underscore + 1 < text.size();
}

// A text's shadow or highlight: a sibling named after it ("title_Shadow" of "title") printing the
// same words, drawn as one text with it. Two copies of one text are not over each other either.
bool IsCopyOf(const UILabel& a, const UILabel& b) {
  const Transform* parent = a.transform()->parent();
  if (!parent || parent != b.transform()->parent() || a.printedText() != b.printedText()) return false;
  const std::string& na = a.sceneObject()->name();
  const std::string& nb = b.sceneObject()->name();
  const auto base = [](const std::string& n) { return n.substr(0, n.find('_')); };
  if (base(na) == nb || base(nb) == na) return true;
  if (base(na) != base(nb) || base(na) == na || base(nb) == nb) return false;
  const Transform* original = parent->Find(base(na));
  const UILabel* text = original ? original->sceneObject()->GetComponent<UILabel>() : nullptr;
  return text && text->printedText() == a.printedText();
}

// The screen rectangle of local-space points of `t`.
template <std::size_t N>
Rect ScreenRect(const UICamera& camera, const Transform& t, const std::array<Vector2, N>& local) {
  float xmin = 1e9f, ymin = 1e9f, xmax = -1e9f, ymax = -1e9f;
  for (const Vector2 p : local) {
    const Vector2 s = camera.WorldToScreen(t.TransformPoint({p.x, p.y, 0}));
    xmin = std::min(xmin, s.x);
    xmax = std::max(xmax, s.x);
    ymin = std::min(ymin, s.y);
    ymax = std::max(ymax, s.y);
  }
  return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

Rect Corners(const UICamera& camera, const Transform& t, const Rect& r) {
  return ScreenRect<4>(camera, t, {{{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}}});
}

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()), std::min(a.xMax(), b.xMax()),
                          std::min(a.yMax(), b.yMax()));
}

bool Empty(const Rect& r) { return r.width <= kSlack || r.height <= kSlack; }

// Whether the screen's edge, not a clip window's, cuts `full` where `shown` (its clipped part) ends.
bool CutByScreenEdge(const Rect& full, const Rect& shown, const Rect& screen) {
  return (full.xMin() < screen.xMin() - kSlack && shown.xMin() <= screen.xMin() + kSlack) ||
         (full.xMax() > screen.xMax() + kSlack && shown.xMax() >= screen.xMax() - kSlack) ||
         (full.yMin() < screen.yMin() - kSlack && shown.yMin() <= screen.yMin() + kSlack) ||
         (full.yMax() > screen.yMax() + kSlack && shown.yMax() >= screen.yMax() - kSlack);
}

// The part of `rect` left inside the clip regions of the panels above `object`.
Rect Clipped(const UICamera& camera, const SceneObject& object, Rect rect) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    const UIPanel* panel = t->sceneObject()->GetComponent<UIPanel>();
    if (panel && panel->hasClipping()) rect = Intersect(rect, Corners(camera, *t, panel->localClipRect()));
  }
  return rect;
}

// Where the label's glyphs are drawn, in screen pixels; none for an empty text.
std::optional<Rect> PrintedRect(const UICamera& camera, const UILabel& label) {
  if (label.glyphs().empty()) return std::nullopt;
  const float size = static_cast<float>(label.finalFontSize());
  float xmin = 1e9f, ymin = 1e9f, xmax = -1e9f, ymax = -1e9f;
  for (const PrintedGlyph& g : label.glyphs()) {
    if (g.ch == U' ') continue;
    xmin = std::min(xmin, g.origin.x);
    xmax = std::max(xmax, g.origin.x + g.advance);
    // Cap height over the baseline; descenders are left out so stacked lines do not touch.
    ymin = std::min(ymin, g.origin.y);
    ymax = std::max(ymax, g.origin.y + size * 0.7f);
  }
  if (xmax <= xmin) return std::nullopt;
  return Clipped(camera, *label.sceneObject(), Corners(camera, *label.transform(), Rect::MinMaxRect(xmin, ymin, xmax, ymax)));
}

Rect ScreenBounds() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool Inside(const Rect& r, const Rect& screen) {
  return r.xMin() >= screen.xMin() - kSlack && r.xMax() <= screen.xMax() + kSlack && r.yMin() >= screen.yMin() - kSlack &&
         r.yMax() <= screen.yMax() + kSlack;
}

// A backdrop or an edge bar runs past both edges of one side to the other on purpose.
bool Spans(const Rect& r, const Rect& screen) {
  return (r.xMin() <= screen.xMin() + kSlack && r.xMax() >= screen.xMax() - kSlack) ||
         (r.yMin() <= screen.yMin() + kSlack && r.yMax() >= screen.yMax() - kSlack);
}

bool Shows(const SceneObject& object) { return object.activeInHierarchy(); }

// A list's cells take their taps through a touch box alone, under the list's clip window.
bool InClipWindow(const SceneObject& object) {
  for (const Transform* t = object.transform()->parent(); t; t = t->parent()) {
    const UIPanel* panel = t->sceneObject()->GetComponent<UIPanel>();
    if (panel && panel->hasClipping()) return true;
  }
  return false;
}

bool HasPicture(const SceneObject& object) {
  for (const UISprite* s : object.GetComponentsInChildren<UISprite>()) {
    if (s->isVisible() && s->isValid()) return true;
  }
  for (const UITexture* t : object.GetComponentsInChildren<UITexture>()) {
    if (t->isVisible() && !t->texturePath.empty()) return true;
  }
  return false;
}

bool HasCaption(const SceneObject& object) {
  for (const UILabel* l : object.GetComponentsInChildren<UILabel>()) {
    if (l->isVisible() && !l->glyphs().empty()) return true;
  }
  return false;
}

class Linter {
 public:
  Linter(const SceneObject& screen, const LintOptions& options)
      : screen_(screen), options_(options), camera_(UICamera::FindFor(screen)) {}

  std::vector<LintFinding> Run() {
    // Controls first: a control cut by the edge is found once, not again for its picture and caption.
    std::vector<LintFinding> controls;
    if (camera_) {
      Controls();
      controls.swap(findings_);
    }
    Labels();
    Sprites();
    findings_.insert(findings_.end(), std::make_move_iterator(controls.begin()), std::make_move_iterator(controls.end()));
    return std::move(findings_);
  }

 private:
  void Add(LintKind kind, const SceneObject& object, std::string detail) {
    findings_.push_back({kind, PathOf(object, screen_), std::move(detail)});
  }

  void Labels() {
    struct Printed {
      const UILabel* label;
      Rect rect;
    };
    std::vector<Printed> printed;
    for (const UILabel* label : screen_.GetComponentsInChildren<UILabel>()) {
      if (!label->isVisible()) continue;
      const std::string text = label->printedText();
      if (LooksLikeMissingText(text)) Add(LintKind::MissingText, *label->sceneObject(), "'" + text + "'");
      if (!camera_) continue;
      const auto rect = PrintedRect(*camera_, *label);
      if (!rect || Empty(*rect)) continue;
      printed.push_back({label, *rect});
      CheckEdge(*label->sceneObject(), *rect, "'" + text + "'");
    }
    for (std::size_t i = 0; i < printed.size(); ++i) {
      for (std::size_t j = i + 1; j < printed.size(); ++j) {
        if (Empty(Intersect(printed[i].rect, printed[j].rect))) continue;
        if (IsCopyOf(*printed[i].label, *printed[j].label)) continue;
        Add(LintKind::OverlappingLabels, *printed[i].label->sceneObject(),
            "'" + printed[i].label->printedText() + "' over '" + printed[j].label->printedText() + "' (" +
                PathOf(*printed[j].label->sceneObject(), screen_) + ")");
      }
    }
  }

  bool IsCover(const SceneObject& object) const { return options_.isCover && options_.isCover(object); }

  bool InScrolledView(const SceneObject& object) const {
    if (!options_.isScrolled) return false;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
      if (options_.isScrolled(*t->sceneObject())) return true;
    }
    return false;
  }

  // A list's cells are cut by their window as they scroll; those the screen's edge cuts are
  // counted as controls, once with what they show.
  void CheckEdge(const SceneObject& object, const Rect& shown, const std::string& what) {
    const Rect screen = ScreenBounds();
    if (InClipWindow(object) || Inside(shown, screen) || InScrolledView(object)) return;
    const auto under = [&object](const SceneObject* control) { return object.transform()->IsChildOf(*control->transform()); };
    if (std::any_of(cutControls_.begin(), cutControls_.end(), under)) return;
    Add(LintKind::CutByEdge, object, what);
  }

  void Sprites() {
    for (const UISprite* sprite : screen_.GetComponentsInChildren<UISprite>()) {
      if (!sprite->isVisible()) continue;
      if (camera_ && sprite->isValid()) {
        const Rect drawn = Corners(*camera_, *sprite->transform(), sprite->localRect());
        if (!Empty(drawn) && !Spans(drawn, ScreenBounds()) && !IsCover(*sprite->sceneObject())) {
          CheckEdge(*sprite->sceneObject(), drawn, "'" + sprite->spriteName() + "'");
        }
      }
      if (sprite->isValid()) continue;
      if (!sprite->atlas()) Add(LintKind::MissingPicture, *sprite->sceneObject(), "no atlas for '" + sprite->spriteName() + "'");
      else Add(LintKind::MissingPicture, *sprite->sceneObject(), "'" + sprite->spriteName() + "' not in its atlas");
    }
  }

  void Controls() {
    const Rect screen = ScreenBounds();
    for (const UIBoxCollider* box : screen_.GetComponentsInChildren<UIBoxCollider>()) {
      const SceneObject& object = *box->sceneObject();
      const UIButton* button = object.GetComponent<UIButton>();
      const bool control = (button && button->enabled()) || (options_.isControl && options_.isControl(object)) ||
                           (!button && InClipWindow(object));
      if (!control || !box->enabled()) continue;
      if (const Widget* w = object.GetComponent<Widget>(); w && !w->isVisible()) continue;
      const Rect full = Corners(*camera_, *object.transform(), box->localRect());
      const Rect shown = Clipped(*camera_, object, full);
      if (Empty(shown)) continue;  // scrolled out of its list
      const Rect inside = Intersect(shown, screen);
      // A tap-anywhere area is its screen's background: drawn by the rest, under the rest.
      if (inside.width * inside.height >= kTapAnywhere * screen.width * screen.height) continue;
      if (!HasPicture(object) && !HasCaption(object)) Add(LintKind::BareButton, object, "neither caption nor picture");
      // A cell cut by the screen's edge is out of reach; one its window cuts at rest looks broken.
      if (inside.width + kSlack < shown.width || inside.height + kSlack < shown.height ||
          CutByScreenEdge(full, inside, screen)) {
        Add(LintKind::OffScreen, object, "reaches past the screen's edge");
        cutControls_.push_back(&object);
      } else if (shown.width < (1 - kListCut) * full.width || shown.height < (1 - kListCut) * full.height) {
        Add(LintKind::CutByList, object,
            "its list's window shows " + Pixels(shown) + " of its " + Pixels(full) + " pixels");
      }
      if (Empty(inside)) continue;
      const SceneObject* hit = camera_->Raycast(inside.center());
      if (hit != &object && !(hit && (hit->transform()->IsChildOf(*object.transform()) || IsCover(*hit)))) {
        Add(LintKind::Covered, object, hit ? "under " + FullPath(*hit) : "takes no taps at its centre");
      }
    }
  }

  const SceneObject& screen_;
  const LintOptions& options_;
  const UICamera* camera_;
  std::vector<LintFinding> findings_;
  std::vector<const SceneObject*> cutControls_;
};

const char* KindName(LintKind kind) {
  switch (kind) {
    case LintKind::MissingText: return "missing text";
    case LintKind::MissingPicture: return "missing picture";
    case LintKind::OverlappingLabels: return "overlapping labels";
    case LintKind::OffScreen: return "off screen";
    case LintKind::Covered: return "covered control";
    case LintKind::BareButton: return "bare button";
    case LintKind::CutByEdge: return "cut by the screen's edge";
    case LintKind::CutByList: return "cut by its list";
  }
  return "?";
}

}  // namespace

bool LooksLikeMissingText(const std::string& printed) {
  for (std::size_t at = printed.find("E:"); at != std::string::npos; at = printed.find("E:", at + 1)) {
    if (at == 0 || !std::isalnum(static_cast<unsigned char>(printed[at - 1]))) return true;
  }
  return IsBareId(printed);
}

std::vector<LintFinding> LintScreen(const SceneObject& screen, const LintOptions& options) {
  if (!Shows(screen)) return {};
  return Linter(screen, options).Run();
}

std::string Describe(const LintFinding& finding) {
  return std::string(KindName(finding.kind)) + " " + finding.path + ": " + finding.detail;
}

}  // namespace hm
