/*
 * Declares, as compile-time constants, the parent, kind, place, size and hint of each laid-out
 * control of the hydraulic page. It collects them into one list and names the overlaps between
 * them that are intended. Places are relative to the parent's client area, so moving a group moves
 * all its contents. Static assertions check the list and the overlaps during compilation, so a
 * layout edit that fails a check stops the build instead of showing up at run time.
 */
#pragma once

#include "ui/ControlLayout.h"

// The hydraulic page's controls, listed in reading order, with their places
// in their parents' client areas and their hints.
namespace gaspipe::layout::hydraulic {

// The page sits at (15, 31) with a size of 420 by 464 and has an empty parent id.
inline constexpr Control kPage{"hydraulicPage", "", Kind::Page, 15, 31, 420, 464};

// The input group spans x 5 to 409 and y 0 to 232 of the page, inside the page's width of 420. The
// text after the empty hint is its caption.
inline constexpr Control kInputGroup{
    "hydraulicInputGroup", "hydraulicPage", Kind::Group, 5, 0, 404, 232, {}, "Исходные данные"};
inline constexpr Control kCategoryLabel{"hydraulicCategoryLabel", "hydraulicInputGroup", Kind::SizingLabel, 131, 14, 83, 16};
// The list reaches x 25 + 345 = 370, inside the group's width of 404.
inline constexpr Control kCategoryList{"hydraulicCategoryList", "hydraulicInputGroup", Kind::DropDownList, 25, 30, 345, 21,
                                       "Выбор категории сети"};
inline constexpr Control kLossLabel{"hydraulicLossLabel", "hydraulicInputGroup", Kind::Label, 27, 57, 122, 27};
inline constexpr Control kPressureLabel{"hydraulicPressureLabel", "hydraulicInputGroup", Kind::Label, 212, 57, 154, 27};
// The unit label covers x 333 to 366 and y 67 to 84. This is the right end of the pressure
// caption, which spans 212 to 366 and 57 to 84, and kOverlaps lists the overlap.
inline constexpr Control kPressureUnitLabel{"hydraulicPressureUnitLabel", "hydraulicInputGroup", Kind::SizingLabel,
                                            333, 67, 33, 17};
// Fields sit in two columns, at x 25 on the left and x 212 on the right. Each row pairs a left and
// a right control, as the loss and pressure fields here share y 87.
inline constexpr Control kLossField{"hydraulicLossField", "hydraulicInputGroup", Kind::NumberField, 25, 87, 120, 20,
                                    "Выбор допустимых потерь давления в зависимости от категории сети"};
inline constexpr Control kPressureField{"hydraulicPressureField", "hydraulicInputGroup", Kind::NumberField, 212, 87, 155,
                                        20, "Выбор давления в сети среднего и высокого давлений"};
// The flow label is 42 high, so it ends at y 150, where the flow field starts.
inline constexpr Control kFlowLabel{"hydraulicFlowLabel", "hydraulicInputGroup", Kind::Label, 27, 108, 117, 42};
inline constexpr Control kMaterialLabel{"hydraulicMaterialLabel", "hydraulicInputGroup", Kind::SizingLabel, 212, 130,
                                        122, 12};
inline constexpr Control kFlowField{"hydraulicFlowField", "hydraulicInputGroup", Kind::NumberField, 25, 150, 120, 20,
                                    "расчетный расход газа, м3/час, для нормальных условий"};
// The material list starts at y 149, a pixel above the flow field beside it. The list below still
// puts the flow field first.
inline constexpr Control kMaterialList{"hydraulicMaterialList", "hydraulicInputGroup", Kind::DropDownList, 212, 149, 155,
                                       21, "Выбор материала проектируемого газопровода"};
inline constexpr Control kDensityLabel{
    "hydraulicDensityLabel", "hydraulicInputGroup", Kind::Label, 212, 173, 155, 27, {}, {}, 7};
inline constexpr Control kLengthLabel{"hydraulicLengthLabel", "hydraulicInputGroup", Kind::SizingLabel, 27, 188, 122, 12};
inline constexpr Control kLengthField{"hydraulicLengthField", "hydraulicInputGroup", Kind::NumberField, 25, 203, 120, 20,
                                      "Длина проектируемого газопровода"};
inline constexpr Control kDensityField{"hydraulicDensityField", "hydraulicInputGroup", Kind::NumberField, 212, 203, 155,
                                       20, "Плотность газа"};

// The result group starts at y 297, 65 pixels below the end of the input group, and ends at 449,
// inside the page's height of 464.
inline constexpr Control kResultGroup{
    "hydraulicResultGroup", "hydraulicPage", Kind::Group, 5, 297, 404, 152, {}, "Результат расчета"};
inline constexpr Control kDesignDiameterLabel{"hydraulicDesignDiameterLabel", "hydraulicResultGroup", Kind::Label, 27,
                                              15, 132, 12};
inline constexpr Control kVelocityLabel{"hydraulicVelocityLabel", "hydraulicResultGroup", Kind::SizingLabel, 212, 19,
                                        115, 15};
inline constexpr Control kDesignDiameterField{"hydraulicDesignDiameterField", "hydraulicResultGroup", Kind::NumberField,
                                              27, 33, 130, 20, "Расчетный диаметр газопровода"};
inline constexpr Control kVelocityField{"hydraulicVelocityField", "hydraulicResultGroup", Kind::ResultField, 212, 34,
                                        140, 20, "Расчетная скорость газа газопровода из стандартного ряда"};
// This label covers y 53 to 70, which reaches one pixel into the velocity field above it (34 to
// 54).
inline constexpr Control kReynoldsLabel{"hydraulicReynoldsLabel", "hydraulicResultGroup", Kind::SizingLabel, 212, 53,
                                        100, 17};
// This label covers y 54 to 71, which reaches one pixel into its own field starting at y 70.
inline constexpr Control kStandardDiameterLabel{"hydraulicStandardDiameterLabel", "hydraulicResultGroup",
                                                Kind::SizingLabel, 27, 54, 125, 17};
inline constexpr Control kStandardDiameterField{"hydraulicStandardDiameterField", "hydraulicResultGroup",
                                                Kind::TextField, 27, 70, 130, 20,
                                                "Расчетный диаметр газопровода приведенный к стандартному ряду"};
inline constexpr Control kReynoldsField{"hydraulicReynoldsField", "hydraulicResultGroup", Kind::ResultField, 212, 70,
                                        140, 20};
// This caption starts at y 89, inside the Reynolds field, which ends at 90.
inline constexpr Control kPressureDropCaption{"hydraulicPressureDropCaption", "hydraulicResultGroup", Kind::Label, 212,
                                              89, 147, 27};
inline constexpr Control kSpecificLossCaption{"hydraulicSpecificLossCaption", "hydraulicResultGroup", Kind::Label, 27,
                                              98, 136, 12};
// The hint names both units of the specific loss, Pa/m at low pressure and MPa/m at medium and
// high pressure, matching the formula switch the page makes by mode.
inline constexpr Control kSpecificLossField{
    "hydraulicSpecificLossField", "hydraulicResultGroup", Kind::TextField, 27, 116, 130, 20,
    "Удельные потери давления: для сетей низкого давления^Р (Па/м), для сетей среднего и высокого давлений ^Р "
    "(МПа/м)"};
inline constexpr Control kPressureDropField{"hydraulicPressureDropField", "hydraulicResultGroup", Kind::ResultField, 212,
                                            116, 140, 20};

// The checks below run over this list only, so a control declared above but left out of it escapes
// them.
inline constexpr Control kControls[] = {
    kPage,
    kInputGroup,
    kCategoryLabel,
    kCategoryList,
    kLossLabel,
    kPressureLabel,
    kPressureUnitLabel,
    kLossField,
    kPressureField,
    kFlowLabel,
    kMaterialLabel,
    kFlowField,
    kMaterialList,
    kDensityLabel,
    kLengthLabel,
    kLengthField,
    kDensityField,
    kResultGroup,
    kDesignDiameterLabel,
    kVelocityLabel,
    kDesignDiameterField,
    kVelocityField,
    kReynoldsLabel,
    kStandardDiameterLabel,
    kStandardDiameterField,
    kReynoldsField,
    kPressureDropCaption,
    kSpecificLossCaption,
    kSpecificLossField,
    kPressureDropField,
};

// The unit label is laid over the end of the pressure caption; captions
// reach a pixel into the fields above and below them.
inline constexpr Overlap kOverlaps[] = {
    {kPressureUnitLabel.id, kPressureLabel.id, "(МПа)"},
    {kReynoldsLabel.id, kVelocityField.id},
    {kStandardDiameterLabel.id, kStandardDiameterField.id},
    {kPressureDropCaption.id, kReynoldsField.id},
};

// All four checks are evaluated by the compiler on these constants, and a failing one makes the
// header fail to compile.
static_assert(idsAreUnique(kControls));
static_assert(insideParents(kControls));
static_assert(focusInReadingOrder(kControls));
static_assert(overlapsAreMeant(kControls, kOverlaps));

}  // namespace gaspipe::layout::hydraulic
