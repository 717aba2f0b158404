#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "store/activity/activity_log.h"
#include "store/layouts/shared_layouts.h"
#include "store/session/window_snapshot.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::testing {

// A window on a temporary folder holding the folders a and b, with a full
// sidebar, an empty layout library and no activity queued.
class LayoutWindowTest : public UiWindowTest {
 protected:
  LayoutWindowTest() {
    store::reset_layouts_for_tests();
    store::reset_activity_log_for_tests();
    ops::take_activity_notices();
    dir.mkdir("a");
    dir.mkdir("b");
    open_window(dir.path().string());
    *ui.sidebar = ui::new_sidebar(fonts);
  }
  ~LayoutWindowTest() override {
    store::reset_layouts_for_tests();
    ops::take_activity_notices();
  }

  // The activity recorded since the last call, as "kind name".
  std::vector<std::string> activity() {
    std::vector<std::string> out;
    for (const ops::ActivityNotice& n : ops::take_activity_notices()) {
      std::string line(store::activity_kind_name(n.kind));
      if (n.detail) line += " " + *n.detail;
      out.push_back(std::move(line));
    }
    return out;
  }

  // What a window showing only `location` saves.
  store::WindowSnapshot one_pane(const std::string& location) {
    return ui::window_snapshot(ui::new_ui_state(ctx, location, [] {}, 800.0F));
  }

  std::vector<std::string> layout_names() {
    return store::read_layouts([](const store::LayoutLibrary& library) {
      std::vector<std::string> names;
      for (const store::LayoutEntry& e : library.entries) names.push_back(e.unnamed ? "(scene)" : e.name);
      return names;
    });
  }

  std::vector<std::string> shown_locations() {
    std::vector<std::string> out;
    std::vector<std::uint32_t> ids;
    ui::collect_pane_ids(ui.pane_root, ids);
    for (const std::uint32_t id : ids) {
      for (const ui::Tab& tab : ui::find_pane(ui.pane_root, id)->tabs) out.push_back(tab.location);
    }
    return out;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

}  // namespace quorin::testing
