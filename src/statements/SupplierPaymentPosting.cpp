/*
 * Records a supplier payment in the company database and then passes it to the accounting package.
 * MakeSupplierPayment reads the figures afresh, checks the amount, writes the row and any change
 * of status, and commits before the journal is attempted. The two steps fail differently: a
 * refused or failed write reaches the caller as an exception, while a journal Error comes back as
 * text beside a payment that stands.
 */
#include "statements/SupplierPaymentPosting.h"

#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingLink.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "statements/SupplierPaymentFigures.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Compares at two decimals, so that a paid total of 99.996 settles an invoice of 100.00.
Currency atCents(Currency amount) { return amount.roundedAwayFromZero(2); }

} // namespace

QString PaymentAboveAmountText() { return u"The amount of the payment cannot be greater than the payable amount."_s; }

SupplierPaymentOutcome MakeSupplierPayment(clsSubhire& subhire, clsReservation& booking,
                                           const SupplierPaymentEntry& payment)
{
    SupplierPaymentOutcome outcome;
    {
        // The inner block ends the transaction before the journal call. Leaving it by an exception
        // skips the commit, so the row and the status changes are undone together.
        db::TransactionGuard guard(CompanyConnection());
        // Read again under the write lock: another workstation may have paid meanwhile.
        const SupplierPaymentFigures now = SupplierPaymentFigures::Read(booking, subhire);
        // One text covers all three refusals: no booking, an amount of 0 or less, and an amount
        // above the payable figure.
        if (!now.HasBooking || payment.Amount <= Currency() || payment.Amount > now.Payable)
            throw Error(5, PaymentAboveAmountText(), u"frmSupplierPayment"_s);
        // The payment date loses its time of day, while CreationTimeStamp keeps the moment of
        // recording, by which ReadSupplierPayments orders the history. Without a current user the
        // row carries user 0.
        ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount, RefNum, UserID, PaymentDate, "
                          u"CreationTimeStamp) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {Variant(subhire.Number()), Variant(payment.Amount), Variant(payment.RefNum),
                           Variant(std::int32_t{CurrentUser() ? CurrentUser()->Id() : std::int16_t{0}}),
                           Variant(DateTime::fromDate(payment.PaymentDate.date())), Variant(clock::now())});
        // The total was read before the insert, so this payment has to be added: 600 paid plus 400
        // now settles an invoice of 1000.
        if (atCents(now.TotalPaid() + payment.Amount) >= atCents(now.SupplierInvoiceTotal)) {
            subhire.setPaidInFull(true);
            subhire.Save(subhire.Number());
            // Only a booking in status B moves on; one in another status is neither changed nor
            // saved here.
            if (booking.Status() == u"B"_s) {
                booking.setStatus(u"F"_s);
                booking.Save();
            }
            outcome.PaidInFull = true;
        }
        guard.commit();
    }
    // A failure here cannot undo the committed row.
    outcome.JournalError = PostSupplierPaymentJournal(subhire, payment);
    return outcome;
}

// Takes the saved payment as given and checks no amount. An Error from creating the journal,
// loading the parameters or importing becomes the returned text; exceptions of other types pass
// through.
QString PostSupplierPaymentJournal(const clsSubhire& subhire, const SupplierPaymentEntry& payment)
{
    try {
        std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
        journal->SetDataPath(PastelPath());
        journal->pDate = DateTime::fromDate(payment.PaymentDate.date());
        journal->pGDC = u"C"_s;
        clsPastelParameter parameters;
        // The interface choice is set before Load, and ETSupplierPayments is read only after it.
        parameters.setForceTPInterface(true);
        parameters.setTPInterfaceToForce(0);
        parameters.Load();
        journal->pAccountNumber = subhire.SupplierCode().trimmed();
        journal->pReference = payment.RefNum;
        // Sub-hire 1234 without captions gives "Payment - SH 1234".
        const QString abbreviation = Captions() ? Captions()->SubhireAbbrv() : u"SH"_s;
        journal->pDescription = u"Payment - "_s + abbreviation + u" "_s + QString::number(subhire.Number());
        journal->pContraAccount.clear();
        journal->pAmount = payment.Amount;
        journal->pBankCurrAmount = payment.Amount;
        journal->pTaxType = 0;
        journal->pBatchId = 0;
        const auto packageUser = static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasSuppUserId() : 0);
        const QString result = journal->ImportDocument(parameters.ETSupplierPayments(), packageUser);
        // The package reports success as "0", which becomes the empty text that JournalError uses
        // for a posted line.
        return result == u"0"_s ? QString() : result;
    } catch (const Error& e) {
        return e.description();
    }
}

} // namespace qb
