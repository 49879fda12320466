/*
 * Posts the deposit of one till transaction to the accounting package and settles the shift state
 * around it. The transaction's values go into a deposit update, which is sent by a Xero call or by
 * the general one. A refusal, whether returned or thrown, ends in the state's JournalError and
 * leaves the transaction as it was. On acceptance the receipts balance may fall, and the
 * transaction is then marked and saved.
 */
#include "shifts/DepositPosters.h"

#include "contracts/clsDepositUpdate.h"
#include "core/AccountingWorkstation.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb::deposits {

namespace {

// Text that is no number, empty text included, gives false, while "0" and "0.00" give true.
bool numericZero(const QString& text)
{
    bool ok = false;
    return text.trimmed().toDouble(&ok) == 0 && ok;
}

void markCashedUp(ShiftPostingState& state, clsTransaction& t)
{
    state.setLastDocumentNumber(QString());
    t.setSupervisorCashupStatus(true);
    SavePOSTransaction(t);
}

} // namespace

void PostDepositPaid(ShiftPostingState& state, clsTransaction& t)
{
    if (t.IsVoid())
        return;
    const bool xero = XeroInterface();
    const bool ledger = xero || EvolutionInterface();
    try {
        clsDepositUpdate update;
        update.setReservationNumber(t.BookingNum());
        update.setContractNumber(t.ContractNum());
        update.setDocumentNumber(t.DocumentNum());
        update.setUpdateDate(t.PaymentDate());
        update.setPaymentType(static_cast<std::int16_t>(t.PaymentType()));
        update.setCBEntryType(t.CBEntryType());
        if (xero) {
            update.setXeroTranSourceID(t.Id());
            update.setXeroTranSourceDocNumber(t.DocumentNum());
            update.setXeroTranShiftNumber(state.PostingShiftNumber);
            update.PaidXero(t.Price1());
        } else {
            update.Paid(t.Price1(), state.PackageUserId, state.Settings.CashOnHandAcc, t.DocumentNum());
        }
        // Under Xero or Evolution the error message decides. Otherwise the status does: a numeric
        // zero or an empty status is acceptance, and other text is the refusal itself.
        const QString refusal = ledger ? update.ErrorMessage() : (numericZero(update.Status()) ? QString() : update.Status());
        if (!refusal.isEmpty()) {
            state.JournalError = refusal;
            return;
        }
    } catch (const std::exception& e) {
        state.JournalError = QString::fromUtf8(e.what());
        if (state.JournalError.isEmpty() || state.JournalError == u"0")
            state.JournalError = u"The accounting package refused the deposit."_s;
        return;
    }
    // With a balance of 500 and a deposit of 200, 300 remains. This runs after the refusal checks,
    // so a refused deposit leaves the balance alone.
    if (ledger || t.CBEntryType() >= 1)
        state.ShiftReceiptsBalance = state.ShiftReceiptsBalance - t.Price1();
    markCashedUp(state, t);
}

} // namespace qb::deposits
