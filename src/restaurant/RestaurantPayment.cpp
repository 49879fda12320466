/*
 * Works out what an order owes, what has been tendered and the change, then writes the result into
 * the order. The constructor reads the order's totals once; each change of gratuity, tender or
 * service charge then recalculates the sums that depend on it. CanAcceptPayment judges those sums,
 * and ApplyPayment stores them without asking it, so the caller has to check first. The order is
 * held by reference and must outlive this object.
 */
#include "restaurant/RestaurantPayment.h"

#include "core/modGeneral/Lookups.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransactionLine.h"


using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Rounded to cents as the "0.00" format shows it.
Currency Cents(Currency amount) { return amount.roundedAwayFromZero(2); }

} // namespace

RestaurantPayment::RestaurantPayment(clsTransaction& order, Currency serviceChargePercent, double serviceChargeTaxRate,
                                     const QString& membershipAccount)
    : m_order(order), m_membershipAccount(membershipAccount)
{
    // An order may have no line collection at all; that counts as having no lines.
    m_hasLines = order.Lines() && order.Lines()->Count() > 0;
    m_transactionTotal = order.GetInclTotal();
    m_discountTotal = order.GetDiscountTotal();
    m_taxTotal = order.GetTaxTotalAmount();
    m_serviceChargeShown = serviceChargePercent > Currency();
    if (m_serviceChargeShown && !order.ServiceChargeRemoved()) {
        const Currency s = order.GetServiceChargeTotal();
        m_serviceCharge = Cents(s);
        // The service charge includes its tax, so the tax is taken out of it: 115.00 at 15 % holds
        // 115 * 15 / 115 = 15.00, leaving 100.00 exclusive. The tax comes from the unrounded
        // charge, and rounding follows.
        const Currency tax = Currency::fromDouble(s.toDouble() * serviceChargeTaxRate / (serviceChargeTaxRate + 100.0));
        m_serviceChargeExclTax = Cents(s - tax);
    }
    m_paymentDue = m_transactionTotal + m_serviceCharge;
    // With nothing due, CANCEL is withdrawn and the tenders open just for an order that has lines.
    if (m_paymentDue == Currency()) {
        m_cancelEnabled = false;
        m_tendersEnabled = m_hasLines;
    }
    // In-house and group orders are charged in full elsewhere and take no tender. This comes last
    // so that it overrides the choice above.
    if (order.PaymentType() == 2 || order.PaymentType() == 3)
        m_tendersEnabled = false;
}

Currency RestaurantPayment::Amount(const QString& text)
{
    const Variant v(text);
    if (!v.isNumeric())
        return Currency();
    try {
        return v.toCurrency();
    } catch (const Error&) {
        // A number beyond the currency's range is no amount the till can take.
        return Currency();
    }
}

bool RestaurantPayment::SetGratuity(const QString& text)
{
    bool kept = true;
    // Read before the due amount is recalculated, so it still includes the previous gratuity.
    const bool mayTip = m_paymentDue != Currency() || m_hasLines;
    // Cleared first, so text that is not a number removes an earlier gratuity and still returns
    // true.
    m_gratuity = Currency();
    if (Variant(text).isNumeric()) {
        if (mayTip)
            m_gratuity = Amount(text);
        else
            kept = false;
    }
    m_paymentDue = m_transactionTotal + m_gratuity + m_serviceCharge;
    CalculateChange();
    return kept;
}

void RestaurantPayment::SetTender(Tender tender, const QString& text)
{
    const Currency amount = Amount(text);
    switch (tender) {
    case Tender::Cash: m_cash = amount; break;
    case Tender::CreditCard: m_creditCard = amount; break;
    case Tender::Cheque: m_cheque = amount; break;
    case Tender::Voucher: m_voucher = amount; break;
    }
    // The received sum has to be renewed before the change, which is calculated from it.
    CalculatePaymentReceived();
    CalculateChange();
}

void RestaurantPayment::RemoveServiceCharge()
{
    m_serviceCharge = Currency();
    m_serviceChargeExclTax = Currency();
    m_order.setServiceChargeAmount(Currency());
    // The flag makes the constructor leave the charge out when a payment is opened on this order
    // again.
    m_order.setServiceChargeRemoved(true);
    m_paymentDue = m_transactionTotal + m_gratuity + m_serviceCharge;
    CalculateChange();
}

void RestaurantPayment::CalculatePaymentReceived() { m_paymentReceived = m_cash + m_creditCard + m_cheque + m_voucher; }

void RestaurantPayment::CalculateChange()
{
    m_change = Currency();
    // Change comes out of the cash and cannot exceed it. For 100 due, card 60 and cash 50 give 10
    // back; card 120 and cash 20 give back the whole 20.
    if (m_paymentReceived > m_paymentDue)
        m_change = NonCash() < m_paymentDue ? m_paymentReceived - m_paymentDue : m_cash;
}

bool RestaurantPayment::CanAcceptPayment() const
{
    switch (m_order.PaymentType()) {
    case 0: return IsCashPaymentComplete();
    case 1: return IsAccountPaymentValid();
    case 2:
    case 3: return true;
    default: return false;
    }
}

bool RestaurantPayment::IsCashPaymentComplete() const
{
    // Enough must be received, and card, cheque and voucher together may not exceed the due
    // amount, since an excess there cannot be returned as cash change.
    return m_paymentReceived >= m_paymentDue && NonCash() <= m_paymentDue;
}

bool RestaurantPayment::IsAccountPaymentValid() const
{
    if (m_order.CustCode() == m_membershipAccount)
        return IsCashPaymentComplete();
    // Other accounts may pay any part now, even nothing; the rest stays on the account.
    return NonCash() <= m_paymentDue;
}

void RestaurantPayment::WriteTenders(clsTransaction& t, const TenderDetails& details) const
{
    // The cash kept in the till is stored, net of the change: 50 tendered with 10 back is stored
    // as 40.
    t.setCashAmount(m_cash - m_change);
    t.setCreditCardAmount(m_creditCard);
    t.setChequeAmount(m_cheque);
    t.setVoucherAmount(m_voucher);
    t.setChangeAmount(m_change);
    // These three are cleared so that amounts from an earlier payment type do not remain;
    // ApplyPayment sets the account amount after this call.
    t.setAccountAmount(Currency());
    t.setInHouseAmount(Currency());
    t.setGroupAmount(Currency());
    if (m_creditCard > Currency()) {
        t.setCreditCardType(details.CreditCardType);
        t.setCreditCardNumber(details.CreditCardNumber);
    }
    if (m_cheque > Currency())
        t.setChequeNumber(details.ChequeNumber);
}

void RestaurantPayment::CreateReceiptTransaction(const TenderDetails& details, const QString& shiftNumber)
{
    m_receipt = std::make_shared<clsTransaction>();
    clsTransaction& r = *m_receipt;
    r.setPaymentType(0);
    r.setCustCode(m_order.CustCode());
    r.setTransactionType(2);
    r.setStatus(false);
    r.setShiftNumber(shiftNumber);
    // Equals the sum of the tenders written below, because the cash there is also net of change.
    r.setPrice1(m_paymentReceived - m_change);
    WriteTenders(r, details);
}

void RestaurantPayment::ApplyPayment(const TenderDetails& details, const QString& shiftNumber)
{
    // Drops the receipt of an earlier call, so ReceiptTransaction is empty unless this call
    // creates one.
    m_receipt.reset();
    if (m_paymentDue == Currency()) {
        m_order.setPrice1(Currency());
        m_order.setPrice2(Currency());
        m_order.setTaxAmount(Currency());
        m_order.setServiceChargeAmount(Currency());
        return;
    }
    switch (m_order.PaymentType()) {
    case 0: WriteTenders(m_order, details); break;
    case 1:
        // Must run before the account amount is set, because WriteTenders resets it to zero.
        WriteTenders(m_order, details);
        m_order.setAccountAmount(m_paymentDue);
        if (m_paymentReceived > Currency())
            CreateReceiptTransaction(details, shiftNumber);
        break;
    case 2: m_order.setInHouseAmount(m_paymentDue); break;
    case 3: m_order.setGroupAmount(m_paymentDue); break;
    default: break;
    }
    m_order.setPrice1(m_paymentDue);
    m_order.setPrice2(m_gratuity);
    // Adds the tax part of the service charge to the tax of the lines: a charge of 115.00 with
    // 100.00 exclusive adds 15.00.
    m_order.setTaxAmount(m_taxTotal + m_serviceCharge - m_serviceChargeExclTax);
    m_order.setServiceChargeAmount(m_serviceCharge);
}

QString RestaurantPayment::PaymentDescription() const
{
    const clsTransaction& o = m_order;
    switch (o.PaymentType()) {
    case 0: return u" - Cash"_s;
    case 1: return u" - On Account Customer Number: "_s + o.CustCode() + u" "_s + GetCustomerDescription(o.CustCode());
    case 2:
        return u" - In House Customer Number: "_s + o.CustCode() + u" "_s + GetCustomerDescription(o.CustCode()) +
               u" Booking: "_s + QString::number(o.BookingNum());
    case 3:
        return u" - In House Group Customer Number: "_s + o.CustCode() + u" "_s + GetCustomerDescription(o.CustCode()) +
               u" Group: "_s + QString::number(o.GroupNum());
    default: return QString();
    }
}

} // namespace qb
