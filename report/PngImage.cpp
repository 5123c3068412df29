/*
 * Draws onto a buffer of palette indices with clipping, then writes it as a PNG file. line and
 * square stamp pixels through set, which drops anything off the picture. png packs four 2-bit
 * pixels per byte with a zero filter byte per row, wraps the rows in uncompressed deflate with an
 * Adler-32 checksum, and frames each chunk with its length and a CRC-32. base64 turns the
 * resulting bytes into text for an HTML data URI.
 */
#include "report/PngImage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gaspipe::report {
namespace {

// The standard CRC-32 used by PNG. It starts at the given offset because a chunk's CRC covers its
// type and data but not its length.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
  // Built once, on the first call, and reused afterwards.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  // The length counts only the data, not the type or the CRC.
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  putBigEndian(out, crc32(out, start));
}

// The zlib stream of the data in stored (uncompressed) deflate blocks.
std::string storedZlib(const std::string& data) {
  std::string out = "\x78\x01";
  // A stored block's length field is 16 bits, so a 640 × 420 image's 161 × 420 = 67620 raw bytes
  // go out as blocks of 65535 and 2085.
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  // A do-while, so empty data still yields one final, empty block.
  do {
    const std::size_t length = std::min(kBlock, data.size() - at);
    const bool last = at + length == data.size();
    // Only the last block has its final bit set. The block type stays zero, which means stored.
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    // LEN is followed by its ones' complement, both little-endian: a length of 0x1234 is written
    // as 34 12 CB ED.
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(data, at, length);
    at += length;
  } while (at < data.size());
  // The Adler-32 of the uncompressed data, modulo 65521, appended big-endian as the zlib trailer
  // requires.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (char c : data) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

// Pixels are stored row by row, all starting White.
PngImage::PngImage(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, White) {}

void PngImage::set(int x, int y, Colour colour) {
  // Out-of-range points are dropped, so shapes near the edge are clipped.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
}

void PngImage::line(double x0, double y0, double x1, double y1, double width, Colour colour) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // Two samples per pixel of length keep thick lines gap-free. The floor of one step means a
  // zero-length line still stamps one block.
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  const int half = static_cast<int>(std::floor(width / 2));
  const int extra = static_cast<int>(width) - 2 * half;  // an even width leans down and right
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
    const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    // The offsets run from −half up to half + extra − 1: width 4 covers −2 to 1, width 3 covers −1
    // to 1, and width 2 covers −1 to 0.
    for (int dy = -half; dy < half + extra; ++dy) {
      for (int dx = -half; dx < half + extra; ++dx) set(x + dx, y + dy, colour);
    }
  }
}

void PngImage::square(double x, double y, int side, Colour colour) {
  // Side 7 covers the centre ±3; side 12 covers −6 to +5 around it.
  const int left = static_cast<int>(std::lround(x)) - side / 2;
  const int top = static_cast<int>(std::lround(y)) - side / 2;
  for (int dy = 0; dy < side; ++dy) {
    for (int dx = 0; dx < side; ++dx) set(left + dx, top + dy, colour);
  }
}

std::string PngImage::png() const {
  std::string out = "\x89PNG\r\n\x1A\n";
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(m_width));
  putBigEndian(header, static_cast<std::uint32_t>(m_height));
  header += std::string("\x02\x03\x00\x00\x00", 5);  // 2 bits, palette, deflate, no filter, no interlace
  chunk(out, "IHDR", header);
  chunk(out, "PLTE", std::string("\xFF\xFF\xFF\x20\x20\x20\xE0\x10\x10\x99\x99\x99", 12));
  // Four pixels per byte, rounded up: 640 pixels make 160 bytes, and 5 pixels make 2.
  const std::size_t rowBytes = (static_cast<std::size_t>(m_width) + 3) / 4;
  std::string raw;
  raw.reserve((rowBytes + 1) * m_height);
  for (int y = 0; y < m_height; ++y) {
    // Each row starts with filter type 0, meaning no filtering.
    raw += '\0';
    for (std::size_t byte = 0; byte < rowBytes; ++byte) {
      std::uint8_t packed = 0;
      for (int k = 0; k < 4; ++k) {
        const std::size_t x = byte * 4 + k;
        // The unused slots of a row's last byte are filled with White.
        const std::uint8_t colour = x < static_cast<std::size_t>(m_width) ? at(static_cast<int>(x), y) : White;
        // The first pixel takes the top two bits (shift 6) and the fourth takes the bottom two.
        packed |= static_cast<std::uint8_t>(colour << (6 - 2 * k));
      }
      raw += static_cast<char>(packed);
    }
  }
  chunk(out, "IDAT", storedZlib(raw));
  chunk(out, "IEND", "");
  return out;
}

// The standard base64 alphabet. A final group of 1 byte ends in "==" and one of 2 bytes in "=", so
// the output is always 4 characters per 3 bytes, rounded up.
std::string base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return out;
}

}  // namespace gaspipe::report
