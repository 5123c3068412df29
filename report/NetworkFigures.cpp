/*
 * Formats a network run's figures for display with fixed decimals per quantity. Pressures and
 * losses get one decimal in Pa or five in MPa, chosen by the pressure mode. Specific loss is
 * written to four significant digits without an exponent. The caption lists and captions are fixed
 * texts returned as views.
 */
#include "report/NetworkFigures.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gaspipe::report {
namespace {

constexpr std::array<std::string_view, 4> kCategories = {
    "Сеть низкого давления", "Распределительные газопроводы Н.Д.", "Газопроводы-вводы, внутренние газопроводы Н.Д.",
    "Сеть среднего и высокого давления"};

constexpr std::array<std::string_view, 2> kMethods = {"как в программе", "по СП 42-101-2003"};

}  // namespace

std::span<const std::string_view> categoryCaptions() { return kCategories; }
std::span<const std::string_view> methodCaptions() { return kMethods; }

std::string fixedText(double value, int decimals) {
  // Non-finite values, such as a figure that was never computed, are shown as a dash.
  if (!std::isfinite(value)) return "—";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  // "-0.00" says nothing a plain zero does not.
  std::string text = buffer;
  // A negative value that rounds to zero, such as −0.001 at two decimals ("-0.00"), loses its
  // minus sign.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string specificLossText(double value) {
  if (!std::isfinite(value)) return "—";
  // Four significant digits written out in full, never with an exponent, so
  // that the tiny R of a medium-pressure network in MPa²/m reads as a number;
  // trailing zeros dropped.
  char buffer[400];
  // The "%.3e" text is used only to find the decimal exponent, and decimals are then set to 3
  // minus that exponent. For example, 0.00001234 has exponent −5 and gets eight decimals, giving
  // "0.00001234". For 12345, the exponent is 4, so zero decimals are used and all five digits
  // remain. The 400-byte buffer holds "%f" output for very large values.
  std::snprintf(buffer, sizeof buffer, "%.3e", value);
  const char* exponent = std::strchr(buffer, 'e');
  const int power = exponent ? std::atoi(exponent + 1) : 0;
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 3 - power), value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    // Trailing zeros are stripped only when there is a decimal point: 0.5 is written "0.5000" and
    // becomes "0.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string_view pressureUnit(PressureMode mode) { return mode == PressureMode::Low ? "Па" : "МПа"; }

std::string pressureText(double pressure, PressureMode mode) {
  return fixedText(pressure, mode == PressureMode::Low ? 1 : 5);
}

std::string sectionFigureText(const network::SectionResult& result, SectionFigure figure, PressureMode mode) {
  switch (figure) {
    // A section with an assigned pipe shows that pipe's label; otherwise it shows the diameter to
    // one decimal.
    case SectionFigure::Pipe: return result.pipe ? result.pipe->label : fixedText(result.diameter, 1);
    case SectionFigure::Flow: return fixedText(result.flow, 2);
    case SectionFigure::Velocity: return fixedText(result.velocity, 2);
    case SectionFigure::Reynolds: return fixedText(result.reynolds, 0);
    case SectionFigure::Friction: return fixedText(result.friction, 5);
    case SectionFigure::Loss: return pressureText(result.loss, mode);
  }
  // An enumerator outside the six cases gives empty text.
  return {};
}

std::string_view sectionFigureCaption(SectionFigure figure, PressureMode mode) {
  switch (figure) {
    case SectionFigure::Pipe: return "Труба";
    case SectionFigure::Flow: return "Расход, нм3/ч";
    case SectionFigure::Velocity: return "Скорость, м/с";
    case SectionFigure::Reynolds: return "Re";
    case SectionFigure::Friction: return "λ";
    case SectionFigure::Loss: return mode == PressureMode::Low ? "Потери, Па" : "Потери, МПа";
  }
  return {};
}

std::string_view nodePressureCaption(PressureMode mode) {
  return mode == PressureMode::Low ? "Давление, Па" : "Давление, МПа";
}

}  // namespace gaspipe::report
