#pragma once

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "network/NetworkJsonReader.h"
#include "network/NetworkModel.h"
#include "network/NetworkRun.h"

namespace gaspipe::network::test {

// A network written in code: nodes and sections added one by one.
struct NetworkBuilder {
  Network network;

  explicit NetworkBuilder(int category = 0, double sourcePressure = 3000.0) {
    network.category = category;
    network.sourceNode = "S";
    network.sourcePressure = sourcePressure;
    node("S");
  }
  NetworkBuilder& node(std::string id, double demand = 0.0) {
    network.nodes.push_back({std::move(id), demand, {}, {}, {}});
    return *this;
  }
  NetworkBuilder& section(std::string id, std::string from, std::string to, double length, double pathFlow = 0.0,
                          std::optional<double> diameter = std::nullopt,
                          flow::PipeMaterial material = flow::PipeMaterial::Steel) {
    network.sections.push_back({std::move(id), std::move(from), std::move(to), material, length, pathFlow, diameter, {}});
    return *this;
  }
};

inline NetworkResult run(const Network& network, NetworkMode mode) {
  auto result = runNetwork(network, mode, flow::PipeCatalogue::standard(), false);
  if (auto* error = std::get_if<NetworkError>(&result)) {
    ADD_FAILURE() << renderMessage(*error, Language::English);
    return {};
  }
  return std::get<NetworkResult>(std::move(result));
}

// The result's messages as the command line prints them in English.
inline std::vector<std::string> englishMessages(const NetworkResult& result) {
  std::vector<std::string> texts;
  for (const NetworkMessage& message : result.messages) texts.push_back(renderMessage(message, Language::English));
  return texts;
}

// Every diameter the sizing chose, written into the network as given pipes.
inline Network withSizedPipes(Network network, const NetworkResult& sized) {
  for (std::size_t s = 0; s < network.sections.size(); ++s) network.sections[s].diameter = sized.sections[s].diameter;
  return network;
}

}  // namespace gaspipe::network::test
