/*
 * Builds the preview of one OpenDocument table from a parsed tree of content.xml. read_ods_sheet
 * collects the tables and their names, picks one and gives build_sheet_preview a walk over it.
 * walk_rows turns rows and cells into positions with repeat counts, and cell_value turns each
 * cell's attributes and paragraphs into a typed value. The table nodes are handles into the parsed
 * document, which therefore has to outlive the walks.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "preview/sheet_formats.h"
#include "preview/sheet_grid.h"
#include "preview/sheet_xml.h"

namespace quorin::preview {

namespace {

constexpr std::string_view kContentPart = "content.xml";
// A single run of "text:s" spaces is kept to this many.
constexpr std::uint64_t kMaxSpaceRun = 256;

// from_chars leaves the count at 1 when the text has no leading digits or the number overflows, so
// a missing attribute means once.
std::uint64_t repeat_count(const pugi::xml_node& node, std::string_view attribute) {
  const std::string_view text = xml::attribute(node, attribute).value();
  std::uint64_t count = 1;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

// The text of a paragraph: its characters with "text:s" spaces, tabs and
// line breaks spelled out.
void append_paragraph(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      out += c.value();
    } else if (c.type() == pugi::node_element) {
      if (xml::is(c, "s")) {
        out.append(std::min(repeat_count(c, "c"), kMaxSpaceRun), ' ');
      } else if (xml::is(c, "tab")) {
        out += '\t';
      } else if (xml::is(c, "line-break")) {
        out += '\n';
      } else if (!xml::is(c, "annotation")) {
        // Other elements are descended into, so text nested in them is kept in order; an
        // annotation is skipped with all it holds.
        append_paragraph(c, out);
      }
    }
  }
}

// Line breaks go between paragraphs only: "a" and "b" give "a\nb", and a cell without paragraphs
// gives an empty string.
std::string cell_paragraphs(const pugi::xml_node& cell) {
  std::string text;
  bool first = true;
  for (pugi::xml_node p : cell.children()) {
    if (!xml::is(p, "p")) continue;
    if (!first) text += '\n';
    first = false;
    append_paragraph(p, text);
  }
  return text;
}

// The declared type decides which attribute is read. A number must fill its attribute to the end:
// "12.5" gives 12.5, while "12.5x" falls back to the cell's paragraphs. Only a cell of no known
// type and without text becomes EmptyValue; a "string" cell with empty text stays a TextValue and
// so still counts towards the used range.
CellValue cell_value(const pugi::xml_node& cell) {
  const std::string_view type = xml::attribute(cell, "value-type").value();
  if (type == "float" || type == "percentage" || type == "currency") {
    const std::string_view text = xml::attribute(cell, "value").value();
    double number = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc{} && end == text.data() + text.size()) return FloatValue{number};
    return TextValue{cell_paragraphs(cell)};
  }
  if (type == "date") return IsoTimeValue{xml::attribute(cell, "date-value").value()};
  if (type == "time") return IsoTimeValue{xml::attribute(cell, "time-value").value()};
  if (type == "boolean") return BoolValue{std::string_view(xml::attribute(cell, "boolean-value").value()) == "true"};
  if (type == "string") {
    if (const pugi::xml_attribute value = xml::attribute(cell, "string-value")) return TextValue{value.value()};
    return TextValue{cell_paragraphs(cell)};
  }
  std::string text = cell_paragraphs(cell);
  if (text.empty()) return EmptyValue{};
  return TextValue{std::move(text)};
}

// Rows sit in the table or in row groups, header rows and row lists.
void walk_rows(const pugi::xml_node& parent, std::uint64_t& row, const CellSink& sink) {
  for (pugi::xml_node node : parent.children()) {
    if (xml::is(node, "table-row")) {
      const std::uint64_t rows = repeat_count(node, "number-rows-repeated");
      std::uint64_t col = 0;
      for (pugi::xml_node cell : node.children()) {
        if (!xml::is(cell, "table-cell") && !xml::is(cell, "covered-table-cell")) continue;
        const std::uint64_t cols = repeat_count(cell, "number-columns-repeated");
        // Covered cells are passed on and advance the column too, so the cells after them keep
        // their place. A cell at column 2 repeated 3 times puts the next one at column 5.
        sink(row, col, rows, cols, cell_value(cell));
        col += cols;
      }
      row += rows;
    } else if (xml::is(node, "table-row-group") || xml::is(node, "table-header-rows") || xml::is(node, "table-rows")) {
      // The row counter is shared by reference, so rows after a group carry on from where the
      // group ended.
      walk_rows(node, row, sink);
    }
  }
}

}  // namespace

std::optional<SheetPreview> read_ods_sheet(const WorkbookSource& source, std::uint64_t sheet) {
  auto parts = read_zip_members(source, [](std::string_view name) { return name == kContentPart; });
  if (!parts || parts->empty()) return std::nullopt;
  pugi::xml_document doc;
  if (!xml::parse(doc, parts->begin()->second)) return std::nullopt;
  const pugi::xml_node spreadsheet = xml::child(xml::child(doc.document_element(), "body"), "spreadsheet");
  std::vector<pugi::xml_node> tables;
  std::vector<std::string> names;
  for (pugi::xml_node table : spreadsheet.children()) {
    if (!xml::is(table, "table")) continue;
    tables.push_back(table);
    names.emplace_back(xml::attribute(table, "name").value());
  }
  if (tables.empty()) return std::nullopt;
  // An index past the end takes the last table; the check for no tables above keeps the
  // subtraction from wrapping.
  const std::uint64_t index = std::min<std::uint64_t>(sheet, tables.size() - 1);
  const pugi::xml_node table = tables[index];
  return build_sheet_preview(std::move(names), index, [&](const CellSink& sink) {
    // Each walk counts from row 0 again, since build_sheet_preview may run this more than once.
    std::uint64_t row = 0;
    walk_rows(table, row, sink);
    return true;
  });
}

}  // namespace quorin::preview
