#pragma once
// The charges the till may sell, without their widgets: the statement by till role and list
// options, the rows as the list shows them (all text, 15 columns), the search kinds with their
// sort, the closest and exact matches and the price-embedded barcodes of a scanner.
//
// Rows are numbered from 1 in the list's current order; 0 stands for no row.

#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

namespace db {
class Recordset;
}

// The till roles of the sale window: which charges it offers and whether closing signs out.
enum class TillRole : std::int32_t { Supervisor = 0, Bar = 3, FrontDesk = 4, Shop = 5 };

class clsUser;
// The role of the user's rights: Profile B, else Shop, else Supervisor Cashup, else front desk.
TillRole TillRoleOf(const clsUser* user);

// One charge as the list holds it; columns numbered 1 to 15.
struct ChargeRow {
    enum Column {
        Code = 1, Description, RateIncl, Barcode, UserDefined1, UserDefined5 = 9, AllowTax, PastelCode, TaxCode,
        ServiceChargeItem, Excl, ForceSerialNumber
    };
    static constexpr int ColumnCount = 15;
    std::array<QString, ColumnCount> cells;

    const QString& text(int column) const { return cells.at(static_cast<std::size_t>(column - 1)); }
    QString& text(int column) { return cells.at(static_cast<std::size_t>(column - 1)); }
    bool forcesSerialNumber() const { return text(ForceSerialNumber) == QStringLiteral("True"); }
};

class ChargeList {
public:
    // The search kinds: 0 code, 1 description, 2 barcode, 3 to 7 the user-defined fields.
    static constexpr int BarcodeKind = 2;
    static constexpr int BarcodeTextLimit = 15;

    // "Code", "Description", "Barcode" and the five captions given.
    static QStringList SearchKindEntries(const QStringList& userDefinedCaptions);
    // The column a kind searches (and moves to the front); the column it sorts by.
    static int SearchColumn(int kind);
    static int SortColumn(int kind);

    // The inventory category of the branch by the program's branch table; 0 when none matches.
    static std::int32_t BranchInventoryCategory(std::int32_t branchId);
    // The statement for the role; the inventory-category option wins over the branch option.
    static QString ChargeStatement(TillRole role, bool useInventoryCategory, bool useBranch, std::int32_t category,
                                   std::int32_t branchId);
    // One record of that statement as a row. A null Description reads as empty text, a null
    // AllowTax as False. The tax table must hold the charge's tax code.
    static ChargeRow RowFromRecord(db::Recordset& record);

    // Loads by the statement for the signed-in user and the options; database errors reach the
    // caller. The kind goes back to Code.
    void LoadCharges(TillRole role);
    void setRows(QList<ChargeRow> rows);

    const QList<ChargeRow>& rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    const ChargeRow& row(int number) const { return m_rows.at(number - 1); }

    // Chooses the kind: the rows are put back in code order, then sorted by the kind's column.
    void SetSearchKind(int kind);
    int searchKind() const { return m_kind; }

    QString GetChargeColumnText(int column, int row) const;
    QString GetSearchColumnText(int row) const;
    // The row sharing the longest leading part with the text, letters in capitals; the earliest
    // among equals, so the first row when nothing matches. 0 for an empty text or list.
    int FindClosestCharge(const QString& text) const;
    // The last row whose column equals the value exactly; 0 when none.
    int FindChargeByColumn(const QString& value, int column) const;

    static QString GetPriceBarcodeCode(const QString& scanned);
    static Currency GetPriceBarcodeAmount(const QString& scanned);

    struct Scan {
        int row = 0;
        Currency quantity = Currency::fromInt(1);
    };
    // Enter in Barcode kind: the charge of that barcode with quantity 1, else the charge of a
    // price-embedded barcode with the amount over its listed price. Nothing when neither is
    // found, or when the charge is listed at 0.00 (no quantity can be worked out).
    std::optional<Scan> FindScannedCharge(const QString& text) const;

private:
    QList<ChargeRow> m_rows;
    QList<ChargeRow> m_loaded;   // the query's order
    int m_kind = 0;
};

} // namespace qb
