#pragma once

#include "cli/CalcOptions.h"
#include "cli/CalcOutcome.h"
#include "shell/Program.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"
#include "ui/SystemClock.h"

namespace gaspipe::cli {

// Remembers where the report went and whether writing it worked.
class ReportFileRecorder : public FileWriter {
public:
  explicit ReportFileRecorder(FileWriter& files) : m_files(files) {}
  bool write(const std::string& path, std::string_view bytes) override;
  // Nothing attempted yet.
  void reset();

  bool attempted = false;
  bool written = false;
  std::string path;

private:
  FileWriter& m_files;
};

// One program and the services it runs on, for any number of calculations:
// each runs as on a freshly started program, exactly as a user's choices and
// clicks would, and collects what the window then shows. The program is built
// once and put back to its built state before every calculation after the
// first, which a batch of many sections needs to be fast.
class CalcSession {
public:
  // files writes the report when a calculation asks for it; shell, when
  // given, opens it.
  CalcSession(ShellOpener* shell, FileWriter& files);
  CalcSession(const CalcSession&) = delete;
  CalcSession& operator=(const CalcSession&) = delete;

  CalcOutcome run(const CalcOptions& options);

private:
  RecordingMessageService m_messages;
  MemorySettingValue m_splashSwitch;
  MemorySettingValue m_methodSwitch;
  MemorySettingValue m_trailSwitch;
  MemorySettingValue m_catalogueSwitch;
  SystemClock m_clock;
  ReportFileRecorder m_files;
  PlatformServices m_services;
  Program m_program;
  bool m_used = false;
};

}  // namespace gaspipe::cli
