/*
 * Builds the language list from the environment afresh on each call, copying every tag so the
 * result does not depend on later changes there.
 */
#include "platform/desktop/preferred_languages.h"

#include <cstdlib>
#include <string_view>

namespace quorin::platform {
namespace {

// Unset and empty variables look the same to the caller.
std::string_view env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::vector<std::string> preferred_languages() {
  std::vector<std::string> tags;
  std::string_view list = env_or_empty("LANGUAGE");
  while (!list.empty()) {
    std::size_t colon = list.find(':');
    // Without a colon the count is npos, which takes the rest; "de::fr" gives de and fr.
    std::string_view entry = list.substr(0, colon);
    if (!entry.empty()) tags.emplace_back(entry);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string_view locale = env_or_empty(name);
    if (!locale.empty()) {
      tags.emplace_back(locale);
      // Only the deciding locale counts: with LC_ALL=de_DE and LANG=en_US, just de_DE is added.
      break;
    }
  }
  return tags;
}

}  // namespace quorin::platform
