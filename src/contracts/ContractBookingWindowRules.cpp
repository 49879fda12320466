/*
 * Holds the decisions, the summary rows, the reads and the save behind the contract booking
 * window. The status and deposit functions return step records telling the caller what to ask,
 * show or refill, and change nothing themselves. The read functions fetch receipts, credit notes
 * and deposits in the form ContractSummaryInput takes, and ContractSummary turns that input into
 * rows without touching the database. SaveContractBooking is the one path that writes: it saves
 * the booking, then creates or reprices its sub-hire in the same transaction, and puts the objects
 * in memory back when an exception is thrown.
 */
#include "contracts/ContractBookingWindowRules.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/clsResOverlapChecker.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString journalMoney(Currency value) { return vbFormat(Variant(value), u"##,##0.00"_s); }
// Box texts may carry blanks around the number, so they are trimmed first; text that is not a
// number counts as 0.
Currency amountOf(const QString& text)
{
    const Variant v(text.trimmed());
    return v.isNumeric() ? v.toCurrency() : Currency();
}
QString dateText(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

// Colours are 0x00BBGGRR, so the high byte here is blue, and 251 sets the red byte alone.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t CurrentDueRed = 251;

// A row with only a description and an amount: the amount goes in the fifth cell, under the prices
// with tax, and the three between stay empty.
ContractSummaryRow line(const QString& description, const QString& incl)
{
    return {{description, QString(), QString(), QString(), incl}};
}

// The long-term contract's deposit section of the summary; its steps are independent of each other.
void AddContractDepositsReport(std::vector<ContractSummaryRow>& rows, const ContractDepositRecord& c)
{
    if (c.raised) {
        rows.push_back({});
        ContractSummaryRow heading = line(u"Contract Deposits Report"_s, QString());
        heading.colour = Blue;
        heading.bold = true;
        rows.push_back(heading);
        rows.push_back(line(u"Deposit Raised - "_s + c.dateRaised, money(c.amount)));
    }
    if (c.applied)
        rows.push_back(line(u"Deposit Applied - "_s + c.dateCompleted, money(c.amount)));
    if (c.refunded) {
        // What went back is the paid amount less the forfeit: 500.00 paid with 100.00 forfeited
        // shows 400.00 refunded and 100.00 on the next row.
        rows.push_back(line(u"Deposit Refunded - "_s + c.dateCompleted, money(c.amountPaid - c.forfeitAmount)));
        rows.push_back(line(u"Deposit Forteiture - "_s + c.dateCompleted, money(c.forfeitAmount)));
    }
}

} // namespace

// Code A1, description Tent, price 120 and unit Day give "A1   Tent   120.00/Day".
QString ContractCategoryText(const QString& code, const QString& description, Currency price, const QString& unit)
{
    return code + u"   "_s + description + u"   "_s + money(price) + u"/"_s + unit;
}

// ---- Status ----

ContractStatusStep ContractStatusChosen(std::int32_t entry, const DepositFlags& deposit, const QString& storedStatusCode,
                                        const QString& cancellationReason, bool hasInvoiceNumber, bool shiftOpen)
{
    // The step starts with no question and the Update button disabled. raiseControls stays unset
    // unless a case sets it, and unset is distinct from false, which hides the controls.
    ContractStatusStep step;
    switch (entry) {
    case 0:
        if (deposit.raised && !deposit.refunded && deposit.amountPaid > Currency()) {
            // Returns before the reason is considered, so a step that asks for the refund carries
            // no request for a cancellation reason.
            step.question = StatusQuestion::Refund;
            return step;
        }
        if (!deposit.raised)
            step.raiseControls = false;
        // A booking stored as cancelled has its reason already.
        if (storedStatusCode != u"C"_s) {
            step.reasonButton = true;
            // The button to the reason is offered in either case, but the reason is asked at once
            // only when none has been entered.
            step.askReason = cancellationReason.isEmpty();
        }
        break;
    case 1:
        // The one case that shows the raising controls: it needs an open shift and a deposit not
        // yet raised.
        if (shiftOpen && !deposit.raised)
            step.raiseControls = true;
        break;
    case 2:
    case 5:
        if (!deposit.raised)
            step.raiseControls = false;
        break;
    case 3:
        // A raised deposit that is already applied matches neither branch, so there is no question
        // and the controls are left alone.
        if (deposit.raised && !deposit.applied)
            step.question = StatusQuestion::Apply;
        else if (!deposit.raised)
            step.raiseControls = false;
        break;
    case 4:
        if (!deposit.raised)
            step.raiseControls = false;
        // Entries 4 and 9 are the only ones that can enable the button, and an existing invoice
        // number keeps it disabled.
        step.updateEnabled = !hasInvoiceNumber;
        break;
    case 9:
        step.updateEnabled = !hasInvoiceNumber;
        break;
    default:
        break;
    }
    return step;
}

QString RefundBeforeStatusQuestion(const QString& statusText)
{
    return u"Payments have been received for the deposit.\rIn order to change the status to '"_s + statusText +
           u"', the deposit must first be refunded.\r\rAre you sure you want to refund the deposit ?"_s;
}

QString ApplyBeforeStatusQuestion(const QString& statusText)
{
    return u"In order to change the status to '"_s + statusText +
           u"', the deposit must first be applied.\r\rDo you wish to apply the deposit ?"_s;
}

// ---- Deposit ----

DepositAmountStep DepositAmountChanged(Currency amount, Currency depositAmount, Currency amountPaid, Currency paidBox,
                                       bool shiftOpen)
{
    DepositAmountStep step;
    // A box amount that differs from the raised one asks for a new raise, but 0 or less does not.
    // This is settled before the shift test, so it is reported without an open shift too.
    step.reRaise = amount != depositAmount && amount > Currency();
    if (!shiftOpen)
        return step;
    const Currency raised = step.reRaise ? amount : depositAmount;
    if (amount >= amountPaid && amount > Currency()) {
        if (paidBox > Currency()) {
            // Applying needs the raised amount to equal what was paid. With 500 paid, changing the
            // box from 600 to 500 shows Apply; changing it from 500 to 600 hides it and leaves
            // Refund shown.
            step.applyShown = raised == amountPaid;
            step.refundShown = true;
            step.refillStatus = true;
        }
    } else {
        // Reached when the box is below the paid amount or not above 0: neither applying nor
        // refunding is offered.
        step.applyShown = false;
        step.refundShown = false;
        step.refillStatus = true;
    }
    return step;
}

std::optional<QString> DepositAmountLeaveRefusal(Currency amount, Currency amountPaid)
{
    // The paid amount is tested first, so 0 in the box with 100 paid gets this message. The second
    // one is reached only when the amount is not below what was paid.
    if (amount < amountPaid)
        return u"Deposit amount cannot be less than paid amount."_s;
    if (amount <= Currency())
        return u"Amount raised cannot be less or equal to 0.00 ."_s;
    return std::nullopt;
}

// ---- Total costs summary ----

std::vector<ContractSummaryRow> ContractSummary(const ContractSummaryInput& in)
{
    std::vector<ContractSummaryRow> rows;
    // The price with tax is read back from its displayed text, so the total agrees with the row
    // shown. The costs come in as ready totals; the cost rows below are not added up again.
    Currency totalIncl = in.costsTotalInc + amountOf(in.priceInclText);
    Currency totalExcl = in.costsTotalExcl + in.priceExcl;
    rows.push_back({{in.itemDescription, in.duration, in.taxText, in.priceExclText, in.priceInclText}});
    for (const VehicleSummaryCost& c : in.costs) {
        // A remark shows its description alone, without quantity or amounts.
        if (c.remark)
            rows.push_back({{c.description}});
        else
            rows.push_back({{c.code + u" - "_s + c.description, Variant(c.qty).toString(), money(c.tax), money(c.excl),
                             money(c.amount)}});
    }
    if (in.journalsShown) {
        // The blank row and the heading are made with the first journal, so an empty journal list
        // leaves no heading behind.
        bool first = true;
        for (const StorageJournal& j : in.journals) {
            if (first) {
                rows.push_back({});
                rows.push_back({{u"Journals:"_s}});
                first = false;
            }
            // The amount carries its tax: excl = amount x 100 / (100 + P).
            const PriceSplit split = JournalTaxSplit(j.amount, j.taxType, in.rates);
            // The reference is padded to five digits: 42 as a debit begins "RAZ00042 (Debit) - ".
            rows.push_back({{u"RAZ"_s + vbFormat(Variant(j.reference), u"00000"_s) +
                                 (j.debit ? u" (Debit) - "_s : u" (Credit) - "_s) + j.description.trimmed(),
                             QString(), journalMoney(split.tax), journalMoney(split.excl), journalMoney(j.amount)}});
            // Debits raise what the customer owes and credits lower it. Both totals must move
            // together, because the tax of the total row is their difference.
            if (j.debit) {
                totalIncl += j.amount;
                totalExcl += split.excl;
            } else {
                totalIncl -= j.amount;
                totalExcl -= split.excl;
            }
        }
    }
    rows.push_back({});
    // Tax is derived, not summed: 115.00 with and 100.00 without tax, less a credit journal of
    // 11.50 that splits into 10.00 and 1.50, gives 103.50, 90.00 and 13.50.
    ContractSummaryRow total{{u"TOTAL DUE"_s, QString(), money(totalIncl - totalExcl), money(totalExcl), money(totalIncl)}};
    total.highlighted = true;
    rows.push_back(total);

    // Collects credit notes and receipts alike, and is taken off the total in the CURRENT DUE row.
    Currency paid;
    if (in.packageLinked) {
        rows.push_back({});
        for (const ContractCreditNote& n : in.creditNotes) {
            rows.push_back(line(u"Credit Note "_s + n.documentNum + u" ("_s + n.date + u")"_s, money(n.amount)));
            paid += n.amount;
        }
    }
    // The CURRENT DUE row comes only with receipts. A total of 103.50 with a listed credit note of
    // 20.00 and a receipt of 50.00 leaves 33.50 due.
    if (!in.receipts.empty()) {
        rows.push_back({});
        for (const ContractReceipt& r : in.receipts) {
            ContractSummaryRow row = line(r.documentNum + u" - Acc Payment"_s, vbFormat(Variant(r.amount), u"#0.00"_s));
            row.firstBold = true;
            rows.push_back(row);
            paid += r.amount;
        }
        rows.push_back({});
        ContractSummaryRow due{{u"CURRENT DUE :"_s, QString(), u"0.00"_s, u"0.00"_s, money(totalIncl - paid)}};
        due.colour = CurrentDueRed;
        due.bold = true;
        rows.push_back(due);
    }

    const ContractDepositRecord& d = in.deposit;
    if (d.raised) {
        rows.push_back({});
        ContractSummaryRow heading = line(u"Deposits Report"_s, QString());
        heading.colour = Blue;
        heading.bold = true;
        rows.push_back(heading);
        rows.push_back(line(u"Deposit Raised - "_s + d.dateRaised, in.depositAmountText));
    }
    // For the booking's own deposit applied wins over refunded, so at most one outcome is listed.
    // The amounts are the texts of the boxes, while the contract's section formats the amounts of
    // its record.
    if (d.applied) {
        rows.push_back(line(u"Deposit Applied - "_s + d.dateCompleted, in.depositAmountText));
    } else if (d.refunded) {
        rows.push_back(line(u"Deposit Refunded - "_s + d.dateCompleted, in.depositRefundText));
        rows.push_back(line(u"Deposit Forteiture - "_s + d.dateCompleted, in.depositForfeitText));
    }

    if (in.contractDeposit)
        AddContractDepositsReport(rows, *in.contractDeposit);
    return rows;
}

// Columns are read by position: 0 is the amount, 1 the time stamp, 2 the document number, while
// the struct starts with the document number. Changing the SELECT order means changing the indexes
// here. Grouped transactions are left out; a GroupNum of 0 or null counts as ungrouped.
std::vector<ContractReceipt> ReceiptsOfBooking(std::int32_t bookingNumber)
{
    std::vector<ContractReceipt> receipts;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingReceiptMatch.Amount, TransactionHeader.CreationTimeStamp, TransactionHeader.DocumentNum "
        u"FROM BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = "
        u"TransactionHeader.Id WHERE BookingReceiptMatch.ResNum = ? AND TransactionHeader.TransactionType = 1 AND "
        u"(TransactionHeader.GroupNum = 0 OR TransactionHeader.GroupNum IS NULL) ORDER BY TransactionHeader.DocumentNum"_s,
        {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        receipts.push_back({NzTyped(rs->field(2).value(), u"STRING"_s).toString(),
                            NzTyped(rs->field(0).value(), u"CURRENCY"_s).toCurrency(), dateText(rs->field(1).value())});
    rs->close();
    return receipts;
}

// The SELECT order matches the order of the struct's fields, which are filled by position. The
// query sets no sort order, so the notes come as the database returns them.
std::vector<ContractCreditNote> CreditNoteListOfBooking(std::int32_t bookingNumber)
{
    std::vector<ContractCreditNote> notes;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Amount, [Date], DocumentNum FROM CreditNoteHistory WHERE ResNum = ?"_s,
                             {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        notes.push_back({NzTyped(rs->field(0).value(), u"CURRENCY"_s).toCurrency(), dateText(rs->field(1).value()),
                         NzTyped(rs->field(2).value(), u"STRING"_s).toString()});
    rs->close();
    return notes;
}

// Nothing is returned when the contract has no deposit row, and ContractSummary then leaves out
// the contract section. Only the first row found is read.
std::optional<ContractDepositRecord> DepositOfContract(std::int32_t contractId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Raised, Applied, Refunded, Amount, DateRaised, DateCompleted, ForfeitAmount, AmountPaid "
        u"FROM ContractDeposits WHERE ContractID = ?"_s,
        {Variant(contractId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return std::nullopt;
    ContractDepositRecord d;
    d.raised = NzTyped(rs->value(u"Raised"_s), u"BOOLEAN"_s).toBool();
    d.applied = NzTyped(rs->value(u"Applied"_s), u"BOOLEAN"_s).toBool();
    d.refunded = NzTyped(rs->value(u"Refunded"_s), u"BOOLEAN"_s).toBool();
    d.amount = NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
    d.forfeitAmount = NzTyped(rs->value(u"ForfeitAmount"_s), u"CURRENCY"_s).toCurrency();
    d.amountPaid = NzTyped(rs->value(u"AmountPaid"_s), u"CURRENCY"_s).toCurrency();
    d.dateRaised = dateText(rs->value(u"DateRaised"_s));
    d.dateCompleted = dateText(rs->value(u"DateCompleted"_s));
    rs->close();
    return d;
}

std::optional<QString> ContractHolderCode(std::int32_t contractId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s,
                                                     {Variant(contractId)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof())
        return std::nullopt;
    const QString code = NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return code;
}

// ---- Saving ----

std::int32_t CreateSubhire(clsSubhire& subhire, clsReservation& booking, const ContractSubhireInputs& in,
                           bool& drawn)
{
    subhire.setOwnItem(in.itemCode);
    subhire.setSupplierCode(in.supplierCode);
    subhire.setDateStart(booking.ArrivalDate());
    subhire.setDateEnd(booking.DepartureDate());
    subhire.setDurationCharged(booking.DurationCharged());
    subhire.setReservationNum(QString::number(booking.BookingNumber()));
    CalculateSubHire(subhire, booking);
    // Set before Save, so that a Save which draws a number and then throws still has it handed
    // back by the caller. A failure in the pricing above leaves it false.
    drawn = true;
    subhire.Save(0);
    return subhire.Number();
}

BookingSaveResult SaveContractBooking(clsReservation& booking, clsSubhire& subhire, const ContractSubhireInputs& in)
{
    // Taken before the first save, which gives a new booking its number; afterwards a new booking
    // could not be told from an existing one.
    const bool wasNew = booking.BookingNumber() == 0;
    const std::int32_t subhireBefore = booking.SubhireNum();
    bool subhireMade = false;
    const auto costsPoint = booking.AddCosts().savePoint();
    const auto subhireCostsPoint = subhire.AddCosts().savePoint();
    BookingSaveResult result;
    try {
        db::TransactionGuard guard(CompanyConnection());
        const std::int32_t other = SaveUnlessOverlapping(booking, -1);
        // This marker is not 0 either, so it must be tested before the overlap check, which would
        // report it as a booking number.
        if (other == BookingChangedElsewhere) {
            result.changedElsewhere = true;
            return result;
        }
        // Any other value than 0 is the overlapping booking. Like the return above, this one
        // leaves before the commit and before the sub-hire is touched, with saved still false.
        if (other != 0) {
            result.overlapping = other;
            return result;
        }
        // The sub-hire needs the booking's number and the booking needs the sub-hire's, hence the
        // second save.
        if (in.subhiredItem && booking.SubhireNum() == 0) {
            booking.setSubhireNum(CreateSubhire(subhire, booking, in, subhireMade));
            booking.Save(-1);
        } else if (in.subhiredItem && booking.CommissionType() != 0) {
            // The existing sub-hire is loaded first, so the new price goes onto its stored record.
            // With a commission type of 0 it is left as it is.
            subhire.LoadFromId(booking.SubhireNum());
            CalculateSubHire(subhire, booking);
            subhire.Save(0);
        }
        guard.commit();
    } catch (...) {
        // Nothing was written: the numbers this attempt drew are handed back for the next save.
        if (wasNew)
            booking.DropDrawnNumber();
        // An existing booking keeps its number; only the sub-hire link and the cost lines go back
        // to their state at entry. The sub-hire's number is dropped only if this attempt may have
        // drawn it, not when an existing sub-hire was being repriced.
        booking.setSubhireNum(subhireBefore);
        booking.AddCosts().restore(costsPoint);
        if (subhireMade)
            subhire.DropDrawnNumber();
        subhire.AddCosts().restore(subhireCostsPoint);
        throw;
    }
    // Reached only after the commit has succeeded, so the caller can rely on saved meaning that
    // the whole transaction went through.
    result.saved = true;
    return result;
}

} // namespace qb
