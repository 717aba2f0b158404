/*
 * Tests the vimkey_ lines that store changed key bindings, from text through parse_config and
 * apply_config_file into the live key tables and back through format_config. Only bindings that
 * differ from the defaults are written, so a file without such lines means the default keys. The
 * tables are global, which is why the fixture resets settings around each test and load resets
 * them before applying a text.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/config/config_ini.h"
#include "store/keys/vim_key_table.h"
#include "store/settings/settings_reset.h"
#include "store/keys/vim_keys_fixture.h"

namespace quorin::store {
namespace {

using F = FileVimEntry;

class VimKeyLines : public VimKeysTest {
 protected:
  void SetUp() override {
    VimKeysTest::SetUp();
    reset_all_settings_for_tests();
  }
  // Undoes SetUp in reverse order, so the settings are reset while the base fixture is still set
  // up.
  void TearDown() override {
    reset_all_settings_for_tests();
    VimKeysTest::TearDown();
  }
  static void load(const std::string& text) {
    reset_all_settings_for_tests();
    apply_config_file(parse_config(text));
  }
};

// Each line names a table, an entry and one or two keys separated by blanks. The blank key is
// therefore spelled Space, while a comma is an ordinary key.
constexpr std::string_view kVimKeysGolden =
    "\n"
    "# Vim 键位覆盖（仅列与默认不同者；none = 已解绑）\n"
    "vimkey_file = CursorDown n\n"
    "vimkey_file = ToggleCheckAdvance Space x\n"
    "vimkey_file = Undo none\n"
    "vimkey_file = SortByName , N\n"
    "vimkey_side = ToggleFold f\n"
    "vimkey_side = LeavePaneLeft Space Space\n"
    "vimkey_pal = Activate ?\n";

TEST_F(VimKeyLines, AFileWithOverridesIsWrittenBackByteForByte) {
  load(std::string(kVimKeysGolden));
  EXPECT_EQ(file_vim_key(vim_entry(F::CursorDown)), (VimKeyPair{'n', kNoVimKey}));
  EXPECT_EQ(file_vim_key(vim_entry(F::ToggleCheckAdvance)), (VimKeyPair{' ', 'x'}));
  EXPECT_FALSE(file_vim_key(vim_entry(F::Undo)).bound());
  EXPECT_EQ(scope_vim_key(VimScope::Palette, vim_entry(PaletteVimEntry::Activate)), (VimKeyPair{'?', kNoVimKey}));

  const std::string text = format_config();
  // The vim section closes the file, so the comparison covers its leading blank line, its comment
  // and the order of its lines.
  EXPECT_TRUE(text.ends_with(kVimKeysGolden)) << text;
  load(text);
  EXPECT_EQ(format_config(), text);
}

TEST_F(VimKeyLines, DefaultsWriteNothingAndAFileWithoutLinesRestoresThem) {
  EXPECT_EQ(format_config().find("vimkey_"), std::string::npos);
  unbind_vim_key(VimScope::Sidebar, vim_entry(SidebarVimEntry::Reload));
  load("schema = 1\n");
  // load resets first and the text holds no override, so the entry unbound above has its default
  // keys again.
  EXPECT_EQ(vim_key_pairs(VimScope::Sidebar), new_vim_table(VimScope::Sidebar).defaults);
}

TEST_F(VimKeyLines, TheReaderTakesOnlyWellFormedLines) {
  struct Case {
    std::string line;
    std::optional<VimKeyPair> undo;  // none: the line is ignored
  };
  const Case cases[] = {
      {"vimkey_file = Undo U", VimKeyPair{'U', kNoVimKey}},
      {"vimkey_file = Undo q  w", VimKeyPair{'q', 'w'}},
      {"vimkey_file = Undo\tSpace", VimKeyPair{' ', kNoVimKey}},
      {"vimkey_file = Undo none", VimKeyPair{}},
      {"vimkey_file = Undo ü", VimKeyPair{0xFC, kNoVimKey}},
      {"vimkey_file = Undo qw", std::nullopt},
      {"vimkey_file = Undo q w e", std::nullopt},
      {"vimkey_file = Undo", std::nullopt},
      {"vimkey_file = undo U", std::nullopt},
      {"vimkey_side = Undo U", std::nullopt},
      {"vimkey_files = Undo U", std::nullopt},
  };
  for (const Case& c : cases) {
    const ConfigFile file = parse_config(c.line + "\n");
    if (!c.undo) {
      // Ignored lines include "qw", which is one token of two characters, a third key, a missing
      // key, an entry in the wrong case and Undo under the sidebar key, whose table does not take
      // it.
      EXPECT_TRUE(file.vim_key_overrides.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(file.vim_key_overrides.size(), 1u) << c.line;
    // "none" yields an override with an empty pair, which is an explicit unbinding and not an
    // ignored line. The two UTF-8 bytes of ü become the single code point 0xFC.
    EXPECT_EQ(file.vim_key_overrides[0], (VimKeyOverride{VimScope::FileView, vim_entry(F::Undo), *c.undo})) << c.line;
  }
}

TEST_F(VimKeyLines, UndoOnGGFromTheFileStaysUnbound) {
  load("vimkey_file = Undo g g\n");
  // g g already belongs to JumpTop, which keeps it. Undo loses its own keys instead of sharing
  // them, and since that differs from its default it is written back as none.
  EXPECT_FALSE(file_vim_key(vim_entry(F::Undo)).bound());
  EXPECT_EQ(file_vim_key(vim_entry(F::JumpTop)), (VimKeyPair{'g', 'g'}));
  EXPECT_TRUE(format_config().ends_with("vimkey_file = Undo none\n"));
}

}  // namespace
}  // namespace quorin::store
