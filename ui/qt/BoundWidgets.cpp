/*
 * Turns a page's control bindings into Qt widgets. Each binding's model variant is visited to pick
 * its widget class, which is built with its parent widget as Qt parent, placed from the table and,
 * for fields and lists, coloured. Parents are looked up by the object names that place() sets, so
 * a parent must be built before its children in table order. Each timer gets a driver owned by the
 * page.
 */
#include "ui/qt/BoundWidgets.h"

#include <QPushButton>

#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/DropDownWidget.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/ProgressBarWidget.h"
#include "ui/qt/QtTimerDriver.h"
#include "ui/qt/TextFieldWidget.h"

namespace gaspipe {

namespace {

// Merges the per-type lambdas into one callable holding every overload, as std::visit needs.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

// Builds the control's widget at its place, then gives it the look of its
// kind: a field is green for input or sky blue for results.
void addWidget(const ControlBinding& binding, QWidget* parent, bool showsResult) {
  const layout::Control& control = *binding.control;
  const auto placed = [&](QWidget* widget) {
    place(*widget, control);
    return widget;
  };
  // The field colour comes from showsResult, which the caller derives from the control's parent.
  const auto field = [&](QWidget* widget) {
    setFieldColour(*placed(widget), showsResult ? resultFieldColour() : inputFieldColour());
    return widget;
  };
  std::visit(
      Overloaded{
          [&](Label* label) { return placed(new LabelWidget(*label, parent)); },
          [&](NumberField* model) { return field(new NumberFieldWidget(*model, parent)); },
          [&](TextField* model) { return field(new TextFieldWidget(*model, parent)); },
          [&](ColouredTextField* model) { return field(new ColouredTextWidget(*model, parent)); },
          [&](DropDownList* list) { return field(new DropDownWidget(*list, parent)); },
          [&](ProgressBar* bar) { return placed(new ProgressBarWidget(*bar, parent)); },
          [&](const ButtonAction& action) {
            auto* button = new QPushButton(fromUtf8(control.caption), parent);
            placed(button)->setFont(programFont(control.pointSize, control.bold));
            // The button is the context object, so the connection ends when the button is
            // destroyed.
            QObject::connect(button, &QPushButton::clicked, button, action);
            return static_cast<QWidget*>(button);
          },
      },
      binding.model);
}

QWidget* parentOf(QWidget& page, const layout::Control& control) {
  const QString name = fromUtf8(control.parent);
  // The page itself matches when the control's parent names it; otherwise a descendant with that
  // object name is searched, giving null if none is built yet.
  return page.objectName() == name ? &page : page.findChild<QWidget*>(name);
}

}  // namespace

void addBoundWidgets(QWidget& page, const PageBindings& bindings, std::string_view resultGroup) {
  for (const ControlBinding& binding : bindings.controls) {
    const layout::Control& control = *binding.control;
    addWidget(binding, parentOf(page, control), control.parent == resultGroup);
  }
  for (const TimerBinding& timer : bindings.timers) new QtTimerDriver(*timer.timer, &page);
}

}  // namespace gaspipe
