/*
 * Wraps a tab in a new pane and hands it to the pane tree, either beside a given pane or into a
 * divider's chain. Both ways advance the window's id counter before passing it on to the
 * insertion.
 */
#include "ui/chrome/window_panes/pane_insert.h"

#include <algorithm>

#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

std::optional<std::uint32_t> insert_pane_beside_with_tab(const WindowPanes& panes, Tab tab,
                                                         std::uint32_t target_pane_id, SplitDirection direction,
                                                         bool after, float width) {
  // The id is used up even if the insertion fails, so pane ids may have gaps.
  const std::uint32_t id = panes.next_pane_id++;
  // The divider takes its thickness out of the width before halving; the max keeps a very narrow
  // area from giving a negative width.
  const float pane_width =
      direction == SplitDirection::SideBySide ? std::max((width - kDividerThickness) / 2.0F, 0.0F) : width;
  if (!insert_pane_beside(panes.root, target_pane_id, direction, after, new_pane(id, std::move(tab), pane_width),
                          panes.next_pane_id)) {
    return std::nullopt;
  }
  return id;
}

std::optional<std::uint32_t> insert_pane_into_chain_with_tab(const WindowPanes& panes, float pane_area_width,
                                                             Tab tab, const SplitDivider& divider) {
  const auto chain = split_chain_size(panes.root, divider.split_id);
  if (!chain) {
    // No pane has taken over the tab yet on this path, so it is released here, before an id is
    // spent.
    drop_file_tab(std::move(tab));
    return std::nullopt;
  }
  // The added 1 makes room for the new pane: a chain size of 2 in 900 px gives 300 px less the
  // divider's thickness. Beside a stacked divider, the pane is as wide as the divider.
  const float width = divider.stacked
                          ? divider.rect.width
                          : std::max(pane_area_width / static_cast<float>(*chain + 1) - kDividerThickness, 0.0F);
  const std::uint32_t id = panes.next_pane_id++;
  if (!insert_into_split_chain(panes.root, divider.split_id, new_pane(id, std::move(tab), width), panes.next_pane_id)) {
    return std::nullopt;
  }
  return id;
}

}  // namespace quorin::ui
