/*
 * Lets the user choose a time option, a date and a sort order, and writes the agency status report
 * from them. The radio buttons' positions serve as option numbers throughout: a click passes its
 * position to radOption_Click for the description and the date field, and btnAccept_Click finds
 * the checked position again through chosenOption. Nothing is stored between runs; each Accept
 * reads the controls afresh.
 */
#include "contracts/windows/frmReportAgencyStatus.h"

#include "contracts/AgencyStatusReport.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmReportAgencyStatus>() = nullptr; });
} // namespace

// Builds the window with no radio button checked and the date field disabled. The description
// label keeps its placeholder text until the first click.
frmReportAgencyStatus::frmReportAgencyStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportAgencyStatus"_s);
    setWindowTitle(u"Agency Status"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    frameOptions = new QGroupBox(u"Options"_s, this);
    frameOptions->setObjectName(u"frameOptions"_s);
    auto* options = new QGridLayout(frameOptions);
    const QString captions[4] = {u"All"_s, u"Current"_s, u"Historic"_s, u"Date"_s};
    // The loop index is at once the array slot, the grid row and the option number, so the order
    // of the captions matters. Caption 3, "Date", lands in row 3, where dpDate is placed beside
    // it. The lambda copies i, so each button keeps its own number.
    for (int i = 0; i < 4; ++i) {
        radOption[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], frameOptions);
        radOption[static_cast<std::size_t>(i)]->setObjectName(u"radOption_%1"_s.arg(i));
        options->addWidget(radOption[static_cast<std::size_t>(i)], i, 0);
        connect(radOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { radOption_Click(i); });
    }
    dpDate = new QDateEdit(frameOptions);
    dpDate->setObjectName(u"dpDate"_s);
    dpDate->setCalendarPopup(true);
    dpDate->setDisplayFormat(regional().shortDateFormat);
    dpDate->setDate(clock::today());
    dpDate->setEnabled(false);
    options->addWidget(dpDate, 3, 1);
    lblReportDescription = new QLabel(u"Description"_s, frameOptions);
    lblReportDescription->setObjectName(u"lblReportDescription"_s);
    lblReportDescription->setWordWrap(true);
    options->addWidget(lblReportDescription, 4, 0, 1, 2);

    frameSortOrder = new QGroupBox(u"Sort Order"_s, this);
    frameSortOrder->setObjectName(u"frameSortOrder"_s);
    cboSortOrder = new QComboBox(frameSortOrder);
    cboSortOrder->setObjectName(u"cboSortOrder"_s);
    (new QVBoxLayout(frameSortOrder))->addWidget(cboSortOrder);

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frameOptions, 0, 0, 1, 3);
    layout->addWidget(frameSortOrder, 1, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(btnAccept, 2, 1);
    layout->addWidget(btnCancel, 2, 2);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    FillAgencySortOrders();
    SetFirstSize(*this, 5000, 0);
}

void frmReportAgencyStatus::FillAgencySortOrders()
{
    cboSortOrder->clear();
    cboSortOrder->addItems(AgencySortOrders());
    // The index is passed to the report as it stands, so the entries must stay in the order
    // AgencySortOrders() gives. Starting at 0 means a sort order is chosen from the outset.
    cboSortOrder->setCurrentIndex(0);
}

int frmReportAgencyStatus::chosenOption() const
{
    for (int i = 0; i < 4; ++i)
        if (radOption[static_cast<std::size_t>(i)]->isChecked())
            return i;
    // Reached when Accept is pressed before any option was clicked, as the window opens with none
    // checked.
    return agency::NoOption;
}

void frmReportAgencyStatus::radOption_Click(int index)
{
    lblReportDescription->setText(AgencyOptionDescription(index));
    // The date can be edited only for the option that uses it. Its value is kept while disabled,
    // so switching back restores the earlier choice.
    dpDate->setEnabled(index == agency::OnDate);
}

void frmReportAgencyStatus::btnAccept_Click()
{
    // The date is passed along whichever option is chosen. A false result brings up the message,
    // and the window stays open in both cases.
    if (!WriteAgencyStatusReport(chosenOption(), DateTime::fromDate(dpDate->date()), cboSortOrder->currentIndex()))
        ui::prompts().msgBox(u"No results returned."_s, ui::vbInformation);
}

void frmReportAgencyStatus::btnCancel_Click() { reject(); }

void OpenAgencyStatusReport(QWidget* parent)
{
    frmReportAgencyStatus window(parent);
    showModal(window);
}

} // namespace qb
