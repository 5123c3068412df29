#pragma once

#include <string_view>

// The program's embedded resources. Texts are Windows-1251 bytes with CR LF
// line ends; the views end before the terminating zero byte.
namespace gaspipe::resources {

std::string_view reportTemplate();   // the report document template
std::string_view velocityHelp();     // help box of the velocity page
std::string_view helpText();         // the help window
std::string_view licenceText();      // the licence window
std::string_view mainIcon();         // .ico file bytes, 32 x 32, 24-bit
std::string_view splashIcon();       // .ico file bytes, 32 x 32 and 16 x 16, 16 colours
std::string_view pipeCatalogue();    // the standard pipe sizes, CSV in UTF-8 (LF line ends)

}  // namespace gaspipe::resources
