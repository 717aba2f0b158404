/*
 * Brings the status line and the which-key popup in step with the vim state. The window's focus is
 * first condensed into a small value, which then decides the mode name, the typed keys shown and
 * whose pending keys feed the popup. File view and sidebar each keep their own pending keys, so a
 * count typed in one does not show up in the other.
 */
#include "ui/window/vim/vim_panels_prep.h"

#include <string_view>

#include "i18n/text_lookup.h"
#include "store/keys/vim_entries.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_key_text.h"
#include "text/measured_label.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/overlays/toplayer/status_line.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// The mode names are the vim layer's own short codes, the same in every
// language.
constexpr std::string_view kModeNormal = "NOR";
constexpr std::string_view kModeVisual = "VIS";
constexpr std::string_view kModeSidebar = "SIDE";
constexpr std::string_view kModeFind = "FIND";
constexpr std::string_view kModeInsert = "INS";
constexpr std::string_view kEscapeKey = "Esc";

void prepare_which_key(WhichKeyPopup& popup, const VimPendingKeys& pending, store::VimScope scope,
                       text::FontContext& fonts) {
  // Without a first key there is nothing to continue, so the popup is emptied, which also forces a
  // rebuild next time.
  if (!pending.key) {
    popup = WhichKeyPopup{};
    return;
  }
  const auto key = static_cast<store::VimKey>(*pending.key);
  const auto scope_byte = static_cast<std::uint8_t>(scope);
  const std::uint64_t revision = store::vim_key_revision();
  // A title means the popup was built before; key, scope and table revision then tell whether it
  // still fits. Text shaped for the same three values is kept as it is.
  if (popup.title && popup.key == key && popup.scope == scope_byte && popup.revision == revision) return;
  popup = WhichKeyPopup{};
  popup.key = key;
  popup.scope = scope_byte;
  popup.revision = revision;
  const std::string name = store::key_char_name(key);
  popup.title = text::shape_measured_label(fonts, name + " · " + std::string(i18n::tr(i18n::TextId::vk_next_key)));
  for (const store::VimContinuation& c : store::vim_sequence_continuations(store::vim_key_pairs(scope), key)) {
    popup.rows.push_back(
        {text::shape_measured_label(fonts, store::key_char_name(c.second)),
         text::shape_measured_label(fonts, i18n::tr(store::vim_entry_meaning(scope, c.entry)))});
  }
  // Added after the continuations, so the way out is the last row even when the key has none.
  popup.rows.push_back({text::shape_measured_label(fonts, kEscapeKey),
                        text::shape_measured_label(fonts, i18n::tr(i18n::TextId::vim_wk_cancel))});
}

}  // namespace

std::string vim_keys_text(const VimPendingKeys& pending) {
  // A count of 0 means none was typed, so no number is written.
  std::string out = pending.count != 0 ? std::to_string(pending.count) : std::string();
  if (pending.key) out += store::key_char_name(static_cast<store::VimKey>(*pending.key));
  return out;
}

VimFocus window_vim_focus(const UiState& ui, bool vim_mode) {
  VimFocus focus;
  focus.vim_mode = vim_mode;
  if (!vim_mode) return focus;
  // Read only with vim mode on; the sidebar must exist by then.
  focus.sidebar = ui.sidebar->focus.focus.has_value();
  focus.sidebar_filter = ui.sidebar->filter.focused;
  // A palette that exists but is not shown leaves the field empty and does not affect the mode
  // name.
  if (const PaletteState* palette = find_palette(ui.palette_state); palette != nullptr && palette->shown) {
    focus.palette = PaletteVimMode{.normal = palette->vim_normal, .capture = capture_chord_text(*palette)};
  }
  return focus;
}

void prepare_vim_panels(UiState& ui, const VimFocus& focus, text::FontContext& fonts) {
  TopLayer& top = ui.top_layer;
  if (!focus.vim_mode) {
    set_status_line(top.status_line, false, {}, {}, fonts);
    top.which_key = WhichKeyPopup{};
    return;
  }
  const VimPendingKeys& pending = focus.sidebar ? ui.sidebar_vim : ui.file_vim;
  const store::VimScope scope = focus.sidebar ? store::VimScope::Sidebar : store::VimScope::FileView;
  // The order decides which name wins: an open palette hides a focused filter box, and a filter
  // box hides the sidebar's mode. With the palette open, its recorded keys take the place of the
  // pending count and key.
  if (focus.palette) {
    set_status_line(top.status_line, true, focus.palette->normal ? kModeNormal : kModeInsert, focus.palette->capture,
                    fonts);
  } else if (filter_focus_pane(ui) || focus.sidebar_filter) {
    set_status_line(top.status_line, true, kModeFind, {}, fonts);
  } else if (focus.sidebar) {
    set_status_line(top.status_line, true, kModeSidebar, vim_keys_text(pending), fonts);
  } else {
    set_status_line(top.status_line, true, pending.visual ? kModeVisual : kModeNormal, vim_keys_text(pending), fonts);
  }
  prepare_which_key(top.which_key, pending, scope, fonts);
}

}  // namespace quorin::ui
