/*
 * Runs the month-end billing dialog: four tabs list booking lines, and each tab has a button that
 * processes them. The period boxes are copied into the shared m_state, which the load functions
 * fill with lines and the runs then work on. A change of period or branch reloads only the visible
 * tab and leaves the others until they are chosen. Form_Load has to be called before the window is
 * shown, as it sets the period and loads the first list. A run works under the month-end lock,
 * which is given back on whatever way the run leaves.
 */
#include "contracts/windows/frmMonthEnd/frmMonthEnd.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "contracts/MonthEnd/MonthEndFailures.h"
#include "contracts/MonthEnd/MonthEndLists.h"
#include "contracts/MonthEnd/MonthEndPreImport.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/SignIn.h"
#include "contracts/MonthEnd/MonthEndRunChecks.h"
// Pre-increment list and the all-readings report of the daily-duration run.
#include "contracts/MonthEnd/MonthEndHourReadingsReport.h"
#include "contracts/MonthEnd/MonthEndPreIncrementList.h"
// Red suspended rows of the lists.
#include "contracts/windows/frmMonthEnd/MonthEndRowColours.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmMonthEndDialog.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/MonthEndLock.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/frmWaiting.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/clsBankExport.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/VbColour.h"
#include "platform/system/Globals.h"
#include "platform/types/Currency.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The hooks of this window and of the two dialogs its runs open are emptied together, so that a
// reset leaves none of the three set.
const globals::ResetRegistrar reset([] {
    modalHook<frmMonthEnd>() = nullptr;
    modalHook<frmMonthEndDialog>() = nullptr;
    modalHook<frmWaiting>() = nullptr;
});

// The month-end lock a run took, given back on every road out of the run.
struct HeldRunLock {
    // False means there is nothing to release. It turns true only when frmWaiting reports that it
    // holds the lock, so an abandoned wait does not release a lock that this run never had.
    bool held = false;
    HeldRunLock() = default;
    // A copy would release the same lock a second time, so the holder cannot be copied;
    // askRunOptions gets a reference to the flag instead.
    HeldRunLock(const HeldRunLock&) = delete;
    HeldRunLock& operator=(const HeldRunLock&) = delete;
    ~HeldRunLock()
    {
        if (!held)
            return;
        // A destructor is noexcept by default, so an Error leaving it would end the program. A
        // failed release is shown to the user here instead.
        try {
            ReleaseMonthEndLock(*CompanyConnection());
        } catch (const Error& e) {
            ShowErrorMessage(e);
        }
    }
};

// The up-down control beside a number box: each step is a change of the box's text.
class UpDown : public QWidget {
public:
    // The range includes both ends, and low must not exceed high because std::clamp requires that.
    // The buddy is pointed to and not owned, so it has to live as long as the arrows; here both
    // are children of the same dialog.
    UpDown(TextBox* buddy, int low, int high, QWidget* parent) : QWidget(parent), m_buddy(buddy), m_low(low), m_high(high)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* b = new QToolButton(this);
            b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            b->setFixedSize(16, 11);
            // Auto-repeat emits clicked again while the arrow is held down, so each repeat is one
            // more step and can cause one more reload through the box's textChanged.
            b->setAutoRepeat(true);
            connect(b, &QToolButton::clicked, this, [this, up] { step(up ? 1 : -1); });
            column->addWidget(b);
        }
    }
    // Only the limits move. The text in the box stays as it is, even when it now lies outside
    // them, until the next step clamps it.
    void setRange(int low, int high)
    {
        m_low = low;
        m_high = high;
    }
    void step(int by)
    {
        bool ok = false;
        const int v = m_buddy->text().trimmed().toInt(&ok);
        // Text that is not a number steps to the low limit. With a range of 1 to 30, 45 stepped
        // down gives 44 and is clamped to 30, while 30 stepped up stays 30 and leaves the text
        // alone, so no change signal and no reload follow.
        const int next = std::clamp(ok ? v + by : m_low, m_low, m_high);
        if (!ok || next != v)
            m_buddy->setText(QString::number(next));
    }

private:
    TextBox* m_buddy;
    int m_low;
    int m_high;
};

// Without a captions object a plain English word stands in, so the headings can be built in either
// case.
QString customerCaption() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }
QString itemCaption() { return Captions() ? Captions()->ItemCaption() : u"Item"_s; }

QString number(std::int32_t v) { return QString::number(v); }

// Widths that show every heading and value, the hidden columns left hidden.
void sizeColumns(ListView* list)
{
    for (int c = 0; c < list->columnCount(); ++c) {
        // A width of 0 marks a column that was added as hidden; fitting it to its contents would
        // bring it into view.
        if (list->columnWidth(c) == 0)
            continue;
        list->resizeColumnToContents(c);
        // The heading's text width plus 24 pixels is the least width, so a column of short values
        // still shows its whole title.
        const int heading = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(c)) + 24;
        list->setColumnWidth(c, std::max(list->columnWidth(c), heading));
    }
}

// The rows do not fit the list's height, so that a vertical scroll bar shows.
bool overflows(ListView* list)
{
    const int rows = list->ListItemCount();
    // An empty list has no first row to measure, so it counts as fitting.
    if (rows == 0)
        return false;
    // The rows are taken to be as high as the first, and the list's whole height counts, heading
    // included. At 200 pixels with 20 for a row, ten rows leave 0 and fit, while eleven leave -20
    // and overflow.
    return list->height() - list->visualItemRect(list->ListItems(1)).height() * rows < 0;
}

// Widths in twips by column number (1 the row text), never narrower than the heading; the columns
// not named keep theirs.
void setWidths(ListView* list, std::initializer_list<std::pair<int, int>> widths)
{
    // Column numbers start at 1 while the header's sections start at 0, hence the minus one.
    // Callers leave hidden columns out of the pairs, because the least width taken from the
    // heading would make a column of width 0 visible.
    for (const auto& [column, twips] : widths) {
        const int heading = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(column - 1)) + 24;
        list->setColumnWidth(column - 1, std::max(px(twips), heading));
    }
}

ListView* makeList(QWidget* parent, const char* name)
{
    auto* list = Named(new ListView(parent), name);
    list->setCheckBoxes(true);
    list->setGridLines(true);
    // The header sends sectionClicked only when its sections are clickable, and the sorting of the
    // fixed and monthly lists hangs on that signal.
    list->header()->setSectionsClickable(true);
    return list;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = Named(new QPushButton(caption, parent), name);
    // Push buttons in a QDialog are auto-default, so Enter in the day or year box could press one
    // of them. With this off, Enter in a box does not start a run.
    b->setAutoDefault(false);
    return b;
}

// The row text is the booking number, and the first row carrying it gives the answer. A booking
// that is not in the list gives false, the same as an unticked one.
bool rowChecked(const ListView* list, std::int32_t bookingNumber)
{
    for (int i = 1; i <= list->ListItemCount(); ++i) {
        const ListItem* row = list->ListItems(i);
        if (row->Text().toInt() == bookingNumber)
            return row->Checked();
    }
    return false;
}

} // namespace

// Builds the widgets and their connections but fills no list; that waits for Form_Load. buildTabs
// has to run before the layouts and connections further down, since it creates the frames, lists
// and buttons they use.
frmMonthEnd::frmMonthEnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMonthEnd"_s);
    setWindowTitle(u"Recurring Billing"_s);
    setModal(true);

    lblBranch = Named(new QLabel(u"Branch"_s, this), "lblBranch");
    cboBranches = Named(new QComboBox(this), "cboBranches");
    cboBranches->setMinimumWidth(220);
    shapeBranch = Named(new QFrame(this), "shapeBranch");
    shapeBranch->setFixedSize(22, 22);
    shapeBranch->setFrameShape(QFrame::Box);
    shapeBranch->setAutoFillBackground(true);
    lblCurrentDayH = Named(new QLabel(u"Day"_s, this), "lblCurrentDayH");
    txtCurrentDay = Named(new TextBox(this), "txtCurrentDay");
    txtCurrentDay->setFixedWidth(40);
    // 1 to 31 is only the starting range; LoadFixedContractList sets the top to the length of the
    // chosen month. The limits bind the arrows and not what is typed.
    UpDown2 = Named(new UpDown(txtCurrentDay, 1, 31, this), "UpDown2");
    lblCurrentMonthH = Named(new QLabel(u"Month"_s, this), "lblCurrentMonthH");
    cboCurrentMonth = Named(new QComboBox(this), "cboCurrentMonth");
    // The positions run from 0 for January to 11 for December, and syncState passes the position
    // on as the month. The names are English whatever the system's language is.
    for (int m = 1; m <= 12; ++m)
        cboCurrentMonth->addItem(QLocale(QLocale::English).standaloneMonthName(m));
    lblCurrentYearH = Named(new QLabel(u"Year"_s, this), "lblCurrentYearH");
    txtCurrentYear = Named(new TextBox(this), "txtCurrentYear");
    txtCurrentYear->setFixedWidth(56);
    UpDown1 = Named(new UpDown(txtCurrentYear, 100, 9999, this), "UpDown1");
    lblBranch->setBuddy(cboBranches);
    lblCurrentDayH->setBuddy(txtCurrentDay);
    lblCurrentMonthH->setBuddy(cboCurrentMonth);
    lblCurrentYearH->setBuddy(txtCurrentYear);

    framePrint = Named(new QFrame(this), "framePrint");
    lblPrint = Named(new QLabel(u"Print to :"_s, framePrint), "lblPrint");
    cboPrinter = Named(new QComboBox(framePrint), "cboPrinter");
    cboPrinter->setMinimumWidth(180);
    auto* printRow = new QHBoxLayout(framePrint);
    printRow->setContentsMargins(0, 0, 0, 0);
    printRow->addWidget(lblPrint);
    printRow->addWidget(cboPrinter, 1);
    chkSuppress = Named(new QCheckBox(u"Suppress Continue Dialog"_s, this), "chkSuppress");
    btnElectronicTenants = button(this, "btnElectronicTenants", u"Electronic Payment Tenants"_s);
    btnElectronicSuppliers = button(this, "btnElectronicSuppliers", u"Electronic Payment Proprietor"_s);

    frameUpdateStatus = Named(new QFrame(this), "frameUpdateStatus");
    lblUpdateMessage = Named(new QLabel(u"Update progress"_s, frameUpdateStatus), "lblUpdateMessage");
    shpTransferStatusBG = Named(new QFrame(frameUpdateStatus), "shpTransferStatusBG");
    shpTransferStatusBG->setFrameShape(QFrame::Box);
    shpTransferStatusBG->setFixedHeight(20);
    shpTransferStatusBG->setMinimumWidth(300);
    // The bar is placed by hand inside the bordered frame, without a layout, because setProgress
    // sets its width directly. It starts 0 pixels wide, and the offset of 1 keeps it off the
    // border.
    frameStatusBar = Named(new QFrame(shpTransferStatusBG), "frameStatusBar");
    frameStatusBar->setAutoFillBackground(true);
    QPalette bar = frameStatusBar->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 160));
    frameStatusBar->setPalette(bar);
    frameStatusBar->setGeometry(1, 1, 0, 18);
    lblTransferStatusPercEmpty = Named(new QLabel(u"0 %"_s, frameUpdateStatus), "lblTransferStatusPercEmpty");
    lblTransferStatusPercFull = Named(new QLabel(u"0 %"_s, shpTransferStatusBG), "lblTransferStatusPercFull");
    lblTransferStatusPercFull->hide();   // the text over the bar; the one beside it tells the same
    auto* statusRow = new QHBoxLayout(frameUpdateStatus);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(lblUpdateMessage);
    statusRow->addWidget(shpTransferStatusBG, 1);
    statusRow->addWidget(lblTransferStatusPercEmpty);
    frameUpdateStatus->hide();
    timerUpdatePause = new QTimer(this);
    timerUpdatePause->setObjectName(u"timerUpdatePause"_s);
    timerUpdatePause->setInterval(1);
    // A QTimer repeats unless told otherwise, so its handler stops it. repaintPause waits for
    // exactly this stop.
    connect(timerUpdatePause, &QTimer::timeout, this, [this] { timerUpdatePause->stop(); });

    ssTab1 = Named(new TabbedDialog(this), "ssTab1");
    btnClose = button(this, "btnClose", u"Close"_s);
    buildTabs();

    auto* period = new QHBoxLayout;
    period->addWidget(lblBranch);
    period->addWidget(cboBranches);
    period->addWidget(shapeBranch);
    period->addSpacing(16);
    period->addWidget(lblCurrentDayH);
    period->addWidget(txtCurrentDay);
    period->addWidget(UpDown2);
    period->addSpacing(8);
    period->addWidget(lblCurrentMonthH);
    period->addWidget(cboCurrentMonth);
    period->addSpacing(8);
    period->addWidget(lblCurrentYearH);
    period->addWidget(txtCurrentYear);
    period->addWidget(UpDown1);
    period->addStretch(1);
    period->addWidget(framePrint);

    auto* options = new QHBoxLayout;
    options->addWidget(chkSuppress);
    options->addStretch(1);
    options->addWidget(btnElectronicTenants);
    options->addWidget(btnElectronicSuppliers);

    auto* pages = new QStackedLayout;
    // All four pages take part in the layout at once, and ssTab1_Click shows one of them with
    // setVisible. In the default mode the layout would show its own current page, which nothing
    // here moves along with the tab.
    pages->setStackingMode(QStackedLayout::StackAll);
    for (QFrame* f : {frameTabFixedContract, frameTabSplitPeriodContracts, frameTabMonthlyCustomers, frameTabRecoveryBilling})
        pages->addWidget(f);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frameUpdateStatus, 1);
    bottom->addStretch(0);
    bottom->addWidget(btnClose);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(period);
    outer->addLayout(options);
    outer->addWidget(ssTab1);
    outer->addLayout(pages, 1);
    outer->addLayout(bottom);
    resize(980, 560);

    // textChanged also fires when code sets the text, so the setText calls of Form_Load and of the
    // arrows arrive here too. Where no reload is wanted, m_loaded or a signal blocker holds it
    // back.
    connect(txtCurrentDay, &QLineEdit::textChanged, this, [this] { txtCurrentDay_Change(); });
    connect(txtCurrentYear, &QLineEdit::textChanged, this, [this] { txtCurrentYear_Change(); });
    // activated follows a choice by the user and not setCurrentIndex, so Form_Load can preset both
    // combos without a reload and then calls cboBranches_Click itself.
    connect(cboCurrentMonth, &QComboBox::activated, this, [this] { cboCurrentMonth_Click(); });
    connect(cboBranches, &QComboBox::activated, this, [this] { cboBranches_Click(); });
    connect(btnClose, &QPushButton::clicked, this, &frmMonthEnd::btnClose_Click);
    connect(btnUpdateSelectedFixed, &QPushButton::clicked, this, &frmMonthEnd::btnUpdateSelectedFixed_Click);
    connect(btnUpdateSelectedMonthly, &QPushButton::clicked, this, &frmMonthEnd::btnUpdateSelectedMonthly_Click);
    connect(btnUpdateSelectedSplitPeriod, &QPushButton::clicked, this,
            &frmMonthEnd::btnUpdateSelectedSplitPeriod_Click);
    connect(btnUpdateRecoveryContracts, &QPushButton::clicked, this, &frmMonthEnd::btnUpdateRecoveryContracts_Click);
    connect(btnElectronicTenants, &QPushButton::clicked, this, &frmMonthEnd::btnElectronicTenants_Click);
    connect(btnElectronicSuppliers, &QPushButton::clicked, this, &frmMonthEnd::btnElectronicSuppliers_Click);
    connect(btnContract, &QPushButton::clicked, this, &frmMonthEnd::btnContract_Click);
    connect(lvMonthlyCustomers, &QTreeWidget::itemDoubleClicked, this, [this] { btnContract_Click(); });
    connect(lvMonthlyCustomers, &ListView::ItemCheck, this, &frmMonthEnd::lvMonthlyCustomers_ItemCheck);
    // Header sections count from 0, while the handlers expect heading numbers from 1.
    connect(lvFixedContracts->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvFixedContracts_ColumnClick(section + 1); });
    connect(lvMonthlyCustomers->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvMonthlyCustomers_ColumnClick(section + 1); });
    connect(chkMonthShowplant, &QCheckBox::clicked, this, &frmMonthEnd::chkMonthShowplant_Click);
    const std::pair<QPushButton*, ListView*> selects[] = {
        {btnSelectAllFixedContracts, lvFixedContracts}, {btnSelectAllSplitPeriodContracts, lvSplitPeriodContracts},
        {btnSelectAllMonthlyContracts, lvMonthlyCustomers}, {btnSelectAllRecoveryContracts, lvRecoveryContracts}};
    // The list pointer is captured by value, since the array of pairs is gone once the constructor
    // returns.
    for (const auto& [b, list] : selects)
        connect(b, &QPushButton::clicked, this, [list] { checkAll(list, true); });
    const std::pair<QPushButton*, ListView*> unselects[] = {
        {btnSelectNoneFixedContracts, lvFixedContracts}, {btnSelectNoneSplitPeriodContracts, lvSplitPeriodContracts},
        {btnSelectNoneMonthlyContracts, lvMonthlyCustomers}, {btnSelectNoneRecoveryContracts, lvRecoveryContracts}};
    for (const auto& [b, list] : unselects)
        connect(b, &QPushButton::clicked, this, [list] { checkAll(list, false); });
    // Assigned after buildTabs has made the pages, since ssTab1_Click shows and hides all four
    // frames.
    ssTab1->onClick = [this](int) { ssTab1_Click(); };
}

frmMonthEnd::~frmMonthEnd() = default;

void frmMonthEnd::buildTabs()
{
    // The order of the captions fixes the tab numbers 0 to 3 that ssTab1_Click, RefreshCurrentTab
    // and Form_Activate work with and that the payment export passes on. A tab put in between
    // would shift them.
    for (const QString& caption : {u"Daily Duration Increment"_s, u"Updated Customer Invoices"_s,
                                   u"Process Monthly Contracts"_s, u"Process Recovery Billing"_s})
        ssTab1->AddTab(caption);

    const auto page = [this](const char* name) {
        auto* f = Named(new QFrame(this), name);
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    // The list takes all the spare width, and the stretch under the buttons keeps them at the top
    // of their column.
    const auto buttonsColumn = [](QFrame* f, ListView* list, std::initializer_list<QWidget*> below) {
        auto* grid = new QHBoxLayout(f);
        grid->addWidget(list, 1);
        auto* column = new QVBoxLayout;
        for (QWidget* w : below)
            column->addWidget(w);
        column->addStretch(1);
        grid->addLayout(column);
    };

    frameTabFixedContract = page("frameTabFixedContract");
    lvFixedContracts = makeList(frameTabFixedContract, "lvFixedContracts");
    btnUpdateSelectedFixed = button(frameTabFixedContract, "btnUpdateSelectedFixed", u"Increment All Items"_s);
    btnSelectAllFixedContracts = button(frameTabFixedContract, "btnSelectAllFixedContracts", u"Select All"_s);
    btnSelectNoneFixedContracts = button(frameTabFixedContract, "btnSelectNoneFixedContracts", u"Select None"_s);
    buttonsColumn(frameTabFixedContract, lvFixedContracts,
                  {btnUpdateSelectedFixed, btnSelectAllFixedContracts, btnSelectNoneFixedContracts});

    frameTabSplitPeriodContracts = page("frameTabSplitPeriodContracts");
    lvSplitPeriodContracts = makeList(frameTabSplitPeriodContracts, "lvSplitPeriodContracts");
    // The caption stays empty until Form_Load puts it together from the configured update word.
    btnUpdateSelectedSplitPeriod = button(frameTabSplitPeriodContracts, "btnUpdateSelectedSplitPeriod", QString());
    btnSelectAllSplitPeriodContracts = button(frameTabSplitPeriodContracts, "btnSelectAllSplitPeriodContracts", u"Select All"_s);
    btnSelectNoneSplitPeriodContracts = button(frameTabSplitPeriodContracts, "btnSelectNoneSplitPeriodContracts", u"Select None"_s);
    buttonsColumn(frameTabSplitPeriodContracts, lvSplitPeriodContracts,
                  {btnUpdateSelectedSplitPeriod, btnSelectAllSplitPeriodContracts, btnSelectNoneSplitPeriodContracts});

    frameTabMonthlyCustomers = page("frameTabMonthlyCustomers");
    lblMonthlyCustomers = Named(new QLabel(u"Active Monthly Customers"_s, frameTabMonthlyCustomers), "lblMonthlyCustomers");
    lvMonthlyCustomers = makeList(frameTabMonthlyCustomers, "lvMonthlyCustomers");
    btnUpdateSelectedMonthly = button(frameTabMonthlyCustomers, "btnUpdateSelectedMonthly", u"Process Monthly Contracts"_s);
    chkMonthlyFixedPriceIncrease = Named(new QCheckBox(u"Monthly Fixed Rate Price Increase"_s, frameTabMonthlyCustomers),
                                         "chkMonthlyFixedPriceIncrease");
    chkMonthShowplant = Named(new QCheckBox(u"Show Plant Number"_s, frameTabMonthlyCustomers), "chkMonthShowplant");
    btnContract = button(frameTabMonthlyCustomers, "btnContract", u"Contract"_s);
    btnSelectAllMonthlyContracts = button(frameTabMonthlyCustomers, "btnSelectAllMonthlyContracts", u"Select All"_s);
    btnSelectNoneMonthlyContracts = button(frameTabMonthlyCustomers, "btnSelectNoneMonthlyContracts", u"Select None"_s);
    {
        auto* grid = new QGridLayout(frameTabMonthlyCustomers);
        grid->addWidget(lblMonthlyCustomers, 0, 0);
        grid->addWidget(lvMonthlyCustomers, 1, 0);
        auto* column = new QVBoxLayout;
        for (QWidget* w : std::initializer_list<QWidget*>{btnUpdateSelectedMonthly, chkMonthlyFixedPriceIncrease, chkMonthShowplant,
                                                           btnContract, btnSelectAllMonthlyContracts, btnSelectNoneMonthlyContracts})
            column->addWidget(w);
        column->addStretch(1);
        grid->addLayout(column, 1, 1);
        grid->setColumnStretch(0, 1);
        grid->setRowStretch(1, 1);
    }

    frameTabRecoveryBilling = page("frameTabRecoveryBilling");
    lvRecoveryContracts = makeList(frameTabRecoveryBilling, "lvRecoveryContracts");
    btnUpdateRecoveryContracts = button(frameTabRecoveryBilling, "btnUpdateRecoveryContracts", u"Increment Selected Items"_s);
    btnSelectAllRecoveryContracts = button(frameTabRecoveryBilling, "btnSelectAllRecoveryContracts", u"Select All"_s);
    btnSelectNoneRecoveryContracts = button(frameTabRecoveryBilling, "btnSelectNoneRecoveryContracts", u"Select None"_s);
    buttonsColumn(frameTabRecoveryBilling, lvRecoveryContracts,
                  {btnUpdateRecoveryContracts, btnSelectAllRecoveryContracts, btnSelectNoneRecoveryContracts});

    // The runs of the other tabs come with their own work; until then their buttons stay off.

    // Headings.
    const QString cust = customerCaption();
    const QString item = itemCaption();
    // The order of the headings has to match FillFixedContractList: the first is the row text, the
    // next is sub-item 1, and so on to SubhireNum as sub-item 8. A width of 0 keeps the
    // description and the subhire number in the row but out of sight.
    lvFixedContracts->AddColumnHeader(u"Hire #"_s);
    lvFixedContracts->AddColumnHeader(u"Contract ID"_s);
    lvFixedContracts->AddColumnHeader(cust + u" Code"_s);
    lvFixedContracts->AddColumnHeader(cust + u" Description"_s, 0);
    lvFixedContracts->AddColumnHeader(item + u" Code"_s);
    lvFixedContracts->AddColumnHeader(u"Status"_s);
    lvFixedContracts->AddColumnHeader(u"RDA"_s);
    lvFixedContracts->AddColumnHeader(u"QTY"_s);
    lvFixedContracts->AddColumnHeader(u"SubhireNum"_s, 0);

    lvSplitPeriodContracts->AddColumnHeader(u"Hire #"_s);
    lvSplitPeriodContracts->AddColumnHeader(cust + u" Code"_s);
    lvSplitPeriodContracts->AddColumnHeader(cust + u" Description"_s);
    lvSplitPeriodContracts->AddColumnHeader(u"Contract/Vol"_s);
    lvSplitPeriodContracts->AddColumnHeader(u"Status"_s);
    // The group number already shows behind the slash in Contract/Vol; this hidden column carries
    // it alone.
    lvSplitPeriodContracts->AddColumnHeader(u"Volume"_s, 0);

    monthlyHeadings();

    lvRecoveryContracts->AddColumnHeader(u"Hire #"_s);
    lvRecoveryContracts->AddColumnHeader(u"Contract"_s);
    lvRecoveryContracts->AddColumnHeader(u"CVol"_s);
    lvRecoveryContracts->AddColumnHeader(u"Customer"_s);
    lvRecoveryContracts->AddColumnHeader(cust + u" Description"_s);
    lvRecoveryContracts->AddColumnHeader(item + u" Code"_s);
    lvRecoveryContracts->AddColumnHeader(u"Months"_s);
}

// The headings are rebuilt from nothing because the plant column comes and goes in the middle. It
// has to stay behind CVol: sort key 2, btnContract_Click and lvMonthlyCustomers_ItemCheck use
// sub-item 2 whether plants are shown or not.
void frmMonthEnd::monthlyHeadings()
{
    // Headers are numbered from 1, so the count is also the number of the last one. Taking them
    // from the end leaves the remaining numbers unchanged.
    while (lvMonthlyCustomers->ColumnHeaderCount() > 0)
        lvMonthlyCustomers->RemoveColumnHeader(lvMonthlyCustomers->ColumnHeaderCount());
    lvMonthlyCustomers->AddColumnHeader(u"Hire #"_s);
    lvMonthlyCustomers->AddColumnHeader(u"Contract"_s);
    lvMonthlyCustomers->AddColumnHeader(u"CVol"_s);
    if (chkMonthShowplant->isChecked())
        lvMonthlyCustomers->AddColumnHeader(u"Plant"_s);
    lvMonthlyCustomers->AddColumnHeader(u"Customer"_s);
    lvMonthlyCustomers->AddColumnHeader(customerCaption() + u" Description"_s);
    lvMonthlyCustomers->AddColumnHeader(itemCaption() + u" Code"_s);
    lvMonthlyCustomers->AddColumnHeader(u"Status"_s);
    lvMonthlyCustomers->AddColumnHeader(u"SubhireNum"_s, 0);
}

void frmMonthEnd::Form_Load()
{
    // While this is false, the change handlers set off by the setText calls below return before
    // loading. The one load then happens through cboBranches_Click, when both period and branch
    // are in place.
    m_loaded = false;
    btnUpdateSelectedSplitPeriod->setText((Captions() ? Captions()->UpdateCaption() : QString()) + u" Selected Invoices"_s);
    // Without a parameters object both exports stay switched off.
    const bool electronic = Parameters() && Parameters()->ElectronicPayment();
    btnElectronicTenants->setEnabled(electronic);
    btnElectronicSuppliers->setEnabled(electronic);

    cboPrinter->clear();
    const std::array<QString, 4>& printers = WorkstationPrinters();
    // Either the screen and two workstation printers are offered with the first printer
    // preselected, or, when the fourth entry is the screen, only that. runHooks later hands the
    // chosen text on as the printer's name.
    if (printers[3] != u"Screen Print"_s) {
        cboPrinter->addItems({u"Screen Print"_s, printers[0], printers[2]});
        cboPrinter->setCurrentIndex(1);
    } else {
        cboPrinter->addItem(printers[3]);
        cboPrinter->setCurrentIndex(0);
    }
    ssTab1->setCurrentIndex(0);
    // Called by hand to settle which page shows; with m_loaded still false it does not go on to
    // load a list.
    ssTab1_Click();

    const QDate today = clock::today();
    txtCurrentYear->setText(QString::number(today.year()));
    cboCurrentMonth->setCurrentIndex(today.month() - 1);
    txtCurrentDay->setText(QString::number(today.day()));
    // The boxes have to reach m_state first, because FormPeriodDate is given that and not the
    // widgets.
    syncState();
    FormPeriodDate(m_state);

    FillBranchCombo();
    const std::vector<BranchEntry>& table = BranchTable();
    // Adding the first item to an empty combo selects it, so the choice is taken back here. A user
    // whose branch is not in the table ends with no branch, and LoadFixedContractList then returns
    // without reading.
    cboBranches->setCurrentIndex(-1);
    m_loaded = true;
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Id == userBranch) {
            cboBranches->setCurrentIndex(static_cast<int>(i));
            // Setting the index does not raise activated, so the handler is called to take over
            // the branch id, colour the swatch and load the first list.
            cboBranches_Click();
            break;
        }
    }
    // The lists are for the user's own branch.
    cboBranches->setEnabled(false);
}

// Qt can send this more than once in the life of a window, for example when it is restored after
// being minimised, so Form_Activate has to bear repeated calls.
void frmMonthEnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmMonthEnd::Form_Activate()
{
    // Databases of kind 0 and 5 keep the monthly and recovery tabs, and missing parameters count
    // as 0. Once tab 2 is hidden, the TabVisible test keeps a later call from hiding the two
    // again.
    const std::int32_t kind = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
    if (ssTab1->TabVisible(2) && kind != 0 && kind != 5) {
        ssTab1->HideTab(2);
        ssTab1->HideTab(3);
    }
    setWindowIcon(MainWindowIcon());
}

// Copies the boxes as they stand, without checking them: day and year go as text, the month as a
// position from 0 to 11, or -1 when nothing is chosen. A step that depends on what the user sees
// now needs this call first, since the load and run functions are given m_state and not the
// widgets.
void frmMonthEnd::syncState()
{
    m_state.CurrentDayText = txtCurrentDay->text();
    m_state.CurrentMonth = static_cast<std::int16_t>(cboCurrentMonth->currentIndex());
    m_state.CurrentYearText = txtCurrentYear->text();
    m_state.SuppressContinueDialog = chkSuppress->isChecked();
    m_state.MonthlyFixedPriceIncrease = chkMonthlyFixedPriceIncrease->isChecked();
}

void frmMonthEnd::txtCurrentDay_Change()
{
    const QString text = txtCurrentDay->text().trimmed();
    bool ok = false;
    const int day = text.toInt(&ok);
    // An emptied box or a 0 becomes 1. The setText calls this handler again with the valid text
    // and that inner call reloads, so returning here avoids a second reload of the same list.
    // Other text, a day past the month's end included, goes on as typed.
    if (text.isEmpty() || (ok && day == 0)) {
        txtCurrentDay->setText(u"1"_s);   // raises the change again, which loads
        return;
    }
    RefreshCurrentTab();
}

void frmMonthEnd::cboCurrentMonth_Click() { RefreshCurrentTab(); }

void frmMonthEnd::txtCurrentYear_Change() { RefreshCurrentTab(); }

void frmMonthEnd::cboBranches_Click()
{
    const int i = cboBranches->currentIndex();
    const std::vector<BranchEntry>& table = BranchTable();
    // With nothing chosen the index is -1 and m_branchId keeps its former value. The combo's
    // position is used as the table's index, so FillBranchCombo must neither sort nor skip
    // branches.
    if (i >= 0 && static_cast<std::size_t>(i) < table.size()) {
        m_branchId = table[static_cast<std::size_t>(i)].Id;
        QPalette p = shapeBranch->palette();
        // The branch id itself is read as the colour value of the swatch.
        p.setColor(QPalette::Window, vbColourToQColor(m_branchId));
        shapeBranch->setPalette(p);
    }
    RefreshCurrentTab();
}

void frmMonthEnd::RefreshCurrentTab()
{
    if (!m_loaded)
        return;
    // A change makes all three flagged lists stale, but only the visible one is read now. Its load
    // clears its own flag, and the others wait until their tab is chosen. The recovery list needs
    // no flag because ssTab1_Click reloads it at each visit.
    ReloadFixedList = ReloadSplitPeriodList = ReloadMonthlyList = true;
    // This runs from signal handlers, and an exception must not pass out of them through Qt's
    // event loop, so an Error ends here as a message.
    try {
        switch (ssTab1->currentIndex()) {
        case 0: LoadFixedContractList(); break;
        case 1: LoadSplitPeriodContractList(); break;
        case 2: LoadMonthlyContractList(); break;
        case 3: LoadRecoveryContractList(); break;
        default: break;
        }
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void frmMonthEnd::ssTab1_Click()
{
    const QFrame* frames[] = {frameTabFixedContract, frameTabSplitPeriodContracts, frameTabMonthlyCustomers,
                              frameTabRecoveryBilling};
    const int tab = ssTab1->currentIndex();
    for (int i = 0; i < 4; ++i)
        const_cast<QFrame*>(frames[i])->setVisible(i == tab);
    // The split-period list works by month.
    for (QWidget* w : {static_cast<QWidget*>(lblCurrentDayH), static_cast<QWidget*>(txtCurrentDay), UpDown2})
        w->setVisible(tab != 1);
    if (!m_loaded)
        return;
    try {
        // A flag that is false means the list was already loaded since the last change. Skipping
        // the load then also keeps the ticks the user has set when going back and forth between
        // the tabs.
        if (tab == 0 && ReloadFixedList)
            LoadFixedContractList();
        else if (tab == 1 && ReloadSplitPeriodList)
            LoadSplitPeriodContractList();
        else if (tab == 2 && ReloadMonthlyList)
            LoadMonthlyContractList();
        else if (tab == 3)
            LoadRecoveryContractList();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void frmMonthEnd::LoadFixedContractList()
{
    // This leaves before the flag is cleared, so the list still counts as stale when a branch is
    // chosen later.
    if (cboBranches->currentIndex() < 0)
        return;
    ReloadFixedList = false;
    syncState();
    lvFixedContracts->ClearListItems();
    const bool formed = LoadFixedContractLines(m_state, m_branchId);
    if (!formed)
        return;
    // The load can hand back another day text than the box shows. The box takes it over with its
    // signals blocked, because txtCurrentDay_Change would otherwise start this load again from
    // within itself.
    if (m_state.CurrentDayText != txtCurrentDay->text()) {
        const QSignalBlocker quiet(txtCurrentDay);
        txtCurrentDay->setText(m_state.CurrentDayText);
    }
    const QDate period = m_state.PeriodDate.date();
    // The arrows now stop at the last day of the period's month, 30 for April and 28 or 29 for
    // February. UpDown2 is held as a plain widget, and the cast relies on the constructor having
    // created an UpDown.
    static_cast<UpDown*>(UpDown2)->setRange(1, period.daysInMonth());
    FillFixedContractList();
}

void frmMonthEnd::FillFixedContractList()
{
    lvFixedContracts->ClearListItems();
    for (const auto& line : m_state.FixedListBookings) {
        ListItem* row = lvFixedContracts->AddListItem(number(line->BookingNumber()));
        row->setSubItems(1, number(line->GroupNumber()));
        row->setSubItems(2, line->ClientCode());
        row->setSubItems(3, line->ClientDescription());
        row->setSubItems(4, line->ItemCode());
        row->setSubItems(5, StatusText(line->Status()));
        row->setSubItems(6, line->RainDay() ? u"Y"_s : u"N"_s);
        row->setSubItems(7, line->QtyMain().toString());
        row->setSubItems(8, number(line->SubhireNum()));
        // Red suspended rows: the tip is the text of status N.
        if (IsSuspendedLine(line->Status()))
            MarkSuspendedRow(row, 8, 5);
        // Each line starts ticked, so a tick the user has taken away is lost with the next reload.
        row->setChecked(true);
    }
    SizeFixedContractColumns();
}

void frmMonthEnd::SizeFixedContractColumns()
{
    // When the scroll bar shows, six of the named columns give up 50 twips each, 300 in all, which
    // leaves room for the bar. Columns 4 and 9 are the hidden ones and so are not named.
    if (overflows(lvFixedContracts))
        setWidths(lvFixedContracts, {{1, 1300}, {2, 1000}, {3, 1300}, {5, 1300}, {6, 1430}, {7, 800}, {8, 850}});
    else
        setWidths(lvFixedContracts, {{1, 1350}, {2, 1050}, {3, 1350}, {5, 1350}, {6, 1480}, {7, 850}, {8, 850}});
}

void frmMonthEnd::LoadSplitPeriodContractList()
{
    ReloadSplitPeriodList = false;
    lvSplitPeriodContracts->ClearListItems();
    LoadSplitPeriodLines(m_state, m_branchId);
    FillSplitPeriodList();
}

void frmMonthEnd::FillSplitPeriodList()
{
    lvSplitPeriodContracts->ClearListItems();
    for (const auto& line : m_state.SplitPeriodListBookings) {
        ListItem* row = lvSplitPeriodContracts->AddListItem(number(line->BookingNumber()));
        row->setSubItems(1, line->ClientCode());
        row->setSubItems(2, line->ClientDescription());
        // Reads as contract and volume, for example 1204/3 for contract 1204 with group number 3.
        row->setSubItems(3, number(line->ContractID()) + u"/"_s + number(line->GroupNumber()));
        row->setSubItems(4, StatusText(line->Status()));
        row->setSubItems(5, number(line->GroupNumber()));
        row->setChecked(true);
    }
    SizeSplitPeriodColumns();
}

void frmMonthEnd::SizeSplitPeriodColumns()
{
    // Only the description differs, 2120 twips with the scroll bar and 2350 without, so 230 go to
    // the bar. Column 6 is hidden and left out.
    if (overflows(lvSplitPeriodContracts))
        setWidths(lvSplitPeriodContracts, {{1, 1100}, {2, 1280}, {3, 2120}, {4, 1150}, {5, 1000}});
    else
        setWidths(lvSplitPeriodContracts, {{1, 1100}, {2, 1280}, {3, 2350}, {4, 1150}, {5, 1000}});
}

// The widths follow the plant column alone.
void frmMonthEnd::SizeMonthlyCustomerColumns()
{
    // With the plant shown, the columns after CVol move one place to the right, Customer from 4 to
    // 5 for instance, so both sets of widths have to follow monthlyHeadings. The last column, 9 or
    // 8, is the hidden subhire number and is left out.
    if (chkMonthShowplant->isChecked())
        setWidths(lvMonthlyCustomers,
                  {{1, 1000}, {2, 800}, {3, 700}, {4, 900}, {5, 800}, {6, 1700}, {7, 1150}, {8, 1000}});
    else
        setWidths(lvMonthlyCustomers, {{1, 1000}, {2, 900}, {3, 900}, {4, 900}, {5, 2100}, {6, 1150}, {7, 1100}});
}

// City, a comma and two blanks, country; the city alone without a country.
void frmMonthEnd::FillBranchCombo()
{
    cboBranches->clear();
    for (const BranchEntry& b : BranchTable())
        cboBranches->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
}

void frmMonthEnd::LoadMonthlyContractList()
{
    ReloadMonthlyList = false;
    syncState();
    lvMonthlyCustomers->ClearListItems();
    // When the load reports false, the list stays empty as cleared above, and its sorting and
    // widths are left as they were.
    if (!LoadMonthlyLines(m_state))
        return;
    const bool plant = chkMonthShowplant->isChecked();
    // Key 0 is the row text, so key 2 is the group number under CVol. Lines with the same group
    // number therefore stand together.
    lvMonthlyCustomers->setSortKey(2);
    lvMonthlyCustomers->setSortOrder(ListView::SortAscending);
    lvMonthlyCustomers->setSorted(true);
    for (const auto& line : m_state.MonthlyListBookings) {
        ListItem* row = lvMonthlyCustomers->AddListItem(number(line->BookingNumber()));
        // k counts the sub-items as they are written, because the plant moves the later ones. It
        // ends at 9 with the plant and at 8 without, so k - 1 is the last sub-item to colour, 8 or
        // 7.
        int k = 1;
        row->setSubItems(k++, number(line->ContractID()));
        row->setSubItems(k++, number(line->GroupNumber()));
        // A line without an item gets an empty plant cell and still uses up its number, so the
        // values after it keep their columns.
        if (plant)
            row->setSubItems(k++, line->Item() ? line->Item()->PlantNumber() : QString());
        row->setSubItems(k++, line->ClientCode());
        row->setSubItems(k++, line->ClientDescription());
        row->setSubItems(k++, line->ItemCode());
        row->setSubItems(k++, StatusText(line->Status()));
        row->setSubItems(k++, number(line->SubhireNum()));
        // Red suspended rows: the tip is the text of status S.
        if (IsSuspendedLine(line->Status()))
            MarkSuspendedRow(row, k - 1, 7);
        row->setChecked(true);
    }
    // A row is placed by the sort when it is added, before its contract is written into it.
    lvMonthlyCustomers->SortNow();
    SizeMonthlyCustomerColumns();
}

void frmMonthEnd::LoadRecoveryContractList()
{
    syncState();
    lvRecoveryContracts->ClearListItems();
    if (!LoadRecoveryLines(m_state))
        return;
    // Fetched once before the loop and looked up by contract id. A contract that has no entry gets
    // an empty cell.
    const QHash<std::int32_t, QString> months = RecoveryMonthsTexts();
    lvRecoveryContracts->setSortKey(2);
    lvRecoveryContracts->setSortOrder(ListView::SortAscending);
    lvRecoveryContracts->setSorted(true);
    for (const auto& line : m_state.RecoveryListBookings) {
        ListItem* row = lvRecoveryContracts->AddListItem(number(line->BookingNumber()));
        row->setSubItems(1, number(line->ContractID()));
        row->setSubItems(2, number(line->GroupNumber()));
        row->setSubItems(3, line->ClientCode());
        row->setSubItems(4, line->ClientDescription());
        row->setSubItems(5, line->ItemCode());
        row->setSubItems(6, months.value(line->ContractID()));
        row->setChecked(true);
    }
    // As in the monthly list, a row is added before its group number is written, so the order is
    // settled once more when the rows are complete.
    lvRecoveryContracts->SortNow();
    sizeColumns(lvRecoveryContracts);
}

// Answers from the tick as it stands in the list now, not from m_state.MonthlyChecked, which is
// the copy a run took at its start.
bool frmMonthEnd::IsMonthlyBookingSelected(std::int32_t bookingNumber) const
{
    return rowChecked(lvMonthlyCustomers, bookingNumber);
}

bool frmMonthEnd::IsSplitPeriodBookingSelected(std::int32_t bookingNumber) const
{
    return rowChecked(lvSplitPeriodContracts, bookingNumber);
}

void frmMonthEnd::btnContract_Click()
{
    if (lvMonthlyCustomers->ListItemCount() == 0)
        return;
    const ListItem* row = lvMonthlyCustomers->SelectedItem();
    // With no row selected the first one serves; it exists, because an empty list has already
    // returned above.
    if (!row)
        row = lvMonthlyCustomers->ListItems(1);
    // Sub-item 2 is the group number, and the details window is opened by that and not by the
    // booking number. If no such window has been installed the function is empty, and only the
    // refresh below happens.
    if (const auto& open = chartWindows().ContractDetails)
        open(row->SubItems(2).toInt());
    // The details window may have changed the contract, so the list is read again. The reload
    // clears the rows, so row must not be used after this, and the new rows all start ticked.
    RefreshCurrentTab();
}

void frmMonthEnd::lvMonthlyCustomers_ItemCheck(ListItem* item)
{
    // Ticking the related rows below can bring this handler back. The flag lets such an inner call
    // leave at once, so the loop is not started again for each row it changes.
    if (m_propagating || !item)
        return;
    m_propagating = true;
    // Rows belong together by the group number in sub-item 2, so their ticks move as one: with
    // three rows of group 57, unticking one unticks all three.
    const QString contract = item->SubItems(2);
    for (int i = 1; i <= lvMonthlyCustomers->ListItemCount(); ++i) {
        ListItem* row = lvMonthlyCustomers->ListItems(i);
        if (row->SubItems(2) == contract)
            row->setChecked(item->Checked());
    }
    m_propagating = false;
}

void frmMonthEnd::lvFixedContracts_ColumnClick(int heading)
{
    // Heading 1 is key 0, the row text, and heading 3 is key 2. Each click sorts upwards; a second
    // click on the same heading does not turn the order round.
    lvFixedContracts->setSortKey(heading - 1);
    lvFixedContracts->setSortOrder(ListView::SortAscending);
    lvFixedContracts->setSorted(true);
    lvFixedContracts->SortNow();
}

void frmMonthEnd::lvMonthlyCustomers_ColumnClick(int heading)
{
    // The chosen order lasts until the next load, which goes back to key 2.
    lvMonthlyCustomers->setSortKey(heading - 1);
    lvMonthlyCustomers->setSortOrder(ListView::SortAscending);
    lvMonthlyCustomers->setSorted(true);
    lvMonthlyCustomers->SortNow();
}

void frmMonthEnd::chkMonthShowplant_Click()
{
    // The headings come first, because the reload writes one sub-item more or fewer per row and
    // needs the columns to match by then.
    monthlyHeadings();
    RefreshCurrentTab();
}

void frmMonthEnd::checkAll(ListView* list, bool checked)
{
    for (int i = 1; i <= list->ListItemCount(); ++i)
        list->ListItems(i)->setChecked(checked);
}

void frmMonthEnd::btnClose_Click() { accept(); }

// Lets the window paint in the middle of a run by handling events until the one-millisecond timer
// has fired and stopped itself. Mouse and key events are handled as well, so a run has to switch
// off Close and its own button before its first progress step.
void frmMonthEnd::repaintPause()
{
    timerUpdatePause->start();
    while (timerUpdatePause->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void frmMonthEnd::setProgress(int done, int total)
{
    // A total of 0 has no share to show and would divide by zero below, so the bar and its text
    // stay as they were.
    if (total <= 0)
        return;
    const int width = std::max(0, shpTransferStatusBG->width() - 2);
    // Multiplied before it is divided, because these are whole numbers: 298 pixels at 1 of 4 give
    // 74, while done / total taken first would give 0. The 2 pixels taken off are the border on
    // both sides.
    frameStatusBar->setGeometry(1, 1, width * done / total, shpTransferStatusBG->height() - 2);
    const double share = Currency::fromDouble(static_cast<double>(done) / total).toDouble() * 100.0;
    // Rounded to a whole per cent: 1 of 4 reads 25 % and 2 of 3 reads 67 %.
    const QString text = QString::number(static_cast<long long>(std::nearbyint(share))) + u" %"_s;
    lblTransferStatusPercEmpty->setText(text);
    lblTransferStatusPercFull->setText(text);
    repaintPause();
}

// The steps go from what can stop the run to what changes data: other users, period, hour
// readings, hygiene services, options, lock, approval of the list, increment. Up to the lock a
// plain return is enough, and after it the same return also gives the lock back through Finish.
void frmMonthEnd::btnUpdateSelectedFixed_Click()
{
    btnClose->setEnabled(false);
    bool lockTaken = false;
    struct Finish {
        frmMonthEnd* w;
        // A reference, so the destructor sees the value at the moment of leaving and not the false
        // it started with.
        bool& lockTaken;
        ~Finish()
        {
            // Every way out: the lock this run took, and the buttons.
            if (lockTaken) {
                try {
                    ReleaseMonthEndLock(*CompanyConnection());
                } catch (const Error& e) {
                    ShowErrorMessage(e);
                }
            }
            w->frameUpdateStatus->hide();
            w->btnUpdateSelectedFixed->setEnabled(true);
            // Takes off the arrow cursor pushed right after this object is made. Qt keeps override
            // cursors on a stack, so the wait cursors of the checks below are pushed and popped in
            // pairs of their own.
            QApplication::restoreOverrideCursor();
            w->btnClose->setEnabled(true);
        }
    } finish{this, lockTaken};
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    try {
        if (OtherUserActiveAtBranch()) {
            ui::prompts().msgBox(u"Single access mode required.\n\nAll users from this branch must be logged out.\n"
                                 u"This is only necessary for starting the process.\n"
                                 u"Once started Users from this branch can continue to work."_s,
                                 ui::vbCritical);
            return;
        }
        syncState();
        // The check pages and the increment all work on this period, so a period that cannot be
        // formed ends the run before the first of them.
        if (!FormPeriodDate(m_state))
            return;
        const std::int32_t kind = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
        const bool demo = Parameters() && Parameters()->DemoMode();
        const QString month = cboCurrentMonth->currentText();
        // Only database kinds 0 and 2 are checked for hour readings. The page is written whether
        // or not anything was found, and findings stop the run only outside demo mode.
        if (kind == 0 || kind == 2) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const RunCheckPage readings = StaleHourReadingsPage(m_state, month);
            const QString file = WriteRunCheckPage(u"HourReadings.html"_s, readings.lines);
            QApplication::restoreOverrideCursor();
            // The answer decides only whether the report opens. The run ends in both cases, so the
            // readings have to be brought up to date before it can be started with success.
            if (readings.findings > 0 && !demo) {
                if (ui::prompts().msgBox(u"Hour Readings for Selected Item(s) not up to date!\n"
                                         u"Would you like a report of all Readings not up to date?"_s,
                                         ui::vbYesNo) == ui::vbYes)
                    OpenDocument(file);
                return;
            }
        }
        if (kind == 0 || kind == 6) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const RunCheckPage services = OpenHygieneServicesPage(m_state, month, m_branchId);
            const QString file = WriteRunCheckPage(u"Hygiene.html"_s, services.lines);
            QApplication::restoreOverrideCursor();
            // Unlike stale readings, open services can be overruled: the report is offered first,
            // then a second question decides, and only Yes goes on.
            if (services.findings > 0 && !demo) {
                if (ui::prompts().msgBox(u"There are Unupdated Hygiene Services for the Selected Item(s)!\n"
                                         u"Would you like a report of all Unupdated Hygiene Services?"_s,
                                         ui::vbExclamation | ui::vbYesNo) == ui::vbYes)
                    OpenDocument(file);
                if (ui::prompts().msgBox(u"Would you like to proceed with the Month End Process?\n"
                                         u"Please Note that once rolled over, these Unupdated Hygiene Services can not be updated!"_s,
                                         ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
                    return;
            }
        }
        btnUpdateSelectedFixed->setEnabled(false);
        frmMonthEndDialog options(this);
        options.ShowDialogForFixedContracts();
        // The choice of an hour readings report is offered to the same database kinds whose
        // readings were checked above.
        if (kind == 0 || kind == 2)
            options.framePrintPlantHourReadings->setVisible(true);
        showModal(options);
        if (options.Cancel())
            return;
        // Pre-increment list: the optional report of all hour readings, shown before the lock.
        if (options.chkPrintHourReadings->isChecked())
            OpenDocument(WriteRunCheckPage(u"AllHourReadings.html"_s, AllHourReadingsPage(m_state, month, kind)));
        frmWaiting waiting(this);
        waiting.Form_Load();
        showModal(waiting);
        // The flag and not the closing of the dialog tells whether the lock was obtained. If it is
        // false the run ends, and Finish then has nothing to release.
        lockTaken = waiting.HoldsLock;
        if (!lockTaken)
            return;
        // The choices are copied because the dialog is not passed on; the increment gets them only
        // through m_state.
        m_state.PrintDetailedPreImportList = options.PrintDetailedPreImportList();
        m_state.ContinueReservations = options.ContinueReservations();
        m_state.PrintUpdatedInvoices = options.PrintUpdatedInvoices();
        // Pre-increment list: only Yes lets the increment run; any other way out releases the lock.
        if (PrintPreIncrementList(m_state, m_state.PrintDetailedPreImportList) != ui::vbYes)
            return;
        frameUpdateStatus->show();
        // 0 of 1 empties the bar and paints it once before the first line is worked on.
        setProgress(0, 1);
        IncrementFixedContracts(m_state, [this](int done, int total) { setProgress(done, total); });
        // Finish runs only when the method is left, so the list is read again while the lock is
        // still held.
        LoadFixedContractList();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

// The row text is the booking number, and equal numbers fall together in the set. The result is a
// copy, so a later tick or reload does not alter what a run was given.
QSet<std::int32_t> frmMonthEnd::checkedBookings(const ListView* list)
{
    QSet<std::int32_t> out;
    for (int i = 1; i <= list->ListItemCount(); ++i)
        if (list->ListItems(i)->Checked())
            out.insert(list->ListItems(i)->Text().toInt());
    return out;
}

bool frmMonthEnd::userShiftOpen()
{
    // A missing user counts like a closed shift. The message is given here, so the callers only
    // have to leave when the result is false.
    if (CurrentUser() && IsShiftOpen(CurrentUser()->ShiftNumber()))
        return true;
    ui::prompts().msgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s,
                         ui::vbExclamation | ui::vbOKOnly, u"Quellbay"_s);
    return false;
}

// Returns when the waiting dialog has closed and tells whether the lock came with it. On true the
// lock belongs to the caller, who has to release it; the runs do that by keeping the result in a
// HeldRunLock.
bool frmMonthEnd::waitForRunLock()
{
    frmWaiting waiting(this);
    waiting.Form_Load();
    showModal(waiting);
    return waiting.HoldsLock;
}

// The options come first, the lock second and the approval of the list last, so no lock is held
// while the user is still choosing. A result of false can come with the lock already taken, which
// is why the lock is reported separately through lockTaken.
bool frmMonthEnd::askRunOptions(bool monthly, bool& lockTaken)
{
    frmMonthEndDialog options(this);
    if (monthly)
        options.ShowDialogForMonthlyContracts();
    else
        options.ShowDialogForSplitPeriodContracts();
    showModal(options);
    if (options.Cancel())
        return false;
    // The run and the list it is asked from are read under the lock, as the increments are.
    lockTaken = waitForRunLock();
    if (!lockTaken)
        return false;
    m_state.PrintDetailedPreImportList = options.PrintDetailedPreImportList();
    m_state.ContinueReservations = options.ContinueReservations();
    m_state.PrintUpdatedInvoices = options.PrintUpdatedInvoices();
    // Starts as No, so the run goes ahead only if the printing of the list sets Yes.
    std::int16_t answer = ui::vbNo;
    if (monthly)
        PrintMonthlyPreImportList(m_state, m_state.PrintDetailedPreImportList, answer);
    else
        PrintSplitPeriodPreImportList(m_state, m_state.PrintDetailedPreImportList, answer);
    return answer == ui::vbYes;
}

// The invoice hook keeps a reference to missingDesigner, so that string has to outlive the run.
// Both callers hold it as a local, pass the hooks straight to the run and read the string
// afterwards in showRunEnd.
MonthEndRunHooks frmMonthEnd::runHooks(QString& missingDesigner)
{
    // Read once at the start and copied into the hook. The progress steps let the user reach the
    // combo during the run, and a change there does not spread the invoices over two printers.
    const QString printer = cboPrinter->currentText();
    return {[this](int done, int total) { setProgress(done, total); },
            [printer, &missingDesigner](clsGroupReservation& contract) {
                // A layout that is not installed is said once, at the end.
                if (!missingDesigner.isEmpty())
                    return;
                // The Error is kept inside the hook, so an invoice that fails to print is shown
                // and does not break off the run over the contracts.
                try {
                    PrintMonthEndInvoice(contract, printer, missingDesigner);
                } catch (const Error& e) {
                    ShowErrorMessage(e);
                }
            }};
}

void frmMonthEnd::showRunEnd(const QString& missingDesigner)
{
    frameUpdateStatus->hide();
    if (!missingDesigner.isEmpty())
        ui::prompts().msgBox(u"The invoice layout "_s + missingDesigner +
                                 u" is not installed on this workstation, so no invoice was printed."_s,
                             ui::vbInformation | ui::vbOKOnly, u"Quellbay"_s);
    // One failed booking or one failed subhire is enough to open the list; without either the run
    // ends with no further window.
    if (m_state.BookingFailureCount() > 0 || m_state.SubhireFailureCount() > 0)
        ShowIncrementFailureList(m_state);
}

void frmMonthEnd::btnUpdateSelectedMonthly_Click()
{
    btnClose->setEnabled(false);
    struct Finish {
        frmMonthEnd* w;
        ~Finish()
        {
            w->frameUpdateStatus->hide();
            w->btnUpdateSelectedMonthly->setEnabled(true);
            QApplication::restoreOverrideCursor();
            w->btnClose->setEnabled(true);
        }
    };
    if (chkMonthlyFixedPriceIncrease->isChecked() &&
        ui::prompts().msgBox(u"Monthly Fixed Rate Price increase selected\n\nPlease Note:\n\n"
                             u"By continuing the following actions will be performed:\n\n"
                             u"All prices will be changed to the monthly price at Edit Item.\n"
                             u"If monthly price is 0(ZERO) at Edit Item 0 (ZERO) will be used.\n"
                             u"Custom monthly prices will change to monthly price at Edit Item."_s,
                             ui::vbExclamation | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes) {
        // No Finish exists at this point, so Close, switched off in the first line, has to be
        // switched on by hand. The same holds for the shift check below.
        btnClose->setEnabled(true);
        return;
    }
    try {
        if (!userShiftOpen()) {
            btnClose->setEnabled(true);
            return;
        }
        btnUpdateSelectedMonthly->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Locals are destroyed in reverse order. The lock is declared after finish, so it is given
        // back first and only then do the buttons come on again.
        const Finish finish{this};
        HeldRunLock lock;
        syncState();
        // The ticks are noted before the dialogs open, and they go into m_state because the run is
        // given that and not the list.
        m_state.MonthlyChecked = checkedBookings(lvMonthlyCustomers);
        if (!askRunOptions(true, lock.held))
            return;
        QString missing;
        frameUpdateStatus->show();
        setProgress(0, 1);
        // A false from askRunOptions has already returned above, so here the lock is held and the
        // list was approved with Yes.
        RunMonthlyContracts(m_state, runHooks(missing));
        showRunEnd(missing);
        LoadMonthlyContractList();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void frmMonthEnd::btnUpdateSelectedSplitPeriod_Click()
{
    btnClose->setEnabled(false);
    struct Finish {
        frmMonthEnd* w;
        ~Finish()
        {
            w->frameUpdateStatus->hide();
            w->btnUpdateSelectedSplitPeriod->setEnabled(true);
            QApplication::restoreOverrideCursor();
            w->btnClose->setEnabled(true);
        }
    };
    try {
        if (!userShiftOpen()) {
            btnClose->setEnabled(true);
            return;
        }
        btnUpdateSelectedSplitPeriod->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The order of these two matters as in the monthly run: the lock is released before Close
        // and the run button are switched on.
        const Finish finish{this};
        HeldRunLock lock;
        syncState();
        m_state.SplitPeriodChecked = checkedBookings(lvSplitPeriodContracts);
        if (!askRunOptions(false, lock.held))
            return;
        // The shift is chosen under the lock and after the list was approved. A refusal is shown
        // in place of the run, and the list is reloaded in both cases.
        const RunShift shift = ChooseSplitPeriodShift();
        if (!shift.Refusal.isEmpty()) {
            ui::prompts().msgBox(shift.Refusal, ui::vbInformation | ui::vbOKOnly, u"Quellbay"_s);
        } else {
            QString missing;
            frameUpdateStatus->show();
            setProgress(0, 1);
            RunSplitPeriodContracts(m_state, shift.Shift, runHooks(missing));
            showRunEnd(missing);
        }
        LoadSplitPeriodContractList();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void frmMonthEnd::btnUpdateRecoveryContracts_Click()
{
    btnClose->setEnabled(false);
    struct Finish {
        frmMonthEnd* w;
        ~Finish()
        {
            w->btnUpdateRecoveryContracts->setEnabled(true);
            QApplication::restoreOverrideCursor();
            w->btnClose->setEnabled(true);
        }
    };
    try {
        if (!userShiftOpen()) {
            btnClose->setEnabled(true);
            return;
        }
        btnUpdateRecoveryContracts->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Finish finish{this};
        HeldRunLock lock;
        // This run has no options and no list to approve, so after the shift check the lock alone
        // decides whether it starts. The result goes straight into the holder, which releases the
        // lock on each way out from here.
        lock.held = waitForRunLock();
        if (!lock.held)
            return;
        syncState();
        // The inner catch keeps a failed run from skipping the reload below, so the list is read
        // again after a failure as well as after a full run.
        try {
            // The ticks are read only now, after the wait for the lock, and passed as an argument
            // instead of being kept in m_state as in the monthly and split-period runs.
            RunRecoveryContracts(m_state, checkedBookings(lvRecoveryContracts));
        } catch (const Error& e) {
            // The run stops at the failing contract, which is left as it was.
            ShowErrorMessage(e);
        }
        LoadRecoveryContractList();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void frmMonthEnd::btnElectronicTenants_Click()
{
    if (ui::prompts().msgBox(u"Export Electronic Payments for Tenants?"_s, ui::vbQuestion | ui::vbYesNo,
                             u"Quellbay"_s) != ui::vbYes)
        return;
    // Has to be set before the call, since the export reads it to choose the payments, to build
    // the file and to make up the page.
    ExportForTenants = true;
    ExportElectronicPayments();
}

void frmMonthEnd::btnElectronicSuppliers_Click()
{
    if (ui::prompts().msgBox(u"Export Electronic Payments for Proprietors?"_s, ui::vbQuestion | ui::vbYesNo,
                             u"Quellbay"_s) != ui::vbYes)
        return;
    ExportForTenants = false;
    ExportElectronicPayments();
}

QString frmMonthEnd::ChooseEftFile()
{
    ui::FileDialogRequest request;
    request.title = u"Select EFT File"_s;
    request.filter = u"*.eft|*.eft"_s;
    return ui::prompts().openFile(request);
}

void frmMonthEnd::ExportElectronicPayments()
{
    try {
        const QString file = ChooseEftFile();
        // An empty name is taken as no file chosen, and the export ends without a message.
        if (file.isEmpty())
            return;
        if (DoesFileExist(file) &&
            ui::prompts().msgBox(u"Overwrite existing file?"_s, ui::vbExclamation | ui::vbYesNo, u"Quellbay"_s) !=
                ui::vbYes)
            return;
        // Checked before the file is touched: a refused export leaves an existing file whole.
        if (!clsBankExport::ValidHeader()) {
            ui::prompts().msgBox(u"Empty field Company Name OR field Company Code is less than 4 characters."_s,
                                 ui::vbExclamation | ui::vbOKOnly, u"Quellbay"_s);
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Made right after the wait cursor goes on, so the cursor comes off again both at the
        // normal end and when an Error leaves the block.
        const struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        // The tab in front is passed along when the payments are picked, so the same button can
        // export another set of payments from another tab.
        const ElectronicPaymentFile built = BuildElectronicPaymentFile(
            OfferedPayments(m_state, ssTab1->currentIndex(), ExportForTenants), ExportForTenants);
        // The content is complete in memory before the file is touched, so an Error while it is
        // being built leaves an existing file as it was.
        WriteFileWhole(file, built.Bytes);
        // Taken over only after the write has succeeded, so a failed write leaves the entries of
        // the export before it in place.
        ElectronicPaymentEntries = built.Entries;
        const QStringList page = ElectronicPaymentPage(ElectronicPaymentEntries, ExportForTenants);
        if (page.isEmpty())
            ui::prompts().msgBox(u"No Active Reservations."_s, ui::vbExclamation | ui::vbOKOnly, u"Quellbay"_s);
        else
            OpenDocument(WriteTempReport(page));
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

void InstallMonthEndWindow()
{
    chartWindows().monthEnd = [] {
        // Each opening makes a new window that lives until showModal returns, so period, ticks and
        // lists do not carry over from one opening to the next.
        frmMonthEnd window(ProgramMainWindow());
        try {
            // Loaded before it is shown, and an Error that leaves Form_Load means the window is
            // not shown at all. An Error from filling the first list does not get this far,
            // because RefreshCurrentTab shows it itself and the window still opens.
            window.Form_Load();
        } catch (const Error& e) {
            ShowErrorMessage(e);
            return;
        }
        showModal(window);
    };
}

} // namespace qb
