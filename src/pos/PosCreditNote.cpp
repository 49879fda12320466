/*
 * Checks, builds and stores a point-of-sale credit note against an invoice. CheckCreditNoteAccept
 * decides whether the user may be asked at all, and SaveCreditNote then does the writing inside a
 * single transaction, using BuildCreditNoteLines for the lines and AddToInvoiceCreditNoteAmount
 * for the invoice row. Amounts on the stored document are negative, while the invoice's credited
 * amount and the outstanding amount take the opposite sign. The in-memory number parameters move
 * on after the commit and are reloaded on failure, which keeps them in step with the database.
 */
#include "pos/PosCreditNote.h"

#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/SignedInObjects.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Empties the installed print function when the globals are reset. The accessor's static is
// created on first use, so this does not depend on the initialisation order of other files.
const globals::ResetRegistrar reset([] { POSConsolidatedCreditNotePrinter() = nullptr; });

// Works on the size of the amount, not its sign: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// Raised on the invoice row as it stands inside the transaction, not on the amount loaded.
} // namespace

// The order is total, cashier shift, invoice user shift, date, and the first failure ends it. A
// total of 0 or less gives Nothing without a message; passing everything leaves the default
// outcome, Ask.
AcceptCheck CheckCreditNoteAccept(const AcceptCheckInput& in)
{
    AcceptCheck c;
    const auto refuse = [&c](const QString& message) {
        c.outcome = AcceptCheck::Outcome::Refused;
        c.message = message;
        return c;
    };
    if (in.CreditNoteTotal <= Currency()) {
        c.outcome = AcceptCheck::Outcome::Nothing;
        return c;
    }
    if (in.CashierBranch) {
        // A missing shift function counts as no open shift and so refuses, whereas a missing
        // DateInPeriod function skips the date check.
        c.cashierShift = in.CashierShift ? in.CashierShift() : QString();
        if (c.cashierShift.isEmpty())
            return refuse(u"Cashier Shift not open"_s);
        // The lookup answers with this word in place of a shift number when several shifts are
        // open, so it must be caught before the value is used as a shift.
        if (c.cashierShift == u"Cashiers"_s)
            return refuse(u"Multiple Cashier Shifts open"_s);
    }
    if (in.InvoiceUserBranch) {
        c.invoiceUserShift = in.InvoiceUserShift ? in.InvoiceUserShift() : QString();
        if (c.invoiceUserShift.isEmpty())
            return refuse(u"Invoice User Shift not open"_s);
        if (c.invoiceUserShift == u"InvoiceUsers"_s)
            return refuse(u"Multiple Invoice User Shifts open"_s);
    }
    if (in.DateInPeriod && !in.DateInPeriod())
        return refuse(u"Date out of Period."_s);
    return c;
}

// Takes the piece after the first hyphen, trimmed: "I N V O I C E - 1045" gives "1045". A heading
// without a hyphen gives an empty string.
QString InvoiceNumberFromHeading(const QString& heading)
{
    const QStringList pieces = heading.split(u'-');
    return pieces.size() > 1 ? pieces.at(1).trimmed() : QString();
}

std::shared_ptr<collTransactionLines> BuildCreditNoteLines(const std::vector<CreditNoteLine>& lines)
{
    auto built = std::make_shared<collTransactionLines>();
    for (const CreditNoteLine& l : lines) {
        if (l.Allocation <= Currency())
            continue;
        auto line = std::make_shared<clsTransactionLine>();
        line->setRate(GetRateByCode(l.RateCode));
        line->setLineCostCode(l.LineCostCode);
        // Quantity and amount are both negated: 2 credited for 115.00 is stored as -2 and -115.00.
        line->setQty(-l.AllocationQty);
        line->setCNQty(-l.AllocationQty);
        line->setInclAmount(-cents(l.Allocation));
        line->setTaxPerc(l.TaxPerc);
        line->setServiceChargeIncl(Currency());
        line->setMultiStoreCode(l.MultiStoreCode);
        line->setTaxCode(l.TaxCode);
        built->AddLine(std::move(line));
    }
    return built;
}

// A refusal is returned as a result, while a database error is thrown. The returned id, number,
// shift and price are filled in after the commit, so they describe a document that is really
// stored.
SavedPosCreditNote SaveCreditNote(const PosCreditNoteInput& in, const QString& shift)
{
    SavedPosCreditNote saved;
    clsParameters& p = LoadedParameters();
    QString next;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // A credit note saved elsewhere since the invoice was loaded could credit a line twice.
        std::vector<CreditNoteLine> fresh = in.Lines;
        // Reads into a copy, so the lines the user accepted stay as they were. The id lists are
        // compared element by element, order included. Returning here leaves the transaction
        // uncommitted.
        if (ReadEarlierCreditNotes(in.InvoiceId, fresh).DocumentIds != in.EarlierDocuments) {
            saved.refused = true;
            return saved;
        }
        // The number after this one is kept in a local until the commit succeeds.
        const QString number = TakeCreditNoteNumber(p, next);

        clsTransaction note;
        note.setStatus(false);
        note.setTransactionType(7);
        note.setChangeAmount(Currency());
        note.setPaymentType(1);
        note.setPaymentDate(DateTime::fromDate(in.Date.date()));
        note.setAgentCode(QString());
        note.setBookingNum(0);
        note.setGroupNum(0);
        note.setCustCode(in.ClientCode);
        note.setTableNum(in.InvoiceTableNum);
        note.setOrderNumber(in.InvoiceOrderNumber);
        note.setBranchID(SignedInUser().BranchID());
        // The shift text "-1" stands for the signed-in user's own shift.
        note.setShiftNumber(shift == u"-1"_s ? SignedInUser().ShiftNumber() : shift);
        // The lines have to be attached before the price and tax, which are totalled from them.
        note.setLines(BuildCreditNoteLines(in.Lines));
        note.setPrice1(cents(note.GetInclTotal()));
        note.setTaxAmount(cents(note.GetTaxTotalAmount()));
        note.setServiceChargeRemoved(false);
        note.setServiceChargeAmount(Currency());
        note.setAccountAmount(note.Price1());
        note.setLinkTrans(in.InvoiceId);
        // Price1 is negative, so the sign is turned here and below: a credit of 115.00 has Price1
        // -115.00, raises the invoice's credited amount by 115.00 and leaves 115.00 outstanding.
        AddToInvoiceCreditNoteAmount(in.InvoiceId, -note.Price1());
        note.setReceivedTotal(Currency());
        note.setOutstanding(-note.Price1());
        AdjustCustomerAccountBalance(note.CustCode(), -note.Price1());
        note.setDocumentNum(number);
        note.setInvoiceNum(number);
        // The document belongs to the invoice's store; the signed-in user's store is the fallback
        // when there is no invoice number or the lookup comes back empty.
        const QString store = in.InvoiceNumber.isEmpty() ? QString() : GetInvoiceMultiStoreCode(in.InvoiceNumber, false);
        note.setMultiStoreCode(store.isEmpty() ? SignedInUser().MultiStoreCode() : store);
        SavePOSTransaction(note);
        guard.commit();
        saved.Id = note.Id();
        saved.Number = number;
        saved.ShiftNumber = note.ShiftNumber();
        saved.Price1 = note.Price1();
    } catch (...) {
        // The guard has already been destroyed when this handler runs, so the reload happens after
        // the transaction has ended.
        p.Refresh();
        throw;
    }
    p.setNextCNNum(next);
    return saved;
}

// Must run inside the caller's transaction, since it reads the amount and then writes the sum:
// 50.00 on the row plus 115.00 writes 165.00.
void AddToInvoiceCreditNoteAmount(std::int32_t invoiceId, Currency amount)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + SqlNumber(invoiceId),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency now = rs->eof() ? Currency() : NzTyped(rs->value(u"CreditNoteAmount"_s), u"CURRENCY"_s).toCurrency();
    rs->close();
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CreditNoteAmount = "_s + SqlNumber(now + amount) + u" WHERE ID = "_s +
                      SqlNumber(invoiceId));
}

// Returns a reference so that the layouts can install their function by assigning to it.
POSConsolidatedCreditNotePrint& POSConsolidatedCreditNotePrinter()
{
    static POSConsolidatedCreditNotePrint printer;
    return printer;
}

} // namespace qb
