#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/overlays/palette/settings_element.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui {

struct PaletteState;
struct PalettePainter;
class PageServices;

// What every settings page provides, all of it: a page that leaves one out
// does not compile. A page is a type of static functions over its state
// (`State`, the palette's open page while it shows):
// - `kId`, `kLook` (how the palette frames it), and `kCatalogueTags`, the catalogue rows' tags that open it
//   (none for a page opened only from elsewhere);
// - `open`: makes it the open page, read from the stores;
// - `lay_out`: its rectangles for one frame, which `hit` and `paint` share;
// - `press`, `release`, `drag`, `key`: the window's input while it is open
//   (a press or key it leaves to the palette answers none);
// - `list`, `wheel`, `max_first`: the rows the palette's scrollbar and the
//   wheel move;
// - `refresh`: reads the stores again after they changed elsewhere;
// - `relayout`: shapes its texts again (font, scale or language changed);
// - `query_edited`: the palette's query or filter line changed;
// - `step`: once a frame before painting; true while something moves;
// - `input`: the filter line under its header, none without one;
// - `typing`: where typed text goes while it is open;
// - `paint_popovers`: its drop-downs over the panel, on their layer;
// - `hover`: the pointer rests on `hovered`; true when the page changed.
template <class P>
concept SettingsPageType =
    requires(typename P::State& page, const typename P::State& shown, PaletteState& palette,
             const PaletteState& palette_shown, PageServices& services, const PageFrame& frame,
             const typename P::Layout& layout, const PalettePainter& painter, const PaletteClick& click,
             const PagePointer& pointer, const platform::KeyInput& key, std::uint32_t modifiers, float x, float y,
             float dt, std::size_t first, text::FontContext& fonts, const PopoverCanvas& popovers,
             PopoverLayer layer, const SettingsElement& hovered) {
      { P::kId } -> std::convertible_to<SettingsPage>;
      { P::kLook } -> std::convertible_to<PageLook>;
      { std::span<const SettingsTag>(P::kCatalogueTags) };
      { P::open(services) } -> std::same_as<void>;
      { P::lay_out(shown, frame) } -> std::same_as<typename P::Layout>;
      { P::hit(shown, palette_shown, layout, x, y) } -> std::same_as<SettingsElement>;
      { P::paint(shown, palette_shown, painter, layout) } -> std::same_as<void>;
      { P::press(services, click) } -> std::same_as<std::optional<bool>>;
      { P::release(services, pointer) } -> std::same_as<bool>;
      { P::drag(services, pointer) } -> std::same_as<bool>;
      { P::key(services, key, modifiers) } -> std::same_as<std::optional<PageKey>>;
      { P::list(shown, frame) } -> std::same_as<std::optional<ShownList>>;
      { P::wheel(page, frame, first) } -> std::same_as<void>;
      { P::max_first(shown, frame) } -> std::same_as<std::size_t>;
      { P::refresh(services) } -> std::same_as<void>;
      { P::relayout(services) } -> std::same_as<void>;
      { P::query_edited(page, palette, fonts) } -> std::same_as<void>;
      { P::step(services, frame, dt) } -> std::same_as<bool>;
      { P::input(shown, palette_shown) } -> std::same_as<std::optional<SubpageInput>>;
      { P::typing(shown) } -> std::same_as<PageTyping>;
      { P::paint_popovers(shown, palette_shown, popovers, layer) } -> std::same_as<void>;
      { P::hover(page, hovered) } -> std::same_as<bool>;
    };

// The contract's declarations, for a page type to name once: its behaviour
// is described beside the macro, member by member where it says more than
// the contract above. A page whose rows scroll as a plain list takes
// `list`, `wheel` and `max_first` from `ScrolledRows` instead of declaring
// them with SETTINGS_PAGE_LIST_MEMBERS.
#define SETTINGS_PAGE_MEMBERS                                                                                     \
  static void open(PageServices& services);                                                                      \
  static Layout lay_out(const State& page, const PageFrame& frame);                                              \
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x,      \
                             float y);                                                                           \
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,               \
                    const Layout& layout);                                                                       \
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);                           \
  static bool release(PageServices& services, const PagePointer& pointer);                                       \
  static bool drag(PageServices& services, const PagePointer& pointer);                                          \
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key,                       \
                                    std::uint32_t modifiers);                                                    \
  static void refresh(PageServices& services);                                                                   \
  static void relayout(PageServices& services);                                                                  \
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);                        \
  static bool step(PageServices& services, const PageFrame& frame, float dt);                                    \
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);                      \
  static PageTyping typing(const State& page);                                                                   \
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,        \
                             PopoverLayer layer);                                                                \
  static bool hover(State& page, const SettingsElement& hovered)

#define SETTINGS_PAGE_LIST_MEMBERS                                                                                \
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);                               \
  static void wheel(State& page, const PageFrame& frame, std::size_t first);                                     \
  static std::size_t max_first(const State& page, const PageFrame& frame)

}  // namespace quorin::ui
