#pragma once

#include <QApplication>
#include <QProxyStyle>

#include "ui/ControlLayout.h"

namespace gaspipe {

// Hints appear and go at the layout's hint timings (half a second after the
// mouse comes to rest, hidden after five seconds). Qt takes the first delay from the style and the second from the
// call that shows the hint, so this is a style wrapper that also watches the
// application's hint requests.
class ToolTipTiming : public QProxyStyle {
  Q_OBJECT

public:
  static constexpr int kShowDelayMs = layout::kHintShowDelayMs;
  static constexpr int kVisibleMs = layout::kHintVisibleMs;

  // baseStyleKey names the style to wrap, as QStyleFactory knows it; empty
  // for the desktop's own style.
  explicit ToolTipTiming(const QString& baseStyleKey);

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool m_fontSet = false;
};

// Called once by the program at start: the hint timing for the whole
// application, and the hint font once the first hint is asked for.
void setUpToolTips(QApplication& application);

}  // namespace gaspipe
