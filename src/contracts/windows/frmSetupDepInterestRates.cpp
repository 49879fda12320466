/*
 * Edits a list of interest rate periods held in m_periods and writes it back only on Accept. The
 * grid is a plain view of that vector, with row n showing element n - 1, and fillGrid redraws it
 * after a change. Clicking a row makes it the edit row and loads the percentage box and date
 * pickers, whose handlers write straight into the vector and move the neighbouring period's date
 * so that the two stay adjacent. m_editRow is 0 until a row is chosen, and m_placing marks the
 * times when the code itself is setting the pickers.
 */
#include "contracts/windows/frmSetupDepInterestRates.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString shortDate(const DateTime& d)
{
    return vbFormat(Variant(d), u"Short Date"_s);
}

} // namespace

frmSetupDepInterestRates::frmSetupDepInterestRates(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Deposit Interest Rates Setup"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    chkUseDepInterestRates = new QCheckBox(u"Use Deposit Interest Rates"_s, this);
    chkUseDepInterestRates->setObjectName(u"chkUseDepInterestRates"_s);
    frameDepositInterestRates = new QGroupBox(u"Deposit Interest Rates"_s, this);
    frameDepositInterestRates->setObjectName(u"frameDepositInterestRates"_s);
    pictureBackGround = new QWidget(frameDepositInterestRates);
    pictureBackGround->setObjectName(u"pictureBackGround"_s);
    auto* frameLayout = new QVBoxLayout(frameDepositInterestRates);
    frameLayout->addWidget(pictureBackGround);
    auto* areaLayout = new QVBoxLayout(pictureBackGround);
    flexInterestRates = new ctlFlexGrid(pictureBackGround);
    flexInterestRates->setObjectName(u"flexInterestRates"_s);
    auto* editors = new QHBoxLayout;
    cboPercentage = new QComboBox(pictureBackGround);
    cboPercentage->setObjectName(u"cboPercentage"_s);
    cboPercentage->setEditable(true);
    // Whole percentages from 1 to 99 are offered, but the box is editable, so other numbers such
    // as 2.5 can be typed and are checked by cboPercentage_Validate.
    for (int i = 1; i <= 99; ++i)
        cboPercentage->addItem(QString::number(i));
    dpStartDate = new QDateEdit(pictureBackGround);
    dpStartDate->setObjectName(u"dpStartDate"_s);
    dpEndDate = new QDateEdit(pictureBackGround);
    dpEndDate->setObjectName(u"dpEndDate"_s);
    for (QDateEdit* picker : {dpStartDate, dpEndDate}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(regional().shortDateFormat);
    }
    editors->addWidget(cboPercentage);
    editors->addWidget(dpStartDate);
    editors->addWidget(dpEndDate);
    areaLayout->addWidget(flexInterestRates);
    areaLayout->addLayout(editors);
    btnAdd = new QPushButton(u"Add"_s, this);
    btnAdd->setObjectName(u"btnAdd"_s);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addWidget(chkUseDepInterestRates);
    layout->addWidget(frameDepositInterestRates);
    layout->addLayout(buttons);

    flexInterestRates->setCols(4);
    flexInterestRates->setFixedRows(1);
    flexInterestRates->setFixedCols(0);
    const QStringList headers = {u"Id"_s, u"Percentage"_s, u"Start Date"_s, u"End Date"_s};
    const std::int16_t alignment[] = {1, 4, 7, 7};  // left, centre, right
    const std::int32_t widths[] = {500, 1200, 1800, 1800};
    // Only the heading row for now; fillGrid adds one row per period once they are loaded.
    flexInterestRates->setRows(1);
    for (int c = 0; c < 4; ++c) {
        flexInterestRates->setTextMatrix(0, c, headers[c]);
        flexInterestRates->setColAlignment(c, alignment[c]);
        flexInterestRates->setColWidth(c, widths[c]);
    }

    connect(chkUseDepInterestRates, &QCheckBox::clicked, this, &frmSetupDepInterestRates::chkUseDepInterestRates_Click);
    connect(flexInterestRates, &ctlFlexGrid::ItemClick, this, [this](std::int16_t row) { SelectRow(row); });
    // Qt has no cancellable validate event, so a refused value is handled by putting the focus
    // back in the box. The flag must start as false because the validator only ever sets it to
    // true.
    connect(cboPercentage->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        bool cancel = false;
        cboPercentage_Validate(cancel);
        if (cancel)
            cboPercentage->setFocus();
    });
    connect(dpStartDate, &QDateEdit::dateChanged, this, [this] { dpStartDate_Change(); });
    connect(dpEndDate, &QDateEdit::dateChanged, this, [this] { dpEndDate_Change(); });
    connect(btnAdd, &QPushButton::clicked, this, &frmSetupDepInterestRates::btnAdd_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmSetupDepInterestRates::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupDepInterestRates::btnCancel_Click);

    // A failed load is reported and the window still opens, with whatever was read before the
    // error. The lock date is read first because the limits of both pickers are worked out from
    // it.
    try {
        m_lockDate = DepositSettlementLockDate();
        m_periods = LoadInterestRatePeriods();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"frmSetupDepInterestRates.Form_Load"_s + u"\n"_s + QString::number(e.number()) +
                                 u" - "_s + e.description(),
                             ui::vbCritical, ui::applicationTitle());
    }
    // The editors belong to a chosen row, so they stay hidden until SelectRow places them.
    cboPercentage->hide();
    dpStartDate->hide();
    dpEndDate->hide();
    // The window starts with editing off. The handler is tied to clicked, which setChecked does
    // not emit, so the editing area and the Add button have to be disabled here by hand.
    chkUseDepInterestRates->setChecked(false);
    pictureBackGround->setEnabled(false);
    btnAdd->setEnabled(false);
    fillGrid();
    if (!m_periods.empty())
        flexInterestRates->setTopRow(static_cast<std::int32_t>(m_periods.size()));
    SetFirstSize(*this);
}

// Redraws the whole grid from m_periods, one row below the heading per period: 3 periods give 4
// rows. The last period is shown as "Indefinite" whatever end date it carries, and so is an
// earlier one without an end date.
void frmSetupDepInterestRates::fillGrid()
{
    flexInterestRates->setRows(static_cast<std::int32_t>(m_periods.size()) + 1);
    for (std::size_t i = 0; i < m_periods.size(); ++i) {
        const InterestRatePeriod& p = m_periods[i];
        const auto row = static_cast<std::int32_t>(i) + 1;
        const bool last = i + 1 == m_periods.size();
        flexInterestRates->setTextMatrix(row, 0, QString::number(p.Id));
        flexInterestRates->setTextMatrix(row, 1, p.Percentage);
        flexInterestRates->setTextMatrix(row, 2, shortDate(p.StartDate));
        flexInterestRates->setTextMatrix(row, 3,
                                         last || !p.EndDate ? u"Indefinite"_s : shortDate(*p.EndDate));
    }
}

void frmSetupDepInterestRates::chkUseDepInterestRates_Click()
{
    const bool on = chkUseDepInterestRates->isChecked();
    // Disabling the background widget disables the grid and editors inside it. The Add button has
    // another parent and needs its own call.
    pictureBackGround->setEnabled(on);
    btnAdd->setEnabled(on);
}

void frmSetupDepInterestRates::setLimits(QDateEdit& picker, const DateLimits& limits)
{
    picker.setDateRange(limits.earliest.date(), limits.latest.date());
}

void frmSetupDepInterestRates::SelectRow(std::int32_t row)
{
    // Clicks on the heading or below the last period are ignored and leave the previous edit row
    // in force.
    if (row < 1 || row > static_cast<std::int32_t>(m_periods.size()))
        return;
    m_editRow = static_cast<std::int16_t>(row);
    const std::size_t r = static_cast<std::size_t>(row - 1);
    const InterestRatePeriod& p = m_periods[r];
    // Setting a range or a date makes the pickers emit dateChanged. Without this flag the handlers
    // would treat the values being loaded as edits and write them into the periods.
    m_placing = true;
    cboPercentage->setEditText(p.Percentage);
    cboPercentage->show();
    // The range goes in before the date: a picker keeps its date within its range, so the limits
    // left from the previous row could otherwise clip the new date.
    setLimits(*dpStartDate, StartDateLimits(m_periods, r, m_lockDate));
    dpStartDate->setDate(p.StartDate.date());
    dpStartDate->show();
    // The last period runs on without an end, so it gets no end picker.
    const bool last = r + 1 == m_periods.size();
    if (!last) {
        setLimits(*dpEndDate, EndDateLimits(m_periods, r, m_lockDate));
        dpEndDate->setDate(p.EndDate->date());
        dpEndDate->show();
    } else {
        dpEndDate->hide();
    }
    m_placing = false;
}

void frmSetupDepInterestRates::cboPercentage_Validate(bool& cancel)
{
    if (m_editRow == 0)
        return;
    const QString text = cboPercentage->currentText().trimmed();
    bool ok = false;
    text.toDouble(&ok);
    if (!ok) {
        cancel = true;
        return;
    }
    m_periods[static_cast<std::size_t>(m_editRow - 1)].Percentage = text;
    fillGrid();
}

// Moves the start of the edit row's period and closes the one before it on the previous day: a new
// start of 10 March gives the earlier period an end of 9 March. The first period has no
// predecessor to adjust.
void frmSetupDepInterestRates::dpStartDate_Change()
{
    if (m_placing || m_editRow == 0)
        return;
    const std::size_t r = static_cast<std::size_t>(m_editRow - 1);
    const DateTime start = DateTime::fromDate(dpStartDate->date());
    m_periods[r].StartDate = start;
    if (r > 0)
        m_periods[r - 1].EndDate = start.addDays(-1);
    // The end limits are worked out from the periods, which have just changed, so they are
    // refreshed; m_placing keeps the new range from setting off dpEndDate_Change.
    if (r + 1 < m_periods.size()) {
        m_placing = true;
        setLimits(*dpEndDate, EndDateLimits(m_periods, r, m_lockDate));
        m_placing = false;
    }
    fillGrid();
}

// Mirror of dpStartDate_Change: the next period starts the day after the new end, so an end of 31
// March makes it start on 1 April. A last period has no follower, and the change is dropped.
void frmSetupDepInterestRates::dpEndDate_Change()
{
    if (m_placing || m_editRow == 0)
        return;
    const std::size_t r = static_cast<std::size_t>(m_editRow - 1);
    if (r + 1 >= m_periods.size())
        return;
    const DateTime end = DateTime::fromDate(dpEndDate->date());
    m_periods[r].EndDate = end;
    m_periods[r + 1].StartDate = end.addDays(1);
    m_placing = true;
    setLimits(*dpStartDate, StartDateLimits(m_periods, r, m_lockDate));
    m_placing = false;
    fillGrid();
}

void frmSetupDepInterestRates::btnAdd_Click()
{
    // The grid has to be refilled before the new last period is selected and scrolled to, since
    // its row does not exist until then.
    AddInterestRatePeriod(m_periods, clock::today(), m_lockDate);
    fillGrid();
    SelectRow(static_cast<std::int32_t>(m_periods.size()));
    flexInterestRates->setTopRow(static_cast<std::int32_t>(m_periods.size()));
}

void frmSetupDepInterestRates::btnAccept_Click()
{
    // The whole list is saved, not just the edited rows. If that fails, the error is shown and the
    // window stays open so that the user can try again or cancel.
    try {
        SaveInterestRatePeriods(m_periods);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"frmSetupDepInterestRates.btnAccept_Click"_s + u"\n"_s + QString::number(e.number()) +
                                 u" - "_s + e.description(),
                             ui::vbCritical, ui::applicationTitle());
        return;
    }
    accept();
}

void frmSetupDepInterestRates::btnCancel_Click()
{
    // Edits live only in m_periods, so closing without a save drops them.
    reject();
}

} // namespace qb
