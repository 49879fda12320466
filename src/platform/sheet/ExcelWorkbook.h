#pragma once
// A spreadsheet workbook written as an .xlsx file: sheets of text and number cells, bold cells and
// merged spans. The system's report pages that users keep as workbooks are written through it, in
// place of a spreadsheet program opening the page and saving it.

#include <QString>

#include <memory>

namespace qb::sheet {

class ExcelWorkbook {
public:
    ExcelWorkbook();
    ~ExcelWorkbook();
    ExcelWorkbook(const ExcelWorkbook&) = delete;
    ExcelWorkbook& operator=(const ExcelWorkbook&) = delete;

    // A new sheet that the cells below go to; sheet names are cut to the 31 characters a workbook
    // allows. The first cell written without a sheet adds "Sheet1".
    void addSheet(const QString& name);
    void writeText(int row, int column, const QString& text, bool bold = false);
    void writeNumber(int row, int column, double value, bool bold = false);
    // One cell over rows first..last and columns first..last, holding the text.
    void mergeRange(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
                    bool bold = false);

    // Writes the file; false with the reason when it cannot be written (the file is then not left
    // behind half written).
    bool save(const QString& path, QString* error);

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace qb::sheet
