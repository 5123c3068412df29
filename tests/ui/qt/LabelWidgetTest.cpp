#include <QFontMetrics>
#include <QTest>

#include "engine/Cp1251.h"
#include "ui/Label.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/ProgramFonts.h"

using gaspipe::Label;
using gaspipe::LabelWidget;

namespace {

QSize oneLineExtent(const QFont& font, const QString& caption) {
  const QFontMetrics metrics(font);
  return QSize(metrics.horizontalAdvance(caption) + 1, metrics.height() + 1);
}

}  // namespace

class LabelWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void selfSizingLabelShouldTakeItsOneLineExtent();
  void selfSizingLabelShouldFollowCaptionAndFont();
  void otherLabelsShouldKeepTheirSizeAndWrap();
  void clickOnTheCaptionShouldReachTheModel();
};

void LabelWidgetTest::selfSizingLabelShouldTakeItsOneLineExtent() {
  Label model(gaspipe::toCp1251("Материал газопровода"), true);
  LabelWidget widget(model);

  widget.setGeometry(212, 130, 40, 12);  // a view placing it by its table size

  QCOMPARE(widget.pos(), QPoint(212, 130));
  QCOMPARE(widget.size(), oneLineExtent(widget.font(), QString::fromUtf8("Материал газопровода")));
  QVERIFY(widget.alignment() & Qt::AlignLeft);
  QVERIFY(!widget.wordWrap());
}

void LabelWidgetTest::selfSizingLabelShouldFollowCaptionAndFont() {
  Label model("(MPa)", true);
  LabelWidget widget(model);
  const QSize before = widget.size();

  model.setCaption("Longer caption than before");
  QCOMPARE(widget.text(), QString("Longer caption than before"));
  QCOMPARE(widget.size(), oneLineExtent(widget.font(), widget.text()));
  QVERIFY(widget.width() > before.width());

  widget.setFont(gaspipe::programFont(12, true));
  QCOMPARE(widget.size(), oneLineExtent(gaspipe::programFont(12, true), widget.text()));
}

void LabelWidgetTest::otherLabelsShouldKeepTheirSizeAndWrap() {
  Label model(gaspipe::toCp1251("Допустимые потери давления в сети (даПа)"));
  LabelWidget widget(model);
  widget.setGeometry(27, 57, 122, 27);

  model.setCaption(gaspipe::toCp1251("Допустимые потери давления в сети (МПа)"));

  QCOMPARE(widget.geometry(), QRect(27, 57, 122, 27));
  QVERIFY(widget.wordWrap());
  QCOMPARE(widget.text(), QString::fromUtf8("Допустимые потери давления в сети (МПа)"));
}

void LabelWidgetTest::clickOnTheCaptionShouldReachTheModel() {
  Label model("Specific loss");
  int clicks = 0;
  model.onClick = [&] { ++clicks; };
  LabelWidget widget(model);
  widget.resize(136, 12);
  widget.show();

  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(5, 5));

  QCOMPARE(clicks, 1);
}

QTEST_MAIN(LabelWidgetTest)
#include "LabelWidgetTest.moc"
