#pragma once

#include <functional>
#include <vector>

#include "engine/Value.h"
#include "ui/Colours.h"

namespace gaspipe {

// A read-only multi-line result field of which only the first line is in
// view. Starts with the text "0".
class ColouredTextField {
public:
  struct Line {
    Text text;
    ColourValue colour = kBlack;

    bool operator==(const Line&) const = default;
  };

  ColouredTextField();
  // Back to the single line "0", enabled and without a hint, as built.
  void reset();

  // Replaces the text by the value's text T and inserts T and a line break at
  // the start in the given colour; returns T.
  Text highlightedDisplay(const Value& value, ColourValue colour);
  // Inserts the value's text at the start in the colour, followed by a line
  // break unless the field is empty.
  void pushValue(const Value& value, ColourValue colour = kBlack);
  // Empties the field, its earlier values and its hint: the latest
  // calculation produced no value for it.
  void clear();

  const std::vector<Line>& lines() const { return m_lines; }
  const Text& firstLine() const;
  ColourValue firstLineColour() const;
  // The whole plain text, lines separated by CR LF.
  Text plainText() const;

  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled);

  // A tooltip the field's values call for; empty leaves the view's own hint.
  const Text& hint() const { return m_hint; }
  void setHint(const Text& hint);

  std::function<void()> onDisplayChanged;
  std::function<void()> onHintChanged;

private:
  void restart();

  std::vector<Line> m_lines;
  bool m_enabled;
  Text m_hint;
};

}  // namespace gaspipe
