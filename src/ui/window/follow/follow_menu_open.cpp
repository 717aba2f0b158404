/*
 * Builds the follow menu for the preview in a pane and stores it in ui.follow_menu, where the
 * hover and press handlers pick it up. The items come in a fixed order: local groups, groups of
 * other windows, focus, pin. Each carries what a press needs to form its target, and its label is
 * shaped here once. The checks that can refuse the menu all run before the window's state is
 * touched.
 */
#include "ui/window/follow/follow_menu_open.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/follow/follow_walks.h"
#include "ui/window/walks/preview_walks.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {

namespace {

using Item = FollowMenuItem;
using FollowKind = fs::PreviewFollow::Kind;

// The item with its label in the current language, shaped.
Item labelled(Item item, const LabelShaper& shape) {
  item.label = make_label(shape, follow_menu_item_text(item));
  return item;
}

void add_local_groups(std::vector<Item>& items, const PaneLayout& layout, const fs::PreviewFollow& follow,
                      const LabelShaper& shape) {
  std::vector<PaneRect> rects = layout.rects;
  // Only an equal y makes two panes share a row. Panes at (400, 0), (0, 300) and (0, 0) come out
  // as (0, 0), (400, 0), (0, 300) and get the numbers 1 to 3.
  std::ranges::stable_sort(rects, [](const PaneRect& a, const PaneRect& b) {
    return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
  });
  for (std::size_t n = 0; n < rects.size(); ++n) {
    const std::uint32_t pane = rects[n].pane_id;
    items.push_back(labelled(
        Item{.kind = Item::Kind::LocalGroup,
             .pane_id = pane,
             .group_number = static_cast<std::uint32_t>(n + 1),
             .selected = follow.kind == FollowKind::Group && !follow.remote_window && follow.pane_id == pane},
        shape));
  }
}

void add_remote_groups(std::vector<Item>& items, std::span<const OtherWindowGroups> others,
                       const fs::PreviewView& preview, const LabelShaper& shape) {
  // Empty when the preview follows no remote group, and then none of these items is selected.
  const std::optional<WindowGroup> followed = remote_group_followed(preview);
  for (const OtherWindowGroups& other : others) {
    // Unlike local groups, these are numbered in the order the caller lists them.
    for (std::size_t n = 0; n < other.groups.size(); ++n) {
      items.push_back(labelled(Item{.kind = Item::Kind::RemoteGroup,
                                    .pane_id = other.groups[n],
                                    .window_serial = other.serial,
                                    .group_number = static_cast<std::uint32_t>(n + 1),
                                    .window_number = other.number,
                                    .selected = followed == WindowGroup{other.serial, other.groups[n]}},
                               shape));
    }
  }
}

}  // namespace

bool open_follow_menu(UiState& ui, std::uint32_t pane_id, float logical_width, float logical_height,
                      std::span<const OtherWindowGroups> others, const TabContext& ctx) {
  const PaneLayout layout = layout_pane_area(ui, logical_width, logical_height);
  const PaneRect* at = pane_rect_in(layout, pane_id);
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (at == nullptr || pane == nullptr || pane->tabs.empty()) return false;
  const Tab& tab = active_tab(*pane);
  if (!tab.preview) return false;
  const auto button = preview_tab_button_rect(tab, pane_header_metrics(pane->tab_strip_height).tab_strip);
  if (!button) return false;

  const fs::PreviewView& preview = *tab.preview;
  std::vector<Item> items;
  add_local_groups(items, layout, preview.follow, ctx.shape_label);
  add_remote_groups(items, others, preview, ctx.shape_label);
  items.push_back(
      labelled(Item{.kind = Item::Kind::Focus, .selected = preview.follow.kind == FollowKind::Focus}, ctx.shape_label));
  const FollowTarget shown = resolve_preview(ui.pane_root, preview, ui.focused_pane_id);
  // Only an Item target that carries a path can be pinned. Otherwise the item is still listed, but
  // disabled and with an empty path, and press_follow_menu ignores it.
  const bool shows_file = shown.kind == FollowTarget::Kind::Item && shown.item.has_value();
  items.push_back(labelled(Item{.kind = Item::Kind::Pin,
                                .path = shows_file ? *shown.item : std::string(),
                                .selected = preview.follow.kind == FollowKind::Pin,
                                .enabled = shows_file},
                           ctx.shape_label));
  clear_hover(ui);
  // The whole state is replaced, so scroll and hover of an earlier menu do not carry over. The
  // button's rectangle is relative to its pane, hence the pane's origin is added: a pane at x 400
  // and a button at x 30 anchor the menu at 430.
  ui.follow_menu = FollowMenu{.open = true,
                              .items = std::move(items),
                              .anchor_x = at->rect.x + button->x,
                              .anchor_y = at->rect.y + button->y,
                              .scroll = 0,
                              .anchor_width = button->width,
                              .anchor_height = button->height,
                              .pane_id = pane_id,
                              .hovered = std::nullopt};
  return true;
}

}  // namespace quorin::ui
