/*
 * Works out, as plain data, how a set-up window has to look for a business type; no control is
 * touched here. PastelSetupLayoutFor first applies a common base and then the differences of one
 * window and business type, both through Builder. For visibility and captions a later entry
 * replaces an earlier one, while moves are collected in order, so the base has to come first. The
 * caller applies the result by control name and uses the query methods for visibility, tabs and
 * offsets. The remaining functions choose the window, the tabs tied to the interface choice and
 * the commission captions.
 */
#include "accounting/PastelSetupLayout.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The values are used as indexes into tabVisible and tabCaptions and are returned to callers as
// plain numbers, so their order has to stay that of the window's tabs.
enum Tab { General, Customer, Supplier, Fourth, Deposits, POS, Charges };

// The controls of one row, kept together so that the row is hidden in the base and shown again as
// a whole.
const std::initializer_list<QString> kNegativeReceiptsRow{
    u"lblETAccountNegReceipts"_s, u"txtETAccountNegReceiptsNum"_s, u"btnBrowseETAccountNegReceipts"_s,
    u"lblETAccountNegReceiptsDesc"_s, u"shpETAccountNegReceiptsDesc"_s};
const std::initializer_list<QString> kBusinessCompanyRow{u"lblPastelPath(1)"_s, u"txtPastelPath(1)"_s,
                                                         u"btnSetPastelPath(1)"_s};

// Writes into a layout owned by the caller, which has to outlive it. It checks no names, so a
// misspelt control name simply becomes an entry that matches no control.
class Builder {
public:
    explicit Builder(PastelSetupLayout& layout) : m(layout) {}

    void tabs(std::initializer_list<int> indexes, bool visible)
    {
        for (const int i : indexes)
            m.tabVisible[static_cast<std::size_t>(i)] = visible;
    }
    void show(std::initializer_list<QString> controls, bool visible = true)
    {
        // The last call for a control wins. The base hides the negative receipts row, for example,
        // and the equipment hire layout shows it again by overwriting the same entries.
        for (const QString& c : controls)
            m.shown[c] = visible;
    }
    void hide(std::initializer_list<QString> controls) { show(controls, false); }
    void caption(const QString& control, const QString& text) { m.captions[control] = text; }
    void move(const QString& control, LayoutMove::Kind kind, const QString& anchor, std::int32_t twips = 0)
    {
        // Appended and not merged, so one control can have several moves; their order is part of
        // the result. Distances are in twips, 1440 to the inch, so a move of 1000 is about 0.7
        // inch.
        m.moves.push_back({control, kind, anchor, twips});
    }
    // The till's POS tab, whose frames are laid out shorter.
    void shortPOSFrames()
    {
        // Used as well by the Kestra window's equipment hire and self storage layouts. The upper
        // two frames get a fixed height and the lower two a fixed top, so the four numbers belong
        // together.
        move(u"framePOSEntryTypes"_s, LayoutMove::Kind::Height, QString(), 3505);
        move(u"frameInvoiceOptions"_s, LayoutMove::Kind::Height, QString(), 3505);
        move(u"frameCostCodes"_s, LayoutMove::Kind::Top, QString(), 6340);
        move(u"frameSalesCode"_s, LayoutMove::Kind::Top, QString(), 6340);
    }
    void taxRefNoToAccountNumbers()
    {
        // The tax reference frame takes the place of the customer account numbers frame, which
        // each layout that calls this also hides; otherwise the two would overlap.
        move(u"frameUsePastelTaxRefNo"_s, LayoutMove::Kind::ToTopOf, u"frameCustomerAccountNumbers"_s);
    }

private:
    PastelSetupLayout& m;
};

// The starting point for every business type: three tabs, with the optional rows hidden. A type
// without a case of its own is left with exactly this layout.
void applyCommon(Builder& b, PastelSetupLayout& layout, const LayoutWords& w)
{
    layout.tabCaptions[Customer] = w.customer;
    layout.tabCaptions[Supplier] = w.supplier;
    b.tabs({General, Customer, Supplier}, true);
    b.tabs({Deposits, POS, Fourth, Charges}, false);
    // In each layout tabsPerRow equals the number of visible tabs, which keeps them in one row: 3
    // here, 5 when Deposits and POS are added. Change it together with the tabs.
    layout.tabsPerRow = 3;
    b.caption(u"chkUsePastelTaxRefNo"_s, u"Use Pastel's Tax Reference Number For "_s + w.customerPlural);
    b.hide({u"chkUseBusinessCompany"_s});
    b.hide(kBusinessCompanyRow);
    b.hide(kNegativeReceiptsRow);
    b.show({u"btnBrowseETAccountShortOver"_s});
    b.caption(u"lblPastelPath(0)"_s, u"Pastel Path"_s);
    b.caption(u"chkUseItemUDFAsInvoiceAddress"_s,
              u"Pass "_s + w.item + u" "_s + u"User Defined Fields to Pastel as Invoice addresses."_s);
    // With the words "Update", "Customer" and "Departed" this reads "Update customer invoice on
    // departed."; the words are lowered because they stand inside the sentence.
    b.caption(u"chkUpdateCustomerInvoiceOnDeparture"_s,
              w.update + u" "_s + w.customer.toLower() + u" invoice on "_s + w.statusA.toLower() + u"."_s);
    b.caption(u"frameSupplierPayment"_s, w.supplier + u" Payments Entry Type"_s);
    b.move(u"frameSplitIncomeET"_s, LayoutMove::Kind::ToTopOf, u"frameCustomerET"_s);
    b.caption(u"lblETCustomerInterest"_s, w.customer + u" Interest Received"_s);
}

// The same for both windows, which is why it is kept apart from their switches. It adds two tabs
// to the base's three.
void applyTill(Builder& b, PastelSetupLayout& layout)
{
    b.tabs({Deposits, POS}, true);
    layout.tabsPerRow = 5;
    b.hide({u"frameOwnedProperty"_s, u"frameSupplierPayment"_s, u"chkUseItemUDFAsInvoiceAddress"_s,
            u"chkUpdateCustomerInvoiceOnDeparture"_s, u"frameCustomerET"_s, u"frameSplitIncomeET"_s});
    b.taxRefNoToAccountNumbers();
    b.hide({u"framePropertyTrustOnlyAccounts"_s, u"frameLandLordFees"_s, u"frameCustomerAccountNumbers"_s});
    b.shortPOSFrames();
}

void applyContractManagement(Builder& b)
{
    b.hide({u"frameOwnedProperty"_s});
    b.move(u"frameInterfacePastel"_s, LayoutMove::Kind::Down, QString(), 1000);
    b.hide({u"frameSupplierPayment"_s, u"chkUpdateCustomerInvoiceOnDeparture"_s, u"frameCustomerET"_s,
            u"framePropertyTrustOnlyAccounts"_s, u"frameLandLordFees"_s});
    // The base has already recorded a move of this frame to the top of frameCustomerET. This one
    // comes later in the list and is meant to win, so moves have to be applied in order.
    b.move(u"frameSplitIncomeET"_s, LayoutMove::Kind::ToTopOf, u"frameCustomerAccountNumbers"_s);
    b.hide({u"frameCustomerAccountNumbers"_s});
}

void applyPastel(Builder& b, PastelSetupLayout& layout, std::int32_t businessType)
{
    // Self storage, vehicle hire and property management have no case here because SetupWindowFor
    // gives them the Kestra window. If asked for here they would get the common base.
    switch (businessType) {
    case business::EquipmentHire:
        b.tabs({Deposits, POS, Charges, Fourth}, true);
        layout.tabsPerRow = 7;
        b.hide({u"frameOwnedProperty"_s});
        b.show({u"frameSupplierPayment"_s});
        b.hide({u"chkUseItemUDFAsInvoiceAddress"_s, u"frameCustomerET"_s, u"frameSplitIncomeET"_s,
                u"frameCustomerAccountNumbers"_s});
        b.taxRefNoToAccountNumbers();
        // Placed relative to the frame that was moved just before, so this entry has to stay
        // behind that move for the check box to follow the frame.
        b.move(u"chkRemarks"_s, LayoutMove::Kind::BelowTopOf, u"frameUsePastelTaxRefNo"_s, 1300);
        b.show({u"framePropertyTrustOnlyAccounts"_s});
        b.hide({u"frameLandLordFees"_s});
        b.show(kNegativeReceiptsRow);
        break;
    case business::Till:
        applyTill(b, layout);
        break;
    case business::ContractManagement:
        applyContractManagement(b);
        break;
    default:
        break;
    }
}

void applyKestra(Builder& b, PastelSetupLayout& layout, std::int32_t businessType)
{
    switch (businessType) {
    case business::EquipmentHire:
        // Unlike the Pastel window's equipment hire layout, this one leaves the Fourth tab and the
        // negative receipts row hidden, hence 6 tabs and not 7.
        b.tabs({Deposits, POS, Charges}, true);
        layout.tabsPerRow = 6;
        b.hide({u"frameOwnedProperty"_s, u"frameSupplierPayment"_s, u"chkUseItemUDFAsInvoiceAddress"_s,
                u"frameCustomerET"_s, u"frameSplitIncomeET"_s, u"frameCustomerAccountNumbers"_s});
        b.taxRefNoToAccountNumbers();
        b.hide({u"framePropertyTrustOnlyAccounts"_s, u"frameLandLordFees"_s});
        b.shortPOSFrames();
        break;
    case business::SelfStorage:
        b.tabs({Deposits, POS}, true);
        layout.tabsPerRow = 5;
        b.hide({u"frameOwnedProperty"_s, u"frameSupplierPayment"_s, u"chkUseItemUDFAsInvoiceAddress"_s,
                u"chkUpdateCustomerInvoiceOnDeparture"_s, u"frameCustomerET"_s, u"framePropertyTrustOnlyAccounts"_s,
                u"frameLandLordFees"_s, u"frameChargesEntryTypes"_s, u"frameCustomerAccountNumbers"_s});
        b.taxRefNoToAccountNumbers();
        b.hide({u"frameSplitIncomeET"_s});
        b.shortPOSFrames();
        break;
    case business::VehicleHire:
        b.hide({u"frameOwnedProperty"_s});
        b.move(u"frameInterfacePastel"_s, LayoutMove::Kind::Down, QString(), 1000);
        b.hide({u"frameSupplierPayment"_s, u"chkUseItemUDFAsInvoiceAddress"_s, u"chkUpdateCustomerInvoiceOnDeparture"_s,
                u"frameCustomerET"_s, u"frameSplitIncomeET"_s, u"frameCustomerAccountNumbers"_s});
        b.taxRefNoToAccountNumbers();
        b.hide({u"framePropertyTrustOnlyAccounts"_s, u"frameLandLordFees"_s});
        break;
    case business::PropertyManagement:
        b.tabs({Deposits, POS, Fourth, Charges}, true);
        layout.tabsPerRow = 7;
        // The only layout that offers a second company folder. The first folder's label changes to
        // "Company Path" so that the two rows can be told apart.
        b.show({u"chkUseBusinessCompany"_s});
        b.show(kBusinessCompanyRow);
        b.hide({u"chkUseItemUDFAsInvoiceAddress"_s, u"chkUpdateCustomerInvoiceOnDeparture"_s, u"frameSplitIncomeET"_s});
        b.caption(u"lblPastelPath(0)"_s, u"Company Path"_s);
        b.show(kNegativeReceiptsRow);
        break;
    case business::Till:
        applyTill(b, layout);
        break;
    case business::ContractManagement:
        applyContractManagement(b);
        break;
    default:
        break;
    }
}

} // namespace

LayoutWords LayoutWords::FromCaptions()
{
    LayoutWords w;
    // Without loaded captions only the status text is filled in and the other words keep their
    // initial values, so the labels built from them lack those words.
    if (const auto& c = Captions()) {
        w.customer = c->CustomerCaption();
        w.customerPlural = c->CustomerCaptionPlural();
        w.supplier = c->SupplierCaption();
        w.item = c->ItemCaption();
        w.update = c->UpdateCaption();
    }
    w.statusA = StatusText(u"A"_s);
    return w;
}

bool PastelSetupLayout::visible(const QString& control, bool formVisible) const
{
    // The map holds only the controls a layout decides about. One that is not in it keeps the
    // visibility it has on the form, which differs from being recorded as hidden.
    const auto it = shown.find(control);
    return it == shown.end() ? formVisible : it->second;
}

std::vector<int> PastelSetupLayout::visibleTabs() const
{
    // Gives the indexes in ascending order: the common base gives 0, 1, 2, and the till layout 0,
    // 1, 2, 4, 5, because Fourth, index 3, stays hidden.
    std::vector<int> tabs;
    for (int i = 0; i < TabCount; ++i)
        if (tabVisible[static_cast<std::size_t>(i)])
            tabs.push_back(i);
    return tabs;
}

std::int32_t PastelSetupLayout::downBy(const QString& control) const
{
    // Adds up only the relative Down moves; moves to an anchor or a fixed position do not count.
    // The contract management layout gives 1000 for frameInterfacePastel, and a control without
    // such a move gives 0.
    std::int32_t twips = 0;
    for (const LayoutMove& m : moves)
        if (m.control == control && m.kind == LayoutMove::Kind::Down)
            twips += m.twips;
    return twips;
}

PastelSetupLayout PastelSetupLayoutFor(SetupWindowKind window, std::int32_t businessType, const LayoutWords& words)
{
    PastelSetupLayout layout;
    Builder b(layout);
    applyCommon(b, layout, words);
    if (window == SetupWindowKind::Pastel)
        applyPastel(b, layout, businessType);
    else
        applyKestra(b, layout, businessType);
    return layout;
}

SetupWindowKind SetupWindowFor(std::int32_t businessType)
{
    // Any business type not named here gets the Pastel window, including a number the program does
    // not know.
    switch (businessType) {
    case business::SelfStorage:
    case business::VehicleHire:
    case business::PropertyManagement:
        return SetupWindowKind::Kestra;
    default:
        return SetupWindowKind::Pastel;
    }
}

std::vector<int> InterfaceSwitchTabs(SetupWindowKind window)
{
    // General is in neither list, so it is not among the tabs that follow the interface choice.
    // The Kestra list also leaves out Fourth.
    if (window == SetupWindowKind::Kestra)
        return {Customer, Supplier, Deposits, POS, Charges};
    return {Customer, Supplier, Fourth, Deposits, POS, Charges};
}

CommissionFrameCaptions KestraCommissionCaptions(bool separateBusinessCompany)
{
    // With a separate business company the commission is an expense owed to that company; without
    // one it is the company's own income, and the two labels change together.
    if (separateBusinessCompany)
        return {u"Commission Due To Business Control Account"_s, u"Commission Expense Account"_s};
    return {u"Commission Control Account"_s, u"Commission Income Account"_s};
}

} // namespace qb
