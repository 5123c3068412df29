#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

namespace gaspipe {

// The program's text font, "MS Sans Serif", with the closest faces found on
// systems that do not have it.
QFont programFont(double pointSize = 8, bool bold = false);
// The font of the hints: "Tahoma" 8 pt, or the closest face available.
QFont toolTipFont();

// Whether a caption in this font fits its place: on one line no wider than
// the place (the extent plus the pixel a self-sizing label adds), or wrapped
// at word boundaries to the place's width with every glyph inside it; and no
// glyph of it touches the areas kept clear (given in the place's coordinates:
// the text of the controls laid over or under it).
bool captionFits(const QFont& font, const QString& caption, QSize place, bool wraps,
                 const QList<QRectF>& keepClear = {});

// The font a caption is drawn in so that it fits where the program's own face
// would fit it: the first face of the font's fallback order that fits, else
// the first face at the largest pixel size that fits.
QFont fittingCaptionFont(const QFont& font, const QString& caption, QSize place, bool wraps,
                         const QList<QRectF>& keepClear = {});

// The boxes of a caption's glyphs as a label draws it, left and top aligned,
// wrapped at word boundaries to the width when it wraps.
QList<QRectF> captionInk(const QFont& font, const QString& caption, int width, bool wraps);

}  // namespace gaspipe
