// Hostile pictures beside ordinary ones: a folder of files of one format
// decoded on the preview's decode path (a 256-px thumbnail and a 2048-px
// preview of each, four decodes at a time, as a grid of large icons asks),
// once for ordinary files and once for crafted ones that claim or expand to
// huge sizes from a few bytes: 24 GIFs declaring an 11000-px screen, 6
// 11000-px PNGs of one colour (470 KB each), 6 SVGs of nested references.
// Each folder is decoded in a child process of its own, which gives its
// peak resident memory and its processor time. Goals: the hostile folder
// costs less than twice the ordinary one in memory, and for GIFs and SVGs
// in processor time too (a PNG's pixels are really there to inflate).
#include <gif_lib.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_goals.h"
#include "preview/requests/decode_threads.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;
using Bytes = std::vector<std::uint8_t>;

constexpr int kGifFiles = 24;
constexpr int kOtherFiles = 6;
constexpr int kDecodesAtOnce = 4;

void write(const stdfs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write(const stdfs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

Bytes le16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }

// A photo-like GIF of 800 × 600 with a 256-colour map.
Bytes ordinary_gif(int seed) {
  constexpr int kW = 800, kH = 600;
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, [](GifFileType* g, const GifByteType* data, int n) {
    auto* sink = static_cast<Bytes*>(g->UserData);
    sink->insert(sink->end(), data, data + n);
    return n;
  }, &error);
  GifColorType colours[256];
  for (int i = 0; i < 256; ++i) {
    colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), static_cast<GifByteType>(i * 7)};
  }
  ColorMapObject* map = GifMakeMapObject(256, colours);
  EGifPutScreenDesc(gif, kW, kH, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, kW, kH, false, nullptr);
  std::vector<GifPixelType> line(kW);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) line[x] = static_cast<GifPixelType>((x / 3 + y / 5 + seed + ((x * y) & 3)) & 0xFF);
    EGifPutLine(gif, line.data(), kW);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// An 11000-px screen with one frame of a single coded pixel: where the
// frame sits, how large it claims to be and whether it is interlaced vary.
Bytes hostile_gif(int variant) {
  struct Frame {
    std::uint16_t left, top, width, height;
    bool interlaced;
  };
  constexpr Frame kFrames[] = {{0, 0, 1, 1, false},
                               {0, 0, 11000, 11000, false},
                               {0, 0, 11000, 11000, true},
                               {10999, 10999, 1, 1, false}};
  const Frame& f = kFrames[variant % 4];
  Bytes out{'G', 'I', 'F', '8', '9', 'a'};
  for (const Bytes& part : {le16(11000), le16(11000), Bytes{0x80, 0, 0, 200, 10, 20, 0, 0, 0, 0x2C}, le16(f.left),
                            le16(f.top), le16(f.width), le16(f.height),
                            Bytes{static_cast<std::uint8_t>(f.interlaced ? 0x40 : 0), 2, 2, 0x44, 0x01, 0, 0x3B}}) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// A PNG of w × h RGB pixels, rows of a pattern or of one colour.
Bytes png_of(std::uint32_t w, std::uint32_t h, bool pattern) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
        sink->insert(sink->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t{w} * 3, 90);
  for (std::uint32_t y = 0; y < h; ++y) {
    if (pattern) {
      for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<png_byte>((i / 3 + y) * (i % 3 + 1));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string svg_of(const std::string& size, const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + ">" + body + "</svg>";
}

// An illustration of a few hundred shapes.
std::string ordinary_svg(int seed) {
  std::string body;
  for (int i = 0; i < 400; ++i) {
    body += "<circle cx=\"" + std::to_string((i * 37 + seed) % 500) + "\" cy=\"" + std::to_string((i * 53) % 400) +
            "\" r=\"" + std::to_string(5 + i % 20) + "\" fill=\"#" + std::to_string(100000 + (i * 7919) % 800000) +
            "\"/>";
  }
  return svg_of(R"(width="500" height="400")", body);
}

// Groups using the group below them ten times, seven levels deep: ten
// million rectangles from under a kilobyte.
std::string hostile_svg() {
  std::string defs = R"(<rect id="l0" width="5" height="5" fill="red"/>)";
  for (int level = 1; level <= 7; ++level) {
    defs += "<g id=\"l" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) defs += "<use href=\"#l" + std::to_string(level - 1) + "\" x=\"1\"/>";
    defs += "</g>";
  }
  return svg_of(R"(width="500" height="400")", "<defs>" + defs + "</defs><use href=\"#l7\"/>");
}

struct Cost {
  double peak_rss_mb = 0;
  double cpu_s = 0;
};

// Decodes every file of the folder in a child process.
Cost decode_folder(const std::vector<std::string>& files) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kDecodesAtOnce; ++t) {
      threads.emplace_back([&] {
        for (std::size_t i = next++; i < files.size() * 2; i = next++) {
          preview::DecodeJob job{.kind = preview::PreviewKind::Image,
                                 .path = files[i / 2],
                                 .key = i,
                                 .target_px = i % 2 == 0 ? 256U : 2048U};
          benchmark::DoNotOptimize(preview::run_image_decode(job));
        }
      });
    }
    for (std::thread& t : threads) t.join();
    ::_exit(0);
  }
  int status = 0;
  struct rusage usage {};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return {};
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {static_cast<double>(usage.ru_maxrss) / 1024.0, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

struct Folders {
  std::vector<std::string> ordinary;
  std::vector<std::string> hostile;
};

// The two folders of one format, written once.
template <typename Make>
const Folders& folders(const std::string& format, int files, Make make) {
  static std::vector<std::pair<std::string, Folders>> made;
  for (const auto& [name, folders] : made) {
    if (name == format) return folders;
  }
  const stdfs::path root = stdfs::temp_directory_path() / ("quorin-hostile-bench-" + std::to_string(::getpid()));
  Folders out;
  for (const bool hostile : {false, true}) {
    const stdfs::path folder = root / format / (hostile ? "hostile" : "ordinary");
    stdfs::create_directories(folder);
    for (int i = 0; i < files; ++i) {
      const stdfs::path file = folder / ("picture-" + std::to_string(i) + "." + format);
      make(file, hostile, i);
      (hostile ? out.hostile : out.ordinary).push_back(file.string());
    }
  }
  made.emplace_back(format, std::move(out));
  return made.back().second;
}

void report(benchmark::State& state, const Folders& folders) {
  Cost ordinary, hostile;
  for (auto _ : state) {
    ordinary = decode_folder(folders.ordinary);
    hostile = decode_folder(folders.hostile);
  }
  state.counters["ordinary_rss_mb"] = ordinary.peak_rss_mb;
  state.counters["hostile_rss_mb"] = hostile.peak_rss_mb;
  state.counters["ordinary_cpu_s"] = ordinary.cpu_s;
  state.counters["hostile_cpu_s"] = hostile.cpu_s;
}

void HostileGifFolder(benchmark::State& state) {
  static const Bytes hostile_kinds[4] = {hostile_gif(0), hostile_gif(1), hostile_gif(2), hostile_gif(3)};
  report(state, folders("gif", kGifFiles, [](const stdfs::path& file, bool hostile, int i) {
           write(file, hostile ? hostile_kinds[i % 4] : ordinary_gif(i));
         }));
}
BENCHMARK(HostileGifFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

void HostilePngFolder(benchmark::State& state) {
  static const Bytes ordinary = png_of(1600, 1200, true);
  static const Bytes hostile = png_of(11000, 11000, false);
  report(state, folders("png", kOtherFiles, [](const stdfs::path& file, bool is_hostile, int) {
           write(file, is_hostile ? hostile : ordinary);
         }));
}
BENCHMARK(HostilePngFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

void HostileSvgFolder(benchmark::State& state) {
  report(state, folders("svg", kOtherFiles, [](const stdfs::path& file, bool hostile, int i) {
           write(file, hostile ? hostile_svg() : ordinary_svg(i));
         }));
}
BENCHMARK(HostileSvgFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using quorin::bench::BenchGoal;
  std::vector<BenchGoal> goals;
  for (const std::string format : {"gif", "png", "svg"}) {
    const std::string name = format == "gif" ? "HostileGifFolder" : format == "png" ? "HostilePngFolder" : "HostileSvgFolder";
    goals.push_back({"hostile_" + format + "_folder_peak_rss_vs_ordinary", name, 2.0, "hostile_rss_mb", "ordinary_rss_mb"});
    if (format != "png") {
      goals.push_back({"hostile_" + format + "_folder_cpu_vs_ordinary", name, 2.0, "hostile_cpu_s", "ordinary_cpu_s"});
    }
  }
  const int status = quorin::bench::run_benchmarks_with_goals(argc, argv, std::move(goals));
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("quorin-hostile-bench-" + std::to_string(::getpid())));
  return status;
}
