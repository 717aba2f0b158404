#include "ui/window/vim/file_view_vim_key.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using store::FileCommand;
namespace c = store::file_cmd;

platform::KeyInput typed(std::string text, KeyCode code = KeyCode::KeyA) {
  platform::KeyInput key;
  key.physical_key = platform::PhysicalKey::of(code);
  key.text = std::move(text);
  return key;
}
platform::KeyInput escape() {
  platform::KeyInput key;
  key.physical_key = platform::PhysicalKey::of(KeyCode::Escape);
  return key;
}

// The file view's default table; what the keys run and show is recorded.
class FileViewVimKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_vim_scope(store::VimScope::FileView); }
  void TearDown() override { SetUp(); }

  bool send(const platform::KeyInput& key, std::uint32_t modifiers = 0) {
    return file_view_vim_key(ui, tabs, key, modifiers, hooks);
  }
  bool send(std::string text) { return send(typed(std::move(text))); }

  ui::TabContext tabs;
  UiState ui = new_ui_state(tabs, "/nowhere", {}, 800.0F);
  std::vector<FileCommand> ran;
  int references = 0;
  FileViewVimHooks hooks{.run_command = [this](FileCommand command) { ran.push_back(command); },
                         .show_key_reference = [this] { ++references; },
                         .repaint = [] {}};
};

// Whether the vim layer keeps each key from the bindings, in sequence, and
// what the finished keys ran.
TEST_F(FileViewVimKeyTest, TakenKeysRunOnlyTheirEntry) {
  struct Step {
    const char* text;
    bool taken;
  };
  struct Case {
    std::vector<Step> keys;
    std::vector<FileCommand> ran;
  };
  const std::vector<Case> cases = {
      {{{"3", true}, {"j", true}}, {{.command = c::CursorRows, .argument = 0, .count = 3}}},
      {{{"g", true}, {"g", true}}, {{.command = c::JumpTop, .argument = 0, .count = 0}}},
      {{{"5", true}, {"G", true}}, {{.command = c::JumpRow, .argument = 0, .count = 5}}},
      {{{"g", true}, {"q", true}}, {}},  // no such pair: the pending key took it
      {{{"0", false}}, {}},              // no count starts with 0
      {{{"Q", false}}, {}},              // bound to nothing: the bindings get it
      {{{"jj", false}}, {}},             // more than one character
      {{{"d", true}}, {{.command = c::Trash, .argument = 0, .count = 0}}},
      {{{"z", true}, {"c", true}}, {{.command = c::SetView, .argument = 2, .count = 0}}},
  };
  for (const Case& k : cases) {
    ran.clear();
    ui.file_vim = {};
    std::string keys;
    for (const Step& s : k.keys) {
      keys += s.text;
      EXPECT_EQ(send(s.text), s.taken) << keys;
    }
    EXPECT_EQ(ran, k.ran) << keys;
    EXPECT_FALSE(ui.file_vim.pending()) << keys;
  }
}

TEST_F(FileViewVimKeyTest, EscapeDropsPendingKeysThenLeavesVisualModeForTheBindings) {
  send("1");
  send("2");
  EXPECT_EQ(ui.file_vim.count, 12);
  EXPECT_TRUE(send(escape()));
  EXPECT_FALSE(ui.file_vim.pending());
  EXPECT_FALSE(send(escape()));  // nothing pending: CancelOrClear may run

  ui.file_vim.visual = true;
  EXPECT_FALSE(send(escape()));
  EXPECT_FALSE(ui.file_vim.visual);
}

TEST_F(FileViewVimKeyTest, ModifiedKeysGoOnAndAQuestionMarkShowsTheReference) {
  EXPECT_FALSE(send(typed("j"), platform::kModControl));
  EXPECT_FALSE(send(typed("j"), platform::kModOption));
  EXPECT_TRUE(ran.empty());
  // Control+D and Control+U move half a page.
  EXPECT_TRUE(send(typed("", KeyCode::KeyD), platform::kModControl));
  EXPECT_TRUE(send(typed("", KeyCode::KeyU), platform::kModControl));
  EXPECT_EQ(ran, (std::vector<FileCommand>{{.command = c::HalfPages, .argument = 0, .count = 1},
                                           {.command = c::HalfPages, .argument = 0, .count = -1}}));
  ran.clear();

  send("4");
  send("g");
  EXPECT_TRUE(send("?"));
  EXPECT_EQ(references, 1);
  EXPECT_FALSE(ui.file_vim.pending());

  // A held key repeats only for the moves.
  platform::KeyInput held = typed("j");
  held.repeat = true;
  EXPECT_TRUE(send(held));
  held = typed("d");
  held.repeat = true;
  EXPECT_FALSE(send(held));
  EXPECT_EQ(ran, (std::vector<FileCommand>{{.command = c::CursorRows, .argument = 0, .count = 1}}));
}

// Control+W passes on while it closes the tab; unbound, it waits for the
// second key of a window command.
TEST_F(FileViewVimKeyTest, ControlWIsTheWindowPrefixWhenUnbound) {
  store::reset_key_map();
  EXPECT_FALSE(send(typed("", KeyCode::KeyW), platform::kModControl));
  ASSERT_TRUE(store::unbind_key_binding(store::action_id(store::Action::CloseTab)));
  EXPECT_TRUE(send(typed("", KeyCode::KeyW), platform::kModControl));
  EXPECT_EQ(ui.file_vim.key, static_cast<char32_t>(store::window_prefix_key()));
  store::reset_key_map();
}

}  // namespace
}  // namespace quorin::ui
