#pragma once
// The hire item profit and loss statement: for one item and a date range, what it earned through
// contract invoices and lost through contract credit notes and internal maintenance, after a line
// brought forward from everything before the range, closing with the profit or the loss. Every
// amount shows as a positive figure; its column says whether it counts for or against the item.
// Database errors reach the caller and leave DisplayReport false.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

class clsItem;

class crItemProfitLoss : public report::CrystalReport {
public:
    crItemProfitLoss();

    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayDetail = false;
    bool DisplayReport() const { return m_display; }

    void GenerateReport(const clsItem& item);

    // The rows the layout shows: brought forward, the total, then the lines by date.
    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();
    static QString GetGroupInvoiceNumber(std::int32_t contractNumber);

private:
    struct StatementLine {
        DateTime LineDate;
        QString LineReference;
        QString LineDescription;
        QString LineDebit;
        QString LineCredit;
    };

    void CreateStatementRecordset();
    Currency GetBroughtForwardBalance(const QString& itemCode);
    void AddContractInvoiceLines(const QString& itemCode);
    void AddInternalMaintenanceLines(const QString& itemCode);
    void AddWorkOrderLines(const QString& itemCode);
    void SortStatementLines();
    void addLine(const Variant& date, const QString& reference, const QString& description, Currency amount, bool debit);

    std::vector<StatementLine> m_lines;
    Currency m_periodNet;
    bool m_display = false;
    db::RecordsetPtr m_rows;
};

} // namespace qb
