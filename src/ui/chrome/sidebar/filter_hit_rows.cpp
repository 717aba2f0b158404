/*
 * Turns a search delivery into the filter's drawable hits: the raw hits are ranked, then each gets
 * an icon key and a shaped label. The old list is dropped first, so a delivery has to carry all
 * results so far.
 */
#include "ui/chrome/sidebar/filter_hit_rows.h"

#include "fs/listing/icon_key.h"
#include "text/shape_text.h"

namespace quorin::ui {

void take_sidebar_search_results(SidebarFilter& filter, text::FontContext& fonts, SidebarSearchDelivery delivery) {
  std::vector<fs::SearchHit> ranked = fs::rank_search_hits(std::move(delivery.hits));
  filter.hits.clear();
  filter.hits.reserve(ranked.size());
  for (const fs::SearchHit& hit : ranked) {
    filter.hits.push_back(SidebarFilterHit{.path = hit.path,
                                           .icon = fs::file_icon_key(hit.path, hit.is_folder),
                                           .label = text::shape_ui_label(fonts, hit.name),
                                           .is_folder = hit.is_folder,
                                           .modified = hit.modified,
                                           .size = hit.size,
                                           .tag = hit.tag});
  }
  filter.hit_count = filter.hits.size();
  // A list that still has hits keeps its scroll position, so further deliveries do not throw the
  // user back to the top.
  if (filter.hits.empty()) filter.hit_scroll = 0;
  filter.search_running = !delivery.finished;
  filter.index_answered = delivery.index_answered;
}

}  // namespace quorin::ui
