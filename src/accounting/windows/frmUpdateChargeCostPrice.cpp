#include "accounting/windows/frmUpdateChargeCostPrice.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

} // namespace

frmUpdateChargeCostPrice::frmUpdateChargeCostPrice(std::vector<InventoryCategoryEntry> categories,
                                                   std::function<void()> openChargeList, QWidget* parent)
    : QDialog(parent), m_categories(std::move(categories)), m_openChargeList(std::move(openChargeList))
{
    using namespace codedialog;
    setObjectName(u"frmUpdateChargeCostPrice"_s);
    setWindowTitle(u"Update Charge Cost Price"_s);
    setWindowIcon(MainWindowIcon());

    lblUpdate = label(this, "lblUpdate", u"Update Charge Cost Price"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);
    radAllCharges = new QRadioButton(u"Update All  Charges"_s, this);
    radAllCharges->setObjectName(u"radAllCharges"_s);
    radAllCharges->setChecked(true);
    radSpecificCategory = new QRadioButton(u"Update Specific Category"_s, this);
    radSpecificCategory->setObjectName(u"radSpecificCategory"_s);
    lblCategoryH = label(this, "lblCategoryH", u"Category:"_s);
    cboCategory = dropDown(this, "cboCategory", {});
    cboCategory->setMinimumWidth(220);
    lblPerc = label(this, "lblPerc", u"Cost %"_s);
    txtPercCost = percentBox(this, "txtPercCost");
    lblPerc->setBuddy(txtPercCost);
    lblMarkupPerc = label(this, "lblMarkupPerc", u"Mark-up %"_s);
    txtPercMarkup = percentBox(this, "txtPercMarkup");
    lblMarkupPerc->setBuddy(txtPercMarkup);
    lblComment = label(this, "lblComment", u"(Enter value or leave on zero to use value on file)"_s);
    chkDefaultMarkup = check(this, "chkDefaultMarkup", u"Use Default Mark-up Percentage"_s);
    chkRoundCostPrice = check(this, "chkRoundCostPrice", u"Round Cost Price"_s);
    chkRoundSelling = check(this, "chkRoundSelling", u"Round Selling Price"_s);
    chkShowFullReport = check(this, "chkShowFullReport", u"Show Full Report"_s);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnUpdateCharge = button(this, "btnUpdateCharge", u"Update Charge Cost Prices"_s);
    btnUpdateOneCharge = button(this, "btnUpdateOneCharge", u"Update One Charge"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    for (QPushButton* b : {btnPreUpdateReport, btnUpdateCharge, btnUpdateOneCharge, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* scope = new QGridLayout;
    scope->addWidget(radAllCharges, 0, 0, 1, 2);
    scope->addWidget(radSpecificCategory, 1, 0, 1, 2);
    scope->addWidget(lblCategoryH, 2, 0);
    scope->addWidget(cboCategory, 2, 1);
    scope->setColumnStretch(2, 1);
    auto* figures = new QGridLayout;
    figures->addWidget(lblPerc, 0, 0);
    figures->addWidget(txtPercCost, 0, 1);
    figures->addWidget(lblMarkupPerc, 1, 0);
    figures->addWidget(txtPercMarkup, 1, 1);
    figures->addWidget(lblComment, 1, 2);
    figures->setColumnStretch(3, 1);
    auto* options = new QGridLayout;
    options->addWidget(chkDefaultMarkup, 0, 0);
    options->addWidget(chkShowFullReport, 0, 1);
    options->addWidget(chkRoundCostPrice, 1, 0);
    options->addWidget(chkRoundSelling, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPreUpdateReport);
    buttons->addWidget(btnUpdateCharge);
    buttons->addWidget(btnUpdateOneCharge);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addLayout(scope);
    layout->addLayout(figures);
    layout->addLayout(options);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    connect(radAllCharges, &QRadioButton::toggled, this, [this](bool on) { if (on) radAllCharges_Click(); });
    connect(radSpecificCategory, &QRadioButton::toggled, this, [this](bool on) { if (on) radSpecificCategory_Click(); });
    connect(txtPercCost, &QLineEdit::textEdited, this, [this] { txtPercCost_Change(); });
    connect(txtPercMarkup, &QLineEdit::textEdited, this, [this] { txtPercMarkup_Change(); });
    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnUpdateCharge, &QPushButton::clicked, this, [this] { btnUpdateCharge_Click(); });
    connect(btnUpdateOneCharge, &QPushButton::clicked, this, [this] { btnUpdateOneCharge_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Esc presses Close.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btnCancel->click(); });
    SetFirstSize(*this);
}

void frmUpdateChargeCostPrice::Form_Load()
{
    FillCategoryList();
    cboCategory->hide();
    lblCategoryH->hide();
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
}

void frmUpdateChargeCostPrice::FillCategoryList()
{
    cboCategory->clear();
    for (const InventoryCategoryEntry& c : m_categories)
        cboCategory->addItem(u"%1 - "_s.arg(c.Code, 2, 10, QChar(u'0')) + c.Description);
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
}

void frmUpdateChargeCostPrice::radAllCharges_Click()
{
    cboCategory->hide();
    lblCategoryH->hide();
}

void frmUpdateChargeCostPrice::radSpecificCategory_Click()
{
    cboCategory->show();
    lblCategoryH->show();
}

void frmUpdateChargeCostPrice::keystrokeCheck(QLineEdit* box)
{
    if (PercentageTextAcceptable(box->text()))
        return;
    PriceMessage(NumericalValueRequired, ui::vbCritical);
    box->setFocus();
}

void frmUpdateChargeCostPrice::txtPercCost_Change() { keystrokeCheck(txtPercCost); }

void frmUpdateChargeCostPrice::txtPercMarkup_Change() { keystrokeCheck(txtPercMarkup); }

std::optional<ChargeCostInputs> frmUpdateChargeCostPrice::runInputs()
{
    const std::optional<double> cost = PercentageOfText(txtPercCost->text());
    const std::optional<double> markup = cost ? PercentageOfText(txtPercMarkup->text()) : std::nullopt;
    if (!cost || !markup) {
        PriceMessage(NumericalValueRequired, ui::vbCritical);
        return std::nullopt;
    }
    if (*cost < -100 || *cost > 100) {
        PriceMessage(PercentageOutOfRange, ui::vbInformation);
        return std::nullopt;
    }
    ChargeCostInputs in;
    in.CostPercent = *cost;
    in.MarkupEntry = *markup;
    in.UseDefaultMarkup = chkDefaultMarkup->isChecked();
    in.RoundCostPrice = chkRoundCostPrice->isChecked();
    in.RoundSellingPrice = chkRoundSelling->isChecked();
    in.ShowFullReport = chkShowFullReport->isChecked();
    const int position = cboCategory->currentIndex();
    if (radSpecificCategory->isChecked() && position >= 0 && position < static_cast<int>(m_categories.size()))
        in.Category = m_categories[static_cast<std::size_t>(position)].Code;
    return WithCompanySettings(in);
}

void frmUpdateChargeCostPrice::btnPreUpdateReport_Click()
{
    const std::optional<ChargeCostInputs> in = runInputs();
    if (!in)
        return;
    RunLock lock(this, {btnUpdateCharge, btnCancel, btnPreUpdateReport, btnUpdateOneCharge}, true);
    try {
        WritePreUpdateReport(*in, [this](std::int32_t count) { StepProgress(count); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

void frmUpdateChargeCostPrice::btnUpdateCharge_Click()
{
    const std::optional<ChargeCostInputs> in = runInputs();
    if (!in || !AskToProceed())
        return;
    PriceRunResult result;
    {
        RunLock lock(this, {btnUpdateCharge, btnCancel, btnPreUpdateReport, btnUpdateOneCharge}, false);
        try {
            result = UpdateCharges(*in);
        } catch (const std::exception& e) {
            ReportRunFailure(e);
            return;
        }
    }
    PriceMessage(u"Update Completed"_s, ui::vbInformation);
    ReportSkippedCharges(result.Skipped);
}

void frmUpdateChargeCostPrice::btnUpdateOneCharge_Click()
{
    if (m_openChargeList)
        m_openChargeList();
}

void frmUpdateChargeCostPrice::btnCancel_Click() { hide(); }

void frmUpdateChargeCostPrice::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

} // namespace qb
