/*
 * Checks the confirmation dialog twice over: as a queue of steps kept in `UiState`, and as a
 * painted box. Opening stores a question with the step to run, accepting runs the waiting steps,
 * and dismissing drops them. The look tests open a dialog through the same call, shape its texts,
 * and then compare rectangles, hits and colours with what the painter put into the frame. Texts
 * have to be shaped before geometry is asked for, since the width depends on the button labels.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/overlays/dialogs/confirm_dialog_paint.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// Both calls report whether there was a dialog to act on. After a dismiss the step is gone, so the
// accept that follows returns false and `runs` stays 0; after an accept a second one, such as a
// repeated key press, returns false as well and `runs` stays 1.
TEST(ConfirmDialog, AcceptRunsTheStepOnceAndADismissRunsNothing) {
  UiState state;
  int runs = 0;
  open_confirm_dialog(state, ConfirmKind::open_many_items, "t", "b", [&](UiState&) { ++runs; });
  EXPECT_TRUE(dismiss_confirm_dialog(state));
  EXPECT_FALSE(accept_confirm_dialog(state));
  EXPECT_EQ(runs, 0);

  open_confirm_dialog(state, ConfirmKind::run_command, "t", "b", [&](UiState&) { ++runs; });
  EXPECT_TRUE(accept_confirm_dialog(state));
  EXPECT_FALSE(accept_confirm_dialog(state));
  EXPECT_EQ(runs, 1);
}

// The step gets the state and opens a dialog in it while the accept is still under way. The accept
// must therefore have finished with the first dialog before it calls the step: closing it
// afterwards would close "second" too.
TEST(ConfirmDialog, AnAcceptStepMayOpenTheNextConfirmation) {
  UiState state;
  open_confirm_dialog(state, ConfirmKind::run_many_processes, "first", "", [](UiState& s) {
    open_confirm_dialog(s, ConfirmKind::run_command, "second", "", nullptr);
  });
  ASSERT_TRUE(accept_confirm_dialog(state));
  ASSERT_TRUE(state.confirm_dialog.open);
  EXPECT_EQ(state.confirm_dialog.title, "second");
}

// A new question of the same kind replaces the waiting step, while one of another kind is kept
// beside it. So "delete old" never runs, and one accept runs the step of the question shown,
// "delete", and then the older "rename".
TEST(ConfirmDialog, StepsOfOtherKindsWaitTogetherAndRunInTheirOrder) {
  UiState state;
  std::vector<std::string> ran;
  // The returned step holds `name` by value because the parameter ends with this call, long before
  // the step runs; `ran` outlives the steps and is held by reference.
  const auto step = [&ran](std::string name) { return [&ran, name](UiState&) { ran.push_back(name); }; };
  open_confirm_dialog(state, ConfirmKind::rename_clash, "rename", "", step("rename"));
  open_confirm_dialog(state, ConfirmKind::delete_permanently, "delete old", "", step("delete old"));
  open_confirm_dialog(state, ConfirmKind::delete_permanently, "delete", "", step("delete"));
  EXPECT_EQ(state.confirm_dialog.title, "delete");
  ASSERT_TRUE(accept_confirm_dialog(state));
  EXPECT_EQ(ran, (std::vector<std::string>{"delete", "rename"}));
}

TEST(ConfirmDialog, PermanentDeletionAsksWithTheCountAndWaitsBesideAPurge) {
  // Has to stand before the first question is opened, as the titles compared below are the English
  // ones.
  quorin::testing::EnglishTexts english;
  UiState state;
  std::vector<std::string> ran;
  // An empty list asks nothing: no dialog opens and the callback is dropped, so "none" must not
  // turn up in the list at the end.
  confirm_delete_permanently(state, {}, [&](const std::vector<std::string>&) { ran.push_back("none"); });
  EXPECT_FALSE(state.confirm_dialog.open);

  confirm_delete_permanently(state, {"/d/a"}, [&](const std::vector<std::string>& paths) {
    ran.push_back("delete " + std::to_string(paths.size()));
  });
  EXPECT_EQ(state.confirm_dialog.title, "Permanently delete this 1 item?");
  // Same kind and same payload as the question about one item, so it takes that one's place; the
  // final list has "delete 2" but no "delete 1".
  confirm_delete_permanently(state, {"/d/a", "/d/b"}, [&](const std::vector<std::string>& paths) {
    ran.push_back("delete " + std::to_string(paths.size()));
  });
  EXPECT_EQ(state.confirm_dialog.title, "Permanently delete these 2 items?");
  // A purge asks the same question but is a payload of its own.
  open_confirm_dialog(state, ConfirmKind::delete_permanently, ConfirmPayload::purge_items, "purge", "",
                      [&](UiState&) { ran.push_back("purge"); });
  // The newest question is the one shown, so its step comes first on accept. The two waiting
  // behind it follow in the order they were opened: "delete 2", then "purge".
  open_confirm_dialog(state, ConfirmKind::open_many_items, "open", "", [&](UiState&) { ran.push_back("open"); });
  ASSERT_TRUE(accept_confirm_dialog(state));
  EXPECT_EQ(ran, (std::vector<std::string>{"open", "delete 2", "purge"}));
}

class ConfirmDialogLook : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  // Goes through a short-lived `UiState` so that the dialog is filled the way the window fills it.
  // It is shaped before it is handed out, because the geometry functions and the checks read
  // `texts`. `fade` is 1 so that colours appear at their full alpha.
  ConfirmDialog opened(ConfirmKind kind, std::string body = "") {
    UiState state;
    open_confirm_dialog(state, kind, "Permanently delete these 3 items?", std::move(body), nullptr);
    shape_confirm_dialog(state.confirm_dialog, fonts);
    state.confirm_dialog.fade = 1;
    return std::move(state.confirm_dialog);
  }

  gpu::FrameLayers paint(const ConfirmDialog& d, float w = 800, float h = 600) {
    gpu::FrameLayers frame(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
    draw_confirm_dialog(d, OverlayCanvas{frame, w, h, palette, 14, 14});
    return frame;
  }

  static gpu::Color color_of(const gpu::GlyphInstance& g) { return gpu::pack_rgba(g.r, g.g, g.b, g.a); }
  static gpu::Color color_of(const gpu::RectInstance& r) { return gpu::pack_rgba(r.r, r.g, r.b, r.a); }
};

TEST_F(ConfirmDialogLook, KindsGiveTheirHintsAndWidths) {
  // The body passed here must not show: a permanent deletion has a hint of its own, while
  // `run_command` below shows its body, the command, as the hint.
  const ConfirmDialog del = opened(ConfirmKind::delete_permanently, "ignored");
  EXPECT_EQ(text::layout_text(del.texts->hint), "This skips the Trash and cannot be undone");
  EXPECT_EQ(text::layout_text(del.texts->buttons[1]), "Delete Permanently");
  const float widest = std::max(text::text_width(del.texts->buttons[0]), text::text_width(del.texts->buttons[1]));
  // Two equal buttons, 20 px at either side and 8 px between them make up the 48. The minimum
  // button of 96 px gives only 2 × 96 + 48 = 240, so 360 holds until the widest label passes 124
  // px: 2 × (124 + 32) + 48 = 360. The box is centred, hence y = (600 − 128) / 2 = 236.
  const float width = std::max(360.0F, 2 * std::max(widest + 32, 96.0F) + 48);
  EXPECT_EQ(confirm_dialog_rect(del, 800, 600), (Rect{(800 - width) / 2, 236, width, 128}));
  const ConfirmDialog command = opened(ConfirmKind::run_command, "ls -l");
  EXPECT_EQ(text::layout_text(command.texts->hint), "ls -l");
  EXPECT_EQ(confirm_dialog_rect(command, 800, 600).width, 460);
  // A narrow window leaves 8 px on each side.
  EXPECT_EQ(confirm_dialog_rect(del, 300, 100), (Rect{8, 8, 284, 128}));
  // Cancel from x + 20, the confirm button ending 20 px from the right,
  // 8 px apart, 80 px down.
  const Rect r = confirm_dialog_rect(del, 800, 600);
  // The reverse of the width rule: at 360 px each button gets (360 − 48) / 2 = 156.
  const float each = (r.width - 48) / 2;
  const auto buttons = confirm_dialog_button_rects(del, 800, 600);
  EXPECT_EQ(buttons[0], (Rect{r.x + 20, r.y + 80, each, 30}));
  EXPECT_EQ(buttons[1], (Rect{r.x + r.width - 20 - each, r.y + 80, each, 30}));
  EXPECT_EQ(confirm_dialog_hit(del, 800, 600, buttons[1].x + 1, buttons[1].y + 1),
            (ConfirmDialogHit{ConfirmDialogHit::Kind::Button, 1}));
  EXPECT_EQ(confirm_dialog_hit(del, 800, 600, r.x + 2, r.y + 2).kind, ConfirmDialogHit::Kind::Inside);
  EXPECT_EQ(confirm_dialog_hit(del, 800, 600, 10, 10).kind, ConfirmDialogHit::Kind::Outside);
}

TEST_F(ConfirmDialogLook, PermanentDeletionIsRedAndFocusFillsOnlyWhileOpen) {
  ConfirmDialog d = opened(ConfirmKind::delete_permanently);
  const auto buttons = confirm_dialog_button_rects(d, 800, 600);
  // Finds a fill by its exact rectangle, which works because painter and test take it from the
  // same function. An empty result means that nothing was filled there.
  const auto fill_at = [&](const gpu::FrameLayers& f, const Rect& b) -> std::optional<gpu::Color> {
    for (const auto& r : f.layers[2].rects) {
      if (r.x == b.x && r.y == b.y && r.width == b.width && r.height == b.height) return color_of(r);
    }
    return std::nullopt;
  };
  // Takes the first glyph on the label's baseline, 20.4 px below the button's top. The x range
  // keeps the two buttons apart, as both labels share that baseline.
  const auto label_color = [&](const gpu::FrameLayers& f, const Rect& b) -> std::optional<gpu::Color> {
    for (const auto& g : f.layers[2].glyphs) {
      if (g.x >= b.x && g.x < b.x + b.width && std::abs(g.y - (b.y + 20.4F)) < 1) return color_of(g);
    }
    return std::nullopt;
  };
  gpu::FrameLayers frame = paint(d);
  EXPECT_FALSE(fill_at(frame, buttons[0]) || fill_at(frame, buttons[1]));
  EXPECT_EQ(label_color(frame, buttons[1]), palette[PaletteEntry::danger]);
  EXPECT_EQ(label_color(frame, buttons[0]), palette[PaletteEntry::text_2]);

  // `hover` is the index of the button to fill, 1 for confirm and 0 for Cancel. The fill follows
  // it, but the confirm label stays in the danger colour either way.
  d.hover = 1;
  frame = paint(d);
  EXPECT_EQ(fill_at(frame, buttons[1]), gpu::scale_alpha(palette[PaletteEntry::danger], 0.22F));
  d.hover = 0;
  frame = paint(d);
  EXPECT_EQ(fill_at(frame, buttons[0]), palette[PaletteEntry::accent_wash]);
  EXPECT_EQ(label_color(frame, buttons[1]), palette[PaletteEntry::danger]);

  // Fading out: labels only.
  d.open = false;
  // `hover` is still 0 from the step before, so a missing fill comes from the closing and not from
  // a lack of focus. The label is faded by now, so only its presence is checked.
  d.fade = 0.8F;
  frame = paint(d);
  EXPECT_FALSE(fill_at(frame, buttons[0]));
  EXPECT_TRUE(label_color(frame, buttons[0]));
}

// At half progress the box is drawn at 0.96 of its size with x and y unchanged, so it scales from
// the top left corner: a 360-px box would be 345.6 px wide. The border has half its usual alpha,
// whereas the first glyph is at about 0.23, fainter than the progress itself.
TEST_F(ConfirmDialogLook, ClosingAtHalfProgressStillDrawsAndGrowsFromItsCorner) {
  ConfirmDialog d = opened(ConfirmKind::open_many_items);
  d.open = false;
  d.fade = 0.5F;
  const Rect r = confirm_dialog_rect(d, 800, 600);
  const gpu::FrameLayers frame = paint(d);
  // The border is the first rectangle drawn; `at` makes an empty layer fail the test with an
  // exception instead of reading past the end.
  const auto& border = frame.layers[2].rects.at(0);
  EXPECT_FLOAT_EQ(border.x, r.x);
  EXPECT_FLOAT_EQ(border.y, r.y);
  EXPECT_FLOAT_EQ(border.width, r.width * 0.96F);
  EXPECT_NEAR(border.a, gpu::unpack_rgba(palette[PaletteEntry::border])[3] * 0.5F, 0.01F);
  ASSERT_FALSE(frame.layers[2].glyphs.empty());
  EXPECT_NEAR(frame.layers[2].glyphs.front().a, 0.23F, 0.01F);

  // Close to the end of the fade the painter must add nothing at all, not shapes too faint to see.
  d.fade = 0.001F;
  const gpu::FrameLayers gone = paint(d);
  EXPECT_TRUE(gone.layers[2].rects.empty() && gone.layers[2].glyphs.empty());
}

}  // namespace
}  // namespace quorin::ui
