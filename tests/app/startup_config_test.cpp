#include <cstdlib>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;

using quorin::testing::home_env;

// Starts the program, waits for its window and closes it the way the
// window manager's close button does.
quorin::testing::ProgramResult run_and_close_once(const TempDir& home) {
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(), home_env(home));
  auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return result;
}

quorin::testing::ProgramResult run_and_close(const TempDir& home) {
  auto result = run_and_close_once(home);
  for (int retry = 0; retry < 3 && quorin::testing::missed_the_display(result); ++retry) result = run_and_close_once(home);
  return result;
}

// A start reads config.ini and writes it back: a file from before the
// tab-width migration comes back in the current form, keeping the user's
// values and dropping lines nobody understands.
TEST(StartupConfig, OlderFileIsRewrittenWithTheUsersValues) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.write("cfg/quorin/config.ini", "zebra_stripes = true\nfont_size = 30\nbogus line\nlanguage = de\n");
  auto r = run_and_close(home);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_TRUE(text.starts_with("# quorin 配置（自动生成）。可手动编辑；无法识别的行会被忽略。\nschema = 1\n")) << text;
  EXPECT_NE(text.find("\nzebra_stripes = true\n"), std::string::npos);
  EXPECT_NE(text.find("\nfont_size = 20\n"), std::string::npos);  // clamped on load
  EXPECT_NE(text.find("\nlanguage = de\n"), std::string::npos);
  EXPECT_NE(text.find("\ntab_width_migrated = true\n"), std::string::npos);
  EXPECT_EQ(text.find("bogus"), std::string::npos);
  // The close request reached the exit log.
  EXPECT_NE(read_file(home.path() / "cfg/quorin/exit.log").find("[1] 收到 CloseRequested（系统关闭请求）"),
            std::string::npos);
}

// The language files are read before config.ini, so its language line can
// name a custom language; a broken file costs only itself, with a warning.
TEST(StartupConfig, LanguageSettingCanNameACustomLanguage) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.write("cfg/quorin/locales/fr_CA.toml", "lang_self_name = \"Français\"\nthis_pc = \"Ce PC\"\n");
  home.write("cfg/quorin/locales/de.toml", "this_pc \"Dieser PC\"\n");
  home.write("cfg/quorin/config.ini", "language = fr_CA\n");
  auto r = run_and_close(home);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_file(home.path() / "cfg/quorin/config.ini").find("\nlanguage = fr_CA\n"), std::string::npos);
  const std::string locales = (home.path() / "cfg/quorin/locales").string();
  EXPECT_NE(r.err.find("[WARN] [i18n] 已注册自定义语言 `fr_CA`（Français）：1 条生效，来自 " + locales + "/fr_CA.toml\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("[WARN] [i18n] 语言文件 " + locales + "/de.toml 有语法错，整份忽略——第 1 行：缺 `=`：this_pc \"Dieser PC\"\n"),
            std::string::npos)
      << r.err;
}

TEST(StartupConfig, BenchmarksAndCurrentFilesWriteNothing) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  const std::string written = "zebra_stripes = true\nagreement_accepted = 4\n";
  home.write("cfg/quorin/config.ini", written);
  auto bench = run_program(QUORIN_BINARY, {"--bench-startup"}, home.path().string(), home_env(home));
  ASSERT_EQ(bench.status, 0) << bench.err;
  EXPECT_EQ(read_file(home.path() / "cfg/quorin/config.ini"), written);

  // Once in the current form, a plain start leaves the file as it is.
  ASSERT_EQ(run_and_close(home).status, 0);
  const std::string once = read_file(home.path() / "cfg/quorin/config.ini");
  ASSERT_EQ(run_and_close(home).status, 0);
  EXPECT_EQ(read_file(home.path() / "cfg/quorin/config.ini"), once);
}

}  // namespace
}  // namespace quorin::app
