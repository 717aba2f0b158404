// Rebuilding the sidebar's Bookmarks rows from a store of 10,000 bookmarks
// filed in 500 folders (nested two levels deep), as every window does when
// the store changes. Goal: under 5 ms per rebuild (median, labels already
// in the shape cache as after any earlier build). Run from a release build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_line.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace {

using namespace quorin;

constexpr std::size_t kFolders = 500;
constexpr std::size_t kBookmarks = 10'000;

store::BookmarkStore bench_store() {
  store::BookmarkStore store;
  std::vector<std::uint32_t> ids;
  for (std::size_t f = 0; f < kFolders; ++f) {
    // Every tenth folder at the top, the others inside the last top one.
    const std::optional<std::uint32_t> parent = f % 10 == 0 ? std::nullopt : std::optional(ids[f - f % 10]);
    ids.push_back(*store::create_bookmark_folder(store, "Folder " + std::to_string(f), parent));
  }
  // Filled directly: adding one by one checks every earlier path.
  for (std::size_t b = 0; b < kBookmarks; ++b) {
    store.bookmarks.push_back(store::Bookmark{.path = "/bench/projects/p" + std::to_string(b),
                                              .name = b % 4 == 0 ? "Named " + std::to_string(b) : "",
                                              .folder = ids[b % kFolders],
                                              .order = static_cast<std::uint32_t>(b / kFolders)});
  }
  return store;
}

}  // namespace

int main() {
  store::reset_all_settings_for_tests();
  auto made = text::FontContext::create();
  if (!made) {
    std::fprintf(stderr, "no fonts: %s\n", made.error().c_str());
    return 1;
  }
  text::FontContext& fonts = *made;
  ui::Sidebar s = ui::new_sidebar(fonts);
  store::replace_bookmark_store(bench_store());

  auto start = std::chrono::steady_clock::now();
  ui::rebuild_bookmark_rows(s, fonts);
  const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - start;
  const std::size_t rows = s.sections[*ui::section_index_of(s, ui::SidebarSectionKind::Bookmarks)].rows.size();

  std::vector<double> ms;
  for (int run = 0; run < 50; ++run) {
    start = std::chrono::steady_clock::now();
    ui::rebuild_bookmark_rows(s, fonts);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ms.push_back(took.count());
  }
  std::ranges::sort(ms);
  const double median = ms[ms.size() / 2];
  std::printf("bookmark rows: %zu bookmarks in %zu folders -> %zu rows; first build %.2f ms, rebuild median %.3f ms\n",
              kBookmarks, kFolders, rows, cold.count(), median);
  bench::print_bench_line("sidebar_bookmark_rows_rebuild_ms", median, 5.0);
  return 0;
}
