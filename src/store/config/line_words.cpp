/*
 * Splits store lines into words or into two parts without copying, so each result is a view that
 * depends on the caller's text staying alive.
 */
#include "store/config/line_words.h"

namespace quorin::store {

std::vector<std::string_view> line_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    // Trailing white space leaves a final round with i equal to start, which must not add an empty
    // word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

SplitOnce split_once(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {.head = text, .rest = std::nullopt};
  // A separator at the very end gives an empty `rest`, which differs from the std::nullopt of a
  // text without one.
  return {.head = text.substr(0, at), .rest = text.substr(at + 1)};
}

SplitOnce split_at_blank(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Takes out just one blank: "a  b" with two gives head "a" and rest " b".
    if (is_blank(text[at])) return {.head = text.substr(0, at), .rest = text.substr(at + 1)};
  }
  return {.head = text, .rest = std::nullopt};
}

}  // namespace quorin::store
