#pragma once

namespace gaspipe {

// The settings window's operations and notifications.
enum class SettingsInput { ReadSplashSwitch = 0, Show = 1 };
enum class SettingsOutput { SplashOn = 0, SplashOff = 1 };

// The splash window's.
enum class SplashInput { Advance = 0 };
enum class SplashOutput { Finished = 0 };

// The help and licence windows'.
enum class InfoWindowInput { Show = 0 };

// The menu's notification is the item chosen.
enum class MenuItem { About = 0, Licence = 1, Settings = 2, Network = 3 };

// The main window's own operation reachable through a route.
enum class MainWindowOperation { MakeOpaque = 0, OpenNetwork = 1 };

}  // namespace gaspipe
