#include "hydraulic/StandardSeries.h"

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

}  // namespace gaspipe
