#pragma once

#include "json/JsonStream.h"
#include "ui/ColouredTextField.h"
#include "ui/DropDownList.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace gaspipe::web {

// What a control shows, as a JSON object for the page; texts UTF-8, colours
// "#rrggbb", carets counted in characters.
json::Json controlState(const Label& label);
json::Json controlState(const NumberField& field);
json::Json controlState(const TextField& field);
json::Json controlState(const ColouredTextField& field);
json::Json controlState(const DropDownList& list);
json::Json controlState(const ProgressBar& bar);

}  // namespace gaspipe::web
