#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gaspipe::report {

// A small four-colour picture drawn pixel by pixel and written as a PNG file
// (two bits a pixel, stored without compression), so that a report can carry
// a drawing without any imaging library.
class PngImage {
public:
  enum Colour : std::uint8_t { White, Black, Red, Grey };

  PngImage(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }

  void set(int x, int y, Colour colour);
  Colour at(int x, int y) const { return static_cast<Colour>(m_pixels[static_cast<std::size_t>(y) * m_width + x]); }
  // A straight line of the given width in pixels, clipped to the picture.
  void line(double x0, double y0, double x1, double y1, double width, Colour colour);
  // A filled square centred on the point.
  void square(double x, double y, int side, Colour colour);

  std::string png() const;

private:
  int m_width;
  int m_height;
  std::vector<std::uint8_t> m_pixels;
};

std::string base64(const std::string& bytes);

}  // namespace gaspipe::report
