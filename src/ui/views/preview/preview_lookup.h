#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/listing/icon_key.h"
#include "preview/requests/preview_state.h"

namespace quorin::ui {

// A decoded picture the renderer holds as a texture, by its cache key.
// Painters read a width or height of 0 as 1 where they divide.
struct PreviewTexture {
  std::uint64_t key = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PreviewTexture&) const = default;
};

// What the window's preview caches hold ready for a file, asked by path
// each frame. Painters never decode: they draw what is here. Every lookup
// only reads, allocates nothing and first tests the file's kind, so files
// of other kinds never touch the tables. A result is found only for the
// path it was decoded from: two names whose hashes meet never share it.
class PreviewLookup {
 public:
  // The full-size picture (or first frame) of a media or plug-in file.
  virtual std::optional<PreviewTexture> preview_image(std::string_view path) const = 0;
  virtual std::optional<PreviewTexture> thumbnail(std::string_view path) const = 0;
  // A file-type icon rendered `px` square.
  virtual std::optional<PreviewTexture> icon_texture(const fs::IconKey& icon, std::uint32_t px) const = 0;
  virtual const preview::TextPreview* text_preview(std::string_view path) const = 0;
  virtual const preview::SheetPreview* sheet_preview(std::string_view path, std::uint64_t sheet) const = 0;
  virtual std::optional<PreviewTexture> page_texture(std::string_view path, std::uint16_t page) const = 0;
  virtual std::optional<PreviewTexture> pdf_thumbnail(std::string_view path) const = 0;
  // Present and non-zero: the file has a paged preview.
  virtual std::optional<std::uint16_t> page_count(std::string_view path) const = 0;
  // Nothing will come: false for texts, sheets and PDFs (they show their
  // own loading), true for a media file whose picture or thumbnail failed
  // and for every file of no preview kind.
  virtual bool no_preview(std::string_view path) const = 0;
  virtual std::optional<std::string_view> failure_text(std::string_view path) const = 0;
  virtual std::optional<PreviewTexture> thumbnail_or_pdf_thumbnail(std::string_view path) const = 0;
  virtual std::optional<PreviewTexture> image_or_first_page(std::string_view path) const = 0;

 protected:
  PreviewLookup() = default;
  PreviewLookup(const PreviewLookup&) = default;
  PreviewLookup& operator=(const PreviewLookup&) = default;
  ~PreviewLookup() = default;
};

// The lookups over one window's preview tables, built once per frame.
class WindowPreviewLookup final : public PreviewLookup {
 public:
  explicit WindowPreviewLookup(const preview::PreviewState& state) : state_(state) {}

  std::optional<PreviewTexture> preview_image(std::string_view path) const override;
  std::optional<PreviewTexture> thumbnail(std::string_view path) const override;
  std::optional<PreviewTexture> icon_texture(const fs::IconKey& icon, std::uint32_t px) const override;
  const preview::TextPreview* text_preview(std::string_view path) const override;
  const preview::SheetPreview* sheet_preview(std::string_view path, std::uint64_t sheet) const override;
  std::optional<PreviewTexture> page_texture(std::string_view path, std::uint16_t page) const override;
  std::optional<PreviewTexture> pdf_thumbnail(std::string_view path) const override;
  std::optional<std::uint16_t> page_count(std::string_view path) const override;
  bool no_preview(std::string_view path) const override;
  std::optional<std::string_view> failure_text(std::string_view path) const override;
  std::optional<PreviewTexture> thumbnail_or_pdf_thumbnail(std::string_view path) const override;
  std::optional<PreviewTexture> image_or_first_page(std::string_view path) const override;

 private:
  std::optional<PreviewTexture> texture(std::uint64_t key, std::string_view path) const;
  bool failed(std::uint64_t key, std::string_view path) const;

  const preview::PreviewState& state_;
};

}  // namespace quorin::ui
