/*
 * Reads the bookings, credit notes, receipts, journals and unallocated funds of a batch of
 * customers, then turns them into one customer's balance brought forward and period lines. The two
 * ReadBatch methods fill maps keyed by case-folded customer code: sums for what lies before
 * dateFrom, lists for what lies in the period. GetBookingBroughtForwardBalance and
 * CollectBookingLines look customers up in those maps, so both reads must have run for the
 * customer's batch. CollectBookingLines leaves its result in m_lines and m_periodBalance; credit
 * notes pass through the m_creditNote members.
 */
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "core/KesResInterfaces.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Additional costs of this type get no line and add nothing to the debit in CollectBookingLines.
constexpr std::int32_t RemarkCostType = 1;

Currency money(const Variant& value) { return NzTyped(value, NzType::Currency).toCurrency(); }
QString text(const Variant& value) { return NzTyped(value, NzType::String).toString(); }
QDate dayOf(const Variant& value) { return NzTyped(value, NzType::Date).toDate().date(); }

// The callback gets the recordset itself, placed on the current row: it must copy what it wants to
// keep and leave the moving to this loop.
template <typename Each>
void eachRow(const QString& sql, Each each)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        each(*rs);
    rs->close();
}

// The entries are positions in StatusTable, not status codes: statusIn({4, 9, 2}) lists the quoted
// codes found at positions 4, 9 and 2. Reordering that table would change which bookings are read.
QString statusIn(std::initializer_list<int> entries)
{
    QStringList codes;
    for (int entry : entries)
        codes << SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code);
    return u"Status IN ("_s + codes.join(u", "_s) + u")"_s;
}

// Customer codes compare without regard to case (JETCI), as the statements' equality does.
QString key(const QString& code) { return code.toCaseFolded(); }

// The codes as a statement's IN list, each once: two that compare equal would read the same rows.
QString codeList(const QStringList& codes)
{
    // Holds the folded codes, while the list keeps the first spelling met: AB1, ab1, C2 gives the
    // two entries AB1 and C2.
    QSet<QString> seen;
    QStringList listed;
    for (const QString& code : codes)
        if (!seen.contains(key(code))) {
            seen.insert(key(code));
            listed << SqlString(code);
        }
    return u"("_s + listed.join(u", "_s) + u")"_s;
}

} // namespace

// The whole of the last day: a row of it at 10:00 is in this period, as it is in the next
// period's balance brought forward.
QString crCustProvisStatement::periodCondition(const QString& field) const
{
    // The upper bound is the day after dateTo, exclusive: for a period ending 31 March the test is
    // before 1 April, whatever the time of day. The field name goes in as given, so a caller
    // brackets it where SQL needs that.
    return field + u" >= "_s + StatementDayLiteral(dateFrom.date()) + u" AND "_s + field + u" < "_s +
           StatementDayLiteral(dateTo.date().addDays(1));
}

// Self-storage selects by status alone; the other business types also need a positive item price.
// Both booking reads share this condition, so a booking is judged alike whether it falls in the
// balance brought forward or in the period.
QString crCustProvisStatement::bookingKind() const
{
    return BusinessType() == business::SelfStorage ? statusIn({4, 9, 2})
                                                   : u"ItemPrice > 0 AND "_s + statusIn({3, 4, 6, 7, 9, 8, 10});
}

// Replaces m_bookings with the batch's data. The order matters: both sets of bookings are read
// first, then their charges, then the credit notes of all of them, and only then are the earlier
// bookings summed. The receipts are read on their own, since they go by payment date and not by
// the booking's dates.
void crCustProvisStatement::ReadBatchBookings(const std::vector<std::shared_ptr<ICustomer>>& batch)
{
    m_bookings.clear();
    QStringList codes;
    // Trimmed here, and the lookups in m_bookings trim as well; the two must stay alike or a
    // customer's entry is not found.
    for (const auto& customer : batch)
        codes << customer->Id().trimmed();
    const QString listedCodes = codeList(codes);
    const QString customers = u" AND ClientCode IN "_s + listedCodes;
    // Each booking's customer as its row names it; the rows come in the order each customer's own
    // read gave them (the customer index, then the same sort).
    collReservations earlier;
    // Runs parallel to earlier: the key at an index belongs to the booking added at that index, so
    // each Add needs its push_back.
    std::vector<QString> earlierOf;
    // Only the earlier bookings' invoice totals count: their total's columns alone.
    eachRow(u"SELECT ClientCode, "_s + clsReservation::InvoiceTotalColumns() + u" FROM Bookings WHERE DepartureDate < "_s +
                StatementDayLiteral(dateFrom.date()) + u" AND "_s + bookingKind() + customers +
                u" ORDER BY DepartureDate, ItemCode"_s,
            [&](db::Recordset& rs) {
                auto booking = std::make_shared<clsReservation>();
                booking->LoadInvoiceTotalFields(rs);
                earlier.Add(std::move(booking));
                earlierOf.push_back(key(text(rs.value(u"ClientCode"_s))));
            });
    // Wholly inside the period: one that straddles a bound counts in neither period.
    collReservations listed;
    // Parallel to listed in the same way as earlierOf is to earlier.
    std::vector<QString> listedOf;
    // Whole rows this time, because these bookings are printed with their item, price, invoice
    // number and arrival date.
    eachRow(u"SELECT * FROM Bookings WHERE ArrivalDate >= "_s + StatementDayLiteral(dateFrom.date()) +
                u" AND DepartureDate < "_s + StatementDayLiteral(dateTo.date().addDays(1)) + u" AND "_s + bookingKind() +
                customers + u" ORDER BY DepartureDate, ItemCode"_s,
            [&](db::Recordset& rs) {
                auto booking = std::make_shared<clsReservation>();
                booking->LoadFromRS(rs);
                listed.Add(std::move(booking));
                listedOf.push_back(key(text(rs.value(u"ClientCode"_s))));
            });
    // Both loads share m_charges, which also lasts from batch to batch: GenerateReport clears it
    // once, at the start of a run.
    earlier.LoadAddCosts(&m_charges);
    listed.LoadAddCosts(&m_charges);
    // Each number once: a booking both earlier and listed (departing before it arrives) must not
    // have its notes summed twice.
    std::vector<std::int32_t> numbers;
    QSet<std::int32_t> seen;
    for (const collReservations* bookings : {&earlier, &listed})
        for (const auto& booking : *bookings)
            if (!seen.contains(booking->BookingNumber())) {
                seen.insert(booking->BookingNumber());
                numbers.push_back(booking->BookingNumber());
            }
    // Must precede the loop over the earlier bookings: with the map in place GetCreditNoteTotal
    // looks a booking up instead of running a statement for each. The listed bookings' notes are
    // loaded too, for CollectBookingLines later.
    LoadCreditNotes(numbers);
    std::size_t i = 0;
    for (const auto& booking : earlier) {
        // The index operator creates the customer's entry on first use, so a customer with no
        // bookings or receipts has none and the lookups must allow for that.
        CustomerBookings& own = m_bookings[earlierOf[i++]];
        own.forwardInvoiced += booking->GetInvoiceInclTotal(false, false);
        // The result is left in m_creditNoteTotal and the next call overwrites it, so it is added
        // at once.
        GetCreditNoteTotal(booking->BookingNumber());
        own.forwardCredited += m_creditNoteTotal;
    }
    i = 0;
    for (const auto& booking : listed)
        m_bookings[listedOf[i++]].listed.push_back(booking);
    // Shared by the two receipt reads. The customer is the one on the payment's header, not the
    // one on the booking, and the inner join drops a match that has no header.
    const QString matched = u" FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
                            u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.CustCode IN "_s +
                            listedCodes;
    // Receipts from before the first day are needed only as a sum, so no lines are built for them.
    eachRow(u"SELECT TransactionHeader.CustCode, BookingReceiptMatch.Amount"_s + matched +
                u" AND TransactionHeader.PaymentDate < "_s + StatementDayLiteral(dateFrom.date()),
            [&](db::Recordset& rs) {
                m_bookings[key(text(rs.value(u"CustCode"_s)))].forwardReceived += money(rs.value(u"Amount"_s));
            });
    // In document order, as the customer index gave a customer's documents.
    eachRow(u"SELECT TransactionHeader.CustCode, BookingReceiptMatch.ResNum, BookingReceiptMatch.Amount, "_s
            u"TransactionHeader.PaymentDate, TransactionHeader.InvoiceNum, TransactionHeader.DocumentNum"_s +
                matched + u" AND "_s + periodCondition(u"TransactionHeader.PaymentDate"_s) +
                u" ORDER BY TransactionHeader.Id"_s,
            [&](db::Recordset& rs) {
                const QString invoice = text(rs.value(u"InvoiceNum"_s));
                const Currency amount = money(rs.value(u"Amount"_s));
                // The amount is stored next to the finished line because the line holds only
                // formatted text, which CollectBookingLines could not add up. The reference is the
                // invoice number, or the document number where that is empty.
                m_bookings[key(text(rs.value(u"CustCode"_s)))].receipts.push_back(
                    {{dayOf(rs.value(u"PaymentDate"_s)), invoice.isEmpty() ? text(rs.value(u"DocumentNum"_s)) : invoice,
                      u"Receipt : Booking Payment - "_s + text(rs.value(u"ResNum"_s)), QString(),
                      StatementAmountText(amount)},
                     amount});
            });
}

// Replaces m_accounts with the batch's journals and unallocated funds, split at dateFrom like the
// bookings: earlier amounts are summed, those of the period kept one by one.
void crCustProvisStatement::ReadBatchAccounts(const std::vector<std::shared_ptr<ICustomer>>& batch)
{
    m_accounts.clear();
    QStringList codes;
    // Not trimmed, unlike in ReadBatchBookings; the lookups in m_accounts use the code untrimmed
    // too.
    for (const auto& customer : batch)
        codes << customer->Id();
    const QString customers = codeList(codes);
    const QString before = StatementDayLiteral(dateFrom.date());
    // The same statements run once per side, with D or C put before the account columns' names. A
    // journal that debits one customer of the batch and credits another is read in both passes and
    // reaches each of them once.
    for (const bool debitSide : {true, false}) {
        const QString side = debitSide ? u"D"_s : u"C"_s;
        const QString account = side + u"AccountType = 1 AND "_s + side + u"AccountCode IN "_s + customers;
        eachRow(u"SELECT "_s + side + u"AccountCode, Amount FROM JournalProcessing WHERE [Date] < "_s + before +
                    u" AND "_s + account,
                [&](db::Recordset& rs) {
                    CustomerAccount& own = m_accounts[key(text(rs.value(side + u"AccountCode"_s)))];
                    (debitSide ? own.forwardDebited : own.forwardCredited) += money(rs.value(u"Amount"_s));
                });
        // A day's journals in the order the account's index gave them.
        eachRow(u"SELECT * FROM JournalProcessing WHERE "_s + periodCondition(u"[Date]"_s) + u" AND "_s + account +
                    u" ORDER BY [Date], Id"_s,
                [&](db::Recordset& rs) {
                    const Currency amount = money(rs.value(u"Amount"_s));
                    // The number comes from the reference column of the side being read and is
                    // padded to five digits: 42 becomes RAZ00042.
                    const QString reference = u"RAZ"_s + vbFormat(NzTyped(rs.value(side + u"AccountReference"_s),
                                                                          NzType::Integer),
                                                                  u"00000"_s);
                    const QString description = text(rs.value(u"Description"_s));
                    const QDate day = dayOf(rs.value(u"Date"_s));
                    CustomerAccount& own = m_accounts[key(text(rs.value(side + u"AccountCode"_s)))];
                    // Both sides store the amount as it is; the list it goes into decides whether
                    // it is later added to the debit or to the credit.
                    if (debitSide)
                        own.debits.push_back({{day, reference, description, StatementAmountText(amount), QString()}, amount});
                    else
                        own.credits.push_back({{day, reference, description, QString(), StatementAmountText(amount)}, amount});
                });
    }
    // The plus keeps the document-type index out of it: with it SQLite would read every customer's
    // funds for each batch instead of the batch's customers' documents by the customer index.
    const QString funds = u" FROM TransactionHeader WHERE +TransactionType = 8 AND CustCode IN "_s + customers;
    // The sign of the price is kept, so funds used reduce the sum of funds received: 500 and -200
    // bring forward 300.
    eachRow(u"SELECT CustCode, Price1"_s + funds + u" AND PaymentDate < "_s + before, [&](db::Recordset& rs) {
        m_accounts[key(text(rs.value(u"CustCode"_s)))].forwardFunds += money(rs.value(u"Price1"_s));
    });
    // In document order, as the customer index gave a customer's documents.
    eachRow(u"SELECT *"_s + funds + u" AND "_s + periodCondition(u"PaymentDate"_s) + u" ORDER BY Id"_s,
            [&](db::Recordset& rs) {
                // The raw price is kept and no line is built yet, because DisplayDetail and the
                // sign decide later how it is printed.
                m_accounts[key(text(rs.value(u"CustCode"_s)))].funds.push_back(
                    {dayOf(rs.value(u"PaymentDate"_s)), text(rs.value(u"DocumentNum"_s)), money(rs.value(u"Price1"_s))});
            });
}

// Fills m_creditNotes with the total and the last note's date and number for each booking that has
// notes. A booking without notes gets no entry, which GetCreditNoteTotal takes as zero.
void crCustProvisStatement::LoadCreditNotes(const std::vector<std::int32_t>& bookingNumbers)
{
    // A customer's bookings may be many: a few hundred numbers a statement.
    constexpr std::size_t PerRead = 400;
    // Drops the previous batch's notes and leaves a map in place even when there are no numbers,
    // which is what tells GetCreditNoteTotal not to query.
    m_creditNotes.emplace();
    // 950 numbers take three reads, of 400, 400 and 150; the min in the inner loop ends the last
    // one at the end of the list.
    for (std::size_t from = 0; from < bookingNumbers.size(); from += PerRead) {
        QStringList numbers;
        for (std::size_t i = from; i < std::min(bookingNumbers.size(), from + PerRead); ++i)
            numbers << SqlNumber(bookingNumbers[i]);
        // A booking's notes come in the order its own read gives them (by ByBooking, then as
        // stored), so that the last one read is the same.
        eachRow(u"SELECT ResNum, Amount, [Date], DocumentNum FROM CreditNoteHistory WHERE ResNum IN ("_s +
                    numbers.join(u", "_s) + u")"_s,
                [&](db::Recordset& rs) {
                    CreditNotes& notes = (*m_creditNotes)[rs.value(u"ResNum"_s).toInt32()];
                    // Amounts add up while date and number are overwritten: notes of 100 and then
                    // 50 give 150 under the second note's date and number.
                    notes.total += money(rs.value(u"Amount"_s));
                    notes.date = NzTyped(rs.value(u"Date"_s), NzType::Date).toDate();
                    notes.number = text(rs.value(u"DocumentNum"_s));
                });
    }
}

// Returns nothing: the total, date and number are left in the three m_creditNote members until the
// next call, so callers use them right away.
void crCustProvisStatement::GetCreditNoteTotal(std::int32_t bookingNumber)
{
    // Cleared first, so that a booking without notes does not show those of the booking asked for
    // before it.
    m_creditNoteTotal = Currency();
    m_creditNoteDate = DateTime();
    m_creditNoteNumber.clear();
    if (m_creditNotes) {
        const auto found = m_creditNotes->constFind(bookingNumber);
        if (found != m_creditNotes->cend()) {
            m_creditNoteTotal = found->total;
            m_creditNoteDate = found->date;
            m_creditNoteNumber = found->number;
        }
        // Leaves even when the booking was not found: a loaded map covers the whole batch, so a
        // missing entry means no notes and needs no query.
        return;
    }
    // Reached only while no map is loaded. It sums and overwrites by the same rule as
    // LoadCreditNotes, and the two must be changed together.
    eachRow(u"SELECT Amount, [Date], DocumentNum FROM CreditNoteHistory WHERE ResNum = "_s + SqlNumber(bookingNumber),
            [&](db::Recordset& rs) {
                m_creditNoteTotal += money(rs.value(u"Amount"_s));
                m_creditNoteDate = NzTyped(rs.value(u"Date"_s), NzType::Date).toDate();
                m_creditNoteNumber = text(rs.value(u"DocumentNum"_s));
            });
}

// What the customer owed at the start of dateFrom; a negative result is a balance in the
// customer's favour. Invoiced 1000, credited 100, received 600 and a journal debit of 50 give 1050
// - 700 = 350.
Currency crCustProvisStatement::GetBookingBroughtForwardBalance(const QString& code)
{
    Currency debit, credit;
    // constFind, unlike the index operator, adds no entry; a customer missing from a map simply
    // contributes nothing from it.
    const auto bookings = m_bookings.constFind(key(code.trimmed()));
    if (bookings != m_bookings.cend()) {
        debit += bookings->forwardInvoiced;
        credit += bookings->forwardCredited + bookings->forwardReceived;
    }
    const auto account = m_accounts.constFind(key(code));
    if (account != m_accounts.cend()) {
        debit += account->forwardDebited;
        credit += account->forwardCredited + account->forwardFunds;
    }
    return debit - credit;
}

// Builds m_lines source by source: bookings with their credit notes, receipts, debit journals,
// credit journals, then funds. GenerateReport puts them in date order afterwards. Each amount is
// added to debit or credit alongside its line, since the lines themselves carry only text.
void crCustProvisStatement::CollectBookingLines(const QString& code)
{
    m_lines.clear();
    Currency debit, credit, unallocated;
    // Gives the loop's conditional a second lasting vector of the same type, so it yields a
    // reference and the customer's list is not copied.
    static const std::vector<std::shared_ptr<clsReservation>> none;
    const auto own = m_bookings.constFind(key(code.trimmed()));
    for (const auto& booking : own != m_bookings.cend() ? own->listed : none) {
        const QString number = QString::number(booking->BookingNumber());
        const QDate arrival = booking->ArrivalDate().date();
        // Detail prints the item price and each charge on lines of their own; the summary prints a
        // single invoice line per booking.
        if (DisplayDetail) {
            // Descriptions are kept for the whole run, so an item hired by many customers is
            // loaded once.
            auto itemDescription = m_itemDescriptions.constFind(booking->ItemCode());
            if (itemDescription == m_itemDescriptions.cend()) {
                clsItem item;
                item.LoadFromId(booking->ItemCode());
                itemDescription = m_itemDescriptions.insert(booking->ItemCode(), item.Description());
            }
            addLine(arrival, booking->InvoiceNum(), *itemDescription + u" - "_s + number,
                    StatementAmountText(booking->ItemPrice()), QString());
            debit += booking->ItemPrice();
            for (const auto& cost : booking->AddCosts()) {
                if (cost->AddCostType() == RemarkCostType)
                    continue;
                const Currency amount = cost->Amount();
                const QString description = cost->Description() + u" - "_s + number;
                // A charge above zero is printed as a debit, any other as a credit with its sign
                // turned.
                if (amount > Currency())
                    addLine(arrival, QString(), description, StatementAmountText(amount), QString());
                else
                    addLine(arrival, QString(), description, QString(), StatementAmountText(-amount));
                // Added with its sign in either case: a charge of -20 is printed as a credit of 20
                // and lowers the debit by 20, which leaves the same balance.
                debit += amount;
            }
        } else {
            // The same call with the same arguments as for the earlier bookings' sum in
            // ReadBatchBookings, so a summary line and a later balance brought forward are
            // computed alike.
            const Currency total = booking->GetInvoiceInclTotal(false, false);
            addLine(arrival, booking->InvoiceNum(), u"Tax Invoice - "_s + number, StatementAmountText(total), QString());
            debit += total;
        }
        // Credit notes follow their booking: the note's own date is printed but not tested against
        // the period. Several notes share one line, and notes that add up to zero print none.
        GetCreditNoteTotal(booking->BookingNumber());
        if (m_creditNoteTotal != Currency()) {
            addLine(m_creditNoteDate.date(), m_creditNoteNumber, u"Credit Note Issued - "_s + number, QString(),
                    StatementAmountText(m_creditNoteTotal));
            credit += m_creditNoteTotal;
        }
    }
    // Outside the booking loop, since a receipt of the period counts even when its booking is not
    // listed.
    if (own != m_bookings.cend())
        for (const AmountLine& receipt : own->receipts) {
            m_lines.push_back(receipt.line);
            credit += receipt.amount;
        }
    const auto account = m_accounts.constFind(key(code));
    if (account != m_accounts.cend()) {
        for (const AmountLine& journal : account->debits) {
            m_lines.push_back(journal.line);
            debit += journal.amount;
        }
        for (const AmountLine& journal : account->credits) {
            m_lines.push_back(journal.line);
            credit += journal.amount;
        }
        for (const FundsLine& funds : account->funds) {
            // In the summary the funds are only gathered here and printed as a single line after
            // the loop.
            if (!DisplayDetail) {
                unallocated += funds.price;
                continue;
            }
            // Funds received are a credit; funds used are printed as a debit without the minus
            // sign.
            if (funds.price > Currency())
                addLine(funds.day, funds.number, u"Unallocated Funds Received"_s, QString(), StatementAmountText(funds.price));
            else
                addLine(funds.day, funds.number, u"Unallocated Funds Used"_s, StatementAmountText(-funds.price), QString());
            // Signed, so both layouts agree: 500 received and 200 used are two lines in detail and
            // one credit of 300 in the summary, and the credit grows by 300 either way.
            credit += funds.price;
        }
    }
    // The one line is dated the last day of the period, as it stands for several documents; funds
    // that cancel out print nothing.
    if (!DisplayDetail && unallocated != Currency()) {
        if (unallocated > Currency())
            addLine(dateTo.date(), QString(), u"Total Unallocated Funds"_s, QString(), StatementAmountText(unallocated));
        else
            addLine(dateTo.date(), QString(), u"Total Unallocated Funds"_s, StatementAmountText(-unallocated), QString());
        credit += unallocated;
    }
    // The movement of the period alone; GenerateReport adds the balance brought forward to get the
    // amount due.
    m_periodBalance = debit - credit;
}

} // namespace qb
