/*
 * Works out, stores and prints a credit note against the invoice of one contract volume.
 * LoadContractInvoice must run first, because LoadPreviousCreditNotes and LoadAmounts build on its
 * rows and totals. AllocateAmount, AllocateQuantity and RefundAll then spread the credit over the
 * rows, and RefreshCreditNoteTotals sums them against the amount due. CheckAccept, PlanSave and
 * PlanRefundAtTill decide from their inputs without writing anything. Save stores the refund, the
 * note, its history and the changed contract in one transaction.
 */
#include "contracts/creditnote/ContractCreditNote.h"

#include "contracts/ContractInvoiceRules.h"

#include "bookings/clsGroupDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractMove.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Halves go away from zero, so 2.345 becomes 2.35 and -2.345 becomes -2.35. A credit thus rounds
// to the same size as the charge it reverses.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
Currency abs(Currency value) { return value < Currency() ? -value : value; }
Currency atLeastZero(Currency value) { return value < Currency() ? Currency() : value; }

// Turns a missing current user into an error the caller can report, instead of using a null
// pointer. The parameters below are guarded in the same way.
clsUser& user()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

clsParameters& parameters()
{
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *Parameters();
}

// Gives the documents of one type for a volume in ascending ID order. Callers that need the lines
// load them per document with FindTransactionLines.
std::shared_ptr<collTransactions> documentsOf(std::int32_t type, std::int32_t volume)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM TransactionHeader WHERE TransactionType = "_s + SqlNumber(type) + u" AND GroupNum = "_s +
            SqlNumber(volume) + u" ORDER BY ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    auto documents = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    return documents;
}

// Packs three answers into one string: empty for no open shift in the user's branch, the shift
// number for exactly one, and the plural word for several. CheckAccept compares with the same
// words, so they must be changed in both places. The column name goes into the statement unquoted
// and must be a fixed name.
QString openShift(const QString& roleColumn, const QString& plural)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionShift.Status, TransactionShift.ShiftNumber FROM TransactionShift LEFT JOIN Users ON "
        u"TransactionShift.UserID = Users.UserId WHERE Users.BranchID = "_s +
            SqlNumber(user().BranchID()) + u" AND TransactionShift.Status = True AND Users."_s + roleColumn +
            u" = True"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    int count = 0;
    QString shift;
    for (; !rs->eof(); rs->moveNext()) {
        ++count;
        // A null number gives an empty string, which the callers then read as no open shift.
        shift = rs->value(u"ShiftNumber"_s).isNull() ? QString() : rs->value(u"ShiftNumber"_s).toString();
    }
    rs->close();
    return count == 0 ? QString() : count == 1 ? shift : plural;
}

void set(report::DataReport& r, const char16_t* name, const QString& text)
{
    r.object(QString::fromUtf16(name)).setCaption(text);
}

// What carrying a credit note (and a move to a new volume with it) changes on the contract object,
// put back when its transaction rolls back, so that the window neither shows nor saves later a
// credit note or a move that was not stored, and its next save is checked against the stamps it
// had loaded.
class ContractBefore {
public:
    // Must be built before the first change to the contract, as it copies the values of that
    // moment. The deposit is copied for a move alone.
    ContractBefore(clsGroupReservation& g, bool move)
        : m_number(g.CNNumber()), m_amount(g.CNAmount()), m_date(g.CNDate()), m_refundDue(g.CNIsRefundDue()),
          m_status(g.Status()), m_stamp(g.stampPoint())
    {
        for (const collReservations::ReservationPtr& line : g.Reservations())
            m_lines.push_back({line, line->CNRefundAmount(), line->ReceiptTotal(), line->ForfeitTotal(),
                               line->RefundTotal(), line->DepositPaid(), line->DepartureDate(), line->Status(),
                               line->stampPoint()});
        if (move)
            m_deposit = g.GroupDeposit();
    }
    void restore(clsGroupReservation& g) const
    {
        g.setCNNumber(m_number);
        g.setCNAmount(m_amount);
        g.setCNDate(m_date);
        g.setCNIsRefundDue(m_refundDue);
        g.setStatus(m_status);
        g.restoreStamp(m_stamp);
        // Goes through the lines remembered at the start and not through the contract's present
        // list, so the values return to the objects they came from.
        for (const Line& l : m_lines) {
            l.line->setCNRefundAmount(l.cnRefund);
            l.line->setReceiptTotal(l.receipts);
            l.line->setForfeitTotal(l.forfeits);
            l.line->setRefundTotal(l.refunds);
            l.line->setDepositPaid(l.depositPaid);
            l.line->setDepartureDate(l.departure);
            l.line->setStatus(l.status);
            l.line->restoreStamp(l.stamp);
        }
        if (m_deposit)
            g.GroupDeposit() = *m_deposit;
    }

private:
    struct Line {
        collReservations::ReservationPtr line;
        Currency cnRefund, receipts, forfeits, refunds, depositPaid;
        DateTime departure;
        QString status;
        clsReservation::StampPoint stamp;
    };
    QString m_number;
    Currency m_amount;
    DateTime m_date;
    bool m_refundDue;
    QString m_status;
    clsGroupReservation::StampPoint m_stamp;
    std::vector<Line> m_lines;
    std::optional<clsGroupDeposits> m_deposit;
};

} // namespace

QString TwoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

QString PlainNumber(Currency value) { return Variant(value).toString(); }

// Credits a row by money and lets the quantity follow. A Non-Serial quantity row with 100.00 and 4
// pieces left, given 40, keeps 60.00 and gets quantity 0. Given 100 or more, it is capped at
// 100.00, keeps nothing and gets quantity 4. A negative entry counts as zero.
RowEdit AllocateAmount(InvoiceLineRow& row, Currency typed)
{
    RowEdit edit;
    Currency amount = cents(atLeastZero(typed));
    edit.quantityText = PlainNumber(row.AllocQty);
    // Drops the quantity of an earlier edit, since pieces and a part amount would no longer agree.
    // The full quantity comes back below if the amount uses up the balance.
    if (row.IsQtyLine && row.IsNonSerial && row.AllocQty != Currency()) {
        row.AllocQty = Currency();
        edit.quantityText = u"0"_s;
    }
    Currency newTotal = row.BalanceInclAmount - amount;
    // More than the balance cannot be credited, so the amount is cut to what is left.
    if (newTotal < Currency()) {
        newTotal = Currency();
        amount = row.BalanceInclAmount;
    }
    row.NewInclTotal = cents(newTotal);
    row.AllocInclAmount = cents(amount);
    if (row.IsQtyLine && row.IsNonSerial) {
        if (row.NewInclTotal == Currency()) {
            row.AllocQty = row.BalanceQty;
            edit.quantityText = PlainNumber(row.BalanceQty);
        }
    } else if (!row.IsQtyLine) {
        // For a row without pieces the quantity is 1, except for a part credit, where it is 0.
        // With 50.00 left, 20 gives 0, while both 0 and 50 give 1. BuildCreditNoteLines stores the
        // 0 as CNQty, and computePrevious later knows the part credit by it.
        const bool partial = row.NewInclTotal != Currency() && row.AllocInclAmount != Currency();
        row.AllocQty = partial ? Currency() : Currency::fromInt(1);
        edit.quantityText = partial ? u"0"_s : u"1"_s;
    }
    row.IsAllocated = row.AllocInclAmount > Currency();
    edit.amountText = TwoDecimals(row.AllocInclAmount);
    edit.newTotalText = TwoDecimals(row.NewInclTotal);
    edit.ticked = row.IsAllocated;
    return edit;
}

RowEdit AllocateQuantity(InvoiceLineRow& row, Currency typed)
{
    RowEdit edit;
    Currency quantity = atLeastZero(typed);
    // Cut to what is left. The inner atLeastZero is needed because computePrevious can leave a
    // negative balance on a quantity row.
    if (quantity > row.BalanceQty)
        quantity = atLeastZero(row.BalanceQty);
    Currency amount;
    // Without pieces left there is nothing to divide by, and the amount stays zero.
    if (row.BalanceQty > Currency())
        amount = cents(Currency::fromDouble(row.BalanceInclAmount.toDouble() / row.BalanceQty.toDouble() *
                                            quantity.toDouble()));
    Currency newTotal = row.BalanceInclAmount - amount;
    if (newTotal < Currency()) {
        newTotal = Currency();
        amount = row.BalanceInclAmount;
        quantity = row.BalanceQty;
    }
    row.NewInclTotal = cents(newTotal);
    row.AllocInclAmount = cents(amount);
    row.AllocQty = quantity;
    // A quantity alone ticks the row as well, so pieces without any value can be given back.
    // AllocateAmount ticks by the amount alone.
    row.IsAllocated = row.AllocInclAmount > Currency() || row.AllocQty > Currency();
    edit.amountText = TwoDecimals(row.AllocInclAmount);
    edit.quantityText = PlainNumber(row.AllocQty);
    edit.newTotalText = TwoDecimals(row.NewInclTotal);
    edit.ticked = row.IsAllocated;
    return edit;
}

// Applies the rules in a fixed order, and the first one that fails decides the outcome. The shift
// and volume lookups are passed in as functions, so they run only when the earlier rules have let
// the input through.
AcceptDecision CheckAccept(const AcceptInput& in)
{
    AcceptDecision d;
    // Fills the shared decision and returns a copy of it, so what was set before, such as
    // clearNewEnd, survives a later refusal.
    const auto refuse = [&d](const QString& message, bool warning) {
        d.outcome = AcceptDecision::Outcome::Refused;
        d.message = message;
        d.warningIcon = warning;
        return d;
    };
    bool newEnd = in.newEndTicked;
    if (in.moveTicked) {
        // A move needs the old volume credited in full, so anything left in the adjusted total
        // stops it.
        if (in.adjustedIncl != Currency())
            return refuse(u"The Contract Can Not be Canceled And Moved If the Contract is not Credited in Full."_s, false);
        // A move takes precedence over a new end date: the tick is reported back for clearing and
        // the date is ignored from here on.
        if (newEnd) {
            d.clearNewEnd = true;
            newEnd = false;
        }
    }
    // A ticked date equal to the present end is no change, so it passes on any volume and the last
    // volume is not looked up.
    const bool changesEnd = newEnd && in.pickerDate != in.contractEnd;
    if (changesEnd && (in.lastVolume ? in.lastVolume() : 0) != in.volume)
        return refuse(u"Contract End Date can only be changed on last closed Volume"_s, true);
    // An empty credit note figure ends without a message, and is tested before the case of a
    // figure that credits nothing.
    if (in.cnInclEmpty) {
        d.outcome = AcceptDecision::Outcome::Silent;
        return d;
    }
    if (!in.creditsSomething) {
        d.outcome = AcceptDecision::Outcome::NothingToCredit;
        return d;
    }
    if (in.cashierBranch) {
        d.cashierShift = in.cashierShift ? in.cashierShift() : QString();
        // The empty string and the plural word are the special answers of openShift. A lookup that
        // was not supplied also counts as no open shift.
        if (d.cashierShift.isEmpty())
            return refuse(u"Cashier Shift not open"_s, false);
        if (d.cashierShift == u"Cashiers"_s)
            return refuse(u"Multiple Cashier Shifts open"_s, false);
    }
    if (in.invoiceUserBranch) {
        d.invoiceUserShift = in.invoiceUserShift ? in.invoiceUserShift() : QString();
        if (d.invoiceUserShift.isEmpty())
            return refuse(u"Invoice User Shift not open"_s, false);
        if (d.invoiceUserShift == u"InvoiceUsers"_s)
            return refuse(u"Multiple Invoice User Shifts open"_s, false);
    }
    // Reached when no rule objected. The date is handed over only when it really changes, and the
    // outcome keeps its initial value.
    d.newContractEnd = changesEnd;
    if (changesEnd)
        d.contractEnd = in.pickerDate;
    return d;
}

// Chooses the shift the note is booked on and how a refund is handled. The text -1 stands for the
// user's own shift, and Save replaces it with the user's shift number.
SavePlan PlanSave(const SavePlanInput& in)
{
    SavePlan p;
    const QString cashierOrOwn = in.cashierBranch ? in.cashierShift : u"-1"_s;
    // Tested first because for a corporate customer the refund figure is the whole credit, which
    // goes to the account and is not paid out. The shift is the invoice user's, else the
    // cashier's, else the user's own.
    if (in.corporate) {
        p.shift = in.invoiceUserBranch ? in.invoiceUserShift : cashierOrOwn;
    } else if (in.moveTicked) {
        p.shift = cashierOrOwn;
    } else if (in.refundFigure < Currency()) {
        // A negative figure is money owed to the customer and is kept here as a positive amount:
        // -25.00 gives 25.00. In a branch with cashiers the refund is marked as due on the
        // cashier's shift and is not paid here.
        p.refundAmount = -in.refundFigure;
        if (in.cashierBranch) {
            p.shift = in.cashierShift;
            p.refundDue = true;
        } else {
            p.shift = u"-1"_s;
            p.payAtTill = !in.xero;
        }
    } else {
        p.shift = cashierOrOwn;
    }
    return p;
}

RefundAtTillPlan PlanRefundAtTill(Currency refundFigure, Currency depositPaid, Currency depositRefunded,
                                  bool depositApplied)
{
    Currency refund = cents(refundFigure);
    const Currency available = depositPaid - depositRefunded;
    // A deposit that is applied or fully refunded no longer covers anything, so the figure then
    // stands as it is.
    if (available > Currency() && !depositApplied)
        refund = available - abs(refund);
    RefundAtTillPlan plan;
    // The amount to pay stays negative, as Save and saveRefund expect. Exactly zero counts as
    // covered.
    if (refund < Currency())
        plan.pay = cents(refund);
    else
        plan.covered = true;
    return plan;
}

// Adds this note to what the contract already carries: numbers are joined and amounts summed,
// while the date and the refund flag are those of the newest note.
void ApplyContractCreditNote(clsGroupReservation& g, const ContractCreditNoteResult& r)
{
    g.setCNNumber(JoinCreditNoteNumbers(g.CNNumber().trimmed(), r.CNNumber));
    g.setCNAmount(g.CNAmount() + r.CNAmount);
    g.setCNDate(r.CNDate);
    g.setCNIsRefundDue(r.CNIsRefundDue);
    // A move leaves the refund out of this step.
    if (!r.MoveContract)
        CarryCreditNoteRefund(g, r.CNIsRefundDue, r.CNRefundAmount);
}

// Changes the contract and saves it, putting the object back if anything fails. Save calls it
// inside its own transaction. On return r tells whether the end date was changed and, after a
// move, which volume is new.
void StoreCreditNoteOnContract(clsGroupReservation& g, ContractCreditNoteResult& r)
{
    const ContractBefore before(g, r.MoveContract);
    try {
        db::TransactionGuard guard(CompanyConnection());
        ApplyContractCreditNote(g, r);
        // The last closed volume is looked up again inside the transaction, as it may have changed
        // since CheckAccept. If it is no longer this one, the end date stays and the flag is
        // false, while the credit note is still stored.
        r.ContractEndChanged =
            !r.MoveContract && r.NewContractEnd && LastClosedVolume(g.ContractID()) == g.Number();
        if (r.ContractEndChanged) {
            CloseNewestOnRentVolume(g.ContractID());
            // The date is set on each line before g.Save(), so that it is part of that save.
            for (const collReservations::ReservationPtr& line : g.Reservations())
                line->setDepartureDate(DateTime::fromDate(r.ContractEnd));
        }
        g.Save();
        // The move is part of the credit note: both are stored, or neither.
        if (r.MoveContract)
            r.NewVolume = MoveContractToNewVolume(g);
        guard.commit();
    } catch (...) {
        // The guard has already left its scope without a commit when this runs, so the object is
        // put back after the database work was given up. The error then goes on to the caller.
        before.restore(g);
        throw;
    }
}

// Starts with one blank row, so there is a row even without an invoice. m_rowCount stays 0 until a
// real invoice line is added and tells the two cases apart.
ContractCreditNote::ContractCreditNote(clsGroupReservation& contract) : m_contract(contract), m_rows(1) {}

// Takes the invoice with the lowest ID when the volume has several, and gives 0 when it has none.
std::int32_t ContractCreditNote::FindContractInvoiceId() const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID FROM TransactionHeader WHERE TransactionType = 14 AND GroupNum = "_s +
            SqlNumber(m_contract.Number()) + u" ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? 0 : rs->value(u"ID"_s).toInt32();
    rs->close();
    return id;
}

// Turns one invoice line into a row with nothing credited yet. The rate may be missing; the row
// then has no code, is not a quantity row, and no earlier credit will be matched to it.
void ContractCreditNote::addInvoiceRow(const clsTransactionLine& line)
{
    InvoiceLineRow row;
    row.LineNo = m_rowCount;
    const std::shared_ptr<clsRate>& rate = line.Rate();
    row.RateCode = rate ? rate->Code() : QString();
    row.Description = rate ? rate->Description() : QString();
    row.InvoiceInclAmount = cents(line.InclAmount());
    row.LineCostCode = line.LineCostCode();
    row.TaxPerc = cents(line.TaxPerc());
    row.MultiStoreCode = line.MultiStoreCode();
    row.NewInclTotal = row.InvoiceInclAmount;
    row.InvoiceQty = line.Qty();
    if (rate && rate->Item() && GetItemType(row.RateCode) == u"Non-Serial"_s) {
        row.IsQtyLine = true;
        row.IsNonSerial = true;
        // A quantity of 1 may stand for several pieces charged as one, so the issued number is
        // looked up: invoice quantity 1 with 12 issued gives 12.
        if (line.Qty() == Currency::fromInt(1)) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT Issued FROM LCHVMain WHERE GroupNum = "_s + SqlNumber(m_contract.Number()) +
                    u" AND ItemCode = "_s + SqlString(row.RateCode),
                db::CursorType::Static, db::LockType::ReadOnly);
            // Used only when exactly one row matches, since with several it would be unclear which
            // number belongs to this line. Otherwise the invoice quantity stays.
            if (rs->recordCount() == 1 && !rs->value(u"Issued"_s).isNull()) {
                const Currency issued = rs->value(u"Issued"_s).toCurrency();
                if (issued > Currency::fromInt(1))
                    row.InvoiceQty = issued;
            }
            rs->close();
        }
    } else {
        row.IsQtyLine = rate && rate->PhysicalItem();
    }
    row.TaxCode = line.TaxCode();
    // Quantity rows start with no pieces chosen, other rows with 1. RefundAll goes back to these
    // same values when unticked.
    row.AllocQty = row.IsQtyLine ? Currency() : Currency::fromInt(1);
    // The first real line replaces the blank row.
    if (m_rowCount == 0)
        m_rows.clear();
    m_rows.push_back(row);
    ++m_rowCount;
}

// Gives false when there is no invoice or it cannot be found; the rows are then back to the single
// blank one.
bool ContractCreditNote::LoadContractInvoice()
{
    m_rows.assign(1, InvoiceLineRow{});
    m_rowCount = 0;
    const std::int32_t id = FindContractInvoiceId();
    if (id == 0)
        return false;
    const TransactionPtr invoice = dlTransactions().FindTransaction(id);
    if (!invoice)
        return false;
    m_invoiceNumber = invoice->DocumentNum();
    m_invoiceDate = invoice->PaymentDate();
    dlTransactions().FindTransactionLines(*invoice, u"Id"_s);
    if (invoice->Lines())
        for (const auto& line : *invoice->Lines()) {
            addInvoiceRow(*line);
            // Rounding is done per line before adding. The tax is rounded from the unrounded
            // difference, so it can be a cent off the rounded figures: 10.005 less 8.704 gives
            // 1.30, while 10.01 less 8.70 gives 1.31.
            const Currency incl = cents(line->InclAmount());
            const Currency excl = cents(line->ExclAmount());
            m_totals.invoiceTax += cents(line->InclAmount() - line->ExclAmount());
            m_totals.invoiceExcl += excl;
            m_totals.invoiceIncl += incl;
        }
    return true;
}

// Sums the stored credit notes of this volume into the given rows and works out what is left of
// each. It starts from zero, so it can be repeated. It is run on m_rows when loading, and on a
// copy in Save to compare with the present state.
void ContractCreditNote::computePrevious(std::vector<InvoiceLineRow>& rows, Currency& prevExcl, Currency& prevIncl) const
{
    prevExcl = prevIncl = Currency();
    for (InvoiceLineRow& row : rows)
        row.PrevCNInclAmount = row.PrevCNQty = Currency();
    const auto notes = documentsOf(15, m_contract.Number());
    for (const TransactionPtr& note : *notes) {
        dlTransactions().FindTransactionLines(*note, u"Id"_s);
        if (!note->Lines())
            continue;
        for (const auto& line : *note->Lines()) {
            const QString code = line->Rate() ? line->Rate()->Code() : QString();
            InvoiceLineRow* target = nullptr;
            // Lines are matched by rate code and the first row with that code takes the credit. A
            // blank code matches nothing, and a line without a matching row is left out of the
            // totals as well.
            for (InvoiceLineRow& row : rows)
                if (!row.RateCode.isEmpty() && row.RateCode == code) {
                    target = &row;
                    break;
                }
            if (!target)
                continue;
            // Credit lines are stored with negative amounts, so their size is added here and later
            // subtracted from the invoice.
            target->PrevCNInclAmount += cents(abs(line->InclAmount()));
            Currency qty;
            // A credit of money alone is stored with Qty -1 and CNQty 0, and must not count as a
            // returned piece. CNQty is therefore checked first, except for quantity rows that are
            // not Non-Serial, where Qty counts directly.
            if (target->IsQtyLine && !target->IsNonSerial)
                qty = abs(line->Qty());
            else if (line->CNQty() != Currency())
                qty = abs(line->Qty());
            target->PrevCNQty += cents(qty);
            prevExcl += cents(abs(line->ExclAmount()));
            prevIncl += cents(abs(line->InclAmount()));
        }
    }
    for (InvoiceLineRow& row : rows) {
        row.BalanceInclAmount = row.InvoiceInclAmount - row.PrevCNInclAmount;
        row.BalanceQty = row.InvoiceQty - row.PrevCNQty;
        // Rows without pieces are lifted to zero. A negative balance on a quantity row stays, and
        // AllocateQuantity treats it as nothing left.
        if (!row.IsQtyLine && row.BalanceQty < Currency())
            row.BalanceQty = Currency();
    }
}

void ContractCreditNote::LoadPreviousCreditNotes()
{
    computePrevious(m_rows, m_totals.prevExcl, m_totals.prevIncl);
    for (InvoiceLineRow& row : m_rows)
        row.NewInclTotal = row.BalanceInclAmount;
    m_totals.contractExcl = m_totals.invoiceExcl - m_totals.prevExcl;
    m_totals.contractIncl = m_totals.invoiceIncl - m_totals.prevIncl;
    m_cnAmount = cents(m_totals.prevIncl);
}

// Works out where the customer stands before this credit note, from the invoice totals loaded
// earlier and the sums on the contract. RefreshCreditNoteTotals needs both the amount due and the
// corporate flag set here.
void ContractCreditNote::LoadAmounts(bool corporate)
{
    m_corporate = corporate;
    const Currency receipts = m_contract.GetReceiptTotal();
    const Currency refunds = m_contract.GetDepositRefundTotal();
    const Currency forfeits = m_contract.GetForfeitTotal();
    // Refunds and forfeits no longer pay for the invoice, so they are added back. Invoice 500,
    // receipts 600, refunds 50, no forfeits and CNAmount -100 give -150 due and 550 paid, shown as
    // a refund.
    m_amountDue = cents(m_totals.invoiceIncl - receipts + refunds + forfeits + m_contract.CNAmount());
    m_amountPaid = cents(receipts - refunds - forfeits);
    m_refundFigure = m_amountDue;
    if (m_amountDue < Currency())
        m_refundCaption = corporate ? u"Credit To Account"_s : u"Cash Refund Due"_s;
    else
        m_refundCaption = u"Balance Due"_s;
}

// Sums the rows again after an edit. It starts from zero and leaves m_amountDue alone, so it can
// be called any number of times without counting a credit twice.
void ContractCreditNote::RefreshCreditNoteTotals()
{
    Currency creditIncl, creditExcl, contractIncl, contractExcl;
    const Currency hundred = Currency::fromInt(100);
    for (const InvoiceLineRow& row : m_rows) {
        // The inclusive amount is divided by 100 plus the tax rate to find the exclusive one:
        // 115.00 at 15 percent gives 115 * 100 / 115 = 100.00.
        const Currency divisor = hundred + cents(row.TaxPerc);
        creditIncl += row.AllocInclAmount;
        contractIncl += row.NewInclTotal;
        // A rate of -100 would make the divisor zero; such a row counts in the inclusive sums and
        // is left out of the exclusive ones.
        if (divisor != Currency()) {
            creditExcl += row.AllocInclAmount * hundred / divisor;
            contractExcl += row.NewInclTotal * hundred / divisor;
        }
    }
    m_totals.creditIncl = creditIncl;
    m_totals.creditExcl = creditExcl;
    m_totals.contractIncl = contractIncl;
    m_totals.contractExcl = contractExcl;
    m_totals.refreshed = true;
    m_cnAmount = cents(creditIncl);
    // What remains due after this note: 20.00 due less a credit of 50.00 gives -30.00, a cash
    // refund. For a corporate customer the figure is the credit itself and is positive.
    const Currency d = m_amountDue - m_cnAmount;
    if (m_corporate) {
        m_refundCaption = u"Credit To Account"_s;
        m_refundFigure = m_cnAmount;
    } else {
        m_refundCaption = d < Currency() ? u"Cash Refund Due"_s : u"Balance Due"_s;
        m_refundFigure = d;
    }
}

// Ticks or unticks all rows that still have something to credit, by setting the fields directly,
// and then sums them once.
void ContractCreditNote::RefundAll(bool ticked)
{
    for (InvoiceLineRow& row : m_rows) {
        // Passes over the blank row that stands in when there is no invoice.
        if (row.RateCode.isEmpty() && m_rowCount == 0)
            continue;
        // A row with no money left is still taken if it is a quantity row with pieces to give
        // back.
        if (row.BalanceInclAmount <= Currency() && !(row.IsQtyLine && row.BalanceQty > Currency()))
            continue;
        if (ticked) {
            row.AllocInclAmount = row.BalanceInclAmount;
            row.NewInclTotal = Currency();
            row.AllocQty = row.BalanceQty;
            row.IsAllocated = true;
        } else {
            row.AllocInclAmount = Currency();
            row.NewInclTotal = row.BalanceInclAmount;
            row.AllocQty = row.IsQtyLine ? Currency() : Currency::fromInt(1);
            row.IsAllocated = false;
        }
    }
    RefreshCreditNoteTotals();
}

// Reads the credit total, so RefreshCreditNoteTotals must have run since the last edit. The
// quantities are read from the rows, which lets a note through that gives back pieces without
// value.
bool ContractCreditNote::CreditsSomething() const
{
    if (m_totals.creditIncl > Currency())
        return true;
    for (const InvoiceLineRow& row : m_rows)
        if (row.IsQtyLine && row.AllocQty > Currency())
            return true;
    return false;
}

bool ContractCreditNote::AnyAllocated() const
{
    for (const InvoiceLineRow& row : m_rows)
        if (row.IsAllocated)
            return true;
    return false;
}

// Makes the note's lines from the rows that credit money or pieces, the same two cases that
// CreditsSomething accepts. Quantities and amounts are turned negative here, and computePrevious
// relies on that when it reads the note back.
std::shared_ptr<collTransactionLines> ContractCreditNote::BuildCreditNoteLines() const
{
    auto lines = std::make_shared<collTransactionLines>();
    for (const InvoiceLineRow& row : m_rows) {
        const Currency a = row.AllocInclAmount, q = row.AllocQty;
        const bool amountLine = a > Currency();
        if (!amountLine && !(q > Currency() && row.IsQtyLine))
            continue;
        auto line = std::make_shared<clsTransactionLine>();
        line->setRate(GetRateByCode(row.RateCode));
        line->setLineCostCode(row.LineCostCode);
        // A credit of money without pieces still needs a quantity, so Qty becomes -1 while CNQty
        // below stays 0. With 3 pieces chosen both are -3.
        line->setQty(amountLine && q == Currency() ? Currency::fromInt(-1) : -q);
        line->setCNQty(-q);
        line->setInclAmount(-cents(a));
        line->setTaxPerc(row.TaxPerc);
        line->setTaxCode(row.TaxCode);
        line->setServiceChargeIncl(Currency());
        line->setMultiStoreCode(row.MultiStoreCode);
        lines->AddLine(std::move(line));
    }
    return lines;
}

// Books the payout as a transaction of its own inside the transaction opened by Save. The amount
// comes in negative and is stored that way. The new document number is handed back through the
// last parameter.
std::int32_t ContractCreditNote::saveRefund(Currency pay, const DateTime& date, const RefundTender& tender,
                                            QString& number)
{
    clsTransaction refund;
    refund.setGroupNum(m_contract.Number());
    refund.setBookingNum(m_contract.BookingContainer());
    refund.setShiftNumber(user().ShiftNumber());
    refund.setStatus(false);
    refund.setPrice1(cents(pay));
    refund.setCustCode(m_contract.ClientCode());
    refund.setCBEntryType(tender.cashbookEntryType);
    refund.setBranchID(user().BranchID());
    const bool cashbook = tender.cashbookEntryType > 0;
    refund.setPaymentType(cashbook ? 6 : 0);
    refund.setTransactionType(cashbook ? 19 : 18);
    // The tender's position decides which details are filled in and which field carries the
    // amount; any position other than 1, 2 or 3 is booked as cash.
    switch (tender.position) {
    case 1:
        refund.setCreditCardNumber(tender.number);
        refund.setCreditCardType(tender.cardType);
        refund.setCreditCardAmount(refund.Price1());
        break;
    case 2:
        refund.setChequeNumber(tender.number);
        refund.setChequeAmount(refund.Price1());
        break;
    case 3:
        refund.setBankAccountNumber(tender.number);
        refund.setBankType(tender.bankType);
        refund.setBankTransferAmount(refund.Price1());
        break;
    default:
        refund.setCashAmount(refund.Price1());
        break;
    }
    refund.setInvoiceNum(m_invoiceNumber);
    refund.setMultiStoreCode(user().MultiStoreCode());
    AdjustCustomerAccountBalance(refund.CustCode(), refund.Price1());
    // Must come before the number is read for the caller and before the transaction is saved, so
    // that slip and stored refund show the same one.
    AssignDocumentNumber(refund);
    number = refund.DocumentNum();
    refund.setPaymentDate(date);
    SavePOSTransaction(refund);
    return refund.Id();
}

// Writes everything the credit note involves, or nothing. The balances are checked first, then
// follow the refund if there is one, the note, the two history rows and the contract. A failure at
// any step undoes the changes on the contract object and goes on to the caller.
ContractCreditNote::SaveResult ContractCreditNote::Save(const QString& shift, const DateTime& creditNoteDate, Currency pay,
                                                        const RefundTender& tender,
                                                        const ContractCreditNoteResult& onContract)
{
    SaveResult result;
    clsParameters& p = parameters();
    QString next;
    // Taken here as well as in StoreCreditNoteOnContract, because a commit can still fail after
    // that call has succeeded.
    const ContractBefore before(m_contract, onContract.MoveContract);
    try {
        db::TransactionGuard guard(CompanyConnection());
        // What other workstations credited since this window opened.
        std::vector<InvoiceLineRow> fresh = m_rows;
        Currency prevExcl, prevIncl;
        computePrevious(fresh, prevExcl, prevIncl);
        // The copy has the same rows in the same order, so they are compared by index. If 100.00
        // was left at loading and 70.00 was credited elsewhere since, an allocation of 50.00
        // exceeds the remaining 30.00 and the save is refused.
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const InvoiceLineRow& row = m_rows[i];
            if (row.AllocInclAmount > fresh[i].BalanceInclAmount ||
                (row.IsQtyLine && row.AllocQty > Currency() && row.AllocQty > fresh[i].BalanceQty))
                throw db::rowCannotBeLocated();
        }
        // pay is negative when money goes out; zero means no refund document. The result carries
        // it as a positive amount.
        if (pay < Currency()) {
            saveRefund(pay, creditNoteDate, tender, result.refundNumber);
            result.refundPaid = -cents(pay);
        }

        // The number after this one comes back in next and is kept aside until the commit has
        // succeeded.
        const QString number = TakeCreditNoteNumber(p, next);

        clsTransaction note;
        note.setStatus(false);
        note.setTransactionType(15);
        note.setChangeAmount(Currency());
        note.setPaymentType(5);
        note.setPaymentDate(creditNoteDate);
        note.setAgentCode(m_contract.AgentCode());
        note.setBookingNum(0);
        note.setGroupNum(m_contract.Number());
        note.setCustCode(m_contract.ClientCode());
        note.setBranchID(user().BranchID());
        // Replaces the -1 from PlanSave with the number of the user's own shift.
        note.setShiftNumber(shift == u"-1"_s ? user().ShiftNumber() : shift);
        // The lines must be set before the price, the tax and the service charge, which are all
        // worked out from them.
        note.setLines(BuildCreditNoteLines());
        note.setPrice1(cents(note.GetInclTotal()));
        note.setTaxAmount(cents(note.GetTaxTotalAmount()));
        note.setServiceChargeRemoved(!m_contract.ApplyServiceCharge());
        note.setServiceChargeAmount(m_contract.ApplyServiceCharge() ? cents(note.GetServiceChargeTotal()) : Currency());
        // The sign is turned: a note of -100.00 passes 100.00, while the refund above passes its
        // negative amount as it is. Crediting and paying out thus move the balance in opposite
        // directions.
        AdjustCustomerAccountBalance(note.CustCode(), -note.Price1());
        note.setDocumentNum(number);
        note.setInvoiceNum(number);
        note.setMultiStoreCode(user().MultiStoreCode());
        SavePOSTransaction(note);

        ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                          SqlString(number) + u", "_s + SqlDate(creditNoteDate) + u", 'Group', "_s +
                          SqlString(m_contract.ClientCode()) + u", "_s + SqlNumber(note.TaxAmount()) + u", "_s +
                          SqlNumber(note.Price1()) + u")"_s);
        // Date is a reserved word in Jet SQL, hence the brackets. This row carries today's date,
        // while the History row above carries the date chosen for the note.
        ExecuteCompanySql(u"INSERT INTO CreditNoteHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "
                          u"TaxTotal, CNUpdate) VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", "_s + SqlNumber(note.Price1()) + u", "_s +
                          SqlString(number) + u", 0, "_s + SqlNumber(m_contract.Number()) + u", "_s +
                          SqlString(m_contract.ClientCode()) + u", "_s + SqlNumber(note.TaxAmount()) + u", False)"_s);

        // The contract carries the credit note in the same transaction: a contract saved elsewhere
        // since it was loaded refuses the whole credit note.
        result.onContract = onContract;
        // The number, amount and date are known only now, so they replace what the caller passed
        // in; the other fields are kept.
        result.onContract.CNNumber = number;
        result.onContract.CNAmount = note.Price1();
        result.onContract.CNDate = note.PaymentDate();
        // Without a payout here the refund amount given by the caller stands.
        if (pay < Currency())
            result.onContract.CNRefundAmount = result.refundPaid;
        StoreCreditNoteOnContract(m_contract, result.onContract);
        guard.commit();
        // Filled after the commit, so these values describe a note that is really stored.
        result.id = note.Id();
        result.number = number;
        result.amount = note.Price1();
        result.date = note.PaymentDate();
    } catch (...) {
        // Undoes the changes in memory that the rollback cannot reach, and refreshes the
        // parameters, which were handed to TakeCreditNoteNumber.
        before.restore(m_contract);
        p.Refresh();
        throw;
    }
    // Done after the commit, so the parameters in memory do not move past a number whose note was
    // rolled back.
    p.setNextCNNum(next);
    m_cnAmount = result.amount;
    return result;
}

// Fills the general receipt layout for a refund and prints it on the tender's printer. Labels that
// make no sense for a refund are hidden rather than left with their design text.
void ContractCreditNote::PrintRefundSlip(const QString& receiptNumber, Currency paid, const DateTime& paymentDate,
                                         const RefundTender& tender)
{
    report::DataReport& r = DataReport1();
    r.Caption = u"Refund Receipt : "_s + receiptNumber;
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT :"_s);
    set(r, u"lblTitle", u"REFUND RECEIPT"_s);
    // The closing line has to stay inside the header, here 65 above its lower edge, so the two
    // values belong together.
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
    // The slip consists of header labels alone, so the detail part is hidden and an empty data
    // source is set before printing.
    r.Sections(u"Detail"_s).visible = false;
    r.object(u"LineDetails"_s).visible = false;
    set(r, u"lblTableTrnDescH", u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc", m_contract.ClientDescription());
    set(r, u"lblCustomerH", u"Cust Code : "_s);
    set(r, u"lblCustomer", m_contract.ClientCode());
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_contract.ClientCode()));
    set(r, u"lblItemH", u"Dep Container : "_s);
    set(r, u"lblItem", QString::number(m_contract.BookingContainer()));
    set(r, u"lblPaymentType", tender.cashbookDescription.isEmpty() ? tender.tenderText : tender.cashbookDescription);
    set(r, u"lblPaymentDueH", u"Refund : "_s);
    set(r, u"lblPaymentDue", TwoDecimals(abs(paid)));
    for (const char16_t* name : {u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChangeH", u"lblChange"})
        r.object(QString::fromUtf16(name)).visible = false;
    set(r, u"lblUser", user().UserName());
    set(r, u"lblPaymentDate", vbFormat(Variant(paymentDate), u"Short Date"_s));
    set(r, u"lblDate", vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(r, u"lblTime", vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber", user().ShiftNumber());
    set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
    set(r, u"lblDocumentNum", receiptNumber);
    for (const char16_t* name : {u"lblDiscountH", u"lblDiscount", u"lblTaxTotalH"})
        r.object(QString::fromUtf16(name)).visible = false;
    SetEmptyDatasource(r);
    PrintReportOnPrinter(r, tender.printer);
}

QString ContractCreditNote::FindCashierShift() { return openShift(u"IsCashier"_s, u"Cashiers"_s); }

QString ContractCreditNote::FindInvoiceUserShift() { return openShift(u"IsInvoiceUser"_s, u"InvoiceUsers"_s); }

// Gives the highest volume number of the contract with status R or A, and 0 when there is none.
std::int32_t ContractCreditNote::LastClosedVolume() const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 [Number] FROM Groups WHERE ContractID = "_s + SqlNumber(m_contract.ContractID()) +
            u" AND (Status = 'R' OR Status = 'A') ORDER BY [Number] DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The end test must come first, as there is no row to read a value from when the query found
    // nothing.
    const std::int32_t number = rs->eof() || rs->value(u"Number"_s).isNull() ? 0 : rs->value(u"Number"_s).toInt32();
    rs->close();
    return number;
}

} // namespace qb
