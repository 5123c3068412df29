#pragma once

#include <functional>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/Formula.h"
#include "pipeflow/FlowContext.h"
#include "pipeflow/FrictionStep.h"
#include "ui/Colours.h"

namespace gaspipe {

// The Reynolds unit: with its own copy of the standard diameter it computes
// the Reynolds number, picks the friction formula of the flow regime and
// evaluates the friction factor: on the rounded number under the program
// method, on the unrounded one under the code method.
class ReynoldsUnit {
public:
  using Source = std::function<Value()>;

  // flow: the design flow; storedDiameter: the standard diameter store;
  // material: the value naming the pipe material. Without a context the
  // program method, and nothing recorded.
  ReynoldsUnit(Source flow, Source storedDiameter, MessageService* messages, FlowContext* context = nullptr,
               Source material = {});
  ReynoldsUnit(const ReynoldsUnit&) = delete;
  ReynoldsUnit& operator=(const ReynoldsUnit&) = delete;

  void calculate();

  const Value& diameterCopy() const { return m_diameterCopy; }
  std::string_view frictionFormula() const { return m_friction.formula(); }
  FlowContext& context() { return m_context; }

  // The rounded Reynolds number, as soon as it is known.
  std::function<void(const Value& reynolds)> onReynoldsNumber;
  // The rounded Reynolds number with the colour of its regime.
  std::function<void(const Value& reynolds, ColourValue colour)> onShow;
  // The friction factor, unrounded.
  std::function<void(const Value& friction)> onFriction;

private:
  void onReynoldsResult(const Value& reynolds);

  Source m_storedDiameter;
  MessageService* m_messages;
  FlowContext m_defaultContext{nullptr, TrailPage::Hydraulic, nullptr};
  FlowContext& m_context;
  Value m_diameterCopy;
  Formula m_reynolds;
  FrictionStep m_friction;
};

}  // namespace gaspipe
