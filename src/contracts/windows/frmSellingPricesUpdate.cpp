/*
 * Raises or rounds selling prices list by list, or writes a report of the same lists beforehand.
 * Two modes share the window: charges and hire items take a percentage and rounding, while work
 * orders and contracts are repriced without them. A button handler checks the percentage, locks
 * the controls and walks the ticked boxes in a fixed order; OptionsCheck turns the inputs into a
 * PriceIncrease for each group of lists. StepProgress is handed to the pricing functions as their
 * callback and drives the bar. An Error raised in a step travels up to the button handler, which
 * shows it.
 */
#include "contracts/windows/frmSellingPricesUpdate.h"

#include "contracts/ContractLineRepricing.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/modCloseBtn.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Each mode has its own heading above the boxes; the constructor starts with the percentage one.
const QString PercentHeading = u"Increase Selling Prices (Incl.) by Percentage"_s;
const QString AmountHeading = u"Increase Selling Prices (Incl.) by Amount"_s;

// Returns the pointer in its own type, so a widget can be created, named and assigned in one
// expression.
template <class W>
W* named(W* widget, const char16_t* name)
{
    widget->setObjectName(QString::fromUtf16(name));
    return widget;
}

QCheckBox* box(const char16_t* name, const QString& caption, QWidget* parent)
{
    return named(new QCheckBox(caption, parent), name);
}

QLabel* note(const char16_t* name, const QString& text, QWidget* parent)
{
    auto* l = named(new QLabel(text, parent), name);
    l->setWordWrap(true);
    return l;
}

// A failed step ends the run; the rows of the lists finished before it keep their new prices.
void showRunError(const QString& routine, const Error& e)
{
    // Reads as form, routine, number and text: an error 13 with the text Type mismatch raised in
    // an update shows as "frmSellingPricesUpdate.UpdateSellingPrices: 13 Type mismatch".
    ui::prompts().msgBox(u"frmSellingPricesUpdate."_s + routine + u": "_s + QString::number(e.number()) + u" "_s +
                             e.description(),
                         ui::vbCritical);
}

} // namespace

frmSellingPricesUpdate::frmSellingPricesUpdate(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"Increase Selling Prices by Percentage"_s);
    setWindowIcon(MainWindowIcon());
    radChargesItems = named(new QRadioButton(u"Charges and Hire Items"_s, this), u"radChargesItems");
    radContractsWO = named(new QRadioButton(u"Contracts and Work Orders"_s, this), u"radContractsWO");
    radChargesItems->setChecked(true);
    lblUpdate = named(new QLabel(PercentHeading, this), u"lblUpdate");

    framePercentage = named(new QGroupBox(u"Percentage Increase"_s, this), u"framePercentage");
    txtMarkup = named(new TextBox(framePercentage), u"txtMarkup");
    txtMarkup->setText(u"0.0000"_s);
    // Selecting the text on focus lets the first key typed replace 0.0000 instead of adding to it.
    txtMarkup->onGotFocus = [this] { txtMarkup->selectAll(); };
    lblMarkup = named(new QLabel(u"Increase %"_s, framePercentage), u"lblMarkup");
    chkUseRounding = box(u"chkUseRounding", u"Use Rounding"_s, framePercentage);
    lblIncreaseNote = note(u"lblIncreaseNote",
                           u"For Rounding Only, Keep Increase as Zero and change Use Rounding  to Cheked"_s,
                           framePercentage);
    lblRoundingNote = note(u"lblRoundingNote",
                           u"Rounding must be Setup at Setup Company - Financial tab -  Update Cost/Selling Prices"_s,
                           framePercentage);
    auto* percentLayout = new QGridLayout(framePercentage);
    percentLayout->addWidget(lblMarkup, 0, 0);
    percentLayout->addWidget(txtMarkup, 0, 1);
    percentLayout->addWidget(chkUseRounding, 0, 2);
    percentLayout->addWidget(lblIncreaseNote, 1, 0, 1, 3);
    percentLayout->addWidget(lblRoundingNote, 2, 0, 1, 3);

    frameChargesItems = named(new QGroupBox(u"Increase Selling Prices for"_s, this), u"frameChargesItems");
    chkCharges = box(u"chkCharges", u"Charges"_s, frameChargesItems);
    chkChargePriceMatrices = box(u"chkChargePriceMatrices", u"Charge Price Matrices"_s, frameChargesItems);
    chkItems = box(u"chkItems", u"Hire Items"_s, frameChargesItems);
    chkItemSubCategory = box(u"chkItemSubCategory", u"Item Sub-Category"_s, frameChargesItems);
    auto* chargesLayout = new QVBoxLayout(frameChargesItems);
    for (QCheckBox* b : {chkCharges, chkChargePriceMatrices, chkItems, chkItemSubCategory})
        chargesLayout->addWidget(b);

    frameContractsWO = named(new QGroupBox(u"Increase Selling Prices for"_s, this), u"frameContractsWO");
    chkWorkOrder = box(u"chkWorkOrder", u"Work Order (Workshop)"_s, frameContractsWO);
    chkHireContracts = box(u"chkHireContracts", u"Hire Contracts (Provisional, Confirmed and On-Rent)"_s, frameContractsWO);
    lblContractsWO = note(u"lblContractsWO",
                          u"Please Note: Hire Contracts and Work Orders Make Use of the Updated Prices of the Charges "
                          u"and Item Prices. Prices of Charges and Hire Items Must First be Updated"_s,
                          frameContractsWO);
    auto* contractsLayout = new QVBoxLayout(frameContractsWO);
    // The list type is spelled out because the check boxes and the label are different pointer
    // types, from which the loop could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{chkWorkOrder, chkHireContracts, lblContractsWO})
        contractsLayout->addWidget(w);
    // Matches radChargesItems being checked at the start; no click handler has run yet to choose
    // between the two frames.
    frameContractsWO->hide();

    lblWarning = note(u"lblWarning",
                      u"Warning: Every time one of the Items at \"Increase Selling Price for\" is Selected and "
                      u"Updated, the Selling Prices Will be updated with the \"Increase %\"."_s,
                      this);
    prgSupervisorGeneral = named(new QProgressBar(this), u"prgSupervisorGeneral");
    // The bar shows full until a step sets it up; without a percentage text, as such bars are
    // drawn, it does not claim "100%" of a run that has not started.
    prgSupervisorGeneral->setTextVisible(false);
    prgSupervisorGeneral->setMaximum(100);
    prgSupervisorGeneral->setValue(100);
    btnPreUpdateReport = named(new QPushButton(u"Pre-Update Report"_s, this), u"btnPreUpdateReport");
    btnImportInventory = named(new QPushButton(u"Update Selling Prices"_s, this), u"btnImportInventory");
    btnCancel = named(new QPushButton(u"Close"_s, this), u"btnCancel");

    auto* modes = new QHBoxLayout;
    modes->addWidget(radChargesItems);
    modes->addWidget(radContractsWO);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnPreUpdateReport, btnImportInventory, btnCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(lblUpdate);
    layout->addWidget(framePercentage);
    layout->addWidget(frameChargesItems);
    layout->addWidget(frameContractsWO);
    layout->addWidget(lblWarning);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);
    SetFirstSize(*this);

    connect(radChargesItems, &QRadioButton::clicked, this, &frmSellingPricesUpdate::radChargesItems_Click);
    connect(radContractsWO, &QRadioButton::clicked, this, &frmSellingPricesUpdate::radContractsWO_Click);
    // textEdited fires for the user's typing and not for setText, so a value set from code brings
    // up no message.
    connect(txtMarkup, &QLineEdit::textEdited, this, &frmSellingPricesUpdate::txtMarkup_Change);
    connect(chkUseRounding, &QCheckBox::clicked, this, &frmSellingPricesUpdate::chkUseRounding_Click);
    connect(btnImportInventory, &QPushButton::clicked, this, &frmSellingPricesUpdate::btnImportInventory_Click);
    connect(btnPreUpdateReport, &QPushButton::clicked, this, &frmSellingPricesUpdate::btnPreUpdateReport_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSellingPricesUpdate::btnCancel_Click);
}

// Clears the boxes of both modes, so a tick in the frame being hidden cannot take part in the next
// run.
void frmSellingPricesUpdate::untickAll()
{
    for (QCheckBox* b : {chkCharges, chkChargePriceMatrices, chkItems, chkItemSubCategory, chkWorkOrder, chkHireContracts})
        b->setChecked(false);
}

// Runs on each click, even when this mode is already chosen, so clicking it again also clears the
// ticks.
void frmSellingPricesUpdate::radChargesItems_Click()
{
    lblUpdate->setText(PercentHeading);
    framePercentage->show();
    frameChargesItems->show();
    frameContractsWO->hide();
    untickAll();
    lblWarning->show();
}

// The percentage box and the warning about repeated increases are hidden because the work order
// and contract steps are given no PriceIncrease. The text in the hidden box stays, and the button
// handlers still require it to be numeric.
void frmSellingPricesUpdate::radContractsWO_Click()
{
    lblUpdate->setText(AmountHeading);
    framePercentage->hide();
    frameChargesItems->hide();
    frameContractsWO->show();
    untickAll();
    lblWarning->hide();
}

bool frmSellingPricesUpdate::percentIsNumber() const { return Variant(txtMarkup->text()).isNumeric(); }

// Only warns and returns the focus; the text stays as typed. Both run buttons test it again and do
// nothing while it is not a number.
void frmSellingPricesUpdate::txtMarkup_Change()
{
    if (percentIsNumber())
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Numerical value"_s);
    txtMarkup->setFocus();
}

void frmSellingPricesUpdate::chkUseRounding_Click()
{
    // Rounding can stay ticked only when the company settings are loaded and hold a rounding value
    // other than zero. Unticking is always accepted.
    if (!chkUseRounding->isChecked() || (Parameters() && Parameters()->RoundSellingTo() != Currency()))
        return;
    ui::prompts().msgBox(u"Rounding Not Setup At Setup Company!"_s, ui::vbExclamation, u"Rounding Setup"_s);
    chkUseRounding->setChecked(false);
}

// One callback with two meanings. A count of 1 or more starts a new list: the bar gets that
// maximum and goes back to 0. Any lower count is one step forward. With 3 rows, a call with 3
// gives 0 of 3, the next three calls with 0 give 1, 2 and 3, and a further one leaves it at 3.
void frmSellingPricesUpdate::StepProgress(std::int32_t count)
{
    if (count >= 1) {
        prgSupervisorGeneral->setMaximum(count);
        prgSupervisorGeneral->setValue(0);
        return;
    }
    if (prgSupervisorGeneral->value() < prgSupervisorGeneral->maximum())
        prgSupervisorGeneral->setValue(prgSupervisorGeneral->value() + 1);
    prgSupervisorGeneral->repaint();
    // The run holds the interface thread, so the window is redrawn only when events are let
    // through here. Clicks get through as well, which is why setRunning disables the buttons that
    // could start a second run inside the first.
    QCoreApplication::processEvents();
}

// Returns the increase to apply, or nothing when the caller must skip its lists. A percentage
// other than zero is accepted without a question, with or without rounding. Zero without rounding
// is refused with a message, and zero with rounding asks first: 0.0000 with the box ticked and Yes
// gives an increase that only rounds.
std::optional<PriceIncrease> frmSellingPricesUpdate::OptionsCheck()
{
    PriceIncrease increase;
    increase.percent = IncreasePercentOf(txtMarkup->text());
    increase.useRounding = chkUseRounding->isChecked();
    // Without company settings the rounding value is zero.
    increase.roundTo = Parameters() ? Parameters()->RoundSellingTo() : Currency();
    if (increase.percent != Currency())
        return increase;
    if (!increase.useRounding) {
        ui::prompts().msgBox(u"Please Select the Increase Percentage and/or Use Rounding!"_s, ui::vbExclamation,
                             u"Increase Percentage"_s);
        return std::nullopt;
    }
    if (ui::prompts().msgBox(u"Only Rounding Selected. Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion)
        != ui::vbYes)
        return std::nullopt;
    return increase;
}

// Options are checked once for the whole group, so its lists share one increase and the user is
// asked at most once for them. Lists run in the order given, and an Error in one stops those after
// it.
void frmSellingPricesUpdate::runUpdate(const std::vector<PriceList>& lists)
{
    const std::optional<PriceIncrease> increase = OptionsCheck();
    if (!increase)
        return;
    for (const PriceList& list : lists)
        UpdatePriceList(list, *increase, [this](std::int32_t n) { StepProgress(n); });
}

void frmSellingPricesUpdate::runReport(const std::vector<PriceList>& lists)
{
    const std::optional<PriceIncrease> increase = OptionsCheck();
    if (!increase)
        return;
    for (const PriceList& list : lists)
        reportList(list, *increase);
}

// Collects the rows of one list as table cells, writes them to a page and opens it. The message
// box holds up the next list until the user has answered it, so reports appear one at a time.
void frmSellingPricesUpdate::reportList(const PriceList& list, const PriceIncrease& increase)
{
    std::vector<QStringList> rows;
    for (const PriceReportRow& row : ReportPriceList(list, increase, [this](std::int32_t n) { StepProgress(n); }))
        rows.push_back(PriceTableCells(row));
    OpenDocument(WriteReportPage(list.titleWords, txtMarkup->text(), PriceTableColumns(), rows));
    ui::prompts().msgBox(u"Report Completed"_s, ui::vbInformation, list.boxTitle);
}

// Handles one of the sub-category price columns, numbered from 0 by position in
// pricelists::SubCategories(). It uses the increase stored by the method for column 0; when that
// check was refused, the remaining columns do nothing either.
void frmSellingPricesUpdate::subCategoryColumn(std::size_t column, bool report)
{
    if (!m_subCategoryIncrease)
        return;
    const PriceList list = pricelists::SubCategories().at(column);
    if (report)
        reportList(list, *m_subCategoryIncrease);
    else
        UpdatePriceList(list, *m_subCategoryIncrease, [this](std::int32_t n) { StepProgress(n); });
}

// Must run before the week, month and hour methods: it checks the options once and stores the
// result for them. Called on their own, they would use whatever increase the last check left
// behind.
void frmSellingPricesUpdate::UpdateSubCategoryPrice()
{
    m_subCategoryIncrease = OptionsCheck();
    subCategoryColumn(0, false);
}

void frmSellingPricesUpdate::UpdateSubCategoryPricePerWeek() { subCategoryColumn(1, false); }
void frmSellingPricesUpdate::UpdateSubCategoryPricePerMonth() { subCategoryColumn(2, false); }
void frmSellingPricesUpdate::UpdateSubCategoryPricePerHour() { subCategoryColumn(3, false); }

// Stores the increase for the other three reports just as the update does, so the user is asked
// once and not four times.
void frmSellingPricesUpdate::ReportSubCategoryPrice()
{
    m_subCategoryIncrease = OptionsCheck();
    subCategoryColumn(0, true);
}

void frmSellingPricesUpdate::ReportSubCategoryPricePerWeek() { subCategoryColumn(1, true); }
void frmSellingPricesUpdate::ReportSubCategoryPricePerMonth() { subCategoryColumn(2, true); }
void frmSellingPricesUpdate::ReportSubCategoryPricePerHour() { subCategoryColumn(3, true); }

// Steps run from top to bottom, with charges and items ahead of the work orders and contracts that
// take their prices from them. A refused option check or a No skips only its own step, and the
// later ones still run.
void frmSellingPricesUpdate::UpdateSellingPrices()
{
    if (chkCharges->isChecked())
        runUpdate({pricelists::Charges()});
    // Both matrix lists go in one call, so they share one option check.
    if (chkChargePriceMatrices->isChecked())
        runUpdate({pricelists::CustomerCategoryRatePrices(), pricelists::CustomerRatePrices()});
    if (chkItems->isChecked())
        runUpdate(pricelists::Items());
    if (chkItemSubCategory->isChecked()) {
        UpdateSubCategoryPrice();
        UpdateSubCategoryPricePerWeek();
        UpdateSubCategoryPricePerMonth();
        UpdateSubCategoryPricePerHour();
    }
    // The question comes up only when the box is ticked, since the second test is not reached
    // otherwise.
    if (chkWorkOrder->isChecked() && ConfirmRepricing())
        UpdateWorkOrderPrices([this](std::int32_t n) { StepProgress(n); });
    if (chkHireContracts->isChecked() && ConfirmContractRepricing()) {
        const ContractRepricing done = UpdateContractLinePrices([this](std::int32_t n) { StepProgress(n); });
        QStringList left;
        for (const std::int32_t number : done.unpricedLines)
            left << QString::number(number);
        for (const QString& cost : done.unpricedCosts)
            left << cost;
        if (!left.isEmpty())
            ui::prompts().msgBox(u"No price was found for these contract lines and additional costs; they were left "
                                 u"unchanged: "_s +
                                     left.join(u", "_s),
                                 ui::vbExclamation, u"Quellbay"_s);
    }
}

// Follows the same ticks, order and questions as UpdateSellingPrices, calling the report functions
// in place of the update ones. Keep the two in step when adding a list, or the report will no
// longer match what the update covers.
void frmSellingPricesUpdate::ReportSellingPrices()
{
    if (chkCharges->isChecked())
        runReport({pricelists::Charges()});
    if (chkChargePriceMatrices->isChecked())
        runReport({pricelists::CustomerCategoryRatePrices(), pricelists::CustomerRatePrices()});
    if (chkItems->isChecked())
        runReport(pricelists::Items());
    if (chkItemSubCategory->isChecked()) {
        ReportSubCategoryPrice();
        ReportSubCategoryPricePerWeek();
        ReportSubCategoryPricePerMonth();
        ReportSubCategoryPricePerHour();
    }
    if (chkWorkOrder->isChecked() && ConfirmRepricing()) {
        const std::vector<QStringList> rows = ReportWorkOrderPrices([this](std::int32_t n) { StepProgress(n); });
        // Work orders have their own columns and arrive as finished text rows, so they do not go
        // through reportList.
        OpenDocument(WriteReportPage(u"WORK ORDER (IN WORKSHOP)"_s, txtMarkup->text(), WorkOrderReportColumns(), rows));
        ui::prompts().msgBox(u"Report Completed"_s, ui::vbInformation, u"Report Per Day"_s);
    }
    if (chkHireContracts->isChecked() && ConfirmContractRepricing()) {
        const std::vector<QStringList> rows = ReportContractLinePrices([this](std::int32_t n) { StepProgress(n); });
        OpenDocument(WriteReportPage(u"HIRE CONTRACT"_s, txtMarkup->text(), ContractReportColumns(), rows));
        ui::prompts().msgBox(u"Report Completed"_s, ui::vbInformation, u"Report Hire Items"_s);
    }
}

// Repricing contracts picks up the current hire item prices, so running it before those are raised
// changes nothing. Only Yes goes ahead.
bool frmSellingPricesUpdate::ConfirmContractRepricing()
{
    return ui::prompts().msgBox(u"The Hire Items Must first be updated. If not, No Changes Will Take Place. Would you "
                                u"like to proceed?"_s,
                                ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s)
           == ui::vbYes;
}

// Same question for work orders, which depend on the charges instead of the hire items.
bool frmSellingPricesUpdate::ConfirmRepricing()
{
    return ui::prompts().msgBox(u"The Charges Must first be updated. If not, No Changes Will Take Place. Would you "
                                u"like to proceed?"_s,
                                ui::vbYesNo | ui::vbQuestion)
           == ui::vbYes;
}

void frmSellingPricesUpdate::setRunning(bool running)
{
    // The percentage and rounding stay as they were when the run began.
    for (QWidget* w : std::initializer_list<QWidget*>{btnImportInventory, btnCancel, btnPreUpdateReport, txtMarkup,
                                                      chkUseRounding})
        w->setEnabled(!running);
}

// Asks once for the whole run before anything is locked; single steps may ask further questions of
// their own.
void frmSellingPricesUpdate::btnImportInventory_Click()
{
    if (!percentIsNumber())
        return;
    if (ui::prompts().msgBox(u"Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    EnableCloseButton(this, false);
    setRunning(true);
    try {
        UpdateSellingPrices();
    } catch (const Error& e) {
        // The controls are freed before the error is shown, and the return skips both the
        // completion message and the sync flag.
        setRunning(false);
        showRunError(u"UpdateSellingPrices"_s, e);
        return;
    }
    setRunning(false);
    ui::prompts().msgBox(u"Update Completed"_s, ui::vbInformation, u"Update"_s);
    // Reached only after a run that raised no Error, and the flag is set only where the company
    // settings have SyncMaster on.
    if (Parameters() && Parameters()->SyncMaster())
        FlagSyncChange(4);
}

// Starts without the general question that the update asks. The lines after the catch run on
// success and on failure alike, so the controls and the close button come back either way.
void frmSellingPricesUpdate::btnPreUpdateReport_Click()
{
    if (!percentIsNumber())
        return;
    EnableCloseButton(this, false);
    setRunning(true);
    try {
        ReportSellingPrices();
    } catch (const Error& e) {
        showRunError(u"ReportSellingPrices"_s, e);
    }
    setRunning(false);
    EnableCloseButton(this, true);
}

// Hides the window without destroying it, so the percentage and ticks are still there if the same
// object is shown again.
void frmSellingPricesUpdate::btnCancel_Click() { hide(); }

} // namespace qb
