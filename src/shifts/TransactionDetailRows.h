#pragma once
// The lines of one money document as the shift window's details grid shows them: lines of one
// key merged, each followed by a row of the part removed from it, and the items removed
// without a remaining line as pairs of +n and -n rows. Rows of negative quantity are painted.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

struct TransactionDetailColumn {
    const char16_t* Heading;
    int Width;       // twips; 0 hides the column
    int Alignment;   // Qt::AlignmentFlag of the heading
};

struct TransactionDetailRow {
    std::array<QString, 6> cells;
    bool Painted = false;   // a removal row, in the "Void Items" colours

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column)); }
};

class TransactionDetailRows {
public:
    // Location 0 (restaurant) takes the six-column layout with the preparation; every other
    // location, -1 included, the five-column one.
    explicit TransactionDetailRows(std::int16_t selectedShiftLocation = -1);

    bool SixColumns() const { return m_six; }
    int ColumnCount() const { return m_six ? 6 : 5; }
    int QuantityColumn() const { return m_six ? 3 : 2; }
    int AmountColumn() const { return m_six ? 4 : 3; }
    int DocumentColumn() const { return m_six ? 5 : 4; }
    static std::vector<TransactionDetailColumn> Columns(bool sixColumns);

    // Row 0 is the heading row; after a fill the last row is one empty spare row.
    const std::vector<TransactionDetailRow>& Rows() const { return m_rows; }
    QString TransTime;
    QString DocuNum;
    QString Type;

    // Two rows, the data row empty, and the captions emptied.
    void ClearTransactionDetails();
    // The heading row alone, with the headings of the layout.
    void FormatTransactionDetailsGrid();
    // Database errors reach the caller.
    void FillTransactionDetails(std::int32_t documentId);

    // The quantity cell holds a number below 0.
    bool IsRemovedRow(std::size_t row) const;

private:
    bool MergeDuplicateDetailLine(const QString& chargeCode);
    bool MergeDuplicatePreparedLine(const QString& chargeCode, const QString& preparation, const QString& amount,
                                    const QString& quantity);
    int AddLineRemovalRow(const QString& chargeCode, const QString& description, const QString& amount,
                          const QString& quantity, std::size_t row);
    int AddPreparedLineRemovalRow(const QString& chargeCode, const QString& description, const QString& amount,
                                  const QString& quantity, std::size_t row, const QString& preparation);
    void AddDeletedItemRows();
    bool MergeRepeatedRemovedItem(const QString& chargeCode, const QString& amount);
    bool MergeRepeatedRemovedPreparedItem(const QString& chargeCode, const QString& preparation,
                                          const QString& amount);
    void SortTransactionDetails();
    void PaintRemovedDetailRows();
    void PaintRemovedDetailRow(std::size_t row);

    std::size_t firstDataRow(const QString& chargeCode, const QString* preparation) const;
    void insertRow(std::size_t at);

    bool m_six = false;
    std::int32_t m_documentId = 0;
    std::vector<TransactionDetailRow> m_rows;
};

} // namespace qb
