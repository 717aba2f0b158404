/*
 * Turns a press on the open drop confirmation menu into an outcome for the pending drop. The menu
 * is closed and the drop is moved out of ui.drag_in before anything starts, so a staged drop is
 * answered at most once. After that either its staging folder is discarded or the folder goes to
 * the starter along with the paste request.
 */
#include "ui/window/drag/drop_confirm_press.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "store/settings/settings_table.h"
#include "ui/window/drag/discard_staging.h"
#include "ui/window/state/await_paste.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kLogTarget = "[quorin::ui::drag::file_drag] ";

std::string_view choice_name(DropChoice choice) {
  switch (choice) {
    case DropChoice::Copy: return "Copy";
    case DropChoice::Move: return "Move";
    case DropChoice::Save: return "Save";
    case DropChoice::Cancel: return "Cancel";
  }
  return "Cancel";
}

// A row number has no meaning without its list: row 1 is Cancel in the second list and Move in the
// first. Rows past the known ones give Cancel, so an unexpected index starts nothing.
DropChoice choice_at(const SmallMenu& menu, std::int32_t row) {
  if (menu.shows_second) return row == 0 ? DropChoice::Save : DropChoice::Cancel;
  if (row == 0) return DropChoice::Copy;
  if (row == 1) return DropChoice::Move;
  return DropChoice::Cancel;
}

void close_menu(SmallMenu& menu) {
  menu.open = false;
  menu.anchor_x = 0;
  menu.anchor_y = 0;
}

}  // namespace

std::optional<bool> press_drop_confirm_menu(UiState& ui, float window_width, float window_height, float x, float y,
                                            const StartDropPaste& start) {
  SmallMenu& menu = ui.small_menus.drop_confirm;
  if (!menu.open) return std::nullopt;
  const SmallMenuHit hit = drop_menu_hit(menu, window_width, window_height, x, y);
  // The menu stays open here and its drop stays pending.
  if (hit.kind == SmallMenuHit::Kind::Panel) return true;
  const DropChoice choice = hit.kind == SmallMenuHit::Kind::Item ? choice_at(menu, hit.row) : DropChoice::Cancel;
  close_menu(menu);
  const std::string name(choice_name(choice));
  base::log_warn(std::string(kLogTarget) + "拖放确认：用户选了 " + name);
  std::optional<PendingDrop> drop = std::exchange(ui.drag_in.pending_drop, std::nullopt);
  take_drag_label(ui);
  if (!drop) {
    base::log_warn(std::string(kLogTarget) + "拖放确认：选了 " + name + "，但暂存的落点/作用集已不在 ⇒ 整场作罢");
    return true;
  }
  if (choice == DropChoice::Cancel) {
    discard_staging(drop->staging_folder, "用户在确认菜单上选了取消");
    return true;
  }
  base::log_warn(std::string(kLogTarget) + "拖放确认：" + name + " " + std::to_string(drop->items.size()) + " 项 → " +
                 drop->target.folder + "（已派 worker）");
  // With an empty starter no job would take the staged files, so their folder is discarded as for
  // Cancel.
  if (!start) {
    discard_staging(drop->staging_folder, "没有任何一台引擎接手");
    return true;
  }
  const bool save = choice == DropChoice::Save;
  // Move sets cut alone, Copy sets neither flag and Save sets both. await_paste is called only
  // here, so an answer that starts nothing asks for no token.
  start(ops::PasteRequest{.destination = drop->target.folder,
                          .items = {drop->items.begin(), drop->items.end()},
                          .cut = choice == DropChoice::Move || save,
                          .as_copy = save,
                          .conflict_policy = store::conflict_policy(),
                          .selection_token = await_paste(ui)},
        std::move(drop->staging_folder));
  return true;
}

}  // namespace quorin::ui
