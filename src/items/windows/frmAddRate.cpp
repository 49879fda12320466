/*
 * Builds and runs the window that adds or edits one charge, held in a shared clsRate. setRate
 * copies the record into the boxes, and an empty code means a new charge. While the user types,
 * cost, markup and price are kept in step with the chosen tax code, and the item type boxes switch
 * each other and the layout. Accept checks the entries, copies the boxes back into the record and
 * saves it, then may open the import into the linked package. The tax lists write their code into
 * the record as soon as a row is chosen, ahead of Accept.
 */
#include "items/windows/frmAddRate.h"

#include "accounting/ItemImportOpeners.h"
#include "accounting/PackageLookups.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "controls/ListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsMenuCategory.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "items/ItemWindowRules.h"
#include "items/windows/BranchChoices.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

// Returns the same pointer, so a widget can be made, named and stored in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TextBox* textBox(QWidget* parent, const char* name, const QString& text = {})
{
    auto* box = named(new TextBox(parent), name);
    box->setText(text);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) { return named(new QLabel(text, parent), name); }

QCheckBox* check(QWidget* parent, const char* name, const QString& text) { return named(new QCheckBox(text, parent), name); }

QPushButton* button(QWidget* parent, const char* name, const QString& text) { return named(new QPushButton(text, parent), name); }

// Without loaded captions the word "Charge" stands in, so titles and messages still read properly.
QString rateCaption() { return Captions() ? Captions()->RateCaption() : u"Charge"_s; }

// Both conditions must hold: an interface of type 1 and Xero as its package. The constructor keeps
// the answer in m_xero.
bool xeroInterface() { return TPInterfaceType() == 1 && XeroInterface(); }

bool numeric(const QString& text) { return Variant(text).isNumeric(); }

// The charge just saved gets its inventory item in the linked package (Xero only while its
// organisation is active); a failure is told and the window goes on.
void OpenItemImport(clsRate& charge, bool xero)
{
    // Each opener is tested before it is called, so one that has not been set means that nothing
    // happens. Any package other than Xero goes through pastelCharge.
    const ItemImportOpeners& open = itemImportOpeners();
    try {
        if (!xero) {
            if (open.pastelCharge)
                open.pastelCharge(charge);
        } else if (XeroOrganisationActive() && open.xeroCharge) {
            open.xeroCharge(charge);
        }
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical, Title);
    }
}

// Text that is not a number counts as zero, so the price sums and SaveRate can read a half-typed
// box without failing.
Currency readAmount(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

// The code before the first "-" of a tax list entry, trimmed.
std::int32_t entryCodeBeforeDash(const QString& entry)
{
    // FillTaxCodeLists writes the entries as code, dash, description and percentage. "3 - Standard
    // (15%)" is cut to "3 ", trimmed to "3" and read as 3. An entry without a numeric code gives
    // 0.
    const QString code = entry.section(u'-', 0, 0).trimmed();
    return numeric(code) ? Variant(code).toInt32() : 0;
}

} // namespace

// The record starts as an empty charge, because filling the tax lists further down already reads
// its code. setRate keeps to the same rule, so the handlers can use m_rate without a null check.
// Widgets are made first, then connected, and the settings that shape the layout are applied last.
frmAddRate::frmAddRate(QWidget* parent) : QDialog(parent), m_rate(std::make_shared<clsRate>())
{
    setObjectName(u"frmAddRate"_s);
    setWindowIcon(MainWindowIcon());
    // Read once for the life of the window, so the lists, the checks and the saving all go by the
    // same answer.
    m_xero = xeroInterface();

    txtCode = textBox(this, "txtCode");
    txtDescription = textBox(this, "txtDescription");
    txtExternalReference = textBox(this, "txtExternalReference");
    txtBarcode = textBox(this, "txtBarcode");
    lblBarcode = label(this, "lblBarcode", u"Barcode"_s);
    cboBranches = named(new QComboBox(this), "cboBranches");
    shapeBranch = named(new QFrame(this), "shapeBranch");
    shapeBranch->setFixedSize(24, 16);
    shapeBranch->setAutoFillBackground(true);
    chkDisplayOnInvoice = check(this, "chkDisplayOnInvoice", u"Display On Invoice"_s);
    chkBlocked = check(this, "chkBlocked", u"Blocked"_s);
    chkServiceChargeItem = check(this, "chkServiceChargeItem", u"Service Charge Item"_s);
    chkPhysicalItem = check(this, "chkPhysicalItem", u"Physical Item"_s);
    chkForceSerialNumber = check(this, "chkForceSerialNumber", u"Serial Number Item"_s);
    ssTab1 = named(new QTabWidget(this), "ssTab1");
    auto* general = new QWidget;
    auto* properties = new QWidget;
    ssTab1->addTab(general, u"General"_s);
    ssTab1->addTab(properties, u"Properties"_s);
    // These two calls make the widgets that are connected further down (price boxes, item boxes,
    // menu and BOM buttons), so they must come before the connections.
    buildGeneralTab(general);
    buildPropertiesTab(properties);

    framePastelLink = named(new QGroupBox(this), "framePastelLink");
    lHblPastelInvCode = label(framePastelLink, "lHblPastelInvCode", u"Pastel Inventory Code"_s);
    lblPastelInvCode = label(framePastelLink, "lblPastelInvCode");
    lblPastelInvDesc = label(framePastelLink, "lblPastelInvDesc");
    btnSearchPastelInvCode = button(framePastelLink, "btnSearchPastelInvCode", {});
    lblMultiStore1 = label(framePastelLink, "lblMultiStore1", u"Multi Store code for retrieving Cost Price"_s);
    txtMultiStoreCode = textBox(framePastelLink, "txtMultiStoreCode");
    btnMultiStore = button(framePastelLink, "btnMultiStore", {});
    lblMultiStoreDesc = label(framePastelLink, "lblMultiStoreDesc");
    lblInventoryCategory = label(framePastelLink, "lblInventoryCategory", u"Inventory Category"_s);
    cboCategory = named(new QComboBox(framePastelLink), "cboCategory");
    auto* pastelGrid = new QGridLayout(framePastelLink);
    pastelGrid->addWidget(lHblPastelInvCode, 0, 0);
    pastelGrid->addWidget(lblPastelInvCode, 0, 1);
    pastelGrid->addWidget(btnSearchPastelInvCode, 0, 2);
    pastelGrid->addWidget(lblPastelInvDesc, 0, 3);
    pastelGrid->addWidget(lblMultiStore1, 1, 0);
    pastelGrid->addWidget(txtMultiStoreCode, 1, 1);
    pastelGrid->addWidget(btnMultiStore, 1, 2);
    pastelGrid->addWidget(lblMultiStoreDesc, 1, 3);
    pastelGrid->addWidget(lblInventoryCategory, 2, 0);
    pastelGrid->addWidget(cboCategory, 2, 1, 1, 3);

    chkCreatePastel = check(this, "chkCreatePastel", u"Create Item In Pastel"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);

    auto* top = new QGridLayout;
    top->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    top->addWidget(txtCode, 0, 1);
    top->addWidget(label(this, "lblExternalReference", u"External Reference"_s), 0, 2);
    top->addWidget(txtExternalReference, 0, 3);
    top->addWidget(label(this, "lblDescription", u"Description"_s), 1, 0);
    top->addWidget(txtDescription, 1, 1, 1, 3);
    top->addWidget(lblBarcode, 2, 0);
    top->addWidget(txtBarcode, 2, 1);
    top->addWidget(label(this, "lblBranch", u"Branch"_s), 2, 2);
    auto* branchRow = new QHBoxLayout;
    branchRow->addWidget(shapeBranch);
    branchRow->addWidget(cboBranches, 1);
    top->addLayout(branchRow, 2, 3);
    auto* flags = new QHBoxLayout;
    for (QCheckBox* box : {chkDisplayOnInvoice, chkBlocked, chkServiceChargeItem, chkPhysicalItem, chkForceSerialNumber})
        flags->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkCreatePastel);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(flags);
    main->addWidget(ssTab1, 1);
    main->addWidget(framePastelLink);
    main->addLayout(buttons);

    // Letters become capitals as they are typed; a blank is refused.
    auto upperNoBlank = [](std::int16_t& key) {
        // Setting the key to 0 drops it. Only a to z are shifted: 'b' is 98, less 97 plus 65 gives
        // 66, which is 'B'. Digits and accented letters pass unchanged.
        if (key == ' ')
            key = 0;
        else if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    txtCode->onKeyPress = upperNoBlank;
    txtExternalReference->onKeyPress = upperNoBlank;
    // The validators return true when the entry is good, while the box wants to be told when to
    // hold the user back, hence the negation.
    txtCode->onValidate = [this](bool& cancel) { cancel = !txtCode_Validate(); };
    txtBarcode->onValidate = [this](bool& cancel) { cancel = !txtBarcode_Validate(); };
    txtRate->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtRate); };
    txtPhysicalQty->onValidate = [this](bool& cancel) {
        // The number check has to come first, because the rounding below it converts the text
        // without asking again.
        if (!ValidateNumberBox(*txtPhysicalQty)) {
            cancel = true;
            return;
        }
        // Fractions are rounded to a whole quantity. In the default rounding mode halves go to the
        // even number: 2.5 becomes 2 and 3.5 becomes 4.
        txtPhysicalQty->setText(QString::number(std::nearbyint(Variant(txtPhysicalQty->text()).toDouble())));
    };
    for (TextBox* box : {txtCostPrice, txtMarkup, txtRate, txtDescription, txtBarcode})
        box->onGotFocus = [box] { SelectAllText(*box); };
    for (TextBox* box : txtUserDefined)
        box->onGotFocus = [box] { SelectAllText(*box); };
    // textChanged also fires when the program itself sets the text, so amountChanged has to tell
    // typing from its own results.
    for (TextBox* box : {txtCostPrice, txtMarkup, txtRate})
        connect(box, &QLineEdit::textChanged, this, [this, box] { amountChanged(box); });
    for (TextBox* box : {txtCode, txtDescription, txtExternalReference})
        connect(box, &QLineEdit::textChanged, this, [this] { updateAcceptEnabled(); });
    // toggled fires only when the tick really changes. chkItem_Click relies on this when it
    // unticks other boxes, as the chain of calls then comes to an end.
    for (int i = 0; i < ChargeItemTypeCount; ++i)
        connect(chkItem[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkItem_Click(i); });
    connect(chkTax, &QCheckBox::toggled, this, [this] { chkTax_Click(); });
    connect(cboTaxCode, &QComboBox::currentIndexChanged, this, [this] { cboTaxCode_Click(); });
    connect(cboSuppTaxCode, &QComboBox::currentIndexChanged, this, [this] { cboSuppTaxCode_Click(); });
    // The first entry of the branch table is not offered, so list row 0 is table entry 1. With
    // three table entries the rows are 0 and 1, and the size test keeps row + 1 inside the table.
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) + 1 < BranchTable().size())
            setBranchColour(BranchTable()[static_cast<std::size_t>(index) + 1].Id);
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSearchPastelInvCode, &QPushButton::clicked, this, [this] { btnSearchPastelInvCode_Click(); });
    connect(btnSearchPastelBOMCode, &QPushButton::clicked, this, [this] { btnSearchPastelBOMCode_Click(); });
    connect(btnClearBOM, &QPushButton::clicked, this, [this] { btnClearBOM_Click(); });
    connect(btnMultiStore, &QPushButton::clicked, this, [this] { btnMultiStore_Click(); });
    connect(btnZoomMenu, &QPushButton::clicked, this, [this] { btnZoomMenu_Click(); });
    connect(btnClearMenu, &QPushButton::clicked, this, [this] { btnClearMenu_Click(); });
    connect(btnBrowsePosCategory, &QPushButton::clicked, this, [this] { btnBrowsePosCategory_Click(); });
    txtPOSCategoryCode->onKeyPress = upperNoBlank;
    // The description follows the code however it changes: by typing, by the browse button or when
    // a charge is loaded.
    connect(txtPOSCategoryCode, &QLineEdit::textChanged, this, [this] { ShowPOSCategoryDescription(); });

    // Loading, once before the first charge is shown.
    const auto& p = Parameters();
    // A company without tax has a single price, so the exclusive price and the tax tick are hidden
    // and the remaining price is plainly called the rate.
    if (p && !p->TaxAllow()) {
        lblRateIncl->setText(u"Rate"_s);
        lblRateExcl->hide();
        txtRateExcl->hide();
        chkTax->hide();
    }
    if (EvolutionInterface()) {
        chkCreatePastel->setText(u"Create Item In Evolution"_s);
        lHblPastelInvCode->setText(u"Evolution Inventory Code"_s);
        lblMultiStore1->setText(u"Warehouse Code for retrieving Cost Price"_s);
    } else if (XeroInterface()) {
        chkCreatePastel->setText(u"Create Item In Xero"_s);
        lHblPastelInvCode->setText(u"Xero Inventory Code"_s);
    }
    // The service charge box is offered only when a service charge above zero is set up.
    if (!(ServiceCharge() > Currency()))
        chkServiceChargeItem->hide();
    frameBOM->hide();
    if (!m_xero)
        InventoryCategoryList.GetInventoryCategoryList();
    // The row order must stay the order of the list, because SaveRate finds the category by row
    // number. The code is padded to three digits, so 7 with the description Tools reads "007 -
    // Tools", and ShowRate reads those three characters back.
    for (const auto& category : InventoryCategoryList)
        cboCategory->addItem(QString::number(category->Code()).rightJustified(3, u'0') + u" - "_s + category->Description());
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
    // This must run before ArrangeItemTypes, as it fills the ItemTypes table from which the
    // captions and visibility of the boxes are taken.
    ApplyBusinessTypeLayout();
    ArrangeItemTypes();
    for (int i = 0; i < 5; ++i)
        lblUserDefined[static_cast<std::size_t>(i)]->setText(p ? p->RatesUDFDesc(static_cast<std::int16_t>(i)) : QString());
    // The menu link page shares its tab with the price page and stays hidden until
    // ShowComponentLayout swaps the two.
    frameLinkedMenu->hide();
    const QIcon search = Picture(u"Search"_s);
    for (QPushButton* b : {btnSearchPastelInvCode, btnSearchPastelBOMCode, btnZoomMenu, btnBrowsePosCategory, btnMultiStore})
        b->setIcon(search);
    // The handlers are connected by now, so choosing the default tax row also stores its code in
    // the empty charge and works out the prices.
    FillTaxCodeLists();
    updateAcceptEnabled();
    SetFirstSize(*this);
}

frmAddRate::~frmAddRate() = default;

// Makes the price page and the menu link page on one tab. ShowComponentLayout shows one of the two
// at a time.
void frmAddRate::buildGeneralTab(QWidget* tab)
{
    frameUserDefined = named(new QWidget(tab), "frameUserDefined");
    txtRate = textBox(frameUserDefined, "txtRate", u"0.00"_s);
    lblRateIncl = label(frameUserDefined, "lblRateIncl", u"Rate Incl"_s);
    txtRateExcl = textBox(frameUserDefined, "txtRateExcl", u"0.00"_s);
    // The exclusive price is a result and cannot be typed; UpdateRateExcl writes it from the
    // inclusive price and the tax code.
    txtRateExcl->setLocked(true);
    lblRateExcl = label(frameUserDefined, "lblRateExcl", u"Rate Excl"_s);
    txtCostPrice = textBox(frameUserDefined, "txtCostPrice", u"0.00"_s);
    txtMarkup = textBox(frameUserDefined, "txtMarkup", u"0.00"_s);
    chkTax = check(frameUserDefined, "chkTax", u"Allow Tax"_s);
    chkTax->setChecked(true);
    cboTaxCode = named(new QComboBox(frameUserDefined), "cboTaxCode");
    lblSalesTaxCode = label(frameUserDefined, "lblSalesTaxCode", u"Sales Tax Code"_s);
    cboSuppTaxCode = named(new QComboBox(frameUserDefined), "cboSuppTaxCode");
    lblPurchaseTaxCode = label(frameUserDefined, "lblPurchaseTaxCode", u"Purchase Tax Code"_s);
    auto* grid = new QGridLayout(frameUserDefined);
    grid->addWidget(label(frameUserDefined, "lblCostPrice", u"Cost Price Excl"_s), 0, 0);
    grid->addWidget(txtCostPrice, 0, 1);
    grid->addWidget(label(frameUserDefined, "lblMarkup", u"Markup %"_s), 1, 0);
    grid->addWidget(txtMarkup, 1, 1);
    grid->addWidget(lblRateExcl, 2, 0);
    grid->addWidget(txtRateExcl, 2, 1);
    grid->addWidget(lblRateIncl, 3, 0);
    grid->addWidget(txtRate, 3, 1);
    grid->addWidget(chkTax, 4, 1);
    grid->addWidget(lblSalesTaxCode, 5, 0);
    grid->addWidget(cboTaxCode, 5, 1);
    grid->addWidget(lblPurchaseTaxCode, 6, 0);
    grid->addWidget(cboSuppTaxCode, 6, 1);
    for (int i = 0; i < 5; ++i) {
        const auto n = static_cast<std::size_t>(i);
        lblUserDefined[n] = label(frameUserDefined, "lblUserDefined");
        txtUserDefined[n] = textBox(frameUserDefined, "txtUserDefined");
        // The five boxes and labels share one object name each, so the Index property is what
        // tells them apart.
        lblUserDefined[n]->setProperty("Index", i);
        txtUserDefined[n]->setProperty("Index", i);
        grid->addWidget(lblUserDefined[n], i, 2);
        grid->addWidget(txtUserDefined[n], i, 3);
    }

    frameLinkedMenu = named(new QWidget(tab), "frameLinkedMenu");
    txtMenuItem = textBox(frameLinkedMenu, "txtMenuItem");
    // The box shows the code together with a description, so it cannot be typed in. The bare code
    // that gets saved is kept in LinkedMenuItemCode.
    txtMenuItem->setLocked(true);
    btnZoomMenu = button(frameLinkedMenu, "btnZoomMenu", {});
    btnClearMenu = button(frameLinkedMenu, "btnClearMenu", u"Clear Menu Item"_s);
    auto* menu = new QGridLayout(frameLinkedMenu);
    menu->addWidget(label(frameLinkedMenu, "lblLinkedItem", u"Menu Item"_s), 0, 0);
    menu->addWidget(txtMenuItem, 0, 1);
    menu->addWidget(btnZoomMenu, 0, 2);
    menu->addWidget(btnClearMenu, 0, 3);
    menu->addWidget(new QLabel(u"With Linked Menu Item:"_s, frameLinkedMenu), 1, 0, 1, 4);
    menu->addWidget(new QLabel(u"Kestra will automatically inform the kitchen how to prepare the order and bill the "
                               u"customer simultaneously."_s,
                               frameLinkedMenu),
                    2, 0, 1, 4);
    menu->addWidget(new QLabel(u"Without Linked Menu Item:"_s, frameLinkedMenu), 3, 0, 1, 4);
    menu->addWidget(new QLabel(u"Kestra will only notify the kitchen how to prepare the order without billing the "
                               u"customer."_s,
                               frameLinkedMenu),
                    4, 0, 1, 4);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frameLinkedMenu);
    layout->addWidget(frameUserDefined);
}

// Makes the item type boxes, the BOM choice, the physical quantity and the POS category. Parts
// that depend on a tick or on the business type start hidden and are shown by chkItem_Click or
// ApplyBusinessTypeLayout.
void frmAddRate::buildPropertiesTab(QWidget* tab)
{
    frameMenuItems = named(new QWidget(tab), "frameMenuItems");
    picItemWindow = named(new QScrollArea(frameMenuItems), "picItemWindow");
    auto* picItems = named(new QWidget, "picItems");
    auto* items = new QVBoxLayout(picItems);
    // The position of a box is its meaning throughout the window. The ItemTypes table, the flags
    // in ShowRate, the cases in chkItem_Click and the setters in SaveRate must all keep the same
    // numbering.
    for (int i = 0; i < ChargeItemTypeCount; ++i) {
        auto* box = check(picItems, "chkItem", {});
        box->setProperty("Index", i);
        box->hide();
        items->addWidget(box);
        chkItem[static_cast<std::size_t>(i)] = box;
    }
    items->addStretch();
    // picItems was made without a parent; the scroll area takes ownership of it here.
    picItemWindow->setWidget(picItems);
    picItemWindow->setWidgetResizable(true);

    frameBOM = named(new QGroupBox(frameMenuItems), "frameBOM");
    txtBOMCode = textBox(frameBOM, "txtBOMCode");
    txtBOMCode->setLocked(true);
    lblBOMDescription = label(frameBOM, "lblBOMDescription");
    btnSearchPastelBOMCode = button(frameBOM, "btnSearchPastelBOMCode", {});
    btnClearBOM = button(frameBOM, "btnClearBOM", u"Clear"_s);
    auto* bom = new QGridLayout(frameBOM);
    bom->addWidget(label(frameBOM, "Label2", u"BOM Code:"_s), 0, 0);
    bom->addWidget(txtBOMCode, 0, 1);
    bom->addWidget(btnSearchPastelBOMCode, 0, 2);
    bom->addWidget(btnClearBOM, 0, 3);
    bom->addWidget(lblBOMDescription, 1, 1, 1, 3);

    lblPhysicalQtyH = label(frameMenuItems, "lblPhysicalQtyH", u"Physical Quantity"_s);
    txtPhysicalQty = textBox(frameMenuItems, "txtPhysicalQty", u"1"_s);
    udPhysicalQty = named(new QSpinBox(frameMenuItems), "udPhysicalQty");
    // The upper limit is the largest 16-bit signed number, which fits the 16-bit quantity that
    // SaveRate stores.
    udPhysicalQty->setRange(1, 32767);
    connect(udPhysicalQty, &QSpinBox::valueChanged, this, [this](int v) { txtPhysicalQty->setText(QString::number(v)); });
    for (QWidget* w : std::initializer_list<QWidget*>{lblPhysicalQtyH, txtPhysicalQty, udPhysicalQty})
        w->hide();
    FramePosCategory = named(new QGroupBox(frameMenuItems), "FramePosCategory");
    txtPOSCategoryCode = textBox(FramePosCategory, "txtPOSCategoryCode");
    txtPOSCategoryCode->setMaxLength(6);
    btnBrowsePosCategory = button(FramePosCategory, "btnBrowsePosCategory", {});
    lblPOSCategoryDescription = label(FramePosCategory, "lblPOSCategoryDescription");
    auto* category = new QGridLayout(FramePosCategory);
    category->addWidget(label(FramePosCategory, "lblPOSCategoryH", u"POS Category:"_s), 0, 0);
    category->addWidget(txtPOSCategoryCode, 0, 1);
    category->addWidget(btnBrowsePosCategory, 0, 2);
    category->addWidget(lblPOSCategoryDescription, 1, 0, 1, 3);
    category->setColumnStretch(1, 1);
    FramePosCategory->hide();

    auto* grid = new QGridLayout(frameMenuItems);
    grid->addWidget(picItemWindow, 0, 0, 4, 1);
    grid->addWidget(frameBOM, 0, 1, 1, 3);
    grid->addWidget(FramePosCategory, 1, 1, 1, 3);
    grid->addWidget(lblPhysicalQtyH, 2, 1);
    grid->addWidget(txtPhysicalQty, 2, 2);
    grid->addWidget(udPhysicalQty, 2, 3);
    grid->setRowStretch(3, 1);
    (new QVBoxLayout(tab))->addWidget(frameMenuItems);
}

// Fits the window to the business type. Barcodes stay for equipment hire, self storage and till,
// and the POS category is shown for a restaurant alone. A type not named here loses the properties
// tab.
void frmAddRate::ApplyBusinessTypeLayout()
{
    const auto& p = Parameters();
    chkTax->setText(u"Allow "_s + (p ? p->TaxCaption() : QString()));
    // Without package parameters the company counts as having no bills of materials.
    const bool bom = PastelParameters() && PastelParameters()->BOM();
    ItemTypes = ChargeItemTypesFor(BusinessType(), bom);
    switch (BusinessType()) {
    case business::EquipmentHire:
    case business::SelfStorage:
    case business::Till:
        break;
    case business::PropertyManagement:
        lblBarcode->hide();
        txtBarcode->hide();
        break;
    case business::Restaurant:
        // The restaurant's menu is made of charges: their types and menu category are set here.
        lblBarcode->hide();
        txtBarcode->hide();
        FramePosCategory->show();
        break;
    default:
        lblBarcode->hide();
        txtBarcode->hide();
        ssTab1->setCurrentIndex(0);
        // removeTab takes the page out of view but does not delete it, so ShowRate and SaveRate
        // can go on reading and setting the boxes on it.
        ssTab1->removeTab(1);
        frameMenuItems->hide();
        break;
    }
    ApplyInterfaceLayout();
}

// Sets the captions and the package group by the linked interface. It runs after the business type
// has been dealt with, whichever type that is.
void frmAddRate::ApplyInterfaceLayout()
{
    lblRateExcl->setText(rateCaption() + u" Excl"_s);
    lblRateIncl->setText(rateCaption() + u" Incl"_s);
    // This has to follow the general caption above, which would otherwise call the only price
    // inclusive although the company uses no tax.
    if (Parameters() && !Parameters()->TaxAllow())
        lblRateIncl->setText(u"Rate"_s);
    if (TPInterfaceType() != 1) {
        framePastelLink->hide();
    } else {
        const bool xero = XeroInterface();
        lblSalesTaxCode->setText(xero ? u"Sales Tax Code"_s : u"Tax Code"_s);
        // Store codes and inventory categories do not apply to Xero, so the whole set is hidden
        // there while the inventory code itself stays.
        for (QWidget* w : std::initializer_list<QWidget*>{lblMultiStore1, txtMultiStoreCode, btnMultiStore,
                                                          lblMultiStoreDesc, lblInventoryCategory, cboCategory})
            w->setVisible(!xero);
    }
    // The purchase tax code belongs to Xero alone, whatever the interface.
    lblPurchaseTaxCode->setVisible(m_xero);
    cboSuppTaxCode->setVisible(m_xero);
}

void frmAddRate::ArrangeItemTypes()
{
    for (int i = 0; i < ChargeItemTypeCount; ++i) {
        const auto& type = ItemTypes[static_cast<std::size_t>(i)];
        QCheckBox* box = chkItem[static_cast<std::size_t>(i)];
        box->setText(type.Caption);
        box->setVisible(type.Visible);
    }
}

// The window shares the record with the caller, so what SaveRate writes is seen there too. A null
// pointer starts a new, empty charge.
void frmAddRate::setRate(std::shared_ptr<clsRate> rate)
{
    m_rate = rate ? std::move(rate) : std::make_shared<clsRate>();
    ShowRate();
}

// Loads every box from the record. Whether the charge is edited or added depends only on its code
// being filled. Setting boxes fires their handlers, so the order of the steps matters, and some
// layout calls are made outright for the case where nothing changes and no handler runs.
void frmAddRate::ShowRate()
{
    clsRate& r = *m_rate;
    const bool edit = !r.Code().isEmpty();
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    // The notice about a missing tax rate may be given again for the charge now being shown.
    m_toldNoTaxRate = false;
    // Choosing a tax row can run cboTaxCode_Click, which works out a price from the amounts still
    // in the boxes. The record's own amounts are therefore written after this call.
    FillTaxCodeLists();
    if (edit) {
        setWindowTitle(u"Edit "_s + rateCaption());
        // Creating the package item is offered only for a new charge. The tick is cleared as well
        // as hidden, because Accept looks at the tick and not at whether the box can be seen.
        chkCreatePastel->hide();
        chkCreatePastel->setChecked(false);
    } else {
        setWindowTitle(u"Add New "_s + rateCaption());
        chkCreatePastel->setVisible(TPInterfaceType() == 1);
        chkCreatePastel->setChecked(TPInterfaceType() == 1);
    }
    // The code identifies a saved charge and may not change. The lock also tells txtCode_Validate
    // to skip the duplicate check and showEvent to start in the description.
    txtCode->setLocked(edit);
    txtCode->setText(r.Code());
    txtExternalReference->setText(r.ExternalReference());
    txtDescription->setText(r.Description());
    txtBarcode->setText(r.barcode());
    chkDisplayOnInvoice->setChecked(r.DisplayOnInvoice());
    chkBlocked->setChecked(r.Blocked());
    txtPOSCategoryCode->setText(r.POSCategory());
    ShowPOSCategoryDescription();

    // The order is that of the box numbers: 0 is the POS item, 4 the component, 8 the scale item
    // and 12 the maintenance item.
    const std::array<bool, ChargeItemTypeCount> flags = {
        r.POSItem(),    r.BarItem(),          r.ShopItem(),         r.MenuItem(),         r.ComponentItem(),
        r.MultipleItem(), r.PayoutItem(),     r.MunicipalItem(),    r.ScaleItem(),        r.DeductBeforeComm(),
        r.RefundableChargeItem(), r.BOMItem(), r.MaintenanceItem()};
    for (int i = 0; i < ChargeItemTypeCount; ++i) {
        // Each new tick runs chkItem_Click, so its exclusions apply while loading too. If boxes 0
        // and 4 are both set in the record, ticking 4 clears 0 again and the component wins.
        chkItem[static_cast<std::size_t>(i)]->setChecked(flags[static_cast<std::size_t>(i)]);
        // Called outright because toggled does not fire when box 4 already had the right state,
        // and the page shown would then be left as it was.
        if (i == 4)
            ShowComponentLayout(chkItem[4]->isChecked());
    }

    txtBOMCode->setText(r.BOMCode());
    if (UsePastelInterface() && !m_xero)
        lblBOMDescription->setText(packageReachable(false) ? QString() : u"Not visible in this mode!"_s);
    txtPhysicalQty->setText(QString::number(r.PhysicalQty()));
    txtRate->setText(r.RateIncl().toFixed(2));
    txtCostPrice->setText(r.CostPrice().toFixed(2));
    txtMarkup->setText(r.Markup().toFixed(2));
    chkTax->setChecked(r.AllowTax());
    // A new charge starts with tax ticked when the company uses tax, whatever the empty record
    // says.
    if (!edit && Parameters() && Parameters()->TaxAllow())
        chkTax->setChecked(true);
    // Also needed when the tick did not change, since chkTax_Click has then not worked out the
    // exclusive price.
    UpdateRateExcl();
    chkServiceChargeItem->setChecked(r.ServiceChargeItem());
    chkPhysicalItem->setChecked(r.PhysicalItem());
    chkForceSerialNumber->setChecked(r.ForceSerialNumber());
    for (int i = 0; i < 5; ++i)
        txtUserDefined[static_cast<std::size_t>(i)]->setText(r.UserDefined(i));

    QString menuDescription;
    // The record holds only the code of the linked menu item, so the description is looked up for
    // display. When the code is not found, the box shows the code alone.
    if (!r.LinkedMenuItem().isEmpty()) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Rates WHERE Code LIKE '"_s +
                                                             SqlLikeKey(r.LinkedMenuItem()) + u"'"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            menuDescription = u" - "_s + NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
        rs->close();
    }
    txtMenuItem->setText(r.LinkedMenuItem() + menuDescription);
    // This is the value SaveRate stores; the text of the box, with its description, is never read
    // back.
    LinkedMenuItemCode = r.LinkedMenuItem();

    if (!m_xero) {
        txtMultiStoreCode->setText(r.MultiStoreCode());
        const auto& pp = PastelParameters();
        // A store per charge makes sense only if the package works with several stores and no
        // default store is set for all. Otherwise the code is shown but the box and its button are
        // disabled.
        const bool perCharge = pp && pp->MultiStore() && !pp->UseDefaultMultiStore();
        lblMultiStoreDesc->setText(perCharge && CurrentUser() ? CurrentUser()->MultiStoreDescription(r.MultiStoreCode())
                                                              : QString());
        txtMultiStoreCode->setEnabled(perCharge);
        btnMultiStore->setEnabled(perCharge);
    }
    if (TPInterfaceType() == 1) {
        lblPastelInvCode->setText(r.PastelCode());
        showPastelInvDesc();
    }
    if (!m_xero) {
        // With no matching category the list stays without a choice, and SaveRate then leaves the
        // charge's category alone. The comparison is by number, so "007" matches code 7.
        cboCategory->setCurrentIndex(-1);
        for (int i = 0; i < cboCategory->count(); ++i) {
            const QString head = cboCategory->itemText(i).left(3);
            if (numeric(head) && Variant(head).toInt32() == r.InventoryCategoryCode()) {
                cboCategory->setCurrentIndex(i);
                break;
            }
        }
    }
    FillBranches();
    // A new charge is placed in the branch of the current user, or 0 when there is none.
    const std::int32_t branch = edit ? r.Branch() : (CurrentUser() ? CurrentUser()->BranchID() : 0);
    for (std::size_t i = 1; i < BranchTable().size(); ++i)
        if (BranchTable()[i].Id == branch) {
            // Table entry i is list row i - 1, since the first table entry is not listed. The
            // change of row passes the branch Id to setBranchColour, which keeps it for saving.
            cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
            break;
        }
    ActivatePending = true;
    updateAcceptEnabled();
}

// Choosing the tab and the first box waits until the window is shown. ActivatePending makes it
// happen once per loaded charge, so hiding and showing the window again does not move the user.
void frmAddRate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!ActivatePending)
        return;
    ssTab1->setCurrentIndex(0);
    (txtCode->Locked() ? txtDescription : txtCode)->setFocus();
    ActivatePending = false;
}

void frmAddRate::FillBranches() { FillBranchChoices(*cboBranches); }

// The number is the branch Id and also serves as the colour of the swatch. SaveRate writes
// m_branchColour as the charge's branch, so this must run whenever the branch changes.
void frmAddRate::setBranchColour(std::int32_t colour)
{
    m_branchColour = colour;
    PaintBranchSwatch(*shapeBranch, colour);
}

// Rebuilds both tax lists and then chooses a row: the company default for a new charge, the
// record's own code for an existing one. The purchase list is filled for Xero only.
void frmAddRate::FillTaxCodeLists()
{
    // Choosing a row below can tick chkTax, whose handler calls this method again. Without this
    // guard the lists would be cleared in the middle of that choice.
    if (m_fillingTaxLists)
        return;
    m_fillingTaxLists = true;
    const bool add = m_rate->Code().isEmpty();
    const auto& p = Parameters();
    int sales = -1;
    int purchase = -1;
    {
        // The first entry added to an empty list becomes the current one. Unblocked, that would
        // run the click handler and could store its code in the record before the loop has
        // compared it.
        const QSignalBlocker blockSales(cboTaxCode);
        const QSignalBlocker blockPurchase(cboSuppTaxCode);
        cboTaxCode->clear();
        if (m_xero)
            cboSuppTaxCode->clear();
        for (int i = 0; i < TaxTypeCount; ++i) {
            const TaxType& t = TaxTypes()[static_cast<std::size_t>(i)];
            // Unused tax types are left out, so a row number is not a tax code. The code is read
            // back from the text of the entry for that reason.
            if (t.TaxDescription.isEmpty())
                continue;
            const QString entry = t.TaxCode + u" - "_s + t.TaxDescription + u" ("_s + t.TaxPercentage + u"%)"_s;
            cboTaxCode->addItem(entry);
            if (m_xero)
                cboSuppTaxCode->addItem(entry);
            // A code that is not a number becomes -1, so that it is not mistaken for code 0.
            const std::int32_t code = numeric(t.TaxCode) ? Variant(t.TaxCode).toInt32() : -1;
            if (add ? (p && code == p->DefaultTaxType()) : code == m_rate->TaxCode())
                sales = cboTaxCode->count() - 1;
            if (m_xero && (add ? (p && code == p->DefaultTaxType()) : code == m_rate->SuppTaxCode()))
                purchase = cboSuppTaxCode->count() - 1;
        }
        // Clearing the choice while signals are blocked means that choosing row 0 below is a real
        // change and fires its handler.
        cboTaxCode->setCurrentIndex(-1);
        cboSuppTaxCode->setCurrentIndex(-1);
    }
    // Without tax the first row is taken in place of the matched one, or none if the list is
    // empty.
    if (p && !p->TaxAllow()) {
        sales = cboTaxCode->count() > 0 ? 0 : -1;
        purchase = cboSuppTaxCode->count() > 0 ? 0 : -1;
    }
    cboTaxCode->setCurrentIndex(sales);
    if (m_xero)
        cboSuppTaxCode->setCurrentIndex(purchase);
    m_fillingTaxLists = false;
}

// Reads the code from the first two characters of the entry: "3 - Standard" gives "3 " and so 3,
// while "12 - Export" gives 12. With no row chosen the result is 0.
std::int16_t frmAddRate::salesTaxCode() const
{
    const QString head = cboTaxCode->currentText().left(2).trimmed();
    return numeric(head) ? Variant(head).toInt16() : 0;
}

void frmAddRate::cboTaxCode_Click()
{
    // Clearing the list or its choice arrives here as row -1 and must not change the record.
    if (cboTaxCode->currentIndex() < 0)
        return;
    // The first row is stored even with tax off, because chkTax_Click moves to it when tax is
    // unticked. Any other row chosen while tax is off ticks the tax box instead, whose handler
    // then sees to the lists.
    if (cboTaxCode->currentIndex() == 0 || chkTax->isChecked())
        m_rate->setTaxCode(static_cast<std::int16_t>(entryCodeBeforeDash(cboTaxCode->currentText())));
    else
        chkTax->setChecked(true);
    PriceFromCostAndMarkup();
}

// Works like the sales list, but no price is recalculated, since only the sales tax code enters
// the price.
void frmAddRate::cboSuppTaxCode_Click()
{
    if (!m_xero || cboSuppTaxCode->currentIndex() < 0)
        return;
    if (cboSuppTaxCode->currentIndex() == 0 || chkTax->isChecked())
        m_rate->setSuppTaxCode(entryCodeBeforeDash(cboSuppTaxCode->currentText()));
    else
        chkTax->setChecked(true);
}

// Brings captions, tax lists and the exclusive price into line with the tick. Turning tax on
// refills the lists with the fitting choice; turning it off moves both to their first row.
void frmAddRate::chkTax_Click()
{
    const auto& p = Parameters();
    // For the company's own service charge code the user's tick does not count: the company
    // setting replaces it. Signals are blocked so that setting the tick does not start this method
    // again.
    if (ServiceCharge() > Currency() && p && txtCode->text() == p->ServiceChargeCode()) {
        const QSignalBlocker block(chkTax);
        chkTax->setChecked(p->TaxOnServiceCharge());
    }
    if (chkTax->isChecked()) {
        lblRateIncl->setText(u"Rate Incl"_s);
        FillTaxCodeLists();
    } else {
        lblRateIncl->setText(u"Rate"_s);
        if (cboTaxCode->currentIndex() > 0)
            cboTaxCode->setCurrentIndex(0);
        if (m_xero && cboSuppTaxCode->currentIndex() > 0)
            cboSuppTaxCode->setCurrentIndex(0);
    }
    UpdateRateExcl();
    lblRateExcl->setVisible(chkTax->isChecked());
    txtRateExcl->setVisible(chkTax->isChecked());
}

// Works out the exclusive price from the inclusive one. With tax off it shows 0.00, and
// chkTax_Click hides the box.
void frmAddRate::UpdateRateExcl()
{
    if (!chkTax->isChecked()) {
        txtRateExcl->setText(u"0.00"_s);
        return;
    }
    const std::int16_t code = salesTaxCode();
    // The tax code is the index into the tax table, so code 3 reads entry 3. The range is tested
    // first, and a code outside the table gives no percentage instead of reading past its end.
    const QString rate = code >= 0 && code < TaxTypeCount ? TaxTypes()[static_cast<std::size_t>(code)].TaxPercentage : QString();
    txtRateExcl->setText(ChargePriceExcl(readAmount(txtRate->text()), rate).toFixed(2));
}

// When no price can be worked out the result is empty and the typed price stays. The exclusive
// price is renewed either way, as the tax code may have changed.
void frmAddRate::PriceFromCostAndMarkup()
{
    if (const auto price = ChargePriceFromCostAndMarkup(readAmount(txtCostPrice->text()), readAmount(txtMarkup->text()),
                                                        salesTaxCode()))
        txtRate->setText(price->toString());
    UpdateRateExcl();
}

// The reverse of PriceFromCostAndMarkup: a typed price is kept and the markup is fitted to it.
// With no result the markup stays as it is.
void frmAddRate::MarkupFromPrice()
{
    if (const auto markup = ChargeMarkupFromPrice(readAmount(txtRate->text()), readAmount(txtCostPrice->text()),
                                                  salesTaxCode()))
        txtMarkup->setText(markup->toString());
    UpdateRateExcl();
}

// Runs for any change in the cost, markup or price box, typed or set by the program. A typed price
// leads to a new markup; a typed cost or markup leads to a new price.
void frmAddRate::amountChanged(TextBox* box)
{
    updateAcceptEnabled();
    if (!numeric(box->text())) {
        ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
        box->setFocus();
        return;
    }
    // Only the box being typed in may drive the others. Typing a cost writes the price, whose own
    // change then stops here because the focus is still in the cost box. Otherwise that price
    // would in turn rewrite the markup.
    if (focusWidget() != box)
        return;
    if (chkTax->isChecked() && !KnownTaxRate(salesTaxCode())) {
        // Said once per charge shown: the prices are then left as typed.
        if (!m_toldNoTaxRate)
            ui::prompts().msgBox(u"The tax table holds no rate for the chosen tax code, so the other prices "
                                 u"are not worked out. Set up the tax codes first."_s,
                                 ui::vbExclamation, Title);
        m_toldNoTaxRate = true;
        return;
    }
    if (box == txtRate)
        MarkupFromPrice();
    else
        PriceFromCostAndMarkup();
}

// Code and description are the two entries a charge cannot do without, so Accept stays disabled
// until both are filled.
void frmAddRate::updateAcceptEnabled()
{
    btnAccept->setEnabled(!txtCode->text().isEmpty() && !txtDescription->text().isEmpty());
}

// Swaps the price page for the menu link page when the charge is a component. Only equipment hire
// has this; for other business types the call changes nothing.
void frmAddRate::ShowComponentLayout(bool component)
{
    if (BusinessType() != business::EquipmentHire)
        return;
    ssTab1->setTabText(0, component ? u"Menu Item"_s : u"General"_s);
    frameUserDefined->setVisible(!component);
    frameLinkedMenu->setVisible(component);
}

// Keeps the item types consistent after a tick. Unticking another box from here runs this method
// again for that box, so its own layout changes follow as well.
void frmAddRate::chkItem_Click(int index)
{
    auto box = [this](int i) { return chkItem[static_cast<std::size_t>(i)]; };
    const bool on = box(index)->isChecked();
    switch (index) {
    case 0:
    case 1:
        // A component cannot be a POS or bar item too, so ticking either clears box 4. Case 4 does
        // the same in the other direction, and the box ticked last wins.
        if (on)
            box(4)->setChecked(false);
        ShowComponentLayout(false);
        break;
    case 2:
        // Several items in one charge are offered only at a till and only for a shop item.
        box(5)->setVisible(BusinessType() == business::Till && on);
        // isHidden is true only for a box that was itself hidden. isVisible would also be false
        // while the window or its tab is not on show, as during loading, and the tick would be
        // lost.
        if (box(5)->isHidden())
            box(5)->setChecked(false);
        break;
    case 3:
    case 12:
        if (on)
            box(4)->setChecked(false);
        break;
    case 4:
        if (on) {
            box(1)->setChecked(false);
            box(0)->setChecked(false);
            box(3)->setChecked(false);
        }
        ShowComponentLayout(box(4)->isChecked());
        break;
    case 5:
        // The quantity counts only for a charge of several items; without the tick SaveRate stores
        // 1.
        for (QWidget* w : std::initializer_list<QWidget*>{lblPhysicalQtyH, txtPhysicalQty, udPhysicalQty})
            w->setVisible(on);
        break;
    case 8:
        // Scale items need a numeric code of at least six digits: "123" becomes "000123". With no
        // code yet the tick stands, and txtCode_Validate does the padding once a code is entered.
        if (on && !txtCode->text().isEmpty()) {
            if (numeric(txtCode->text())) {
                txtCode->setText(QString::number(Variant(txtCode->text()).toInt64()).rightJustified(6, u'0'));
            } else {
                ui::prompts().msgBox(u"Scale Items can only contain a numeric code."_s, ui::vbCritical, Title);
                box(8)->setChecked(false);
            }
        }
        break;
    case 11:
        frameBOM->setVisible(on);
        break;
    default:
        break;
    }
}

// Trims the code, gives a scale item's code its padding and refuses a code already in use. False
// keeps the user in the box.
bool frmAddRate::txtCode_Validate()
{
    txtCode->setText(txtCode->text().trimmed());
    if (chkItem[8]->isChecked() && !txtCode->text().isEmpty()) {
        if (!numeric(txtCode->text())) {
            ui::prompts().msgBox(u"Scale Items can only contain a numeric code."_s, ui::vbCritical, Title);
            txtCode->selectAll();
            return false;
        }
        txtCode->setText(QString::number(Variant(txtCode->text()).toInt64()).rightJustified(6, u'0'));
    }
    // A locked code belongs to the charge being edited and would be found as its own duplicate, so
    // it is not looked up.
    return txtCode->Locked() || CodeIsFree();
}

// Looks the code up through a separate clsRate, so the record being edited is not involved. The
// message is given here, and callers need only stop on false.
bool frmAddRate::CodeIsFree()
{
    if (!clsRate().RateExist(txtCode->text()))
        return true;
    ui::prompts().msgBox(u"A "_s + rateCaption().toLower() + u" with the specified code "_s + u"already exists."_s,
                         ui::vbCritical, Title);
    return false;
}

bool frmAddRate::txtBarcode_Validate()
{
    txtBarcode->setText(txtBarcode->text().trimmed());
    // An empty barcode is allowed on any number of charges, so it is not looked up.
    if (txtBarcode->text().isEmpty())
        return true;
    QString other = txtCode->text();
    // The variable goes in with this charge's own code and is read afterwards as the code of the
    // charge that has the barcode. A match with the own code, in capitals or not, is no duplicate.
    if (!m_rate->RateBarcodeExist(txtBarcode->text(), other) || other.compare(txtCode->text(), Qt::CaseInsensitive) == 0)
        return true;
    ShowDuplicateMessage(other, u"barcode"_s);
    return false;
}

void frmAddRate::ShowDuplicateMessage(const QString& code, const QString& word)
{
    // The other charge is loaded into an object of its own, so that its details can be shown
    // without touching the entries in the window.
    clsRate existing;
    existing.LoadFromId(code);
    QStringList lines = {u"A "_s + rateCaption().toLower() + u" with the specified "_s + word + u" already exists."_s,
                         QString(),
                         u"Code : "_s + existing.Code(),
                         u"Description : "_s + existing.Description(),
                         u"Barcode : "_s + existing.barcode(),
                         u"Rate : "_s + existing.RateIncl().toString()};
    for (int i = 0; i < 5; ++i)
        lines << (Parameters() ? Parameters()->RatesUDFDesc(static_cast<std::int16_t>(i)) : QString()) + u" : "_s +
                     existing.UserDefined(i);
    ui::prompts().msgBox(lines.join(u"\r\n"_s), ui::vbCritical, Title);
}

// The package can be read only if the current user is linked to it and the database engine is
// present. Buttons pass true to have the user told; display code passes false and stays quiet.
bool frmAddRate::packageReachable(bool tell)
{
    const bool reachable = CurrentUser() && CurrentUser()->UsePastel() && PervasiveEngineAvailable();
    if (!reachable && tell)
        ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                             ui::vbExclamation, Title);
    return reachable;
}

void frmAddRate::showPastelInvDesc()
{
    const QString code = lblPastelInvCode->text();
    if (code.isEmpty()) {
        lblPastelInvDesc->clear();
        return;
    }
    // The description stays empty if the package is not in use, cannot be reached or fails to
    // read, and all of these end in the same notice below.
    QString description;
    if (UsePastelInterface() && packageReachable(false)) {
        try {
            description = GetInvDesc(code, true);
        } catch (const std::exception&) {
            // A package that cannot be read shows the code as not found; the charge still saves.
        }
    }
    lblPastelInvDesc->setText(description.isEmpty() ? u"Not found or visible in this mode!"_s
                                                    : EscapeAmpersand(description));
}

void frmAddRate::btnSearchPastelInvCode_Click()
{
    if (!UsePastelInterface() || !packageReachable(true))
        return;
    frmSelectAgent picker(this);
    picker.ItemType = u"PastelInventory"_s;
    showModal(picker);
    // The code is taken as it comes back, even when empty; showPastelInvDesc then clears the
    // description too.
    lblPastelInvCode->setText(picker.Code);
    showPastelInvDesc();
}

void frmAddRate::btnSearchPastelBOMCode_Click()
{
    if (!UsePastelInterface() || m_xero || !packageReachable(true))
        return;
    frmSelectAgent picker(this);
    picker.ItemType = u"BOM"_s;
    showModal(picker);
    // Leaving the picker without a code keeps the BOM chosen before.
    if (picker.Code.isEmpty())
        return;
    txtBOMCode->setText(picker.Code);
    if (ListItem* row = picker.SelectedItem())
        lblBOMDescription->setText(row->SubItems(1));
}

void frmAddRate::btnClearBOM_Click()
{
    if (!UsePastelInterface() || !packageReachable(true))
        return;
    txtBOMCode->clear();
    lblBOMDescription->clear();
}

void frmAddRate::btnMultiStore_Click()
{
    // Stores per charge do not exist for Xero, so the button does nothing there.
    if (!UsePastelInterface() || m_xero || !packageReachable(true))
        return;
    frmSelectAgent picker(this);
    picker.ItemType = u"MultiStore"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return;
    txtMultiStoreCode->setText(picker.Code);
    lblMultiStoreDesc->setText(picker.Description);
}

void frmAddRate::btnZoomMenu_Click()
{
    frmSelectAgent picker(this);
    picker.ItemType = u"MenuItems"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return;
    // Text and code are set together: the box is what the user sees, LinkedMenuItemCode is what
    // gets saved.
    txtMenuItem->setText(picker.Code + u" - "_s + picker.Description);
    LinkedMenuItemCode = picker.Code;
}

// An extra or a component is listed under a category of extras; any other charge under a menu category.
void frmAddRate::btnBrowsePosCategory_Click()
{
    frmSelectAgent picker(this);
    picker.ItemType = chkItem[4]->isChecked() ? u"PosExtraCategories"_s : u"PosMenuCategories"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return;
    // Setting the text also renews the description, through the box's textChanged connection.
    txtPOSCategoryCode->setText(picker.Code);
}

void frmAddRate::ShowPOSCategoryDescription()
{
    const QString code = txtPOSCategoryCode->text().trimmed();
    lblPOSCategoryDescription->setText(code.isEmpty() ? QString() : clsMenuCategory::GetMenuCategoryDescription(code));
}

// Both must be cleared. With only the box emptied, SaveRate would still store the old link.
void frmAddRate::btnClearMenu_Click()
{
    txtMenuItem->clear();
    LinkedMenuItemCode.clear();
}

// Checks the sales and the purchase tax code by the same steps. Each side names its list, its
// wording and the XeroTaxRate flag that must be true for it. False means that the user was told or
// chose to stop.
bool frmAddRate::ValidateXeroTaxRates()
{
    if (!chkTax->isChecked())
        return true;
    struct Side {
        QComboBox* list;
        QString word;
        QString documents;
        bool XeroTaxRate::*allowed;
    };
    for (const Side& side : {Side{cboTaxCode, u"Sales"_s, u"Sales"_s, &XeroTaxRate::usableOnSales},
                             Side{cboSuppTaxCode, u"Purchase"_s, u"Purchase"_s, &XeroTaxRate::usableOnPurchases}}) {
        const std::int32_t code = entryCodeBeforeDash(side.list->currentText());
        // Code 0 stands both for no row chosen and for an entry with code 0. The user may go on,
        // and the loop then still checks the other side.
        if (code == 0) {
            if (ui::prompts().msgBox(u"Please note that you have not selected "_s + u"a specific 0% "_s + side.word +
                                         u" Tax Rate, and that an incorrect tax rate "_s +
                                         u"might automatically be selected for this Charge. "_s +
                                         u"Are you sure you want to continue?"_s,
                                     ui::vbYesNo | ui::vbExclamation, Title) == ui::vbNo)
                return false;
            continue;
        }
        const std::optional<XeroTaxRate> rate = LookUpXeroTaxRate(static_cast<std::int16_t>(code));
        if (!rate) {
            ui::prompts().msgBox(u"The selected "_s + side.word + u" Tax Rate could not be found."_s, ui::vbCritical, Title);
            return false;
        }
        // Reads the flag this side points to: usableOnSales for the sales list, usableOnPurchases
        // for the purchase list.
        if (!((*rate).*side.allowed)) {
            ui::prompts().msgBox(u"The selected "_s + side.word + u" Tax Rate '"_s + rate->displayText1 + u" - "_s + rate->displayText2 +
                                     u"' cannot be used with "_s + side.documents + u" documents and transactions. "_s +
                                     u"Please select a valid "_s + side.word + u" Tax Rate and try again."_s,
                                 ui::vbCritical, Title);
            return false;
        }
    }
    return true;
}

// Runs the checks, saves, then offers the package import. Each refusal returns early and leaves
// the window open with the entries as typed.
void frmAddRate::btnAccept_Click()
{
    const auto& p = Parameters();
    // A workstation that receives its charges from the central database may not change them
    // itself.
    if (p && p->SyncSlave()) {
        ui::prompts().msgBox(u"Central Database Sync: Edit Charges Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    // The code and Xero tax checks apply to new charges only. The code is looked up again here, as
    // it may have been taken since the box was left.
    if (m_rate->Code().isEmpty()) {
        if (!CodeIsFree())
            return;
        if (m_xero && !ValidateXeroTaxRates())
            return;
    }
    if (chkItem[11]->isChecked() && txtBOMCode->text().isEmpty()) {
        ui::prompts().msgBox(u"BOM Code not selected."_s, ui::vbInformation, u"No BOM Code Selected"_s);
        return;
    }
    // A failed save must not reach the import or close the window, so every path through the
    // handler returns.
    try {
        SaveRate();
    } catch (const std::exception& e) {
        // The insert's duplicate key is the same refusal as the code check: another workstation
        // took the code in between.
        if (m_rate->Code().isEmpty() && !CodeIsFree())
            return;
        ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical, Title);
        return;
    }
    // The import comes after the save and reports its own failure, so a problem in the package
    // neither undoes the charge nor keeps the window open.
    if (chkCreatePastel->isChecked())
        OpenItemImport(*m_rate, m_xero);
    RenewPOSParameter();
    hide();
    QDialog::accept();
}

// Copies the boxes into the record and saves it under the typed code. The record is changed before
// Save runs, so it keeps the typed values even if Save fails.
void frmAddRate::SaveRate()
{
    clsRate& r = *m_rate;
    r.setDescription(txtDescription->text());
    r.setbarcode(txtBarcode->text().trimmed());
    r.setBranch(m_branchColour);
    r.setDisplayOnInvoice(chkDisplayOnInvoice->isChecked());
    r.setBlocked(chkBlocked->isChecked());
    auto on = [this](int i) { return chkItem[static_cast<std::size_t>(i)]->isChecked(); };
    r.setPOSItem(on(0));
    r.setBarItem(on(1));
    r.setShopItem(on(2));
    r.setMenuItem(on(3));
    r.setComponentItem(on(4));
    r.setMunicipalItem(on(7));
    r.setScaleItem(on(8));
    r.setDeductBeforeComm(on(9));
    r.setRefundableChargeItem(on(10));
    r.setBOMItem(on(11));
    r.setMaintenanceItem(on(12));
    r.setMultipleItem(on(5));
    // The quantity box may still hold a number from an earlier tick, so it is ignored unless box 5
    // is ticked.
    r.setPhysicalQty(on(5) ? Variant(txtPhysicalQty->text()).toInt16() : std::int16_t{1});
    const Currency price = readAmount(txtRate->text());
    // This must come before setRateIncl, which overwrites the old price, and before setItem(false)
    // below. A record at 100.00 with 120.00 in the box is marked as changed in price, unless the
    // record is an item.
    if (price != r.RateIncl() && !r.Item())
        r.setPriceChange(true);
    r.setRateIncl(price);
    r.setCostPrice(readAmount(txtCostPrice->text()));
    r.setMarkup(readAmount(txtMarkup->text()));
    r.setAllowTax(chkTax->isChecked());
    r.setTaxCode(salesTaxCode());
    // Without Xero there is no purchase tax list, so the code is stored as 0.
    r.setSuppTaxCode(m_xero ? entryCodeBeforeDash(cboSuppTaxCode->currentText()) : 0);
    r.setServiceChargeItem(chkServiceChargeItem->isChecked());
    r.setPhysicalItem(chkPhysicalItem->isChecked());
    r.setForceSerialNumber(chkForceSerialNumber->isChecked());
    for (int i = 0; i < 5; ++i)
        r.setUserDefined(i, txtUserDefined[static_cast<std::size_t>(i)]->text());
    r.setLinkedMenuItem(LinkedMenuItemCode);
    // With no package interface the charge keeps the inventory code it already had.
    if (TPInterfaceType() == 1)
        r.setPastelCode(lblPastelInvCode->text());
    r.setPOSCategory(txtPOSCategoryCode->text().trimmed());
    r.setPayoutItem(on(6));
    r.setBOMCode(txtBOMCode->text());
    r.setItem(false);
    r.setMultiStoreCode(txtMultiStoreCode->text());
    r.setExternalReference(txtExternalReference->text());
    // With no category chosen the charge keeps the one it has.
    if (!m_xero && cboCategory->currentIndex() >= 0 && cboCategory->currentIndex() < InventoryCategoryList.Count())
        r.setInventoryCategoryCode(InventoryCategoryList.Item(cboCategory->currentIndex() + 1)->Code());
    r.setChangeTimeStamp(clock::now());
    r.Save(txtCode->text());
    // Only the master of a central database marks the change for the others, and only once Save
    // has succeeded.
    if (Parameters() && Parameters()->SyncMaster())
        FlagSyncChange(4);
}

// Calls the base class's reject by its full name, because a plain reject() would lead back here
// without end.
void frmAddRate::btnCancel_Click() { hide(); QDialog::reject(); }

// The Escape key and closing the window end in reject, so they take the same path as the Cancel
// button.
void frmAddRate::reject() { btnCancel_Click(); }

} // namespace qb
