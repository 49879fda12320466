#include "shifts/RefundPosters.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb::refunds {

using namespace postersupport;

namespace {

// One journal line in an object of its own; a refusal is the document's fault.
void refundChargeLine(ShiftPostingState& state, const clsTransaction& t, bool customerLine)
{
    const std::unique_ptr<clsPastelParameter>& pastel = PastelParameters();
    const std::int16_t entryType = pastel ? pastel->ETRefundableCharges() : std::int16_t{0};
    const QString customer = PackageCustomerCode(t.CustCode());
    const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pDate = DatePart(t.PaymentDate());
    journal->pBatchId = journal->GetNextBatchId(
        entryType, static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasCustUserId() : 0));
    journal->pGDC = customerLine ? u"D"_s : u"G"_s;
    journal->pAccountNumber = customerLine ? customer : (pastel ? pastel->RefundableChargesAcc() : QString());
    journal->pDescription =
        u"Refund Charge on ("_s + QString::number(t.GroupNum()) + u") to ("_s + customer + u")"_s;
    journal->pReference = QString::number(t.GroupNum());
    journal->pAmount = customerLine ? -t.Price2() : t.Price2();
    journal->pTaxType = 0;
    journal->pJobCode.clear();
    journal->pContraAccount.clear();
    const QString result = journal->ImportDocument(entryType, state.PackageUserId);
    if (!result.isEmpty() && result != u"0")
        state.DocumentError = result;
}

} // namespace

void PostRefundChargeJournal(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    refundChargeLine(state, transaction, false);
    if (transaction.Price2() != transaction.Price1())
        refundChargeLine(state, transaction, true);
}

void PostRefundChargeJournalPair(ShiftPostingState& state, clsTransaction& transaction)
{
    if (XeroInterface())
        return;
    refundChargeLine(state, transaction, false);
    refundChargeLine(state, transaction, true);
}

} // namespace qb::refunds
