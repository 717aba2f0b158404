#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "preview/requests/file_kinds.h"

namespace quorin::preview {
namespace {

TEST(PreviewKinds, ChoiceByFileName) {
  const struct {
    const char* path;
    std::optional<PreviewKind> kind;
  } cases[] = {
      {"/p/Photo.JPG", PreviewKind::Image},
      {"/p/photo.jpg", PreviewKind::Image},
      {"/p/data.json.svg", PreviewKind::Image},  // only the last extension counts
      {"/p/song.M4B", PreviewKind::Image},        // audio: its cover picture
      {"/p/README", PreviewKind::Text},           // through the name table
      {"/p/readme.xyz", std::nullopt},
      {"/p/.bashrc", PreviewKind::Text},  // no extension, a text name
      {"/p/notes.gitignore", PreviewKind::Text},
      {"/p/Makefile", PreviewKind::Text},
      {"/p/book.XLSX", PreviewKind::Sheet},
      {"/p/paper.Pdf", PreviewKind::Pdf},
      {"/p/movie.mp4", std::nullopt},  // no plug-in registered
      {"/p/name.", std::nullopt},      // an empty extension matches nothing
      {"/p/.png", std::nullopt},       // a leading dot is no extension
      {"/p/ÄRGER.TXT", PreviewKind::Text},
  };
  for (const auto& c : cases) EXPECT_EQ(preview_kind_for_file(c.path), c.kind) << c.path;
  // Archive members are previewed by their own names.
  EXPECT_EQ(preview_kind_for_file(*fs::archive_location("/a.zip", "pics/cat.png")), PreviewKind::Image);
  EXPECT_EQ(preview_kind_for_file(*fs::archive_location("/a.zip", "docs/x.pdf")), PreviewKind::Pdf);
}

TEST(PreviewKinds, ExtensionsAndPredicates) {
  EXPECT_EQ(file_extension("/x/Ä.ÖL"), "öl");  // full Unicode lower-casing
  EXPECT_EQ(file_extension("/x.d/file"), std::nullopt);
  EXPECT_EQ(file_extension("/x/.profile"), std::nullopt);
  EXPECT_FALSE(is_text_file("/x/a.svg"));  // media wins over text
  EXPECT_TRUE(is_pdf_or_previewable("/x/a.PDF"));
  EXPECT_FALSE(is_media_or_previewable("/x/a.mkv"));
  // Inside an archive no plug-in is offered, nor a suggestion or notice.
  const std::string member = *fs::archive_location("/a.zip", "v.mp4");
  EXPECT_FALSE(has_plugin_preview(member));
  EXPECT_FALSE(should_suggest_plugin(member));
  EXPECT_EQ(tripped_plugin_for_file(member), std::nullopt);
  // A video with no plug-in, both plug-in settings on: the suggestion.
  EXPECT_TRUE(should_suggest_plugin("/x/v.MKV"));
  EXPECT_FALSE(should_suggest_plugin("/x/v.txt"));
}

TEST(PreviewKinds, CoverPictureSignatures) {
  using namespace std::literals;
  using B = std::vector<std::uint8_t>;
  const auto bytes = [](std::string_view s) { return B(s.begin(), s.end()); };
  EXPECT_TRUE(is_cover_image(bytes("\xFF\xD8\xFF\xE0"sv)));
  EXPECT_TRUE(is_cover_image(bytes("\x89PNG\r\n\x1A\n"sv)));
  EXPECT_FALSE(is_cover_image(bytes("\x89PNG\r\n\x1A"sv)));
  EXPECT_TRUE(is_cover_image(bytes("GIF89a"sv)));
  EXPECT_TRUE(is_cover_image(bytes("BM"sv)));
  EXPECT_FALSE(is_cover_image(bytes("ID3"sv)));
  // WebP needs more than 12 bytes.
  EXPECT_FALSE(is_cover_image(bytes("RIFF\0\0\0\0WEBP"sv)));
  EXPECT_TRUE(is_cover_image(bytes("RIFF\0\0\0\0WEBPV"sv)));
}

}  // namespace
}  // namespace quorin::preview
