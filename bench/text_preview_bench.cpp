// How long the first chunk of a text preview takes, for a 1 MiB and a
// 1 GiB file (goal: under 20 ms, and the same for both sizes: a chunk
// reads at most 500 lines or 256 KiB plus one 64 KiB read, whatever the
// file's size). The large file is sparse beyond its first MiB of lines.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_goals.h"
#include "preview/text/text_chunk_reader.h"

namespace {

constexpr std::uint64_t kMiB = 1ULL << 20;

class TextFile {
 public:
  explicit TextFile(std::uint64_t size) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-text-bench-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    path_ = tmpl;
    std::string lines;
    for (int i = 0; lines.size() < kMiB; ++i) lines += "{\"line\": " + std::to_string(i) + ", \"ok\": true}\n";
    lines.resize(kMiB);
    if (::write(fd, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()) ||
        ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
      std::abort();
    }
    ::close(fd);
  }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void FirstTextChunk(benchmark::State& state) {
  const TextFile file(static_cast<std::uint64_t>(state.range(0)) * kMiB);
  const quorin::preview::TextDecodeJob job{.path = file.path(), .key = 1};
  for (auto _ : state) {
    auto result = quorin::preview::read_text_chunk(job);
    if (result.status != quorin::preview::kTextMore || result.lines.size() != 500) state.SkipWithError("wrong chunk");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(FirstTextChunk)->Arg(1)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "text_first_chunk_1mib_ms", .benchmark = "FirstTextChunk/1", .at_most = 20},
          {.work = "text_first_chunk_1gib_ms", .benchmark = "FirstTextChunk/1024", .at_most = 20},
      });
}
