// How fast a Trash job moves 10,000 files into the home Trash (one record
// file and one rename per item), against `mv` of the same files into one
// folder on the same file system. Reports `vs_mv`: mv's time divided by
// ours (above 1: faster than mv); the goal is at least a third of mv's speed
// (a Trash move also writes a record file per item). The files live under
// $QUORIN_BENCH_DIR, else the system temp folder, which also holds the Trash
// for the run; all of it is removed at the end.

#include "bench_goals.h"
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ops/jobs/file_job_list.h"
#include "ops/trash/trash_items.h"
#include "ops/trash/trash_job.h"

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 10'000;

class Root {
 public:
  Root() {
    const char* base = std::getenv("QUORIN_BENCH_DIR");
    path_ = sfs::path(base != nullptr ? base : sfs::temp_directory_path().c_str()) /
            ("quorin-trash-bench-" + std::to_string(::getpid()));
    sfs::create_directories(path_);
    // The home Trash and the stores of the run stay inside the bench folder.
    ::setenv("XDG_DATA_HOME", (path_ / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
  }
  ~Root() {
    std::error_code ignored;
    sfs::remove_all(path_, ignored);
  }
  const sfs::path& path() const { return path_; }

  std::vector<sfs::path> make_files(const std::string& folder) const {
    const sfs::path dir = path_ / folder;
    sfs::remove_all(dir);
    sfs::create_directories(dir);
    std::vector<sfs::path> files;
    files.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
      files.push_back(dir / ("file " + std::to_string(i) + ".txt"));
      std::ofstream(files.back()) << i;
    }
    return files;
  }

 private:
  sfs::path path_;
};

const Root& root() {
  static const Root value;
  return value;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double time_ours(const std::vector<sfs::path>& files) {
  const auto job = quorin::ops::begin_file_job(quorin::ops::FileJobKind::Trash, "bench", "", files.size());
  const auto start = Clock::now();
  const auto outcome = quorin::ops::run_trash(*job, files, quorin::ops::trash_items);
  const double elapsed = seconds_since(start);
  if (outcome.succeeded != files.size()) std::abort();
  job->set_state_unless_finished(quorin::ops::FileJobState::Done);
  quorin::ops::dismiss_file_job(job->id);
  return elapsed;
}

double time_mv(const std::vector<sfs::path>& files, const sfs::path& destination) {
  std::vector<std::string> args = {"mv", "-t", destination.string(), "--"};
  for (const sfs::path& file : files) args.push_back(file.string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp("mv", argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return seconds_since(start);
}

void BM_TrashTenThousandFiles(benchmark::State& state) {
  double ours_total = 0;
  double mv_total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<sfs::path> ours_files = root().make_files("ours");
    sfs::remove_all(root().path() / "data");
    state.ResumeTiming();
    const double ours = time_ours(ours_files);
    state.PauseTiming();
    const std::vector<sfs::path> mv_files = root().make_files("mv");
    const sfs::path target = root().path() / "moved";
    sfs::remove_all(target);
    sfs::create_directories(target);
    const double mv = time_mv(mv_files, target);
    state.ResumeTiming();
    state.SetIterationTime(ours);
    ours_total += ours;
    mv_total += mv;
  }
  state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(kFiles) * state.iterations() / ours_total);
  state.counters["mv_files_per_s"] = benchmark::Counter(static_cast<double>(kFiles) * state.iterations() / mv_total);
  state.counters["vs_mv"] = benchmark::Counter(mv_total / ours_total);
}

BENCHMARK(BM_TrashTenThousandFiles)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "trash_10000_files_per_s_vs_mv", .benchmark = "BM_TrashTenThousandFiles",
        .counter = "files_per_s", .anchor_counter = "mv_files_per_s", .at_least = 1.0 / 3}});
}
