#pragma once

#include <QString>
#include <QWidget>

#include "engine/Value.h"

namespace gaspipe {

// The tooltip of a field whose model may call for a hint of its own: the
// model's hint while it has one, the tooltip the view gave otherwise.
class ModelHint {
public:
  void show(QWidget& widget, const Text& hint);

private:
  QString m_viewToolTip;
  bool m_showsModelHint = false;
};

}  // namespace gaspipe
