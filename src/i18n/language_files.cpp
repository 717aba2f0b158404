/*
 * Gathers the language files of a folder into one LanguageFiles value, then installs the parts
 * that hold something. Each path goes through reading, UTF-8 checking, parsing and applying in
 * read_one_file, where the file stem decides between a built-in override and a new pack. A failing
 * file leaves a warning and the loop goes on to the next. Only load_language_files touches the log
 * and the process-wide slots.
 */
#include "i18n/language_files.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "base/log.h"
#include "base/bounded_file.h"
#include "base/utf8.h"
#include "i18n/builtin_tables.h"
#include "i18n/language_file_apply.h"
#include "i18n/language_file_parse.h"
#include "i18n/language_slots.h"
#include "i18n/locales_dir.h"

namespace quorin::i18n {
namespace {

namespace stdfs = std::filesystem;

// A position here is also the index into LanguageFiles::overrides and the number of the built-in
// language, so the three orders must agree.
constexpr std::array<std::string_view, kBuiltinLanguageCount> kBuiltinCodes = {"en", "de", "ja", "zh"};
constexpr std::size_t kMaxTagBytes = 35;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The "*.toml" entries of the folder, sorted by the bytes of their names. The
// kind of entry is not looked at: a folder named x.toml fails when read.
std::vector<stdfs::path> toml_paths(const stdfs::path& folder) {
  std::vector<stdfs::path> paths;
  // The error-code forms keep a missing folder or a failed step from throwing; the loop then ends
  // with the paths found so far.
  std::error_code ec;
  stdfs::directory_iterator it(folder, ec);
  for (; !ec && it != stdfs::directory_iterator(); it.increment(ec)) {
    if (it->path().extension() == ".toml") paths.push_back(it->path());
  }
  // Directory order is unspecified. Sorting fixes the pack numbers from run to run, and with them
  // which files fall beyond the limit.
  std::ranges::sort(paths, {}, [](const stdfs::path& p) { return p.native(); });
  return paths;
}

// The match is exact in case, so "EN.toml" does not override English but becomes a custom language
// tagged "EN".
std::optional<std::size_t> builtin_index(std::string_view stem) {
  auto it = std::ranges::find(kBuiltinCodes, stem);
  if (it == kBuiltinCodes.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kBuiltinCodes.begin());
}

bool is_tag_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Why a file stem cannot name a custom language, or none when it can.
std::optional<std::string_view> tag_problem(std::string_view tag) {
  if (tag.empty()) return "空";
  if (tag.size() > kMaxTagBytes) return "太长，BCP-47 语言标签不会超过 35 字符";
  if (!std::ranges::all_of(tag, is_tag_char)) return "只允许 ASCII 字母 / 数字 / 连字符 / 下划线";
  return std::nullopt;
}

void add_pack(LanguageFiles& files, const std::string& tag, const std::vector<LanguageEntry>& entries,
              const std::string& shown) {
  // Tested first, so a file beyond the limit gets this one warning whatever else is wrong with it.
  if (files.packs.size() >= kMaxLanguagePacks) {
    files.warnings.push_back(fmt::format("[i18n] 自定义语言已达上限 {} 门，忽略 {}", kMaxLanguagePacks, shown));
    return;
  }
  if (auto problem = tag_problem(tag)) {
    files.warnings.push_back(fmt::format("[i18n] 跳过 {}：文件名不能当语言标签（{}）", shown, *problem));
    return;
  }
  LanguageTable table;
  const std::size_t matched = apply_language_file(table, entries);
  // The two name keys are not counted, so a file that sets nothing else is not registered.
  if (matched == 0) {
    files.warnings.push_back(
        fmt::format("[i18n] 跳过 {}：没有一条 key 认得出来（key 名要与导出的模板一致）", shown));
    return;
  }
  // Both names are copied out before the table is moved into the pack. A missing own name becomes
  // the tag, while a missing English name stays absent.
  std::string own_name = table.own_name.value_or(tag);
  std::optional<std::string> english_name = table.english_name;
  files.warnings.push_back(
      fmt::format("[i18n] 已注册自定义语言 `{}`（{}）：{} 条生效，来自 {}", tag, own_name, matched, shown));
  files.packs.push_back(LanguagePack{std::move(table), tag, std::move(own_name), std::move(english_name)});
}

void read_one_file(LanguageFiles& files, const stdfs::path& path) {
  const std::string stem = path.stem().native();
  // Exported templates such as "ko.template.toml" have the stem "ko.template" and are passed over
  // without a warning until renamed.
  if (!base::is_valid_utf8(stem) || stem.ends_with(".template")) return;
  const std::string shown = path.string();

  const auto text = base::read_bounded_file(path, base::FileKind::LanguageFile);
  if (!text || !base::is_valid_utf8(*text)) {
    files.warnings.push_back(fmt::format("[i18n] 语言文件读不了：{}", shown));
    return;
  }
  std::string_view content = *text;
  // Left in place, the mark would stand in front of the first line's "#" or key.
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  auto entries = parse_language_file(content);
  if (!entries) {
    files.warnings.push_back(fmt::format("[i18n] 语言文件 {} 有语法错，整份忽略——{}", shown, entries.error()));
    return;
  }

  if (auto index = builtin_index(stem)) {
    const std::size_t matched = apply_language_file(files.overrides[*index], *entries);
    // One matching file is enough to have all four tables installed; those no file filled stay
    // empty.
    if (matched > 0) files.overrides_present = true;
    files.warnings.push_back(fmt::format("[i18n] 已加载 {} 的覆盖 {}：{} 条生效", stem, shown, matched));
    return;
  }
  add_pack(files, stem, *entries, shown);
}

}  // namespace

LanguageFiles read_language_files(const std::optional<stdfs::path>& folder) {
  LanguageFiles files;
  // Sized up front because read_one_file indexes by built-in number, whichever files exist.
  files.overrides.resize(kBuiltinLanguageCount);
  if (!folder) return files;
  for (const stdfs::path& path : toml_paths(*folder)) read_one_file(files, path);
  return files;
}

void load_language_files(const std::optional<stdfs::path>& app_data_dir) {
  LanguageFiles files = read_language_files(locales_dir(app_data_dir));
  for (const std::string& warning : files.warnings) base::log_warn(warning);
  if (!files.packs.empty()) install_language_packs(std::move(files.packs));
  if (files.overrides_present) install_language_overrides(std::move(files.overrides));
}

}  // namespace quorin::i18n
