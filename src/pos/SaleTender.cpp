/*
 * Holds the rules for paying a sale as static functions without state: texts and flags go in, and
 * texts or decisions come out. ReceivedOnChoosing gives the starting received amount, UpdateChange
 * works out the change from it, and CanAcceptSale decides whether the sale may be completed.
 * SalesCodeExists queries the company database, while CanAcceptSale takes that answer as a flag
 * and so runs no query itself.
 */
#include "pos/SaleTender.h"

#include "core/BranchDetails.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// The positions match the values of Tender, from Cash at 0 to Account at 4, so reordering the list
// breaks a conversion from index to tender.
QStringList SaleTender::PaymentTypes()
{
    return {u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s, u"Account"_s};
}

QStringList SaleTender::CreditCardTypes()
{
    return {u"VISA"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s, u"Other"_s};
}

QStringList SaleTender::BankTypes()
{
    return {u"ABSA"_s, u"Capitec Bank"_s, u"First National"_s, u"Nedbank"_s, u"African Bank"_s, u"Standard Bank"_s};
}

TenderFieldCaptions SaleTender::FieldCaptions(Tender tender)
{
    switch (tender) {
    case Tender::CreditCard:
        return {u"Credit Card Number :"_s, u"Credit Card Type :"_s};
    case Tender::Cheque:
        return {u"Cheque Number :"_s, QString()};
    case Tender::BankTransfer:
        return {u"Bank Account Number :"_s, u"Bank Type :"_s};
    case Tender::Account:
        return {u"Customer Code :"_s, u"Customer Description :"_s};
    // Cash and None show neither field.
    default:
        return {};
    }
}

QString SaleTender::ReceivedOnChoosing(Tender tender, const QString& paymentDue)
{
    // Other tenders start as paid in full, which gives a change of "0.00" and meets the amount
    // test in CanAcceptSale. Cash starts at zero, so the amount handed over has to be entered.
    return tender == Tender::Cash ? u"0.00"_s : paymentDue;
}

std::optional<QString> SaleTender::UpdateChange(const QString& paymentDue, const QString& paymentReceived)
{
    const std::optional<Currency> due = Currency::parse(paymentDue.trimmed());
    const std::optional<Currency> received = Currency::parse(paymentReceived.trimmed());
    if (paymentDue.trimmed().isEmpty() || paymentReceived.trimmed().isEmpty() || !due || !received)
        return std::nullopt;
    // Due 100.00 and received 150.00 give "50.00". An underpayment also gives "0.00", so this text
    // cannot show that money is short; CanAcceptSale checks that.
    return *received > *due ? (*received - *due).toFixed(2) : u"0.00"_s;
}

SaleTender::AcceptAnswer SaleTender::CanAcceptSale(const AcceptState& state)
{
    AcceptAnswer answer;
    // The checks run in a fixed order, so a missing sales code is reported only once the sale has
    // lines.
    if (state.lineCount == 0)
        return answer;
    if (state.salesCodeRequired && !state.salesCodeExists) {
        answer.salesCodeMissing = true;
        return answer;
    }
    // A readable received amount is needed for every tender, account sales included, although
    // those do not compare it with the due.
    const std::optional<Currency> received = Currency::parse(state.paymentReceived.trimmed());
    if (!received || state.paymentReceived.trimmed().isEmpty())
        return answer;
    if (state.tender == Tender::Account) {
        answer.accept = !state.customerCode.isEmpty();
        return answer;
    }
    // A due text that is no number counts as 0 here, whereas UpdateChange gives no answer for it.
    const Currency due = Currency::parse(state.paymentDue.trimmed()).value_or(Currency());
    answer.accept = *received >= due;
    return answer;
}

QString SaleTender::SalesCodeRequiredMessage() { return u"Sales code required"_s; }

bool SaleTender::SalesCodeExists(const QString& code)
{
    const QString trimmed = code.trimmed();
    // A blank code is answered without a query.
    if (trimmed.isEmpty())
        return false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Agents WHERE AgentCode = ?"_s,
                                                     {Variant(trimmed)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

CashbookEntryTexts SaleTender::CashbookEntryTypeTexts(std::int16_t entryType)
{
    // The text is cut at each "~", and the first and last parts are used: "A ~ B ~ C" gives A and
    // C. Without a "~" both fields get the same text.
    const QStringList parts = GetCashbookEntryTypeText(entryType).split(u'~');
    return {parts.value(0).trimmed(), parts.value(parts.size() - 1).trimmed()};
}

std::int16_t SaleTender::DefaultCashbookEntryType(Tender tender, const BranchDetails& branch)
{
    switch (tender) {
    case Tender::Cash:
        return branch.CBETCash;
    case Tender::CreditCard:
        return branch.CBETCreditCard;
    case Tender::Cheque:
        return branch.CBETCheque;
    case Tender::BankTransfer:
        return branch.CBETBankTransfer;
    default:
        return 0;
    }
}

std::int32_t SaleTender::PaymentTypeFor(Tender tender, std::int16_t cashbookEntryType)
{
    if (tender == Tender::Account)
        return 1;
    if (tender == Tender::BankTransfer && cashbookEntryType >= 1)
        return 6;
    return 0;
}

QString SaleTender::InactiveCustomerMessage()
{
    return u"Inactive Customers can not be selected. Change the customer to active before selecting."_s;
}

} // namespace qb
