// Picture thumbnails: 200 generated 4000 × 3000 JPEG photos decoded to
// 256-px thumbnails on the preview's decode path, beside ImageMagick's
// `convert -thumbnail 256x256` of the same files, one after another. Prints
// the time ratio ours / convert (goal: at most 1.0, ours no slower).
#include <unistd.h>

#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_line.h"
#include "platform/process/process.h"
#include "preview/requests/decode_threads.h"

namespace {

namespace stdfs = std::filesystem;
using namespace quorin;

constexpr int kPhotos = 200;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A smooth picture with a little texture, so the files are photo-like in
// size without taking much disk.
std::vector<unsigned char> photo_bytes(int seed) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * kWidth + x) * 3;
      p[0] = static_cast<unsigned char>((x * 255 / kWidth + seed) & 0xFF);
      p[1] = static_cast<unsigned char>((y * 255 / kHeight) ^ ((x * y + seed) & 7));
      p[2] = static_cast<unsigned char>((x + y + seed * 3) & 0xFF);
    }
  }
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, rgb.data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 85, 0);
  std::vector<unsigned char> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  const stdfs::path root = stdfs::temp_directory_path() / ("quorin-thumb-bench-" + std::to_string(::getpid()));
  stdfs::create_directories(root);
  std::vector<std::string> photos;
  for (int i = 0; i < kPhotos; ++i) {
    // Four distinct pictures, each written 50 times under its own name.
    static std::vector<std::vector<unsigned char>> distinct;
    if (distinct.size() < 4) distinct.push_back(photo_bytes(i));
    const auto& bytes = distinct[static_cast<std::size_t>(i) % distinct.size()];
    photos.push_back((root / ("photo-" + std::to_string(i) + ".jpg")).string());
    std::ofstream(photos.back(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  auto start = std::chrono::steady_clock::now();
  std::size_t made = 0;
  for (const std::string& photo : photos) {
    preview::DecodeJob job{.kind = preview::PreviewKind::Image, .path = photo, .key = 1, .target_px = 256};
    if (preview::run_image_decode(job).pixels) ++made;
  }
  const double ours = seconds_since(start);

  const std::string out = (root / "thumb.png").string();
  start = std::chrono::steady_clock::now();
  for (const std::string& photo : photos) {
    const auto status = platform::run_process("convert", {photo, "-thumbnail", "256x256", out});
    if (!status || *status != 0) std::fprintf(stderr, "convert failed on %s\n", photo.c_str());
  }
  const double convert = seconds_since(start);
  stdfs::remove_all(root);

  std::printf("thumbnails of %d photos: ours %.2f s (%zu made), convert %.2f s, ratio %.2f (goal <= 1.0)\n", kPhotos,
              ours, made, convert, ours / convert);
  quorin::bench::print_bench_ratio_line("preview_jpeg_thumbnails_vs_convert_s", ours, convert, 1.0);
  return 0;
}
