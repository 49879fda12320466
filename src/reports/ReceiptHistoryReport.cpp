/*
 * Builds the page by running one query of the same shape for each entry of kSections. An entry
 * supplies the tables, the columns and the way the item is found; the request adds the period, an
 * optional customer and the sort order. Rows are read by field position, so the select list and
 * the field numbers in the loop must change together. One Lookups object serves all sections and
 * remembers the items and staff names already fetched.
 */
#include "reports/ReceiptHistoryReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <cstdint>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Maps the index to fixed text, so nothing typed by a user reaches the ORDER BY. Each section has
// its own query, so the order holds within a section and not across the page.
QString orderBy(int sortIndex)
{
    switch (sortIndex) {
    case 0: return u" ORDER BY TransactionHeader.CustCode, TransactionHeader.DocumentNum"_s;
    case 1: return u" ORDER BY TransactionHeader.DocumentNum"_s;
    case 2: return u" ORDER BY TransactionHeader.BookingNum"_s;
    case 3: return u" ORDER BY TransactionHeader.ContractNum"_s;
    case 4: return u" ORDER BY TransactionHeader.PaymentDate"_s;
    default: return QString();
    }
}

// Empty text becomes a non-breaking space, which must not be escaped; other text is escaped here.
// The attributes go in as they are and need their own leading space.
QString cell(const QString& text, const QString& attrs = QString())
{
    return u"<td"_s + attrs + u">"_s + (text.isEmpty() ? u"&nbsp;"_s : ReportPage::esc(text)) + u"</td>"_s;
}

// Remembers answers for the length of one report, so that repeated bookings and shifts cost one
// query each. A search that finds nothing is stored as an empty string and is not repeated either.
class Lookups {
public:
    QString itemOf(std::int32_t booking)
    {
        // Zero stands for no booking, so no query is made.
        if (booking == 0)
            return QString();
        const auto found = m_items.find(booking);
        if (found != m_items.end())
            return found->second;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ItemCode FROM Bookings WHERE BookingNumber = ?"_s,
                                                         {Variant(booking)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        const QString item = rs->eof() ? QString() : fields::readPlain(rs->field(0).value());
        rs->close();
        return m_items[booking] = item;
    }
    // Goes from the shift number, held as text, to the user of that shift.
    QString staffOf(const QString& shift)
    {
        const auto found = m_staff.find(shift);
        if (found != m_staff.end())
            return found->second;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Users.Username FROM TransactionShift INNER JOIN Users ON TransactionShift.UserID = Users.UserId "
            u"WHERE TransactionShift.ShiftNumber = ?"_s,
            {Variant(shift)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString name = rs->eof() ? QString() : fields::readPlain(rs->field(0).value());
        rs->close();
        return m_staff[shift] = name;
    }

private:
    std::map<std::int32_t, QString> m_items;
    std::map<QString, QString> m_staff;
};

// The table and column texts are pasted into the SQL as they stand, so they must be fixed wording;
// the values to compare travel as parameters.
struct Section {
    const char16_t* title;
    std::int32_t type;
    const char16_t* from;        // the tables joined
    const char16_t* customer;    // the customer column
    const char16_t* booking;     // the booking column, or a constant
    const char16_t* contract;    // the contract column, or a constant
    const char16_t* transaction;
    // Value 1 needs Bookings among the joined tables, because it adds Bookings.ItemCode to the
    // select list.
    int item;                    // 0 looked up by booking, 1 the joined booking's, 2 none
};

// Both deposit sections read type 3 and are told apart by their join: one needs a matching
// booking, the other a matching contract. The constant 0 stands in for the number a section does
// not have and keeps the later fields at the same positions.
constexpr Section kSections[] = {
    {u"Acc Payments", 1, u"TransactionHeader", u"TransactionHeader.CustCode", u"TransactionHeader.BookingNum",
     u"TransactionHeader.ContractNum", u"Acc Payment", 0},
    {u"Unallocated Funds", 8, u"TransactionHeader", u"TransactionHeader.CustCode", u"TransactionHeader.BookingNum",
     u"TransactionHeader.ContractNum", u"Acc Payment", 0},
    {u"Booking Deposits", 3,
     u"TransactionHeader INNER JOIN Bookings ON TransactionHeader.BookingNum = Bookings.BookingNumber",
     u"Bookings.ClientCode", u"Bookings.BookingNumber", u"0", u"Deposit Paid", 1},
    {u"Contract Deposits", 3, u"TransactionHeader INNER JOIN Contracts ON TransactionHeader.ContractNum = Contracts.Id",
     u"Contracts.CustomerCode", u"0", u"Contracts.Id", u"Deposit Paid", 2},
};

} // namespace

ReportPage ReceiptHistoryReport(const ReceiptHistoryRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Receipt History</title>"_s << u"<style type='text/css'>"_s
         << u"table tr.header {background: darkblue; color: white; font-weight: bold;}"_s
         << u"table td {font-size: 13px;}"_s
         << u".headertext {font-size: 16px; color: darkblue; font-weight: bold;}"_s << u"</style>"_s << u"</head>"_s
         << u"<body>"_s << u"<table border='1' cellpadding='2' cellspacing='2' width='700px'>"_s;
    page << u"<tr><td align='center' class='headertext' colspan='9'>Receipt History for the period : "_s +
                vbFormat(Variant(r.From), u"dd/mm/yyyy"_s) + u" to "_s + vbFormat(Variant(r.To), u"dd/mm/yyyy"_s) +
                u"</td></tr>"_s;
    page << u"<tr><td align='center' colspan='9'>Date and Time Report Printed : "_s +
                vbFormat(Variant(r.PrintedAt), u"dd/mm/yyyy hh:mm:ss"_s) + u"</td></tr>"_s;
    page << u"<tr class='header'>"_s + cell(r.CustomerWord) + cell(u"Document Num"_s) + cell(u"Booking Num"_s) +
                cell(u"Contract Num"_s) + cell(u"Transaction"_s) + cell(r.ItemWord) + cell(u"Staff"_s) +
                cell(u"Payment Date"_s) + cell(u"Amount"_s, u" align='right'"_s) + u"</tr>"_s;

    const QString customer = r.Customer.trimmed();
    Lookups lookups;
    for (const Section& s : kSections) {
        // The order must follow the question marks in the statement: type, first day, last day,
        // then the customer if there is one. Both days are cut to midnight, so a time of day in
        // the request has no effect.
        QList<Variant> params{Variant(s.type), Variant(DateTime::fromDate(r.From.date())),
                              Variant(DateTime::fromDate(r.To.date()))};
        // Field positions: 0 customer, 1 document, 2 booking, 3 contract, 4 the header's own
        // booking number, 5 shift, 6 payment date, 7 amount, and 8 the item code, present only
        // when s.item is 1.
        QString sql = u"SELECT "_s + QString::fromUtf16(s.customer) + u", TransactionHeader.DocumentNum, "_s +
                      QString::fromUtf16(s.booking) + u", "_s + QString::fromUtf16(s.contract) +
                      u", TransactionHeader.BookingNum, TransactionHeader.ShiftNumber, TransactionHeader.PaymentDate, "
                      u"TransactionHeader.Price1"_s +
                      (s.item == 1 ? u", Bookings.ItemCode"_s : QString()) + u" FROM "_s + QString::fromUtf16(s.from) +
                      u" WHERE TransactionHeader.TransactionType = ? AND TransactionHeader.PaymentDate >= ? AND "
                      u"TransactionHeader.PaymentDate <= ?"_s;
        // The filter tests the customer on the transaction header, while the deposit sections
        // print the one on the booking or contract. Clause and parameter are added together so
        // that their numbers agree.
        if (!customer.isEmpty()) {
            sql += u" AND TransactionHeader.CustCode = ?"_s;
            params << Variant(customer);
        }
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(sql + orderBy(r.SortIndex), params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The section title is written only when there is a first row, so an empty section leaves
        // no trace on the page.
        if (!rs->eof())
            page << u"<tr class='header'><td colspan='9'>"_s + QString::fromUtf16(s.title) + u"</td></tr>"_s;
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = fields::readPlain(rs->field(0).value());
            // Field 4 is used for the lookup because field 2 may be a constant. For a booking
            // number seen on two payments, the first row runs the query and the second takes the
            // item from the map.
            const QString item = s.item == 0   ? lookups.itemOf(fields::readInt32(rs->field(4).value()))
                                 : s.item == 1 ? fields::readPlain(rs->field(8).value())
                                               : QString();
            // A Null date or amount becomes empty text, which cell turns into a blank.
            const Variant paid = rs->field(6).value();
            page << u"<tr>"_s + cell(code + u" - "_s + GetCustomerDescription(code)) +
                        cell(fields::readPlain(rs->field(1).value())) + cell(fields::readPlain(rs->field(2).value())) +
                        cell(fields::readPlain(rs->field(3).value())) + cell(QString::fromUtf16(s.transaction)) +
                        cell(item) + cell(lookups.staffOf(fields::readPlain(rs->field(5).value()))) +
                        cell(paid.isNull() ? QString() : vbFormat(paid, u"dd/mm/yyyy"_s)) +
                        cell(rs->field(7).value().isNull() ? QString() : vbFormat(rs->field(7).value(), u"Currency"_s),
                             u" align='right'"_s) +
                        u"</tr>"_s;
        }
        rs->close();
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
