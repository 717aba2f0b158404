/*
 * Gives each preview tab the placeholder state and facts that match what it follows. A resolved
 * target is first mapped to a status by a function without side effects, and the frame step then
 * passes the result on to the tab's body.
 */
#include "ui/window/frame/preview_tab_bodies.h"

#include <filesystem>

#include "base/utf8.h"
#include "text/shape_text.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/walks/preview_walks.h"

namespace quorin::ui {

namespace {

std::string folder_title(const std::string& folder) {
  // "/home/docs" gives "docs", while "/" has no last component and is shown whole.
  const std::string name = std::filesystem::path(folder).filename().string();
  return base::utf8_lossy(name.empty() ? folder : name);
}

}  // namespace

PreviewBodyState preview_body_state(const FollowTarget& target) {
  using K = FollowTarget::Kind;
  PreviewBodyState s;
  // An item needs no placeholder, so its status stays None and its facts stay empty.
  switch (target.kind) {
    case K::Item: s.status = PlaceholderStatus::None; break;
    case K::Summary:
      s.status = PlaceholderStatus::SeveralItems;
      s.facts = PlaceholderFacts{.items = target.selected,
                                 .files = target.selected_files,
                                 .folders = target.selected_folders,
                                 .bytes = target.files_size,
                                 .source_title = {}};
      break;
    case K::Folder:
      s.status = PlaceholderStatus::NoFile;
      s.facts.source_title = folder_title(target.folder);
      break;
    case K::NoSource: s.status = PlaceholderStatus::NoSource; break;
    case K::PaneGone: s.status = PlaceholderStatus::SourceGone; break;
    case K::FileGone: s.status = PlaceholderStatus::FileGone; break;
  }
  return s;
}

bool prepare_preview_tab_bodies(UiState& ui, text::FontContext& fonts) {
  bool changed = false;
  const float font_size = text::ui_font_size();
  walk_tabs(ui.pane_root, [&](Tab& tab) {
    if (!tab.preview) return;
    const PreviewBodyState s = preview_body_state(resolve_preview(ui.pane_root, *tab.preview, ui.focused_pane_id));
    // The compound assignment does not short-circuit, so later tabs are still updated after one
    // has changed.
    changed |= follow_preview_tab_body(tab.preview_body, s.status, s.facts, font_size, fonts);
  });
  return changed;
}

}  // namespace quorin::ui
