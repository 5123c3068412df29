#pragma once

#include <functional>

#include "engine/Value.h"
#include "shell/SplashCanvas.h"
#include "shell/WindowPorts.h"
#include "ui/Page.h"
#include "ui/TickTimer.h"

namespace gaspipe {

// The splash animation: the title is typed letter by letter, each letter
// shrinking from a large size into its place at the end of the line.
// SplashInput::Advance starts it; when the last letter has landed the window
// hides and SplashOutput::Finished is raised.
class SplashModel : public Page {
public:
  static constexpr int kTicksPerLetter = 50;
  static constexpr int kTimerPeriodMs = 1;
  static constexpr int kTextLeft = 50;
  static constexpr int kTextTop = 50;
  static constexpr int kSizeStep = 5;
  static constexpr int kSmallestSize = 5;
  static constexpr int kLargestSize = 255;

  // The title is "Ворнекс"; another title serves tests of blanks.
  SplashModel();
  explicit SplashModel(Text title);

  // Where the picture is drawn and the line measured; without one nothing is
  // drawn and the line counts as zero pixels wide.
  void setCanvas(SplashCanvas* canvas) { m_canvas = canvas; }
  // Back to not started: no letter shown, the timer stopped.
  void reset();

  using Page::input;
  void input(int index, const Value& value) override;

  const Text& title() const { return m_title; }
  int endCount() const { return m_endCount; }
  const Text& line() const { return m_line; }
  int index() const { return m_index; }
  const Text& currentLetter() const { return m_letter; }
  int letterSize() const { return m_letterSize; }
  int letterLeft() const { return m_letterLeft; }
  bool isHidden() const { return m_hidden; }
  bool isFinished() const { return m_finished; }
  // Started and not yet finished.
  bool isPlaying() const { return m_index >= 0 && !m_finished; }

  // The window drives it with a 1 ms QTimer; tests step it.
  TickTimer& timer() { return m_timer; }

  // The view closes (hides) the splash window for good.
  std::function<void()> onHide;

private:
  void advance();
  void tick();
  void land();

  const Text m_title;
  const int m_endCount;
  SplashCanvas* m_canvas = nullptr;
  TickTimer m_timer{kTimerPeriodMs};
  Text m_line;
  Text m_letter;
  int m_index;
  int m_letterSize;
  int m_letterLeft;
  int m_ticksInRun;
  bool m_hidden;
  bool m_finished;
};

}  // namespace gaspipe
