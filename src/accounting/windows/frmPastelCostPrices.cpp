/*
 * Window for updating cost prices from Pastel or Evolution, with a report that can be run
 * beforehand. Form_Load must run first: it finds out which package is in use and opens the store
 * choice to suit. Both run buttons then take the same path: ValidateSelection settles the store,
 * runInputs gathers the options, and UpdateCostPrices or ShowPreUpdateReport does the work while
 * calling back to move the progress bar. The store choice lives in m_stores->Choice, which the
 * validation may change before the inputs are read.
 */
#include "accounting/windows/frmPastelCostPrices.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

// Builds the widgets with Pastel wording, which Form_Load replaces for Evolution. The layout owns
// their positions, so the order of the addWidget calls is the order on screen.
frmPastelCostPrices::frmPastelCostPrices(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelCostPrices"_s);
    setWindowTitle(u"Update Cost Prices from Pastel"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = label(this, "lblUpdate", u"Update Cost Prices from Pastel"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    // Scales from the current font, so a 10 point font gives a 13 point heading.
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);
    chkUpdateSellingPrice = check(this, "chkUpdateSellingPrice", u"Update Selling Price"_s);
    chkUpdateMarkup = check(this, "chkUpdateMarkup", u"Update Markup (Can be used with rounding) "_s);
    chkIsBlocked = check(this, "chkIsBlocked", u"Include Blocked Items"_s);
    m_stores = std::make_unique<StoreFrames>(this, u"Cost"_s);
    btnImportInventory = button(this, "btnImportInventory", u"Update Cost Prices"_s);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    // Keeps Enter from pressing one of these buttons, which a QDialog would otherwise allow.
    for (QPushButton* b : {btnPreUpdateReport, btnImportInventory, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPreUpdateReport);
    buttons->addWidget(btnImportInventory);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addWidget(chkUpdateSellingPrice);
    layout->addWidget(chkUpdateMarkup);
    layout->addWidget(chkIsBlocked);
    m_stores->AddTo(*layout);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnImportInventory, &QPushButton::clicked, this, [this] { btnImportInventory_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

frmPastelCostPrices::~frmPastelCostPrices() = default;

// Reads the settings once to choose the store mode. The settings pointer may be null, and then
// both multi-store flags are false and the store code is empty.
void frmPastelCostPrices::Form_Load()
{
    m_evolution = EvolutionInterface();
    const std::unique_ptr<clsPastelParameter>& settings = PastelParameters();
    const bool multiStore = settings && settings->MultiStore();
    const bool useDefault = settings && settings->UseDefaultMultiStore();
    const QString store = settings ? settings->MultiStoreCode() : QString();
    if (m_evolution) {
        setWindowTitle(u"Update Cost Prices from Evolution"_s);
        lblUpdate->setText(u"Update Cost Prices from Evolution"_s);
        // Evolution shows no store frames, so the mode comes from the settings alone: the
        // settings' store when the default is in use, otherwise no stores. The multiStore flag
        // plays no part here.
        m_stores->OpenWithoutFrames(useDefault ? StoreMode::SettingsStore : StoreMode::NoStores, store);
    } else {
        // Blocked items can be chosen only with Evolution, so the box is hidden for Pastel.
        chkIsBlocked->hide();
        m_stores->Open(multiStore, useDefault, store);
    }
    // The bar rests at full between runs.
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
}

// Checking one radio button through setChecked has the same effect as the user choosing it,
// including any handlers on its toggled signal.
void frmPastelCostPrices::radAllMultiStores_Click() { m_stores->radAllMultiStores->setChecked(true); }

void frmPastelCostPrices::radSpecificMultiStore_Click() { m_stores->radSpecificMultiStore->setChecked(true); }

void frmPastelCostPrices::btnMultiStore_Click() { m_stores->ChooseStore(); }

// Returns true when a run may start. It also has a side effect on the Evolution path, so it must
// be called before runInputs copies the choice.
bool frmPastelCostPrices::ValidateSelection()
{
    // Evolution without stores skips CheckStoreChoice and takes the default store from the
    // settings, or an empty code when there are no settings.
    if (m_evolution && m_stores->Choice.Mode == StoreMode::NoStores) {
        const std::unique_ptr<clsPastelParameter>& settings = PastelParameters();
        m_stores->Choice.SelectedStore = settings ? settings->MultiStoreDefault() : QString();
        return true;
    }
    // No value means the choice is accepted. A value refuses it: with text the user sees the
    // reason, with empty text the run stops silently.
    if (const std::optional<QString> refusal = CheckStoreChoice(m_stores->Choice)) {
        if (!refusal->isEmpty())
            PriceMessage(*refusal, ui::vbInformation);
        return false;
    }
    return true;
}

// Copies the window's state into one value, so the run works from a fixed set of options and not
// from the widgets. WithCompanyRounding has the last say on what is returned.
CostPriceInputs frmPastelCostPrices::runInputs() const
{
    CostPriceInputs in;
    in.Store = m_stores->Choice;
    in.Evolution = m_evolution;
    in.UpdateSellingPrice = chkUpdateSellingPrice->isChecked();
    in.UpdateMarkup = chkUpdateMarkup->isChecked();
    in.IncludeBlocked = chkIsBlocked->isChecked();
    return WithCompanyRounding(in);
}

void frmPastelCostPrices::btnImportInventory_Click()
{
    // The order matters: the user is asked to proceed only once the store choice has passed.
    if (!ValidateSelection() || !AskToProceed())
        return;
    const CostPriceInputs in = runInputs();
    PriceRunResult result;
    {
        // The inner block limits the lock's life, so it is released before the closing messages.
        // The result is declared outside the block because the skipped charges are reported after
        // it.
        RunLock lock(this, {btnImportInventory, btnCancel, btnPreUpdateReport}, false);
        // The extra question comes up only for Evolution with selling prices ticked; in other
        // cases the first test that fails makes this false without asking. Any answer but Yes
        // skips UpdateCostPrices.
        const bool cautionRefused =
            in.Evolution && in.UpdateSellingPrice &&
            ui::prompts().msgBox(u"Caution:\r\n\r\nAll current selling prices will be updated to the\r\n\r\nprices as "
                                 "shown on the Pre-Update Report.\r\n\r\nWould you like to proceed?"_s,
                                 ui::vbYesNo | ui::vbExclamation, u"Quellbay"_s) != ui::vbYes;
        if (!cautionRefused) {
            try {
                result = UpdateCostPrices(in, [this](std::int32_t count) { StepProgress(count); });
            } catch (const std::exception& e) {
                // Returning here bypasses the completion message and the skipped charges. The lock
                // is still held while the failure is reported, and is released by the return.
                ReportRunFailure(e);
                return;
            }
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
    ReportSkippedCharges(result.Skipped);
}

// Uses the same validation and inputs as the update, so both work from the same options if nothing
// is changed in between. It does not ask the user to proceed.
void frmPastelCostPrices::btnPreUpdateReport_Click()
{
    if (!ValidateSelection())
        return;
    const CostPriceInputs in = runInputs();
    // Declared outside the try, so it also covers the failure message and is released at the end
    // of the method.
    RunLock lock(this, {btnImportInventory, btnCancel, btnPreUpdateReport}, true);
    try {
        ShowPreUpdateReport(in, [this](std::int32_t count) { StepProgress(count); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

void frmPastelCostPrices::btnCancel_Click() { hide(); }

// Called back by the running update or report with its count, which is passed on to the bar
// unchanged.
void frmPastelCostPrices::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

} // namespace qb
