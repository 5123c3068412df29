#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gaspipe::flow {

enum class PipeMaterial { Steel, Polyethylene };

// The material's name in catalogue and network files: "steel" or
// "polyethylene" ("pe" is read too); nullopt for anything else.
std::optional<PipeMaterial> pipeMaterialFromName(std::string_view name);
std::string_view pipeMaterialName(PipeMaterial material);

// One pipe size of the catalogue, as the makers list it: outer diameter and wall.
struct CataloguePipe {
  PipeMaterial material;
  std::string label;
  double outerMm;
  double wallMm;
  double innerMm() const { return outerMm - 2.0 * wallMm; }
};

class PipeCatalogue;
// A catalogue read from CSV, or why it could not be: the message names the line.
using PipeCatalogueParse = std::variant<PipeCatalogue, std::string>;

// The pipe sizes a network is sized from, per material in ascending inner
// diameter. Columns: material,label,outer_mm,wall_mm; "#" starts a comment line.
class PipeCatalogue {
 public:
  // The catalogue the program carries (resources/pipe-catalogue.csv).
  static const PipeCatalogue& standard();
  static PipeCatalogueParse parse(std::string_view csvText);

  std::span<const CataloguePipe> pipes(PipeMaterial material) const;
  // The first size whose inner diameter is at least innerMm; nullptr when none.
  const CataloguePipe* smallestWithInnerAtLeast(PipeMaterial material, double innerMm) const;

 private:
  std::vector<CataloguePipe> m_steel;
  std::vector<CataloguePipe> m_polyethylene;
};

}  // namespace gaspipe::flow
