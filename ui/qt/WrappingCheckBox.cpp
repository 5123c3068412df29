#include "ui/qt/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace gaspipe {

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // The style draws the indicator (and the focus frame) without the caption,
  // which is then laid out over the rest of the box.
  option.text.clear();
  painter.drawControl(QStyle::CE_CheckBox, option);
  QRect text = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  text.setRight(rect().right());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace gaspipe
