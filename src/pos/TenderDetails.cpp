#include "pos/TenderDetails.h"

#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList TenderDetails::PaymentTypes() { return SaleTender::PaymentTypes().mid(0, 4); }

void TenderDetails::PaymentTypeChange(int index)
{
    if (index >= 0 && index <= 3) {
        const Tender tender = static_cast<Tender>(index);
        const TenderFieldCaptions captions = SaleTender::FieldCaptions(tender);
        m_layout.number1 = tender != Tender::Cash;
        m_layout.label2 = tender == Tender::CreditCard || tender == Tender::BankTransfer;
        m_layout.cardList = tender == Tender::CreditCard;
        m_layout.bankList = tender == Tender::BankTransfer;
        // A caption the tender does not show keeps what it said before.
        if (!captions.first.isEmpty())
            m_layout.caption1 = captions.first;
        if (!captions.second.isEmpty())
            m_layout.caption2 = captions.second;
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
    x.setPaymentType(0);
}

} // namespace qb
