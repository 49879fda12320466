/*
 * Runs the window in which one customer is entered, shown, changed and saved, with its sites,
 * persons, contracts and photo. The constructor builds the fields, wires them and runs Form_Load;
 * setCustomerCode then loads a customer, or starts a new one for an empty code, and ShowCustomer
 * copies it into the fields. Saving goes the other way: CurrentEntry gathers the fields and
 * SaveCustomerEntry writes them, called from btnAccept_Click or, when a new customer first leaves
 * the General tab, from SaveInterim. Contract, statement and hour-reading windows are reached
 * through settable openers.
 */
#include "customers/windows/frmAddCustomer.h"

#include "accounting/PastelRecordset.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "controls/ModalHook.h"
#include "controls/modShortlvw.h"
#include "contracts/clsGroupReservation.h"
#include "items/clsItem.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "customers/CustomerCodes.h"
#include "customers/OutstandingPrintouts.h"
#include "customers/crPastelCustStatement.h"
#include "core/modGeneral/Printing.h"
#include "customers/windows/CustomerSiteGrid.h"
#include "customers/windows/frmAddCustDelivAddress.h"
#include "customers/windows/frmAddCustomerNote.h"
#include "customers/windows/frmAddPerson.h"
#include "customers/windows/frmSetupCustomerNote.h"
#include "platform/system/Globals.h"
#include "platform/capture/Camera.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <span>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The hooks and openers are static and outlive a window, so one set earlier would still be called
// later. This puts them back to empty, the state in which the window hides the matching buttons.
const globals::ResetRegistrar reset([] {
    modalHook<frmAddCustDelivAddress>() = nullptr;
    modalHook<frmAddPerson>() = nullptr;
    frmAddCustomer::StatementRunOpener() = nullptr;
    modalHook<frmSetupCustomerNote>() = nullptr;
    frmAddCustomer::HourReadingOpener() = nullptr;
    frmAddCustomer::ContractWindowOpener() = nullptr;
});

// Colour values with red in the lowest byte, then green, then blue: 255 is 0x0000FF and gives red,
// 16711680 is 0xFF0000 and gives blue. That is the reverse of the usual web order, so they need
// setColour to unpack them.
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 65280;
constexpr std::int32_t Blue = 16711680;
// Positions in PermissionTable, not permission bits; LockFieldsByRights takes the bit from the
// table row.
constexpr std::int32_t RightCounterStaff = 17;
constexpr std::int32_t RightManager = 18;

// Splits the colour value byte by byte: 65280 gives red 0, green 255, blue 0, hence the style
// "#00ff00". The undivided number is also kept as the ForeColor property, so the colour can be
// read back without parsing the style sheet.
void setColour(QLabel& label, std::int32_t vbColour)
{
    const QColor c(vbColour & 0xFF, (vbColour >> 8) & 0xFF, (vbColour >> 16) & 0xFF);
    label.setStyleSheet(u"color: "_s + c.name());
    label.setProperty("ForeColor", vbColour);
}

// Text that is no amount counts as zero, so sums over labels go on without an error.
Currency amountOf(const QLabel& label) { return Currency::parse(label.text()).value_or(Currency()); }

// The two-decimal form that amountOf reads back; the balance labels serve as storage between
// ShowBalances and txtCreditLimit_Change.
QString amountText(const Currency& amount) { return vbFormat(Variant(amount), u"0.00"_s); }

// Sets the object name and hands the same pointer back in its own type, so a widget can be
// created, named and stored in one expression.
template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

TextBox* box(const QString& name, QWidget* parent) { return named(new TextBox(parent), name); }

QCheckBox* check(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QCheckBox(caption, parent), name);
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    return named(new QPushButton(caption, parent), name);
}

} // namespace

// The order matters here: the pages are built before the signals are connected, so default values
// set while building run no handler, and Form_Load comes after both because it fills and hides
// widgets that must exist by then. Form_Load also creates mobjCustomer, which several handlers
// read without a check.
frmAddCustomer::frmAddCustomer(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustomer"_s);
    setModal(true);
    setWindowTitle(u"Add New Customer"_s);

    // The fields scroll where the screen is small; Accept and Cancel stay at the window's foot.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = named(new QScrollArea(this), u"scrollFields"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Created without a parent because setWidget makes the scroll area its owner.
    auto* fields = new QWidget;
    fields->setObjectName(u"fieldsArea"_s);
    auto* root = new QVBoxLayout(fields);
    root->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(fields);
    outer->addWidget(scroll, 1);
    // The header boxes below are created with the window as parent; adding them to this layout
    // moves them into the scrolled area, so they scroll with the pages.
    auto* header = new QGridLayout;
    root->addLayout(header);
    txtNumber = box(u"txtNumber"_s, this);
    // Reached by a click but not by the Tab key, so tabbing through the fields passes the account
    // code by.
    txtNumber->setFocusPolicy(Qt::ClickFocus);
    txtDescription = box(u"txtDescription"_s, this);
    header->addWidget(new QLabel(u"Account Code"_s, this), 0, 0);
    header->addWidget(txtNumber, 0, 1);
    header->addWidget(new QLabel(u"Description  *"_s, this), 0, 2);
    header->addWidget(txtDescription, 0, 3, 1, 3);
    FrameAutoCustomer = named(new QGroupBox(this), u"FrameAutoCustomer"_s);
    chkAutoCreate = check(u"chkAutoCreate"_s, u"Use Customer AutoNumber "_s, FrameAutoCustomer);
    (new QHBoxLayout(FrameAutoCustomer))->addWidget(chkAutoCreate);
    header->addWidget(FrameAutoCustomer, 0, 6);
    lblCategoryH = named(new QLabel(u"Customer Category"_s, this), u"lblCategoryH"_s);
    cboCategory = named(new QComboBox(this), u"cboCategory"_s);
    header->addWidget(lblCategoryH, 1, 0);
    header->addWidget(cboCategory, 1, 1);
    chkCorporateCustomer = check(u"chkCorporateCustomer"_s, u"Corporate Customer"_s, this);
    header->addWidget(chkCorporateCustomer, 1, 2);
    frameAccountCust = named(new QGroupBox(this), u"frameAccountCust"_s);
    cboBillingInteval = named(new QComboBox(frameAccountCust), u"cboBillingInteval"_s);
    // Its entries are added on load: the box keeps room for the longest.
    cboBillingInteval->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    txtBillingInterval = box(u"txtBillingInterval"_s, frameAccountCust);
    auto* account = new QHBoxLayout(frameAccountCust);
    account->addWidget(new QLabel(u"Billing Interval"_s, frameAccountCust));
    account->addWidget(cboBillingInteval);
    account->addWidget(txtBillingInterval);
    header->addWidget(frameAccountCust, 1, 3);
    frameCashCust = named(new QGroupBox(this), u"frameCashCust"_s);
    radDepositReq = named(new QRadioButton(u"Deposit Required"_s, frameCashCust), u"radDepositReq"_s);
    radDepositNotReq = named(new QRadioButton(u"No Deposit Required"_s, frameCashCust), u"radDepositNotReq"_s);
    auto* cash = new QHBoxLayout(frameCashCust);
    cash->addWidget(radDepositReq);
    cash->addWidget(radDepositNotReq);
    header->addWidget(frameCashCust, 1, 4, 1, 2);
    chkUseMonthlyBilling = check(u"chkUseMonthlyBilling"_s, u"Monthly Hire "_s, this);
    chkUseMonthlyContainer = check(u"chkUseMonthlyContainer"_s, u"Monthly Container Hire "_s, this);
    chkUseItemTariff = check(u"chkUseItemTariff"_s, u"Use Item Tariff Prices"_s, this);
    chkOrderNuReq = check(u"chkOrderNuReq"_s, u"Order Number Required"_s, this);
    chkOpenItem = check(u"chkOpenItem"_s, u"Open Item"_s, this);
    // Counts grid columns, one per check box here; it is reset further down for the balances,
    // which take two columns each.
    int column = 0;
    for (QCheckBox* c : {chkUseMonthlyBilling, chkUseMonthlyContainer, chkUseItemTariff, chkOrderNuReq, chkOpenItem})
        header->addWidget(c, 2, column++);
    txtExtAccountRef = box(u"txtExtAccountRef"_s, this);
    header->addWidget(new QLabel(u"External Ref"_s, this), 3, 0);
    header->addWidget(txtExtAccountRef, 3, 1);
    cboForeignCurrency = named(new QComboBox(this), u"cboForeignCurrency"_s);
    header->addWidget(new QLabel(u"Foreign Currency"_s, this), 3, 2);
    header->addWidget(cboForeignCurrency, 3, 3);
    lblLocalForeignCurrency =
        named(new QLabel(u"Foreign Currency to Local: (Convert from Foreign)"_s, this), u"lblLocalForeignCurrency"_s);
    lblLocalForeignCurrency->setToolTip(u"If a currency other than Home Currency is used, the same currency must be "_s
                                        u"used for the Customer in Evolution."_s);
    cboLocalForeignCurrency = named(new QComboBox(this), u"cboLocalForeignCurrency"_s);
    header->addWidget(lblLocalForeignCurrency, 3, 4);
    header->addWidget(cboLocalForeignCurrency, 3, 5);
    const std::pair<QLabel**, const char*> balances[] = {{&lblAccountBalance, "Account Balance"},
                                                         {&lblOnRentBalance, "On Rent Total"},
                                                         {&lblTotalBalance, "Total Due"},
                                                         {&lblAvailableBalance, "Available Credit"}};
    // Runs parallel to the balances table above: entry n names the label of row n. The column
    // counter moves by two per balance, so column / 2 gives the entry; column 4 belongs to entry
    // 2, the total. A balance added to one table needs its name in the other.
    const char* const balanceNames[] = {"lblAccountBalance", "lblOnRentBalance", "lblTotalBalance", "lblAvailableBalance"};
    column = 0;
    for (const auto& [label, caption] : balances) {
        header->addWidget(new QLabel(QString::fromUtf8(caption), this), 4, column);
        *label = named(new QLabel(u"0.00"_s, this), QString::fromLatin1(balanceNames[column / 2]));
        header->addWidget(*label, 4, column + 1);
        column += 2;
    }

    ssTab1 = named(new TabbedDialog(this), u"ssTab1"_s);
    root->addWidget(ssTab1);
    // Holds the pages that belong to the tabs of ssTab1. The two controls are not linked by
    // themselves: ssTab1_Click passes the tab's number on as the page's number.
    m_tabFrames = new QStackedWidget(this);
    root->addWidget(m_tabFrames, 1);
    buildGeneralTab();
    buildOtherTabs();
    // The pages stack as high as the shown one, not the tallest: a short page's grid then fills
    // the visible area with its buttons under it, instead of lying below the scrolled view.
    const auto sizeToShownPage = [this](int shown) {
        for (int i = 0; i < m_tabFrames->count(); ++i)
            m_tabFrames->widget(i)->setSizePolicy(i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                                  i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        m_tabFrames->updateGeometry();
    };
    connect(m_tabFrames, &QStackedWidget::currentChanged, this, sizeToShownPage);
    // The first page became current while the tabs were built, before the connection above
    // existed, so the sizing has to be run once by hand.
    sizeToShownPage(m_tabFrames->currentIndex());

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    btnCustomerStatement = button(u"btnCustomerStatement"_s, u"Provisional Customer Statement"_s, this);
    btnPastelStatement = button(u"btnPastelStatement"_s, u"Pastel Customer Statement"_s, this);
    btnAccept = button(u"btnAccept"_s, u"Accept"_s, this);
    btnCancel = button(u"btnCancel"_s, u"Cancel"_s, this);
    // The statement run is a window of the statements' own; until it is installed it is not offered.
    btnCustomerStatement->setVisible(static_cast<bool>(StatementRunOpener()));
    btnPastelStatement->setVisible(!XeroInterface());
    for (QPushButton* b : {btnCustomerStatement, btnPastelStatement, btnAccept, btnCancel})
        buttons->addWidget(b);

    // Which signal is used decides whether code can set a field quietly. The check box and combo
    // handlers on clicked and activated, and the boxes on textEdited, answer the user alone; those
    // on toggled and textChanged also run when ShowCustomer or ShowDefaultPerson sets a value.
    connect(btnAccept, &QPushButton::clicked, this, &frmAddCustomer::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddCustomer::btnCancel_Click);
    // A new customer leaves the General tab only once its first save has passed.
    ssTab1->onBeforeClick = [this](int tab, bool& cancel) { cancel = !TabChangeAllowed(tab); };
    // The handler is given the tab that is current now, read from the control, and not the
    // argument of the callback.
    ssTab1->onClick = [this](int) { ssTab1_Click(ssTab1->Tab()); };
    // Connected to clicked, so setChecked in ShowCustomer does not reach it; ShowCustomer calls
    // the handler itself with false, which leaves out the Open Item messages.
    connect(chkCorporateCustomer, &QCheckBox::clicked, this, [this] { chkCorporateCustomer_Click(true); });
    connect(chkIsInActive, &QCheckBox::toggled, this, &frmAddCustomer::chkIsInActive_Click);
    connect(chkRsaId, &QCheckBox::toggled, this, &frmAddCustomer::chkRsaId_Click);
    connect(cboBillingInteval, qOverload<int>(&QComboBox::activated), this, &frmAddCustomer::cboBillingInteval_Click);
    connect(txtIdNumber, &QLineEdit::textChanged, this, &frmAddCustomer::txtIdNumber_Change);
    connect(txtCreditLimit, &QLineEdit::textEdited, this, &frmAddCustomer::txtCreditLimit_Change);
    connect(btnCopyPAddress, &QPushButton::clicked, this, &frmAddCustomer::btnCopyPAddress_Click);
    connect(btnSelectPaymentTerms, &QPushButton::clicked, this, &frmAddCustomer::btnSelectPaymentTerms_Click);
    connect(btnStartCam, &QPushButton::clicked, this, &frmAddCustomer::btnStartCam_Click);
    connect(btnCapture, &QPushButton::clicked, this, &frmAddCustomer::btnCapture_Click);
    connect(btnFormatCam, &QPushButton::clicked, this, &frmAddCustomer::btnFormatCam_Click);
    // Accept follows the description: blank text, or blanks alone, disables it. The contract
    // buttons test the same enabled state before they save.
    connect(txtDescription, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnAccept->setEnabled(!text.trimmed().isEmpty()); });
    connect(txtFirstName, &QLineEdit::textChanged, this, &frmAddCustomer::firstNameChanged);
    connect(txtLastName, &QLineEdit::textEdited, this, [this] { nameChanged(txtLastName); });
    connect(btnCustomerStatement, &QPushButton::clicked, this, &frmAddCustomer::btnCustomerStatement_Click);
    connect(btnPastelStatement, &QPushButton::clicked, this, &frmAddCustomer::btnPastelStatement_Click);
    connect(btnPrintOS, &QPushButton::clicked, this, &frmAddCustomer::btnPrintOS_Click);
    connect(btnPrintOSItems, &QPushButton::clicked, this, &frmAddCustomer::btnPrintOSItems_Click);
    connect(btnHourReadings, &QPushButton::clicked, this, &frmAddCustomer::btnHourReadings_Click);
    connect(btnNotes, &QPushButton::clicked, this, &frmAddCustomer::btnNotes_Click);
    connect(btnAccDescription, &QPushButton::clicked, this, &frmAddCustomer::btnAccDescription_Click);
    connect(btnNewContract, &QPushButton::clicked, this, &frmAddCustomer::btnNewContract_Click);
    connect(btnExistingContract, &QPushButton::clicked, this, &frmAddCustomer::btnExistingContract_Click);
    // An edited company name overwrites the description at each keystroke. While the company name
    // is filled, nameChanged keeps the person's names out of the description.
    connect(txtCompany, &QLineEdit::textEdited, this, [this](const QString& text) { txtDescription->setText(text); });

    // The last three calls stand in this order because Form_Load decides which fields and tabs are
    // visible, and the first size is set after that.
    WireFieldRules();
    Form_Load();
    SetFirstSize(*this);
}

// Attaches the key filters and the checks made on leaving a box. Setting cancel in an onValidate
// callback marks the value as refused; callbacks that merely tidy the text leave it alone.
void frmAddCustomer::WireFieldRules()
{
    // Text can be pasted without a key press and so pass by the key filter; this removes the
    // apostrophes when the box is validated. It writes the text back only if one was found, which
    // avoids a needless textChanged.
    const auto dropApostrophes = [](TextBox* b) {
        b->onValidate = [b](bool&) {
            if (b->text().contains(u'\''))
                b->setText(QString(b->text()).remove(u'\''));
        };
    };
    std::vector<TextBox*> filtered{txtDescription, txtCompany,     txtCompanyRegNo, txtContactPerson, txtFirstName,
                                   txtLastName,    txtInitials,    txtTel,          txtFax,           txtMobile,
                                   txtAHTelephone, txtEmail,       txtExtAccountRef, txtSearchNumber, txtTaxRefNum,
                                   txtPaymentRefNo, txtBlockReason};
    for (std::size_t i = 0; i < 5; ++i) {
        filtered.push_back(txtAddress[i]);
        filtered.push_back(txtDAddress[i]);
        dropApostrophes(txtAddress[i]);
        dropApostrophes(txtDAddress[i]);
    }
    // BlockApostrophe gets the typed key and its result replaces it, since the callback receives
    // the key by reference.
    for (TextBox* b : filtered)
        b->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    dropApostrophes(txtDescription);

    txtCreditLimit->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtCreditLimit); };

    for (TextBox* b : {txtTransactionCode, txtBranchNumber, txtAccountNumber, txtAccountName, txtUserReference})
        b->onGotFocus = [b] { SelectAllText(*b); };
    // Setting the upper-case text emits textChanged again from inside the handler. The second pass
    // finds nothing to change, so the recursion ends after one step. The cursor is then put at the
    // end of the text.
    for (TextBox* b : {txtUserReference, txtTransactionCode, txtAccountName})
        connect(b, &QLineEdit::textChanged, this, [b](const QString& text) {
            const QString upper = text.toUpper();
            if (upper != text)
                b->setText(upper);
            if (!upper.isEmpty())
                b->setCursorPosition(static_cast<int>(upper.size()));
        });
    // Accepts numbers and pads them with leading zeros to a fixed length: with 6 digits, "1234"
    // becomes "001234". Text that is no number is refused and left as typed.
    const auto zeroPadded = [](TextBox* b, int digits) {
        b->onValidate = [b, digits](bool& cancel) {
            cancel = !ValidateNumberBox(*b);
            if (!cancel)
                b->setText(vbFormat(Variant(b->text().toDouble()), QString(digits, u'0')));
        };
    };
    zeroPadded(txtAccountNumber, 19);
    zeroPadded(txtBranchNumber, 6);

    // An empty reference is accepted; a filled one is refused when the customer object reports it
    // as not unique.
    txtPaymentRefNo->onValidate = [this](bool& cancel) {
        const QString reference = txtPaymentRefNo->text();
        cancel = !reference.isEmpty() && !mobjCustomer->IsPaymentRefNoUnique(reference);
    };
    // The second user-defined field carries the ID number for CheckPackageIdNumber. The callback
    // leaves cancel alone because that method cancels the whole window itself on a clash. Enter in
    // the box runs the same check from event.
    txtUDF[1]->onValidate = [this](bool&) { CheckPackageIdNumber(); };
}

// Replaces the description without asking, unlike nameChanged, which spares a text the user typed.
void frmAddCustomer::btnAccDescription_Click() { txtDescription->setText(txtLastName->text() + u' ' + txtFirstName->text()); }

// The dialog takes the customer code first and loads with it, so ClientCode must be set before
// Form_Load.
void frmAddCustomer::btnNotes_Click()
{
    frmSetupCustomerNote notes(this);
    notes.ClientCode = mobjCustomer->Number();
    notes.Form_Load();
    showModal(notes);
}

// Returns a reference to one function object shared by all windows of this class: whoever provides
// the contract window assigns to it. It starts empty, and calling an empty std::function throws,
// so test it before the call as OpenRequestedContract does.
std::function<void(const frmAddCustomer::ContractWindowRequest&)>& frmAddCustomer::ContractWindowOpener()
{
    static std::function<void(const ContractWindowRequest&)> opener;
    return opener;
}

// The last step of btnAccept_Click. The two contract buttons set a flag and then run Accept, and
// the flag is acted on here, once the customer is saved and the window hidden. After a plain
// Accept neither flag is set and no window opens.
void frmAddCustomer::OpenRequestedContract()
{
    if (!NewContract || !ContractWindowOpener())
        return;
    ContractWindowRequest request;
    request.CashAccount = !chkCorporateCustomer->isChecked();
    // The deposit choice of a corporate customer counts only where the parameters allow it. Its
    // radio buttons are hidden otherwise but can still be checked: a corporate customer with
    // "Deposit Required" checked and the parameter off gives false.
    request.DepositRequired = radDepositReq->isChecked() &&
                              (!chkCorporateCustomer->isChecked() || Parameters()->AllowCorporateCustDeposits());
    request.OrderNoRequired = chkOrderNuReq->isChecked();
    request.ClientCode = mobjCustomer->Number();
    if (mblnOpenNewContract) {
        if (chkIsInActive->isChecked()) {
            ui::prompts().msgBox(u"Blocked Customers can not be selected. Change the customer to active before "_s
                                 u"selecting."_s,
                                 ui::vbInformation, u"Quellbay"_s);
        } else {
            // Cleared before the window opens, so an Accept made while it is open, or afterwards,
            // does not open it a second time.
            mblnOpenNewContract = false;
            request.CustDelivCode = mstrSiteCode;
            request.NewContract = NewContract;
            request.CreateContract = true;
            ContractWindowOpener()(request);
        }
    }
    if (mblnOpenExistingContract) {
        // Cleared first for the same reason as the flag for a new contract. The site code is left
        // empty, since the contract already has its own site and is found by its number.
        mblnOpenExistingContract = false;
        request.CustDelivCode.clear();
        request.NewContract = true;
        request.CreateContract = false;
        request.EditContract = true;
        // The selected row's contract, never an item code of the outstanding-items view.
        request.GroupNumber = SelectedContractNumber().toInt();
        ContractWindowOpener()(request);
    }
}

// The conditions shared by both contract buttons: the user's branch must not be a maintenance
// branch and the user's shift must be open. It shows the reason itself, so callers just return on
// false.
bool frmAddCustomer::ContractChecksPass()
{
    const clsUser& user = *CurrentUser();
    if (BranchIsMaintenance(user.BranchID())) {
        ui::prompts().msgBox(u"Maintenance Branch - Hire Contract Not Allowed."_s, ui::vbInformation, u"Quellbay"_s);
        return false;
    }
    if (!IsShiftOpen(user.ShiftNumber())) {
        ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    return true;
}

// Checks in turn the branch and shift, the blocked state, the credit, the ID and the required
// fields, and stops at the first that fails. If they pass, it sets the flag for
// OpenRequestedContract and leaves the saving to btnAccept_Click.
void frmAddCustomer::btnNewContract_Click()
{
    if (!ContractChecksPass())
        return;
    // Returns nothing, so "return refuse(...)" shows the message and leaves the method in one
    // statement.
    const auto refuse = [](const QString& text) { ui::prompts().msgBox(text, ui::vbInformation, u"Quellbay"_s); };
    if (chkIsInActive->isChecked())
        return refuse(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    // An available credit that is no number counts as none: it cannot cover anything.
    const std::optional<Currency> available = Currency::parse(lblAvailableBalance->text());
    // Applies to corporate customers unless AllowChangeCashToAccount is set. An available credit
    // of exactly 0.00 passes; -0.01 or unreadable text is refused.
    if ((!available || *available < Currency()) && chkCorporateCustomer->isChecked() &&
        !Parameters()->AllowChangeCashToAccount())
        return refuse(u"Credit Limit exceeded.  Customer must make a payment or apply for additional credit."_s);
    // A cash customer needs an identity: a 13-character RSA number that passes IsValidIdNumber or,
    // with the RSA box unchecked, some text in the origin field. Corporate customers skip this.
    if (!chkCorporateCustomer->isChecked()) {
        if (chkRsaId->isChecked()) {
            const QString id = txtIdNumber->text();
            if (id.size() != 13 || !IsValidIdNumber(id))
                return refuse(u"Please enter a valid ID Number."_s);
        } else if (txtIDOrigin->text().isEmpty()) {
            return refuse(u"Please enter a reason for not entering a valid ID Number."_s);
        }
    }
    // Accept is disabled while the description is blank, so its state stands in for the required
    // text. The test is needed because btnAccept_Click is called directly below, which a disabled
    // button would not prevent.
    if (!btnAccept->isEnabled())
        return refuse(u"Please enter all required information"_s);
    if (!NewContract)
        return;
    // Disabled before saving so that a second click cannot start another contract; a click on a
    // site row enables it again.
    btnNewContract->setEnabled(false);
    mblnOpenNewContract = true;
    // Must come before Accept, whose last step already hands mstrSiteCode to the contract window.
    TakeSelectedSiteCode();
    btnAccept_Click();
}

// Row 0 holds the headings, so a row counts from 1 up to the last one. The site code stands in the
// first column. Without such a row mstrSiteCode keeps its value.
void frmAddCustomer::TakeSelectedSiteCode()
{
    if (const std::int32_t row = cfgCustDelivAddress->Row(); row > 0 && row < cfgCustDelivAddress->Rows())
        mstrSiteCode = cfgCustDelivAddress->TextMatrix(row, 0);
}

// Looks for the first mandatory bank field that is not filled, names it in a message, opens its
// tab and selects its text. Without electronic payment nothing is required and the answer is true.
bool frmAddCustomer::BankDetailsComplete()
{
    if (!chkElectronicPayment->isChecked())
        return true;
    // The numeric test comes first, so text is never converted. The zeros the boxes start with are
    // numeric but not above zero, and so count as not filled.
    const auto positive = [](const TextBox* b) { return Variant(b->text()).isNumeric() && Variant(b->text()).toDouble() > 0; };
    TextBox* missing = nullptr;
    QString text;
    // The transaction code is compared with its starting text as a string, whereas the account and
    // branch numbers are tested by value.
    if (txtTransactionCode->text() == u"0000000"_s) {
        missing = txtTransactionCode;
        text = u"Mandatory Field Transaction Code not populated."_s;
    } else if (!positive(txtAccountNumber)) {
        missing = txtAccountNumber;
        text = u"Mandatory Field Account Number not populated."_s;
    } else if (txtAccountName->text().isEmpty()) {
        missing = txtAccountName;
        text = u"Mandatory Field Account Name not populated."_s;
    } else if (!positive(txtBranchNumber)) {
        missing = txtBranchNumber;
        text = u"Mandatory Field Branch Number not populated."_s;
    }
    if (!missing)
        return true;
    ui::prompts().msgBox(text, ui::vbExclamation, QString());
    // The page must be in front before its box can take the focus, so the tab is changed first.
    // Number 4 is the banking page, the fifth added in buildOtherTabs.
    ssTab1->setCurrentIndex(4);
    missing->setFocus();
    SelectAllText(*missing);
    return false;
}

// Like btnNewContract_Click, it leaves the save to btnAccept_Click and the opening to
// OpenRequestedContract. It needs a selected contract instead of a site, and makes no credit or ID
// check.
void frmAddCustomer::btnExistingContract_Click()
{
    if (!ContractChecksPass())
        return;
    if (SelectedContractNumber().isEmpty())
        return;
    if (!btnAccept->isEnabled()) {
        ui::prompts().msgBox(u"Please enter all required information"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    if (!NewContract)
        return;
    btnExistingContract->setEnabled(false);
    mblnOpenExistingContract = true;
    btnAccept_Click();
}

// Gives the contract number of the current row, or an empty string when no row is current. The
// column depends on the view, so this relies on the list having been filled for the radio button
// that is checked now.
QString frmAddCustomer::SelectedContractNumber() const
{
    const QTreeWidgetItem* row = lvContractDetails->currentItem();
    if (!row)
        return QString();
    // The outstanding-items view keeps the item code first and the contract in column 7.
    const int column = radOutstandingItems->isChecked() ? 6 : 0;
    return row->text(column).trimmed();
}

// Has the typed account code checked, and possibly replaced by an unused one. The result tells
// event whether the code stands; on false the Enter key is swallowed and the focus stays in the
// box.
bool frmAddCustomer::txtNumber_Enter()
{
    CustomerCodes codes(*mobjCustomer);
    codes.Number = txtNumber->text();
    const bool stands = codes.OfferNearestUnusedCode([this] { txtNumber->selectAll(); });
    // The box is written only if the code was changed, so an accepted code keeps its cursor and
    // emits no signal.
    if (codes.Number != txtNumber->text())
        txtNumber->setText(codes.Number);
    return stands;
}

// Looks for another customer that already holds the ID number typed in the second user-defined
// field. It applies to self storage, and to an unlocked account code, which ShowCustomer gives
// with the Evolution interface. On a clash it names the other customer and closes the window as
// Cancel does.
void frmAddCustomer::CheckPackageIdNumber()
{
    if (BusinessType() != business::SelfStorage || txtNumber->Locked())
        return;
    const QString id = txtUDF[1]->text().trimmed();
    if (id.isEmpty())
        return;
    const clsPastelFields& f = *PastelFields();
    const QString column = f.UserDefined(1);
    if (column == u"LC"_s)
        return;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    // A package keeps the field padded to 15 characters; the company's own table keeps it as
    // typed. Wildcards typed into the number are taken as themselves, and the shown customer's own
    // number is not a clash.
    const QString key = UsePastelInterface() ? id.leftJustified(15, u' ') : id;
    // The comparison uses LIKE, so SqlLikeKey has to escape wildcard characters. For a package, a
    // 13-digit number is searched with two trailing blanks, making up the 15 characters.
    QString criterion = column + u" LIKE '"_s + SqlLikeKey(key) + u"'"_s;
    // A new customer has no number yet, so there is nothing of its own to leave out and the
    // condition is not added.
    if (!mobjCustomer->Number().isEmpty())
        criterion += u" AND "_s + f.CustCode() + u" <> "_s + SqlString(mobjCustomer->Number());
    rs.OpenRS(u"SELECT * FROM CustomerMaster WHERE "_s + criterion);
    const bool found = !rs.Eof();
    QString code;
    bool blocked = false;
    if (found) {
        code = rs.GetFields(f.CustCode()).toString();
        const Variant flag = rs.GetFields(u"Blocked"_s);
        // The blocked flag comes in two forms: the single character with code 1, or a Boolean.
        // Either is accepted; another type or value counts as not blocked.
        blocked = flag.toString() == QString(QChar(1)) || (flag.type() == VarType::Boolean && flag.toBool());
    }
    // What is needed was copied out above, so the recordset is closed before the message waits for
    // the user and before Cancel releases the customer's data.
    rs.CloseRS();
    if (!found)
        return;
    if (UsePastelInterface() && blocked)
        ui::prompts().msgBox(u"Id Number already used for BLOCKED customer : "_s + code + u".\r\nPlease advise your "_s
                             u"Financial Department."_s,
                             ui::vbCritical, u"ID Number in use"_s);
    else
        ui::prompts().msgBox(u"ID Number already used for customer : "_s + code + u"."_s, ui::vbCritical,
                             u"ID Number in use"_s);
    btnCancel_Click();
}

frmAddCustomer::~frmAddCustomer() = default;

// Builds the first page on a grid whose rows are counted by hand. The widgets are created here
// with their starting state; their signals are connected later in the constructor.
void frmAddCustomer::buildGeneralTab()
{
    FrameTabGeneral = named(new QWidget, u"FrameTabGeneral"_s);
    addTabFrame(FrameTabGeneral, u"General"_s);
    auto* grid = new QGridLayout(FrameTabGeneral);
    int row = 0;
    // Takes a pair of grid columns, not a single one: pair 2 puts the caption in column 4 and the
    // field in column 5. The row is captured by reference, so raising it between calls moves the
    // following fields down.
    const auto add = [&](const QString& caption, QWidget* widget, int col) {
        grid->addWidget(new QLabel(caption, FrameTabGeneral), row, col * 2);
        grid->addWidget(widget, row, col * 2 + 1);
    };
    QWidget* p = FrameTabGeneral;
    txtFirstName = box(u"txtFirstName"_s, p);
    txtLastName = box(u"txtLastName"_s, p);
    txtInitials = box(u"txtInitials"_s, p);
    add(u"First Name  *"_s, txtFirstName, 0);
    add(u"Last Name  *"_s, txtLastName, 1);
    add(u"Initials  *"_s, txtInitials, 2);
    ++row;
    cboTitle = named(new QComboBox(p), u"cboTitle"_s);
    cboGender = named(new QComboBox(p), u"cboGender"_s);
    dpDateOfBirth = named(new QDateEdit(p), u"dpDateOfBirth"_s);
    add(u"Title"_s, cboTitle, 0);
    add(u"M / F"_s, cboGender, 1);
    add(u"Date of Birth"_s, dpDateOfBirth, 2);
    ++row;
    txtIdNumber = box(u"txtIdNumber"_s, p);
    lblIDValidH = named(new QLabel(p), u"lblIDValidH"_s);
    lblIdNumberExists = named(new QLabel(p), u"lblIdNumberExists"_s);
    chkRsaId = check(u"chkRsaId"_s, u"RSA ID"_s, p);
    // Checked before its signal is connected, so chkRsaId_Click does not run here, at a time when
    // mobjCustomer does not exist yet. The origin fields are hidden by hand below to match.
    chkRsaId->setChecked(true);
    txtIDOrigin = box(u"txtIDOrigin"_s, p);
    lblIDOrigin = named(new QLabel(u"ID Origin"_s, p), u"lblIDOrigin"_s);
    const QString originTip = u"Where the identity document was issued, or why no RSA ID number is given"_s;
    lblIDOrigin->setToolTip(originTip);
    txtIDOrigin->setToolTip(originTip);
    lblIDOrigin->hide();
    txtIDOrigin->hide();
    add(u"ID Number  *"_s, txtIdNumber, 0);
    grid->addWidget(lblIDValidH, row, 2);
    grid->addWidget(chkRsaId, row, 3);
    // The origin replaces the RSA number's owner: one or the other is shown.
    grid->addWidget(lblIdNumberExists, row, 4, 1, 2);
    grid->addWidget(lblIDOrigin, row, 4);
    grid->addWidget(txtIDOrigin, row, 5);
    ++row;
    txtCompany = box(u"txtCompany"_s, p);
    txtContactPerson = box(u"txtContactPerson"_s, p);
    txtCompanyRegNo = box(u"txtCompanyRegNo"_s, p);
    btnAccDescription = button(u"btnAccDescription"_s, u"Copy To Description"_s, p);
    grid->addWidget(new QLabel(u"Company Name"_s, p), row, 0);
    auto* company = new QHBoxLayout;
    company->addWidget(txtCompany);
    company->addWidget(btnAccDescription);
    grid->addLayout(company, row, 1);
    add(u"Contact Person  *"_s, txtContactPerson, 1);
    add(u"Company Reg No"_s, txtCompanyRegNo, 2);
    ++row;
    txtTaxRefNum = box(u"txtTaxRefNum"_s, p);
    txtPaymentRefNo = box(u"txtPaymentRefNo"_s, p);
    txtSearchNumber = box(u"txtSearchNumber"_s, p);
    add(u"Tax Reference "_s, txtTaxRefNum, 0);
    lblPaymentRefNoH = named(new QLabel(u"Payment Reference "_s, p), u"lblPaymentRefNoH"_s);
    grid->addWidget(lblPaymentRefNoH, row, 2);
    grid->addWidget(txtPaymentRefNo, row, 3);
    add(u"Search Number"_s, txtSearchNumber, 2);
    ++row;
    txtTel = box(u"txtTel"_s, p);
    txtFax = box(u"txtFax"_s, p);
    txtMobile = box(u"txtMobile"_s, p);
    add(u"Telephone No  *"_s, txtTel, 0);
    add(u"Fax No"_s, txtFax, 1);
    add(u"Mobile Phone  *"_s, txtMobile, 2);
    ++row;
    txtAHTelephone = box(u"txtAHTelephone"_s, p);
    txtEmail = box(u"txtEmail"_s, p);
    add(u"AH Telephone"_s, txtAHTelephone, 0);
    add(u"Email Address"_s, txtEmail, 1);
    ++row;
    grid->addWidget(new QLabel(u"Postal Address  *"_s, p), row, 0);
    auto* physical = named(new QGroupBox(p), u"framePhysicalAddress"_s);
    auto* physicalLayout = new QVBoxLayout(physical);
    physicalLayout->addWidget(new QLabel(u"Physical Address  *"_s, physical));
    // The postal lines stand one under the other, as the physical ones do beside them.
    auto* postal = new QVBoxLayout;
    postal->setContentsMargins(0, 0, 0, 0);
    // The postal lines take one cell five rows high, the same height as the physical address
    // beside them. The credit limit, payment terms and blocking fields use columns 4 to 6 of those
    // rows.
    grid->addLayout(postal, row, 1, 5, 1);
    for (int i = 0; i < 5; ++i) {
        txtAddress[static_cast<std::size_t>(i)] = box(u"txtAddress_"_s + QString::number(i), p);
        postal->addWidget(txtAddress[static_cast<std::size_t>(i)]);
        txtDAddress[static_cast<std::size_t>(i)] = box(u"txtDAddress_"_s + QString::number(i), physical);
        physicalLayout->addWidget(txtDAddress[static_cast<std::size_t>(i)]);
    }
    btnCopyPAddress = button(u"btnCopyPAddress"_s, u"Copy Postal Address to Physical"_s, physical);
    physicalLayout->addWidget(btnCopyPAddress);
    postal->addStretch();
    grid->addWidget(physical, row, 2, 5, 2);
    txtCreditLimit = box(u"txtCreditLimit"_s, p);
    // The box has no validator; the paste and key callbacks below keep it to digits instead.
    txtCreditLimit->setValidator(nullptr);
    txtCreditLimit->onPaste = DigitsOnlyPasteProc;
    // Codes below 32 are control keys such as Backspace (8) and must pass, or the text could not
    // be corrected. From 32 up, a key other than 0 to 9 is set to 0 and so dropped.
    txtCreditLimit->onKeyPress = [](std::int16_t& key) {
        if (key >= 32 && (key < '0' || key > '9'))
            key = 0;
    };
    grid->addWidget(new QLabel(u"Credit Limit"_s, p), row, 4);
    grid->addWidget(txtCreditLimit, row, 5);
    txtPTCode = box(u"txtPTCode"_s, p);
    btnSelectPaymentTerms = button(u"btnSelectPaymentTerms"_s, QString(), p);
    btnSelectPaymentTerms->setIcon(Picture(u"Search"_s));
    lblPaymentTermsDesc = named(new QLabel(p), u"lblPaymentTermsDesc"_s);
    grid->addWidget(new QLabel(u"Payment Terms"_s, p), row + 1, 4);
    grid->addWidget(txtPTCode, row + 1, 5);
    grid->addWidget(btnSelectPaymentTerms, row + 1, 6);
    grid->addWidget(lblPaymentTermsDesc, row + 2, 5);
    chkAccessSuspended = check(u"chkAccessSuspended"_s, u"Access Control Suspended"_s, p);
    grid->addWidget(chkAccessSuspended, row + 3, 4);
    frameBlockedCust = named(new QGroupBox(p), u"frameBlockedCust"_s);
    auto* blocked = new QGridLayout(frameBlockedCust);
    chkIsInActive = check(u"chkIsInActive"_s, u"Block Customer Account"_s, frameBlockedCust);
    lblReasonForBlock = named(new QLabel(u"Blocked Reason"_s, frameBlockedCust), u"lblReasonForBlock"_s);
    txtBlockReason = box(u"txtBlockReason"_s, frameBlockedCust);
    lblBlockDate = named(new QLabel(u"Block Account Date"_s, frameBlockedCust), u"lblBlockDate"_s);
    dtBlockDate = named(new QDateEdit(frameBlockedCust), u"dtBlockDate"_s);
    blocked->addWidget(chkIsInActive, 0, 0, 1, 2);
    blocked->addWidget(lblReasonForBlock, 1, 0);
    blocked->addWidget(txtBlockReason, 1, 1);
    blocked->addWidget(lblBlockDate, 2, 0);
    blocked->addWidget(dtBlockDate, 2, 1);
    grid->addWidget(frameBlockedCust, row + 4, 4, 2, 3);
    // Steps past the five address rows. The frame for blocking starts in the last of them and
    // reaches into this new row, but in columns 4 to 6, so the photo and camera buttons in columns
    // 0 to 2 stay clear of it.
    row += 5;
    picPhoto = named(new QLabel(p), u"picPhoto"_s);
    picPhoto->setFixedSize(120, 150);
    picPhoto->setFrameShape(QFrame::Box);
    btnNotes = button(u"btnNotes"_s, u"Notes"_s, p);
    // Shares its grid cell with the photo and has the same size: the live picture takes the
    // photo's place. btnStartCam_Click and btnCapture_Click show one and hide the other.
    picPhotoCapture = named(new QWidget(p), u"picPhotoCapture"_s);
    picPhotoCapture->setFixedSize(picPhoto->size());
    picPhotoCapture->hide();
    btnStartCam = button(u"btnStartCam"_s, u"Start Camera"_s, p);
    btnCapture = button(u"btnCapture"_s, u"Capture Image"_s, p);
    btnFormatCam = button(u"btnFormatCam"_s, u"Format Camera"_s, p);
    btnCapture->hide();
    btnFormatCam->hide();
    grid->addWidget(picPhoto, row, 0, 1, 2);
    grid->addWidget(picPhotoCapture, row, 0, 1, 2);
    auto* camera = new QVBoxLayout;
    camera->addWidget(btnStartCam);
    camera->addWidget(btnCapture);
    camera->addWidget(btnFormatCam);
    camera->addWidget(btnNotes);
    grid->addLayout(camera, row, 2);
    grid->addWidget(new QLabel(u"*  Required Fields"_s, p), row, 3);
}

// The order of the addTabFrame calls fixes the numbers used elsewhere: after General as 0 come
// sites 1, contracts 2, user-defined fields 3, banking 4 and persons 5. Adding or moving a page
// here means changing SetCaptionsAndTabs, BankDetailsComplete, FirstSave and ssTab1_Click as well.
void frmAddCustomer::buildOtherTabs()
{
    FrameTabDAddress = named(new QWidget, u"FrameTabDAddress"_s);
    addTabFrame(FrameTabDAddress, u"Site Details"_s);
    auto* sites = new QVBoxLayout(FrameTabDAddress);
    cfgCustDelivAddress = named(new ctlFlexGrid(FrameTabDAddress), u"cfgCustDelivAddress"_s);
    sites->addWidget(cfgCustDelivAddress);
    auto* siteButtons = new QHBoxLayout;
    sites->addLayout(siteButtons);
    btnAdd = button(u"btnAdd"_s, u"Add"_s, FrameTabDAddress);
    btnEdit = button(u"btnEdit"_s, u"Edit"_s, FrameTabDAddress);
    btnDelete = button(u"btnDelete"_s, u"Delete"_s, FrameTabDAddress);
    btnNewContract = button(u"btnNewContract"_s, u"New Contract"_s, FrameTabDAddress);
    for (QPushButton* siteButton : {btnAdd, btnEdit, btnDelete, btnNewContract})
        siteButtons->addWidget(siteButton);
    connect(btnAdd, &QPushButton::clicked, this, &frmAddCustomer::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmAddCustomer::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmAddCustomer::btnDelete_Click);
    // A contract is made for a site, so the button, disabled in Form_Load, becomes usable once a
    // site row is clicked.
    connect(cfgCustDelivAddress, &ctlFlexGrid::ItemClick, this, [this] { btnNewContract->setEnabled(true); });

    frameTabContractDetails = named(new QWidget, u"frameTabContractDetails"_s);
    addTabFrame(frameTabContractDetails, u"Contract Details"_s);
    auto* contracts = new QVBoxLayout(frameTabContractDetails);
    cboPrinter = named(new QComboBox(frameTabContractDetails), u"cboPrinter"_s);
    // Radio buttons exclude one another within the same parent. The view buttons and the branch
    // buttons therefore need a box each, or choosing a branch would clear the chosen view.
    auto* views = named(new QGroupBox(frameTabContractDetails), u"frameViewChoice"_s);
    auto* viewLayout = new QHBoxLayout(views);
    radOutstandingBalances = named(new QRadioButton(u"Outstanding Contract Balances"_s, views), u"radOutstandingBalances"_s);
    radOutstandingItems = named(new QRadioButton(u"Outstanding Items"_s, views), u"radOutstandingItems"_s);
    radOnRentContracts = named(new QRadioButton(u"On Rent Contracts"_s, views), u"radOnRentContracts"_s);
    radAllContracts = named(new QRadioButton(u"All Contracts"_s, views), u"radAllContracts"_s);
    for (QRadioButton* r : {radOutstandingBalances, radOutstandingItems, radOnRentContracts, radAllContracts}) {
        viewLayout->addWidget(r);
        // The clicked signal does not come from setChecked, so code that selects a view must call
        // radContractView_Click itself, as ssTab1_Click does.
        connect(r, &QRadioButton::clicked, this, &frmAddCustomer::radContractView_Click);
    }
    contracts->addWidget(views);
    frameSelection = named(new QGroupBox(frameTabContractDetails), u"frameSelection"_s);
    auto* branchLayout = new QHBoxLayout(frameSelection);
    radAllBranches = named(new QRadioButton(u"All Branches"_s, frameSelection), u"radAllBranches"_s);
    radCurrentBranch = named(new QRadioButton(u"Current Branch"_s, frameSelection), u"radCurrentBranch"_s);
    radCurrentBranch->setChecked(true);
    for (QRadioButton* r : {radAllBranches, radCurrentBranch}) {
        branchLayout->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &frmAddCustomer::radBranch_Click);
    }
    frameSelection->hide();
    contracts->addWidget(frameSelection);
    lblTotalDue = named(new QLabel(frameTabContractDetails), u"lblTotalDue"_s);
    lblTotalDue->hide();
    lvContractDetails = named(new ListView(frameTabContractDetails), u"lvContractDetails"_s);
    btnExistingContract = button(u"btnExistingContract"_s, u"Edit / View"_s, frameTabContractDetails);
    btnPrintOS = button(u"btnPrintOS"_s, u"Print Contract Balances"_s, frameTabContractDetails);
    btnPrintOSItems = button(u"btnPrintOSItems"_s, u"Print Item Balances"_s, frameTabContractDetails);
    btnHourReadings = button(u"btnHourReadings"_s, u"Input Hour Readings"_s, frameTabContractDetails);
    Label6 = named(new QLabel(u"Click on Column Header to sort. Click on line to select Transaction."_s,
                              frameTabContractDetails),
                   u"Label6"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{cboPrinter, lvContractDetails, lblTotalDue, btnExistingContract,
                                                      btnPrintOS, btnPrintOSItems, btnHourReadings, Label6})
        contracts->addWidget(w);
    // The header counts its sections from 0, while the sort handler and its marks count columns
    // from 1.
    connect(lvContractDetails->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvContractDetails_ColumnClick(section + 1); });
    connect(lvContractDetails, &QTreeWidget::itemClicked, this, &frmAddCustomer::lvContractDetails_ItemClick);

    FrameTabUDF = named(new QWidget, u"FrameTabUDF"_s);
    addTabFrame(FrameTabUDF, u"User Defined Fields"_s);
    auto* udf = new QFormLayout(FrameTabUDF);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lblUDF[k] = named(new QLabel(u"User Defined Field "_s + QString::number(i + 1), FrameTabUDF),
                          u"lblUDF_"_s + QString::number(i));
        txtUDF[k] = box(u"txtUDF_"_s + QString::number(i), FrameTabUDF);
        udf->addRow(lblUDF[k], txtUDF[k]);
    }

    FrameTabBankDetails = named(new QWidget, u"FrameTabBankDetails"_s);
    addTabFrame(FrameTabBankDetails, u"Banking Details"_s);
    auto* bank = new QFormLayout(FrameTabBankDetails);
    QWidget* b = FrameTabBankDetails;
    chkElectronicPayment = check(u"chkElectronicPayment"_s, u"Use Electronic Payment / Save Bank Details"_s, b);
    txtAccountName = box(u"txtAccountName"_s, b);
    txtAccountNumber = box(u"txtAccountNumber"_s, b);
    // The zeros are placeholders with the length that WireFieldRules pads to. BankDetailsComplete
    // treats them as not filled.
    txtAccountNumber->setText(u"0000000000000000000"_s);
    txtBranchNumber = box(u"txtBranchNumber"_s, b);
    txtBranchNumber->setText(u"000000"_s);
    cboAccountType = named(new QComboBox(b), u"cboAccountType"_s);
    cboMethodOfPayment = named(new QComboBox(b), u"cboMethodOfPayment"_s);
    txtTransactionCode = box(u"txtTransactionCode"_s, b);
    txtTransactionCode->setText(u"0000000"_s);
    txtUserReference = box(u"txtUserReference"_s, b);
    bank->addRow(chkElectronicPayment);
    bank->addRow(u"Account Name: *"_s, txtAccountName);
    bank->addRow(u"Account Number: *"_s, txtAccountNumber);
    bank->addRow(u"Branch Number: *"_s, txtBranchNumber);
    bank->addRow(u"Account Type:"_s, cboAccountType);
    bank->addRow(u"Method of Payment:"_s, cboMethodOfPayment);
    bank->addRow(u"Transaction Code: *"_s, txtTransactionCode);
    bank->addRow(u"User Reference:"_s, txtUserReference);
    bank->addRow(new QLabel(u"Mandatory Fields *"_s, b));

    frameTabOccupant = named(new QWidget, u"frameTabOccupant"_s);
    addTabFrame(frameTabOccupant, u"Private Customer"_s);
    cfgPersons = named(new ctlFlexGrid(frameTabOccupant), u"cfgPersons"_s);
    auto* persons = new QVBoxLayout(frameTabOccupant);
    persons->addWidget(cfgPersons);
    auto* personButtons = new QHBoxLayout;
    persons->addLayout(personButtons);
    btnAddPerson = button(u"btnAddPerson"_s, u"Add"_s, frameTabOccupant);
    btnEditPerson = button(u"btnEditPerson"_s, u"Edit"_s, frameTabOccupant);
    btnDeletePerson = button(u"btnDeletePerson"_s, u"Delete"_s, frameTabOccupant);
    for (QPushButton* personButton : {btnAddPerson, btnEditPerson, btnDeletePerson})
        personButtons->addWidget(personButton);
    connect(btnAddPerson, &QPushButton::clicked, this, &frmAddCustomer::btnAddPerson_Click);
    connect(btnEditPerson, &QPushButton::clicked, this, &frmAddCustomer::btnEditPerson_Click);
    connect(btnDeletePerson, &QPushButton::clicked, this, &frmAddCustomer::btnDeletePerson_Click);
}

// Runs Form_Activate at each activation of the window and makes Enter act like Tab in text boxes.
// Handling Enter here, ahead of QDialog, keeps it from pressing the dialog's default button.
bool frmAddCustomer::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Applies to a focused TextBox; on a button, list or combo box Enter goes on to
            // QDialog.
            if (auto* focused = qobject_cast<TextBox*>(QApplication::focusWidget())) {
                // A refused account code ends the event here and keeps the focus in the box. For
                // an accepted one the focus moves on as for other boxes.
                if (focused == txtNumber && !txtNumber_Enter())
                    return true;
                if (focused == txtUDF[1])
                    CheckPackageIdNumber();
                // Enter walks down the address lines of one group; the last line goes on as any box.
                for (const auto* lines : {&txtAddress, &txtDAddress})
                    for (std::size_t i = 0; i + 1 < lines->size(); ++i)
                        if (focused == (*lines)[i]) {
                            (*lines)[i + 1]->setFocus();
                            return true;
                        }
                // Returning true marks the key as handled. Letting it run on to QDialog would move
                // the focus and also trigger a default button.
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::event(event);
}

// Fills the lists and sets the state that depends on user, parameters and interface, not on the
// customer. The constructor calls it, and the fixed lists are appended without clearing, so a
// second call would double their entries.
void frmAddCustomer::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // Created first with no number, which is what the handlers take as a new customer.
    mobjCustomer = std::make_unique<clsCustomer>();
    btnHourReadings->hide();
    // Sets m_lockedByRights too, which Form_Activate needs to keep the blocking box locked.
    LockFieldsByRights();
    FrameAutoCustomer->hide();
    FillPrinterList();
    FillCategoryList();
    FillForeignCurrencyList();
    FillLocalCurrencyList();
    lblLocalForeignCurrency->setVisible(EvolutionInterface());
    cboLocalForeignCurrency->setVisible(EvolutionInterface());
    btnNewContract->setVisible(false);
    btnNewContract->setEnabled(false);
    btnExistingContract->setVisible(false);
    btnExistingContract->setEnabled(false);
    btnPrintOSItems->hide();
    const clsParameters& parameters = *Parameters();
    frameAccountCust->show();
    // Cash customers get the deposit choice, and corporate ones where the parameters allow it;
    // chkCorporateCustomer_Click repeats the rule when the kind changes.
    frameCashCust->setVisible(!chkCorporateCustomer->isChecked() || parameters.AllowCorporateCustDeposits());
    for (std::int16_t i = 0; i < 5; ++i)
        lblUDF[static_cast<std::size_t>(i)]->setText(parameters.UDFDesc(i));
    SetCaptionsAndTabs();
    cboGender->addItems({u"M"_s, u"F"_s});
    cboTitle->addItems({u"Mr"_s, u"Ms"_s, u"Mrs"_s});
    cboBillingInteval->addItems({u"On Month End"_s, u"On 25th Day"_s, u"On 28th Day"_s, u"No Month End"_s});
    // The entries exist only from here on, so the width for the longest one can be measured now
    // and not while building.
    cboBillingInteval->setMinimumWidth(cboBillingInteval->sizeHint().width());
    // This settles the local currency fields, whatever was set for them above: with Evolution or
    // Xero they follow UseLocalFC, otherwise they are hidden. Open Item is not offered with those
    // two interfaces.
    if (EvolutionInterface() || XeroInterface()) {
        chkOpenItem->hide();
        lblLocalForeignCurrency->setVisible(parameters.UseLocalFC());
        cboLocalForeignCurrency->setVisible(parameters.UseLocalFC());
    } else {
        lblLocalForeignCurrency->hide();
        cboLocalForeignCurrency->hide();
    }
    btnPastelStatement->setVisible(!XeroInterface());
}

// Disables the commercial fields for a user holding either of two rights, counter staff or
// manager. The user named "Default User" is left out before the rights are looked at.
void frmAddCustomer::LockFieldsByRights()
{
    const clsUser& user = *CurrentUser();
    if (user.UserName() == u"Default User"_s)
        return;
    const auto& rights = PermissionTable();
    if (!user.CheckPermission(rights[RightCounterStaff].Bit) && !user.CheckPermission(rights[RightManager].Bit))
        return;
    // Remembered because Form_Activate sets the enabled state of the blocking box anew at each
    // activation and would otherwise unlock it.
    m_lockedByRights = true;
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtExtAccountRef, txtDescription, cboCategory, chkCorporateCustomer, chkOpenItem, chkUseMonthlyBilling,
             chkUseMonthlyContainer, chkOrderNuReq, chkUseItemTariff, cboBillingInteval, radDepositReq,
             radDepositNotReq, txtCreditLimit, chkIsInActive})
        w->setEnabled(false);
}

// The entries must keep the order of mcolCategories: CurrentEntry turns the chosen index back into
// a category by position. ShowCustomer finds an entry by the text before its first hyphen, so the
// "code - description" form matters too.
void frmAddCustomer::FillCategoryList()
{
    mcolCategories.GetCustomerCategoryList();
    for (const clsCustomerCategoryInfo& category : mcolCategories)
        cboCategory->addItem(category.Code + u" - "_s + category.Description);
}

// Puts the configured word for a customer into the captions and shows the tabs that suit the
// business type. The flags start as false, so a type without a case shows no contract, banking or
// person tab and no payment reference.
void frmAddCustomer::SetCaptionsAndTabs()
{
    // Without a captions object the plain word "Customer" is used.
    const QString word = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    chkCorporateCustomer->setText(u"Corporate "_s + word);
    chkAutoCreate->setText(u"Use "_s + word + u" AutoNumber"_s);
    lblCategoryH->setText(word + u" Category"_s);
    chkUseMonthlyBilling->setText(u"Monthly Hire"_s);
    // Switched off first and back on at the end, where both the business type and the access
    // control parameter agree.
    chkAccessSuspended->setEnabled(false);
    chkAccessSuspended->hide();
    bool contracts = false, bank = false, persons = false, accessRule = false, paymentRef = false;
    switch (BusinessType()) {
    case business::EquipmentHire: contracts = persons = accessRule = true; break;
    case business::SelfStorage:
        accessRule = true;
        chkCorporateCustomer->hide();
        chkUseMonthlyBilling->hide();
        chkUseMonthlyContainer->hide();
        break;
    case business::PropertyManagement: contracts = bank = persons = accessRule = paymentRef = true; break;
    case business::ContractManagement: paymentRef = true; break;
    default: break;
    }
    // The numbers are page positions from buildOtherTabs: 2 for contracts, 4 for banking, 5 for
    // persons.
    ssTab1->setTabVisible(2, contracts);
    ssTab1->setTabVisible(4, bank);
    ssTab1->setTabVisible(5, persons);
    lblPaymentRefNoH->setVisible(paymentRef);
    txtPaymentRefNo->setVisible(paymentRef);
    if (accessRule && Parameters()->UseAccessControl()) {
        chkAccessSuspended->setEnabled(true);
        chkAccessSuspended->show();
    }
}

// Fills the foreign currencies as "code - description" after a first entry for the home currency.
// CurrentEntry cuts the code off the front of the text again, so codes are padded to one width,
// and that width must be known when reading back.
void frmAddCustomer::FillForeignCurrencyList()
{
    cboForeignCurrency->clear();
    // Opens the query, calls the given function for each row and closes the recordset. The query
    // is read twice with Evolution, once for the width and once for the entries.
    const auto rows = [](const QString& sql, const std::function<void(db::Recordset&)>& each) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            each(*rs);
        rs->close();
    };
    const auto code = [](db::Recordset& rs) { return NzTyped(rs.value(u"CurrCode"_s), u"LONG"_s).toInt32(); };
    const auto desc = [](db::Recordset& rs) { return NzTyped(rs.value(u"CurrDesc"_s), u"STRING"_s).toString(); };
    int width = 2;
    // With Evolution the width is that of the longest code: codes 3 and 12 give 2, and the entries
    // start with "03" and "12". Elsewhere it is fixed at 2.
    if (EvolutionInterface()) {
        width = 0;
        rows(u"SELECT * FROM ForeignCurrency ORDER BY CurrCode DESC"_s, [&](db::Recordset& rs) {
            width = std::max(width, static_cast<int>(QString::number(code(rs)).size()));
        });
        // Kept for CurrentEntry, which takes this many characters as the code. With no currency
        // rows it is 0, but then the home currency is the sole entry and no code is cut.
        mintCurrencyCodeWidth = static_cast<std::int16_t>(width);
        cboForeignCurrency->addItem((width == 0 ? u"0"_s : QString(width, u'0')) + u" - Home Currency"_s);
    } else {
        cboForeignCurrency->addItem(u"00 - Home Currency"_s);
        // Without the package interface the home currency remains the one choice, and the table is
        // not read.
        if (!UsePastelInterface())
            return;
    }
    rows(u"SELECT * FROM ForeignCurrency"_s, [&](db::Recordset& rs) {
        cboForeignCurrency->addItem(QString::number(code(rs)).rightJustified(width, u'0') + u" - "_s + desc(rs));
    });
}

// Here the codes are text and shown as stored. CurrentEntry takes the first three characters as
// the code, so this list relies on codes of that length, like the "000" of the first entry.
void frmAddCustomer::FillLocalCurrencyList()
{
    cboLocalForeignCurrency->clear();
    cboLocalForeignCurrency->addItem(u"000 - Home Currency"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM CurrencyExchange"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        cboLocalForeignCurrency->addItem(NzTyped(rs->value(u"CurrencyCode"_s), u"STRING"_s).toString() + u" - "_s +
                                         NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
    rs->close();
}

// Selects the customer's currency by its position in the table. The position starts at 1 because
// the home currency holds index 0, and the query must be the one that filled the list, since a
// different row order would select a wrong entry.
void frmAddCustomer::SelectCustomerForeignCurrency()
{
    int index = 0;
    if (UsePastelInterface() && mobjCustomer->CurrencyCode() >= 1) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM ForeignCurrency"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (int position = 1; !rs->eof(); rs->moveNext(), ++position) {
            if (NzTyped(rs->value(u"CurrCode"_s), u"LONG"_s).toInt32() == mobjCustomer->CurrencyCode()) {
                index = position;
                break;
            }
        }
        rs->close();
    }
    // A position beyond the list falls back to the home currency. The box is then disabled,
    // because the currency of a stored customer is not changed here.
    cboForeignCurrency->setCurrentIndex(index < cboForeignCurrency->count() ? index : 0);
    cboForeignCurrency->setEnabled(false);
}

// Works as for the foreign currency but compares text codes. An empty code, or one not in the
// table, leaves the home currency at index 0.
void frmAddCustomer::SelectCustomerLocalCurrency()
{
    int index = 0;
    if (!mobjCustomer->FCCode().isEmpty()) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM CurrencyExchange"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (int position = 1; !rs->eof(); rs->moveNext(), ++position) {
            if (NzTyped(rs->value(u"CurrencyCode"_s), u"STRING"_s).toString() == mobjCustomer->FCCode()) {
                index = position;
                break;
            }
        }
        rs->close();
    }
    cboLocalForeignCurrency->setCurrentIndex(index);
}

// If the fourth workstation printer is "Screen Print", it is the one choice. Otherwise the screen
// and two printers are offered, and index 1, the first workstation printer, is preselected.
void frmAddCustomer::FillPrinterList()
{
    const std::array<QString, 4>& printers = WorkstationPrinters();
    if (printers[3] != u"Screen Print"_s) {
        cboPrinter->addItems({u"Screen Print"_s, printers[0], printers[2]});
        cboPrinter->setCurrentIndex(1);
    } else {
        cboPrinter->addItem(printers[3]);
        cboPrinter->setCurrentIndex(0);
    }
}

namespace {

// The order of the cells must match the headings ShowCustomer gives to SetUpCustomerGrid: ID, ID
// number, last name, first name, title.
QStringList personCells(const clsPerson& person)
{
    return {person.Id(), person.IdNumber(), person.LastName(), person.FirstName(), person.Title()};
}

void writeRow(ctlFlexGrid& grid, std::int32_t row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        grid.setTextMatrix(row, c, cells.at(c));
}

// Adds an empty row and then writes to the last one, which is the new one. It also becomes the
// current row.
void appendRow(ctlFlexGrid& grid, const QStringList& cells)
{
    grid.AddItem(QString());
    writeRow(grid, grid.Rows() - 1, cells);
    grid.setRow(grid.Rows() - 1);
}

} // namespace

// Appends without clearing the grid. ShowCustomer sets the grid up just before, and
// btnAddPerson_Click refuses persons while the customer has no code, the state in which FirstSave
// leads to SaveInterim.
void frmAddCustomer::FillPersonGrid()
{
    for (const auto& person : *mcolPersons)
        appendRow(*cfgPersons, personCells(*person));
}

void frmAddCustomer::AddPersonRow(const clsPerson& person) { appendRow(*cfgPersons, personCells(person)); }

// The heading is row 0 and the collection counts from 1, so grid row n shows person n. Rows and
// persons must be added and removed together to keep this true.
void frmAddCustomer::RefreshPersonRow(std::int32_t row) { writeRow(*cfgPersons, row, personCells(*mcolPersons->Item(row))); }

// The dialog works on the shared person object, so what it changes there is seen by the caller
// without a return value. Person and code must be set before Form_Load.
void frmAddCustomer::EditPerson(const std::shared_ptr<clsPerson>& person)
{
    frmAddPerson dialog(this);
    dialog.Person = person;
    dialog.CustCode = mobjCustomer->Number();
    dialog.Form_Load();
    showModal(dialog);
}

// A site belongs to a customer code, so a new customer has to be saved first; leaving the General
// tab does that through FirstSave.
void frmAddCustomer::btnAdd_Click()
{
    if (mobjCustomer->Number().isEmpty()) {
        ui::prompts().msgBox(u"Sites can only be added after creating a new customer"_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    AddSite(this, *cfgCustDelivAddress, *mcolSites, mobjCustomer->Number());
}

void frmAddCustomer::btnEdit_Click()
{
    EditSelectedSite(this, *cfgCustDelivAddress, *mcolSites, mobjCustomer->Number());
}

void frmAddCustomer::btnDelete_Click() { DeleteSelectedSite(*cfgCustDelivAddress, *mcolSites); }

// Adds the person before the dialog opens, then looks at IsNew to learn the outcome. A person
// still new was not saved, so it is taken out again and the grid never gets a row for it.
void frmAddCustomer::btnAddPerson_Click()
{
    if (mobjCustomer->Number().isEmpty()) {
        ui::prompts().msgBox(u"Persons can only be added after creating a new customer"_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    const auto person = mcolPersons->AddNew();
    EditPerson(person);
    if (person->IsNew()) {
        // The new person is the last one, and the collection counts from 1, so its count is its
        // position.
        mcolPersons->Remove(mcolPersons->Count());
        return;
    }
    AddPersonRow(*person);
    cfgPersons->setTopRow(cfgPersons->Rows() - 1);
}

void frmAddCustomer::btnEditPerson_Click()
{
    // SelectedRow gives -1 when nothing is selected.
    const std::int32_t row = cfgPersons->SelectedRow();
    if (row == -1)
        return;
    EditPerson(mcolPersons->Item(row));
    RefreshPersonRow(row);
}

void frmAddCustomer::btnDeletePerson_Click()
{
    const std::int32_t row = cfgPersons->SelectedRow();
    if (row == -1)
        return;
    const auto person = mcolPersons->Item(row);
    if (ui::prompts().msgBox(u"Are you sure you want to remove '"_s + person->IdNumber() + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // Collection and grid lose the same row number together; removing one alone would shift later
    // rows against their persons.
    mcolPersons->Remove(row);
    cfgPersons->RemoveItem(row);
}

// Clearing the ID number and the first name runs their change handlers. The date of birth falls
// back to today.
void frmAddCustomer::ClearPersonFields()
{
    for (TextBox* b : {txtLastName, txtFirstName, txtInitials, txtIdNumber, txtIDOrigin})
        b->clear();
    picPhoto->clear();
    dpDateOfBirth->setDate(clock::today());
    cboGender->setCurrentIndex(0);
    cboTitle->setCurrentIndex(0);
}

// Fills the person fields of the General tab from the default person. Without one they stay
// cleared; if several are marked as default, the last one stands.
void frmAddCustomer::ShowDefaultPerson()
{
    ClearPersonFields();
    for (const auto& person : *mcolPersons) {
        if (!person->IsDefaultPerson())
            continue;
        txtLastName->setText(person->LastName());
        txtFirstName->setText(person->FirstName());
        txtIdNumber->clear();
        // Setting the number runs txtIdNumber_Change, which also derives a date of birth from it.
        // The stored date is therefore written further down, after this line, so that it wins.
        txtIdNumber->setText(person->IdNumber());
        if (!person->IDOrigin().isEmpty()) {
            // Unchecked before the origin is written. The order is free of loss in this direction,
            // but checking the box clears the origin text through chkRsaId_Click.
            chkRsaId->setChecked(false);
            txtIDOrigin->setText(person->IDOrigin());
        } else {
            chkRsaId->setChecked(true);
        }
        // Called by hand because toggled is not emitted when the box already had the right state.
        showIdOrigin(!chkRsaId->isChecked());
        // Comes after the first name, whose change handler may fill empty initials with one
        // letter; the stored initials replace that.
        txtInitials->setText(person->Initials());
        dpDateOfBirth->setDate(person->DateOfBirth().date());
        cboGender->setCurrentIndex(0);
        if (!person->Gender().isEmpty())
            cboGender->setCurrentText(person->Gender());
        cboTitle->setCurrentIndex(0);
        if (!person->Title().isEmpty())
            cboTitle->setCurrentText(person->Title());
        picPhoto->clear();
        // Folder and file name are joined as they are, so the photo path has to end with its
        // separator. The picture is loaded only if a name is stored and the file exists.
        const QString photo = GetPhotoPath() + person->PhotoPath();
        if (!person->PhotoPath().isEmpty() && QFile::exists(photo))
            picPhoto->setPixmap(QPixmap(photo).scaled(picPhoto->size(), Qt::KeepAspectRatio));
    }
    // Taken after the stored names are shown, so that the next edit can tell a description made
    // from these names from one the user typed.
    rememberBuiltFromNames();
}

// The entry point for showing a customer: a code loads that customer, an empty one starts a new
// one. Loading and showing have separate error handling, so after a failed load the message
// appears and the fields are still drawn from whatever the object holds.
void frmAddCustomer::setCustomerCode(const QString& code)
{
    const auto report = [](const Error& e) {
        ui::prompts().msgBox(QString::number(e.number()) + u"  Line 0  -  "_s + e.description());
    };
    try {
        if (code.isEmpty())
            mobjCustomer->NewCustomer();
        else
            mobjCustomer->setNumber(code);
    } catch (const Error& e) {
        report(e);
    }
    try {
        ShowCustomer();
    } catch (const Error& e) {
        report(e);
    }
}

// Copies the customer into the fields and builds the site and person collections afresh. An empty
// number marks a new customer and decides on defaults and on what may be edited. Many setters here
// run change handlers, so the order of the steps counts.
void frmAddCustomer::ShowCustomer()
{
    const clsCustomer& c = *mobjCustomer;
    const bool isNew = c.Number().isEmpty();
    if (isNew)
        dtBlockDate->setDate(clock::today());
    // The code can be typed with the Evolution interface alone; elsewhere it is assigned on
    // saving.
    txtNumber->setLocked(!EvolutionInterface());
    // Tells the next Form_Activate to go to the General tab and set the focus, once for this
    // customer.
    mblnFocusPending = true;
    txtNumber->setText(c.Number());
    txtDescription->setText(c.Description());
    txtCompany->clear();
    // There is no separate company name to read: for a corporate customer the description is shown
    // as the company name, for a cash customer the box stays empty.
    if (c.IsCorporateCustomer())
        txtCompany->setText(c.Description());
    setWindowTitle(c.IsCorporateCustomer() ? u"ACCOUNT CUSTOMER"_s : u"CASH CUSTOMER"_s);
    txtExtAccountRef->setText(c.ExternalReference());

    SetUpSiteGrid(*cfgCustDelivAddress);
    mcolSites = std::make_unique<collCustDelivAddress>();
    mcolSites->GetCustDelivAddress(c.Number());
    FillSiteGrid(*cfgCustDelivAddress, *mcolSites);
    SetUpCustomerGrid(*cfgPersons, {u"ID"_s, u"ID Number"_s, u"Lastname"_s, u"Firstname"_s, u"Title"_s});
    mcolPersons = std::make_unique<collPersons>();
    mcolPersons->GetPersons(c.Number());
    FillPersonGrid();
    ShowDefaultPerson();

    // A new customer starts with the default cash category. The code is compared with the text
    // before the first hyphen, so "A1" finds "A1 - Retail"; without a match the first category is
    // selected.
    const QString category = isNew ? Parameters()->DefaultCashCategory() : c.Category();
    int categoryIndex = 0;
    for (int i = 0; i < cboCategory->count(); ++i) {
        if (cboCategory->itemText(i).section(u'-', 0, 0).trimmed() == category) {
            categoryIndex = i;
            break;
        }
    }
    cboCategory->setCurrentIndex(categoryIndex);

    if (!isNew) {
        SelectCustomerForeignCurrency();
        SelectCustomerLocalCurrency();
        cboForeignCurrency->setEnabled(false);
        // A local currency makes sense beside a foreign one, so the box is closed while the home
        // currency is selected.
        cboLocalForeignCurrency->setEnabled(cboForeignCurrency->currentIndex() != 0);
    } else {
        cboForeignCurrency->setCurrentIndex(0);
        cboLocalForeignCurrency->setCurrentIndex(0);
        cboForeignCurrency->setEnabled(true);
        cboLocalForeignCurrency->setEnabled(true);
    }

    chkCorporateCustomer->setChecked(c.IsCorporateCustomer());
    // Called by hand because setChecked emits no clicked signal. False keeps the Open Item
    // messages away, as the user changed nothing.
    chkCorporateCustomer_Click(false);
    // Open Item is fixed once the customer is stored. For a new one it can be chosen if the
    // customer is corporate and is off for cash.
    if (!isNew) {
        chkOpenItem->setEnabled(false);
        chkOpenItem->setChecked(c.OpenItem());
    } else if (c.IsCorporateCustomer()) {
        chkOpenItem->setChecked(c.OpenItem());
    } else {
        chkOpenItem->setChecked(false);
        chkOpenItem->setEnabled(false);
    }
    if (!GetDefaultOpenItem())
        chkOpenItem->hide();

    // The default interval is written to the customer object, not just shown, so
    // chkCorporateCustomer_Click finds it there later.
    if (isNew)
        mobjCustomer->setBillingInterval(Parameters()->DefaultBillingInterval());
    txtBillingInterval->setText(QString::number(mobjCustomer->BillingInterval()));
    // A negative index means the interval has no entry in the list; the box then keeps its
    // selection while the text field shows the true number.
    if (const int index = BillingIntervalIndex(mobjCustomer->BillingInterval()); index >= 0)
        cboBillingInteval->setCurrentIndex(index);

    (c.DepositRequired() ? radDepositReq : radDepositNotReq)->setChecked(true);
    for (std::int16_t i = 0; i < 5; ++i) {
        txtAddress[static_cast<std::size_t>(i)]->setText(c.Address(i));
        txtDAddress[static_cast<std::size_t>(i)]->setText(c.DelivAddress(i));
        txtUDF[static_cast<std::size_t>(i)]->setText(c.UserDefined(i));
    }
    txtCompanyRegNo->setText(c.CompanyRegNo());
    txtTaxRefNum->setText(c.TaxRefNum());
    txtPaymentRefNo->setText(c.PaymentReferenceNumber());
    txtTel->setText(c.Telephone());
    txtFax->setText(c.Fax());
    txtMobile->setText(c.CellPhone());
    txtAHTelephone->setText(c.AHTelephone());
    txtEmail->setText(c.email());
    txtSearchNumber->setText(c.SearchNumber());
    txtContactPerson->setText(c.ContactPerson());
    txtCreditLimit->setText(QString::number(c.CreditLimit()));
    txtBlockReason->setText(c.BlockedReason());
    if (!isNew)
        dtBlockDate->setDate(c.BlockedDate().date());
    chkIsInActive->setChecked(c.IsInactive());
    // Run explicitly, since toggled comes only on a change: a customer with the same state as
    // before would otherwise leave the reason and date fields as they were.
    chkIsInActive_Click();
    chkAccessSuspended->setChecked(c.AccessSuspended());
    chkUseMonthlyBilling->setChecked(c.UseMonthlyBilling());
    chkUseMonthlyContainer->setChecked(c.UseMonthlyContainer());
    chkOrderNuReq->setChecked(c.OrderNumberRequired());
    chkUseItemTariff->setChecked(c.UseItemTariff());
    txtPTCode->setText(c.PTCode());
    lblPaymentTermsDesc->setText(GetPaymentTermsDescription(c.PTCode()));
    SetContractListColumns();
    // Has to follow the credit limit above, because the available credit is worked out from the
    // text of that box.
    ShowBalances();
}

// Total due is the account balance plus the uninvoiced hire, and available credit is the limit
// minus that total. With a limit of 5000, a balance of 1200.50 and 300.00 on rent, the total is
// 1500.50 and 3499.50 is left, shown in blue; below zero it turns red. A new customer shows zero
// balances without a lookup.
void frmAddCustomer::ShowBalances()
{
    const bool isNew = mobjCustomer->Number().isEmpty();
    lblAccountBalance->setText(amountText(isNew ? Currency() : GetCustomerBalance(mobjCustomer->Number())));
    lblOnRentBalance->setText(amountText(isNew ? Currency() : GetCustomerUninvoicedTotal(mobjCustomer->Number())));
    const Currency total = amountOf(*lblAccountBalance) + amountOf(*lblOnRentBalance);
    lblTotalBalance->setText(amountText(total));
    const Currency limit = Currency::parse(txtCreditLimit->text()).value_or(Currency());
    const Currency available = limit - total;
    lblAvailableBalance->setText(amountText(available));
    setColour(*lblAvailableBalance, available < Currency() ? Red : Blue);
}

// Runs whenever the window becomes active, which includes coming back from a message or dialog.
// What it does must therefore bear repeating; the one step that must not repeat is guarded by
// mblnFocusPending.
void frmAddCustomer::Form_Activate()
{
    btnHourReadings->hide();
    if (mblnFocusPending) {
        // A locked account code cannot be typed, so the last name takes the focus in its place.
        ssTab1->setCurrentIndex(0);
        (txtNumber->Locked() ? txtLastName : txtNumber)->setFocus();
        mblnFocusPending = false;
    }
    btnPrintOS->hide();
    cboPrinter->hide();
    // Blocking a customer is open to users with profile 0, and the box stays closed for those
    // LockFieldsByRights has locked.
    const bool mayBlock = CurrentUser()->Profile().toInt() == 0;
    chkIsInActive->setEnabled(mayBlock && !m_lockedByRights);
    dtBlockDate->setEnabled(mayBlock);
    txtBlockReason->setLocked(!mayBlock);
    const std::int32_t manages = Parameters()->ThisDatabaseManages();
    if (manages != 0 && manages != 5) {
        chkUseMonthlyBilling->hide();
        chkUseMonthlyContainer->hide();
    }
    setWindowIcon(MainWindowIcon());
    // The contract buttons hand over to the hire contract window: without one they are not offered.
    const bool contracts = NewContract && static_cast<bool>(ContractWindowOpener());
    btnNewContract->setVisible(contracts);
    btnExistingContract->setVisible(contracts);
    if (!NewContract) {
        btnExistingContract->hide();
        Label6->setText(u"Click On Column Header to Sort"_s);
    }
}

// Lets go of the customer and its collections and hides the window. It undoes no save: a new
// customer already stored by FirstSave when leaving the General tab remains stored.
void frmAddCustomer::btnCancel_Click()
{
    mobjCustomer->setNumber(QString());
    mcolSites.reset();
    mcolPersons.reset();
    hide();
}

// Adapts title, frames, Open Item and billing interval to the kind of customer. The flag separates
// a user's click from a call by ShowCustomer; the advice about Open Item is for the click.
void frmAddCustomer::chkCorporateCustomer_Click(bool byUser)
{
    const bool corporate = chkCorporateCustomer->isChecked();
    const bool isNew = mobjCustomer->Number().isEmpty();
    setWindowTitle(corporate ? u"ACCOUNT CUSTOMER"_s : u"CASH CUSTOMER"_s);
    frameAccountCust->show();
    frameCashCust->setVisible(!corporate || Parameters()->AllowCorporateCustDeposits());
    if (corporate) {
        chkOpenItem->setEnabled(isNew);
        // An interval of -1 does not stay when the customer becomes corporate: the customer's own
        // interval replaces it or, if that is -1 too, 0.
        if (txtBillingInterval->text() == u"-1"_s) {
            const std::int16_t stored = mobjCustomer->BillingInterval();
            txtBillingInterval->setText(stored == -1 ? u"0"_s : QString::number(stored));
            if (const int index = BillingIntervalIndex(stored == -1 ? 0 : stored); index >= 0)
                cboBillingInteval->setCurrentIndex(index);
        }
    } else {
        chkOpenItem->setEnabled(false);
        // For a stored customer the mark is kept, so that the message below can tell the user that
        // it must be changed in Pastel first.
        if (isNew)
            chkOpenItem->setChecked(false);
    }
    // The advice concerns the Pastel Open Item setting, so it is left out for code-made changes,
    // for Evolution and Xero, and where Open Item is not in use.
    if (!byUser || EvolutionInterface() || XeroInterface() || !GetDefaultOpenItem())
        return;
    if (corporate && !chkOpenItem->isChecked())
        ui::prompts().msgBox(u"If this Customer must be set as Open Item Processing, \r\nthe Customer must be changed from "_s
                             u"Balance Brought \r\nForward to Open Item in Pastel. Once this is done,  \r\nrun Menu - "_s
                             u"Mofify: Update Customer Open Item Status  \r\nfrom Pastel."_s,
                             ui::vbInformation, u"Quellbay"_s);
    else if (!corporate && chkOpenItem->isChecked())
        ui::prompts().msgBox(u"Only Corporate Customer can be set as Open Item. , \r\nThe Customer must be changed from "_s
                             u"Open Item to \r\nBalance Brought Forward in Pastel. Once this is done,  \r\nrun Menu - "_s
                             u"Mofify: Update Customer Open Item Status  \r\nfrom Pastel."_s,
                             ui::vbInformation, u"Quellbay"_s);
}

void frmAddCustomer::chkIsInActive_Click()
{
    const bool blocked = chkIsInActive->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblReasonForBlock, txtBlockReason, lblBlockDate, dtBlockDate})
        w->setVisible(blocked);
}

// The origin and its label take the place of the RSA number's owner.
void frmAddCustomer::showIdOrigin(bool shown)
{
    lblIDOrigin->setVisible(shown);
    txtIDOrigin->setVisible(shown);
    lblIdNumberExists->setVisible(!shown);
}

// Going back to an RSA number drops the origin, which explained the lack of one, and checks the
// number again because the verdict was cleared in the meantime.
void frmAddCustomer::chkRsaId_Click()
{
    const bool rsa = chkRsaId->isChecked();
    showIdOrigin(!rsa);
    if (rsa) {
        txtIDOrigin->clear();
        txtIdNumber_Change();
    } else {
        // The RSA checks say nothing of another country's number.
        lblIDValidH->clear();
        lblIdNumberExists->clear();
    }
}

// Keeps the text field, from which the interval is saved, in step with the list. An index without
// an interval leaves it unchanged.
void frmAddCustomer::cboBillingInteval_Click()
{
    const QString value = BillingIntervalOfIndex(cboBillingInteval->currentIndex());
    if (!value.isEmpty())
        txtBillingInterval->setText(value);
}

void frmAddCustomer::firstNameChanged(const QString& text)
{
    // Initials the user typed himself are his; empty or still the first letter, they follow.
    const QString initials = txtInitials->text();
    // Typing "J" sets the initials to "J", and "Jo" keeps them so. If the user makes them "JM",
    // they differ from the remembered letter and are left alone from then on, until they are
    // emptied.
    if (initials.isEmpty() || initials == m_initialsFromName) {
        m_initialsFromName = text.left(1);
        txtInitials->setText(m_initialsFromName);
    }
    nameChanged(txtFirstName);
}

// Builds the description as last name, blank, first name while the user types a name. It acts only
// for a cash customer without a company name, and only when the changed box has the focus, so
// values set by ShowDefaultPerson leave the description alone.
void frmAddCustomer::nameChanged(TextBox* changed)
{
    if (!isVisible() || QApplication::focusWidget() != changed || chkCorporateCustomer->isChecked() ||
        !txtCompany->text().isEmpty())
        return;
    const QString description = txtDescription->text();
    if (!description.trimmed().isEmpty() && description != m_descriptionFromNames)
        return;   // typed by the user: kept
    // Remembered before it is shown: at the next keystroke the description equals this text and
    // may be replaced. If the user has changed it, the two differ and his text stays.
    m_descriptionFromNames = txtLastName->text() + u' ' + txtFirstName->text();
    txtDescription->setText(m_descriptionFromNames);
}

void frmAddCustomer::rememberBuiltFromNames()
{
    m_descriptionFromNames = txtLastName->text() + u' ' + txtFirstName->text();
    m_initialsFromName = txtFirstName->text().left(1);
}

// Derives the date of birth from the first six digits, then judges the number if it is an RSA one.
// The date is taken for other numbers too, as it is set before the RSA box is looked at.
void frmAddCustomer::txtIdNumber_Change()
{
    lblIdNumberExists->clear();
    const QString n = txtIdNumber->text().trimmed();
    // Needs at least six characters, which keeps the index in the loop below within the text.
    bool digits = n.size() > 5;
    for (int i = 0; digits && i < 6; ++i)
        digits = n.at(i).isDigit();
    // Month and day are only bounded from above here, 12 and 31; the remaining odd dates are
    // carried over by the date arithmetic.
    if (digits && n.mid(2, 2).toInt() <= 12 && n.mid(4, 2).toInt() <= 31) {
        // Two-digit years 00 to 29 are this century; month 00 or a day past the month rolls over.
        const int yy = n.left(2).toInt();
        const QDate first(yy < 30 ? 2000 + yy : 1900 + yy, 1, 1);
        // Starts at 1 January and adds months and days: "850230" gives 1 February 1985 plus 29
        // days, so 2 March 1985. "850015" goes back a month and gives 15 December 1984.
        dpDateOfBirth->setDate(first.addMonths(n.mid(2, 2).toInt() - 1).addDays(n.mid(4, 2).toInt() - 1));
    }
    if (!chkRsaId->isChecked())
        return;
    // Nothing typed, nothing checked: no verdict beside an empty box.
    if (n.isEmpty()) {
        lblIDValidH->clear();
        return;
    }
    // While the number is being typed it shows "False" until it has 13 characters; the lookup of
    // other holders waits for that length too.
    if (n.size() != 13) {
        lblIDValidH->setText(u"False"_s);
        setColour(*lblIDValidH, Red);
        return;
    }
    const bool valid = IsValidIdNumber(n);
    lblIDValidH->setText(valid ? u"Valid"_s : u"False"_s);
    setColour(*lblIDValidH, valid ? Green : Red);
    // The lookup runs for a 13-character number whether or not it is valid. The customer's own
    // code is left out, compared without regard to case, so its own number raises no warning.
    const QString holder = CustomerCodes::FindPersonCustomerByIdNumber(n);
    if (!holder.isEmpty() && holder.compare(mobjCustomer->Number(), Qt::CaseInsensitive) != 0) {
        lblIdNumberExists->setText(u"Existing ID at Customer - "_s + holder);
        setColour(*lblIdNumberExists, Red);
    }
}

// Answers the user's typing alone; ShowCustomer sets the limit and then calls ShowBalances. The
// total is read from its label, so no balance is looked up again at each key.
void frmAddCustomer::txtCreditLimit_Change()
{
    if (!isVisible() || QApplication::focusWidget() != txtCreditLimit)
        return;
    const Currency total = amountOf(*lblTotalBalance);
    const Currency limit = Currency::parse(txtCreditLimit->text()).value_or(Currency());
    lblAvailableBalance->setText(amountText(limit - total));
    setColour(*lblAvailableBalance, amountOf(*lblAccountBalance) < Currency() ? Red : Blue);
}

void frmAddCustomer::btnCopyPAddress_Click()
{
    for (std::size_t i = 0; i < 5; ++i)
        txtDAddress[i]->setText(txtAddress[i]->text());
}

// Takes a snapshot of the fields without changing or checking them, so that checks and saving work
// on the same kind of data. It must be taken again after a field has been changed by code, such as
// a newly assigned account code.
CustomerEntry frmAddCustomer::CurrentEntry() const
{
    CustomerEntry e;
    e.Number = txtNumber->text();
    e.Description = txtDescription->text();
    e.ExtAccountRef = txtExtAccountRef->text();
    const int category = cboCategory->currentIndex();
    // No selection, index -1, counts as the first category as well; FirstSave uses this to refuse
    // item tariff prices.
    e.CategoryIsFirst = category <= 0;
    // The list counts from 0 and the collection from 1, so index 2 is item 3.
    if (category >= 0 && category < mcolCategories.Count())
        e.CategoryCode = mcolCategories.Item(category + 1).Code;
    // Index 0 is the home currency, for which both codes keep their defaults. The local currency
    // is looked at only beside a foreign one.
    if (cboForeignCurrency->currentIndex() > 0) {
        const int width = EvolutionInterface() ? mintCurrencyCodeWidth : 2;
        // Reads the number from the padded front of the entry: with width 2, "03 - ..." gives 3.
        e.CurrencyCode = cboForeignCurrency->currentText().left(width).toInt();
        if (cboLocalForeignCurrency->currentIndex() > 0)
            e.FCCode = cboLocalForeignCurrency->currentText().left(3);
    }
    e.Corporate = chkCorporateCustomer->isChecked();
    e.OpenItem = chkOpenItem->isChecked();
    e.DepositRequired = radDepositReq->isChecked();
    e.BillingInterval = txtBillingInterval->text();
    e.CompanyRegNo = txtCompanyRegNo->text();
    e.TaxRefNum = txtTaxRefNum->text();
    e.PaymentRefNo = txtPaymentRefNo->text();
    e.PTCode = txtPTCode->text();
    for (std::size_t i = 0; i < 5; ++i) {
        e.Address[i] = txtAddress[i]->text();
        e.DAddress[i] = txtDAddress[i]->text();
        e.UDF[i] = txtUDF[i]->text();
    }
    e.Tel = txtTel->text();
    e.Fax = txtFax->text();
    e.Mobile = txtMobile->text();
    e.AHTelephone = txtAHTelephone->text();
    e.Email = txtEmail->text();
    e.ContactPerson = txtContactPerson->text();
    e.CreditLimit = txtCreditLimit->text();
    e.BlockReason = txtBlockReason->text();
    e.BlockDate = DateTime::fromDate(dtBlockDate->date());
    e.Inactive = chkIsInActive->isChecked();
    e.AccessSuspended = chkAccessSuspended->isChecked();
    e.UseMonthlyBilling = chkUseMonthlyBilling->isChecked();
    e.UseMonthlyContainer = chkUseMonthlyContainer->isChecked();
    e.UseItemTariff = chkUseItemTariff->isChecked();
    e.OrderNumberRequired = chkOrderNuReq->isChecked();
    e.FirstName = txtFirstName->text();
    e.LastName = txtLastName->text();
    e.Initials = txtInitials->text();
    e.IdNumber = txtIdNumber->text();
    e.IDOrigin = txtIDOrigin->text();
    e.Gender = cboGender->currentText();
    e.Title = cboTitle->currentText();
    e.DateOfBirth = DateTime::fromDate(dpDateOfBirth->date());
    e.ElectronicPayment = chkElectronicPayment->isChecked();
    e.AccountName = txtAccountName->text();
    e.AccountNumber = txtAccountNumber->text();
    e.BranchNumber = txtBranchNumber->text();
    e.TransactionCode = txtTransactionCode->text();
    e.UserReference = txtUserReference->text();
    e.AccountType = cboAccountType->currentIndex();
    e.PaymentMethod = cboMethodOfPayment->currentIndex();
    return e;
}

// Checks the fields, gives a new customer its code, saves, releases the collections and hides the
// window; a requested contract window opens last. A failed check or an unassigned code returns
// early and leaves the window open with its entries.
void frmAddCustomer::btnAccept_Click()
{
    try {
        if (!AcceptChecksPass(CurrentEntry()))
            return;
        // An Accept after an earlier one of this showing released the persons: read them again.
        if (!mcolPersons) {
            mcolPersons = std::make_unique<collPersons>();
            mcolPersons->GetPersons(mobjCustomer->Number());
        }
        if (mobjCustomer->Number().isEmpty()) {
            CustomerCodes codes(*mobjCustomer);
            codes.Number = txtNumber->text();
            codes.Description = txtDescription->text();
            codes.IdNumber = txtIdNumber->text();
            // The verdict is read from the label that txtIdNumber_Change writes, so its text
            // "Valid" is more than display and has to match there and here.
            codes.IdNumberValid = lblIDValidH->text() == u"Valid"_s;
            if (!codes.AssignNewCustomerCode(u"btnAccept"_s))
                return;
            // The code goes into the box before saving because the entry saved is gathered from
            // the fields once more below.
            txtNumber->setText(codes.Number);
        }
        // Set before OpenRequestedContract, which returns at once while it is false.
        NewContract = true;
        // A fresh CurrentEntry, not the one that was checked: that one was taken before a new
        // customer had its code.
        SaveCustomerEntry(*mobjCustomer, *mcolPersons, CurrentEntry());
        mcolSites.reset();
        mcolPersons.reset();
        hide();
        // Comes after hiding, so the contract window does not open on top of this modal one, and
        // after the save, so it finds the customer stored.
        OpenRequestedContract();
    } catch (const Error& e) {
        // An error may have struck while a wait cursor was set; without one the call does nothing.
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"The following Error Occured: "_s + e.description());
    }
}

// Saves a new customer while the window stays open, so that sites, persons and photos have a code
// to belong to. Afterwards the collections are read again for that code and the grids filled from
// them.
void frmAddCustomer::SaveInterim()
{
    if (mobjCustomer->Number().isEmpty()) {
        CustomerCodes codes(*mobjCustomer);
        codes.Number = txtNumber->text();
        codes.Description = txtDescription->text();
        codes.IdNumber = txtIdNumber->text();
        if (!codes.AssignNewCustomerCode(u"SaveInterim"_s)) {
            // Without a code nothing is saved and the General tab comes back. FirstSave sees the
            // number still empty and refuses the tab change.
            ssTab1->setCurrentIndex(0);
            return;
        }
        txtNumber->setText(codes.Number);
    }
    SaveCustomerEntry(*mobjCustomer, *mcolPersons, CurrentEntry());
    mcolSites = std::make_unique<collCustDelivAddress>();
    mcolSites->GetCustDelivAddress(txtNumber->text());
    FillSiteGrid(*cfgCustDelivAddress, *mcolSites);
    mcolPersons = std::make_unique<collPersons>();
    mcolPersons->GetPersons(mobjCustomer->Number());
    FillPersonGrid();
}

// The tests run from left to right and stop at the first that holds: General is open to anyone, a
// customer with a number moves freely, and just a new one goes through the save.
bool frmAddCustomer::TabChangeAllowed(int tab)
{
    return tab == 0 || !mobjCustomer->Number().isEmpty() || FirstSave(tab);
}

// Checks a new customer's entries and saves them through SaveInterim. The tab is the page asked
// for; btnStartCam_Click passes -1, which matches no page. True means the customer now has a
// number.
bool frmAddCustomer::FirstSave(int tab)
{
    const CustomerEntry entry = CurrentEntry();
    if (entry.Description.trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Description Required"_s, ui::vbInformation, u"Quellbay"_s);
        return false;
    }
    if (RequiredFieldsMissing(entry))
        return false;
    // Item tariff prices need a category, and the first entry does not count as one.
    if (entry.UseItemTariff && entry.CategoryIsFirst) {
        ui::prompts().msgBox(u"Using Item Tariff Prices requires selection of a Customer Category"_s, ui::vbInformation,
                             u"Quellbay"_s);
        return false;
    }
    // A corporate customer can be saved without an ID number, a cash customer cannot.
    if (!entry.Corporate && entry.IdNumber.isEmpty()) {
        ui::prompts().msgBox(u"ID Number Required"_s, ui::vbInformation, u"Quellbay"_s);
        return false;
    }
    // Asked on the way to the sites page alone, and only if the parameters force the recording.
    // The answer "No" stops the save; otherwise the missing address is accepted.
    if (tab == 1 && Parameters()->ForceEmailRecording() && entry.Email.isEmpty() &&
        ui::prompts().msgBox(u"Email Address not captured. Would you like to proceed ?\r\rProceeding will result in an "_s
                             u"entry on the daily Exception Report."_s,
                             ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) == ui::vbNo)
        return false;
    try {
        SaveInterim();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"The following Error Occured: "_s + e.description());
        return false;
    }
    // SaveInterim can return without an error and without a code, so the number decides, not the
    // lack of an exception.
    return !mobjCustomer->Number().isEmpty();
}

void frmAddCustomer::btnSelectPaymentTerms_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"PaymentTerms"_s;
    list.ShowModal();
    // An empty code means nothing was chosen; the present terms then stay.
    if (!list.Code.isEmpty()) {
        txtPTCode->setText(list.Code);
        lblPaymentTermsDesc->setText(list.Description);
    }
}

// Prepares a photo: folder and file type must be set up, the customer stored and the ID number
// usable as a file name. Then the camera picture replaces the photo until btnCapture_Click.
void frmAddCustomer::btnStartCam_Click()
{
    // Kept for btnCapture_Click, which joins it directly with the file name.
    mstrPhotoFolder = GetPhotoPath();
    if (mstrPhotoFolder.isEmpty() || Parameters()->PhotoFileType().isEmpty()) {
        ui::prompts().msgBox(u"Photo Path or Photo Type not setup"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (mobjCustomer->Number().isEmpty() && !FirstSave(-1)) {
        ssTab1->setCurrentIndex(0);
        return;
    }
    if (txtIdNumber->text().isEmpty()) {
        ui::prompts().msgBox(u"Capture of photo not possible without an ID number"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // The photo is named after the ID number: one that is no plain file name is refused.
    if (!PhotoFileName(txtIdNumber->text(), Parameters()->PhotoFileType())) {
        ui::prompts().msgBox(u"The ID number cannot be used as the photo's file name."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    picPhotoCapture->show();
    picPhoto->hide();
    m_camera = capture::createCamera(*picPhotoCapture);
    // The pointer is tested first, since there may be no camera. The capture button is shown even
    // then, and it is the way back to the normal photo.
    if (m_camera && m_camera->connectFirst()) {
        m_camera->setPreviewRate(66);
        m_camera->setPreview(true);
    }
    btnCapture->show();
    btnFormatCam->show();
}

void frmAddCustomer::btnFormatCam_Click()
{
    if (m_camera)
        m_camera->showFormatDialog();
}

// Ends what btnStartCam_Click began: stops the preview, saves the frame, releases the camera and
// brings the photo back. Without a camera it just restores the view.
void frmAddCustomer::btnCapture_Click()
{
    // Worked out again, because the ID number can be edited while the camera runs. If it no longer
    // gives a file name the path stays empty and no frame is saved.
    const std::optional<QString> name = PhotoFileName(txtIdNumber->text(), Parameters()->PhotoFileType());
    const QString path = name ? mstrPhotoFolder + *name : QString();
    if (m_camera) {
        m_camera->setPreview(false);
        if (!path.isEmpty())
            m_camera->saveFrame(path);
        m_camera->disconnect();
    }
    btnCapture->hide();
    btnFormatCam->hide();
    picPhotoCapture->hide();
    picPhoto->clear();
    picPhoto->show();
    // The picture comes from the file, not from the camera, so the user sees what is stored under
    // this ID number.
    if (!path.isEmpty() && QFile::exists(path))
        picPhoto->setPixmap(QPixmap(path).scaled(picPhoto->size(), Qt::KeepAspectRatio));
}

namespace {

constexpr const char* OnRentCode = "L";

// One heading of the contract list. The order of the entries in a table is also the order of the
// cells FillContractList writes.
struct ContractColumn {
    const char* caption;
    float width;
    int alignment;
};

} // namespace

// Replaces the headings by those of the chosen view. The column positions are relied on elsewhere:
// FillContractList writes by number, SelectedContractNumber reads the contract, and
// lvContractDetails_ItemClick the status.
void frmAddCustomer::SetContractListColumns()
{
    static const ContractColumn allColumns[] = {
        {"Volume", 1500, ListView::ColumnLeft},     {"Contract", 1500, ListView::ColumnRight},
        {"Start Date", 1500, ListView::ColumnLeft}, {"End Date", 1500, ListView::ColumnLeft},
        {"Status", 1000, ListView::ColumnLeft},     {"Site Description", 2500, ListView::ColumnLeft},
        {"Invoice #", 1200, ListView::ColumnLeft}};
    static const ContractColumn balanceColumns[] = {
        {"Volume", 1300, ListView::ColumnLeft},       {"Contract", 1300, ListView::ColumnRight},
        {"Start Date", 1500, ListView::ColumnLeft},   {"End Date", 1500, ListView::ColumnLeft},
        {"Status", 1000, ListView::ColumnLeft},       {"Invoice #", 1300, ListView::ColumnLeft},
        {"Contract Due", 1300, ListView::ColumnRight}, {"Credit Notes", 1300, ListView::ColumnRight},
        {"Total Paid", 1300, ListView::ColumnRight},  {"Total Due", 1300, ListView::ColumnRight}};
    static const ContractColumn itemColumns[] = {
        {"Item Code", 1000, ListView::ColumnLeft},  {"Description", 2500, ListView::ColumnLeft},
        {"Start Date", 1200, ListView::ColumnLeft}, {"Site", 1500, ListView::ColumnLeft},
        {"Site Description", 2500, ListView::ColumnLeft}, {"Status", 1000, ListView::ColumnLeft},
        {"Contract", 1200, ListView::ColumnLeft},   {"Contr QTY", 1000, ListView::ColumnCenter},
        {"Ret QTY", 1000, ListView::ColumnCenter},  {"O/S QTY", 1000, ListView::ColumnCenter}};
    // Removes the last heading until none is left; the headings count from 1, so the count is the
    // last position.
    while (lvContractDetails->ColumnHeaderCount() > 0)
        lvContractDetails->RemoveColumnHeader(lvContractDetails->ColumnHeaderCount());
    // Stays empty if no view is chosen, as when ShowCustomer calls this first; the list then has
    // no headings. The On Rent view uses the first six columns of the full table and so leaves out
    // the invoice number.
    std::span<const ContractColumn> columns;
    if (radAllContracts->isChecked())
        columns = allColumns;
    else if (radOnRentContracts->isChecked())
        columns = std::span(allColumns).first(6);
    else if (radOutstandingBalances->isChecked())
        columns = balanceColumns;
    else if (radOutstandingItems->isChecked())
        columns = itemColumns;
    for (const ContractColumn& c : columns)
        lvContractDetails->AddColumnHeader(QString::fromUtf8(c.caption), c.width, c.alignment);
    // One empty mark per column, which forgets earlier sorting and gives
    // lvContractDetails_ColumnClick the number of columns to check against.
    m_sortMarks.assign(columns.size(), QString());
}

// Fills the list for the chosen view by one of three ways: contracts with their balances, plain
// contracts, or single items still out. The headings must already be those of the same view, so
// radContractView_Click sets them first.
void frmAddCustomer::FillContractList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor however the method ends, including the early return below and an error
    // in a query.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const bool items = radOutstandingItems->isChecked();
    const bool balances = radOutstandingBalances->isChecked();
    if (!radAllContracts->isChecked() && !radOnRentContracts->isChecked() && !items && !balances)
        return;
    lvContractDetails->ClearListItems();
    lvContractDetails->setSortKey(balances ? 2 : 4);   // Start Date; Status, or Site Description for items
    lvContractDetails->setSortOrder(ListView::SortDescending);
    lvContractDetails->setSorted(true);
    // Hidden while rows are added and shown again at the end.
    lvContractDetails->hide();
    const QString customer = SqlString(mobjCustomer->Number());
    const QString branch = QString::number(CurrentUser()->BranchID());
    const QString onRent = StatusText(QString::fromLatin1(OnRentCode));
    const auto text = [](const Variant& v) { return v.isNull() ? QString() : v.toString(); };
    if (balances) {
        Currency totalDue;
        QString sql = u"SELECT * FROM Groups WHERE ClientCode = "_s + customer +
                      u" AND Status IN ('R', 'A', 'L', 'D')"_s;
        if (radCurrentBranch->isChecked())
            sql += u" AND BranchID = "_s + branch;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql + u" ORDER BY ContractID, Number DESC"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            // The amounts are not read from the row but worked out by the contract object, so each
            // row costs a further load by its number.
            clsGroupReservation contract;
            contract.LoadFromId(rs->value(u"Number"_s).toInt32());
            // A contract that is invoiced and has nothing outstanding is settled, so it appears
            // neither in the list nor in the total.
            if (contract.IsGroupInvoicedAndZeroOutstanding())
                continue;
            ListItem* row = lvContractDetails->AddListItem(text(rs->value(u"Number"_s)));
            row->setSubItems(1, text(rs->value(u"ContractID"_s)));
            row->setSubItems(2, text(rs->value(u"DateStart"_s)));
            row->setSubItems(3, text(rs->value(u"DateEnd"_s)));
            row->setSubItems(4, StatusText(text(rs->value(u"Status"_s))));
            row->setSubItems(5, NzTyped(rs->value(u"InvoiceNum"_s), u"STRING"_s).toString());
            const Currency due = contract.GetTotalDue() + contract.CNAmount();
            row->setSubItems(6, amountText(contract.GetInvoiceInclTotal()));
            row->setSubItems(7, amountText(contract.CNAmount()));
            // Total paid is what was received less deposits refunded and less amounts forfeited:
            // receipts of 1000, a refund of 200 and 50 forfeited give 750.
            row->setSubItems(8, amountText(contract.GetReceiptTotal() - contract.GetDepositRefundTotal() -
                                           contract.GetForfeitTotal()));
            row->setSubItems(9, amountText(due));
            totalDue = totalDue + due;
        }
        rs->close();
        // The sum covers the rows listed, hence the chosen branch when Current Branch is set.
        // PrintOutstanding passes this text on to the printout.
        lblTotalDue->setText(u"R"_s + amountText(totalDue));
    } else if (!items) {
        // The two plain views are bound to the user's branch whatever the branch buttons say;
        // radContractView_Click hides those buttons for them.
        QString sql = u"SELECT Number, ContractID, DateStart, DateEnd, Status, SiteDescription, InvoiceNum FROM Groups "_s
                      u"WHERE BranchID = "_s + branch + u" AND ClientCode = "_s + customer;
        if (radOnRentContracts->isChecked())
            sql += u" AND Status = 'L'"_s;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql + u" ORDER BY DateEnd DESC"_s, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            ListItem* row = lvContractDetails->AddListItem(text(rs->value(u"Number"_s)));
            row->setSubItems(1, text(rs->value(u"ContractID"_s)));
            row->setSubItems(2, text(rs->value(u"DateStart"_s)));
            row->setSubItems(3, text(rs->value(u"DateEnd"_s)));
            row->setSubItems(4, StatusText(text(rs->value(u"Status"_s))));
            row->setSubItems(5, text(rs->value(u"SiteDescription"_s)));
            // The seventh column exists in the All Contracts view alone.
            if (radAllContracts->isChecked())
                row->setSubItems(6, NzTyped(rs->value(u"InvoiceNum"_s), u"STRING"_s).toString());
        }
        rs->close();
    } else {
        QString sql = u"SELECT * FROM Groups WHERE ClientCode = "_s + customer + u" AND Status = 'L'"_s;
        sql += radCurrentBranch->isChecked() ? u" AND BranchID = "_s + branch + u" ORDER BY DateEnd DESC"_s
                                             : u" ORDER BY Number DESC"_s;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            clsGroupReservation contract;
            contract.LoadFromId(rs->value(u"Number"_s).toInt32());
            for (const auto& line : contract.Reservations()) {
                // Leaves out lines whose item code starts with "ZGR" and lines with nothing still
                // out.
                if (line->ItemCode().left(3) == u"ZGR"_s || line->QtyMain() == Currency())
                    continue;
                ListItem* row = lvContractDetails->AddListItem(line->ItemCode());
                row->setSubItems(1, line->Item() ? line->Item()->Description() : QString());
                row->setSubItems(2, line->ArrivalDate().date().toString(u"dd/MM/yyyy"_s));
                row->setSubItems(3, line->siteNumber());
                row->setSubItems(4, line->SiteDescription());
                row->setSubItems(5, onRent);
                row->setSubItems(6, QString::number(line->GroupNumber()));
                // Contract quantity, returned and outstanding: the middle one is the difference of
                // the other two. With 10 on the contract and 4 still out, it shows 10, 6 and 4.
                row->setSubItems(7, QString::number(line->QtyTotal()));
                row->setSubItems(8, (Currency::fromInt(line->QtyTotal()) - line->QtyMain()).toString());
                row->setSubItems(9, line->QtyMain().toString());
            }
        }
        rs->close();
    }
    lvContractDetails->show();
}

// Sets up the page for the view chosen: headings first, then the rows, which are written by column
// number. The branch choice and printer appear for the two outstanding views, and the print button
// that fits.
void frmAddCustomer::radContractView_Click()
{
    const bool items = radOutstandingItems->isChecked();
    const bool balances = radOutstandingBalances->isChecked();
    // No row is clicked in the new list yet, so the button for hour readings waits for
    // lvContractDetails_ItemClick.
    btnHourReadings->hide();
    frameSelection->setVisible(items || balances);
    SetContractListColumns();
    FillContractList();
    lblTotalDue->setVisible(balances);
    btnPrintOS->setVisible(balances);
    btnPrintOSItems->setVisible(items);
    cboPrinter->setVisible(items || balances);
}

// Prints what the list shows, row by row and in its present order, so sorting and branch choice
// carry over without another query. No report means there was nothing to print.
void frmAddCustomer::PrintOutstanding(OutstandingPrintout kind)
{
    std::vector<ListRow> rows;
    for (int i = 0; i < lvContractDetails->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvContractDetails->topLevelItem(i);
        ListRow row;
        for (int c = 0; c < lvContractDetails->columnCount(); ++c)
            row << item->text(c);
        rows.push_back(std::move(row));
    }
    std::unique_ptr<report::DataReport> report =
        MakeOutstandingPrintout(kind, *mobjCustomer, rows, lblTotalDue->text());
    if (!report) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        return;
    }
    PrintReportOnPrinter(*report, cboPrinter->currentText());
}

// Shared and settable like ContractWindowOpener. The constructor looks at it once to show or hide
// the statement button, so it has to be installed before the window is created.
std::function<void(const frmAddCustomer::StatementRun&)>& frmAddCustomer::StatementRunOpener()
{
    static std::function<void(const StatementRun&)> opener;
    return opener;
}

void frmAddCustomer::btnCustomerStatement_Click()
{
    const QString code = mobjCustomer->Number();
    if (code.isEmpty() || !StatementRunOpener())
        return;
    bool whole = false;
    // The conversion reports success through the flag; without it, text that is no number would
    // pass as interval 0.
    const std::int32_t interval = txtBillingInterval->text().trimmed().toInt(&whole);
    if (!whole) {
        ui::prompts().msgBox(u"The billing interval is not a whole number."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // The run takes a range of customers; the same code at both ends limits it to this one. The
    // interval is that of the field, even if it has not been saved yet.
    StatementRunOpener()({.CustomerFrom = code, .CustomerTo = code, .BillingInterval = interval,
                          .CustomerDescription = txtDescription->text()});
}

// Needs a stored customer, a user linked to Pastel, the package interface and the Pervasive
// engine. Errors while building or printing the report end in a message, and the window stays
// open.
void frmAddCustomer::btnPastelStatement_Click()
{
    const QString code = mobjCustomer->Number();
    if (code.isEmpty())
        return;
    if (!CurrentUser()->UsePastel() || !UsePastelInterface() || !PervasiveEngineAvailable()) {
        ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    try {
        crPastelCustStatement report;
        report.GenerateCustomerStatement(code);
        std::int16_t copies = 1;
        PrintOutOnPrinter(report, cboPrinter->currentText(), copies);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"The following Error Occured: "_s + e.description(), ui::vbCritical, u"Quellbay"_s);
    }
}

void frmAddCustomer::btnPrintOS_Click() { PrintOutstanding(OutstandingPrintout::Balances); }

void frmAddCustomer::btnPrintOSItems_Click() { PrintOutstanding(OutstandingPrintout::Items); }

// The other two views do not depend on the branch buttons, so they are not read again.
void frmAddCustomer::radBranch_Click()
{
    if (radOutstandingItems->isChecked() || radOutstandingBalances->isChecked())
        radContractView_Click();
}

// Sorts by the clicked column, counted from 1, and turns the direction with each further click.
// The other columns lose their marks, so coming back to one starts it afresh.
void frmAddCustomer::lvContractDetails_ColumnClick(int column)
{
    for (std::size_t i = 0; i < m_sortMarks.size(); ++i)
        if (static_cast<int>(i) + 1 != column)
            m_sortMarks[i].clear();
    // Columns past the seventh are not sorted. The last test keeps the index below within the
    // marks of the present view.
    if (column < 1 || column > 7 || static_cast<std::size_t>(column) > m_sortMarks.size())
        return;
    // The kind of comparison goes by position: 1 for the first two columns, 2 for the third and
    // fourth, 0 for the rest.
    const int kind = column <= 2 ? 1 : column <= 4 ? 2 : 0;
    QString& mark = m_sortMarks[static_cast<std::size_t>(column - 1)];
    // The first click finds an empty mark, sets "Down" and sorts with order 0; the second finds
    // "Down", sets "Up" and sorts with order 1.
    const bool descending = mark == u"Down"_s;
    mark = descending ? u"Up"_s : u"Down"_s;
    SortListViewColumn(*lvContractDetails, static_cast<std::int16_t>(column), descending ? 1 : 0, kind);
}

// A click makes the contract editable when the window was opened for contracts. Hour readings are
// offered in the All and On Rent views, where the fifth column holds the status.
void frmAddCustomer::lvContractDetails_ItemClick()
{
    if (!NewContract)
        return;
    btnExistingContract->setEnabled(true);
    if (!radAllContracts->isChecked() && !radOnRentContracts->isChecked())
        return;
    const QTreeWidgetItem* row = lvContractDetails->currentItem();
    const QString status = row ? row->text(4) : QString();
    // The status is compared as displayed, so these words must agree with what StatusText gives.
    btnHourReadings->setVisible(HourReadingOpener() && (status == u"On Rent"_s || status == u"Returned"_s));
}

std::function<bool(QWidget*, const HourReadingHeader&)>& frmAddCustomer::HourReadingOpener()
{
    static std::function<bool(QWidget*, const HourReadingHeader&)> opener;
    return opener;
}

// Takes the contract's data from the cells of the row. The column numbers fit the All and On Rent
// views, the two in which the button can appear.
void frmAddCustomer::btnHourReadings_Click()
{
    const QTreeWidgetItem* row = lvContractDetails->currentItem();
    if (!row || !HourReadingOpener())
        return;
    HourReadingHeader header;
    header.SupplierSide = false;
    header.ContractNumber = row->text(0).trimmed().toInt();
    header.CustomerCode = txtNumber->text();
    header.ContractID = row->text(1);
    header.DateStart = row->text(2);
    header.DateEnd = row->text(3);
    header.SiteDescription = row->text(5);
    header.CustomerName = txtDescription->text();
    HourReadingOpener()(this, header);
}

// Adds the tab and its page together, which keeps their numbers equal; ssTab1_Click depends on
// that.
void frmAddCustomer::addTabFrame(QWidget* frame, const QString& caption)
{
    ssTab1->AddTab(caption);
    m_tabFrames->addWidget(frame);
}

// Brings up the page with the tab's number. The contract list is read when its tab is opened, so a
// customer's contracts cost no query until then, and it opens in the On Rent view.
void frmAddCustomer::ssTab1_Click(int tab)
{
    m_tabFrames->setCurrentIndex(tab);
    if (tab == 2) {
        frameSelection->hide();
        if (radOnRentContracts->isChecked())
            FillContractList();
        else {
            // Selecting the button by code emits no clicked signal, so the handler is called to
            // set the headings and fill the list.
            radOnRentContracts->setChecked(true);
            radContractView_Click();
        }
    }
}

} // namespace qb
