#pragma once

#include <array>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/Formula.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/CalculationSettings.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe {

// A quantity of a formula step as the trail names it (UTF-8). A unit that
// differs at medium/high pressure names that one too.
struct StepQuantity {
  std::string_view symbol;
  std::string_view name;
  std::string_view unit;
  std::string_view mediumHighUnit = {};
};

// What a formula step computes and what its arguments %1 ... %7 stand for.
struct StepDescription {
  std::string_view step;
  StepQuantity result;
  std::array<StepQuantity, 7> arguments;
};

// A page's side of the calculation settings: the friction method its calculation
// uses and the record of the steps it runs, kept in the trail while the page
// calculates and the trail is switched on.
class CalculationContext {
public:
  // settings may be missing: then the program method, and nothing recorded.
  // messages is the page's message service; messages() shows through it.
  CalculationContext(const CalculationSettings* settings, TrailPage page, MessageService* messages);
  CalculationContext(const CalculationContext&) = delete;
  CalculationContext& operator=(const CalculationContext&) = delete;

  FrictionMethod method() const { return m_settings ? m_settings->method : FrictionMethod::Program; }
  bool catalogueSizes() const { return m_settings && m_settings->catalogueSizes; }
  PressureMode mode() const { return m_mode; }
  void setMode(PressureMode mode) { m_mode = mode; }

  // One calculation of the page: its steps are recorded until the scope ends,
  // replacing the page's previous record.
  class [[nodiscard]] Calculation {
  public:
    explicit Calculation(CalculationContext& context);
    ~Calculation();
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

  private:
    CalculationContext& m_context;
  };
  Calculation calculation() { return Calculation(*this); }

  // Records every evaluation of element; description must outlive it.
  void watch(Formula& element, const StepDescription& description);
  // The rounding the page applied to the result of the step recorded last.
  void rounded(double step, const Value& rounded);
  // Rounds a step's result to the step its field shows, and records that.
  Value round(const Value& result, double step);
  void regime(const FrictionChoice& choice);
  void selection(const Text& series, const Value& designDiameter, const Value& standardDiameter);

  // Shows a box through the page's service and records it; none when the page
  // has no service.
  MessageService* messages() { return m_messages.inner() ? &m_messages : nullptr; }

private:
  class RecordedMessages : public MessageService {
  public:
    RecordedMessages(CalculationContext& context, MessageService* inner) : m_context(context), m_inner(inner) {}
    void show(const Text& text, const Text& caption, MessageIcon icon) override;
    MessageService* inner() const { return m_inner; }

  private:
    CalculationContext& m_context;
    MessageService* m_inner;
  };

  // The page's open record, or none when nothing is being recorded.
  TrailCalculation* record();
  void recordEvaluation(const Formula& element, const StepDescription& description);

  const CalculationSettings* m_settings;
  TrailPage m_page;
  PressureMode m_mode = PressureMode::Low;
  int m_depth = 0;  // calculations in progress
  RecordedMessages m_messages;
};

}  // namespace gaspipe
