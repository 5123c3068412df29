#pragma once

namespace gaspipe {

// Whether the desktop composes windows, so that a window's opacity shows: on
// X11 only while a compositing manager runs; always on Windows and macOS;
// never on the offscreen platform of the tests.
bool desktopComposesWindows();

}  // namespace gaspipe
