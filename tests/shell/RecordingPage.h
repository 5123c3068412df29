#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Value.h"
#include "hydraulic/HydraulicPorts.h"
#include "ui/Page.h"
#include "velocity/VelocityPorts.h"

namespace gaspipe {

// A page that writes each input it receives into a shared log as
// "<name> <index>" (plus "=<text>" when the value is a text), and can be told
// to raise outputs when a given input arrives, to follow a chain.
class RecordingPage : public Page {
public:
  RecordingPage(std::string name, std::vector<std::string>& log)
      : m_name(std::move(name)), m_log(log) {}

  void input(int index, const Value& value) override {
    std::string entry = m_name + " " + std::to_string(index);
    if (value.isText()) entry += "=" + value.textPayload();
    m_log.push_back(entry);
    auto reaction = m_reactions.find(index);
    if (reaction == m_reactions.end()) return;
    for (int output : reaction->second) emitOutput(AnyPort{output}, Value());
  }

  // On input `index`, raise each of `outputs` in turn.
  void reactTo(int index, std::vector<int> outputs) { m_reactions[index] = std::move(outputs); }
  void emit(int output, const Value& value) const { emitOutput(AnyPort{output}, value); }
  template <typename Port>
  void emit(Port output, const Value& value) const {
    emitOutput(output, value);
  }

private:
  // Any port number, also one the real page does not have.
  enum class AnyPort : int {};

  std::string m_name;
  std::vector<std::string>& m_log;
  std::map<int, std::vector<int>> m_reactions;
};

// The two pages' ports writing each operation into the shared log as
// "<page> <operation>" (plus "=<text>" for a value carried as text); a
// reaction runs when its operation arrives, to follow a chain.
class RecordingHydraulicPage : public HydraulicPorts {
public:
  explicit RecordingHydraulicPage(std::vector<std::string>& log) : m_log(log) {}

  void bringToFront() override { m_log.push_back("hydraulic front"); }
  void calculate() override {
    m_log.push_back("hydraulic calculate");
    if (onCalculate) onCalculate();
  }
  void setFlow(const Value& flow) override { m_log.push_back("hydraulic flow=" + flow.toText()); }

  std::function<void()> onCalculate;

private:
  std::vector<std::string>& m_log;
};

class RecordingVelocityPage : public VelocityPorts {
public:
  explicit RecordingVelocityPage(std::vector<std::string>& log) : m_log(log) {}

  void bringToFront() override { m_log.push_back("velocity front"); }
  void importFromHydraulic() override { m_log.push_back("velocity import"); }
  void startReport() override { m_log.push_back("velocity report"); }
  void applyMode(PressureMode mode) override {
    m_log.push_back(mode == PressureMode::Low ? "velocity low" : "velocity mediumHigh");
  }
  void showPressure(const Value& pressure) override { m_log.push_back("velocity pressure=" + pressure.toText()); }
  void calculate() override { m_log.push_back("velocity calculate"); }

private:
  std::vector<std::string>& m_log;
};

}  // namespace gaspipe
