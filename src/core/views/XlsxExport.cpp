// SPDX-License-Identifier: GPL-3.0-or-later
// A real spreadsheet: one sheet per view, figures as numbers, names as text,
// so that no cell needs a guard and none is misread as a date.

#include <dlfcn.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <type_traits>

#include "core/views/Export.h"

namespace rzk {

namespace {

// libxlsxwriter pulls in a crypto library: opened only when a workbook is
// written, so that the other calls start as fast as before.
struct Xlsx {
    // The types come from the library's own header through decltype, so calls through these
    // pointers are checked like direct calls. Naming a function inside decltype does not use it,
    // so the program need not be linked with the library. A further function needs a member here
    // and a bind line in OpenXlsx.
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
};

// Returns the bound functions, or nullptr when the library or one of its functions is not there.
// The static local makes the search run once and keeps its result, a failure as well: a library
// installed while the program runs is found after a restart.
const Xlsx* OpenXlsx() {
    static const std::optional<Xlsx> lib = []() -> std::optional<Xlsx> {
        void* handle = nullptr;
        // The versioned name is tried first, then the plain one. RTLD_NOW resolves the library's
        // symbols while it is loaded, so a gap shows here and not in the middle of a workbook;
        // RTLD_LOCAL keeps its symbols from serving libraries loaded later. The handle stays open,
        // since the pointers lead into the library.
        for (const char* name : {"libxlsxwriter.so.4", "libxlsxwriter.so"})
            if ((handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!handle) return std::nullopt;
        Xlsx x;
        bool all = true;
        const auto bind = [&](auto& fn, const char* symbol) {
            // dlsym returns a void pointer; the cast takes the target type from the member itself,
            // so it follows the declaration in Xlsx.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(handle, symbol));
            // One missing function is enough to make the whole set unusable, so no caller has to
            // test single pointers.
            all = all && fn;
        };
        bind(x.workbook_new, "workbook_new");
        bind(x.workbook_add_worksheet, "workbook_add_worksheet");
        bind(x.workbook_add_format, "workbook_add_format");
        bind(x.workbook_close, "workbook_close");
        bind(x.format_set_bold, "format_set_bold");
        bind(x.worksheet_write_string, "worksheet_write_string");
        bind(x.worksheet_write_number, "worksheet_write_number");
        bind(x.worksheet_set_column, "worksheet_set_column");
        bind(x.worksheet_freeze_panes, "worksheet_freeze_panes");
        if (!all) return std::nullopt;
        return x;
    }();
    return lib ? &*lib : nullptr;
}

// Counts the bytes that start a UTF-8 character, as a measure for the column width: "Köln" is 4,
// not 5.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A sheet name as spreadsheets allow it: at most 31 characters, none of
// []:*?/\, unique in the workbook.
std::string SheetName(const std::string& title, std::set<std::string>& taken) {
    // The title is cut to 28 characters, which leaves three for a suffix: with " 2" the name has
    // at most 30, with " 99" it has 31.
    std::string base;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < title.size() && chars < 28;) {
        const unsigned char lead = static_cast<unsigned char>(title[i]);
        // The first byte tells how long a UTF-8 character is. Copying whole characters keeps the
        // cut from splitting an umlaut; "ü" starts with 0xC3 and takes 2 bytes.
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string ch = title.substr(i, len);
        // A forbidden character becomes a hyphen and still counts as one: "1995/96" turns into
        // "1995-96".
        base += ch.find_first_of("[]:*?/\\") == std::string::npos ? ch : "-";
        i += len;
        ++chars;
    }
    while (!base.empty() && base.back() == ' ') base.pop_back();
    // A title that is empty or consists of spaces would leave no name.
    if (base.empty()) base = "Tabelle";
    std::string name = base;
    // insert reports whether the name was still free. Three sheets titled "Tabelle" become
    // "Tabelle", "Tabelle 2" and "Tabelle 3". The set must therefore be the same one for the whole
    // workbook.
    for (int n = 2; !taken.insert(name).second; ++n) name = base + " " + std::to_string(n);
    return name;
}

// A figure as the exports hold it ("12", "-3", "+7", "3.52"); nothing for text.
std::optional<double> Figure(std::string_view text) {
    // std::from_chars does not accept a leading plus sign, so "+7" is read as "7".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "3.52" is a number, while "54:37" stops at the colon and
    // stays text. std::from_chars ignores the locale, so the decimal sign is a point everywhere.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Writes one sheet and notes how wide each column has to be. Row 0 belongs to the headings, so
// callers put data from row 1 on, and finish() comes after the last cell. It holds the workbook's
// pointers without owning them and must not be used after workbook_close.
class Sheet {
public:
    Sheet(const Xlsx& x, lxw_workbook* book, lxw_worksheet* sheet)
        : x_(x), sheet_(sheet), head_(x.workbook_add_format(book)) {
        x_.format_set_bold(head_);
    }
    void title(std::size_t col, const std::string& text) {
        widen(col, text);
        x_.worksheet_write_string(sheet_, 0, Col(col), text.c_str(), head_);
    }
    void text(std::size_t row, std::size_t col, const std::string& text) {
        // An empty text writes no cell at all, so the cell stays blank in the sheet.
        if (text.empty()) return;
        widen(col, text);
        x_.worksheet_write_string(sheet_, Row(row), Col(col), text.c_str(), nullptr);
    }
    // A figure as a number; anything else stays text.
    void figure(std::size_t row, std::size_t col, const std::string& value) {
        if (const std::optional<double> n = Figure(value)) {
            // The width is taken from the text as given, so "+7" counts two characters although
            // the cell holds the number 7.
            widen(col, value);
            x_.worksheet_write_number(sheet_, Row(row), Col(col), *n, nullptr);
        } else {
            text(row, col, value);
        }
    }
    // The widths are known only when all cells are written. Two more characters leave some air,
    // and the frozen first row keeps the headings in sight while scrolling.
    void finish() {
        for (std::size_t c = 0; c < widths_.size(); ++c)
            x_.worksheet_set_column(sheet_, Col(c), Col(c), static_cast<double>(widths_[c] + 2), nullptr);
        x_.worksheet_freeze_panes(sheet_, 1, 0);
    }

private:
    static lxw_row_t Row(std::size_t r) { return static_cast<lxw_row_t>(r); }
    static lxw_col_t Col(std::size_t c) { return static_cast<lxw_col_t>(c); }
    void widen(std::size_t col, const std::string& text) {
        if (col >= widths_.size()) widths_.resize(col + 1, 0);
        // A column grows with its longest text up to 60 characters, so one long remark does not
        // push the others off the screen; with the margin from finish() it is at most 62 wide.
        widths_[col] = std::min<std::size_t>(std::max(widths_[col], CodePoints(text)), 60);
    }
    const Xlsx& x_;
    lxw_worksheet* sheet_;
    lxw_format* head_;
    std::vector<std::size_t> widths_;
};

void WriteItem(Sheet& sheet, const ExportItem& item) {
    // The table made for CSV goes first if there is one, then the ordinary table. An item with
    // neither is written as pairs of name and value. The pointer leads into the item and needs no
    // cleanup.
    const ExportTable* table = item.csvTable ? &*item.csvTable : item.hasTable ? &item.table : nullptr;
    if (!table) {
        sheet.title(0, "Angabe");
        sheet.title(1, "Wert");
        for (std::size_t r = 0; r < item.figures.size(); ++r) {
            sheet.text(r + 1, 0, item.figures[r].first);
            sheet.figure(r + 1, 1, item.figures[r].second);
        }
        return;
    }
    // A ratio ("54:37") is two number columns, as in CSV.
    std::size_t col = 0;
    // col counts sheet columns, not table columns, because a ratio takes more than one. With a
    // text, a ratio of two parts and a number, the headings land in columns 0, 1 and 2, and 3. The
    // rows below write two cells per ratio, so a ratio needs exactly two parts for the headings to
    // stay above their figures.
    for (const ExportColumn& c : table->columns) {
        if (c.kind == ExportColumn::Kind::Ratio)
            for (const std::string& part : c.parts) sheet.title(col++, part);
        else
            sheet.title(col++, c.title);
    }
    for (std::size_t r = 0; r < table->rows.size(); ++r) {
        const auto& row = table->rows[r];
        col = 0;
        for (std::size_t i = 0; i < table->columns.size(); ++i) {
            // A row may be shorter than the list of columns; the missing cells count as empty.
            const std::string cell = i < row.size() ? row[i] : std::string();
            switch (table->columns[i].kind) {
            case ExportColumn::Kind::Text: sheet.text(r + 1, col++, cell); break;
            case ExportColumn::Kind::Number: sheet.figure(r + 1, col++, cell); break;
            case ExportColumn::Kind::Ratio: {
                // "54:37" gives 54 and 37. Without a colon the whole cell goes into the first
                // column and the second stays blank, but col still moves on by two, so the columns
                // after it keep their place.
                const std::size_t colon = cell.find(':');
                sheet.figure(r + 1, col++, cell.substr(0, colon));
                sheet.figure(r + 1, col++,
                             colon == std::string::npos ? std::string() : cell.substr(colon + 1));
                break;
            }
            }
        }
    }
}

}  // namespace

// Returns true with the workbook's content in bytes, or false with a German message in error;
// bytes is left as it was on failure. Each item becomes a sheet, in the order given.
bool ExportXlsx(const std::vector<ExportItem>& items, std::string& bytes, std::string& error) {
    const Xlsx* x = OpenXlsx();
    if (!x) {
        error = "XLSX braucht die Bibliothek libxlsxwriter (Debian-Paket libxlsxwriter4).";
        return false;
    }
    // The library writes to a file only: a temporary one, read back and removed.
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/rasenchronist-XXXXXX";
    // mkstemp replaces the X characters in path with a free name and creates the file, so the name
    // is taken from here on. The descriptor is not needed, since the library opens the file by its
    // path.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        error = "Es kann keine temporäre Datei angelegt werden.";
        return false;
    }
    ::close(fd);
    lxw_workbook* book = x->workbook_new(path.c_str());
    if (!book) {
        // The file already exists through mkstemp, so it has to be removed on this way out too.
        std::remove(path.c_str());
        error = "Die Arbeitsmappe kann nicht angelegt werden.";
        return false;
    }
    std::set<std::string> taken;
    for (const ExportItem& item : items) {
        lxw_worksheet* ws = x->workbook_add_worksheet(book, SheetName(item.title, taken).c_str());
        if (!ws) continue;
        Sheet sheet(*x, book, ws);
        WriteItem(sheet, item);
        sheet.finish();
    }
    // Closing writes the file and frees the workbook with its sheets and formats. It has to come
    // before the file is read, and book must not be used afterwards.
    const lxw_error closed = x->workbook_close(book);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::remove(path.c_str());
    // Tested after the file is removed, so that success and failure both leave no temporary file
    // behind.
    if (closed != LXW_NO_ERROR || read.str().empty()) {
        error = "Die Arbeitsmappe kann nicht geschrieben werden.";
        return false;
    }
    bytes = read.str();
    return true;
}

}  // namespace rzk
