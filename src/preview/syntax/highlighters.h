#pragma once

#include <cstdint>
#include <string_view>

#include "preview/syntax/span.h"

namespace quorin::preview {

// One highlighter per syntax: each colours one line (without its line
// terminator) starting in `state`, appends its spans in byte offsets of the
// line, and returns the state the line ends in. Only Xml and Markdown carry
// a state from line to line; the others always return 0.
std::uint8_t highlight_json(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_xml(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_csv(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_tsv(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_ini(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_toml(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_yaml(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_markdown(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_log(std::string_view line, std::uint8_t state, SpanList& out);
std::uint8_t highlight_diff(std::string_view line, std::uint8_t state, SpanList& out);

}  // namespace quorin::preview
