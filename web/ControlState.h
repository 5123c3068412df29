#pragma once

#include <string>

#include "ui/ColouredTextField.h"
#include "ui/DropDownList.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace gaspipe::web {

// What a control shows, as a JSON object for the page; texts UTF-8, colours
// "#rrggbb", carets counted in characters.
std::string controlState(const Label& label);
std::string controlState(const NumberField& field);
std::string controlState(const TextField& field);
std::string controlState(const ColouredTextField& field);
std::string controlState(const DropDownList& list);
std::string controlState(const ProgressBar& bar);

}  // namespace gaspipe::web
