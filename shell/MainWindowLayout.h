#pragma once

#include "ui/ControlLayout.h"

// The main window and its child windows as plain data: places of the windows
// on the screen (frame included) and of their controls in their client areas,
// hints and fixed captions.
namespace gaspipe::layout::mainwindow {

inline constexpr Control kWindow{"mainWindow", "", Kind::Window, 20, 105, 451, 561, {},
                                 "Расчет диаметра газопровода. Версия 4.62"};
inline constexpr Control kTabControl{"tabControl", "mainWindow", Kind::TabControl, 5, 5, 432, 495};
inline constexpr Control kVelocityPage{"velocityPage", "mainWindow", Kind::Page, 11, 30, 420, 464};
inline constexpr Control kHydraulicPage{"hydraulicPage", "mainWindow", Kind::Page, 15, 31, 420, 464};
inline constexpr Control kCalculateButton{"calculateButton", "mainWindow", Kind::FlatButton, 15, 275, 185, 25,
                                          "Выполнить расчет", "Рассчитать", 12, true};
inline constexpr Control kSiteButton{"siteButton", "mainWindow", Kind::FlatButton, 213, 275, 203, 25,
                                     "Нажав кнопку Вы посетите сайт разработчиков программы.", "Ворнекс"};

// The tab texts; their trailing blanks widen the tabs.
inline constexpr std::string_view kTabCaptions[] = {"Гидравлический расчет     ", "Расчет скорости газа         "};
// The page each tab brings to the front.
inline constexpr std::string_view kTabPages[] = {kHydraulicPage.id, kVelocityPage.id};
// The menu bar's items, one a line.
inline constexpr std::string_view kMenuItems = "О программе\r\nЛицензионное соглашение\r\nНастройки";
// The network window's item, which each face adds after those three.
inline constexpr std::string_view kNetworkMenuItem = "Сеть…";

// The controls in the order the focus takes them after the visible page's
// own: the two buttons, then the tab control.
inline constexpr Control kControls[] = {
    kWindow, kTabControl, kVelocityPage, kHydraulicPage, kCalculateButton, kSiteButton,
};

// The pages lie over the tab control's page area and each other; the buttons
// lie over the middle of whichever page is on top.
inline constexpr Overlap kOverlaps[] = {
    {kVelocityPage.id, kTabControl.id},       {kHydraulicPage.id, kTabControl.id},
    {kHydraulicPage.id, kVelocityPage.id},    {kCalculateButton.id, kTabControl.id},
    {kCalculateButton.id, kHydraulicPage.id}, {kCalculateButton.id, kVelocityPage.id},
    {kSiteButton.id, kTabControl.id},         {kSiteButton.id, kHydraulicPage.id},
    {kSiteButton.id, kVelocityPage.id},
};

inline constexpr Control kHelpWindow{"helpWindow", "", Kind::Window, 35, 105, 643, 496, {}, "Помощь"};
inline constexpr Control kHelpText{"text", "helpWindow", Kind::TextBox, 0, 0, 635, 462};
inline constexpr Control kLicenceWindow{"licenceWindow", "", Kind::Window, 35, 105, 502, 382, {},
                                        "Лицензионное соглашение"};
inline constexpr Control kLicenceText{"text", "licenceWindow", Kind::TextBox, 0, 0, 494, 348};
inline constexpr Control kSettingsWindow{"settingsWindow", "", Kind::Window, 35, 105, 242, 172, {}, "Настройки"};
inline constexpr Control kSplashOffBox{"splashOffBox", "settingsWindow", Kind::CheckBox, 5, 10, 205, 20, {},
                                       "Отключить загрузочную заставку"};
// The switches of the calculation, a row each under the splash switch; the
// first and the last caption take two lines.
inline constexpr Control kCodeMethodBox{"codeMethodBox", "settingsWindow", Kind::CheckBox, 5, 32, 226, 28, {},
                                        "Учитывать режим течения и шероховатость труб (СП 42-101-2003)"};
inline constexpr Control kReportTrailBox{"reportTrailBox", "settingsWindow", Kind::CheckBox, 5, 62, 205, 20, {},
                                         "Добавлять ход расчета в отчет"};
inline constexpr Control kCatalogueSizesBox{"catalogueSizesBox", "settingsWindow", Kind::CheckBox, 5, 84, 226, 28, {},
                                            "Подбирать трубы по сортаменту (наружный диаметр × стенка)"};
inline constexpr Control kSettingsControls[] = {kSettingsWindow, kSplashOffBox, kCodeMethodBox, kReportTrailBox,
                                                kCatalogueSizesBox};
static_assert(idsAreUnique(kSettingsControls));
// The splash window has no frame; its paint box reaches below the window's
// lower edge and is cut there.
inline constexpr Control kSplashWindow{"splashWindow", "", Kind::Window, 100, 300, 819, 362};
inline constexpr Control kSplashPaintBox{"splashPaintBox", "splashWindow", Kind::PaintBox, 15, 5, 705, 430};

static_assert(idsAreUnique(kControls));
static_assert(overlapsAreMeant(kControls, kOverlaps));

}  // namespace gaspipe::layout::mainwindow
