#pragma once
// The monthly payment summary of let properties: what is due to and paid to the landlord (kind
// 0), the municipality (1) or the maintenance providers (2), one row per booking or work order of
// the month, over a selection of items or of suppliers. The caller sets the period and the kind,
// calls one of the builds and shows the layout; failures of a build reach the caller and leave
// the layout without data.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>

namespace qb {

class clsReservation;
class clsSubhire;
class collSuppliers;

class crPaymentSummary : public report::CrystalReport {
public:
    crPaymentSummary();

    DateTime dateFrom;
    DateTime dateTo;
    std::int32_t SupplierType = 0;

    void GetItems(const QStringList& itemCodes);
    void GetSuppliers(const collSuppliers& suppliers);

    // The summary set the layout shows; null before a build that ended.
    db::RecordsetPtr summary() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();

    // The parts of a landlord's amount due and of the municipal columns, as the rows use them.
    static Currency BookingReceipts(std::int32_t bookingNumber);
    static Currency BookingRent(clsReservation& booking);
    static Currency LandlordAdditions(const clsSubhire& subhire);
    static Currency LandlordDeductions(const clsSubhire& subhire);
    static Currency BookingCommission(clsReservation& booking, const clsSubhire& subhire);
    static Currency BookingMunicipalCharges(clsReservation& booking);
    static Currency MunicipalToLandlord(const clsSubhire& subhire);
    static Currency MunicipalFromLandlord(const clsSubhire& subhire);
    static Currency WorkOrderTotal(std::int32_t workOrderNumber);

private:
    void BuildReport(const QStringList* items, const collSuppliers* suppliers);
    void CreateSummaryFields();
    void BuildByKey(const QString& key, bool byItem);
    void WriteLandlordRows(db::Recordset& rows);
    void WriteMunicipalityRows(db::Recordset& rows);
    void WriteMaintenanceRows(db::Recordset& rows);
    void WriteSupplierPayments(std::int32_t subhireNumber);
    void WriteClosingRow(bool field1, bool field2);
    void SetReportHeadings();
    // Writes the amount in the currency format and adds it, as written, to the running total.
    void setAmount(const char* field, Currency amount, int total);
    void setText(const char* field, const QString& value);

    db::RecordsetPtr m_summary;
    Currency m_totals[3];
};

} // namespace qb
