#pragma once

#include <QLabel>

#include "ui/Label.h"

namespace gaspipe {

// A left-aligned caption. A label that sizes itself to its text takes the
// extent of its caption on one line plus one pixel each way, whenever the
// caption or the font is set, and keeps it against any size a layout or a
// geometry call asks for; the others keep the size they are given and wrap at
// word boundaries. A click on the caption goes to the model. The model must
// outlive the widget.
//
// Given its place, the label draws each caption in the face and size that
// fit it there (see fittingCaptionFont). A caption whose end another label is
// laid over to replace is drawn without that end. Labels have no face of
// their own: laid over a field, they hide none of it.
class LabelWidget : public QLabel {
  Q_OBJECT

public:
  explicit LabelWidget(Label& model, QWidget* parent = nullptr);
  ~LabelWidget() override;

  Label& model() const { return m_model; }

  // The font asked for; the caption may be drawn in a fallback face or size.
  void setCaptionFont(const QFont& font);
  // The place the caption has to fit: for a self-sizing label the width it
  // may take, for the others their size.
  void setPlace(QSize place);
  // The end of the caption that a label laid over this one shows instead.
  void setCoveredTail(const QString& tail);
  // Areas, in the label's coordinates, where other controls show text that
  // the caption must leave clear.
  void setKeepClear(const QList<QRectF>& areas);
  const QList<QRectF>& keepClear() const { return m_keepClear; }
  // The boxes of the caption's glyphs as drawn, in the label's coordinates.
  QList<QRectF> ink() const;

protected:
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void showModel();
  void fitToCaption();

  Label& m_model;
  QFont m_captionFont;
  QSize m_place;
  QString m_coveredTail;
  QList<QRectF> m_keepClear;
  bool m_fitting = false;
};

}  // namespace gaspipe
