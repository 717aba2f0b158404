/*
 * Builds a preview by scanning content.xml without keeping a tree. table_names makes one pass for
 * the sheet names, which also shows that the part can be scanned to its end, and then walk_table
 * runs for each walk build_sheet_preview asks for. walk_table is a state machine whose state is
 * local, so every walk starts afresh. Both functions count only outermost tables, which is what
 * makes an index into the names fit the table walked.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "preview/sheets/sheet_formats.h"
#include "preview/sheets/sheet_grid.h"
#include "preview/sheets/sheet_xml_scanner.h"

// OpenDocument spreadsheets: every sheet is a table in content.xml, scanned
// as a stream (the part holds all sheets and can be large). Repeated rows
// and cells are handed on as counts.
namespace quorin::preview {

namespace {

constexpr std::string_view kContentPart = "content.xml";
// A single run of "text:s" spaces is kept to this many.
constexpr std::uint64_t kMaxSpaceRun = 256;

// The count stays 1 when the attribute is empty, has no leading digits or overflows, because
// from_chars then leaves it alone.
std::uint64_t repeat_count(const std::string& text) {
  std::uint64_t count = 1;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

bool is_cell(std::string_view name) { return name == "table-cell" || name == "covered-table-cell"; }

// The attributes of a cell that decide its value.
struct CellAttributes {
  std::string type;
  std::string value;
  std::string date_value;
  std::string time_value;
  std::string boolean_value;
  std::string string_value;
  // Tells an empty string-value from a missing one: the empty one still replaces the cell's
  // paragraphs.
  bool has_string_value = false;
  std::uint64_t repeat = 1;
};

// The values are copied into strings because they are used only at the cell's end tag, several
// scanner events later.
CellAttributes cell_attributes(std::string_view attributes) {
  CellAttributes cell;
  cell.type = xml_attribute(attributes, "value-type");
  cell.value = xml_attribute(attributes, "value");
  cell.date_value = xml_attribute(attributes, "date-value");
  cell.time_value = xml_attribute(attributes, "time-value");
  cell.boolean_value = xml_attribute(attributes, "boolean-value");
  cell.has_string_value = attributes.find("string-value") != std::string_view::npos;
  cell.string_value = xml_attribute(attributes, "string-value");
  cell.repeat = repeat_count(xml_attribute(attributes, "number-columns-repeated"));
  return cell;
}

// The text is what walk_table gathered from the paragraphs. It stands in for a number whose
// attribute does not parse to its very end, and for a string without string-value. Without a known
// type, an empty text means an empty cell, which the used range ignores.
CellValue ods_cell_value(const CellAttributes& cell, std::string text) {
  const std::string& type = cell.type;
  if (type == "float" || type == "percentage" || type == "currency") {
    double number = 0.0;
    const auto [end, ec] = std::from_chars(cell.value.data(), cell.value.data() + cell.value.size(), number);
    if (ec == std::errc{} && end == cell.value.data() + cell.value.size()) return FloatValue{number};
    return TextValue{std::move(text)};
  }
  if (type == "date") return IsoTimeValue{cell.date_value};
  if (type == "time") return IsoTimeValue{cell.time_value};
  if (type == "boolean") return BoolValue{cell.boolean_value == "true"};
  if (type == "string") return TextValue{cell.has_string_value ? cell.string_value : std::move(text)};
  if (text.empty()) return EmptyValue{};
  return TextValue{std::move(text)};
}

// The sheet names, in order; none when the part is not well formed.
std::optional<std::vector<std::string>> table_names(std::string_view xml) {
  XmlScanner scanner(xml);
  std::vector<std::string> names;
  std::size_t table_depth = 0;
  while (true) {
    const XmlScanner::Event event = scanner.next();
    if (event.kind == XmlScanner::Kind::Done) return names;
    if (event.kind == XmlScanner::Kind::Error) return std::nullopt;
    if (event.name != "table") continue;
    if (event.kind == XmlScanner::Kind::Start) {
      // A table nested in another adds no name; the depth only makes sure that its end tag is not
      // taken for the outer one's.
      if (table_depth++ == 0) names.push_back(xml_attribute(event.attributes, "name"));
    } else if (event.kind == XmlScanner::Kind::End && table_depth > 0) {
      --table_depth;
    }
  }
}

// Hands the cells of table `index` to the sink.
bool walk_table(std::string_view xml, std::uint64_t index, const CellSink& sink) {
  XmlScanner scanner(xml);
  std::uint64_t tables_seen = 0;
  std::size_t table_depth = 0;
  bool in_target = false;
  std::uint64_t row = 0;
  std::uint64_t row_repeat = 1;
  std::uint64_t col = 0;
  bool in_cell = false;
  CellAttributes cell;
  std::string text;
  std::size_t paragraphs = 0;
  std::size_t paragraph_depth = 0;
  std::size_t annotation_depth = 0;
  while (true) {
    const XmlScanner::Event event = scanner.next();
    switch (event.kind) {
      // The scan runs on past the target table, so an error further down fails the walk as well.
      case XmlScanner::Kind::Done: return true;
      case XmlScanner::Kind::Error: return false;
      case XmlScanner::Kind::Start:
        if (event.name == "table") {
          // The count goes up only at depth 0, in the same order as table_names. For index 1 the
          // second outermost table is the target.
          if (table_depth++ == 0) in_target = tables_seen++ == index;
        } else if (!in_target || table_depth != 1) {
          // Tags outside the target are passed over, and so are those of a table nested in it,
          // whose rows and cells would otherwise shift the positions.
          break;
        } else if (!in_cell && event.name == "table-row") {
          // Kept until the row's end tag, as it goes out with each cell and then moves the row
          // number on.
          row_repeat = repeat_count(xml_attribute(event.attributes, "number-rows-repeated"));
          col = 0;
        } else if (!in_cell && is_cell(event.name)) {
          cell = cell_attributes(event.attributes);
          text.clear();
          paragraphs = 0;
          in_cell = true;
        } else if (in_cell && event.name == "annotation") {
          // A note inside a cell can hold paragraphs of its own; while this depth is above zero,
          // nothing is added to the cell's text.
          ++annotation_depth;
        } else if (in_cell && annotation_depth == 0 && event.name == "p") {
          // Only an outermost paragraph is counted, and a line break is added before the second
          // and later ones: "a" and "b" give "a\nb".
          if (paragraph_depth++ == 0 && paragraphs++ > 0) text += '\n';
        } else if (in_cell && annotation_depth == 0 && paragraph_depth > 0) {
          if (event.name == "s") {
            // Without a count this is one space; a count of 5000 gives 256.
            text.append(std::min(repeat_count(xml_attribute(event.attributes, "c")), kMaxSpaceRun), ' ');
          } else if (event.name == "tab") {
            text += '\t';
          } else if (event.name == "line-break") {
            text += '\n';
          }
        }
        break;
      case XmlScanner::Kind::Text:
        // Characters between paragraphs, such as the indentation of the XML, are not part of the
        // value.
        if (in_cell && annotation_depth == 0 && paragraph_depth > 0) {
          append_event_text(text, event);
        }
        break;
      case XmlScanner::Kind::End:
        if (event.name == "table") {
          if (table_depth > 0 && --table_depth == 0) in_target = false;
        } else if (!in_target || table_depth != 1) {
          break;
        } else if (in_cell && is_cell(event.name)) {
          in_cell = false;
          // Both depths go back to zero so that the next cell starts clean.
          paragraph_depth = 0;
          annotation_depth = 0;
          // The value can be made only here, once all paragraphs are in. A cell at column 3
          // repeated 4 times puts the next at column 7.
          sink(row, col, row_repeat, cell.repeat, ods_cell_value(cell, std::move(text)));
          // The text may have been moved from, so it is cleared to a known state.
          text.clear();
          col += cell.repeat;
        } else if (!in_cell && event.name == "table-row") {
          // Rows without cells count too: row 10 repeated 5 times puts the next row at 15.
          row += row_repeat;
        } else if (in_cell && event.name == "annotation" && annotation_depth > 0) {
          --annotation_depth;
        } else if (in_cell && annotation_depth == 0 && event.name == "p" && paragraph_depth > 0) {
          --paragraph_depth;
        }
        break;
    }
  }
}

}  // namespace

std::optional<SheetPreview> read_ods_sheet(const WorkbookSource& source, std::uint64_t sheet) {
  auto parts = read_zip_members(source, [](std::string_view name) { return name == kContentPart; });
  if (!parts || parts->empty()) return std::nullopt;
  const std::string& content = parts->begin()->second;
  auto names = table_names(content);
  if (!names || names->empty()) return std::nullopt;
  // An index past the end takes the last sheet; names is not empty here, so the subtraction cannot
  // wrap.
  const std::uint64_t index = std::min<std::uint64_t>(sheet, names->size() - 1);
  // The walk reads content by reference, so parts has to stay alive until build_sheet_preview
  // returns.
  return build_sheet_preview(std::move(*names), index,
                             [&](const CellSink& sink) { return walk_table(content, index, sink); });
}

}  // namespace quorin::preview
