#pragma once
// A look over an open screen's widget tree for what a player would see broken at once: a text that
// is a missing-text marker ("E:...") or a bare id, a sprite without its atlas or picture, two texts
// drawn over each other, a control off the screen or under another control that takes its taps,
// a text or picture cut by the screen's edge, a button with neither caption nor picture, and a list
// cell its list's window cuts as the screen opens (a list at rest ends between cells; what does
// not fit lies wholly past the window, to scroll in). Only what is shown counts (active and
// visible); controls scrolled out of their panel's clip region are left out.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/Rect.h"

namespace hm {

class SceneObject;

enum class LintKind { MissingText, MissingPicture, OverlappingLabels, OffScreen, Covered, BareButton, CutByEdge, CutByList };

struct LintFinding {
  LintKind kind;
  std::string path;    // the object's path from the screen's root
  std::string detail;  // the text, sprite or other object concerned
};

// "E:" at the start or after a separator, or a lone identifier such as "icon_gold" or "txt_title".
bool LooksLikeMissingText(const std::string& printed);

struct LintOptions {
  // What else takes taps as a control besides objects with a UIButton (a game's own tap targets).
  std::function<bool(const SceneObject&)> isControl;
  // What is laid over the screen on purpose to hold its taps (a tutorial's darkening): its sheets
  // may run past the edges, and a control under it is held, not covered.
  std::function<bool(const SceneObject&)> isCover;
  // A view the player drags about with no clip window of its own (a map larger than the screen):
  // what the edge cuts of it is scrolled there, as a list's cells are.
  std::function<bool(const SceneObject&)> isScrolled;
};

// The findings on `screen` and everything below it, in tree order.
std::vector<LintFinding> LintScreen(const SceneObject& screen, const LintOptions& options = {});

// One line: "<kind> <path>: <detail>".
std::string Describe(const LintFinding& finding);

}  // namespace hm
