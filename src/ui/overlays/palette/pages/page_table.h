#pragma once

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

// One row of the page table: a page, the catalogue rows that open it and
// how it opens.
struct PageRow {
  SettingsPage id;
  std::span<const SettingsTag> catalogue_tags;
  void (*open)(PageServices& services);
};

// The page a catalogue row's tag opens; none for other rows.
std::optional<SettingsPage> page_opened_by_tag(SettingsTag tag);
// Makes `page` the open page; false when the table has no such page.
bool open_settings_page(SettingsPage page, PageServices& services);
// The open page; none while the list shows.
std::optional<SettingsPage> open_settings_page_id(const PaletteState& palette);

// The open page's part of the window's work; each does nothing (and
// answers none, false or the empty element) while no page is open.
SettingsElement page_hit(const PaletteState& palette, const PageFrame& frame, float x, float y);
void page_paint(const PaletteState& palette, const PalettePainter& painter, const PageFrame& frame);
std::optional<bool> page_press(PageServices& services, const PaletteClick& click);
bool page_release(PageServices& services, const PagePointer& pointer);
bool page_drag(PageServices& services, const PagePointer& pointer);
std::optional<PageKey> page_key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
std::optional<ShownList> page_list(const PaletteState& palette, const PageFrame& frame);
void page_wheel(PaletteState& palette, const PageFrame& frame, std::size_t first);
std::size_t page_max_first(const PaletteState& palette, const PageFrame& frame);
void page_refresh(PageServices& services);
void page_relayout(PageServices& services);
void page_query_edited(PaletteState& palette, text::FontContext& fonts);
bool page_step(PageServices& services, const PageFrame& frame, float dt);
std::optional<PageLook> page_look(const PaletteState& palette);
std::optional<SubpageInput> page_input(const PaletteState& palette);
std::optional<PageTyping> page_typing(const PaletteState& palette);
void page_paint_popovers(const PaletteState& palette, const PopoverCanvas& canvas, PopoverLayer layer);
bool page_hover(PaletteState& palette, const SettingsElement& hovered);

}  // namespace quorin::ui
