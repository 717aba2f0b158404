// The file menu of a selection of 1,000 files: the targets in row order,
// what the stores say of them (tags, hide rules, bookmarks), the own items
// placed among the system items, the user's order and letters. The system
// items are the worker's (a separate process's work) and are not counted:
// the menu is filled with the list a worker sends for plain files.
// Goal: under 5 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "bench_goals.h"
#include "fs/tabs/file_tab_build.h"
#include "text/font_context.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;

constexpr int kFiles = 1000;

std::string make_folder() {
  std::string base = (stdfs::temp_directory_path() / "quorin-selmenu-bench-XXXXXX").string();
  if (::mkdtemp(base.data()) == nullptr) return {};
  for (int i = 0; i < kFiles; ++i) std::ofstream(stdfs::path(base) / fmt::format("file{:04}.txt", i)) << i;
  return base;
}

std::vector<ui::SystemItem> plain_file_items() {
  std::vector<ui::SystemItem> items;
  std::uint32_t action = 0;
  for (const std::string_view text : {"Open", "Open With", "", "Copy Path", "", "Copy", "Cut", "", "Move to Trash"}) {
    ui::SystemItem item;
    if (!text.empty()) {
      item.label = std::string(text);
      item.action = action++;
    }
    items.push_back(std::move(item));
  }
  return items;
}

void BM_SelectionMenu1000Files(benchmark::State& state) {
  auto fonts = text::FontContext::create();
  if (!fonts) {
    state.SkipWithError("no fonts");
    return;
  }
  const std::string folder = make_folder();
  const ui::TabContext ctx;
  ui::UiState ui = ui::new_ui_state(ctx, folder, [] {}, 1000.0F);
  ui::Tab& tab = ui::active_tab(ui::focused_pane(ui));
  for (const fs::DirEntry& entry : tab.entries) tab.selection.insert(entry.path);
  const std::string clicked = tab.entries.empty() ? folder : tab.entries.front().path;
  const std::vector<ui::SystemItem> system = plain_file_items();
  const ui::FileMenuServices services{.fonts = *fonts, .tabs = ctx};
  std::size_t targets = 0;
  for (auto _ : state) {
    ui::open_context_menu(ui.context_menu, services, ui::find_pane_cached(ui, ui.focused_pane_id), clicked, 100, 100);
    ui.context_menu.fill_on_reply(ui.context_menu, system);
    targets = ui.context_menu.targets.size();
    benchmark::DoNotOptimize(ui.context_menu.items.size());
  }
  state.counters["targets"] = static_cast<double>(targets);
  std::error_code ec;
  stdfs::remove_all(folder, ec);
}
BENCHMARK(BM_SelectionMenu1000Files)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv,
                                                  {{"selection_menu_1000_files", "BM_SelectionMenu1000Files", 5.0}});
}
