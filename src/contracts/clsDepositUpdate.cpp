/*
 * Posts the money steps of a deposit (paid, applied, refunded) to the linked accounting package.
 * Setting a reservation or contract number loads the customer, which the postings need. Paid,
 * Apply and Refund then choose the route: nothing for Xero, fixed-width lines through
 * PostDepositLine when Evolution is not in use, otherwise entries built on one journal helper. The
 * methods ending in Xero fill one transaction for that service. The fixed-width route leaves its
 * result in m_status, the others in m_errorMessage, so a caller must read the one that fits the
 * route.
 */
#include "contracts/clsDepositUpdate.h"

#include "accounting/PostingObjects.h"
#include "accounting/clsJournalHelper.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsDepositParameter.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/collPastelPaymentTypes.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ErrorLog.h"
#include "customers/clsCustomer.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Cuts or pads to exactly the width: with 7, ABC gets four blanks and ABCDEFGHI becomes ABCDEFG.
QString fixed(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

// The helper takes a 16-bit user id; 40000 raises error 6 here, where a bare cast would turn it
// into another user's number.
std::int16_t packageUser(std::int32_t id)
{
    if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max())
        throw Error(6, u"Overflow"_s, u"clsDepositUpdate"_s);
    return static_cast<std::int16_t>(id);
}

Error noObject()
{
    return Error(91, u"Object variable or With block variable not set"_s, u"clsDepositUpdate"_s);
}

// Loaded afresh on every call, so a changed set-up counts from the next posting on. The control
// account is the exception: the constructor reads it once.
std::unique_ptr<clsDepositParameter> depositParameters()
{
    auto p = std::make_unique<clsDepositParameter>();
    p->Load();
    return p;
}

std::unique_ptr<clsPastelParameter> pastelParameters()
{
    auto p = std::make_unique<clsPastelParameter>();
    p->Load();
    return p;
}

// 123 gives 000123; a number of seven digits is not cut.
QString sixDigits(std::int32_t n)
{
    return QString::number(n).rightJustified(6, u'0');
}

} // namespace

// The account is kept padded to seven characters for the fixed-width lines; the Evolution route
// trims it before use.
clsDepositUpdate::clsDepositUpdate()
    : m_controlAccount(fixed(depositParameters()->ControlAcc(), 7))
{
}

clsDepositUpdate::~clsDepositUpdate() = default;

// Zero or a negative number changes nothing. A number without a booking sets the reservation
// number to 0 and leaves group, item and customer as they were.
void clsDepositUpdate::setReservationNumber(std::int32_t value)
{
    if (value <= 0)
        return;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT GroupNumber, ClientCode, ItemCode FROM Bookings WHERE BookingNumber = ?"_s,
                             {Variant(value)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        m_reservationNumber = 0;
        return;
    }
    m_reservationNumber = value;
    m_groupNumber = fields::readInt32(rs->value(u"GroupNumber"_s));
    m_itemCode = fields::readText(rs->value(u"ItemCode"_s));
    const QString code = fields::readText(rs->value(u"ClientCode"_s));
    rs->close();
    // The customer is loaded into a local object first, so a load that throws leaves the former
    // customer in place.
    auto c = std::make_unique<clsCustomer>();
    c->LoadFromId(code);
    m_customer = std::move(c);
}

// Works as the reservation setter does, but touches neither the group number nor the item code.
// The references, which are built from the group number, therefore do not carry the contract
// number.
void clsDepositUpdate::setContractNumber(std::int32_t value)
{
    if (value <= 0)
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s,
                                                     {Variant(value)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        m_contractNumber = 0;
        return;
    }
    m_contractNumber = value;
    const QString code = fields::readText(rs->value(u"CustomerCode"_s));
    rs->close();
    auto c = std::make_unique<clsCustomer>();
    c->LoadFromId(code);
    m_customer = std::move(c);
}

// Raises error 91 until one of the two setters has found its row, which stops a posting that has
// no customer.
const clsCustomer& clsDepositUpdate::customer() const
{
    if (!m_customer)
        throw noObject();
    return *m_customer;
}

// A date that was not set stands for today, worked out at each call.
DateTime clsDepositUpdate::updateDay() const
{
    return m_updateDate.isZero() ? fields::today() : m_updateDate;
}

// Group 123 gives ND000123, eight characters, which is the width that line() cuts and pads the
// reference to.
QString clsDepositUpdate::DepositReference() const
{
    return u"ND"_s + sixDigits(m_groupNumber);
}

clsDepositUpdate::PastelLine clsDepositUpdate::line(const QString& kind, const QString& account,
                                                    const QString& description, Currency amount) const
{
    return PastelLine{fixed(kind, 1), fixed(account, 7), fixed(DepositReference(), 8), description, amount};
}

// The control account takes the payment with the sign turned: 500 paid is sent as -500.
clsDepositUpdate::PastelLine clsDepositUpdate::paidLine(Currency amount) const
{
    return line(u"G"_s, m_controlAccount, customer().Number() + u" - Deposit Payment"_s, -amount);
}

// Together with the customer's line this cancels out: 500 applied is 500 on the control account
// and -500 on the customer.
clsDepositUpdate::PastelLine clsDepositUpdate::appliedControlLine(Currency amount) const
{
    return line(u"G"_s, m_controlAccount, customer().Number() + u" - "_s + customer().Description(), amount);
}

clsDepositUpdate::PastelLine clsDepositUpdate::appliedCustomerLine(Currency amount) const
{
    return line(u"D"_s, customer().Number(), customer().Number() + u" - "_s + customer().Description(), -amount);
}

// Refund and forfeit leave the control account in one sum: 300 refunded and 200 forfeited give a
// line of 500.
clsDepositUpdate::PastelLine clsDepositUpdate::refundLine(Currency refund, Currency forfeit) const
{
    return line(u"G"_s, m_controlAccount, customer().Number() + u" - Deposit Refund"_s, refund + forfeit);
}

// Gives a line in the form in which it is posted, without posting it. A cash-book entry type of 1
// or more replaces the one passed in: with 4 set, entry type 9 becomes 4; with 0 set it stays 9.
// The rule and the trimming must stay in step with PostDepositLine, or the result no longer equals
// the filed line.
clsDepositUpdate::FiledLine clsDepositUpdate::filed(const PastelLine& l, std::int16_t entryType) const
{
    // As PostDepositLine sends it.
    return FiledLine{m_cbEntryType >= 1 ? m_cbEntryType : entryType,
                     packageUser(CurrentUser() ? CurrentUser()->PasCustUserId() : 0),
                     l.account.trimmed(),
                     l.reference.trimmed(),
                     l.description.trimmed(),
                     l.amount};
}

clsDepositUpdate::FiledLine clsDepositUpdate::PaidLine(Currency amount) const
{
    return filed(paidLine(amount), depositParameters()->ETRaised());
}

clsDepositUpdate::FiledLine clsDepositUpdate::AppliedLine(Currency amount) const
{
    // The customer's line goes after the control account's.
    return filed(appliedCustomerLine(amount), depositParameters()->ETApplied());
}

// This is the line that Apply leaves out when it is told that the control line is filed already.
clsDepositUpdate::FiledLine clsDepositUpdate::AppliedControlLine(Currency amount) const
{
    return filed(appliedControlLine(amount), depositParameters()->ETApplied());
}

clsDepositUpdate::FiledLine clsDepositUpdate::RefundLine(Currency refund, Currency forfeit) const
{
    return filed(refundLine(refund, forfeit), depositParameters()->ETRefund());
}

// Posts one fixed-width line together with its open item. True means that the package took it and
// m_status is 0; false leaves the package's message in m_status. Apply relies on the result to
// decide whether its second line may follow.
bool clsDepositUpdate::PostDepositLine(const PastelLine& l, std::int16_t entryType)
{
    clsJournalHelper j;
    j.PastelUserId = packageUser(CurrentUser() ? CurrentUser()->PasCustUserId() : 0);
    j.TransactionDate = updateDay();
    j.JobCode = QString();
    j.EntryType = entryType;
    j.GetNextBatchId();
    j.GDC = l.kind.trimmed();
    // An empty account is logged and shown to the user, but does not end the method: the entry is
    // still tried, and its answer sets the status.
    if (l.account.trimmed().isEmpty()) {
        ErrorLogEntry e;
        e.ErrorNumber = 1;
        e.ReferenceNumber = Variant(m_reservationNumber);
        e.ReferenceType = u"Reservation Number "_s;
        e.Description = u"Client Code deleted in Pastel/ Pastel Deposit Tab NOT populated"_s;
        e.InternalError = u"-2147417848"_s;
        e.ErrorDescription = u"Automation error - The object has disconnected from its clients"_s;
        WriteErrorLog(e);
        ui::prompts().msgBox(u"Refer to the Error Log regarding the error you are about to encounter."_s, ui::vbOKOnly);
    }
    j.AccountNo = l.account.trimmed();
    j.Description = l.description.trimmed();
    j.Reference = l.reference.trimmed();
    j.Amount = l.amount;
    // The same test picks the entry type here and the cash-book call below, so the two must change
    // together.
    if (m_cbEntryType >= 1)
        j.EntryType = m_cbEntryType;
    // The open item is matched by the invoice adjective and the group number, not by the ND
    // reference: with the adjective IN, group 123 is matched as IN000123.
    const QString match = (Parameters() ? Parameters()->InvoiceAdjective() : QString()) + sixDigits(m_groupNumber);
    if (m_cbEntryType >= 1)
        j.MakeCashbookEntryWithOpenItem(match, l.amount);
    else
        j.MakeJournalEntryWithOpenItem(match, l.amount);
    if (!j.ErrorMessage().isEmpty()) {
        m_status = j.ErrorMessage();
        return false;
    }
    m_status = u"0"_s;
    return true;
}

// Without a row or a link code the customer's own number is the account code.
QString clsDepositUpdate::evolutionAccountCode() const
{
    const QString code = customer().Number();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT EvoLinkCode FROM CustomerMaster WHERE Number = ?"_s,
                                                     {Variant(code)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    QString link;
    if (!rs->eof())
        link = fields::readText(rs->value(u"EvoLinkCode"_s));
    rs->close();
    return link.isEmpty() ? code : link;
}

// Outside Evolution this is one line on the control account, and the user id, cash account,
// reference and filedLines go unused. In Evolution it is either one cash-book line or two journal
// lines, and filedLines tells how many of them are filed already.
void clsDepositUpdate::Paid(Currency amount, std::int32_t packageUserId, const QString& cashOnHandAccount,
                            const QString& reference, int filedLines)
{
    if (XeroInterface())
        return;
    if (!EvolutionInterface()) {
        const std::int16_t et = depositParameters()->ETRaised();
        PostDepositLine(paidLine(amount), et);
        return;
    }
    const QString account = evolutionAccountCode();
    clsJournalHelper j;
    j.JournalType = 1;
    j.JBDebitEntry = true;
    const bool cashbook = pastelParameters()->UseCBDepPayments();
    j.GDC = u"G"_s;
    j.TransactionDate = updateDay();
    j.AccountNo = cashOnHandAccount;
    j.Description = customer().Description() + u" ("_s + account + u")"_s;
    j.TaxType = 0;
    j.Amount = amount;
    j.PastelUserId = packageUser(packageUserId);
    j.ContraAccount = QString();
    j.Reference = reference.isEmpty() ? DepositReference() : reference;
    const QString control = m_controlAccount.trimmed();
    // The lines the company holds from a posting cut short are not filed again.
    int line = 0;
    // Skipped lines are counted too: with filedLines 1 the first call does nothing and the second
    // files. The closure works on the shared helper, so its fields must be set before each call.
    const auto file = [&](bool cashbookLine) {
        if (line++ < filedLines)
            return;
        if (cashbookLine)
            j.MakeCashbookEntry(false);
        else
            j.MakeJournalEntry(false);
    };
    // Stays true when the first line was a journal line, which needs a counter line on the control
    // account.
    bool firstLineSent = true;
    if (cashbook) {
        collPastelPaymentTypes types;
        types.Load();
        const clsPastelPaymentType* mapping = nullptr;
        // The first entry for the payment method wins.
        for (const clsPastelPaymentType& t : types)
            if (t.PaymentMethod() == m_paymentType) {
                mapping = &t;
                break;
            }
        // Raised before any line, naming what the set-up lacks.
        if (!mapping)
            throw Error(91,
                        u"Deposits paid go through the cash book, and payment method "_s +
                            QString::number(m_paymentType) +
                            u" has no payment type in the Evolution set-up: nothing of the deposit was posted."_s,
                        u"clsDepositUpdate"_s);
        // One cash-book line carries both sides, the bank account and the control account, so the
        // counter line below is switched off.
        if (mapping->TypeOfThirdPartyEntry() == 1) {
            j.JournalType = 0;
            j.CBBankAcc = mapping->ThirdPartyAccountNumber();
            j.CBAP = j.CBAR = j.CBGL = j.CBDeposit = true;
            j.AccountNo = control;
            file(true);
            firstLineSent = false;
        } else {
            file(false);
        }
    } else {
        file(false);
    }
    // For 500 the cash account has taken 500 and the control account now takes -500. After a
    // failed first line nothing more is filed, and its message is the one kept.
    if (firstLineSent && j.ErrorMessage().isEmpty()) {
        j.AccountNo = control;
        j.Amount = -amount;
        file(false);
    }
    m_errorMessage = j.ErrorMessage();
}

// Outside Evolution two lines are filed, control account first; in Evolution one entry names both
// ledger accounts, and controlLineFiled is not looked at.
void clsDepositUpdate::Apply(Currency amount, std::int32_t packageUserId, bool controlLineFiled)
{
    if (XeroInterface())
        return;
    const std::unique_ptr<clsDepositParameter> deposit = depositParameters();
    if (!EvolutionInterface()) {
        // The customer's line follows only when the control line is in, now or from an earlier
        // run. The short-circuit keeps a control line that is filed already from being sent again.
        if (controlLineFiled || PostDepositLine(appliedControlLine(amount), deposit->ETApplied()))
            PostDepositLine(appliedCustomerLine(amount), deposit->ETApplied());
        return;
    }
    const std::unique_ptr<clsPastelParameter> pastel = pastelParameters();
    clsJournalHelper j;
    j.Description = customer().Description() + u" ("_s + evolutionAccountCode() + u")"_s;
    j.Reference = DepositReference();
    j.TaxType = 0;
    j.PastelUserId = packageUser(packageUserId);
    j.ContraAccount = QString();
    j.EntryType = deposit->ETApplied();
    j.TransactionDate = updateDay();
    j.GDC = u"D"_s;
    j.AccountNo = customer().Number();
    j.Amount = amount;
    j.JournalType = 2;
    // The debit and credit accounts travel on the same entry as the customer, so no counter line
    // is filed.
    j.SDCustomDebitGLAcc = m_controlAccount.trimmed();
    j.SDCustomCreditGLAcc = pastel->POSRecControlAcc();
    j.SDDCSwitch = 2;
    j.SDGeneralTranType = pastel->POSTranType();
    // The code is looked up by the same number that is set as the type on the next line; Refund
    // does this with 24. The two numbers belong together.
    j.SDKestraTranCode = clsEvoTransactionTypes().CodeForTransaction(5);
    j.setSDKestraTranType(5);
    // Where open items are required, the entry is followed by an open item with the sign turned:
    // 500 applied gives -500.
    if (j.IsOpenItemEntryRequired()) {
        j.MakeJournalEntry(true);
        j.MakeOpenItemEntry(QString(), -amount);
    } else {
        j.MakeJournalEntry(false);
    }
    m_errorMessage = j.ErrorMessage();
}

// In Evolution up to three lines go out in a fixed order: control account, due account, customer.
// A refund of 300 with a forfeit of 200 gives 300, -300 and 200; a forfeit of 200 alone gives just
// the customer's line.
void clsDepositUpdate::Refund(Currency refund, Currency forfeit, std::int32_t packageUserId, int filedLines)
{
    if (XeroInterface())
        return;
    const std::unique_ptr<clsDepositParameter> deposit = depositParameters();
    if (!EvolutionInterface()) {
        PostDepositLine(refundLine(refund, forfeit), deposit->ETRefund());
        return;
    }
    const Currency zero;
    clsJournalHelper j;
    j.JournalType = 1;
    j.JBDebitEntry = true;
    j.GDC = u"G"_s;
    j.TransactionDate = updateDay();
    j.Reference = DepositReference();
    j.Description = customer().Description() + u" ("_s + customer().Number() + u")"_s;
    j.TaxType = 0;
    j.AccountNo = m_controlAccount.trimmed();
    j.PastelUserId = packageUser(packageUserId);
    j.ContraAccount = QString();
    // Used only for a refund without forfeit; a mixed one takes the refund as it stands.
    const Currency cap = std::min(refund + forfeit, m_amountPaid);
    // The lines the company holds from a posting cut short are not filed again.
    int line = 0;
    // Numbers the lines that this call would file, so a repeated call must pass the same refund
    // and forfeit. In the mixed case filedLines 2 leaves only the customer's line to file.
    const auto file = [&] {
        if (line++ >= filedLines)
            j.MakeJournalEntry(false);
    };
    // A forfeit alone skips this line because the customer's entry below already names the control
    // account as its debit account.
    if (!(refund == zero && forfeit > zero)) {
        j.Amount = (refund > zero && forfeit == zero) ? cap : refund;
        file();
    }
    if (j.ErrorMessage().isEmpty() && refund > zero) {
        j.GDC = u"G"_s;
        j.AccountNo = deposit->DueAcc();
        j.Amount = -refund;
        file();
    }
    if (forfeit > zero && j.ErrorMessage().isEmpty()) {
        const std::unique_ptr<clsPastelParameter> pastel = pastelParameters();
        j.GDC = u"D"_s;
        // A booking is described by its item, with an empty text if the item has no row; otherwise
        // the contract number is named.
        if (m_reservationNumber > 0) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Item WHERE Code = ?"_s,
                                                             {Variant(m_itemCode)}, db::CursorType::ForwardOnly,
                                                             db::LockType::ReadOnly);
            j.Description = rs->eof() ? QString() : fields::readText(rs->value(u"Description"_s));
            rs->close();
        } else {
            j.Description = u"Deposit On Contract "_s + QString::number(m_contractNumber);
        }
        j.AccountNo = customer().Number();
        j.JournalType = 2;
        j.Amount = forfeit;
        j.SDCustomDebitGLAcc = m_controlAccount.trimmed();
        j.SDCustomCreditGLAcc = pastel->POSRecControlAcc();
        j.SDDCSwitch = 2;
        j.SDGeneralTranType = pastel->POSTranType();
        j.SDKestraTranCode = clsEvoTransactionTypes().CodeForTransaction(24);
        j.setSDKestraTranType(24);
        file();
    }
    m_errorMessage = j.ErrorMessage();
}

// Sends one transaction that holds both sides and keeps the helper's answer in m_errorMessage.
// Without an active Xero context it raises error 91 before anything is built.
void clsDepositUpdate::postXero(XeroKind kind, Currency amount)
{
    const std::shared_ptr<ledgerlink::XeroInfo> context = ActiveXeroInfo();
    if (!context)
        throw noObject();
    const std::unique_ptr<ledgerlink::XeroCashupHelper> helper = NewXeroCashupHelper();
    helper->SetXeroInfo(context);
    const std::unique_ptr<clsDepositParameter> deposit = depositParameters();
    ledgerlink::XeroCashupTransactionModel m;
    m.xeroTenantID = context->XeroTenantID;
    m.TransactionType = static_cast<std::int32_t>(kind);
    m.SourceTransactionID = m_xeroTranSourceId;
    m.SourceDocumentNumber = m_xeroTranSourceDocNumber;
    m.TransactionDate = updateDay();
    // Text that is not a number gives shift 0.
    m.ShiftNumber = m_xeroTranShiftNumber.trimmed().toInt();
    m.BankTransaction = kind != XeroKind::Refund;
    // Applied swaps the two accounts of Paid. Refund uses no bank account: it moves the amount
    // from the control account to the due account, and so is not marked as a bank transaction
    // above.
    switch (kind) {
    case XeroKind::Paid:
        m.DebitAccountCode = deposit->XeroBankAccount();
        m.CreditAccountCode = deposit->ControlAcc();
        break;
    case XeroKind::Applied:
        m.DebitAccountCode = deposit->ControlAcc();
        m.CreditAccountCode = deposit->XeroBankAccount();
        break;
    case XeroKind::Refund:
        m.DebitAccountCode = deposit->ControlAcc();
        m.CreditAccountCode = deposit->DueAcc();
        break;
    }
    // Both sides carry the same amount, so the accounts chosen above, not a sign, give the
    // direction.
    m.DebitAmount = m.CreditAmount = amount.toDouble();
    m.TransactionLineDescription =
        customer().Description() + u" ("_s + customer().Number() + u") - "_s + m_xeroTranSourceDocNumber;
    m.contactCode = customer().Number();
    m.importPending = true;
    m_errorMessage = helper->ImportTransaction(m, 10, -1, -1, -1);
}

// The sign is dropped: -500 and 500 both post 500 as paid.
void clsDepositUpdate::PaidXero(Currency amount)
{
    postXero(XeroKind::Paid, amount < Currency() ? -amount : amount);
}

void clsDepositUpdate::ApplyXero(Currency amount)
{
    postXero(XeroKind::Applied, amount);
}

// Only a refund without forfeit is posted. In the other cases nothing is sent and m_errorMessage
// keeps its earlier value.
void clsDepositUpdate::RefundXero(Currency refund, Currency forfeit)
{
    if (refund > Currency() && forfeit == Currency())
        postXero(XeroKind::Refund, refund);
}

} // namespace qb
