#pragma once
// The till pay-out window's kinds without their widgets: who the money goes to (the cash-sales
// account, an account customer, a cash or account supplier, a contract's in-house group), the
// boxes each kind fills, the payment type it sets on the tender panel, the item filter it picks,
// the checks made each time the window is activated and the rule that enables Accept.

#include "pos/ChargeList.h"
#include "pos/RefundTenderPanel.h"

#include <QString>
#include <QStringList>

namespace qb {

// The kind chosen in the main option group; the cash sub-options are the panel's two cash kinds.
enum class PayoutChoice { None, Cash, Account, SupplierAccount, InHouseGroup };

// What the money document is written against.
struct PayoutCounterparty {
    QString CustCode;
    QString SuppCode;
};

// The boxes of the kind frames.
struct PayoutEntries {
    QString CashSearchCode, CashSearchDesc;
    QString CCSearchCode, CCDescription;
    QString AccSuppCode, AccSuppDesc;
    QString GroupNumber, GroupCustomerCode, CustomerDesc, InHouseResNum;
    QString SearchFor;
};

// The checks of each activation after the branch check, in the order their messages show: no
// open shift, then the next supplier invoice number's format whatever the first found. The
// window closes when there is any.
QStringList PayoutActivationMessages(const QString& shiftNumber, const QString& userName,
                                     const QString& nextSuppInvNum);

class PayoutKinds {
public:
    static constexpr int PayoutItemsFilter = 0;
    static constexpr int ProfileFilter = 1;

    explicit PayoutKinds(RefundTenderPanel& panel) : m_panel(panel) {}

    // "Cash" takes the sub-option "Supplier (Cash)".
    void ChooseCash();
    // False (the boxes left empty) when the cash-sales account is not set up.
    bool ChooseCashSalesAccount(const QString& cashSalesAcc, const QString& description);
    void ChooseSupplierCash();
    void ChooseAccount();
    void ChooseSupplierAccount();
    // The contract-return mode: the kind is fixed; frame, tender and cash sub-option stay.
    void EnterContractReturn(const QString& groupNumber, const QString& customerCode, const QString& customerDesc,
                             const QString& bookingNumber);

    // Empties the kind boxes (not the account customer's) and the item search, clears the tender.
    void ClearPayoutEntries();

    // A supplier picked from the list for the cash or the account kind; an empty number changes
    // nothing. False when nothing was filled.
    bool SupplierPicked(const QString& number, const QString& description);
    // False when refused: an inactive customer leaves the boxes as they were.
    bool CustomerPicked(const QString& number, const QString& description, bool inactive);
    static QString InactiveCustomerMessage();

    bool CanAcceptPayout(bool itemsSelected) const;
    // The counterparty by the panel's payment type.
    PayoutCounterparty Counterparty() const;

    PayoutChoice Choice() const { return m_choice; }
    PayoutKind CashOption() const { return m_cashOption; }
    bool ContractReturn() const { return m_contractReturn; }
    int FilterEntry() const { return m_filter; }
    bool InfoShown() const { return m_info; }
    // The cash frame's code and description boxes, their labels and search button.
    bool CashSearchShown() const { return m_cashSearchShown; }
    const QString& CashCodeCaption() const { return m_codeCaption; }
    const QString& CashDescCaption() const { return m_descCaption; }

    PayoutEntries Entries;

private:
    void setPanelKind(PayoutKind kind);
    void captionCashLabels(const QString& word);

    RefundTenderPanel& m_panel;
    PayoutChoice m_choice = PayoutChoice::None;
    PayoutKind m_cashOption = PayoutKind::None;
    bool m_contractReturn = false;
    int m_filter = PayoutItemsFilter;
    bool m_info = false;
    bool m_cashSearchShown = true;
    QString m_codeCaption, m_descCaption;
};

} // namespace qb
