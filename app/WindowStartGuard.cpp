#include "app/WindowStartGuard.h"

#include <cstdio>
#include <cstdlib>

#include "app/StartFailure.h"

namespace gaspipe {

namespace {

struct HeldMessage {
  QtMsgType type;
  QString message;
};

std::vector<HeldMessage>& heldMessages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

}  // namespace

WindowStartGuard::WindowStartGuard() : m_previous(qInstallMessageHandler(&WindowStartGuard::hold)) {}

WindowStartGuard::~WindowStartGuard() { started(); }

void WindowStartGuard::started() {
  if (!m_active) return;
  m_active = false;
  qInstallMessageHandler(m_previous);
  for (const HeldMessage& held : heldMessages()) {
    QMessageLogContext context;
    qt_message_output(held.type, context, held.message);
  }
  heldMessages().clear();
}

void WindowStartGuard::hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages().push_back({type, message});
    return;
  }
  // The first thing the toolkit complained of names the display or plugin
  // that failed ("could not connect to display :9"); its first line is enough.
  const QString& first = heldMessages().empty() ? message : heldMessages().front().message;
  const std::string reason = first.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
  const std::string line = noWindowMessage(reason);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  // Returning would let the toolkit abort the program.
  std::_Exit(kNoWindowStatus);
}

}  // namespace gaspipe
