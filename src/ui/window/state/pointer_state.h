#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <string>

#include "base/clock.h"
#include "ui/window/state/double_click.h"
#include "ui/kit/input/drag_capture.h"

namespace quorin::ui {

// Things a press arms that happen only when the button comes up without a
// drag having started.
struct PendingOpen {
  enum class Kind : std::uint8_t {
    Navigate = 0,      // the pane's active tab goes to the folder in place
    EnterArchive = 1,  // the tab enters the path as an archive
    OpenDefault = 2,   // the system opens the path with its default application
  };
  Kind kind = Kind::Navigate;
  std::string path;
  std::uint64_t load_generation = 0;  // carried out only while the tab still has it
  std::uint32_t pane_id = 0;
};
struct PendingSingleClickOpen {
  std::uint32_t pane_id = 0;
  std::string path;
};
struct PendingColumnOpen {
  std::string path;
  std::uint64_t load_generation = 0;
  std::size_t column = 0;
  std::uint32_t pane_id = 0;
  bool folder = false;
};
// A slow second click on the cursor item starts its inline rename.
struct DelayedFolderPress {
  std::string path;
  base::SteadyTime due;
};

// The mouse button whose press reached the press chain; only its release
// goes on to the release handling.
struct PressedButton {
  std::uint16_t kind = 0;  // 0 left, 1 right, 2 middle, 3 back, 4 forward, 5 other
  std::uint16_t code = 0;  // numbers an other button
  bool operator==(const PressedButton&) const = default;
};

// The pointer part of a window's state: press flags, pending release
// actions, click records and the drag capture.
struct PointerState {
  bool press_shift = false;
  bool press_command = false;  // Control (or Super) held
  std::optional<PendingOpen> pending_open;
  std::optional<PendingSingleClickOpen> pending_single_click_open;
  std::optional<PendingColumnOpen> pending_column_open;
  std::optional<std::string> delayed_press_request;
  std::optional<DelayedFolderPress> delayed_folder_press;
  BlankPressRecord blank_press_record;
  TargetPressRecord target_press_record;
  TextClickRecord text_click_record;
  std::map<std::uint32_t, RowClickRecord> row_click_records;  // by pane id
  std::optional<base::SteadyTime> last_single_click_open;
  std::optional<PressedButton> pressed_button;
  std::optional<base::SteadyTime> title_press_time;
  bool title_drag_active = false;
  DragCapture capture;
  DragCompanions companions;
  PressTiming timing;
  // Where a single press on the title-bar zone went down while its button
  // is held: the window move starts only once the pointer leaves it by the
  // drag distance, so a quick click never moves the window.
  std::optional<std::pair<double, double>> title_press_point;
};

}  // namespace quorin::ui
