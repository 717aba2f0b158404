/*
 * Recognises menu items by meaning, across languages and decorations. normalise_menu_label reduces
 * a label to its bare text, label_identity looks that up in the fixed tables, and
 * shell_verb_identity does the same for verbs. is_same_menu_item combines them: verb first, then
 * label identity, then plain text against a second list. All tables are constant and the functions
 * share no other state.
 */
#include "ui/overlays/menus/menu_label_identity.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorin::ui {
namespace {

using enum MenuLabelIdentity;

// Spans let label arrays of different lengths sit in one table; they view constants with static
// storage, so they stay valid.
struct IdentityLabels {
  MenuLabelIdentity identity;
  std::span<const std::string_view> labels;
};

// Names in these arrays are compared with an already normalised label, so they must be written
// without ellipsis, mnemonic marks or outer blanks, or they would never match.
constexpr std::array<std::string_view, 6> kOpen = {"打开", "開啟", "开启", "Open", "Öffnen", "開く"};
constexpr std::array<std::string_view, 6> kOpenWith = {"打开方式",   "開啟方式",   "开启方式",
                                                       "Open with", "Öffnen mit", "プログラムから開く"};
constexpr std::array<std::string_view, 5> kCopy = {"复制", "複製", "Copy", "Kopieren", "コピー"};
constexpr std::array<std::string_view, 5> kCut = {"剪切", "剪下", "Cut", "Ausschneiden", "切り取り"};
constexpr std::array<std::string_view, 5> kPaste = {"粘贴", "貼上", "Paste", "Einfügen", "貼り付け"};
constexpr std::array<std::string_view, 9> kCopyPath = {"复制为路径", "复制文件地址", "複製路徑",
                                                       "複製檔案地址", "Copy as path", "Copy path",
                                                       "拷贝路径",   "Pfad kopieren", "パスをコピー"};
constexpr std::array<std::string_view, 5> kDelete = {"删除", "刪除", "Delete", "Löschen", "削除"};
constexpr std::array<std::string_view, 5> kRename = {"重命名", "重新命名", "Rename", "Umbenennen", "名前の変更"};
constexpr std::array<std::string_view, 6> kProperties = {"属性",       "內容",          "属性和信息",
                                                         "Properties", "Eigenschaften", "プロパティ"};
constexpr std::array<std::string_view, 6> kNewFolder = {"新建文件夹", "新增資料夾", "新建文件夾",
                                                        "New folder", "Neuer Ordner", "新規フォルダー"};
constexpr std::array<std::string_view, 5> kExplorer = {"在资源管理器中打开", "在文件资源管理器中打开",
                                                       "在檔案總管中開啟", "Open in Explorer",
                                                       "Open in File Explorer"};
constexpr std::array<std::string_view, 4> kTerminalIdentities = {"在终端中打开", "在終端機中開啟", "Open in Terminal",
                                                       "Open in Windows Terminal"};

constexpr std::array<IdentityLabels, 12> kIdentities = {{
    {open, kOpen},
    {open_with, kOpenWith},
    {copy, kCopy},
    {cut, kCut},
    {paste, kPaste},
    {copy_path, kCopyPath},
    {delete_, kDelete},
    {rename, kRename},
    {properties, kProperties},
    {new_folder, kNewFolder},
    {explorer, kExplorer},
    {terminal, kTerminalIdentities},
}};

constexpr std::array<std::pair<std::string_view, MenuLabelIdentity>, 6> kVerbs = {{
    {"open", open},
    {"copy", copy},
    {"cut", cut},
    {"delete", delete_},
    {"properties", properties},
    {"copyaspath", copy_path},
}};

// All of these are ASCII, so trimming byte by byte cannot split a UTF-8 sequence.
constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kFullWidthOpen = "（";
constexpr std::string_view kFullWidthClose = "）";

std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  // A label of blanks alone, or an empty one, becomes an empty view.
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// Removes one trailing "..." or "…"; whether it did.
bool drop_ellipsis(std::string_view& s) {
  if (s.ends_with("...")) {
    s.remove_suffix(3);
    return true;
  }
  if (s.ends_with(kEllipsis)) {
    s.remove_suffix(kEllipsis.size());
    return true;
  }
  return false;
}

// The byte length of the UTF-8 sequence that ends at `end` (one when the
// bytes before it are not a sequence).
std::size_t last_char_size(std::string_view s) {
  // Steps back over continuation bytes (10xxxxxx), four bytes at most. For é, stored as C3 A9, A9
  // is a continuation and C3 is not, so the result is 2.
  std::size_t n = 1;
  while (n < s.size() && n < 4 && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0U) == 0x80U) ++n;
  return n;
}

// Drops a trailing mnemonic group: an opening bracket, '&', one character
// and a closing bracket, in ASCII or full-width brackets.
std::string_view drop_mnemonic_group(std::string_view s) {
  // Works on a copy so that each failed check can return the label whole. "Open(&O)" shrinks to
  // "Open(&O", "Open(&" and "Open(", and then returns "Open".
  std::string_view rest = s;
  std::string_view close;
  if (rest.ends_with(')')) {
    close = ")";
  } else if (rest.ends_with(kFullWidthClose)) {
    close = kFullWidthClose;
  } else {
    return s;
  }
  rest.remove_suffix(close.size());
  // last_char_size returns at least 1 even for an empty view, so removing that many bytes needs
  // this check first.
  if (rest.empty()) return s;
  rest.remove_suffix(last_char_size(rest));
  if (!rest.ends_with('&')) return s;
  rest.remove_suffix(1);
  // The opening bracket is tested apart from the closing one, so a mixed pair of ASCII and
  // full-width brackets is dropped too.
  if (rest.ends_with('(')) return rest.substr(0, rest.size() - 1);
  if (rest.ends_with(kFullWidthOpen)) return rest.substr(0, rest.size() - kFullWidthOpen.size());
  return s;
}

// Reads left to right and consumes "&&" as a pair: "&Open" gives "Open", "R&&D" gives "R&D", and a
// single '&' at the end vanishes.
std::string drop_mnemonic_marks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out.push_back(s[i]);
    } else if (i + 1 < s.size() && s[i + 1] == '&') {
      out.push_back('&');
      ++i;
    }
  }
  return out;
}

// Bytes outside A-Z are compared exactly, so "OPEN" equals "Open" but "öffnen" does not equal
// "Öffnen".
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

std::string normalise_menu_label(std::string_view label) {
  // The tab part goes first because the ellipsis and mnemonic checks look only at the end of the
  // text. Without a tab, find returns npos and substr keeps everything.
  std::string_view s = label.substr(0, label.find('\t'));
  s = trim(s);
  // An ellipsis after the mnemonic group, as in "Open(&O)...", has to go before the group can be
  // found at the end.
  if (drop_ellipsis(s)) s = trim(s);
  s = drop_mnemonic_group(s);
  // Must follow the group removal: stripping '&' first would turn "(&O)" into "(O)", which would
  // then stay. The string is a named local because s views it until the return copies it.
  const std::string unmarked = drop_mnemonic_marks(s);
  s = trim(unmarked);
  while (drop_ellipsis(s)) s = trim(s);
  return std::string(s);
}

std::optional<MenuLabelIdentity> label_identity(std::string_view label) {
  // For example "Cu&t" followed by a tab and "Ctrl+X" becomes "Cut" and yields cut.
  const std::string normalised = normalise_menu_label(label);
  for (const IdentityLabels& entry : kIdentities) {
    for (std::string_view name : entry.labels) {
      if (equal_ignoring_ascii_case(normalised, name)) return entry.identity;
    }
  }
  return std::nullopt;
}

std::optional<MenuLabelIdentity> shell_verb_identity(std::string_view verb) {
  const std::string_view trimmed = trim(verb);
  for (const auto& [name, identity] : kVerbs) {
    if (equal_ignoring_ascii_case(trimmed, name)) return identity;
  }
  return std::nullopt;
}

// Unlike label_identity, this comparison is case-sensitive. Entries are normalised on each call,
// so callers may pass them with their decorations.
bool label_in_list(std::span<const std::string> list, std::string_view label) {
  const std::string normalised = normalise_menu_label(label);
  if (normalised.empty()) return false;
  return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
    return !entry.empty() && normalise_menu_label(entry) == normalised;
  });
}

bool is_same_menu_item(std::span<const std::string> by_identity, std::span<const std::string> by_text,
                       std::optional<std::string_view> verb, std::string_view label) {
  std::optional<MenuLabelIdentity> identity = verb ? shell_verb_identity(*verb) : std::nullopt;
  // A missing or unknown verb falls back to the label, so a recognised verb takes precedence over
  // what the label says.
  if (!identity) identity = label_identity(label);
  if (identity && std::any_of(by_identity.begin(), by_identity.end(), [&](const std::string& other) {
        // Entries of by_identity are labels themselves: "Copy" in the list matches an item
        // labelled "Kopieren". An unrecognised entry gives nullopt, which cannot equal the
        // identity known to be set here.
        return label_identity(other) == identity;
      })) {
    return true;
  }
  // Also reached when an identity was found but is not listed, so a text entry can still match.
  return label_in_list(by_text, label);
}

}  // namespace quorin::ui
