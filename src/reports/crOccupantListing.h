#pragma once
// The occupants of let units: for the bookings of chosen items overlapping a period, the persons
// of each booking's customer (GenerateReport); or the persons of chosen customers, all or only
// those with or without a tag (GenerateListingReport). The caller sets the properties, calls one
// filling and shows the layout when DisplayReport is true.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace qb {

class collCustomers;

class crOccupantListing : public report::CrystalReport {
public:
    crOccupantListing();

    void GenerateReport();
    void GenerateListingReport();

    DateTime dateFrom;
    DateTime dateTo;
    std::int16_t SortId = 0;
    std::int16_t FilterId = 0;
    QString HeadingText;
    QStringList Items;
    const collCustomers* Customers = nullptr;
    bool DisplayReport() const { return m_display; }

    // The rows the layout shows; null before a filling that found some.
    db::RecordsetPtr data() { return Database().Tables(1).dataSource(); }

private:
    static bool IsInCollection(const QString& text, const QStringList& values);
    void CreateOccupantRecordset();
    void AdjustListingLayout();
    void setCommonTexts();
    // One record per person of the customer (and per tag of the person), filled first by fillRecord.
    void addPersons(const QString& customerCode, const QString& filter, const std::function<void()>& fillRecord);
    void finish();

    db::RecordsetPtr m_rs;
    std::int32_t m_count = 0;
    bool m_display = false;
};

} // namespace qb
