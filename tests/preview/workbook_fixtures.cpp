/*
 * Builds workbook files in memory for the preview tests. For xlsx, xlsx_members makes the XML
 * parts and zip_bytes packs them into one archive; for binary workbooks, record wraps a payload
 * that wide, cell and le put together. Names and XML fragments are inserted as given, so callers
 * must pass text that is already valid XML.
 */
#include "workbook_fixtures.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>

namespace quorin::preview::fixtures {

std::string zip_bytes(const Members& members) {
  // libarchive writes into this fixed buffer, so it is sized up front for uncompressed data plus
  // headers: 64 KiB, and for each member its name, its data and 256 bytes.
  std::size_t room = 1 << 16;
  for (const auto& member : members) room += member.second.size() + member.first.size() + 256;
  std::string out(room, '\0');
  std::size_t used = 0;
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  archive_write_open_memory(zip, out.data(), out.size(), &used);
  for (const auto& [name, data] : members) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_write_header(zip, entry);
    archive_write_data(zip, data.data(), data.size());
    archive_entry_free(entry);
  }
  // Closing writes the zip's central directory and brings used up to date, so the resize has to
  // come after it.
  archive_write_close(zip);
  archive_write_free(zip);
  out.resize(used);
  return out;
}

Members xlsx_members(const std::vector<std::pair<std::string, std::string>>& sheets, const std::string& shared,
                     const std::string& styles) {
  std::string workbook = R"(<?xml version="1.0"?><workbook xmlns:r="urn:r"><sheets>)";
  std::string rels = "<Relationships>";
  Members members;
  // The number i + 1 ties three places together: the r:id in the workbook, the relationship Id and
  // the part's file name.
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    workbook += fmt::format(R"(<sheet name="{}" sheetId="{}" r:id="rId{}"/>)", sheets[i].first, i + 1, i + 1);
    rels += fmt::format(R"(<Relationship Id="rId{}" Target="worksheets/sheet{}.xml"/>)", i + 1, i + 1);
    members.emplace_back(fmt::format("xl/worksheets/sheet{}.xml", i + 1),
                         "<worksheet><sheetData>" + sheets[i].second + "</sheetData></worksheet>");
  }
  members.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
  members.emplace_back("xl/_rels/workbook.xml.rels", rels + "</Relationships>");
  if (!shared.empty()) members.emplace_back("xl/sharedStrings.xml", "<sst>" + shared + "</sst>");
  if (!styles.empty()) members.emplace_back("xl/styles.xml", "<styleSheet>" + styles + "</styleSheet>");
  return members;
}

std::string record(std::uint32_t type, const std::string& data) {
  std::string out;
  const auto varint = [&](std::uint32_t value) {
    // The low seven bits go first, and the high bit marks that more follow: 156 becomes 0x9C 0x01.
    // Testing at the end gives zero its one byte.
    do {
      const auto low = static_cast<char>(value & 0x7F);
      value >>= 7;
      out.push_back(static_cast<char>(low | (value != 0 ? 0x80 : 0)));
    } while (value != 0);
  };
  varint(type);
  varint(static_cast<std::uint32_t>(data.size()));
  return out + data;
}

std::string wide(std::string_view ascii) {
  // The prefix counts characters, not bytes: "ab" gives a count of 2 and then four bytes.
  std::string out = le<std::uint32_t>(static_cast<std::uint32_t>(ascii.size()));
  for (const char c : ascii) out += std::string{c, '\0'};
  return out;
}

std::string cell(std::uint32_t col, std::uint32_t style) { return le(col) + le(style); }

}  // namespace quorin::preview::fixtures
