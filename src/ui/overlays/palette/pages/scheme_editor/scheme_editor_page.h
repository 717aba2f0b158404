#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"

namespace quorin::ui::pages {

// The colour scheme editor over the palette: the ten colours of the active
// custom scheme, its name and its exchange through the clipboard. Choosing
// a custom scheme in the settings opens it; no catalogue row does.
struct SchemeEditorPage {
  using State = SchemeEditor;
  // The header row with the clipboard banner, the scrolling content and the
  // window's height the reset list is placed in.
  struct Layout {
    Rect panel;
    float window_height = 0;
    SchemeHeaderLayout header;
    SchemeEditorLayout content;
  };

  static constexpr SettingsPage kId = SettingsPage::scheme_editor;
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
};
static_assert(SettingsPageType<SchemeEditorPage>);

}  // namespace quorin::ui::pages
