/*
 * Reverses a receipt of a cashed-up shift by adding a negative counterpart, leaving the original
 * row as it is. LoadReversibleReceipts offers the candidates; ReversePayment writes the reversal,
 * its negative match and the booking's status in one transaction, then posts a journal line to the
 * accounting package or records that one is owed. The reversal names its original in
 * NegRcptOriginalTranID, and that link is what keeps a receipt from being offered or reversed
 * twice.
 */
#include "pos/PaymentReversal.h"

#include "accounting/PackagePostingLog.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/RowStamps.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "pos/BookingPaymentPosition.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t PaymentReversalType = 9;

// A receipt some reversal names as its original.
const QString NotReversed =
    u"NOT EXISTS (SELECT r.ID FROM TransactionHeader AS r WHERE r.NegRcptOriginalTranID = TransactionHeader.ID)"_s;

bool AlreadyReversed(std::int32_t receiptId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID FROM TransactionHeader WHERE NegRcptOriginalTranID = ?"_s,
                                                     {Variant(receiptId)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool reversed = !rs->eof();
    rs->close();
    return reversed;
}

} // namespace

std::int16_t ReallocationEntryType()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ETAccReallocationPayments FROM PastelParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a parameter row the entry type is 0.
    const std::int16_t type = rs->eof() ? std::int16_t(0) : fields::readInt16(rs->value(u"ETAccReallocationPayments"_s));
    rs->close();
    return type;
}

QList<ReversibleReceipt> LoadReversibleReceipts(const QString& customer, std::int32_t bookingNumber)
{
    // NotReversed refers to the outer table by its full name, so TransactionHeader must stay
    // without an alias here. A receipt in a shift not yet cashed up does not appear, and one with
    // several matches gives a row for each.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.ID, TransactionHeader.BookingNum, TransactionHeader.DocumentNum, "
        "TransactionHeader.CreationTimeStamp, BookingReceiptMatch.Amount, TransactionHeader.ShiftNumber FROM "
        "(TransactionHeader INNER JOIN TransactionShift ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) "
        "INNER JOIN BookingReceiptMatch ON BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE "
        "TransactionHeader.CustCode = ? AND TransactionShift.CashupStatus = True AND TransactionHeader.BookingNum = ? "
        "AND "_s + NotReversed,
        {Variant(customer), Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QList<ReversibleReceipt> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.append({fields::readInt32(rs->value(u"ID"_s)), fields::readInt32(rs->value(u"BookingNum"_s)),
                     fields::readText(rs->value(u"DocumentNum"_s)), fields::readDate(rs->value(u"CreationTimeStamp"_s)),
                     fields::readMoney(rs->value(u"Amount"_s)), fields::readText(rs->value(u"ShiftNumber"_s))});
    rs->close();
    return rows;
}

ReversalJournalLine PrepareReversalJournal(const QString& customer, const ReversibleReceipt& receipt)
{
    ReversalJournalLine line;
    line.Date = DateTime::fromDate(clock::today());
    line.AccountKind = u"D"_s;
    // The account is cut to 7 characters and the reference to 8, while the description keeps the
    // whole document number: "RC00012345" gives the reference "RC000123". The amount keeps the
    // receipt's sign here, although the reversing transaction carries it negated.
    line.Account = customer.left(7);
    line.Reference = receipt.DocumentNum.left(8);
    line.Description = u"Kestra receipt "_s + receipt.DocumentNum + u" reallocation"_s;
    line.Amount = receipt.Amount;
    return line;
}

QString PostReversalJournal(std::int16_t entryType, const ReversalJournalLine& line)
{
    // With nobody signed in, the journal is posted under user 0.
    return PostReversalJournal(entryType, line,
                               CurrentUser() ? static_cast<std::int16_t>(CurrentUser()->PasCustUserId()) : std::int16_t(0));
}

QString PostReversalJournal(std::int16_t entryType, const ReversalJournalLine& line, std::int16_t user)
{
    std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pDate = line.Date;
    // The batch id is drawn for the same entry type and user that the import below is given, once
    // the data path is set.
    journal->pBatchId = journal->GetNextBatchId(entryType, user);
    journal->pGDC = line.AccountKind;
    journal->pAccountNumber = line.Account.trimmed();
    journal->pReference = line.Reference.trimmed();
    journal->pDescription = line.Description.trimmed();
    journal->pAmount = line.Amount;
    journal->pTaxType = line.TaxType;
    journal->pContraAccount = QString();
    // The package's answer is handed back uninterpreted; ReversePayment takes an empty text or "0"
    // as success.
    return journal->ImportDocument(entryType, user);
}

QString SupplierPaidNote()
{
    return u"Note that the status of the current booking "_s + u"\r\n"_s + u"shows that the supplier has already been paid."_s;
}

ReversalOutcome ReversePayment(std::int32_t bookingNumber, const QString& customer, const ReversibleReceipt& receipt)
{
    ReversalOutcome out;
    db::TransactionGuard guard(CompanyConnection());
    // Checked again inside the transaction, since the receipt may have been reversed after it was
    // listed.
    if (AlreadyReversed(receipt.ID)) {
        out.Error = u"This payment has already been reversed."_s;
        return out;
    }
    const std::shared_ptr<clsUser> user = CurrentUser();
    clsTransaction x;
    x.setBookingNum(bookingNumber);
    // The reversal goes into the current user's shift, not the receipt's own; without a user the
    // shift number is empty.
    x.setShiftNumber(user ? user->ShiftNumber() : QString());
    x.setStatus(false);
    x.setPrice1(-receipt.Amount);
    x.setPaymentType(-1);
    x.setCustCode(customer);
    x.setTransactionType(PaymentReversalType);
    x.setMultiStoreCode(user ? user->MultiStoreCode() : QString());
    x.setNegRcptOriginalTranID(receipt.ID);
    // Has to be saved before the match row is inserted, because that row needs the new
    // transaction's id.
    SaveNumberedTransaction(x);
    out.DocumentNum = x.DocumentNum();
    // The negated amount cancels the original in sums over the booking's matches: 400 and -400
    // give 0.
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES (?, ?, ?)"_s,
                      {Variant(bookingNumber), Variant(x.Id()), Variant(-receipt.Amount)});

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Status FROM Bookings WHERE BookingNumber = ?"_s,
                                                     {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // A missing booking gives an empty status, which passes neither test below.
    const QString status = rs->eof() ? QString() : fields::readText(rs->value(u"Status"_s));
    rs->close();
    const auto letter = [](int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; };
    // Only a paid booking goes back to returned. A supplier-paid one keeps its status and is
    // reported through SupplierPaid.
    if (!status.isEmpty() && status == letter(paidstatus::Paid))
        UpdateStampedRows(u"Bookings"_s, u"Status = ?"_s, u"BookingNumber = ?"_s,
                          {Variant(letter(paidstatus::Returned))}, {Variant(bookingNumber)});
    out.SupplierPaid = !status.isEmpty() && status == letter(paidstatus::SupplierPaid);

    // Posted last: a refused line leaves the company records as they were. The journal is a
    // Pastel Partner batch line; Evolution and Xero take the reversal with its shift, and without
    // a package the documents are the books. Not posted here, it is owed to the shift's posting,
    // which files it should the shift go to Pastel Partner.
    const bool pastelPartner = UsePastelInterface() && !EvolutionInterface() && !XeroInterface();
    if (!pastelPartner)
        PackagePostingLog::Owe(PackagePostingLog::Source::ReversalJournal, x.Id());
    // When no journal is posted here the result is an empty text, which passes the check below as
    // success.
    const QString result =
        pastelPartner ? PostReversalJournal(ReallocationEntryType(), PrepareReversalJournal(customer, receipt)) : QString();
    if (!result.isEmpty() && result != u"0"_s) {
        // Clears the document number and supplier flag set above, since they describe a reversal
        // that will not be committed.
        out = ReversalOutcome{};
        out.Error = result;
        return out;
    }
    guard.commit();
    return out;
}

} // namespace qb
