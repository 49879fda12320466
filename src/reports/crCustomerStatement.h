#pragma once
// The statement of account of one customer for a period of whole days: the balance brought
// forward, each money document of the period on its debit or credit side, and the amount due.
// The statement runs drive it through CustomerStatementReport; errors reach the caller.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "reports/StatementLine.h"
#include "statements/CustomerStatementReports.h"

#include <QImage>

#include <optional>

namespace qb {

class crCustomerStatement : public report::CrystalReport, public CustomerStatementReport {
public:
    crCustomerStatement();

    void GenerateReport(clsCustomer& customer) override;
    bool DisplayReport() const override { return m_displayReport; }
    void PrintOut(const QString& printerName) override;
    void ExportPdf(const QString& path) override;
    void DiscardSavedData() override;

    std::int32_t GetGroupContractID(std::int32_t contractNumber) const { return qb::GetGroupContractID(contractNumber); }
    QString GetGroupOrderNumber(std::int32_t contractNumber) const { return qb::GetGroupOrderNumber(contractNumber); }
    void GroupHeaderSection1_Format(report::FormatEvent& event);

    // The statement's rows; null when nothing was stated.
    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    const std::vector<StatementLine>& lines() const { return m_lines; }

private:
    void LoadCompanyPicture();
    Currency GetBroughtForwardBalance(const QString& code);
    void CollectPeriodLines(const QString& code);
    void lineOf(const db::Recordset& rs, StatementLine& line, Currency& debit, Currency& credit) const;

    db::RecordsetPtr m_statement;
    std::vector<StatementLine> m_lines;
    Currency m_periodBalance;
    std::optional<QImage> m_picture;
    bool m_displayReport = false;
};

} // namespace qb
