/*
 * Builds an HTML page of the bookings that depart in one month and whose invoice total differs
 * from what they have received, then writes it to a temporary report and opens it. Amounts
 * received and the month's journals are read once into memory and matched to each booking, while
 * the customer and the contract's payment day are looked up for each row printed. The business
 * type steers the status filter, the title and the columns. The page is a flat list of lines, so
 * cells must be appended in the order of the headings.
 */
#include "pos/OutstandingBalancesReport.h"

#include "bookings/collReservations.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/clsCustomer.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "pos/BookingPaymentPosition.h"

#include <QDate>
#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Stored text and captions pass through here before they enter the markup, so that characters such
// as < or & show as text.
QString html(const QString& text) { return text.toHtmlEscaped(); }
QString amount(Currency value) { return vbFormat(Variant(value), u"##,##0.00"_s); }
// Takes a position in the status table, not a status code, and gives the code there as an SQL
// literal for the IN list.
QString letter(int entry) { return SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code); }

// Gives the inside of the IN list for the booking filter. Returned is in each list; the business
// type decides what joins it, and contract management takes Returned alone.
QString selectedStatuses()
{
    switch (BusinessType()) {
    case business::SelfStorage:
        return letter(paidstatus::Returned) + u", "_s + letter(paidstatus::Confirmed);
    case business::PropertyManagement:
        return letter(paidstatus::Returned) + u", "_s + letter(paidstatus::SupplierPaid) + u", "_s +
               letter(paidstatus::PartlyPaid);
    case business::ContractManagement:
        return letter(paidstatus::Returned);
    default:
        return letter(paidstatus::Returned) + u", "_s + letter(paidstatus::SupplierPaid);
    }
}

// What each booking has received: its receipt matches and its credit notes, of every date.
QHash<std::int32_t, Currency> ReceivedByBooking()
{
    QHash<std::int32_t, Currency> paid;
    for (const QString& table : {u"BookingReceiptMatch"_s, u"CreditNoteHistory"_s}) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ResNum, Amount FROM "_s + table,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The hash creates a zero amount the first time a booking number appears, so the addition
        // needs no test for a new key.
        for (; !rs->eof(); rs->moveNext())
            paid[fields::readInt32(rs->value(u"ResNum"_s))] += fields::readMoney(rs->value(u"Amount"_s));
        rs->close();
    }
    return paid;
}

// The two flags tell which sides of the journal are customer accounts (account type 1);
// JournalList prints a reference only for a flagged side.
struct JournalRow {
    bool DebitCustomer = false, CreditCustomer = false;
    QString DebitCode, CreditCode;
    std::int32_t DebitReference = 0, CreditReference = 0;
};

// Reads the journals of the period, both end dates included, that have a customer account on at
// least one side. Ordering by Id fixes the order in which the references appear in a cell.
std::vector<JournalRow> MonthJournals(const DateTime& start, const DateTime& end)
{
    std::vector<JournalRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DAccountType, DAccountCode, DAccountReference, CAccountType, CAccountCode, CAccountReference FROM "
        "JournalProcessing WHERE [Date] BETWEEN "_s +
            SqlDate(start) + u" AND "_s + SqlDate(end) + u" AND (DAccountType = 1 OR CAccountType = 1) ORDER BY Id"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        rows.push_back({fields::readInt32(rs->value(u"DAccountType"_s)) == 1,
                        fields::readInt32(rs->value(u"CAccountType"_s)) == 1, fields::readText(rs->value(u"DAccountCode"_s)),
                        fields::readText(rs->value(u"CAccountCode"_s)), fields::readInt32(rs->value(u"DAccountReference"_s)),
                        fields::readInt32(rs->value(u"CAccountReference"_s))});
    rs->close();
    return rows;
}

// Joins the references of the journals that name the customer on either side, ignoring case. An
// empty customer number would match journals with a blank code, so the caller must not pass one.
// The result is empty when nothing matches.
QString JournalList(const std::vector<JournalRow>& journals, const QString& customer)
{
    QStringList entries;
    // The number is padded to five digits: 42 becomes RAZ00042.
    const auto reference = [](std::int32_t r) { return u"RAZ"_s + vbFormat(Variant(r), u"00000"_s); };
    for (const JournalRow& j : journals) {
        if (customer.compare(j.DebitCode, Qt::CaseInsensitive) != 0 &&
            customer.compare(j.CreditCode, Qt::CaseInsensitive) != 0)
            continue;
        if (j.DebitCustomer)
            entries << reference(j.DebitReference);
        if (j.CreditCustomer)
            entries << reference(j.CreditReference);
    }
    return entries.join(u", "_s);
}

// Returns the complete table cell, not just its text, so that a contract that is not found still
// fills its column with a blank cell.
QString PaymentDayCell(std::int32_t contract)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PaymentDay FROM Contracts WHERE Id = ?"_s, {Variant(contract)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString cell = rs->eof() ? u"<td>&nbsp;</td>"_s
                                   : u"<td align='right' valign='top'>"_s +
                                         html(fields::readPlain(rs->value(u"PaymentDay"_s))) + u"</td>"_s;
    rs->close();
    return cell;
}

} // namespace

QStringList OutstandingBalancesPage(const BalancesRequest& request)
{
    const std::int32_t type = BusinessType();
    const bool balances = type == business::PropertyManagement || type == business::ContractManagement;
    const bool selfStorage = type == business::SelfStorage;
    const QString span = balances ? u"9"_s : u"8"_s;
    // Without a captions object the two headings stay empty and the page is still built.
    const QString item = Captions() ? Captions()->ItemCaption() : QString();
    const QString customerWord = Captions() ? Captions()->CustomerCaption() : QString();
    QStringList page{u"<html>"_s, u"<head><title>Outstanding Customer Balances</title></head>"_s, u"<body>"_s,
                     u"<table border='0' cellpadding='0' cellspacing='3' width='920'>"_s};
    page << u"<tr>"_s
         << u"<td align='center' colspan='"_s + span + u"'><h2>"_s +
                (balances ? u"Outstanding Customer Balances for the month of "_s
                          : u"Outstanding Customer Bookings for the month of "_s) +
                html(request.MonthText) + u" "_s + html(request.YearText) + u"</h2></td>"_s
         << u"</tr>"_s << u"<tr>"_s
         << u"<td align='center' colspan='"_s + span + u"'>Date and Time Report Printed : "_s +
                vbFormat(Variant(clock::now()), u"dd/mm/yyyy hh:mm:ss"_s) + u"</td>"_s
         << u"</tr>"_s;
    const auto heading = [](const QString& attributes, const QString& text) {
        return u"<td"_s + attributes + u"><font color='Blue'><b>"_s + text + u"</b></font></td>"_s;
    };
    page << u"<tr><td height='50'></td></tr>"_s << u"<tr>"_s << heading(u" width='150'"_s, html(item))
         << heading(u" width='200'"_s, html(customerWord)) << heading(u" width='150'"_s, u"Tel"_s)
         << heading(u" width='150'"_s, u"Mobile Phone"_s) << heading(u" align='right' width='100'"_s, u"Journals"_s)
         << heading(u" align='right' width='150'"_s, u"Total Due"_s)
         << heading(u" align='right' width='150'"_s, u"Total Paid"_s)
         << heading(u" align='right' width='150'"_s, u"Total<br> Outstanding"_s);
    if (!selfStorage)
        // The columns before it take the table's whole width: kept from wrapping letter by letter.
        page << heading(u" align='right' style='white-space: nowrap'"_s, u"Payment<br> Day"_s);
    page << u"</tr>"_s;

    // Month has to be 1 to 12 for a valid date. Month 2 of 2024 runs from 1 to 29 February.
    const DateTime start = DateTime::fromDate(QDate(request.Year, request.Month, 1));
    const DateTime end = DateTime::fromDate(QDate(request.Year, request.Month,
                                                  DaysInMonthOf(static_cast<std::int16_t>(request.Month),
                                                                static_cast<std::int16_t>(request.Year))));
    collReservations bookings;
    // The sort has to be settled here, because the rows are printed in the order in which the
    // collection gives them.
    bookings.Find(u"DepartureDate BETWEEN "_s + SqlDate(start) + u" AND "_s + SqlDate(end) +
                      u" AND ItemPrice > 0 AND Status IN ("_s + selectedStatuses() + u")"_s,
                  request.SortByCustomer ? u"ClientCode"_s : u"ItemCode"_s);
    // Without bookings the received amounts and journals are not read, and the page ends after its
    // headings with no totals row.
    if (bookings.Count() > 0) {
        const QHash<std::int32_t, Currency> received = ReceivedByBooking();
        const std::vector<JournalRow> journals = MonthJournals(start, end);
        Currency totalDue, totalPaid, totalOutstanding;
        for (const auto& booking : bookings) {
            const Currency due = booking->GetInvoiceInclTotal(false, false);
            // A booking without receipts or credit notes is not in the hash and gets 0.
            const Currency paid = received.value(booking->BookingNumber());
            const Currency outstanding = due - paid;
            // An overpaid booking is printed too: 500 due and 550 paid shows -50. Settled bookings
            // get no row, which also saves loading their customer.
            if (outstanding != Currency()) {
                clsCustomer customer;
                customer.LoadFromId(booking->ClientCode());
                page << u"<tr>"_s << u"<td valign='top'>"_s + html(booking->ItemCode()) + u"</td>"_s
                     << u"<td valign='top' width='200'>"_s + html(customer.Description()) + u"</td>"_s
                     << u"<td valign='top'>"_s + html(customer.Telephone()) + u"</td>"_s
                     << u"<td valign='top'>"_s + html(customer.CellPhone()) + u"</td>"_s;
                // A customer without a number gets an empty list instead of a search, which would
                // otherwise pick up journals with blank codes.
                const QString list = customer.Number().isEmpty() ? QString() : JournalList(journals, customer.Number());
                page << (list.isEmpty() ? u"<td>&nbsp;</td>"_s : u"<td valign='top'>"_s + list + u"</td>"_s);
                for (const Currency value : {due, paid, outstanding})
                    page << u"<td align='right' valign='top'>"_s + amount(value) + u"</td>"_s;
                if (booking->ContractID() != 0 && !selfStorage)
                    page << PaymentDayCell(booking->ContractID());
                page << u"</tr>"_s;
            }
            // The totals stand outside the test above, so settled bookings count as well: one of
            // 500 paid in full adds 500 to due and to paid but 0 to outstanding. The first two
            // totals can therefore exceed the sum of the printed rows.
            totalDue += due;
            totalPaid += paid;
            totalOutstanding += outstanding;
        }
        // The five columns spanned are the item, the customer, the two telephone numbers and the
        // journals, which puts the totals under their own headings.
        page << u"<tr>"_s << u"<td colspan='5'>&nbsp;</td>"_s;
        for (const Currency value : {totalDue, totalPaid, totalOutstanding})
            page << u"<td align='right'><b>"_s + amount(value) + u"</b></td>"_s;
        page << u"<td>&nbsp;</td>"_s << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

// The page is complete in memory before the file is written, and the result of WriteTempReport is
// what gets opened.
void WriteOutstandingBalancesReport(const BalancesRequest& request)
{
    OpenDocument(WriteTempReport(OutstandingBalancesPage(request)));
}

} // namespace qb
