/*
 * Matches each layout control kind to the one BoundModel alternative that may stand behind it, so
 * a page's bindings can be checked against its layout.
 */
#include "ui/ControlBinding.h"

namespace gaspipe {

bool fitsKind(layout::Kind kind, const BoundModel& model) {
  using layout::Kind;
  switch (kind) {
    case Kind::Label:
    // Both label kinds take a Label*.
    case Kind::SizingLabel: return std::holds_alternative<Label*>(model);
    case Kind::NumberField: return std::holds_alternative<NumberField*>(model);
    case Kind::TextField: return std::holds_alternative<TextField*>(model);
    case Kind::ResultField: return std::holds_alternative<ColouredTextField*>(model);
    case Kind::DropDownList: return std::holds_alternative<DropDownList*>(model);
    case Kind::ProgressBar: return std::holds_alternative<ProgressBar*>(model);
    case Kind::PushButton:
    case Kind::FlatButton:
    // Push buttons, flat buttons and check boxes all take a ButtonAction, not a model pointer.
    case Kind::CheckBox: return std::holds_alternative<ButtonAction>(model);
    // Any other kind fits no model.
    default: return false;
  }
}

}  // namespace gaspipe
