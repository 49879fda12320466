#include "platform/sheet/ExcelWorkbook.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::sheet {

namespace {

// What was written, kept until save: the writer needs its file name when it starts.
struct Cell {
    enum class Kind { Text, Number, Merge } kind = Kind::Text;
    int row = 0, column = 0, lastRow = 0, lastColumn = 0;
    QString text;
    double number = 0;
    bool bold = false;
};

struct Edge {
    int weight = 0; // 0 none, else an lxw border style
    int colour = 0; // palette index, 0 automatic
    auto operator<=>(const Edge&) const = default;
};

struct Style {
    double size = 0;
    bool bold = false, underline = false;
    int fontColour = 0, fill = 0;
    Edge top, bottom, left, right;
    auto operator<=>(const Style&) const = default;
};

struct Sheet {
    QString name;
    std::vector<Cell> cells;
    std::map<std::pair<int, int>, Style> styles;
    std::set<int> fitted;
    std::map<int, double> widths;
};

constexpr unsigned kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

bool inPalette(int index) { return index >= 1 && index <= 56; }

// The writer takes 0 as "no colour", so black has a value of its own.
lxw_color_t writerColour(int index)
{
    const unsigned rgb = kPalette[index - 1];
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : static_cast<lxw_color_t>(rgb);
}

template <typename F> void eachCell(Sheet& sheet, const ExcelWorkbook::Block& b, F apply)
{
    for (int r = b.firstRow; r <= b.lastRow; ++r)
        for (int c = b.firstColumn; c <= b.lastColumn; ++c)
            apply(sheet.styles[{r, c}], r, c);
}

} // namespace

struct ExcelWorkbook::State {
    std::vector<Sheet> sheets;

    Sheet& current()
    {
        if (sheets.empty())
            sheets.push_back({u"Sheet1"_s, {}, {}, {}, {}});
        return sheets.back();
    }
};

ExcelWorkbook::ExcelWorkbook() : m(std::make_unique<State>()) {}

ExcelWorkbook::~ExcelWorkbook() = default;

void ExcelWorkbook::addSheet(const QString& name) { m->sheets.push_back({name.left(31), {}, {}, {}, {}}); }

void ExcelWorkbook::writeText(int row, int column, const QString& text, bool bold)
{
    m->current().cells.push_back({Cell::Kind::Text, row, column, row, column, text, 0, bold});
}

void ExcelWorkbook::writeNumber(int row, int column, double value, bool bold)
{
    m->current().cells.push_back({Cell::Kind::Number, row, column, row, column, {}, value, bold});
}

void ExcelWorkbook::mergeRange(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
                               bool bold)
{
    m->current().cells.push_back({Cell::Kind::Merge, firstRow, firstColumn, lastRow, lastColumn, text, 0, bold});
}

unsigned ExcelWorkbook::paletteRgb(int index) { return inPalette(index) ? kPalette[index - 1] : 0; }

void ExcelWorkbook::setFontSize(const Block& block, double points)
{
    eachCell(m->current(), block, [&](Style& s, int, int) { s.size = points; });
}

void ExcelWorkbook::setBold(const Block& block)
{
    eachCell(m->current(), block, [](Style& s, int, int) { s.bold = true; });
}

void ExcelWorkbook::setUnderline(const Block& block)
{
    eachCell(m->current(), block, [](Style& s, int, int) { s.underline = true; });
}

void ExcelWorkbook::setFontColour(const Block& block, int paletteIndex)
{
    const int colour = inPalette(paletteIndex) ? paletteIndex : 0;
    eachCell(m->current(), block, [&](Style& s, int, int) { s.fontColour = colour; });
}

void ExcelWorkbook::setFill(const Block& block, int paletteIndex)
{
    const int colour = inPalette(paletteIndex) ? paletteIndex : 0;
    eachCell(m->current(), block, [&](Style& s, int, int) { s.fill = colour; });
}

void ExcelWorkbook::borderAround(const Block& block, BorderWeight weight, int paletteIndex)
{
    const Edge edge{weight == BorderWeight::Thick ? LXW_BORDER_THICK : LXW_BORDER_MEDIUM,
                    inPalette(paletteIndex) ? paletteIndex : 0};
    eachCell(m->current(), block, [&](Style& s, int r, int c) {
        if (r == block.firstRow)
            s.top = edge;
        if (r == block.lastRow)
            s.bottom = edge;
        if (c == block.firstColumn)
            s.left = edge;
        if (c == block.lastColumn)
            s.right = edge;
    });
}

void ExcelWorkbook::setColumnWidth(int column, double width) { m->current().widths[column] = width; }

void ExcelWorkbook::fitColumns(int firstColumn, int lastColumn)
{
    for (int c = firstColumn; c <= lastColumn; ++c)
        m->current().fitted.insert(c);
}

bool ExcelWorkbook::save(const QString& path, QString* error)
{
    // Written beside the target and put in place whole, so a failure leaves no partial workbook.
    const QFileInfo target(path);
    const QString partial = target.absolutePath() + u"/."_s + target.fileName() + u".partial"_s;
    const QByteArray file = QFile::encodeName(partial);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book) {
        if (error)
            *error = u"The workbook "_s + path + u" cannot be created."_s;
        return false;
    }
    std::map<Style, lxw_format*> formats;
    auto formatOf = [&](const Style& st) -> lxw_format* {
        if (st == Style{})
            return nullptr;
        if (auto found = formats.find(st); found != formats.end())
            return found->second;
        lxw_format* f = workbook_add_format(book);
        if (st.size > 0)
            format_set_font_size(f, st.size);
        if (st.bold)
            format_set_bold(f);
        if (st.underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (st.fontColour)
            format_set_font_color(f, writerColour(st.fontColour));
        if (st.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, writerColour(st.fill));
        }
        auto edge = [&](const Edge& e, void (*style)(lxw_format*, uint8_t),
                        void (*colour)(lxw_format*, lxw_color_t)) {
            if (!e.weight)
                return;
            style(f, static_cast<uint8_t>(e.weight));
            if (e.colour)
                colour(f, writerColour(e.colour));
        };
        edge(st.top, format_set_top, format_set_top_color);
        edge(st.bottom, format_set_bottom, format_set_bottom_color);
        edge(st.left, format_set_left, format_set_left_color);
        edge(st.right, format_set_right, format_set_right_color);
        formats.emplace(st, f);
        return f;
    };
    for (Sheet s : m->sheets.empty() ? std::vector<Sheet>{{u"Sheet1"_s, {}, {}, {}, {}}} : m->sheets) {
        const QByteArray name = s.name.toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
        if (!sheet)
            continue;
        // The last value written to a cell stands, as in a spreadsheet program.
        std::map<std::pair<int, int>, const Cell*> values;
        std::vector<const Cell*> merges;
        for (const Cell& c : s.cells) {
            if (c.kind == Cell::Kind::Merge) {
                merges.push_back(&c);
                continue;
            }
            values[{c.row, c.column}] = &c;
            if (c.bold)
                s.styles[{c.row, c.column}].bold = true;
        }
        auto merged = [&](int r, int c) {
            return std::any_of(merges.begin(), merges.end(), [&](const Cell* g) {
                return r >= g->row && r <= g->lastRow && c >= g->column && c <= g->lastColumn;
            });
        };
        std::map<int, double> widths = s.widths;
        std::set<std::pair<int, int>> places;
        for (const auto& [place, cell] : values)
            places.insert(place);
        for (const auto& [place, style] : s.styles)
            places.insert(place);
        for (const auto& [r, c] : places) {
            if (merged(r, c))
                continue;
            const auto row = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            const auto st = s.styles.find({r, c});
            lxw_format* format = st == s.styles.end() ? nullptr : formatOf(st->second);
            const auto v = values.find({r, c});
            if (v == values.end()) {
                worksheet_write_blank(sheet, row, column, format);
                continue;
            }
            const Cell& cell = *v->second;
            QString shown;
            if (cell.kind == Cell::Kind::Text) {
                const QByteArray text = cell.text.toUtf8();
                worksheet_write_string(sheet, row, column, text.constData(), format);
                shown = cell.text;
            } else {
                worksheet_write_number(sheet, row, column, cell.number, format);
                shown = QString::number(cell.number);
            }
            if (s.fitted.count(c) && !s.widths.count(c)) {
                const double size = st == s.styles.end() || st->second.size <= 0 ? 11 : st->second.size;
                widths[c] = std::max(widths[c], shown.size() * size / 11.0 + 1);
            }
        }
        for (const Cell* g : merges) {
            const QByteArray text = g->text.toUtf8();
            Style st = s.styles[{g->row, g->column}];
            st.bold = st.bold || g->bold;
            lxw_format* format = formatOf(st);
            const auto row = static_cast<lxw_row_t>(g->row);
            const auto column = static_cast<lxw_col_t>(g->column);
            worksheet_merge_range(sheet, row, column, static_cast<lxw_row_t>(g->lastRow),
                                  static_cast<lxw_col_t>(g->lastColumn), text.constData(), format);
            // A value written into the range's first cell after the range stands there (a spanned
            // amount stays a number).
            const auto v = values.find({g->row, g->column});
            if (v == values.end() || v->second < g)
                continue;
            const Cell& cell = *v->second;
            if (cell.kind == Cell::Kind::Number) {
                worksheet_write_number(sheet, row, column, cell.number, format);
            } else {
                const QByteArray value = cell.text.toUtf8();
                worksheet_write_string(sheet, row, column, value.constData(), format);
            }
        }
        for (const auto& [c, width] : widths)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        QFile::remove(partial);
        if (error)
            *error = QString::fromUtf8(lxw_strerror(result)) + u" ("_s + path + u")"_s;
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        if (error)
            *error = u"The workbook "_s + path + u" cannot be written."_s;
        return false;
    }
    return true;
}

} // namespace qb::sheet
