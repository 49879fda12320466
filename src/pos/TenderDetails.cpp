/*
 * Keeps the chosen tender and its references for a counter payment and writes them onto a
 * transaction.
 */
#include "pos/TenderDetails.h"

#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList TenderDetails::PaymentTypes() { return SaleTender::PaymentTypes().mid(0, 4); }

void TenderDetails::PaymentTypeChange(int index)
{
    // An index outside 0 to 3 keeps the tender and layout, yet the references below are still
    // reset.
    if (index >= 0 && index <= 3) {
        ShowTenderFields(m_layout, static_cast<Tender>(index));
        m_input.Tender = index;
    }
    m_input.PaymentNumber.clear();
    m_input.CardType = CardTypes().constFirst();
    m_input.BankType = BankTypes().constFirst();
}

void TenderDetails::WriteTender(clsTransaction& x, const TillTenderInput& tender, Currency amount)
{
    TillTenderInput plain = tender;
    plain.CashbookEntryType = 0;
    FillTillTender(x, plain, amount);
    // Set after FillTillTender so that zero stands whatever that call stored.
    x.setPaymentType(0);
}

} // namespace qb
