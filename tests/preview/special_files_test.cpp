// Named pipes and devices whose names say picture, document, song, text or
// workbook: every decode path refuses them at once, without waiting for a
// writer, and a real picture beside them still decodes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "preview/requests/decode_threads.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/regular_file.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

// Whether the decode the file's name asks for gave nothing.
bool decode_fails(const std::string& path) {
  const auto kind = preview_kind_for_file(path);
  if (!kind) return false;
  switch (*kind) {
    case PreviewKind::Text: return run_text_decode(TextDecodeJob{.path = path, .key = 1}).status == kTextFailed;
    case PreviewKind::Sheet: return !run_sheet_decode(DecodeJob{.kind = *kind, .path = path, .key = 1}).sheet;
    case PreviewKind::Pdf:
      return !run_pdf_decode(DecodeJob{.kind = *kind, .path = path, .key = 1, .target_px = 256}).pixels;
    default: return !run_image_decode(DecodeJob{.kind = *kind, .path = path, .key = 1, .target_px = 256}).pixels;
  }
}

// A reader stuck in opening a pipe is let go by a writer that opens and
// closes it at once.
void release_pipe_readers(const std::vector<std::string>& pipes) {
  for (const std::string& pipe : pipes) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
}

TEST(SpecialFiles, PipesAndDevicesNamedLikePreviewsFailAtOnce) {
  quorin::testing::TempDir dir;
  std::vector<std::string> pipes;
  for (const char* name : {"a.png", "a.jpg", "a.gif", "a.webp", "a.tiff", "a.bmp", "a.ico", "a.svg", "a.pdf", "a.mp3",
                           "a.flac", "a.m4a", "a.txt", "a.xlsx", "a.xls", "a.ods"}) {
    pipes.push_back((dir.path() / name).string());
    ASSERT_EQ(::mkfifo(pipes.back().c_str(), 0600), 0) << name;
  }
  std::vector<std::string> specials = pipes;
  for (const char* name : {"zero.png", "zero.txt", "zero.xlsx", "zero.mp3"}) {
    std::filesystem::create_symlink("/dev/zero", dir.path() / name);
    specials.push_back((dir.path() / name).string());
  }
  const std::string real = (dir.path() / "real.png").string();
  testing::write_file(real, testing::png_of(8, 4, {10, 20, 30, 255}));

  std::atomic<std::size_t> done{0};
  std::vector<std::string> decoded;  // written by the worker only
  auto worker = std::async(std::launch::async, [&] {
    for (const std::string& path : specials) {
      if (!decode_fails(path)) decoded.push_back(path);
      ++done;
    }
  });
  // A hang check, not a speed check: the bound is generous.
  const bool returned = worker.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  const std::size_t stuck = std::min(done.load(), specials.size() - 1);
  while (worker.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) release_pipe_readers(pipes);
  ASSERT_TRUE(returned) << "a decode waited on " << specials[stuck];
  EXPECT_TRUE(decoded.empty()) << decoded.front();

  const ImagePreviewResult picture =
      run_image_decode(DecodeJob{.kind = PreviewKind::Image, .path = real, .key = 1, .target_px = 256});
  ASSERT_TRUE(picture.pixels);
  EXPECT_EQ(picture.width, 8U);
  EXPECT_EQ(picture.height, 4U);
}

TEST(SpecialFiles, OpeningSaysWhyAFileIsRefused) {
  quorin::testing::TempDir dir;
  const std::string pipe = (dir.path() / "p.gif").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string plain = dir.write("plain.gif", "GIF89a").string();
  struct Case {
    std::string path;
    std::optional<ReadFailure> failure;
  };
  for (const Case& c : {Case{pipe, ReadFailure::NotRegularFile}, Case{"/dev/null", ReadFailure::NotRegularFile},
                        Case{dir.path().string(), ReadFailure::NotRegularFile},
                        Case{(dir.path() / "missing").string(), ReadFailure::CannotOpen}, Case{plain, std::nullopt}}) {
    SCOPED_TRACE(c.path);
    const auto file = RegularFile::open(c.path);
    if (c.failure) {
      ASSERT_FALSE(file);
      EXPECT_EQ(file.error(), *c.failure);
    } else {
      ASSERT_TRUE(file);
      EXPECT_EQ(file->size(), 6U);
      // Reads are blocking again once the kind is known.
      EXPECT_EQ(::fcntl(file->descriptor(), F_GETFL) & O_NONBLOCK, 0);
    }
  }
  EXPECT_EQ(describe(ReadFailure::NotRegularFile), "not a regular file");
}

}  // namespace
}  // namespace quorin::preview
