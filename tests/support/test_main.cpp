// The entry point of every test program: each run gets a private home and
// config folder and fixed time zone and locale, so no test reads or writes
// the user's files or depends on the machine's settings.
#include <stdlib.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// Leak-checker suppressions built into every test program, so they hold
// however it is started. They name only system libraries that keep an
// allocation for the life of the process.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  // The window system's start-up connects to the session bus and keeps its buffer.
  return "leak:libdbus-1.so\n";
}

// When ctest hands this run an X display of its own (a resource group
// "display" whose id is the display number), windows go there.
static void use_display_given_by_ctest() {
  const char* count = std::getenv("CTEST_RESOURCE_GROUP_COUNT");
  if (count == nullptr || std::atoi(count) < 1) return;
  const char* given = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
  if (given == nullptr) return;
  const std::string text = given;  // "id:<number>,slots:1"
  const auto start = text.find("id:");
  if (start == std::string::npos) return;
  const auto end = text.find(',', start);
  const std::string id = text.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
  if (!id.empty()) ::setenv("DISPLAY", (":" + id).c_str(), 1);
}

int main(int argc, char** argv) {
  use_display_given_by_ctest();
  std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-test-home-XXXXXX").string();
  const bool made = ::mkdtemp(tmpl.data()) != nullptr;
  if (made) {
    ::setenv("HOME", tmpl.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
  }
  ::setenv("TZ", "UTC", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(name);
  // Without a session bus, the window system's start-up would launch one by
  // forking a process that has threads running; no test needs the bus.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  ::tzset();

  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  if (made) {
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
  }
  return status;
}
