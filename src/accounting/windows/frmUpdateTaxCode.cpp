#include "accounting/windows/frmUpdateTaxCode.h"

#include "accounting/TaxCodePreUpdateReport.h"
#include "accounting/TaxCodeReplacement.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/clsPastelTax.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
const QString SameCodes = u"Current Tax Code same as New Tax Code!"_s;

// The wait pointer for the length of a run.
class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

void say(const QString& text, int icon) { ui::prompts().msgBox(text, icon, Title); }

// A step that failed wrote nothing: its transaction was rolled back.
void reportFailedStep(const std::exception& e)
{
    const auto* error = dynamic_cast<const Error*>(&e);
    const QString why = error ? u"Error %1 - %2"_s.arg(error->number()).arg(error->description()) : QString::fromUtf8(e.what());
    say(u"The tax codes could not be updated; nothing was changed."_s + u"\r\n"_s + why, ui::vbCritical);
}

} // namespace

frmUpdateTaxCode::frmUpdateTaxCode(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmUpdateTaxCode"_s);
    setWindowTitle(u"Update/Replace Tax Type Codes"_s);
    setWindowIcon(MainWindowIcon());

    lblTaxCodeOld = label(this, "lblTaxCodeOld", u"Current Tax Code"_s);
    cboTaxCodeOld = dropDown(this, "cboTaxCodeOld", {});
    lblNewTaxCode = label(this, "lblNewTaxCode", u"New Tax Code"_s);
    cboTaxCodeNew = dropDown(this, "cboTaxCodeNew", {});
    for (QComboBox* list : {cboTaxCodeOld, cboTaxCodeNew})
        list->setMinimumWidth(260);
    lblTaxCodeOld->setBuddy(cboTaxCodeOld);
    lblNewTaxCode->setBuddy(cboTaxCodeNew);
    radItem = new QRadioButton(u"Items"_s, this);
    radItem->setObjectName(u"radItem"_s);
    radCharges = new QRadioButton(u"Charges"_s, this);
    radCharges->setObjectName(u"radCharges"_s);
    radItemCharges = new QRadioButton(u"Items and Charges"_s, this);
    radItemCharges->setObjectName(u"radItemCharges"_s);
    radItemCharges->setChecked(true);
    chkUpdateItemSubCategory = check(this, "chkUpdateItemSubCategory", u"Update Item Sub-Category Tax Code"_s);
    chkUpdateItemSubCategory->setChecked(true);
    btnPreUpdateReport = button(this, "btnPreUpdateReport", u"Pre-Update Report"_s);
    btnUpdateTaxCode = button(this, "btnUpdateTaxCode", u"Update Tax Code"_s);
    Line1 = new QFrame(this);
    Line1->setObjectName(u"Line1"_s);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    lblResGroupUpdateH = label(this, "lblResGroupUpdateH", u"Update Contracts, Work Orders, Quotations"_s);
    QFont heading = lblResGroupUpdateH->font();
    heading.setBold(true);
    lblResGroupUpdateH->setFont(heading);
    lblResGroupUpdateH2 = label(this, "lblResGroupUpdateH2",
                                u"Items and Charges Tax Code must first be updated. Items on Contract with Status "
                                "Provisional, Confirmed and On-Rent will be updated. Current Tax Code will be replaced "
                                "with New Tax Code."_s);
    lblResGroupUpdateH2->setWordWrap(true);
    btnUpdateResGroup = button(this, "btnUpdateResGroup", u"Update Contracts, Work Orders, Quotations"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    for (QPushButton* b : {btnPreUpdateReport, btnUpdateTaxCode, btnUpdateResGroup, btnCancel})
        b->setAutoDefault(false);

    auto* lists = new QGridLayout;
    lists->addWidget(lblTaxCodeOld, 0, 0);
    lists->addWidget(cboTaxCodeOld, 0, 1);
    lists->addWidget(lblNewTaxCode, 1, 0);
    lists->addWidget(cboTaxCodeNew, 1, 1);
    lists->setColumnStretch(1, 1);
    auto* choice = new QGridLayout;
    choice->addWidget(radItem, 0, 0);
    choice->addWidget(radCharges, 1, 0);
    choice->addWidget(radItemCharges, 2, 0);
    auto* stepOne = new QHBoxLayout;
    stepOne->addWidget(btnPreUpdateReport);
    stepOne->addWidget(btnUpdateTaxCode);
    choice->addLayout(stepOne, 0, 1);
    choice->addWidget(chkUpdateItemSubCategory, 2, 1);
    choice->setColumnStretch(2, 1);
    auto* stepTwo = new QHBoxLayout;
    stepTwo->addWidget(btnUpdateResGroup);
    stepTwo->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(choice);
    layout->addWidget(Line1);
    layout->addWidget(lblResGroupUpdateH);
    layout->addWidget(lblResGroupUpdateH2);
    layout->addLayout(stepTwo);
    layout->addLayout(bottom);

    setTabOrder(cboTaxCodeOld, cboTaxCodeNew);
    setTabOrder(cboTaxCodeNew, btnCancel);
    setTabOrder(btnCancel, radItem);
    setTabOrder(radItem, radCharges);
    setTabOrder(radCharges, radItemCharges);
    setTabOrder(radItemCharges, btnUpdateTaxCode);
    setTabOrder(btnUpdateTaxCode, btnPreUpdateReport);
    setTabOrder(btnPreUpdateReport, btnUpdateResGroup);
    setTabOrder(btnUpdateResGroup, chkUpdateItemSubCategory);

    connect(btnUpdateTaxCode, &QPushButton::clicked, this, [this] { btnUpdateTaxCode_Click(); });
    connect(btnPreUpdateReport, &QPushButton::clicked, this, [this] { btnPreUpdateReport_Click(); });
    connect(btnUpdateResGroup, &QPushButton::clicked, this, [this] { btnUpdateResGroup_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Toggled, so that choosing with the arrow keys counts as a click too.
    connect(radItem, &QRadioButton::toggled, this, [this](bool on) { if (on) radItem_Click(); });
    connect(radCharges, &QRadioButton::toggled, this, [this](bool on) { if (on) radCharges_Click(); });
    connect(radItemCharges, &QRadioButton::toggled, this, [this](bool on) { if (on) radItemCharges_Click(); });
    SetFirstSize(*this);
}

void frmUpdateTaxCode::Form_Load()
{
    try {
        // The lists read the program's tax table; a window opened before any fill makes it.
        if (!PastelTax())
            PastelTax() = std::make_unique<clsPastelTax>();
        FillTaxCodeLists();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

void frmUpdateTaxCode::FillTaxCodeLists()
{
    const std::shared_ptr<clsParameters> parameters = Parameters();
    const TaxCodeLists lists = qb::FillTaxCodeLists(parameters ? parameters->DefaultTaxType() : -1);
    for (QComboBox* list : {cboTaxCodeOld, cboTaxCodeNew}) {
        list->clear();
        for (const TaxCodeListEntry& entry : lists.Entries)
            list->addItem(entry.Text);
        list->setCurrentIndex(lists.DefaultPosition);
    }
}

std::optional<std::pair<std::int16_t, std::int16_t>> frmUpdateTaxCode::chosenCodes() const
{
    if (cboTaxCodeOld->currentIndex() < 0 || cboTaxCodeNew->currentIndex() < 0)
        return std::nullopt;
    const std::optional<std::int16_t> current = TaxCodeOfListText(cboTaxCodeOld->currentText());
    const std::optional<std::int16_t> next = TaxCodeOfListText(cboTaxCodeNew->currentText());
    if (!current || !next)
        return std::nullopt;
    return std::pair{*current, *next};
}

TaxCodeScope frmUpdateTaxCode::scope() const
{
    if (radItem->isChecked())
        return TaxCodeScope::Items;
    if (radCharges->isChecked())
        return TaxCodeScope::Charges;
    return TaxCodeScope::ItemsAndCharges;
}

bool frmUpdateTaxCode::confirmReplacing() const
{
    return ui::prompts().msgBox(u"Would you like to proceed with the process of replacing "_s + u"\r\n"_s +
                                    u"all Tax Type Code - "_s + cboTaxCodeOld->currentText() + u" with "_s + u"\r\n"_s +
                                    u"Tax Type Code - "_s + cboTaxCodeNew->currentText() + u" ?"_s,
                                ui::vbYesNo | ui::vbQuestion, Title) == ui::vbYes;
}

void frmUpdateTaxCode::btnUpdateTaxCode_Click() { ReplaceTaxCode(); }

void frmUpdateTaxCode::ReplaceTaxCode()
{
    const auto codes = chosenCodes();
    if (!codes)
        return;
    if (codes->first == codes->second) {
        say(SameCodes, ui::vbExclamation);
        return;
    }
    if (!confirmReplacing())
        return;
    try {
        WaitPointer wait;
        TaxCodeReplacement(codes->first, codes->second).ReplaceTaxCode(scope(), chkUpdateItemSubCategory->isChecked());
    } catch (const std::exception& e) {
        reportFailedStep(e);
        return;
    }
    say(u"Process Completed..."_s, ui::vbInformation);
}

void frmUpdateTaxCode::btnPreUpdateReport_Click() { ShowPreUpdateReport(); }

void frmUpdateTaxCode::ShowPreUpdateReport()
{
    const auto codes = chosenCodes();
    if (!codes)
        return;
    if (codes->first == codes->second) {
        say(SameCodes, ui::vbExclamation);
        return;
    }
    const PreUpdateReportCodes report{codes->first, codes->second, cboTaxCodeOld->currentText(),
                                      cboTaxCodeNew->currentText()};
    const TaxCodeScope chosen = scope();
    try {
        if (chosen != TaxCodeScope::Charges) {
            {
                WaitPointer wait;
                WriteItemsPreUpdateReport(report);
            }
            say(u"Item Tax Type Report Completed"_s, ui::vbInformation);
        }
        if (chosen != TaxCodeScope::Items) {
            {
                WaitPointer wait;
                WriteChargesPreUpdateReport(report);
            }
            say(u"Charges Tax Type Report Completed"_s, ui::vbInformation);
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

void frmUpdateTaxCode::btnUpdateResGroup_Click()
{
    const auto codes = chosenCodes();
    if (!codes)
        return;
    if (codes->first != codes->second) {
        if (!confirmReplacing())
            return;
    } else {
        say(u"Current Tax Code same as New Tax Code. Only Non-Rental prices will be updated."_s, ui::vbExclamation);
        if (ui::prompts().msgBox(u"Would you like to proceed with updating Non-Rental prices "_s + u"\r\n"_s +
                                     u"for Tax Type Code - "_s + cboTaxCodeOld->currentText() + u" ?"_s,
                                 ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
            return;
    }
    TaxCodeReplacement replacement(codes->first, codes->second);
    try {
        WaitPointer wait;
        replacement.UpdateRunningBusiness();
    } catch (const std::exception& e) {
        reportFailedStep(e);
        return;
    }
    say(u"Process Completed..."_s, ui::vbInformation);
    if (!replacement.UnpricedCosts().empty()) {
        QString list;
        for (const UnpricedCost& cost : replacement.UnpricedCosts())
            list += u"\r\n"_s + cost.Owner + u": "_s + cost.ChargeCode;
        say(u"These additional costs kept their price and tax code, as their charge no longer exists:"_s + list,
            ui::vbExclamation);
    }
}

void frmUpdateTaxCode::radItem_Click() { chkUpdateItemSubCategory->show(); }

void frmUpdateTaxCode::radCharges_Click() { chkUpdateItemSubCategory->hide(); }

void frmUpdateTaxCode::radItemCharges_Click() { chkUpdateItemSubCategory->show(); }

void frmUpdateTaxCode::btnCancel_Click() { hide(); }

void ShowUpdateTaxCode()
{
    frmUpdateTaxCode window(MainWindow());
    window.Form_Load();
    showModal(window);
}

} // namespace qb
