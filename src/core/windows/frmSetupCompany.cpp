/*
 * Shows the company-wide settings on six tabs, checks what was typed and stores it. The
 * constructor builds the controls, connects their handlers and calls Form_Load, which fills the
 * lists before LoadSettings selects values in them. The values come from the shared Parameters()
 * object, the point-of-sale parameters, the INI file and the workstation values, and SaveSettings
 * writes them back to the same places. btnAccept_Click runs every check before the save, so that a
 * refused entry leaves the window open with nothing stored. m_changesMade collects the edits that
 * need a restart, and ShowCompanySetup reads it after the window closes to choose between
 * reloading the company database and only applying the grid settings.
 */
#include "core/windows/frmSetupCompany.h"

#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmPOSDialogBox.h"
#include "core/AccountingWorkstation.h"
#include "core/BookingChartSettings.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/clsRate.h"
#include "core/clsReminderParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmMDIMain.h"
#include "controls/frmSelectAgent.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace qb::company_setup;
using namespace qb::ui;

namespace qb {

namespace {

// The function object is built on the first call, so it exists whenever the registrar below or
// setSetupCompanyHook asks for it, whatever the order in which statics are built.
std::function<void(frmSetupCompany&)>& setupHook()
{
    static std::function<void(frmSetupCompany&)> hook;
    return hook;
}

const globals::ResetRegistrar resetSetupHook([] { setupHook() = nullptr; });

// Both directions go through Variant, so an amount is shown and read back by the same rules.
// SaveSettings calls money only on texts that btnAccept_Click has already checked as money.
QString moneyText(Currency amount) { return Variant(amount).toString(); }
Currency money(const QString& text) { return Variant(text).toCurrency(); }

// The two tests differ only for a half-ticked box, which ticked counts as on and tickedOne as off.
// setTick produces only the full and the empty state.
bool ticked(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }
bool tickedOne(const QCheckBox* box) { return box->checkState() == Qt::Checked; }
void setTick(QCheckBox* box, bool value) { box->setCheckState(value ? Qt::Checked : Qt::Unchecked); }

// Only the button to be chosen is set. The other goes off by itself because the pair is exclusive,
// whereas unchecking the chosen button of such a pair has no effect.
void selectYesNo(QRadioButton* yes, QRadioButton* no, bool value) { (value ? yes : no)->setChecked(true); }

bool sqlServer() { return SqlServerMode() != 0; }

// A few builders so that every control carries its name and caption.
struct Builder {
    // Every control starts as a child of the window. Putting it in a layout moves it to the widget
    // that owns that layout, and a control that is never put in one stays a direct child of the
    // window.
    QWidget* owner;

    TextBox* text(QFormLayout* form, const char* name, const QString& label, int maxLength = 0) const
    {
        auto* box = new TextBox(owner);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(maxLength);
        // Without a form the box is returned unplaced, for rows where it shares the space with
        // buttons or notes.
        if (form)
            form->addRow(label, box);
        return box;
    }
    QCheckBox* check(QLayout* layout, const char* name, const QString& caption) const
    {
        auto* box = new QCheckBox(caption, owner);
        box->setObjectName(QString::fromLatin1(name));
        if (layout)
            layout->addWidget(box);
        return box;
    }
    QLabel* label(const char* name, const QString& caption = QString()) const
    {
        auto* label = new QLabel(caption, owner);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    }
    QPushButton* button(const char* name, const QString& caption) const
    {
        auto* button = new QPushButton(caption, owner);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are automatic defaults in Qt, so Enter in a text box would
        // press one of them. Turning this off keeps Enter from accepting or cancelling the whole
        // setup.
        button->setAutoDefault(false);
        return button;
    }
    QComboBox* combo(const char* name) const
    {
        auto* box = new QComboBox(owner);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    }
    QGroupBox* frame(const char* name, const QString& caption) const
    {
        auto* frame = new QGroupBox(caption, owner);
        frame->setObjectName(QString::fromLatin1(name));
        return frame;
    }
    // An option pair in a frame of its own, so that each pair is exclusive by itself.
    QGroupBox* options(QLayout* layout, const char* frameName, const QString& caption, QRadioButton*& first,
                       const char* firstName, const QString& firstCaption, QRadioButton*& second,
                       const char* secondName, const QString& secondCaption) const
    {
        // The two reference parameters receive the new buttons, which is how the window's own
        // pointers get filled. The buttons have the frame as parent and not the window, because Qt
        // groups them by parent.
        QGroupBox* box = frame(frameName, caption);
        auto* row = new QVBoxLayout(box);
        first = new QRadioButton(firstCaption, box);
        first->setObjectName(QString::fromLatin1(firstName));
        second = new QRadioButton(secondCaption, box);
        second->setObjectName(QString::fromLatin1(secondName));
        row->addWidget(first);
        row->addWidget(second);
        // With no layout given, the caller places the returned frame itself, as is done for the
        // groups the window keeps a pointer to.
        if (layout)
            layout->addWidget(box);
        return box;
    }
};

// A text box with a browse or search button beside it, as one form row.
void rowWithButtons(QFormLayout* form, const QString& label, QWidget* field, std::initializer_list<QWidget*> extras)
{
    auto* row = new QHBoxLayout;
    // The field takes the spare width, and the widgets beside it keep their natural size.
    row->addWidget(field, 1);
    for (QWidget* extra : extras)
        row->addWidget(extra);
    form->addRow(label, row);
}

// A refused entry is shown on its page, scrolled into view and focused, before its message.
void showField(QTabWidget* tabs, QWidget* field)
{
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        // The ancestor test works at any depth, so it finds a field inside nested frames and also
        // inside a page wrapped in a scroll area. A field on no page is left alone.
        if (!page->isAncestorOf(field))
            continue;
        // The page has to be in front before scrolling and focus can have a visible effect.
        tabs->setCurrentIndex(i);
        if (auto* area = qobject_cast<QScrollArea*>(page))
            area->ensureWidgetVisible(field);
        field->setFocus();
        // Only line edits have text to select. A list or a tick box is focused and nothing more.
        if (auto* box = qobject_cast<QLineEdit*>(field))
            box->selectAll();
        return;
    }
}

} // namespace

// The handlers use the pointers that buildControls sets, so it must run first. Form_Load comes
// after connectHandlers, which means that filling the controls does raise their handlers. An
// exception during the load leaves the constructor and is reported by ShowCompanySetup.
frmSetupCompany::frmSetupCompany(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCompany"_s);
    setWindowTitle(u"Company Setup"_s);
    setModal(true);
    buildControls();
    connectHandlers();
    Form_Load();
    SetFirstSize(*this);
}

frmSetupCompany::~frmSetupCompany() = default;

void frmSetupCompany::buildControls()
{
    const Builder b{this};
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(u"SSTab1"_s);

    // Makes one tab and returns the frame its controls are laid out in. For a scrolling page the
    // widget held by the tab is the scroll area and not the frame, which is why showField tests
    // for a scroll area and tabFrames keeps the frames themselves.
    auto page = [&](const char* frameName, const QString& caption, bool scroll) {
        QGroupBox* frame = b.frame(frameName, QString());
        frame->setFlat(true);
        if (scroll) {
            auto* area = new QScrollArea(SSTab1);
            area->setWidgetResizable(true);
            area->setWidget(frame);
            SSTab1->addTab(area, caption);
        } else {
            SSTab1->addTab(frame, caption);
        }
        return frame;
    };

    // Tab 0: Company Details.
    frameTabCompanyDetails = page("frameTabCompanyDetails", u"Company Details"_s, true);
    {
        auto* grid = new QGridLayout(frameTabCompanyDetails);
        auto* form = new QFormLayout;
        cboDatabaseManager = b.combo("cboDatabaseManager");
        cboDatabaseManager->addItems(DatabaseManagerEntries());
        // The window has to learn when this list loses focus, and a plain QComboBox has no signal
        // for that, so its events are watched in eventFilter.
        cboDatabaseManager->installEventFilter(this);
        form->addRow(u"This Database Manages:"_s, cboDatabaseManager);
        chkUseBranchAddress = b.check(nullptr, "chkUseBranchAddress", u"Use Branch Address and contact details"_s);
        form->addRow(chkUseBranchAddress);
        txtCompanyName = b.text(form, "txtCompanyName", u"Name :"_s, 80);
        txtTel = b.text(form, "txtTel", u"Tel :"_s, 30);
        txtFax = b.text(form, "txtFax", u"Fax :"_s, 30);
        txtCell = b.text(form, "txtCell", u"Cell :"_s, 30);
        txtEmail = b.text(form, "txtEmail", u"Company Email :"_s, 80);
        static const char* const addressNames[] = {"txtAddress1", "txtAddress2", "txtAddress3", "txtAddress4",
                                                   "txtAddress5"};
        // The five lines form one address, so only the first row has a caption.
        for (int i = 0; i < 5; ++i)
            txtAddress[static_cast<std::size_t>(i)] = b.text(form, addressNames[i], i == 0 ? u"Address :"_s : QString(), 50);
        txtLocation = b.text(form, "txtLocation", u"Computer Location : "_s);
        txtDefaultEmail = b.text(form, "txtDefaultEmail", u"Email Address :"_s);
        form->addRow(QString(), new QLabel(u"(for this computer)"_s, this));
        grid->addLayout(form, 0, 0);

        QGroupBox* bank = b.frame("frameBankDetails", u"Bank Details"_s);
        auto* bankForm = new QFormLayout(bank);
        txtAccountName = b.text(bankForm, "txtAccountName", u"Account Name :"_s);
        txtBankName = b.text(bankForm, "txtBankName", u"Bank :"_s);
        txtBranchName = b.text(bankForm, "txtBranchName", u"Branch :"_s);
        txtBranchCode = b.text(bankForm, "txtBranchCode", u"Branch Code :"_s);
        txtAccountNumber = b.text(bankForm, "txtAccountNumber", u"Account Number :"_s);
        txtSwiftCode = b.text(bankForm, "txtSwiftCode", u"Swift Code :"_s);
        grid->addWidget(bank, 0, 1, Qt::AlignTop);
    }

    // Tab 1: General.
    frameTabGeneral = page("frameTabGeneral", u"General"_s, true);
    {
        auto* outer = new QVBoxLayout(frameTabGeneral);
        frameSettings = new QWidget(frameTabGeneral);
        frameSettings->setObjectName(u"frameSettings"_s);
        outer->addWidget(frameSettings);
        auto* grid = new QGridLayout(frameSettings);
        int row = 0;
        int col = 0;
        // Fills the grid from left to right, two groups to a row: the first goes to row 0 column
        // 0, the second to row 0 column 1, the third to row 1 column 0. The order of the calls is
        // therefore the order on screen.
        auto place = [&](QWidget* w) {
            grid->addWidget(w, row, col, Qt::AlignTop);
            if (++col == 2) {
                col = 0;
                ++row;
            }
        };

        QGroupBox* supplier = b.frame("frameSupplierPricing", u"Supplier Pricing"_s);
        auto* supplierLayout = new QVBoxLayout(supplier);
        chkUseSupplierPricing = b.check(supplierLayout, "chkUseSupplierPricing",
                                        u"Add Supplier Prices at Edit Item and Item Sub-categories"_s);
        chkGetSuppPriceFromSubCat = b.check(supplierLayout, "chkGetSuppPriceFromSubCat",
                                            u"Get Supplier Price and Tax Status From Item Sub-category"_s);
        place(supplier);

        QGroupBox* quotes = b.frame("frameQuotations", u"Quotations"_s);
        auto* quotesForm = new QFormLayout(quotes);
        chkUseQuoteImageLayout = b.check(nullptr, "chkUseQuoteImageLayout", u"Use Quote Image Layout"_s);
        quotesForm->addRow(chkUseQuoteImageLayout);
        chkDisplayExclUnitOnQuote =
            b.check(nullptr, "chkDisplayExclUnitOnQuote", u"Display Excluding Unit Price on A4 Quotation"_s);
        quotesForm->addRow(chkDisplayExclUnitOnQuote);
        // Made without a row of its own because rowWithButtons places it together with its note.
        // The other boxes created with a null form are placed in a similar way.
        txtAutoQuoteDeleteInterval = b.text(nullptr, "txtAutoQuoteDeleteInterval", QString(), 4);
        rowWithButtons(quotesForm, u"Automatic Deletion of Quotations Interval:"_s, txtAutoQuoteDeleteInterval,
                       {new QLabel(u"Days - Enter 0 to disable automatic deletion"_s, this)});
        place(quotes);

        QGroupBox* stock = b.frame("frameStockTake", u"Stock Take"_s);
        chkAdminStockTake = b.check(new QVBoxLayout(stock), "chkAdminStockTake",
                                    u"Allow only Admins to Print Item Stock Take Report"_s);
        place(stock);

        QGroupBox* maintenance = b.frame("frameMaintenanceDefaults", u"Maintenance Defaults"_s);
        auto* maintenanceForm = new QFormLayout(maintenance);
        b.options(maintenanceForm, "frameUseRecurringMaintenance", u"Activate Recurring Maintenance"_s,
                  radUseRecurringMaintenance, "radUseRecurringMaintenance", u"Yes"_s, radUseRecurringMaintenanceNot,
                  "radUseRecurringMaintenanceNot", u"No"_s);
        txtFirstMaintenance = b.text(nullptr, "txtFirstMaintenance", QString());
        lblUnit = b.label("lblUnit", u"DAYS"_s);
        rowWithButtons(maintenanceForm, u"First Maintenance"_s, txtFirstMaintenance, {lblUnit});
        txtRecurringMaintenance = b.text(nullptr, "txtRecurringMaintenance", QString());
        lblUnit1 = b.label("lblUnit1", u"DAYS"_s);
        rowWithButtons(maintenanceForm, u"Recurring Interval"_s, txtRecurringMaintenance, {lblUnit1});
        place(maintenance);

        QGroupBox* subHire = b.frame("frameSubHire", u"Sub-Hire"_s);
        auto* subHireForm = new QFormLayout(subHire);
        cboBranches = b.combo("cboBranches");
        subHireForm->addRow(new QLabel(u"Sub-Hire Branch (Activate - Select Sub-Hire Branch | Deactivate - Select No Branch)"_s, this));
        subHireForm->addRow(cboBranches);
        txtItemCategoryCode = b.text(nullptr, "txtItemCategoryCode", QString());
        lblItemCategoryH = b.label("lblItemCategoryH");
        btnSearchItemCategory = b.button("btnSearchItemCategory", QString());
        btnClearSHItemCategory = b.button("btnClearSHItemCategory", u"Clear"_s);
        rowWithButtons(subHireForm, u"Sub-Hire Item Category"_s, txtItemCategoryCode,
                       {lblItemCategoryH, btnSearchItemCategory, btnClearSHItemCategory});
        place(subHire);

        QGroupBox* branch = b.frame("frameBranch", u"Branch"_s);
        chkForceCustCodeAdjective =
            b.check(new QVBoxLayout(branch), "chkForceCustCodeAdjective", u"Force Customer Code Adjective (Branches)"_s);
        place(branch);
        QGroupBox* transfers = b.frame("frameBranchTransfers", u"Branch Transfers"_s);
        chkOnlyPermanentBranchTransfers = b.check(new QVBoxLayout(transfers), "chkOnlyPermanentBranchTransfers",
                                                  u"Allow only Permanent Branch transfers"_s);
        place(transfers);

        QGroupBox* workOrder = b.frame("frameWorkOrder", u"Work Order"_s);
        auto* workOrderLayout = new QVBoxLayout(workOrder);
        chkOpenWorkOrderAtBranch =
            b.check(workOrderLayout, "chkOpenWorkOrderAtBranch", u"Allow Work Order creation at Branch level"_s);
        chkOnSiteMaintenance = b.check(workOrderLayout, "chkOnSiteMaintenance", u"Allow On-Site Maintenance"_s);
        place(workOrder);

        QGroupBox* hygiene = b.frame("frameHygiene", u"Hygiene"_s);
        chkPrintHygieneSlips = b.check(new QVBoxLayout(hygiene), "chkPrintHygieneSlips", u"Print Hygiene Slips"_s);
        place(hygiene);

        QGroupBox* customer = b.frame("frameCustomer", u"Customer"_s);
        auto* customerForm = new QFormLayout(customer);
        chkAllowCorporateCustDep = b.check(nullptr, "chkAllowCorporateCustDep", u"Allow Deposits On Corporate Customers"_s);
        customerForm->addRow(chkAllowCorporateCustDep);
        cboBillingInterval = b.combo("cboBillingInterval");
        customerForm->addRow(u"New Customer Default Billing Interval:"_s, cboBillingInterval);
        cboCategory = b.combo("cboCategory");
        lblCategoryH = b.label("lblCategoryH", u"Cash Customer Category:"_s);
        customerForm->addRow(lblCategoryH, cboCategory);
        chkUniqueRateDesc = b.check(nullptr, "chkUniqueRateDesc", u"Remove Customer Required Fields"_s);
        customerForm->addRow(chkUniqueRateDesc);
        chkAllowChangeCashToAccount = b.check(nullptr, "chkAllowChangeCashToAccount", u"Override Credit Limit Check"_s);
        customerForm->addRow(chkAllowChangeCashToAccount);
        chkForceEmailRecording = b.check(nullptr, "chkForceEmailRecording", u"Force use of Customer Email Recording"_s);
        customerForm->addRow(chkForceEmailRecording);
        place(customer);

        QGroupBox* general = b.frame("frameGeneralOptions", u"General"_s);
        auto* generalForm = new QFormLayout(general);
        txtSQLBackupPath = b.text(nullptr, "txtSQLBackupPath", QString());
        btnFindExportPath = b.button("btnFindExportPath", QString());
        rowWithButtons(generalForm, u"SQL Backup Path"_s, txtSQLBackupPath, {btnFindExportPath});
        chkForcePlantToCostCode = b.check(nullptr, "chkForcePlantToCostCode", u"Force Plant No. to Cost Code"_s);
        generalForm->addRow(chkForcePlantToCostCode);
        cboInterface = b.combo("cboInterface");
        generalForm->addRow(u"Default Interface :"_s, cboInterface);
        FrameFixedLandlordLevy =
            b.options(nullptr, "FrameFixedLandlordLevy", u"Fixed Landlord Levy"_s, radUseFixedLandlordLevy,
                      "radUseFixedLandlordLevy", u"Yes"_s, radUseFixedLandlordLevyNot, "radUseFixedLandlordLevyNot", u"No"_s);
        generalForm->addRow(FrameFixedLandlordLevy);
        txtNumberOfCols = b.text(generalForm, "txtNumberOfCols", u"Number of columns on Grid"_s, 2);
        txtNumberofRows = b.text(generalForm, "txtNumberofRows", u"Number of rows on Grid"_s, 2);
        FrameOdometerUnit = b.options(nullptr, "FrameOdometerUnit", u"Measurement Unit"_s, radOdoKM, "radOdoKM",
                                      u"KM"_s, radOdoMi, "radOdoMi", u"Mi"_s);
        generalForm->addRow(FrameOdometerUnit);
        b.options(generalForm, "frameForceAgentCommission", u"Force Agent Commission"_s, radForceAgentCommission,
                  "radForceAgentCommission", u"Yes"_s, radForceAgentCommissionNot, "radForceAgentCommissionNot", u"No"_s);
        b.options(generalForm, "frameUseAccessControl", u"Activate Access Control"_s, radUseAccessControl,
                  "radUseAccessControl", u"Yes"_s, radUseAccessControlNot, "radUseAccessControlNot", u"No"_s);
        b.options(generalForm, "frameUseMonthlyBilling", u"Activate Monthly Billing"_s, radUseMonthlyBilling,
                  "radUseMonthlyBilling", u"Yes"_s, radUseMonthlyBillingNot, "radUseMonthlyBillingNot", u"No"_s);
        txtTimerRefreshInterval = b.text(nullptr, "txtTimerRefreshInterval", QString(), 4);
        rowWithButtons(generalForm, u"Automatic Refresh Interval"_s, txtTimerRefreshInterval,
                       {new QLabel(u"Seconds"_s, this), new QLabel(u"Enter 0 to disable automatic refresh"_s, this)});
        place(general);
    }

    // Tab 2: Financial.
    frameTabFinancial = page("frameTabFinancial", u"Financial"_s, true);
    {
        auto* grid = new QGridLayout(frameTabFinancial);
        int row = 0;
        int col = 0;
        // Here a row is full after one group, so the groups stand below one another in the order
        // of the calls.
        auto place = [&](QWidget* w) {
            grid->addWidget(w, row, col, Qt::AlignTop);
            if (++col == 1) {
                col = 0;
                ++row;
            }
        };

        QGroupBox* payments = b.frame("framePayments", u"Payments"_s);
        chkAllowOnRentPayment = b.check(new QVBoxLayout(payments), "chkAllowOnRentPayment",
                                        u"Allow On-Rent Payments (Account Payments)"_s);
        place(payments);

        QGroupBox* currency = b.frame("frameForeignCurrency", u"Foreign Currency"_s);
        auto* currencyForm = new QFormLayout(currency);
        chkUseLocalFC = b.check(nullptr, "chkUseLocalFC", u"Activate Foreign Currency Local (Customers)"_s);
        currencyForm->addRow(chkUseLocalFC);
        txtOwnCurrency = b.text(currencyForm, "txtOwnCurrency", u"Own Currency to be Displayed on Documents"_s);
        txtForeignCurrency = b.text(currencyForm, "txtForeignCurrency", u"Foreign Currency to be Displayed on Documents"_s);
        lblExchangeRate = b.label("lblExchangeRate", u"1 AED = ??? USD"_s);
        txtExchangeRate = b.text(nullptr, "txtExchangeRate", QString());
        currencyForm->addRow(lblExchangeRate, txtExchangeRate);
        place(currency);

        QGroupBox* settlement = b.frame("frameSettlementDiscount", u"Settlement Discount"_s);
        auto* settlementForm = new QFormLayout(settlement);
        radSettleAlways = new QRadioButton(u"Apply Settlement Discount for current month, with previous outstanding "
                                           u"amounts payable in full."_s, settlement);
        radSettleAlways->setObjectName(u"radSettleAlways"_s);
        radSettleConditionally = new QRadioButton(u"Only Apply Settlement Discount for current month if all previous "
                                                  u"outstanding amounts have been paid in full."_s, settlement);
        radSettleConditionally->setObjectName(u"radSettleConditionally"_s);
        settlementForm->addRow(radSettleAlways);
        settlementForm->addRow(radSettleConditionally);
        txtSettlementDiscountCode = b.text(nullptr, "txtSettlementDiscountCode", QString());
        lblSettlementDiscountDesc = b.label("lblSettlementDiscountDesc");
        btnSearchSettlementDiscountCharge = b.button("btnSearchSettlementDiscountCharge", QString());
        rowWithButtons(settlementForm, u"Charge Code"_s, txtSettlementDiscountCode,
                       {btnSearchSettlementDiscountCharge, lblSettlementDiscountDesc});
        btnSetupSettlementDiscount = b.button("btnSetupSettlementDiscount", u"Setup Settlement Discount Scale"_s);
        settlementForm->addRow(btnSetupSettlementDiscount);
        place(settlement);

        QGroupBox* prices = b.frame("frameUpdatePrices", u"Update Cost/Selling Prices"_s);
        auto* pricesForm = new QFormLayout(prices);
        txtMarkupPerc = b.text(pricesForm, "txtMarkupPerc", u"Default Markup Percentage"_s, 8);
        txtRoundSellingTo = b.text(pricesForm, "txtRoundSellingTo", u"Round Cost/Selling Price to next"_s, 8);
        pricesForm->addRow(new QLabel(u"Example: 0.05 (0.33 to 0.35) 0.50 (0.33 to 0.50)"_s, this));
        place(prices);

        QGroupBox* creditNotes = b.frame("frameCustCreditNotes", u"Update Customer Credit Notes"_s);
        txtCustCNNum = b.text(new QFormLayout(creditNotes), "txtCustCNNum",
                              u"Next Credit Note Number  Format (AANNNNNN)"_s, 9);
        place(creditNotes);

        QGroupBox* service = b.frame("frameServiceCharge", u"ServiceCharge"_s);
        auto* serviceForm = new QFormLayout(service);
        txtServiceChargePerc = b.text(serviceForm, "txtServiceChargePerc", u"Service Charge %"_s);
        txtServiceChargeCode = b.text(nullptr, "txtServiceChargeCode", QString(), 15);
        lblServiceChargeDesc = b.label("lblServiceChargeDesc");
        btnServiceCharge = b.button("btnServiceCharge", QString());
        btnClearService = b.button("btnClearService", u"Clear"_s);
        rowWithButtons(serviceForm, u"Charge Code"_s, txtServiceChargeCode,
                       {btnServiceCharge, btnClearService, lblServiceChargeDesc});
        txtSCInvoicedCode = b.text(nullptr, "txtSCInvoicedCode", QString());
        lblSCInvoicedDesc = b.label("lblSCInvoicedDesc");
        btnSCInvoiced = b.button("btnSCInvoiced", QString());
        btnClearSCInvoiced = b.button("btnClearSCInvoiced", u"Clear"_s);
        rowWithButtons(serviceForm, u"Invoiced Service Charge Code - Link to Charge Code"_s, txtSCInvoicedCode,
                       {btnSCInvoiced, btnClearSCInvoiced, lblSCInvoicedDesc});
        chkTaxOnServiceCharge = b.check(nullptr, "chkTaxOnServiceCharge", u"Tax on Service Charge"_s);
        serviceForm->addRow(chkTaxOnServiceCharge);
        place(service);

        frameSuppInvoices = b.frame("frameSuppInvoices", u"Update Supplier Purchase Note"_s);
        auto* suppForm = new QFormLayout(frameSuppInvoices);
        cboSuppInvDate = b.combo("cboSuppInvDate");
        suppForm->addRow(u"Invoice Date Method"_s, cboSuppInvDate);
        txtSuppInvNum = b.text(suppForm, "txtSuppInvNum", u"Next Invoice Number (AANNNNNN)"_s, 8);
        place(frameSuppInvoices);

        frameCustInvoices = b.frame("frameCustInvoices", u"Update Customer Invoices"_s);
        auto* custForm = new QFormLayout(frameCustInvoices);
        txtInvoiceAdjective = b.text(custForm, "txtInvoiceAdjective", u"Invoice Adjective"_s, 9);
        cboCustInvDate = b.combo("cboCustInvDate");
        custForm->addRow(u"Invoice Date Method"_s, cboCustInvDate);
        txtCustInvNum = b.text(custForm, "txtCustInvNum", u"Next Invoice Number Format (AANNNNNN)"_s, 9);
        place(frameCustInvoices);

        frameUseVAT = b.frame("frameUseVAT", u"VAT / GST / Sales Tax"_s);
        auto* vatForm = new QFormLayout(frameUseVAT);
        b.options(vatForm, "frameUseTax", u"Use Tax"_s, radUseTax, "radUseTax", u"Yes"_s, radUseTaxNot,
                  "radUseTaxNot", u"No"_s);
        txtTaxNum = b.text(vatForm, "txtTaxNum", u"Tax Number "_s, 50);
        txtTaxPercentage = b.text(nullptr, "txtTaxPercentage", QString(), 6);
        txtTaxPercentage->setText(u"0"_s);
        // This box is never placed in a layout and stays hidden. It still counts in SaveSettings,
        // which stores a zero tax percentage when the box is enabled.
        txtTaxPercentage->hide();
        cboTaxCode = b.combo("cboTaxCode");
        vatForm->addRow(u"Default Tax Type"_s, cboTaxCode);
        chkUseGhanaVAT = b.check(nullptr, "chkUseGhanaVAT", u"Use Ghana Tax/VAT System"_s);
        vatForm->addRow(chkUseGhanaVAT);
        txtGhanaSalesTaxPerc = b.text(nullptr, "txtGhanaSalesTaxPerc", QString());
        lblGhanaSalesTax = b.label("lblGhanaSalesTax", u"Ghana Sales Tax Percentage:"_s);
        lblGhanaSalesTaxPercent = b.label("lblGhanaSalesTaxPercent", u"%"_s);
        auto* ghanaRow = new QHBoxLayout;
        ghanaRow->addWidget(lblGhanaSalesTax);
        ghanaRow->addWidget(txtGhanaSalesTaxPerc);
        ghanaRow->addWidget(lblGhanaSalesTaxPercent);
        vatForm->addRow(ghanaRow);
        chkDefaultOpenItem = b.check(nullptr, "chkDefaultOpenItem", u"Default Open Item"_s);
        // For display only: LoadSettings ticks it from GetDefaultOpenItem and SaveSettings does
        // not write it.
        chkDefaultOpenItem->setEnabled(false);
        vatForm->addRow(chkDefaultOpenItem);
        place(frameUseVAT);
    }

    // Tab 3: Access Control.
    frameTabAccessControl = page("frameTabAccessControl", u"Access Control"_s, false);
    {
        auto* outer = new QVBoxLayout(frameTabAccessControl);
        QGroupBox* passwords = b.frame("frameUserPasswordSettings", u"User Password Settings"_s);
        auto* form = new QFormLayout(passwords);
        chkPasswordForceStrong = b.check(nullptr, "chkPasswordForceStrong",
                                         u"Force Strong Password (Upper and Lower Case, Numerical and Special Character Required)"_s);
        form->addRow(chkPasswordForceStrong);
        txtPasswordLength = b.text(form, "txtPasswordLength", u"Minimum Password Length (0 = No check)"_s);
        txtPasswordExpireDays =
            b.text(form, "txtPasswordExpireDays", u"Password Expire After Set Number of Days (0 = No check)"_s);
        outer->addWidget(passwords);
        outer->addStretch();
    }

    // Tab 4: Synchronization.
    frameTabPreferences = page("frameTabPreferences", u"Synchronization"_s, false);
    {
        auto* outer = new QVBoxLayout(frameTabPreferences);
        chkSyncMaster = b.check(outer, "chkSyncMaster", u"Synchronization Master Database (External Master Database)"_s);
        chkSyncSlave = b.check(outer, "chkSyncSlave", u"Synchronization Linked Database (External Master Database)"_s);
        frameSyncSchedule = b.frame("frameSyncSchedule", u"Synchronization Interval (To External Master Database)"_s);
        txtSyncInterval = b.text(new QFormLayout(frameSyncSchedule), "txtSyncInterval",
                                 u"Interval (Hours) - 0 = Sync with Every Login. 24 = Sync once a Day."_s);
        outer->addWidget(frameSyncSchedule);
        frameSyncDatabase = b.frame("frameSyncDatabase", u"Synchronization to a CENTRAL CUSTOMER DATABASE"_s);
        auto* syncForm = new QFormLayout(frameSyncDatabase);
        auto* note = new QLabel(u"Please select or enter the path to the database used for Synchronization of your "
                                u"equipment database. This is for Synchronization to a CENTRAL CUSTOMER DATABASE. NOT "
                                u"External Master Database."_s, this);
        note->setWordWrap(true);
        syncForm->addRow(note);
        txtSyncDataBasePath = b.text(nullptr, "txtSyncDataBasePath", QString());
        btnDBPath = b.button("btnDBPath", QString());
        rowWithButtons(syncForm, QString(), txtSyncDataBasePath, {btnDBPath});
        outer->addWidget(frameSyncDatabase);
        outer->addStretch();
    }

    // Tab 5: Images.
    frameTabImages = page("frameTabImages", u"Images"_s, false);
    {
        auto* form = new QFormLayout(frameTabImages);
        lblImagesPath = b.label("lblImagesPath", u"Item Images Path"_s);
        txtImagesPath = b.text(nullptr, "txtImagesPath", QString());
        btnImagesPath = b.button("btnImagesPath", QString());
        auto* imagesRow = new QHBoxLayout;
        imagesRow->addWidget(txtImagesPath, 1);
        imagesRow->addWidget(btnImagesPath);
        form->addRow(lblImagesPath, imagesRow);
        lblPhotoPath = b.label("lblPhotoPath", u"Customer Photo Path"_s);
        txtPhotoPath = b.text(nullptr, "txtPhotoPath", QString());
        btnPhotoPath = b.button("btnPhotoPath", QString());
        auto* photoRow = new QHBoxLayout;
        photoRow->addWidget(txtPhotoPath, 1);
        photoRow->addWidget(btnPhotoPath);
        form->addRow(lblPhotoPath, photoRow);
        cboPhotoFileType = b.combo("cboPhotoFileType");
        form->addRow(u"Customer Photo Type"_s, cboPhotoFileType);
        frameSplashImage = b.frame("frameSplashImage", QString());
        auto* splashForm = new QFormLayout(frameSplashImage);
        chkEnableSplashImage = b.check(nullptr, "chkEnableSplashImage", u"Enable Custom Splash Screen Image"_s);
        splashForm->addRow(chkEnableSplashImage);
        txtSplashImagePath = b.text(nullptr, "txtSplashImagePath", QString());
        btnSplashImagePath = b.button("btnSplashImagePath", QString());
        rowWithButtons(splashForm, QString(), txtSplashImagePath, {btnSplashImagePath});
        form->addRow(frameSplashImage);
    }

    // The order must be that of the tabs, because ssTab1_Click compares a position in this array
    // with the index of the current tab.
    tabFrames = {frameTabCompanyDetails, frameTabGeneral, frameTabFinancial,
                 frameTabAccessControl,  frameTabPreferences, frameTabImages};

    btnAccept = b.button("btnAccept", u"Accept"_s);
    btnCancel = b.button("btnCancel", u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    // The design texts of the numeric boxes and the masks of the document numbers.
    txtTimerRefreshInterval->setText(u"8"_s);
    txtNumberofRows->setText(u"9"_s);
    txtNumberOfCols->setText(u"9"_s);
    txtAutoQuoteDeleteInterval->setText(u"60"_s);
    txtMarkupPerc->setText(u"0.00"_s);
    txtRoundSellingTo->setText(u"0.00"_s);
    // The tags are set on the same four boxes that get MaskKeyPress as their key handler in
    // connectHandlers. A new document number box needs both.
    txtCustInvNum->setTag(u"AA000000"_s);
    txtCustCNNum->setTag(u"AA000000"_s);
    txtSuppInvNum->setTag(u"AA000000"_s);
    txtInvoiceAdjective->setTag(u"AA 000000"_s);
}

// Called once, after the controls exist and before anything is loaded. Handlers that should act
// only on the user's own change ask userAction() themselves, since the connections also fire while
// the window is being filled.
void frmSetupCompany::connectHandlers()
{
    connect(btnAccept, &QPushButton::clicked, this, &frmSetupCompany::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupCompany::btnCancel_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmSetupCompany::ssTab1_Click);

    // One table per kind of signal pairs each control with its handler. A new control needs a line
    // here, otherwise it is shown but does nothing.
    const std::pair<QPushButton*, void (frmSetupCompany::*)()> buttons[] = {
        {btnServiceCharge, &frmSetupCompany::btnServiceCharge_Click},
        {btnSCInvoiced, &frmSetupCompany::btnSCInvoiced_Click},
        {btnClearService, &frmSetupCompany::btnClearService_Click},
        {btnClearSCInvoiced, &frmSetupCompany::btnClearSCInvoiced_Click},
        {btnSearchSettlementDiscountCharge, &frmSetupCompany::btnSearchSettlementDiscountCharge_Click},
        {btnSetupSettlementDiscount, &frmSetupCompany::btnSetupSettlementDiscount_Click},
        {btnSearchItemCategory, &frmSetupCompany::btnSearchItemCategory_Click},
        {btnClearSHItemCategory, &frmSetupCompany::btnClearSHItemCategory_Click},
        {btnDBPath, &frmSetupCompany::btnDBPath_Click},
        {btnFindExportPath, &frmSetupCompany::btnFindExportPath_Click},
        {btnImagesPath, &frmSetupCompany::btnImagesPath_Click},
        {btnPhotoPath, &frmSetupCompany::btnPhotoPath_Click},
        {btnSplashImagePath, &frmSetupCompany::btnSplashImagePath_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);

    // Setting a box's value in code raises its click as a user's click does.
    const std::pair<QCheckBox*, void (frmSetupCompany::*)()> checks[] = {
        {chkEnableSplashImage, &frmSetupCompany::chkEnableSplashImage_Click},
        {chkUseSupplierPricing, &frmSetupCompany::chkUseSupplierPricing_Click},
        {chkUseQuoteImageLayout, &frmSetupCompany::chkUseQuoteImageLayout_Click},
        {chkDisplayExclUnitOnQuote, &frmSetupCompany::chkDisplayExclUnitOnQuote_Click},
        {chkSyncMaster, &frmSetupCompany::chkSyncMaster_Click},
        {chkSyncSlave, &frmSetupCompany::chkSyncSlave_Click},
        {chkOpenWorkOrderAtBranch, &frmSetupCompany::chkOpenWorkOrderAtBranch_Click},
    };
    for (const auto& [box, handler] : checks)
        connect(box, &QCheckBox::stateChanged, this, handler);
    // These two have no other rule to apply and only note that a restart is needed. They are also
    // raised while the window is filled, so LoadSettings clears the flag again after setting them.
    for (QCheckBox* box : {chkAllowChangeCashToAccount, chkTaxOnServiceCharge})
        connect(box, &QCheckBox::stateChanged, this, [this] { m_changesMade = true; });

    const std::pair<QRadioButton*, void (frmSetupCompany::*)()> options[] = {
        {radUseRecurringMaintenance, &frmSetupCompany::radUseRecurringMaintenance_Click},
        {radUseRecurringMaintenanceNot, &frmSetupCompany::radUseRecurringMaintenanceNot_Click},
        {radUseTax, &frmSetupCompany::radUseTax_Click},
        {radUseTaxNot, &frmSetupCompany::radUseTaxNot_Click},
    };
    // The signal comes from the button that goes off as well, and only the one that goes on may
    // run its handler. The handler pointer is copied into the lambda because the table is a local
    // array that ends with this function.
    for (const auto& [option, handler] : options)
        connect(option, &QRadioButton::toggled, this, [this, h = handler](bool on) {
            if (on)
                (this->*h)();
        });

    connect(cboBranches, &QComboBox::currentIndexChanged, this, &frmSetupCompany::cboBranches_Click);

    const std::pair<TextBox*, void (frmSetupCompany::*)()> changes[] = {
        {txtCustInvNum, &frmSetupCompany::txtCustInvNum_Change},
        {txtCustCNNum, &frmSetupCompany::txtCustCNNum_Change},
        {txtSuppInvNum, &frmSetupCompany::txtSuppInvNum_Change},
        {txtPasswordLength, &frmSetupCompany::txtPasswordLength_Change},
        {txtPasswordExpireDays, &frmSetupCompany::txtPasswordExpireDays_Change},
        {txtSyncInterval, &frmSetupCompany::txtSyncInterval_Change},
        {txtMarkupPerc, &frmSetupCompany::txtMarkupPerc_Change},
        {txtRoundSellingTo, &frmSetupCompany::txtRoundSellingTo_Change},
        {txtOwnCurrency, &frmSetupCompany::txtOwnCurrency_Change},
        {txtForeignCurrency, &frmSetupCompany::txtForeignCurrency_Change},
        {txtImagesPath, &frmSetupCompany::txtImagesPath_Change},
        {txtPhotoPath, &frmSetupCompany::txtPhotoPath_Change},
    };
    for (const auto& [box, handler] : changes)
        connect(box, &QLineEdit::textChanged, this, handler);
    // As with the two tick boxes above, a change in any of these texts is enough to ask for a
    // restart.
    for (TextBox* box : {txtNumberofRows, txtServiceChargeCode, txtServiceChargePerc, txtTaxNum, txtTaxPercentage})
        connect(box, &QLineEdit::textChanged, this, [this] { m_changesMade = true; });

    // Selecting the whole text on entry lets the user type over the old value. The lambda copies
    // the pointer because the loop variable is gone by the time the box gets focus.
    for (TextBox* box : {txtAddress[0], txtAddress[1], txtAddress[2], txtAddress[3], txtAddress[4], txtCell,
                         txtCompanyName, txtCustCNNum, txtCustInvNum, txtDefaultEmail, txtEmail, txtFax,
                         txtFirstMaintenance, txtInvoiceAdjective, txtLocation, txtNumberOfCols, txtNumberofRows,
                         txtPasswordExpireDays, txtPasswordLength, txtRecurringMaintenance, txtSuppInvNum,
                         txtSyncInterval, txtTaxNum, txtTel, txtTimerRefreshInterval})
        box->onGotFocus = [box] { SelectAllText(*box); };
    for (TextBox* box : {txtCustInvNum, txtCustCNNum, txtSuppInvNum, txtInvoiceAdjective})
        box->onKeyPress = [box](std::int16_t& keyAscii) { MaskKeyPress(*box, keyAscii); };

    // These boxes share one check made on leaving them. ValidateNumberBox answers whether the text
    // may stand, and cancel means the opposite, hence the negation.
    for (TextBox* box : {txtFirstMaintenance, txtRecurringMaintenance, txtPasswordLength, txtPasswordExpireDays})
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    // These four have limits of their own, so each goes to its own method, which passes the text
    // to a rule and the result to apply.
    txtNumberOfCols->onValidate = [this](bool& cancel) { txtNumberOfCols_Validate(cancel); };
    txtNumberofRows->onValidate = [this](bool& cancel) { txtNumberofRows_Validate(cancel); };
    txtTimerRefreshInterval->onValidate = [this](bool& cancel) { txtTimerRefreshInterval_Validate(cancel); };
    txtAutoQuoteDeleteInterval->onValidate = [this](bool& cancel) { txtAutoQuoteDeleteInterval_Validate(cancel); };
}

// ---- Opening ----

void frmSetupCompany::Form_Load()
{
    // True for the whole load and cleared at its end. If the load throws, the window is never
    // completed, so the flag does not need to be put back.
    m_loading = true;
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    // The lists must be full before LoadSettings runs, because it selects by position or by text
    // and an empty list would accept neither.
    FillBranchList();
    FillPhotoFileTypeList();
    FillInterfaceList();
    SSTab1->setCurrentIndex(0);
    SetBusinessCaptions();
    frameSuppInvoices->setVisible(true);
    frameCustInvoices->setVisible(true);
    // With the Xero interface the cash category is not used: the list stays empty, LoadSettings
    // chooses nothing in it, SaveSettings skips it, and the list is disabled further down.
    if (!XeroInterface())
        FillCashCategoryList();
    frameSettings->setAutoFillBackground(true);
    frameSettings->setPalette(frameTabGeneral->palette());
    const QIcon search = Picture(u"Search"_s);
    for (QPushButton* button : {btnDBPath, btnImagesPath, btnPhotoPath, btnSplashImagePath, btnServiceCharge,
                                btnSCInvoiced, btnFindExportPath, btnSearchSettlementDiscountCharge, btnSearchItemCategory})
        button->setIcon(search);
    if (Captions())
        lblImagesPath->setText(Captions()->ItemCaption() + u" Images Path"_s);
    if (TPInterfaceType() != 1) {
        radForceAgentCommission->setEnabled(false);
        radForceAgentCommissionNot->setEnabled(false);
        radForceAgentCommissionNot->setChecked(true);
    }

    LoadSettings();

    // Read after LoadSettings, which has refreshed the parameters. The fields follow the stored
    // flag and not the tick box, so ticking the Ghana box shows them the next time the window is
    // opened after a save.
    const bool ghana = Parameters()->UseGhanaVAT();
    for (QWidget* w : std::initializer_list<QWidget*>{txtGhanaSalesTaxPerc, lblGhanaSalesTax, lblGhanaSalesTaxPercent})
        w->setVisible(ghana);
    // The stored path has been loaded by now and is removed from the box here. Accepting the
    // window in SQL Server mode therefore stores an empty synchronisation path.
    if (sqlServer()) {
        frameSyncDatabase->setEnabled(false);
        txtSyncDataBasePath->clear();
    }
    const bool evolutionOrXero = EvolutionInterface() || XeroInterface();
    chkDefaultOpenItem->setVisible(!evolutionOrXero);
    chkUseLocalFC->setVisible(evolutionOrXero);
    // The backup path can be changed only in SQL Server mode. Otherwise the stored one stays
    // readable and is saved back as it was.
    if (!sqlServer()) {
        txtSQLBackupPath->setEnabled(false);
        btnFindExportPath->setEnabled(false);
    }
    // These choices are locked under Xero, in line with LoadSettings and SaveSettings, which treat
    // forced commission as off there.
    if (XeroInterface()) {
        for (QWidget* w : std::initializer_list<QWidget*>{radForceAgentCommission, radForceAgentCommissionNot,
                                                          lblCategoryH, cboCategory})
            w->setEnabled(false);
    }
    m_loading = false;
}

// Puts the business's own words into titles and lists and sets which groups are shown. Without a
// vocabulary object the words are empty and the fixed parts of the texts remain.
void frmSetupCompany::SetBusinessCaptions()
{
    const clsCaptions* words = Captions().get();
    const QString supplier = words ? words->SupplierCaption() : QString();
    const QString customer = words ? words->CustomerCaption() : QString();
    const QString reservation = words ? words->ReservationCaption() : QString();
    frameSuppInvoices->setTitle(u"Update "_s + supplier + u" Invoices"_s);
    frameCustInvoices->setTitle(u"Update "_s + customer + u" Invoices"_s);
    // The position in these lists is what gets stored, so the order is part of the data: 0 is the
    // update date, 1 the start date and 2 the end date. With "Booking" as the reservation word,
    // position 1 reads "Booking Start Date".
    for (QComboBox* list : {cboSuppInvDate, cboCustInvDate}) {
        list->clear();
        list->addItems({u"Update Date"_s, reservation + u" Start Date"_s, reservation + u" End Date"_s});
    }
    if (words)
        lblImagesPath->setText(words->ItemCaption() + u" Images Path"_s);
    // Whether this box is hidden also decides if SaveSettings stores it, so showing it is more
    // than a matter of looks.
    chkPrintHygieneSlips->setVisible(true);
    // Hiding the odometer and splash groups does not take them out of use. LoadSettings still
    // fills their controls and SaveSettings still writes them, so the stored unit and picture path
    // pass through an Accept.
    FrameOdometerUnit->setVisible(false);
    FrameFixedLandlordLevy->setVisible(false);
    frameSplashImage->setVisible(false);
    radUseRecurringMaintenance->setEnabled(true);
    radUseRecurringMaintenanceNot->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPhotoPath, txtPhotoPath, btnPhotoPath})
        w->setVisible(true);
    SSTab1->setTabEnabled(3, true);
    SSTab1->setTabEnabled(4, true);
}

// Position 0 is the "no branch" entry and element 0 of the branch table is skipped, so list
// position i stands for branches[i] from 1 upwards. LoadSettings depends on this. Adding the first
// entry also selects it, which clears the item category before the stored one is loaded.
void frmSetupCompany::FillBranchList()
{
    cboBranches->clear();
    cboBranches->addItem(NoBranchText);
    const std::vector<BranchEntry>& branches = BranchTable();
    for (std::size_t i = 1; i < branches.size(); ++i)
        cboBranches->addItem(BranchListText(branches[i].City, branches[i].Country));
}

void frmSetupCompany::FillPhotoFileTypeList()
{
    cboPhotoFileType->clear();
    cboPhotoFileType->addItems(PhotoFileTypeEntries());
}

void frmSetupCompany::FillInterfaceList()
{
    cboInterface->clear();
    cboInterface->addItems(InterfaceEntries());
    cboInterface->setCurrentIndex(0);
}

// The entries follow the order of m_categories, so SaveSettings can turn the chosen position back
// into a category. The list must not be sorted on its own.
void frmSetupCompany::FillCashCategoryList()
{
    m_categories.GetCustomerCategoryList();
    cboCategory->clear();
    for (const clsCustomerCategoryInfo& category : m_categories)
        cboCategory->addItem(category.Code + u" - "_s + category.Description);
}

void frmSetupCompany::FillTaxCodeList()
{
    // The tax table is made on first need, before TaxTypes() is walked below.
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    cboTaxCode->clear();
    const std::int16_t defaultType = Parameters()->DefaultTaxType();
    int selected = -1;
    // Types without a description are left out, so a list position is not a tax type and the match
    // has to be noted while adding. With types 1, 2 and 3, type 2 blank and 3 stored as default,
    // the list holds 1 and 3, and selected becomes 2 - 1 = 1.
    for (const TaxType& entry : TaxTypes()) {
        if (entry.TaxDescription.isEmpty())
            continue;
        cboTaxCode->addItem(TaxCodeEntry(entry.TaxCode, entry.TaxDescription, entry.TaxPercentage));
        // A code that is not a number cannot equal the stored type, and the test keeps it from
        // being converted.
        const Variant type(entry.TaxCode);
        if (type.isNumeric() && type.toDouble() == defaultType)
            selected = cboTaxCode->count() - 1;
    }
    // Qt selects the first entry added; the list shows no choice unless the stored type is offered.
    cboTaxCode->setCurrentIndex(selected);
}

void frmSetupCompany::LoadSettings()
{
    m_changesMade = false;
    clsParameters& p = *Parameters();
    // Read again from the database so that the window shows what is stored and not what another
    // part of the program left in memory. It comes before FillTaxCodeList, which needs the stored
    // default tax type.
    p.Refresh();
    FillTaxCodeList();
    clsINIFiler ini;
    ini.OpenDefaultINIFile();

    txtCompanyName->setText(p.CompanyName());
    txtCell->setText(p.Cell());
    txtFax->setText(p.Fax());
    txtTel->setText(p.Tel());
    txtEmail->setText(p.email());
    for (int i = 0; i < 5; ++i)
        txtAddress[static_cast<std::size_t>(i)]->setText(p.Address(static_cast<std::int16_t>(i)));
    // The default address and the location belong to this computer, so they are in the INI file
    // and not among the company parameters.
    txtDefaultEmail->setText(ini.ReadValue(u"General"_s, u"DefaultEmail"_s));
    txtLocation->setText(ini.ReadValue(u"General"_s, u"Location"_s));
    setTick(chkUseBranchAddress, p.UseBranchAddress());
    txtAccountName->setText(p.AccountName());
    txtBankName->setText(p.BankName());
    txtBranchName->setText(p.BranchName());
    txtBranchCode->setText(p.BranchCode());
    txtAccountNumber->setText(p.AccountNumber());
    txtSwiftCode->setText(p.SwiftCode());

    // Sub-hire branch and category.
    cboBranches->setCurrentIndex(-1);
    // Id 0 means no sub-hire branch. An id that is not in the table leaves the list without a
    // choice, and SaveSettings then sees an empty text and keeps the stored id.
    if (p.BranchID() == 0) {
        cboBranches->setCurrentIndex(0);
    } else {
        const std::vector<BranchEntry>& branches = BranchTable();
        for (std::size_t i = 1; i < branches.size() && static_cast<int>(i) < cboBranches->count(); ++i) {
            if (branches[i].Id == p.BranchID()) {
                cboBranches->setCurrentIndex(static_cast<int>(i));
                break;
            }
        }
    }
    // Has to follow the choice of branch: selecting "no branch" runs cboBranches_Click, which
    // empties the category boxes and would wipe out a value loaded earlier.
    const std::int32_t category = cboBranches->currentText() != NoBranchText ? p.SubHireItemCategory() : 0;
    txtItemCategoryCode->setText(QString::number(category));
    lblItemCategoryH->setText(GetItemCategoryDescription(category));

    // The first type is the fallback, replaced only when the stored type is one of the entries.
    cboPhotoFileType->setCurrentIndex(0);
    if (const int photo = cboPhotoFileType->findText(p.PhotoFileType()); photo >= 0)
        cboPhotoFileType->setCurrentIndex(photo);

    // The position is looked up from the texts shown, which begin with the category code. If
    // nothing fits and the list has entries, the first is chosen so that the box is not left
    // blank.
    QStringList categories;
    for (int i = 0; i < cboCategory->count(); ++i)
        categories << cboCategory->itemText(i);
    cboCategory->setCurrentIndex(CashCategoryPosition(categories, p.DefaultCashCategory()));
    if (!XeroInterface() && cboCategory->currentIndex() < 0 && cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);

    txtTimerRefreshInterval->setText(QString::number(AutoRefreshInterval()));
    setTick(chkPasswordForceStrong, p.PasswordForceStrong());
    txtPasswordLength->setText(QString::number(p.PasswordLength()));
    txtPasswordExpireDays->setText(QString::number(p.PasswordExpireDays()));
    cboInterface->setCurrentIndex(p.Interface());
    // The row count is read straight from the INI file and passes through NumberOfRowsShown, while
    // the column count is asked of BookingChartGridWidth. SaveSettings writes both to the ItemGrid
    // section.
    txtNumberofRows->setText(NumberOfRowsShown(ini.ReadValue(u"ItemGrid"_s, u"NumberOfRows"_s)));
    txtNumberOfCols->setText(QString::number(BookingChartGridWidth()));

    selectYesNo(radUseMonthlyBilling, radUseMonthlyBillingNot, p.UseMonthlyBilling());
    selectYesNo(radUseAccessControl, radUseAccessControlNot, p.UseAccessControl());
    selectYesNo(radForceAgentCommission, radForceAgentCommissionNot, !XeroInterface() && p.ForceAgentCommission());
    selectYesNo(radUseFixedLandlordLevy, radUseFixedLandlordLevyNot, p.FixedLandlordLevy());
    (p.OdometerUnit() == u"KM"_s ? radOdoKM : radOdoMi)->setChecked(true);
    lblUnit->setText(u"DAYS"_s);
    lblUnit1->setText(u"DAYS"_s);

    setTick(chkUniqueRateDesc, p.UniqueRateDesc());
    setTick(chkAllowCorporateCustDep, p.AllowCorporateCustDeposits());
    // The point-of-sale parameters may be absent. The box then keeps its state, and SaveSettings
    // skips it by the same test.
    if (POSParameter())
        setTick(chkDisplayExclUnitOnQuote, POSParameter()->DisplayExclUnitOnQuote());
    // The image layout is offered only in SQL Server mode and always brings the excluding price
    // with it. The rule is applied here as well because the click handlers leave changes made by
    // the load alone.
    if (sqlServer()) {
        setTick(chkUseQuoteImageLayout, p.UseQuoteImageLayout());
        chkUseQuoteImageLayout->setEnabled(true);
        if (p.UseQuoteImageLayout())
            setTick(chkDisplayExclUnitOnQuote, true);
    } else {
        setTick(chkUseQuoteImageLayout, false);
        chkUseQuoteImageLayout->setEnabled(false);
    }
    txtGhanaSalesTaxPerc->setText(moneyText(p.GhanaSalesTaxPerc()));
    selectYesNo(radUseTax, radUseTaxNot, p.TaxAllow());
    setTick(chkDefaultOpenItem, GetDefaultOpenItem());
    (p.UseSettlementDiscountAlways() ? radSettleAlways : radSettleConditionally)->setChecked(true);
    txtOwnCurrency->setText(p.OwnCurrency());
    txtForeignCurrency->setText(p.ForeignCurrency());
    txtExchangeRate->setText(moneyText(p.ExchangeRate()));
    setTick(chkUseLocalFC, p.UseLocalFC());
    setTick(chkAllowOnRentPayment, p.AllowOnRentPayment());
    // The text boxes raise their change handlers only when their text really changes. Setting the
    // caption here covers two empty currencies, where the design caption would otherwise stay.
    lblExchangeRate->setText(ExchangeRateCaption(txtOwnCurrency->text(), txtForeignCurrency->text()));
    txtSettlementDiscountCode->setText(p.SettlementDiscountChargeCode());
    {
        clsRate rate;
        // The parameters hold only the code, so the charge is loaded just to show its description.
        rate.LoadFromId(p.SettlementDiscountChargeCode());
        lblSettlementDiscountDesc->setText(rate.Description());
    }
    txtTaxNum->setText(p.TaxNumber());
    txtTaxPercentage->setText(u"0"_s);
    txtServiceChargePerc->setText(moneyText(p.ServiceChargePerc()));
    // Emptied first because the service charge may be null, and then nothing below fills the
    // boxes. The invoiced charge is treated in the same way.
    txtServiceChargeCode->clear();
    lblServiceChargeDesc->clear();
    if (const clsParameters::RatePtr charge = p.ServiceCharge()) {
        txtServiceChargeCode->setText(charge->Code());
        lblServiceChargeDesc->setText(charge->Description());
    }
    txtSCInvoicedCode->clear();
    lblSCInvoicedDesc->clear();
    if (const clsParameters::RatePtr charge = p.SCInvoiced()) {
        txtSCInvoicedCode->setText(charge->Code());
        lblSCInvoicedDesc->setText(charge->Description());
    }
    setTick(chkTaxOnServiceCharge, p.TaxOnServiceCharge());
    setTick(chkAllowChangeCashToAccount, p.AllowChangeCashToAccount());
    txtCustInvNum->setText(p.NextCustInvNum());
    txtSuppInvNum->setText(p.NextSuppInvNum());
    txtInvoiceAdjective->setText(p.InvoiceAdjective());
    txtCustCNNum->setText(p.NextCNNum());
    txtRoundSellingTo->setText(moneyText(p.RoundSellingTo()));
    txtMarkupPerc->setText(moneyText(p.MarkupPerc()));
    cboCustInvDate->setCurrentIndex(p.CustInvDate());
    cboSuppInvDate->setCurrentIndex(p.SuppInvDate());
    // For other kinds of business the box opens unticked whatever is stored, and as it is not
    // hidden, an Accept without touching it stores "no".
    setTick(chkPrintHygieneSlips, (BusinessType() == business::EquipmentHire || BusinessType() == business::PropertyManagement) && p.PrintHygieneSlips());
    setTick(chkForceEmailRecording, p.ForceEmailRecording());
    setTick(chkForcePlantToCostCode, p.ForcePlantToCostCode());
    setTick(chkGetSuppPriceFromSubCat, p.GetSuppPriceFromSubCat());
    setTick(chkUseSupplierPricing, p.UseSupplierPricing());
    // The sub-category price depends on supplier pricing, so it is unticked and locked without it.
    // chkUseSupplierPricing_Click applies the same rule to the user's clicks only, so the load
    // does it here.
    if (p.UseSupplierPricing()) {
        chkGetSuppPriceFromSubCat->setEnabled(true);
    } else {
        setTick(chkGetSuppPriceFromSubCat, false);
        chkGetSuppPriceFromSubCat->setEnabled(false);
    }
    setTick(chkForceCustCodeAdjective, p.ForceCustCodeAdjective());
    txtSyncDataBasePath->setText(p.SyncDataBasePath());
    txtSQLBackupPath->setText(p.SQLPath());
    selectYesNo(radUseRecurringMaintenance, radUseRecurringMaintenanceNot, p.UseMaintenance());
    txtFirstMaintenance->setText(QString::number(p.FirstMaintenance()));
    txtRecurringMaintenance->setText(QString::number(p.RecurringMaintenance()));
    // The interval boxes can be edited only while recurring maintenance is on. Their values are
    // still loaded, checked and saved when it is off, so switching it on again brings the old
    // intervals back.
    txtFirstMaintenance->setEnabled(p.UseMaintenance());
    txtRecurringMaintenance->setEnabled(p.UseMaintenance());
    setTick(chkOnlyPermanentBranchTransfers, p.OnlyPermanentBranchTransfers());
    setTick(chkOnSiteMaintenance, p.OnSiteMaintenance());
    // Ticking this box runs its handler, which may take the tick away again if the stored
    // parameters make this a synchronised database. On-site maintenance is set before it, so that
    // the handler can clear that too.
    setTick(chkOpenWorkOrderAtBranch, p.OpenWorkOrderAtBranch());
    if (!p.OpenWorkOrderAtBranch()) {
        // The box's handler runs only on a change; an unticked box at opening still disables this.
        setTick(chkOnSiteMaintenance, false);
        chkOnSiteMaintenance->setEnabled(false);
    }
    txtAutoQuoteDeleteInterval->setText(QString::number(p.AutoDeleteQuoteInterval()));
    txtSyncInterval->setText(QString::number(p.SyncInterval()));
    setTick(chkSyncMaster, p.SyncMaster());
    if (p.SyncMaster())
        frameSyncSchedule->setVisible(false);
    setTick(chkSyncSlave, p.SyncSlave());
    // The interval applies to a linked database only, so this line settles the visibility for all
    // cases, including a database that is neither master nor linked.
    frameSyncSchedule->setVisible(p.SyncSlave());
    cboDatabaseManager->setCurrentIndex(p.ThisDatabaseManages());
    setTick(chkUseGhanaVAT, p.UseGhanaVAT());
    // The list has positions and the parameter has an interval value, so the value is turned into
    // a position here and BillingIntervalAt turns it back on saving.
    cboBillingInterval->clear();
    cboBillingInterval->addItems(BillingIntervalEntries());
    cboBillingInterval->setCurrentIndex(BillingIntervalPosition(p.DefaultBillingInterval()));
    setTick(chkAdminStockTake, p.AdminStockTakeReport());

    // Filling the boxes has raised handlers that set this flag. It is cleared after the last of
    // them, and the paths set below do not touch it.
    m_changesMade = false;
    txtImagesPath->setText(ReadWorkstationValue(u"ImagesPath"_s));
    // Kept so that SaveSettings can tell whether the images path was changed while the window was
    // open.
    m_openingImagesPath = txtImagesPath->text();
    txtPhotoPath->setText(GetPhotoPath());
    txtSplashImagePath->setText(ini.ReadValue(u"General"_s, u"SplashImagePath"_s));
    // There is no separate stored switch for the splash picture: a path that is not empty means it
    // is on.
    if (!txtSplashImagePath->text().isEmpty()) {
        setTick(chkEnableSplashImage, true);
        EnableSplashImageControls(true);
    } else {
        EnableSplashImageControls(false);
    }
}

// ---- Accept ----

void frmSetupCompany::btnAccept_Click()
{
    // First come the rules on the entries, then the test that each number can be converted, then
    // the question about gas cylinders. Every refusal returns before SaveSettings is reached, and
    // the window stays open.
    AcceptEntries entries;
    entries.exchangeRate = txtExchangeRate->text();
    entries.custInvNum = txtCustInvNum->text();
    entries.invoiceAdjective = txtInvoiceAdjective->text();
    entries.custCNNum = txtCustCNNum->text();
    entries.suppInvNum = txtSuppInvNum->text();
    entries.forcePlantToCostCode = ticked(chkForcePlantToCostCode);
    entries.databaseManager = cboDatabaseManager->currentIndex();
    entries.branchText = cboBranches->currentText();
    entries.itemCategoryCode = txtItemCategoryCode->text();
    if (const std::optional<FailedCheck> failed = FirstFailedCheckOf(entries)) {
        // The array is indexed by the number of the failed field, so its order must be that of the
        // field enumeration. A new checked field has to be added at the same place in both.
        QWidget* const fields[] = {txtExchangeRate, txtCustInvNum,           txtInvoiceAdjective, txtCustCNNum,
                                   txtSuppInvNum,   chkForcePlantToCostCode, cboBranches,         txtItemCategoryCode};
        QWidget* const field = fields[static_cast<int>(failed->field)];
        showField(SSTab1, field);
        showMessage(failed->message);
        // The message box took the focus away, so it is given back to the field that has to be
        // corrected.
        field->setFocus();
        return;
    }

    // Every box the save converts must hold a number it can take, so that nothing is half written.
    std::vector<QWidget*> numberBoxes = {txtExchangeRate,     txtTimerRefreshInterval, txtPasswordLength,
                                         txtPasswordExpireDays, txtGhanaSalesTaxPerc, txtRoundSellingTo,
                                         txtMarkupPerc,        txtServiceChargePerc,   txtFirstMaintenance,
                                         txtRecurringMaintenance, txtAutoQuoteDeleteInterval, txtSyncInterval};
    // Runs parallel to numberBoxes: entry i describes box i, so additions go to both at the same
    // position. The kind must match the conversion in SaveSettings, where Integer goes with
    // ToInteger, Long with ToLong and Money with money.
    std::vector<NumericEntry> numbers = {
        {u"Exchange Rate"_s, txtExchangeRate->text(), NumberKind::Money},
        {u"Automatic Refresh Interval"_s, txtTimerRefreshInterval->text(), NumberKind::Integer},
        {u"Minimum Password Length"_s, txtPasswordLength->text(), NumberKind::Integer},
        {u"Password Expire Days"_s, txtPasswordExpireDays->text(), NumberKind::Integer},
        {u"Ghana Sales Tax Percentage"_s, txtGhanaSalesTaxPerc->text(), NumberKind::Money},
        {u"Round Cost/Selling Price"_s, txtRoundSellingTo->text(), NumberKind::Money},
        {u"Default Markup Percentage"_s, txtMarkupPerc->text(), NumberKind::Money},
        {u"Service Charge %"_s, txtServiceChargePerc->text(), NumberKind::Money},
        {u"First Maintenance"_s, txtFirstMaintenance->text(), NumberKind::Long},
        {u"Recurring Interval"_s, txtRecurringMaintenance->text(), NumberKind::Long},
        {u"Automatic Deletion of Quotations Interval"_s, txtAutoQuoteDeleteInterval->text(), NumberKind::Long},
        {u"Synchronization Interval"_s, txtSyncInterval->text(), NumberKind::Integer},
    };
    // The category is converted only when a branch is chosen. Without one SaveSettings stores 0,
    // so whatever the box holds must not block the save.
    if (branchChosen()) {
        numbers.push_back({u"Sub-Hire Item Category"_s, txtItemCategoryCode->text(), NumberKind::Long});
        numberBoxes.push_back(txtItemCategoryCode);
    }
    // The whole list gives the message but not which box it is about. Testing the entries one at a
    // time in the same order finds the first that fails by itself. If none does, the message is
    // shown without moving to a box.
    if (const std::optional<Message> failed = FirstUnconvertibleEntry(numbers)) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (FirstUnconvertibleEntry({numbers[i]})) {
                showField(SSTab1, numberBoxes[i]);
                showMessage(*failed);
                numberBoxes[i]->setFocus();
                return;
            }
        }
        showMessage(*failed);
        return;
    }

    // Asked only for certain changes from the stored database kind to the chosen one. Answering No
    // goes back to the window with nothing saved.
    if (AsksGasCylinderQuestion(Parameters()->ThisDatabaseManages(), cboDatabaseManager->currentIndex()) &&
        showMessage(GasCylinderQuestion()) == vbNo)
        return;

    // Set before the save and taken back if it throws, because ShowCompanySetup acts on this flag
    // once the window has closed.
    m_accept = true;
    try {
        SaveSettings();
    } catch (const std::exception& e) {
        m_accept = false;
        prompts().msgBox(QString::fromUtf8(e.what()), vbCritical);
        // The objects in memory go back to what is stored, so that no later save writes the values
        // that were just refused.
        try {
            Parameters()->Refresh();
            RenewPOSParameter();
        } catch (const std::exception&) {
            // The database is out of reach; the message above has said so.
        }
        return;
    }
    // Comes after the save, so the user is not told to restart for changes that were not stored.
    if (m_changesMade)
        showMessage(RestartMessage());
    // The settings are already stored at this point, so a failure here is reported but the window
    // still closes as accepted.
    try {
        RenewPOSParameter();
    } catch (const std::exception& e) {
        prompts().msgBox(QString::fromUtf8(e.what()), vbCritical);
    }
    done(QDialog::Accepted);
}

void frmSetupCompany::SaveSettings()
{
    // Copies the controls into the parameter objects, stores those in one transaction and then
    // writes the remaining workstation values. It expects the checks of btnAccept_Click to have
    // passed and lets exceptions go to it.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    clsReminderParameter reminders;
    clsParameters& p = *Parameters();
    // Starting from the stored record means that parameters this window does not set are saved
    // with their current database values and not with old ones from memory.
    p.Refresh();

    p.setCompanyName(txtCompanyName->text().trimmed());
    p.setTel(txtTel->text().trimmed());
    p.setFax(txtFax->text().trimmed());
    p.setCell(txtCell->text().trimmed());
    p.setemail(txtEmail->text().trimmed());
    for (int i = 0; i < 5; ++i)
        p.setAddress(static_cast<std::int16_t>(i), txtAddress[static_cast<std::size_t>(i)]->text().trimmed());
    p.setUseBranchAddress(tickedOne(chkUseBranchAddress));
    p.setAccountName(txtAccountName->text());
    p.setBankName(txtBankName->text());
    p.setBranchName(txtBranchName->text());
    p.setBranchCode(txtBranchCode->text());
    p.setAccountNumber(txtAccountNumber->text());
    p.setSwiftCode(txtSwiftCode->text());

    // The list counts from 0 and Item from 1, so position 0 is Item(1). With no choice, or a
    // position past the end, the stored category stays.
    if (!XeroInterface() && cboCategory->currentIndex() >= 0 && cboCategory->currentIndex() < m_categories.Count())
        p.setDefaultCashCategory(m_categories.Item(cboCategory->currentIndex() + 1).Code);

    ini.WriteValue(u"General"_s, u"DefaultEmail"_s, txtDefaultEmail->text());
    ini.WriteValue(u"General"_s, u"Location"_s, txtLocation->text());
    // The call gives access to the program's running value, so the new interval is assigned
    // directly and not through the parameters.
    AutoRefreshInterval() = ToInteger(txtTimerRefreshInterval->text());
    ini.WriteValue(u"ItemGrid"_s, u"NumberOfRows"_s, txtNumberofRows->text());
    ini.WriteValue(u"ItemGrid"_s, u"NumberOfColumns"_s, txtNumberOfCols->text());

    p.setPasswordLength(ToInteger(txtPasswordLength->text()));
    p.setPasswordExpireDays(ToInteger(txtPasswordExpireDays->text()));
    p.setPasswordForceStrong(ticked(chkPasswordForceStrong));
    // A list left without a choice (a stored position it does not have) keeps the stored value.
    if (cboInterface->currentIndex() >= 0)
        p.setInterface(static_cast<std::int16_t>(cboInterface->currentIndex()));

    // The monthly billing choice is kept in two places, as a workstation flag and as a company
    // parameter. Both are written from the same button so that they agree.
    const bool monthly = radUseMonthlyBilling->isChecked();
    WriteWorkstationFlag(u"MonthlyBilling"_s, monthly);
    p.setUseMonthlyBilling(monthly);
    p.setUseAccessControl(radUseAccessControl->isChecked());

    // An empty text means that no entry is selected, which happens when the stored branch is not
    // in the table. The stored id is then kept, while the "no branch" entry has a text and goes
    // through the conversion.
    const QString branchText = cboBranches->currentText();
    if (!branchText.isEmpty())
        p.setBranchID(BranchIdFromListText(branchText));
    p.setSubHireItemCategory(branchChosen() ? ToLong(txtItemCategoryCode->text()) : 0);

    // If neither button is checked the stored value is left as it is.
    if (radUseRecurringMaintenance->isChecked())
        p.setUseMaintenance(true);
    else if (radUseRecurringMaintenanceNot->isChecked())
        p.setUseMaintenance(false);

    // The global copy is set along with the parameter so that the running program and the stored
    // setting do not differ.
    const bool forceCommission = !XeroInterface() && radForceAgentCommission->isChecked();
    p.setForceAgentCommission(forceCommission);
    ForceAgentCommission() = forceCommission;

    // The unit passes through the vocabulary object, which keeps it for the rest of the run.
    QString odometer = Captions() ? Captions()->OdometerUnit() : p.OdometerUnit();
    // LoadSettings compares with "KM" only and takes any other unit as miles, so the "MI" written
    // here comes back as the second option.
    if (radOdoKM->isChecked())
        odometer = u"KM"_s;
    else if (radOdoMi->isChecked())
        odometer = u"MI"_s;
    if (Captions())
        Captions()->setOdometerUnit(odometer);
    p.setOdometerUnit(odometer);

    p.setUniqueRateDesc(ticked(chkUniqueRateDesc));
    p.setAllowCorporateCustDeposits(ticked(chkAllowCorporateCustDep));
    // Forced off outside SQL Server mode, where LoadSettings also shows the box unticked and
    // disabled.
    p.setUseQuoteImageLayout(sqlServer() && ticked(chkUseQuoteImageLayout));
    if (frmMDIMain* main = MainWindow())
        main->SetQuotationMode(p.UseQuoteImageLayout());
    p.setGhanaSalesTaxPerc(money(txtGhanaSalesTaxPerc->text()));

    // The comparison must come before setExchangeRate replaces the old rate, or the two would
    // always be equal. With 3.50 stored, saving 3.50 again keeps the old date, while 3.60 sets the
    // date to today.
    const Currency rate = money(txtExchangeRate->text());
    if (rate != p.ExchangeRate())
        p.setExchangeRateDate(DateTime::fromDate(clock::today()));
    p.setExchangeRate(rate);
    p.setOwnCurrency(txtOwnCurrency->text());
    p.setForeignCurrency(txtForeignCurrency->text());
    p.setUseLocalFC(ticked(chkUseLocalFC));
    p.setAllowOnRentPayment(ticked(chkAllowOnRentPayment));

    // Compared before setTaxAllow below overwrites the stored flag. The tax code is reset to "1"
    // or "0" only when the use of tax is switched, so saving without a switch leaves the existing
    // code alone.
    const bool useTax = radUseTax->isChecked();
    if (useTax != p.TaxAllow())
        p.setPasTaxCode(useTax ? u"1"_s : u"0"_s);
    p.setUseSettlementDiscountAlways(radSettleAlways->isChecked());
    p.setSettlementDiscountChargeCode(txtSettlementDiscountCode->text());
    p.setTaxAllow(useTax);
    if (txtTaxNum->isEnabled())
        p.setTaxNumber(txtTaxNum->text().trimmed());
    if (txtTaxPercentage->isEnabled())
        p.setTaxPercentage(Currency());

    p.setNextCustInvNum(txtCustInvNum->text());
    p.setNextSuppInvNum(txtSuppInvNum->text());
    p.setInvoiceAdjective(txtInvoiceAdjective->text());
    // The date methods are stored as list positions. A list without a choice gives -1, which must
    // not be stored, so the old value stays.
    if (cboCustInvDate->currentIndex() >= 0)
        p.setCustInvDate(cboCustInvDate->currentIndex());
    if (cboSuppInvDate->currentIndex() >= 0)
        p.setSuppInvDate(cboSuppInvDate->currentIndex());
    p.setNextCNNum(txtCustCNNum->text());
    p.setRoundSellingTo(money(txtRoundSellingTo->text()));
    p.setMarkupPerc(money(txtMarkupPerc->text()));
    // Tests isHidden and not isVisible, because a box on a tab that is not in front is not visible
    // although nobody hid it. With isVisible the setting would be saved only from the Financial or
    // General tab it stands on.
    if (!chkPrintHygieneSlips->isHidden())
        p.setPrintHygieneSlips(tickedOne(chkPrintHygieneSlips));

    // A percentage is of no use without a charge code, so 10 with an empty code is turned into 0
    // in the box and stored as 0. Changing the text also sets m_changesMade through the box's
    // handler.
    if (Variant(txtServiceChargePerc->text()).toDouble() > 0 && txtServiceChargeCode->text().isEmpty())
        txtServiceChargePerc->setText(u"0"_s);
    p.setServiceChargePerc(money(txtServiceChargePerc->text()));
    p.setServiceChargeCode(txtServiceChargeCode->text());
    p.setSCInvoicedCode(txtSCInvoicedCode->text());
    p.setTaxOnServiceCharge(tickedOne(chkTaxOnServiceCharge));
    // The type is read back from the text of the entry because blank types make list positions
    // unreliable. No choice gives no value and leaves the stored type.
    if (const std::optional<std::int16_t> taxType = TaxTypeOfEntry(cboTaxCode->currentText()))
        p.setDefaultTaxType(*taxType);
    p.setKestraOnlineBookings(false);
    p.setAllowChangeCashToAccount(tickedOne(chkAllowChangeCashToAccount));

    const QString imagesPath = txtImagesPath->text();
    // A path longer than the limit is not cut off: the parameter is stored empty with the change
    // marker "Y", and the user is told. The workstation value written at the end still gets the
    // full path.
    if (imagesPath.size() <= MaxImagePathLength) {
        p.setImagePathChange(ImagePathChangeMarker(m_openingImagesPath, imagesPath, p.ImagePathChange()));
        p.setImagePath(imagesPath);
    } else {
        showMessage(ImagePathTooLongMessage());
        p.setImagePath(QString());
        p.setImagePathChange(u"Y"_s);
    }
    p.setPhotoFileType(cboPhotoFileType->currentText());
    p.setForcePlantToCostCode(ticked(chkForcePlantToCostCode));
    p.setUseSupplierPricing(ticked(chkUseSupplierPricing));
    p.setGetSuppPriceFromSubCat(ticked(chkGetSuppPriceFromSubCat));
    p.setForceCustCodeAdjective(ticked(chkForceCustCodeAdjective));
    p.setForceEmailRecording(ticked(chkForceEmailRecording));
    p.setSyncDataBasePath(txtSyncDataBasePath->text());
    p.setSQLPath(txtSQLBackupPath->text());
    p.setFirstMaintenance(ToLong(txtFirstMaintenance->text()));
    p.setRecurringMaintenance(ToLong(txtRecurringMaintenance->text()));
    p.setAutoDeleteQuoteInterval(ToLong(txtAutoQuoteDeleteInterval->text()));
    p.setSyncInterval(ToInteger(txtSyncInterval->text()));
    p.setOnlyPermanentBranchTransfers(ticked(chkOnlyPermanentBranchTransfers));
    // Either kind of synchronisation rules out both work order options, whatever their boxes show.
    // The ticks on screen decide here, so switching synchronisation on in this same visit is
    // enough.
    if (ticked(chkSyncMaster) || ticked(chkSyncSlave)) {
        p.setOpenWorkOrderAtBranch(false);
        p.setOnSiteMaintenance(false);
    } else {
        p.setOpenWorkOrderAtBranch(ticked(chkOpenWorkOrderAtBranch));
        p.setOnSiteMaintenance(ticked(chkOnSiteMaintenance));
    }
    p.setSyncMaster(ticked(chkSyncMaster));
    p.setSyncSlave(ticked(chkSyncSlave));
    if (cboDatabaseManager->currentIndex() >= 0)
        p.setThisDatabaseManages(cboDatabaseManager->currentIndex());
    p.setAdminStockTakeReport(ticked(chkAdminStockTake));
    if (POSParameter())
        POSParameter()->setDisplayExclUnitOnQuote(ticked(chkDisplayExclUnitOnQuote));
    p.setUseGhanaVAT(ticked(chkUseGhanaVAT));
    // A position that stands for no interval gives no value, and the stored default is then kept.
    if (const std::optional<std::int16_t> interval = BillingIntervalAt(cboBillingInterval->currentIndex()))
        p.setDefaultBillingInterval(*interval);

    {
        // The record's two statements, the point-of-sale row and the reminder row are stored together
        // or not at all, so that a failure leaves no half-saved setup.
        db::TransactionGuard transaction(CompanyConnection());
        p.Save();
        if (POSParameter())
            POSParameter()->SaveProps();
        reminders.Save();
        // Reached only when all the saves above have returned. An exception leaves the block
        // before the commit and goes on to btnAccept_Click, which reads the stored values back.
        transaction.commit();
    }

    // These writes are outside the transaction and come after it, so a failed save leaves the
    // previous paths on this computer.
    WriteWorkstationValue(u"ImagesPath"_s, txtImagesPath->text().trimmed());
    ini.WriteValue(u"General"_s, u"PhotoPath"_s, txtPhotoPath->text().trimmed());
    // An unticked box stores an empty path, which LoadSettings reads as "no custom picture" the
    // next time.
    ini.WriteValue(u"General"_s, u"SplashImagePath"_s,
                   tickedOne(chkEnableSplashImage) ? txtSplashImagePath->text().trimmed() : QString());
}

// ---- Cancel and close ----

void frmSetupCompany::CancelSetup()
{
    // Every way of leaving without saving ends here. It must call done and not reject, because
    // reject is overridden below to call this method and the two would call each other without
    // end.
    m_accept = false;
    done(QDialog::Rejected);
}

void frmSetupCompany::btnCancel_Click() { CancelSetup(); }

// The close itself is refused every time, because CancelSetup has already ended the dialog through
// done with a result of Rejected.
void frmSetupCompany::Form_QueryUnload(bool& Cancel)
{
    Cancel = true;
    CancelSetup();
}

void frmSetupCompany::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    // Ignored in agreement with the refusal set by Form_QueryUnload, so Qt does not go on to close
    // the window a second time.
    event->ignore();
}

// Qt calls this for the Escape key, which therefore behaves like the Cancel button.
void frmSetupCompany::reject() { CancelSetup(); }

bool frmSetupCompany::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed. It still goes to the base class, so the list handles its loss of
    // focus as usual.
    if (watched == cboDatabaseManager && event->type() == QEvent::FocusOut)
        cboDatabaseManager_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// ---- Tabs, lists and options ----

void frmSetupCompany::ssTab1_Click()
{
    // Shows the frame of the current tab and hides the others. For the scrolling pages this acts
    // on the frame inside the scroll area, which the tab widget does not switch by itself.
    const int selected = SSTab1->currentIndex();
    for (std::size_t i = 0; i < tabFrames.size(); ++i)
        tabFrames[i]->setVisible(static_cast<int>(i) == selected);
}

// Compares with the stored kind and not with the one shown before. The flag is only ever raised
// here, so leaving the list on another entry and later going back to the old one still counts as a
// change.
void frmSetupCompany::cboDatabaseManager_LostFocus()
{
    if (cboDatabaseManager->currentIndex() != Parameters()->ThisDatabaseManages())
        m_changesMade = true;
}

// A category has no meaning without a sub-hire branch. This also runs while the list is being
// filled, so LoadSettings sets the category afterwards.
void frmSetupCompany::cboBranches_Click()
{
    if (cboBranches->currentText() == NoBranchText)
        btnClearSHItemCategory_Click();
}

void frmSetupCompany::radUseRecurringMaintenance_Click()
{
    txtFirstMaintenance->setEnabled(true);
    txtRecurringMaintenance->setEnabled(true);
}

void frmSetupCompany::radUseRecurringMaintenanceNot_Click()
{
    txtFirstMaintenance->setEnabled(false);
    txtRecurringMaintenance->setEnabled(false);
}

// Both tax options come here, since the number stays editable when tax is off and either switch
// needs a restart. The load raises it too, which is one reason why LoadSettings clears the flag.
void frmSetupCompany::radUseTax_Click()
{
    txtTaxNum->setEnabled(true);
    txtTaxPercentage->setEnabled(true);
    m_changesMade = true;
}

void frmSetupCompany::radUseTaxNot_Click() { radUseTax_Click(); }

void frmSetupCompany::chkEnableSplashImage_Click() { EnableSplashImageControls(tickedOne(chkEnableSplashImage)); }

void frmSetupCompany::EnableSplashImageControls(bool enable)
{
    frameSplashImage->setEnabled(enable);
    txtSplashImagePath->setEnabled(enable);
    btnSplashImagePath->setEnabled(enable);
}

// The dependent box is unticked before it is locked, so that no tick remains that the user cannot
// remove. Changes made by the load are passed over because LoadSettings sets both boxes itself.
void frmSetupCompany::chkUseSupplierPricing_Click()
{
    if (!userAction())
        return;
    if (tickedOne(chkUseSupplierPricing)) {
        chkGetSuppPriceFromSubCat->setEnabled(true);
    } else {
        setTick(chkGetSuppPriceFromSubCat, false);
        chkGetSuppPriceFromSubCat->setEnabled(false);
    }
}

// The image layout needs the excluding price, so ticking the first ticks the second, and unticking
// the second in the next method unticks the first. Each setTick raises the other handler, but that
// one finds nothing to do, so the pair settles at once.
void frmSetupCompany::chkUseQuoteImageLayout_Click()
{
    if (userAction() && tickedOne(chkUseQuoteImageLayout))
        setTick(chkDisplayExclUnitOnQuote, true);
}

void frmSetupCompany::chkDisplayExclUnitOnQuote_Click()
{
    if (userAction() && !ticked(chkDisplayExclUnitOnQuote))
        setTick(chkUseQuoteImageLayout, false);
}

// A database can be master or linked, not both, though both boxes may be off. Unticking the other
// box raises chkSyncSlave_Click, which hides the interval as well. Unticking the master itself
// changes nothing else.
void frmSetupCompany::chkSyncMaster_Click()
{
    if (userAction() && tickedOne(chkSyncMaster)) {
        setTick(chkSyncSlave, false);
        frameSyncSchedule->setVisible(false);
    }
}

void frmSetupCompany::chkSyncSlave_Click()
{
    if (!userAction())
        return;
    // Unticking the master raises chkSyncMaster_Click, which acts only on a tick, so the interval
    // frame shown in the next step stays visible.
    if (tickedOne(chkSyncSlave)) {
        setTick(chkSyncMaster, false);
        frameSyncSchedule->setVisible(true);
    } else {
        frameSyncSchedule->setVisible(false);
    }
}

void frmSetupCompany::chkOpenWorkOrderAtBranch_Click()
{
    // On-site maintenance depends on work orders at the branch. This part has no userAction()
    // test, so it applies to changes made in code as well, including those made further down in
    // this method.
    if (!tickedOne(chkOpenWorkOrderAtBranch)) {
        setTick(chkOnSiteMaintenance, false);
        chkOnSiteMaintenance->setEnabled(false);
        return;
    }
    const bool byUser = userAction();
    const clsParameters& p = *Parameters();
    // Looks at the stored flags and not at the synchronisation boxes on screen. The message is
    // given once for each stored flag that is set, and only for the user's own click.
    for (const bool stored : {p.SyncSlave(), p.SyncMaster()}) {
        if (!stored)
            continue;
        // Raises this handler again, which takes the first branch and returns. The steps after it
        // then find on-site maintenance already cleared.
        setTick(chkOpenWorkOrderAtBranch, false);
        setTick(chkOnSiteMaintenance, false);
        chkOnSiteMaintenance->setEnabled(false);
        if (byUser)
            prompts().msgBox(u"Central Database Sync: Work Orders AT Branch Not Allowed."_s, vbExclamation,
                             u"Quellbay"_s);
    }
    // Asked again because the loop may have removed the tick. On-site maintenance is unlocked only
    // if it survived.
    if (tickedOne(chkOpenWorkOrderAtBranch))
        chkOnSiteMaintenance->setEnabled(true);
}

// ---- Pickers and browse buttons ----

std::pair<QString, QString> frmSetupCompany::pick(const QString& itemType)
{
    // Runs the shared selection list for one kind of item and returns what it holds afterwards.
    // The callers take an empty code as "nothing chosen" and leave their boxes alone.
    frmSelectAgent list(this);
    list.ItemType = itemType;
    list.ShowModal();
    return {list.Code, list.Description};
}

// Both service-charge codes are charges whose tax flag follows the service-charge tax box.
void frmSetupCompany::PickServiceCharge(TextBox* codeBox, QLabel* descriptionLabel)
{
    // The tick on screen decides which list is shown, even if it is not saved yet. The note comes
    // first because a rate missing from the list would otherwise be hard to explain.
    const bool taxed = tickedOne(chkTaxOnServiceCharge);
    prompts().msgBox(taxed ? u"Note - Only Rates with Allow Tax checked are displayed"_s
                           : u"Note - Only Rates with Allow Tax un-checked are displayed"_s,
                     vbOKOnly);
    const auto [code, description] = pick(taxed ? u"RateTax"_s : u"RateNoTax"_s);
    if (!code.isEmpty()) {
        codeBox->setText(code);
        descriptionLabel->setText(description);
    }
}

void frmSetupCompany::btnServiceCharge_Click()
{
    guarded([this] { PickServiceCharge(txtServiceChargeCode, lblServiceChargeDesc); });
}

void frmSetupCompany::btnSCInvoiced_Click()
{
    guarded([this] { PickServiceCharge(txtSCInvoicedCode, lblSCInvoicedDesc); });
}

// The percentage goes with the code, in line with SaveSettings, which does not keep a percentage
// without one.
void frmSetupCompany::btnClearService_Click()
{
    txtServiceChargePerc->setText(u"0"_s);
    txtServiceChargeCode->clear();
    lblServiceChargeDesc->clear();
}

void frmSetupCompany::btnClearSCInvoiced_Click()
{
    txtSCInvoicedCode->clear();
    lblSCInvoicedDesc->clear();
}

void frmSetupCompany::btnSearchSettlementDiscountCharge_Click()
{
    guarded([this] {
        const auto [code, description] = pick(u"Rate"_s);
        if (!code.isEmpty()) {
            txtSettlementDiscountCode->setText(code);
            lblSettlementDiscountDesc->setText(description);
        }
    });
}

void frmSetupCompany::btnSetupSettlementDiscount_Click()
{
    // The opener is a function that may not be set, and the button then does nothing.
    if (const auto& open = mainWindowTargets().settlementDiscountScale)
        open(u"Company"_s);
}

void frmSetupCompany::btnSearchItemCategory_Click()
{
    guarded([this] {
        const auto [code, description] = pick(u"List Item Category"_s);
        if (!code.isEmpty()) {
            // A numeric code is rewritten as a plain whole number, so "007" becomes "7", the form
            // in which LoadSettings shows the stored category. Any other code is shown as it is,
            // and the check on Accept then decides about it.
            const Variant number(code);
            txtItemCategoryCode->setText(number.isNumeric() ? QString::number(number.toInt32()) : code);
            lblItemCategoryH->setText(description);
        }
    });
}

// 0 stands for no category, both on screen and in the stored value. Used by the Clear button and
// by cboBranches_Click.
void frmSetupCompany::btnClearSHItemCategory_Click()
{
    txtItemCategoryCode->setText(u"0"_s);
    lblItemCategoryH->clear();
}

void frmSetupCompany::btnDBPath_Click()
{
    FileDialogRequest request;
    request.title = u"Select Database to Sync with"_s;
    request.filter = u"Microsoft Access Databases (*.mdb)|*.mdb"_s;
    request.initialFolder = u"/"_s;
    // Only an existing file can be picked in the dialog. The box can also be typed in, and that
    // text does not go through this check.
    request.flags = cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNFileMustExist;
    const QString file = prompts().openFile(request);
    if (!file.isEmpty())
        txtSyncDataBasePath->setText(file);
}

QString frmSetupCompany::ChooseFolder()
{
    FolderRequest request;
    request.title = u"Please choose a folder."_s;
    return prompts().browseFolder(request);
}

// Unlike the other folder buttons, leaving this one without a choice empties the box. A chosen
// folder gets a closing slash if it has none, so "/data/backup" becomes "/data/backup/".
void frmSetupCompany::btnFindExportPath_Click()
{
    QString folder = ChooseFolder();
    if (folder.isEmpty()) {
        txtSQLBackupPath->clear();
        return;
    }
    if (!folder.endsWith(u'/'))
        folder += u'/';
    txtSQLBackupPath->setText(folder);
}

// No choice keeps the present path. The change takes effect in SaveSettings, which compares it
// with the path the window opened with.
void frmSetupCompany::btnImagesPath_Click()
{
    const QString folder = ChooseFolder();
    if (!folder.isEmpty())
        txtImagesPath->setText(folder);
}

void frmSetupCompany::btnPhotoPath_Click()
{
    const QString folder = ChooseFolder();
    if (!folder.isEmpty())
        txtPhotoPath->setText(folder);
}

QString frmSetupCompany::BrowseForLogoPicture()
{
    FileDialogRequest request;
    request.title = u"Select Logo Picture Path"_s;
    request.initialFolder = u"/"_s;
    request.filter = u"JPEG (*.JPG, *.JPEG)|*.JPG|GIF (*.GIF)|*.GIF|Bitmap Files (*.BMP)|*.BMP"_s;
    request.filterIndex = 2;
    request.flags = cdlOFNHideReadOnly;
    QString file;
    try {
        file = prompts().openFile(request);
    } catch (const std::exception&) {
        // A failure of the dialog is passed over: the name obtained so far stands.
    }
    return file;
}

void frmSetupCompany::btnSplashImagePath_Click()
{
    const QString file = BrowseForLogoPicture();
    if (!file.isEmpty())
        txtSplashImagePath->setText(file);
}

// ---- Field rules ----

int frmSetupCompany::showMessage(const Message& message)
{
    // Messages come in two styles, and the flag in the message picks the box. The return value is
    // the button pressed, which btnAccept_Click compares with vbNo.
    if (message.posBox)
        return POSMessageBox(message.text, 0, 0);
    return prompts().msgBox(message.text, message.flags, message.title);
}

// Carries out what a field rule decided, in an order that depends on the verdict, and returns
// whether the text was accepted. Replacing the text raises the box's change handler again before
// this method goes on, so a rule must accept the text it puts in itself.
bool frmSetupCompany::apply(TextBox& box, const FieldVerdict& verdict)
{
    // A box that is simply given a value (an emptied box becoming "0") shows it before the message.
    const bool textFirst = !verdict.selectAllFirst && !verdict.selectAllAfter;
    if (verdict.selectAllFirst)
        box.selectAll();
    if (textFirst && verdict.newText)
        box.setText(*verdict.newText);
    if (verdict.message)
        showMessage(*verdict.message);
    // When the verdict asks for a selection, the message is shown while the refused text is still
    // in the box, and the text is replaced afterwards.
    if (!textFirst && verdict.newText)
        box.setText(*verdict.newText);
    if (verdict.selectAllAfter)
        box.selectAll();
    if (verdict.refocus)
        box.setFocus();
    return verdict.accepted;
}

void frmSetupCompany::documentNumberCheck(TextBox& box, const std::function<bool(const QString&)>& used,
                                          const Message& message, const QString& stored)
{
    // Runs on every change of the text, so a number is looked up as it is typed. Changes made by
    // the load or by the restore below are passed over.
    if (!userAction() || m_restoringNumber)
        return;
    guarded([&] {
        if (!used(box.text()))
            return;
        showMessage(message);
        // The stored number is put back without checking it again, so a stored number that is itself
        // used cannot start the check without end.
        m_restoringNumber = true;
        box.setText(stored);
        m_restoringNumber = false;
    });
}

// The number to fall back on is the stored one, which stays the same until SaveSettings. The three
// number boxes differ only in where they look for a used number, in the message and in the stored
// value.
void frmSetupCompany::txtCustInvNum_Change()
{
    documentNumberCheck(*txtCustInvNum, &InvoiceExistsInHistory, InvoiceNumberUsedMessage(),
                        Parameters()->NextCustInvNum());
}

void frmSetupCompany::txtCustCNNum_Change()
{
    documentNumberCheck(*txtCustCNNum, &HistoryInvoiceExists, CreditNoteNumberUsedMessage(), Parameters()->NextCNNum());
}

void frmSetupCompany::txtSuppInvNum_Change()
{
    documentNumberCheck(*txtSuppInvNum, &InvoiceNumberExists, SupplierInvoiceNumberUsedMessage(),
                        Parameters()->NextSuppInvNum());
}

// In the change handlers the returned acceptance is not needed, since the text has already changed
// and apply has corrected it. The Validate methods do use it, to keep the focus in the box.
void frmSetupCompany::txtPasswordLength_Change() { apply(*txtPasswordLength, PasswordLengthOnChange(txtPasswordLength->text())); }

void frmSetupCompany::txtPasswordExpireDays_Change()
{
    apply(*txtPasswordExpireDays, PasswordExpireDaysOnChange(txtPasswordExpireDays->text()));
}

void frmSetupCompany::txtSyncInterval_Change() { apply(*txtSyncInterval, SyncIntervalOnChange(txtSyncInterval->text())); }
void frmSetupCompany::txtMarkupPerc_Change() { apply(*txtMarkupPerc, AmountOnChange(txtMarkupPerc->text())); }
void frmSetupCompany::txtRoundSellingTo_Change() { apply(*txtRoundSellingTo, AmountOnChange(txtRoundSellingTo->text())); }

// Serves both currency boxes, because the caption names both and has to be built from the two
// texts together.
void frmSetupCompany::txtOwnCurrency_Change()
{
    lblExchangeRate->setText(ExchangeRateCaption(txtOwnCurrency->text(), txtForeignCurrency->text()));
}

void frmSetupCompany::txtForeignCurrency_Change() { txtOwnCurrency_Change(); }

// "0" is taken as no path. Clearing the box raises this method once more with an empty text, which
// no longer matches, so it ends there. The photo path follows the same rule.
void frmSetupCompany::txtImagesPath_Change()
{
    if (txtImagesPath->text() == u"0"_s)
        txtImagesPath->clear();
}

void frmSetupCompany::txtPhotoPath_Change()
{
    if (txtPhotoPath->text() == u"0"_s)
        txtPhotoPath->clear();
}

// Cancel is the reverse of the verdict: a refused text sets it. The row count, the refresh
// interval and the deletion interval below work alike, each with its own rule.
void frmSetupCompany::txtNumberOfCols_Validate(bool& Cancel)
{
    Cancel = !apply(*txtNumberOfCols, NumberOfColumnsOnLeave(txtNumberOfCols->text()));
}

void frmSetupCompany::txtNumberofRows_Validate(bool& Cancel)
{
    Cancel = !apply(*txtNumberofRows, NumberOfRowsOnLeave(txtNumberofRows->text()));
}

void frmSetupCompany::txtTimerRefreshInterval_Validate(bool& Cancel)
{
    Cancel = !apply(*txtTimerRefreshInterval, TimerRefreshIntervalOnLeave(txtTimerRefreshInterval->text()));
}

void frmSetupCompany::txtAutoQuoteDeleteInterval_Validate(bool& Cancel)
{
    Cancel = !apply(*txtAutoQuoteDeleteInterval, AutoQuoteDeleteIntervalOnLeave(txtAutoQuoteDeleteInterval->text()));
}

// The handlers run inside Qt signals, and an exception must not travel through Qt's event code. It
// is therefore turned into a message here, and the window stays open.
void frmSetupCompany::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        prompts().msgBox(QString::fromUtf8(e.what()), vbCritical);
    }
}

// False both for the "no branch" entry and for a list without a choice. The check on Accept and
// the save both rely on it, so they agree on when the category counts.
bool frmSetupCompany::branchChosen() const
{
    const QString text = cboBranches->currentText();
    return !text.isEmpty() && text != NoBranchText;
}

// ---- Opening from the program ----

void ShowCompanySetup()
{
    // The results are copied out because the window exists only inside the try block. It is
    // destroyed before the company database is reloaded, so no control is left that still uses the
    // old data.
    bool accepted = false;
    bool changes = false;
    try {
        frmSetupCompany window(MainWindow());
        // A hook that is set gets the filled window in place of the modal loop, and the window's
        // flags are read afterwards in either case.
        if (setupHook())
            setupHook()(window);
        else
            window.exec();
        accepted = window.Accept();
        changes = window.ChangesMade();
    } catch (const std::exception& e) {
        // The window could not be filled (the database failed while it loaded): nothing was written.
        prompts().msgBox(QString::fromUtf8(e.what()), vbCritical);
        return;
    }
    // Changes that need a restart sign the user out: the active mark is removed and saved, an
    // empty user takes the place of the old one, and the company database is loaded again. The
    // save has to come before the replacement, while the old user is still at hand.
    if (accepted && changes) {
        if (const std::shared_ptr<clsUser>& user = CurrentUser()) {
            user->setActive(false);
            user->Save();
        }
        CurrentUser() = std::make_shared<clsUser>();
        ReloadCompanyDatabase();
    } else if (accepted) {
        // Without such changes only the booking chart's grid settings are applied again. A
        // cancelled window reaches neither branch.
        ApplyBookingChartGridSettings();
    }
}

// Passing an empty function brings back the normal modal display.
void setSetupCompanyHook(std::function<void(frmSetupCompany&)> hook) { setupHook() = std::move(hook); }

} // namespace qb
