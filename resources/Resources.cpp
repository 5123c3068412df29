#include "resources/Resources.h"

#include <cstddef>

namespace gaspipe::resources {
namespace data {
#define GASPIPE_DECLARE(name)                 \
  extern const unsigned char name[];          \
  extern const std::size_t name##Size;
GASPIPE_DECLARE(Str1)
GASPIPE_DECLARE(Str2)
GASPIPE_DECLARE(Str3)
GASPIPE_DECLARE(Str4)
GASPIPE_DECLARE(Icon0)
GASPIPE_DECLARE(Icon1)
GASPIPE_DECLARE(PipeCatalogue)
#undef GASPIPE_DECLARE
}  // namespace data

namespace {
std::string_view view(const unsigned char* bytes, std::size_t size) {
  return {reinterpret_cast<const char*>(bytes), size};
}
}  // namespace

std::string_view reportTemplate() { return view(data::Str1, data::Str1Size); }
std::string_view velocityHelp() { return view(data::Str2, data::Str2Size); }
std::string_view helpText() { return view(data::Str3, data::Str3Size); }
std::string_view licenceText() { return view(data::Str4, data::Str4Size); }
std::string_view mainIcon() { return view(data::Icon0, data::Icon0Size); }
std::string_view splashIcon() { return view(data::Icon1, data::Icon1Size); }
std::string_view pipeCatalogue() { return view(data::PipeCatalogue, data::PipeCatalogueSize); }

}  // namespace gaspipe::resources
