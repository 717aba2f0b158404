#pragma once

#include <string>
#include <vector>

namespace quorin::platform {

// The user's preferred UI languages as raw locale tags, most preferred first:
// the colon-separated entries of LANGUAGE, then the locale that decides the
// message language (the first non-empty of LC_ALL, LC_MESSAGES, LANG). Empty
// entries are left out; the tags are not normalised.
std::vector<std::string> preferred_languages();

}  // namespace quorin::platform
