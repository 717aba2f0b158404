/*
 * Feeds a complete settings text through parse_config, apply_config_file and format_config and
 * expects the very same bytes back. The one text fixes line order, comments, blank lines and
 * number formats at once, so a change to the writer has to be matched in it. Afterwards the test
 * looks into the single models, since a text that comes back unchanged does not by itself prove
 * that the values were decoded. Paths and names with encoded separators show that a field cannot
 * spill into a line or field of its own.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/config/config_ini.h"
#include "store/config/path_lists.h"
#include "store/menus/menu_customization.h"
#include "store/openwith/open_with_pins.h"
#include "store/quickbar/quick_bar.h"
#include "store/recents/recent_folders.h"
#include "store/settings/columns_book.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

// A file with every run the writer knows, each with its comment, and paths
// whose line feeds and edge blanks are escaped.
constexpr std::string_view kEverySection = R"ini(# quorin 配置（自动生成）。可手动编辑；无法识别的行会被忽略。
schema = 1
theme = custom
theme_custom_active = 1
theme_follow_system = false
theme_light = light2
theme_dark = custom
theme_dark_custom = 1

# 自定义配色库（语义 token；hex 颜色，可手编辑）
custom_theme.0.name = Paper
custom_theme.bg_chrome = #101820
custom_theme.bg_content = #101820
custom_theme.bg_float = #101820
custom_theme.border = #101820
custom_theme.accent = #101820
custom_theme.folder_tint = #101820
custom_theme.text = #101820
custom_theme.text_2 = #101820
custom_theme.text_dim = #101820
custom_theme.danger = #101820
custom_theme.is_light = false
custom_theme.1.name = Night
custom_theme.1.bg_chrome = #20304080
custom_theme.1.bg_content = #20304080
custom_theme.1.bg_float = #20304080
custom_theme.1.border = #20304080
custom_theme.1.accent = #20304080
custom_theme.1.folder_tint = #20304080
custom_theme.1.text = #20304080
custom_theme.1.text_2 = #20304080
custom_theme.1.text_dim = #20304080
custom_theme.1.danger = #20304080
custom_theme.1.is_light = true
language = de
screen_scale.2560x1440@200 = 1.75
screen_scale.1920x1080@100 = 1.25
ui_scale = 1.75
visibility_mode = 1
show_hidden = true
hide_system_noise = true
hide_patterns = *.tmp;~*
hide_rule = re-show-under|^keep%7Cme%25$|/data/My%0AFiles
hide_rule = show-here|*.log|/var/log
hidden_storage = /media/usb%0Aauto_install_update = false
network_place = smb://nas/share%20
network_place = /net/b
zebra_stripes = false
group_keeps_tree = true
truncate_middle = false
flat_folder_icons = false
calc_folder_size = true
calc_size_ssd = true
calc_size_hdd = false
calc_size_removable = false
calc_size_network = false
menu_drag_lock = false
menu_accel = true
menu_accel_upper = true
menu_accel_case_sensitive = false
shell_ext_menu = true
shell_ext_resident = true
preview_plugins = true
plugin_suggest = true
preview_volume = 100
preview_muted = false
vim_mode = false
type_to_filter = true
single_click_open = false
blank_double_click_up = false
row_blank_bg_menu = true
nav_history_dedup = false
breadcrumb_current_only = false
sidebar_tree_follow = true
columns = size,-date,age,type,folders,files
columns_this_pc = -files,date,type,folders,size
frame_rate_mode = 0
frame_rate_custom = 60
show_fps = false
show_memory = false
preview_cache_level = 1
preview_gpu_custom_mb = 160
preview_text_custom_mb = 64
find_match_case = false
find_whole_word = false
find_use_regex = false
text_wrap = true
sidebar_expanded = false
view_ownership = 0
conflict_policy = 0
activity_retain = 2
toast_ttl = 1
activity_auto_close = true
mem_limit_notify = true
takeover_new_window = false
keep_running_on_close = false
quick_look_space = false
quick_look_prompted = false
seer_space = false
seer_prompted = false
everything_search = true
everything_global_scope = false
openwith_show_assoc = true
openwith_max_assoc = 5

# 「打开方式」子菜单里用户自己钉上去的程序（范围|显示名|程序路径）
openwith_pin = .txt|Text Editor|org.gnome.TextEditor.desktop
openwith_pin = *|Hex%7CView|/opt/hex view/bin/hexview
openwith_pin = .md|glow|/usr/local/bin/glow
search_mode = 0
tab_width_mode = 1
tab_overflow = 1
tab_width_migrated = true
tab_outline_alpha = 45
tab_outline_width = 1
pane_badge_style = 0
age_ramp = 0
age_style = 0
age_map = 0
age_chroma = 100
new_tab_view = 0
new_tab_position = 0
new_tab_dir = 0
new_tab_custom_dir = /home/u/start
focus_new_tab_on_open = false
folder_peek_style = 0
new_tab_icon_level = 1
drag_action_plain = confirm
drag_action_ctrl = copy
auto_check_update = true
auto_install_update = true
telemetry = basic

# 书签（收藏目录；bookmark_* 行描述文件夹结构，旧版本忽略后安全降级为平铺）
bookmark = /srv/a|b
bookmark = /home/u/Projects
bookmark = /home/u/Music
bookmark_folder = 1 - Work things
bookmark_folder = 2 1 Sub
bookmark_parent = 2 /srv/a|b
bookmark_parent = 1 /home/u/Projects
bookmark_name = /home/u/Projects|Code
bookmark_collapsed = 2

# 最近访问统计（衰减累积计数 + 最后访问时间，按得分排序显示）
recent = 7.2500 1700000500 /home/u/My Docs
recent = 3.5000 1700000000 /tmp/evil%0Aauto_install_update = false
recent = 1.0000 1600000000 / edge%20

# 右键菜单项顺序（menu_order_* 行；行序即显示序，无行 = 系统原序）
menu_order_files = open
menu_order_files = rename
menu_order_sidebar_bookmark = remove

# 右键菜单里点灭的项（menu_hidden_* 行；无行 = 全都出现）
menu_hidden_background = paste_shortcut
menu_hidden_sidebar_layout = Show "a%0Ab"

# 右键菜单加速键（menu_accel_* 行；<键>|<菜单项身份>，none = 显式无键）
menu_accel_files = r|rename
menu_accel_files = none|tags
menu_accel_sidebar_tag = [|Remove|tag

# 快捷栏（quickbar_* / favbar_root；行序即栏上顺序，旧版本忽略后丢弃）
quickbar_layout = split
quickbar_labels = text
quickbar_favorites = false
quickbar_tools_scale = 80
quickbar_item = action:CopyFiles
quickbar_item = sep
quickbar_item = spring
quickbar_item = cmd:c3
quickbar_item = bookmark:/home/u/Music%0A
quickbar_item = folder:2
favbar_root = 1

# 快捷键覆盖（仅列与默认不同者；none = 已解绑）
keybind.Refresh = F5
keybind.NewFolder = none
)ini";

using ConfigGolden = SettingsTest;

TEST_F(ConfigGolden, AFileWithEverySectionIsWrittenBackByteForByte) {
  // Set before the text is applied: the text gives 2560x1440@200 the scale 1.75, the same as its
  // ui_scale line, while 1920x1080@100 has 1.25.
  set_current_display(DisplayKey::of(2560, 1440, 200));
  apply_config_file(parse_config(kEverySection));
  // Entries have to keep their sequence, too: bookmarks, recents and menu rows come back in the
  // order they were read. A pipe in a path stays plain where the path is the rest of the line, as
  // in the bookmark /srv/a|b, and becomes %7C where another field follows, as in the pin name
  // Hex%7CView.
  EXPECT_EQ(format_config(), kEverySection);
  // Loading is not a change by the user, so nothing is left to save.
  EXPECT_FALSE(settings_dirty());

  // The values reached their models, and the escaped line feeds stayed
  // inside their fields.
  EXPECT_TRUE(auto_install_update());
  EXPECT_EQ(hidden_storage_list().at(0), "/media/usb\nauto_install_update = false");
  // A trailing blank is written as %20, so that it is not lost at the end of the line.
  EXPECT_EQ(network_places().at(0), "smb://nas/share ");
  ASSERT_EQ(recent_folders().size(), 3U);
  EXPECT_EQ(recent_folders()[1].path, "/tmp/evil\nauto_install_update = false");
  // Two numbers come before the path, and the rest of the line belongs to it: the inner blank is
  // plain and just the last one is encoded.
  EXPECT_EQ(recent_folders()[2].path, "/ edge ");
  ASSERT_EQ(open_with_pins().size(), 3U);
  // The scope * is held as nullopt, and %7C comes back as a pipe within the name.
  EXPECT_EQ(open_with_pins()[1], (OpenWithPin{std::nullopt, "Hex|View", "/opt/hex view/bin/hexview"}));
  // The line reads [|Remove|tag and is cut at the first pipe alone, so the one in the menu item's
  // identity needs no encoding. The key stands first in the text but second in MenuAccel.
  EXPECT_EQ(menu_customization().menus[2].accels.at(0), (MenuAccel{"Remove|tag", U'['}));
  EXPECT_EQ(quick_bar_settings().items.size(), 6U);
  EXPECT_EQ(quick_bar_settings().favbar_root, 1U);
  EXPECT_EQ(column_set_text(columns_book_read()->entries[kThisPcColumns]), "-files,date,type,folders,size");
}

}  // namespace
}  // namespace quorin::store
