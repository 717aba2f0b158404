/*
 * Builds the preview of one worksheet of an .xlsx zip in two passes over the archive. The first
 * pass loads the sheet list, its relationships, the shared strings and the styles; the
 * relationships turn the chosen sheet's id into the member name that the second pass loads.
 * Strings and styles are looked up by position, so their readers keep document order without gaps.
 * walk_sheet then streams the cells, cell_value resolves them against those two tables, and the
 * sink gets zero-based positions. A missing string or style table is tolerated, but a malformed
 * string table or an absent worksheet gives no preview.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "preview/sheets/sheet_formats.h"
#include "preview/sheets/sheet_grid.h"
#include "preview/sheets/sheet_ooxml.h"
#include "preview/sheets/sheet_xml.h"
#include "preview/sheets/sheet_xml_scanner.h"

namespace quorin::preview {

namespace {

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kWorkbookRels = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kSharedStrings = "xl/sharedStrings.xml";
constexpr std::string_view kStyles = "xl/styles.xml";

struct SheetEntry {
  std::string name;
  std::string part;  // the worksheet's member name
};

struct Workbook {
  std::vector<SheetEntry> sheets;
  bool date1904 = false;
};

// Leading digits are enough: "12x" gives 12. Text that starts with no digit, or a number too large
// for 64 bits, leaves the fallback in place, because from_chars does not touch its output on
// failure.
std::uint64_t to_u64(std::string_view text, std::uint64_t fallback) {
  std::uint64_t value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A cell's style number is a position in the returned vector, so each xf adds one entry in
// document order. A missing or malformed part gives an empty vector, and cell_value then treats
// numbers as Plain.
std::vector<NumberStyle> read_styles(std::string* part) {
  std::vector<NumberStyle> styles;
  pugi::xml_document doc;
  if (part == nullptr || !xml::parse(doc, *part)) return styles;
  const pugi::xml_node sheet = doc.document_element();
  // Filled before the xf loop, which looks formats up here by id.
  std::map<std::uint64_t, NumberStyle> custom;
  for (pugi::xml_node fmt : xml::child(sheet, "numFmts").children()) {
    if (!xml::is(fmt, "numFmt")) continue;
    custom[to_u64(xml::attribute(fmt, "numFmtId").value(), 0)] =
        custom_style(xml::attribute(fmt, "formatCode").value());
  }
  for (pugi::xml_node xf : xml::child(sheet, "cellXfs").children()) {
    if (!xml::is(xf, "xf")) continue;
    const std::uint64_t id = to_u64(xml::attribute(xf, "numFmtId").value(), 0);
    const auto found = custom.find(id);
    // A format declared in the workbook wins over the built-in one of the same id.
    styles.push_back(found != custom.end() ? found->second : builtin_style(id));
  }
  return styles;
}

// The shared strings, scanned as a stream like the worksheet (a workbook of
// many distinct texts has a large table); none when the part is malformed.
std::optional<std::vector<std::string>> read_shared_strings(const std::string* part) {
  std::vector<std::string> strings;
  // A workbook without this part is accepted with an empty table; only malformed XML gives none.
  if (part == nullptr) return strings;
  XmlScanner scanner(*part);
  bool in_item = false;
  bool in_text = false;
  std::size_t phonetic_depth = 0;
  while (true) {
    const XmlScanner::Event event = scanner.next();
    switch (event.kind) {
      case XmlScanner::Kind::Done: return strings;
      case XmlScanner::Kind::Error: return std::nullopt;
      case XmlScanner::Kind::Start:
        if (event.name == "si") {
          // Added at the start tag, so an item without any text still takes its index and the
          // later ones do not shift.
          strings.emplace_back();
          in_item = true;
        } else if (in_item && event.name == "rPh") {
          // Phonetic runs repeat the text as a reading aid; their t elements must not end up in
          // the string.
          ++phonetic_depth;
        } else if (in_item && phonetic_depth == 0 && event.name == "t") {
          in_text = true;
        }
        break;
      case XmlScanner::Kind::Text:
        if (in_text) {
          // Rich text is split into several t elements that all append to the same item: runs "Ab"
          // and "cd" give "Abcd".
          append_event_text(strings.back(), event);
        }
        break;
      case XmlScanner::Kind::End:
        if (event.name == "t") {
          in_text = false;
        } else if (event.name == "rPh" && phonetic_depth > 0) {
          --phonetic_depth;
        } else if (event.name == "si") {
          in_item = false;
        }
        break;
    }
  }
}

std::optional<Workbook> read_workbook(std::string& workbook_part, std::string* rels_part) {
  pugi::xml_document workbook_doc;
  pugi::xml_document rels_doc;
  if (!xml::parse(workbook_doc, workbook_part) || rels_part == nullptr || !xml::parse(rels_doc, *rels_part)) {
    return std::nullopt;
  }
  const Relationships targets = read_relationships(rels_doc);
  Workbook book;
  const pugi::xml_node root = workbook_doc.document_element();
  const std::string_view date1904 = xml::attribute(xml::child(root, "workbookPr"), "date1904").value();
  book.date1904 = date1904 == "1" || date1904 == "true";
  for (pugi::xml_node sheet : xml::child(root, "sheets").children()) {
    if (!xml::is(sheet, "sheet")) continue;
    // The id is found by local name, so the usual r:id matches while sheetId, a different name,
    // does not.
    const auto target = targets.find(std::string_view(xml::attribute(sheet, "id").value()));
    // One sheet without a target refuses the workbook; leaving it out would shift the positions by
    // which a sheet is chosen.
    if (target == targets.end()) return std::nullopt;
    // The entry owns its strings, since the documents end with this function and their buffers are
    // freed by the caller soon after.
    book.sheets.push_back({sheet.attribute("name").value(), target->second});
  }
  return book;
}

// "BC12" → row 11, column 54.
bool parse_reference(std::string_view ref, std::uint64_t& row, std::uint64_t& col) {
  // Letters are digits from 1 to 26 in base 26: B and C give 2 * 26 + 3 = 55, hence column 54. At
  // most four are taken; a fifth is left to from_chars, which fails on it.
  std::uint64_t letters = 0;
  std::size_t i = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 4)
    letters = letters * 26 + static_cast<std::uint64_t>(ref[i++] - 'A' + 1);
  if (letters == 0 || i == ref.size()) return false;
  std::uint64_t number = 0;
  const auto [end, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), number);
  // Rows count from 1, so 0 is refused, which also keeps number - 1 from wrapping. The outputs are
  // written only on success.
  if (ec != std::errc{} || end != ref.data() + ref.size() || number == 0) return false;
  row = number - 1;
  col = letters - 1;
  return true;
}

// Borrows both tables, which must outlive the walk.
struct CellContext {
  const std::vector<std::string>& shared;
  const std::vector<NumberStyle>& styles;
  bool date1904 = false;
};

// One <c> element as the scanner met it.
struct RawCell {
  std::string type;
  std::string style;
  std::string value{};  // the text of <v>
  bool has_value = false;
  std::string inline_text{};  // the text of <is>, outside phonetic runs
};

CellValue cell_value(const RawCell& c, const CellContext& context) {
  // Tested before has_value because an inline string keeps its text in is, not in v.
  if (c.type == "inlineStr") return TextValue{c.inline_text};
  if (!c.has_value) return EmptyValue{};
  const std::string_view text = c.value;
  if (c.type == "s") {
    // The fallback lies one past the last index, so an unreadable index fails the range test below
    // and gives an empty cell.
    const std::uint64_t index = to_u64(text, context.shared.size());
    if (index >= context.shared.size()) return EmptyValue{};
    return TextValue{context.shared[index]};
  }
  if (c.type == "str") return TextValue{c.value};
  if (c.type == "b") return BoolValue{text != "0"};
  if (c.type == "e") return ErrorValue{error_from_text(text)};
  if (c.type == "d") return IsoTimeValue{c.value};
  double number = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: "12 kg" stays text and does not become 12.
  if (ec != std::errc{} || end != text.data() + text.size()) return TextValue{c.value};
  // A cell without a style uses entry 0; a number past the table falls back to Plain.
  const std::uint64_t style = to_u64(c.style, 0);
  return styled_number(number, style < context.styles.size() ? context.styles[style] : NumberStyle::Plain,
                       context.date1904);
}

// Walks the worksheet's cells without building a tree of it, so a large
// sheet costs little more memory than its text.
bool walk_sheet(std::string_view xml, const CellContext& context, const CellSink& sink) {
  XmlScanner scanner(xml);
  bool in_data = false;
  bool in_cell = false;
  bool in_value = false;
  bool in_inline = false;
  bool in_inline_text = false;
  std::size_t phonetic_depth = 0;
  std::uint64_t row_index = 0;
  // Where a row or cell without a reference of its own goes: right after the previous one.
  std::uint64_t next_row = 0;
  std::uint64_t next_col = 0;
  std::uint64_t cell_row = 0;
  std::uint64_t cell_col = 0;
  RawCell cell;
  while (true) {
    const XmlScanner::Event event = scanner.next();
    switch (event.kind) {
      case XmlScanner::Kind::Done: return true;
      case XmlScanner::Kind::Error: return false;
      case XmlScanner::Kind::Start:
        if (event.name == "sheetData") {
          in_data = true;
        } else if (in_data && !in_cell && event.name == "row") {
          // The r attribute counts from 1: r="5" gives row_index 4 and next_row 5. When it is
          // missing or 0, the row follows the previous one.
          row_index = next_row;
          if (const std::uint64_t r = to_u64(xml_attribute(event.attributes, "r"), 0); r > 0) row_index = r - 1;
          next_row = row_index + 1;
          next_col = 0;
        } else if (in_data && event.name == "c") {
          // A fresh RawCell, so that no text or has_value flag carries over from the cell before.
          cell = RawCell{.type = xml_attribute(event.attributes, "t"), .style = xml_attribute(event.attributes, "s")};
          cell_row = row_index;
          cell_col = next_col;
          if (const std::string ref = xml_attribute(event.attributes, "r");
              !ref.empty() && !parse_reference(ref, cell_row, cell_col)) {
            return false;
          }
          // After C5, which is column 2, a cell without a reference gets column 3.
          next_col = cell_col + 1;
          in_cell = true;
        } else if (in_cell && event.name == "v") {
          in_value = true;
          cell.has_value = true;
        } else if (in_cell && event.name == "is") {
          in_inline = true;
        } else if (in_inline && event.name == "rPh") {
          ++phonetic_depth;
        } else if (in_inline && phonetic_depth == 0 && event.name == "t") {
          in_inline_text = true;
        }
        break;
      case XmlScanner::Kind::Text:
        if (in_value || in_inline_text) {
          std::string& into = in_value ? cell.value : cell.inline_text;
          append_event_text(into, event);
        }
        break;
      case XmlScanner::Kind::End:
        if (event.name == "v") {
          in_value = false;
        } else if (event.name == "t") {
          in_inline_text = false;
        } else if (event.name == "rPh" && phonetic_depth > 0) {
          --phonetic_depth;
        } else if (event.name == "is") {
          in_inline = false;
        } else if (event.name == "c" && in_cell) {
          in_cell = false;
          // Only at the end tag are the texts of v and is complete. Self-closing cells arrive here
          // too, because the scanner sends an end event for them.
          sink(cell_row, cell_col, 1, 1, cell_value(cell, context));
        } else if (event.name == "sheetData") {
          in_data = false;
        }
        break;
    }
  }
}

}  // namespace

std::optional<SheetPreview> read_xlsx_sheet(const WorkbookSource& source, std::uint64_t sheet) {
  auto parts = read_zip_members(source, [](std::string_view name) {
    return name == kWorkbookPart || name == kWorkbookRels || name == kSharedStrings || name == kStyles;
  });
  // This check is what makes the dereference of the workbook part below valid.
  if (!parts || !parts->contains(std::string(kWorkbookPart))) return std::nullopt;
  const auto part = [&](std::string_view name) -> std::string* {
    const auto found = parts->find(std::string(name));
    return found == parts->end() ? nullptr : &found->second;
  };
  const auto book = read_workbook(*part(kWorkbookPart), part(kWorkbookRels));
  // The empty list has to be refused first, as size() - 1 would wrap. A sheet past the end becomes
  // the last one: 7 in a workbook of 3 gives index 2.
  if (!book || book->sheets.empty()) return std::nullopt;
  const std::uint64_t index = std::min<std::uint64_t>(sheet, book->sheets.size() - 1);
  const auto shared = read_shared_strings(part(kSharedStrings));
  if (!shared) return std::nullopt;
  const std::vector<NumberStyle> styles = read_styles(part(kStyles));
  // Frees the first pass's texts before the worksheet is inflated, which lowers peak memory. The
  // sheet list and strings are copies, but part() must not be called from here on.
  parts.reset();

  const std::string& sheet_part = book->sheets[index].part;
  auto sheet_members = read_zip_members(source, [&](std::string_view name) { return name == sheet_part; });
  if (!sheet_members || sheet_members->empty()) return std::nullopt;
  const std::string& sheet_xml = sheet_members->begin()->second;
  std::vector<std::string> names;
  for (const SheetEntry& entry : book->sheets) names.push_back(entry.name);
  const CellContext context{*shared, styles, book->date1904};
  // The walk borrows the worksheet text and the context by reference, so it can run only while
  // this function is active.
  return build_sheet_preview(std::move(names), index,
                             [&](const CellSink& sink) { return walk_sheet(sheet_xml, context, sink); });
}

}  // namespace quorin::preview
