#pragma once
// The provisional statement of account of a list of customers over a period: per customer the
// balance brought forward, the charges, credit notes, receipts, journals and unallocated funds of
// the period on their debit or credit side, and the amount due. A booking counts in the period in
// which it ends. Equipment hire states its contract payments and deposits instead of the matched
// receipts.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class ICustomer;
class clsReservation;
class collCustomers;

class crReservationStatement : public report::CrystalReport {
public:
    crReservationStatement();

    void setDateFrom(const DateTime& value) { m_dateFrom = value; }
    void setDateTo(const DateTime& value) { m_dateTo = value; }
    // Each charge and unallocated-funds movement on its own line, else one line per invoice and
    // one unallocated total.
    void setDisplayDetail(bool value) { m_displayDetail = value; }
    // True once a run found rows and handed them to the report.
    bool DisplayReport() const { return m_displayReport; }

    // The customers in the order they are printed. Says "No results found" when none has a row.
    void GenerateReport(collCustomers& customers);

    // One line of the period before it is written.
    struct StatementLine {
        QDate Date;
        QString Reference;
        QString Description;
        QString Debit;
        QString Credit;
    };
    // By date, earliest first; equal dates keep their order.
    static void SortStatementLines(std::vector<StatementLine>& lines);

private:
    struct CreditNotes {
        Currency amount;
        DateTime date;
        QString documentNum;
    };

    void CreateStatementRecordset();
    void AddStatementRow(const ICustomer& customer);
    Currency GetEquipmentBroughtForward(const QString& code);
    Currency GetBroughtForward(const QString& code);
    void BuildEquipmentPeriodLines(const QString& code);
    void BuildPeriodLines(const QString& code);
    CreditNotes LoadBookingCreditNotes(std::int32_t bookingNumber) const;

    void addItemLine(clsReservation& booking);
    void addInvoiceTotalLine(clsReservation& booking);
    void addLine(const DateTime& date, const QString& reference, const QString& description, const QString& debit,
                 const QString& credit);
    void addCostLines(clsReservation& booking);
    void addCreditNoteLine(std::int32_t bookingNumber);
    QString statusCondition(std::initializer_list<int> entries) const;
    QString from() const;
    QString to() const;
    QString toExclusive() const;

    DateTime m_dateFrom;
    DateTime m_dateTo;
    bool m_displayDetail = false;
    bool m_displayReport = false;

    db::RecordsetPtr m_statement;
    // 32-bit: a list of any length is stated.
    std::int32_t m_customerNumber = 0;
    std::vector<StatementLine> m_lines;
    Currency m_periodBalance;
    Currency m_debits;
    Currency m_credits;
};

} // namespace qb
