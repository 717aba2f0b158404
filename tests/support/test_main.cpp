// The entry point of every test program: each run gets a private home and
// config folder and fixed time zone and locale, so no test reads or writes
// the user's files or depends on the machine's settings.
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-test-home-XXXXXX").string();
  const bool made = ::mkdtemp(tmpl.data()) != nullptr;
  if (made) {
    ::setenv("HOME", tmpl.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
  }
  ::setenv("TZ", "UTC", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(name);
  ::tzset();

  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  if (made) {
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
  }
  return status;
}
