/*
 * Draws an item's preview card by trying a live plug-in frame, then the picture card, then text or
 * sheet, and stops at the first that draws something. Later sources are not tried once an earlier
 * one has drawn.
 */
#include "ui/views/info_panel/preview_card.h"

#include "ui/views/preview/card_media_paint.h"
#include "ui/views/info_panel/info_panel_cards.h"
#include "ui/views/preview/picture_card.h"

namespace quorin::ui {

namespace {

PreviewCardKind kind_of(PictureCardKind picture) {
  // The switch has no default, so compilers that check enum switches can point out a kind added
  // later.
  switch (picture) {
    case PictureCardKind::Pages: return PreviewCardKind::Pages;
    case PictureCardKind::Picture: return PreviewCardKind::Picture;
    case PictureCardKind::Thumbnail: return PreviewCardKind::Thumbnail;
    case PictureCardKind::None: break;
  }
  return PreviewCardKind::None;
}

}  // namespace

PreviewCardDrawn draw_preview_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                                   std::string_view path, const InfoPanelWindow& window) {
  if (draw_live_plugin_frame(layers, layer, card, card_media(window.kept, path))) {
    return PreviewCardDrawn{.kind = PreviewCardKind::Live};
  }
  const PictureCardDrawn picture = draw_picture_card(
      layers, layer, card, tab, path, window.lookup,
      CardNumberLabels{.digits = window.labels.digits, .slash = window.labels.slash, .text_size = window.font_size});
  if (picture.kind != PictureCardKind::None) return PreviewCardDrawn{.kind = kind_of(picture.kind), .spinner = picture.spinner};
  switch (draw_text_or_sheet_card(layers, layer, card, tab, path, window)) {
    // Text and sheet results leave spinner false, whatever the picture card reported.
    case TextOrSheet::Text: return PreviewCardDrawn{.kind = PreviewCardKind::Text};
    case TextOrSheet::Sheet: return PreviewCardDrawn{.kind = PreviewCardKind::Sheet};
    case TextOrSheet::None: break;
  }
  // The kind stays None but the spinner is passed on: the picture card can report one before it
  // has a picture to show.
  return PreviewCardDrawn{.spinner = picture.spinner};
}

}  // namespace quorin::ui
