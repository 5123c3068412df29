/*
 * Rejects section inputs that describe no physical section before any formula runs.
 */
#include "pipeflow/PossibleInputs.h"

namespace gaspipe {

namespace {

// A non-number reads as 0 and so fails.
bool positive(const Value& value) { return value.toReal() > 0; }

}  // namespace

bool possibleInputs(const SectionInputs& inputs) {
  if (!positive(inputs.flow) || !positive(inputs.density) || !positive(inputs.length)) return false;
  // A permissible loss of zero is accepted.
  if (inputs.permissibleLoss.toReal() < 0) return false;
  if (inputs.diameter && !positive(*inputs.diameter)) return false;
  if (inputs.pressure && !positive(*inputs.pressure)) return false;
  return true;
}

}  // namespace gaspipe
