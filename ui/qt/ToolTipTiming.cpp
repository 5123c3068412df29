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
  auto* widget = static_cast<QWidget*>(watched);
  // A widget without a hint of its own passes the request on to its parent
  // (or answers it itself, as item views do).
  if (widget->toolTip().isEmpty()) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kVisibleMs);
  return true;
}

void setUpToolTips(QApplication& application) {
  auto* timing = new ToolTipTiming(application.style()->name());
  QApplication::setStyle(timing);  // the application takes ownership
  application.installEventFilter(timing);
  // After the style: a new style brings the desktop's fonts back.
  QToolTip::setFont(toolTipFont());
}

}  // namespace gaspipe
