/*
 * Turns the payment type picked and the text typed for the amount into what the accommodation
 * payment and pre-payment windows show, accept and store. The methods are static and keep no
 * state. LayoutFor and WriteTender both take the position in the payment-type list, and the amount
 * rules here read their text through amountOf, which keeps "no number" apart from zero.
 */
#include "pos/PaymentTender.h"

#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::optional<Currency> amountOf(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : Currency::parse(t);
}

} // namespace

QStringList PaymentTender::PaymentTypes()
{
    return SaleTender::PaymentTypes().mid(0, 4);
}

TenderPanelLayout PaymentTender::LayoutFor(int kind)
{
    TenderPanelLayout layout;
    // Cash (0) and positions outside the list get the default layout. Positions 1 to 3 must agree
    // with the Tender values, as the cast checks nothing.
    if (kind < 1 || kind > 3)
        return layout;
    const Tender tender = static_cast<Tender>(kind);
    const TenderFieldCaptions captions = SaleTender::FieldCaptions(tender);
    layout.number1 = true;
    layout.caption1 = captions.first;
    layout.label2 = !captions.second.isEmpty();
    layout.caption2 = captions.second;
    layout.cardList = tender == Tender::CreditCard;
    layout.bankList = tender == Tender::BankTransfer;
    return layout;
}

// Negative while too little is typed: 80 against 100 allocated gives -20.
std::optional<Currency> PaymentTender::ChangeFor(const QString& received, Currency totalAllocated)
{
    const std::optional<Currency> amount = amountOf(received);
    if (!amount)
        return std::nullopt;
    return *amount - totalAllocated;
}

ReceivedAfterCheck PaymentTender::AccomReceivedOnLeaving(const QString& checkedText, Currency totalAllocated)
{
    const std::optional<Currency> amount = amountOf(checkedText);
    // With 100 allocated, 80 becomes "100.00" and is flagged, while 100 itself is kept. Text that
    // is no number comes back as typed, unflagged.
    if (amount && *amount < totalAllocated)
        return {totalAllocated.toFixed(2), true};
    return {checkedText, false};
}

QString PaymentTender::BelowAllocatedMessage()
{
    return u"Payment received cannot be less than amount allocated."_s;
}

bool PaymentTender::PrePaymentAcceptEnabled(const QString& received)
{
    const std::optional<Currency> amount = amountOf(received);
    return amount && *amount > Currency();
}

QString PaymentTender::NoShiftMessage(const QString& userName)
{
    return u"'"_s + userName + u"' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s;
}

// One tender amount is set and the others are not touched, so the document must arrive with them
// at 0. A kind outside 1 to 3 is written as cash.
void PaymentTender::WriteTender(clsTransaction& document, const PaymentTenderDetails& details, Currency amount)
{
    switch (details.Kind) {
    case 1:
        document.setCreditCardNumber(details.PaymentNumber);
        document.setCreditCardType(details.CardType);
        document.setCreditCardAmount(amount);
        break;
    case 2:
        document.setChequeNumber(details.PaymentNumber);
        document.setChequeAmount(amount);
        break;
    case 3:
        document.setBankAccountNumber(details.PaymentNumber);
        document.setBankType(details.BankType);
        document.setBankTransferAmount(amount);
        break;
    default:
        document.setCashAmount(amount);
        break;
    }
    document.setPrice1(amount);
    document.setPaymentType(0);
    document.setStatus(false);
    document.setPaymentDate(details.PaymentDate);
    document.setShiftNumber(details.ShiftNumber);
    document.setCustCode(details.CustCode);
}

} // namespace qb
