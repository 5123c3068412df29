/*
 * Saves the view's own tooltip only while no model hint is showing, so it comes back once the hint
 * empties.
 */
#include "ui/qt/ModelHint.h"

#include "ui/qt/TextEdge.h"

namespace gaspipe {

void ModelHint::show(QWidget& widget, const Text& hint) {
  if (!m_showsModelHint) m_viewToolTip = widget.toolTip();
  m_showsModelHint = !hint.empty();
  widget.setToolTip(m_showsModelHint ? fromText(hint) : m_viewToolTip);
}

}  // namespace gaspipe
