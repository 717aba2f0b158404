#pragma once

#include <filesystem>

namespace quorin::ops {

// Whether `inner` is `outer` or lies below it, compared component by
// component after lexical normalisation (so "/a/bc" is not below "/a/b").
bool path_within(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace quorin::ops
