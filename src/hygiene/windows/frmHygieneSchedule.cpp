/*
 * Shows service schedule lines as ten list views that together act as one table, and applies a new
 * schedule to the rows the user ticks. LoadScheduleLines reads the lines into m_lines, showRows
 * turns them into m_rows, and drawRows paints the lists from m_rows. Ticks in the first list exist
 * just in the control until readSelection copies them back, so that call has to come before the
 * rows are used or redrawn. The ticks in lvScheduleNew become a ScheduleNewRules, which serves
 * both the preview and the update. While code fills controls, m_filling keeps several change
 * handlers quiet.
 */
#include "hygiene/windows/frmHygieneSchedule.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Calendar.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmMDIMain.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "hygiene/ScheduleReport.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A reset of the globals also drops the modal hook of this window, so a hook set before the reset
// does not stay in force after it.
const globals::ResetRegistrar reset([] { modalHook<frmHygieneSchedule>() = nullptr; });

// Height of one row, used to turn pixel distances into whole rows when scrolling.
constexpr int RowPixels = 17;
constexpr int WeekdayWidth = 64;
constexpr std::int32_t Blue = 0xFF0000;  // blue-green-red

QDate qdate(const DateTime& d) { return d.date(); }
DateTime fromEdit(const QDateEdit* e) { return DateTime::fromDate(e->date()); }

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit box
    // would then press one of them.
    b->setAutoDefault(false);
    return b;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setMinimumDate(DateTime::epoch());
    return d;
}

} // namespace

// Builds the controls, lays them out and connects them. The default radio buttons are checked
// before their toggled signals are connected, so construction does not start a load while the
// branch and area are still unset; Form_Load does that work.
frmHygieneSchedule::frmHygieneSchedule(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneSchedule"_s);
    setWindowTitle(u"Hygiene Schedule"_s);

    cboBranches = new QComboBox(this);
    cboBranches->setObjectName(u"cboBranches"_s);
    cboAreas = new QComboBox(this);
    cboAreas->setObjectName(u"cboAreas"_s);
    dpSelectionDate = datePicker(this, "dpSelectionDate");
    dpNextServiceDate = datePicker(this, "dpNextServiceDate");

    auto* frameSelection = new QGroupBox(u"List Options"_s, this);
    frameSelection->setObjectName(u"frameSelection"_s);
    radItem = new QRadioButton(u"By Item"_s, frameSelection);
    radItem->setObjectName(u"radItem"_s);
    radSite = new QRadioButton(u"By Site"_s, frameSelection);
    radSite->setObjectName(u"radSite"_s);
    radSingleSite = new QRadioButton(u"Single Site"_s, frameSelection);
    radSingleSite->setObjectName(u"radSingleSite"_s);
    auto* selectionLayout = new QVBoxLayout(frameSelection);
    for (QRadioButton* r : {radItem, radSite, radSingleSite})
        selectionLayout->addWidget(r);
    radSite->setChecked(true);

    // A separate group box keeps these three buttons exclusive among themselves, independent of
    // the choice under List Options.
    auto* frameReSchedule = new QGroupBox(u"Schedule Options"_s, this);
    frameReSchedule->setObjectName(u"frameReSchedule"_s);
    radHideSchedule = new QRadioButton(u"Not Selected"_s, frameReSchedule);
    radHideSchedule->setObjectName(u"radHideSchedule"_s);
    radReSchedule = new QRadioButton(u"Re-Schedule"_s, frameReSchedule);
    radReSchedule->setObjectName(u"radReSchedule"_s);
    radUnScheduled = new QRadioButton(u"Un-Scheduled"_s, frameReSchedule);
    radUnScheduled->setObjectName(u"radUnScheduled"_s);
    auto* rescheduleLayout = new QVBoxLayout(frameReSchedule);
    for (QRadioButton* r : {radHideSchedule, radReSchedule, radUnScheduled})
        rescheduleLayout->addWidget(r);
    radHideSchedule->setChecked(true);

    txtSiteNumber = new QLineEdit(this);
    txtSiteNumber->setObjectName(u"txtSiteNumber"_s);
    btnBrowseSiteNumber = button(this, "btnBrowseSiteNumber", u"..."_s);
    lblSiteNumber = new QLabel(u"Site Number"_s, this);
    lblSiteNumber->setObjectName(u"lblSiteNumber"_s);

    lvScheduleNew = new ListView(this);
    lvScheduleNew->setObjectName(u"lvScheduleNew"_s);
    lvScheduleNew->setCheckBoxes(true);
    lblNextServiceDate = new QLabel(u"Next Service Date"_s, this);
    lblNextServiceDate->setObjectName(u"lblNextServiceDate"_s);
    btnDisplaySchedule = button(this, "btnDisplaySchedule", u"Display New <F8>"_s);
    btnApplySchedule = button(this, "btnApplySchedule", u"Apply New <F9>"_s);
    auto* btnSelectAll = button(this, "btnSelectAll", u"Select All <F2>"_s);
    auto* btnSelectNone = button(this, "btnSelectNone", u"Select None <F3>"_s);
    auto* btnPrintList = button(this, "btnPrintList", u"Print Schedule <F4>"_s);
    btnContract = button(this, "btnContract", u"Contract"_s);
    auto* btnClose = button(this, "btnClose", u"Close"_s);

    // The week over the weekday columns, the month over the key column.
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(0);
    for (int i = 0; i < 8; ++i) {
        lblDate.at(static_cast<std::size_t>(i)) = new QLabel(this);
        lblDate.at(static_cast<std::size_t>(i))->setObjectName(u"lblDate%1"_s.arg(i));
        QLabel* label = lblDate.at(static_cast<std::size_t>(i));
        // Column 0 holds the month and year at normal size. The seven day labels get a smaller
        // font and the width of the lists beneath, so that a date stands over its own column.
        if (i > 0) {
            QFont small = label->font();
            small.setPointSizeF(small.pointSizeF() * 0.75);
            label->setFont(small);
            label->setFixedWidth(WeekdayWidth);
        }
        lists->addWidget(label, 0, i, Qt::AlignLeft);
    }
    // List 0 holds the key columns, 1 to 7 the days from Sunday to Saturday, 8 the interval and 9
    // the row number. The last has no check boxes and carries the one visible scroll bar. The
    // widths come to 360 for list 0, 64 for a day, 66 for the interval (1000 / 15 in whole
    // numbers) and 60 for the number.
    for (int i = 0; i < 10; ++i) {
        auto* list = new ListView(this);
        list->setObjectName(u"lvSchedule%1"_s.arg(i));
        list->setCheckBoxes(i < 9);
        list->setVerticalScrollBarPolicy(i == 9 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The weekday lists as wide as the dates over them.
        list->setFixedWidth(i == 0 ? 5400 / 15 : (i <= 7 ? WeekdayWidth : (i == 8 ? 1000 / 15 : 600 / 15 + 20)));
        list->setMinimumHeight(220);
        lvSchedule.at(static_cast<std::size_t>(i)) = list;
        lists->addWidget(list, 1, i);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { btnContract_Click(); });
    }
    // The ten lists are one table: they scroll as one.
    for (ListView* from : lvSchedule)
        for (ListView* to : lvSchedule)
            if (from != to)
                connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                        &QScrollBar::setValue);

    auto* frameScroll = new QGroupBox(this);
    frameScroll->setObjectName(u"frameScroll"_s);
    auto* scrollLayout = new QGridLayout(frameScroll);
    const char* scrollCaptions[] = {"Item Scroll", "Page Scroll", "Max Scroll"};
    // Even indexes are Up buttons in the first row, odd ones Down in the second, and i / 2 picks
    // the column. Index 3, for example, is Down under Page Scroll. btnScroll_Click relies on this
    // numbering.
    for (int i = 0; i < 6; ++i) {
        auto* b = button(frameScroll, "btnScroll", i % 2 == 0 ? u"Up"_s : u"Down"_s);
        b->setObjectName(u"btnScroll%1"_s.arg(i));
        btnScroll.at(static_cast<std::size_t>(i)) = b;
        scrollLayout->addWidget(b, i % 2, i / 2);
        connect(b, &QPushButton::clicked, this, [this, i] { btnScroll_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        scrollLayout->addWidget(new QLabel(QString::fromLatin1(scrollCaptions[i]), frameScroll), 2, i);

    auto* top = new QHBoxLayout;
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(u"Branch"_s, this), 0, 0);
    boxes->addWidget(cboBranches, 0, 1);
    boxes->addWidget(new QLabel(u"Select Area"_s, this), 1, 0);
    boxes->addWidget(cboAreas, 1, 1);
    boxes->addWidget(new QLabel(u"Select date"_s, this), 2, 0);
    boxes->addWidget(dpSelectionDate, 2, 1);
    boxes->addWidget(lblSiteNumber, 3, 0);
    auto* site = new QHBoxLayout;
    site->addWidget(txtSiteNumber);
    site->addWidget(btnBrowseSiteNumber);
    boxes->addLayout(site, 3, 1);
    boxes->setRowStretch(4, 1);
    top->addLayout(boxes);
    top->addWidget(frameSelection, 0, Qt::AlignTop);
    top->addWidget(frameReSchedule, 0, Qt::AlignTop);
    top->addStretch();

    auto* side = new QVBoxLayout;
    side->addWidget(lvScheduleNew, 1);
    side->addWidget(lblNextServiceDate);
    side->addWidget(dpNextServiceDate);
    side->addWidget(btnDisplaySchedule);
    side->addWidget(btnApplySchedule);
    lvScheduleNew->setFixedWidth(2400 / 15 + 12);
    lvScheduleNew->setMinimumHeight(236);
    lvScheduleNew->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The new schedule beside the options, so that the lists keep the window's width.
    top->insertLayout(top->count() - 1, side);

    auto* middle = new QHBoxLayout;
    middle->addLayout(lists);
    middle->addStretch();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSelectAll, btnSelectNone, btnPrintList, btnContract})
        buttons->addWidget(b, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(frameScroll);
    buttons->addWidget(btnClose, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // Starting a running QTimer restarts its countdown, so several redraws in quick succession
    // lead to one reading, 50 ms after the last. The delay also gives the event loop time to lay
    // out the lists before their page size is read.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { ReadScrollInfo(); });

    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAll_Click(); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { btnSelectNone_Click(); });
    connect(btnPrintList, &QPushButton::clicked, this, [this] { btnPrintList_Click(); });
    connect(btnDisplaySchedule, &QPushButton::clicked, this, [this] { btnDisplaySchedule_Click(); });
    connect(btnApplySchedule, &QPushButton::clicked, this, [this] { btnApplySchedule_Click(); });
    connect(btnContract, &QPushButton::clicked, this, [this] { btnContract_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { hide(); });
    connect(btnBrowseSiteNumber, &QPushButton::clicked, this, [this] { btnBrowseSiteNumber_Click(); });
    // A change of choice toggles two buttons, one off and one on. Reacting just to the one
    // switched on runs the handler once per change; the schedule options below work the same way.
    for (QRadioButton* r : {radItem, radSite, radSingleSite})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ListOptionChosen();
        });
    for (QRadioButton* r : {radHideSchedule, radReSchedule, radUnScheduled})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ScheduleOptionChosen();
        });
    // Filling the combo box changes its index as well, so a load starts only once the window is
    // visible and no fill is under way.
    connect(cboAreas, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible() && !m_filling)
            LoadScheduleLines();
    });
    connect(dpSelectionDate, &QDateEdit::dateChanged, this, [this] {
        if (m_filling)
            return;
        ShowWeekDates();
        LoadScheduleLines();
    });
    // Ticks set by code can raise this signal too. Without the m_filling test, the setChecked
    // calls in ScheduleNewTicked could lead back into it.
    connect(lvScheduleNew, &ListView::ItemCheck, this, [this](ListItem* item) {
        if (!m_filling && item)
            ScheduleNewTicked(item->Index());
    });
}

// Prepares the window before it is shown. The branch, date and area are set with m_filling raised,
// so their handlers don't load half-chosen settings; a single load follows when everything is in
// place.
void frmHygieneSchedule::Form_Load()
{
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    m_filling = true;
    FillBranchList();
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const auto& branches = BranchTable();
    // FillBranchList adds its entries in the order of BranchTable, so an index in the table is
    // also the index in the combo box. If no branch matches the user's, the box stays blank and
    // m_branchId keeps its value.
    for (std::size_t i = 0; i < branches.size(); ++i)
        if (branches[i].Id == userBranch) {
            cboBranches->setCurrentIndex(static_cast<int>(i));
            m_branchId = branches[i].Id;
            break;
        }
    dpSelectionDate->setDate(qdate(LatestContractIncrementDate()));
    ShowSiteNumberControls(false);
    ShowNewScheduleControls(false);
    radUnScheduled->setEnabled(false);
    ShowWeekDates();
    FillAreaList();
    m_filling = false;
    // The lines come first because the new schedule list takes its starting ticks from the last
    // row loaded.
    LoadScheduleLines();
    FillScheduleNewList();
    // The box merely shows the branch from here on; loading and rescheduling go by m_branchId,
    // which was set above.
    cboBranches->setEnabled(false);
}

// Takes the first size with the new schedule controls showing, then puts them back as they were,
// so that choosing Re-Schedule later finds room for them. The state is read with isHidden because
// isVisible would be false for any child while the window itself is not yet on screen.
void frmHygieneSchedule::SizeWithRoomForNewSchedule()
{
    const bool shown = !lvScheduleNew->isHidden();
    ShowNewScheduleControls(true);
    SetFirstSize(*this);
    ShowNewScheduleControls(shown);
}

void frmHygieneSchedule::FillBranchList()
{
    cboBranches->clear();
    for (const BranchEntry& b : BranchTable())
        cboBranches->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    // QComboBox selects the first entry added to an empty box, so the selection is taken off again
    // until Form_Load finds the user's branch.
    cboBranches->setCurrentIndex(-1);
}

// Entries read as code, dash, description: code N1 with description North gives "N1 - North". The
// whole text goes into the filter and the printed report, so changing its form affects both. The
// entry for all areas comes first and is preselected.
void frmHygieneSchedule::FillAreaList()
{
    cboAreas->clear();
    cboAreas->addItem(u"XX - All Areas"_s);
    const auto rs = OpenCompanyRecordset(u"SELECT Code, Description FROM Areas ORDER BY Description"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        cboAreas->addItem(rs->value(u"Code"_s).toString() + u" - "_s + rs->value(u"Description"_s).toString());
    cboAreas->setCurrentIndex(0);
}

void frmHygieneSchedule::ShowSiteNumberControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtSiteNumber, btnBrowseSiteNumber, lblSiteNumber})
        w->setVisible(visible);
}

void frmHygieneSchedule::ShowNewScheduleControls(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lvScheduleNew, dpNextServiceDate, lblNextServiceDate,
                                                      btnDisplaySchedule, btnApplySchedule})
        w->setVisible(visible);
}

// Reads the lines for the present choices and draws them. If the load itself throws, the error is
// reported and m_lines stays empty, while m_rows and the lists keep what they had because showRows
// is not reached.
void frmHygieneSchedule::LoadScheduleLines()
{
    ScheduleLineFilter filter;
    // By Site is the fallback when neither of the other two buttons is checked.
    filter.option = radItem->isChecked()       ? ScheduleListOption::ByItem
                    : radSingleSite->isChecked() ? ScheduleListOption::SingleSite
                                                 : ScheduleListOption::BySite;
    filter.branchId = m_branchId;
    filter.areaText = cboAreas->currentText();
    filter.siteNumber = txtSiteNumber->text();
    m_lines.clear();
    try {
        // The qualifier is needed: the member function of the same name hides the free function.
        m_lines = qb::LoadScheduleLines(filter);
        showRows(filter.option == ScheduleListOption::BySite);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    // Filled just when empty, so that ticks the user has already made for the new schedule survive
    // a reload.
    if (lvScheduleNew->ListItemCount() == 0)
        FillScheduleNewList();
}

// Builds fresh rows from the lines already in memory, without reading the database. Any preview in
// the old m_rows is dropped. The timer then takes new scroll figures, since the number of rows may
// have changed.
void frmHygieneSchedule::showRows(bool bySite)
{
    m_rows = BuildScheduleRows(m_lines, bySite);
    drawRows();
    Timer1->start();
}

// Clears and repaints the ten lists from m_rows. Every row adds one item to each list, which keeps
// an index pointing at the same row across the table. Ticks not yet copied by readSelection are
// lost here.
void frmHygieneSchedule::drawRows()
{
    const bool bySite = radSite->isChecked();
    const QStringList weekdays{u"Su"_s, u"Mo"_s, u"Tu"_s, u"We"_s, u"Th"_s, u"Fr"_s, u"Sa"_s};
    for (int i = 0; i < 10; ++i) {
        ListView* list = lvSchedule.at(static_cast<std::size_t>(i));
        // Headers are numbered from 1, so removing the one at the count takes the last each time
        // until none is left.
        while (list->ColumnHeaderCount() > 0)
            list->RemoveColumnHeader(list->ColumnHeaderCount());
        if (i == 0) {
            list->AddColumnHeader(bySite ? u"Site"_s : u"Item"_s, 1300);
            list->AddColumnHeader(u"Description"_s, 1900);
            list->AddColumnHeader(u"Next Service"_s, 1100);
            list->AddColumnHeader(bySite ? u"CoNo"_s : u"CoNo "_s, 700);
        } else if (i <= 7) {
            list->AddColumnHeader(weekdays.at(i - 1), 600);
        } else {
            list->AddColumnHeader(i == 8 ? u"Interval"_s : u"No"_s, i == 8 ? 800 : 600);
        }
        list->ClearListItems();
    }
    for (const ScheduleRow& row : m_rows) {
        ListItem* key = lvSchedule[0]->AddListItem(row.key);
        key->setSubItems(1, row.description);
        key->setSubItems(2, row.nextService);
        key->setSubItems(3, row.contract);
        key->setChecked(row.selected);
        // Day cells have no text, just a check box. Day 0 is Sunday and goes to list 1, because
        // list 0 holds the keys.
        for (std::size_t d = 0; d < 7; ++d)
            lvSchedule.at(d + 1)->AddListItem(QString())->setChecked(row.weekdays.at(d));
        lvSchedule[8]->AddListItem(row.interval)->setChecked(row.intervalTicked);
        lvSchedule[9]->AddListItem(QString::number(row.number));
    }
}

// Copies the ticks of the first list into m_rows. Rows count from 0 and list items from 1, so row
// 0 belongs to item 1. Ticks in the day and interval lists are not read back.
void frmHygieneSchedule::readSelection()
{
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (ListItem* item = lvSchedule[0]->ListItems(static_cast<int>(r) + 1))
            m_rows[r].selected = item->Checked();
}

// Changes the ticks in the control alone; m_rows learns of them at the next readSelection.
void frmHygieneSchedule::tickAll(bool ticked)
{
    for (int r = 1; r <= lvSchedule[0]->ListItemCount(); ++r)
        lvSchedule[0]->ListItems(r)->setChecked(ticked);
}

// Turns the ticks of lvScheduleNew into rules, with rows numbered from 1 on both sides. The double
// bound copes with a list that has no items, as when no lines were loaded; the rules then keep
// their initial state.
ScheduleNewRules frmHygieneSchedule::newRules() const
{
    ScheduleNewRules rules;
    for (int r = 1; r <= lvScheduleNew->ListItemCount() && r <= ScheduleNewRules::Rows; ++r)
        rules.setTicked(r, lvScheduleNew->ListItems(r)->Checked());
    return rules;
}

// Previews the new schedule in the table. The selection is read first because both the calculation
// and the redraw take it from m_rows.
void frmHygieneSchedule::ShowNewSchedule()
{
    readSelection();
    qb::ShowNewSchedule(m_rows, newRules(), fromEdit(dpNextServiceDate));
    drawRows();
}

// Day j of the week goes to label j + 1, as label 0 carries the month and year. The week starts on
// Sunday, matching the order of the day lists.
void frmHygieneSchedule::ShowWeekDates()
{
    const DateTime selection = fromEdit(dpSelectionDate);
    lblDate[0]->setText(MonthYearText(selection));
    const auto days = WeekDates(selection);
    for (std::size_t j = 0; j < days.size(); ++j) {
        lblDate.at(j + 1)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblDate.at(j + 1)->setText(Variant(days.at(j)).toString() + u" "_s);
    }
}

// Rebuilds the new schedule list, ticked like the last row in m_rows. With no rows it gets headers
// but no items, and the next service date is left alone. It ends with m_filling false whatever it
// was before, so calling it in the middle of another fill would let the handlers run too early.
void frmHygieneSchedule::FillScheduleNewList()
{
    m_filling = true;
    while (lvScheduleNew->ColumnHeaderCount() > 0)
        lvScheduleNew->RemoveColumnHeader(lvScheduleNew->ColumnHeaderCount());
    lvScheduleNew->AddColumnHeader(u"New"_s, 800);
    lvScheduleNew->AddColumnHeader(u"Schedule New"_s, 1300);
    lvScheduleNew->ClearListItems();
    if (!m_rows.empty()) {
        const auto& flags = m_rows.back().flags;
        const QStringList& names = ServiceSchedule::RowNames();
        for (int i = 1; i <= ScheduleNewRules::Rows; ++i) {
            ListItem* item = lvScheduleNew->AddListItem(QString::number(i));
            item->setSubItems(1, names.at(i - 1));
            item->setChecked(flags.at(static_cast<std::size_t>(i - 1)));
            // Rows from ServiceSchedule::Day onward are set off in colour from those before it.
            if (i >= ServiceSchedule::Day)
                HighlightScheduleNewRow(*item);
        }
        // Has to follow the loop, because newRules reads the ticks just set.
        dpNextServiceDate->setDate(qdate(newRules().CalcNextServiceDate(fromEdit(dpSelectionDate))));
    }
    m_filling = false;
}

// Lets the rules settle what a tick by the user means for the other rows, then writes the outcome
// back to the list. The next service date is worked out again from the result, which replaces a
// date the user had entered by hand.
void frmHygieneSchedule::ScheduleNewTicked(int row)
{
    ScheduleNewRules rules = newRules();
    rules.UserTicked(row);
    m_filling = true;
    for (int r = 1; r <= lvScheduleNew->ListItemCount(); ++r)
        lvScheduleNew->ListItems(r)->setChecked(rules.Ticked(r));
    m_filling = false;
    dpNextServiceDate->setDate(qdate(rules.CalcNextServiceDate(fromEdit(dpSelectionDate))));
}

// Shows the message itself when the rules reject the ticks, so callers simply return on false.
bool frmHygieneSchedule::ScheduleOptionsValid()
{
    if (newRules().ScheduleOptionsValid())
        return true;
    ui::prompts().msgBox(u"Schedule options must be selected."_s, ui::vbExclamation, u"Quellbay"_s);
    return false;
}

void frmHygieneSchedule::btnDisplaySchedule_Click()
{
    if (ScheduleOptionsValid())
        ShowNewSchedule();
}

void frmHygieneSchedule::reportRunError(const std::exception& e) { codedialog::reportError(e); }

// Checks the options, asks for confirmation, then updates the ticked rows. F9 leads here even
// while the button is hidden, so the update also depends on Re-Schedule being chosen. After a yes,
// the lines are loaded again whether or not the update succeeded.
void frmHygieneSchedule::btnApplySchedule_Click()
{
    if (!ScheduleOptionsValid())
        return;
    if (ui::prompts().msgBox(u"Would you like to continue updating selected Sites with new Schedule settings ? "_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    if (radReSchedule->isChecked()) {
        readSelection();
        QStringList keys;
        for (const ScheduleRow& row : m_rows)
            if (row.selected)
                keys << row.key;
        const ScheduleNewRules rules = newRules();
        // Carries two dates: the one in the picker, which the user may have changed, and the one
        // the rules calculate from the selection date.
        const ScheduleApplication application{rules.BuildScheduleText(), fromEdit(dpNextServiceDate),
                                              rules.CalcNextServiceDate(fromEdit(dpSelectionDate)),
                                              radSite->isChecked() ? RescheduleKind::BySite : RescheduleKind::ByItem};
        // Emptied first, so that a run that throws does not leave the failures of an earlier run
        // behind.
        ClearRescheduleFailures(m_failures);
        try {
            // By Site passes site keys together with the branch; By Item and Single Site pass item
            // keys without it.
            m_failures = radSite->isChecked() ? RescheduleBySite(keys, m_branchId, application)
                                              : RescheduleByItem(keys, application);
            if (!m_failures.empty())
                WriteRescheduleFailureList(m_failures);
        } catch (const std::exception& e) {
            reportRunError(e);
        }
    }
    LoadScheduleLines();
    // Comes after the reload because the toggle runs ScheduleOptionChosen, which redraws from
    // m_lines and hides the new schedule controls.
    radHideSchedule->setChecked(true);
}

// Prints the rows as they stand in m_rows, a preview not yet applied included, with the current
// ticks copied in first.
void frmHygieneSchedule::btnPrintList_Click()
{
    readSelection();
    ScheduleReportInput in;
    in.areaText = cboAreas->currentText();
    in.branchText = cboBranches->currentText();
    const auto days = WeekDates(fromEdit(dpSelectionDate));
    in.sunday = days.front();
    in.saturday = days.back();
    in.bySite = radSite->isChecked();
    in.singleSite = radSingleSite->isChecked();
    in.siteNumber = txtSiteNumber->text();
    in.rows = m_rows;
    try {
        const ScheduleReportResult result = WriteScheduleReport(in);
        if (!result.noRowsMessage.isEmpty())
            ui::prompts().msgBox(result.noRowsMessage, ui::vbInformation, u"No Items found"_s);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

// A double click in any of the ten lists arrives here, but the row is taken from the selection in
// the first list. Its sub-item 3 is the CoNo column; text that is not a number turns into 0.
// Nothing happens without a selected row or a registered ContractDetails function.
void frmHygieneSchedule::btnContract_Click()
{
    ListItem* selected = lvSchedule[0]->SelectedItem();
    if (lvSchedule[0]->ListItemCount() == 0 || !selected || !chartWindows().ContractDetails)
        return;
    chartWindows().ContractDetails(selected->SubItems(3).trimmed().toInt());
}

// Picks a site in two steps: a customer in the browser, then one of that customer's sites. Leaving
// the browser without a customer, or choosing an inactive one, ends it with the list unchanged.
void frmHygieneSchedule::btnBrowseSiteNumber_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = true;
    browser.DisplayActive = true;
    show(browser);
    if (browser.Number.isEmpty())
        return;
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    {
        // The inner block destroys the site window before the lines are loaded.
        frmSetupCustDelivAddress sites(this);
        sites.ClientCode = browser.Number.trimmed();
        sites.AllowEdit = true;
        try {
            sites.Form_Load();
            showModal(sites);
        } catch (const std::exception& e) {
            codedialog::reportError(e);
        }
        // Closing the window without a site keeps the number already in the box, and the lines are
        // still reloaded.
        if (!sites.SiteID.isEmpty())
            txtSiteNumber->setText(sites.SiteID);
    }
    LoadScheduleLines();
    // The reload has replaced the rows, so a new schedule on display has to be worked out again.
    if (radReSchedule->isChecked())
        btnDisplaySchedule_Click();
}

// Single Site just reveals the site number controls and loads nothing yet;
// btnBrowseSiteNumber_Click does that once a site is picked. The other two choices load at once
// and repeat the preview if Re-Schedule is on.
void frmHygieneSchedule::ListOptionChosen()
{
    if (m_filling)
        return;
    if (radSingleSite->isChecked()) {
        ShowSiteNumberControls(true);
        return;
    }
    ShowSiteNumberControls(false);
    LoadScheduleLines();
    txtSiteNumber->clear();
    if (radReSchedule->isChecked())
        btnDisplaySchedule_Click();
}

// Re-Schedule shows the new schedule controls, with ticks taken afresh from the last row. The
// other choices hide them and rebuild the rows from m_lines, which removes a preview without
// another load.
void frmHygieneSchedule::ScheduleOptionChosen()
{
    if (radReSchedule->isChecked()) {
        ShowNewScheduleControls(true);
        FillScheduleNewList();
        return;
    }
    ShowNewScheduleControls(false);
    showRows(radSite->isChecked());
}

// Takes the figures from the last list, whose scroll bar the user sees. ScrollMaxPosition is the
// index of the last row counted from 0: 40 rows give 39, and an empty list gives -1.
void frmHygieneSchedule::ReadScrollInfo()
{
    // Qt's bar on a list scrolled by rows counts rows: its largest value plus a page is the
    // number of rows.
    const QScrollBar* bar = lvSchedule[9]->verticalScrollBar();
    ScrollPageRows = bar->pageStep();
    ScrollMaxPosition = lvSchedule[9]->ListItemCount() - 1;
}

// The first column and the sub-item have separate colours, so both must be set.
void frmHygieneSchedule::HighlightScheduleNewRow(ListItem& row)
{
    row.setForeColor(Blue);
    row.setSubItemForeColor(1, Blue);
}

void frmHygieneSchedule::ScrollScheduleList(ListView& list, int pixels)
{
    // The list scrolls by whole rows, the nearest to the pixels given.
    const int rows = (pixels + (pixels < 0 ? -RowPixels / 2 : RowPixels / 2)) / RowPixels;
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() + rows);
}

// Rows count from 1 here, as in ListItems. A list that yields no item for the row is skipped.
void frmHygieneSchedule::bringIntoView(int row)
{
    for (ListView* list : lvSchedule)
        if (ListItem* item = list->ListItems(row))
            item->EnsureVisible();
}

void frmHygieneSchedule::btnScroll_Click(int index)
{
    if (lvSchedule[9]->ListItemCount() == 0)
        return;
    const int first = lvSchedule[9]->verticalScrollBar()->value();
    const auto scrollAll = [this](int pixels) {
        for (ListView* list : lvSchedule)
            ScrollScheduleList(*list, pixels);
    };
    switch (index) {
    case 0:
        scrollAll(-25);
        break;
    case 1:
        if (first + 25 > ScrollMaxPosition + 1)
            return;
        scrollAll(25);
        break;
    case 2:
        scrollAll(-RowPixels * ScrollPageRows);
        break;
    case 3:
        // Aims at a row about one page below the visible ones, or at the last row if that would
        // overshoot. With 40 rows and a page of 10, a top index of 0 gives row 19, while 25 gives
        // 45, which is past 40, so row 40 is used.
        bringIntoView(first + 2 * ScrollPageRows > ScrollMaxPosition + 1 ? ScrollMaxPosition + 1
                                                                         : first + 2 * ScrollPageRows - 1);
        break;
    case 4:
        bringIntoView(1);
        break;
    case 5:
        // Adding 1 turns the index counted from 0 into the row number bringIntoView expects.
        bringIntoView(ScrollMaxPosition + 1);
        break;
    default:
        break;
    }
}

// Runs the handlers for the keys named in the button captions, whether or not those buttons are
// showing. Other keys go on to QDialog, which among other things closes the window on Escape.
void frmHygieneSchedule::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        btnSelectAll_Click();
        return;
    case Qt::Key_F3:
        btnSelectNone_Click();
        return;
    case Qt::Key_F4:
        btnPrintList_Click();
        return;
    case Qt::Key_F8:
        btnDisplaySchedule_Click();
        return;
    case Qt::Key_F9:
        btnApplySchedule_Click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmHygieneSchedule::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes on losing activation as well, hence the second test. On return to the window
    // the scroll figures are read again, as the page size may have changed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Timer1->start();
        if (frmMDIMain* main = MainWindow())
            setWindowIcon(main->windowIcon());
    }
}

// Loads before sizing, because SizeWithRoomForNewSchedule restores the hidden state that Form_Load
// sets. If loading throws a std::exception, the error is reported and the window is not shown.
void ShowHygieneSchedule(QWidget* parent)
{
    frmHygieneSchedule window(parent);
    try {
        window.Form_Load();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    window.SizeWithRoomForNewSchedule();
    showModal(window);
}

} // namespace qb
