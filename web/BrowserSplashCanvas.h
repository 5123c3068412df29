#pragma once

#include "shell/SplashCanvas.h"

namespace gaspipe::web {

// The splash picture on the page's canvas "splashCanvas": the page keeps it
// above everything and lets the black background show through.
class BrowserSplashCanvas : public SplashCanvas {
public:
  int lineWidth(const Text& line) override;
  void clear() override;
  void drawLetter(const Text& letter, int sizePt, int left, int top) override;
  void drawLine(const Text& line, int left, int top) override;
  void copyToScreen() override;
};

}  // namespace gaspipe::web
