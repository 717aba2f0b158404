/*
 * Advances a tab's preview state by one frame: the wait timer, the spinner's angle, the picture's
 * fade and the toolbar's slide. That state lives on the `Tab`, and the step functions return
 * whether it is still moving, so the caller can tell if another frame is needed. Status messages
 * take a separate path: a painter fills the tab's pending slot, and the shaping function here
 * empties it and stores the layout.
 */
#include "ui/views/preview/preview_waits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "preview/requests/file_kinds.h"
#include "store/settings/animation.h"
#include "store/settings/look_settings.h"
#include "ui/views/preview/card_controls.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

// A wait this long has nothing more to show: the frames stop asking.
constexpr float kLongestWait = 30.0F;
constexpr float kImageFadeSeconds = 0.2F;
constexpr float kToolbarSlideSeconds = 0.18F;

// A final "no preview" counts as ready too, since it ends the wait just as a thumbnail or text
// does. A page count of 0 does not.
bool anything_ready(const PreviewLookup& lookup, const std::string& path) {
  return lookup.no_preview(path) || lookup.image_or_first_page(path) || lookup.thumbnail_or_pdf_thumbnail(path) ||
         lookup.page_count(path).value_or(0) > 0 || lookup.text_preview(path) != nullptr ||
         (preview::is_spreadsheet_file(path) && lookup.sheet_preview(path, 0) != nullptr);
}

}  // namespace

bool step_preview_waits(Tab& tab, const std::optional<std::string>& item, const PreviewLookup& lookup, float dt) {
  // The conditional yields a temporary string whose life the reference extends; no item becomes
  // the empty path.
  const std::string& shown = item ? *item : std::string{};
  const bool full_ready = item && lookup.preview_image(*item).has_value();
  if (tab.preview_wait_item != shown) {
    tab.preview_wait_item = shown;
    tab.pending_seconds = 0.0F;
    tab.spinner_phase = 0.0F;
    // A picture already decoded shows at once; one still on its way fades
    // in over its thumbnail when it lands.
    tab.image_fade = full_ready ? 1.0F : 0.0F;
    return item.has_value();
  }
  if (!item) return false;
  // A NaN added to the timer or the angle would stay there for good, so a step that isn't finite,
  // or is negative, counts as 0.
  const float step = std::isfinite(dt) ? std::max(dt, 0.0F) : 0.0F;
  bool moving = false;
  if (!anything_ready(lookup, *item) && tab.pending_seconds < kLongestWait) {
    tab.pending_seconds += step;
    // One turn takes a second, so 0.25 s adds a quarter turn; the remainder keeps the angle within
    // one turn.
    tab.spinner_phase = std::fmod(tab.spinner_phase + 2.0F * std::numbers::pi_v<float> * step,
                                  2.0F * std::numbers::pi_v<float>);
    moving = true;
  }
  if (full_ready && tab.image_fade < 1.0F) {
    // Steps of 0.05 s add a quarter each, so the fade ends after four of them.
    tab.image_fade = std::min(tab.image_fade + step / kImageFadeSeconds, 1.0F);
    moving = true;
  }
  return moving;
}

bool step_toolbar_reveal(Tab& tab, const std::optional<Rect>& card, float pointer_x, float pointer_y, float dt) {
  // The hit test gets the reveal as the last frame left it, before the line below moves it.
  const bool on = card && media_bar_hit(*card, pointer_x, pointer_y, tab.toolbar_reveal);
  return store::animate_towards(tab.toolbar_reveal, on ? 1.0F : 0.0F, dt, kToolbarSlideSeconds, 0.005F);
}

void shape_pending_status_message(Tab& tab, text::FontContext& fonts) {
  if (!tab.pending_status_text) return;
  PendingStatusText pending = std::move(*tab.pending_status_text);
  tab.pending_status_text.reset();
  if (tab.status_message && tab.status_message->key == pending.key) return;
  // Must equal the line step in `draw_status_message`, or its check against the area's bottom
  // would measure other lines than those drawn.
  const float line = pending.text_size + 8.0F * store::spacing();
  tab.status_message = ShapedStatusMessage{
      .key = pending.key,
      .layout = std::make_shared<const text::TextLayout>(
          text::shape_wrapped_text(fonts, pending.text, std::max(pending.max_width, 1.0F), pending.text_size, line))};
}

}  // namespace quorin::ui
