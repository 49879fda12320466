/*
 * Collects a period, a customer range, a branch and a category into one RentalStatisticsChoice,
 * builds the statistics from it and opens the resulting page. Form_Load must run after
 * construction: it fills the lists, sets the starting dates and picks the user's own branch. The
 * handlers keep the dates in order, swap the two period frames and hold the branch id in
 * m_branchId, which Accept reads instead of the combo's index. Failures are shown in a message and
 * the dialog stays open for another run.
 */
#include "reports/windows/frmReportRentalByDate.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/RentalStatistics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Takes design units, which px turns into pixels, and returns the widget so that creation and
// placing can be nested.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmReportRentalByDate::frmReportRentalByDate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportRentalByDate"_s);
    setWindowTitle(u"Rental Statistics"_s);
    setModal(true);
    place(make(frameOptions, u"frameOptions"_s, this, u"Options"_s), 120, 60, 1900, 1000);
    place(make(radOption[0], u"radOption0"_s, frameOptions, u"Specify Dates"_s), 120, 300, 1700, 285);
    place(make(radOption[1], u"radOption1"_s, frameOptions, u"By Month"_s), 120, 630, 1700, 285);
    place(make(frameSpecDates, u"frameSpecDates"_s, this), 2100, 60, 3300, 1000);
    place(namedLabel(lblDateStart, u"lblDateStart"_s, u"From"_s, frameSpecDates), 120, 225, 600, 285);
    place(make(DTPickerStart, u"DTPickerStart"_s, frameSpecDates), 780, 180, 2200, 345);
    place(namedLabel(lblDateEnd, u"lblDateEnd"_s, u"To"_s, frameSpecDates), 120, 615, 600, 285);
    place(make(DTPickerEnd, u"DTPickerEnd"_s, frameSpecDates), 780, 570, 2200, 345);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblDateStart->setBuddy(DTPickerStart);
    lblDateEnd->setBuddy(DTPickerEnd);
    // Shares its rectangle with frameSpecDates. radOption_Click shows one of the two and hides the
    // other, so a change to one frame's place or size belongs in both.
    place(make(FrameByMonth, u"FrameByMonth"_s, this), 2100, 60, 3300, 1000);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month"_s, FrameByMonth), 120, 225, 600, 285);
    place(make(cboMonth, u"cboMonth"_s, FrameByMonth), 780, 180, 2200, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year"_s, FrameByMonth), 120, 615, 600, 285);
    place(make(txtYear, u"txtYear"_s, FrameByMonth), 780, 570, 1100, 345);
    // The spin box keeps the year within four digits at most, so btnAccept_Click can build dates
    // from it without checking the text.
    txtYear->setRange(100, 9999);
    txtYear->setAlignment(Qt::AlignCenter);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(txtYear);
    FrameByMonth->hide();

    place(make(chkShowDetails, u"chkShowDetails"_s, this, u"Show Details"_s), 240, 1160, 3000, 285);
    // This group has no field of its own; the dialog owns it as its parent, and it owns the
    // customer boxes placed inside.
    auto* range = new QGroupBox(this);
    range->setObjectName(u"fraFromTo"_s);
    place(range, 120, 1500, 6620, 1500);
    place(namedLabel(lblFromPerson, u"lblFromPerson"_s, QString(), range), 120, 225, 1500, 285);
    place(make(txtFrom, u"txtFrom"_s, range), 1680, 180, 1000, 345);
    place(controls::plainButton(range, u"btnFrom"_s, u"..."_s), 2720, 180, 400, 345);
    // The button is fetched back by its object name, so the name here must match the one given to
    // plainButton above. A mismatch would leave btnFrom null for the connect further down.
    btnFrom = range->findChild<QPushButton*>(u"btnFrom"_s);
    place(namedLabel(lblFromDesc, u"lblFromDesc"_s, QString(), range), 3200, 225, 2000, 285);
    place(namedLabel(lblToPerson, u"lblToPerson"_s, QString(), range), 120, 615, 1500, 285);
    place(make(txtTo, u"txtTo"_s, range), 1680, 570, 1000, 345);
    place(controls::plainButton(range, u"btnTo"_s, u"..."_s), 2720, 570, 400, 345);
    btnTo = range->findChild<QPushButton*>(u"btnTo"_s);
    place(namedLabel(lblToDesc, u"lblToDesc"_s, QString(), range), 3200, 615, 2000, 285);
    place(namedLabel(Label2, u"Label2"_s, QString(), range), 120, 990, 6380, 450);
    for (QLineEdit* e : {txtFrom, txtTo})
        e->setMaxLength(6);
    lblFromPerson->setBuddy(txtFrom);
    lblToPerson->setBuddy(txtTo);

    place(namedLabel(lblBranch, u"lblBranch"_s, u"Branch"_s, this), 240, 3165, 1100, 285);
    place(make(cboBranch, u"cboBranch"_s, this), 1380, 3120, 3300, 345);
    place(make(shapeBranch, u"shapeBranch"_s, this), 4800, 3120, 480, 345);
    shapeBranch->setAutoFillBackground(true);
    lblBranch->setBuddy(cboBranch);
    place(namedLabel(lblCustomerCategoryH, u"lblCustomerCategoryH"_s, u"Category"_s, this), 240, 3615, 1100, 285);
    place(make(cboCustomerCategory, u"cboCustomerCategory"_s, this), 1380, 3570, 3300, 345);
    lblCustomerCategoryH->setBuddy(cboCustomerCategory);

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 5520, 120, 1215, 375);
    place(btnCancel, 5520, 600, 1215, 375);
    // Checking a button from code emits no clicked signal, so this alone runs no handler. The
    // frames already match it, since FrameByMonth was hidden above.
    radOption[0]->setChecked(true);
    connect(radOption[0], &QRadioButton::clicked, this, [this] { radOption_Click(0); });
    connect(radOption[1], &QRadioButton::clicked, this, [this] { radOption_Click(1); });
    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnTo, &QPushButton::clicked, this, [this] { btnTo_Click(); });
    // activated is emitted when the user picks an entry, not on setCurrentIndex. Code that selects
    // a branch therefore has to call cboBranch_Click itself, as Form_Load does.
    connect(cboBranch, &QComboBox::activated, this, [this] { cboBranch_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(6860), px(4100));
}

// Puts the dialog in its starting state: captions, today's period, the lists, then the user's
// branch. It can be called again, since the lists are cleared before they are filled.
void frmReportRentalByDate::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // The word for a customer comes from the captions when there are any, and is reused in both
    // labels and in the hint.
    const QString customer = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    lblFromPerson->setText(u"From "_s + customer + u" :"_s);
    lblToPerson->setText(u"To "_s + customer + u" :"_s);
    Label2->setText(u"To "_s + customer + u" can be left blank when selecting single "_s + customer + u".\nEnter zzz in To "_s +
                    customer + u" to select all "_s + customer + u"s"_s);
    const QDate today = clock::today();
    // Set together, so neither is snapped to the other's old value.
    {
        const QSignalBlocker start(DTPickerStart), end(DTPickerEnd);
        DTPickerStart->setDate(today);
        // addMonths keeps to the last day of a shorter month, so 31 January gives 28 or 29
        // February.
        DTPickerEnd->setDate(today.addMonths(1));
    }
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    // The combo counts from 0 and QDate from 1, so March (3) is entry 2. btnAccept_Click adds the
    // 1 back.
    cboMonth->setCurrentIndex(today.month() - 1);
    txtYear->setValue(today.year());
    cboCustomerCategory->clear();
    cboCustomerCategory->addItems(RentalStatisticsCategoryEntries());
    cboCustomerCategory->setCurrentIndex(0);
    cboBranch->clear();
    cboBranch->addItems(RentalStatisticsBranchEntries());
    cboBranch->setCurrentIndex(-1);
    // With no user the id looked for is 0, which selects a branch only if the table holds that id.
    const std::int32_t mine = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const auto& branches = BranchTable();
    for (std::size_t i = 0; i < branches.size(); ++i)
        if (branches[i].Id == mine) {
            // The position in BranchTable is used as the position in the combo, so the branch
            // entries must follow the table's order. cboBranch_Click relies on the same match.
            cboBranch->setCurrentIndex(static_cast<int>(i));
            break;
        }
    // A user whose branch is not in the table reports on every branch.
    m_branchId = AllBranchesId;
    // Must come after the default id is set: it replaces that id when a branch was selected and
    // leaves it alone when the index is -1.
    cboBranch_Click();
    radOption[0]->setChecked(true);
    // Called by hand because setChecked emits no clicked signal; on a second load it also brings
    // the date frame back.
    radOption_Click(0);
}

void frmReportRentalByDate::radOption_Click(int index)
{
    frameSpecDates->setVisible(index == 0);
    FrameByMonth->setVisible(index == 1);
}

// Keeps the start from passing the end, unless the business type is 4. With the end at 10 March, a
// start of 12 March is set back to 10 March. The setDate call runs this handler once more, and it
// then finds the dates equal and stops.
void frmReportRentalByDate::DTPickerStart_Change()
{
    if (BusinessType() != 4 && DTPickerStart->date() > DTPickerEnd->date())
        DTPickerStart->setDate(DTPickerEnd->date());
}

// The counterpart for the end date, applied for every business type: with the start at 8 March, an
// end of 5 March becomes 8 March.
void frmReportRentalByDate::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// Runs the customer browser and writes the chosen code and name into the given controls. It
// returns false and leaves both untouched when no browser is installed or nothing was picked.
bool frmReportRentalByDate::pickCustomer(QLineEdit* code, QLabel* name)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return false;
    frmCustomersKestra browser(this);
    show(browser);
    // An empty Number is how a browser closed without a choice is told apart from one with a
    // customer.
    if (browser.Number.isEmpty())
        return false;
    code->setText(browser.Number.trimmed());
    controls::setCaption(name, EscapeAmpersand(browser.Description));
    return true;
}

void frmReportRentalByDate::btnFrom_Click() { pickCustomer(txtFrom, lblFromDesc); }

void frmReportRentalByDate::btnTo_Click() { pickCustomer(txtTo, lblToDesc); }

void frmReportRentalByDate::cboBranch_Click()
{
    const int i = cboBranch->currentIndex();
    // Covers both no selection (-1) and entries beyond the branch table, for which there is no id
    // or colour to read.
    if (i < 0 || static_cast<std::size_t>(i) >= BranchTable().size())
        return;
    // The id serves as report filter and as colour. For example 33023 is 0x80FF: red 255, green
    // 128, blue 0, an orange swatch.
    m_branchId = BranchTable()[static_cast<std::size_t>(i)].Id;
    QPalette p = shapeBranch->palette();
    // The id is the branch's colour, stored as Windows keeps colours (red in the low byte).
    p.setColor(QPalette::Window, QColor(m_branchId & 0xFF, (m_branchId >> 8) & 0xFF, (m_branchId >> 16) & 0xFF));
    shapeBranch->setPalette(p);
}

// Turns the controls into a choice and runs the report. The checks that can end the run early come
// before the cursor and the button are changed, so those returns have nothing to undo.
void frmReportRentalByDate::btnAccept_Click()
{
    RentalStatisticsChoice choice;
    if (radOption[0]->isChecked()) {
        choice.Start = DateTime::fromDate(DTPickerStart->date());
        choice.End = DateTime::fromDate(DTPickerEnd->date());
    } else {
        const int month = cboMonth->currentIndex() + 1;
        const int year = txtYear->value();
        choice.Start = DateTime::fromDate(QDate(year, month, 1));
        // The month runs from its first to its last day: entry 1 with the year 2024 gives 1 to 29
        // February.
        choice.End = DateTime::fromDate(QDate(year, month, DaysInMonthOf(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year))));
    }
    // An empty From code ends the run with no message.
    if (txtFrom->text().isEmpty())
        return;
    // A blank To means a single customer. The code is written into the box as well, so the user
    // sees the range that was used and it stays for the next run.
    if (txtTo->text().isEmpty())
        txtTo->setText(txtFrom->text());
    choice.Inclusive = Inclusive;
    choice.FromCode = txtFrom->text();
    choice.ToCode = txtTo->text();
    choice.BranchId = m_branchId;
    choice.BranchText = cboBranch->currentText();
    // No selection (-1) is passed on as entry 0, the one Form_Load selects.
    choice.CategoryIndex = cboCustomerCategory->currentIndex() < 0 ? 0 : cboCustomerCategory->currentIndex();
    choice.CategoryText = cboCustomerCategory->currentText();
    choice.ShowDetails = chkShowDetails->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Keeps a second click from starting another run. Each way out below must enable the button
    // again and restore the cursor once.
    btnAccept->setEnabled(false);
    try {
        // Works from the inside out: gather the figures, lay out the page, write it to a temporary
        // file, open that. The same choice goes to the first two steps, so the page describes the
        // selection that was counted.
        OpenDocument(WriteTempReport(WriteRentalStatisticsPage(BuildCustomerStatistics(choice), choice, clock::now())));
    } catch (const std::exception& e) {
        // An Error carries a number and a description; for any other exception the cast gives null
        // and the what() text is shown.
        const auto* error = dynamic_cast<const Error*>(&e);
        // Cursor and button are restored before the message, so the user doesn't face a wait
        // cursor while it is open.
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
}

void frmReportRentalByDate::btnCancel_Click() { reject(); }

} // namespace qb
