/*
 * Each series is built on its first call and kept in a function-local static. A steel row's
 * threshold equals its diameter, which gives the nearest larger size. In polyethylene a design
 * diameter of 30 mm passes 19.9 and 24.9 and stops at 31.9, so it gets 25.
 */
#include "hydraulic/StandardSeries.h"

#include <string>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"

namespace gaspipe {

const StandardSeries& steelSeries() {
  static const StandardSeries series{
      {{"16", "16"},   {"25", "25"},   {"32", "32"},   {"40", "40"},   {"50", "50"},   {"65", "65"},
       {"80", "80"},   {"100", "100"}, {"125", "125"}, {"150", "150"}, {"200", "200"}, {"250", "250"},
       {"300", "300"}, {"350", "350"}, {"414", "414"}, {"518", "518"}, {"616", "616"}, {"704", "704"},
       {"802", "802"}, {"1000", "1000"}, {"1200", "1200"}},
      StandardDiameterSelector::OverflowReport::ComputedDiameterOnly};
  return series;
}

const StandardSeries& polyethyleneSeries() {
  static const StandardSeries series{
      {{"19.9", "20"},
       {"24.9", "20"},
       {"31.9", "25"},
       {"39.9", "32"},
       {"62.9", "40"},
       {"89.9", "63"},
       {"109.9", "90"},
       {"124.9", "110"},
       {"159.9", "125"},
       {"224.9", "160"},
       {"279.9", "225"},
       {"314.9", "280"},
       {"399.9", "315"},
       {"500", "400"}},
      StandardDiameterSelector::OverflowReport::Always};
  return series;
}

namespace {

StandardSeries fromCatalogue(flow::PipeMaterial material) {
  // Steel reports an overflow only for a computed diameter; every other material reports it
  // always.
  StandardSeries series{{},
                        material == flow::PipeMaterial::Steel
                            ? StandardDiameterSelector::OverflowReport::ComputedDiameterOnly
                            : StandardDiameterSelector::OverflowReport::Always};
  for (const flow::CataloguePipe& pipe : flow::PipeCatalogue::standard().pipes(material)) {
    // The inner diameter serves as both threshold and standard diameter, so the first pipe not
    // smaller than the design diameter is chosen.
    const Text inner = formatReal(pipe.innerMm());
    // "110×10.0 SDR 11" is shown as "110х10.0": the size without its series,
    // with the Cyrillic letter Windows-1251 has for the sign.
    std::string size = pipe.label.substr(0, pipe.label.find(' '));
    // The sign is replaced by its byte length, and the search repeats until no sign is left.
    for (std::size_t at; (at = size.find("×")) != std::string::npos;) size.replace(at, std::string("×").size(), "х");
    series.rows.push_back({inner, inner, toCp1251(size)});
  }
  return series;
}

}  // namespace

const StandardSeries& catalogueSeries(flow::PipeMaterial material) {
  static const StandardSeries steel = fromCatalogue(flow::PipeMaterial::Steel);
  static const StandardSeries polyethylene = fromCatalogue(flow::PipeMaterial::Polyethylene);
  // Every material other than steel gets the polyethylene series.
  return material == flow::PipeMaterial::Steel ? steel : polyethylene;
}

}  // namespace gaspipe
