/*
 * Credits an invoice wholly or in part and stores the credit as a linked document of type 7.
 * LoadInvoice comes first and fills CreditLines and the invoice totals; LoadPreviousCreditNotes
 * then works out what is left on each line, which the edit methods use as their limit. The edits
 * change the entries in CreditLines, and CalculateCreditTotals derives the captions, TotalCredited
 * and AmountDue from them. SaveCreditNote checks the entries against the database once more and
 * writes the note, the invoice's credited amount and the customer's balance in one transaction.
 */
#include "workorders/WorkOrderCreditNote.h"

#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"
#include "transactions/modPOS.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
Currency abs(Currency value) { return value < Currency() ? -value : value; }
QString shown(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString shown(double value) { return vbFormat(Variant(value), u"0.00"_s); }
// Text that is not numeric counts as zero, so a half-typed amount in a row does not throw.
double number(const QString& text)
{
    const Variant v(text);
    return v.isNumeric() ? v.toDouble() : 0.0;
}
// Goes through the two-decimal text, so calculations use the same figure that the user sees.
double number(Currency value) { return number(shown(value)); }
Currency money(const QString& text)
{
    const Variant v(text);
    return v.isNumeric() ? v.toCurrency() : Currency();
}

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

// The condition is placed as it is after WHERE, so callers format its values with SqlNumber. Only
// headers are loaded here; callers fetch the lines of each document with FindTransactionLines.
std::shared_ptr<collTransactions> documents(const QString& where)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE "_s + where + u" "_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    auto found = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    return found;
}

// The code a line was stored with, also when no charge has it any longer.
QString storedCode(const clsTransactionLine& line)
{
    if (line.Rate())
        return line.Rate()->Code();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Rate FROM TransactionLines WHERE Id = "_s +
                                                         SqlNumber(line.Id()),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A missing row or a NULL code gives an empty text.
    const QString code = rs->eof() || rs->value(u"Rate"_s).isNull() ? QString() : rs->value(u"Rate"_s).toString();
    rs->close();
    return code;
}

// A line whose charge is gone has no tax rule of its own: its stored tax percentage gives it.
Currency exclOf(const clsTransactionLine& line)
{
    if (line.Rate())
        return line.ExclAmount();
    // Takes the tax out of the inclusive amount: 115.00 at 15 percent is 11500 / 115 = 100.00,
    // rounded to whole cents.
    const double excl = line.InclAmount().toDouble() * 100.0 / (line.TaxPerc().toDouble() + 100.0);
    return Currency::fromDouble(std::round(excl * 100.0) / 100.0);
}

// What the stored documents linked to the invoice credited, by charge code.
QHash<QString, Currency> creditedByCode(std::int32_t invoiceId)
{
    QHash<QString, Currency> credited;
    // Counts every linked document whatever its type, as LoadPreviousCreditNotes does. Amounts are
    // added without their sign, since credit lines are stored as negatives.
    const auto linked = documents(u"LinkTrans = "_s + SqlNumber(invoiceId));
    for (const TransactionPtr& note : *linked) {
        dlTransactions().FindTransactionLines(*note, u"Id"_s);
        if (note->Lines())
            for (const TransactionLinePtr& line : *note->Lines())
                credited[storedCode(*line)] += cents(abs(line->InclAmount()));
    }
    return credited;
}

} // namespace

QString CreditNoteShift(bool accountCustomer, bool cashierBranch, bool invoiceUserBranch, const QString& cashierShift,
                        const QString& invoiceUserShift)
{
    // The invoice user's shift goes before the cashier's for an account customer. "-1" stands for
    // no special shift, and SaveCreditNote replaces it with the signed-in user's own.
    if (accountCustomer && invoiceUserBranch)
        return invoiceUserShift;
    return cashierBranch ? cashierShift : u"-1"_s;
}

// Signs are dropped, so the entry holds positive figures until BuildCreditNoteLines turns them
// negative again. Nbr is the entry's index in CreditLines, by which entry() finds it, so LineCount
// and the list must grow together.
void WorkOrderCreditNote::AddInvoiceLine(const clsTransactionLine& line)
{
    CreditLine e;
    e.Nbr = LineCount;
    e.RateCode = storedCode(line);
    e.Description = line.Rate() ? line.Rate()->Description() : QString();
    e.Qty = abs(line.Qty());
    e.InclAmount = e.NewTotal = cents(abs(line.InclAmount()));
    e.LineCostCode = line.LineCostCode();
    e.Store = line.MultiStoreCode();
    e.TaxCode = line.TaxCode();
    e.TaxPerc = cents(line.TaxPerc());
    e.POSItem = line.Rate() && line.Rate()->POSItem();
    // Only a point-of-sale item is credited by quantity; another line starts with a quantity of 1.
    e.AllocationQty = e.POSItem ? Currency() : Currency::fromInt(1);
    CreditLines.push_back(e);
    ++LineCount;
}

bool WorkOrderCreditNote::LoadInvoice()
{
    // The totals are added up line by line below, so they have to start at zero.
    InvoiceTax = InvoiceExcl = InvoiceIncl = Currency();
    if (TransID == 0)
        return false;
    QString number;
    QString date;
    const auto invoices = documents(u"ID = "_s + SqlNumber(TransID));
    for (const TransactionPtr& invoice : *invoices) {
        number = invoice->InvoiceNum();
        date = vbFormat(Variant(invoice->PaymentDate()), u"Short Date"_s);
        // These invoice fields are kept because SaveCreditNote copies them to the credit note.
        InvoiceTableNum = invoice->TableNum();
        InvoiceBarSaleNumber = invoice->BarSaleNumber();
        InvoiceOrderNumber = invoice->OrderNumber();
        dlTransactions().FindTransactionLines(*invoice, u"Id"_s);
        if (invoice->Lines())
            for (const TransactionLinePtr& line : *invoice->Lines()) {
                AddInvoiceLine(*line);
                const Currency excl = exclOf(*line);
                // The tax is what remains of the inclusive amount after the exclusive one: 115.00
                // less 100.00 gives 15.00. Each line is rounded by itself, and
                // CalculateCreditTotals has to do the same for the figures to agree.
                InvoiceTax += cents(abs(line->InclAmount() - excl));
                InvoiceExcl += cents(abs(excl));
                InvoiceIncl += cents(abs(line->InclAmount()));
            }
        InvoiceReceived = cents(invoice->ReceivedTotal());
        setCaption(u"lblTotalReceived"_s, shown(InvoiceReceived));
        InvoiceCreditNoteAmount = invoice->CreditNoteAmount();
        InvoiceOutstanding = invoice->Outstanding();
        // An outstanding amount of 115.00 with 23.00 credited before leaves 92.00 due.
        AmountDue = cents(InvoiceOutstanding - InvoiceCreditNoteAmount);
        setCaption(u"lblDue"_s, shown(AmountDue));
        setCaption(u"lblRefund"_s, u"0"_s);
    }
    setCaption(u"lblInvoiceTotal"_s, shown(InvoiceIncl));
    setCaption(u"lblCreditNote"_s, shown(InvoiceCreditNoteAmount));
    setCaption(u"lblInvoiceExcl"_s, shown(InvoiceExcl));
    setCaption(u"lblInvoiceTax"_s, shown(InvoiceTax));
    setCaption(u"lblInvoiceIncl"_s, shown(InvoiceIncl));
    for (const QString& name : {u"lblCNExcl"_s, u"lblCNTax"_s, u"lblCNIncl"_s})
        setCaption(name, u"0.00"_s);
    setCaption(u"lblAdjustedExcl"_s, shown(InvoiceExcl));
    setCaption(u"lblAdjustedTax"_s, shown(InvoiceTax));
    setCaption(u"lblAdjustedIncl"_s, shown(InvoiceIncl));
    setCaption(u"lblInvoiceDetails"_s, u"Invoice Number - "_s + number + u" Date - "_s + date);
    InvoiceNumber = number;
    return true;
}

// Needs the entries from LoadInvoice and does nothing without them. It sets LineInclBalance and
// BalanceQty, on which AllocateAll and the row edits depend, so it must run even for an invoice
// that has no earlier credit.
void WorkOrderCreditNote::LoadPreviousCreditNotes()
{
    if (CreditLines.empty())
        return;
    Currency earlierExcl, earlierIncl;
    const auto linked = documents(u"LinkTrans = "_s + SqlNumber(TransID));
    for (const TransactionPtr& note : *linked) {
        // Remembers the credit notes known at this moment. SaveCreditNote refuses to save when it
        // finds one that is not in this set.
        if (note->TransactionType() == 7)
            m_knownLinked.insert(note->Id());
        dlTransactions().FindTransactionLines(*note, u"Id"_s);
        if (!note->Lines())
            continue;
        for (const TransactionLinePtr& line : *note->Lines()) {
            const QString code = storedCode(*line);
            CreditLine* e = nullptr;
            // The first entry with the code takes the whole earlier credit, also when several
            // lines share that code. The check before saving therefore compares sums per code and
            // not per line.
            for (CreditLine& candidate : CreditLines)
                if (candidate.RateCode == code) {
                    e = &candidate;
                    break;
                }
            if (!e)
                continue;
            e->PrevCNInclAmount += cents(abs(line->InclAmount()));
            // Each earlier credit of a line that is no point-of-sale item counts as a quantity of
            // 1, so two partial credits of a line with quantity 1 give 1 - 2 = -1, which is raised
            // to 0 below.
            e->PrevCNQty += e->POSItem ? cents(abs(line->Qty())) : Currency::fromInt(1);
            earlierExcl += cents(abs(exclOf(*line)));
            earlierIncl += cents(abs(line->InclAmount()));
        }
    }
    for (CreditLine& e : CreditLines) {
        // A line of 100.00 with 30.00 credited before keeps 70.00, and the new total starts there
        // because nothing is allocated yet.
        e.LineInclBalance = e.InclAmount - e.PrevCNInclAmount;
        e.BalanceQty = e.Qty - e.PrevCNQty;
        e.NewTotal = e.LineInclBalance;
        if (e.BalanceQty < Currency())
            e.BalanceQty = Currency();
    }
    setCaption(u"lblPCNExcl"_s, shown(earlierExcl));
    setCaption(u"lblPCNTax"_s, shown(earlierIncl - earlierExcl));
    setCaption(u"lblPCNIncl"_s, shown(earlierIncl));
    setCaption(u"lblBalanceExcl"_s, shown(InvoiceExcl - earlierExcl));
    setCaption(u"lblBalanceTax"_s, shown(InvoiceTax - (earlierIncl - earlierExcl)));
    setCaption(u"lblBalanceIncl"_s, shown(InvoiceIncl - earlierIncl));
}

// Adds up what is credited now and what would remain, then derives the amount due and its wording.
// Code that changes Allocation or NewTotal has to call this afterwards, or the captions keep the
// old figures.
void WorkOrderCreditNote::CalculateCreditTotals()
{
    if (CreditLines.empty())
        return;
    Currency creditIncl, creditExcl, remainingIncl, remainingExcl;
    // Each line's share without tax in whole cents, as the invoice and the saved credit note
    // take it: the whole invoice credited then splits its tax exactly as the invoice did.
    const auto exclCents = [](double f, Currency incl) {
        return Currency::fromDouble(std::round(f * incl.toDouble() * 100.0) / 100.0);
    };
    for (const CreditLine& e : CreditLines) {
        // The factor that takes the tax out of an inclusive amount; at 15 percent it is 100 / 115,
        // so 23.00 becomes 20.00 and 3.00 of tax.
        const double f = 100.0 / (number(e.TaxPerc) + 100.0);
        creditIncl += e.Allocation;
        creditExcl += exclCents(f, e.Allocation);
        remainingIncl += e.NewTotal;
        remainingExcl += exclCents(f, e.NewTotal);
    }
    setCaption(u"lblCNIncl"_s, shown(creditIncl));
    setCaption(u"lblCNExcl"_s, shown(creditExcl));
    setCaption(u"lblCNTax"_s, shown(creditIncl - creditExcl));
    setCaption(u"lblAdjustedIncl"_s, shown(remainingIncl));
    setCaption(u"lblAdjustedExcl"_s, shown(remainingExcl));
    setCaption(u"lblAdjustedTax"_s, shown(remainingIncl - remainingExcl));

    // The credit entered now comes on top of what the invoice had credited when it was loaded.
    const Currency s = money(Caption(u"lblCNIncl"_s)) + InvoiceCreditNoteAmount;
    setCaption(u"lblCreditNote"_s, shown(s));
    TotalCredited = cents(s);
    // An invoice of 115.00 that was paid in full and is now credited with 23.00 gives 115 - 115 -
    // 23 = -23.00. A negative result is money owed to the customer: a credit to the account or a
    // cash refund.
    AmountDue = InvoiceIncl - InvoiceReceived - TotalCredited;
    setCaption(u"lblDue"_s, shown(AmountDue));
    if (AmountDue < Currency()) {
        setCaption(u"lblRefundH"_s, IsAccountCustomer ? u"Credit To Account"_s : u"Cash Refund Due"_s);
        setCaption(u"lblRefund"_s, shown(AmountDue));
    } else if (IsAccountCustomer) {
        setCaption(u"lblRefundH"_s, u"Account Customer"_s);
        setCaption(u"lblRefund"_s, u"0.00"_s);
    } else {
        setCaption(u"lblRefundH"_s, u"Payment Due"_s);
        setCaption(u"lblRefund"_s, shown(AmountDue));
    }
}

// Credits the whole rest of each line. Lines with nothing left keep their tick as it was, and the
// totals are not recalculated here.
void WorkOrderCreditNote::AllocateAll()
{
    for (CreditLine& e : CreditLines) {
        e.Allocation = e.LineInclBalance;
        e.NewTotal = Currency();
        e.AllocationQty = e.BalanceQty;
        if (e.LineInclBalance != Currency())
            e.Allocate = true;
    }
}

// Gives null for a number outside the list; the edit methods then answer without changing an
// entry.
CreditLine* WorkOrderCreditNote::entry(int nbr)
{
    return nbr >= 0 && nbr < static_cast<int>(CreditLines.size()) ? &CreditLines[static_cast<std::size_t>(nbr)]
                                                                   : nullptr;
}

// Takes the texts of a row, stores the resulting credit in the entry and returns the texts the row
// has to show. AllocationQty is left alone here, as QuantityEdited sets it.
CreditRowEdit WorkOrderCreditNote::AmountEdited(int nbr, const QString& amountText, const QString& quantityText)
{
    CreditRowEdit edit{amountText, quantityText, {}, false};
    CreditLine* e = entry(nbr);
    // With nothing left to credit the amount goes back to 0.00 and the entry stays untouched, so
    // the row shows its stored total and tick again.
    if (!e || number(e->LineInclBalance) <= 0.0) {
        edit.amount = u"0.00"_s;
        if (e) {
            edit.newTotal = shown(e->NewTotal);
            edit.ticked = e->Allocate;
        }
        return edit;
    }
    // For a point-of-sale item the amount follows the quantity, whatever was typed: 100.00 for 4
    // with a quantity of 3 gives 75.00. If only 50.00 is left, the new total would be -25.00, so
    // the amount drops to 50.00 and the new total to 0.00.
    const double invoiced = number(e->InclAmount), qty = number(e->Qty), left = number(e->LineInclBalance);
    // A point-of-sale line invoiced without a quantity has no unit price to follow.
    if (e->POSItem && qty != 0.0)
        edit.amount = shown(invoiced / qty * number(quantityText));
    // Earlier credit notes took their part of the line already: only the rest can be credited.
    edit.newTotal = shown(left - number(edit.amount));
    if (number(edit.newTotal) < 0.0) {
        edit.newTotal = u"0.00"_s;
        edit.amount = shown(left);
    }
    e->NewTotal = money(edit.newTotal);
    e->Allocation = money(shown(number(edit.amount)));
    // The tick follows the amount: a row is ticked only while its credit is above zero.
    e->Allocate = edit.ticked = e->Allocation > Currency();
    CalculateCreditTotals();
    return edit;
}

// Works like AmountEdited but also limits and stores the quantity.
CreditRowEdit WorkOrderCreditNote::QuantityEdited(int nbr, const QString& amountText, const QString& quantityText)
{
    CreditRowEdit edit{amountText, quantityText, {}, false};
    CreditLine* e = entry(nbr);
    if (!e || number(e->LineInclBalance) <= 0.0) {
        edit.quantity = u"0.00"_s;
        if (e) {
            edit.newTotal = shown(e->NewTotal);
            edit.ticked = e->Allocate;
        }
        return edit;
    }
    const double invoiced = number(e->InclAmount), qty = number(e->Qty), left = number(e->LineInclBalance);
    if (e->POSItem && qty != 0.0)
        edit.amount = shown(invoiced / qty * number(quantityText));
    edit.newTotal = shown(left - number(edit.amount));
    // The amount alone does not catch this case. Of 4 units at 25.00, an earlier credit of 3 units
    // for only 25.00 leaves 75.00 but 1 unit; a quantity of 2 asks for 50.00, which would fit, yet
    // goes past the unit that is left.
    const bool pastQuantity = e->POSItem && number(quantityText) > number(e->BalanceQty);
    if (number(edit.newTotal) < 0.0 || pastQuantity) {
        edit.newTotal = u"0.00"_s;
        edit.amount = shown(left);
        // A point-of-sale item falls back to the quantity still open, another line to its invoiced
        // quantity, and the amount becomes all that is left.
        edit.quantity = shown(e->POSItem ? number(e->BalanceQty) : qty);
    }
    e->NewTotal = money(edit.newTotal);
    e->Allocation = money(shown(number(edit.amount)));
    e->AllocationQty = money(shown(number(edit.quantity)));
    e->Allocate = edit.ticked = e->Allocation > Currency();
    CalculateCreditTotals();
    return edit;
}

// The returned tick depends on the amount and not on the click, so ticking a row with an amount of
// 0 gives it back unticked. The totals are not recalculated here.
CreditRowEdit WorkOrderCreditNote::TickClicked(int nbr, bool ticked, const QString& amountText,
                                               const QString& newTotalText)
{
    CreditRowEdit edit{amountText, {}, newTotalText, false};
    CreditLine* e = entry(nbr);
    if (!e)
        return edit;
    // Clearing the tick keeps the new total that was passed in; setting it works out the rest from
    // the balance.
    if (ticked)
        edit.newTotal = shown(number(e->LineInclBalance) - number(amountText));
    e->NewTotal = money(shown(number(edit.newTotal)));
    e->Allocation = money(shown(number(amountText)));
    e->Allocate = edit.ticked = e->Allocation > Currency();
    return edit;
}

std::shared_ptr<collTransactionLines> WorkOrderCreditNote::BuildCreditNoteLines() const
{
    auto lines = std::make_shared<collTransactionLines>();
    for (const CreditLine& e : CreditLines) {
        // Entries without a credit get no line on the credit note.
        if (!(e.Allocation > Currency()))
            continue;
        std::shared_ptr<clsRate> rate = GetRateByCode(e.RateCode);
        if (!rate) {
            // The charge is gone: the line keeps its code, and its tax follows its own tax code.
            rate = std::make_shared<clsRate>();
            rate->setCode(e.RateCode);
            rate->setDescription(e.Description);
            // A line that bore tax keeps bearing it, even though the charge that held the rule no
            // longer exists.
            rate->setAllowTax(e.TaxPerc != Currency());
            rate->setTaxCode(e.TaxCode);
        }
        auto line = std::make_shared<clsTransactionLine>();
        line->setRate(rate);
        line->setLineCostCode(e.LineCostCode);
        // Quantity and amount are stored as negatives, and the totals of the note take their sign
        // from them.
        line->setQty(-e.AllocationQty);
        line->setCNQty(-e.AllocationQty);
        line->setInclAmount(-cents(e.Allocation));
        line->setTaxPerc(e.TaxPerc);
        line->setServiceChargeIncl(Currency());
        line->setTaxCode(e.TaxCode);
        line->setMultiStoreCode(e.Store);
        lines->AddLine(std::move(line));
    }
    return lines;
}

void WorkOrderCreditNote::UpdateInvoiceCreditAmount(Currency amount)
{
    // A NULL amount counts as zero, since adding to NULL would give NULL. When no row is changed
    // the invoice is gone, and the exception undoes the whole credit note.
    if (ExecuteCompanySql(u"Update TransactionHeader Set CreditNoteAmount = IIF(CreditNoteAmount IS NULL, 0, "
                          u"CreditNoteAmount) + "_s +
                          SqlNumber(amount) + u" WHERE ID = "_s + SqlNumber(TransID) + u" "_s) < 1)
        throw db::rowCannotBeLocated();
}

// Compares the entries with the credits stored now, not with those read when the invoice was
// loaded. It is called inside the transaction of SaveCreditNote and before a number is taken.
void WorkOrderCreditNote::checkAgainstStoredCredits() const
{
    QHash<QString, Currency> invoiced, asked;
    QStringList codes;
    for (const CreditLine& e : CreditLines) {
        // Lines without a credit count towards the invoiced sum too, because earlier credits are
        // known per code only.
        invoiced[e.RateCode] += e.InclAmount;
        if (!(e.Allocation > Currency()))
            continue;
        if (!asked.contains(e.RateCode))
            codes << e.RateCode;
        asked[e.RateCode] += cents(e.Allocation);
    }
    if (codes.isEmpty())
        return;
    const QHash<QString, Currency> credited = creditedByCode(TransID);
    for (const QString& code : codes) {
        // With 100.00 invoiced and 70.00 credited, 30.00 is left: asking for 30.00 passes and
        // 40.00 throws. A negative rest becomes zero, so the message does not show an amount below
        // 0.00.
        Currency left = invoiced.value(code) - credited.value(code);
        if (left < Currency())
            left = Currency();
        if (asked.value(code) > left)
            throw CreditNoteExceedsBalance(u"The credit of "_s + shown(asked.value(code)) + u" on "_s + code +
                                           u" is more than is left to credit on this invoice ("_s + shown(left) +
                                           u"), as earlier credit notes took the rest. Lower the amount to at most "_s +
                                           shown(left) + u" and accept again."_s);
    }
}

// Returns the id of the stored note. An error rolls everything back and reaches the caller, who
// can tell an existing credit note or too high an amount by the type of the exception.
std::int32_t WorkOrderCreditNote::SaveCreditNote(const QString& shiftNumber, const QDate& creditNoteDate)
{
    clsParameters& p = parameters();
    QString next;
    std::int32_t id = 0;
    try {
        db::TransactionGuard guard(CompanyConnection());
        const db::RecordsetPtr linked = OpenCompanyRecordset(
            u"SELECT ID FROM TransactionHeader WHERE LinkTrans = "_s + SqlNumber(TransID) +
                u" AND TransactionType = 7"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        bool generated = false;
        // One credit note of type 7 that was not there at loading is enough to stop, since the
        // balances on screen no longer hold.
        for (; !linked->eof(); linked->moveNext())
            generated = generated || !m_knownLinked.contains(linked->value(u"ID"_s).toInt32());
        linked->close();
        if (generated)
            throw CreditNoteAlreadyGenerated();
        checkAgainstStoredCredits();

        // The next value of the counter stays in the local variable until the commit has
        // succeeded.
        const QString creditNoteNumber = TakeCreditNoteNumber(p, next);

        clsTransaction note;
        note.setStatus(false);
        note.setTransactionType(7);
        note.setChangeAmount(Currency());
        note.setPaymentType(1);
        note.setPaymentDate(DateTime::fromDate(creditNoteDate));
        note.setTableNum(InvoiceTableNum);
        note.setBarSaleNumber(InvoiceBarSaleNumber);
        note.setAgentCode(QString());
        note.setBookingNum(0);
        note.setGroupNum(0);
        note.setCustCode(ClientCode);
        note.setOrderNumber(InvoiceOrderNumber);
        note.setBranchID(user().BranchID());
        note.setShiftNumber(shiftNumber == u"-1"_s ? user().ShiftNumber() : shiftNumber);
        note.setLines(BuildCreditNoteLines());
        // The totals come from the note's lines, so setLines has to be called first. A credit of
        // 23.00 gives a price of -23.00.
        note.setPrice1(cents(note.GetInclTotal()));
        note.setTaxAmount(cents(note.GetTaxTotalAmount()));
        note.setServiceChargeRemoved(false);
        note.setServiceChargeAmount(Currency());
        note.setAccountAmount(note.Price1());
        note.setLinkTrans(TransID);
        // Turned round, the negative price adds 23.00 to the invoice's credited amount, and below
        // it leaves 23.00 outstanding and raises the customer's balance by 23.00, the opposite of
        // an invoice.
        UpdateInvoiceCreditAmount(-note.Price1());
        note.setReceivedTotal(Currency());
        note.setOutstanding(-note.Price1());
        AdjustCustomerAccountBalance(note.CustCode(), -note.Price1());
        note.setDocumentNum(creditNoteNumber);
        note.setInvoiceNum(creditNoteNumber);
        // The invoice's own number, not a piece of the caption: numbers may hold a "-".
        QString store;
        // The note belongs to the store of its invoice; the user's own store is used only when the
        // invoice has no number or no store is found.
        if (!InvoiceNumber.trimmed().isEmpty())
            store = GetInvoiceMultiStoreCode(InvoiceNumber.trimmed(), false);
        note.setMultiStoreCode(store.isEmpty() ? user().MultiStoreCode() : store);
        SavePOSTransaction(note);
        guard.commit();
        id = note.Id();
    } catch (...) {
        // The transaction is already rolled back here, so this brings the parameters in memory
        // back in line with the database.
        p.Refresh();
        throw;
    }
    // Only a committed credit note moves the counter in memory on.
    p.setNextCNNum(next);
    return id;
}

} // namespace qb
