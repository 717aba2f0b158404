#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "preview/sheets/sheet_cell_text.h"

// What the Office Open XML workbooks (xlsx and the binary xlsb) share: part
// relationships, number formats that make a number a date or a duration,
// and error texts.
namespace quorin::preview {

enum class NumberStyle : std::uint8_t { Plain, DateTime, Duration };

// The style of a built-in number format id.
NumberStyle builtin_style(std::uint64_t id);
// A custom number format shows a date or time when it has a date or time
// letter outside quoted text, escapes and bracketed colours; an elapsed
// [h], [m] or [s] makes it a duration.
NumberStyle custom_style(std::string_view code);

// A number cell as its style shows it; a workbook of the 1904 date system
// has its dates moved to the 1900 system.
CellValue styled_number(double number, NumberStyle style, bool date1904);

CellError error_from_text(std::string_view text);

// Relationship ids of a workbook's .rels part → member names in the zip.
using Relationships = std::map<std::string, std::string, std::less<>>;
Relationships read_relationships(const pugi::xml_document& rels);

}  // namespace quorin::preview
