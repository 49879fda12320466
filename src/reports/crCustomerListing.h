#pragma once
// The customer listing in three variants (Filter): every customer with its contact numbers (0),
// with its banking details (1), or those captured without an e-mail address with the user who
// captured them (2). Rows come from the company database (ReportType 0) or from a customer
// collection (1). The caller shows or prints the report when DisplayReport is true.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class collCustomers;

class crCustomerListing : public report::CrystalReport {
public:
    crCustomerListing();

    // Failures, and ReportType 1 without Customers, reach the caller.
    void GenerateReport();

    std::int16_t Filter = 0;
    std::int32_t ReportType = 0;
    const collCustomers* Customers = nullptr;
    bool DisplayReport() const { return m_display; }

    // The rows of the last GenerateReport; none before, or when there were none.
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();
    // The text of a bank account type as stored; empty for an unknown one.
    static QString AccountTypeText(const Variant& stored);
    // An account number of digits only, padded with zeros to 19 digits; any other kept as it is.
    static QString AccountNumberText(const QString& stored);

private:
    void PrepareLayout();
    void FillFromDatabase();
    void FillFromCollection();
    void addRow(const QStringList& values, std::int32_t branchNumber = 0);

    bool m_display = false;
    db::RecordsetPtr m_data;
};

} // namespace qb
