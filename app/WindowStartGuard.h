#pragma once

#include <QtMessageHandler>
#include <QString>

#include <vector>

namespace gaspipe {

// Guards the start of the toolkit: a fatal message meanwhile (a display that
// does not answer, no platform plugin that loads) ends the program with one
// line on standard error and exit status 2 instead of an abort. The toolkit's
// other messages of the start are held back, and passed on once it started.
class WindowStartGuard {
public:
  WindowStartGuard();
  WindowStartGuard(const WindowStartGuard&) = delete;
  WindowStartGuard& operator=(const WindowStartGuard&) = delete;
  ~WindowStartGuard();

  // The toolkit has started: later messages take their usual way.
  void started();

private:
  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QtMessageHandler m_previous;
  bool m_active = true;
};

}  // namespace gaspipe
