// How fast an extraction job unpacks: a tar.gz of 1 GiB in 64 files, and a
// zip of 20,000 small files in 100 folders. Each run also times
// `bsdtar -xf` of the same archive into the same kind of fresh folder (the
// anchor), with `sync` before every timed run and the two taking turns at
// going first, and prints one line per case:
//   BENCH <work> ours=<ms> anchor=<ms> ratio=<ours/anchor> goal=ratio<=1.25 met=<yes|no>
// The archives live under $QUORIN_BENCH_DIR, else the system temp folder,
// and are removed at the end.

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_line.h"
#include "ops/extract/extract_job.h"
#include "ops/jobs/file_job_list.h"
#include "store/activity/activity_retain.h"
#include "time_in_turns.h"

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBigFiles = 64;
constexpr std::uint64_t kBigFileSize = 16ull << 20;  // 64 × 16 MiB = 1 GiB
constexpr int kSmallFolders = 100;
constexpr int kSmallFiles = 20'000;
constexpr double kGoalRatio = 1.25;

// Text that compresses about as well as ordinary documents do.
std::string sample_block(std::size_t size, unsigned seed) {
  // Builds pseudo-random words from the seed until the block is full. The same seed gives the same
  // text, so every run packs the same data.
  std::string block;
  block.reserve(size);
  unsigned x = seed * 2654435761u + 1;
  while (block.size() < size) {
    x = x * 1103515245u + 12345u;
    // The word number comes from the high bits, because the low bits of such a generator repeat
    // after a few steps. The lowest three cycle through all eight values, so one word in eight
    // ends its line.
    block += "word" + std::to_string((x >> 16) % 5000) + ((x & 7) == 0 ? "\n" : " ");
  }
  // The last word can run past the end. The cut makes the length exactly the size that add_file
  // declares for the small files.
  block.resize(size);
  return block;
}

// Writes one regular file of `size` bytes, repeating `body` as often as needed: 16 MiB from a 1
// MiB body takes 16 pieces. The body must not be empty when size is above zero, or the loop would
// never advance.
void add_file(archive* a, const std::string& name, const std::string& body, std::uint64_t size) {
  archive_entry* entry = archive_entry_new();
  archive_entry_copy_pathname(entry, name.c_str());
  archive_entry_set_filetype(entry, AE_IFREG);
  archive_entry_set_perm(entry, 0644);
  // The size has to be set before the header is written, and the loop below then delivers exactly
  // that many bytes.
  archive_entry_set_size(entry, static_cast<la_int64_t>(size));
  archive_entry_set_mtime(entry, 1700000000, 0);
  archive_write_header(a, entry);
  for (std::uint64_t left = size; left > 0;) {
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, body.size()));
    archive_write_data(a, body.data(), piece);
    left -= piece;
  }
  archive_entry_free(entry);
}

class Archives {
 public:
  Archives() {
    const char* base = std::getenv("QUORIN_BENCH_DIR");
    // The temporary path lives until the end of this whole expression, so its c_str() is still
    // valid when it is copied. The process id keeps runs side by side out of each other's folder.
    root_ = sfs::path(base != nullptr ? base : sfs::temp_directory_path().c_str()) /
            ("quorin-extract-bench-" + std::to_string(::getpid()));
    sfs::create_directories(root_);
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    archive_write_open_filename(a, big().c_str());
    // One block serves all 64 files, 16 times in each. Its copies lie 1 MiB apart, beyond gzip's
    // 32 KiB window, so the repetition does not make the archive compress better.
    const std::string block = sample_block(1 << 20, 7);
    for (int i = 0; i < kBigFiles; ++i) add_file(a, "data/part" + std::to_string(i) + ".txt", block, kBigFileSize);
    archive_write_close(a);
    archive_write_free(a);

    a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_filename(a, small().c_str());
    for (int i = 0; i < kSmallFiles; ++i) {
      // Sizes run from 512 to 8191 bytes: file 300 gets 512 + 11100 % 7680 = 3932.
      const std::uint64_t size = 512 + (i * 37) % 7680;
      add_file(a, "d" + std::to_string(i % kSmallFolders) + "/f" + std::to_string(i) + ".txt",
               sample_block(static_cast<std::size_t>(size), static_cast<unsigned>(i)), size);
    }
    // Closing writes the zip's central directory, so it must come before anything reads the
    // archive.
    archive_write_close(a);
    archive_write_free(a);
  }
  ~Archives() {
    std::error_code ignored;
    sfs::remove_all(root_, ignored);
  }
  sfs::path big() const { return root_ / "big.tar.gz"; }
  sfs::path small() const { return root_ / "small.zip"; }
  sfs::path fresh(const std::string& name) const {
    const sfs::path folder = root_ / name;
    sfs::remove_all(folder);
    sfs::create_directory(folder);
    return folder;
  }
  void drop(const std::string& name) const { sfs::remove_all(root_ / name); }

 private:
  sfs::path root_;
};

// Built on the first call and shared by both cases, then removed when the program exits normally.
const Archives& archives() {
  static const Archives value;
  return value;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Only run_extract is inside the measured time; registering the job and dismissing it stay
// outside.
double time_ours(const sfs::path& file, const sfs::path& destination) {
  const auto job = quorin::ops::begin_file_job(quorin::ops::FileJobKind::Extract, "bench", "bench", 1);
  const auto start = Clock::now();
  const auto tally = quorin::ops::run_extract(
      *job, quorin::ops::ExtractRequest{.archive = file, .target = quorin::ops::ExtractTarget::into(destination),
                                        .conflict_policy = 0});
  const double elapsed = seconds_since(start);
  // A partial or empty extraction would pass for a fast one, so it ends the run.
  if (tally.failed != 0 || tally.ok == 0) std::abort();
  job->set_state_unless_finished(quorin::ops::FileJobState::Done);
  quorin::ops::dismiss_file_job(job->id);
  return elapsed;
}

// Includes starting the process and waiting for it to end. If bsdtar cannot be started the child
// exits with 127, which aborts the benchmark below.
double time_bsdtar(const sfs::path& file, const sfs::path& destination) {
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("bsdtar", "bsdtar", "-xf", file.c_str(), "-C", destination.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return seconds_since(start);
}

void run_extractions(benchmark::State& state, const char* work, const sfs::path& file) {
  // The activity log stays in memory only.
  quorin::store::set_activity_retain(2);
  double ours_total = 0;
  double anchor_total = 0;
  bool ours_first = true;
  for (auto _ : state) {
    // Each extractor returns its own elapsed time, so making the folder, syncing and deleting the
    // result are not counted.
    const auto timed = [&](const char* name, auto extract) {
      const sfs::path folder = archives().fresh(name);
      ::sync();
      const double elapsed = extract(file, folder);
      archives().drop(name);
      return elapsed;
    };
    const auto [ours, anchor] = quorin::bench::time_in_turns(
        ours_first, [&] { return timed("ours", time_ours); }, [&] { return timed("bsdtar", time_bsdtar); });
    // Only our time is reported to the library; the anchor's is kept in the totals.
    state.SetIterationTime(ours);
    ours_total += ours;
    anchor_total += anchor;
  }
  // The inverse of the printed ratio: 8 s against an anchor of 10 s gives 1.25 here and 0.8 on the
  // line, where lower is better.
  state.counters["vs_bsdtar"] = benchmark::Counter(anchor_total / ours_total);
  const double runs = static_cast<double>(state.iterations());
  quorin::bench::print_bench_ratio_line(work, ours_total * 1000 / runs, anchor_total * 1000 / runs, kGoalRatio);
}

// The archives are built while this argument is evaluated, before the timing loop starts.
void BM_ExtractBigTarGz(benchmark::State& state) { run_extractions(state, "extract_1GiB_tar_gz", archives().big()); }
void BM_ExtractSmallZip(benchmark::State& state) {
  run_extractions(state, "extract_20000_file_zip", archives().small());
}

// The fixed, even count lets each side go first once. UseManualTime makes the library take the
// time set in the loop instead of its own clock.
BENCHMARK(BM_ExtractBigTarGz)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractSmallZip)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
