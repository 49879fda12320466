/*
 * Holds the state of a tender panel: fields shown, cashbook entry, references, amount received,
 * change and whether accepting is allowed. TenderChange drives most of it, resetting the cashbook
 * texts before filling them for the new tender and sending a preset amount through ReceivedChanged
 * as if it were typed. The options set at construction decide which of these steps apply.
 */
#include "pos/TenderPanel.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

TenderPanelOptions TenderPanelOptions::Departure()
{
    TenderPanelOptions o;
    o.presetReceived = true;
    o.changeForEveryNumber = true;
    o.acceptNeedsSearchNumber = true;
    o.cardTypeEditable = false;
    o.numberMaxLength = 20;
    return o;
}

TenderPanelOptions TenderPanelOptions::Deposit() { return {}; }

TenderPanelOptions TenderPanelOptions::Dialog()
{
    TenderPanelOptions o;
    o.entryTypeFromCaller = true;
    o.hasAmountReceived = false;
    o.numberMaxLength = 20;
    return o;
}

TenderPanel::TenderPanel(TenderPanelOptions options, BranchDetails branch, bool cashbookPosting)
    : m_options(options), m_branch(std::move(branch)), m_cashbookPosting(cashbookPosting)
{
}

bool TenderPanel::ShowsCashbookFrame(bool useCBAccPayments, bool xeroInterfaceActive)
{
    return useCBAccPayments && !xeroInterfaceActive;
}

// An empty caption leaves the layout's earlier one in place, so a caption can outlast a change of
// tender.
void ShowTenderFields(TenderPanelLayout& layout, Tender tender)
{
    const TenderFieldCaptions captions = SaleTender::FieldCaptions(tender);
    layout.number1 = tender != Tender::Cash;
    layout.label2 = tender == Tender::CreditCard || tender == Tender::BankTransfer;
    layout.cardList = tender == Tender::CreditCard;
    layout.bankList = tender == Tender::BankTransfer;
    if (!captions.first.isEmpty())
        layout.caption1 = captions.first;
    if (!captions.second.isEmpty())
        layout.caption2 = captions.second;
}

void TenderPanel::TenderChange(int index)
{
    m_tender = index;
    // Cleared first, so an index outside 0 to 3, or a panel that shows no entry type, ends with
    // "0" and empty texts.
    m_cbet = u"0"_s;
    m_cbAccount.clear();
    m_cbDescription.clear();

    const Tender tender = static_cast<Tender>(index);
    if (index >= 0 && index <= 3)
        ShowTenderFields(m_layout, tender);

    if (m_options.presetReceived && index >= 0 && index <= 3)
        ReceivedChanged(SaleTender::ReceivedOnChoosing(tender, m_paymentDue));

    if (m_options.entryTypeFromCaller) {
        // The first change keeps the entry type already held; only later changes replace it with
        // the tender's default. The flag is set even when the index is out of range.
        if (m_firstChangeDone && index >= 0 && index <= 3)
            m_cbEntryType = SaleTender::DefaultCashbookEntryType(tender, m_branch);
        m_firstChangeDone = true;
        ShowCashbookEntryType(index);
    } else if (m_cashbookPosting) {
        ShowCashbookEntryType(index);
    }

    m_number1.clear();
    m_cardIndex = 0;
    m_bankIndex = 0;
}

void TenderPanel::ShowCashbookEntryType(int tender)
{
    if (tender < 0 || tender > 3)
        return;
    const std::int16_t entryType = m_options.entryTypeFromCaller
                                       ? m_cbEntryType
                                       : SaleTender::DefaultCashbookEntryType(static_cast<Tender>(tender), m_branch);
    m_cbet = QString::number(entryType);
    const CashbookEntryTexts texts = SaleTender::CashbookEntryTypeTexts(entryType);
    m_cbAccount = texts.account;
    m_cbDescription = texts.description;
}

void TenderPanel::EntryTypeChosen(const QString& code, const QString& account, const QString& description)
{
    if (code.isEmpty())
        return;
    m_cbet = code;
    m_cbAccount = account;
    m_cbDescription = description;
}

// A maximum length of zero or less means no limit; otherwise the text is cut, not refused.
void TenderPanel::SetNumber1(const QString& text)
{
    m_number1 = m_options.numberMaxLength > 0 ? text.left(m_options.numberMaxLength) : text;
}

void TenderPanel::ReceivedChanged(const QString& text)
{
    m_paymentReceived = text;
    const std::optional<Currency> received =
        text.trimmed().isEmpty() ? std::nullopt : Currency::parse(text.trimmed());
    // Empty or unreadable text blocks accepting but leaves the change as last worked out.
    if (!received) {
        m_acceptEnabled = false;
    } else {
        const bool positive = *received > Currency();
        // A zero or negative amount updates the change only with changeForEveryNumber, and it
        // never enables accepting.
        if (positive || m_options.changeForEveryNumber) {
            if (const std::optional<QString> change = SaleTender::UpdateChange(m_paymentDue, text))
                m_change = *change;
        }
        m_acceptEnabled = positive;
    }
    // Tested last so that a missing search number overrides a valid amount.
    if (m_options.acceptNeedsSearchNumber && !m_searchNumberPresent)
        m_acceptEnabled = false;
}

// Leaving the field turns "12.5" into "12.50"; text that cannot be read is handed back unchanged.
QString TenderPanel::ReceivedOnLeaving(const QString& text)
{
    const std::optional<Currency> value = text.trimmed().isEmpty() ? std::nullopt : Currency::parse(text.trimmed());
    return value ? value->toFixed(2) : text;
}

} // namespace qb
