/*
 * Chooses the tooltip for whatever the sidebar's hover state names. sidebar_tooltip switches on
 * the kind of hit and checks row indices before the row helpers use them; those helpers find the
 * laid-out rectangle and return nothing when there is none. Texts are looked up through i18n on
 * each call, and two tips carry an explicit key built from the state they show. The sidebar is
 * only read here.
 */
#include "ui/chrome/sidebar/sidebar_tooltip.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "fs/locations/location.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "fs/rows/type_texts.h"
#include "fs/search/index_availability.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/sidebar/row_end_buttons.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/kit/overlay/tooltip_key_bytes.h"

namespace quorin::ui {

namespace {

using i18n::TextId;
using TipSection = SidebarSectionKind;
using store::Action;

constexpr float kPointerBox = 24;
// The lock button's key: the four letters "LOCK" over the lock state.
constexpr std::uint64_t kLockKey = 0x4c4f434bULL << 32;

std::string tip_text(TextId id) { return std::string(i18n::tr(id)); }

// The box is as tall as the target but just 24 wide: with the pointer at x 100 it spans 88 to 112,
// so on a wide row the tip stays near the pointer.
Rect around_pointer(float pointer_x, const Rect& target) {
  return Rect{pointer_x - kPointerBox / 2, target.y, kPointerBox, target.height};
}

TooltipContent one_line(TextId id, const Rect& anchor) { return text_tooltip(anchor, {tip_text(id)}); }

// "Middle-click: new tab" · "Right-click: menu", under a row that opens a
// location.
std::optional<std::string> row_hints() {
  // No action is passed along with these parts, since they describe mouse gestures instead of a
  // command with a shortcut.
  const std::array<std::string_view, 2> parts{i18n::tr(TextId::tip_g_middle_new_tab),
                                              i18n::tr(TextId::tip_g_right_menu)};
  return tooltip_hint_line(std::nullopt, parts);
}

// The hovered row as laid out: its rectangle, section and row, and the
// box under the pointer; none while the row is off screen.
struct HoveredRow {
  Rect rect;
  // Both references point into the sidebar's own vectors, so a HoveredRow must not outlive a
  // change to the sections or their rows.
  const SidebarSection& sec;
  const SidebarRow& row;
  Rect anchor;
};
// Indexes sections and rows without checking; sidebar_tooltip has compared both indices with the
// current sizes before this is reached.
std::optional<HoveredRow> hovered_row(const SidebarFrame& f, const SidebarHit& h, float pointer_x) {
  const std::optional<Rect> rect = row_rect(f, h.first, h.second);
  if (!rect) return std::nullopt;
  const SidebarSection& sec = f.sidebar->sections[h.first];
  return HoveredRow{*rect, sec, sec.rows[h.second], around_pointer(pointer_x, *rect)};
}

// The first matching case wins: the scene layout's row, then a storage row with known usage, then
// a plain path. A storage row whose usage is not known yet falls through and shows its path.
std::optional<TooltipContent> row_tooltip(const SidebarFrame& f, const SidebarHit& h, float pointer_x) {
  const Sidebar& s = *f.sidebar;
  const std::optional<HoveredRow> hovered = hovered_row(f, h, pointer_x);
  if (!hovered) return std::nullopt;
  const auto& [rect, sec, row, anchor] = *hovered;
  if (sec.kind == TipSection::Layouts && s.scene_layout_row == h.second) {
    return text_tooltip(anchor, {tip_text(TextId::layout_slot_tip)}, row_hints());
  }
  if (sec.kind == TipSection::Storage && row.usage) {
    const SidebarStorageUsage& u = *row.usage;
    // Rounded to the nearest whole number, so a used fraction of 0.734 reads 73%.
    const long percent = std::lround(static_cast<double>(u.used_fraction) * 100.0);
    return text_tooltip(anchor,
                        {row.label.text, u.used_total.text + " · " + u.free.text + " · " + std::to_string(percent) + "%"},
                        row_hints());
  }
  // A tag's location is an internal marker with an id, not a path worth showing, so such rows get
  // no tip here.
  if (row.row_kind == SidebarRowKind::Path && !row.path.empty() && !fs::is_tag_location(row.path)) {
    return text_tooltip(anchor, {row.path}, row_hints());
  }
  return std::nullopt;
}

std::optional<TooltipContent> row_button_tooltip(const SidebarFrame& f, const SidebarHit& h, float pointer_x) {
  const Sidebar& s = *f.sidebar;
  const std::optional<HoveredRow> hovered = hovered_row(f, h, pointer_x);
  if (!hovered) return std::nullopt;
  const auto& [rect, sec, row, anchor] = *hovered;
  switch (h.kind) {
    case SidebarHit::RowRemove:
      // The same button has different wording by section: one text for Recents, another shared by
      // Bookmarks and Places. Other sections get no tip.
      if (sec.kind == TipSection::Recents) return one_line(TextId::tip_recent_remove, anchor);
      if (sec.kind == TipSection::Bookmarks || sec.kind == TipSection::Places) return one_line(TextId::tip_bookmark_remove, anchor);
      return std::nullopt;
    case SidebarHit::RowExpander:
      // A row whose expander is in neither state has nothing to open or close, so it gets no tip.
      if (row.expander == kRowExpanded) return one_line(TextId::tip_chevron_collapse, anchor);
      if (row.expander == kRowCollapsed) return one_line(TextId::tip_chevron_expand, anchor);
      return std::nullopt;
    case SidebarHit::TagDot: return one_line(TextId::tip_tag_dot, anchor);
    case SidebarHit::RowMenu: return one_line(TextId::tip_row_menu, anchor);
    case SidebarHit::LayoutReload: return one_line(TextId::layout_reload_tip, anchor);
    case SidebarHit::LayoutLock: {
      // No lock tip for the scene layout's row, the current layout's row or a row that has no
      // lock.
      if (s.scene_layout_row == h.second || s.current_layout_row == h.second || row.lock == kRowNoLock) {
        return std::nullopt;
      }
      const bool locked = row.lock == kRowLockLocked;
      // The button's span is measured back from the row's right edge, so this tip is anchored on
      // the button itself and not around the pointer.
      const ButtonSpan lock = row_end_buttons(rect.x + rect.width, true).lock;
      TooltipContent c = one_line(locked ? TextId::layout_locked_tip : TextId::layout_lock_tip,
                                  Rect{lock.left, rect.y, lock.right - lock.left, rect.height});
      // The lock state sits in bit 0, below the letters in the high half, so the locked and
      // unlocked tips have different keys even though their anchor is the same.
      c.key = kLockKey | (locked ? 1U : 0U);
      return c;
    }
    default: return std::nullopt;
  }
}

std::optional<TooltipContent> section_action_tooltip(const SidebarFrame& f, std::size_t section) {
  const Sidebar& s = *f.sidebar;
  if (section >= s.sections.size()) return std::nullopt;
  const std::optional<Rect> button = section_button_rect(f, panel_of_section(s, section));
  if (!button) return std::nullopt;
  // A 24 px high strip centred on the button: a button at y 100 with height 20 gives a strip from
  // 98 to 122.
  const Rect anchor{button->x, button->y + button->height / 2 - 12, button->width, 24};
  switch (s.sections[section].kind) {
    case TipSection::Layouts: return one_line(TextId::tip_layout_new, anchor);
    case TipSection::Recents:
      // With no recent entries there is nothing to clear, so the action goes unexplained.
      if (s.sections[section].rows.empty()) return std::nullopt;
      return one_line(TextId::palette_clear_recents, anchor);
    case TipSection::Bookmarks: return one_line(TextId::tip_bookmark_folder_new, anchor);
    case TipSection::Tags: return one_line(TextId::tip_tag_new, anchor);
    case TipSection::Places: return one_line(TextId::tip_net_place_new, anchor);
    default: return std::nullopt;
  }
}

std::optional<TooltipContent> popup_item_tooltip(const SidebarFrame& f, std::size_t entry) {
  const Sidebar& s = *f.sidebar;
  // The entry index refers to the layout menu, so nothing is shown while a tag or bookmark menu is
  // open, or for an entry that is not locked.
  if (!s.layout_menu || s.tag_menu || s.bookmark_menu || !layout_menu_entry_locked(s, entry)) return std::nullopt;
  const std::optional<OpenRowMenu> menu = open_row_menu_rect(f);
  if (!menu) return std::nullopt;
  // Entries are taken as 26 px rows below a 5 px top edge, so entry 2 starts 57 px under the
  // menu's top. A change to the menu's row height or padding has to be repeated here.
  const Rect anchor{menu->rect.x, menu->rect.y + 5 + 26 * static_cast<float>(entry), menu->rect.width, 26};
  return one_line(TextId::layout_locked_menu_tip, anchor);
}

// Two spaces between a label and its value, as the file tips write them.
std::string hit_fact_line(TextId label, std::string_view value) {
  std::string line(i18n::tr(label));
  line += "  ";
  line += value;
  return line;
}

std::optional<TooltipContent> filter_hit_tooltip(const SidebarFrame& f, std::size_t index) {
  const SidebarFilter& filter = f.sidebar->filter;
  if (index >= filter.hits.size()) return std::nullopt;
  const std::optional<Rect> row = filter_hit_rect(f, index);
  if (!row) return std::nullopt;
  const SidebarFilterHit& hit = filter.hits[index];
  // The key takes in each value that the lines below display, so a hit that changes under a
  // resting pointer yields a new key. A missing tag counts as empty text.
  TooltipContent c{.key = TooltipKeyBytes()
                              .text(hit.path)
                              .number(hit.size)
                              .number(hit.is_folder ? 1 : 0)
                              .time(hit.modified)
                              .text(hit.tag.value_or(std::string{}))
                              .key(),
                   .anchor = *row};
  // A zero time means the date is unknown and shows as a dash; folders show a dash for their size
  // in the same way.
  const std::string modified = hit.modified ? fs::format_timestamp(hit.modified) : "—";
  c.lines = {fs::entry_kind_text(hit.path, hit.is_folder), hit_fact_line(TextId::header_date, modified),
             hit_fact_line(TextId::tooltip_size, hit.is_folder ? "—" : fs::format_byte_size(hit.size)), hit.path};
  if (hit.tag) c.lines.push_back(hit_fact_line(TextId::search_matched_tag, *hit.tag));
  return c;
}

}  // namespace

// The index adds a second line when it answers, or when it does not answer although the whole
// computer was asked for. In that last case the first line keeps the plain wording, since the
// wider search is not available. With the index switched off or limited in scope and not ready,
// one line remains.
std::vector<std::string> filter_field_tip_lines(const FilterIndexState& index) {
  if (!index.enabled) return {tip_text(TextId::tip_sidebar_search)};
  if (index.ready) {
    return {tip_text(index.whole_computer ? TextId::tip_sidebar_search_whole_pc : TextId::tip_sidebar_search),
            tip_text(TextId::tip_sidebar_search_sl)};
  }
  if (index.whole_computer) return {tip_text(TextId::tip_sidebar_search), tip_text(TextId::tip_sidebar_search_sl_off)};
  return {tip_text(TextId::tip_sidebar_search)};
}

std::optional<TooltipContent> sidebar_tooltip(const SidebarFrame& f, float pointer_x) {
  const Sidebar& s = *f.sidebar;
  const SidebarHit& h = s.hover;
  switch (h.kind) {
    case SidebarHit::ToggleButton:
      return text_tooltip(sidebar_toggle_rect(f.metrics.top_inset), {tip_text(TextId::tip_sidebar_toggle)},
                          tooltip_hint_line(Action::ToggleSidebar));
    case SidebarHit::Row:
      // The hover holds plain indices, so they are compared with the present sections and rows
      // before anything is read through them.
      if (h.first >= s.sections.size() || h.second >= s.sections[h.first].rows.size()) return std::nullopt;
      return row_tooltip(f, h, pointer_x);
    case SidebarHit::RowRemove:
    case SidebarHit::RowExpander:
    case SidebarHit::TagDot:
    case SidebarHit::RowMenu:
    case SidebarHit::LayoutLock:
    case SidebarHit::LayoutReload:
      if (h.first >= s.sections.size() || h.second >= s.sections[h.first].rows.size()) return std::nullopt;
      return row_button_tooltip(f, h, pointer_x);
    case SidebarHit::FilterField: {
      // The index state is read afresh on each call, so the tip follows a changed setting or an
      // index that has just become available.
      const FilterIndexState index{.enabled = store::everything_search(),
                                   .ready = fs::spotlight_available() == fs::SpotlightState::Available,
                                   .whole_computer = store::everything_global_scope()};
      return text_tooltip(sidebar_filter_rect(s, f.metrics, f.window_width), filter_field_tip_lines(index),
                          tooltip_hint_line(Action::FocusSidebarSearch));
    }
    case SidebarHit::FilterMode: {
      // Payload 1 is the regex button and any other value is treated as glob; the same payload
      // also selects the button's rectangle.
      const bool regex = h.payload == 1;
      return text_tooltip(filter_mode_button_rect(sidebar_filter_rect(s, f.metrics, f.window_width), h.payload),
                          {tip_text(regex ? TextId::tip_search_mode_regex : TextId::tip_search_mode_glob)},
                          tooltip_hint_line(regex ? Action::SearchModeRegex : Action::SearchModeGlob));
    }
    // The meaning of `first` depends on the kind: a section here, a menu entry for PopupItem and a
    // position in the filter's hits for FilterHit.
    case SidebarHit::SectionAction: return section_action_tooltip(f, h.first);
    case SidebarHit::PopupItem: return popup_item_tooltip(f, h.first);
    case SidebarHit::FilterHit:
      return filter_hit_tooltip(f, h.first);
    default: return std::nullopt;
  }
}

}  // namespace quorin::ui
