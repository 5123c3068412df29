#pragma once

#include "pipeflow/SectionFlow.h"

namespace gaspipe::network {

// d ln(drop) / d ln(flow) of a section at the point the chain was evaluated:
// 2 for the square of the flow, plus how the chosen friction formula varies
// with the Reynolds number (which grows with the flow). Newton's method needs
// it for the slope of each section's loss.
double lossExponent(const flow::SectionFlowResult& chain);

}  // namespace gaspipe::network
