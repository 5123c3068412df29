/*
 * Reads the pipe catalogue CSV into one list per material, sorted by inner diameter. It finds the
 * first size wide enough for a needed inner diameter. parse stops at the first bad line and
 * returns a message naming it. standard parses the embedded resource once and throws logic_error
 * if it does not parse.
 */
#include "pipeflow/PipeCatalogue.h"

#include <algorithm>
#include <stdexcept>

#include "pipeflow/PlainNumber.h"
#include "resources/Resources.h"

namespace gaspipe::flow {
namespace {

// Only spaces, tabs and CR are stripped; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits at every comma, with no quoting. "a,,b" gives three cells, and a trailing comma gives an
// empty last cell.
std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  for (;;) {
    const auto comma = line.find(',');
    cells.push_back(trimmed(line.substr(0, comma)));
    if (comma == std::string_view::npos) return cells;
    line.remove_prefix(comma + 1);
  }
}

bool byInnerDiameter(const CataloguePipe& a, const CataloguePipe& b) { return a.innerMm() < b.innerMm(); }

}  // namespace

std::optional<PipeMaterial> pipeMaterialFromName(std::string_view name) {
  if (name == "steel") return PipeMaterial::Steel;
  if (name == "polyethylene" || name == "pe") return PipeMaterial::Polyethylene;
  return std::nullopt;
}

// Every value other than Steel is named polyethylene.
std::string_view pipeMaterialName(PipeMaterial material) {
  return material == PipeMaterial::Steel ? "steel" : "polyethylene";
}

const PipeCatalogue& PipeCatalogue::standard() {
  // A function-local static is built on first call; if the lambda throws, a later call tries
  // again.
  static const PipeCatalogue catalogue = [] {
    PipeCatalogueParse parsed = parse(resources::pipeCatalogue());
    if (auto* error = std::get_if<std::string>(&parsed)) throw std::logic_error("embedded pipe catalogue: " + *error);
    return std::get<PipeCatalogue>(std::move(parsed));
  }();
  return catalogue;
}

PipeCatalogueParse PipeCatalogue::parse(std::string_view csvText) {
  PipeCatalogue catalogue;
  bool headerSeen = false;
  int lineNumber = 0;
  // Blank and comment lines are skipped but still counted, so messages give the line's position in
  // the text.
  while (!csvText.empty()) {
    ++lineNumber;
    const auto end = csvText.find('\n');
    const std::string_view line = trimmed(csvText.substr(0, end));
    // A last line without a newline consumes the rest of the text.
    csvText.remove_prefix(end == std::string_view::npos ? csvText.size() : end + 1);
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> cells = cellsOf(line);
    if (!headerSeen) {
      // The cells must match exactly and in order after trimming; case counts.
      if (cells != std::vector<std::string_view>{"material", "label", "outer_mm", "wall_mm"})
        return at + "the header must be material,label,outer_mm,wall_mm";
      headerSeen = true;
      continue;
    }
    // The label cell may be empty; only the count of cells is checked.
    if (cells.size() != 4) return at + "4 cells expected, found " + std::to_string(cells.size());
    const auto material = pipeMaterialFromName(cells[0]);
    if (!material) return at + "unknown material '" + std::string(cells[0]) + "' (steel or polyethylene)";
    const auto outer = parsePlainNumber(cells[2]);
    const auto wall = parsePlainNumber(cells[3]);
    if (!outer || *outer <= 0.0) return at + "bad outer_mm '" + std::string(cells[2]) + "' (a number above 0)";
    // A wall of half the outer diameter or more would leave no bore. For example, outer 57 and
    // wall 3 pass with inner 51.
    if (!wall || *wall <= 0.0 || 2.0 * *wall >= *outer)
      return at + "bad wall_mm '" + std::string(cells[3]) + "' (above 0 and under half the outer diameter)";
    CataloguePipe pipe{*material, std::string(cells[1]), *outer, *wall};
    (*material == PipeMaterial::Steel ? catalogue.m_steel : catalogue.m_polyethylene).push_back(std::move(pipe));
  }
  // An empty text or one of only comments ends here.
  if (!headerSeen) return std::string("no header line material,label,outer_mm,wall_mm");
  if (catalogue.m_steel.empty() && catalogue.m_polyethylene.empty()) return std::string("no pipes listed");
  // stable_sort keeps file order among equal inner diameters, so the first listed of them is found
  // first.
  std::stable_sort(catalogue.m_steel.begin(), catalogue.m_steel.end(), byInnerDiameter);
  std::stable_sort(catalogue.m_polyethylene.begin(), catalogue.m_polyethylene.end(), byInnerDiameter);
  return catalogue;
}

std::span<const CataloguePipe> PipeCatalogue::pipes(PipeMaterial material) const {
  return material == PipeMaterial::Steel ? m_steel : m_polyethylene;
}

// A linear search over the sorted list; an exact match of inner diameter qualifies.
const CataloguePipe* PipeCatalogue::smallestWithInnerAtLeast(PipeMaterial material, double innerMm) const {
  const std::span<const CataloguePipe> sizes = pipes(material);
  const auto found = std::find_if(sizes.begin(), sizes.end(),
                                  [innerMm](const CataloguePipe& pipe) { return pipe.innerMm() >= innerMm; });
  return found == sizes.end() ? nullptr : &*found;
}

}  // namespace gaspipe::flow
