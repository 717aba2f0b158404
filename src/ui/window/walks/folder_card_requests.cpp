/*
 * Decides which folders on screen show pictures from inside them and asks for what those pictures
 * need. A pass first lines up each tab's picture counter with the hovered row, then collects the
 * visible folder cards. A folder with a known image list gets decode requests, while an unknown
 * one gets an empty list and joins a single scan request. Wheel steps change the same counter,
 * which picks the leading picture of a hovered card in the next pass.
 */
#include "ui/window/walks/folder_card_requests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <variant>

#include "fs/tabs/selection.h"
#include "fs/watch/dir_watcher.h"
#include "preview/requests/decode_scheduler.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/display_scale.h"
#include "store/settings/view_levels.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/pane_view/visible_item_ranges.h"
#include "ui/window/walks/folder_spread.h"
#include "ui/window/walks/gallery_request_timing.h"
#include "ui/window/watch/watch_set.h"

namespace quorin::ui {

namespace {

// A gallery card this many device pixels wide shows several pictures.
constexpr float kLargeCardPx = 320.0F;
// The leading picture, the four after it and the two before. Zero has to stay first, because a
// plain card takes just the first offset.
constexpr std::array<std::int64_t, 7> kLargeOffsets{0, 1, 2, 3, 4, -1, -2};
// A hovered card may spread its leading picture with the ones either side.
constexpr std::array<std::int64_t, 3> kFanOffsets{0, 1, -1};

// Adds a card only for a real folder. Row and entry are both checked against their lists, so a
// range reaching past the current rows is skipped rather than read.
void add_card(std::vector<FolderCard>& cards, const Tab& tab, std::size_t row, bool large) {
  if (row >= tab.rows.size() || tab.rows[row].entry >= tab.entries.size()) return;
  const fs::DirEntry& entry = tab.entries[tab.rows[row].entry];
  if (!entry.is_folder || !fs::is_real_folder_entry(entry)) return;
  const bool hovered = tab.hovered_row == row;
  // The counter applies only if it was counted for this very row; otherwise the card starts at its
  // first picture instead of taking over another folder's position.
  const std::uint32_t counter =
      hovered && tab.peek.row == std::uint64_t{row} ? static_cast<std::uint32_t>(tab.peek.current) : 0;
  cards.push_back(FolderCard{.path = entry.path, .counter = counter, .hovered = hovered, .large = large});
}

}  // namespace

void follow_hovered_row(Tab& tab) {
  const std::optional<std::uint64_t> row =
      tab.hovered_row ? std::optional<std::uint64_t>(*tab.hovered_row) : std::nullopt;
  // Staying on the same row keeps the counter, so calling this every frame does not undo wheel
  // steps.
  if (tab.peek.row == row) return;
  tab.peek.row = row;
  tab.peek.current = 0;
  tab.peek.previous = 0;
  tab.peek.fade = 0.0F;
}

void track_folder_hovers(UiState& ui) {
  walk_panes(ui.pane_root, [](Pane& pane) {
    if (!pane.tabs.empty()) follow_hovered_row(active_tab(pane));
  });
}

bool step_folder_cover(UiState& ui, const std::function<std::int32_t()>& notches) {
  // Comes before the notches are asked for, so that without a suitable folder the callback is
  // never called.
  const std::optional<PeekFolder> found = first_peek_folder(ui, 2, false);
  if (!found) return false;
  Pane* pane = find_pane(ui.pane_root, found->pane_id);
  if (pane == nullptr) return false;
  Tab& tab = active_tab(*pane);
  // Resets the counter if the pointer has moved to another row since the last pass; the step would
  // otherwise start from that row's picture.
  follow_hovered_row(tab);
  const auto n = static_cast<std::int64_t>(found->count);
  // The remainder can be negative, hence the second wrap below. With 5 pictures, the first one
  // showing and one notch, 0 - 1 gives -1 and then 4, the last picture; a notch of -1 gives 1.
  const std::int64_t moved = (static_cast<std::int64_t>(tab.peek.current % found->count) - notches()) % n;
  tab.peek.previous = tab.peek.current;
  tab.peek.current = static_cast<std::uint64_t>((moved + n) % n);
  // A turn that comes back to the same picture starts no fade.
  if (tab.peek.current != tab.peek.previous) tab.peek.fade = 1.0F;
  return true;
}

// Gathers cards from the icons view, the gallery and the side details of each laid-out pane's
// active tab. A folder can appear more than once, for example in the gallery and in the side
// details, so callers must cope with repeats.
std::vector<FolderCard> folder_cards(const UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout) {
  std::vector<FolderCard> cards;
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const Tab& tab = active_tab(*pane);
    if (tab.preview) continue;
    const TabPreviewMemory* kept = tab_memory(memory, tab);
    // Needs a row range remembered for this tab; without one, the icons view adds no cards.
    if (tab.view_mode == fs::ViewMode::Icons && tab.icon_level >= 1 && kept != nullptr && kept->icon_range) {
      const auto [first, end] = *kept->icon_range;
      // Several pictures per card only when the icons are large and few enough are in range, which
      // bounds the number of requests.
      const bool large = store::is_hd_icon_step(tab.icon_level) && end - first <= kLargeGridItems;
      for (std::size_t row = first; row < end; ++row) add_card(cards, tab, row, large);
    }
    // While the gallery is still moving towards its target no card is added, so folders passed on
    // the way cause no scans or decodes.
    if (tab.view_mode == fs::ViewMode::Gallery && !tab.rows.empty() &&
        std::abs(tab.gallery_index - tab.gallery_target) < kGallerySettled) {
      const std::size_t current = ui::gallery_row(tab);
      // At a UI scale of 1, a thumbnail size of 400 gives 353.6 and counts as large, while 360
      // gives 318.24 and does not.
      add_card(cards, tab, current,
               gallery_thumbnail_size(tab) * 0.884F * store::effective_ui_scale() > kLargeCardPx);
      const VisibleItems items =
          visible_item_ranges(tab, r.rect.width, r.rect.height, 0.0F, pane_header_metrics(pane->tab_strip_height));
      if (const auto* strip = std::get_if<ui::SplitRange>(&items)) {
        for (std::size_t row = strip->start; row < strip->end; ++row) {
          // The current row already has its card, possibly a large one.
          if (row != current) add_card(cards, tab, row, false);
        }
      }
    }
    if (side_details_shown(tab)) {
      if (const auto index = fs::focus_name_index(tab)) {
        const fs::DirEntry& entry = tab.entries[*index];
        if (entry.is_folder && fs::is_real_folder_entry(entry)) cards.push_back(FolderCard{.path = entry.path});
      }
    }
  }
  return cards;
}

void request_folder_card(std::vector<preview::PreviewRequest>& out, const FolderCard& card,
                         const std::vector<fs::FolderImage>& images) {
  // Also covers a folder whose scan has not answered yet, and keeps the remainders below from
  // dividing by zero.
  if (images.empty()) return;
  const auto count = static_cast<std::int64_t>(images.size());
  // The list may be shorter than the counter: 7 with 5 images leads with index 2.
  const std::int64_t lead = card.hovered ? static_cast<std::int64_t>(card.counter % images.size()) : 0;
  // Large is tested first, so a hovered large card gets all seven offsets rather than the three of
  // the fan.
  const std::span<const std::int64_t> offsets = card.large     ? std::span<const std::int64_t>(kLargeOffsets)
                                                 : card.hovered ? std::span<const std::int64_t>(kFanOffsets)
                                                                : std::span<const std::int64_t>(kLargeOffsets).first(1);
  std::vector<std::int64_t> picked;
  for (const std::int64_t offset : offsets) {
    // Wraps at both ends. With 3 images and lead 0, the seven offsets give 0, 1, 2, 0, 1, 2, 1,
    // and dropping repeats leaves each image requested once.
    const std::int64_t index = ((lead + offset) % count + count) % count;
    if (std::ranges::find(picked, index) == picked.end()) picked.push_back(index);
  }
  const auto request = [&](std::int64_t index, std::uint32_t px) {
    const fs::FolderImage& image = images[static_cast<std::size_t>(index)];
    std::string path = fs::folder_image_path(card.path, image.name);
    // The key has to match the requested size, since thumbnails and main previews are keyed
    // separately.
    const std::uint64_t key = px == preview::kThumbnailPx ? preview::thumbnail_key(path) : preview::main_preview_key(path);
    preview::PreviewRequest r = preview::new_preview_request(
        key, path, preview::FileStamp::of(image.size, image.modified), preview::image_request(px));
    r.prefetch = true;
    out.push_back(std::move(r));
  };
  for (const std::int64_t index : picked) request(index, preview::kThumbnailPx);
  // The leading picture of a hovered card is requested a second time at main view size, after the
  // thumbnails.
  if (card.hovered) request(lead, preview::kMainViewPx);
}

void request_folder_cards(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout) {
  // Must come before the cards are gathered, as they copy the counter.
  track_folder_hovers(ui);
  ui.previewed_folders.clear();
  std::vector<preview::PreviewRequest> requests;
  fs::ThumbRequest scan{.items = {}, .full = false};
  for (const FolderCard& card : folder_cards(ui, memory, layout)) {
    // The empty list stored for a new folder makes later lookups succeed, so a folder met again is
    // not scanned twice.
    if (const auto found = ui.folder_images.find(card.path); found != ui.folder_images.end()) {
      request_folder_card(requests, card, found->second);
    } else {
      // Pending until the scan answers: an empty list.
      ui.folder_images.emplace(card.path, std::vector<fs::FolderImage>{});
      scan.items.push_back(fs::ThumbItem{.folder = card.path, .prompt = false});
    }
    if (std::ranges::find(ui.previewed_folders, card.path) == ui.previewed_folders.end()) {
      ui.previewed_folders.push_back(card.path);
    }
  }
  for (const preview::PreviewRequest& request : requests) preview::schedule_preview_decode(ui.preview, request);
  // New folders go out as one request, and a pass that found none sends nothing.
  if (!scan.items.empty()) fs::send_thumb_request(dir_watcher(ui), std::move(scan), ui.wake);
}

}  // namespace quorin::ui
