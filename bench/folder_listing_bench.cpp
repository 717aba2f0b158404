// Listing a large folder against the bare loop a listing cannot beat on one
// thread: getdents64 through syscall, then statx of each name relative to
// the folder. Folders of 100,000 and 500,000 empty files are generated in
// the temp folder and removed afterwards. Goal: ratio at most 1.0, growing
// no faster than the entry count.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_line.h"
#include "fs/listing/folder_listing.h"
#include "fs/listing/hidden_rules.h"
#include "fs/listing/listing_services.h"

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

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The anchor: names and metadata of every item, on the calling thread.
double time_bare_loop(const stdfs::path& folder, std::size_t& seen) {
  const auto start = std::chrono::steady_clock::now();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  alignas(8) static char buffer[1 << 15];
  seen = 0;
  std::uint64_t total = 0;
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (long at = 0; at < n;) {
      const auto* d = reinterpret_cast<const LinuxDirent64Head*>(buffer + at);
      const char* name = buffer + at + kDirentNameOffset;
      at += d->d_reclen;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      struct statx st {};
      if (::statx(fd, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &st) == 0) {
        total += st.stx_size;
      }
      ++seen;
    }
  }
  ::close(fd);
  const double took = seconds_since(start);
  if (total == 1) std::printf(" ");  // keeps the loop's reads alive
  return took;
}

double time_listing(const stdfs::path& folder, std::size_t& seen) {
  const fs::HiddenRules rules{};
  const auto start = std::chrono::steady_clock::now();
  const auto listed = fs::list_folder_path(folder.string(), rules, nullptr, fs::default_listing_services());
  const double took = seconds_since(start);
  seen = listed ? listed->size() : 0;
  return took;
}

}  // namespace

int main() {
  const stdfs::path root = stdfs::temp_directory_path() / ("quorin-listing-bench-" + std::to_string(::getpid()));
  std::printf("%-34s %10s %10s %7s %6s %s\n", "work", "ours", "anchor", "ratio", "goal", "met");
  for (const std::size_t count : {std::size_t{100'000}, std::size_t{500'000}}) {
    const stdfs::path folder = root / std::to_string(count);
    generate(folder, count);
    std::size_t ours_seen = 0;
    std::size_t bare_seen = 0;
    time_listing(folder, ours_seen);  // warm the caches for both
    double ours = 1e9;
    double bare = 1e9;
    for (int round = 0; round < 3; ++round) {
      bare = std::min(bare, time_bare_loop(folder, bare_seen));
      ours = std::min(ours, time_listing(folder, ours_seen));
    }
    stdfs::remove_all(folder);
    if (ours_seen != count || bare_seen != count) std::fprintf(stderr, "listed %zu / %zu of %zu\n", ours_seen, bare_seen, count);
    const double ratio = ours / bare;
    std::printf("%-34s %8.0fms %8.0fms %7.2f %6s %s\n", ("list folder of " + std::to_string(count) + " files").c_str(),
                ours * 1e3, bare * 1e3, ratio, "<=1.0", ratio <= 1.0 ? "yes" : "no");
    bench::print_bench_ratio_line("list_folder_" + std::to_string(count), ours * 1e3, bare * 1e3, 1.0);
  }
  stdfs::remove_all(root);
  return 0;
}
