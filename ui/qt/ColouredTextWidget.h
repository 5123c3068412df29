#pragma once

#include <QTextEdit>
#include <optional>
#include <vector>

#include "ui/ColouredTextField.h"
#include "ui/qt/ModelHint.h"

namespace gaspipe {

// A read-only text box without scroll bars showing a coloured-text field line
// by line, each line in its colour; at the fields' height only the first line
// is in view. A disabled field shows its text greyed. The model must outlive
// the widget.
class ColouredTextWidget : public QTextEdit {
  Q_OBJECT

public:
  explicit ColouredTextWidget(ColouredTextField& model, QWidget* parent = nullptr);
  ~ColouredTextWidget() override;

  ColouredTextField& model() const { return m_model; }

protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void showModel();
  void showHint();

  // What the document was last built from: resizes and palette changes that
  // change none of it leave the document as it is.
  struct Shown {
    std::vector<ColouredTextField::Line> lines;
    bool enabled = true;
    QRgb disabledText = 0;
    qreal lineHeight = 0;

    bool operator==(const Shown&) const = default;
  };

  ColouredTextField& m_model;
  std::optional<Shown> m_shown;
  ModelHint m_hint;
};

}  // namespace gaspipe
