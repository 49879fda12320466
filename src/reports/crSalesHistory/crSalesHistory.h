#pragma once
// The sales history layout: seven reports on one definition of ten columns. The caller sets the
// period and the kind, calls GenerateReport and reads DisplayReport: True when the layout holds
// rows to show. The point-of-sale reports group by cashier department, the per-charge ones list
// the lines of one charge. Failures reach the caller.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

namespace qb {

class clsUser;

// The department of a cashier by rights: 0 "Restaurant", 1 "Bar", 2 "Front Desk", 3 "Shop",
// 4 "Supervisor" for the first of "Profile R", "Profile B", "Item Grid", "Shop" and "Supervisor
// Cashup" held; -1 when none is held.
std::int32_t CashierDepartmentOfRights(const clsUser& user);
QString CashierDepartmentName(std::int32_t index);

class crSalesHistory : public report::CrystalReport {
public:
    crSalesHistory();

    void GenerateReport();

    DateTime dateFrom;
    DateTime dateTo;
    QString RateCode;
    std::int32_t ReportType = 0;
    std::int32_t ReportDetailType = 0;
    bool OnlyCash = false;
    bool DisplayReport() const { return m_displayReport; }

    // The rows handed to the layout; null before a hand-over.
    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    // The names the code touches, for the test that the layout holds them all.
    static QStringList SectionNames();
    static QStringList ObjectNames();

    // The department index of a user id (see CashierDepartmentOfRights; none held gives 0), read
    // on a record of its own and kept for the run; an id without a row takes the signed-in
    // user's rights.
    std::int32_t GetCashierDepartment(std::int32_t userId);

private:
    void CreateWorkingRecordset();
    void SetReportLayout();
    void ApplyLayout(int layout);

    void AddItemSalesRows();
    void AddPOSDailyDetailedRows();
    void BuildPOSDailySummary();
    void BuildPOSMonthly();
    void BuildItemDailyDetailed();
    void BuildItemDailySummary();
    void BuildItemMonthly();

    // The builders' shared steps.
    void setHeading(const QString& text);
    void HandOver();
    QString posTypeFilter() const;
    void widenToMonths();
    struct Charge {
        QString description;
        bool allowTax = false;
    };
    Charge ReadCharge();
    // The working set's fields by position, in their order.
    enum Field : int {
        fParentId, fInvoiceNum, fDate, fCustomerCode, fExclTotal, fTaxTotal, fInclTotal,
        fShiftNumber, fDepartment, fTransId, fQty, fDocumentNum
    };
    void addRow();
    void setValue(Field field, const Variant& value);
    void setText(Field field, const QString& value);
    void setAmount(Field field, Currency amount);
    // The detail rows add up into the group and report sums as the layout is laid out.
    void InstallSums();

    db::RecordsetPtr m_rows;
    bool m_displayReport = false;
    std::map<std::int32_t, std::int32_t> m_departments;
    struct Sums {
        Currency excl, tax, incl;
        std::int64_t qty = 0;
    };
    Sums m_group, m_report;
};

} // namespace qb
