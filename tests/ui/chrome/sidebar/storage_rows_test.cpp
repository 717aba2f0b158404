/*
 * Checks how volume figures turn into text and how the storage rows are put together, with no disk
 * or desktop involved. A StorageSources holds a callback for each thing build_storage_rows asks
 * about, and the tests answer from fixed values. Rows for the roots come first, less the hidden
 * ones and with usage where it is known, and the device rows follow. EnglishTexts is set up before
 * any wording is compared.
 */
#include "ui/chrome/sidebar/storage_rows.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

using fs::VolumeUsage;

// Used space is the total less what is left: 4 GiB with 3 GiB left gives 1.0 GB, 25% and 0.25.
// Units step by 1024 although they are written GB. A volume of size 0 must give 0% and not the
// result of dividing 0 by 0.
TEST(StorageRows, UsageTextsAndFraction) {
  quorin::testing::EnglishTexts english;
  constexpr std::uint64_t kGiB = 1ull << 30;
  struct Case {
    VolumeUsage usage;
    std::string used_of_total;
    std::string free;
    std::string percent;
    float fraction;
  };
  const std::vector<Case> cases = {
      {{.free_bytes = 3 * kGiB, .total_bytes = 4 * kGiB, .available_bytes = 3 * kGiB}, "1.0 GB / 4.0 GB",
       "3.0 GB free", "25%", 0.25f},
      // Available above total (some file systems report it): nothing used.
      {{.free_bytes = 5 * kGiB, .total_bytes = 4 * kGiB, .available_bytes = 5 * kGiB}, "0 B / 4.0 GB",
       "5.0 GB free", "0%", 0.0f},
      // 199 of 200 used: 99.5 % rounds half away from zero.
      {{.free_bytes = 1, .total_bytes = 200, .available_bytes = 1}, "199 B / 200 B", "1 B free", "100%", 0.995f},
      {{.free_bytes = 0, .total_bytes = 0, .available_bytes = 0}, "0 B / 0 B", "0 B free", "0%", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used_of_total);
    const StorageUsageTexts texts = storage_usage_texts(c.usage);
    EXPECT_EQ(texts.used_of_total, c.used_of_total);
    EXPECT_EQ(texts.free, c.free);
    EXPECT_EQ(texts.percent, c.percent);
    // The fraction is not rounded along with the text: 199 of 200 reads 100% but stays 0.995.
    EXPECT_FLOAT_EQ(texts.used_fraction, c.fraction);
  }
}

TEST(StorageRows, SmallTypeIsRoundedAndAtLeastNine) {
  struct Case {
    float ui;
    float size;
  };
  // The floor can make the small type larger than the type it comes from: 8 gives 9. The line
  // height is taken from the final size, so 14 gives 12 and then 12 * 1.2 = 14.4.
  for (const Case c : {Case{14, 12}, Case{13, 11}, Case{10, 9}, Case{8, 9}, Case{30, 26}}) {
    SCOPED_TRACE(c.ui);
    const auto style = storage_usage_style(c.ui);
    EXPECT_FLOAT_EQ(style.size, c.size);
    EXPECT_FLOAT_EQ(style.line_height, c.size * 1.2f);
  }
}

TEST(StorageRows, OneRowPerShownRootWithItsUsageAndEveryRootProbed) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  // The byte 0xff never occurs in valid UTF-8, so this is a legal Linux path that cannot be shown
  // as it stands.
  const std::string odd = "/media/u/My Disk\xff";
  std::vector<std::string> probed;
  const StorageSources sources{
      .roots = [&] { return std::vector<std::string>{"/", odd, "/media/u/Hidden", "/media/u/Failing"}; },
      .hidden = [](std::string_view root) { return root == "/media/u/Hidden"; },
      .usage =
          [&](std::string_view root) -> std::optional<VolumeUsage> {
            if (root == "/") return VolumeUsage{.free_bytes = 512, .total_bytes = 1024, .available_bytes = 512};
            if (root == odd) return VolumeUsage{.free_bytes = 0, .total_bytes = 10, .available_bytes = 0};
            return std::nullopt;
          },
      .probe = [&](const std::vector<std::string>& roots) { probed = roots; },
      .icon = [](std::string_view) { return std::nullopt; },
      .devices = [] { return std::vector<fs::PortableDevice>{}; },
  };
  const auto rows = build_storage_rows(fonts, 14, sources);
  // The probe gets the unfiltered list, hidden root included; hiding affects just the rows, so
  // four roots are probed and three rows built.
  EXPECT_EQ(probed, (std::vector<std::string>{"/", odd, "/media/u/Hidden", "/media/u/Failing"}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].label.text, "File System");
  EXPECT_EQ(rows[0].path, "/");
  ASSERT_TRUE(rows[0].usage);
  EXPECT_EQ(rows[0].usage->used_total.text, "512 B / 1.0 KB");
  EXPECT_EQ(rows[0].usage->percent.text, "50%");
  EXPECT_EQ(rows[1].label.text, "My Disk\uFFFD");  // shown lossily, kept exactly in the path
  EXPECT_EQ(rows[1].path, odd);
  ASSERT_TRUE(rows[1].usage);
  EXPECT_EQ(rows[1].usage->percent.text, "100%");
  EXPECT_EQ(rows[2].path, "/media/u/Failing");
  EXPECT_FALSE(rows[2].usage);  // a failed probe shows no usage line
}

// Phones and cameras follow the volumes, at their root locations, in the
// order the desktop lists them; one the user hid has no row.
TEST(StorageRows, DevicesFollowTheVolumesUnlessHidden) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  // A device is hidden by its location string, the same one its row would have as path, and not by
  // its name or bare URI.
  const fs::Location hidden = fs::device_location("gphoto2://Camera/", "");
  const StorageSources sources{
      .roots = [] { return std::vector<std::string>{"/"}; },
      .hidden = [&](std::string_view root) { return root == hidden; },
      .usage = [](std::string_view) { return std::nullopt; },
      .probe = [](const std::vector<std::string>&) {},
      .icon = [](std::string_view) { return std::nullopt; },
      .devices =
          [] {
            return std::vector<fs::PortableDevice>{{"mtp://Phone/", "Pixel 7"}, {"gphoto2://Camera/", "EOS"},
                                                   {"mtp://Player/", "Walkman"}};
          },
  };
  const auto rows = build_storage_rows(fonts, 14, sources);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].path, "/");
  EXPECT_EQ(rows[1].label.text, "Pixel 7");
  EXPECT_EQ(rows[1].path, fs::device_location("mtp://Phone/", ""));
  EXPECT_FALSE(rows[1].usage);
  EXPECT_EQ(rows[2].label.text, "Walkman");
  EXPECT_EQ(rows[2].path, fs::device_location("mtp://Player/", ""));
}

}  // namespace
}  // namespace quorin::ui
