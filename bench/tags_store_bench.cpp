// The tag store at the size of a heavy user: a tags.ini of 100,000 "f"
// lines. How long loading it takes, re-keying a folder holding 10,000 of the
// tagged items (a rename or a move of that folder), and saving it (format
// and the atomic write). Reported per operation in ms. Goals: loading and
// saving under 100 ms each (the UI thread at start, the exit sequence), the
// move within a frame, 16 ms.

#include "bench_goals.h"
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "store/app_data.h"
#include "store/settings/path_tags.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tags_ini.h"

namespace {

constexpr int kLines = 100'000;
constexpr int kInFolder = 10'000;

// Every tenth line lies below /home/user/moving; its siblings
// /home/user/moving-old and /home/user/movingX share that prefix and must
// stay where they are.
std::string generated_file() {
  std::string text;
  for (std::uint32_t id = 1; id <= 12; ++id) text += fmt::format("tag = {} {} {}\n", id, id % 8, id);
  for (int i = 0; i < kLines; ++i) {
    const std::string ids = fmt::format("{},{}", 1 + i % 12, 1 + (i / 7) % 12);
    if (i % 10 == 0) {
      text += fmt::format("f = {} /home/user/moving/sub{}/file {}.txt\n", ids, i % 50, i);
    } else if (i % 10 == 1) {
      text += fmt::format("f = {} /home/user/moving{}/f{}\n", ids, i % 20 == 1 ? "-old" : "X", i);
    } else {
      text += fmt::format("f = {} /home/user/projects/p{}/dir{}/file{}.txt\n", ids, i % 100, i % 37, i);
    }
  }
  return text;
}

// As save_tags writes it: sorted by path.
const std::string& file_text() {
  static const std::string text = quorin::store::format_tags_ini(quorin::store::read_tags_ini(generated_file()));
  return text;
}

void BM_LoadTagsIni(benchmark::State& state) {
  file_text();
  for (auto _ : state) {
    quorin::store::TagStore store = quorin::store::read_tags_ini(file_text());
    benchmark::DoNotOptimize(store.path_tags.size());
    state.PauseTiming();  // dropping the store is no part of loading it
    store = {};
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadTagsIni)->Unit(benchmark::kMillisecond);

// Through the entry point file operations call, lock included; the folder
// goes back and forth so every run moves the same 10,000 entries.
void BM_MoveFolderTags(benchmark::State& state) {
  quorin::store::install_tag_store(quorin::store::read_tags_ini(file_text()));
  bool there = false;
  for (auto _ : state) {
    if (there) {
      quorin::store::move_path_tags("/home/user/renamed", "/home/user/moving");
    } else {
      quorin::store::move_path_tags("/home/user/moving", "/home/user/renamed");
    }
    there = !there;
  }
  const std::size_t moved = quorin::store::read_tags([](const quorin::store::TagStore& store) {
    return store.path_tags.size();
  });
  state.counters["entries"] = static_cast<double>(moved);
  state.counters["moved"] = kInFolder;
  quorin::store::reset_tag_store_for_tests();
}
BENCHMARK(BM_MoveFolderTags)->Unit(benchmark::kMillisecond);

void BM_SaveTags(benchmark::State& state) {
  std::string folder_template = (std::filesystem::temp_directory_path() / "quorin-tags-bench-XXXXXX").string();
  if (::mkdtemp(folder_template.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = folder_template;
  const quorin::store::TagStore store = quorin::store::read_tags_ini(file_text());
  for (auto _ : state) {
    const auto written =
        quorin::store::write_file_atomically(folder, quorin::store::kTagsFileName, quorin::store::format_tags_ini(store));
    if (!written) state.SkipWithError(written.error().c_str());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveTags)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "tags_load_100000_ms", .benchmark = "BM_LoadTagsIni", .at_most = 100},
       {.work = "tags_move_folder_10000_ms", .benchmark = "BM_MoveFolderTags", .at_most = 16},
       {.work = "tags_save_100000_ms", .benchmark = "BM_SaveTags", .at_most = 100}});
}
