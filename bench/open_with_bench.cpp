// The first Open With fill for a file type: the desktop's programs for the
// type asked through GIO (type from the name, entries, mimeapps.list), the
// rows built and shaped. The data folder holds 300 desktop entries, 40 of
// them for text/plain. Goal: under 50 ms, the very first fill of the
// process (GIO reading the folders) included.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "bench_goals.h"
#include "text/font_context.h"
#include "ui/overlays/menus/open_with_submenu.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;

constexpr int kEntries = 300;
constexpr int kForText = 40;

void write(const stdfs::path& file, const std::string& text) {
  stdfs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A data and a config folder of their own, made once before GIO is asked.
void make_desktop_folders() {
  static bool made = false;
  if (made) return;
  made = true;
  std::string base = (stdfs::temp_directory_path() / "quorin-openwith-bench-XXXXXX").string();
  if (::mkdtemp(base.data()) == nullptr) return;
  const stdfs::path root = base;
  std::string cache = "[MIME Cache]\ntext/plain=";
  for (int i = 0; i < kEntries; ++i) {
    const bool text = i < kForText;
    write(root / "data/applications" / fmt::format("app{}.desktop", i),
          fmt::format("[Desktop Entry]\nType=Application\nName=Program {}\nExec=true %F\nIcon=app-icon-{}\n"
                      "MimeType={};\n",
                      i, i, text ? "text/plain" : fmt::format("application/x-other-{}", i)));
    if (text) cache += fmt::format("app{}.desktop;", i);
  }
  write(root / "data/applications/mimeinfo.cache", cache + "\n");
  write(root / "config/mimeapps.list", "[Default Applications]\ntext/plain=app7.desktop\n");
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
}

struct Filler {
  text::FontContext fonts;
  std::unique_ptr<ui::OpenWithCache> cache = std::make_unique<ui::OpenWithCache>();

  std::size_t fill() {
    ui::OpenWithServices services{.source = platform::system_apps_for_extension,
                                  .choices = [] { return ui::OpenWithChoices{}; },
                                  .program_icon = {},
                                  .manage_available = true,
                                  .cache = cache.get()};
    ui::ContextMenu menu;
    ui::MenuItem item = ui::new_plain_item(fonts, "Open With");
    item.open_with = ui::open_with::Pending{".txt"};
    menu.items.push_back(std::move(item));
    const std::size_t path[] = {0};
    ui::fill_open_with_submenu(menu, path, fonts, services);
    return menu.items[0].submenu ? menu.items[0].submenu->size() : 0;
  }
};

std::optional<Filler> make_filler(benchmark::State& state) {
  make_desktop_folders();
  auto fonts = text::FontContext::create();
  if (!fonts) {
    state.SkipWithError("no fonts");
    return std::nullopt;
  }
  return Filler{std::move(*fonts)};
}

// Registered first, so it runs while GIO has read nothing yet.
void BM_OpenWithFirstFillOfProcess(benchmark::State& state) {
  auto filler = make_filler(state);
  if (!filler) return;
  for (auto _ : state) benchmark::DoNotOptimize(filler->fill());
}
BENCHMARK(BM_OpenWithFirstFillOfProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each iteration a type not yet cached, as every new menu's first opening.
void BM_OpenWithFirstFillOfType(benchmark::State& state) {
  auto filler = make_filler(state);
  if (!filler) return;
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    filler->cache = std::make_unique<ui::OpenWithCache>();
    state.ResumeTiming();
    rows = filler->fill();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenWithFirstFillOfType)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv,
                                                  {{"open_with_first_fill_process", "BM_OpenWithFirstFillOfProcess", 50.0},
                                                   {"open_with_first_fill_type", "BM_OpenWithFirstFillOfType", 50.0}});
}
