#pragma once

#include "engine/Value.h"

namespace gaspipe {

// The splash window's off-screen picture and the font measure it is drawn
// with. Texts are Windows-1251; positions are the left and top of the text.
class SplashCanvas {
public:
  virtual ~SplashCanvas() = default;
  // Width in pixels of the typed line in the line's font ("Arial" 18 pt).
  virtual int lineWidth(const Text& line) = 0;
  // Fills the picture with black, the see-through colour.
  virtual void clear() = 0;
  // "Arial" at sizePt points, navy, transparent background.
  virtual void drawLetter(const Text& letter, int sizePt, int left, int top) = 0;
  // "Arial" 18 pt, navy, transparent background.
  virtual void drawLine(const Text& line, int left, int top) = 0;
  // Copies the picture to the screen.
  virtual void copyToScreen() = 0;
};

}  // namespace gaspipe
