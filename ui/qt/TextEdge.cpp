/*
 * Both conversions pass through a UTF-8 std::string, the encoding that QString::fromStdString and
 * toStdString use.
 */
#include "ui/qt/TextEdge.h"

#include "engine/Cp1251.h"

namespace gaspipe {

QString fromText(const Text& text) { return QString::fromStdString(fromCp1251(text)); }

Text toText(const QString& text) { return toCp1251(text.toStdString()); }

}  // namespace gaspipe
