/*
 * Keeps the state of the pay-out window as the user switches between kinds of payee. Each Choose
 * method first empties the entries, then sets the choice, the tender panel's kind and payment
 * type, and the item filter; the picked supplier or customer is filled in afterwards.
 * CanAcceptPayout judges by the choice made here, whereas Counterparty goes by the panel's payment
 * type, so the two must be changed together. The panel is held by reference and must outlive this
 * object.
 */
#include "pos/PayoutKinds.h"

#include "core/clsCaptions.h"
#include "transactions/DebitNote.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList PayoutActivationMessages(const QString& shiftNumber, const QString& userName,
                                     const QString& nextSuppInvNum)
{
    QStringList messages;
    if (shiftNumber.isEmpty())
        messages << NoShiftOpenedMessage(userName);
    // Checked even when no shift is open, so both messages can appear together; an empty text
    // means there is nothing to report.
    const QString format = SupplierNumberFormatMessage(nextSuppInvNum);
    if (!format.isEmpty())
        messages << format;
    return messages;
}

void PayoutKinds::setPanelKind(PayoutKind kind)
{
    m_panel.SetKind(kind);
    switch (kind) {
    case PayoutKind::Account:
        m_panel.ApplyPaymentType(4);
        break;
    case PayoutKind::SupplierCash:
        m_panel.ApplyPaymentType(5);
        break;
    case PayoutKind::SupplierAccount:
        m_panel.ApplyPaymentType(6);
        break;
    // The cash-sales account takes payment type 0, which Counterparty reads as a customer.
    default:
        m_panel.ApplyPaymentType(0);
        break;
    }
}

// An empty word, as when no captions are loaded, leaves labels that start with a blank.
void PayoutKinds::captionCashLabels(const QString& word)
{
    m_codeCaption = word + u" Code :"_s;
    m_descCaption = word + u" Description :"_s;
}

// The cash boxes hold a customer under the cash-sales account and a supplier under supplier cash,
// so they must be emptied on a switch or a code would be taken for the other kind.
void PayoutKinds::ClearPayoutEntries()
{
    // The account customer and the group's customer name stay for the next choice.
    Entries.CashSearchCode.clear();
    Entries.CashSearchDesc.clear();
    Entries.InHouseResNum.clear();
    Entries.AccSuppCode.clear();
    Entries.AccSuppDesc.clear();
    Entries.GroupNumber.clear();
    Entries.GroupCustomerCode.clear();
    Entries.SearchFor.clear();
    m_panel.ClearTender();
}

void PayoutKinds::ChooseCash()
{
    m_choice = PayoutChoice::Cash;
    ChooseSupplierCash();
}

bool PayoutKinds::ChooseCashSalesAccount(const QString& cashSalesAcc, const QString& description)
{
    ClearPayoutEntries();
    m_choice = PayoutChoice::Cash;
    m_cashOption = PayoutKind::CashSalesAccount;
    m_info = false;
    setPanelKind(PayoutKind::CashSalesAccount);
    m_filter = ProfileFilter;
    m_cashSearchShown = false;
    captionCashLabels(Captions() ? Captions()->CustomerCaption() : QString());
    // The kind has already been switched by now; with the code box empty, CanAcceptPayout stays
    // false.
    if (cashSalesAcc.isEmpty())
        return false;
    Entries.CashSearchCode = cashSalesAcc;
    Entries.CashSearchDesc = description;
    return true;
}

void PayoutKinds::ChooseSupplierCash()
{
    ClearPayoutEntries();
    m_choice = PayoutChoice::Cash;
    m_cashOption = PayoutKind::SupplierCash;
    m_info = false;
    setPanelKind(PayoutKind::SupplierCash);
    m_filter = PayoutItemsFilter;
    m_cashSearchShown = true;
    captionCashLabels(Captions() ? Captions()->SupplierCaption() : QString());
}

// A customer picked earlier is still in its boxes, so Accept can be enabled without a new pick.
void PayoutKinds::ChooseAccount()
{
    ClearPayoutEntries();
    m_choice = PayoutChoice::Account;
    m_cashOption = PayoutKind::None;
    m_info = true;
    setPanelKind(PayoutKind::Account);
    m_filter = ProfileFilter;
}

void PayoutKinds::ChooseSupplierAccount()
{
    ClearPayoutEntries();
    m_choice = PayoutChoice::SupplierAccount;
    m_cashOption = PayoutKind::None;
    m_info = false;
    setPanelKind(PayoutKind::SupplierAccount);
    m_filter = PayoutItemsFilter;
}

// Does not go through ClearPayoutEntries or setPanelKind, so the panel and the other boxes stay as
// they were. No method here turns the contract-return flag off again.
void PayoutKinds::EnterContractReturn(const QString& groupNumber, const QString& customerCode,
                                      const QString& customerDesc, const QString& bookingNumber)
{
    m_choice = PayoutChoice::InHouseGroup;
    m_contractReturn = true;
    m_filter = ProfileFilter;
    Entries.GroupNumber = groupNumber;
    Entries.GroupCustomerCode = customerCode;
    Entries.CustomerDesc = customerDesc;
    Entries.InHouseResNum = bookingNumber;
}

bool PayoutKinds::SupplierPicked(const QString& number, const QString& description)
{
    if (number.isEmpty())
        return false;
    if (m_choice == PayoutChoice::SupplierAccount) {
        Entries.AccSuppCode = number;
        Entries.AccSuppDesc = description;
        return true;
    }
    // Under the cash-sales account the same boxes hold a customer code, which a supplier must not
    // overwrite.
    if (m_choice != PayoutChoice::Cash || m_cashOption != PayoutKind::SupplierCash)
        return false;
    Entries.CashSearchCode = number;
    Entries.CashSearchDesc = description;
    return true;
}

QString PayoutKinds::InactiveCustomerMessage()
{
    return u"Inactive Customers can not be selected. Change the customer to active before selecting."_s;
}

bool PayoutKinds::CustomerPicked(const QString& number, const QString& description, bool inactive)
{
    if (number.isEmpty() || inactive)
        return false;
    Entries.CCSearchCode = number;
    Entries.CCDescription = description;
    return true;
}

// The in-house group needs both its group number and a booking number; the other kinds need just
// their own code. With no kind chosen, nothing can be accepted.
bool PayoutKinds::CanAcceptPayout(bool itemsSelected) const
{
    if (!itemsSelected)
        return false;
    switch (m_choice) {
    case PayoutChoice::Cash:
        return !Entries.CashSearchCode.isEmpty();
    case PayoutChoice::SupplierAccount:
        return !Entries.AccSuppCode.isEmpty();
    case PayoutChoice::InHouseGroup:
        return !Entries.GroupNumber.isEmpty() && !Entries.InHouseResNum.isEmpty();
    case PayoutChoice::Account:
        return !Entries.CCSearchCode.isEmpty();
    case PayoutChoice::None:
        break;
    }
    return false;
}

// At most one of the two codes is filled. The cash box goes out as the customer for types 0 to 3
// but as the supplier for type 5; types 4 and 6 read the account customer and account supplier.
// Any other type gives two empty codes. The numbers must match those set in setPanelKind.
PayoutCounterparty PayoutKinds::Counterparty() const
{
    const int type = m_panel.PaymentTypeIndex();
    if (type >= 0 && type <= 3)
        return {Entries.CashSearchCode, QString()};
    if (type == 4)
        return {Entries.CCSearchCode, QString()};
    if (type == 5)
        return {QString(), Entries.CashSearchCode};
    if (type == 6)
        return {QString(), Entries.AccSuppCode};
    return {};
}

} // namespace qb
