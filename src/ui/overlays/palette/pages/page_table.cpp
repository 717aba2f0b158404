/*
 * Routes the window's input, painting and queries to whichever settings page is open. Which page
 * that is follows solely from the alternative held in the palette's `open_page` variant: its state
 * type selects the page type, whose static functions are then called. Opening runs the other way,
 * from a tag or an id through a constant table of rows to the page's own `open`. Both directions
 * are generated from `SettingsPageTypes`, so a page joins them by being listed there.
 */
#include "ui/overlays/palette/pages/page_table.h"

#include <array>
#include <type_traits>
#include <utility>
#include <variant>

#include "ui/overlays/palette/pages/page_list.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

namespace {

// The pointer parameter only lets the compiler deduce the pack P; it is never read, so a null one
// will do.
template <class... P>
constexpr std::array<PageRow, sizeof...(P)> rows_of(PageTypes<P...>*) {
  // Expands to one row per page, in list order. The span refers to the page's static tags and
  // copies nothing, so it stays valid as long as the table.
  return {PageRow{P::kId, std::span<const SettingsTag>(P::kCatalogueTags), &P::open}...};
}

constexpr auto kPageTable = rows_of(static_cast<SettingsPageTypes*>(nullptr));

// A page added to the table needs its state in the palette's slot, and the
// slot holds no state without a page.
static_assert(std::is_same_v<OpenPage, OpenPageOf<SettingsPageTypes>::type>);

// Runs `fn(page type, page state)` on the open page, or answers `none`
// while no page of the table is open.
template <class Palette, class Fn, class R>
R with_open_page(Palette& palette, R none, Fn&& fn) {
  // `state` is const when the palette is, which is why the lookup strips const and reference
  // first. The lookup takes the first page whose `State` matches, so two pages must not share a
  // state type: the later one would never be called.
  return std::visit(
      [&](auto& state) -> R {
        using P = SettingsPageTypes::of_state<std::remove_cvref_t<decltype(state)>>;
        // With the list showing, the slot holds `std::monostate`, which maps to void. The branch
        // must be `if constexpr`, because the callbacks name members of P and would not compile
        // for void.
        if constexpr (std::is_void_v<P>) {
          return none;
        } else {
          return fn(std::type_identity<P>{}, state);
        }
      },
      palette.open_page);
}

}  // namespace

std::optional<SettingsPage> page_opened_by_tag(SettingsTag tag) {
  // The first match wins, so a tag listed by two pages opens the earlier one. A page with no tags
  // is never found here.
  for (const PageRow& row : kPageTable) {
    for (const SettingsTag t : row.catalogue_tags) {
      if (t == tag) return row.id;
    }
  }
  return std::nullopt;
}

bool open_settings_page(SettingsPage page, PageServices& services) {
  for (const PageRow& row : kPageTable) {
    if (row.id != page) continue;
    row.open(services);
    // True means the row was found and its `open` was called; `open` itself reports nothing back.
    return true;
  }
  return false;
}

std::optional<SettingsPage> open_settings_page_id(const PaletteState& palette) {
  return with_open_page(palette, std::optional<SettingsPage>{},
                        [](auto type, const auto&) -> std::optional<SettingsPage> { return decltype(type)::type::kId; });
}

SettingsElement page_hit(const PaletteState& palette, const PageFrame& frame, float x, float y) {
  return with_open_page(palette, SettingsElement{}, [&](auto type, const auto& page) {
    using P = typename decltype(type)::type;
    // The layout is computed afresh rather than kept from the last paint, so hits match what is
    // drawn only when both get the same frame and page state.
    return P::hit(page, palette, P::lay_out(page, frame), x, y);
  });
}

void page_paint(const PaletteState& palette, const PalettePainter& painter, const PageFrame& frame) {
  with_open_page(palette, 0, [&](auto type, const auto& page) {
    using P = typename decltype(type)::type;
    P::paint(page, palette, painter, P::lay_out(page, frame));
    // The result type is deduced from the `none` argument and cannot be void, so calls without an
    // answer pass and return a dummy 0.
    return 0;
  });
}

std::optional<bool> page_press(PageServices& services, const PaletteClick& click) {
  // None has two causes here: no page is open, or the page left the press to the palette. The
  // state goes unnamed because the page reaches it through `services`, and a press may replace the
  // open page, which would end that reference.
  return with_open_page(services.palette(), std::optional<bool>{},
                        [&](auto type, auto&) { return decltype(type)::type::press(services, click); });
}

bool page_release(PageServices& services, const PagePointer& pointer) {
  return with_open_page(services.palette(), false,
                        [&](auto type, auto&) { return decltype(type)::type::release(services, pointer); });
}

bool page_drag(PageServices& services, const PagePointer& pointer) {
  return with_open_page(services.palette(), false,
                        [&](auto type, auto&) { return decltype(type)::type::drag(services, pointer); });
}

std::optional<PageKey> page_key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers) {
  return with_open_page(services.palette(), std::optional<PageKey>{},
                        [&](auto type, auto&) { return decltype(type)::type::key(services, key, modifiers); });
}

std::optional<ShownList> page_list(const PaletteState& palette, const PageFrame& frame) {
  return with_open_page(palette, std::optional<ShownList>{},
                        [&](auto type, const auto& page) { return decltype(type)::type::list(page, frame); });
}

void page_wheel(PaletteState& palette, const PageFrame& frame, std::size_t first) {
  // `first` is handed on unclamped, so keeping it within `page_max_first` is left to the caller or
  // the page.
  with_open_page(palette, 0, [&](auto type, auto& page) {
    decltype(type)::type::wheel(page, frame, first);
    return 0;
  });
}

std::size_t page_max_first(const PaletteState& palette, const PageFrame& frame) {
  return with_open_page(palette, std::size_t{0},
                        [&](auto type, const auto& page) { return decltype(type)::type::max_first(page, frame); });
}

void page_refresh(PageServices& services) {
  with_open_page(services.palette(), 0, [&](auto type, auto&) {
    decltype(type)::type::refresh(services);
    return 0;
  });
}

void page_relayout(PageServices& services) {
  with_open_page(services.palette(), 0, [&](auto type, auto&) {
    decltype(type)::type::relayout(services);
    return 0;
  });
}

void page_query_edited(PaletteState& palette, text::FontContext& fonts) {
  // `page` lies inside `palette`, so both arguments reach the same state; assigning a different
  // page to the slot during the call would leave `page` dangling.
  with_open_page(palette, 0, [&](auto type, auto& page) {
    decltype(type)::type::query_edited(page, palette, fonts);
    return 0;
  });
}

bool page_step(PageServices& services, const PageFrame& frame, float dt) {
  return with_open_page(services.palette(), false,
                        [&](auto type, auto&) { return decltype(type)::type::step(services, frame, dt); });
}

std::optional<PageLook> page_look(const PaletteState& palette) {
  return with_open_page(palette, std::optional<PageLook>{},
                        [](auto type, const auto&) -> std::optional<PageLook> { return decltype(type)::type::kLook; });
}

std::optional<SubpageInput> page_input(const PaletteState& palette) {
  return with_open_page(palette, std::optional<SubpageInput>{},
                        [&](auto type, const auto& page) { return decltype(type)::type::input(page, palette); });
}

std::optional<PageTyping> page_typing(const PaletteState& palette) {
  return with_open_page(palette, std::optional<PageTyping>{}, [](auto type, const auto& page) {
    // Wrapped so that none means no open page, distinct from a page that answers with default
    // values.
    return std::optional<PageTyping>{decltype(type)::type::typing(page)};
  });
}

void page_paint_popovers(const PaletteState& palette, const PopoverCanvas& canvas, PopoverLayer layer) {
  with_open_page(palette, 0, [&](auto type, const auto& page) {
    decltype(type)::type::paint_popovers(page, palette, canvas, layer);
    return 0;
  });
}

bool page_hover(PaletteState& palette, const SettingsElement& hovered) {
  return with_open_page(palette, false,
                        [&](auto type, auto& page) { return decltype(type)::type::hover(page, hovered); });
}

}  // namespace quorin::ui
