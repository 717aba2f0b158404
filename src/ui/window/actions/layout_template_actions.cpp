/*
 * Drives the dialog that makes a window layout from a pane shape and a folder for each pane.
 * Opening fills the slots from the window's current panes; presses and keys then change the shape,
 * the selected pane or its folder. Choosing a folder is a round trip: picking_slot remembers the
 * slot, the folder picker opens, and take_template_picked_folder later puts the path it is given
 * there. Creating takes the layout out of the dialog, gives it a free name and passes it to
 * create_layout.
 */
#include "ui/window/actions/layout_template_actions.h"

#include <algorithm>
#include <utility>

#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/layouts/layout_names.h"
#include "store/layouts/layout_presets.h"
#include "store/layouts/shared_layouts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using platform::KeyCode;

// Previews, tags, archives, devices and sidebar sections do not count as folders a template pane
// could start in.
bool real_folder_location(const Tab& tab) {
  const std::string_view l = tab.location;
  return !tab.preview && !fs::is_tag_location(l) && !fs::parse_archive_location(l) && !fs::parse_device_location(l) &&
         !fs::is_sidebar_section_location(l);
}

// The shape nearest the window's pane count.
std::size_t preset_for_panes(std::size_t panes) {
  // 0 or 1 panes give shape 0, 2 give shape 1, 3 give shape 3, and 4 or more give shape 8.
  if (panes <= 1) return 0;
  if (panes == 2) return 1;
  return panes == 3 ? 3 : 8;
}

}  // namespace

std::vector<TemplateFolder> pane_folders_for_template(const PaneNode& root) {
  std::vector<TemplateFolder> folders;
  walk_panes(root, [&](const Pane& pane) {
    if (pane.tabs.empty() || !real_folder_location(active_tab(pane))) {
      // A pane without a usable folder still adds an empty entry, so entry n stays the nth pane of
      // the walk.
      folders.emplace_back();
    } else {
      folders.emplace_back(active_tab(pane).location);
    }
  });
  return folders;
}

void open_layout_template_dialog(UiState& ui, text::FontContext& fonts) {
  close_layout_menu(*ui.sidebar);
  close_context_menu(ui.context_menu);
  clear_hover(ui);
  LayoutTemplateDialog& d = ui.layout_template_dialog;
  const std::vector<TemplateFolder> folders = pane_folders_for_template(ui.pane_root);
  // Chosen from the full number of panes, before the copy below cuts the folders to the slots.
  d.preset = preset_for_panes(folders.size());
  // Emptied first, as the copy fills only as many slots as there are panes; the others would keep
  // folders from an earlier opening. Panes beyond kTemplateSlots are left out.
  d.folders = {};
  std::copy_n(folders.begin(), std::min(folders.size(), kTemplateSlots), d.folders.begin());
  d.home = fs::home_dir();
  d.pane = 0;
  d.hover.reset();
  // Forgotten here so that a press from an earlier opening cannot count as the first half of a
  // double click.
  d.last_tile.reset();
  d.last_tile_time.reset();
  d.picking_slot.reset();
  d.progress = 0;
  d.progress_velocity = 0;
  d.wanted_height = settings_view_content_height(ui.palette_state, fonts);
  d.open = true;
  layout_template_dialog_reshape(d, fonts);
}

void pick_template_pane_folder(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, std::size_t slot) {
  LayoutTemplateDialog& d = ui.layout_template_dialog;
  // The bounds test keeps an index past the last slot from reading outside the array; such a slot
  // starts from the home folder.
  const TemplateFolder start = slot < kTemplateSlots ? d.folders[slot] : std::nullopt;
  // Set before the picker opens, since it is the only record of which slot the chosen folder is
  // for.
  d.picking_slot = slot;
  open_folder_picker(ui, fonts, ctx, FolderPickerPurpose::pane_dir, start ? start : d.home);
  // The title can be replaced only after opening, because the reshape done there would overwrite
  // it. Slots count from 0 and the title from 1, so slot 2 reads as pane 3.
  if (ui.folder_picker.texts) {
    ui.folder_picker.texts->title = text::shape_ui_label(
        fonts, i18n::fill_placeholder(i18n::tr(i18n::TextId::layout_tpl_pane_nth), "n", std::to_string(slot + 1)));
  }
}

bool take_template_picked_folder(UiState& ui, text::FontContext& fonts, const std::string& path) {
  LayoutTemplateDialog& d = ui.layout_template_dialog;
  // Cleared whatever follows, so one pick is used at most once, and a path that arrives after the
  // dialog has closed is dropped.
  const std::optional<std::size_t> slot = std::exchange(d.picking_slot, std::nullopt);
  if (!slot || !d.open) return false;
  set_template_pane_folder(d, fonts, *slot, path);
  return true;
}

void create_layout_from_template(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx) {
  std::optional<TemplateLayout> layout = take_template_layout(ui.layout_template_dialog);
  // The dialog may yield no layout; nothing is created then.
  if (!layout) return;
  // A second layout of one shape is numbered: "Four panes · grid 2".
  const std::string name = store::read_layouts(
      [&](const store::LayoutLibrary& library) { return store::unique_layout_name(library.entries, layout->name); });
  create_layout(ui, name, std::move(layout->snapshot), ctx, fonts);
}

bool layout_template_press(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                           const PressTiming& timing, float window_width, float window_height, float x, float y) {
  LayoutTemplateDialog& d = ui.layout_template_dialog;
  if (!d.open) return false;
  const TemplateHit hit = template_dialog_hit_test(d, window_width, window_height, x, y);
  switch (hit.part) {
    case TemplatePart::shape: {
      const base::SteadyTime now = timing.now();
      // A second press counts only on the same tile and within the interval. At 500 ms, presses on
      // tile 2 at 0 and 400 ms create the layout; at 0 and 600 ms, or on tiles 2 and 3, they only
      // select.
      const bool second = d.last_tile == hit.index && d.last_tile_time &&
                          now - *d.last_tile_time <= timing.double_click_interval();
      d.last_tile = hit.index;
      d.last_tile_time = now;
      // Comes before the creation below, so that a double click builds the pressed shape.
      set_template_preset(d, fonts, hit.index);
      if (second) create_layout_from_template(ui, fonts, ctx);
      break;
    }
    case TemplatePart::pane:
      // The pane is selected first, because the next line opens the picker for d.pane.
      select_template_pane(d, fonts, hit.index);
      pick_template_pane_folder(ui, fonts, ctx, d.pane);
      break;
    case TemplatePart::browse: pick_template_pane_folder(ui, fonts, ctx, d.pane); break;
    // An empty value clears the slot's own folder, as Backspace and Delete do in
    // layout_template_key.
    case TemplatePart::use_home: set_template_pane_folder(d, fonts, d.pane, std::nullopt); break;
    case TemplatePart::create: create_layout_from_template(ui, fonts, ctx); break;
    case TemplatePart::inside: break;
    case TemplatePart::cancel:
    case TemplatePart::outside: close_layout_template_dialog(d); break;
  }
  // True for any press while the dialog is open, even one that hits nothing useful, so the caller
  // can treat it as handled.
  return true;
}

void layout_template_key(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                         const platform::KeyInput& key, std::uint32_t modifiers) {
  LayoutTemplateDialog& d = ui.layout_template_dialog;
  if (!d.open || key.released) return;
  // A change to a shape with fewer panes can leave the index too high, and Space, Backspace and
  // Delete use it as a slot directly.
  d.pane = clamp_template_pane_index(d.preset, d.pane);
  if (is_key(key, KeyCode::Enter)) {
    create_layout_from_template(ui, fonts, ctx);
  } else if (is_key(key, KeyCode::Escape)) {
    close_layout_template_dialog(d);
  } else if (is_key(key, KeyCode::Space)) {
    pick_template_pane_folder(ui, fonts, ctx, d.pane);
  } else if (is_key(key, KeyCode::Backspace) || is_key(key, KeyCode::Delete)) {
    set_template_pane_folder(d, fonts, d.pane, std::nullopt);
  } else if (is_key(key, KeyCode::Tab)) {
    step_template_pane(d, fonts, (modifiers & platform::kModShift) != 0);
  } else if (is_key(key, KeyCode::ArrowLeft)) {
    move_template_preset(d, fonts, -1);
  } else if (is_key(key, KeyCode::ArrowRight)) {
    move_template_preset(d, fonts, 1);
  } else if (is_key(key, KeyCode::ArrowUp)) {
    // Up and Down move by 3 shapes where Left and Right move by 1, which suits tiles set three to
    // a row.
    move_template_preset(d, fonts, -3);
  } else if (is_key(key, KeyCode::ArrowDown)) {
    move_template_preset(d, fonts, 3);
  }
}

}  // namespace quorin::ui
