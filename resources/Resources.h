#pragma once

#include <string_view>

// The program's embedded resources. Texts are Windows-1251 bytes with CR LF
// line ends; the views end before the terminating zero byte.
namespace gaspipe::resources {

std::string_view reportTemplate();   // "Str1": the report document template
std::string_view velocityHelp();     // "Str2": help box of the velocity page
std::string_view helpText();         // "Str3": the help window
std::string_view licenceText();      // "Str4": the licence window
std::string_view mainIcon();         // "ICON0": .ico file bytes, 32 x 32, 24-bit
std::string_view splashIcon();       // "ICON1": .ico file bytes, 32 x 32 and 16 x 16, 16 colours
std::string_view pipeCatalogue();    // the standard pipe sizes, CSV in UTF-8 (LF line ends)

}  // namespace gaspipe::resources
