/*
 * Turns a NetworkMessage into English or Russian text. renderMessage joins the rendered place and
 * the message text with ": ". The text comes from one switch per language over the message kind,
 * which reads the message's ids, numbers with units, value and detail by position. The helpers
 * here say numbers that are not finite in words, use a decimal comma in Russian, escape quoted
 * ids, and shorten ids and echoed values. In Russian, a JSON pointer is retold as table, row and
 * column. A number or id a kind expects but the message lacks reads as 0 or as empty.
 */
#include "network/NetworkMessage.h"

#include <cmath>
#include <cstdio>

#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

bool russian(Language language) { return language == Language::Russian; }

// A number that is not finite is said in words: printf would write "nan" or
// "inf", which no engineer should have to read.
std::string notFinite(Language language) { return russian(language) ? "не число" : "not a finite number"; }

// A number with up to `digits` significant digits, as printf's %g writes it;
// a decimal comma in Russian.
std::string figure(double value, int digits, Language language) {
  if (!std::isfinite(value)) return notFinite(language);
  char text[48];
  // %g switches to an exponent for very large or small values. Example: 123456 with 4 digits gives
  // "1.235e+05", and the comma swap leaves the exponent as it is.
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  std::string out = text;
  if (russian(language)) {
    for (char& c : out) c = c == '.' ? ',' : c;
  }
  return out;
}

std::string whole(double value, Language language = Language::English) {
  if (!std::isfinite(value)) return notFinite(language);
  char text[32];
  // %.0f rounds to a whole number and never writes a decimal point, so no comma swap is needed.
  // Example: 64.4 gives "64".
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Every case returns a string literal, so the view stays valid after the call. The return after
// the switch covers values outside the listed enumerators.
std::string_view unitName(Unit unit, Language language) {
  const bool ru = russian(language);
  switch (unit) {
    case Unit::None: return "";
    case Unit::Pa: return ru ? "Па" : "Pa";
    case Unit::MPa: return ru ? "МПа" : "MPa";
    case Unit::Metre: return ru ? "м" : "m";
    case Unit::Millimetre: return ru ? "мм" : "mm";
    case Unit::KgPerNm3: return ru ? "кг/нм³" : "kg/nm3";
    case Unit::Nm3PerHour: return ru ? "нм³/ч" : "nm3/h";
    case Unit::Percent: return "%";
    case Unit::MetrePerSecond: return ru ? "м/с" : "m/s";
    case Unit::PaPerMetre: return ru ? "Па/м" : "Pa/m";
    case Unit::MPa2PerMetre: return ru ? "МПа²/м" : "MPa2/m";
    case Unit::MiB: return ru ? "МиБ" : "MiB";
  }
  return "";
}

// A number as the file would write it (no exponent, the digits that
// matter), with a decimal comma in Russian, and its unit.
std::string plain(const MessageNumber& q, Language language, bool withUnit = true) {
  if (!std::isfinite(q.value)) return notFinite(language);
  std::string out = flow::formatPlainNumber(q.value);
  if (russian(language)) {
    for (char& c : out) c = c == '.' ? ',' : c;
  }
  const std::string_view unit = unitName(q.unit, language);
  if (withUnit && !unit.empty()) out.append(" ").append(unit);
  return out;
}

// A quantity with its unit after a space.
std::string quantity(const MessageNumber& q, int digits, Language language) {
  if (!std::isfinite(q.value)) return notFinite(language);
  std::string out = figure(q.value, digits, language);
  const std::string_view unit = unitName(q.unit, language);
  if (!unit.empty()) out.append(" ").append(unit);
  return out;
}

std::string quotedWith(std::string_view text, char quote) {
  std::string out(1, quote);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == static_cast<unsigned char>(quote)) {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
      out += "\\u0085";  // the next line character
      ++i;
    } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";  // line and paragraph separators
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += quote;
  return out;
}

// The ids in quotes, separated by commas, then how many others.
std::string idList(const NetworkMessage& m, Language language) {
  // Example: ids a and b with more 3 give 'a', 'b' and 3 more in English, and 'a', 'b' и ещё 3 in
  // Russian.
  std::string out;
  for (std::size_t i = 0; i < m.ids.size(); ++i) {
    if (i > 0) out += ", ";
    out += quotedId(m.ids[i]);
  }
  if (m.more > 0) out += (russian(language) ? " и ещё " : " and ") + std::to_string(m.more) + (russian(language) ? "" : " more");
  return out;
}

// With no ids this quotes an empty view, giving two bare quotes.
std::string firstId(const NetworkMessage& m) { return quotedId(m.ids.empty() ? std::string_view() : m.ids.front()); }

// A missing number reads as 0 and a missing unit as Unit::None, so a message with fewer numbers
// than its kind uses still renders.
double number(const NetworkMessage& m, std::size_t i) { return i < m.numbers.size() ? m.numbers[i].value : 0.0; }
MessageNumber numberWithUnit(const NetworkMessage& m, std::size_t i) {
  return i < m.numbers.size() ? m.numbers[i] : MessageNumber{0.0, Unit::None};
}

// The nodes of the main direction, the middle ones left out counted.
std::string path(const NetworkMessage& m, Language language) {
  // When ids are left out, the count is inserted before the seventh id. Example: eight ids a to h
  // with more 5 give 'a' - ... - 'f' - ... (5 more) - 'g' - 'h'.
  constexpr std::size_t kFirstNamed = 6;  // the source and the five after it
  std::string out;
  for (std::size_t i = 0; i < m.ids.size(); ++i) {
    if (i > 0) out += " - ";
    if (i == kFirstNamed && m.more > 0) {
      out += (russian(language) ? "... (ещё " : "... (") + std::to_string(m.more) + (russian(language) ? ") - " : " more) - ");
    }
    out += quotedId(m.ids[i]);
  }
  return out;
}

// Each case reads numbers and ids by position, in the order the message's kind puts them. Only
// kinds that name sections or nodes read ids.
std::string english(const NetworkMessage& m) {
  constexpr Language en = Language::English;
  switch (m.kind) {
    case MessageKind::FileTooLarge: return "the file is larger than " + whole(number(m, 0)) + " MiB";
    case MessageKind::NotNetworkDocument: return "the file is not a network document";
    case MessageKind::NotJsonObject: return "the document must be a JSON object";
    case MessageKind::SyntaxError:
      // Without both a line and a column, the parser's detail is the whole text.
      if (m.numbers.size() < 2) return m.detail;
      return "parse error at line " + whole(number(m, 0)) + ", column " + whole(number(m, 1)) + ": " + m.detail;
    case MessageKind::BinaryValue: return "binary values are not JSON text";
    case MessageKind::TooDeep: return "JSON nested deeper than " + whole(number(m, 0)) + " levels";
    case MessageKind::Missing: return "missing";
    case MessageKind::MustBeObject: return "must be an object";
    case MessageKind::MustBeSourceObject: return "must be an object {\"node\", \"pressure\"}";
    case MessageKind::MustBeTableOrFile: return "must be an array, or the name of a CSV file";
    case MessageKind::MustBeText: return "must be a text";
    case MessageKind::MustBeNumber: return "must be a number";
    case MessageKind::MustBeMethod: return "must be \"program\" or \"code\"";
    case MessageKind::MustBeMaterial: return "must be \"steel\" or \"polyethylene\"";
    case MessageKind::MustBeFormat: return "must be \"gaspipe-network\"";
    case MessageKind::MustBeFinite: return "must be a finite number";
    case MessageKind::MustBeAboveZero: return "must be above 0";
    case MessageKind::MustBeFromTo:
      return "must be from " + plain(numberWithUnit(m, 0), en, false) + " to " + plain(numberWithUnit(m, 1), en);
    case MessageKind::MustNotBeBelow: return "must not be below " + plain(numberWithUnit(m, 0), en);
    case MessageKind::MustBeAbove: return "must be above " + plain(numberWithUnit(m, 0), en);
    case MessageKind::MustBeAboveAtMost:
      return "must be above " + plain(numberWithUnit(m, 0), en, false) + " and at most " + plain(numberWithUnit(m, 1), en);
    case MessageKind::SourcePressureOutOfRange:
      // The unit of the upper bound chooses the pressure class named: Pa means low pressure, and
      // any other unit means medium or high pressure.
      return "must be above " + plain(numberWithUnit(m, 0), en, false) + " and at most " + plain(numberWithUnit(m, 1), en) +
             (numberWithUnit(m, 1).unit == Unit::Pa ? " at low pressure (categories 0-2)" : " at medium/high pressure (category 3)");
    case MessageKind::LossNotBelowSource: return "must be below the source pressure, " + plain(numberWithUnit(m, 0), en);
    case MessageKind::CategoryLossNotBelowSource:
      return "missing: the category's " + plain(numberWithUnit(m, 0), en) + " is not below the source pressure, " +
             plain(numberWithUnit(m, 1), en);
    case MessageKind::KeyGivenTwice: return "the key is given twice";
    case MessageKind::NothingToCalculate: return "nothing to calculate: the network has no sections";
    // echoedValue cuts an overlong version text to 80 characters.
    case MessageKind::UnknownVersion: return "version " + echoedValue(m.value) + " is not known (1 is)";
    case MessageKind::BadCategory: return "must be 0, 1, 2 (low pressure) or 3 (medium/high)";
    case MessageKind::NoHeader: return "no header line";
    case MessageKind::NoColumn:
      // Only a value of ";" says semicolons; any other value says commas.
      return "no column " + quotedWith(m.ids.empty() ? "" : m.ids.front(), '"') + " in the header read as separated by " +
             (m.value == ";" ? "semicolons" : "commas");
    case MessageKind::QuoteNotClosed: return "a quote opened here is not closed";
    case MessageKind::TooManyCells:
      return whole(number(m, 0)) + " cells, the header names " + whole(number(m, 1)) + " columns";
    case MessageKind::NotANumber: return quotedId(echoedValue(m.value)) + " is not a finite number";
    // The number is the zero-based index of the earlier node, shown as a pointer. Example: 2 gives
    // /nodes/2, which the Russian text tells as row 3.
    case MessageKind::DuplicateNodeId: return "duplicate id " + firstId(m) + ", as /nodes/" + whole(number(m, 0));
    case MessageKind::DuplicateSectionId: return "duplicate id " + firstId(m) + ", as /sections/" + whole(number(m, 0));
    // Plural when the listed and the left-out ids together are more than one.
    case MessageKind::UnknownNode: return (m.ids.size() + m.more > 1 ? "unknown nodes " : "unknown node ") + idList(m, en);
    case MessageKind::SectionOnOneNode: return "the section starts and ends at " + firstId(m);
    case MessageKind::NoPathFromSource: return "no path from the source to " + idList(m, en);
    case MessageKind::LoopRefused: return "sizing needs a tree, but sections " + idList(m, en) + " make a loop";
    case MessageKind::MissingDiameter: return "missing: checking needs every pipe's diameter";
    case MessageKind::NoCataloguePipes: return "the catalogue has no " + m.value + " pipes";
    case MessageKind::NoPipePasses: return "section " + firstId(m) + ": no catalogue pipe passes, the largest is taken";
    case MessageKind::MainDirection:
      return "main direction: " + path(m, en) + ", " + quantity(numberWithUnit(m, 0), 6, en) + ", R = " +
             quantity(numberWithUnit(m, 1), 6, en);
    case MessageKind::VelocityOverLimit:
      return "section " + firstId(m) + ": velocity " + quantity(numberWithUnit(m, 0), 4, en) + " over the limit of " +
             quantity(numberWithUnit(m, 1), 4, en);
    case MessageKind::NodeBelowLowest:
      return "node " + firstId(m) + ": pressure " + quantity(numberWithUnit(m, 0), 6, en) + ", below the lowest allowed " +
             quantity(numberWithUnit(m, 1), 6, en);
    case MessageKind::PressureGivesOut: return "node " + firstId(m) + ": the pressure gives out before it";
    case MessageKind::ReynoldsFailed: return "section " + firstId(m) + ": the Reynolds number is not a finite number";
    case MessageKind::FrictionFailed: return "section " + firstId(m) + ": the friction factor is not a finite number";
    case MessageKind::DropFailed: return "section " + firstId(m) + ": the pressure drop is not a finite number";
    case MessageKind::DropVanishes:
      return "section " + firstId(m) + ": the pressure drop at " + quantity(numberWithUnit(m, 0), 6, en) +
             " is too small for a number and taken as 0, so the loss does not grow with the flow";
    case MessageKind::VelocityFormulaFailed: return "section " + firstId(m) + ": the velocity is not a finite number";
    case MessageKind::FlowNotFinite:
      return "section " + firstId(m) + ": the corrected flow is not a finite number at iteration " + whole(number(m, 0));
    case MessageKind::EquationsUnsolvable: return "the node equations could not be solved";
    case MessageKind::FormulaHeld:
      return "the flow settles where the friction regime changes, its formula held, in " + idList(m, en);
    case MessageKind::NoConvergence: return "no convergence in " + whole(number(m, 0)) + " iterations";
    case MessageKind::RegimeKeepsChanging:
      return "no convergence in " + whole(number(m, 0)) + " iterations; the friction regime keeps changing in " +
             idList(m, en);
    case MessageKind::CannotRead: return "cannot read: " + m.detail;
    case MessageKind::InputTooLarge: return "cannot read: larger than " + whole(number(m, 0)) + " MiB";
    case MessageKind::CatalogueCannotBeRead: return "cannot read the catalogue: " + m.detail;
    case MessageKind::CatalogueTooLarge: return "cannot read the catalogue: larger than " + whole(number(m, 0)) + " MiB";
    case MessageKind::BadCatalogue: return m.detail;
  }
  return m.detail;
}

// Known materials get their inflected adjective; any other material name follows "из материала" as
// it stands.
std::string noPipesRu(std::string_view material) {
  if (material == "steel") return "в каталоге нет стальных труб";
  if (material == "polyethylene") return "в каталоге нет полиэтиленовых труб";
  return "в каталоге нет труб из материала " + std::string(material);
}

// Has the same kinds as english. Here a syntax error without a position and a catalogue error
// still get a leading phrase, and duplicate ids name a one-based row.
std::string russianText(const NetworkMessage& m) {
  constexpr Language ru = Language::Russian;
  switch (m.kind) {
    case MessageKind::FileTooLarge: return "файл больше " + whole(number(m, 0), ru) + " МиБ";
    case MessageKind::NotNetworkDocument: return "файл не является документом сети";
    case MessageKind::NotJsonObject: return "документ должен быть объектом JSON";
    case MessageKind::SyntaxError:
      if (m.numbers.size() < 2) return "ошибка синтаксиса JSON: " + m.detail;
      return "ошибка синтаксиса JSON в строке " + whole(number(m, 0), ru) + ", столбце " + whole(number(m, 1), ru) + ": " + m.detail;
    case MessageKind::BinaryValue: return "двоичные значения не являются текстом JSON";
    case MessageKind::TooDeep: return "вложенность JSON глубже " + whole(number(m, 0), ru) + " уровней";
    case MessageKind::Missing: return "не задано";
    case MessageKind::MustBeObject: return "должно быть объектом";
    case MessageKind::MustBeSourceObject: return "должно быть объектом {\"node\", \"pressure\"}";
    case MessageKind::MustBeTableOrFile: return "должно быть массивом или именем файла CSV";
    case MessageKind::MustBeText: return "должно быть текстом";
    case MessageKind::MustBeNumber: return "должно быть числом";
    case MessageKind::MustBeMethod: return "должно быть \"program\" или \"code\"";
    case MessageKind::MustBeMaterial: return "должно быть \"steel\" или \"polyethylene\"";
    case MessageKind::MustBeFormat: return "должно быть \"gaspipe-network\"";
    case MessageKind::MustBeFinite: return "должно быть конечным числом";
    case MessageKind::MustBeAboveZero: return "должно быть больше 0";
    case MessageKind::MustBeFromTo:
      return "должно быть от " + plain(numberWithUnit(m, 0), ru, false) + " до " + plain(numberWithUnit(m, 1), ru);
    case MessageKind::MustNotBeBelow: return "должно быть не меньше " + plain(numberWithUnit(m, 0), ru);
    case MessageKind::MustBeAbove: return "должно быть больше " + plain(numberWithUnit(m, 0), ru);
    case MessageKind::MustBeAboveAtMost:
      return "должно быть больше " + plain(numberWithUnit(m, 0), ru, false) + " и не больше " + plain(numberWithUnit(m, 1), ru);
    case MessageKind::SourcePressureOutOfRange:
      return "должно быть больше " + plain(numberWithUnit(m, 0), ru, false) + " и не больше " + plain(numberWithUnit(m, 1), ru) +
             (numberWithUnit(m, 1).unit == Unit::Pa ? " при низком давлении (категории 0–2)"
                                                    : " при среднем и высоком давлении (категория 3)");
    case MessageKind::LossNotBelowSource: return "должно быть меньше давления источника, " + plain(numberWithUnit(m, 0), ru);
    case MessageKind::CategoryLossNotBelowSource:
      return "не задано: допустимая потеря категории, " + plain(numberWithUnit(m, 0), ru) +
             ", не меньше давления источника, " + plain(numberWithUnit(m, 1), ru);
    case MessageKind::KeyGivenTwice: return "ключ задан дважды";
    case MessageKind::NothingToCalculate: return "нечего рассчитывать: в сети нет участков";
    case MessageKind::UnknownVersion: return "версия " + echoedValue(m.value) + " неизвестна (известна версия 1)";
    case MessageKind::BadCategory: return "должно быть 0, 1, 2 (низкое давление) или 3 (среднее и высокое)";
    case MessageKind::NoHeader: return "нет строки заголовка";
    case MessageKind::NoColumn:
      return "нет столбца " + quotedWith(m.ids.empty() ? "" : m.ids.front(), '"') + " в заголовке, прочитанном с разделителем " +
             (m.value == ";" ? "«;»" : "«,»");
    case MessageKind::QuoteNotClosed: return "открытая здесь кавычка не закрыта";
    case MessageKind::TooManyCells:
      return "ячеек: " + whole(number(m, 0), ru) + ", а столбцов в заголовке: " + whole(number(m, 1), ru);
    case MessageKind::NotANumber: return quotedId(echoedValue(m.value)) + " не является конечным числом";
    case MessageKind::DuplicateNodeId:
      // The stored index is zero-based, so 1 is added to give a row number as people count.
      return "id " + firstId(m) + " повторяется: он уже есть у узла в строке " + whole(number(m, 0) + 1, ru);
    case MessageKind::DuplicateSectionId:
      return "id " + firstId(m) + " повторяется: он уже есть у участка в строке " + whole(number(m, 0) + 1, ru);
    case MessageKind::UnknownNode:
      return (m.ids.size() + m.more > 1 ? "неизвестные узлы " : "неизвестный узел ") + idList(m, ru);
    case MessageKind::SectionOnOneNode: return "участок начинается и кончается в узле " + firstId(m);
    case MessageKind::NoPathFromSource: return "нет пути от источника к узлам " + idList(m, ru);
    case MessageKind::LoopRefused:
      return "подбор диаметров возможен только для тупиковой сети, а участки " + idList(m, ru) + " образуют кольцо";
    case MessageKind::MissingDiameter: return "не задано: для проверки нужен диаметр каждой трубы";
    case MessageKind::NoCataloguePipes: return noPipesRu(m.value);
    case MessageKind::NoPipePasses: return "участок " + firstId(m) + ": ни одна труба каталога не проходит, взята наибольшая";
    case MessageKind::MainDirection:
      return "основное направление: " + path(m, ru) + ", " + quantity(numberWithUnit(m, 0), 6, ru) + ", R = " +
             quantity(numberWithUnit(m, 1), 6, ru);
    case MessageKind::VelocityOverLimit:
      return "участок " + firstId(m) + ": скорость " + quantity(numberWithUnit(m, 0), 4, ru) + " выше предельной " +
             quantity(numberWithUnit(m, 1), 4, ru);
    case MessageKind::NodeBelowLowest:
      return "узел " + firstId(m) + ": давление " + quantity(numberWithUnit(m, 0), 6, ru) + " ниже наименьшего допустимого " +
             quantity(numberWithUnit(m, 1), 6, ru);
    case MessageKind::PressureGivesOut: return "узел " + firstId(m) + ": давление исчерпано раньше, чем газ дошёл до узла";
    case MessageKind::ReynoldsFailed: return "участок " + firstId(m) + ": число Рейнольдса не является конечным числом";
    case MessageKind::FrictionFailed:
      return "участок " + firstId(m) + ": коэффициент гидравлического трения не является конечным числом";
    case MessageKind::DropFailed: return "участок " + firstId(m) + ": падение давления не является конечным числом";
    case MessageKind::DropVanishes:
      return "участок " + firstId(m) + ": падение давления при расходе " + quantity(numberWithUnit(m, 0), 6, ru) +
             " слишком мало для числа и принято равным 0, так что потеря не растёт с расходом";
    case MessageKind::VelocityFormulaFailed: return "участок " + firstId(m) + ": скорость газа не является конечным числом";
    case MessageKind::FlowNotFinite:
      return "участок " + firstId(m) + ": поправленный расход не является конечным числом на итерации " + whole(number(m, 0), ru);
    case MessageKind::EquationsUnsolvable: return "уравнения узлов не решаются";
    case MessageKind::FormulaHeld:
      return "расход установился на границе режимов трения, формула сохранена на участках " + idList(m, ru);
    case MessageKind::NoConvergence: return "нет сходимости за " + whole(number(m, 0), ru) + " итераций";
    case MessageKind::RegimeKeepsChanging:
      return "нет сходимости за " + whole(number(m, 0), ru) + " итераций; режим трения продолжает меняться на участках " +
             idList(m, ru);
    case MessageKind::CannotRead: return "не удаётся прочитать: " + m.detail;
    case MessageKind::InputTooLarge: return "не удаётся прочитать: больше " + whole(number(m, 0), ru) + " МиБ";
    case MessageKind::CatalogueCannotBeRead: return "не удаётся прочитать каталог: " + m.detail;
    case MessageKind::CatalogueTooLarge: return "не удаётся прочитать каталог: больше " + whole(number(m, 0), ru) + " МиБ";
    case MessageKind::BadCatalogue: return "ошибка в каталоге: " + m.detail;
  }
  return m.detail;
}

// A JSON pointer's token as written in the key.
std::string unescapedToken(std::string_view token) {
  std::string out;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
      out += token[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      out += token[i];
    }
  }
  return out;
}

// "/sections/3/length" as a person reads the tables: «участки, строка 4, столбец length».
std::string pointerInRussian(std::string_view pointer) {
  std::vector<std::string_view> tokens;
  // Splitting starts after the leading slash. A trailing slash gives a final empty token, and an
  // empty pointer gives no tokens at all.
  for (std::size_t at = 1; at <= pointer.size();) {
    const std::size_t slash = pointer.find('/', at);
    const std::size_t end = slash == std::string_view::npos ? pointer.size() : slash;
    tokens.push_back(pointer.substr(at, end - at));
    at = end + 1;
  }
  // A pointer not starting with a slash would lose its first character to the split, so it is
  // returned unchanged.
  if (tokens.empty() || pointer.front() != '/') return std::string(pointer);
  auto rest = [&](std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < tokens.size(); ++i) out += (i > from ? "/" : "") + unescapedToken(tokens[i]);
    return out;
  };
  if (tokens[0] == "nodes" || tokens[0] == "sections") {
    std::string out = tokens[0] == "nodes" ? "узлы" : "участки";
    if (tokens.size() < 2) return out;
    const std::string_view index = tokens[1];
    bool digits = !index.empty();
    for (char c : index) digits = digits && c >= '0' && c <= '9';
    // The index must be one to nine digits, so std::stol cannot overflow and never throws. Any
    // other index returns the pointer unchanged.
    if (!digits || index.size() > 9) return std::string(pointer);
    out += ", строка " + std::to_string(std::stol(std::string(index)) + 1);
    // The remaining tokens are unescaped and joined with slashes. Example: /sections/3/length
    // gives «участки, строка 4, столбец length».
    if (tokens.size() > 2) out += ", столбец " + rest(2);
    return out;
  }
  if (tokens[0] == "source") return tokens.size() > 1 ? "источник, " + rest(1) : "источник";
  // A lone top-level key reads as «ключ density»; any deeper pointer outside the tables and the
  // source is returned as written.
  if (tokens.size() == 1) return "ключ " + unescapedToken(tokens[0]);
  return std::string(pointer);
}

}  // namespace

Language languageOfLocale(std::string_view localeName) {
  // Example: "ru_RU.UTF-8" gives Russian, while "C" or an empty name gives English; substr allows
  // names shorter than two characters.
  return localeName.substr(0, 2) == "ru" ? Language::Russian : Language::English;
}

std::string quotedId(std::string_view id) { return quotedWith(id, '\''); }

// Returns the value, or its first 80 characters followed by an ellipsis.
std::string echoedValue(std::string_view value) {
  constexpr std::size_t kLongest = 80;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A character starts at every byte that does not continue one.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && characters++ == kLongest) {
      return std::string(value.substr(0, i)) + "…";
    }
  }
  return std::string(value);
}

std::string renderPlace(const MessagePlace& place, Language language) {
  // A JSON pointer, when present, is the whole place, and the file, line, row and column are not
  // used.
  if (!place.pointer.empty()) return russian(language) ? pointerInRussian(place.pointer) : place.pointer;
  if (!russian(language)) {
    std::string out = place.file;
    // In English, the line is written only when it is above 0, and the column only when it is
    // named.
    if (place.line > 0) out += " line " + std::to_string(place.line);
    if (!place.column.empty()) out += ", column " + place.column;
    return out;
  }
  std::string out = place.file;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  // Russian uses the zero-based data row, shown as one-based. Without a row, a positive line can
  // only be the header line. Parts are joined with commas, with no leading comma when the file
  // name is empty.
  if (place.row >= 0) add("строка " + std::to_string(place.row + 1));
  else if (place.line > 0) add("строка заголовка");
  if (!place.column.empty()) add("столбец " + place.column);
  return out;
}

std::string renderMessageText(const NetworkMessage& message, Language language) {
  return russian(language) ? russianText(message) : english(message);
}

// Always English, whatever the locale.
std::string NetworkMessage::text() const { return renderMessage(*this, Language::English); }

std::string renderMessage(const NetworkMessage& message, Language language) {
  const std::string place = renderPlace(message.place, language);
  const std::string text = renderMessageText(message, language);
  // A message with no place is its text alone; otherwise the result reads place: text.
  return place.empty() ? text : place + ": " + text;
}

}  // namespace gaspipe::network
