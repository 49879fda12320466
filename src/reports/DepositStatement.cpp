/*
 * Builds an HTML statement of the deposits raised in a period for a span of customer codes. The
 * customer numbers are read first into a list; each then gets a query for its raised deposits, and
 * each deposit a further query for its transactions. Those transactions serve twice, to name the
 * staff member who raised the deposit and as the lines of the movement table. The balance belongs
 * to one deposit and follows its lines in the order read, while the deposit counter runs across
 * all customers. RaisedForm changes the title, the opening balance and the treatment of
 * applications and refunds.
 */
#include "reports/DepositStatement.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One transaction of a booking. Type decides its line: 3 is a payment, 4 the raising, 5 an
// application and 6 a refund. The variants may hold null and are turned into text only when the
// line is written.
struct Movement {
    std::int32_t Type = 0;
    Variant PaymentDate;
    Variant DocumentNum;
    Variant Username;
    Currency Price1;
};

QString money(Currency amount) { return vbFormat(Variant(amount), u"Currency"_s); }
// A null date prints as an empty cell instead of being formatted.
QString generalDate(const Variant& v) { return v.isNull() ? QString() : vbFormat(v, u"General Date"_s); }
QString cell(const QString& text) { return u"<td>"_s + text + u"</td>"_s; }

// Reads one caption through a member pointer. When no captions object exists the word is empty, so
// the page is still written, with a blank label.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// Reads the deposit transactions of one booking into memory and closes the recordset, so the
// caller can walk them more than once although the cursor only moves forward. The type list in the
// query is what lets the statement's switch treat its default branch as a refund; adding a type
// here needs a case there.
std::vector<Movement> movements(const Variant& bookingNumber)
{
    std::vector<Movement> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.TransactionType, TransactionHeader.PaymentDate, TransactionHeader.DocumentNum, "
        u"TransactionHeader.Price1, Users.Username FROM TransactionHeader INNER JOIN (TransactionShift INNER JOIN Users "
        u"ON TransactionShift.UserID = Users.UserID) ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber "
        u"WHERE TransactionHeader.BookingNum = ? AND TransactionHeader.TransactionType IN (3, 4, 5, 6)"_s,
        {bookingNumber}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // A null price counts as zero, which keeps the balance arithmetic free of null checks.
        const Variant price = rs->value(u"Price1"_s);
        out.push_back({rs->value(u"TransactionType"_s).toInt32(), rs->value(u"PaymentDate"_s),
                       rs->value(u"DocumentNum"_s), rs->value(u"Username"_s), price.isNull() ? Currency() : price.toCurrency()});
    }
    rs->close();
    return out;
}

// Writes the seven filled cells of a movement line in the order of the table heading. The caller
// opens and closes the table row and passes reference and staff already escaped, since cell adds
// its text as it stands.
void row(ReportPage& page, const QString& date, const QString& what, const QString& reference, const QString& staff,
         Currency dt, Currency cr, Currency balance)
{
    page << cell(date) << cell(what) << cell(reference) << cell(staff) << cell(money(dt)) << cell(money(cr))
         << cell(money(balance));
}

} // namespace

// Each deposit is written as it is read, its heading block first and its movements after. When no
// customer matches, the frame of the page is still written, and CustomersFound tells the caller.
DepositStatementPage WriteDepositStatement(const DepositStatementRequest& r)
{
    DepositStatementPage out;
    ReportPage& page = out.Page;
    const QString title = r.RaisedForm ? u"Deposit Raised Statement"_s : u"Deposit Statement"_s;

    // The codes are compared after trimming, so a trailing blank in one of them does not turn a
    // single customer into a range. A range includes both ends; with the codes reversed it selects
    // nobody.
    const QString from = r.FromCode.trimmed(), to = r.ToCode.trimmed();
    QStringList customers;
    {
        const db::RecordsetPtr rs =
            from != to ? OpenCompanyRecordset(u"SELECT [Number] FROM CustomerMaster WHERE [Number] >= ? AND [Number] <= ? "
                                              u"ORDER BY [Number]"_s,
                                              {Variant(from), Variant(to)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                       : OpenCompanyRecordset(u"SELECT [Number] FROM CustomerMaster WHERE [Number] = ? ORDER BY [Number]"_s,
                                              {Variant(from)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            customers << rs->value(u"Number"_s).toString();
        // Closed before the deposits are read; from here the list alone drives the work.
        rs->close();
    }
    out.CustomersFound = !customers.isEmpty();

    page << u"<html>"_s << u"<head><title>"_s + title + u"</title>"_s << u"<style type='text/css'>"_s
         << u"table.main {border: 1px solid darkblue; width: 700; align: left;}"_s
         << u"table tr.header {background: darkblue; color: white; font-weight: bold; font-size: 12px;}"_s
         << u"table tr {text-align: left; font-size: 10px;font-family:Arial;}"_s << u"h3 {text-align: center;}"_s
         << u"div {text-align: center; color: darkblue; font-size: 10px; font-family:Arial; width: 700;}"_s
         << u"</style>"_s << u"</head>"_s << u"<body>"_s << u"<table width='700'>"_s << u"<tr><td>"_s
         << u"<h3><b>"_s + title + u"</b></h3>"_s
         << u"<div>REPORT FOR THE PERIOD FROM "_s + generalDate(Variant(r.From)) + u" TO "_s + generalDate(Variant(r.To)) +
                u"</div>"_s
         << u"<div>REPORT PRINTED : "_s + generalDate(Variant(r.PrintedAt)) + u"</div><br>"_s << u"</td></tr>"_s
         << u"<tr><td align='center'>"_s << u"<table class='main'>"_s << u"<tr class='header'>"_s
         << u"<td>Short Term Deposits</td>"_s << u"</tr>"_s;

    // Escaped once here, because the same two words are repeated for each deposit.
    const QString customerWord = ReportPage::esc(word(&clsCaptions::CustomerCaption));
    const QString itemWord = ReportPage::esc(word(&clsCaptions::ItemCaption));
    // The dates are put in as text and only the customer code is a parameter, so one statement
    // serves the whole loop. BETWEEN takes in both end dates.
    const QString selection =
        u"SELECT Bookings.BookingNumber, Bookings.ClientCode, Bookings.ItemCode, Deposits.Amount, Deposits.DateRaised "
        u"FROM Bookings INNER JOIN Deposits ON Bookings.BookingNumber = Deposits.ResNum WHERE Deposits.DateRaised BETWEEN #"_s +
        DateToText(r.From, false) + u"# AND #"_s + DateToText(r.To, false) +
        u"# AND Deposits.Raised = True AND Bookings.ClientCode = ?"_s;
    for (const QString& code : customers) {
        // The code is a key: a code holding a wildcard takes only its own deposits.
        const db::RecordsetPtr rs = OpenCompanyRecordset(selection, {Variant(code)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            ++out.Deposits;
            // Starts afresh for each deposit: the raised form prints its Deposit Raised line once,
            // ahead of the first movement.
            bool raisedRow = false;
            const Variant booking = rs->value(u"BookingNumber"_s);
            const QString client = rs->value(u"ClientCode"_s).isNull() ? QString() : rs->value(u"ClientCode"_s).toString();
            const QString itemCode = rs->value(u"ItemCode"_s).isNull() ? QString() : rs->value(u"ItemCode"_s).toString();
            const Variant amountValue = rs->value(u"Amount"_s);
            const Currency amount = amountValue.isNull() ? Currency() : amountValue.toCurrency();
            const Variant raisedOn = rs->value(u"DateRaised"_s);
            const std::vector<Movement> moves = movements(booking);
            // Starts at zero for each deposit, so in the plain form money paid in shows as a
            // negative balance until it is applied: paying 200 gives -200, applying 200 gives 0.
            Currency balance;
            // The counter already includes the current deposit, so the line separates deposits,
            // also across customers, and none stands above the first.
            if (out.Deposits > 1)
                page << u"<tr><td><hr></td></tr>"_s;
            page << u"<tr>"_s << u"<td>"_s << u"<table width='600'>"_s
                 << u"<tr><td>Reservation Number : "_s + ReportPage::esc(booking) + u"</td></tr>"_s
                 << u"<tr><td>"_s + customerWord + u" : "_s + ReportPage::esc(client) + u" - "_s +
                        ReportPage::esc(GetCustomerDescription(client)) + u"</td></tr>"_s;
            clsItem item;
            item.LoadFromId(itemCode);
            page << u"<tr><td>"_s + itemWord + u" : "_s + ReportPage::esc(itemCode) + u" - "_s +
                        ReportPage::esc(QString(item.Description())) + u"</td></tr>"_s
                 << u"<tr><td>Deposit Raised Amount : "_s + money(amount) + u"</td></tr>"_s
                 << u"<tr><td>Date Raised : "_s + generalDate(raisedOn) + u"</td></tr>"_s;
            // The raised form starts from the amount asked for, rounded to two decimals: 500
            // raised and 200 paid leaves 300.
            if (r.RaisedForm)
                balance = amount.roundedAwayFromZero(2);
            // The first raising transaction supplies the name; without one the line is left out.
            for (const Movement& m : moves)
                if (m.Type == 4) {
                    page << u"<tr><td>Deposit Raised By (Staff) : "_s + ReportPage::esc(m.Username) + u"</td></tr>"_s;
                    break;
                }
            page << u"</table>"_s << u"</td>"_s << u"</tr>"_s << u"<tr>"_s << u"<td>"_s;
            // Pointers into moves, which therefore must not change while the list is in use. The
            // raising is taken out because its line, where printed, comes from the deposit record
            // and not from its transaction.
            std::vector<const Movement*> listed;
            for (const Movement& m : moves)
                if (m.Type != 4)
                    listed.push_back(&m);
            if (listed.empty())
                continue;
            page << u"<table width='600'>"_s
                 << u"<tr><td>Date</td><td>Transaction</td><td>Reference No</td><td>Staff</td><td>DT</td><td>CR</td>"
                    u"<td>Balance</td><td></td></tr>"_s;
            for (const Movement* m : listed) {
                // Written before the switch touches the balance, so this line shows the opening
                // amount.
                if (r.RaisedForm && !raisedRow) {
                    page << u"<tr>"_s;
                    row(page, generalDate(raisedOn), u"Deposit Raised"_s, u"-"_s, u"-"_s, amount, Currency(), balance);
                    page << u"</tr>"_s;
                    raisedRow = true;
                }
                const QString date = generalDate(m->PaymentDate), doc = ReportPage::esc(m->DocumentNum),
                              staff = ReportPage::esc(m->Username);
                switch (m->Type) {
                // A payment is a credit and lowers the balance in both forms.
                case 3:
                    balance -= m->Price1;
                    page << u"<tr>"_s;
                    row(page, date, u"Deposit Paid"_s, doc, staff, Currency(), m->Price1, balance);
                    page << u"</tr>"_s;
                    break;
                case 5:
                    page << u"<tr>"_s;
                    // An application is a debit that brings the balance back up in the plain form.
                    // In the raised form the balance stays as it was.
                    if (!r.RaisedForm) {
                        balance += m->Price1;
                        row(page, date, u"Deposit Applied"_s, doc, staff, m->Price1, Currency(), balance);
                    }
                    page << u"</tr>"_s;
                    break;
                default:
                    page << u"<tr>"_s;
                    // Only type 6 arrives here. The two forms move the balance in opposite
                    // directions, and the credit column shows the price with its sign turned.
                    balance = r.RaisedForm ? balance + m->Price1 : balance - m->Price1;
                    row(page, date, u"Deposit Refunded"_s, doc, staff, -m->Price1, Currency(), balance);
                    page << u"</tr>"_s;
                    if (r.RaisedForm) {
                        // Takes back what the refund line just added: from 300, a price of 200
                        // gives 500 on the refund line and 300 on the adjustment, so later lines
                        // continue from the balance before the refund.
                        balance -= m->Price1;
                        page << u"<tr>"_s;
                        row(page, date, u"Deposit Raised Adjustment"_s, doc, staff, Currency(), -m->Price1, balance);
                        page << u"</tr>"_s;
                    }
                    break;
                }
            }
            page << u"</table>"_s << u"</td>"_s << u"</tr>"_s;
        }
        rs->close();
    }
    page << u"</table>"_s << u"</td></tr></table>"_s << u"</body>"_s << u"</html>"_s;
    return out;
}

} // namespace qb
