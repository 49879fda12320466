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

    // Cell formats over a block of rows first..last and columns first..last; they add to what the
    // cells already carry. Colours are given as indexes of the standard 56-colour palette.
    struct Block {
        int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    };
    enum class BorderWeight { Medium, Thick };
    void setFontSize(const Block& block, double points);
    void setBold(const Block& block);
    void setUnderline(const Block& block);
    void setFontColour(const Block& block, int paletteIndex);
    // A solid fill; an index outside the palette (0) leaves the cells without a fill colour.
    void setFill(const Block& block, int paletteIndex);
    // A line round the outside of the block; colour index 0 is the automatic colour.
    void borderAround(const Block& block, BorderWeight weight, int paletteIndex = 0);
    void setColumnWidth(int column, double width);
    // Columns first..last widened to their longest text when the file is written.
    void fitColumns(int firstColumn, int lastColumn);

    // The RGB value of a palette index 1..56; 0 for any other index.
    static unsigned paletteRgb(int index);

    // Writes the file; false with the reason when it cannot be written (the file is then not left
    // behind half written).
    bool save(const QString& path, QString* error);

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace qb::sheet
