/*
 * Checks which paths of a selection are offered for quick look and where the current one lands
 * among them, and that a request made from such a list comes back as a log line.
 */
#include "ui/window/actions/quick_look.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

TEST(QuickLook, KeepsPreviewableItemsAndFindsTheCurrentOne) {
  const UiState ui;
  const PaneLayout layout;
  const std::string archived = fs::archive_location("/d/a.zip", "inner/x.txt").value();
  // The empty path, the root and the archive entry drop out, so /d/b.txt moves from position 4 to
  // index 1.
  const auto got = quick_look_items(ui, {"", "/", archived, "/d/a.txt", "/d/b.txt"}, "/d/b.txt", layout);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->items, (std::vector<std::string>{"/d/a.txt", "/d/b.txt"}));
  EXPECT_EQ(got->index, 1U);
  EXPECT_FALSE(got->rect);  // not on screen

  // A current path that was not kept falls back to index 0.
  EXPECT_EQ(quick_look_items(ui, {"/d/a.txt"}, "/elsewhere", layout)->index, 0U);
  EXPECT_FALSE(quick_look_items(ui, {"", "/", archived}, std::nullopt, layout));
}

TEST(QuickLook, ARequestEndsInTheLogLine) {
  EXPECT_FALSE(request_quick_look(std::nullopt));
  const auto line = request_quick_look(QuickLookItems{.items = {"/d/a.txt", "/d/b.txt"}, .index = 0, .rect = {}});
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->starts_with("quorin::app::mac_quicklook")) << *line;
  EXPECT_NE(line->find("2 item"), std::string::npos);
}

}  // namespace
}  // namespace quorin::ui
