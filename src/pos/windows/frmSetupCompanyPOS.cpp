/*
 * Shows the company's point-of-sale options as ticks, a discount limit and four charge codes, and
 * writes them back on Accept. Form_Load copies the shared parameter objects into the controls;
 * SavePOSSettings copies the controls back and saves in one transaction. Until then edits live
 * only in the controls, so cancelling just hides the window. mblnRestartRequired marks changes
 * that need a restart and mblnAccepted records how the window ended. Handlers on clicked answer
 * the user, while those on toggled also answer the window's own writes.
 */
#include "pos/windows/frmSetupCompanyPOS.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsReminderParameter.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

QCheckBox* tick(QCheckBox*& member, const QString& name, const QString& caption, QWidget* parent, QLayout* layout)
{
    make(member, name, parent, caption);
    layout->addWidget(member);
    return member;
}

// A missing rate empties both the code and the description, so no description from an earlier code
// is left beside an empty box.
void showCharge(const std::shared_ptr<clsRate>& rate, TextBox& box, QLabel& description)
{
    box.setText(rate ? rate->Code() : QString());
    description.setText(rate ? rate->Description() : QString());
}

} // namespace

frmSetupCompanyPOS::frmSetupCompanyPOS(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCompanyPOS"_s);
    setWindowTitle(u"Setup Company POS"_s);
    setModal(true);
    buildControls();
}

frmSetupCompanyPOS::~frmSetupCompanyPOS() = default;

// Builds one group with a code box, a pick button, a description and a Clear button. Box, label
// and buttons are handed back through the reference parameters, so the caller's members are set on
// return.
QGroupBox* frmSetupCompanyPOS::chargeFrame(const QString& title, const QString& code, TextBox*& box,
                                           const QString& label, QLabel*& description, const QString& pick,
                                           QPushButton*& picker, const QString& clear, QPushButton*& clearButton)
{
    auto* frame = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(frame);
    make(box, code, frame);
    // The code is not meant to be typed: it comes from the picker or is emptied by Clear, which
    // keeps code and description in step. Click focus leaves the box out of the tab order.
    box->setLocked(true);
    box->setMaxLength(15);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFixedWidth(110);
    row->addWidget(box);
    make(picker, pick, frame);
    picker->setIcon(Picture(u"Search"_s));
    picker->setAutoDefault(false);
    row->addWidget(picker);
    row->addWidget(namedLabel(description, label, {}, frame), 1);
    make(clearButton, clear, frame, u"Clear"_s);
    clearButton->setAutoDefault(false);
    row->addWidget(clearButton);
    // The lambda copies the two pointers, so it must be made after make and namedLabel have set
    // them; captured earlier they would not point at these controls.
    connect(clearButton, &QPushButton::clicked, this, [box, description] {
        box->clear();
        description->clear();
    });
    return frame;
}

void frmSetupCompanyPOS::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* container = new QFrame(this);
    container->setFrameShape(QFrame::StyledPanel);
    auto* columns = new QHBoxLayout(container);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addWidget(container, 1);

    auto* shop = new QGroupBox(u"Front Desk/Shop"_s, container);
    auto* shopRows = new QVBoxLayout(shop);
    tick(chkQuickScan, u"chkQuickScan"_s, u"Enable Quick Scan"_s, shop, shopRows);
    tick(chkDiscount, u"chkDiscount"_s, u"Enable Discount"_s, shop, shopRows);
    auto* discount = new QHBoxLayout;
    discount->addSpacing(20);
    discount->addWidget(namedLabel(lblMaxDiscountPerc, u"lblMaxDiscountPerc"_s, u"Max Discount Percentage"_s, shop));
    make(txtMaxDiscountPerc, u"txtMaxDiscountPerc"_s, shop);
    txtMaxDiscountPerc->setMaxLength(2);
    txtMaxDiscountPerc->setFixedWidth(36);
    discount->addWidget(txtMaxDiscountPerc);
    make(udMaxDiscountPerc, u"udMaxDiscountPerc"_s, shop);
    udMaxDiscountPerc->setRange(0, 99);
    udMaxDiscountPerc->setFixedWidth(18);
    discount->addWidget(udMaxDiscountPerc);
    discount->addStretch(1);
    shopRows->addLayout(discount);
    tick(chkPasDetails, u"chkPasDetails"_s, u"Show Inventory Details"_s, shop, shopRows);
    tick(chkPOSAccessPermit, u"chkPOSAccessPermit"_s, u"Print Access Permit"_s, shop, shopRows);
    tick(chkLineAmountChange, u"chkLineAmountChange"_s, u"Allow Line Amount Change"_s, shop, shopRows);
    tick(chkPOSToSlipPrinter, u"chkPOSToSlipPrinter"_s, u"POS Invoice / Credit Note to Slip Printer"_s, shop, shopRows);
    tick(chkUseInventCatForSelect, u"chkUseInventCatForSelect"_s,
         u"Use Inventory Category Code at Charges For Selection List"_s, shop, shopRows);
    tick(chkUseBranchForSelect, u"chkUseBranchForSelect"_s, u"Use Branch at Charges For Selection List"_s, shop,
         shopRows);
    tick(chkLockPOSCNDate, u"chkLockPOSCNDate"_s, u"Allow changing Credit Note Date"_s, shop, shopRows);
    left->addWidget(shop);

    auto* work = new QGroupBox(u"Work Order"_s, container);
    auto* workRows = new QVBoxLayout(work);
    tick(chkLockWOCNDate, u"chkLockWOCNDate"_s, u"Allow changing Credit Note Date"_s, work, workRows);
    tick(chkDisplayWORemarks, u"chkDisplayWORemarks"_s, u"Display Work Order Comments/Remarks on Invoice (A4 )"_s, work,
         workRows);
    tick(chkWOToSlipPrinter, u"chkWOToSlipPrinter"_s, u"Work Order POS Invoice to Slip Printer"_s, work, workRows);
    left->addWidget(work);

    auto* general = new QGroupBox(u"General"_s, container);
    auto* generalRows = new QVBoxLayout(general);
    tick(chkOverrideForceChange, u"chkOverrideForceChange"_s, u"Override Force Change on Account Payments"_s, general,
         generalRows);
    tick(chkHideCashTotals, u"chkHideCashTotals"_s, u"Hide Shift totals on Money count"_s, general, generalRows);
    tick(chkShortOverPosting, u"chkShortOverPosting"_s,
         u"Posting of Shortages/Over Journal by Supervisor Shift Cashup"_s, general, generalRows);
    left->addWidget(general);
    left->addStretch(1);

    right->addWidget(chargeFrame(u"Late Return Charge Code"_s, u"txtLateReturnCode"_s, txtLateReturnCode,
                                 u"lblLateDescription"_s, lblLateDescription, u"btnLateReturn"_s, btnLateReturn,
                                 u"btnClearLateReturn"_s, btnClearLateReturn));
    right->addWidget(chargeFrame(u"Replacement Charge Code"_s, u"txtReplacementCode"_s, txtReplacementCode,
                                 u"lblReplacementDescription"_s, lblReplacementDescription, u"btnReplacement"_s,
                                 btnReplacement, u"btnClearReplacement"_s, btnClearReplacement));
    right->addWidget(chargeFrame(u"Repair Charge Code"_s, u"txtRepairCode"_s, txtRepairCode, u"lblRepairdescription"_s,
                                 lblRepairdescription, u"btnRepair"_s, btnRepair, u"btnClearRepair"_s, btnClearRepair));
    right->addWidget(chargeFrame(u"Hygiene Service Charge Code"_s, u"txtHygieneCode"_s, txtHygieneCode,
                                 u"lblHygieneDescription"_s, lblHygieneDescription, u"btnHygieneCode"_s,
                                 btnHygieneCode, u"btnClearhygiene"_s, btnClearhygiene));
    auto* stock = new QGroupBox(u"Stock"_s, container);
    auto* stockRows = new QVBoxLayout(stock);
    tick(chkForceStockCheck, u"chkForceStockCheck"_s, u"Negative Stock NOT allowed (Evolution Interface Global)"_s,
         stock, stockRows);
    tick(chkStockValidationPerShift, u"chkStockValidationPerShift"_s,
         u"Supervisor Cashup - Negative Stock Validation per Shift (Evolution)"_s, stock, stockRows);
    tick(chkCashupStockValidation, u"chkCashupStockValidation"_s,
         u"Supervisor Cashup - Force Negative Stock Validation"_s, stock, stockRows);
    right->addWidget(stock);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    for (QPushButton* b : {btnAccept, btnCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnLateReturn, &QPushButton::clicked, this, [this] { PickLateReturnCharge(); });
    connect(btnReplacement, &QPushButton::clicked, this, [this] { PickReplacementCharge(); });
    connect(btnRepair, &QPushButton::clicked, this, [this] { PickRepairCharge(); });
    connect(btnHygieneCode, &QPushButton::clicked, this, [this] { PickHygieneCharge(); });
    // Bound to toggled, so the discount fields follow the tick whether the user or the load
    // changes it.
    connect(chkDiscount, &QCheckBox::toggled, this, [this] { chkDiscount_Click(); });
    // A tick by hand is a click; the window's own writes raise only toggled.
    connect(chkHideCashTotals, &QCheckBox::clicked, this, [this] { chkHideCashTotals_Click(true); });
    // Raised by the load as well, which is why LoadPOSSettings clears the flag again at its end.
    connect(chkHideCashTotals, &QCheckBox::toggled, this, [this] { mblnRestartRequired = true; });
    connect(chkShortOverPosting, &QCheckBox::clicked, this, [this] { chkShortOverPosting_Click(true); });
    connect(chkShortOverPosting, &QCheckBox::toggled, this, [this] { mblnRestartRequired = true; });
    connect(chkUseBranchForSelect, &QCheckBox::clicked, this, [this] { chkUseBranchForSelect_Click(true); });
    connect(chkUseInventCatForSelect, &QCheckBox::clicked, this, [this] { chkUseInventCatForSelect_Click(true); });
    connect(chkCashupStockValidation, &QCheckBox::clicked, this, [this] { chkCashupStockValidation_Click(true); });
    connect(txtLateReturnCode, &QLineEdit::textChanged, this, [this] { txtLateReturnCode_Change(); });
    txtMaxDiscountPerc->onGotFocus = [this] { SelectAllText(*txtMaxDiscountPerc); };
    txtMaxDiscountPerc->onKeyPress = [](std::int16_t& key) {
        if (key != 8 && (key < '0' || key > '9'))
            key = 0;
    };
    txtMaxDiscountPerc->onValidate = [this](bool&) {
        if (txtMaxDiscountPerc->text().trimmed().isEmpty())
            txtMaxDiscountPerc->setText(u"0"_s);
    };
    // SavePOSSettings reads the text box, so the arrows count only through this copy of their
    // value.
    connect(udMaxDiscountPerc, &QSpinBox::valueChanged, this,
            [this](int value) { txtMaxDiscountPerc->setText(QString::number(value)); });
}

void frmSetupCompanyPOS::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadPOSSettings();
    if (XeroInterface()) {
        chkPasDetails->setChecked(false);
        chkPasDetails->setEnabled(false);
    }
}

// Copies the options into the controls. Parameters() and POSParameter() are dereferenced at once,
// so both must exist by now. The order matters at the discount tick, the spin box and the final
// reset of the restart flag.
void frmSetupCompanyPOS::LoadPOSSettings()
{
    mblnRestartRequired = false;
    clsParameters& p = *Parameters();
    clsPOSParameter& pos = *POSParameter();
    p.Refresh();
    chkQuickScan->setChecked(pos.QuickScan());
    chkDiscount->setChecked(pos.Discount());
    chkPasDetails->setChecked(pos.PastelInvDetails() && !XeroInterface());
    chkPOSAccessPermit->setChecked(pos.AccessPermitPrint());
    chkLineAmountChange->setChecked(pos.LineAmountChange());
    chkPOSToSlipPrinter->setChecked(pos.POSToSlipPrinter());
    chkUseInventCatForSelect->setChecked(pos.UseInventCatForSelect());
    chkUseBranchForSelect->setChecked(pos.UseBranchForSelect());
    // The stored flag locks the date while the box allows changing it, so the value is turned
    // round here and again in SavePOSSettings: a stored true shows as no tick.
    chkLockPOSCNDate->setChecked(!pos.LockPOSCNDate());
    chkLockWOCNDate->setChecked(!pos.LockWOCNDate());
    chkDisplayWORemarks->setChecked(pos.DisplayWORemarks());
    chkWOToSlipPrinter->setChecked(pos.WOToSlipPrinter());
    chkOverrideForceChange->setChecked(p.OverrideAccPaymentChange());
    chkHideCashTotals->setChecked(pos.HideCashTotals());
    // Hiding the totals wins over posting the shortages.
    chkShortOverPosting->setChecked(pos.ShortOverPosting() && !pos.HideCashTotals());
    // setChecked raises toggled only on a change. With the discount off, a new box that is already
    // unticked raises nothing, and without this call the limit fields would stay enabled.
    chkDiscount_Click();
    txtMaxDiscountPerc->setText(QString::number(pos.MaxDiscountPerc()));
    {
        // Without the blocker setValue could raise valueChanged and write the text box a second
        // time.
        const QSignalBlocker quiet(udMaxDiscountPerc);
        udMaxDiscountPerc->setValue(pos.MaxDiscountPerc());
    }
    showCharge(pos.LateReturnRate(), *txtLateReturnCode, *lblLateDescription);
    showCharge(pos.ReplacementRate(), *txtReplacementCode, *lblReplacementDescription);
    showCharge(pos.RepairRate(), *txtRepairCode, *lblRepairdescription);
    showCharge(pos.HygieneServiceRate(), *txtHygieneCode, *lblHygieneDescription);
    chkCashupStockValidation->setChecked(p.CashupStockValidation());
    // The click handler does not run for setChecked, so the dependent box is enabled or disabled
    // here. Its own tick is loaded either way.
    chkStockValidationPerShift->setEnabled(chkCashupStockValidation->isChecked());
    chkStockValidationPerShift->setChecked(p.StockValidationPerShift());
    chkForceStockCheck->setChecked(p.ForceStockCheck());
    // Setting the ticks and the late return code above may have marked a restart; from here on
    // only changes made after the load count.
    mblnRestartRequired = false;
}

// Refreshes first and then lays the controls' values over the objects, so the save starts from the
// current options. Errors are not caught here but pass up to btnAccept_Click.
void frmSetupCompanyPOS::SavePOSSettings()
{
    clsParameters& p = *Parameters();
    clsPOSParameter& pos = *POSParameter();
    p.Refresh();
    SetRegistryValue(HKEY_CURRENT_USER, WorkstationKey(), u"Overlap"_s, QString::number(Overlap()));
    p.setOverrideAccPaymentChange(chkOverrideForceChange->isChecked());
    pos.setShortOverPosting(chkShortOverPosting->isChecked());
    pos.setHideCashTotals(chkHideCashTotals->isChecked());
    pos.setQuickScan(chkQuickScan->isChecked());
    pos.setDiscount(chkDiscount->isChecked());
    pos.setLineAmountChange(chkLineAmountChange->isChecked());
    pos.setPOSToSlipPrinter(chkPOSToSlipPrinter->isChecked());
    pos.setUseInventCatForSelect(chkUseInventCatForSelect->isChecked());
    pos.setUseBranchForSelect(chkUseBranchForSelect->isChecked());
    pos.setLockPOSCNDate(!chkLockPOSCNDate->isChecked());
    pos.setWOToSlipPrinter(chkWOToSlipPrinter->isChecked());
    pos.setDisplayWORemarks(chkDisplayWORemarks->isChecked());
    pos.setLockWOCNDate(!chkLockWOCNDate->isChecked());
    // toInt gives 0 for text that is not a number, and the two-character limit keeps the result at
    // 99 or below: "15" is stored as 15 and an empty box as 0.
    pos.setMaxDiscountPerc(static_cast<std::int16_t>(txtMaxDiscountPerc->text().trimmed().toInt()));
    // Repeats the rule of the load, so the option is stored as off whenever XeroInterface() is
    // true, whatever the box shows.
    pos.setPastelInvDetails(chkPasDetails->isChecked() && !XeroInterface());
    pos.setAccessPermitPrint(chkPOSAccessPermit->isChecked());
    pos.setLateReturnRateCode(txtLateReturnCode->text());
    pos.setReplacementRateCode(txtReplacementCode->text());
    pos.setRepairRateCode(txtRepairCode->text());
    pos.setHygieneServiceRateCode(txtHygieneCode->text());
    p.setCashupStockValidation(chkCashupStockValidation->isChecked());
    p.setStockValidationPerShift(chkStockValidationPerShift->isChecked());
    p.setForceStockCheck(chkForceStockCheck->isChecked());
    clsReminderParameter reminders;
    // The three rows are written together or not at all.
    db::TransactionGuard guard(CompanyConnection());
    p.Save();
    pos.SaveProps();
    reminders.Save();
    // If one of the saves throws, this line is not reached and the transaction is not committed.
    guard.commit();
}

// Checks the four codes, saves, and hides the window only on success. The restart notice comes
// after the save, so it is not shown for changes that could not be stored.
void frmSetupCompanyPOS::btnAccept_Click()
{
    // The order here is the order of the complaints: with both the repair and the hygiene code
    // empty, only the hygiene message appears.
    const std::pair<TextBox*, const char16_t*> required[] = {
        {txtLateReturnCode, u"Late Return Charge Code required."},
        {txtHygieneCode, u"Hygiene Service Charge Code required."},
        {txtRepairCode, u"Repair Charge Code required."},
        {txtReplacementCode, u"Replacement Charge Code required."},
    };
    for (const auto& [box, text] : required) {
        if (box->text().isEmpty()) {
            POSMessageBox(QString::fromUtf16(text), 10, 0);
            return;
        }
    }
    mblnAccepted = true;
    try {
        SavePOSSettings();
    } catch (const std::exception& e) {
        // Nothing was stored: the program's options are read back and the window stays open.
        mblnAccepted = false;
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical,
                             u"Quellbay"_s);
        // SavePOSSettings may have changed the shared objects before the save failed, so without
        // this the running program could go on with values that are not in the database.
        Parameters()->Refresh();
        RenewPOSParameter();
        return;
    }
    if (mblnRestartRequired)
        ui::prompts().msgBox(u"The program has to be restarted before some changes will take effect."_s,
                             ui::vbInformation, u"Setup Finished"_s);
    RenewPOSParameter();
    hide();
}

// Nothing needs undoing, since the controls' values reach the shared objects only in
// SavePOSSettings.
void frmSetupCompanyPOS::CancelPOSSetup()
{
    mblnAccepted = false;
    hide();
}

// Escape arrives here in a QDialog, so it ends like Cancel.
void frmSetupCompanyPOS::reject() { CancelPOSSetup(); }

void frmSetupCompanyPOS::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself; the close button then takes the
    // same path as Cancel.
    event->ignore();
    CancelPOSSetup();
}

void frmSetupCompanyPOS::pickCharge(TextBox& box, QLabel& description)
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"Rate"_s;
    list.ShowModal();
    // An empty code means nothing was picked, so the earlier code and description stay as they
    // were. Emptying them is left to the Clear button.
    if (!list.Code.isEmpty()) {
        box.setText(list.Code);
        description.setText(list.Description);
    }
}

// A different code written here also raises textChanged, which marks a restart; the other three
// codes have no such handler.
void frmSetupCompanyPOS::PickLateReturnCharge() { pickCharge(*txtLateReturnCode, *lblLateDescription); }
void frmSetupCompanyPOS::PickReplacementCharge() { pickCharge(*txtReplacementCode, *lblReplacementDescription); }
void frmSetupCompanyPOS::PickRepairCharge() { pickCharge(*txtRepairCode, *lblRepairdescription); }
void frmSetupCompanyPOS::PickHygieneCharge() { pickCharge(*txtHygieneCode, *lblHygieneDescription); }

// Only enabling changes: the percentage stays in the box and is saved even when the discount is
// off.
void frmSetupCompanyPOS::chkDiscount_Click()
{
    const bool on = chkDiscount->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblMaxDiscountPerc, txtMaxDiscountPerc, udMaxDiscountPerc})
        w->setEnabled(on);
}

namespace {
const QString PostingMessage = u"Posting of Short/Over Journals can not be done automatically when hiding shift totals "
                               u"on the Money count."_s;
}

// Hiding the totals and posting the shortages exclude each other. Here the tick just set wins: the
// user is told and the posting tick is removed.
void frmSetupCompanyPOS::chkHideCashTotals_Click(bool byUser)
{
    mblnRestartRequired = true;
    if (byUser && chkHideCashTotals->isChecked() && chkShortOverPosting->isChecked()) {
        ui::prompts().msgBox(PostingMessage, ui::vbExclamation, u"Quellbay"_s);
        // setChecked raises toggled but not clicked, so chkShortOverPosting_Click does not run and
        // the message is not repeated.
        chkShortOverPosting->setChecked(false);
    }
}

// The reverse case goes the other way: the posting tick just set is taken back, and hiding the
// totals stays. Hiding therefore wins whichever box was ticked last, as it does in the load.
void frmSetupCompanyPOS::chkShortOverPosting_Click(bool byUser)
{
    mblnRestartRequired = true;
    if (byUser && chkShortOverPosting->isChecked() && chkHideCashTotals->isChecked()) {
        chkShortOverPosting->setChecked(false);
        ui::prompts().msgBox(PostingMessage, ui::vbExclamation, u"Quellbay"_s);
    }
}

// The two selection list sources exclude each other, but both may be off: unticking one does not
// tick the other. As setChecked raises no click, the two handlers do not call each other.
void frmSetupCompanyPOS::chkUseBranchForSelect_Click(bool byUser)
{
    if (byUser && chkUseBranchForSelect->isChecked())
        chkUseInventCatForSelect->setChecked(false);
}

void frmSetupCompanyPOS::chkUseInventCatForSelect_Click(bool byUser)
{
    if (byUser && chkUseInventCatForSelect->isChecked())
        chkUseBranchForSelect->setChecked(false);
}

// The per-shift tick is kept while its box is disabled, and SavePOSSettings stores it as it
// stands.
void frmSetupCompanyPOS::chkCashupStockValidation_Click(bool byUser)
{
    if (byUser)
        chkStockValidationPerShift->setEnabled(chkCashupStockValidation->isChecked());
}

// Runs for the picker and the Clear button as well as for the load, whose mark LoadPOSSettings
// removes.
void frmSetupCompanyPOS::txtLateReturnCode_Change() { mblnRestartRequired = true; }

void ShowSetupCompanyPOS(QWidget* parent)
{
    // The window lives on the stack, so it is gone when this function returns; what was accepted
    // is by then in the parameter objects.
    frmSetupCompanyPOS window(parent);
    window.Form_Load();
    showModal(window);
}

} // namespace qb
