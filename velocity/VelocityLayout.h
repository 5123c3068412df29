/*
 * Lists every control of the velocity page as constant data: id, parent id, kind, and four numbers
 * for its place. The print button also carries a hint, a caption and one more number. kControls
 * runs by top edge, then left edge. For example, the flow label at 34 sits between the pressure
 * label at 12 and the pressure field at 38; the diameter field and the flow field, both at 76, go
 * by left edge, 27 before 212. The static_asserts check this data at compile time, so a bad id,
 * parent, order or overlap stops the build.
 */
#pragma once

#include "ui/ControlLayout.h"

// The velocity page's controls, listed in reading order, with their places in
// their parents' client areas and their hints.
namespace gaspipe::layout::velocity {

// Reading the four numbers as left, top, width and height, the result group ends at 300 + 152 =
// 452, inside the page's height of 464.
inline constexpr Control kPage{"velocityPage", "", Kind::Page, 11, 30, 420, 464};

inline constexpr Control kInputGroup{
    "velocityInputGroup", "velocityPage", Kind::Group, 5, 5, 404, 101, {}, "Исходные данные"};
// This label ends at 12 + 27 = 39, one pixel into the pressure field below it at 38, which
// kOverlaps allows.
inline constexpr Control kPressureLabel{"velocityPressureLabel", "velocityInputGroup", Kind::Label, 27, 12, 153, 27};
inline constexpr Control kFlowLabel{"velocityFlowLabel", "velocityInputGroup", Kind::Label, 212, 34, 118, 42};
inline constexpr Control kPressureField{"velocityPressureField", "velocityInputGroup", Kind::NumberField, 27, 38, 140, 20};
inline constexpr Control kDiameterLabel{"velocityDiameterLabel", "velocityInputGroup", Kind::SizingLabel, 27, 62, 143, 15};
inline constexpr Control kDiameterField{"velocityDiameterField", "velocityInputGroup", Kind::NumberField, 27, 76, 140, 20};
inline constexpr Control kFlowField{"velocityFlowField", "velocityInputGroup", Kind::NumberField, 212, 76, 110, 20};

// The help box has no binding; the view builds it and fills it from the page's help text.
inline constexpr Control kHelpBox{"velocityHelpBox", "velocityPage", Kind::TextBox, 5, 125, 404, 100};

inline constexpr Control kResultGroup{
    "velocityResultGroup", "velocityPage", Kind::Group, 5, 300, 404, 152, {}, "Результат расчета"};
inline constexpr Control kVelocityLabel{"velocityVelocityLabel", "velocityResultGroup", Kind::SizingLabel, 27, 13, 118, 17};
inline constexpr Control kReynoldsLabel{"velocityReynoldsLabel", "velocityResultGroup", Kind::SizingLabel, 212, 13, 100,
                                        17};
inline constexpr Control kVelocityField{"velocityVelocityField", "velocityResultGroup", Kind::ResultField, 27, 27, 125, 20};
inline constexpr Control kReynoldsField{"velocityReynoldsField", "velocityResultGroup", Kind::ResultField, 212, 27, 140,
                                        20};
// This caption starts at 44, three pixels above the bottom of the Reynolds field at 27 + 20 = 47,
// hence its entry in kOverlaps.
inline constexpr Control kPressureDropCaption{"velocityPressureDropCaption", "velocityResultGroup", Kind::Label, 212, 44,
                                              139, 27};
inline constexpr Control kSpecificLossLabel{"velocitySpecificLossLabel", "velocityResultGroup", Kind::Label, 27, 55, 136,
                                            12};
inline constexpr Control kSpecificLossField{"velocitySpecificLossField", "velocityResultGroup", Kind::ResultField, 27, 71,
                                            125, 20};
inline constexpr Control kPressureDropField{"velocityPressureDropField", "velocityResultGroup", Kind::ResultField, 212,
                                            72, 140, 20};
inline constexpr Control kPrintButton{"velocityPrintButton",
                                      "velocityResultGroup",
                                      Kind::PushButton,
                                      3,
                                      95,
                                      392,
                                      22,
                                      "Вывести результаты расчета на печать",
                                      "Вывод на печать",
                                      10};
inline constexpr Control kReportProgress{"velocityReportProgress", "velocityResultGroup", Kind::ProgressBar, 5, 122, 390,
                                         20};

// Adding a control means adding it here, at its place in reading order, or the focus order and the
// checks will not see it.
inline constexpr Control kControls[] = {
    kPage,
    kInputGroup,
    kPressureLabel,
    kFlowLabel,
    kPressureField,
    kDiameterLabel,
    kDiameterField,
    kFlowField,
    kHelpBox,
    kResultGroup,
    kVelocityLabel,
    kReynoldsLabel,
    kVelocityField,
    kReynoldsField,
    kPressureDropCaption,
    kSpecificLossLabel,
    kSpecificLossField,
    kPressureDropField,
    kPrintButton,
    kReportProgress,
};

// Captions reach a few pixels into the fields below and above them.
inline constexpr Overlap kOverlaps[] = {
    {kPressureLabel.id, kPressureField.id},
    {kDiameterLabel.id, kDiameterField.id},
    {kVelocityLabel.id, kVelocityField.id},
    {kReynoldsLabel.id, kReynoldsField.id},
    {kPressureDropCaption.id, kReynoldsField.id},
};

// Each check runs over the whole list. An overlap not named in kOverlaps fails overlapsAreMeant.
static_assert(idsAreUnique(kControls));
static_assert(insideParents(kControls));
static_assert(focusInReadingOrder(kControls));
static_assert(overlapsAreMeant(kControls, kOverlaps));

}  // namespace gaspipe::layout::velocity
