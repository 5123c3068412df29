#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"
#include "report/ReportSection.h"
#include "resources/Resources.h"
#include "ui/PlatformServices.h"
#include "ui/SystemSteadyClock.h"
#include "ui/ThrottledShellOpener.h"
#include "ui/TickTimer.h"

namespace gaspipe::report {

// One report run: over four phases of 30 ticks of its own 1 ms timer it reads
// the thirty report sources (phase 0), makes the keys "[1]" ... "[30]"
// (phase 1), replaces each key of the template by its source text, moves the
// progress bar and at the last tick writes and opens "Отчет.doc" (phase 2),
// and then idles (phase 3). The window stays responsive between the ticks.
// Reports finished in quick succession open the viewer once: not again while
// it was launched for the file less than a second ago.
class ReportRun {
public:
  static constexpr int kSourceCount = 30;
  static constexpr int kTicksPerPhase = 30;
  static constexpr int kPhaseCount = 4;
  static constexpr int kTimerIntervalMs = 1;

  // An empty source, or one that answers with the unconnected value, is not
  // connected: its text is its own number.
  using Source = std::function<Value()>;

  // templateText is Windows-1251 with CR LF line ends.
  explicit ReportRun(const PlatformServices& services,
                     std::string_view templateText = resources::reportTemplate());

  // Back to no run started and nothing written; the sources stay.
  void reset();

  void setSource(int index, Source source);
  // A section to add after the signature, read when a run starts; a run whose
  // section is empty writes the template's document alone.
  using Section = std::function<std::vector<SectionLine>()>;
  void setSection(Section section) { m_section = std::move(section); }

  // Starts a run. A request while a run is in progress is ignored (returns
  // false): emptying the lists under a run that goes on would mix two reports.
  bool start();
  bool isRunning() const { return m_running; }
  // Ticks the timer until the run is over, for the command line and tests.
  void runToEnd();

  TickTimer& timer() { return m_timer; }
  int phase() const { return m_phase; }

  // Position for the report progress bar, sent at every tick of phase 2.
  std::function<void(const Value& position)> onProgress;

  const std::vector<Text>& values() const { return m_values; }
  const std::vector<Text>& keys() const { return m_keys; }
  const std::vector<Text>& documentLines() const { return m_documentLines; }
  const std::vector<Text>& outputList() const { return m_outputList; }
  // Whether the last run got its file written (false before any run).
  bool reportWritten() const { return m_reportWritten; }
  // The full path of the report file the last run wrote or tried to write.
  const std::string& reportPath() const { return m_reportPath; }

private:
  void tick();
  Text sourceText(int index) const;
  void replaceKey(int k);
  void saveAndOpen();

  PlatformServices m_services;
  SystemSteadyClock m_systemSteadyClock;  // when the services bring none
  ThrottledShellOpener m_viewer;
  std::string_view m_template;
  std::array<Source, kSourceCount> m_sources;
  Section m_section;
  TickTimer m_timer{kTimerIntervalMs};
  int m_phase;
  int m_tick;
  bool m_running;
  std::vector<Text> m_values;
  std::vector<Text> m_keys;
  std::vector<Text> m_documentLines;
  std::vector<Text> m_outputList;
  bool m_reportWritten;
  std::string m_reportPath;
};

}  // namespace gaspipe::report
