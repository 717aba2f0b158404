/*
 * Turns what a preview tab follows into a small set of facts and reshapes the tab's chip only when
 * those facts lead to a different text, so an unchanged chip costs one comparison.
 */
#include "ui/window/follow/preview_chips.h"

#include <string>

#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/preview_tab_texts.h"

namespace quorin::ui {

const PaneLayout& PreviewChipRefresh::layout() {
  // Group numbers go by where panes lie, which any area shows alike.
  if (!layout_) layout_ = layout_pane_tree(root_, Rect{0.0F, 0.0F, 1000.0F, 1000.0F}, true);
  return *layout_;
}

bool PreviewChipRefresh::operator()(Tab& tab) {
  if (!tab.preview) return false;
  const fs::PreviewView& preview = *tab.preview;
  const fs::PreviewFollow& follow = preview.follow;
  ChipFacts facts;
  facts.follow = follow.kind;
  if (follow.kind == fs::PreviewFollow::Kind::Group) {
    if (follow.remote_window) {
      facts.remote_window = preview.remote_window_number;
      facts.remote_window_open = preview.remote_window_number != 0;
      facts.group = preview.remote_group_number;
    } else {
      // A followed pane that gets no ordinal from the layout counts as group 0.
      facts.group = pane_ordinal(layout().rects, static_cast<std::uint32_t>(follow.pane_id)).value_or(0);
    }
  }
  if (tab.preview_chip_facts == facts) return false;
  tab.preview_chip_facts = facts;
  std::string text = preview_chip_text(facts);
  // When new facts still give the old text, the shaped label stays and the caller hears of no
  // change.
  if (tab.preview_chip_label.text == text) return false;
  tab.preview_chip_label = make_label(ctx_.shape_label, std::move(text));
  return true;
}

}  // namespace quorin::ui
