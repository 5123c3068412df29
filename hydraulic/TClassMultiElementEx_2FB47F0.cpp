/*
 * Colours a velocity red when it is strictly above the stored limit, otherwise black.
 */
#include "hydraulic/TClassMultiElementEx_2FB47F0.h"

namespace gaspipe {

ColourValue TClassMultiElementEx_2FB47F0::colourFor(const TData& velocity) const {
  return compareData(velocity, TData::text(m_limit), Relation::Greater) ? kRed : kBlack;
}

}  // namespace gaspipe
