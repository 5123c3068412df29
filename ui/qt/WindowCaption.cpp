/*
 * Hides window captions and measures them. On X11, empty title properties are written straight
 * onto the native window after Qt sets its own title. A title bar's width is the caption's bold
 * extent plus fixed room for the frame.
 */
#include "ui/qt/WindowCaption.h"

#include <QFontMetrics>
#include <QGuiApplication>

#if defined(GASPIPE_HAS_XCB)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#endif

namespace gaspipe {

namespace {

// Icon, minimize, maximize and close buttons and the frame's edges.
constexpr int kTitleBarFurniture = 4 * 24 + 2 * 8;

#if defined(GASPIPE_HAS_XCB)
// Looks up an atom by name and creates it if it is absent; a failed request gives XCB_ATOM_NONE.
// The reply is allocated by xcb and freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t found = reply->atom;
  std::free(reply);
  return found;
}

void clearX11Title(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
                      atom(connection, "UTF8_STRING"), 8, 0, "");
  // The older WM_NAME is emptied as well, for window managers that read only that property.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  xcb_flush(connection);
}
#endif

}  // namespace

void showEmptyCaption(QWidget& window) {
  window.setWindowTitle(QString());
#if defined(GASPIPE_HAS_XCB)
  if (QGuiApplication::platformName() == QLatin1String("xcb")) clearX11Title(window);
#endif
}

int titleBarWidthFor(const QString& caption, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  // The furniture is 4 * 24 + 2 * 8 = 112, so a caption 150 pixels wide in bold needs 262.
  return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarFurniture;
}

}  // namespace gaspipe
