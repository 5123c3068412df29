/*
 * Runs a report as a timer-paced state machine. start() loads the template into document lines and
 * splices in the optional section. After that, each timer tick does one step of the current phase,
 * indexed by the tick count. The timer is stopped and restarted between phases, and wrapping back
 * to phase 0 ends the run.
 */
#include "report/ReportRun.h"

#include <string>
#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "report/DocumentText.h"
#include "report/ReportFile.h"

namespace gaspipe::report {

// m_viewer is built from m_services and the fallback clock, so both must stay declared before
// m_viewer.
ReportRun::ReportRun(const PlatformServices& services, std::string_view templateText)
    : m_services(services),
      m_viewer(m_services.shell, m_services.steadyClock ? *m_services.steadyClock : m_systemSteadyClock),
      m_template(templateText) {
  m_timer.onTick = [this] { tick(); };
  reset();
}

void ReportRun::reset() {
  m_timer.stop();
  m_viewer.reset();
  m_phase = 0;
  m_tick = 0;
  m_running = false;
  m_values.clear();
  m_keys.clear();
  m_documentLines.clear();
  m_outputList.clear();
  m_reportWritten = false;
  m_reportPath.clear();
}

void ReportRun::setSource(int index, Source source) {
  if (index < 0 || index >= kSourceCount) return;
  m_sources[static_cast<std::size_t>(index)] = std::move(source);
}

bool ReportRun::start() {
  if (m_running) return false;
  m_values.clear();
  m_documentLines.clear();
  m_outputList.clear();
  m_reportWritten = false;
  m_phase = 0;
  m_tick = 0;
  m_running = true;
  m_timer.start();
  for (Text& line : splitLines(m_template)) m_documentLines.push_back(std::move(line));
  if (m_section) insertSection(m_documentLines, m_section());
  return true;
}

void ReportRun::runToEnd() {
  while (m_running) m_timer.tick();
}

void ReportRun::tick() {
  const int k = m_tick;
  switch (m_phase) {
    case 0:
      m_values.push_back(sourceText(k));
      break;
    case 1: {
      // Slots are made once; on every later run phase 1 overwrites them by index, for example k =
      // 0 gives "[1]" and k = 29 gives "[30]".
      if (m_keys.size() < kSourceCount) m_keys.resize(kSourceCount);
      Text key(1, '[');
      key += formatInteger(k + 1);
      key += ']';
      m_keys[static_cast<std::size_t>(k)] = std::move(key);
      break;
    }
    case 2:
      replaceKey(k);
      break;
    default:
      break;
  }
  // Thirty ticks give step indices 0 to 29, one for each source. Phase 3 does nothing for its
  // thirty ticks, and then (3 + 1) % 4 = 0 ends the run.
  if (++m_tick < kTicksPerPhase) return;

  m_tick = 0;
  m_timer.stop();
  m_phase = (m_phase + 1) % kPhaseCount;
  if (m_phase == 0)
    m_running = false;
  else
    m_timer.start();
}

Text ReportRun::sourceText(int index) const {
  const Source& source = m_sources[static_cast<std::size_t>(index)];
  if (source) {
    const Value value = source();
    if (!value.isUnconnected()) return value.toText();
  }
  // An empty or unconnected source yields its zero-based index, so source 4 reads "4" while its
  // key is "[5]".
  return formatInteger(index);
}

void ReportRun::replaceKey(int k) {
  const auto i = static_cast<std::size_t>(k);
  const Text& key = m_keys.at(i);
  const Text& value = m_values.at(i);
  const Text joined = joinLines(m_documentLines);
  // The whole document is joined, replaced and split again at every tick; an empty document is
  // left as it is.
  if (!joined.empty()) m_documentLines = splitLines(replaceAll(joined, key, value));
  if (onProgress) onProgress(Value::integer(k));
  // Only the last key's tick writes the file, with the whole document as a single output entry.
  if (k == kSourceCount - 1) {
    m_outputList.assign(1, joinLines(m_documentLines));
    saveAndOpen();
  }
}

void ReportRun::saveAndOpen() {
  m_reportPath = ReportFile::fullPath();
  // A missing FileWriter counts as a failed write, so reportWritten stays false and no viewer is
  // opened.
  m_reportWritten = m_services.files != nullptr && ReportFile::save(*m_services.files, m_outputList);
  if (!m_reportWritten) {
    // Opening whatever old file lies there would pass it off as the new report.
    if (m_services.messages)
      m_services.messages->show(toCp1251("Не удалось сохранить отчет в файл " + m_reportPath),
                                toCp1251("ОШИБКА!"), MessageIcon::None);
    return;
  }
  // Without a shell the caller wants the file only.
  if (!m_services.shell) return;
  if (!m_viewer.open(m_reportPath) && m_services.messages) {
    // The file is there all the same; the user needs to know where.
    m_services.messages->show(toCp1251("Отчет сохранен в файл " + m_reportPath +
                                       ", но программа для его просмотра не открылась."),
                              toCp1251("Отчет"), MessageIcon::None);
  }
}

}  // namespace gaspipe::report
