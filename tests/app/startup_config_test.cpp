#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;

// A start reads config.ini and writes it back when the load left it dirty:
// a file from before the tab-width migration comes back in the current form,
// keeping the user's values and dropping lines nobody understands.
TEST(StartupConfig, OlderFileIsRewrittenWithTheUsersValues) {
  TempDir home;
  home.write("cfg/quorin/config.ini", "zebra_stripes = true\nfont_size = 30\nbogus line\nlanguage = de\n");
  const std::vector<std::string> env{"HOME=" + home.path().string(),
                                     "XDG_CONFIG_HOME=" + (home.path() / "cfg").string()};
  auto r = run_program(QUORIN_BINARY, {}, home.path().string(), env);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_TRUE(text.starts_with("# quorin 配置（自动生成）。可手动编辑；无法识别的行会被忽略。\nschema = 1\n")) << text;
  EXPECT_NE(text.find("\nzebra_stripes = true\n"), std::string::npos);
  EXPECT_NE(text.find("\nfont_size = 20\n"), std::string::npos);  // clamped on load
  EXPECT_NE(text.find("\nlanguage = de\n"), std::string::npos);
  EXPECT_NE(text.find("\ntab_width_migrated = true\n"), std::string::npos);
  EXPECT_EQ(text.find("bogus"), std::string::npos);
}

TEST(StartupConfig, ToolRunsAndCurrentFilesWriteNothing) {
  TempDir home;
  const std::vector<std::string> env{"HOME=" + home.path().string(),
                                     "XDG_CONFIG_HOME=" + (home.path() / "cfg").string()};
  home.write("cfg/quorin/config.ini", "zebra_stripes = true\n");
  auto tool = run_program(QUORIN_BINARY, {"--trace-startup"}, home.path().string(), env);
  ASSERT_EQ(tool.status, 0) << tool.err;
  EXPECT_EQ(read_file(home.path() / "cfg/quorin/config.ini"), "zebra_stripes = true\n");

  // Once in the current form, a plain start leaves the file as it is.
  ASSERT_EQ(run_program(QUORIN_BINARY, {}, home.path().string(), env).status, 0);
  const std::string once = read_file(home.path() / "cfg/quorin/config.ini");
  ASSERT_EQ(run_program(QUORIN_BINARY, {}, home.path().string(), env).status, 0);
  EXPECT_EQ(read_file(home.path() / "cfg/quorin/config.ini"), once);
}

}  // namespace
}  // namespace quorin::app
