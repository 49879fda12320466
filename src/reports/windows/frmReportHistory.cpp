/*
 * Provides one selection window that serves many reports, each known by a numeric report type. The
 * type picks a layout, and Form_Load uses it to decide which frames, captions and lists appear.
 * Accept checks a required range and then dispatches on the type to a registered procedure, a
 * report designer or a page built from the selected customers or suppliers. Values shared with
 * callers live outside the window, while a single pointer tracks the current window.
 * OpenReportHistory drives the whole cycle: store the request, create the window, fill it in, show
 * or run it, and unload it.
 */
#include "reports/windows/frmReportHistory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmSuppliersKestra.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/CustomerRangeSelection.h"
#include "reports/DepositInterestStatement.h"
#include "reports/ReportDesigners.h"
#include "reports/UnallocatedFundsReport.h"
#include "statements/collSuppliers.h"
#include "statements/windows/CustomerPick.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Pairs each pushed override cursor with one restore on every way out of a scope, early returns
// and exceptions included. Copying is deleted because a copy would restore a second time.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Returns the pointer by reference, so callers both test and replace it here. It is set in
// ReportHistory and emptied by unload, UnloadReportHistory and the destructor; null means that no
// window is current.
frmReportHistory*& sharedWindow()
{
    static frmReportHistory* window = nullptr;
    return window;
}

// Changes visibility and enabled state together, so a hidden control cannot take part in input and
// a shown one is usable.
void showAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets) {
        w->setVisible(shown);
        w->setEnabled(shown);
    }
}

// Runs the pick list for one kind of item and copies its result out before the local dialog is
// destroyed. Callers take an empty code to mean that nothing was picked, and then leave their
// fields alone.
QString pickCode(QWidget* parent, const QString& kind, QString& description)
{
    frmSelectAgent pick(parent);
    pick.ItemType = kind;
    pick.ShowModal();
    description = pick.Description;
    return pick.Code;
}

void informNoResults()
{
    ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
}

} // namespace

// One set of values for the whole program. It outlives the window, so a caller can store a request
// before the window exists and a report can leave its dates behind after it has closed.
ReportHistoryValues& ReportHistoryShared()
{
    static ReportHistoryValues values;
    return values;
}

// Maps a procedure name to the function that produces the report. runNamed looks names up exactly
// as runReport spells them, so an entry must be registered under the same text.
std::map<QString, std::function<void(frmReportHistory&)>>& ReportHistoryRuns()
{
    static std::map<QString, std::function<void(frmReportHistory&)>> runs;
    return runs;
}

// Builds the frames for all reports at once, then calls Form_Load, which puts the needed ones into
// m_frames. The values that decide the report type must therefore be stored before construction.
frmReportHistory::frmReportHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportHistory"_s);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    m_frames = new QVBoxLayout;
    outer->addLayout(m_frames);

    make(fraDate, u"fraDate"_s, this);
    auto* date = new QGridLayout(fraDate);
    date->addWidget(namedLabel(lblDateFrom, u"lblDateFrom"_s, u"Date From :"_s, fraDate), 0, 0);
    date->addWidget(make(dtpFrom, u"dtpFrom"_s, fraDate), 0, 1);
    date->addWidget(namedLabel(lblDateTo, u"lblDateTo"_s, u"to"_s, fraDate), 0, 2);
    date->addWidget(make(dtpTo, u"dtpTo"_s, fraDate), 0, 3);
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblDateFrom->setBuddy(dtpFrom);
    lblDateTo->setBuddy(dtpTo);
    // The filter row lies inside the date frame, so it can be seen only when that frame is shown.
    // ArrangeForReportType relies on this to show a filter without dates.
    make(frameFilter, u"frameFilter"_s, fraDate);
    auto* filter = new QHBoxLayout(frameFilter);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->addWidget(namedLabel(lblFilterH, u"lblFilterH"_s, u"Filter :"_s, frameFilter));
    filter->addWidget(make(cboFilter, u"cboFilter"_s, frameFilter), 1);
    lblFilterH->setBuddy(cboFilter);
    // One window serves every report: its lists are as wide as the entries of the report shown.
    cboFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    date->addWidget(frameFilter, 1, 0, 1, 4);
    date->setColumnStretch(1, 1);
    date->setColumnStretch(3, 1);

    make(fraMonth, u"fraMonth"_s, this);
    auto* month = new QGridLayout(fraMonth);
    month->addWidget(namedLabel(lblFrom, u"lblFrom"_s, u"From :"_s, fraMonth), 0, 0);
    month->addWidget(make(cboMonthFrom, u"cboMonthFrom"_s, fraMonth), 0, 1);
    month->addWidget(make(cboYearFrom, u"cboYearFrom"_s, fraMonth), 0, 2);
    month->addWidget(namedLabel(lblTo, u"lblTo"_s, u"to"_s, fraMonth), 1, 0);
    month->addWidget(make(cboMonthTo, u"cboMonthTo"_s, fraMonth), 1, 1);
    month->addWidget(make(cboYearTo, u"cboYearTo"_s, fraMonth), 1, 2);
    month->setColumnStretch(1, 1);
    lblFrom->setBuddy(cboMonthFrom);
    lblTo->setBuddy(cboMonthTo);

    make(fraSelectPerson, u"fraSelectPerson"_s, this);
    auto* person = new QGridLayout(fraSelectPerson);
    person->addWidget(namedLabel(lblSelectPerson, u"lblSelectPerson"_s, u"Select Customer :"_s, fraSelectPerson), 0, 0);
    person->addWidget(make(txtPerson, u"txtPerson"_s, fraSelectPerson), 0, 1);
    person->addWidget(controls::plainButton(fraSelectPerson, u"btnCustomer"_s, QString()), 0, 2);
    btnCustomer = fraSelectPerson->findChild<QPushButton*>(u"btnCustomer"_s);
    person->addWidget(namedLabel(lblPerson, u"lblPerson"_s, QString(), fraSelectPerson), 0, 3);
    person->addWidget(namedLabel(lblInfo, u"lblInfo"_s, u"( Leave this field open to get a listing of all )"_s, fraSelectPerson),
                      1, 1, 1, 3);
    person->setColumnStretch(3, 1);
    lblSelectPerson->setBuddy(txtPerson);

    make(fraSortOrder, u"fraSortOrder"_s, this);
    auto* sort = new QHBoxLayout(fraSortOrder);
    sort->addWidget(namedLabel(lblSort, u"lblSort"_s, u"Sort By :"_s, fraSortOrder));
    for (int i = 0; i < 2; ++i)
        sort->addWidget(make(cboSort[static_cast<std::size_t>(i)], u"cboSort_"_s + QString::number(i), fraSortOrder), 1);
    sort->addWidget(make(chkDetailed, u"chkDetailed"_s, fraSortOrder, u"Show Detailed List"_s));
    lblSort->setBuddy(cboSort[0]);

    make(fraSelect, u"fraSelect"_s, this);
    auto* branch = new QGridLayout(fraSelect);
    branch->addWidget(namedLabel(lblSelect, u"lblSelect"_s, u"Select Customer :"_s, fraSelect), 0, 0);
    branch->addWidget(make(txtSelect, u"txtSelect"_s, fraSelect), 0, 1);
    branch->addWidget(controls::plainButton(fraSelect, u"btnSelect"_s, QString()), 0, 2);
    btnSelect = fraSelect->findChild<QPushButton*>(u"btnSelect"_s);
    branch->addWidget(namedLabel(lblSelected, u"lblSelected"_s, QString(), fraSelect), 0, 3);
    // Holds the code of the picked branch out of sight, because txtSelect and lblSelected carry
    // just the two parts of its description. It is read when the report runs.
    namedLabel(lblCode, u"lblCode"_s, QString(), fraSelect)->hide();
    branch->addWidget(namedLabel(Label1, u"Label1"_s, u"( Leave this field open to get a listing of all )"_s, fraSelect), 1, 1, 1, 3);
    branch->setColumnStretch(3, 1);
    lblSelect->setBuddy(txtSelect);

    make(fraFromTo, u"fraFromTo"_s, this);
    auto* range = new QGridLayout(fraFromTo);
    range->addWidget(namedLabel(lblFromPerson, u"lblFromPerson"_s, u"Select Customer :"_s, fraFromTo), 0, 0);
    range->addWidget(make(txtFrom, u"txtFrom"_s, fraFromTo), 0, 1);
    range->addWidget(controls::plainButton(fraFromTo, u"btnFrom"_s, QString()), 0, 2);
    btnFrom = fraFromTo->findChild<QPushButton*>(u"btnFrom"_s);
    range->addWidget(namedLabel(lblFromDesc, u"lblFromDesc"_s, QString(), fraFromTo), 0, 3);
    range->addWidget(namedLabel(lblToPerson, u"lblToPerson"_s, u"Select Customer :"_s, fraFromTo), 1, 0);
    range->addWidget(make(txtTo, u"txtTo"_s, fraFromTo), 1, 1);
    range->addWidget(controls::plainButton(fraFromTo, u"btnTo"_s, QString()), 1, 2);
    btnTo = fraFromTo->findChild<QPushButton*>(u"btnTo"_s);
    range->addWidget(namedLabel(lblToDesc, u"lblToDesc"_s, QString(), fraFromTo), 1, 3);
    range->setColumnStretch(3, 1);
    // These labels start empty and are filled by later picks. The minimum width reserves room for
    // a name when Form_Load sizes the window.
    for (QLabel* l : {lblFromDesc, lblToDesc, lblPerson, lblSelected})
        l->setMinimumWidth(200);
    lblFromPerson->setBuddy(txtFrom);
    lblToPerson->setBuddy(txtTo);

    make(frameAccountCust, u"frameAccountCust"_s, this);
    auto* account = new QHBoxLayout(frameAccountCust);
    account->addWidget(namedLabel(lblBillingInterval, u"lblBillingInterval"_s, u"Billing Interval"_s, frameAccountCust));
    account->addWidget(make(cboBillingInteval, u"cboBillingInteval"_s, frameAccountCust), 1);
    account->addWidget(make(chkZeroBalance, u"chkZeroBalance"_s, frameAccountCust, u"Show Zero Balance"_s));
    lblBillingInterval->setBuddy(cboBillingInteval);

    make(frameReportPrint, u"frameReportPrint"_s, this);
    auto* print = new QHBoxLayout(frameReportPrint);
    print->addWidget(namedLabel(lblReportPrint, u"lblReportPrint"_s, u"Reports to :"_s, frameReportPrint));
    print->addWidget(make(cboReportPrinter, u"cboReportPrinter"_s, frameReportPrint), 1);
    lblReportPrint->setBuddy(cboReportPrinter);

    outer->addWidget(make(statusBar, u"statusBar"_s, this));
    statusBar->hide();
    outer->addWidget(namedLabel(lblProcessing, u"lblProcessing"_s, u"Processing Request..."_s, this));
    lblProcessing->setStyleSheet(u"color: red; font-weight: bold;"_s);
    lblProcessing->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s));
    buttons->addWidget(btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s));
    outer->addLayout(buttons);
    outer->addStretch();

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnCustomer, &QPushButton::clicked, this, [this] { btnCustomer_Click(); });
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnTo, &QPushButton::clicked, this, [this] { btnTo_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(txtPerson, &QLineEdit::textChanged, this, [this] {
        if (txtPerson->text().trimmed().isEmpty())
            lblPerson->clear();
    });
    // Emptying the field must also drop the hidden code; otherwise the report for type 9, which
    // reads lblCode, would still be limited to the branch picked before.
    connect(txtSelect, &QLineEdit::textChanged, this, [this] {
        if (txtSelect->text().trimmed().isEmpty()) {
            lblCode->clear();
            lblSelected->clear();
        }
    });
    // Filling the lists changes the index too. Without the m_loading test, cboSort_Click would run
    // during Form_Load and, for types 13 and 21, replace the range labels that SetCaptions has
    // just written.
    connect(cboSort[0], &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            cboSort_Click();
    });
    Form_Load();
}

// The pointer is emptied only if it still refers to this window. After unload the deletion is
// deferred, and another window may have become the shared one by then.
frmReportHistory::~frmReportHistory()
{
    ReportHistoryShared().JournalId = 0;
    if (sharedWindow() == this)
        sharedWindow() = nullptr;
}

// The order matters: the words feed the layout, and the layout feeds the frames, captions and
// lists. adjustSize comes last because the size depends on which frames are shown and how wide the
// list entries are.
void frmReportHistory::Form_Load()
{
    m_loading = true;
    m_words = ReportWords::FromCaptions();
    m_layout = LayoutForReportType(ReportType(), m_words);
    setWindowIcon(MainWindowIcon());
    FillPrinterList();
    FillBillingIntervals();
    const QDate today = clock::today();
    dtpFrom->setDate(today);
    // The starting range runs from today to tomorrow: opened on 5 March, it reads 5 March to 6
    // March.
    dtpTo->setDate(today.addDays(1));
    FillMonthLists();
    FillYearLists();
    txtPerson->clear();
    txtFrom->clear();
    txtTo->clear();
    for (QPushButton* b : {btnCustomer, btnFrom, btnTo, btnSelect})
        b->setIcon(Picture(u"Search"_s));
    ArrangeForReportType();
    SetCaptions();
    FillSortLists();
    FillFilterList();
    adjustSize();
    m_loading = false;
}

// The entries and the starting row both come from ReportPrinterEntries. printRun later passes the
// chosen entry's text, not its row, to the printing call.
void frmReportHistory::FillPrinterList()
{
    const auto& printers = WorkstationPrinters();
    const ReportPrinterList list = ReportPrinterEntries(printers[0], printers[2], printers[3]);
    cboReportPrinter->clear();
    cboReportPrinter->addItems(list.Entries);
    cboReportPrinter->setCurrentIndex(list.Selected);
}

// Index -1 leaves no interval chosen, so currentText is empty until the user picks one.
// RunCustomerRangeReport passes that text on for type 4.
void frmReportHistory::FillBillingIntervals()
{
    cboBillingInteval->clear();
    cboBillingInteval->addItems(ReportBillingIntervals());
    cboBillingInteval->setCurrentIndex(-1);
}

// Rows must run from January in calendar order, because MonthFromDate and MonthToDate turn a row
// into a month by adding 1.
void frmReportHistory::FillMonthLists()
{
    for (QComboBox* months : {cboMonthFrom, cboMonthTo}) {
        months->clear();
        months->addItems(ReportMonthNames());
        months->setCurrentIndex(ReportMonthIndex(clock::today()));
    }
}

// ReportCurrentYearIndex has to be the row at which ReportYears places the year it is given. The
// year is later read from the entry's text, so entries must be plain numbers.
void frmReportHistory::FillYearLists()
{
    for (QComboBox* years : {cboYearFrom, cboYearTo}) {
        years->clear();
        years->addItems(ReportYears(clock::today().year()));
        years->setCurrentIndex(ReportCurrentYearIndex);
    }
}

// Callers use the result without testing it, so a new ReportFrame value needs a case here. It also
// needs a place in the list at the top of ArrangeForReportType, or its box would not be hidden
// when another report is arranged.
QGroupBox* frmReportHistory::frameOf(ReportFrame frame) const
{
    switch (frame) {
    case ReportFrame::DatePeriod: return fraDate;
    case ReportFrame::MonthPeriod: return fraMonth;
    case ReportFrame::Person: return fraSelectPerson;
    case ReportFrame::Branch: return fraSelect;
    case ReportFrame::Range: return fraFromTo;
    case ReportFrame::Sort: return fraSortOrder;
    case ReportFrame::Account: return frameAccountCust;
    case ReportFrame::Printer: return frameReportPrint;
    }
    return nullptr;
}

// Enables at most one of the two period frames and sets their labels; whether a frame is visible
// is decided elsewhere. SingleMonth hides the second month row, SingleDate hides the end date, and
// None disables both frames.
void frmReportHistory::SetPeriodMode(PeriodMode mode)
{
    const bool months = mode == PeriodMode::SingleMonth || mode == PeriodMode::MonthRange;
    lblFrom->setText(mode == PeriodMode::SingleMonth ? u"For the period of : "_s : u"From :"_s);
    showAll({lblTo, cboMonthTo, cboYearTo}, mode != PeriodMode::SingleMonth);
    fraMonth->setEnabled(months);
    fraDate->setEnabled(!months && mode != PeriodMode::None);
    const bool single = mode == PeriodMode::SingleDate;
    lblDateFrom->setText(single ? u"Date :"_s : u"Date From :"_s);
    showAll({lblDateTo, dtpTo}, !single);
}

// Hides and disables every frame, then adds those of the layout back in the layout's own order,
// which is what sets their order on screen. The details inside the frames follow.
void frmReportHistory::ArrangeForReportType()
{
    const ReportSelectionLayout& l = m_layout;
    for (ReportFrame f : {ReportFrame::DatePeriod, ReportFrame::MonthPeriod, ReportFrame::Person, ReportFrame::Branch,
                          ReportFrame::Range, ReportFrame::Sort, ReportFrame::Account, ReportFrame::Printer}) {
        QGroupBox* box = frameOf(f);
        m_frames->removeWidget(box);
        box->hide();
        box->setEnabled(false);
    }
    for (ReportFrame f : l.Frames) {
        QGroupBox* box = frameOf(f);
        m_frames->addWidget(box);
        box->show();
        box->setEnabled(true);
    }
    // Must come after the loop above, which enables each listed frame. With mode None, a listed
    // date frame stays visible but ends up disabled.
    SetPeriodMode(l.Period);
    frameFilter->setVisible(l.FilterRow);
    // Narrows what SetPeriodMode has just shown. A DateRange layout with PeriodDates false hides
    // both dates and their labels, so the frame can hold the filter row alone.
    if (l.Period == PeriodMode::DateRange || l.Period == PeriodMode::SingleDate) {
        const bool dates = l.PeriodDates;
        lblDateFrom->setVisible(dates);
        dtpFrom->setVisible(dates);
        lblDateTo->setVisible(dates && l.Period != PeriodMode::SingleDate);
        dtpTo->setVisible(dates && l.Period != PeriodMode::SingleDate);
    }
    txtPerson->setLocked(l.PersonLocked);
    lblInfo->setVisible(l.PersonHint);
    txtFrom->setLocked(l.RangeLocked);
    txtTo->setLocked(l.RangeLocked);
    showAll({lblSort, cboSort[0]}, l.SortList);
    showAll({cboSort[1]}, l.SecondSort);
    showAll({chkDetailed}, l.Detailed);
}

void frmReportHistory::SetCaptions()
{
    const ReportSelectionLayout& l = m_layout;
    setWindowTitle(l.Caption);
    lblSelectPerson->setText(l.PersonLabel);
    lblSelect->setText(l.BranchLabel);
    lblFromPerson->setText(l.FromLabel);
    lblToPerson->setText(l.ToLabel);
    lblSort->setText(l.SortLabel);
}

// The row number itself is the report's parameter: row 1 sets OnlyBalances for type 6 and changes
// the orientation for type 18. Reordering the entries would change what those reports do.
void frmReportHistory::FillFilterList()
{
    cboFilter->clear();
    cboFilter->addItems(m_layout.FilterEntries);
    if (cboFilter->count() > 0)
        cboFilter->setCurrentIndex(0);
}

// Reports receive the row as SortId, so the order of the entries counts. For types 13 and 21 the
// first list also decides whether the range is picked from customers or categories.
void frmReportHistory::FillSortLists()
{
    for (QComboBox* c : cboSort)
        c->clear();
    cboSort[0]->addItems(m_layout.SortEntries);
    if (cboSort[0]->count() > 0)
        cboSort[0]->setCurrentIndex(0);
    cboSort[1]->addItems(m_layout.SecondSortEntries);
    if (cboSort[1]->count() > 0)
        cboSort[1]->setCurrentIndex(0);
}

// A new sort choice can change what the range codes stand for: in types 13 and 21, row 0 means
// customers and other rows mean categories. The old codes are therefore cleared and the labels
// renamed. Types 19 and 20 keep their range.
void frmReportHistory::cboSort_Click()
{
    const std::int16_t type = ReportType();
    if (type != 19 && type != 20) {
        txtFrom->clear();
        lblFromDesc->clear();
        txtTo->clear();
        lblToDesc->clear();
    }
    if (type == 13 || type == 21) {
        const QString label = SearchRangeLabel(cboSort[0]->currentIndex(), m_words);
        lblFromPerson->setText(label);
        lblToPerson->setText(label);
    }
}

// Looks the description up from the code, for callers that have just the code. A pick sets both
// texts itself, since the list already supplies the description.
void frmReportHistory::setCustomerFrom(const QString& code)
{
    txtFrom->setText(code);
    lblFromDesc->setText(GetCustomerDescription(code));
}

void frmReportHistory::setCustomerTo(const QString& code)
{
    txtTo->setText(code);
    lblToDesc->setText(GetCustomerDescription(code));
}

// --- Picks. A label shows "&" as it is here, so names go in as they come. ---

void frmReportHistory::btnCustomer_Click()
{
    const std::int16_t type = ReportType();
    QString code, description;
    if (type == 7 || type == 9 || type == 22) {
        code = pickCode(this, type == 22 ? u"Users"_s : u"Category"_s, description);
    } else if (const auto picked = PickCustomer(this)) {
        code = picked->first;
        description = picked->second;
    }
    if (code.isEmpty())
        return;
    txtPerson->setText(code);
    lblPerson->setText(description);
}

// Serves both ends of the range; fromSide selects only which pair of fields receives the result.
// The report type decides the list that opens, and types without a range return without touching
// anything.
void frmReportHistory::pickRange(bool fromSide)
{
    const std::int16_t type = ReportType();
    QString code, description;
    const auto customer = [&] {
        if (const auto picked = PickCustomer(this)) {
            code = picked->first;
            description = picked->second;
        }
    };
    switch (type) {
    case 4: case 6: case 9: case 14: case 16: case 19: case 23:
        customer();
        break;
    case 8: {
        frmSuppliersKestra& list = GetSupplierForm();
        // Number is read back after the list closes, so it is cleared first. A value left from an
        // earlier pick would otherwise be taken as this one when the user cancels.
        list.Number.clear();
        list.Search = true;
        ShowSupplierList(list);
        code = list.Number;
        description = list.Description;
        break;
    }
    case 12: case 15:
        code = pickCode(this, u"ListItems"_s, description);
        break;
    case 13: case 21:
        if (cboSort[0]->currentIndex() == 0)
            customer();
        else
            code = pickCode(this, u"CustomerCategories"_s, description);
        break;
    default:
        return;
    }
    if (code.isEmpty())
        return;
    (fromSide ? txtFrom : txtTo)->setText(code);
    (fromSide ? lblFromDesc : lblToDesc)->setText(description);
}

void frmReportHistory::btnFrom_Click() { pickRange(true); }
void frmReportHistory::btnTo_Click() { pickRange(false); }

// The code goes to the hidden label and the description is split in two, the first part into the
// text field and the rest beside it.
void frmReportHistory::btnSelect_Click()
{
    QString description;
    const QString code = pickCode(this, u"ListBranches"_s, description);
    if (code.isEmpty())
        return;
    lblCode->setText(code);
    const BranchPickText parts = SplitBranchDescription(description);
    txtSelect->setText(parts.Before);
    lblSelected->setText(parts.After);
}

// --- Accept ---

DateTime frmReportHistory::MonthFromDate() const
{
    return MonthStartDate(static_cast<std::int16_t>(cboMonthFrom->currentIndex() + 1),
                          Variant(cboYearFrom->currentText()).toInt16());
}

DateTime frmReportHistory::MonthToDate() const
{
    return MonthEndDate(static_cast<std::int16_t>(cboMonthTo->currentIndex() + 1),
                        Variant(cboYearTo->currentText()).toInt32());
}

// Exceptions from any report end here as a message, because Qt does not support them passing
// through its signal dispatch. A report may call unload on the way; deletion is deferred there, so
// this object still exists when runReport returns.
void frmReportHistory::btnAccept_Click()
{
    WaitCursor wait;
    try {
        // Only types that need a range yield a message. Both ends must then be filled, and the
        // focus goes to the first empty one, From before To.
        if (const auto message = RequiredRangeMessage(ReportType(), m_words)) {
            const bool fromEmpty = txtFrom->text().trimmed().isEmpty();
            if (fromEmpty || txtTo->text().trimmed().isEmpty()) {
                ui::prompts().msgBox(*message, ui::vbInformation, u"Required Field"_s);
                // A window run unseen has no field to go to.
                if (isVisible())
                    (fromEmpty ? txtFrom : txtTo)->setFocus();
                return;
            }
        }
        runReport();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
}

// Dispatches on the report type. Types without a case do nothing, and a designer that could not be
// made has already been reported by designer(), so those cases simply return.
void frmReportHistory::runReport()
{
    switch (ReportType()) {
    case 0: runNamed(u"WriteReceiptHistoryReport"_s); break;
    case 5: runNamed(u"WriteJournalProcessingStatement"_s); break;
    case 7: runNamed(u"WriteInvoiceListReport"_s); break;
    case 10: runNamed(u"WriteContractListReport"_s); break;
    case 11: runNamed(u"WriteContractEscalationsReport"_s); break;
    case 12:
    case 15: runNamed(u"GenerateItemRangeReport"_s); break;
    case 13: runNamed(u"RunReconciliationStatement"_s); break;
    case 24: GenerateMaintenanceDueReport(); break;
    case 25: runNamed(u"WriteContractReconciliationReport"_s); break;
    case 4: case 6: case 9: case 14: case 16: case 19: case 23: RunCustomerRangeReport(); break;
    case 8: RunSupplierRangeReport(); break;
    case 21: ShowCustomerAgingReport(); break;
    case 18: {
        auto d = designer(u"crCustomerListing"_s);
        if (!d)
            return;
        const int filter = cboFilter->currentIndex();
        d->setProperty(u"Filter"_s, Variant(static_cast<std::int16_t>(filter)));
        // Filter row 1 prints with PaperOrientation 2, the other rows with 1.
        d->setProperty(u"PaperOrientation"_s, Variant(static_cast<std::int16_t>(filter == 1 ? 2 : 1)));
        d->setProperty(u"ReportType"_s, Variant(static_cast<std::int16_t>(0)));
        printRun(*d, u"GenerateReport"_s);
        break;
    }
    case 20: {
        auto d = designer(u"crHouseKeeping"_s);
        if (!d)
            return;
        d->setProperty(u"SortId"_s, Variant(static_cast<std::int16_t>(cboSort[0]->currentIndex())));
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(dtpFrom->date())));
        designerRun(*d, u"GenerateReport"_s, u"Housekeeping Report"_s);
        break;
    }
    case 22: {
        auto d = designer(u"crUserPaymentSummary"_s);
        if (!d)
            return;
        bool whole = false;
        // The text must be a whole number that fits 16 bits: "12" gives 12, while an empty field,
        // "abc" or "40000" gives 0.
        const std::int16_t user = txtPerson->text().trimmed().toShort(&whole);
        d->setProperty(u"UserId"_s, Variant(static_cast<std::int16_t>(whole ? user : 0)));
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(dtpFrom->date())));
        d->setProperty(u"dateTo"_s, Variant(DateTime::fromDate(dtpTo->date())));
        designerRun(*d, u"GenerateReport"_s, u"Takings Per User"_s);
        break;
    }
    default: break;
    }
}

// A name with no entry and an entry holding an empty function get the same message; calling an
// empty std::function would throw. The function receives the window so that it can read the
// selections.
void frmReportHistory::runNamed(const QString& procedure)
{
    const auto found = ReportHistoryRuns().find(procedure);
    if (found == ReportHistoryRuns().end() || !found->second) {
        ui::prompts().msgBox(ReportNotInstalledText(), ui::vbInformation);
        return;
    }
    found->second(*this);
}

void frmReportHistory::GenerateMaintenanceDueReport() { runNamed(u"GenerateMaintenanceDueReport"_s); }

// Returns null after telling the user, so callers return without a message of their own. The
// caller owns the designer, which is destroyed when the calling method ends.
std::unique_ptr<ReportDesigner> frmReportHistory::designer(const QString& name)
{
    auto d = MakeReportDesigner(name);
    if (!d)
        ui::prompts().msgBox(ReportNotInstalledText(), ui::vbInformation);
    return d;
}

// Properties, customers and suppliers have to be set before this call, since Generate does the
// work with them. The result is previewed only if there is a report to show.
void frmReportHistory::designerRun(ReportDesigner& d, const QString& generator, const QString& caption)
{
    d.Generate(generator);
    // A designer without rows has told the user itself.
    if (d.DisplayReport() && d.Report())
        report::showPreview({d.Report(), caption, false});
}

// Like designerRun up to the output, which goes straight to the printer chosen in the window as
// one copy, with no preview.
void frmReportHistory::printRun(ReportDesigner& d, const QString& generator)
{
    d.Generate(generator);
    if (d.DisplayReport() && d.Report()) {
        std::int16_t copies = 1;
        PrintOutOnPrinter(*d.Report(), cboReportPrinter->currentText(), copies);
    }
}

// Type 23 is handled first because it works from a recordset of customer numbers. The other types
// load all customers, cut them down to the range and pass that selection on.
void frmReportHistory::RunCustomerRangeReport()
{
    const std::int16_t type = ReportType();
    const QString& C = m_words.Customer;
    if (type == 23) {
        auto d = designer(u"crCustNegReceipts"_s);
        if (!d)
            return;
        const QString from = txtFrom->text();
        const QString to = txtTo->text();
        // Equal ends ask for one exact number; different ends give an inclusive range, so "C010"
        // to "C020" contains both. Both queries order by Number.
        const db::RecordsetPtr numbers =
            from == to ? OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster WHERE Number = ? ORDER BY Number"_s,
                                              {Variant(from)}, db::CursorType::Static, db::LockType::ReadOnly)
                       : OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster WHERE Number >= ? AND Number <= ? "
                                              u"ORDER BY Number"_s,
                                              {Variant(from), Variant(to)}, db::CursorType::Static, db::LockType::ReadOnly);
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(dtpFrom->date())));
        d->setProperty(u"dateTo"_s, Variant(DateTime::fromDate(dtpTo->date())));
        d->setProperty(u"SortId"_s, Variant(static_cast<std::int16_t>(cboSort[0]->currentIndex())));
        d->setCustomerNumbers(numbers);
        designerRun(*d, u"GenerateReport"_s, u"Negative Receipts"_s);
        // Closed only after designerRun, because the designer was given this recordset and
        // generates from it.
        numbers->close();
        return;
    }
    // The name stays null for types 6 and 14, which build their pages without a designer. Their
    // cases below must not use d.
    const char16_t* name = nullptr;
    switch (type) {
    case 4: name = u"crCustProvisStatement"; break;
    case 9: name = u"DRCustomerCustomStatement"; break;
    case 16: name = u"crOccupantListing"; break;
    case 19: name = u"crCustItemHist"; break;
    default: break;
    }
    std::unique_ptr<ReportDesigner> d;
    // The designer is made before the customers are loaded, so an unavailable report ends here
    // without the cost of the load.
    if (name && !(d = designer(QString::fromUtf16(name))))
        return;

    collCustomers all;
    all.LoadAllCustomers();
    collCustomers selection;
    // The billing interval narrows the selection for type 4 alone; the others pass a null string.
    SelectCustomerRange(all, selection, txtFrom->text(), txtTo->text(),
                        type == 4 ? cboBillingInteval->currentText() : QString(), StoredBillingInterval);
    if (selection.Count() == 0) {
        informNoResults();
        return;
    }
    switch (type) {
    case 4:
        // Equipment hire always gets the detailed form. Setting the box itself, rather than only
        // the property, keeps the window in step with what is printed.
        if (BusinessType() == business::EquipmentHire)
            chkDetailed->setChecked(true);
        d->setProperty(u"ZeroBalance"_s, Variant(chkZeroBalance->checkState() != Qt::Unchecked));
        d->setProperty(u"DisplayDetail"_s, Variant(chkDetailed->checkState() != Qt::Unchecked));
        d->setProperty(u"dateFrom"_s, Variant(MonthFromDate()));
        d->setProperty(u"dateTo"_s, Variant(MonthToDate()));
        d->setCustomers(selection);
        printRun(*d, u"GenerateReport"_s);
        break;
    case 6: WriteCustomerUnallocatedFunds(selection); break;
    case 9: {
        // The values go to the shared set as well as to the designer. Category comes from the
        // person field, where type 9 picks a category, and Branch from the hidden code label.
        ReportHistoryValues& v = ReportHistoryShared();
        v.dateFrom = MonthFromDate();
        v.dateTo = MonthToDate();
        v.Category = txtPerson->text().trimmed();
        v.Branch = lblCode->text().trimmed();
        d->setProperty(u"dateFrom"_s, Variant(v.dateFrom));
        d->setProperty(u"dateTo"_s, Variant(v.dateTo));
        d->setProperty(u"Category"_s, Variant(v.Category));
        d->setProperty(u"Branch"_s, Variant(v.Branch));
        d->setCustomers(selection);
        designerRun(*d, u"GenerateReport"_s, m_layout.Caption);
        break;
    }
    case 14: WriteDepositInterestStatement(selection); break;
    case 16:
        d->setCustomers(selection);
        d->setProperty(u"FilterId"_s, Variant(static_cast<std::int16_t>(cboFilter->currentIndex())));
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(dtpFrom->date())));
        d->setProperty(u"dateTo"_s, Variant(DateTime::fromDate(dtpTo->date())));
        designerRun(*d, u"GenerateListingReport"_s, u"Occupant Listing"_s);
        break;
    case 19:
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(dtpFrom->date())));
        d->setProperty(u"dateTo"_s, Variant(DateTime::fromDate(dtpTo->date())));
        d->setCustomers(selection);
        d->setProperty(u"SortId"_s, Variant(static_cast<std::int16_t>(cboSort[0]->currentIndex())));
        // The title is put together from the configured words: with "Tenant" and "Unit" it would
        // read "Tenant Unit History".
        designerRun(*d, u"GenerateReport"_s, C + u" "_s + m_words.Item + u" History"_s);
        break;
    default: break;
    }
}

// Uses just the first month and year lists, both as numbers and as the texts shown. The window
// unloads itself once the statement is shown, and callers must not rely on it staying open.
void frmReportHistory::WriteDepositInterestStatement(const collCustomers& customers)
{
    DepositInterestRequest r;
    r.Month = cboMonthFrom->currentIndex() + 1;
    r.Year = Variant(cboYearFrom->currentText()).toInt32();
    r.MonthText = cboMonthFrom->currentText();
    r.YearText = cboYearFrom->currentText();
    r.SortIndex = cboSort[0]->currentIndex();
    r.CustomerWord = m_words.Customer;
    r.PrintedAt = clock::now();
    DepositInterestStatement(customers, r).show();
    unload();
}

// Filter row 1 limits the report to balances. Unlike the deposit interest statement, this leaves
// the window open for another run.
void frmReportHistory::WriteCustomerUnallocatedFunds(const collCustomers& customers)
{
    UnallocatedFundsRequest r;
    r.From = DateTime::fromDate(dtpFrom->date());
    r.To = DateTime::fromDate(dtpTo->date());
    r.SortIndex = cboSort[0]->currentIndex();
    r.OnlyBalances = cboFilter->currentIndex() == 1;
    r.CustomerWord = m_words.Customer;
    r.PrintedAt = clock::now();
    UnallocatedFundsReport(customers, r).show();
}

// Makes the designer before loading the suppliers, as the customer reports do. The period is
// stored in the shared values first, and the heading and the designer both take it from there, so
// they cannot disagree.
void frmReportHistory::RunSupplierRangeReport()
{
    auto d = designer(u"DRSupplierStatement"_s);
    if (!d)
        return;
    collSuppliers all;
    all.LoadAllSuppliers();
    collSuppliers selection;
    SelectSupplierRange(all, selection, txtFrom->text(), txtTo->text());
    if (selection.Count() == 0) {
        informNoResults();
        return;
    }
    ReportHistoryValues& v = ReportHistoryShared();
    v.dateFrom = MonthFromDate();
    v.dateTo = MonthToDate();
    const StatementHeading heading = LandlordStatementHeading(v.dateFrom, v.dateTo);
    d->setProperty(u"YearlyReport"_s, Variant(heading.YearlyReport));
    d->setProperty(u"HeadingText"_s, Variant(heading.Text));
    d->setProperty(u"dateFrom"_s, Variant(v.dateFrom));
    d->setProperty(u"dateTo"_s, Variant(v.dateTo));
    // OpenReportHistory stores the request's item code here for the run and clears it afterwards,
    // which is why it is read from the shared values and not from a control.
    d->setProperty(u"ItemCode"_s, Variant(v.ItemCode));
    d->setProperty(u"DisplayDetail"_s, Variant(chkDetailed->isChecked()));
    d->setSuppliers(selection);
    designerRun(*d, u"WriteStatementReport"_s, m_layout.Caption);
}

void frmReportHistory::ShowCustomerAgingReport()
{
    auto d = designer(u"crCustomerAging"_s);
    if (!d)
        return;
    collCustomers all;
    all.LoadAllCustomers();
    collCustomers selection;
    // A non-zero row in the first sort list makes the range one of categories instead of
    // customers. A refusal carries the text to show, and nothing has been generated at that point.
    const AgingSelection s = SelectAgingCustomers(all, selection, txtFrom->text(), txtTo->text(),
                                                  cboSort[0]->currentIndex() != 0, m_words.Customer,
                                                  m_words.CustomerPlural, m_words.CategoryPlural);
    if (s.Refusal) {
        ui::prompts().msgBox(*s.Refusal, ui::vbInformation, u"Required Field"_s);
        return;
    }
    d->setCustomers(selection);
    d->setProperty(u"SearchCondition"_s, Variant(s.SearchCondition));
    const auto month = static_cast<std::int16_t>(cboMonthFrom->currentIndex() + 1);
    // One chosen month supplies both ends of the period, so the second month and year lists play
    // no part. SortId comes from the second sort list because the first is taken by the search.
    d->setProperty(u"dateFrom"_s, Variant(MonthStartDate(month, Variant(cboYearFrom->currentText()).toInt16())));
    d->setProperty(u"dateTo"_s, Variant(MonthEndDate(month, Variant(cboYearFrom->currentText()).toInt32())));
    d->setProperty(u"SortId"_s, Variant(static_cast<std::int16_t>(cboSort[1]->currentIndex())));
    showAll({statusBar}, true);
    // Generate runs on this thread, so the bar is painted before it starts.
    repaint();
    d->setProgress([this](int value, int maximum) {
        // The maximum goes first because QProgressBar ignores a value outside its range: 150 of
        // 300 would be dropped while the maximum was still the default 100.
        statusBar->setMaximum(maximum);
        statusBar->setValue(value);
    });
    d->Generate(u"GenerateReport"_s);
    showAll({statusBar}, false);
    // Shown even without rows: the report says what it covered.
    if (d->Report())
        report::showPreview({d->Report(), u"Kestra "_s + m_words.Customer + u" Aging Report"_s, false});
    unload();
}

void frmReportHistory::btnClose_Click() { unload(); }

// Runs the report and closes the window in one call. If the report has already unloaded it, the
// second unload finds another or no shared window and does not schedule a second deletion.
void frmReportHistory::CallAcceptClick()
{
    btnAccept_Click();
    unload();
}

// Ends the window from inside its own handlers. The shared pointer is emptied at once, so the next
// request builds a new window even though this one is deleted later.
void frmReportHistory::unload()
{
    ReportHistoryShared().JournalId = 0;
    done(QDialog::Rejected);
    hide();
    if (sharedWindow() == this) {
        // Deleted once the handler that unloads it has returned.
        sharedWindow() = nullptr;
        deleteLater();
    }
}

// Creates the window on first use, with the main window as its parent. The reference lasts only
// until the window is unloaded, so it should not be kept.
frmReportHistory& ReportHistory()
{
    if (!sharedWindow())
        sharedWindow() = new frmReportHistory(ProgramMainWindow());
    return *sharedWindow();
}

// Tests for a window without making one, which calling ReportHistory would do.
bool ReportHistoryLoaded() { return sharedWindow() != nullptr; }

// Runs one request from start to finish. The old window goes first, since the layout is fixed when
// a window is built, and the fields are filled only after creation because Form_Load resets them.
void OpenReportHistory(const ReportHistoryRequest& r)
{
    UnloadReportHistory();
    ReportHistoryValues& v = ReportHistoryShared();
    v.ReportType = r.ReportType;
    v.JournalId = r.JournalId;
    const bool item = !r.ItemCode.isEmpty();
    // An empty item code leaves the shared value alone; item remembers this so that only a code
    // stored here is cleared at the end.
    if (item)
        v.ItemCode = r.ItemCode;
    frmReportHistory& w = ReportHistory();
    // The window unloading itself leaves the shared one empty; the pointer is not used after that.
    if (!r.From.isEmpty() || !r.To.isEmpty()) {
        if (r.CustomerNames) {
            w.setCustomerFrom(r.From);
            w.setCustomerTo(r.To);
        } else {
            w.txtFrom->setText(r.From);
            w.txtTo->setText(r.To);
            w.lblFromDesc->setText(r.FromDescription);
            w.lblToDesc->setText(r.ToDescription);
        }
    }
    // Month is a row in the list, not a month number: 2 selects the third row, which MonthFromDate
    // turns into month 3. Year is the calendar year itself, found by its text, and a year that is
    // not listed leaves the current selection.
    if (r.Month) {
        w.cboMonthFrom->setCurrentIndex(*r.Month);
        w.cboMonthTo->setCurrentIndex(*r.Month);
    }
    if (r.Year) {
        for (QComboBox* years : {w.cboYearFrom, w.cboYearTo})
            if (const int at = years->findText(QString::number(*r.Year)); at >= 0)
                years->setCurrentIndex(at);
    }
    if (r.Detailed)
        w.chkDetailed->setChecked(*r.Detailed);
    switch (r.How) {
    case ReportHistoryRequest::Run::Show:
        showModal(w);
        break;
    case ReportHistoryRequest::Run::Generate:
        w.GenerateAcceptClick();
        break;
    case ReportHistoryRequest::Run::Call:
        w.CallAcceptClick();
        break;
    }
    if (item)
        v.ItemCode.clear();
    UnloadReportHistory();
}

// Deletes the window at once, so it must not be called from one of the window's own handlers;
// unload is the way out there. The pointer is emptied before the delete, so nothing can reach a
// window that is being destroyed.
void UnloadReportHistory()
{
    if (frmReportHistory* w = sharedWindow()) {
        sharedWindow() = nullptr;
        delete w;
    }
    ReportHistoryShared().JournalId = 0;
}

} // namespace qb
