/*
 * Maps menu items to their built-in accelerator keys and back. Each kind has a table of its own
 * item identities; the files and background kinds also have a table of system labels, where one
 * key covers the wordings of several languages. Lookups by identity try the own items first and
 * the labels second, while the reverse lookup collects matches from both tables. All of it is
 * constant data with static storage, so the returned spans and views stay valid for the whole run
 * and no call needs a lock.
 */
#include "store/menus/menu_default_accels.h"

#include <array>

namespace quorin::store {
namespace {

// No key here occurs in kFilesLabels as well, so each key of the files menu defaults to one item.
// To keep that, a new entry needs a letter that neither table uses.
constexpr std::array kFilesAccels = {
    DefaultMenuAccel{kMenuSearchIdentity, U'/'}, DefaultMenuAccel{"rename", U'm'},
    DefaultMenuAccel{"batch_rename", U'b'},      DefaultMenuAccel{"tags", U't'},
    DefaultMenuAccel{"open_in_new_tab", U'n'},
};

// These keys do not overlap with kBackgroundLabels either, so a new entry has to be checked
// against both tables.
constexpr std::array kBackgroundAccels = {
    DefaultMenuAccel{kMenuSearchIdentity, U'/'}, DefaultMenuAccel{"tags_for_folder", U't'},
    DefaultMenuAccel{"sort_menu", U's'},         DefaultMenuAccel{"group_menu", U'g'},
    DefaultMenuAccel{"arrangement_menu", U'a'},
};

// Serves all three sidebar kinds. Two identities share U'n', so a reverse lookup of that key
// returns both. The search identity is not listed, so looking it up for a sidebar kind yields
// none.
constexpr std::array kSidebarAccels = {
    DefaultMenuAccel{"rename", U'm'},        DefaultMenuAccel{"delete", U'd'},  DefaultMenuAccel{"new_child", U'n'},
    DefaultMenuAccel{"new_subfolder", U'n'}, DefaultMenuAccel{"recolor", U'c'}, DefaultMenuAccel{"lock", U'l'},
};

// The labels the system gives an item in the languages it ships, with the
// key they default to.
struct LabelAccel {
  char32_t key;
  // Views one of the arrays below, which must keep static storage for the span to stay valid.
  std::span<const std::string_view> labels;
};

// The stated size of each label array must equal its number of labels: a larger one would leave
// empty views at the end, and those would match an empty label.
constexpr std::array<std::string_view, 5> kOpen = {"打开", "開啟", "Open", "Öffnen", "開く"};
// Labels are compared byte for byte, so both capitalisations have to be listed.
constexpr std::array<std::string_view, 6> kOpenWith = {"打开方式",  "開啟方式",   "Open with",
                                                       "Open With", "Öffnen mit", "プログラムから開く"};
constexpr std::array<std::string_view, 5> kCopy = {"复制", "複製", "Copy", "Kopieren", "コピー"};
constexpr std::array<std::string_view, 5> kCut = {"剪切", "剪下", "Cut", "Ausschneiden", "切り取り"};
// Contains all of kPaste plus the wordings that name the folder, so both menus give a plain paste
// item the same key.
constexpr std::array<std::string_view, 9> kPasteInto = {
    "粘贴",     "貼上",   "Paste",          "粘贴到此文件夹",         "Paste Into Folder",
    "Einfügen", "In Ordner einfügen", "貼り付け", "フォルダー内に貼り付け"};
constexpr std::array<std::string_view, 11> kDelete = {
    "移到废纸篓", "移到回收站",       "删除",    "刪除",           "Move to Trash", "Delete",
    "In den Papierkorb", "Löschen", "ごみ箱に入れる", "ごみ箱に移動", "削除"};
// Used by both label tables, as is kCopyPath, so an edit here changes the files and the background
// menu.
constexpr std::array<std::string_view, 9> kGetInfo = {"属性",          "內容",        "Properties",
                                                      "显示简介",      "Get Info",    "Eigenschaften",
                                                      "Informationen", "プロパティ", "情報を見る"};
constexpr std::array<std::string_view, 6> kCopyPath = {"拷贝路径",      "复制路径",       "複製路徑",
                                                       "Copy Path", "Pfad kopieren", "パスをコピー"};
constexpr std::array<std::string_view, 5> kCompress = {"压缩", "壓縮", "Compress", "Komprimieren", "圧縮"};
constexpr std::array<std::string_view, 5> kQuickLook = {"快速查看", "快速預覽", "Quick Look", "Übersicht",
                                                        "クイックルック"};
constexpr std::array<std::string_view, 5> kDuplicate = {"复制副本", "製作副本", "Duplicate", "Duplizieren",
                                                        "複製を作成"};
constexpr std::array<std::string_view, 5> kMakeAlias = {"制作替身", "製作替身", "Make Alias", "Alias erzeugen",
                                                        "エイリアスを作成"};
constexpr std::array<std::string_view, 4> kReveal = {"在 Finder 中显示", "Reveal in Finder", "Im Finder zeigen",
                                                     "Finder に表示"};

constexpr std::array<std::string_view, 5> kNewFolder = {"新建文件夹", "新增資料夾", "New Folder", "Neuer Ordner",
                                                        "新規フォルダー"};
constexpr std::array<std::string_view, 5> kPaste = {"粘贴", "貼上", "Paste", "Einfügen", "貼り付け"};
constexpr std::array<std::string_view, 3> kRefresh = {"刷新", "重新整理", "Refresh"};
constexpr std::array<std::string_view, 12> kOpenInBrowser = {
    "在 Finder 中打开",  "Open in Finder",         "在资源管理器中打开", "Open in Explorer",
    "在文件管理器中打开", "Open in File Manager",   "Im Finder öffnen",   "In Explorer öffnen",
    "Im Dateimanager öffnen", "Finder で開く", "エクスプローラーで開く", "ファイルマネージャーで開く"};
constexpr std::array<std::string_view, 5> kOpenInTerminal = {"在终端中打开", "在終端機中開啟", "Open in Terminal",
                                                             "Im Terminal öffnen", "ターミナルで開く"};

constexpr std::array kFilesLabels = {
    LabelAccel{U'o', kOpen},      LabelAccel{U'w', kOpenWith},  LabelAccel{U'c', kCopy},
    LabelAccel{U'x', kCut},       LabelAccel{U'v', kPasteInto}, LabelAccel{U'd', kDelete},
    LabelAccel{U'i', kGetInfo},   LabelAccel{U'p', kCopyPath},  LabelAccel{U'z', kCompress},
    LabelAccel{U'q', kQuickLook}, LabelAccel{U'u', kDuplicate}, LabelAccel{U'a', kMakeAlias},
    LabelAccel{U'f', kReveal},
};

// The same letter may mean something else in another kind: U'n' is the new folder item here but
// "open_in_new_tab" in the files menu.
constexpr std::array kBackgroundLabels = {
    LabelAccel{U'n', kNewFolder},     LabelAccel{U'v', kPaste},           LabelAccel{U'r', kRefresh},
    LabelAccel{U'f', kOpenInBrowser}, LabelAccel{U'e', kOpenInTerminal}, LabelAccel{U'i', kGetInfo},
    LabelAccel{U'p', kCopyPath},
};

std::span<const LabelAccel> label_table(MenuKind kind) {
  switch (kind) {
    case MenuKind::files: return kFilesLabels;
    case MenuKind::background: return kBackgroundLabels;
    // The sidebar kinds and none have no system labels; an empty span makes the loops over it do
    // nothing.
    default: return {};
  }
}

}  // namespace

// Without a default case, a compiler that warns about unhandled enumerators points here when a
// kind is added.
std::span<const DefaultMenuAccel> default_menu_accels(MenuKind kind) {
  switch (kind) {
    case MenuKind::files: return kFilesAccels;
    case MenuKind::background: return kBackgroundAccels;
    case MenuKind::sidebar_tag:
    case MenuKind::sidebar_layout:
    case MenuKind::sidebar_bookmark: return kSidebarAccels;
    case MenuKind::none: return {};
  }
  // Reached only by a value that is not an enumerator.
  return {};
}

// The first exact match wins. "Copy" gives U'c' for the files kind, but none for the background
// kind, whose table does not list it.
std::optional<char32_t> label_default_accel(MenuKind kind, std::string_view label) {
  for (const LabelAccel& entry : label_table(kind)) {
    for (std::string_view l : entry.labels) {
      if (l == label) return entry.key;
    }
  }
  return std::nullopt;
}

std::optional<char32_t> default_menu_accel(MenuKind kind, std::string_view identity) {
  for (const DefaultMenuAccel& entry : default_menu_accels(kind)) {
    if (entry.identity == identity) return entry.key;
  }
  // Reached when no own item matched: "rename" in the files menu is answered above with U'm',
  // while "Copy" falls through to here and gets U'c'.
  return label_default_accel(kind, identity);
}

// The inverse of default_menu_accel over the same tables. The vector is new, but its views point
// into the constant data.
std::vector<std::string_view> identities_defaulting_to(MenuKind kind, char32_t key) {
  std::vector<std::string_view> out;
  for (const DefaultMenuAccel& entry : default_menu_accels(kind)) {
    if (entry.key == key) out.push_back(entry.identity);
  }
  for (const LabelAccel& entry : label_table(kind)) {
    // Labels of every language go in, so U'v' for the background kind returns five identities for
    // a single item.
    if (entry.key == key) out.insert(out.end(), entry.labels.begin(), entry.labels.end());
  }
  return out;
}

}  // namespace quorin::store
