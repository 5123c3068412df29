#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

namespace gaspipe {

// The faces the program's text takes at a size, in the order they are tried:
// "MS Sans Serif", then the closest faces, as far as this system has them.
const QStringList& programFaces(double pointSize);
// The program's text font: the first of those faces.
QFont programFont(double pointSize = 8, bool bold = false);
// Whether the font is the face the windows were laid out for, "MS Sans Serif"
// in its bitmap size.
bool isLayoutFace(const QFont& font);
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
// would fit it: that face itself where this system has it and the caption
// fits but for descenders past the lower edge; else the first face of the
// font's fallback order that fits (a font's list of faces, or for a font of
// one face the program's order from that face on); else the first face at the
// largest pixel size that fits.
QFont fittingCaptionFont(const QFont& font, const QString& caption, QSize place, bool wraps,
                         const QList<QRectF>& keepClear = {});

// The boxes of a caption's glyphs as a label draws it, left and top aligned,
// wrapped at word boundaries to the width when it wraps.
QList<QRectF> captionInk(const QFont& font, const QString& caption, int width, bool wraps);

}  // namespace gaspipe
