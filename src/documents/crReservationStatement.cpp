/*
 * Builds a customer statement as an in-memory recordset and hands it to the report engine.
 * GenerateReport drives the run: for each customer it works out the balance before the period, has
 * one of the two period builders fill m_lines and m_periodBalance, sorts the lines and writes one
 * row per line behind a brought-forward row. Equipment hire has its own pair of balance and
 * builder methods, since its payments reach the customer through the booking. The line helpers
 * share m_lines, m_debits and m_credits, which the builders reset per customer. The dates and the
 * detail switch must be set before GenerateReport is called.
 */
#include "documents/crReservationStatement.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/collCustomers.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A remark line of a booking's costs, never stated.
constexpr std::int32_t RemarkCostType = 1;
// Of the two transaction types the equipment payment query reads, this one is credited straight
// away; the other goes through the deposit handling.
constexpr std::int32_t ContractPayment = 1;
// GetBroughtForward writes the same 8 out in its SQL, so the two must change together.
constexpr std::int32_t UnallocatedFunds = 8;

// 1234.5 becomes 1,234.50 and zero becomes 0.00, so a zero amount still prints, unlike an empty
// text.
QString amountText(Currency value) { return vbFormat(Variant(value), u"##,##0.00"_s); }
Currency money(const Variant& value) { return NzTyped(value, u"CURRENCY"_s).toCurrency(); }
QString text(const Variant& value) { return NzTyped(value, u"STRING"_s).toString().trimmed(); }
// Day first: 5 March 2024 is written 05/03/2024. The statement's columns hold text, so dates are
// formatted before they are stored.
QString dayText(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"dd/mm/yyyy"_s); }

// Queries here only read, so rows are opened without write locks. The cursor is static unless the
// caller asks for another.
db::RecordsetPtr open(const QString& sql, db::CursorType cursor = db::CursorType::Static)
{
    return OpenCompanyRecordset(sql, cursor, db::LockType::ReadOnly);
}

// Visits the rows from the current one to the end and then closes the recordset, so it cannot be
// read afterwards. An empty result calls nothing. A return inside the callback leaves that row
// alone and goes on with the next; the callback must not move the cursor itself.
template <typename Each>
void eachRow(const db::RecordsetPtr& rs, Each each)
{
    for (; !rs->eof(); rs->moveNext())
        each(*rs);
    rs->close();
}

// Columns of a statement row. The names are matched as text by the setValue calls below and by the
// "CompAddress" and "CustAddress" names put together with a digit, so a rename has to be made in
// both places.
const char* const Fields[] = {"ParentId",       "CustName",      "CustAddress1",  "CustAddress2", "CustAddress3",
                              "CustAddress4",   "CustAddress5",  "CompName",      "CompAddress1", "CompAddress2",
                              "CompAddress3",   "CompAddress4",  "CompAddress5",  "SuppAddress3", "CompTel",
                              "CompFax",        "CompCell",      "CustAmountDue", "Date",         "Period",
                              "LineDescription", "LineDate",     "LineDebit",     "LineReference", "LineCredit",
                              "ProvisionalInvoiceNote"};

} // namespace

// The layout is read from the program's Qt resources, not from a file on disk.
crReservationStatement::crReservationStatement()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/documents/crReservationStatement.json"_s))
{
}

// Start of the period as a date literal for SQL. The period queries take it with >= and the
// brought-forward queries with <, so a record dated exactly on it is counted once, in the period.
QString crReservationStatement::from() const { return u"#"_s + DateToText(m_dateFrom, false) + u"#"_s; }
QString crReservationStatement::to() const { return u"#"_s + DateToText(m_dateTo, false) + u"#"_s; }
// The whole of the last day: a payment taken on it at noon is in the period, as it is not in the
// next one's brought-forward amount.
QString crReservationStatement::toExclusive() const
{
    // Compared with <, never <=. A last day of 31 January gives 1 February, so every time on the
    // 31st is inside and midnight of the 1st is not.
    return u"#"_s + DateToText(DateTime::fromDate(m_dateTo.date().addDays(1)), false) + u"#"_s;
}

// The numbers are positions in StatusTable, not status codes; the codes found there are what the
// SQL compares. Positions are not range-checked here, and an empty list would give "IN ()", which
// is not valid SQL, so pass at least one.
QString crReservationStatement::statusCondition(std::initializer_list<int> entries) const
{
    QStringList codes;
    for (int entry : entries)
        codes << SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code);
    return u"Status IN ("_s + codes.join(u", "_s) + u")"_s;
}

void crReservationStatement::CreateStatementRecordset()
{
    // Text fields take any length, so that a long name or reference is kept whole.
    m_statement = std::make_shared<db::Recordset>();
    // ParentId alone is a number; amounts and dates arrive already formatted as text.
    for (const char* name : Fields)
        m_statement->appendField(QString::fromLatin1(name),
                                 qstrcmp(name, "ParentId") == 0 ? db::DataType::Integer : db::DataType::VarChar, 0,
                                 db::fieldattr::MayBeNull | db::fieldattr::IsNullable);
    // The fields have to be in place before the recordset is opened, and a read-only lock would
    // not let rows be added.
    m_statement->open(db::CursorType::Static, db::LockType::Optimistic);
}

// Starts a new row and fills what is the same on all of a customer's rows. The row is left
// pending: the caller sets the line fields and then calls update, or cancelUpdate to drop it.
void crReservationStatement::AddStatementRow(const ICustomer& customer)
{
    const clsParameters& p = *Parameters();
    db::Recordset& rs = *m_statement;
    rs.addNew();
    // Rows of one customer share this number, which GenerateReport raises once per customer.
    rs.setValue(u"ParentId"_s, m_customerNumber);
    rs.setValue(u"CompName"_s, p.CompanyName());
    for (std::int16_t i = 0; i < 5; ++i)
        rs.setValue(u"CompAddress"_s + QString::number(i + 1), p.BranchAddress(i));
    rs.setValue(u"CompTel"_s, p.BranchTel());
    rs.setValue(u"CompFax"_s, p.BranchFax());
    rs.setValue(u"CompCell"_s, p.Cell());
    rs.setValue(u"CustName"_s, customer.Id() + u" - "_s + customer.Description());
    for (std::int16_t i = 1; i <= 5; ++i)
        rs.setValue(u"CustAddress"_s + QString::number(i), customer.Address(i));
    rs.setValue(u"Date"_s, u"Date and time report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    // Shows the two dates as they were set, not the day after the last one that the queries use.
    rs.setValue(u"Period"_s, u"Statement for the period "_s + vbFormat(Variant(m_dateFrom), u"General Date"_s) +
                                 u" to "_s + vbFormat(Variant(m_dateTo), u"General Date"_s));
    rs.setValue(u"ProvisionalInvoiceNote"_s, p.ProvisionalInvoiceNote());
}

// Works on one customer at a time. The amount due stands on every row, so the period lines have to
// be built before the first row is stored.
void crReservationStatement::GenerateReport(collCustomers& customers)
{
    // With no captions loaded the heading goes without the customer word.
    const QString word = Captions() ? Captions()->CustomerCaption() : QString();
    Sections(3).ReportObjects(u"txtHeading"_s).SetText(u"Provisional "_s + word + u" Statement"_s);
    CreateStatementRecordset();
    // Starts again with each run, so the numbering of a second run also begins at 1.
    m_customerNumber = 0;
    const bool equipment = BusinessType() == business::EquipmentHire;
    for (std::int32_t i = 1; i <= customers.Count(); ++i) {
        const std::shared_ptr<ICustomer> customer = customers.Item(Variant(i));
        // Raised even for a customer who is then left out, so the numbers can have gaps: if the
        // second of three has nothing to state, the rows carry 1 and 3.
        ++m_customerNumber;
        m_periodBalance = Currency();
        // Opens the brought-forward row before it is known whether the customer has anything to
        // state; it is cancelled below if not.
        AddStatementRow(*customer);
        const QString code = customer->Id();
        const Currency broughtForward = equipment ? GetEquipmentBroughtForward(code) : GetBroughtForward(code);
        db::Recordset& rs = *m_statement;
        rs.setValue(u"LineDate"_s, dayText(m_dateFrom.date()));
        rs.setValue(u"LineReference"_s, QString());
        rs.setValue(u"LineDescription"_s, u"BROUGHT FORWARD"_s);
        // A negative balance is money in the customer's favour and goes to the credit column
        // without its sign: -250 prints as 250.00 credit. Zero goes to the debit column as 0.00.
        if (broughtForward < Currency()) {
            rs.setValue(u"LineDebit"_s, QString());
            rs.setValue(u"LineCredit"_s, amountText(-broughtForward));
        } else {
            rs.setValue(u"LineDebit"_s, amountText(broughtForward));
            rs.setValue(u"LineCredit"_s, QString());
        }
        // Fills m_lines and sets m_periodBalance, both needed before the pending row can be
        // finished.
        if (equipment)
            BuildEquipmentPeriodLines(code);
        else
            BuildPeriodLines(code);
        // Tests for lines, not for a zero amount due: an invoice of 500 paid in the same period
        // nets to nothing but is still stated.
        if (broughtForward == Currency() && m_lines.empty()) {
            rs.cancelUpdate();
            continue;
        }
        // For example 1,000.00 brought forward, with debits of 300.00 and credits of 450.00 in the
        // period, gives a period balance of -150.00 and 850.00 due.
        const QString due = amountText(broughtForward + m_periodBalance);
        rs.setValue(u"CustAmountDue"_s, due);
        rs.update();
        // The builders add lines source by source, so they are put in date order here. The
        // brought-forward row is already stored and stays first, even though a charge is dated on
        // its booking's arrival, which can be before the period starts.
        SortStatementLines(m_lines);
        for (const StatementLine& line : m_lines) {
            AddStatementRow(*customer);
            rs.setValue(u"LineDate"_s, dayText(line.Date));
            rs.setValue(u"LineReference"_s, line.Reference);
            rs.setValue(u"LineDescription"_s, line.Description);
            rs.setValue(u"LineDebit"_s, line.Debit);
            rs.setValue(u"LineCredit"_s, line.Credit);
            rs.setValue(u"CustAmountDue"_s, due);
            rs.update();
        }
    }
    // Customers with nothing to state had their row cancelled, so no rows at all means nobody had
    // a balance or a movement.
    if (m_statement->recordCount() <= 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_displayReport = false;
    } else {
        // Adding rows leaves the cursor on the last one; the report is given the set from its
        // start.
        m_statement->moveFirst();
        Database().SetDataSource(m_statement);
        m_displayReport = true;
    }
    // The recordset belongs to a single run; the next call builds its own.
    m_statement.reset();
}

// Balance before the period for equipment hire: invoice totals of bookings that ended before the
// start, less their credit notes and the payments dated before it.
Currency crReservationStatement::GetEquipmentBroughtForward(const QString& code)
{
    Currency debits, credits;
    collReservations bookings;
    bookings.Find(u"DepartureDate < "_s + from() + u" AND "_s + statusCondition({4, 9, 3, 2}) +
                      u" AND ClientCode = "_s + SqlString(code.trimmed()),
                  u"DepartureDate, ItemCode"_s);
    for (const auto& booking : bookings) {
        debits = debits + booking->GetInvoiceInclTotal(false, false);
        // Credit notes follow their booking, not their own date: they are counted here when the
        // booking ended before the period and stated as a line when it ended within it.
        const CreditNotes notes = LoadBookingCreditNotes(booking->BookingNumber());
        if (notes.amount != Currency())
            credits = credits + notes.amount;
    }
    // Payments carry no customer here, so they are found through the booking's ClientCode. The
    // left join with the IS NULL test drops payments that are listed in
    // TransactionDeletedPayments. Grouping by booking merely shortens the result, as all groups
    // are added up.
    eachRow(open(u"SELECT TransactionHeader.BookingNum, SUM(TransactionHeader.Price1) AS TotalPrice1 FROM "_s
                 u"(TransactionHeader INNER JOIN Bookings ON TransactionHeader.BookingNum = Bookings.BookingNumber) "_s
                 u"LEFT JOIN TransactionDeletedPayments ON TransactionHeader.Id = TransactionDeletedPayments.TransId "_s
                 u"WHERE TransactionHeader.TransactionType IN (1, 5) AND TransactionDeletedPayments.TransId IS NULL "_s
                 u"AND Bookings.ClientCode = "_s +
                 SqlString(code) + u" AND TransactionHeader.PaymentDate < "_s + from() +
                 u" GROUP BY TransactionHeader.BookingNum"_s),
            [&](db::Recordset& rs) { credits = credits + money(rs.value(u"TotalPrice1"_s)); });
    // Positive when the customer owes, negative when the customer is in credit.
    return debits - credits;
}

// Balance before the period for the other business types. Its sources are bookings with their
// credit notes, matched receipts, journals on either side and unallocated funds, the same ones
// BuildPeriodLines states. A source or filter changed in one must be changed in the other, or
// amounts drop out of the statement or count twice.
Currency crReservationStatement::GetBroughtForward(const QString& code)
{
    Currency debits, credits;
    const QString tcode = code.trimmed();
    collReservations bookings;
    // Self storage takes bookings of any price in fewer statuses; the other types leave out
    // bookings without a price. BuildPeriodLines repeats this condition.
    const QString kind = BusinessType() == business::SelfStorage
        ? statusCondition({4, 9, 2})
        : u"ItemPrice > 0 AND "_s + statusCondition({3, 4, 6, 7, 9, 8, 10});
    bookings.Find(u"DepartureDate < "_s + from() + u" AND "_s + kind + u" AND ClientCode = "_s + SqlString(tcode),
                  u"DepartureDate, ItemCode"_s);
    for (const auto& booking : bookings) {
        debits = debits + booking->GetInvoiceInclTotal(false, false);
        const CreditNotes notes = LoadBookingCreditNotes(booking->BookingNumber());
        if (notes.amount != Currency())
            credits = credits + notes.amount;
    }
    // The customer code is a key: its wildcards match only themselves.
    eachRow(open(u"SELECT BookingReceiptMatch.Amount FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
                 u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.PaymentDate < "_s +
                 from() + u" AND TransactionHeader.CustCode LIKE '"_s + SqlLikeKey(tcode) + u"'"_s),
            [&](db::Recordset& rs) { credits = credits + money(rs.value(u"Amount"_s)); });
    // Journals that debit the customer's account raise the balance and those that credit it, read
    // next, lower it. One that names the customer on both sides is read by both queries and
    // cancels out.
    eachRow(open(u"SELECT Amount FROM JournalProcessing WHERE Date < "_s + from() +
                 u" AND DAccountType = 1 AND DAccountCode = "_s + SqlString(code) + u" ORDER BY Date"_s),
            [&](db::Recordset& rs) { debits = debits + money(rs.value(u"Amount"_s)); });
    eachRow(open(u"SELECT Amount FROM JournalProcessing WHERE Date < "_s + from() +
                 u" AND CAccountType = 1 AND CAccountCode = "_s + SqlString(code) + u" ORDER BY Date"_s),
            [&](db::Recordset& rs) { credits = credits + money(rs.value(u"Amount"_s)); });
    // Price1 is signed: funds received are positive and funds used are negative, so their sum is
    // what is still held for the customer.
    eachRow(open(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 8 AND PaymentDate < "_s + from() +
                 u" AND CustCode = "_s + SqlString(code)),
            [&](db::Recordset& rs) { credits = credits + money(rs.value(u"Price1"_s)); });
    return debits - credits;
}

// A detailed booking line: the item and the booking's number, charged its price.
void crReservationStatement::addItemLine(clsReservation& booking)
{
    // The booking is loaded with the item's code, and the text for the line comes from the item's
    // own record.
    clsItem item;
    item.LoadFromId(booking.ItemCode());
    addLine(booking.ArrivalDate(), booking.InvoiceNum(),
            item.Description() + u" - "_s + QString::number(booking.BookingNumber()), amountText(booking.ItemPrice()),
            QString());
    // Lines hold formatted text and are never added up, so each helper adds the same amount to a
    // total as it adds to the list. Leaving out one of the two would make the amount due disagree
    // with the lines above it.
    m_debits = m_debits + booking.ItemPrice();
}

// A booking in one line: its invoice total.
void crReservationStatement::addInvoiceTotalLine(clsReservation& booking)
{
    // Worked out once, so that the line and the total cannot differ.
    const Currency total = booking.GetInvoiceInclTotal(false, false);
    addLine(booking.ArrivalDate(), booking.InvoiceNum(), u"Tax Invoice - "_s + QString::number(booking.BookingNumber()),
            amountText(total), QString());
    m_debits = m_debits + total;
}

void crReservationStatement::addLine(const DateTime& date, const QString& reference, const QString& description,
                                     const QString& debit, const QString& credit)
{
    // The time of day is dropped, so lines of the same day count as equal when sorted. The totals
    // are left to the caller.
    m_lines.push_back(StatementLine{date.date(), reference, description, debit, credit});
}

void crReservationStatement::addCostLines(clsReservation& booking)
{
    const QString number = QString::number(booking.BookingNumber());
    for (const auto& cost : booking.AddCosts()) {
        // Skipped before the amount is read, so an amount on a remark never reaches the total.
        if (cost->AddCostType() == RemarkCostType)
            continue;
        const Currency amount = cost->Amount();
        const QString description = cost->Description() + u" - "_s + number;
        if (amount > Currency())
            addLine(booking.ArrivalDate(), QString(), description, amountText(amount), QString());
        else
            addLine(booking.ArrivalDate(), QString(), description, QString(), amountText(-amount));
        // The signed amount goes to m_debits whichever column shows it. Costs of 100 and -30 print
        // as 100.00 debit and 30.00 credit and raise m_debits by 70, which gives the same balance
        // as a credit of 30 would.
        m_debits = m_debits + amount;
    }
}

// States all credit notes of a booking as one line with their sum, under the date and document
// number that LoadBookingCreditNotes kept. A sum of zero gives no line.
void crReservationStatement::addCreditNoteLine(std::int32_t bookingNumber)
{
    const CreditNotes notes = LoadBookingCreditNotes(bookingNumber);
    if (notes.amount == Currency())
        return;
    addLine(notes.date, notes.documentNum, u"Credit Note Issued - "_s + QString::number(bookingNumber), QString(),
            amountText(notes.amount));
    m_credits = m_credits + notes.amount;
}

// Collects the customer's movements of the period and leaves their balance in m_periodBalance. The
// order of the sources matters: the sort keeps lines of one day in the order in which they were
// added here, so charges come before receipts.
void crReservationStatement::BuildPeriodLines(const QString& code)
{
    m_lines.clear();
    // The members still hold the previous customer's lines and totals.
    m_debits = m_credits = Currency();
    const QString tcode = code.trimmed();
    // A booking counts in the period in which it ends, wherever it started.
    const QString period =
        u"DepartureDate >= "_s + from() + u" AND DepartureDate < "_s + toExclusive() + u" AND "_s;
    const QString kind = BusinessType() == business::SelfStorage
        ? statusCondition({4, 9, 2})
        : u"ItemPrice > 0 AND "_s + statusCondition({3, 4, 6, 7, 9, 8, 10});
    collReservations bookings;
    bookings.Find(period + kind + u" AND ClientCode = "_s + SqlString(tcode), u"DepartureDate, ItemCode"_s);
    for (const auto& booking : bookings) {
        // Detail states the item price and each added cost separately; otherwise the booking's
        // invoice total stands for them. Adding both would charge the booking twice.
        if (m_displayDetail) {
            addItemLine(*booking);
            addCostLines(*booking);
        } else {
            addInvoiceTotalLine(*booking);
        }
        addCreditNoteLine(booking->BookingNumber());
    }
    // A piece of SQL that starts with the comparison and ends with AND: a column name goes
    // directly before it and the upper bound directly after it.
    const QString inPeriod = u" >= "_s + from() + u" AND "_s;
    // One line per match, not per receipt: a receipt of 900 matched to two bookings for 600 and
    // 300 gives two lines, each naming its booking.
    eachRow(open(u"SELECT BookingReceiptMatch.ResNum, BookingReceiptMatch.Amount, TransactionHeader.PaymentDate, "_s
                 u"TransactionHeader.InvoiceNum, TransactionHeader.DocumentNum FROM BookingReceiptMatch INNER JOIN "_s
                 u"TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE "_s
                 u"TransactionHeader.CustCode LIKE '"_s +
                 SqlLikeKey(tcode) + u"' AND TransactionHeader.PaymentDate"_s + inPeriod +
                 u"TransactionHeader.PaymentDate < "_s + toExclusive()),
            [&](db::Recordset& rs) {
                // A receipt without an invoice number is referred to by its document number.
                const QString invoice = text(rs.value(u"InvoiceNum"_s));
                const Currency amount = money(rs.value(u"Amount"_s));
                addLine(NzTyped(rs.value(u"PaymentDate"_s), u"DATE"_s).toDate(),
                        invoice.isEmpty() ? text(rs.value(u"DocumentNum"_s)) : invoice,
                        u"Receipt : Booking Payment - "_s + text(rs.value(u"ResNum"_s)), QString(), amountText(amount));
                m_credits = m_credits + amount;
            });
    // The side, D or C, is the prefix of the account columns, so the same code reads DAccountCode
    // or CAccountCode. The flag must agree with it, as it picks the column and the total.
    const auto journals = [&](const QString& side, bool debit) {
        eachRow(open(u"SELECT * FROM JournalProcessing WHERE Date"_s + inPeriod + u"Date < "_s + toExclusive() +
                     u" AND "_s + side + u"AccountType = 1 AND "_s + side + u"AccountCode = "_s + SqlString(code) +
                     u" ORDER BY Date"_s),
                [&](db::Recordset& rs) {
                    const Currency amount = money(rs.value(u"Amount"_s));
                    // The account reference is padded to five digits: 42 becomes RAZ00042.
                    const QString reference =
                        u"RAZ"_s + vbFormat(NzTyped(rs.value(side + u"AccountReference"_s), u"LONG"_s), u"00000"_s);
                    const QString description = text(rs.value(u"Description"_s));
                    const DateTime date = NzTyped(rs.value(u"Date"_s), u"DATE"_s).toDate();
                    if (debit) {
                        addLine(date, reference, description, amountText(amount), QString());
                        m_debits = m_debits + amount;
                    } else {
                        addLine(date, reference, description, QString(), amountText(amount));
                        m_credits = m_credits + amount;
                    }
                });
    };
    journals(u"D"_s, true);
    journals(u"C"_s, false);
    // Collects the sum when no detail is asked for; with detail it stays zero.
    Currency unallocated;
    eachRow(open(u"SELECT * FROM TransactionHeader WHERE TransactionType = "_s + QString::number(UnallocatedFunds) +
                 u" AND PaymentDate"_s + inPeriod + u"PaymentDate < "_s + toExclusive() + u" AND CustCode = "_s +
                 SqlString(code)),
            [&](db::Recordset& rs) {
                // With 500 received and 200 used, stored as -200, detail prints 500.00 credit and
                // 200.00 debit, while the summary prints 300.00 credit. Either way m_credits rises
                // by 300.
                const Currency price = money(rs.value(u"Price1"_s));
                if (m_displayDetail) {
                    const DateTime date = NzTyped(rs.value(u"PaymentDate"_s), u"DATE"_s).toDate();
                    const QString number = text(rs.value(u"DocumentNum"_s));
                    if (price > Currency())
                        addLine(date, number, u"Unallocated Funds Received"_s, QString(), amountText(price));
                    else
                        addLine(date, number, u"Unallocated Funds Used"_s, amountText(-price), QString());
                    m_credits = m_credits + price;
                } else {
                    unallocated = unallocated + price;
                }
            });
    // Dated on the period's last day and added last, so it follows every line dated on or before
    // that day. Movements that cancel out give no line.
    if (!m_displayDetail && unallocated != Currency()) {
        if (unallocated > Currency())
            addLine(m_dateTo, QString(), u"Total Unallocated Funds"_s, QString(), amountText(unallocated));
        else
            addLine(m_dateTo, QString(), u"Total Unallocated Funds"_s, amountText(-unallocated), QString());
        m_credits = m_credits + unallocated;
    }
    // Positive when the period adds to what the customer owes.
    m_periodBalance = m_debits - m_credits;
}

// The equipment hire counterpart of BuildPeriodLines: it fills the same members, but bookings can
// belong to a group contract, and payments are read by booking rather than from receipt matches.
void crReservationStatement::BuildEquipmentPeriodLines(const QString& code)
{
    m_lines.clear();
    m_debits = m_credits = Currency();
    collReservations bookings;
    bookings.Find(u"DepartureDate >= "_s + from() + u" AND DepartureDate < "_s + toExclusive() + u" AND "_s +
                      statusCondition({4, 9, 3, 2}) + u" AND ClientCode = "_s + SqlString(code.trimmed()),
                  u"DepartureDate, ItemCode"_s);
    for (const auto& booking : bookings) {
        const QString number = QString::number(booking->BookingNumber());
        if (m_displayDetail) {
            // Group number 0 marks a booking outside any contract, which is stated by its item.
            if (booking->GroupNumber() != 0) {
                const QString description =
                    u"Group "_s + QString::number(booking->GroupNumber()) + u" - Booking "_s + number;
                // A contract's tariff on its own account is charged there, not on the line.
                if (booking->TariffToReservation()) {
                    addLine(booking->ArrivalDate(), booking->InvoiceNum(), description,
                            amountText(booking->ItemPrice()), QString());
                    m_debits = m_debits + booking->ItemPrice();
                } else {
                    // The booking is still listed, at 0.00, and m_debits is left alone.
                    addLine(booking->ArrivalDate(), booking->InvoiceNum(), description, amountText(Currency()),
                            QString());
                }
            } else {
                addItemLine(*booking);
            }
            // Added costs are charged on the booking in either case, also when its tariff is not.
            addCostLines(*booking);
        } else {
            addInvoiceTotalLine(*booking);
        }
        addCreditNoteLine(booking->BookingNumber());
    }
    // Takes the same joins and filters as GetEquipmentBroughtForward, with the date range moved to
    // the period.
    eachRow(open(u"SELECT TransactionHeader.TransactionType, TransactionHeader.Price1, TransactionHeader.PaymentDate, "_s
                 u"TransactionHeader.InvoiceNum, TransactionHeader.DocumentNum, Bookings.BookingNumber FROM "_s
                 u"(TransactionHeader INNER JOIN Bookings ON TransactionHeader.BookingNum = Bookings.BookingNumber) "_s
                 u"LEFT JOIN TransactionDeletedPayments ON TransactionHeader.Id = TransactionDeletedPayments.TransId "_s
                 u"WHERE TransactionHeader.TransactionType IN (1, 5) AND TransactionDeletedPayments.TransId IS NULL "_s
                 u"AND Bookings.ClientCode = "_s +
                 SqlString(code) + u" AND TransactionHeader.PaymentDate >= "_s + from() +
                 u" AND TransactionHeader.PaymentDate < "_s + toExclusive()),
            [&](db::Recordset& rs) {
                const QString invoice = text(rs.value(u"InvoiceNum"_s));
                const QString reference = invoice.isEmpty() ? text(rs.value(u"DocumentNum"_s)) : invoice;
                const DateTime date = NzTyped(rs.value(u"PaymentDate"_s), u"DATE"_s).toDate();
                const std::int32_t bookingNumber = NzTyped(rs.value(u"BookingNumber"_s), u"LONG"_s).toInt32();
                const QString number = QString::number(bookingNumber);
                const Currency price = money(rs.value(u"Price1"_s));
                if (NzTyped(rs.value(u"TransactionType"_s), u"LONG"_s).toInt32() == ContractPayment) {
                    addLine(date, reference, u"Booking Payment - "_s + number, QString(), amountText(price));
                    m_credits = m_credits + price;
                    return;
                }
                // A deposit needs its booking, because the booking tells whether a contract stands
                // behind it.
                clsReservation booking;
                booking.LoadFromId(bookingNumber);
                if (booking.GroupNumber() != 0) {
                    clsGroupReservation contract;
                    contract.LoadFromId(booking.GroupNumber());
                    // The contract's own deposit stands on the contract's statement.
                    if (contract.ClientCode() == code) {
                        // Shown at 0.00 for information and not credited; the return ends this row
                        // alone.
                        addLine(date, reference, u"Deposit Group Number - "_s + QString::number(booking.GroupNumber()),
                                QString(), amountText(Currency()));
                        return;
                    }
                }
                // Reached when the booking has no contract, or when the contract belongs to
                // another customer: the deposit then counts in full here.
                addLine(date, reference, u"Deposit Applied - "_s + number, QString(), amountText(price));
                m_credits = m_credits + price;
            });
    m_periodBalance = m_debits - m_credits;
}

// Adds up the amounts, while the date and document number are those of the last row read. With no
// credit notes the amount stays zero, which is what callers test before using the rest.
crReservationStatement::CreditNotes crReservationStatement::LoadBookingCreditNotes(std::int32_t bookingNumber) const
{
    CreditNotes notes;
    eachRow(open(u"SELECT * FROM CreditNoteHistory WHERE ResNum = "_s + QString::number(bookingNumber),
                 db::CursorType::ForwardOnly),
            [&](db::Recordset& rs) {
                notes.amount = notes.amount + money(rs.value(u"Amount"_s));
                notes.date = NzTyped(rs.value(u"Date"_s), u"DATE"_s).toDate();
                notes.documentNum = text(rs.value(u"DocumentNum"_s));
            });
    return notes;
}

// Repeats passes over neighbours until one makes no swap. Days 3, 1, 2 become 1, 2, 3 in the first
// pass, and the second confirms it. Lists of no lines or one line are left as they are. The time
// grows with the square of the length in the worst case.
void crReservationStatement::SortStatementLines(std::vector<StatementLine>& lines)
{
    // Neighbours swap only when the first is later, so equal dates keep their build order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i - 1].Date > lines[i].Date) {
                std::swap(lines[i - 1], lines[i]);
                swapped = true;
            }
    }
}

} // namespace qb
