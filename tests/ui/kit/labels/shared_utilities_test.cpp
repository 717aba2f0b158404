/*
 * Exercises small helpers shared by several views: row positions while a run of rows opens or
 * shuts, the delayed fade of a hover tip, label lookup by text, hit-testing of the welcome hints,
 * and the staged-update notice. Most take their state as arguments, so the tests build it by hand,
 * with fake labels that have a width but no glyphs. The language and the staged update are
 * process-wide instead, and the tests that change them put them back or clear them before they
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "i18n/language.h"
#include "text/text_layout.h"
#include "ui/kit/paint/animated_run.h"
#include "ui/kit/paint/delayed_fade.h"
#include "ui/kit/labels/fixed_labels.h"
#include "ui/kit/labels/process_flags.h"
#include "ui/overlays/palette/update/staged_update.h"
#include "ui/chrome/window_panes/welcome_hint_hit.h"
#include "ui/views/file_view/welcome_hints.h"

namespace quorin::ui {
namespace {

// A label whose only run is `width` wide.
text::TextLayout label_of_width(float width) {
  text::TextLayout layout;
  // text_width reads the width from the runs, so one bare run is enough and no font is needed.
  layout.runs.push_back(text::LayoutRun{.width = width});
  return layout;
}

TEST(SharedUtilities, AnimatedRowsBelowAShutRunMoveUp) {
  // Rows 2 to 4 form the run. Progress 0 means fully shut, so the rows after it move up by the
  // whole 3 × 20 = 60 px.
  const AnimatedRun shut{.start = 2, .count = 3, .progress = 0};
  EXPECT_EQ(animated_row_y(shut, 1, 20), 20);
  EXPECT_EQ(animated_row_y(shut, 3, 20), 60);   // inside the run: not moved
  EXPECT_EQ(animated_row_y(shut, 5, 20), 40);   // 100 less the 60 of the shut run
  // Row 5 now covers 40 to 60, so y 45 hits it and the hidden rows 2 to 4 can't be hit.
  EXPECT_EQ(animated_row_at(shut, 8, 45, 20), std::optional<std::uint64_t>(5));
  EXPECT_EQ(animated_row_at(shut, 8, 5, 20), std::optional<std::uint64_t>(0));
  EXPECT_FALSE(animated_row_at(shut, 8, -1, 20));
  // The eight rows take 160 − 60 = 100 px here, so 500 is below the last one.
  EXPECT_FALSE(animated_row_at(shut, 8, 500, 20));

  // Half open: row 2 shows whole, row 3 is cut at the run's end (40 + 30).
  const AnimatedRun half{.start = 2, .count = 3, .progress = 0.5F};
  // Half of the 60 px is still hidden: 100 − 30 = 70.
  EXPECT_EQ(animated_row_y(half, 5, 20), 70);
  EXPECT_EQ(animated_row_at(half, 8, 65, 20), std::optional<std::uint64_t>(3));
  // 75 is past the run's end at 70, so the hidden 30 px are added back: 105 / 20 gives row 5.
  EXPECT_EQ(animated_row_at(half, 8, 75, 20), std::optional<std::uint64_t>(5));
  // A run end that is no number cuts nothing.
  const AnimatedRun broken{.start = 2, .count = 3, .progress = std::numeric_limits<float>::quiet_NaN()};
  EXPECT_EQ(animated_row_at(broken, 8, 45, 20), std::optional<std::uint64_t>(2));
}

TEST(SharedUtilities, DelayedFadeWaitsThenFadesIn) {
  DelayedFade<std::string> fade;
  EXPECT_FALSE(delayed_fade_step(fade, 1.0F));  // nothing to show
  fade.content = "tip";
  // The result is true only while a shown tip is still fading in. Waiting out the delay gives
  // false, just like having no content or being fully opaque.
  EXPECT_FALSE(delayed_fade_step(fade, 0.2F));
  EXPECT_FALSE(fade.visible);
  EXPECT_TRUE(delayed_fade_step(fade, 0.15F));  // 0.35 s of hover
  EXPECT_TRUE(fade.visible);
  // The step that ends the delay doesn't count towards the fade, which starts from 0 on the next
  // step.
  EXPECT_EQ(fade.fade, 0.0F);
  EXPECT_TRUE(delayed_fade_step(fade, 0.06F));
  EXPECT_NEAR(fade.fade, 0.5F, 1e-6F);
  EXPECT_FALSE(delayed_fade_step(fade, 0.06F));  // fully opaque 0.12 s after showing
  EXPECT_EQ(fade.fade, 1.0F);
  EXPECT_FALSE(delayed_fade_step(fade, 0.06F));
  delayed_fade_reset(fade);
  EXPECT_FALSE(fade.content);
  EXPECT_EQ(fade.fade, 0.0F);
}

TEST(SharedUtilities, FixedLabelLookups) {
  // The checks up to the restore are EXPECTs, which carry on after a failure. An ASSERT would
  // return early and leave later tests in the wrong language.
  const std::uint32_t saved = i18n::current_language_number();
  i18n::set_language(i18n::Language{});
  EXPECT_TRUE(ui_language_is_not_zh());
  i18n::set_language(i18n::Language{i18n::LanguageKind::Zh, 0});
  EXPECT_FALSE(ui_language_is_not_zh());
  i18n::set_language(i18n::language_from_number(saved));

  LabelMap map;
  EXPECT_EQ(find_label_for_text(map, "Open"), nullptr);
  map.emplace("Open", label_of_width(33));
  const text::TextLayout* found = find_label_for_text(map, "Open");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(text::text_width(*found), 33.0F);
  EXPECT_EQ(find_label_for_text(map, "Close"), nullptr);
}

TEST(SharedUtilities, WelcomeHintsAreHitAroundTheCentreLine) {
  ui::WelcomeHints hints;
  for (float chord : {30.0F, 50.0F}) {
    ui::WelcomeHint hint;
    hint.action.layout = std::make_shared<const text::TextLayout>(label_of_width(80));
    hint.chord.layout = std::make_shared<const text::TextLayout>(label_of_width(chord));
    hints.hints.push_back(std::move(hint));
  }
  // Row 0 covers y 100 up to but not including 124, and row 1 starts at 130, so the 6 px between
  // them hit nothing. Row 0 spans x 300 to just under 466, uneven around the centre because the
  // two labels differ in width. The longer chord of row 1 lets x 485 hit there.
  const WelcomeHintLayout layout{.top = 100, .pitch = 30, .row_height = 24, .centre_x = 400};
  const struct {
    float x, y;
    std::optional<std::size_t> hit;
  } cases[] = {{400, 100, 0},           {300, 110, 0},           {299.5F, 110, std::nullopt},
               {465.9F, 110, 0},        {466, 110, std::nullopt}, {400, 124, std::nullopt},
               {485, 130, 1},           {400, 99, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(welcome_hint_at(layout, hints, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(SharedUtilities, StagedUpdateNotice) {
  set_staged_update("Ready: v0.25");
  EXPECT_TRUE(update_staged());
  EXPECT_EQ(staged_update_text(), "Ready: v0.25");
  // Clears the notice, which would otherwise still be set for tests that run later in this
  // process.
  set_staged_update(std::nullopt);
  EXPECT_FALSE(update_staged());
  EXPECT_FALSE(staged_update_text());
  EXPECT_FALSE(is_admin_window());
}

}  // namespace
}  // namespace quorin::ui
