#pragma once
// The custom invoice of a list of customers over a period: the contract bookings returned or
// invoiced in it, one statement per customer (per customer and item under contract management),
// a group per booking with its lines, and the totals. The caller sets the period, category and
// branch, then GenerateReport builds the three levels in memory and shows them modally.

#include "bookings/collReservations.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapeRecordset.h"
#include "platform/report/DataReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class ICustomer;
class clsItem;
class clsReservation;
class collCustomers;

class DRCustomerCustomStatement : public report::DataReport {
public:
    DRCustomerCustomStatement();

    // The first and last day of the period, the item category and the branch number (each blank
    // for all), set before GenerateReport.
    DateTime dateFrom;
    DateTime dateTo;
    QString Category;
    QString Branch;

    // The customers in ascending order of their codes. Shows the statements, or "No results found"
    // and unloads; returns once the window is closed. Nothing is trapped.
    void GenerateReport(collCustomers& pcollCustomers);

    // The three levels while the run has them (the statements are shown from them), else null.
    const db::RecordsetPtr& Statements() const { return m_statements; }
    const db::RecordsetPtr& Groups() const { return m_groups; }
    const db::RecordsetPtr& Lines() const { return m_lines; }

    // The booking's item price without tax, when the item and the company charge tax.
    static Currency BookingAmountExclusive(const clsReservation& booking, const clsItem& item);
    // The customer's tax reference: the package's, when the settings say so, else the company's own.
    static QString GetCustomerTaxReference(const ICustomer& customer);

    // The sections and controls the code touches, for the layout's name test.
    static QStringList Names();

private:
    void BuildStatementRecordset();
    void FillCompanyFields();
    void FillCustomerFields(const ICustomer& customer);
    void SetStatementTotals(Currency subtotal);
    static QString LookupCustomerTaxRef(const ICustomer& customer);
    QString BranchCondition() const;
    QString CategoryCondition() const;
    static QString CustomerRangeCondition(const collCustomers& customers);
    QString BuildBookingFilter(const collCustomers& customers) const;
    collReservations LoadStatementBookings(const collCustomers& customers) const;
    void GenerateContractStatements(collCustomers& customers);
    void GenerateCustomerStatements(collCustomers& customers);
    void finish(const QString& noResults);

    // Adds a statement row, a group row and a line row; each returns with its row pending.
    void addStatement();
    void addGroup(const clsReservation& booking);
    void addLine(const QString& code, const QString& description, std::int32_t qty, Currency amount);
    void setDeliveryAddress(const clsItem& item);
    QString periodCondition() const;

    db::RecordsetPtr m_statements, m_groups, m_lines;
    // 32-bit, so a long run never overflows.
    std::int32_t m_statementCount = 0;
    std::int32_t m_groupCount = 0;
};

} // namespace qb
