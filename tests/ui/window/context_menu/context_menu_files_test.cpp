#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "file_clipboard/file_clipboard.h"
#include "ui/views/file_view/row_shaping.h"
#include "ops/jobs/file_job.h"
#include "ops/jobs/file_job_list.h"
#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "store/commands/shared_commands.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/input/action_table.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/context_menu/context_menu_target.h"
#include "ui/window/geometry/content_area.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/window_host_stub.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "fs/tabs/column_view.h"
#include "ui/views/columns/column_stack_steps.h"

namespace quorin::ui {
namespace {

using quorin::testing::read_file;
namespace sfs = std::filesystem;

// Waits (bounded) until the condition holds.
bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 2500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

bool all_jobs_finished() {
  const auto jobs = ops::file_jobs_snapshot();
  return std::all_of(jobs.begin(), jobs.end(), [](const ops::FileJobRef& j) { return ops::is_finished(j->state()); });
}

// Two windows, one on folder "src" (a.txt, b.txt) and one on the empty
// folder "dst", each 800 x 600.
class ContextMenuFiles : public quorin::testing::HostedWindowTest {
 protected:
  ContextMenuFiles() {
    dir.write("src/a.txt", "A");
    dir.write("src/b.txt", "B");
    dir.mkdir("dst");
    open_window(at("src"));
    dest_ui = new_ui_state(ctx, at("dst"), [] {}, 800.0F);
    ops::reset_file_jobs_for_tests();
    ops::reset_undo_stack_for_tests();
    file_clipboard::clear_file_clipboard();
  }
  ~ContextMenuFiles() override {
    eventually(all_jobs_finished);
    file_clipboard::clear_file_clipboard();
  }

  WindowContext source() { return window(); }
  WindowContext dest() { return WindowContext{dest_ui, fonts, ctx, dest_host}; }

  // A point on the row of `path` in the window, found by scanning down the
  // pane's left part, where the names are.
  // `x` from the pane area's left, which lies right of the open sidebar.
  static float pane_x(const WindowContext& w, float x) { return content_rect(w.ui, 800, 600).x - 2 + x; }

  static std::optional<std::pair<float, float>> point_on(const WindowContext& w, const std::string& path) {
    const float x = pane_x(w, 60);
    for (float y = 0; y < 600; y += 2) {
      const auto target = file_menu_target_at(w, x, y);
      if (target && target->clicked == path) return std::pair{x, y};
    }
    return std::nullopt;
  }

  // Opens the file menu at the point and waits (bounded) for its worker's
  // system items.
  static void open_menu(const WindowContext& w, float x, float y) {
    open_context_menu_at(w, x, y);
    ASSERT_TRUE(eventually([&] { return take_shell_menu_reply(w.ui.context_menu); }));
  }

  static bool is_system_item(const MenuItem& item, std::string_view label) {
    return item.system_action && item.text == label;
  }

  // Chooses the system item with that label from the open menu by the
  // keyboard: highlight, then Enter.
  static void choose(const WindowContext& w, std::string_view label) {
    const ContextMenu& menu = w.ui.context_menu;
    ASSERT_TRUE(menu.open);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      if (!is_system_item(menu.items[i], label)) continue;
      w.ui.context_menu.highlight = std::vector<std::size_t>{i};
      platform::KeyInput enter;
      enter.physical_key = platform::PhysicalKey::of(platform::KeyCode::Enter);
      context_menu_key(w, enter);
      return;
    }
    FAIL() << "no such item";
  }

  // A point on the root row of the open menu's system item with that action.
  static std::optional<std::pair<float, float>> point_on_item(const WindowContext& w, std::string_view label) {
    const ContextMenu& menu = w.ui.context_menu;
    const MenuPanel root = layout_menu_panels(menu, 800, 600).front();
    for (float y = root.y; y < root.y + root.height; y += 2) {
      const MenuHit hit = hit_test_menu(menu, 800, 600, root.x + 30, y);
      if (hit.kind != MenuHit::Kind::Item || hit.path.size() != 1) continue;
      if (is_system_item(menu.items[hit.path.front()], label)) return std::pair{root.x + 30, y};
    }
    return std::nullopt;
  }

  // The pointer moves to the point, then the primary button goes down or up.
  static void primary_button(const WindowContext& w, std::pair<float, float> point, bool pressed) {
    w.ui.pointer_x = point.first;
    w.ui.pointer_y = point.second;
    window_pointer_moved(w);
    window_mouse_input(w, platform::ev::MouseInput{.button = 0, .pressed = pressed});
  }

  // The worker sets the clipboard on its own thread.
  void copy_or_cut(std::string_view label, const std::string& path) {
    const auto point = point_on(source(), path);
    ASSERT_TRUE(point);
    open_menu(source(), point->first, point->second);
    ASSERT_EQ(source().ui.context_menu.kind, MenuKind::files);
    choose(source(), label);
    EXPECT_FALSE(source().ui.context_menu.open);
    EXPECT_TRUE(eventually([] { return file_clipboard::read_file_clipboard().has_value(); }));
  }

  // Pastes the clipboard into "dst"; a name clash is answered with `answer`.
  void paste_into_dest(std::optional<ops::ConflictChoice> answer = std::nullopt) {
    const std::size_t jobs_before = ops::file_jobs_snapshot().size();
    open_menu(dest(), pane_x(dest(), 200), 560);  // below every row
    ASSERT_EQ(dest().ui.context_menu.kind, MenuKind::background);
    choose(dest(), "Paste");
    // The worker starts the paste job on its own thread.
    ASSERT_TRUE(eventually([&] { return ops::file_jobs_snapshot().size() > jobs_before; }));
    if (answer) {
      ops::FileJobRef asking;
      ASSERT_TRUE(eventually([&] {
        for (const ops::FileJobRef& j : ops::file_jobs_snapshot()) {
          if (ops::job_pending_question(*j)) asking = j;
        }
        return asking != nullptr;
      }));
      const auto question = ops::job_pending_question(*asking);
      ops::answer_job_question(*asking, ops::ConflictAnswer{.question_id = question->first, .apply_to_all = false,
                                                            .choice = *answer});
    }
    ASSERT_TRUE(eventually(all_jobs_finished));
  }

  UiState dest_ui;
  quorin::testing::WindowHostStub dest_host;
};

TEST_F(ContextMenuFiles, ARowOpensTheFileMenuAndBlankSpaceTheFolderMenu) {
  const auto point = point_on(source(), at("src/b.txt"));
  ASSERT_TRUE(point);
  open_context_menu_at(source(), point->first, point->second);
  EXPECT_TRUE(source().ui.context_menu.open);
  EXPECT_EQ(source().ui.context_menu.targets, std::vector<std::string>{at("src/b.txt")});
  open_context_menu_at(source(), pane_x(source(), 200), 560);
  EXPECT_EQ(source().ui.context_menu.kind, MenuKind::background);
  EXPECT_EQ(source().ui.context_menu.targets, std::vector<std::string>{at("src")});
  // A primary press outside every panel closes it and is taken.
  EXPECT_TRUE(context_menu_pointer_press(source(), 790, 10, 0));
  EXPECT_FALSE(source().ui.context_menu.open);
  EXPECT_FALSE(context_menu_pointer_press(source(), 790, 10, 0));
}

// Icons, columns and gallery items take the file menu too, each where its
// view draws it; a point off every item in them gives the folder menu.
TEST_F(ContextMenuFiles, ItemsOfEveryViewTakeTheFileMenu) {
  for (const fs::ViewMode mode : {fs::ViewMode::Icons, fs::ViewMode::Columns, fs::ViewMode::Gallery}) {
    switch_view_mode(tab(), mode);
    if (mode == fs::ViewMode::Columns) {
      sync_column_stack(tab());
      fs::rebuild_column_lists(tab());
    }
    bool on_item = false;
    bool off_items = false;
    for (float y = 0; y < 600; y += 6) {
      for (float x = pane_x(source(), 0); x < 800; x += 6) {
        const auto target = file_menu_target_at(source(), x, y);
        if (!target) continue;
        on_item |= target->clicked == at("src/b.txt");
        off_items |= !target->clicked.has_value();
      }
    }
    EXPECT_TRUE(on_item) << static_cast<int>(mode);
    EXPECT_TRUE(off_items) << static_cast<int>(mode);
  }
}

TEST_F(ContextMenuFiles, BlankRowSpaceOpensTheFolderMenuUnlessTheRowIsSelected) {
  const auto on_text = point_on(source(), at("src/a.txt"));
  ASSERT_TRUE(on_text);
  const float y = on_text->second;
  // Frames shape the rows they show with the window's fonts; no frame is
  // drawn here, and the rows were first shaped without fonts.
  Tab& tab = active_tab(focused_pane(source().ui));
  reset_row_cache(tab);
  TabContext shaping;
  shaping.shape_item_label = [this](std::string_view text, const ItemMetrics& m) {
    return std::make_shared<const text::TextLayout>(
        text::shape_text(fonts, text, m.max_width, m.font_size, m.line_height));
  };
  ui::ensure_rows_shaped(tab, shaping, 0, tab.rows.size());
  std::optional<float> blank_x;
  for (float x = 100; x < 790 && !blank_x; x += 4) {
    const auto target = file_menu_target_at(source(), x, y);
    if (target && !target->clicked) blank_x = x;
  }
  ASSERT_TRUE(blank_x) << "no blank space on the row";
  // A selected row, or the setting off, takes the whole row.
  active_tab(focused_pane(source().ui)).selection.insert(at("src/a.txt"));
  EXPECT_EQ(file_menu_target_at(source(), *blank_x, y)->clicked, at("src/a.txt"));
  active_tab(focused_pane(source().ui)).selection.clear();
  const bool setting = store::row_blank_bg_menu();
  store::row_blank_bg_menu.set(false);
  EXPECT_EQ(file_menu_target_at(source(), *blank_x, y)->clicked, at("src/a.txt"));
  store::row_blank_bg_menu.set(setting);
}

TEST_F(ContextMenuFiles, AnItemRunsWhenThePrimaryButtonIsReleasedOverIt) {
  const auto row = point_on(source(), at("src/a.txt"));
  ASSERT_TRUE(row);
  open_menu(source(), row->first, row->second);
  const auto copy = point_on_item(source(), "Copy");
  const auto cut = point_on_item(source(), "Cut");
  ASSERT_TRUE(copy && cut);

  // With dragging locked, a press carried to another row is no reorder.
  store::menu_drag_lock.set(true);
  primary_button(source(), *copy, true);
  EXPECT_TRUE(source().ui.context_menu.open) << "nothing runs at the press";
  EXPECT_FALSE(file_clipboard::read_file_clipboard());
  primary_button(source(), *cut, false);
  EXPECT_TRUE(source().ui.context_menu.open) << "released over another item";
  EXPECT_FALSE(file_clipboard::read_file_clipboard());
  store::menu_drag_lock.set(false);

  primary_button(source(), *copy, true);
  primary_button(source(), *copy, false);
  EXPECT_FALSE(source().ui.context_menu.open);
  ASSERT_TRUE(eventually([] { return file_clipboard::read_file_clipboard().has_value(); }));
  EXPECT_EQ(file_clipboard::read_file_clipboard(),
            (file_clipboard::FileClipboardContent{.paths = {at("src/a.txt")}, .cut = false}));
}

TEST_F(ContextMenuFiles, AUserCommandRowRunsOnTheSelection) {
  store::CustomCommandStore commands;
  commands.commands.resize(2);
  commands.commands[0].id = "c1";
  commands.commands[0].label = "Show it";
  commands.commands[0].exec = "true";
  commands.commands[0].args = {"%1"};
  commands.commands[0].confirm = true;
  commands.commands[0].on = store::kShowOnFiles;
  commands.commands[1].id = "c2";
  commands.commands[1].label = "Only folders";
  commands.commands[1].exec = "true";
  commands.commands[1].on = store::kShowOnFolders;
  store::install_custom_commands(commands);
  const auto row = point_on(source(), at("src/a.txt"));
  ASSERT_TRUE(row);
  open_menu(source(), row->first, row->second);
  const ContextMenu& menu = source().ui.context_menu;
  const auto found = std::find_if(menu.items.begin(), menu.items.end(),
                                  [](const MenuItem& m) { return m.text == "Show it"; });
  ASSERT_NE(found, menu.items.end());
  EXPECT_EQ(std::next(found), menu.items.end());  // last, after the own items
  EXPECT_TRUE(std::prev(found)->is_separator());
  EXPECT_TRUE(std::none_of(menu.items.begin(), menu.items.end(),
                           [](const MenuItem& m) { return m.text == "Only folders"; }));
  // Chosen, it asks first (the command wants that) with its command line.
  source().ui.context_menu.highlight = std::vector<std::size_t>{static_cast<std::size_t>(found - menu.items.begin())};
  platform::KeyInput enter;
  enter.physical_key = platform::PhysicalKey::of(platform::KeyCode::Enter);
  context_menu_key(source(), enter);
  EXPECT_FALSE(source().ui.context_menu.open);
  const ConfirmDialog& confirm = source().ui.confirm_dialog;
  ASSERT_TRUE(confirm.open);
  EXPECT_EQ(confirm.title, "About to run: Show it");
  ASSERT_TRUE(confirm.hint_text);
  EXPECT_NE(confirm.hint_text->find(at("src/a.txt")), std::string::npos);
  store::install_custom_commands({});
}

TEST_F(ContextMenuFiles, CopyThenPasteCopiesAndUndoRemovesTheCopy) {
  copy_or_cut("Copy", at("src/a.txt"));
  EXPECT_EQ(file_clipboard::read_file_clipboard(),
            (file_clipboard::FileClipboardContent{.paths = {at("src/a.txt")}, .cut = false}));
  paste_into_dest();
  EXPECT_EQ(read_file(at("dst/a.txt")), "A");
  EXPECT_EQ(read_file(at("src/a.txt")), "A");
  EXPECT_TRUE(file_clipboard::read_file_clipboard().has_value());  // a copy can be pasted again
  // Under the "ask" policy the clash is asked, here answered with keep both.
  const std::uint8_t policy = store::conflict_policy();
  store::conflict_policy.set(0);
  paste_into_dest(ops::ConflictChoice::KeepBoth);
  store::conflict_policy.set(policy);
  EXPECT_EQ(read_file(at("dst/a (2).txt")), "A");
  EXPECT_EQ(read_file(at("dst/a.txt")), "A");

  run_action(dest(), store::Action::Undo);
  EXPECT_TRUE(eventually([&] { return !sfs::exists(at("dst/a (2).txt")); }));
  EXPECT_EQ(read_file(at("dst/a.txt")), "A");
  EXPECT_EQ(read_file(at("src/a.txt")), "A");
}

TEST_F(ContextMenuFiles, CutThenPasteMovesAndEmptiesTheClipboard) {
  copy_or_cut("Cut", at("src/b.txt"));
  EXPECT_TRUE(file_clipboard::file_clipboard_cut_contains(at("src/b.txt")));
  paste_into_dest();
  EXPECT_EQ(read_file(at("dst/b.txt")), "B");
  EXPECT_FALSE(sfs::exists(at("src/b.txt")));
  EXPECT_FALSE(file_clipboard::read_file_clipboard().has_value());
  // The job asks for the folders to be listed again.
  EXPECT_TRUE(ops::take_fs_changed());
}

}  // namespace
}  // namespace quorin::ui
