/*
 * Checks PDF pages from the size calculation through rendering to the decode job that wraps them.
 * Rendering answers with one of three outcomes, a page, a failure or a locked document, and the
 * tests keep the last two apart. The job turns that outcome into an image result whose pixels and
 * page count are present only for a rendered page.
 */
#include <gtest/gtest.h>

#include "preview/requests/decode_threads.h"
#include "preview/raster/pdf_render.h"
#include "preview/picture_fixtures.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

constexpr testing::Rgba kMagenta{255, 0, 255, 255};

// The scale is the target over the longer side, here 2048 / 842 = 2.43, which makes 595 into 1447.
// It is held between 0.02 and 8: a 1 x 1 page stops at 8 x 8, and 14400 x 100 would need 0.018, so
// it comes out at 288 x 2, wider than the target.
TEST(PdfPreview, PageSizesFollowTheScaleClamp) {
  const struct {
    double w, h;
    int rotate;
    std::uint32_t target, want_w, want_h;
  } cases[] = {
      {595, 842, 0, 2048, 1447, 2048},   // A4 portrait
      {595, 842, 90, 2048, 2048, 1447},  // turned a quarter
      {595, 842, -90, 2048, 2048, 1447},
      {1, 1, 0, 2048, 8, 8},             // held at scale 8
      {14400, 100, 0, 256, 288, 2},      // held at scale 0.02
  };
  for (const auto& c : cases) {
    const auto size = page_pixel_size(c.w, c.h, c.rotate, c.target);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.want_w) << c.w << "x" << c.h << " r" << c.rotate;
    EXPECT_EQ(size->height, c.want_h) << c.w << "x" << c.h << " r" << c.rotate;
  }
  // A zero or infinite side gives no size at all.
  EXPECT_FALSE(page_pixel_size(0, 842, 0, 2048));
  EXPECT_FALSE(page_pixel_size(std::numeric_limits<double>::infinity(), 842, 0, 2048));
}

TEST(PdfPreview, RendersPagesWithTheirCount) {
  const auto a4 = testing::pdf_of(595, 842, 3, kMagenta);
  // Pages count from 0, so 2 is the last of the three.
  const PdfOutcome outcome = render_pdf_page(a4, 2, 2048, std::nullopt);
  const auto* page = std::get_if<RenderedPage>(&outcome);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->image.width, 1447U);
  EXPECT_EQ(page->image.height, 2048U);
  EXPECT_EQ(page->page_count, 3U);
  // Row 1024, column 700 of a picture 1447 wide, close to its middle.
  const std::size_t mid = (std::size_t{1024} * 1447 + 700) * 4;
  EXPECT_EQ(std::vector<std::uint8_t>(page->image.pixels.begin() + mid, page->image.pixels.begin() + mid + 4),
            (std::vector<std::uint8_t>{255, 0, 255, 255}));
  // The page's own rotation turns the picture.
  const PdfOutcome turned = render_pdf_page(testing::pdf_of(595, 842, 1, kMagenta, 90), 0, 2048, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<RenderedPage>(turned));
  EXPECT_EQ(std::get<RenderedPage>(turned).image.width, 2048U);
  EXPECT_EQ(std::get<RenderedPage>(turned).image.height, 1447U);
}

TEST(PdfPreview, MissingPagesAndBadDocumentsFail) {
  const auto ten = testing::pdf_of(100, 100, 10, kMagenta);
  // Index 12 in a document of ten pages.
  EXPECT_TRUE(std::holds_alternative<PdfFailed>(render_pdf_page(ten, 12, 256, std::nullopt)));
  EXPECT_TRUE(std::holds_alternative<PdfFailed>(render_pdf_page(testing::bytes_of("%PDF-1.4 nothing"), 0, 256, std::nullopt)));
  EXPECT_TRUE(std::holds_alternative<PdfFailed>(render_pdf_page({}, 0, 256, std::nullopt)));
  auto cut = ten;
  cut.resize(cut.size() / 2);
  // Half a file may still be repaired or may fail, and both are fine; it must not be taken for one
  // that needs a password.
  EXPECT_FALSE(std::holds_alternative<PdfLockedOutcome>(render_pdf_page(cut, 0, 64, std::nullopt)));
}

// Either password opens the document. A missing, empty or wrong one gives the locked outcome, not
// the failed one.
TEST(PdfPreview, EncryptedDocumentsNeedTheirPassword) {
  const auto pdf = testing::encrypted_pdf_of("sesame", "owner", kMagenta);
  // The entry with the zero byte passes its length of 7 explicitly; built from the literal alone,
  // the string would end at the zero and equal the right password.
  const struct {
    std::optional<std::string> password;
    bool opens;
  } cases[] = {
      {std::nullopt, false},
      {"", false},
      {"wrong", false},
      {std::string("sesame\0", 7), false},  // a zero byte is never the password
      {"sesame", true},
      {"owner", true},
  };
  for (const auto& c : cases) {
    const PdfOutcome outcome = render_pdf_page(pdf, 0, 200, c.password);
    if (c.opens) {
      const auto* page = std::get_if<RenderedPage>(&outcome);
      ASSERT_TRUE(page) << c.password.value_or("(none)");
      EXPECT_EQ(page->image.width, 200U);
      EXPECT_EQ(page->image.height, 100U);
      // The middle of the 200 x 100 page, which a target of 200 renders at scale 1.
      const std::size_t mid = (std::size_t{50} * 200 + 100) * 4;
      EXPECT_EQ(page->image.pixels[mid], 255);
      EXPECT_EQ(page->image.pixels[mid + 1], 0);
    } else {
      EXPECT_TRUE(std::holds_alternative<PdfLockedOutcome>(outcome)) << c.password.value_or("(none)");
    }
  }
  // An encrypted document that needs no password to open renders as is.
  const auto open = testing::encrypted_pdf_of("", "owner", kMagenta);
  // The user password is empty here, so the owner's is not asked for.
  EXPECT_TRUE(std::holds_alternative<RenderedPage>(render_pdf_page(open, 0, 64, std::nullopt)));
}

TEST(PdfPreview, ThreadBodyReportsPageCountOrNothing) {
  quorin::testing::TempDir dir;
  const auto path = dir.path() / "doc.pdf";
  testing::write_file(path, testing::pdf_of(200, 100, 4, kMagenta));
  // Four pages of 200 x 100, so a target of 256 gives 256 x 128.
  DecodeJob job{.kind = PreviewKind::Pdf, .path = path.string(), .key = 9, .target_px = 256, .page = 1};
  const ImagePreviewResult shown = run_pdf_decode(job);
  ASSERT_TRUE(shown.pixels);
  EXPECT_EQ(shown.width, 256U);
  EXPECT_EQ(shown.height, 128U);
  EXPECT_EQ(shown.page_count, 4U);
  EXPECT_EQ(shown.key, 9U);
  job.page = 4;  // past the end: failed, and no page count
  const ImagePreviewResult past = run_pdf_decode(job);
  EXPECT_FALSE(past.pixels);
  EXPECT_FALSE(past.page_count);
  EXPECT_FALSE(past.locked);
  // A locked document answers locked, with no pixels and no count.
  testing::write_file(path, testing::encrypted_pdf_of("pw", "owner", kMagenta));
  // The file at this path now holds a single page, so the index has to go back to 0.
  job.page = 0;
  const ImagePreviewResult locked = run_pdf_decode(job);
  EXPECT_TRUE(locked.locked);
  EXPECT_FALSE(locked.pixels);
  job.password = "pw";
  // The same job succeeds once it carries the password.
  EXPECT_TRUE(run_pdf_decode(job).pixels);
}

}  // namespace
}  // namespace quorin::preview
