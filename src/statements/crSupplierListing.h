#pragma once
// The three supplier reports on one layout: every supplier with its contact numbers (type 0),
// suppliers by category and service (type 1), and the service ratings of their work orders in a
// period (type 2). The caller sets the properties for the type, calls GenerateReport and shows the
// report when DisplayReport is true; a new object serves each report.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class crSupplierListing : public report::CrystalReport {
public:
    crSupplierListing();

    // Builds the rows for ReportType, sets the heading, period and print stamp and hides what the
    // type does not show; without rows it tells the user and binds nothing. Failures reach the
    // caller.
    void GenerateReport();

    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayReport() const { return m_display; }
    std::int32_t ReportType = 0;
    // Indexes 0 (100%) to 4 (0%) of the chosen ratings.
    std::vector<std::int32_t> Ratings;
    QStringList Services;
    // 0: no service filter.
    std::int32_t ServicesCount = 0;
    // A category code as the link table stores it; empty for every category.
    QString Category;

    // The rows of the last GenerateReport; empty before.
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();
    // The ServiceQuality percentage of a rating index; -1 outside 0 to 4.
    static std::int32_t RatingPercentage(std::int32_t index);

private:
    void CreateReportData();
    void PrepareLayout();
    void FillAllSuppliers();
    void FillCategoriesAndServices();
    void FillServiceQuality();
    void addSupplierRow(const QString& code, const QString& category, const QString& service, const QString& rating,
                        const QString& date);
    void blankRow();
    void setField(const char* name, const QString& value);

    bool m_display = false;
    db::RecordsetPtr m_data;
};

} // namespace qb
