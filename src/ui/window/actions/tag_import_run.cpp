/*
 * Brings tags found on files into the tag store without holding up the window. `start_tag_import`
 * sends a detached thread to read them into a mailbox shared with the UI state;
 * `take_tag_import_result` empties it once filled and passes the list to `apply_imported_tags`.
 * That merges the list, parks a snapshot for `undo_tag_import` and refreshes the tabs on virtual
 * locations. The mailbox held in `ui.tag_import` also marks an import as running.
 */
#include "ui/window/actions/tag_import_run.h"

#include <array>

#include "base/named_thread.h"
#include "fs/locations/path_utils.h"
#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "store/finder/tag_import_walk.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/colour_tag_names.h"

namespace quorin::ui {
namespace {

// The names the standard colour tags go by: this program's colour names,
// as no desktop here keeps names of its own for them.
std::array<std::string, 7> favourite_tag_names() {
  std::array<std::string, 7> names;
  for (std::uint8_t i = 0; i < names.size(); ++i) names[i] = std::string(i18n::tag_color_name(i));
  return names;
}

}  // namespace

bool start_tag_import(UiState& ui, std::string home) {
  if (ui.tag_import) return true;
  auto mailbox = std::make_shared<TagImportMailbox>();
  // The thread shares ownership of the mailbox and has its own home and wake handle, so it touches
  // nothing of `ui` and may outlast it.
  auto started = base::spawn_named("tag-import", [mailbox, home = std::move(home), wake = ui.wake] {
    std::vector<store::TaggedFile> files = store::read_finder_tags(store::tag_import_candidates(home));
    {
      std::lock_guard lock(mailbox->mutex);
      mailbox->files = std::move(files);
    }
    // Woken after the list is stored and the lock released, so the window finds the mailbox
    // filled.
    if (wake && *wake) (*wake)();
  });
  if (!started) return false;
  started->detach();
  ui.tag_import = std::move(mailbox);
  return true;
}

store::TagImportCounts apply_imported_tags(UiState& ui, const std::vector<store::TaggedFile>& files,
                                           const TabContext& ctx) {
  const std::array<std::string, 7> favourites = favourite_tag_names();
  const ColourTagNames colour_names;
  const store::ColourOfName colour_of_name = [&colour_names](std::string_view name) {
    return colour_names.colour_of(name);
  };
  // Stays empty when the merge changed nothing, which leaves the previously parked snapshot in
  // place.
  std::optional<store::TagStore> before;
  const store::TagImportCounts counts = store::change_tags([&](store::TagStore& tags) {
    // Taken in the same hold as the merge, so an undo gives back exactly
    // what the import met, changes made while the files were read included.
    store::TagStore snapshot = tags;
    const store::TagImportCounts merged = store::merge_imported_tags(tags, files, favourites, colour_of_name);
    if (merged.changed()) before = std::move(snapshot);
    return merged;
  });
  if (!before) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_finder_tags_none)));
    return counts;
  }
  store::park_tag_import_snapshot(std::move(*before));
  refresh_virtual_location_tabs(window_panes(ui), ctx);
  ops::ActivityPayload payload;
  payload.extra = counts.tags_created;
  ops::record_activity(store::ActivityKind::tag_import, counts.files_touched, 0, std::move(payload));
  return counts;
}

bool take_tag_import_result(UiState& ui, const TabContext& ctx) {
  if (!ui.tag_import) return false;
  std::optional<std::vector<store::TaggedFile>> files;
  {
    std::lock_guard lock(ui.tag_import->mutex);
    files.swap(ui.tag_import->files);
  }
  // An empty list still counts as landed; only an unset optional means the thread is not done.
  if (!files) return false;
  ui.tag_import.reset();
  apply_imported_tags(ui, *files, ctx);
  return true;
}

void undo_tag_import(UiState& ui, const TabContext& ctx) {
  if (store::undo_tag_import()) refresh_virtual_location_tabs(window_panes(ui), ctx);
}


}  // namespace quorin::ui
