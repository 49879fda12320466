/*
 * Lets the user complete an item or a charge and create it as a Xero inventory item. A
 * setImportObj overload copies the record into m_record and fills the window. The Sell, Purchase
 * and Track Inventory boxes then decide which groups can be edited, tracking forcing the other two
 * on. Accept gathers the entries, checks them, creates the item in Xero and only then stores the
 * code on the own record. The rules for checks, tax lists and the target field are free functions
 * in qb, called with a qualified name where a member shares it.
 */
#include "accounting/windows/frmImportInvXero.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/ItemWindowRules.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// The high bit marks a system colour index instead of a BGR value. It also puts the number beyond
// the positive range of int32_t, hence the cast.
constexpr std::int32_t Colour3DLight = static_cast<std::int32_t>(0x80000016u);
constexpr std::int32_t ColourInfoBack = static_cast<std::int32_t>(0x80000018u);
constexpr std::int32_t SellOn = 0xFFFFC0;       // RGB(192, 255, 255) as BGR
constexpr std::int32_t PurchaseOn = 0xFFC0C0;   // RGB(192, 192, 255) as BGR

// Makes a boxed note whose background can be coloured; paint relies on the automatic fill set
// here.
QLabel* note(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = codedialog::label(parent, name, text);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setMargin(3);
    return l;
}

QLabel* accountName(QWidget* parent, const char* name)
{
    QLabel* l = codedialog::label(parent, name, QString());
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(200);
    return l;
}

// Changes only the window colour in a copy of the label's palette, so its other colours stay as
// they were.
void paint(QLabel* label, std::int32_t colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    label->setPalette(p);
}

// Two decimals in each case, so 12.5 becomes "12.50" and matches the "0.00" of an empty price box.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

QGroupBox* frame(QWidget* parent, const char* name)
{
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// A sales or purchase frame's rows: the price, the account with its search and name, the tax
// rate and the description, in that order.
void optionsGrid(QGroupBox* frame, const std::array<QWidget*, 10>& w)
{
    // Places the widgets by position in the array, so the callers must keep the order. Elements 2
    // to 5 share the account row, while the tax list and the description span the three columns
    // that the code, button and name take up above them.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(w[0], 0, 0);
    grid->addWidget(w[1], 0, 1);
    grid->addWidget(w[2], 1, 0);
    grid->addWidget(w[3], 1, 1);
    grid->addWidget(w[4], 1, 2);
    grid->addWidget(w[5], 1, 3);
    grid->addWidget(w[6], 2, 0);
    grid->addWidget(w[7], 2, 1, 1, 3);
    grid->addWidget(w[8], 3, 0);
    grid->addWidget(w[9], 3, 1, 1, 3);
    grid->setColumnStretch(3, 1);
}

} // namespace

// Builds the three option groups, wires the handlers and ends with the starting state. The window
// is usable only after setImportObj, since Accept writes back to the record given there.
frmImportInvXero::frmImportInvXero(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmImportInvXero"_s);
    setWindowTitle(u"Import Xero Inventory Item"_s);
    setWindowIcon(MainWindowIcon());

    fraInvCode = frame(this, "fraInvCode");
    lblCode = label(fraInvCode, "lblCode", u"Code"_s);
    txtInvCode = textBox(fraInvCode, "txtInvCode", 15);
    lblDescription = label(fraInvCode, "lblDescription", u"Description"_s);
    txtInvDescription = textBox(fraInvCode, "txtInvDescription", 40);
    auto* head = new QGridLayout(fraInvCode);
    head->addWidget(lblCode, 0, 0);
    head->addWidget(txtInvCode, 0, 1);
    head->addWidget(lblDescription, 1, 0);
    head->addWidget(txtInvDescription, 1, 1, 1, 2);
    head->setColumnStretch(2, 1);

    // Makes a price box that selects its text on entry and refuses to be left while
    // ValidateAmountBox rejects the amount; cancel is the opposite of that result.
    const auto priceBox = [](QWidget* owner, const char* name) {
        TextBox* box = textBox(owner, name);
        box->setAlignment(Qt::AlignRight);
        box->setText(u"0.00"_s);
        box->onGotFocus = [box] { SelectAllText(*box); };
        box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
        return box;
    };
    // Read-only, so an account code can come from the search list alone and agrees with the name
    // shown beside it.
    const auto codeBox = [](QWidget* owner, const char* name) {
        TextBox* box = textBox(owner, name);
        box->setReadOnly(true);
        return box;
    };
    const auto search = [](QWidget* owner, const char* name) {
        QPushButton* b = button(owner, name, QString());
        b->setIcon(Picture(u"Search"_s));
        b->setAutoDefault(false);
        return b;
    };

    chkSell = check(this, "chkSell", u"Sell"_s);
    lblSellNote = note(this, "lblSellNote", u"Add item to invoices, quotes and other sales transactions."_s);
    fraSalesOptions = frame(this, "fraSalesOptions");
    lblSalePrice = label(fraSalesOptions, "lblSalePrice", u"Sale Price"_s);
    txtSalePrice = priceBox(fraSalesOptions, "txtSalePrice");
    lblSalesAccount = label(fraSalesOptions, "lblSalesAccount", u"Sales Account"_s);
    txtSalesAccountCode = codeBox(fraSalesOptions, "txtSalesAccountCode");
    btnSearchSalesAccount = search(fraSalesOptions, "btnSearchSalesAccount");
    lblSalesAccountDesc = accountName(fraSalesOptions, "lblSalesAccountDesc");
    lblSalesTaxRate = label(fraSalesOptions, "lblSalesTaxRate", u"Tax Rate"_s);
    cboSalesTaxRate = dropDown(fraSalesOptions, "cboSalesTaxRate", {});
    lblSalesDesc = label(fraSalesOptions, "lblSalesDesc", u"Sales Description"_s);
    txtSalesDesc = textBox(fraSalesOptions, "txtSalesDesc");
    optionsGrid(fraSalesOptions, {lblSalePrice, txtSalePrice, lblSalesAccount, txtSalesAccountCode, btnSearchSalesAccount,
                                  lblSalesAccountDesc, lblSalesTaxRate, cboSalesTaxRate, lblSalesDesc, txtSalesDesc});

    chkPurchase = check(this, "chkPurchase", u"Purchase"_s);
    lblPurchaseNote =
        note(this, "lblPurchaseNote", u"Add item to bills, purchase orders and other purchase transactions."_s);
    fraPurchaseOptions = frame(this, "fraPurchaseOptions");
    lblCostPrice = label(fraPurchaseOptions, "lblCostPrice", u"Cost Price"_s);
    txtCostPrice = priceBox(fraPurchaseOptions, "txtCostPrice");
    lblCostOfGoodsSoldAccount = label(fraPurchaseOptions, "lblCostOfGoodsSoldAccount", u"Purchase Account"_s);
    txtCostOfGoodsSoldAccCode = codeBox(fraPurchaseOptions, "txtCostOfGoodsSoldAccCode");
    btnSearchCostOfGoodsSoldAcc = search(fraPurchaseOptions, "btnSearchCostOfGoodsSoldAcc");
    lblCostOfGoodsSoldAccDesc = accountName(fraPurchaseOptions, "lblCostOfGoodsSoldAccDesc");
    lblPurchaseTaxRate = label(fraPurchaseOptions, "lblPurchaseTaxRate", u"Tax Rate"_s);
    cboPurchaseTaxRate = dropDown(fraPurchaseOptions, "cboPurchaseTaxRate", {});
    lblPurchaseDesc = label(fraPurchaseOptions, "lblPurchaseDesc", u"Purchase Description"_s);
    txtPurchaseDesc = textBox(fraPurchaseOptions, "txtPurchaseDesc");
    optionsGrid(fraPurchaseOptions,
                {lblCostPrice, txtCostPrice, lblCostOfGoodsSoldAccount, txtCostOfGoodsSoldAccCode, btnSearchCostOfGoodsSoldAcc,
                 lblCostOfGoodsSoldAccDesc, lblPurchaseTaxRate, cboPurchaseTaxRate, lblPurchaseDesc, txtPurchaseDesc});

    chkTrackInventory = check(this, "chkTrackInventory", u"Track Inventory Item"_s);
    lblTrackInventoryNote = note(this, "lblTrackInventoryNote", u"Track the quantity and value of stock on hand."_s);
    fraInvAssetAccount = frame(this, "fraInvAssetAccount");
    lblInvAssetAccount = label(fraInvAssetAccount, "lblInvAssetAccount", u"Inventory Asset Account"_s);
    txtInvAssetAccountCode = codeBox(fraInvAssetAccount, "txtInvAssetAccountCode");
    btnSearchInvAssetAccount = search(fraInvAssetAccount, "btnSearchInvAssetAccount");
    lblInvAssetAccountDesc = accountName(fraInvAssetAccount, "lblInvAssetAccountDesc");
    auto* asset = new QGridLayout(fraInvAssetAccount);
    asset->addWidget(lblInvAssetAccount, 0, 0);
    asset->addWidget(txtInvAssetAccountCode, 0, 1);
    asset->addWidget(btnSearchInvAssetAccount, 0, 2);
    asset->addWidget(lblInvAssetAccountDesc, 0, 3);
    asset->setColumnStretch(3, 1);

    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // The account boxes share one label column width, so the boxes line up across the frames.
    for (QLabel* l : {lblSalePrice, lblSalesAccount, lblSalesTaxRate, lblSalesDesc, lblCostPrice,
                      lblCostOfGoodsSoldAccount, lblPurchaseTaxRate, lblPurchaseDesc, lblInvAssetAccount})
        l->setMinimumWidth(190);
    // Puts a box and its note in one row. The common minimum width of the boxes makes the three
    // notes start at the same place.
    const auto option = [](QCheckBox* box, QLabel* text) {
        auto* row = new QHBoxLayout;
        box->setMinimumWidth(160);
        row->addWidget(box);
        row->addWidget(text, 1);
        return row;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraInvCode);
    layout->addLayout(option(chkSell, lblSellNote));
    layout->addWidget(fraSalesOptions);
    layout->addLayout(option(chkPurchase, lblPurchaseNote));
    layout->addWidget(fraPurchaseOptions);
    layout->addLayout(option(chkTrackInventory, lblTrackInventoryNote));
    layout->addWidget(fraInvAssetAccount);
    layout->addStretch();
    layout->addLayout(buttons);

    // Only the code and the description are reached with Tab.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSalePrice, txtSalesAccountCode, txtSalesDesc, txtCostPrice,
                                                      txtCostOfGoodsSoldAccCode, txtPurchaseDesc,
                                                      txtInvAssetAccountCode, cboSalesTaxRate, cboPurchaseTaxRate})
        w->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(txtInvCode, txtInvDescription);
    txtInvCode->onGotFocus = [this] { SelectAllText(*txtInvCode); };
    txtInvDescription->onGotFocus = [this] { SelectAllText(*txtInvDescription); };
    // The key is passed by reference, so assigning the filter's result changes what the box
    // receives.
    txtInvCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };

    connect(chkSell, &QCheckBox::clicked, this, [this] { chkSell_Click(); });
    connect(chkPurchase, &QCheckBox::clicked, this, [this] { chkPurchase_Click(); });
    connect(chkTrackInventory, &QCheckBox::clicked, this, [this] { chkTrackInventory_Click(); });
    connect(btnSearchSalesAccount, &QPushButton::clicked, this, [this] { btnSearchSalesAccount_Click(); });
    connect(btnSearchCostOfGoodsSoldAcc, &QPushButton::clicked, this, [this] { btnSearchCostOfGoodsSoldAcc_Click(); });
    connect(btnSearchInvAssetAccount, &QPushButton::clicked, this, [this] { btnSearchInvAssetAccount_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Escape is the dialog's own reject: the window hides and nothing is written, as with Cancel.

    // Load: the groups start off; Sell and Purchase checked and fixed until a record comes.
    cboSalesTaxRate->setEnabled(false);
    // The two tax lists show the record's rates and are not for editing. The Enable methods leave
    // them out, and a widget disabled by itself stays so when its frame is enabled again.
    cboPurchaseTaxRate->setEnabled(false);
    EnableSalesGroup(false);
    EnablePurchaseGroup(false);
    EnableAssetAccountGroup(false);
    // Going through setBox runs the click handler as well, so ticking the box also switches its
    // group on after the calls above switched it off.
    setBox(chkSell, true);
    chkSell->setEnabled(false);
    setBox(chkPurchase, true);
    chkPurchase->setEnabled(false);
    SetFirstSize(*this);
}

// Ticks or clears a box from code with the same effect as a click. Qt sends no clicked signal for
// setChecked, so the handler is called here. If the box is already in the wanted state nothing
// runs, so a caller that needs the group reset must do that itself.
void frmImportInvXero::setBox(QCheckBox* box, bool on)
{
    if (box->isChecked() == on)
        return;
    box->setChecked(on);
    if (box == chkSell)
        chkSell_Click();
    else if (box == chkPurchase)
        chkPurchase_Click();
    else
        chkTrackInventory_Click();
}

// Switches the sales widgets together and colours the note to match. It touches neither the box
// nor the texts.
void frmImportInvXero::EnableSalesGroup(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{fraSalesOptions, lblSalePrice, txtSalePrice, lblSalesAccount,
                                                      txtSalesAccountCode, btnSearchSalesAccount, lblSalesTaxRate,
                                                      lblSalesDesc, txtSalesDesc})
        w->setEnabled(on);
    paint(lblSellNote, on ? SellOn : Colour3DLight);
}

void frmImportInvXero::EnablePurchaseGroup(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{fraPurchaseOptions, lblCostPrice, txtCostPrice,
                                                      lblCostOfGoodsSoldAccount, txtCostOfGoodsSoldAccCode,
                                                      btnSearchCostOfGoodsSoldAcc, lblPurchaseTaxRate,
                                                      lblPurchaseDesc, txtPurchaseDesc})
        w->setEnabled(on);
    paint(lblPurchaseNote, on ? PurchaseOn : Colour3DLight);
}

// The asset group follows the tracking box alone, and its note turns grey when off like the other
// two.
void frmImportInvXero::EnableAssetAccountGroup(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{fraInvAssetAccount, lblInvAssetAccount, txtInvAssetAccountCode,
                                                      btnSearchInvAssetAccount})
        w->setEnabled(on);
    paint(lblTrackInventoryNote, on ? ColourInfoBack : Colour3DLight);
}

// Returns the price to "0.00" rather than to nothing, so the box still holds an amount. The tax
// list keeps its entry, which belongs to the record.
void frmImportInvXero::ClearSalesFields()
{
    txtSalePrice->setText(u"0.00"_s);
    txtSalesAccountCode->clear();
    lblSalesAccountDesc->clear();
    txtSalesDesc->clear();
}

void frmImportInvXero::ClearPurchaseFields()
{
    txtCostPrice->setText(u"0.00"_s);
    txtCostOfGoodsSoldAccCode->clear();
    lblCostOfGoodsSoldAccDesc->clear();
    txtPurchaseDesc->clear();
}

void frmImportInvXero::ClearAssetAccount()
{
    txtInvAssetAccountCode->clear();
    lblInvAssetAccountDesc->clear();
}

// Clears the fields on ticking as well as on clearing the box, so entries from before never come
// back with the group.
void frmImportInvXero::chkSell_Click()
{
    EnableSalesGroup(chkSell->isChecked());
    ClearSalesFields();
}

void frmImportInvXero::chkPurchase_Click()
{
    EnablePurchaseGroup(chkPurchase->isChecked());
    ClearPurchaseFields();
}

// Tracked stock needs both a purchase and a sales side, so ticking fixes both boxes on. Clearing
// it returns to the rules of the record: an item gets its Purchase box from SubhireItem and both
// boxes stay locked, while a charge gets both boxes back for the user to change.
void frmImportInvXero::chkTrackInventory_Click()
{
    const bool tracked = chkTrackInventory->isChecked();
    EnableAssetAccountGroup(tracked);
    ClearAssetAccount();
    if (tracked) {
        chkPurchase->setEnabled(false);
        // When Purchase was already ticked, setBox returns early and no handler runs. The group is
        // therefore enabled and cleared again below; the sales side is handled the same way.
        setBox(chkPurchase, true);
        lblCostOfGoodsSoldAccount->setText(u"Cost Of Goods Sold Account"_s);
        EnablePurchaseGroup(true);
        ClearPurchaseFields();
        chkSell->setEnabled(false);
        setBox(chkSell, true);
        EnableSalesGroup(true);
        ClearSalesFields();
        return;
    }
    // The same account box serves both cases, and only its caption tells a purchase account from a
    // cost of goods sold account.
    lblCostOfGoodsSoldAccount->setText(u"Purchase Account"_s);
    if (IsItemRecord()) {
        setBox(chkPurchase, m_record.SubhireItem);
        EnablePurchaseGroup(m_record.SubhireItem);
        ClearPurchaseFields();
        chkPurchase->setEnabled(false);
        chkSell->setEnabled(false);
        return;
    }
    // The boxes are still ticked from the tracked state, so the groups are switched on without
    // looking at them.
    chkPurchase->setEnabled(true);
    EnablePurchaseGroup(true);
    ClearPurchaseFields();
    chkSell->setEnabled(true);
    EnableSalesGroup(true);
    ClearSalesFields();
}

// Takes a hire item as the record to send. The pointer is kept but not owned, so the item must
// live until the window is done. The charge pointer is cleared, so exactly one of the two is set
// and the write-back has one target.
void frmImportInvXero::setImportObj(clsItem& item)
{
    m_item = &item;
    m_charge = nullptr;
    // Starts from a fresh record, so no value of an earlier item or charge remains.
    m_record = XeroImportRecord{};
    m_record.IsItemRecord = true;
    m_record.Code = item.Code();
    m_record.Description = item.Description();
    m_record.SalePrice = item.Price(0);
    m_record.SubhireItem = item.SubhireItem();
    m_record.TaxCode = item.TaxCode();
    m_record.SuppTaxCode = item.SuppTaxCode();
    m_record.AllowTax = item.AllowTax();
    FillFromImportObj();
}

// Takes a charge instead, under the same rule on lifetime. The price is the rate including tax,
// and the item flag and SubhireItem keep the record's defaults.
void frmImportInvXero::setImportObj(clsRate& charge)
{
    m_charge = &charge;
    m_item = nullptr;
    m_record = XeroImportRecord{};
    m_record.Code = charge.Code();
    m_record.Description = charge.Description();
    m_record.SalePrice = charge.RateIncl();
    m_record.TaxCode = charge.TaxCode();
    m_record.SuppTaxCode = charge.SuppTaxCode();
    m_record.AllowTax = charge.AllowTax();
    FillFromImportObj();
}

// Shows m_record in the window. Both overloads call it last, when the record is complete, as the
// tax lists and the looked-up rates are worked out from it.
void frmImportInvXero::FillFromImportObj()
{
    txtInvCode->setText(m_record.Code);
    txtInvDescription->setText(m_record.Description);
    FillTaxRateLists();
    ResolveXeroTaxRates();
    txtSalePrice->setText(money(m_record.SalePrice));
    // For an item the Purchase box is set from the record and not opened to the user: an item with
    // SubhireItem false ends with the box clear and the group off.
    if (IsItemRecord()) {
        setBox(chkPurchase, m_record.SubhireItem);
        EnablePurchaseGroup(m_record.SubhireItem);
        ClearPurchaseFields();
        return;
    }
    chkPurchase->setEnabled(true);
    // The box may be ticked already, in which case setBox does nothing; the two calls below bring
    // the group to the same state either way.
    setBox(chkPurchase, true);
    EnablePurchaseGroup(true);
    ClearPurchaseFields();
    chkSell->setEnabled(true);
}

void frmImportInvXero::FillTaxRateLists()
{
    // Without parameters tax counts as not allowed, and p is tested before use.
    const clsParameters* p = Parameters().get();
    const XeroTaxRateLists lists = qb::FillTaxRateLists(m_record, p && p->TaxAllow());
    cboPurchaseTaxRate->clear();
    cboSalesTaxRate->clear();
    // Both lists get the same entries; only the chosen index differs between sales and purchase.
    cboPurchaseTaxRate->addItems(lists.Entries);
    cboSalesTaxRate->addItems(lists.Entries);
    cboSalesTaxRate->setCurrentIndex(lists.SalesIndex);
    cboPurchaseTaxRate->setCurrentIndex(lists.PurchaseIndex);
}

// Looks up the Xero rates that the checks of Accept compare with. Both are emptied first, so a
// code of 0 or a failed lookup leaves no rate of an earlier record.
void frmImportInvXero::ResolveXeroTaxRates()
{
    SalesXeroTaxRate.reset();
    PurchaseXeroTaxRate.reset();
    const std::int32_t sales = m_record.TaxCode;
    const std::int32_t supplier = XeroSupplierTaxCode(m_record);
    try {
        // Code 0 means no lookup. If both codes are 3, one lookup serves both; with 3 and 4 there
        // are two, and if the second fails the sales rate is still kept.
        if (sales != 0)
            SalesXeroTaxRate = LookUpXeroTaxRate(static_cast<std::int16_t>(sales));
        if (supplier != 0)
            PurchaseXeroTaxRate =
                supplier == sales ? SalesXeroTaxRate : LookUpXeroTaxRate(static_cast<std::int16_t>(supplier));
    } catch (const std::exception& e) {
        // Without the rates the checks of Accept pass over them; the window goes on.
        codedialog::reportError(e);
    }
}

// Takes a snapshot of the window as it stands. Prices go along as typed text and the tax rates as
// the text shown in the lists. Validation and creation each ask for their own snapshot.
XeroItemEntries frmImportInvXero::entries() const
{
    XeroItemEntries e;
    e.InvCode = txtInvCode->text();
    e.InvDescription = txtInvDescription->text();
    e.Sell = chkSell->isChecked();
    e.Purchase = chkPurchase->isChecked();
    e.TrackInventory = chkTrackInventory->isChecked();
    e.InvAssetAccountCode = txtInvAssetAccountCode->text();
    e.CostPrice = txtCostPrice->text();
    e.CostOfGoodsSoldAccCode = txtCostOfGoodsSoldAccCode->text();
    e.PurchaseTaxRate = cboPurchaseTaxRate->currentText();
    e.PurchaseDesc = txtPurchaseDesc->text();
    e.SalePrice = txtSalePrice->text();
    e.SalesAccountCode = txtSalesAccountCode->text();
    e.SalesTaxRate = cboSalesTaxRate->currentText();
    e.SalesDesc = txtSalesDesc->text();
    return e;
}

// Opens the selection list modally and copies the chosen code and name into the given pair of
// controls. The type filter is passed on only when applyFilter is true. An error is reported, and
// if it comes before the list closes, the earlier choice stays.
void frmImportInvXero::pickAccount(TextBox* code, QLabel* name, bool applyFilter, std::int32_t typeFilter,
                                   const QString& kind)
{
    try {
        frmSelectAgent list(this);
        if (applyFilter) {
            list.XeroGLApplyFilter = true;
            list.XeroGLTypeFilter = typeFilter;
        }
        list.ItemType = kind;
        list.ShowModal();
        // Closing the list without a choice takes back an earlier one.
        code->setText(list.Code.isEmpty() ? QString() : list.Code);
        // Code and name are written together from the same test, so a name never stays behind
        // without its code.
        name->setText(list.Code.isEmpty() ? QString() : list.Description);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

void frmImportInvXero::btnSearchSalesAccount_Click()
{
    // Sales and purchase accounts come from the same kind of list and differ in the type filter
    // passed.
    pickAccount(txtSalesAccountCode, lblSalesAccountDesc, true, 15, u"XeroGLAccounts"_s);
}

void frmImportInvXero::btnSearchCostOfGoodsSoldAcc_Click()
{
    pickAccount(txtCostOfGoodsSoldAccCode, lblCostOfGoodsSoldAccDesc, true, 5, u"XeroGLAccounts"_s);
}

void frmImportInvXero::btnSearchInvAssetAccount_Click()
{
    // Asset accounts have a list kind of their own. No filter is applied, so the 0 is not used.
    pickAccount(txtInvAssetAccountCode, lblInvAssetAccountDesc, false, 0, u"XeroGLInventoryAccounts"_s);
}

// Runs the checks on the present entries and shows each message found. True comes back only when
// there was none.
bool frmImportInvXero::ValidateXeroItem()
{
    std::vector<XeroItemMessage> shown;
    try {
        // The lookup for an existing code is passed in as a function, so the checks call Xero only
        // if they get that far; an error from it lands in the catch below.
        shown = qb::ValidateXeroItem(entries(), SalesXeroTaxRate, PurchaseXeroTaxRate,
                                     [](const QString& code) { return XeroItemCodeExists(code); });
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        // If the checks could not be finished the entries count as not valid, so Accept stops and
        // the window stays open.
        return false;
    }
    for (const XeroItemMessage& m : shown)
        ui::prompts().msgBox(m.Text, m.Icon, Title);
    return shown.empty();
}

// Stores the code, as the user left it in the box, on the own record and saves that. An item has
// two possible fields, chosen from m_record, while a charge has one. With neither pointer set
// nothing is written.
void frmImportInvXero::WriteBackXeroCode()
{
    const QString code = txtInvCode->text();
    if (m_item) {
        if (qb::WriteBackXeroCode(m_record) == XeroCodeField::PasRentalIncomeTrust)
            m_item->setPasRentalIncomeTrust(code);
        else
            m_item->setPastelCode(code);
        m_item->Save(QString());
    } else if (m_charge) {
        m_charge->setPastelCode(code);
        m_charge->Save(QString());
    }
}

// Goes through checking, creating and writing back in that order, each step only after the one
// before it succeeded. On any failure the window stays open with the entries in place.
void frmImportInvXero::btnAccept_Click()
{
    if (!ValidateXeroItem())
        return;
    // As in the tax lists, missing parameters count as tax not allowed.
    const clsParameters* p = Parameters().get();
    try {
        CreateXeroInventoryItem(entries(), m_record.AllowTax, p && p->TaxAllow());
    } catch (const std::exception& e) {
        // Nothing is written back unless the item was saved.
        codedialog::reportError(e);
        return;
    }
    // Kept apart from the creation, because an error here comes after the item has been created in
    // Xero.
    try {
        WriteBackXeroCode();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    // Hiding alone gives the caller no result; accept sets it to Accepted, which tells this way
    // out from Cancel.
    hide();
    QDialog::accept();
}

// Leaves Xero and the own record as they are and ends with the result Rejected.
void frmImportInvXero::btnCancel_Click()
{
    hide();
    QDialog::reject();
}

} // namespace qb
