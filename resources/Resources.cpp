/*
 * Exposes the embedded resource byte arrays as string views with their recorded sizes. The arrays
 * are extern constants with static storage, so each view stays valid for the program's lifetime
 * and nothing is copied.
 */
#include "resources/Resources.h"

#include <cstddef>

namespace gaspipe::resources {
namespace data {
// Declares each resource as an array with a matching Size constant; every name must match a
// definition in the data namespace, or linking fails.
#define GASPIPE_DECLARE(name)                 \
  extern const unsigned char name[];          \
  extern const std::size_t name##Size;
GASPIPE_DECLARE(ReportTemplate)
GASPIPE_DECLARE(VelocityHelp)
GASPIPE_DECLARE(HelpText)
GASPIPE_DECLARE(LicenceText)
GASPIPE_DECLARE(MainIcon)
GASPIPE_DECLARE(SplashIcon)
GASPIPE_DECLARE(PipeCatalogue)
#undef GASPIPE_DECLARE
}  // namespace data

namespace {
// The cast only reinterprets unsigned bytes as char; the length comes from the Size constant, not
// from a terminating zero.
std::string_view view(const unsigned char* bytes, std::size_t size) {
  return {reinterpret_cast<const char*>(bytes), size};
}
}  // namespace

std::string_view reportTemplate() { return view(data::ReportTemplate, data::ReportTemplateSize); }
std::string_view velocityHelp() { return view(data::VelocityHelp, data::VelocityHelpSize); }
std::string_view helpText() { return view(data::HelpText, data::HelpTextSize); }
std::string_view licenceText() { return view(data::LicenceText, data::LicenceTextSize); }
std::string_view mainIcon() { return view(data::MainIcon, data::MainIconSize); }
std::string_view splashIcon() { return view(data::SplashIcon, data::SplashIconSize); }
std::string_view pipeCatalogue() { return view(data::PipeCatalogue, data::PipeCatalogueSize); }

}  // namespace gaspipe::resources
