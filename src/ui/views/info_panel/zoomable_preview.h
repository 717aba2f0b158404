#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/views/preview/preview_lookup.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the window's preview caches know of an item's picture.
struct PreviewPicture {
  enum class Kind : std::uint8_t {
    Pages,        // a document whose page count is known
    Image,        // a decoded image; `rect` holds its size fitted to the panel
    GalleryItem,  // another gallery item; `rect` is its picture, panel-relative
  };
  Kind kind = Kind::Image;
  Rect rect;
};

// Looks pictures up by item path; none when the item has no preview image.
class PreviewPictures {
 public:
  virtual ~PreviewPictures() = default;
  virtual std::optional<PreviewPicture> picture(std::string_view path) const = 0;
};

// Zones of a preview under the pointer: on a page or gallery picture, on a
// decoded image, elsewhere.
inline constexpr std::uint8_t kZonePicture = 0;
inline constexpr std::uint8_t kZoneImage = 1;
inline constexpr std::uint8_t kZoneNone = 2;

struct ZoomTarget {
  std::uint32_t pane_id = 0;
  std::uint8_t zone = kZoneNone;
  bool operator==(const ZoomTarget&) const = default;
};

// The zone of a point (relative to the panel's origin) on a picture shown
// in a panel of the given size: a page anywhere in the panel; an image as
// drawn (its fitted size times the tab's zoom, turned by its quarter turns,
// centred and moved by its pan) and a gallery picture, each with 12 px of
// slack on every side.
std::uint8_t picture_zone(float panel_width, float panel_height, const PreviewPicture& picture,
                          const Tab& tab, float x, float y);

// The preview panel of the pane under the pointer (window point `x`, `y`;
// `g` the pane's file view geometry) and what lies under it; zone 2 where
// nothing zoomable lies, a floating gallery strip included. The caller asks
// nothing while a drag holds the pointer.
ZoomTarget zoomable_preview_at(const Pane& pane, const PaneViewGeometry& g, const PreviewPictures& pictures, float x,
                               float y);

// The pictures the window's preview caches hold for what a tab shows large:
// a document whose page count is known, else a decoded picture at the size
// its card fits it to, else (in the gallery) the icon the stage draws.
class CachedPreviewPictures final : public PreviewPictures {
 public:
  CachedPreviewPictures(const PreviewLookup& previews, const Tab& tab, const PaneViewGeometry& g);
  std::optional<PreviewPicture> picture(std::string_view path) const override;

 private:
  const PreviewLookup& previews_;
  const Tab& tab_;
  const PaneViewGeometry& g_;
};

// A document of two pages or more shown large under the window point, the
// pointer not on a floating gallery strip: its page count.
std::optional<std::uint16_t> multipage_preview_at(const Pane& pane, const PaneViewGeometry& g,
                                                  const PreviewLookup& previews, float x, float y);

}  // namespace quorin::ui
