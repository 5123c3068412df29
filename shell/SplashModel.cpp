#include "shell/SplashModel.h"

#include <utility>

#include "engine/Cp1251.h"

namespace gaspipe {

SplashModel::SplashModel() : SplashModel(toCp1251("Ворнекс")) {}

SplashModel::SplashModel(Text title)
    : m_title(std::move(title)), m_endCount(static_cast<int>(m_title.size())) {
  m_timer.onTick = [this] { tick(); };
  reset();
}

void SplashModel::reset() {
  m_timer.stop();
  m_line.clear();
  m_letter.clear();
  m_index = -1;
  m_letterSize = kLargestSize;
  m_letterLeft = kTextLeft;
  m_ticksInRun = 0;
  m_hidden = false;
  m_finished = false;
}

void SplashModel::input(int index, const Value&) {
  if (static_cast<SplashInput>(index) == SplashInput::Advance) advance();
}

void SplashModel::advance() {
  const int index = ++m_index;
  if (index >= 0 && index < static_cast<int>(m_title.size())) {
    m_letter = m_title.substr(static_cast<std::size_t>(index), 1);
    if (m_letter == " ") {
      // A blank is typed at once, without a run of the timer.
      land();
    } else {
      // Measured once, before the run: the line does not hold the letter yet.
      const int width = (m_canvas && !m_line.empty()) ? m_canvas->lineWidth(m_line) : 0;
      m_letterLeft = kTextLeft + width;
      m_ticksInRun = 0;
      m_timer.start();
    }
  }
  // Compared with the index of this call: after a blank the nested advance has
  // already finished the title with its own index.
  if (index == m_endCount) {
    m_hidden = true;
    m_finished = true;
    if (onHide) onHide();
    emitOutput(SplashOutput::Finished, Value());
  }
}

void SplashModel::tick() {
  if (m_canvas) m_canvas->clear();
  m_letterSize -= kSizeStep;
  if (m_letterSize < kSmallestSize) m_letterSize = kLargestSize;
  if (m_canvas) {
    m_canvas->drawLetter(m_letter, m_letterSize, m_letterLeft, kTextTop);
    m_canvas->drawLine(m_line, kTextLeft, kTextTop);
    m_canvas->copyToScreen();
  }
  if (++m_ticksInRun == kTicksPerLetter) {
    m_timer.stop();
    land();
  }
}

void SplashModel::land() {
  m_line += m_letter;
  if (m_canvas) {
    // Over the last picture, not cleared: the letter's final size stays under it.
    m_canvas->drawLine(m_line, kTextLeft, kTextTop);
    m_canvas->copyToScreen();
  }
  // The next letter's first tick wraps this to the largest size.
  m_letterSize = kSmallestSize;
  advance();
}

}  // namespace gaspipe
