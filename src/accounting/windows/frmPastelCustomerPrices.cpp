/*
 * Builds the customer price update window and turns its controls into one CustomerPriceInputs,
 * which feeds either the update or its report. Form_Load comes after construction: it fills the
 * category list and hides what the starting scope does not use. The radio buttons go through
 * showScope, while the pickers hand their choice to read-only boxes through TakeCustomer and
 * TakeCharge. Both runs start at runInputs, which gives nothing when it refuses the form; only the
 * update then asks whether to proceed. StepProgress is the callback both runs get for the bar.
 */
#include "accounting/windows/frmPastelCustomerPrices.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/collCustomerCategories.h"
#include "core/modDatabase.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Read-only, so a code gets in only through setText. Qt cuts that text to maxLength as well, and
// runInputs reads the code back from the box, so the limit has to fit the codes picked. A limit of
// 6 gives an 80 pixel box, 15 gives 140.
QLineEdit* codeBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMaxLength(maxLength);
    box->setFixedWidth(maxLength > 6 ? 140 : 80);
    return box;
}

QLabel* framedLabel(QWidget* parent, const char* name)
{
    QLabel* l = codedialog::label(parent, name, QString());
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(220);
    return l;
}

} // namespace

// Creates, lays out and connects the controls; the category list waits for Form_Load. The widgets
// are deleted through their Qt parents, so the raw pointers need no clean-up.
frmPastelCustomerPrices::frmPastelCustomerPrices(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelCustomerPrices"_s);
    setWindowTitle(u"Update Customer Prices to Pastel"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = label(this, "lblUpdate", u"Update Customer Prices to Pastel"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);

    frameCustomerSelect = new QGroupBox(u"Customer Selection"_s, this);
    frameCustomerSelect->setObjectName(u"frameCustomerSelect"_s);
    radAllCustomers = new QRadioButton(u"Update All  Customers"_s, frameCustomerSelect);
    radAllCustomers->setObjectName(u"radAllCustomers"_s);
    radSpecificCustCat = new QRadioButton(u"Update Customer Category"_s, frameCustomerSelect);
    radSpecificCustCat->setObjectName(u"radSpecificCustCat"_s);
    radSpecificCustomer = new QRadioButton(u"Update Specific Customer"_s, frameCustomerSelect);
    radSpecificCustomer->setObjectName(u"radSpecificCustomer"_s);
    // Checked before the signals are connected, so radAllCustomers_Click does not run here;
    // Form_Load sets the matching view itself.
    radAllCustomers->setChecked(true);
    lblCategoryH = label(frameCustomerSelect, "lblCategoryH", u"Category:"_s);
    cboCategory = dropDown(frameCustomerSelect, "cboCategory", {});
    cboCategory->setMinimumWidth(220);
    lblCustomerH = label(frameCustomerSelect, "lblCustomerH", u"Customer:"_s);
    txtCustomerCode = codeBox(frameCustomerSelect, "txtCustomerCode", 6);
    btnCustomer = button(frameCustomerSelect, "btnCustomer", QString());
    btnCustomer->setIcon(SearchPicture());
    btnCustomer->setToolTip(u"Pick a customer"_s);
    lblCustomerDesc = framedLabel(frameCustomerSelect, "lblCustomerDesc");
    auto* scope = new QGridLayout(frameCustomerSelect);
    scope->addWidget(radAllCustomers, 0, 0, 1, 4);
    scope->addWidget(radSpecificCustCat, 1, 0, 1, 4);
    scope->addWidget(radSpecificCustomer, 2, 0, 1, 4);
    scope->addWidget(lblCategoryH, 3, 0);
    scope->addWidget(cboCategory, 3, 1, 1, 3);
    scope->addWidget(lblCustomerH, 4, 0);
    scope->addWidget(btnCustomer, 4, 1);
    scope->addWidget(txtCustomerCode, 4, 2);
    scope->addWidget(lblCustomerDesc, 4, 3);
    scope->setColumnStretch(3, 1);

    chkSingleCharge = check(this, "chkSingleCharge", u"Specific Inventory item"_s);
    frameRate = new QGroupBox(this);
    frameRate->setObjectName(u"frameRate"_s);
    lblRateCode = label(frameRate, "lblRateCode", u"Inventory:"_s);
    txtRateCode = codeBox(frameRate, "txtRateCode", 15);
    btnBrowseRate = button(frameRate, "btnBrowseRate", QString());
    btnBrowseRate->setIcon(SearchPicture());
    btnBrowseRate->setToolTip(u"Pick an inventory item"_s);
    lblRateDescription = framedLabel(frameRate, "lblRateDescription");
    auto* rate = new QHBoxLayout(frameRate);
    rate->addWidget(lblRateCode);
    rate->addWidget(btnBrowseRate);
    rate->addWidget(txtRateCode);
    rate->addWidget(lblRateDescription, 1);

    lblPerc = label(this, "lblPerc", u"Percentage"_s);
    txtPerc = percentBox(this, "txtPerc");
    lblPerc->setBuddy(txtPerc);
    btnUpdateCustomers = button(this, "btnUpdateCustomers", u"Update Customer Prices"_s);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    // Push buttons in a QDialog are auto-default, so without this Enter in the percentage box
    // could press one of them and start a run.
    for (QPushButton* b : {btnCustomer, btnBrowseRate, btnUpdateCustomers, btnPreUpdateReport, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* percentage = new QHBoxLayout;
    percentage->addWidget(lblPerc);
    percentage->addWidget(txtPerc);
    percentage->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPreUpdateReport);
    buttons->addWidget(btnUpdateCustomers);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addWidget(frameCustomerSelect);
    layout->addWidget(chkSingleCharge);
    layout->addWidget(frameRate);
    layout->addLayout(percentage);
    // The item frame comes and goes: the room it leaves stays above the bar.
    layout->addStretch();
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    // toggled fires for the button that goes off as well as the one that goes on. Ignoring the
    // first gives one showScope call per change.
    connect(radAllCustomers, &QRadioButton::toggled, this, [this](bool on) { if (on) radAllCustomers_Click(); });
    connect(radSpecificCustCat, &QRadioButton::toggled, this, [this](bool on) { if (on) radSpecificCustCat_Click(); });
    connect(radSpecificCustomer, &QRadioButton::toggled, this, [this](bool on) { if (on) radSpecificCustomer_Click(); });
    connect(chkSingleCharge, &QCheckBox::toggled, this, [this] { chkSingleCharge_Click(); });
    connect(btnBrowseRate, &QPushButton::clicked, this, [this] { btnBrowseRate_Click(); });
    connect(btnCustomer, &QPushButton::clicked, this, [this] { btnCustomer_Click(); });
    connect(txtPerc, &QLineEdit::textEdited, this, [this] { txtPerc_Change(); });
    connect(btnUpdateCustomers, &QPushButton::clicked, this, [this] { btnUpdateCustomers_Click(); });
    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// A category list that cannot be read is reported and the window stays usable, since the other two
// scopes do not need it. The calls that follow match the view to the buttons' starting state.
void frmPastelCustomerPrices::Form_Load()
{
    try {
        FillCategoryList();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    showScope(false, false);
    frameRate->hide();
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
}

// Each entry joins code and description, so code 3 with Retail reads "3 - Retail". runInputs hands
// that text to CategoryOfListText to get the number back, so a change of format here has to be
// matched there.
void frmPastelCustomerPrices::FillCategoryList()
{
    cboCategory->clear();
    collCustomerCategories categories;
    categories.GetCustomerCategoryList();
    for (const clsCustomerCategoryInfo& c : categories)
        cboCategory->addItem(c.Code + u" - "_s + c.Description);
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
}

// Both flags false means all customers. The customer boxes are emptied on every call, so after a
// change of scope the customer has to be picked again, while the category combo keeps its entry.
void frmPastelCustomerPrices::showScope(bool category, bool customer)
{
    lblCategoryH->setVisible(category);
    cboCategory->setVisible(category);
    // The pointers have different types, so the list type is spelled out; a plain braced list
    // would not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCustomerH, txtCustomerCode, btnCustomer, lblCustomerDesc})
        w->setVisible(customer);
    txtCustomerCode->clear();
    lblCustomerDesc->clear();
}

void frmPastelCustomerPrices::radAllCustomers_Click() { showScope(false, false); }

void frmPastelCustomerPrices::radSpecificCustCat_Click() { showScope(true, false); }

void frmPastelCustomerPrices::radSpecificCustomer_Click() { showScope(false, true); }

// Only hides the frame: a picked item stays in txtRateCode, and runInputs ignores it while the box
// is unticked.
void frmPastelCustomerPrices::chkSingleCharge_Click() { frameRate->setVisible(chkSingleCharge->isChecked()); }

// ItemType is set before the list is shown. Without a selected row the earlier item stays. The
// row's texts are taken while the local list still exists.
void frmPastelCustomerPrices::btnBrowseRate_Click()
{
    frmSelectAgent list(this);
    list.ItemType = u"Rate"_s;
    list.ShowModal();
    if (ListItem* row = list.SelectedItem())
        TakeCharge(row->Text(), row->SubItems(1));
}

void frmPastelCustomerPrices::TakeCharge(const QString& code, const QString& description)
{
    txtRateCode->setText(code);
    lblRateDescription->setText(description);
}

// The browser opens through a hook of the main window; while none is set the button does nothing.
// An empty Number afterwards counts as no choice and leaves the boxes alone.
void frmPastelCustomerPrices::btnCustomer_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    show(browser);
    if (!browser.Number.isEmpty())
        TakeCustomer(browser.Number, browser.Description);
}

void frmPastelCustomerPrices::TakeCustomer(const QString& number, const QString& name)
{
    txtCustomerCode->setText(number);
    lblCustomerDesc->setText(name);
}

// Runs at each edit by the user. A refused text is left as typed, and focus returns to the box
// after the message; runInputs checks again before a run.
void frmPastelCustomerPrices::txtPerc_Change()
{
    if (PercentageTextAcceptable(txtPerc->text()))
        return;
    PriceMessage(NumericalValueRequired, ui::vbCritical);
    txtPerc->setFocus();
}

// Checks the number, then its range, then the category. The first refusal shows its own message
// and gives nullopt, so the callers just return.
std::optional<CustomerPriceInputs> frmPastelCustomerPrices::runInputs()
{
    const std::optional<double> percentage = PercentageOfText(txtPerc->text());
    if (!percentage) {
        PriceMessage(NumericalValueRequired, ui::vbCritical);
        return std::nullopt;
    }
    // Both ends are allowed: -100 and 100 pass, 100.5 is refused.
    if (*percentage < -100 || *percentage > 100) {
        PriceMessage(PercentageOutOfRange, ui::vbInformation);
        return std::nullopt;
    }
    CustomerPriceInputs in;
    in.Percentage = *percentage;
    in.DataPath = PastelPath();
    // For all customers neither branch runs, and Scope keeps the default that CustomerPriceInputs
    // gives it.
    if (radSpecificCustCat->isChecked()) {
        const std::optional<std::int32_t> category = CategoryOfListText(cboCategory->currentText());
        if (!category) {
            PriceMessage(u"Please choose a customer category."_s, ui::vbInformation);
            return std::nullopt;
        }
        in.Scope = CustomerScope::Category;
        in.Category = *category;
    } else if (radSpecificCustomer->isChecked()) {
        in.Scope = CustomerScope::SingleCustomer;
        in.CustomerCode = txtCustomerCode->text();
    }
    if (chkSingleCharge->isChecked())
        in.ItemCode = txtRateCode->text();
    return in;
}

// runInputs comes first, so the user is asked to proceed only once the form is acceptable. The run
// then works on that copy, not on the controls.
void frmPastelCustomerPrices::btnUpdateCustomers_Click()
{
    const std::optional<CustomerPriceInputs> in = runInputs();
    if (!in || !AskToProceed())
        return;
    {
        // The inner block ends the lock before the completion message. A failure is reported with
        // the lock still held and returns without that message.
        RunLock lock(this, {btnUpdateCustomers, btnCancel, btnPreUpdateReport}, false);
        try {
            UpdateCustomerPrices(*in, [this](std::int32_t count) { StepProgress(count); });
        } catch (const std::exception& e) {
            ReportRunFailure(e);
            return;
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
}

void frmPastelCustomerPrices::btnPreUpdateReport_Click()
{
    const std::optional<CustomerPriceInputs> in = runInputs();
    if (!in)
        return;
    RunLock lock(this, {btnUpdateCustomers, btnCancel, btnPreUpdateReport}, true);
    try {
        ShowCustomerPricesReport(*in, [this](std::int32_t count) { StepProgress(count); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

// Hiding also ends a modal exec, and the window object keeps its entries.
void frmPastelCustomerPrices::btnCancel_Click() { hide(); }

void frmPastelCustomerPrices::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

} // namespace qb
