/*
 * Warns about money a customer still owes before a pre-payment is taken, and stores the
 * pre-payment. The Has... checks read bookings and deposits and change nothing, and the question
 * and title are the texts to show when one of them finds something. SavePrePayment writes the
 * document and the customer's unallocated funds in one transaction, so neither is stored without
 * the other.
 */
#include "pos/PrePayment.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "pos/BookingPaymentPosition.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Whether a first row exists is all that matters, so the rows are not counted or read.
bool anyRow(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The column is passed in so that joined queries can qualify it with its table. No wildcard is
// added here.
QString codeMatch(const QString& column, const QString& customerCode)
{
    return column + u" LIKE '"_s + SqlLikeKey(customerCode.trimmed()) + u"'"_s;
}

} // namespace

// A booking counts when it departed on or before the payment date, is returned or partly paid, and
// has been invoiced with a number on it.
bool PrePayment::HasOutstandingAccountPayments(const QString& customerCode, const DateTime& paymentDate)
{
    return anyRow(u"SELECT BookingNumber FROM Bookings WHERE "_s + codeMatch(u"ClientCode"_s, customerCode) +
                  u" AND DepartureDate <= "_s + SqlDate(paymentDate) + u" AND Status IN ("_s +
                  SqlString(StatusTable()[paidstatus::Returned].Code) + u", "_s +
                  SqlString(StatusTable()[paidstatus::PartlyPaid].Code) + u") AND Invoiced = True AND InvoiceNum <> ''"_s);
}

// Looks at contract deposits and booking deposits in separate queries. A deposit of 500.00 with
// 200.00 paid counts; one with an amount of 0 does not.
bool PrePayment::HasOutstandingDeposits(const QString& customerCode)
{
    const bool contractDeposit =
        anyRow(u"SELECT ContractDeposits.Id FROM Contracts INNER JOIN ContractDeposits ON Contracts.Id = "
               "ContractDeposits.ContractId WHERE "_s +
               codeMatch(u"Contracts.CustomerCode"_s, customerCode) +
               u" AND ContractDeposits.AmountPaid < ContractDeposits.Amount AND ContractDeposits.Amount > 0"_s);
    const bool bookingDeposit =
        anyRow(u"SELECT Deposits.ResNum FROM Bookings INNER JOIN Deposits ON Bookings.BookingNumber = Deposits.ResNum "
               "WHERE "_s +
               codeMatch(u"Bookings.ClientCode"_s, customerCode) +
               u" AND Deposits.AmountPaid < Deposits.Amount AND Deposits.Amount > 0"_s);
    return contractDeposit || bookingDeposit;
}

// The account check runs first, and the deposit queries are skipped when it already finds
// something.
bool PrePayment::HasOutstandingPayments(const QString& customerCode, const DateTime& paymentDate)
{
    return HasOutstandingAccountPayments(customerCode, paymentDate) || HasOutstandingDeposits(customerCode);
}

QString PrePayment::OutstandingQuestion()
{
    return u"There are outstanding account / deposit payments to be made.\r\nDo you want to proceed with the Pre-Payment?"_s;
}

QString PrePayment::OutstandingTitle()
{
    return u"Outstanding Payments"_s;
}

// Needs an open shift as well as a received amount that the tender rules accept.
bool PrePayment::AcceptAllowed(const QString& shiftNumber, const QString& received)
{
    return !shiftNumber.isEmpty() && PaymentTender::PrePaymentAcceptEnabled(received);
}

SavedPrePayment PrePayment::SavePrePayment(const PaymentTenderDetails& tender, Currency amount)
{
    clsTransaction x;
    PaymentTender::WriteTender(x, tender, amount);
    // Set after WriteTender so that the type stays 8 whatever the tender wrote.
    x.setTransactionType(8);
    db::TransactionGuard guard(CompanyConnection());
    AssignDocumentNumber(x);
    SavePOSTransaction(x);
    // Comes after the save because it needs the document's id, and before the commit so that a
    // failure here also undoes the document.
    RecordUnallocatedFunds(tender.CustCode, amount, x.Id());
    guard.commit();
    return {x.DocumentNum(), x.Id()};
}

} // namespace qb
