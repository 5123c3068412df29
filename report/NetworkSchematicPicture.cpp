/*
 * Draws the network schematic into a palette PngImage and returns the PNG file's bytes. The node
 * places are fitted, with one scale for both axes, inside a 16-pixel margin and centred. Sections
 * are found by their end ids and drawn in two passes: plain ones first, then main-direction and
 * failing ones, so those lie on top. The node squares come last.
 */
#include "report/NetworkSchematicPicture.h"

#include <algorithm>
#include <unordered_map>

#include "report/PngImage.h"

namespace gaspipe::report {

std::string schematicPng(const network::Network& network, const network::NetworkResult& result,
                         const std::vector<SchematicPlace>& places, int width, int height) {
  PngImage image(width, height);
  // With no places, an image that is blank apart from its initial fill is returned.
  if (places.empty()) return image.png();
  constexpr double kMargin = 16.0;
  // bottom and top are the smallest and largest y; because py subtracts bottom, the smallest y
  // lands at the top of the picture.
  double left = places[0].x, right = left, bottom = places[0].y, top = bottom;
  for (const auto& place : places) {
    left = std::min(left, place.x);
    right = std::max(right, place.x);
    bottom = std::min(bottom, place.y);
    top = std::max(top, place.y);
  }
  // The floor stops a division by zero when every place shares one coordinate. A single node then
  // gives (right − left) = 0, so the offsets centre it at (320, 210) in a 640 × 420 picture.
  const double spanX = std::max(right - left, 1e-9);
  const double spanY = std::max(top - bottom, 1e-9);
  // The tighter axis sets the scale. A 100 × 50 span in 640 × 420 gives min(608/100, 388/50) =
  // 6.08, so the drawing is 608 × 304 and is placed at offsets 16 and 58.
  const double scale = std::min((width - 2 * kMargin) / spanX, (height - 2 * kMargin) / spanY);
  // Centred in the picture.
  const double offsetX = (width - scale * (right - left)) / 2.0;
  const double offsetY = (height - scale * (top - bottom)) / 2.0;
  // places is indexed by node number, so it needs at least one entry per node.
  auto px = [&](int node) { return offsetX + (places[node].x - left) * scale; };
  auto py = [&](int node) { return offsetY + (places[node].y - bottom) * scale; };

  // The keys are views into the network's node ids. With duplicate ids, emplace keeps the first
  // node.
  std::unordered_map<std::string_view, int> nodeIndex;
  for (std::size_t n = 0; n < network.nodes.size(); ++n) nodeIndex.emplace(network.nodes[n].id, static_cast<int>(n));
  std::vector<bool> main(network.sections.size(), false);
  for (int section : result.mainDirection) main[section] = true;
  // Ordinary sections first, so the main direction and failures stay on top.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t s = 0; s < network.sections.size(); ++s) {
      const bool failing = s < result.sections.size() && !result.sections[s].ok;
      // Pass 0 draws sections that are neither main nor failing; pass 1 draws all the others.
      if ((main[s] || failing) != (pass == 1)) continue;
      const auto from = nodeIndex.find(network.sections[s].from);
      const auto to = nodeIndex.find(network.sections[s].to);
      // A section whose end id names no node is not drawn.
      if (from == nodeIndex.end() || to == nodeIndex.end()) continue;
      image.line(px(from->second), py(from->second), px(to->second), py(to->second), main[s] ? 4.0 : 2.0,
                 failing ? PngImage::Red : PngImage::Black);
    }
  }
  // Bounded by both counts, so nodes without a place get no square.
  for (std::size_t n = 0; n < network.nodes.size() && n < places.size(); ++n) {
    const bool low = n < result.nodes.size() && !result.nodes[n].ok;
    const bool source = network.nodes[n].id == network.sourceNode;
    image.square(px(static_cast<int>(n)), py(static_cast<int>(n)), source ? 12 : 7, low ? PngImage::Red : PngImage::Grey);
  }
  return image.png();
}

}  // namespace gaspipe::report
