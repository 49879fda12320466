/*
 * Builds the dialog in code and turns its choices into a report or an update of selling prices.
 * Form_Load must follow construction: it fills the price sets, takes the first and opens the store
 * frames from the Pastel settings. Both runs first check for store records and a valid store
 * choice, then copy m_stores->Choice and m_priceSet into SellingPriceInputs and hold a RunLock
 * while the work function reports back through StepProgress. Standard exceptions from a run go to
 * ReportRunFailure instead of reaching Qt's event loop.
 */
#include "accounting/windows/frmPastelSellingPrices.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/clsPastelParameter.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmPastelSellingPrices::frmPastelSellingPrices(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelSellingPrices"_s);
    setWindowTitle(u"Update Selling Prices from Pastel"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = label(this, "lblUpdate", u"Update Selling Prices from Pastel"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);
    lblSellingPrice = label(this, "lblSellingPrice", u"Select Selling Price Set"_s);
    cboSellingPrices = dropDown(this, "cboSellingPrices", {});
    lblSellingPrice->setBuddy(cboSellingPrices);
    m_stores = std::make_unique<StoreFrames>(this, u"Selling"_s);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnImportInventory = button(this, "btnImportInventory", u"Update Selling Prices"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter could press
    // one and start a run.
    for (QPushButton* b : {btnPreUpdateReport, btnImportInventory, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* set = new QHBoxLayout;
    set->addWidget(lblSellingPrice);
    set->addWidget(cboSellingPrices);
    set->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPreUpdateReport);
    buttons->addWidget(btnImportInventory);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addLayout(set);
    m_stores->AddTo(*layout);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    // Only an entry picked from the list chooses the set; typed text is not used.
    connect(cboSellingPrices, &QComboBox::activated, this, [this] { cboSellingPrices_Click(); });
    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnImportInventory, &QPushButton::clicked, this, [this] { btnImportInventory_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// Defaulted here rather than in the header because unique_ptr needs the full StoreFrames type to
// delete it, and the header only forward declares it.
frmPastelSellingPrices::~frmPastelSellingPrices() = default;

void frmPastelSellingPrices::Form_Load()
{
    cboSellingPrices->clear();
    cboSellingPrices->addItems(SellingPriceSets());
    cboSellingPrices->setCurrentIndex(0);
    // Setting the index in code doesn't emit activated, so the handler is called by hand;
    // otherwise m_priceSet would keep its earlier value while the list shows the first set.
    cboSellingPrices_Click();
    const std::unique_ptr<clsPastelParameter>& settings = PastelParameters();
    if (settings)
        m_stores->Open(settings->MultiStore(), settings->UseDefaultMultiStore(), settings->MultiStoreCode());
    else
        m_stores->Open(false, false, QString());
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
}

void frmPastelSellingPrices::cboSellingPrices_Click() { m_priceSet = cboSellingPrices->currentText(); }

void frmPastelSellingPrices::radAllMultiStores_Click() { m_stores->radAllMultiStores->setChecked(true); }

void frmPastelSellingPrices::radSpecificMultiStore_Click() { m_stores->radSpecificMultiStore->setChecked(true); }

void frmPastelSellingPrices::btnMultiStore_Click() { m_stores->ChooseStore(); }

bool frmPastelSellingPrices::CheckStoreChoice()
{
    // A value means the choice is refused, and an empty one refuses without a message. The qb::
    // prefix is needed because this member has the same name and would hide the free function.
    if (const std::optional<QString> refusal = qb::CheckStoreChoice(m_stores->Choice)) {
        if (!refusal->isEmpty())
            PriceMessage(*refusal, ui::vbInformation);
        return false;
    }
    return true;
}

// Returns true when the run must stop. Callers test it first, so the message about the linked
// package comes before any complaint about the store choice.
bool frmPastelSellingPrices::refuseWithoutPastel()
{
    if (StoreRecordsAvailable())
        return false;
    PriceMessage(u"Selling prices by store come from a Pastel Partner company: the linked package keeps no "
                 "store prices to take them from."_s,
                 ui::vbInformation);
    return true;
}

void frmPastelSellingPrices::btnPreUpdateReport_Click()
{
    if (refuseWithoutPastel() || !CheckStoreChoice())
        return;
    const SellingPriceInputs in{m_stores->Choice, m_priceSet};
    RunLock lock(this, {btnImportInventory, btnCancel, btnPreUpdateReport}, true);
    try {
        WriteSellingPriceReport(in, [this](std::int32_t count) { StepProgress(count); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

void frmPastelSellingPrices::btnImportInventory_Click()
{
    // The order matters: the question is put only once the package and the store choice have
    // passed.
    if (refuseWithoutPastel() || !CheckStoreChoice() || !AskToProceed())
        return;
    const SellingPriceInputs in{m_stores->Choice, m_priceSet};
    PriceRunResult result;
    {
        // The block ends the lock before the completion messages, and result is declared outside
        // it to outlive it. A failed run returns from the catch, so Update Completed isn't shown
        // for it.
        RunLock lock(this, {btnImportInventory, btnCancel, btnPreUpdateReport}, false);
        try {
            result = RunSellingPriceUpdate(in, [this](std::int32_t count) { StepProgress(count); });
        } catch (const std::exception& e) {
            ReportRunFailure(e);
            return;
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
    ReportSkippedCharges(result.Skipped);
}

// Hiding ends a modal exec() but keeps the object, so its choices remain until Form_Load runs
// again.
void frmPastelSellingPrices::btnCancel_Click() { hide(); }

void frmPastelSellingPrices::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

} // namespace qb
