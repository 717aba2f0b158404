/*
 * Checks that the built-in notices page inflates to a whole HTML document and that it is written
 * to a private file in the right folder. The runtime folder is used when there is one, otherwise
 * the data folder, and a link already present under the page's plain name is left alone.
 */
#include "ui/overlays/palette/notices_document.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::ui {
namespace {

TEST(NoticesDocument, TheBuiltInPageInflatesToHtml) {
  const auto page = inflate_raw(embedded_notices_document());
  ASSERT_TRUE(page);
  const std::string text(page->begin(), page->end());
  EXPECT_TRUE(text.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(text.find("</html>"), std::string::npos);
  const std::uint8_t damaged[] = {0xFF, 0xFF, 0xFF};
  EXPECT_FALSE(inflate_raw(damaged));
}

TEST(NoticesDocument, WrittenPrivatelyBesideAPlantedLinkWhichStaysUntouched) {
  quorin::testing::TempDir dir;
  const auto runtime = dir.mkdir("run");
  const auto victim = dir.write("victim", "keep me");
  std::filesystem::create_symlink(victim, runtime / "quorin-third-party-notices.html");
  const std::string page = "<html>notices</html>";
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size());

  // The data folder doesn't exist yet at this point, so the write has to succeed through the
  // runtime folder.
  const auto written = write_notices_document(bytes, runtime, dir.path() / "data");
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written->parent_path(), runtime);
  EXPECT_EQ(written->extension(), ".html");
  EXPECT_EQ(quorin::testing::read_file(*written), page);
  struct stat st {};
  ASSERT_EQ(::stat(written->c_str(), &st), 0);
  // The mask drops the file type bits; 0600 lets the owner alone read and write the page.
  EXPECT_EQ(st.st_mode & 0777, 0600U);
  EXPECT_EQ(quorin::testing::read_file(victim), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(runtime / "quorin-third-party-notices.html"));

  // Without a runtime folder the data folder serves; with neither, nothing.
  const auto data = dir.mkdir("data");
  const auto fallback = write_notices_document(bytes, std::nullopt, data);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->parent_path(), data);
  EXPECT_FALSE(write_notices_document(bytes, std::nullopt, std::nullopt));
  // This folder was never created, and with no data folder to turn to the write fails.
  EXPECT_FALSE(write_notices_document(bytes, dir.path() / "gone", std::nullopt));
}

}  // namespace
}  // namespace quorin::ui
