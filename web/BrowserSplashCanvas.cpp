/*
 * Draws the splash through page scripts on the canvas with id "splashCanvas". Text is converted
 * from Windows-1251 to UTF-8 and drawn into a hidden canvas of the same size. It appears only when
 * copyToScreen copies that canvas over the visible one. Each script does nothing when the canvas
 * element is missing, and clear and copyToScreen also do nothing before the first draw has made
 * the hidden canvas.
 */
#include "web/BrowserSplashCanvas.h"

#include <emscripten.h>

#include "engine/Cp1251.h"

namespace gaspipe::web {

namespace {

// The picture is drawn off screen and copied to the visible canvas on repaint,
// as the desktop's paint box does. Points are 4/3 pixels.
EM_JS(void, splashDraw, (const char* text, int sizePt, int left, int top), {
  const screen = document.getElementById("splashCanvas");
  if (!screen) return;
  if (!screen.picture) {
    // The hidden canvas is made on the first draw, even for empty text, and keeps the size the
    // visible canvas had at that moment.
    screen.picture = document.createElement("canvas");
    screen.picture.width = screen.width;
    screen.picture.height = screen.height;
  }
  const context = screen.picture.getContext("2d");
  const content = UTF8ToString(text);
  if (content.length === 0) return;
  context.font = (sizePt * 4 / 3) + "px Arial, 'Liberation Sans', Arimo, sans-serif";
  context.fillStyle = "rgb(0, 0, 128)";
  context.textBaseline = "top";
  context.fillText(content, left, top);
});

EM_JS(void, splashClear, (), {
  const screen = document.getElementById("splashCanvas");
  if (screen && screen.picture) screen.picture.getContext("2d").clearRect(0, 0, screen.width, screen.height);
});

EM_JS(void, splashRepaint, (), {
  const screen = document.getElementById("splashCanvas");
  if (!screen || !screen.picture) return;
  const context = screen.getContext("2d");
  context.clearRect(0, 0, screen.width, screen.height);
  context.drawImage(screen.picture, 0, 0);
});

// Measures at 24 px, which is the 18-point line size at 4/3 pixels a point, so lineWidth matches
// drawLine's text; it gives 0 without the canvas.
EM_JS(int, splashMeasure, (const char* text), {
  const screen = document.getElementById("splashCanvas");
  if (!screen) return 0;
  const context = screen.getContext("2d");
  context.font = "24px Arial, 'Liberation Sans', Arimo, sans-serif";
  return Math.round(context.measureText(UTF8ToString(text)).width);
});

constexpr int kLinePointSize = 18;

}  // namespace

int BrowserSplashCanvas::lineWidth(const Text& line) { return splashMeasure(fromCp1251(line).c_str()); }

void BrowserSplashCanvas::clear() { splashClear(); }

// The letter's own size is passed through, so 12 points is drawn at 16 px.
void BrowserSplashCanvas::drawLetter(const Text& letter, int sizePt, int left, int top) {
  splashDraw(fromCp1251(letter).c_str(), sizePt, left, top);
}

void BrowserSplashCanvas::drawLine(const Text& line, int left, int top) {
  splashDraw(fromCp1251(line).c_str(), kLinePointSize, left, top);
}

void BrowserSplashCanvas::copyToScreen() { splashRepaint(); }

}  // namespace gaspipe::web
