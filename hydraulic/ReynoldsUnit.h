#pragma once

#include <functional>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/THIMathParse.h"
#include "ui/Colours.h"

namespace gaspipe {

// The Reynolds unit: with its own copy of the standard diameter it computes
// the Reynolds number, picks the friction formula of the flow regime and
// evaluates the friction factor on the rounded number.
// Container id: TClassMultiElementEx_2FC5048.
class ReynoldsUnit {
public:
  using Source = std::function<TData()>;

  // flow: the design flow; storedDiameter: the standard diameter store.
  ReynoldsUnit(Source flow, Source storedDiameter, MessageService* messages);
  ReynoldsUnit(const ReynoldsUnit&) = delete;
  ReynoldsUnit& operator=(const ReynoldsUnit&) = delete;

  void calculate();

  const TData& diameterCopy() const { return m_diameterCopy; }
  std::string_view frictionFormula() const { return m_friction.formula(); }

  // The rounded Reynolds number, as soon as it is known.
  std::function<void(const TData& reynolds)> onReynoldsNumber;
  // The rounded Reynolds number with the colour of its regime.
  std::function<void(const TData& reynolds, ColourValue colour)> onShow;
  // The friction factor, unrounded.
  std::function<void(const TData& friction)> onFriction;

private:
  void onReynoldsResult(const TData& reynolds);

  Source m_storedDiameter;
  MessageService* m_messages;
  TData m_diameterCopy;
  THIMathParse m_reynolds;
  THIMathParse m_friction;
};

}  // namespace gaspipe
