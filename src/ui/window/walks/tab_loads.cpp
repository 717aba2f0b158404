#include "ui/window/walks/tab_loads.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/worker_pool.h"
#include "fs/listing/listing_handoff.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/tab_labels.h"
#include "fs/rows/flat_order_merge.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "i18n/text_lookup.h"
#include "ui/views/file_view/pane.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/arrived_results.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "fs/tabs/cursor_reveal.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab_navigation.h"
#include "fs/tabs/tab_status.h"
#include "base/profile_span.h"

namespace quorin::ui {

namespace {

// The panes a load step visits: the tree's in tree order, then the folder
// picker's.
template <typename Pred>
bool any_tab(const std::vector<Pane*>& panes, Pred pred) {
  for (const Pane* pane : panes) {
    for (const Tab& tab : pane->tabs) {
      if (pred(tab)) return true;
    }
  }
  return false;
}

struct GenerationRequest {
  std::uint64_t generation = 0;
  fs::ChildLoadRequest request;
};

void start_child_requests(std::vector<GenerationRequest> requests, const LoadStarters& start) {
  for (GenerationRequest& r : requests) start.child(r.generation, std::move(r.request));
}

void keep(std::vector<GenerationRequest>& out, std::uint64_t generation, std::vector<fs::ChildLoadRequest> requests) {
  for (fs::ChildLoadRequest& r : requests) out.push_back(GenerationRequest{generation, std::move(r)});
}

void start_all_children(const std::vector<Pane*>& panes, const LoadStarters& start) {
  if (!any_tab(panes, [](const Tab& t) { return t.expand_all_pending; })) return;
  std::vector<GenerationRequest> requests;
  for (Pane* pane : panes) {
    for (Tab& tab : pane->tabs) {
      if (!std::exchange(tab.expand_all_pending, false)) continue;
      fs::queue_all_children(tab);
      keep(requests, tab.load_generation, fs::take_pending_children(tab));
    }
  }
  start_child_requests(std::move(requests), start);
}

// Folders queued while nothing of the tab loads (the expanded folders of a
// restored tab) start here; once loads run, their landings start the rest.
void start_queued_children(const std::vector<Pane*>& panes, const LoadStarters& start) {
  const auto stalled = [](const Tab& t) {
    return !t.child_load_queue.empty() && t.child_loads_in_flight.empty() && !t.loading;
  };
  if (!any_tab(panes, stalled)) return;
  std::vector<GenerationRequest> requests;
  for (Pane* pane : panes) {
    for (Tab& tab : pane->tabs) {
      if (stalled(tab)) keep(requests, tab.load_generation, fs::take_pending_children(tab));
    }
  }
  start_child_requests(std::move(requests), start);
}

// A tab whose listing starts now shows "Loading…" only if it takes long.
std::vector<PendingListing> take_listings(const std::vector<Pane*>& panes, base::SteadyTime now) {
  std::vector<PendingListing> taken;
  if (!any_tab(panes, [](const Tab& t) { return t.listing_wanted; })) return taken;
  for (Pane* pane : panes) {
    for (Tab& tab : pane->tabs) {
      if (!std::exchange(tab.listing_wanted, false)) continue;
      tab.loading_start = now;
      tab.loading_overlay = 0.0F;
      taken.push_back(PendingListing{.generation = tab.load_generation, .location = tab.location, .cancel = tab.cancel_flag});
    }
  }
  return taken;
}

void start_listings(const std::vector<Pane*>& panes, const UiState& ui, const LoadStarters& start,
                    base::SteadyTime now) {
  for (PendingListing& pending : take_listings(panes, now)) {
    fs::CwdLoadJob job;
    job.location = std::move(pending.location);
    job.generation = pending.generation;
    job.cancel = std::move(pending.cancel);
    job.sender = ui.frame.loads.listings;
    if (ui.wake) job.wake = [wake = ui.wake] { (*wake)(); };
    start.listing(std::move(job));
  }
}

// A tab whose listing outlasted the wait for it has the window woken when
// the listing arrives; its loading counts from now, like a background
// listing's.
void follow_handed_off_listings(const std::vector<Pane*>& panes, const UiState& ui, base::SteadyTime now) {
  for (Pane* pane : panes) {
    for (Tab& tab : pane->tabs) {
      if (!tab.listing_handoff) continue;
      std::function<void()> wake;
      if (ui.wake) wake = [wake = ui.wake] { (*wake)(); };
      if (!tab.listing_handoff->wake_with(std::move(wake)) || tab.listing_refreshes) continue;
      tab.loading_start = now;
      tab.loading_overlay = 0.0F;
    }
  }
}

void start_column_loads(const std::vector<Pane*>& panes, const LoadStarters& start) {
  const auto needs = [](const Pane* pane) { return !pane->tabs.empty() && fs::needs_child_loads(active_tab(*pane)); };
  if (std::none_of(panes.begin(), panes.end(), needs)) return;
  std::vector<GenerationRequest> requests;
  for (Pane* pane : panes) {
    if (pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    std::vector<std::string> folders;
    for (std::size_t i = 1; i < tab.column_paths.size(); ++i) {
      const std::string& folder = tab.column_paths[i];
      if (!tab.loaded_folders.contains(folder) && !tab.child_loads_in_flight.contains(folder)) folders.push_back(folder);
    }
    if (!folders.empty()) keep(requests, tab.load_generation, fs::queue_child_loads(tab, folders));
  }
  start_child_requests(std::move(requests), start);
}

}  // namespace

Tab* tab_of_generation(const std::vector<Pane*>& panes, std::uint64_t generation) {
  for (Pane* pane : panes) {
    for (Tab& tab : pane->tabs) {
      if (tab.load_generation == generation) return &tab;
    }
  }
  return nullptr;
}

namespace {

// Where a tab sits: its pane's id and its index there.
std::optional<std::pair<std::uint32_t, std::size_t>> tab_place(UiState& ui, const Tab& tab) {
  for (Pane* pane : visited_panes(window_panes(ui))) {
    for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
      if (&pane->tabs[i] == &tab) return std::pair{pane->id, i};
    }
  }
  return std::nullopt;
}

// A folder the user expanded that could not be listed closes again, stays
// unloaded and says why; in expanded mode (or a column) the folder simply
// lands with no children. True when it was closed.
bool close_unlistable_folder(Tab& tab, UiState& ui, const std::string& folder, std::uint8_t status) {
  if (tab.expanded_view || !tab.expanded.contains(folder)) return false;
  tab.expanded.erase(folder);
  tab.child_loads_in_flight.erase(folder);
  const i18n::TextId text =
      status == fs::kListingPermissionDenied ? i18n::TextId::tab_missing_denied_plain : i18n::TextId::tab_missing_dir;
  push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(text)));
  return true;
}

// The folders a freshly listed tab loads again: every expanded folder, then
// every column folder after the first that is not expanded.
std::vector<std::string> reopened_folders(const Tab& tab) {
  std::vector<std::string> folders(tab.expanded.begin(), tab.expanded.end());
  for (std::size_t i = 1; i < tab.column_paths.size(); ++i) {
    if (!tab.expanded.contains(tab.column_paths[i])) folders.push_back(tab.column_paths[i]);
  }
  return folders;
}

}  // namespace

LoadStarters window_load_starters(const UiState& ui) {
  const fs::ChildLoadSender children = ui.frame.loads.children;
  const auto wake = ui.wake;
  return LoadStarters{.child =
                          [children, wake](std::uint64_t generation, fs::ChildLoadRequest request) {
                            fs::ChildLoadJob job;
                            job.path = std::move(request.path);
                            job.generation = generation;
                            job.cancel = std::move(request.cancel);
                            job.sender = children;
                            if (wake) job.wake = [wake] { (*wake)(); };
                            base::general_pool().spawn([job = std::move(job)]() mutable { fs::dir_load_job(std::move(job)); });
                          },
                      .listing = [](fs::CwdLoadJob job) { fs::start_cwd_load(std::move(job)); }};
}

namespace {

// A tab that took sub-folder entries in this run, by its place.
struct TouchedTab {
  std::uint32_t pane_id = 0;
  std::size_t tab_index = 0;
  std::vector<std::size_t> added;
};

struct LoadTabPlace {
  Pane* pane = nullptr;
  std::size_t index = 0;
};

std::optional<LoadTabPlace> place_of_generation(const std::vector<Pane*>& panes, std::uint64_t generation) {
  for (Pane* pane : panes) {
    for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
      if (pane->tabs[i].load_generation == generation) return LoadTabPlace{pane, i};
    }
  }
  return std::nullopt;
}

TouchedTab& touched_at(std::vector<TouchedTab>& touched, const LoadTabPlace& place) {
  for (TouchedTab& t : touched) {
    if (t.pane_id == place.pane->id && t.tab_index == place.index) return t;
  }
  return touched.emplace_back(TouchedTab{.pane_id = place.pane->id, .tab_index = place.index, .added = {}});
}

// Takes the next chunk off the front of what a pending folder still holds.
std::vector<fs::DirEntry> next_chunk(PendingChildren& pending) {
  std::vector<fs::DirEntry>& entries = pending.result.entries;
  const std::size_t n = std::min(fs::kChildChunkSize, pending.remaining());
  const auto first = entries.begin() + static_cast<std::ptrdiff_t>(pending.taken);
  std::vector<fs::DirEntry> chunk(std::make_move_iterator(first),
                                  std::make_move_iterator(first + static_cast<std::ptrdiff_t>(n)));
  pending.taken += n;
  return chunk;
}

// Makes room at once for every sub-folder entry waiting for a tab, so a
// flood does not move the whole listing several times as it grows, each
// move stalling one frame.
void reserve_for_waiting(const std::vector<Pane*>& panes, const std::vector<PendingChildren>& pending) {
  std::unordered_map<std::uint64_t, std::size_t> waiting;
  for (const PendingChildren& p : pending) waiting[p.result.generation] += p.remaining();
  for (const auto& [generation, count] : waiting) {
    const std::optional<LoadTabPlace> place = place_of_generation(panes, generation);
    if (!place) continue;
    Tab& tab = place->pane->tabs[place->index];
    const std::size_t wanted = tab.entries.size() + count;
    if (tab.entries.capacity() >= wanted) continue;
    // Still at least doubling, so results that trickle in move it rarely.
    const std::size_t room = std::max(wanted, tab.entries.capacity() * 2);
    tab.entries.reserve(room);
    tab.sort_names.reserve(room);
    tab.row_cache.reserve(room);
    tab.flat_order.reserve(room);
    tab.rows.reserve(room);
  }
}

Tab* tab_at_place(UiState& ui, std::uint32_t pane_id, std::size_t index) {
  Pane* pane = find_pane_cached(ui, pane_id);
  return pane != nullptr && index < pane->tabs.size() ? &pane->tabs[index] : nullptr;
}

}  // namespace

ChildLanding land_child_chunks(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start,
                               const base::Clock& clock) {
  const base::ProfileSpan span("flush_pending_children");
  take_arrived_results(ui.frame.inbox, ui.frame.loads);
  std::vector<PendingChildren>& pending = ui.frame.inbox.children;
  ChildLanding landing;
  if (pending.empty()) return landing;
  const std::vector<Pane*> panes = visited_panes(window_panes(ui));
  reserve_for_waiting(panes, pending);
  std::vector<TouchedTab> touched;
  const base::SteadyTime started = clock.now();
  const std::size_t per_run = ui.frame.inbox.children_per_run;
  std::size_t processed = 0;
  while (!pending.empty()) {
    if (processed != 0 && (processed >= per_run || clock.now() - started >= kChildrenBudget)) break;
    PendingChildren message = std::move(pending.back());
    pending.pop_back();
    const std::optional<LoadTabPlace> place = place_of_generation(panes, message.result.generation);
    if (!place) continue;
    Tab& tab = place->pane->tabs[place->index];
    const std::string& folder = message.result.path;
    if (message.taken == 0) {
      if (tab.loaded_folders.contains(folder)) continue;
      if (message.result.status != fs::kListed && close_unlistable_folder(tab, ui, folder, message.result.status)) {
        ++landing.folders_landed;
        touched_at(touched, *place);
        continue;
      }
    }
    std::vector<fs::DirEntry> chunk = next_chunk(message);
    const std::size_t length = chunk.size();
    const bool last = message.remaining() == 0;
    const std::vector<std::size_t> added = fs::ingest_children_chunk(tab, folder, std::move(chunk), last);
    grow_row_cache(tab);
    // A chunk that added nothing still changes the tab when it was the
    // last: the folder now shows as loaded.
    std::vector<std::size_t>& into = touched_at(touched, *place).added;
    into.insert(into.end(), added.begin(), added.end());
    processed += length;
    if (last) {
      ++landing.folders_landed;
    } else {
      pending.push_back(std::move(message));
    }
  }
  landing.tabs_touched = touched.size();
  std::vector<GenerationRequest> more;
  for (const TouchedTab& t : touched) {
    Tab* tab = tab_at_place(ui, t.pane_id, t.tab_index);
    if (tab == nullptr) continue;
    if (!fs::merge_into_flat_order(*tab, t.added, clock)) fs::rebuild_view(*tab, clock);
    ui::update_count_labels(*tab, ctx);
    fs::update_status_text(*tab, ctx);
  }
  ui.frame.inbox.children_per_run = children_per_run_after(processed, clock.now() - started);
  for (const TouchedTab& t : touched) {
    Tab* tab = tab_at_place(ui, t.pane_id, t.tab_index);
    if (tab == nullptr) continue;
    if (tab->expanded_view) {
      // Expanded mode shows every level: the new sub-folders load in turn.
      for (const std::size_t index : t.added) fs::queue_child_load(*tab, index);
    } else {
      apply_folder_sizes(window_panes(ui), t.pane_id, t.tab_index, t.added, ctx);
    }
    // Landed folders freed slots: queued folders can start.
    keep(more, tab->load_generation, fs::take_pending_children(*tab));
  }
  if (start.child) start_child_requests(std::move(more), start);
  return landing;
}

void start_tab_loads(UiState& ui, const LoadStarters& start, const base::Clock& clock) {
  const std::vector<Pane*> panes = visited_panes(window_panes(ui));
  if (start.child) start_all_children(panes, start);
  if (start.child) start_queued_children(panes, start);
  if (start.listing) start_listings(panes, ui, start, clock.now());
  follow_handed_off_listings(panes, ui, clock.now());
  if (start.child) start_column_loads(panes, start);
}

namespace {

// What landing listings leaves to do once all have landed.
struct ListingFollowUps {
  std::vector<GenerationRequest> child_loads;
  std::vector<std::pair<std::uint32_t, std::size_t>> sized;  // (pane id, tab index)
  // A refreshed tab's folders whose statistics were not carried over.
  struct Uncounted {
    std::uint32_t pane_id = 0;
    std::size_t tab_index = 0;
    std::vector<std::size_t> entries;
  };
  std::vector<Uncounted> resized;
};

// Takes a listing into its tab: the entries and their sort names, the
// status, the rows, what waited for the listing to select or point at,
// and what to load next.
void take_in_listing(UiState& ui, const ui::TabContext& ctx, Tab& tab, fs::DirListing listing,
                     ListingFollowUps& follow_ups) {
  ui::set_entries(tab, std::move(listing.entries), std::move(listing.extra), std::move(listing.names));
  tab.loading = false;
  tab.loading_since_start = false;
  tab.loading_start.reset();
  tab.loading_overlay = 0.0F;
  fs::refill_icon_keys(tab);
  ui::update_listing_labels(tab, ctx, listing.status);
  // Expanded mode lists every sub-folder of what just arrived.
  tab.expand_all_pending = tab.expanded_view && fs::is_browsable_folder(tab.location);
  ui::rebuild_and_relabel(tab, ctx);
  fs::apply_pending_reveal_to_all(tab);
  // An item named to be revealed while the folder was still listing is
  // selected and made the cursor now, as a reveal of a listed folder is;
  // else the cursor goes where it was meant to go meanwhile.
  if (auto item = std::exchange(tab.pending_listing_path, std::nullopt)) {
    select_revealed_item(tab, ctx, *item);
  } else if (auto cursor = std::exchange(tab.pending_cursor_path, std::nullopt)) {
    fs::set_cursor_to_path(tab, *cursor);
  }
  if (auto place = tab_place(ui, tab)) follow_ups.sized.push_back(*place);
  // The new listing forgot every loaded sub-folder: what the tab still
  // shows open is listed again.
  if (tab.listing_status != fs::kListed) return;
  const std::vector<std::string> folders = reopened_folders(tab);
  if (!folders.empty()) keep(follow_ups.child_loads, tab.load_generation, fs::queue_child_loads(tab, folders));
}

}  // namespace

bool land_listing(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start) {
  bool landed = false;
  ListingFollowUps follow_ups;
  if (ui.frame.loads.listings) {
    while (std::optional<fs::CwdLoadResult> result = ui.frame.loads.listings->try_recv()) {
      Tab* tab = tab_of_generation(visited_panes(window_panes(ui)), result->generation);
      if (tab == nullptr || tab->location != result->location) continue;
      take_in_listing(ui, ctx, *tab, std::move(result->listing), follow_ups);
      landed = true;
    }
  }
  for (Pane* pane : visited_panes(window_panes(ui))) {
    for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
      Tab& tab = pane->tabs[i];
      if (!tab.listing_handoff) continue;
      std::optional<fs::CwdLoadResult> result = tab.listing_handoff->take();
      if (!result) continue;
      tab.listing_handoff.reset();
      const bool refresh = std::exchange(tab.listing_refreshes, false);
      if (tab.load_generation != result->generation || tab.location != result->location) continue;
      if (refresh) {
        std::vector<std::size_t> uncounted = ui::finish_refresh(tab, ctx, std::move(result->listing));
        if (!uncounted.empty()) follow_ups.resized.push_back({pane->id, i, std::move(uncounted)});
      } else {
        take_in_listing(ui, ctx, tab, std::move(result->listing), follow_ups);
      }
      landed = true;
    }
  }
  for (const auto& [pane_id, index] : follow_ups.sized) request_tab_folder_sizes(window_panes(ui), pane_id, index, ctx);
  for (const auto& r : follow_ups.resized) apply_folder_sizes(window_panes(ui), r.pane_id, r.tab_index, r.entries, ctx);
  if (start.child) start_child_requests(std::move(follow_ups.child_loads), start);
  return landed;
}

}  // namespace quorin::ui
