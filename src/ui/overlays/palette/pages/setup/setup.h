#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ops/jobs/setup_notices.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/setup/setup_page.h"

namespace quorin::ui::pages {

// The install and integration page: whether the program is installed in
// the per-user folder, the buttons that would install or remove it and the
// integration switches. It lies under the settings view's header, whose
// query field holds the install folder. No catalogue row opens it; a tab
// view's button does.
struct Setup {
  using State = SetupPage;
  // Its buttons and switches, where they are this frame.
  struct Layout {
    Rect panel;
    Rect back;
    Rect primary;
    std::optional<Rect> second;  // "Uninstall", over an installation only
    std::array<Rect, 4> switches;
    std::optional<Rect> extra_row;  // the new-window row and its switch
    std::optional<Rect> extra_switch;
  };

  static constexpr SettingsPage kId = SettingsPage::setup;
  static constexpr PageLook kLook{PagePanel::list, PageChrome::over_root};
  static constexpr std::array<std::uint8_t, 0> kCatalogueTags{};

  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

  // The primary button (and Enter in the folder field): while the page is
  // open and idle with a folder in the query field, it turns busy until
  // the request answers.
  static void start_install(PageServices& services);
  // "Uninstall": the same, over an installation only.
  static void start_uninstall(PageServices& services);
  // Switch n: flipped; over an installation with a folder named, its
  // request runs and the switch is busy until it answers.
  static void flip_switch(PageServices& services, std::size_t n);
  // Removes the page; when it was open, the query field (its folder input)
  // is emptied and the list filtered again (true).
  static bool close(PaletteState& palette);

  // What came back from an install or uninstall request: the notice, the
  // activity entry and, while the page shows, its status read again from
  // the folder it names (its switches kept).
  static void report_result(PageServices& services, const ops::SetupOutcome& outcome);
  // A switch's request answered: while the page shows, the switch takes
  // the state that came back and is no longer busy.
  static void show_integration(PageServices& services, const ops::IntegrationOutcome& outcome);
};
static_assert(SettingsPageType<Setup>);

}  // namespace quorin::ui::pages
