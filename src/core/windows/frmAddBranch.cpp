#include "core/windows/frmAddBranch.h"

#include "controls/ModalHook.h"
#include "platform/system/Globals.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchRecord.h"
#include "core/SignInChoices.h"
#include "core/UserEditor.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSuppliersKestra.h"
#include "items/collInventoryCategories.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

const QString kTitle = u"Quellbay"_s;
const globals::ResetRegistrar reset([] { modalHook<frmAddBranch>() = nullptr; });
constexpr int kSwatchWidth = 900;    // twips
constexpr int kSwatchHeight = 315;

QPushButton* picker(QWidget* parent, const char* name)
{
    auto* b = button(parent, name, QString());
    b->setFixedSize(px(375), px(315));
    b->setAutoDefault(false);
    return b;
}

QLabel* description(QWidget* parent, const char* name)
{
    QLabel* l = label(parent, name, QString());
    l->setMinimumWidth(px(2000));
    return l;
}

void paintSwatch(QWidget& swatch, std::optional<std::int32_t> colour)
{
    const QString name = swatch.objectName();
    if (colour)
        swatch.setStyleSheet(u"#%1 { background-color: %2; border: 1px solid black; }"_s.arg(
            name, vbColourToQColor(*colour).name()));
    else
        swatch.setStyleSheet(u"#%1 { border: 1px solid gray; }"_s.arg(name));
}

// A multi-store code as the window shows it: a number to three digits, other codes as stored.
QString multiStoreText(const QString& code)
{
    return code.isEmpty() ? QString() : vbFormat(Variant(code), u"000"_s);
}

QString cashbookText(std::int16_t entryType)
{
    const QString text = GetCashbookEntryTypeText(entryType);
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde < 0)
        return text.trimmed();
    return text.left(tilde).trimmed() + u' ' + text.mid(tilde + 1).trimmed();
}

// A supplier chosen in the supplier list where that window is installed, otherwise in the pick
// list of suppliers: its number and name, or none when cancelled.
std::optional<std::pair<QString, QString>> pickSupplier()
{
    frmSuppliersKestra& list = GetSupplierForm();
    list.Search = true;
    list.Number.clear();
    ShowSupplierList(list);
    list.Search = false;
    if (list.Number.isEmpty())
        return std::nullopt;
    return std::pair{list.Number, list.Description};
}

// A multi-store code picked into its box, its name beside it.
void pickMultiStore(QWidget* parent, QLineEdit& code, QLabel& description)
{
    if (XeroInterface())
        return;
    frmSelectAgent list(parent);
    list.ItemType = u"MultiStore"_s;
    list.ShowModal();
    if (!list.Code.isEmpty()) {
        code.setText(list.Code);
        description.setText(list.Description);
    }
}

void message(const BranchMessage& m) { ui::prompts().msgBox(m.Text, m.Icon, m.Title); }

} // namespace

frmAddBranch::frmAddBranch(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddBranch"_s);
    setModal(true);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    auto* layout = new QVBoxLayout(this);

    // Top row: colour, city, name and sub-hire branch.
    auto* top = new QGridLayout;
    layout->addLayout(top);
    btnChangeColour = button(this, "btnChangeColour", QString());
    btnChangeColour->setToolTip(u"Change Assigned Colour"_s);
    btnChangeColour->setFixedSize(px(kSwatchWidth), px(kSwatchHeight));
    btnChangeColour->setAutoDefault(false);
    txtCity = textBox(this, "txtCity");
    txtCountry = textBox(this, "txtCountry");
    cboBranches = new QComboBox(this);
    cboBranches->setObjectName(u"cboBranches"_s);
    cboBranches->setMinimumWidth(px(2800));
    shapeBranch = new QFrame(this);
    shapeBranch->setObjectName(u"shapeBranch"_s);
    shapeBranch->setFixedSize(px(kSwatchWidth), px(kSwatchHeight));
    top->addWidget(label(this, "lblColour", u"Assigned Colour"_s), 0, 0);
    top->addWidget(btnChangeColour, 0, 1, Qt::AlignLeft);
    top->addWidget(label(this, "lblCity", u"City *"_s), 0, 2);
    top->addWidget(txtCity, 0, 3);
    top->addWidget(label(this, "lblCountry", u"Branch *"_s), 0, 4);
    top->addWidget(txtCountry, 0, 5);
    top->addWidget(label(this, "lblSubHireBranch", u"Sub-Hire Branch"_s), 1, 0);
    auto* subHire = new QHBoxLayout;
    subHire->addWidget(cboBranches, 1);
    subHire->addWidget(shapeBranch);
    top->addLayout(subHire, 1, 1, 1, 3);
    top->setColumnStretch(3, 1);
    top->setColumnStretch(5, 1);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // Address and contact details.
    auto* frameAddress = new QGroupBox(u"Address"_s, this);
    frameAddress->setObjectName(u"frameAddress"_s);
    auto* address = new QGridLayout(frameAddress);
    address->addWidget(label(frameAddress, "lblAddress", u"Address :"_s), 0, 0);
    for (int i = 0; i < 5; ++i) {
        txtAddress[std::size_t(i)] = textBox(frameAddress, "txtAddress", 50);
        txtAddress[std::size_t(i)]->setObjectName(u"txtAddress_%1"_s.arg(i));
        address->addWidget(txtAddress[std::size_t(i)], i, 1);
    }
    txtTel = textBox(frameAddress, "txtTel");
    txtFax = textBox(frameAddress, "txtFax");
    txtEmail = textBox(frameAddress, "txtEmail", 50);
    txtWebsite = textBox(frameAddress, "txtWebsite");
    const std::array<std::pair<const char*, QString>, 4> contacts = {
        std::pair{"lblTel", u"Tel:"_s}, {"lblFax", u"Fax:"_s}, {"lblEmail", u"e-mail:"_s}, {"lblWebsite", u"website:"_s}};
    const std::array<TextBox*, 4> contactBoxes = {txtTel, txtFax, txtEmail, txtWebsite};
    for (int i = 0; i < 4; ++i) {
        address->addWidget(label(frameAddress, contacts[std::size_t(i)].first, contacts[std::size_t(i)].second), 5 + i, 0);
        address->addWidget(contactBoxes[std::size_t(i)], 5 + i, 1);
    }
    left->addWidget(frameAddress);

    // The branch's roles.
    auto* frameOptions = new QGroupBox(u"Options"_s, this);
    frameOptions->setObjectName(u"frameOptions"_s);
    auto* options = new QVBoxLayout(frameOptions);
    chkHomeBranch = check(frameOptions, "chkHomeBranch", u"Our Branch"_s);
    chkIsCashierBranch = check(frameOptions, "chkIsCashierBranch", u"Dedicated Cashier"_s);
    chkIsInvoiceUserBranch = check(frameOptions, "chkIsInvoiceUserBranch", u"Dedicated Invoice User"_s);
    chkIsMaintenanceBranch = check(frameOptions, "chkIsMaintenanceBranch", u"Maintenance Branch"_s);
    chkLinkToSync = check(frameOptions, "chkLinkToSync", u"Synchronization To External Master Database"_s);
    for (QCheckBox* c : {chkHomeBranch, chkIsCashierBranch, chkIsInvoiceUserBranch, chkIsMaintenanceBranch, chkLinkToSync})
        options->addWidget(c);
    left->addWidget(frameOptions);
    left->addStretch();

    // Maintenance suppliers.
    auto* frameMaintenance = new QGroupBox(u"Maintenance"_s, this);
    frameMaintenance->setObjectName(u"frameMaintenance"_s);
    auto* maintenance = new QGridLayout(frameMaintenance);
    txtCustomerCode = textBox(frameMaintenance, "txtCustomerCode", 6);
    btnSelectCustomer = picker(frameMaintenance, "btnSelectCustomer");
    lblCustomerDesc = description(frameMaintenance, "lblCustomerDesc");
    txtSupplierCode = textBox(frameMaintenance, "txtSupplierCode", 6);
    btnSupplierSearch = picker(frameMaintenance, "btnSupplierSearch");
    lblSupplierDesc = description(frameMaintenance, "lblSupplierDesc");
    chkSuppMaintOnly = check(frameMaintenance, "chkSuppMaintOnly", u"All Maintenance  by External Supplier"_s);
    QLabel* internal =
        label(frameMaintenance, "lblCustomerCode", u"Maintenance Supplier (Used For All Internal Maintenance) *"_s);
    internal->setWordWrap(true);
    internal->setFixedWidth(px(3300));
    maintenance->addWidget(internal, 0, 0);
    maintenance->addWidget(txtCustomerCode, 0, 1);
    maintenance->addWidget(btnSelectCustomer, 0, 2);
    maintenance->addWidget(lblCustomerDesc, 0, 3);
    maintenance->addWidget(label(frameMaintenance, "lblSupplierCode", u"Maintenance Supplier"_s), 1, 0);
    maintenance->addWidget(txtSupplierCode, 1, 1);
    maintenance->addWidget(btnSupplierSearch, 1, 2);
    maintenance->addWidget(lblSupplierDesc, 1, 3);
    maintenance->addWidget(chkSuppMaintOnly, 2, 0, 1, 4);
    maintenance->setColumnStretch(3, 1);
    right->addWidget(frameMaintenance);

    // Multi-store codes and the selling price set.
    frameMultiStore = new QGroupBox(u"Multi-Store"_s, this);
    frameMultiStore->setObjectName(u"frameMultiStore"_s);
    auto* multiStore = new QGridLayout(frameMultiStore);
    lblMultiStore = label(frameMultiStore, "lblMultiStore", u"Multi-Store *"_s);
    txtMultiStoreCode = textBox(frameMultiStore, "txtMultiStoreCode");
    btnMultiStore = picker(frameMultiStore, "btnMultiStore");
    lblMultiStoreDesc = description(frameMultiStore, "lblMultiStoreDesc");
    lblMultiStore2 = label(frameMultiStore, "lblMultiStore2", u"Maintenance Multi-Store *"_s);
    txtMultiStoreCode2 = textBox(frameMultiStore, "txtMultiStoreCode2");
    btnMultiStore2 = picker(frameMultiStore, "btnMultiStore2");
    lblMultiStoreDesc2 = description(frameMultiStore, "lblMultiStoreDesc2");
    cboSellingPrices = new QComboBox(frameMultiStore);
    cboSellingPrices->setObjectName(u"cboSellingPrices"_s);
    cboSellingPrices->setEditable(true);
    multiStore->addWidget(lblMultiStore, 0, 0);
    multiStore->addWidget(txtMultiStoreCode, 0, 1);
    multiStore->addWidget(btnMultiStore, 0, 2);
    multiStore->addWidget(lblMultiStoreDesc, 0, 3);
    multiStore->addWidget(lblMultiStore2, 1, 0);
    multiStore->addWidget(txtMultiStoreCode2, 1, 1);
    multiStore->addWidget(btnMultiStore2, 1, 2);
    multiStore->addWidget(lblMultiStoreDesc2, 1, 3);
    multiStore->addWidget(label(frameMultiStore, "lblSellingPrices", u"Select Selling Price Set"_s), 2, 0);
    multiStore->addWidget(cboSellingPrices, 2, 1, 1, 2);
    multiStore->setColumnStretch(3, 1);
    right->addWidget(frameMultiStore);

    // Default cash-book entry types of the branch's receipts.
    frameCashbook = new QGroupBox(u"Default Cashbook Entry Types"_s, this);
    frameCashbook->setObjectName(u"frameCashbook"_s);
    auto* cashbook = new QGridLayout(frameCashbook);
    const std::array<const char*, 4> kinds = {"Cash", "CreditCard", "Cheque", "BankTransfer"};
    const std::array<QString, 4> captions = {u"Cash :"_s, u"Credit Card :"_s, u"Cheque :"_s, u"Bank Transfer :"_s};
    for (int i = 0; i < 4; ++i) {
        const std::size_t k = std::size_t(i);
        const QString kind = QString::fromLatin1(kinds[k]);
        cashbook->addWidget(label(frameCashbook, "lblCBCaption", captions[k]), i, 0);
        txtCBET[k] = textBox(frameCashbook, "txtCBET", 3);
        txtCBET[k]->setObjectName(u"txtCBET"_s + kind);
        txtCBET[k]->setMaximumWidth(px(600));
        btnCBET[k] = picker(frameCashbook, "btnCBET");
        btnCBET[k]->setObjectName(u"btnCBET"_s + kind);
        lblCB[k] = description(frameCashbook, "lblCB");
        lblCB[k]->setObjectName(u"lblCB"_s + kind);
        cashbook->addWidget(txtCBET[k], i, 1);
        cashbook->addWidget(btnCBET[k], i, 2);
        cashbook->addWidget(lblCB[k], i, 3);
        connect(btnCBET[k], &QPushButton::clicked, this, [this, i] { btnCBET_Click(i); });
    }
    cashbook->setColumnStretch(3, 1);
    right->addWidget(frameCashbook);

    // Inventory category and customer code adjective.
    auto* frameCustomer = new QGroupBox(u"Category and Customer Codes"_s, this);
    frameCustomer->setObjectName(u"frameCustomer"_s);
    auto* customer = new QGridLayout(frameCustomer);
    cboCategory = new QComboBox(frameCustomer);
    cboCategory->setObjectName(u"cboCategory"_s);
    txtBranchAdjective = textBox(frameCustomer, "txtBranchAdjective", 1);
    txtBranchAdjective->setMaximumWidth(px(450));
    customer->addWidget(label(frameCustomer, "lblCategory", u"Inventory Category"_s), 0, 0);
    customer->addWidget(cboCategory, 0, 1, 1, 2);
    customer->addWidget(label(frameCustomer, "lblBranchAdjective", u"Customer Code Adjective"_s), 1, 0);
    customer->addWidget(txtBranchAdjective, 1, 1);
    customer->addWidget(label(frameCustomer, "lblAdjectiveHint",
                              u"(Leave blank to use the first characters of Surname or Company)"_s), 2, 0, 1, 3);
    customer->setColumnStretch(2, 1);
    right->addWidget(frameCustomer);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    lblRequiredFields = label(this, "lblRequiredFields", u"*  Required Fields"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(lblRequiredFields);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    for (TextBox* box : {txtCustomerCode, txtSupplierCode, txtMultiStoreCode, txtMultiStoreCode2}) {
        box->setLocked(true);
        box->setMinimumWidth(px(1000));
    }
    for (TextBox* box : txtCBET)
        box->setLocked(true);
    txtBranchAdjective->onKeyPress = [](std::int16_t& key) { key = BranchAdjectiveKey(key); };

    connect(btnChangeColour, &QPushButton::clicked, this, &frmAddBranch::btnChangeColour_Click);
    connect(btnSelectCustomer, &QPushButton::clicked, this, &frmAddBranch::btnSelectCustomer_Click);
    connect(btnSupplierSearch, &QPushButton::clicked, this, &frmAddBranch::btnSupplierSearch_Click);
    connect(btnMultiStore, &QPushButton::clicked, this, &frmAddBranch::btnMultiStore_Click);
    connect(btnMultiStore2, &QPushButton::clicked, this, &frmAddBranch::btnMultiStore2_Click);
    connect(cboBranches, &QComboBox::activated, this, &frmAddBranch::cboBranches_Click);
    connect(txtBranchAdjective, &QLineEdit::textChanged, this, &frmAddBranch::txtBranchAdjective_Change);
    connect(btnAccept, &QPushButton::clicked, this, &frmAddBranch::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddBranch::btnCancel_Click);

    paintSwatch(*btnChangeColour, std::nullopt);
    paintSwatch(*shapeBranch, std::nullopt);
    SetFirstSize(*this);
}

frmAddBranch::~frmAddBranch() = default;

void frmAddBranch::ShowModal() { showModal(*this); }

void frmAddBranch::Form_Load()
{
    m_loaded = true;
    m_multiStoreRequired = true;
    const QIcon search = Picture(u"Search"_s);
    for (QPushButton* b : {btnMultiStore, btnMultiStore2, btnSelectCustomer, btnSupplierSearch})
        b->setIcon(search);
    for (QPushButton* b : btnCBET)
        b->setIcon(search);

    m_categories = std::make_unique<collInventoryCategories>();
    m_categories->GetInventoryCategoryList();
    cboCategory->clear();
    for (const auto& category : *m_categories)
        cboCategory->addItem(QString::number(category->Code()).rightJustified(3, u'0') + u" - "_s +
                             category->Description());
    cboCategory->setCurrentIndex(cboCategory->count() > 0 ? 0 : -1);

    cboBranches->clear();
    const auto& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        cboBranches->addItem(BranchEntryText(table[i]));
    cboBranches->setCurrentIndex(-1);

    cboSellingPrices->clear();
    cboSellingPrices->addItem(u"Main"_s);
    for (int i = 1; i <= 10; ++i)
        cboSellingPrices->addItem(QString::number(i).rightJustified(2, u'0'));
    cboSellingPrices->setCurrentIndex(-1);

    const bool packageLinked = UsePastelInterface();
    const bool xero = XeroInterface();
    if (!packageLinked || xero) {
        frameMultiStore->hide();
        m_multiStoreRequired = false;
    } else if (CurrentUser() && CurrentUser()->UsePastel() && AccountingEngineAvailable()) {
        frameMultiStore->show();
    } else {
        ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                             ui::vbExclamation, kTitle);
        frameMultiStore->hide();
    }
    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !xero;
    frameCashbook->setEnabled(cashbook);
    if (EvolutionInterface()) {
        lblMultiStore->setText(u"Warehouse *"_s);
        lblMultiStore2->setText(u"Maintenance Warehouse *"_s);
    }
}

void frmAddBranch::setBranchColour(std::int32_t colour)
{
    if (!m_loaded)
        Form_Load();
    m_accept = false;
    m_branchColour = colour;
    if (colour == 0)
        PrepareNewBranch();
    else
        LoadBranchForEdit(colour);
}

std::optional<std::int32_t> frmAddBranch::PickColour(bool& cancelled)
{
    const std::optional<std::int32_t> colour = ui::prompts().chooseColour(0);
    cancelled = !colour;
    if (!colour)
        return std::nullopt;
    if (const auto refusal = CheckBranchColour(*colour)) {
        message(*refusal);
        return std::nullopt;
    }
    return colour;
}

void frmAddBranch::ShowChosenColour(std::int32_t colour)
{
    m_chosenColour = colour;
    paintSwatch(*btnChangeColour, colour);
}

void frmAddBranch::ShowSubHireSwatch(std::int32_t colour, bool any)
{
    paintSwatch(*shapeBranch, any ? std::optional(colour) : std::nullopt);
}

void frmAddBranch::PrepareNewBranch()
{
    setWindowTitle(u"Add New Branch"_s);
    bool cancelled = false;
    const std::optional<std::int32_t> colour = PickColour(cancelled);
    if (cancelled) {
        ui::prompts().msgBox(u"You must select a colour to create a new branch."_s, ui::vbExclamation);
        hide();
        return;
    }
    if (!colour)
        return;
    m_accept = true;
    ShowChosenColour(*colour);
    for (TextBox* box : {txtCity, txtCountry, txtTel, txtFax, txtEmail, txtWebsite, txtCustomerCode, txtSupplierCode,
                         txtMultiStoreCode, txtMultiStoreCode2, txtBranchAdjective})
        box->clear();
    for (TextBox* box : txtAddress)
        box->clear();
    for (QLabel* l : {lblCustomerDesc, lblSupplierDesc, lblMultiStoreDesc, lblMultiStoreDesc2})
        l->clear();
    for (QCheckBox* c :
         {chkHomeBranch, chkIsCashierBranch, chkIsInvoiceUserBranch, chkIsMaintenanceBranch, chkLinkToSync, chkSuppMaintOnly})
        c->setChecked(false);
    for (std::size_t i = 0; i < txtCBET.size(); ++i) {
        txtCBET[i]->setText(u"0"_s);
        lblCB[i]->clear();
    }
    m_subHireBranch = 0;
    cboBranches->setCurrentIndex(-1);
    ShowSubHireSwatch(0, false);
    cboSellingPrices->setCurrentIndex(-1);
    cboSellingPrices->setEditText(QString());
    cboCategory->setCurrentIndex(cboCategory->count() > 0 ? 0 : -1);
    m_storedCategoryCode = 0;
}

void frmAddBranch::ShowCashbookEntry(int index, const QString& code)
{
    const std::size_t k = std::size_t(index);
    txtCBET[k]->setText(code);
    bool ok = false;
    const int n = code.toInt(&ok);
    lblCB[k]->setText(cashbookText(ok ? std::int16_t(n) : std::int16_t(0)));
}

void frmAddBranch::LoadBranchForEdit(std::int32_t colour)
{
    setWindowTitle(u"Edit Branch"_s);
    // A colour chosen for an earlier branch of this instance must not carry over.
    m_chosenColour = colour;
    const std::optional<BranchRecord> stored = LoadBranch(colour);
    if (!stored)
        return;
    const BranchRecord& b = *stored;
    ShowChosenColour(colour);
    txtCity->setText(b.City);
    txtCountry->setText(b.Country);
    for (std::size_t i = 0; i < txtAddress.size(); ++i)
        txtAddress[i]->setText(b.Address[i]);
    txtTel->setText(b.Tel);
    txtFax->setText(b.Fax);
    txtEmail->setText(b.Email);
    txtWebsite->setText(b.Website);
    txtCustomerCode->setText(b.CustCode);
    txtSupplierCode->setText(b.MaintSupplierCode);
    txtBranchAdjective->setText(b.BranchAdjective);
    txtMultiStoreCode->setText(multiStoreText(b.MultiStoreCode));
    txtMultiStoreCode2->setText(multiStoreText(b.MultiStoreCode2));
    lblCustomerDesc->setText(GetSupplierDescription(b.CustCode));
    lblSupplierDesc->setText(GetSupplierDescription(b.MaintSupplierCode));
    chkHomeBranch->setChecked(b.OurBranch);
    chkIsCashierBranch->setChecked(b.IsCashierBranch);
    chkIsInvoiceUserBranch->setChecked(b.IsInvoiceUserBranch);
    chkIsMaintenanceBranch->setChecked(b.IsMaintenanceBranch);
    chkLinkToSync->setChecked(b.LinkToSync);
    chkSuppMaintOnly->setChecked(b.SuppMaintOnly);

    lblMultiStoreDesc->clear();
    lblMultiStoreDesc2->clear();
    if (!XeroInterface() && UsePastelInterface() && CurrentUser()) {
        if (!b.MultiStoreCode.isEmpty())
            lblMultiStoreDesc->setText(CurrentUser()->MultiStoreDescription(b.MultiStoreCode));
        if (!b.MultiStoreCode2.isEmpty())
            lblMultiStoreDesc2->setText(CurrentUser()->MultiStoreDescription(b.MultiStoreCode2));
    }

    const bool cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    const std::array<std::int16_t, 4> types = {b.CBETCash, b.CBETCreditCard, b.CBETCheque, b.CBETBankTransfer};
    for (int i = 0; i < 4; ++i)
        ShowCashbookEntry(i, cashbook ? QString::number(types[std::size_t(i)]) : u"0"_s);

    cboSellingPrices->setCurrentIndex(-1);
    cboSellingPrices->setEditText(QString());
    if (b.PriceSet >= 0)
        cboSellingPrices->setCurrentIndex(b.PriceSet);

    m_subHireBranch = 0;
    cboBranches->setCurrentIndex(-1);
    ShowSubHireSwatch(0, false);
    if (b.SubHireBranch != 0) {
        const auto& table = BranchTable();
        for (std::size_t i = 1; i < table.size(); ++i) {
            if (table[i].Id == b.SubHireBranch) {
                cboBranches->setCurrentIndex(int(i - 1));
                m_subHireBranch = b.SubHireBranch;
                ShowSubHireSwatch(b.SubHireBranch, true);
                break;
            }
        }
    }

    m_storedCategoryCode = b.InventoryCategoryCode;
    cboCategory->setCurrentIndex(-1);
    for (int i = 0; i < cboCategory->count(); ++i) {
        bool ok = false;
        const int code = cboCategory->itemText(i).left(3).toInt(&ok);
        if (ok && code == b.InventoryCategoryCode) {
            cboCategory->setCurrentIndex(i);
            break;
        }
    }
}

void frmAddBranch::btnChangeColour_Click()
{
    bool cancelled = false;
    if (const std::optional<std::int32_t> colour = PickColour(cancelled))
        ShowChosenColour(*colour);
}

void frmAddBranch::btnSelectCustomer_Click()
{
    if (const auto supplier = pickSupplier()) {
        txtCustomerCode->setText(supplier->first);
        lblCustomerDesc->setText(supplier->second);
    }
}

void frmAddBranch::btnSupplierSearch_Click()
{
    if (const auto supplier = pickSupplier()) {
        txtSupplierCode->setText(supplier->first);
        lblSupplierDesc->setText(supplier->second);
    }
}

void frmAddBranch::btnMultiStore_Click() { pickMultiStore(this, *txtMultiStoreCode, *lblMultiStoreDesc); }

void frmAddBranch::btnMultiStore2_Click() { pickMultiStore(this, *txtMultiStoreCode2, *lblMultiStoreDesc2); }

void frmAddBranch::btnCBET_Click(int index)
{
    if (XeroInterface() || index < 0 || index > 3)
        return;
    frmSelectAgent list(this);
    list.ItemType = u"ReceiptCashbookEntryTypes"_s;
    list.ShowModal();
    if (!list.Code.isEmpty()) {
        txtCBET[std::size_t(index)]->setText(list.Code);
        lblCB[std::size_t(index)]->setText(list.Description + u' ' + list.ExtraField);
    }
}

void frmAddBranch::cboBranches_Click(int position)
{
    const auto& table = BranchTable();
    if (position < 0 || std::size_t(position) + 1 >= table.size())
        return;
    m_subHireBranch = table[std::size_t(position) + 1].Id;
    ShowSubHireSwatch(m_subHireBranch, true);
}

void frmAddBranch::txtBranchAdjective_Change()
{
    if (BranchAdjectiveIsNumber(txtBranchAdjective->text())) {
        txtBranchAdjective->clear();
        txtBranchAdjective->setFocus();
    }
}

BranchRecord frmAddBranch::ReadControls() const
{
    BranchRecord b;
    b.Colour = m_chosenColour;
    b.City = txtCity->text();
    b.Country = txtCountry->text();
    for (std::size_t i = 0; i < txtAddress.size(); ++i)
        b.Address[i] = txtAddress[i]->text();
    b.Tel = txtTel->text();
    b.Fax = txtFax->text();
    b.Email = txtEmail->text();
    b.Website = txtWebsite->text();
    b.OurBranch = chkHomeBranch->isChecked();
    b.MultiStoreCode = txtMultiStoreCode->text();
    b.IsCashierBranch = chkIsCashierBranch->isChecked();
    b.IsInvoiceUserBranch = chkIsInvoiceUserBranch->isChecked();
    b.MultiStoreCode2 = txtMultiStoreCode2->text();
    b.IsMaintenanceBranch = chkIsMaintenanceBranch->isChecked();
    b.SubHireBranch = m_subHireBranch;
    b.CustCode = txtCustomerCode->text();
    b.MaintSupplierCode = txtSupplierCode->text();
    b.SuppMaintOnly = chkSuppMaintOnly->isChecked();
    std::array<std::int16_t*, 4> types = {&b.CBETCash, &b.CBETCreditCard, &b.CBETCheque, &b.CBETBankTransfer};
    for (std::size_t i = 0; i < types.size(); ++i) {
        bool ok = false;
        const int n = txtCBET[i]->text().toInt(&ok);
        *types[i] = ok ? std::int16_t(n) : std::int16_t(0);
    }
    b.PriceSet = std::int16_t(cboSellingPrices->findText(cboSellingPrices->currentText(), Qt::MatchExactly));
    b.BranchAdjective = txtBranchAdjective->text();
    const int category = cboCategory->currentIndex();
    // A stored category that is no longer listed is kept rather than lost.
    b.InventoryCategoryCode = category >= 0 && m_categories && category < m_categories->Count()
                                  ? m_categories->Item(category + 1)->Code()
                                  : m_storedCategoryCode;
    b.LinkToSync = chkLinkToSync->isChecked();
    return b;
}

void frmAddBranch::btnAccept_Click()
{
    BranchSaveRules rules;
    rules.EditedColour = m_branchColour;
    rules.MultiStoreRequired = m_multiStoreRequired;
    rules.XeroActive = XeroInterface();
    rules.EvolutionActive = EvolutionInterface();
    rules.SyncSlave = SyncSlaveOn();
    rules.SyncMaster = SyncMasterOn();
    rules.ForceCustCodeAdjective = Parameters() && Parameters()->ForceCustCodeAdjective();
    std::optional<BranchMessage> refusal;
    try {
        refusal = SaveBranch(ReadControls(), rules, clock::now());
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (refusal) {
        message(*refusal);
        return;
    }
    m_accept = true;
    hide();
}

void frmAddBranch::btnCancel_Click() { hide(); }

void frmAddBranch::reject() { btnCancel_Click(); }

} // namespace qb
