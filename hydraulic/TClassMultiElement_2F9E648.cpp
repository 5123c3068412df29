/*
 * Builds the polyethylene selector from rows that each pair a bound with a standard size; two rows
 * both give 20. The selector is built with OverflowReport::Always.
 */
#include "hydraulic/TClassMultiElement_2F9E648.h"

namespace gaspipe {

TClassMultiElement_2F9E648::TClassMultiElement_2F9E648()
    : StandardDiameterSelector(
          {
              {"19.9", "20"},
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
              {"500", "400"},
          },
          OverflowReport::Always) {}

}  // namespace gaspipe
