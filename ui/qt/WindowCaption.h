#pragma once

#include <QWidget>

namespace gaspipe {

// Makes a top-level window's title bar show no caption at all. Qt fills an
// empty window title with the program's name on X11 and Windows, so the
// title is set on the native window directly. Builds the native window.
void showEmptyCaption(QWidget& window);

// The width a title bar needs to show a caption whole: the caption in the
// bold face title bars use, plus room for the window icon and the three
// buttons of the frame.
int titleBarWidthFor(const QString& caption, const QFont& font);

}  // namespace gaspipe
