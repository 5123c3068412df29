#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// Where the controls of a page or window stand, as plain data: the desktop
// views place their widgets from it, the browser page lays out its elements
// from it, and the tests check both against it. Nothing here needs Qt.
namespace gaspipe::layout {

// What stands at a place; the views map each kind to their own control.
enum class Kind {
  Window,        // a top-level window; its place is on the screen, frame included
  Page,          // a white panel laid over the tab control
  Group,         // a group box with a caption
  Label,         // a caption that keeps its size and wraps at word boundaries
  SizingLabel,   // a caption that sizes itself to its one-line text
  NumberField,   // a single-line field that accepts only number text
  TextField,     // a single-line read-only field
  ResultField,   // a read-only coloured-text field, first line in view
  DropDownList,  // a list without typing
  TextBox,       // a multi-line wrapped text box with a vertical scroll bar
  PushButton,    // a standard push button
  FlatButton,    // a flat push button drawn by the program
  ProgressBar,   // the report progress bar
  TabControl,    // the tab control that selects the page on top
  MenuBar,       // the owner-drawn menu bar
  CheckBox,      // a check box with its caption
  PaintBox,      // a drawing surface with an off-screen picture
};

// One control: its name (the widget's object name and the element's id), the
// name of the control it lies in (empty for the outermost one), its place in
// that parent's client area, its hint and, for the controls whose caption
// never changes, that caption. Texts are UTF-8.
struct Control {
  std::string_view id;
  std::string_view parent;
  Kind kind;
  int left;
  int top;
  int width;
  int height;
  std::string_view hint = {};
  std::string_view caption = {};
  // Point size of the text where it is not the window's 8 pt, and its weight.
  double pointSize = 8;
  bool bold = false;

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
};

// Two sibling controls that are laid out to overlap: `upper` is stacked above
// `lower`, and neither shows text where the other shows its own. Captions have
// no face of their own, so a caption over a field hides none of it.
// `coveredText` is the end of the lower caption that the upper one is laid
// over to replace; empty when nothing of the lower one's text is replaced.
struct Overlap {
  std::string_view upper;
  std::string_view lower;
  std::string_view coveredText = {};
};

// A control's hint appears this long after the mouse comes to rest on it, and
// is hidden again after the second time.
inline constexpr int kHintShowDelayMs = 500;
inline constexpr int kHintVisibleMs = 5000;

// Controls the keyboard focus stops at, when enabled.
constexpr bool takesFocus(Kind kind) {
  switch (kind) {
    case Kind::NumberField:
    case Kind::TextField:
    case Kind::ResultField:
    case Kind::DropDownList:
    case Kind::TextBox:
    case Kind::PushButton:
    case Kind::FlatButton:
    case Kind::TabControl:
    case Kind::CheckBox:
      return true;
    default:
      return false;
  }
}

constexpr bool overlaps(const Control& a, const Control& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

constexpr bool contains(const Control& outer, const Control& inner) {
  return inner.left >= 0 && inner.top >= 0 && inner.right() <= outer.width && inner.bottom() <= outer.height;
}

// Where the control with this id stands in its table, or -1. The checks below
// work with positions, not addresses: GCC does not evaluate a comparison of
// addresses at compile time in a build with sanitizers.
template <typename Controls>
constexpr std::ptrdiff_t indexOf(const Controls& controls, std::string_view id) {
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    if (controls[i].id == id) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// The place of a control in the coordinates of the outermost control of its
// table (the page or window), found by walking up its parents.
struct Point {
  int x;
  int y;
};
template <typename Controls>
constexpr Point placeInTable(const Controls& controls, const Control& control) {
  Point at{control.left, control.top};
  for (std::ptrdiff_t parent = indexOf(controls, control.parent);
       parent >= 0 && !controls[parent].parent.empty(); parent = indexOf(controls, controls[parent].parent)) {
    at.x += controls[parent].left;
    at.y += controls[parent].top;
  }
  return at;
}

// Reading order of the controls that take the focus, as they stand in the
// table: two controls whose rows (vertical extents in the table's
// coordinates) overlap are read left to right, otherwise top to bottom. The
// tables list their controls in that order, and the views hand the focus on
// in the order of the table.
template <typename Controls>
constexpr bool focusInReadingOrder(const Controls& controls) {
  std::ptrdiff_t previous = -1;
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    const Control& control = controls[i];
    if (!takesFocus(control.kind)) continue;
    if (previous >= 0) {
      const Control& before = controls[previous];
      const Point a = placeInTable(controls, before);
      const Point b = placeInTable(controls, control);
      const bool sameRow = a.y < b.y + control.height && b.y < a.y + before.height;
      if (sameRow ? !(a.x < b.x) : !(a.y < b.y)) return false;
    }
    previous = static_cast<std::ptrdiff_t>(i);
  }
  return true;
}

// Every control lies inside its parent, and every parent is listed.
template <typename Controls>
constexpr bool insideParents(const Controls& controls) {
  for (const Control& control : controls) {
    if (control.parent.empty()) continue;
    const std::ptrdiff_t parent = indexOf(controls, control.parent);
    if (parent < 0 || !contains(controls[parent], control)) return false;
  }
  return true;
}

// Every two siblings that overlap are one of the listed overlaps, and every
// listed overlap names two siblings that do overlap.
template <typename Controls, typename Overlaps>
constexpr bool overlapsAreMeant(const Controls& controls, const Overlaps& meant) {
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    for (std::size_t j = 0; j < std::size(controls); ++j) {
      const Control& a = controls[i];
      const Control& b = controls[j];
      if (i == j || a.parent != b.parent || a.parent.empty() || !overlaps(a, b)) continue;
      bool listed = false;
      for (const Overlap& overlap : meant) {
        listed = listed || (overlap.upper == a.id && overlap.lower == b.id) ||
                 (overlap.upper == b.id && overlap.lower == a.id);
      }
      if (!listed) return false;
    }
  }
  for (const Overlap& overlap : meant) {
    const std::ptrdiff_t upper = indexOf(controls, overlap.upper);
    const std::ptrdiff_t lower = indexOf(controls, overlap.lower);
    if (upper < 0 || lower < 0 || controls[upper].parent != controls[lower].parent ||
        !overlaps(controls[upper], controls[lower])) {
      return false;
    }
  }
  return true;
}

template <typename Controls>
constexpr bool idsAreUnique(const Controls& controls) {
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    for (std::size_t j = 0; j < std::size(controls); ++j) {
      if (i != j && controls[i].id == controls[j].id) return false;
    }
  }
  return true;
}

}  // namespace gaspipe::layout
