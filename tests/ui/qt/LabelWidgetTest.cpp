/*
 * Tests a Qt label widget bound to a label model whose second constructor argument marks it as
 * self-sizing. A self-sizing label keeps its position but takes the one-line size of its caption.
 * Other labels keep the geometry they were given and wrap. Further tests cover how the label picks
 * a face and size so the caption fits its place, keeps clear of text laid over it, and drops a
 * tail of the caption.
 */
#include <QFontInfo>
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
  // One pixel is added to both width and height, matching the extent the label is expected to give
  // itself.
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
  void captionShouldTakeAFaceAndSizeThatFitItsPlace_data();
  void captionShouldTakeAFaceAndSizeThatFitItsPlace();
  void captionInTheLayoutFaceShouldBeDrawnAsLaidOut();
  void captionShouldKeepClearOfTextLaidOverIt();
  void coveredTailShouldBeLeftToTheLabelOverIt();
};

void LabelWidgetTest::selfSizingLabelShouldTakeItsOneLineExtent() {
  Label model(gaspipe::toCp1251("Материал газопровода"), true);
  LabelWidget widget(model);

  // The 40 x 12 size is ignored and replaced by the caption's extent; only the position is kept.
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

  // A change of font must resize the label as well, not only a change of caption.
  widget.setFont(gaspipe::programFont(12, true));
  QCOMPARE(widget.size(), oneLineExtent(gaspipe::programFont(12, true), widget.text()));
}

void LabelWidgetTest::otherLabelsShouldKeepTheirSizeAndWrap() {
  Label model(gaspipe::toCp1251("Допустимые потери давления в сети (даПа)"));
  LabelWidget widget(model);
  widget.setGeometry(27, 57, 122, 27);

  // Changing the caption of a wrapping label leaves its geometry unchanged.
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
  // Only the left-button click reaches the model, so the count is 1.
  QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(5, 5));

  QCOMPARE(clicks, 1);
}

// Whatever faces a system has, the caption ends up inside its place: the
// first face of the order that fits it at the size asked for, else a smaller
// pixel size of the first one.
void LabelWidgetTest::captionShouldTakeAFaceAndSizeThatFitItsPlace_data() {
  QTest::addColumn<QStringList>("faces");
  QTest::addColumn<bool>("wraps");
  QTest::addColumn<QSize>("place");
  QTest::newRow("wide face only, wrapped") << QStringList{"DejaVu Sans"} << true << QSize(154, 27);
  QTest::newRow("wide face only, one line") << QStringList{"DejaVu Sans"} << false << QSize(250, 17);
  QTest::newRow("wide face first") << QStringList{"DejaVu Sans", "Liberation Sans"} << true << QSize(154, 27);
}

void LabelWidgetTest::captionShouldTakeAFaceAndSizeThatFitItsPlace() {
  QFETCH(QStringList, faces);
  QFETCH(bool, wraps);
  QFETCH(QSize, place);
  const QString caption = QString::fromUtf8("Усредненное давление газа, абсолютное в сети (МПа)");
  // Rows that do not wrap build a self-sizing label.
  Label model(gaspipe::toCp1251(caption.toStdString()), !wraps);
  LabelWidget widget(model);
  QFont asked = gaspipe::programFont();
  asked.setFamilies(faces);
  widget.setCaptionFont(asked);
  widget.setPlace(place);
  widget.ensurePolished();
  widget.resize(place);

  // If the asked font already fits, its pixel size is kept; a smaller size is allowed only when it
  // does not fit.
  QVERIFY(!gaspipe::captionFits(asked, caption, place, wraps) ||
          QFontInfo(widget.font()).pixelSize() == QFontInfo(asked).pixelSize());
  QVERIFY(gaspipe::captionFits(widget.font(), caption, place, wraps));
  if (wraps) {
    // For wrapping captions every glyph box must lie inside the place; a one-line caption is
    // checked by its width alone.
    for (const QRectF& glyph : widget.ink()) QVERIFY(QRectF(QPointF(0, 0), QSizeF(place)).contains(glyph));
  } else {
    QVERIFY(widget.width() <= place.width());
  }
  QCOMPARE(widget.text(), caption);
}

// "MS Sans Serif" at its bitmap size is the face the windows were laid out
// for: a caption in it is drawn as laid out, even where its descenders reach
// past a place one line high, and never changes face.
void LabelWidgetTest::captionInTheLayoutFaceShouldBeDrawnAsLaidOut() {
  const QFont asked = gaspipe::programFont();
  // Skipped on systems where the program font does not resolve to the layout face.
  if (!gaspipe::isLayoutFace(asked)) QSKIP("this system has no \"MS Sans Serif\"");
  const QString caption = QString::fromUtf8("Расчетный диаметр (мм)");
  Label model(gaspipe::toCp1251(caption.toStdString()), false);
  LabelWidget widget(model);
  widget.setCaptionFont(asked);
  const QSize place(132, 12);
  widget.setPlace(place);
  widget.ensurePolished();
  widget.resize(place);

  // The caption does not fit even when wrapped, yet the widget keeps both the face and the pixel
  // size it was given.
  QVERIFY(!gaspipe::captionFits(asked, caption, place, true));
  QCOMPARE(QFontInfo(widget.font()).family(), QString("MS Sans Serif"));
  QCOMPARE(QFontInfo(widget.font()).pixelSize(), QFontInfo(asked).pixelSize());
  QCOMPARE(widget.text(), caption);
}

void LabelWidgetTest::captionShouldKeepClearOfTextLaidOverIt() {
  Label model(gaspipe::toCp1251("Падение давления на расч. длине газ-да (Па)"));
  LabelWidget widget(model);
  widget.resize(139, 27);
  widget.setPlace(QSize(139, 27));
  // The text of a field laid three pixels into the caption's bottom.
  const QRectF field(0, 24, 139, 20);
  // The area handed in must push the caption's glyphs off the bottom three pixels it overlaps.
  widget.setKeepClear({field});
  for (const QRectF& glyph : widget.ink()) QVERIFY(!glyph.intersects(field));
}

void LabelWidgetTest::coveredTailShouldBeLeftToTheLabelOverIt() {
  Label model(gaspipe::toCp1251("Усредненное давление газа, абсолютное в сети (МПа)"));
  LabelWidget widget(model);
  // The text left over also loses the blank before the tail.
  widget.setCoveredTail(QString::fromUtf8("(МПа)"));
  QCOMPARE(widget.text(), QString::fromUtf8("Усредненное давление газа, абсолютное в сети"));
  model.setCaption(gaspipe::toCp1251("Другая подпись"));
  // A new caption that does not end in the tail is shown whole.
  QCOMPARE(widget.text(), QString::fromUtf8("Другая подпись"));
}

QTEST_MAIN(LabelWidgetTest)
#include "LabelWidgetTest.moc"
