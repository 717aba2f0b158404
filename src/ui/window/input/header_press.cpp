/*
 * Handles presses in a pane's navigation band and on its start page. For the band,
 * press_on_nav_band hit-tests the pane-local point, press_code acts on the element found, and
 * refresh_dropdowns then clears a subfolder list that no longer fits. A press that hits no element
 * closes an open drop-down or reports a missing folder before it is passed on. The history and
 * subfolder drop-downs live in the Pane, so every path that navigates or opens something else has
 * to leave them in a fitting state. Work outside the pane goes through optional services, each
 * tested before it is called.
 */
#include "ui/window/input/header_press.h"

#include <algorithm>
#include <utility>

#include "base/visible_name.h"
#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Caps the rows kept for a drop-down; the folder has been listed in full by then.
constexpr std::size_t kSubfolderLimit = 500;

void show_folder_gone(UiState& ui) {
  push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_dir_deleted)));
}

// The tab's folder is gone: its listing found nothing there.
bool folder_gone(const Tab& tab) {
  return fs::is_real_location(tab.location) && tab.listing_status == fs::kListingNotFound;
}

// The band's rectangles are pane-local; the window point minus the
// pane-local one gives the pane's corner.
Rect to_window(const BarPress& p, const Rect& r) {
  // For example, a press at window x 500 and pane x 100 puts the pane's left edge at 400, so a
  // rectangle at pane x 20 lands at 420.
  return Rect{r.x + p.window_x - p.x, r.y + p.window_y - p.y, r.width, r.height};
}

// A second press on the same chevron closes its list; a press on another chevron replaces the open
// list with its own.
bool press_chevron(const BarPress& p, std::size_t breadcrumb) {
  Pane& pane = p.pane;
  if (pane.subfolder_dropdown && pane.subfolder_dropdown->breadcrumb == breadcrumb) {
    pane.subfolder_dropdown.reset();
    return true;
  }
  const Tab& tab = active_tab(pane);
  // The index comes from the hit test and is checked against the parts before it is used on them.
  if (breadcrumb >= tab.breadcrumb_parts.size()) return false;
  const float top = pane_header_metrics(pane.tab_strip_height).tab_strip;
  const std::vector<BreadcrumbItem> items = breadcrumb_layout(tab, top, pane.header_controls, p.width);
  // The layout can hold fewer items than the tab has parts; the list then opens at the pane's left
  // edge.
  const float x = breadcrumb < items.size() ? items[breadcrumb].chevron_rect.x : 0.0F;
  pane.subfolder_dropdown = SubfolderDropdown{.breadcrumb = breadcrumb,
                                              .x = x,
                                              .rows = list_subfolder_rows(tab.breadcrumb_parts[breadcrumb], p.ctx),
                                              .selected = std::nullopt};
  return true;
}

// A breadcrumb past the shown ones gets the deleted-folder toast, the current folder's breadcrumb
// opens path editing, and any other one navigates there in the same tab.
bool press_breadcrumb(const BarPress& p, std::size_t breadcrumb) {
  Pane& pane = p.pane;
  const Tab& tab = active_tab(pane);
  if (breadcrumb >= tab.breadcrumb_shown || breadcrumb >= tab.breadcrumb_parts.size()) {
    show_folder_gone(p.ui);
    return true;
  }
  const NavBandLayout band = nav_band_layout(pane_header_metrics(pane.tab_strip_height).tab_strip,
                                             pane.header_controls, p.width);
  // Path editing from the current breadcrumb depends on the Up slot being laid out and on a folder
  // tab; otherwise the press falls through to opening that folder.
  const bool up_available = band.slots[2].present && fs::is_folder_tab(tab);
  if (up_available && fs::breadcrumb_index_of_current(tab) == breadcrumb) {
    pane.subfolder_dropdown.reset();
    close_history_dropdown(pane);
    if (p.services.open_palette) p.services.open_palette(PalettePage::PathEdit, pane.id);
    return true;
  }
  // Held as a local value, since opening in place works on the very tab this part belongs to.
  const fs::Location target = tab.breadcrumb_parts[breadcrumb];
  open_path_in_pane(window_panes(p.ui), p.ctx, pane.id, target, TabOpenMode::InPlace);
  return true;
}

// After the codes that may leave the drop-downs stale: the history rows
// follow the tab's history, and the subfolder drop-down goes.
void refresh_dropdowns(Pane& pane, HeaderElement element) {
  // press_chevron has just set or closed the list itself; a reset here would close the one it
  // opened.
  if (element == HeaderElement::BreadcrumbChevron) return;
  pane.subfolder_dropdown.reset();
}

bool press_code(const BarPress& p, const HeaderHit& hit) {
  Pane& pane = p.pane;
  Tab& tab = active_tab(pane);
  const std::uint32_t pane_id = pane.id;
  // A back, forward or up that moved nothing asks for no repaint.
  const auto navigated = [&](bool moved) {
    close_history_dropdown(pane);
    // The active tab is looked up again after the move, so the location passed on is the new one.
    if (moved) after_pane_navigated(window_panes(p.ui), pane_id, active_tab(pane).location, p.ctx);
    return moved;
  };
  switch (hit.element) {
    case HeaderElement::Back: return navigated(tab_go_back(tab, p.ctx));
    case HeaderElement::Forward: return navigated(tab_go_forward(tab, p.ctx));
    case HeaderElement::Up: return navigated(go_to_parent_folder(tab, p.ctx));
    case HeaderElement::History:
      if (pane.history_open) {
        close_history_dropdown(pane);
      } else {
        pane.history_open = true;
        pane.history_highlight.reset();
        // Scrolls the list for the tab's present place in its history.
        pane.history_scroll = history_scroll_for(pane, tab.history_index);
      }
      return true;
    case HeaderElement::HistoryRow: {
      const bool moved = navigate_history_to(tab, p.ctx, static_cast<std::size_t>(hit.payload));
      close_history_dropdown(pane);
      if (moved) after_pane_navigated(window_panes(p.ui), pane_id, active_tab(pane).location, p.ctx);
      // Taken even when the tab did not move, because the drop-down has closed and that must be
      // drawn.
      return true;
    }
    case HeaderElement::Bookmark: {
      close_history_dropdown(pane);
      const NavBandLayout band = nav_band_layout(pane_header_metrics(pane.tab_strip_height).tab_strip,
                                                 pane.header_controls, p.width);
      // The button's rectangle is pane-local, so it is converted to window coordinates for the
      // form.
      if (p.services.open_bookmark_form) p.services.open_bookmark_form(tab.location, to_window(p, band.slots[4].rect));
      return true;
    }
    case HeaderElement::Breadcrumb: return press_breadcrumb(p, static_cast<std::size_t>(hit.payload));
    case HeaderElement::BreadcrumbChevron: return press_chevron(p, static_cast<std::size_t>(hit.payload));
    case HeaderElement::SubfolderRow: {
      std::optional<fs::Location> target;
      // The path is copied out before the reset below destroys the rows that hold it.
      if (pane.subfolder_dropdown && hit.payload < pane.subfolder_dropdown->rows.size()) {
        target = pane.subfolder_dropdown->rows[static_cast<std::size_t>(hit.payload)].path;
      }
      pane.subfolder_dropdown.reset();
      if (target) open_path_in_pane(window_panes(p.ui), p.ctx, pane_id, *target, TabOpenMode::InPlace);
      return true;
    }
    case HeaderElement::PathEditing:
      pane.subfolder_dropdown.reset();
      if (p.services.open_palette) p.services.open_palette(PalettePage::PathEdit, pane_id);
      return true;
    case HeaderElement::PreviewButton:
      if (p.services.request_preview_follow) p.services.request_preview_follow(pane_id);
      return true;
    case HeaderElement::None: break;
  }
  return false;
}

}  // namespace

bool close_subfolder_dropdown(Pane& pane) {
  const bool was_open = pane.subfolder_dropdown.has_value();
  pane.subfolder_dropdown.reset();
  return was_open;
}

std::vector<SubfolderRow> list_subfolder_rows(std::string_view folder, const ui::TabContext& ctx) {
  std::vector<SubfolderRow> rows;
  // This test must come before the listing, which runs on the calling thread and would hold it up
  // on a slow share.
  if (fs::is_network_path(folder)) return rows;
  const auto listed = fs::list_location(folder);
  if (!listed) return rows;
  for (const fs::DirEntry& entry : *listed) {
    if (!entry.is_folder) continue;
    rows.push_back(SubfolderRow{.name = ui::make_label(ctx.shape_label, base::visible_name(entry.name)), .path = entry.path});
    // Counts folders only, since files were skipped above: 600 files and 20 folders give 20 rows.
    if (rows.size() == kSubfolderLimit) break;
  }
  return rows;
}

// An outside press does one thing at a time: with history open in a pane whose folder is gone, the
// first press closes the list and the next shows the toast.
std::optional<bool> press_on_nav_band(const BarPress& p) {
  Pane& pane = p.pane;
  const HeaderHit hit = pane_header_hit(pane, p.x, p.y, p.width);
  if (hit.element != HeaderElement::None) {
    const bool changed = press_code(p, hit);
    refresh_dropdowns(pane, hit.element);
    return changed;
  }
  if (pane.history_open) {
    close_history_dropdown(pane);
    return true;
  }
  if (close_subfolder_dropdown(pane)) return true;
  if (folder_gone(active_tab(pane))) {
    show_folder_gone(p.ui);
    return true;
  }
  return std::nullopt;
}

// The card's action arrives as a raw number and is compared with the Action values. A card whose
// action has no branch here is still taken, with nothing run.
bool welcome_page_press(const BarPress& p) {
  if (!p.services.welcome_card_at) return false;
  const Pane& pane = p.pane;
  const Tab& tab = active_tab(pane);
  // The page is measured from a pane at 0,0 to match p.x and p.y, which are pane-local.
  const Rect page = welcome_page_area(pane, Rect{0, 0, p.width, p.height}, pane_header_metrics(pane.tab_strip_height));
  const WelcomeCardQuery query{.tab = &tab, .page = page, .x = p.x, .y = p.y};
  const std::optional<std::uint8_t> action = p.services.welcome_card_at(query);
  if (!action) return false;
  using store::Action;
  if (*action == static_cast<std::uint8_t>(Action::TogglePalette)) {
    // The start page's way into the settings opens on the install page.
    if (p.services.open_palette) p.services.open_palette(PalettePage::Install, pane.id);
  } else if (*action == static_cast<std::uint8_t>(Action::NewTab)) {
    new_tab_here(window_panes(p.ui), p.ctx);
  } else if (*action == static_cast<std::uint8_t>(Action::FocusSidebarSearch)) {
    // The pane filter lets go of the keyboard first: key routing asks it before the sidebar
    // search, so it would take the typing.
    set_filter_focus_pane(p.ui, false, 0);
    if (p.services.focus_sidebar_search) p.services.focus_sidebar_search();
  } else if (*action == static_cast<std::uint8_t>(Action::None)) {
    if (p.services.open_palette) p.services.open_palette(PalettePage::SettingsEntry, pane.id);
  }
  return true;
}

}  // namespace quorin::ui
