/*
 * Opens a window on a folder with an awkward name and collects the shaped text from the tab,
 * breadcrumb, tooltip, toast, dialog, menu item and activity row. The fixture fills each surface
 * through its own prepare or shape call, then copies the layouts out with a label saying where
 * each came from. The test compares them with the result of base::visible_name and requires a
 * single line.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/visible_name.h"
#include "store/activity/activity_log.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/kit/overlay/tooltip_content.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// A window on a folder whose name would read as something else, or break
// the line it sits on, with that name in every surface outside the rows.
class NamesAsData : public quorin::testing::UiWindowTest {
 protected:
  NamesAsData() {
    // Labels shaped through the context use the same pinned fonts as the surfaces shaped directly
    // below.
    ctx.shape_label = [this](std::string_view s) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
    };
  }
  // The activity log outlives the fixture, so the entry added here must not reach later tests.
  ~NamesAsData() override { store::reset_activity_log_for_tests(); }

  // Every text that shows `name` once the window is open on a folder of
  // that name, by where it shows.
  std::vector<std::pair<std::string, text::TextLayout>> surfaces(const std::string& name) {
    // The folder has to exist on disk under the raw name before the window opens on it.
    const std::string folder = at(name);
    std::filesystem::create_directory(folder);
    open_window(folder);
    push_toast(ui.toasts, ToastKind::Neutral, "Moved to Trash: " + name);
    shape_toasts(ui.toasts, fonts);
    show_confirm_dialog(ui.confirm_dialog, ConfirmKind::delete_permanently, name, "");
    shape_confirm_dialog(ui.confirm_dialog, fonts);
    set_tooltip(ui.top_layer.tooltip, 1, Rect{0, 0, 10, 10}, std::vector<std::string>{name}, false, 1600.0F, fonts);
    // This runs once per name within one test, so the log is emptied to leave the new entry as its
    // only one.
    store::reset_activity_log_for_tests();
    store::ActivityEntry entry;
    entry.kind = store::ActivityKind::copy;
    entry.succeeded = 1;
    entry.names = {folder};
    store::add_activity_entry(std::move(entry));
    prepare_activity_panel(ui.activity, true, ActivityTooltip{.tooltip = ui.top_layer.tooltip}, fonts, 1600.0F,
                           700.0F, 0.0F);
    return {
        {"tab title", *tab().display_name_label.layout},
        {"breadcrumb", *tab().breadcrumb_labels.back().layout},
        {"tooltip", ui.top_layer.tooltip.lines.front()},
        {"toast", ui.toasts.toasts.front().shapes->message},
        {"dialog", ui.confirm_dialog.texts->title},
        {"menu item", *new_plain_item(fonts, name).label},
        {"activity row", ui.activity.row_texts.begin()->second.detail},
    };
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(NamesAsData, EverySurfaceShowsTheNameByItsCodesOnOneLine) {
  // The names hold a right-to-left override, a line break, and a pair of directional isolates.
  // Drawn raw, the first could make the ending look like another file type, and the second would
  // take two lines.
  for (const std::string name : {"rlo\u202Etxt.exe", "two\nlines", "iso\u2066late\u2069"}) {
    const std::string shown = base::visible_name(name);
    for (const auto& [where, layout] : surfaces(name)) {
      // A search rather than equality, because a surface may add words of its own, as the toast
      // does with "Moved to Trash: ".
      EXPECT_NE(layout.text.find(shown), std::string::npos) << where << ": " << ::testing::PrintToString(layout.text);
      EXPECT_FALSE(base::has_code_marks(layout.text)) << where;
      EXPECT_EQ(text::line_count(layout), 1u) << where << ": " << ::testing::PrintToString(layout.text);
    }
  }
}

}  // namespace
}  // namespace quorin::ui
