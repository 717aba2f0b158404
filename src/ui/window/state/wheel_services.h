#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "store/keys/action.h"
#include "store/keys/chord.h"
#include "ui/kit/lists/list_scrollbar.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Wheel-scrolled lists of layers owned by other parts of the window.
enum class WheelList : std::uint8_t {
  BookmarksPopup,  // 11 rows shown; steps by the wheel's rows
  FollowMenu,      // 12 rows shown; one row per event
  BookmarkForm,    // the form's folder list, 6 rows shown; steps by rows
  PickerFolders,   // the folder picker's folder list; steps by rows
};

// Layers that swallow the wheel while open.
enum class WheelLayer : std::uint8_t { LayoutTemplate, PreviewPlacement };

// A wheel event as a consumer outside this module sees it: pixels (line
// deltas already turned into pixels) at a window point.
struct WheelAt {
  float x = 0, y = 0;
  double dx = 0, dy = 0;
  bool horizontal_flag = false;  // the bound wheel action is sideways scrolling
  bool pixels = false;           // the event itself carried pixels
};

// Whole notches of one consumer's slot; asking consumes the event's delta
// in that slot, so a consumer asks only once it takes the event.
using NotchCounter = std::function<std::int32_t()>;

// What the wheel routing asks of the parts of a window it does not own.
// Every hook is pure, so a window says for each one what it does, even when
// that is nothing yet.
class WheelServices {
 public:
  virtual ~WheelServices() = default;

  // The settings page that records a shortcut takes the wheel's chord.
  virtual bool capturing_shortcut() const = 0;
  virtual void record_shortcut_chord(const store::Chord&) = 0;
  // The action bound to a wheel chord (a window asks its key map:
  // key_map_wheel_action).
  virtual std::optional<store::Action> wheel_action(const store::Chord& chord) const = 0;

  virtual void drop_delayed_folder_press() = 0;

  // Lists of other layers: their scroll state while open (none when
  // closed) and the new first row.
  virtual std::optional<ScrolledList> list_state(WheelList) const = 0;
  virtual void set_list_first(WheelList, std::size_t) = 0;
  virtual bool picker_list_contains(float x, float y) const = 0;
  virtual bool is_open(WheelLayer) const = 0;
  // The quick bar's overflow list: how many entries it lists.
  virtual std::optional<std::size_t> quick_bar_overflow_entries() const = 0;

  // The activity panel: true when the pointer is over it (it then scrolls
  // by the pixel delta).
  virtual bool activity_panel_wheel(const WheelAt&) = 0;

  // The UI scale: one step of 5 % (1 % fine) in the direction.
  virtual void step_ui_scale(std::int32_t direction, bool fine) = 0;
  // The settings palette: true when it took the event (its UI-scale row
  // turns notches into scale steps, its sliders and lists scroll).
  virtual bool palette_wheel(const WheelAt&, const NotchCounter&) = 0;
  virtual bool palette_open() const = 0;
  // A folder item's cover thumbnails and a multi-page preview under the
  // pointer: true when one took the event.
  virtual bool folder_covers_wheel(const WheelAt&, const NotchCounter&) = 0;
  virtual bool multipage_preview_wheel(const WheelAt&, const NotchCounter&) = 0;
  // Whether the pointer lies on a zoomable preview (a decoded image or a
  // page) and, when it does, its pane; zooming it.
  virtual std::optional<std::uint32_t> zoomable_preview_pane(float x, float y) const = 0;

  // Scroll targets inside panes and the sidebar that other parts own; each
  // returns whether it took the event.
  virtual bool sidebar_wheel(const WheelAt&) = 0;
  virtual void scroll_terminal_view(std::uint32_t pane_id, std::int32_t lines) = 0;
  virtual bool preview_wheel(std::uint32_t pane_id, const Rect& pane, const WheelAt&) = 0;
  virtual bool columns_view_wheel(std::uint32_t pane_id, const Rect& pane, const WheelAt&) = 0;
  virtual bool gallery_wheel(std::uint32_t pane_id, const Rect& pane, const WheelAt&) = 0;
  // Expanded (inline sub-folder) mode of a pane's active tab.
  virtual void set_tab_expanded(std::uint32_t pane_id, bool on) = 0;

  virtual void sync_ime_allowed() = 0;
  virtual void update_cursor() = 0;
  virtual void repaint() = 0;
  // Hover update, then repaint.
  virtual void refresh() = 0;
};

// The action the key map binds to a wheel chord; none for an unbound chord.
std::optional<store::Action> key_map_wheel_action(const store::Chord& chord);

}  // namespace quorin::ui
