#pragma once

#include <QWidget>

#include "ui/ProgressBar.h"

namespace gaspipe {

// The report progress bar: white, and from the left edge to
// position * width / maximum a horizontal gradient from the inactive caption
// text colour to sky blue. The model must outlive the widget.
class ProgressBarWidget : public QWidget {
  Q_OBJECT

public:
  explicit ProgressBarWidget(ProgressBar& model, QWidget* parent = nullptr);
  ~ProgressBarWidget() override;

  ProgressBar& model() const { return m_model; }
  // Width of the filled part at the current size and position.
  int filledWidth() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  ProgressBar& m_model;
};

}  // namespace gaspipe
