#pragma once

#include <QString>

#include "engine/Value.h"

// The program keeps its texts as Windows-1251 bytes; Qt shows Unicode. These
// convert at the edge between the two.
namespace gaspipe {

QString fromText(const Text& text);
Text toText(const QString& text);

}  // namespace gaspipe
