#pragma once

#include <string>

namespace gaspipe::web {

// The layout of the main window and its child windows for the page's view, as
// JSON: places, kinds, hints and fixed captions from the window's layout
// tables, with what only the page needs besides (the caption that names each
// field, the colour of each field), the fixed texts and the icons. Texts are
// UTF-8.
std::string layoutJson();

}  // namespace gaspipe::web
