#include "ui/window/follow/preview_chips.h"

#include <string>

#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/views/panes/pane_walk.h"
#include "ui/views/preview/preview_tab_texts.h"

namespace quorin::ui {

namespace {

template <typename LayoutOf>
ChipFacts chip_facts(const fs::PreviewView& preview, LayoutOf&& layout_of) {
  const fs::PreviewFollow& follow = preview.follow;
  ChipFacts facts;
  facts.follow = follow.kind;
  if (follow.kind != fs::PreviewFollow::Kind::Group) return facts;
  if (follow.remote_window) {
    facts.remote_window = preview.remote_window_number;
    facts.remote_window_open = preview.remote_window_number != 0;
    facts.group = preview.remote_group_number;
  } else {
    facts.group = pane_ordinal(layout_of().rects, static_cast<std::uint32_t>(follow.pane_id)).value_or(0);
  }
  return facts;
}

}  // namespace

bool refresh_preview_chips(UiState& ui, const TabContext& ctx) {
  // Group numbers go by where panes lie, which any area shows alike; the
  // panes are laid out only for a preview that follows a group here.
  std::optional<PaneLayout> layout;
  const auto layout_of = [&]() -> const PaneLayout& {
    if (!layout) layout = layout_pane_tree(ui.pane_root, Rect{0.0F, 0.0F, 1000.0F, 1000.0F}, true);
    return *layout;
  };
  bool changed = false;
  walk_tabs(ui.pane_root, [&](Tab& tab) {
    if (!tab.preview) return;
    const ChipFacts facts = chip_facts(*tab.preview, layout_of);
    if (tab.preview_chip_facts == facts) return;
    tab.preview_chip_facts = facts;
    std::string text = preview_chip_text(facts);
    if (tab.preview_chip_label.text == text) return;
    tab.preview_chip_label = make_label(ctx.shape_label, std::move(text));
    changed = true;
  });
  return changed;
}

}  // namespace quorin::ui
