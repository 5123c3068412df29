#pragma once

#include <QWidget>

#include "ui/ControlLayout.h"
#include "velocity/VelocityPage.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace gaspipe {

class ColouredTextWidget;
class LabelWidget;
class NumberFieldWidget;
class ProgressBarWidget;
class QtTimerDriver;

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
  LabelWidget* addLabel(Label& label, QWidget* parent, const layout::Control& control);
  NumberFieldWidget* addNumberField(NumberField& field, QWidget* parent, const layout::Control& control);
  ColouredTextWidget* addResultField(ColouredTextField& field, QWidget* parent, const layout::Control& control);
  void buildInputGroup();
  void buildHelpBox();
  void buildResultGroup();

  VelocityPage& m_page;
  QtTimerDriver* m_reportTimer = nullptr;
};

}  // namespace gaspipe
