// The icon atlas's sizes and entries, and the icon theme lookup.

#include <gtest/gtest.h>

#include "gpu/icon_atlas.h"
#include "gpu/recording_device.h"
#include "gpu/theme_icon_source.h"

namespace quorin::gpu {
namespace {

// The callback counts fetches and the device records uploads, so reuse shows as both numbers
// standing still.
TEST(IconAtlas, KeepsTwoSizesAndReusesThemWithoutFetchingAgain) {
  fake::RecordingDevice device;
  int fetched = 0;
  IconAtlas atlas(*create_glyph_atlas(device, "icon", IconAtlas::kSide, TextureFormat::Rgba8Unorm, true),
                  [&](const fs::IconKey& key, std::uint32_t size) -> std::optional<IconImage> {
                    ++fetched;
                    if (key.extension_text() == "none") return std::nullopt;
                    // Four bytes per pixel; the size is widened first so that the product is
                    // computed in std::size_t.
                    return IconImage{std::vector<std::uint8_t>(std::size_t{size} * size * 4, 9), size, size};
                  });
  const IconPictureKey txt = IconPictureKey::of(fs::IconKey::extension("txt"));
  const IconPictureKey none = IconPictureKey::of(fs::IconKey::extension("none"));
  const IconPictureKey keys[] = {txt, none};
  WindowIcons window;

  atlas.ensure_icons(device.queue(), keys, 16, false);
  EXPECT_EQ(fetched, 4) << "txt, none, lnk, exe; the badge is drawn";
  sync_window_icons(atlas, window, 16);
  ASSERT_TRUE(window.entries.contains(txt));
  EXPECT_FALSE(window.entries.contains(none)) << "no picture: no entry, and not asked again";
  EXPECT_EQ(atlas.entries()[window.entries.at(IconPictureKey::badge())].width, 32u) << "the badge is 32 px at any size";
  EXPECT_EQ(atlas.entries()[window.entries.at(txt)].width, 16u);

  atlas.ensure_icons(device.queue(), keys, 20, false);
  const std::size_t writes = device.recording()->writes.size();
  // Taken after size 20 is in place, so that the return to 16 can be shown to change neither the
  // uploads nor the generation.
  const std::uint64_t generation = atlas.generation();
  atlas.ensure_icons(device.queue(), keys, 16, false);
  EXPECT_EQ(device.recording()->writes.size(), writes) << "back at 16: nothing uploaded";
  EXPECT_EQ(atlas.generation(), generation);
  // Four fetches at 16 and four at 20. The second visit to 16 adds none, not even for the key
  // without a picture.
  EXPECT_EQ(fetched, 8);

  atlas.ensure_icons(device.queue(), keys, 48, false);
  // The order is by last use, not by arrival. The sizes came as 16, 20, 16, 48, so 20 is the
  // oldest when 48 needs a place, and 16 survives although it was loaded first.
  EXPECT_EQ(atlas.raster_sizes(), (std::vector<std::uint32_t>{48, 16}));
  EXPECT_FALSE(atlas.entry(txt, 20)) << "a third size drops the oldest";
  sync_window_icons(atlas, window, 48);
  EXPECT_EQ(atlas.entries()[window.entries.at(txt)].width, 48u);
}

// Reads the MIME database and icon themes installed under /usr/share, so the expected types and
// names depend on the system's packages.
TEST(IconTheme, FindsTypePicturesThroughMimeGlobsAndFallsBackToADrawnPage) {
  auto theme = std::make_shared<const platform::IconTheme>(platform::IconTheme::load({"/usr/share"}, {"/usr/share/icons"}, "Adwaita"));
  // The suffix matches regardless of case, the longer ending .tar.gz wins over .gz, and a name
  // that no glob matches gives an empty string.
  EXPECT_EQ(theme->mime_type_for_name("notes.TXT"), "text/plain");
  EXPECT_EQ(theme->mime_type_for_name("a.tar.gz"), "application/x-compressed-tar");
  EXPECT_EQ(theme->mime_type_for_name("README"), "");
  const auto names = theme->icon_names_for_mime("text/x-python");
  // Names run from the most specific to the generic one, so a lookup in this order prefers the
  // closest picture.
  EXPECT_EQ(names.front(), "text-x-python");
  EXPECT_EQ(names.back(), "text-x-generic");

  const SystemIconSource source = theme_icon_source(theme);
  const auto folder = source(fs::IconKey::folder(), 32);
  ASSERT_TRUE(folder);
  EXPECT_GT(folder->width, 0u);
  const auto text = source(fs::IconKey::extension("txt"), 48);
  ASSERT_TRUE(text);
  const auto unknown = source(fs::IconKey::extension("qqqzz"), 24);
  ASSERT_TRUE(unknown);
  // An extension without a known type gets the drawn page at exactly the requested size.
  EXPECT_EQ(*unknown, draw_generic_file(24));
  // The drawn page stands in for file types only; a Program key without a picture stays empty.
  EXPECT_FALSE(source(fs::IconKey::with_id(fs::IconKey::Kind::Program, 3), 24));
}

}  // namespace
}  // namespace quorin::gpu
