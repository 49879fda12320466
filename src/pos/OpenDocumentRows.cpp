/*
 * Builds the list of a customer's contracts and invoices that still carry a balance, keeps running
 * totals, sorts the rows and cuts them into pages of indexes. Load clears the list, then adds
 * contracts, then invoices; each database row becomes a plain value struct that AddContractRow or
 * AddInvoiceRow tests, totals and turns into a row through append. The size of m_rows and m_count
 * are separate, because an empty element can stand behind the counted rows. The single loads add
 * to what is already there, so a new customer needs ClearDocumentRows first. The static functions
 * query the database and touch no list state.
 */
#include "pos/OpenDocumentRows.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

Currency ToCents(Currency value) { return value.roundedAwayFromZero(2); }

// The reference has to parse as a whole 64-bit number, so "1042" counts as a contract and "INV7"
// does not.
bool OpenDocumentRow::isContract() const
{
    if (Reference.isEmpty())
        return false;
    bool ok = false;
    Reference.toLongLong(&ok);
    return ok;
}

void OpenDocumentRows::ClearDocumentRows()
{
    // One empty element stays although the count is 0; append writes the first real row over it.
    m_rows = {OpenDocumentRow()};
    m_count = 0;
    m_totalDue = m_totalInvoice = m_totalCreditNote = m_totalReceived = Currency();
}

// Grows the list only when the slot at m_count is missing and resets that slot before use, so an
// empty element at the end is reused and never left between rows. The returned reference holds
// only until the list is next changed in size.
OpenDocumentRow& OpenDocumentRows::append()
{
    while (m_rows.size() < m_count + 1)
        m_rows.append(OpenDocumentRow());
    OpenDocumentRow& row = m_rows[m_count];
    row = OpenDocumentRow();
    row.RowNumber = m_count;
    ++m_count;
    return row;
}

bool OpenDocumentRows::AddContractRow(const ContractSums& s)
{
    const Currency total = s.ItemTotal + s.HourTotal + s.AdditTotal;
    // The credit note amount is added because it carries its stored sign. Items 100, additional
    // costs 20, credit note -30, received 50 and refunded 10 give 120 - 30 - 50 + 10 = 50 due.
    const Currency due = total + s.CNAmount - s.RecTotal + s.RefTotal - s.ForTotal;
    if (due <= Currency() || s.BookingContainer == 0)
        return false;
    // The totals take the exact amounts and the row gets copies rounded to the cent, so the rows
    // shown may not add up to the total to the last cent.
    m_totalDue += due;
    m_totalInvoice += total;
    m_totalCreditNote += s.CNAmount;
    m_totalReceived += s.RecTotal;
    OpenDocumentRow& row = append();
    row.Reference = s.ContractID;
    row.VolumeNumber = s.Number;
    row.LinkId = s.BookingContainer;
    row.StatusDescription = StatusText(s.Status);
    row.EndDate = DateTime::fromDate((s.DateEnd ? *s.DateEnd : fields::today()).date());
    row.InvoiceTotal = ToCents(total);
    row.CreditNoteTotal = ToCents(s.CNAmount < Currency() ? -s.CNAmount : s.CNAmount);
    row.PaymentsTotal = ToCents(s.RecTotal);
    row.DueAmount = ToCents(due);
    row.NewBalance = row.DueAmount;
    row.ContractInvoiceNum = s.InvoiceNum;
    return true;
}

bool OpenDocumentRows::AddInvoiceRow(const InvoiceValues& v)
{
    // The credit note amount is subtracted here, unlike in AddContractRow. Only a due of exactly 0
    // is refused: a negative one is listed and lowers the total due.
    const Currency due = v.Outstanding - v.CreditNoteAmount;
    if (due == Currency())
        return false;
    m_totalDue += due;
    m_totalInvoice += v.Price1;
    m_totalCreditNote += v.CreditNoteAmount;
    m_totalReceived += v.ReceivedTotal;
    OpenDocumentRow& row = append();
    row.Reference = v.InvoiceNum;
    row.LinkId = v.ID;
    row.EndDate = v.PaymentDate ? *v.PaymentDate : fields::today();
    row.InvoiceTotal = ToCents(v.Price1);
    row.CreditNoteTotal = ToCents(v.CreditNoteAmount);
    row.PaymentsTotal = ToCents(v.ReceivedTotal);
    // Each part is rounded before the subtraction, so the row agrees with its own rounded credit
    // note column. Outstanding 10.004 less 0.005 gives 10.00 - 0.01 = 9.99, where rounding the
    // difference would give 10.00.
    row.DueAmount = ToCents(v.Outstanding) - ToCents(v.CreditNoteAmount);
    row.NewBalance = row.DueAmount;
    return true;
}

// Rows due 50 and -50 add to 0 and fill both elements, so a third, empty one is added. Straight
// after a clear the single empty element is enough and nothing is added.
void OpenDocumentRows::FinishLoad()
{
    // The list always ends one element past its rows when nothing is due in sum, so that a
    // customer with no open document still shows one empty row.
    if (m_totalDue == Currency() && m_rows.size() < m_count + 1)
        m_rows.append(OpenDocumentRow());
}

namespace {

// A missing date stays distinguishable from a stored one, which lets the Add methods put today in
// its place.
std::optional<DateTime> optionalDate(const Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    return v.toDate();
}

} // namespace

// returnedOnly narrows both levels: contracts with status 'L' drop out, and so do the 'L' lines of
// the contracts that remain. The inner join leaves out a contract without a qualifying line.
void OpenDocumentRows::loadContracts(const QString& clientCode, bool returnedOnly)
{
    const QString contractStatus = returnedOnly ? u"Groups.Status = 'A'"_s : u"Groups.Status IN ('L', 'A')"_s;
    const QString lineStatus = returnedOnly ? u"Bookings.Status NOT IN ('L', 'P', 'D', 'C')"_s
                                            : u"Bookings.Status NOT IN ('P', 'D', 'C')"_s;
    const QString sql =
        u"SELECT Groups.Number, Groups.CNAmount, Groups.BookingContainer, Groups.ContractID, Groups.Status, "
        "Groups.DateEnd, Groups.InvoiceNum, SUM(Bookings.ItemPrice) AS ItemTotal, "
        "SUM(Bookings.HourTotalAmount) AS HourTotal, SUM(Bookings.ReceiptTotal) AS RecTotal, "
        "SUM(Bookings.RefundTotal) AS RefTotal, SUM(Bookings.ForfeitTotal) AS ForTotal "
        "FROM Groups INNER JOIN Bookings ON Bookings.GroupNumber = Groups.Number "
        "WHERE Groups.ClientCode = ? AND "_s + contractStatus + u" AND "_s + lineStatus +
        u" GROUP BY Groups.Number, Groups.CNAmount, Groups.BookingContainer, Groups.ContractID, Groups.Status, "
        "Groups.DateEnd, Groups.InvoiceNum ORDER BY Groups.Number"_s;
    // The contracts are copied out and their recordset closed before the loop below opens one
    // query per contract.
    QList<ContractSums> contracts;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(sql, {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            ContractSums s;
            s.Number = fields::readInt32(rs->value(u"Number"_s));
            s.CNAmount = fields::readMoney(rs->value(u"CNAmount"_s));
            s.BookingContainer = fields::readInt32(rs->value(u"BookingContainer"_s));
            s.ContractID = fields::readPlain(rs->value(u"ContractID"_s));
            s.Status = fields::readText(rs->value(u"Status"_s));
            s.DateEnd = optionalDate(rs->value(u"DateEnd"_s));
            s.InvoiceNum = fields::readText(rs->value(u"InvoiceNum"_s));
            s.ItemTotal = fields::readMoney(rs->value(u"ItemTotal"_s));
            s.HourTotal = fields::readMoney(rs->value(u"HourTotal"_s));
            s.RecTotal = fields::readMoney(rs->value(u"RecTotal"_s));
            s.RefTotal = fields::readMoney(rs->value(u"RefTotal"_s));
            s.ForTotal = fields::readMoney(rs->value(u"ForTotal"_s));
            contracts.append(s);
        }
        rs->close();
    }
    // The costs are summed apart from the main query, because joining them there would count each
    // cost once per booking line: a cost of 20 on a contract with three lines would come out as
    // 60.
    for (ContractSums& s : contracts) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT SUM(Amount) FROM GroupAdditionalCosts WHERE GroupNum = ?"_s,
                                 {Variant(s.Number)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            s.AdditTotal = fields::readMoney(rs->field(0).value());
        rs->close();
        AddContractRow(s);
    }
}

void OpenDocumentRows::LoadOpenContracts(const QString& clientCode) { loadContracts(clientCode, false); }
void OpenDocumentRows::LoadReturnedContracts(const QString& clientCode) { loadContracts(clientCode, true); }

// Has to follow the contract load, because it ends with FinishLoad, which judges the total due of
// contracts and invoices together.
void OpenDocumentRows::LoadOpenInvoices(const QString& clientCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM TransactionHeader WHERE (TransactionType = 14 OR (TransactionType = 0 AND PaymentType = 1)) "
        "AND Outstanding <> 0 AND CustCode = ?"_s,
        {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        InvoiceValues v;
        v.ID = fields::readInt32(rs->value(u"ID"_s));
        v.InvoiceNum = fields::readText(rs->value(u"InvoiceNum"_s));
        v.PaymentDate = optionalDate(rs->value(u"PaymentDate"_s));
        v.Price1 = fields::readMoney(rs->value(u"Price1"_s));
        v.CreditNoteAmount = fields::readMoney(rs->value(u"CreditNoteAmount"_s));
        v.ReceivedTotal = fields::readMoney(rs->value(u"ReceivedTotal"_s));
        v.Outstanding = fields::readMoney(rs->value(u"Outstanding"_s));
        AddInvoiceRow(v);
    }
    rs->close();
    FinishLoad();
}

void OpenDocumentRows::Load(const QString& clientCode, bool excludeOnRent)
{
    ClearDocumentRows();
    if (excludeOnRent)
        LoadReturnedContracts(clientCode);
    else
        LoadOpenContracts(clientCode);
    LoadOpenInvoices(clientCode);
}

// The sort is stable, so rows that tie keep their previous order and sorting by one option after
// another combines them. References compare as text, which puts "10" before "9"; BySelected puts
// the ticked rows first.
void OpenDocumentRows::SortDocumentRows(DocumentSort sort)
{
    const auto less = [sort](const OpenDocumentRow& a, const OpenDocumentRow& b) {
        switch (sort) {
        case DocumentSort::ByContract: return QString::compare(a.Reference, b.Reference, Qt::CaseSensitive) < 0;
        case DocumentSort::ByVolume: return a.VolumeNumber < b.VolumeNumber;
        case DocumentSort::ByStatus:
            return QString::compare(a.StatusDescription, b.StatusDescription, Qt::CaseSensitive) < 0;
        case DocumentSort::ByDateEnd: return a.EndDate < b.EndDate;
        case DocumentSort::ByAllocation: return a.AllocatedAmount < b.AllocatedAmount;
        case DocumentSort::BySelected: return a.Selected && !b.Selected;
        }
        return false;
    };
    // Only the counted rows are sorted, so an empty element behind them stays last. The upper
    // bound also covers a list shortened through rows().
    const int n = std::min<int>(m_count, static_cast<int>(m_rows.size()));
    std::stable_sort(m_rows.begin(), m_rows.begin() + n, less);
    // Row numbers follow the new positions, the empty element's included.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].RowNumber = i;
}

// Limits the range to the elements that exist, an empty one at the end included. With 25 elements,
// Page(0, 0) gives 0 to 10 and Page(22, 32) gives 22 to 24.
QList<int> OpenDocumentRows::Page(int first, int last) const
{
    QList<int> page;
    if (m_rows.isEmpty())
        return page;
    const int highest = static_cast<int>(m_rows.size()) - 1;
    if (first == 0)
        last = std::min(PageRows - 1, highest);
    last = std::min(last, highest);
    for (int i = std::max(first, 0); i <= last; ++i)
        page.append(i);
    return page;
}

std::optional<QList<int>> OpenDocumentRows::NextPage(const QList<int>& shown) const
{
    // A page short of eleven rows is taken as the last one. The size test also guarantees that
    // shown.last() has an element to return.
    if (m_rows.isEmpty() || shown.size() < PageRows)
        return std::nullopt;
    const int first = shown.last() + 1;
    const int highest = static_cast<int>(m_rows.size()) - 1;
    // The full page already ends at the last element, so it is given again: with 11 elements, Next
    // on 0 to 10 returns 0 to 10.
    if (first > highest)
        return Page(shown.first(), highest);
    return Page(first, std::min(first + PageRows - 1, highest));
}

std::optional<QList<int>> OpenDocumentRows::PreviousPage(const QList<int>& shown) const
{
    if (m_rows.isEmpty() || shown.isEmpty())
        return std::nullopt;
    const int n = shown.first();
    // Fewer than eleven rows lie before the page, so the first page is shown in full: Page ignores
    // its last argument when first is 0. From a page starting at 22 the call below gives 11 to 21.
    if (n - PageRows < 0)
        return Page(0, 0);
    return Page(n - PageRows, n - 1);
}

Currency OpenDocumentRows::LoadUnallocatedFunds(const QString& clientCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = ?"_s, {Variant(clientCode)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency total;
    for (; !rs->eof(); rs->moveNext())
        total += fields::readMoney(rs->value(u"Amount"_s));
    rs->close();
    return total;
}

Currency OpenDocumentRows::GetLinkedReceivedTotal(std::int32_t transactionId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = ?"_s, {Variant(transactionId)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency received = rs->eof() ? Currency() : fields::readMoney(rs->value(u"ReceivedTotal"_s));
    rs->close();
    return received;
}

// A payout is due when both the credit note's outstanding amount and the received total of the
// document it links to are non-zero: 80 outstanding against 50 received gives 50, against 0
// received gives nothing. The first hit ends the search.
bool OpenDocumentRows::CheckCreditNotePayouts(const QString& clientCode)
{
    // The notes are read out first so that their recordset is closed before GetLinkedReceivedTotal
    // opens its own.
    QList<std::pair<Currency, std::int32_t>> notes;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Outstanding, LinkTrans FROM TransactionHeader WHERE CustCode = ? AND TransactionType = 7 "
            "AND GroupNum = 0 AND Outstanding > 0 AND LinkTrans <> 0 ORDER BY PaymentDate DESC"_s,
            {Variant(clientCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            notes.append({fields::readMoney(rs->value(u"Outstanding"_s)), fields::readInt32(rs->value(u"LinkTrans"_s))});
        rs->close();
    }
    for (const auto& [outstanding, link] : notes) {
        if (std::min(outstanding, GetLinkedReceivedTotal(link)) != Currency())
            return true;
    }
    return false;
}

} // namespace qb
