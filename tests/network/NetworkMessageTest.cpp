/*
 * Checks that renderMessage turns each kind of NetworkMessage into fixed English and Russian text,
 * that quotedId escapes what would break an id out of its line, that echoedValue cuts long values
 * after 80 characters, and that languageOfLocale chooses the language from a locale name. The
 * parameterised suite pairs each message, built by small helpers that set a place, ids, numbers or
 * a value, with its two expected texts, and each row's name becomes its test name. A place given
 * as a JSON pointer renders as the raw pointer in English, but in Russian as the table, row and
 * column, with rows counted from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "network/NetworkMessage.h"

namespace gaspipe::network::test {
namespace {

// One case of the suite: name labels the generated test and is all that PrintTo shows, and message
// is rendered in each language and compared exactly with english and russian.
struct RenderRow {
  const char* name;
  NetworkMessage message;
  std::string english;
  std::string russian;
};

// gtest finds this overload by argument-dependent lookup, so a failing row is reported by its name
// and not by a dump of the struct's bytes.
void PrintTo(const RenderRow& row, std::ostream* out) { *out << row.name; }

// Holds no state; it exists so that TEST_P and INSTANTIATE_TEST_SUITE_P can share RenderRow as the
// parameter type.
class Rendered : public ::testing::TestWithParam<RenderRow> {};

TEST_P(Rendered, inBothLanguages) {
  const RenderRow& row = GetParam();
  // Both texts must match byte for byte, so any change of wording, punctuation, number format or
  // decimal separator in either language fails the row.
  EXPECT_EQ(renderMessage(row.message, Language::English), row.english);
  EXPECT_EQ(renderMessage(row.message, Language::Russian), row.russian);
}

MessagePlace csv(const char* file, int line, int row, const char* column) {
  MessagePlace place;
  place.file = file;
  place.line = line;
  place.row = row;
  place.column = column;
  return place;
}

// A message whose only place is a JSON pointer: "/sections/0" stays "/sections/0: ..." in English,
// while Russian names the table and counts from 1, "участки, строка 1", and a top-level key such
// as "/density" becomes "ключ density".
NetworkMessage at(MessageKind kind, const char* pointer) { return {kind, MessagePlace::at(pointer)}; }

// A message with no place that carries ids in the given order plus a count of further ids not
// listed. With more = 0 the text has no "and N more" tail, as in NoPipePasses with the one id "1";
// with more = 5 it ends "and 5 more".
NetworkMessage named(MessageKind kind, std::initializer_list<const char*> ids, std::size_t more = 0) {
  NetworkMessage message{kind};
  for (const char* id : ids) message.ids.emplace_back(id);
  message.more = more;
  return message;
}

// Builds a MainDirection message whose ids are the path's nodes, whose first number is a length of
// 250 m and whose second is the specific loss r in the given unit. In MainDirectionLong, 11 ids
// with more = 10 render as the first six, then "... (10 more)", then the last five.
NetworkMessage mainDirection(std::initializer_list<const char*> ids, std::size_t more, Unit unit, double r) {
  NetworkMessage message = named(MessageKind::MainDirection, ids, more);
  message.numbers = {{250.0, Unit::Metre}, {r, unit}};
  return message;
}

// RegimeKeepsChanging with a unitless iteration count of 60 and two section ids plus 3 more; it
// renders as the no-convergence sentence followed by a clause on the friction regime.
NetworkMessage regime() {
  NetworkMessage message = named(MessageKind::RegimeKeepsChanging, {"1", "2"}, 3);
  message.numbers = {{60.0}};
  return message;
}

// The naming lambda turns each row's name into its test name, so names must be unique and made
// only of letters, digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Rendered,
    ::testing::Values(
        RenderRow{"FileTooLarge", NetworkMessage{MessageKind::FileTooLarge}.withNumber(64, Unit::MiB),
                  "the file is larger than 64 MiB", "файл больше 64 МиБ"},
        RenderRow{"NotNetworkDocument", {MessageKind::NotNetworkDocument}, "the file is not a network document",
                  "файл не является документом сети"},
        RenderRow{"NotJsonObject", {MessageKind::NotJsonObject}, "the document must be a JSON object",
                  "документ должен быть объектом JSON"},
        RenderRow{"SyntaxError",
                  NetworkMessage{MessageKind::SyntaxError, MessagePlace::at("/version")}.withNumber(2).withNumber(13).withDetail(
                      "syntax error while parsing value"),
                  "/version: parse error at line 2, column 13: syntax error while parsing value",
                  "ключ version: ошибка синтаксиса JSON в строке 2, столбце 13: syntax error while parsing value"},
        RenderRow{"SyntaxErrorWithoutLine",
                  NetworkMessage{MessageKind::SyntaxError, MessagePlace::at("/version")}.withDetail(
                      "number overflow parsing '1e999'"),
                  "/version: number overflow parsing '1e999'",
                  "ключ version: ошибка синтаксиса JSON: number overflow parsing '1e999'"},
        RenderRow{"BinaryValue", {MessageKind::BinaryValue}, "binary values are not JSON text",
                  "двоичные значения не являются текстом JSON"},
        RenderRow{"TooDeep", NetworkMessage{MessageKind::TooDeep, MessagePlace::at("/deep")}.withNumber(64),
                  "/deep: JSON nested deeper than 64 levels", "ключ deep: вложенность JSON глубже 64 уровней"},
        RenderRow{"MissingInSource", at(MessageKind::Missing, "/source/pressure"), "/source/pressure: missing",
                  "источник, pressure: не задано"},
        RenderRow{"MustBeObject", at(MessageKind::MustBeObject, "/sections/0"), "/sections/0: must be an object",
                  "участки, строка 1: должно быть объектом"},
        RenderRow{"MustBeSourceObject", at(MessageKind::MustBeSourceObject, "/source"),
                  "/source: must be an object {\"node\", \"pressure\"}", "источник: должно быть объектом {\"node\", \"pressure\"}"},
        RenderRow{"MustBeTableOrFile", at(MessageKind::MustBeTableOrFile, "/nodes"),
                  "/nodes: must be an array, or the name of a CSV file", "узлы: должно быть массивом или именем файла CSV"},
        RenderRow{"MustBeText", at(MessageKind::MustBeText, "/nodes/4/id"), "/nodes/4/id: must be a text",
                  "узлы, строка 5, столбец id: должно быть текстом"},
        RenderRow{"MustBeNumber", at(MessageKind::MustBeNumber, "/sections/1/length"), "/sections/1/length: must be a number",
                  "участки, строка 2, столбец length: должно быть числом"},
        RenderRow{"MustBeMethod", at(MessageKind::MustBeMethod, "/method"), "/method: must be \"program\" or \"code\"",
                  "ключ method: должно быть \"program\" или \"code\""},
        RenderRow{"MustBeMaterial", at(MessageKind::MustBeMaterial, "/sections/0/material"),
                  "/sections/0/material: must be \"steel\" or \"polyethylene\"",
                  "участки, строка 1, столбец material: должно быть \"steel\" или \"polyethylene\""},
        RenderRow{"MustBeFormat", at(MessageKind::MustBeFormat, "/format"), "/format: must be \"gaspipe-network\"",
                  "ключ format: должно быть \"gaspipe-network\""},
        RenderRow{"MustBeFinite", at(MessageKind::MustBeFinite, "/density"), "/density: must be a finite number",
                  "ключ density: должно быть конечным числом"},
        RenderRow{"MustBeAboveZero", at(MessageKind::MustBeAboveZero, "/sections/0/length"), "/sections/0/length: must be above 0",
                  "участки, строка 1, столбец length: должно быть больше 0"},
        RenderRow{"MustBeFromTo",
                  NetworkMessage{MessageKind::MustBeFromTo, MessagePlace::at("/nodes/1/demand")}.withNumber(0, Unit::Nm3PerHour).withNumber(1e7, Unit::Nm3PerHour),
                  "/nodes/1/demand: must be from 0 to 10000000 nm3/h", "узлы, строка 2, столбец demand: должно быть от 0 до 10000000 нм³/ч"},
        RenderRow{"MustBeFromToShare",
                  NetworkMessage{MessageKind::MustBeFromTo, MessagePlace::at("/alpha")}.withNumber(0).withNumber(1),
                  "/alpha: must be from 0 to 1", "ключ alpha: должно быть от 0 до 1"},
        RenderRow{"MustBeFromToLength",
                  NetworkMessage{MessageKind::MustBeFromTo, MessagePlace::at("/sections/0/length")}.withNumber(0.01, Unit::Metre).withNumber(1e5, Unit::Metre),
                  "/sections/0/length: must be from 0.01 to 100000 m", "участки, строка 1, столбец length: должно быть от 0,01 до 100000 м"},
        RenderRow{"MustNotBeBelow", NetworkMessage{MessageKind::MustNotBeBelow, MessagePlace::at("/x")}.withNumber(1.5, Unit::Percent),
                  "/x: must not be below 1.5 %", "ключ x: должно быть не меньше 1,5 %"},
        RenderRow{"MustBeAbove", NetworkMessage{MessageKind::MustBeAbove, MessagePlace::at("/source/pressure")}.withNumber(0),
                  "/source/pressure: must be above 0", "источник, pressure: должно быть больше 0"},
        RenderRow{"MustBeAboveAtMost",
                  NetworkMessage{MessageKind::MustBeAboveAtMost, MessagePlace::at("/density")}.withNumber(0, Unit::KgPerNm3).withNumber(10, Unit::KgPerNm3),
                  "/density: must be above 0 and at most 10 kg/nm3", "ключ density: должно быть больше 0 и не больше 10 кг/нм³"},
        RenderRow{"SourcePressureLow",
                  NetworkMessage{MessageKind::SourcePressureOutOfRange, MessagePlace::at("/source/pressure")}.withNumber(0, Unit::Pa).withNumber(5000, Unit::Pa),
                  "/source/pressure: must be above 0 and at most 5000 Pa at low pressure (categories 0-2)",
                  "источник, pressure: должно быть больше 0 и не больше 5000 Па при низком давлении (категории 0–2)"},
        RenderRow{"SourcePressureMedium",
                  NetworkMessage{MessageKind::SourcePressureOutOfRange, MessagePlace::at("/source/pressure")}.withNumber(0.005, Unit::MPa).withNumber(1.2, Unit::MPa),
                  "/source/pressure: must be above 0.005 and at most 1.2 MPa at medium/high pressure (category 3)",
                  "источник, pressure: должно быть больше 0,005 и не больше 1,2 МПа при среднем и высоком давлении (категория 3)"},
        RenderRow{"LossNotBelowSource",
                  NetworkMessage{MessageKind::LossNotBelowSource, MessagePlace::at("/permissible_loss")}.withNumber(1000, Unit::Pa),
                  "/permissible_loss: must be below the source pressure, 1000 Pa",
                  "ключ permissible_loss: должно быть меньше давления источника, 1000 Па"},
        RenderRow{"CategoryLossNotBelowSource",
                  NetworkMessage{MessageKind::CategoryLossNotBelowSource, MessagePlace::at("/permissible_loss")}.withNumber(1800, Unit::Pa).withNumber(1000, Unit::Pa),
                  "/permissible_loss: missing: the category's 1800 Pa is not below the source pressure, 1000 Pa",
                  "ключ permissible_loss: не задано: допустимая потеря категории, 1800 Па, не меньше давления источника, 1000 Па"},
        RenderRow{"KeyGivenTwice", at(MessageKind::KeyGivenTwice, "/nodes"), "/nodes: the key is given twice",
                  "узлы: ключ задан дважды"},
        RenderRow{"NothingToCalculate", at(MessageKind::NothingToCalculate, "/sections"),
                  "/sections: nothing to calculate: the network has no sections", "участки: нечего рассчитывать: в сети нет участков"},
        RenderRow{"UnknownVersion", NetworkMessage{MessageKind::UnknownVersion, MessagePlace::at("/version")}.withValue("2"),
                  "/version: version 2 is not known (1 is)", "ключ version: версия 2 неизвестна (известна версия 1)"},
        RenderRow{"BadCategory", at(MessageKind::BadCategory, "/category"),
                  "/category: must be 0, 1, 2 (low pressure) or 3 (medium/high)",
                  "ключ category: должно быть 0, 1, 2 (низкое давление) или 3 (среднее и высокое)"},
        RenderRow{"NoHeader", {MessageKind::NoHeader, csv("n.csv", 0, -1, "")}, "n.csv: no header line",
                  "n.csv: нет строки заголовка"},
        RenderRow{"NoColumn", NetworkMessage{MessageKind::NoColumn, csv("s.csv", 2, -1, "")}.withId("length").withValue(";"),
                  "s.csv line 2: no column \"length\" in the header read as separated by semicolons",
                  "s.csv, строка заголовка: нет столбца \"length\" в заголовке, прочитанном с разделителем «;»"},
        RenderRow{"QuoteNotClosed", {MessageKind::QuoteNotClosed, csv("s.csv", 5, 3, "")},
                  "s.csv line 5: a quote opened here is not closed", "s.csv, строка 4: открытая здесь кавычка не закрыта"},
        RenderRow{"TooManyCells", NetworkMessage{MessageKind::TooManyCells, csv("s.csv", 2, 0, "")}.withNumber(5).withNumber(4),
                  "s.csv line 2: 5 cells, the header names 4 columns", "s.csv, строка 1: ячеек: 5, а столбцов в заголовке: 4"},
        RenderRow{"NotANumber", NetworkMessage{MessageKind::NotANumber, csv("участки", 3, 1, "length")}.withValue("сто"),
                  "участки line 3, column length: 'сто' is not a finite number",
                  "участки, строка 2, столбец length: 'сто' не является конечным числом"},
        RenderRow{"DuplicateNodeId",
                  NetworkMessage{MessageKind::DuplicateNodeId, MessagePlace::at("/nodes/3/id")}.withId("A").withNumber(1),
                  "/nodes/3/id: duplicate id 'A', as /nodes/1",
                  "узлы, строка 4, столбец id: id 'A' повторяется: он уже есть у узла в строке 2"},
        RenderRow{"DuplicateSectionId",
                  NetworkMessage{MessageKind::DuplicateSectionId, MessagePlace::at("/sections/1/id")}.withId("1").withNumber(0),
                  "/sections/1/id: duplicate id '1', as /sections/0",
                  "участки, строка 2, столбец id: id '1' повторяется: он уже есть у участка в строке 1"},
        RenderRow{"UnknownNode", NetworkMessage{MessageKind::UnknownNode, MessagePlace::at("/sections/1/to")}.withId("Я"),
                  "/sections/1/to: unknown node 'Я'", "участки, строка 2, столбец to: неизвестный узел 'Я'"},
        RenderRow{"UnknownNodes", named(MessageKind::UnknownNode, {"X", "Y"}, 5), "unknown nodes 'X', 'Y' and 5 more",
                  "неизвестные узлы 'X', 'Y' и ещё 5"},
        RenderRow{"SectionOnOneNode", NetworkMessage{MessageKind::SectionOnOneNode, MessagePlace::at("/sections/1/to")}.withId("B"),
                  "/sections/1/to: the section starts and ends at 'B'",
                  "участки, строка 2, столбец to: участок начинается и кончается в узле 'B'"},
        RenderRow{"NoPathFromSource", named(MessageKind::NoPathFromSource, {"B", "C"}, 7),
                  "no path from the source to 'B', 'C' and 7 more", "нет пути от источника к узлам 'B', 'C' и ещё 7"},
        RenderRow{"LoopRefused", named(MessageKind::LoopRefused, {"2", "1", "3"}),
                  "sizing needs a tree, but sections '2', '1', '3' make a loop",
                  "подбор диаметров возможен только для тупиковой сети, а участки '2', '1', '3' образуют кольцо"},
        RenderRow{"MissingDiameter", at(MessageKind::MissingDiameter, "/sections/1/diameter"),
                  "/sections/1/diameter: missing: checking needs every pipe's diameter",
                  "участки, строка 2, столбец diameter: не задано: для проверки нужен диаметр каждой трубы"},
        RenderRow{"NoCataloguePipes", NetworkMessage{MessageKind::NoCataloguePipes}.withValue("polyethylene"),
                  "the catalogue has no polyethylene pipes", "в каталоге нет полиэтиленовых труб"},
        RenderRow{"NoPipePasses", named(MessageKind::NoPipePasses, {"1"}),
                  "section '1': no catalogue pipe passes, the largest is taken",
                  "участок '1': ни одна труба каталога не проходит, взята наибольшая"},
        RenderRow{"MainDirectionLow", mainDirection({"ГРП", "У1", "У2"}, 0, Unit::PaPerMetre, 1.79816),
                  "main direction: 'ГРП' - 'У1' - 'У2', 250 m, R = 1.79816 Pa/m",
                  "основное направление: 'ГРП' - 'У1' - 'У2', 250 м, R = 1,79816 Па/м"},
        RenderRow{"MainDirectionLong",
                  mainDirection({"S", "1", "2", "3", "4", "5", "16", "17", "18", "19", "20"}, 10, Unit::MPa2PerMetre, 2.5e-6),
                  "main direction: 'S' - '1' - '2' - '3' - '4' - '5' - ... (10 more) - '16' - '17' - '18' - '19' - '20', "
                  "250 m, R = 2.5e-06 MPa2/m",
                  "основное направление: 'S' - '1' - '2' - '3' - '4' - '5' - ... (ещё 10) - '16' - '17' - '18' - '19' - '20', "
                  "250 м, R = 2,5e-06 МПа²/м"},
        RenderRow{"VelocityOverLimit",
                  NetworkMessage{MessageKind::VelocityOverLimit}.withId("3").withNumber(7.2, Unit::MetrePerSecond).withNumber(7, Unit::MetrePerSecond),
                  "section '3': velocity 7.2 m/s over the limit of 7 m/s", "участок '3': скорость 7,2 м/с выше предельной 7 м/с"},
        RenderRow{"NodeBelowLowest",
                  NetworkMessage{MessageKind::NodeBelowLowest}.withId("У5").withNumber(2850, Unit::Pa).withNumber(3000, Unit::Pa),
                  "node 'У5': pressure 2850 Pa, below the lowest allowed 3000 Pa",
                  "узел 'У5': давление 2850 Па ниже наименьшего допустимого 3000 Па"},
        RenderRow{"NodeBelowLowestMedium",
                  NetworkMessage{MessageKind::NodeBelowLowest}.withId("A").withNumber(0.1234567, Unit::MPa).withNumber(0.15, Unit::MPa),
                  "node 'A': pressure 0.123457 MPa, below the lowest allowed 0.15 MPa",
                  "узел 'A': давление 0,123457 МПа ниже наименьшего допустимого 0,15 МПа"},
        RenderRow{"PressureGivesOut", named(MessageKind::PressureGivesOut, {"B"}), "node 'B': the pressure gives out before it",
                  "узел 'B': давление исчерпано раньше, чем газ дошёл до узла"},
        RenderRow{"ReynoldsFailed", named(MessageKind::ReynoldsFailed, {"1"}),
                  "section '1': the Reynolds number is not a finite number",
                  "участок '1': число Рейнольдса не является конечным числом"},
        RenderRow{"FrictionFailed", named(MessageKind::FrictionFailed, {"1"}),
                  "section '1': the friction factor is not a finite number",
                  "участок '1': коэффициент гидравлического трения не является конечным числом"},
        RenderRow{"DropFailed", named(MessageKind::DropFailed, {"1"}), "section '1': the pressure drop is not a finite number",
                  "участок '1': падение давления не является конечным числом"},
        RenderRow{"DropVanishes", NetworkMessage{MessageKind::DropVanishes}.withId("1").withNumber(1e-6, Unit::Nm3PerHour),
                  "section '1': the pressure drop at 1e-06 nm3/h is too small for a number and taken as 0, so the loss "
                  "does not grow with the flow",
                  "участок '1': падение давления при расходе 1e-06 нм³/ч слишком мало для числа и принято равным 0, так "
                  "что потеря не растёт с расходом"},
        RenderRow{"VelocityFormulaFailed", named(MessageKind::VelocityFormulaFailed, {"1"}),
                  "section '1': the velocity is not a finite number", "участок '1': скорость газа не является конечным числом"},
        RenderRow{"FlowNotFinite", NetworkMessage{MessageKind::FlowNotFinite}.withId("1").withNumber(3),
                  "section '1': the corrected flow is not a finite number at iteration 3",
                  "участок '1': поправленный расход не является конечным числом на итерации 3"},
        // A number without a value is said in words, in either language and whatever the message.
        RenderRow{"VelocityNotANumber",
                  NetworkMessage{MessageKind::VelocityOverLimit}.withId("3").withNumber(std::nan(""), Unit::MetrePerSecond).withNumber(7, Unit::MetrePerSecond),
                  "section '3': velocity not a finite number over the limit of 7 m/s",
                  "участок '3': скорость не число выше предельной 7 м/с"},
        RenderRow{"PressureBelowAtInfinity",
                  NetworkMessage{MessageKind::NodeBelowLowest}.withId("A").withNumber(-HUGE_VAL, Unit::Pa).withNumber(0, Unit::Pa),
                  "node 'A': pressure not a finite number, below the lowest allowed 0 Pa",
                  "узел 'A': давление не число ниже наименьшего допустимого 0 Па"},
        RenderRow{"RangeOfNotANumber", NetworkMessage{MessageKind::MustBeFromTo}.withNumber(std::nan(""), Unit::Metre).withNumber(HUGE_VAL, Unit::Metre),
                  "must be from not a finite number to not a finite number",
                  "должно быть от не число до не число"},
        RenderRow{"IterationsNotANumber", NetworkMessage{MessageKind::NoConvergence}.withNumber(std::nan("")),
                  "no convergence in not a finite number iterations", "нет сходимости за не число итераций"},
        RenderRow{"EquationsUnsolvable", {MessageKind::EquationsUnsolvable}, "the node equations could not be solved",
                  "уравнения узлов не решаются"},
        RenderRow{"FormulaHeld", named(MessageKind::FormulaHeld, {"wide"}),
                  "the flow settles where the friction regime changes, its formula held, in 'wide'",
                  "расход установился на границе режимов трения, формула сохранена на участках 'wide'"},
        RenderRow{"NoConvergence", NetworkMessage{MessageKind::NoConvergence}.withNumber(60), "no convergence in 60 iterations",
                  "нет сходимости за 60 итераций"},
        RenderRow{"RegimeKeepsChanging", regime(),
                  "no convergence in 60 iterations; the friction regime keeps changing in '1', '2' and 3 more",
                  "нет сходимости за 60 итераций; режим трения продолжает меняться на участках '1', '2' и ещё 3"},
        RenderRow{"CannotRead", NetworkMessage{MessageKind::CannotRead}.withDetail("No such file or directory"),
                  "cannot read: No such file or directory", "не удаётся прочитать: No such file or directory"},
        RenderRow{"InputTooLarge", NetworkMessage{MessageKind::InputTooLarge}.withNumber(64, Unit::MiB),
                  "cannot read: larger than 64 MiB", "не удаётся прочитать: больше 64 МиБ"},
        RenderRow{"CatalogueCannotBeRead", NetworkMessage{MessageKind::CatalogueCannotBeRead}.withDetail("Permission denied"),
                  "cannot read the catalogue: Permission denied", "не удаётся прочитать каталог: Permission denied"},
        RenderRow{"CatalogueTooLarge", NetworkMessage{MessageKind::CatalogueTooLarge}.withNumber(64, Unit::MiB),
                  "cannot read the catalogue: larger than 64 MiB", "не удаётся прочитать каталог: больше 64 МиБ"},
        RenderRow{"BadCatalogue", NetworkMessage{MessageKind::BadCatalogue}.withDetail("line 3: no outer diameter"),
                  "line 3: no outer diameter", "ошибка в каталоге: line 3: no outer diameter"}),
    [](const auto& info) { return std::string(info.param.name); });

// An id holding a line break, a tab, quotes or a backslash stays on one line,
// each of them escaped, in both languages.
TEST(MessageIds, areQuotedWithTheirControlCharactersEscaped) {
  // Each id with the text quotedId must give: single quotes around it, a single quote or backslash
  // inside escaped with a backslash, a double quote kept, a Cyrillic letter kept as it is, and
  // line breaks, tabs and the other control or separator characters written as the escapes shown
  // in the quoted column.
  const struct {
    const char* id;
    const char* quoted;
  } rows[] = {
      {"У1", "'У1'"},
      {"a\nb", "'a\\nb'"},
      {"a\tb\r", "'a\\tb\\r'"},
      {"it's", "'it\\'s'"},
      {"say \"x\"", "'say \"x\"'"},
      {"c:\\dir", "'c:\\\\dir'"},
      {"\x1b[31m", "'\\x1B[31m'"},
      {"a\xE2\x80\xA8z\xC2\x85", "'a\\u2028z\\u0085'"},
  };
  // Each id is checked twice: by quotedId alone, and inside an UnknownNode message in both
  // languages, so the rendering must use the same quoting as quotedId.
  for (const auto& row : rows) {
    EXPECT_EQ(quotedId(row.id), row.quoted) << row.id;
    // The pointer place is given so the message reads as it would for a real source node, with the
    // quoted id after the place.
    const NetworkMessage message = NetworkMessage{MessageKind::UnknownNode, MessagePlace::at("/source/node")}.withId(row.id);
    for (const Language language : {Language::English, Language::Russian}) {
      const std::string text = renderMessage(message, language);
      // find_first_of looks for any one of the three bytes; npos means none of them got through
      // the escaping to split the message.
      EXPECT_EQ(text.find_first_of("\n\r\t"), std::string::npos) << text;
      // The message must hold the exact quoted form, which shows that renderMessage quotes ids the
      // same way in English and in Russian.
      EXPECT_NE(text.find(row.quoted), std::string::npos) << text;
    }
  }
  // NoColumn writes its id in double quotes instead, so there the double quote is escaped as well
  // as the line break. With no value given, the header is described as separated by commas, where
  // the row ";" above gave semicolons.
  const NetworkMessage column = NetworkMessage{MessageKind::NoColumn, csv("n.csv", 1, -1, "")}.withId("i\"d\n");
  EXPECT_EQ(renderMessage(column, Language::English), "n.csv line 1: no column \"i\\\"d\\n\" in the header read as separated by commas");
}

// A bad cell is echoed whole up to 80 characters; a longer one is cut after
// its 80th character, never inside one, and marked with an ellipsis.
TEST(MessageValues, areCutAfterEightyCharacters) {
  // Forty ASCII letters and forty two-byte Cyrillic letters: 80 characters in 120 bytes, so a
  // limit counted in bytes would cut it, while one counted in characters keeps it whole.
  const std::string eighty = std::string(40, 'x') + [] {
    std::string cyrillic;
    for (int i = 0; i < 40; ++i) cyrillic += "ж";  // two bytes each
    return cyrillic;
  }();
  // Exactly 80 characters come back unchanged, with no ellipsis.
  EXPECT_EQ(echoedValue(eighty), eighty);
  // An 81st character, here two bytes long, is dropped and replaced by a single ellipsis
  // character.
  EXPECT_EQ(echoedValue(eighty + "ю"), eighty + "…");
  // Everything after the 80th character goes, three- and four-byte characters included, so the cut
  // never falls inside a multibyte sequence.
  EXPECT_EQ(echoedValue(eighty + "€𝄞tail"), eighty + "…");
  // Four-byte characters count one each.
  std::string clefs;
  // Eighty-one four-byte characters: the echo keeps the first 80 * 4 = 320 bytes, which ends on a
  // character boundary.
  for (int i = 0; i < 81; ++i) clefs += "𝄞";
  EXPECT_EQ(echoedValue(clefs), clefs.substr(0, 80 * 4) + "…");

  // 75 nines and five two-byte letters make exactly 80 characters, so the line break is the 81st
  // and is cut away with the three letters after it.
  const NetworkMessage cell =
      NetworkMessage{MessageKind::NotANumber, csv("s.csv", 2, 0, "length")}.withValue(std::string(75, '9') + "ёёёёё\nёёё");
  // The cut is applied to the value inside the full sentence, so the rendered message holds no
  // line break and the ellipsis sits just inside the closing quote.
  EXPECT_EQ(renderMessage(cell, Language::English),
            "s.csv line 2, column length: '" + std::string(75, '9') + "ёёёёё…' is not a finite number");
  // "1.", 200 zeros and a final "1" make 203 characters; the echo keeps "1." and 78 zeros, 80
  // characters in all, then the ellipsis.
  const NetworkMessage version = NetworkMessage{MessageKind::UnknownVersion}.withValue("1." + std::string(200, '0') + "1");
  // Checked in Russian to show that values are cut the same way whatever the language of the
  // surrounding sentence.
  EXPECT_EQ(renderMessage(version, Language::Russian), "версия 1." + std::string(78, '0') + "… неизвестна (известна версия 1)");
}

// "ru" with or without a region and an encoding gives Russian; "C", the empty name and another
// language's UTF-8 locale give English, so a UTF-8 encoding alone does not choose Russian.
TEST(MessageLanguage, followsTheLocaleName) {
  EXPECT_EQ(languageOfLocale("ru_RU.UTF-8"), Language::Russian);
  EXPECT_EQ(languageOfLocale("ru"), Language::Russian);
  EXPECT_EQ(languageOfLocale("en_US.UTF-8"), Language::English);
  EXPECT_EQ(languageOfLocale("C"), Language::English);
  EXPECT_EQ(languageOfLocale(""), Language::English);
  EXPECT_EQ(languageOfLocale("uk_UA.UTF-8"), Language::English);
}

}  // namespace
}  // namespace gaspipe::network::test
