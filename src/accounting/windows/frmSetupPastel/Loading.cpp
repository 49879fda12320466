// Opening the Pastel Partner set-up windows: the business type's layout, the stored values into
// the boxes, and the Deposits and POS tabs filled on their first display.

#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"

#include "controls/NamedControls.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsPastelParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/system/RegistryStore.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Fills the Pastel set-up window from stored settings and reads its widgets back into a
// PastelSetupValues. Form_Load arranges the tabs for the business type, loads the posting object
// and hands over to LoadSettings, which shows the main group and sets the switches. The Deposits
// and POS groups wait until ssTab1_Click first sees their tab. One binding table pairs fields with
// boxes and labels for both showValues and readValues, so the two directions stay in step.
// Values() lays the widgets' current content over the copy kept in m_loaded, which LoadSettings
// must therefore set first. The enumerators are tab positions and must keep the order of the tabs.
enum Tab { General, Customer, Supplier, Fourth, Deposits, POS, Charges };

// The box layout that holds the widget, searched from its parent's layout down.
QBoxLayout* holderOf(QLayout* layout, QWidget* w, int& index)
{
    // Spacer items and widget items have no layout of their own, so the recursion below hands in
    // null for them and ends here.
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // The index is written on a match alone, so a failed search leaves the caller's number as
        // it was. A widget held directly by a layout that is not a box, such as a grid, makes the
        // cast yield null, and the search then goes on.
        if (item->widget() == w) {
            index = i;
            return qobject_cast<QBoxLayout*>(layout);
        }
        if (QBoxLayout* inner = holderOf(item->layout(), w, index))
            return inner;
    }
    return nullptr;
}

// A null widget has to be turned away here: spacer items also answer null from widget(), and the
// search would take one of them for a match. Starting at the parent's layout is enough, because a
// widget managed by a layout is a child of the widget that layout is installed on.
QBoxLayout* holderOf(QWidget* w, int& index)
{
    return w && w->parentWidget() ? holderOf(w->parentWidget()->layout(), w, index) : nullptr;
}

// Options of one frame: the one at index selected, none for any other index.
void selectOption(const std::vector<QRadioButton*>& options, int index)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        QRadioButton* o = options[i];
        if (!o)
            continue;
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while the state is set. With index -1 this is what lets the whole frame end up
        // unselected. setChecked() does not emit clicked, so the click handlers do not run from
        // here.
        o->setAutoExclusive(false);
        o->setChecked(static_cast<int>(i) == index);
        o->setAutoExclusive(true);
    }
}

// The counterpart of selectOption: the position in the vector is the option's number, null entries
// keep their place without matching, and -1 means that none is selected.
int selectedOption(const std::vector<QRadioButton*>& options)
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void fillList(QComboBox* list, const QStringList& items, int index)
{
    if (!list)
        return;
    list->clear();
    list->addItems(items);
    // Adding items to an empty combo box makes the first one current, so the index is set
    // explicitly even when nothing should be selected. An index past the end selects nothing: with
    // three items, 2 picks the last, while 3 fails the test and becomes -1.
    list->setCurrentIndex(index < list->count() ? index : -1);
}

} // namespace

// Runs a step and turns a standard exception into a message for the user, with false as the
// answer. Whatever the step did before it threw stays done, so callers must check the result
// before they use values the step was to produce. Exceptions not derived from std::exception pass
// through.
bool frmSetupPastel::reported(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return false;
    }
}

void frmSetupPastel::setTabsEnabled(bool enabled)
{
    for (const int tab : InterfaceSwitchTabs(m_kind))
        ssTab1->setTabEnabled(tab, enabled);
}

void frmSetupPastel::Form_Load()
{
    // The Kestra window leaves the tax table to whoever made it.
    if (m_kind == SetupWindowKind::Pastel)
        reported([] {
            if (!PastelTax())
                PastelTax() = std::make_unique<clsPastelTax>();
        });
    ApplyBusinessTypeLayout();
    // Comes after the layout has been applied, so these two end hidden whatever the layout showed.
    for (const char* name : {"lblPastelTaxCode", "cboTaxCode"}) {
        QWidget* w = control<QWidget>(QString::fromLatin1(name));
        w->hide();
        w->setEnabled(false);
    }
    control<QComboBox>(u"cboTaxCode"_s)->clear();
    control<QCheckBox>(u"chkCostCode"_s)->setEnabled(false);
    ssTab1->setTab(General);
    m_pages->setCurrentIndex(General);

    // Holds the interface stored when the window opens, while the radio buttons hold what the user
    // wants now. The two can differ until Accept, and both the tab switching and the save depend
    // on the stored one.
    m_openedWithPastel =
        GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Third Party Interface"_s).toString() == u"Pastel"_s;
    // The forced interface is set before Load() so that it is in place when the posting settings
    // are read. A failure does not stop the window from opening; it makes LoadSettings ask for the
    // reduced set of values.
    m_postingLoaded = reported([this] {
        m_posting->setForceTPInterface(true);
        m_posting->setTPInterfaceToForce(0);
        m_posting->Load();
    });
    LoadSettings();
}

void frmSetupPastel::ApplyBusinessTypeLayout()
{
    m_layout = PastelSetupLayoutFor(m_kind, BusinessType(), LayoutWords::FromCaptions());
    for (int i = 0; i < PastelSetupLayout::TabCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // An empty caption means that the tab keeps the one it has, while visibility is set for
        // each tab regardless.
        if (!m_layout.tabCaptions[at].isEmpty())
            ssTab1->setTabCaption(i, m_layout.tabCaptions[at]);
        ssTab1->setTabVisible(i, m_layout.tabVisible[at]);
    }
    ssTab1->setTabsPerRow(m_layout.tabsPerRow);
    for (const auto& [name, visible] : m_layout.shown)
        showControls({name}, visible);
    // The text goes in through a different setter for each widget type; QAbstractButton covers
    // push buttons, tick boxes and radio buttons alike. A name that this window lacks gives null,
    // fails the three casts and is passed over.
    for (const auto& [name, caption] : m_layout.captions) {
        QWidget* w = findChild<QWidget*>(name);
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(caption);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(caption);
        else if (auto* f = qobject_cast<QGroupBox*>(w))
            f->setTitle(caption);
    }
    // Moves are applied in list order, and each works on the arrangement its predecessor left, so
    // reordering the list can change the result.
    for (const LayoutMove& move : m_layout.moves)
        applyMove(move);
}

// The form's frames stand in box layouts: a move to an anchor's place puts the frame before the
// anchor, one below it after; heights and tops are the layouts' own business.
void frmSetupPastel::applyMove(const LayoutMove& move)
{
    auto* w = findChild<QWidget*>(move.control);
    if (!w)
        return;
    int from = 0;
    QBoxLayout* own = holderOf(w, from);
    switch (move.kind) {
    case LayoutMove::Kind::ToTopOf:
    case LayoutMove::Kind::BelowTopOf: {
        auto* anchor = findChild<QWidget*>(move.anchor);
        int at = 0;
        QBoxLayout* target = holderOf(anchor, at);
        // Checked before anything is taken out, so a move that cannot be completed leaves the
        // widget where it stands.
        if (!own || !target || anchor == w)
            return;
        own->removeWidget(w);
        // The anchor's position is looked up again after the removal, because taking the widget
        // out of the same layout shifts what follows it. With the widget at 1 and the anchor at 4,
        // the anchor drops to 3: ToTopOf then inserts at 3, just before it, and BelowTopOf at 4,
        // just after it.
        at = target->indexOf(anchor);
        if (w->parentWidget() != anchor->parentWidget())
            w->setParent(anchor->parentWidget());
        target->insertWidget(move.kind == LayoutMove::Kind::ToTopOf ? at : at + 1, w);
        break;
    }
    case LayoutMove::Kind::Down:
        // The gap goes in at the widget's own index, ahead of it, and so pushes down the widget
        // and whatever follows in that layout. Fifteen twips make one pixel at 96 dpi, so 300
        // twips give a gap of 20 pixels.
        if (own)
            own->insertSpacing(from, move.twips / 15);
        break;
    case LayoutMove::Kind::Top:
    case LayoutMove::Kind::Height:
        break;
    }
}

// Tries the full load if the posting settings were read, and falls back to the reduced one if it
// throws. Should that fail as well, v still carries the interface choice set at the start, and the
// window opens with its other fields at their defaults.
void frmSetupPastel::LoadSettings()
{
    bool full = m_postingLoaded && SetupFullLoad(m_openedWithPastel);
    PastelSetupValues v;
    v.interfaceYes = m_openedWithPastel;
    if (!reported([&] { v = LoadPastelSetup(m_kind, *m_posting, m_openedWithPastel, full); })) {
        // What could be read of the choice and the folders, so the link can still be switched.
        full = false;
        reported([&] { v = LoadPastelSetup(m_kind, *m_posting, m_openedWithPastel, false); });
    }
    // Must be set before the radio handlers below run, since radInterfacePastelYes_Click reads it
    // to decide whether the tabs may be enabled.
    m_fullyLoaded = full;
    m_loaded = v;
    showValues(v, Group::Main);
    // showValues blocks the signals of the path boxes, so their change handling is run by hand. It
    // has to precede the radio handlers: it enables Accept, and radInterfacePastelYes_Click may
    // then disable it again for a missing folder. In the reverse order Accept would stay enabled.
    for (int i = 0; i < 2; ++i)
        txtPastelPath_Change(i);
    if (m_openedWithPastel)
        radInterfacePastelYes_Click();
    else
        radInterfacePastelNo_Click();
    if (full) {
        chkUseBusinessCompany_Click();
        return;
    }
    showControls({u"lblPastelTaxCode"_s, u"cboTaxCode"_s, u"frameOwnedProperty"_s}, false);
    showBusinessCompanyFrame();
    // The No handler leaves the tabs alone when the window was not opened with Pastel, so they are
    // disabled here for that case too.
    setTabsEnabled(false);
}

void frmSetupPastel::ssTab1_Click(int /*previousTab*/)
{
    const int tab = ssTab1->Tab();
    m_pages->setCurrentIndex(tab);
    if (tab == Deposits && !m_depositsTabLoaded) {
        // The flag goes up before the load, so a load that fails is not repeated at each return to
        // the tab; Form_Unload resets it. btnAccept_Click also passes the flag to the save.
        m_depositsTabLoaded = true;
        LoadDepositTab();
    } else if (tab == POS && !m_posTabLoaded) {
        m_posTabLoaded = true;
        LoadPOSTab();
    }
}

// Starts from Values() so that the loader sees what the user has entered so far, and then shows
// the Deposits group alone, leaving edits on the other tabs untouched. The qb:: prefix is needed
// because this method hides the free function of the same name.
void frmSetupPastel::LoadDepositTab()
{
    PastelSetupValues v = Values();
    if (reported([&] { qb::LoadDepositTab(v, m_kind); }))
        showValues(v, Group::Deposits);
}

void frmSetupPastel::LoadPOSTab()
{
    PastelSetupValues v = Values();
    if (!reported([&] { qb::LoadPOSTab(v, m_kind, *m_posting); }))
        return;
    showValues(v, Group::POS);
    if (m_kind == SetupWindowKind::Pastel) {
        showControls({u"chkUseDefaultMultiStore"_s}, v.useDefaultMultiStoreShown);
        showControls({u"txtMultiStoreCode"_s, u"btnMultiStore"_s, u"lblMultiStoreDesc"_s, u"btnClearMultiStoreCode"_s},
                     v.storeCodeShown);
    }
}

void frmSetupPastel::Form_Unload()
{
    m_depositsTabLoaded = false;
    m_posTabLoaded = false;
}

// Each row ties a field, by member pointer, to its box, its description label and the group it is
// shown with. A new field of this kind needs just one row to be both shown and read back. The
// control names must match the objects' names letter for letter, as in txtCashPurchaseNun.
std::vector<frmSetupPastel::Binding> frmSetupPastel::bindings() const
{
    using V = PastelSetupValues;
    const auto arr = [this](const QString& base) { return element(base, 0); };
    std::vector<Binding> b{
        {&V::ownedPropRentalDebit, u"txtOwnedPropRentalDebit"_s, u"lblOwnedPropRentalDebitDesc"_s, Group::Main},
        {&V::ownedPropBussCredit, u"txtOwnedPropBussCredit"_s, u"lblOwnedPropBussCreditDesc"_s, Group::Main},
        {&V::ownedPropET, u"txtOwnedPropET"_s, u"lblOwnedPropETDesc"_s, Group::Main},
        {&V::incomeReceivedInAdvance, u"txtIncomeReceivedInAdvanceAccCode"_s, u"lblIncomeReceivedInAdvanceAccDesc"_s, Group::Main},
        {&V::interestReceived, u"txtInterestReceivedAccCode"_s, u"lblInterestReceivedAccDesc"_s, Group::Main},
        {&V::etMunicipalCosts, u"txtETMunicipalCosts"_s, u"lblETMunicipalCostsDesc"_s, Group::Main},
        {&V::etCustomerInterest, u"txtETCustomerInterest"_s, u"lblETCustomerInterestDesc"_s, Group::Main},
        {&V::etSplitIncome, u"txtETSplitIncome"_s, u"lblETSplitIncomeDesc"_s, Group::Main},
        {&V::etSupplierPayments, u"txtETSupplierPayments"_s, u"lblETSupplierPaymentsDesc"_s, Group::Main},
        {&V::landlordFees, u"txtLandLordFeesCode"_s, u"lblLandlordFeesDescription"_s, Group::Main},
        {&V::inventoryAdjustAcc, u"txtInventoryAdjustAcc"_s, u"lblInventoryAdjustAccDesc"_s, Group::Main},
        {&V::commissionIncomeAcc, u"txtCommissionIncomeAcc"_s, u"lblCommissionIncomeAccDesc"_s, Group::Main},
        {&V::commissionControlAcc, u"txtCommissionControlAcc"_s, u"lblCommissionControlAccDesc"_s, Group::Main},
        {&V::etCommissionTransfer, u"txtETCommissionTransfer"_s, u"lblETCommissionTransferDesc"_s, Group::Main},
        {&V::refundableChargesAcc, arr(u"txtRefundableCharges"_s), arr(u"lblRefundableChargesAccDesc"_s), Group::Main},
        {&V::etRefundableCharges, arr(u"txtETRefundableCharges"_s), arr(u"lblETRefundableCharges"_s), Group::Main},
        {&V::depControl, u"txtDepControl"_s, u"lblDepContrAccDesc"_s, Group::Deposits},
        {&V::depForfeit, u"txtDepForfeit"_s, u"lblDepForIncAccDesc"_s, Group::Deposits},
        {&V::depDue, u"txtDepDue"_s, u"lblDepDueAccDesc"_s, Group::Deposits},
        {&V::depInterest, u"txtDepInterest"_s, u"lblDepInterestAccDesc"_s, Group::Deposits},
        {&V::etDepReceived, u"txtETDepReceived"_s, u"lblETDepReceived"_s, Group::Deposits},
        {&V::etDepRefund, u"txtETDepRefund"_s, u"lblETDepRefund"_s, Group::Deposits},
        {&V::etDepApplied, u"txtETDepApplied"_s, u"lblETDepApplied"_s, Group::Deposits},
        {&V::etDepInterest, u"txtETDepInterest"_s, u"lblETDepInterest"_s, Group::Deposits},
        {&V::forfeitItem, u"txtForfeitItem"_s, u"lblForfeitItemDesc"_s, Group::Deposits},
        {&V::cashSales, u"txtCashSalesNum"_s, u"lblCashSalesDesc"_s, Group::POS},
        {&V::cashPurchase, u"txtCashPurchaseNun"_s, u"lblCashPurchaseDesc"_s, Group::POS},
        {&V::cashOnHand, u"txtCashOnHandNum"_s, u"lblCashOnHandDesc"_s, Group::POS},
        {&V::discountAcc, u"txtDiscountAcc"_s, u"lblDiscAccDesc"_s, Group::POS},
        {&V::shortOverAcc, u"txtShortOverAcc"_s, u"lblShortOverDesc"_s, Group::POS},
        {&V::etAccountPayments, u"txtETAccountPaymentsNum"_s, u"lblETAccountPaymentsDesc"_s, Group::POS},
        {&V::etAccountRealloPayments, u"txtETAccountRealloPaymentsNum"_s, u"lblETAccountRealloPaymentsDesc"_s, Group::POS},
        {&V::etAccountShortOver, u"txtETAccountShortOverNum"_s, u"lblETAccountShortOverDesc"_s, Group::POS},
        {&V::etAccountNegReceipts, u"txtETAccountNegReceiptsNum"_s, u"lblETAccountNegReceiptsDesc"_s, Group::POS},
        {&V::etCBAccountPayments, u"txtETCBAccountPaymentsNum"_s, u"lblETCBAccountPaymentsDesc"_s, Group::POS},
        {&V::ccPOS, u"txtCCPOSNum"_s, u"lblCCPOSDesc"_s, Group::POS},
        {&V::ccRest, u"txtCCRestNum"_s, u"lblCCRestDesc"_s, Group::POS},
        {&V::ccBar, u"txtCCBarNum"_s, u"lblCCBarDesc"_s, Group::POS},
        {&V::multiStoreCode, u"txtMultiStoreCode"_s, u"lblMultiStoreDesc"_s, Group::POS},
    };
    return b;
}

// Writes one group's fields to the widgets. Blocking a box's signals keeps the handlers from
// wireDescriptions from looking up a description and overwriting the label that comes with the
// value.
void frmSetupPastel::showValues(const PastelSetupValues& v, Group group)
{
    // The values carry their descriptions already; the boxes' change handling is for typing.
    for (const Binding& b : bindings()) {
        if (b.group != group)
            continue;
        const CodeBox& value = v.*(b.member);
        if (TextBox* t = box(b.box)) {
            const QSignalBlocker quiet(t);
            t->setText(value.text);
        }
        setLabel(b.label, value.label);
    }
    const auto tick = [this](const char* name, bool on) {
        if (auto* c = control<QCheckBox>(QString::fromLatin1(name)))
            c->setChecked(on);
    };
    switch (group) {
    case Group::Main: {
        selectOption({control<QRadioButton>(u"radInterfacePastelYes"_s), control<QRadioButton>(u"radInterfacePastelNo"_s)},
                     v.interfaceYes ? 0 : 1);
        for (int i = 0; i < 2; ++i) {
            TextBox* t = box(u"txtPastelPath("_s + QString::number(i) + u')');
            const QSignalBlocker quiet(t);
            t->setText(v.pastelPath[static_cast<std::size_t>(i)]);
        }
        tick("chkUseBusinessCompany", v.useBusinessCompany);
        fillList(control<QComboBox>(u"cboTaxCode"_s), v.taxCodes, v.taxCodeIndex);
        fillList(control<QComboBox>(u"cboCustomerInvoiceDate"_s), v.customerDateMethods, v.custInvDateIndex);
        fillList(control<QComboBox>(u"cboSupplierInvoiceDate"_s), v.supplierDateMethods, v.suppInvDateIndex);
        fillList(control<QComboBox>(u"cboCommissionInvoiceDate"_s), v.commissionDateMethods, v.commissionInvDateIndex);
        fillList(control<QComboBox>(u"cboChargesUpdateMethod"_s), v.chargesDateMethods, v.chargesUpdateIndex);
        fillList(control<QComboBox>(u"cboCustInvOrderNum"_s), v.orderNumChoices, v.custInvOrderNumIndex);
        tick("chkUpdateCustomerInvoiceOnDeparture", v.updateInvoiceOnDeparture);
        tick("chkUseItemUDFAsInvoiceAddress", v.useItemUDFAsInvoiceAddress);
        tick("chkUsePastelTaxRefNo", v.usePastelTaxRefNo);
        tick("chkRemarks", v.removeRemarks);
        // The purchase order wins if both flags are set, and neither flag leaves both buttons
        // unselected.
        selectOption({control<QRadioButton>(u"radDocType(0)"_s), control<QRadioButton>(u"radDocType(1)"_s)},
                     v.docTypePurchaseOrder ? 0 : v.docTypeSupplierInvoice ? 1 : -1);
        setBox(u"txtExportPath"_s, v.exportPath);
        int tax = -1;
        // Three flags become one option, and the first that is set wins: {false, true, true}
        // selects option 1. With none set, tax stays -1 and the frame is cleared.
        for (std::size_t i = 0; i < v.taxOnCommission.size(); ++i)
            if (v.taxOnCommission[i] && tax < 0)
                tax = static_cast<int>(i);
        selectOption(taxOnCommissionOptions(), tax);
        selectOption(costCodeOptions(), v.costCodeOption);
        tick("chkCostCode", v.salesRepCode);
        break;
    }
    case Group::Deposits:
        setBox(u"txtDepForfeitPerc"_s, v.depForfeitPerc);
        break;
    case Group::POS: {
        // QSignalBlocker accepts a null pointer, so this line also holds where the window has no
        // such tick box.
        const QSignalBlocker quietStore(control<QCheckBox>(u"chkMultiStore"_s));
        tick("chkMultiStore", v.multiStore);
        if (auto* c = control<QCheckBox>(u"chkUseDefaultMultiStore"_s)) {
            const QSignalBlocker quiet(c);
            c->setChecked(v.useDefaultMultiStore);
        }
        tick("chkBOM", v.bom);
        tick("chkUseCBAccPayments", v.useCBAccPayments);
        break;
    }
    }
}

// A button that is not found stays in the list as null, which keeps the later ones at their own
// option numbers.
std::vector<QRadioButton*> frmSetupPastel::taxOnCommissionOptions() const
{
    std::vector<QRadioButton*> options;
    for (int i = 0; i < 3; ++i)
        options.push_back(control<QRadioButton>(u"radTaxOnCommission("_s + QString::number(i) + u')'));
    return options;
}

std::vector<QRadioButton*> frmSetupPastel::costCodeOptions() const
{
    return {control<QRadioButton>(u"optDisableCost"_s), control<QRadioButton>(u"optPerDoc"_s),
            control<QRadioButton>(u"optPerLine"_s)};
}

// Overwrites v with what the widgets hold, whatever tab they are on. A bound box or label that
// does not exist leaves its field as it came in, whereas a missing tick box reads as false and a
// missing list as -1.
void frmSetupPastel::readValues(PastelSetupValues& v) const
{
    for (const Binding& b : bindings()) {
        CodeBox& value = v.*(b.member);
        if (const TextBox* t = box(b.box))
            value.text = t->text();
        if (const QLabel* l = label(b.label))
            value.label = l->text();
    }
    const auto ticked = [this](const char* name) {
        const auto* c = control<QCheckBox>(QString::fromLatin1(name));
        return c && c->isChecked();
    };
    const auto index = [this](const char* name) {
        const auto* c = control<QComboBox>(QString::fromLatin1(name));
        return c ? c->currentIndex() : -1;
    };
    v.interfaceYes = control<QRadioButton>(u"radInterfacePastelYes"_s)->isChecked();
    for (int i = 0; i < 2; ++i)
        v.pastelPath[static_cast<std::size_t>(i)] = box(u"txtPastelPath("_s + QString::number(i) + u')')->text();
    v.useBusinessCompany = ticked("chkUseBusinessCompany");
    v.taxCodes.clear();
    const auto* tax = control<QComboBox>(u"cboTaxCode"_s);
    for (int i = 0; i < tax->count(); ++i)
        v.taxCodes << tax->itemText(i);
    v.taxCodeIndex = tax->currentIndex();
    v.custInvDateIndex = index("cboCustomerInvoiceDate");
    v.suppInvDateIndex = index("cboSupplierInvoiceDate");
    v.commissionInvDateIndex = index("cboCommissionInvoiceDate");
    v.chargesUpdateIndex = index("cboChargesUpdateMethod");
    v.custInvOrderNumIndex = index("cboCustInvOrderNum");
    v.updateInvoiceOnDeparture = ticked("chkUpdateCustomerInvoiceOnDeparture");
    v.useItemUDFAsInvoiceAddress = ticked("chkUseItemUDFAsInvoiceAddress");
    v.usePastelTaxRefNo = ticked("chkUsePastelTaxRefNo");
    v.removeRemarks = ticked("chkRemarks");
    v.docTypePurchaseOrder = control<QRadioButton>(u"radDocType(0)"_s)->isChecked();
    v.docTypeSupplierInvoice = control<QRadioButton>(u"radDocType(1)"_s)->isChecked();
    if (const TextBox* t = box(u"txtExportPath"_s))
        v.exportPath = t->text();
    const int taxOption = selectedOption(taxOnCommissionOptions());
    // At most one flag comes out true: option 1 gives {false, true, false}, and no selection gives
    // three false.
    v.taxOnCommission = {taxOption == 0, taxOption == 1, taxOption == 2};
    v.costCodeOption = selectedOption(costCodeOptions());
    v.salesRepCode = ticked("chkCostCode");
    v.depForfeitPerc = box(u"txtDepForfeitPerc"_s)->text();
    v.multiStore = ticked("chkMultiStore");
    v.useDefaultMultiStore = ticked("chkUseDefaultMultiStore");
    v.bom = ticked("chkBOM");
    v.useCBAccPayments = ticked("chkUseCBAccPayments");
}

// Fields without a widget, such as the lists of date methods, keep their loaded values because the
// copy starts from m_loaded. The boxes of a tab not yet displayed are read as they stand, which is
// why the save is also told which tabs were loaded.
PastelSetupValues frmSetupPastel::Values() const
{
    PastelSetupValues v = m_loaded;
    readValues(v);
    return v;
}

} // namespace qb
