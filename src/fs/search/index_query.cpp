/*
 * Turns a search text into name patterns for the system's index and picks the folders to ask it
 * about. index_query_for chooses the splitter for the mode, then joins one clause per pattern with
 * "&&" into the diagnostic text. A regular expression takes neither branch, so it ends with no
 * patterns and no query. locate_glob rewrites a pattern for the locate tool, and index_scope thins
 * out the roots with path_at_or_below.
 */
#include "fs/search/index_query.h"

#include <algorithm>


namespace quorin::fs {

namespace {

constexpr std::size_t kMaxScopeFolders = 64;

bool has_quote_or_backslash(std::string_view text) { return text.find_first_of("\"\\") != std::string_view::npos; }

std::size_t char_count(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so two ideographs of 3
    // bytes each give 2.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string wrapped(std::string_view piece) { return "*" + std::string(piece) + "*"; }

std::vector<std::string_view> split_at(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(separators, start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    // Neighbouring separators enclose nothing and add no piece: "ab**cd" yields "ab" and "cd".
    if (stop > start) out.push_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

std::string spotlight_name_clause(std::string_view pattern) {
  return "kMDItemFSName == \"" + std::string(pattern) + "\"c";
}

std::vector<std::string> spotlight_word_clauses(std::string_view query) {
  std::vector<std::string> out;
  for (const std::string_view word : split_at(query, " \t\n\r\f\v")) {
    if (char_count(word) >= 2 && !has_quote_or_backslash(word)) out.push_back(wrapped(word));
  }
  return out;
}

std::vector<std::string> spotlight_piece_clauses(std::string_view query) {
  if (has_quote_or_backslash(query)) return {};
  std::string_view inner = query;
  if (inner.starts_with('*')) inner.remove_prefix(1);
  if (inner.ends_with('*')) inner.remove_suffix(1);
  // With stars only at its ends the text goes out as typed, so "*.txt" stays tied to the end of
  // the name. Otherwise it is cut into required pieces: "ab*cd" gives "*ab*" and "*cd*", which no
  // longer fixes their order and so matches more names.
  if (query.find('?') == std::string_view::npos && inner.find('*') == std::string_view::npos) {
    if (query.empty()) return {};
    return {std::string(query)};
  }
  std::vector<std::string> out;
  for (const std::string_view piece : split_at(query, "*?")) {
    if (char_count(piece) >= 2) out.push_back(wrapped(piece));
  }
  return out;
}

std::optional<IndexQuery> index_query_for(std::string_view query, SearchMode mode) {
  IndexQuery out;
  if (mode == SearchMode::Plain) out.patterns = spotlight_word_clauses(query);
  if (mode == SearchMode::Wildcard) out.patterns = spotlight_piece_clauses(query);
  if (out.patterns.empty()) return std::nullopt;
  for (const std::string& pattern : out.patterns) {
    if (!out.text.empty()) out.text += " && ";
    out.text += spotlight_name_clause(pattern);
  }
  return out;
}

std::string locate_glob(std::string_view pattern) {
  std::string out;
  bool wild = false;
  for (const char c : pattern) {
    if (c == '[') {
      out += "[[]";
    } else if (c == ']') {
      out += "[]]";
    } else {
      out.push_back(c);
    }
    wild = wild || c == '*' || c == '?' || c == '[' || c == ']';
  }
  // An escaped bracket already makes the pattern a glob, so it needs no further one.
  if (wild) return out;
  // A bracketed first ASCII character makes it a glob, which must match the
  // whole name.
  const auto at = std::find_if(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (at == out.end()) return out;
  const std::size_t i = static_cast<std::size_t>(at - out.begin());
  // "ab" becomes "[a]b". Bytes of a multi-byte character are passed over, since brackets around
  // one of them would split the character.
  return out.substr(0, i) + "[" + out[i] + "]" + out.substr(i + 1);
}

bool path_at_or_below(std::string_view path, std::string_view folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
  // The general test below would want a slash at index 1, which "/a" does not have.
  if (folder == "/") return path.starts_with('/');
  if (!path.starts_with(folder)) return false;
  return path.size() == folder.size() || path[folder.size()] == '/';
}

std::vector<std::string> index_scope(const std::vector<std::string>& roots) {
  std::vector<std::string> scope;
  for (const std::string& root : roots) {
    if (scope.size() >= kMaxScopeFolders) break;
    if (std::ranges::any_of(scope, [&](const std::string& s) { return path_at_or_below(root, s); })) continue;
    // A later parent replaces the folders it covers: "/a/b", "/c", "/a" ends as "/c", "/a".
    // Duplicates were already dropped by the check above.
    std::erase_if(scope, [&](const std::string& s) { return path_at_or_below(s, root); });
    scope.push_back(root);
  }
  return scope;
}

}  // namespace quorin::fs
