#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gaspipe::network {

// Every message the network core gives: why a file cannot be used, and what
// a run found worth saying. Each kind reads the ids, numbers and value its
// record carries, in the order noted.
enum class MessageKind {
  // Reading the file.
  FileTooLarge,          // numbers: the limit (MiB)
  NotNetworkDocument,
  NotJsonObject,         // the document is not a JSON object
  SyntaxError,           // numbers: the line and column, where the parser gives them; detail: the JSON parser's own words
  BinaryValue,
  TooDeep,               // numbers: the deepest nesting allowed
  Missing,
  MustBeObject,
  MustBeSourceObject,
  MustBeTableOrFile,
  MustBeText,
  MustBeNumber,
  MustBeMethod,
  MustBeMaterial,
  MustBeFormat,
  MustBeFinite,
  MustBeAboveZero,
  MustBeFromTo,          // numbers: the lowest and highest allowed, with the unit
  MustNotBeBelow,        // numbers: the lowest allowed
  MustBeAbove,           // numbers: the bound
  MustBeAboveAtMost,     // numbers: the bound below, the highest allowed
  SourcePressureOutOfRange,  // numbers: the bound below, the highest allowed (Pa: low pressure, MPa: medium/high)
  LossNotBelowSource,    // numbers: the source pressure
  CategoryLossNotBelowSource,  // numbers: the category's permissible loss, the source pressure
  KeyGivenTwice,
  NothingToCalculate,
  UnknownVersion,        // value: the version as written
  BadCategory,
  // Reading a CSV table.
  NoHeader,
  NoColumn,              // ids: the column; value: the separator the header was read with
  QuoteNotClosed,
  TooManyCells,          // numbers: the cells, the header's columns
  NotANumber,            // value: the cell
  // The connections.
  DuplicateNodeId,       // ids: the id; numbers: the index of the node that has it first
  DuplicateSectionId,    // ids: the id; numbers: the index of the section that has it first
  UnknownNode,           // ids: the nodes named; more: how many others
  SectionOnOneNode,      // ids: the node
  NoPathFromSource,      // ids: the nodes named; more: how many others
  // Sizing and checking.
  LoopRefused,           // ids: the sections of the loop
  MissingDiameter,
  NoCataloguePipes,      // value: the material ("steel", "polyethylene")
  NoPipePasses,          // ids: the section
  MainDirection,         // ids: the nodes named; numbers: length (m), R (Pa/m or MPa2/m); more: nodes left out in the middle, after the first 6
  VelocityOverLimit,     // ids: the section; numbers: velocity, limit (m/s)
  NodeBelowLowest,       // ids: the node; numbers: pressure, lowest allowed (Pa or MPa)
  PressureGivesOut,      // ids: the node
  // A step of a section's formulas whose value is not finite.
  ReynoldsFailed,        // ids: the section
  FrictionFailed,        // ids: the section
  DropFailed,            // ids: the section
  DropVanishes,          // ids: the section; numbers: the flow (nm3/h) whose drop underflows to 0
  VelocityFormulaFailed, // ids: the section
  FlowNotFinite,         // ids: the section; numbers: the iteration
  EquationsUnsolvable,
  FormulaHeld,           // ids: the sections named; more: how many others
  NoConvergence,         // numbers: iterations
  RegimeKeepsChanging,   // numbers: iterations; ids: the sections named; more: how many others
  // The command line's files.
  CannotRead,            // detail: the system's reason
  InputTooLarge,         // numbers: the limit (MiB)
  CatalogueCannotBeRead, // detail: the system's reason
  CatalogueTooLarge,     // numbers: the limit (MiB)
  BadCatalogue,          // detail: the catalogue reader's words
};

enum class Unit {
  None, Pa, MPa, Metre, Millimetre, MetrePerSecond, PaPerMetre, MPa2PerMetre, KgPerNm3, Nm3PerHour, Percent, MiB
};

// A number a message carries, with its unit.
struct MessageNumber {
  double value;
  Unit unit = Unit::None;
};

// Where a message points: a JSON pointer ("/sections/3/length"), or a CSV
// table's file, the record's line and data row and the column; nothing for
// the network or the run as a whole.
struct MessagePlace {
  std::string pointer;
  std::string file;
  int line = 0;          // the record's first line in the file (1 for the first); 0: the file as a whole
  int row = -1;          // the data row (0 for the first after the header); -1: the header or the file
  std::string column;

  bool empty() const { return pointer.empty() && file.empty(); }

  static MessagePlace at(std::string pointer) {
    MessagePlace place;
    place.pointer = std::move(pointer);
    return place;
  }
};

struct NetworkMessage {
  MessageKind kind;
  MessagePlace place = {};
  std::vector<std::string> ids = {};
  std::vector<MessageNumber> numbers = {};
  std::size_t more = 0;  // ids left unnamed
  std::string value = {};   // a value of the file echoed back
  std::string detail = {};  // words from outside the core: a parser's, the system's

  // The message as the command line prints it in English: renderMessage(*this, Language::English).
  std::string text() const;

  NetworkMessage&& withId(std::string_view id) && {
    ids.emplace_back(id);
    return std::move(*this);
  }
  NetworkMessage&& withNumber(double number, Unit unit = Unit::None) && {
    numbers.push_back({number, unit});
    return std::move(*this);
  }
  NetworkMessage&& withValue(std::string text) && {
    value = std::move(text);
    return std::move(*this);
  }
  NetworkMessage&& withDetail(std::string text) && {
    detail = std::move(text);
    return std::move(*this);
  }
};

enum class Language { English, Russian };

// The language of the environment's locale name (LANG): Russian where it
// starts with "ru", else English.
Language languageOfLocale(std::string_view localeName);

// The message as one line: its place, ": ", what it says.
std::string renderMessage(const NetworkMessage& message, Language language);
// What the message says, without its place.
std::string renderMessageText(const NetworkMessage& message, Language language);
// The place alone; empty when there is none.
std::string renderPlace(const MessagePlace& place, Language language);

// An id between single quotes, with line breaks, tabs, other control
// characters, backslashes and quotes escaped, so it never breaks a line.
std::string quotedId(std::string_view id);
// A value echoed from the file: at most 80 characters (UTF-8), then "…".
std::string echoedValue(std::string_view value);

}  // namespace gaspipe::network
