/*
 * Checks which entry an icon key finds. An extension uses its own entry, the Shortcut kind borrows
 * the one for lnk, and Program and OwnIcon borrow the one for exe. A Path key or an extension
 * without an entry gives nullopt, not a substitute.
 */
#include "ui/kit/paint/icon_entry.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(IconEntry, FallsBackForFilesWithTheirOwnIcon) {
  gpu::WindowIcons icons;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("lnk"))] = 3;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("exe"))] = 4;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("txt"))] = 5;
  using K = fs::IconKey::Kind;
  EXPECT_EQ(icon_entry(icons, fs::IconKey::extension("txt")), 5u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Shortcut, 9)), 3u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Program, 9)), 4u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::OwnIcon, 9)), 4u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Path, 9)), std::nullopt);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::extension("pdf")), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
