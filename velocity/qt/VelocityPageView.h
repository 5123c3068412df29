#pragma once

#include <QWidget>

#include "ui/ControlLayout.h"
#include "velocity/VelocityPage.h"

class QGroupBox;

namespace gaspipe {

// The velocity page in the window: the input group, the help box and the
// result group with the print button and the report progress bar, each at
// its pixel place. It drives the report run's timer with a QTimer. The page
// must outlive the view.
class VelocityPageView : public QWidget {
  Q_OBJECT

public:
  VelocityPageView(VelocityPage& page, QWidget* parent = nullptr);
  ~VelocityPageView() override;

  // The controls the focus goes through, in reading order.
  QList<QWidget*> focusOrder();

  VelocityPage& page() const { return m_page; }

private:
  QGroupBox* makeGroup(const layout::Control& control);
  void buildHelpBox();

  VelocityPage& m_page;
};

}  // namespace gaspipe
