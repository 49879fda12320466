/*
 * Gathers a customer category, a selling price set and a store choice, and runs one of three jobs
 * on them: a report, an update or a clearing of price matrices. Each job first passes
 * ValidateSelection, then takes its values through runInputs, works under a RunLock and sends
 * exceptions to ReportRunFailure. Form_Load has to run before any of them: it notes whether the
 * interface is Evolution, which decides how category codes are shown and turned into keys, and it
 * sets the first price set and the store choice.
 */
#include "accounting/windows/frmPastelPriceMatricesUpdate.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmPastelPriceMatricesUpdate::frmPastelPriceMatricesUpdate(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelPriceMatricesUpdate"_s);
    setWindowTitle(u"Update Price Matrices from Pastel"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = label(this, "lblUpdate", u"Update Price Matrices from Pastel"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    // Scaled from the window's own font, so 9 points become 11.7 and the heading keeps its
    // proportion under other font settings.
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);
    lblCustomerCategoryH = label(this, "lblCustomerCategoryH", u"Customer Category"_s);
    txtCustomerCategoryCode = new QLineEdit(this);
    txtCustomerCategoryCode->setObjectName(u"txtCustomerCategoryCode"_s);
    // Codes enter only through TakeCustomerCategory, which keeps code and description a pair and
    // turns away the zero codes.
    txtCustomerCategoryCode->setReadOnly(true);
    txtCustomerCategoryCode->setFixedWidth(60);
    lblCustomerCategoryDesc = label(this, "lblCustomerCategoryDesc", QString());
    lblCustomerCategoryDesc->setFrameShape(QFrame::Box);
    lblCustomerCategoryDesc->setMinimumWidth(200);
    btnSelectCustomerCategory = button(this, "btnSelectCustomerCategory", QString());
    btnSelectCustomerCategory->setIcon(SearchPicture());
    btnSelectCustomerCategory->setToolTip(u"Pick a customer category"_s);
    lblSellingPrice = label(this, "lblSellingPrice", u"Select Selling Price Set"_s);
    cboSellingPrices = dropDown(this, "cboSellingPrices", {});
    m_stores = std::make_unique<StoreFrames>(this, u"Selling"_s);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnUpdatePriceMatrices = button(this, "btnUpdatePriceMatrices", u"Update Price Matrices"_s);
    btnClear = button(this, "btnClear", u"Clear Price Matrices"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    // Keeps Enter from pressing a button, above all one that updates or clears prices.
    for (QPushButton* b : {btnSelectCustomerCategory, btnPreUpdateReport, btnUpdatePriceMatrices, btnClear, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* top = new QGridLayout;
    top->addWidget(lblCustomerCategoryH, 0, 0);
    top->addWidget(btnSelectCustomerCategory, 0, 1);
    top->addWidget(txtCustomerCategoryCode, 0, 2);
    top->addWidget(lblCustomerCategoryDesc, 0, 3);
    top->addWidget(lblSellingPrice, 1, 0);
    top->addWidget(cboSellingPrices, 1, 2);
    top->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPreUpdateReport);
    buttons->addWidget(btnUpdatePriceMatrices);
    buttons->addWidget(btnClear);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addLayout(top);
    m_stores->AddTo(*layout);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice made by the user, not from setCurrentIndex, so
    // Form_Load calls the handler itself.
    connect(cboSellingPrices, &QComboBox::activated, this, [this] { cboSellingPrices_Click(); });
    connect(btnSelectCustomerCategory, &QPushButton::clicked, this, [this] { btnSelectCustomerCategory_Click(); });
    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnUpdatePriceMatrices, &QPushButton::clicked, this, [this] { btnUpdatePriceMatrices_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// Defined here, where StoreFrames is a complete type, as the unique_ptr needs it to delete the
// object.
frmPastelPriceMatricesUpdate::~frmPastelPriceMatricesUpdate() = default;

void frmPastelPriceMatricesUpdate::Form_Load()
{
    // Read once and kept, so that a code is shown and later turned into a key under the same
    // interface.
    m_evolution = EvolutionInterface();
    cboSellingPrices->clear();
    cboSellingPrices->addItems(SellingPriceSets());
    cboSellingPrices->setCurrentIndex(0);
    // Puts the first set into m_priceSet; without this call a run started before the user touches
    // the list would have no price set from it.
    cboSellingPrices_Click();
    // There may be no package settings; the store choice then opens with multi-store off, no
    // default and an empty code.
    const std::unique_ptr<clsPastelParameter>& settings = PastelParameters();
    if (settings)
        m_stores->Open(settings->MultiStore(), settings->UseDefaultMultiStore(), settings->MultiStoreCode());
    else
        m_stores->Open(false, false, QString());
    // The bar starts full, not empty; StepProgress takes it over once a run reports a count.
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
}

void frmPastelPriceMatricesUpdate::cboSellingPrices_Click() { m_priceSet = cboSellingPrices->currentText(); }

// This method and the next two pass on to the store controls that m_stores holds, so the store
// choice can be driven through the window.
void frmPastelPriceMatricesUpdate::radAllMultiStores_Click() { m_stores->radAllMultiStores->setChecked(true); }

void frmPastelPriceMatricesUpdate::radSpecificMultiStore_Click() { m_stores->radSpecificMultiStore->setChecked(true); }

void frmPastelPriceMatricesUpdate::btnMultiStore_Click() { m_stores->ChooseStore(); }

void frmPastelPriceMatricesUpdate::btnSelectCustomerCategory_Click()
{
    frmSelectAgent list(this);
    list.ItemType = u"CustomerCategories"_s;
    list.ShowModal();
    // Whatever the list holds after closing is passed on, even an empty code; TakeCustomerCategory
    // decides what to do with it.
    TakeCustomerCategory(list.Code, list.Description);
}

void frmPastelPriceMatricesUpdate::TakeCustomerCategory(const QString& code, const QString& description)
{
    // Evolution codes are shown as they come, and an empty one leaves the earlier pick in place.
    if (m_evolution) {
        if (code.isEmpty())
            return;
        txtCustomerCategoryCode->setText(code);
        lblCustomerCategoryDesc->setText(description);
    } else {
        // Elsewhere the code is first converted for display. No value means it could not be
        // converted, and the earlier pick stays after the message.
        const std::optional<QString> shown = ShownCategoryCode(code);
        if (!shown) {
            PriceMessage(u"Please Select The Correct Interface."_s, ui::vbCritical);
            return;
        }
        txtCustomerCategoryCode->setText(*shown);
        lblCustomerCategoryDesc->setText(description);
    }
    // Checked on the text as shown, for both branches. "00" and "0" are refused by emptying both
    // fields, so the earlier pick is gone too and ValidateSelection stops every run until another
    // category is picked.
    const QString now = txtCustomerCategoryCode->text();
    if (now == u"00"_s || now == u"0"_s) {
        txtCustomerCategoryCode->clear();
        lblCustomerCategoryDesc->clear();
        PriceMessage(NoCategoryPrices, ui::vbInformation);
    }
}

bool frmPastelPriceMatricesUpdate::ValidateSelection()
{
    if (txtCustomerCategoryCode->text().isEmpty()) {
        PriceMessage(u"Customer Category Not Selected."_s, ui::vbExclamation);
        return false;
    }
    // No value means the store choice is accepted. A value refuses it, with a message when it
    // holds text and silently when it is empty.
    if (const std::optional<QString> refusal = CheckStoreChoice(m_stores->Choice)) {
        if (!refusal->isEmpty())
            PriceMessage(*refusal, ui::vbInformation);
        return false;
    }
    return true;
}

PriceMatricesInputs frmPastelPriceMatricesUpdate::runInputs() const
{
    // The shown code is turned into the key the jobs use, according to the interface noted in
    // Form_Load.
    return {CategoryKeyOf(txtCustomerCategoryCode->text(), m_evolution), m_stores->Choice, m_priceSet};
}

void frmPastelPriceMatricesUpdate::btnPreUpdateReport_Click()
{
    if (!ValidateSelection())
        return;
    // Taken once before the run starts, so the report works from one set of values throughout.
    const PriceMatricesInputs in = runInputs();
    RunLock lock(this, {btnUpdatePriceMatrices, btnCancel, btnPreUpdateReport}, true);
    // The lock lasts to the end of the method, so it is still held while a failure is reported.
    try {
        ShowPriceMatricesReport(in, [this](std::int32_t count) { StepProgress(count); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

void frmPastelPriceMatricesUpdate::btnUpdatePriceMatrices_Click()
{
    // The question is asked only when the selection has passed, thanks to the short-circuit.
    if (!ValidateSelection() || !AskToProceed())
        return;
    const PriceMatricesInputs in = runInputs();
    {
        // Confined to the inner block, so the lock is released before the closing message appears.
        RunLock lock(this, {btnUpdatePriceMatrices, btnCancel, btnPreUpdateReport}, false);
        try {
            UpdatePriceMatrices(in, [this](std::int32_t count) { StepProgress(count); });
        } catch (const std::exception& e) {
            ReportRunFailure(e);
            // Leaves before "Update Completed", which therefore follows only a run that did not
            // throw.
            return;
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
}

void frmPastelPriceMatricesUpdate::btnClear_Click()
{
    // The same check as for the other jobs, so the store choice must be acceptable here too,
    // although only the category is used below.
    if (!ValidateSelection())
        return;
    if (ui::prompts().msgBox(u"Price Matrices For Current Selected Customer Category Will Be Cleared. Would you like "
                             "to proceed?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // ClearPriceMatrices is given the category key alone; the chosen price set and store are not
    // passed to it.
    const QString key = runInputs().CategoryKey;
    {
        RunLock lock(this, {btnUpdatePriceMatrices, btnCancel, btnPreUpdateReport, btnClear}, false);
        try {
            ClearPriceMatrices(key);
        } catch (const std::exception& e) {
            ReportRunFailure(e);
            return;
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
}

// Only hides the window, so the picks remain for as long as the object does.
void frmPastelPriceMatricesUpdate::btnCancel_Click() { hide(); }

// The callback for the report and the update; clearing reports no progress, so the bar does not
// move for it.
void frmPastelPriceMatricesUpdate::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

} // namespace qb
