/*
 * Tests DesktopShellOpener: isAddress tells addresses from file paths, and open hands its target
 * to whichever xdg-open comes first on PATH. FakeHandler puts a script of that name into a fresh
 * temporary folder placed at the front of PATH. The script writes each argument on its own line
 * and exits with a status the test chooses. Its destructor restores PATH and removes the folder.
 */
#include "ui/DesktopShellOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gaspipe {
namespace {

TEST(DesktopShellOpenerTest, tellsAddressesFromPaths) {
  EXPECT_TRUE(DesktopShellOpener::isAddress("https://example.org/"));
  EXPECT_TRUE(DesktopShellOpener::isAddress("mailto:someone@example.org"));
  // Neither a drive letter's colon nor a colon after a path's first part makes a text an address.
  EXPECT_FALSE(DesktopShellOpener::isAddress("C:\\Отчет.doc"));
  EXPECT_FALSE(DesktopShellOpener::isAddress("Отчет.doc"));
  EXPECT_FALSE(DesktopShellOpener::isAddress("./a:b"));
}

// A stand-in xdg-open first on the search path, which writes down its
// arguments and exits with the status the test chooses.
class FakeHandler {
public:
  explicit FakeHandler(int status) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gaspipe-open-XXXXXX").string();
    m_folder = mkdtemp(pattern.data());
    const auto script = m_folder / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                          << (m_folder / "arguments").string() << "'\nexit " << status << "\n";
    chmod(script.c_str(), 0755);
    m_path = getenv("PATH");
    setenv("PATH", (m_folder.string() + ":" + m_path).c_str(), 1);
  }
  ~FakeHandler() {
    setenv("PATH", m_path.c_str(), 1);
    std::filesystem::remove_all(m_folder);
  }
  std::string arguments() const {
    std::ifstream in(m_folder / "arguments");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

private:
  std::filesystem::path m_folder;
  std::string m_path;
};

TEST(DesktopShellOpenerTest, handsTheAbsolutePathToTheDesktopsHandler) {
  const FakeHandler handler(0);
  DesktopShellOpener opener;
  EXPECT_TRUE(opener.open("Отчет.doc"));
  // A relative path reaches the handler made absolute against the current directory, while an
  // address goes through unchanged, space included.
  EXPECT_EQ(handler.arguments(), (std::filesystem::current_path() / "Отчет.doc").string() + "\n");
  EXPECT_TRUE(opener.open("https://example.org/a b"));
  EXPECT_EQ(handler.arguments(), "https://example.org/a b\n");
}

TEST(DesktopShellOpenerTest, aHandlerThatFailsIsReported) {
  const FakeHandler handler(4);
  DesktopShellOpener opener;
  // Any nonzero exit of the handler, here 4, makes open return false.
  EXPECT_FALSE(opener.open("Отчет.doc"));
}

}  // namespace
}  // namespace gaspipe
