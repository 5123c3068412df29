/*
 * Tells whether a window's opacity will show. The Windows and macOS platforms always compose. On
 * X11 the answer is whether a compositing manager holds screen 0's selection, and any other
 * platform counts as not composing.
 */
#include "ui/qt/WindowCompositing.h"

#include <QGuiApplication>
#include <QScreen>

#if defined(GASPIPE_HAS_XCB)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <string>
#endif

namespace gaspipe {

namespace {

#if defined(GASPIPE_HAS_XCB)
// A compositing manager owns the selection _NET_WM_CM_S<screen>.
bool compositingManagerRuns() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return false;
  xcb_connection_t* connection = x11->connection();
  const std::string name = "_NET_WM_CM_S0";
  // The only-if-exists flag is set: if the atom was never created, no manager ever claimed the
  // selection, and the owner query is skipped.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
  if (atom == nullptr) return false;
  bool owned = false;
  if (atom->atom != XCB_ATOM_NONE) {
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
    // Both replies are allocated by xcb and released with free; freeing a null owner reply does
    // nothing.
    std::free(owner);
  }
  std::free(atom);
  return owned;
}
#endif

}  // namespace

bool desktopComposesWindows() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa")) return true;
#if defined(GASPIPE_HAS_XCB)
  if (platform == QLatin1String("xcb")) return compositingManagerRuns();
#endif
  return false;
}

}  // namespace gaspipe
