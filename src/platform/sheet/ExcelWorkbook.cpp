#include "platform/sheet/ExcelWorkbook.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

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

struct Sheet {
    QString name;
    std::vector<Cell> cells;
};

} // namespace

struct ExcelWorkbook::State {
    std::vector<Sheet> sheets;

    Sheet& current()
    {
        if (sheets.empty())
            sheets.push_back({u"Sheet1"_s, {}});
        return sheets.back();
    }
};

ExcelWorkbook::ExcelWorkbook() : m(std::make_unique<State>()) {}

ExcelWorkbook::~ExcelWorkbook() = default;

void ExcelWorkbook::addSheet(const QString& name) { m->sheets.push_back({name.left(31), {}}); }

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
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    for (const Sheet& s : m->sheets.empty() ? std::vector<Sheet>{{u"Sheet1"_s, {}}} : m->sheets) {
        const QByteArray name = s.name.toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
        if (!sheet)
            continue;
        for (const Cell& c : s.cells) {
            const auto row = static_cast<lxw_row_t>(c.row);
            const auto column = static_cast<lxw_col_t>(c.column);
            lxw_format* format = c.bold ? bold : nullptr;
            const QByteArray text = c.text.toUtf8();
            switch (c.kind) {
            case Cell::Kind::Text:
                worksheet_write_string(sheet, row, column, text.constData(), format);
                break;
            case Cell::Kind::Number:
                worksheet_write_number(sheet, row, column, c.number, format);
                break;
            case Cell::Kind::Merge:
                worksheet_merge_range(sheet, row, column, static_cast<lxw_row_t>(c.lastRow),
                                      static_cast<lxw_col_t>(c.lastColumn), text.constData(), format);
                break;
            }
        }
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
