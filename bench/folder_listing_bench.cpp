// Opening a large folder as a tab does (listing, the tab's names and keys,
// the first sorted rows), against the bare loop a listing cannot beat:
// getdents64 through syscall, then statx of each name relative to the
// folder, on one thread and on as many threads as the listing uses (names
// read on one, the statx calls shared out). Wall and CPU time of each.
// Folders of 100,000 and 500,000 empty files are generated in the temp
// folder and removed afterwards. Goal: the real path at most 1.0x the bare
// loop on the same number of threads.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/worker_pool.h"
#include "bench_line.h"
#include "fs/listing/dir_listing.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/tab_context.h"
#include "fs/tabs/tab_status.h"
#include "fs/rows/view_rows.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;

// The fixed head of a getdents64 record; the name follows its type byte.
struct LinuxDirent64Head {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
};
constexpr std::size_t kDirentNameOffset = offsetof(LinuxDirent64Head, d_type) + 1;
// The threads a listing works on: the calling one and the stats pool's
// helpers (seven at most).
constexpr std::size_t kListingHelpers = 7;
constexpr std::size_t kStatBlock = 256;

void generate(const stdfs::path& folder, std::size_t count) {
  stdfs::create_directories(folder);
  const std::string base = folder.string() + "/";
  for (std::size_t i = 0; i < count; ++i) {
    // Names of mixed shape, so the sort has real work.
    const std::string name = base + (i % 3 == 0 ? "IMG_" : i % 3 == 1 ? "report " : "Data-") +
                             std::to_string((i * 2654435761U) % 1'000'000) + "-" + std::to_string(i) + ".jpg";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

// Wall and CPU time (every thread of the process) of one run, in ms.
struct Took {
  double wall = 1e12;
  double cpu = 1e12;
};

double cpu_now_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class Work>
Took time_run(Work&& work) {
  const double cpu = cpu_now_ms();
  const auto start = std::chrono::steady_clock::now();
  work();
  return Took{.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
              .cpu = cpu_now_ms() - cpu};
}

Took best(const Took& a, const Took& b) { return a.wall <= b.wall ? a : b; }

// The anchor: every item's name by getdents64 on the calling thread, then
// its metadata by statx, on `threads` threads taking blocks of names.
std::size_t bare_loop(const stdfs::path& folder, std::size_t threads) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::vector<char> buffer(std::size_t{1} << 15);
  std::string names;
  std::vector<std::size_t> starts;
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    for (long at = 0; at < n;) {
      const auto* d = reinterpret_cast<const LinuxDirent64Head*>(buffer.data() + at);
      const char* name = buffer.data() + at + kDirentNameOffset;
      at += d->d_reclen;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      starts.push_back(names.size());
      names.append(name);
      names.push_back('\0');
    }
  }
  std::atomic<std::size_t> next{0};
  std::atomic<std::uint64_t> total{0};
  const auto stat_blocks = [&] {
    std::uint64_t sum = 0;
    for (;;) {
      const std::size_t begin = next.fetch_add(kStatBlock);
      if (begin >= starts.size()) break;
      for (std::size_t i = begin; i < std::min(starts.size(), begin + kStatBlock); ++i) {
        struct statx st {};
        if (::statx(fd, names.data() + starts[i], AT_SYMLINK_NOFOLLOW,
                    STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &st) == 0) {
          sum += st.stx_size;
        }
      }
    }
    total += sum;
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(stat_blocks);
  stat_blocks();
  for (std::thread& t : helpers) t.join();
  ::close(fd);
  if (total == 1) std::printf(" ");  // keeps the reads alive
  return starts.size();
}

// The real path: the tab moves into the folder, whose listing runs on its
// own thread (with the pool's help) while the tab waits for it, then takes
// the listing's names and keys and makes its first sorted rows. The tab is
// kept in `opened`, to be let go of after the timing: a window keeps the
// tab it opened, and hands a large folder's entries to a worker to free
// once it moves on.
std::size_t open_folder(const stdfs::path& folder, const stdfs::path& elsewhere, std::optional<fs::FileTab>& opened) {
  fs::TabContext ctx;
  ctx.listing_patience = std::chrono::hours(1);
  fs::FileTab tab = fs::file_tab_from_session(fs::TabContext{}, elsewhere.string());
  fs::navigate_to(tab, ctx, folder.string());
  opened.emplace(std::move(tab));
  return opened->rows.size();
}

// What of the real path runs on the UI thread once the listing landed:
// the tab takes it and makes its first sorted rows.
Took land_in_tab(const stdfs::path& folder, std::size_t& rows) {
  fs::DirListing listing = fs::load_dir_listing(folder.string());
  fs::FileTab tab = fs::file_tab_from_session(fs::TabContext{}, folder.string() + "/..");
  const Took took = time_run([&] {
    fs::set_entries(tab, std::move(listing.entries), std::move(listing.extra), std::move(listing.names));
    fs::refill_icon_keys(tab);
    fs::update_listing_status(tab, listing.status);
    fs::rebuild_and_relabel(tab, fs::TabContext{});
  });
  rows = tab.rows.size();
  return took;
}

void print_row(const std::string& work, const Took& took, const Took& anchor) {
  std::printf("%-46s %9.0fms %9.0fms %9.0fms %9.0fms %7.2f\n", work.c_str(), took.wall, took.cpu, anchor.wall,
              anchor.cpu, took.wall / anchor.wall);
}

}  // namespace

int main() {
  const stdfs::path root = stdfs::temp_directory_path() / ("quorin-listing-bench-" + std::to_string(::getpid()));
  const stdfs::path elsewhere = root / "elsewhere";
  stdfs::create_directories(elsewhere);
  const std::size_t threads = 1 + std::min(kListingHelpers, base::stats_pool().size());
  std::printf("%-46s %11s %11s %11s %11s %7s\n", "work (threads)", "wall", "cpu", "anchor wall", "anchor cpu",
              "ratio");
  for (const std::size_t count : {std::size_t{100'000}, std::size_t{500'000}}) {
    const stdfs::path folder = root / std::to_string(count);
    generate(folder, count);
    std::optional<fs::FileTab> opened;
    std::size_t seen = open_folder(folder, elsewhere, opened);  // warms the caches for all
    Took ours, bare_one, bare_all, landing;
    for (int round = 0; round < 3; ++round) {
      bare_one = best(bare_one, time_run([&] { seen = std::min(seen, bare_loop(folder, 1)); }));
      bare_all = best(bare_all, time_run([&] { seen = std::min(seen, bare_loop(folder, threads)); }));
      opened.reset();
      ours = best(ours, time_run([&] { seen = std::min(seen, open_folder(folder, elsewhere, opened)); }));
      std::size_t rows = 0;
      landing = best(landing, land_in_tab(folder, rows));
      seen = std::min(seen, rows);
    }
    opened.reset();
    stdfs::remove_all(folder);
    if (seen != count) std::fprintf(stderr, "saw %zu of %zu\n", seen, count);
    const std::string n = std::to_string(count);
    print_row("bare loop, " + n + " files (1)", bare_one, bare_one);
    print_row("bare loop, " + n + " files (" + std::to_string(threads) + ")", bare_all, bare_one);
    print_row("open folder, " + n + " files (" + std::to_string(threads) + ")", ours, bare_all);
    print_row("  of it on the UI thread once listed (1)", landing, bare_all);
    bench::print_bench_ratio_line("open_folder_" + n, ours.wall, bare_all.wall, 1.0);
  }
  stdfs::remove_all(root);
  return 0;
}
