#pragma once

#include <string>
#include <string_view>

namespace gaspipe::cli {

// "4.62".
std::string_view programVersion();
// The commit the program was built from, as `git describe` named it when the
// build was configured; empty when the source was not a git checkout.
std::string_view buildCommit();

// "gaspipe 4.62", with " (commit ...)" where the commit is known.
std::string versionLine();

}  // namespace gaspipe::cli
