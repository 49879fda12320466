/*
 * Keeps the payment type, its number fields and the cash-book entry type of a refund in step, then
 * writes them to a money document. ApplyPaymentType settles the index the pay-out kind permits,
 * clears the details of the previous type and, when cash-book posting is on, looks up the default
 * entry. ApplyTo reads that settled state, so the kind and the type must be set before it runs.
 */
#include "pos/RefundTenderPanel.h"

#include "platform/system/Regional.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The one kind that allows each of the types 4 to 6.
PayoutKind kindFor(int index)
{
    // Callers pass 4 to 6 only, so the default stands for 6.
    switch (index) {
    case 4:
        return PayoutKind::Account;
    case 5:
        return PayoutKind::SupplierCash;
    default:
        return PayoutKind::SupplierAccount;
    }
}

// The inverse of kindFor. ApplyPaymentType asks only for kinds with a type of their own, so it
// doesn't meet the 0.
int typeOf(PayoutKind kind)
{
    switch (kind) {
    case PayoutKind::Account:
        return 4;
    case PayoutKind::SupplierCash:
        return 5;
    case PayoutKind::SupplierAccount:
        return 6;
    default:
        return 0;
    }
}

} // namespace

RefundTenderPanel::RefundTenderPanel(BranchDetails branch, bool cashbookPosting)
    : PaymentDate(DateTime::fromDate(clock::today())), m_branch(std::move(branch)), m_cashbookPosting(cashbookPosting)
{
}

RefundTenderPanel RefundTenderPanel::CreditNote(BranchDetails branch)
{
    RefundTenderPanel panel(std::move(branch), false);
    panel.m_creditNote = true;
    return panel;
}

QStringList RefundTenderPanel::PaymentTypeTexts() const
{
    QStringList texts{u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s};
    // List positions are the indexes used by the switches here, and the first four are also cast
    // to Tender, so the order must not change.
    if (!m_creditNote)
        texts << u"Account"_s << u"Supplier Cash"_s << u"Supplier Acc"_s;
    return texts;
}

// With kind Account, index 5 doesn't match and becomes 0, which the kind turns into 4, and the
// third pass accepts it. With CashSalesAccount, 5 becomes 0 and stays there.
void RefundTenderPanel::ApplyPaymentType(int index)
{
    // Each move runs the list's Click again; a kind settles within two moves.
    for (int pass = 0; pass < 3; ++pass) {
        m_index = index;
        m_cbet = u"0"_s;
        m_cbAccount.clear();
        m_cbDescription.clear();
        if (index >= 0 && index <= 3) {
            if (m_creditNote || m_kind == PayoutKind::CashSalesAccount) {
                m_fields = SaleTender::FieldCaptions(static_cast<Tender>(index));
            } else if (m_kind != PayoutKind::None) {
                index = typeOf(m_kind);
                continue;
            } else {
                // Without a kind the index is kept and the entry type is back at 0, but the
                // numbers, card type and bank are left as they were.
                return;
            }
        } else if (index >= 4 && index <= 6) {
            m_fields = {};
            if (m_kind != kindFor(index)) {
                index = 0;
                continue;
            }
        }
        if (m_cashbookPosting && !m_creditNote)
            ShowTenderCashbookEntry(m_index);
        resetNumbers();
        return;
    }
}

void RefundTenderPanel::ShowTenderCashbookEntry(int index)
{
    m_cbetSelectEnabled = true;
    m_paymentTypeEnabled = true;
    std::int16_t entryType = 0;
    if (index >= 0 && index <= 3) {
        entryType = SaleTender::DefaultCashbookEntryType(static_cast<Tender>(index), m_branch);
    } else if (index >= 4 && index <= 6) {
        // Types 4 to 6 are fixed by the kind, so both choices are locked and the entry type stays
        // 0.
        m_cbetSelectEnabled = false;
        m_paymentTypeEnabled = false;
    } else {
        return;
    }
    m_cbet = QString::number(entryType);
    const CashbookEntryTexts texts = SaleTender::CashbookEntryTypeTexts(entryType);
    m_cbDescription = texts.description;
    m_cbAccount = texts.account;
}

void RefundTenderPanel::ChooseCashbookEntryType(const QString& code, const QString& account, const QString& description)
{
    if (code.isEmpty())
        return;
    m_cbet = code;
    m_cbAccount = account;
    m_cbDescription = description;
}

// Leaves PaymentDate alone, so changing the type keeps a chosen date; ClearTender is what puts it
// back to today. The card and bank lists must not be empty.
void RefundTenderPanel::resetNumbers()
{
    PaymentNumber.clear();
    CardTypeIndex = 0;
    BankTypeIndex = 0;
    CardTypeText = CardTypeTexts().first();
    BankTypeText = BankTypeTexts().first();
}

void RefundTenderPanel::ClearTender()
{
    resetNumbers();
    PaymentDate = DateTime::fromDate(clock::today());
}

void RefundTenderPanel::ApplyTo(clsTransaction& d, Currency amount) const
{
    // Text that is no number converts to 0, the same as no entry type.
    const std::int16_t entryType = static_cast<std::int16_t>(m_cbet.toInt());
    d.setCBEntryType(entryType);
    d.setPaymentDate(PaymentDate);
    switch (m_index) {
    case 1:
        d.setCreditCardNumber(PaymentNumber);
        d.setCreditCardType(CardTypeText);
        d.setCreditCardAmount(amount);
        d.setPaymentType(0);
        break;
    case 2:
        d.setChequeNumber(PaymentNumber);
        d.setChequeAmount(amount);
        d.setPaymentType(0);
        break;
    case 3:
        d.setBankAccountNumber(PaymentNumber);
        d.setBankType(BankTypeText);
        d.setBankTransferAmount(amount);
        // A bank transfer is payment type 6 only with a cash-book entry type: entry 3 gives 6,
        // entry 0 gives 0.
        d.setPaymentType(entryType > 0 ? 6 : 0);
        break;
    case 4:
        d.setAccountAmount(amount);
        d.setPaymentType(1);
        break;
    case 6:
        d.setInHouseAmount(amount);
        d.setPaymentType(8);
        break;
    // Supplier Cash (5) comes here too and is recorded like cash, as is an index never set (-1).
    default:
        d.setCashAmount(amount);
        d.setPaymentType(0);
        break;
    }
}

} // namespace qb
