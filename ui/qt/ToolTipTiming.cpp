#include "ui/qt/ToolTipTiming.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "ui/qt/ProgramFonts.h"

namespace gaspipe {

ToolTipTiming::ToolTipTiming(const QString& baseStyleKey) : QProxyStyle(baseStyleKey) {}

int ToolTipTiming::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kShowDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool ToolTipTiming::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  // The hint font is looked for when the first hint is asked for, not at
  // start, where the window waits for nothing it does not show.
  if (!m_fontSet) {
    m_fontSet = true;
    QToolTip::setFont(toolTipFont());
  }
  auto* widget = static_cast<QWidget*>(watched);
  // A widget without a hint of its own passes the request on to its parent
  // (or answers it itself, as item views do).
  if (widget->toolTip().isEmpty()) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kVisibleMs);
  return true;
}

void setUpToolTips(QApplication& application) {
  // No key: the proxy builds the desktop's style itself, once.
  auto* timing = new ToolTipTiming(QString());
  QApplication::setStyle(timing);  // the application takes ownership
  application.installEventFilter(timing);
}

}  // namespace gaspipe
