#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Workbooks built in memory for the spreadsheet tests: zips of named parts,
// xlsx parts around given sheet data, and the records of binary workbooks.
namespace quorin::preview::fixtures {

using Members = std::vector<std::pair<std::string, std::string>>;

// A zip of the members, in order (deflated).
std::string zip_bytes(const Members& members);

// A workbook of the given (name, <sheetData> body) sheets, with shared
// strings and styles parts when given.
Members xlsx_members(const std::vector<std::pair<std::string, std::string>>& sheets, const std::string& shared = "",
                     const std::string& styles = "");

// One binary workbook record: type and size as 7-bit groups, then the data.
std::string record(std::uint32_t type, const std::string& data);

template <typename T>
std::string le(T value) {
  std::string out(sizeof(T), '\0');
  std::memcpy(out.data(), &value, sizeof(T));
  return out;
}

// A character count and the UTF-16LE units of an ASCII text.
std::string wide(std::string_view ascii);

// The column and style fields that start every cell record.
std::string cell(std::uint32_t col, std::uint32_t style);

}  // namespace quorin::preview::fixtures
