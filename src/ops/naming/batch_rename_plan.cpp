#include "ops/naming/batch_rename_plan.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <re2/re2.h>

#include "base/pool_assist.h"
#include "base/text.h"
#include "base/worker_pool.h"
#include "base/utf8.h"
#include "fs/locations/path_utils.h"
#include "ops/naming/name_case.h"
#include "ops/naming/sibling_name.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

std::string join(const std::string& parent, const std::string& name) {
  return parent.empty() || parent.back() == '/' ? parent + name : parent + "/" + name;
}

// The key two names of one folder share when the volume takes them for
// the same name.
std::string name_key(const std::string& parent, const std::string& name, bool case_sensitive) {
  return join(parent, case_sensitive ? name : base::ascii_lower(name));
}

// Hashes std::string and std::string_view alike, so sets and maps of
// strings are asked with views and no key is copied to ask.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using NameSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// The names in a folder, or nothing when it can't be read whole.
std::optional<NameSet> folder_names(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  NameSet names;
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) names.emplace(entry->d_name);
  const bool complete = errno == 0;
  ::closedir(dir);
  if (!complete) return std::nullopt;
  return names;
}

constexpr std::size_t kRowBlock = 512;
constexpr std::size_t kRowHelpers = 7;

// A row's new name and whether it may be used, clashes aside.
void plan_row(BatchRenameRow& row, const RE2& re, const std::string& rewrite) {
  if (row.override_name) {
    row.new_name = *row.override_name;
  } else {
    row.new_name = row.old_name;
    RE2::GlobalReplace(&row.new_name, re, rewrite);
  }
  if (row.new_name == row.old_name) {
    row.result = BatchRowResult::none;
  } else if (!fs::is_valid_file_name(row.new_name)) {
    row.result = BatchRowResult::invalid;
  } else {
    row.result = BatchRowResult::rename;
  }
}

}  // namespace

BatchRenameProbe disk_probe() {
  // Every keystroke checks each row's new name: one reading of each folder
  // answers them all, where a status call per row took longer than a frame
  // for a few thousand rows. A folder that can't be read, or that takes
  // names without regard to letter case, is asked name by name.
  using Names = std::optional<NameSet>;
  auto listings = std::make_shared<std::unordered_map<std::string, Names, TextHash, std::equal_to<>>>();
  return BatchRenameProbe{.case_sensitive = folder_case_sensitive,
                          .exists = [listings](const std::string& path) {
                            const std::size_t slash = path.rfind('/');
                            if (slash == std::string::npos) return path_exists(path);
                            const std::string_view parent =
                                slash == 0 ? std::string_view("/") : std::string_view(path).substr(0, slash);
                            auto it = listings->find(parent);
                            if (it == listings->end()) {
                              const std::string folder(parent);
                              Names names;
                              if (folder_case_sensitive(folder)) names = folder_names(folder);
                              it = listings->emplace(folder, std::move(names)).first;
                            }
                            if (!it->second) return path_exists(path);
                            return it->second->contains(std::string_view(path).substr(slash + 1));
                          }};
}

std::string engine_rewrite(std::string_view replacement, int groups) {
  std::string out;
  out.reserve(replacement.size());
  const auto reference = [&](int n) {
    if (n <= groups && n <= 9) {
      out += '\\';
      out += static_cast<char>('0' + n);
    }
  };
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    if (c == '\\') {
      out += "\\\\";
      continue;
    }
    if (c != '$' || i + 1 == replacement.size()) {
      out += c;
      continue;
    }
    const char next = replacement[i + 1];
    if (next == '$') {
      out += '$';
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(next)) != 0) {
      std::size_t end = i + 1;
      while (end < replacement.size() && std::isdigit(static_cast<unsigned char>(replacement[end])) != 0) ++end;
      reference(std::stoi(std::string(replacement.substr(i + 1, std::min<std::size_t>(end - i - 1, 4)))));
      i = end - 1;
    } else if (next == '{') {
      const std::size_t close = replacement.find('}', i + 2);
      const std::string_view digits =
          close == std::string_view::npos ? std::string_view{} : replacement.substr(i + 2, close - i - 2);
      const bool numeric = !digits.empty() && digits.size() <= 4 &&
                           std::ranges::all_of(digits, [](char d) { return std::isdigit(static_cast<unsigned char>(d)) != 0; });
      if (!numeric) {
        out += c;
        continue;
      }
      reference(std::stoi(std::string(digits)));
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<BatchRenameRow> batch_rows_for(const std::vector<std::string>& paths) {
  std::vector<BatchRenameRow> rows;
  rows.reserve(paths.size());
  for (const std::string& path : paths) {
    const sfs::path p(path);
    std::string name = p.filename().string();
    if (name.empty() || !base::is_valid_utf8(name)) continue;
    BatchRenameRow row;
    row.path = path;
    row.parent = p.parent_path().string();
    row.old_name = std::move(name);
    rows.push_back(std::move(row));
  }
  return rows;
}

BatchRenameCounts compute_batch_rename(std::vector<BatchRenameRow>& rows, std::string_view pattern,
                                       std::string_view replacement, const BatchRenameProbe& probe) {
  BatchRenameCounts counts;
  counts.total = rows.size();
  RE2::Options options;
  options.set_log_errors(false);
  const RE2 re(re2::StringPiece(pattern.data(), pattern.size()), options);
  if (!re.ok()) {
    counts.pattern_error = true;
    for (BatchRenameRow& row : rows) {
      row.new_name = row.old_name;
      row.result = BatchRowResult::none;
    }
    return counts;
  }
  const std::string rewrite = engine_rewrite(replacement, re.NumberOfCapturingGroups());

  // Folders are few: their letter-case answer is asked once, before the
  // rows are spread over threads.
  std::unordered_map<std::string, bool> sensitive_by_folder;
  for (const BatchRenameRow& row : rows) {
    auto [it, added] = sensitive_by_folder.try_emplace(row.parent, true);
    if (added) it->second = probe.case_sensitive(row.parent);
  }
  const auto sensitive = [&](const std::string& folder) { return sensitive_by_folder.at(folder); };

  // The replacement runs once per row at every keystroke: thousands of rows
  // take longer than a frame on one thread, so idle pool threads help. Each
  // row is written by one thread only. Each block matches with its own
  // copy of the pattern: one engine shared by all threads has them queue on
  // its cache's lock at every match.
  std::vector<std::string> keys(rows.size());
  std::vector<std::string> old_keys(rows.size());
  base::run_with_pool_help(base::general_pool(), kRowHelpers, rows.size(), kRowBlock,
                           [&](std::size_t begin, std::size_t end) {
                             // Rows few enough for one block run here alone, on the engine made above.
                             std::optional<RE2> own;
                             if (end - begin < rows.size()) own.emplace(re.pattern(), options);
                             const RE2& block_re = own ? *own : re;
                             for (std::size_t i = begin; i < end; ++i) {
                               BatchRenameRow& row = rows[i];
                               const bool exact = sensitive(row.parent);
                               plan_row(row, block_re, rewrite);
                               if (row.ok()) keys[i] = name_key(row.parent, row.new_name, exact);
                               old_keys[i] = name_key(row.parent, row.old_name, exact);
                             }
                           });
  // Both tables look at the keys above, which outlive them.
  std::unordered_map<std::string_view, std::size_t> sharing;  // target key → rows aiming at it
  sharing.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].ok()) ++sharing[keys[i]];
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].ok() && sharing.find(keys[i])->second > 1) rows[i].result = BatchRowResult::conflict;
  }

  // A name taken on disk is freed only by a row that really moves away, and
  // a row marked as a clash stays where it is: repeat until nothing changes.
  std::unordered_map<std::string_view, std::size_t> leaving;  // old-name key → row
  leaving.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) leaving.emplace(old_keys[i], i);
  std::vector<char> on_disk(rows.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].ok()) continue;
    // Where names are told apart by case, the target's key is its path.
    const bool exact = sensitive(rows[i].parent);
    on_disk[i] = probe.exists(exact ? keys[i] : join(rows[i].parent, rows[i].new_name)) ? 1 : 0;
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].ok() || on_disk[i] == 0) continue;
      const auto owner = leaving.find(keys[i]);
      const bool freed = owner != leaving.end() && owner->second != i && rows[owner->second].ok();
      // The row's own old name under other letter case is the item itself.
      const bool itself = owner != leaving.end() && owner->second == i;
      if (!freed && !itself) {
        rows[i].result = BatchRowResult::conflict;
        changed = true;
      }
    }
  }
  for (const BatchRenameRow& row : rows) {
    if (row.result == BatchRowResult::conflict) ++counts.conflicts;
    if (row.ok()) ++counts.changed;
  }
  return counts;
}

}  // namespace quorin::ops
