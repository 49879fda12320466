/*
 * Decides whether an order held in memory may still be written over its stored rows, by reading
 * those rows again and comparing them with the copy. Compare looks at the header and then the
 * lines, and RequireAsHeld turns any result other than AsHeld into an OrderRefusedError.
 * RequireOpenShift refuses in the same way from the shift's row, while HasWrites looks only at the
 * copy in memory. The checks rest on State: 0 is not yet stored, 1 is unchanged since it was read
 * or saved, and other values count as edited.
 */
#include "restaurant/OrderWriteChecks.h"

#include "transactions/clsTransaction.h"
#include "transactions/dlTransactions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using Stored = OrderWriteChecks::Stored;

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// A null amount reads as zero, so it compares equal to a held 0.00.
Currency amount(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? Currency() : v.toCurrency();
}

std::int32_t number(db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? 0 : v.toInt32();
}

// A line as this workstation holds it: only lines it has seen stored count.
struct HeldLine {
    bool unchanged = false; // as read or last saved here, so the stored row must match it
    Currency inclAmount;
    Currency qty;
};

// New lines are left out because they have no row that could be missing or changed. A line edited
// here is entered with unchanged false: its figures are meant to differ from the row, so only the
// row's existence is checked.
void hold(std::map<std::int32_t, HeldLine>& held, const clsTransactionLine& line)
{
    if (line.State() == 0 || line.Id() == 0)
        return;
    held[line.Id()] = {line.State() == 1, line.InclAmount(), line.Qty()};
}

// A removed line is still stored until the save deletes it; it must be there, whatever it holds.
void holdRemoved(std::map<std::int32_t, HeldLine>& held, const clsTransactionLine& line)
{
    if (line.Id() != 0)
        held[line.Id()] = {};
    // Sub-lines need entries of their own, or linesAsHeld would take their rows for another
    // workstation's.
    for (const TransactionLinePtr& sub : line.Lines())
        if (sub->Id() != 0)
            held[sub->Id()] = {};
}

// Flattens lines, sub-lines and the removed ones of both levels into one map by Id. The order's
// lines must be loaded, since the pointer is dereferenced here; Compare tests that first.
std::map<std::int32_t, HeldLine> heldLines(const clsTransaction& order)
{
    std::map<std::int32_t, HeldLine> held;
    for (const TransactionLinePtr& line : *order.Lines()) {
        hold(held, *line);
        for (const TransactionLinePtr& sub : line->Lines())
            hold(held, *sub);
        for (const TransactionLinePtr& sub : line->RemovedLines())
            holdRemoved(held, *sub);
    }
    for (const TransactionLinePtr& line : order.RemovedLines())
        holdRemoved(held, *line);
    return held;
}

struct StoredLine {
    std::int32_t parentItem;
    Currency inclAmount;
    Currency qty;
};

bool linesAsHeld(const clsTransaction& order)
{
    std::map<std::int32_t, StoredLine> stored;
    const db::RecordsetPtr rs =
        read(u"SELECT Id, ParentItem, InclAmount, Qty FROM TransactionLines WHERE TransId = "_s + SqlNumber(order.Id()));
    for (; !rs->eof(); rs->moveNext())
        stored[number(*rs, u"Id"_s)] = {number(*rs, u"ParentItem"_s), amount(*rs, u"InclAmount"_s), amount(*rs, u"Qty"_s)};
    rs->close();

    std::map<std::int32_t, HeldLine> held = heldLines(order);
    for (const auto& [id, line] : held) {
        const auto row = stored.find(id);
        if (row == stored.end())
            return false;
        if (line.unchanged && (row->second.inclAmount != line.inclAmount || row->second.qty != line.qty))
            return false;
    }
    // A stored line this workstation never saw is another's, unless a reading would drop it too
    // (a free sub-line whose item is gone).
    for (const auto& [id, row] : stored) {
        if (held.count(id) != 0)
            continue;
        // Row 57 with ParentItem 40 and amount 0.00 is ignored when no row 40 is stored, but
        // counts as another's line when row 40 is there.
        if (row.parentItem == 0 || row.inclAmount != Currency() || stored.count(row.parentItem) != 0)
            return false;
    }
    return true;
}

// Id, State and lines are not among the copied fields. A header field added to clsTransaction must
// be added here as well, or Reload leaves its old value in the held copy.
void copyHeader(const clsTransaction& from, clsTransaction& to)
{
    to.setShiftNumber(from.ShiftNumber());
    to.setPrice1(from.Price1());
    to.setPrice2(from.Price2());
    to.setTableNum(from.TableNum());
    to.setStatus(from.Status());
    to.setPrintBill(from.PrintBill());
    to.setOrderType(from.OrderType());
    to.setTakeAwayNum(from.TakeAwayNum());
    to.setBookingNum(from.BookingNum());
    to.setGroupNum(from.GroupNum());
    to.setPaymentType(from.PaymentType());
    to.setTransactionType(from.TransactionType());
    to.setDocumentNum(from.DocumentNum());
    to.setCustCode(from.CustCode());
    to.setCreationTimeStamp(from.CreationTimeStamp());
    to.setContractNum(from.ContractNum());
    to.setSuppCode(from.SuppCode());
    to.setDeliveryNumber(from.DeliveryNumber());
    to.setAgentCode(from.AgentCode());
    to.setHeaderCostCode(from.HeaderCostCode());
    to.setPaymentDate(from.PaymentDate());
    to.setSplitReceiptTotal(from.SplitReceiptTotal());
    to.setReceivedTotal(from.ReceivedTotal());
    to.setOutstanding(from.Outstanding());
    to.setIsSplitPayment(from.IsSplitPayment());
    to.setOrderNumber(from.OrderNumber());
    to.setLinkTrans(from.LinkTrans());
    to.setSupervisorDelete(from.SupervisorDelete());
    to.setCashAmount(from.CashAmount());
    to.setCreditCardAmount(from.CreditCardAmount());
    to.setChequeAmount(from.ChequeAmount());
    to.setVoucherAmount(from.VoucherAmount());
    to.setBankTransferAmount(from.BankTransferAmount());
    to.setChangeAmount(from.ChangeAmount());
    to.setCreditCardNumber(from.CreditCardNumber());
    to.setCreditCardType(from.CreditCardType());
    to.setChequeNumber(from.ChequeNumber());
    to.setBankType(from.BankType());
    to.setBankAccountNumber(from.BankAccountNumber());
    to.setTaxAmount(from.TaxAmount());
    to.setServiceChargeAmount(from.ServiceChargeAmount());
    to.setServiceChargeRemoved(from.ServiceChargeRemoved());
    to.setAccountAmount(from.AccountAmount());
    to.setInHouseAmount(from.InHouseAmount());
    to.setGroupAmount(from.GroupAmount());
    to.setMultiStoreCode(from.MultiStoreCode());
    to.setBarSaleNumber(from.BarSaleNumber());
    to.setDiscountPerc(from.DiscountPerc());
    to.setTransactionName(from.TransactionName());
    to.setInvoiceNum(from.InvoiceNum());
    to.setCreditNoteAmount(from.CreditNoteAmount());
    to.setCBEntryType(from.CBEntryType());
    to.setBranchID(from.BranchID());
    to.setNegRcptOriginalTranID(from.NegRcptOriginalTranID());
    to.setNonSplitPayment(from.NonSplitPayment());
    to.setSupervisorEdit(from.SupervisorEdit());
    to.setSupervisorCashupStatus(from.SupervisorCashupStatus());
}

// Both conditions must hold; otherwise there is no row to compare with or to claim.
bool stored(const clsTransaction& order) { return order.Id() != 0 && order.State() != 0; }

} // namespace

// Being an Error, it is also caught by handlers for Error, so code that treats a refusal
// differently must catch this type first.
OrderRefusedError::OrderRefusedError(const QString& description) : Error(err::AdoFail, description) {}

namespace OrderWriteChecks {

QString SettledText()
{
    return u"This bill has already been settled on another workstation. Nothing was saved or charged here; "
           u"close the order."_s;
}

QString ChangedText()
{
    return u"This order was changed on another workstation after you opened it, so your changes were not saved. "
           u"Close the order and open it again to see it as it now stands, then enter your changes again."_s;
}

// The order of the tests decides the answer: a missing header gives Gone, and a bill settled
// elsewhere gives Settled even if its lines changed too. The lines are read only after that.
Stored Compare(const clsTransaction& order)
{
    if (!stored(order))
        return Stored::AsHeld;
    const db::RecordsetPtr rs =
        read(u"SELECT Status FROM TransactionHeader WHERE Id = "_s + SqlNumber(order.Id()));
    if (rs->eof())
        return Stored::Gone;
    // Status true means an open order, in the row and in the held copy alike. Stored false against
    // held true is Settled; false on both sides goes on to the lines.
    const bool open = rs->value(u"Status"_s).toBool();
    rs->close();
    // A copy that knows the bill is settled (a settled bill moved with its table) is not refused.
    if (!open && order.Status())
        return Stored::Settled;
    // Without its lines the copy holds nothing that another's lines could be lost under.
    if (order.Lines() && !linesAsHeld(order))
        return Stored::Changed;
    return Stored::AsHeld;
}

// Works from the State values and removal lists alone, without reading the database. A new order
// has State 0, so it has writes even when it has no lines.
bool HasWrites(const clsTransaction& order)
{
    if (order.State() != 1 || order.RemovedLines().Count() > 0)
        return true;
    if (!order.Lines())
        return false;
    // Used for lines and sub-lines alike, so a changed preparation on a sub-line is found even
    // when the line above it is unchanged.
    const auto lineWrites = [](const clsTransactionLine& line) {
        if (line.State() != 1 || line.RemovedLines().Count() > 0 || line.RemovedPreparations().Count() > 0)
            return true;
        for (const PreparationPtr& p : line.Preparations())
            if (p->State() != 1)
                return true;
        return false;
    };
    for (const TransactionLinePtr& line : *order.Lines()) {
        if (lineWrites(*line))
            return true;
        for (const TransactionLinePtr& sub : line->Lines())
            if (lineWrites(*sub))
                return true;
    }
    return false;
}

// Returns normally only when the order is new or still as held. Any other outcome leaves by
// exception, so the caller does not go on to its writes.
void RequireAsHeld(const clsTransaction& order)
{
    if (!stored(order))
        return;
    // Takes the row's write lock where the database locks rows; a no-op change otherwise.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = Status WHERE Id = "_s + SqlNumber(order.Id()));
    // The comparison has to follow the update: rows read before it could still change while this
    // writer waits for the lock.
    switch (Compare(order)) {
    case Stored::AsHeld: return;
    case Stored::Settled: throw OrderRefusedError(SettledText());
    case Stored::Changed: throw OrderRefusedError(ChangedText());
    case Stored::Gone:
        throw OrderRefusedError(u"This order is no longer in the database; it was removed on another workstation. "
                                u"Nothing was saved; close the order."_s);
    }
}

// An empty shift number passes, and so does one without a row, as there is no status to refuse on.
void RequireOpenShift(const QString& shiftNumber)
{
    if (shiftNumber.isEmpty())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Status, CashupStatus FROM TransactionShift WHERE ShiftNumber = ?"_s,
                                                     {Variant(shiftNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof())
        return;
    const Variant status = rs->value(u"Status"_s);
    const Variant cashUp = rs->value(u"CashupStatus"_s);
    // Null counts in favour of writing: no Status means open, and no CashupStatus means not cashed
    // up.
    const bool open = status.isNull() || status.toBool();
    const bool cashedUp = !cashUp.isNull() && cashUp.toBool();
    rs->close();
    // Tested before the closed state, so a shift that is both closed and cashed up is reported as
    // cashed up.
    if (cashedUp)
        throw OrderRefusedError(u"Shift "_s + shiftNumber +
                                u" has already been cashed up, so nothing more can be written to it. Nothing was "
                                u"saved: move the table to an open shift, or sign in again to start a new shift."_s);
    if (!open)
        throw OrderRefusedError(u"Shift "_s + shiftNumber +
                                u" has already been closed, so nothing more can be written to it. Nothing was "
                                u"saved: move the table to an open shift, or sign in again to start a new shift."_s);
}

// A missing order throws before the held copy is touched. Otherwise the copy ends with State 1, no
// removals and null lines, so HasWrites gives false until something is edited.
void Reload(clsTransaction& order)
{
    const TransactionPtr fresh = dlTransactions().FindTransaction(order.Id());
    if (!fresh)
        throw OrderRefusedError(u"This order is no longer in the database; it was removed on another workstation."_s);
    copyHeader(*fresh, order);
    order.RemovedLines().Clear();
    order.setLines(nullptr);
    // Set after the copying, so the order ends as unchanged whatever the setters did to its State.
    order.setState(1);
}

} // namespace OrderWriteChecks

} // namespace qb
