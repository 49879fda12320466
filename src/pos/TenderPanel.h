#pragma once
// The tender panel of the deposit and departure till windows and of the refund tender dialog,
// without its widgets: the layout a tender gives, the cash-book entry type shown, the change and
// whether Accept may be pressed. The three copies differ only by their options.

#include "core/BranchDetails.h"
#include "pos/SaleTender.h"

#include <QString>

#include <cstdint>

namespace qb {

struct TenderPanelOptions {
    // A card, cheque or transfer is taken for exactly the amount due; cash starts at "0.00".
    bool presetReceived = false;
    // The change is worked out for every number typed, 0 and below too, not only above 0.
    bool changeForEveryNumber = false;
    // Accept also needs the number searched for (the departure window's booking or contract).
    bool acceptNeedsSearchNumber = false;
    // The entry type comes from the caller on the panel's first tender change and is shown
    // whatever the cash-book settings.
    bool entryTypeFromCaller = false;
    bool hasAmountReceived = true;
    bool cardTypeEditable = true;
    int numberMaxLength = 0;  // 0 for no limit

    static TenderPanelOptions Departure();
    static TenderPanelOptions Deposit();
    static TenderPanelOptions Dialog();
};

// Which of the number fields a tender shows; the second number box is never shown.
struct TenderPanelLayout {
    bool number1 = false;
    bool label2 = false;
    bool cardList = false;
    bool bankList = false;
    QString caption1;
    QString caption2;
};

// The fields a cash, card, cheque or transfer tender shows; a caption the tender does not show
// keeps its text.
void ShowTenderFields(TenderPanelLayout& layout, Tender tender);

class TenderPanel {
public:
    // cashbookPosting: account payments are posted under an entry type and Xero is not active.
    TenderPanel(TenderPanelOptions options, BranchDetails branch, bool cashbookPosting);

    static bool ShowsCashbookFrame(bool useCBAccPayments, bool xeroInterfaceActive);

    // The dialog's entry type from its caller; kept through the dialog's own first tender change.
    void SetCBEntryType(std::int16_t entryType) { m_cbEntryType = entryType; }
    std::int16_t CBEntryType() const { return m_cbEntryType; }

    void SetPaymentDue(const QString& text) { m_paymentDue = text; }
    // The change box as the window last wrote it: kept while the amount gives no new change.
    void SetChange(const QString& text) { m_change = text; }
    void SetSearchNumberPresent(bool present) { m_searchNumberPresent = present; }

    // The user or the window set the tender list to index (-1 for no selection).
    void TenderChange(int index);
    void ShowCashbookEntryType(int tender);
    // An entry type taken from the pick list; an empty code leaves the frame as it was.
    void EntryTypeChosen(const QString& code, const QString& account, const QString& description);
    // The amount received box's text changed.
    void ReceivedChanged(const QString& text);
    // The departure window's received box on losing the focus: a number is rewritten "0.00".
    static QString ReceivedOnLeaving(const QString& text);
    bool EnterAccepts() const { return m_options.hasAmountReceived && m_acceptEnabled; }

    const TenderPanelOptions& Options() const { return m_options; }
    int TenderIndex() const { return m_tender; }
    const TenderPanelLayout& Layout() const { return m_layout; }
    // The entry type posted under: the number shown, as an integer.
    std::int16_t CashbookEntryType() const { return static_cast<std::int16_t>(m_cbet.toInt()); }
    const QString& CashbookEntryText() const { return m_cbet; }
    const QString& CashbookAccount() const { return m_cbAccount; }
    const QString& CashbookDescription() const { return m_cbDescription; }
    // Emptied, and both lists back at their first entries, by every tender change.
    const QString& Number1() const { return m_number1; }
    void SetNumber1(const QString& text);
    int CardTypeIndex() const { return m_cardIndex; }
    int BankTypeIndex() const { return m_bankIndex; }
    void SetCardTypeIndex(int index) { m_cardIndex = index; }
    void SetBankTypeIndex(int index) { m_bankIndex = index; }
    const QString& PaymentDue() const { return m_paymentDue; }
    const QString& PaymentReceived() const { return m_paymentReceived; }
    const QString& Change() const { return m_change; }
    bool AcceptEnabled() const { return m_acceptEnabled; }

private:
    TenderPanelOptions m_options;
    BranchDetails m_branch;
    bool m_cashbookPosting;
    std::int16_t m_cbEntryType = 0;
    bool m_firstChangeDone = false;
    bool m_searchNumberPresent = true;
    int m_tender = -1;
    TenderPanelLayout m_layout;
    QString m_cbet = QStringLiteral("0");
    QString m_cbAccount;
    QString m_cbDescription;
    QString m_number1;
    int m_cardIndex = 0;
    int m_bankIndex = 0;
    QString m_paymentDue = QStringLiteral("0.00");
    QString m_paymentReceived;
    QString m_change = QStringLiteral("0.00");
    bool m_acceptEnabled = false;
};

} // namespace qb
