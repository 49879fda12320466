/*
 * Collects the filters, date range, sort order and layout for a hygiene service history report or
 * route sheet, then runs the writer for the chosen kind. The state is split: m_options holds the
 * picked filters and the report kind, while the controls hold the dates, sort and layout.
 * Options() merges the two, so handlers store its result in m_options before changing it, and then
 * showOptions writes the texts and sort back. Form_Load must come before setFrmType, which reads
 * the controls. Cancel, Escape and the close box all ask for confirmation before the window goes.
 */
#include "hygiene/windows/frmHygieneReport.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/CodeDialogWidgets.h"
#include "hygiene/HygieneRouteSheetReport.h"
#include "hygiene/HygieneServiceReport.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The hook and both writers are static and outlive the windows, so a global reset empties them and
// the built-in writers apply again.
const globals::ResetRegistrar reset([] {
    modalHook<frmHygieneReport>() = nullptr;
    frmHygieneReport::serviceHistoryWriter() = nullptr;
    frmHygieneReport::routeSheetWriter() = nullptr;
});

// One filter line of the window. Name is the stem of the control names, so "Client" gives
// lblClient, txtClient and btnClearClient; Kind tells the picker window what to list.
struct FilterRow {
    HygieneReportFilter Filter;
    const char* Name;
    const char* Caption;
    const char* Kind;
    const char* PickButton;
};

// The order here is the order of the lines on screen. A changed Name also changes the text box's
// object name, and the constructor's findChild for it would then give null.
constexpr FilterRow kFilters[] = {
    {HygieneReportFilter::Driver, "Driver", "Driver:", "ServiceAgent", "btnDriver"},
    {HygieneReportFilter::Client, "Client", "Client:", "Customers", "btnClient"},
    {HygieneReportFilter::Item, "Item", "Item:", "Item", "btnItem"},
    {HygieneReportFilter::Area, "Area", "Area:", "Areas", "btnArea"},
    {HygieneReportFilter::Branch, "Branch", "Branch:", "ListBranches", "btnBranch"},
};

// The result is a temporary, so constData() on it is valid only within the same full expression;
// don't keep the pointer.
QByteArray named(const char* prefix, const char* name) { return QByteArray(prefix) + name; }

} // namespace

// Returned by reference so that a caller can assign a replacement writer. While it is empty,
// btnAccept_Click uses WriteServiceHistoryReport.
std::function<void(const HygieneReportOptions&)>& frmHygieneReport::serviceHistoryWriter()
{
    static std::function<void(const HygieneReportOptions&)> writer;
    return writer;
}

// The same arrangement for route sheets, with WriteRouteSheetReport as the fallback.
std::function<void(const HygieneReportOptions&)>& frmHygieneReport::routeSheetWriter()
{
    static std::function<void(const HygieneReportOptions&)> writer;
    return writer;
}

frmHygieneReport::frmHygieneReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneReport"_s);
    setWindowTitle(u" "_s);
    lblHeader = codedialog::label(this, "lblHeader", u"Hygiene Service History Report Options"_s);
    QFont heading = lblHeader->font();
    heading.setBold(true);
    // Scales with the application's font: a 10 point font gives a 14 point heading.
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    lblHeader->setFont(heading);
    auto* help = codedialog::label(this, "Label2",
                                   u"Use the Above options to filter Report Results.  None of the fields are required "
                                   "and more than one filter can be used."_s);
    help->setWordWrap(true);

    auto* filters = new QGridLayout;
    int row = 0;
    for (const FilterRow& f : kFilters) {
        filters->addWidget(codedialog::label(this, named("lbl", f.Name).constData(), QString::fromLatin1(f.Caption)), row, 0);
        auto* text = new QLineEdit(this);
        text->setObjectName(QString::fromLatin1(named("txt", f.Name)));
        // The text comes only from picking or clearing, so it cannot drift from the filter held in
        // m_options by typing.
        text->setReadOnly(true);
        text->setMinimumWidth(220);
        filters->addWidget(text, row, 1);
        QPushButton* pick = codedialog::button(this, f.PickButton, QString());
        pick->setIcon(Picture(u"Search"_s));
        QPushButton* clear = codedialog::button(this, named("btnClear", f.Name).constData(), u"Clear"_s);
        filters->addWidget(pick, row, 2);
        filters->addWidget(clear, row, 3);
        // Copied so that the lambdas hold a plain value rather than a reference to the loop
        // variable.
        const HygieneReportFilter which = f.Filter;
        connect(pick, &QPushButton::clicked, this, [this, which] { PickFilter(which); });
        connect(clear, &QPushButton::clicked, this, [this, which] { ClearFilter(which); });
        ++row;
    }
    // These lookups must follow the loop, which creates the boxes under these names.
    txtDriver = findChild<QLineEdit*>(u"txtDriver"_s);
    txtClient = findChild<QLineEdit*>(u"txtClient"_s);
    txtItem = findChild<QLineEdit*>(u"txtItem"_s);
    txtArea = findChild<QLineEdit*>(u"txtArea"_s);
    txtBranch = findChild<QLineEdit*>(u"txtBranch"_s);

    chkDateSelect = new QCheckBox(u"Select Date Range"_s, this);
    chkDateSelect->setObjectName(u"chkDateSelect"_s);
    const auto picker = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"d MMMM yyyy"_s);
        // The dates start disabled to match the unticked date range box; chkDateSelect_Click keeps
        // them in step afterwards.
        d->setEnabled(false);
        return d;
    };
    dtFrom = picker("dtFrom");
    dtTo = picker("dtTo");
    cboSort = new QComboBox(this);
    cboSort->setObjectName(u"cboSort"_s);
    // The position of an entry is what Options() stores as SortIndex, so reordering this list
    // would change the meaning of a choice.
    cboSort->addItems({u"Driver"_s, u"Client"_s, u"Item"_s, u"Area"_s, u"Date"_s});
    radDetailed = new QRadioButton(u"Detailed"_s, this);
    radDetailed->setObjectName(u"radDetailed"_s);
    radSummary = new QRadioButton(u"Summary"_s, this);
    radSummary->setObjectName(u"radSummary"_s);
    // The two buttons share a parent and so exclude each other; Options() therefore needs to read
    // only radSummary.
    radDetailed->setChecked(true);

    auto* right = new QGridLayout;
    right->addWidget(chkDateSelect, 0, 0, 1, 2);
    right->addWidget(codedialog::label(this, "lblFrom", u"From:"_s), 1, 0);
    right->addWidget(dtFrom, 1, 1);
    right->addWidget(codedialog::label(this, "lblTo", u"To:"_s), 2, 0);
    right->addWidget(dtTo, 2, 1);
    right->addWidget(codedialog::label(this, "Label1", u"Sort By:"_s), 3, 0);
    right->addWidget(cboSort, 3, 1);
    right->addWidget(radDetailed, 4, 0, 1, 2);
    right->addWidget(radSummary, 5, 0, 1, 2);
    right->setRowStretch(6, 1);

    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    btnCancel = codedialog::button(this, "btnCancel", u"Cancel"_s);
    auto* columns = new QHBoxLayout;
    columns->addLayout(filters, 3);
    columns->addSpacing(16);
    columns->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(help);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // `clicked` is emitted for the user's clicks, not for setChecked, so setting a control in code
    // does not run these handlers.
    connect(chkDateSelect, &QCheckBox::clicked, this, [this] { chkDateSelect_Click(); });
    connect(radDetailed, &QRadioButton::clicked, this, [this] { radDetailed_Click(); });
    connect(radSummary, &QRadioButton::clicked, this, [this] { radSummary_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

void frmHygieneReport::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    cboSort->setCurrentIndex(HygieneReportOptions::SortDriver);
    // The day is read once, so both dates agree even if midnight passes between the two calls.
    const QDate today = clock::today();
    dtFrom->setDate(today);
    dtTo->setDate(today);
}

void frmHygieneReport::setFrmType(std::int32_t kind)
{
    // Takes the dates and sort set by Form_Load into m_options first; otherwise showOptions would
    // write back the sort index m_options held before.
    m_options = Options();
    m_options.SetReportKind(kind);
    lblHeader->setText(kind == 0 ? u"Hygiene Service History Report Options"_s : u"Hygiene Route Sheet Options"_s);
    showOptions();
}

QLineEdit* frmHygieneReport::box(HygieneReportFilter filter) const
{
    switch (filter) {
    case HygieneReportFilter::Driver: return txtDriver;
    case HygieneReportFilter::Client: return txtClient;
    case HygieneReportFilter::Item: return txtItem;
    case HygieneReportFilter::Area: return txtArea;
    case HygieneReportFilter::Branch: return txtBranch;
    }
    // Reached only by a value outside the enumerators; the function must still return a box.
    return txtDriver;
}

HygieneReportOptions frmHygieneReport::Options() const
{
    // Starts from m_options because the picked filters and the report kind are held there; the
    // controls are then laid over it. Among the filter texts only the driver's is read from its
    // box. Nothing is stored here: callers that want to keep the result assign it to m_options.
    HygieneReportOptions o = m_options;
    o.DriverText = txtDriver->text();
    o.DateSelect = chkDateSelect->isChecked();
    o.DateFrom = dtFrom->date();
    o.DateTo = dtTo->date();
    o.SortIndex = cboSort->currentIndex();
    o.Summary = radSummary->isChecked();
    return o;
}

// Leaves the dates, their tick and the layout buttons alone, since the controls are the source for
// those. Whether sorting is open is asked again each time, because kind and layout may have
// changed.
void frmHygieneReport::showOptions()
{
    txtDriver->setText(m_options.DriverText);
    txtClient->setText(m_options.ClientText);
    txtItem->setText(m_options.ItemText);
    txtArea->setText(m_options.AreaText);
    txtBranch->setText(m_options.BranchText);
    cboSort->setCurrentIndex(m_options.SortIndex);
    cboSort->setEnabled(m_options.SortEnabled());
}

void frmHygieneReport::PickFilter(HygieneReportFilter filter)
{
    // Used only if no table row matches the filter.
    const char* kind = "ServiceAgent";
    for (const FilterRow& f : kFilters)
        if (f.Filter == filter)
            kind = f.Kind;
    try {
        frmSelectAgent pick(this);
        pick.Form_Load();
        pick.ItemType = QString::fromLatin1(kind);
        pick.ShowModal();
        // Must come before Pick: storing the merged options afterwards would put the old driver
        // text from the box over the new one.
        m_options = Options();
        m_options.Pick(filter, pick.Code, pick.Description);
        showOptions();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

void frmHygieneReport::ClearFilter(HygieneReportFilter filter)
{
    m_options = Options();
    m_options.Clear(filter);
    // Needed for more than display: Options() reads the driver text back from its box, so text
    // left there would undo the clearing at the next call.
    box(filter)->clear();
}

void frmHygieneReport::chkDateSelect_Click()
{
    dtFrom->setEnabled(chkDateSelect->isChecked());
    dtTo->setEnabled(chkDateSelect->isChecked());
}

void frmHygieneReport::radDetailed_Click()
{
    // Keeps the current sort choice in m_options before the layout is changed, as showOptions then
    // sets the sort box from there.
    m_options = Options();
    m_options.ChooseLayout(false);
    showOptions();
}

void frmHygieneReport::radSummary_Click()
{
    m_options = Options();
    m_options.ChooseLayout(true);
    showOptions();
}

void frmHygieneReport::btnAccept_Click()
{
    setCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    btnCancel->setEnabled(false);
    // The options are taken once, so the kind tested and the values written belong together.
    const HygieneReportOptions o = Options();
    try {
        // A replacement writer is used if one is set, otherwise the built-in one. A kind other
        // than 0 or 1 writes nothing.
        if (o.ReportKind == 0)
            (serviceHistoryWriter() ? serviceHistoryWriter() : [](const HygieneReportOptions& x) {
                WriteServiceHistoryReport(x);
            })(o);
        else if (o.ReportKind == 1)
            (routeSheetWriter() ? routeSheetWriter() : [](const HygieneReportOptions& x) { WriteRouteSheetReport(x); })(o);
    } catch (const std::exception& e) {
        // Caught here so that the buttons and cursor below are restored after a failed report. The
        // window stays open either way, ready for another run.
        codedialog::reportError(e);
    }
    btnAccept->setEnabled(true);
    btnCancel->setEnabled(true);
    unsetCursor();
}

bool frmHygieneReport::QueryUnload()
{
    return ui::prompts().msgBox(u"Are you sure you want to Exit"_s, ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) ==
           ui::vbYes;
}

void frmHygieneReport::btnCancel_Click()
{
    if (QueryUnload())
        QDialog::reject();
}

// Escape in a QDialog ends in reject(), so this sends it through the same question as the Cancel
// button.
void frmHygieneReport::reject() { btnCancel_Click(); }

void frmHygieneReport::closeEvent(QCloseEvent* event)
{
    // QDialog's own closeEvent is not called, because it would go through reject() and ask a
    // second time. On no, the event is ignored and the window stays.
    if (QueryUnload()) {
        QDialog::reject();
        event->accept();
    } else {
        event->ignore();
    }
}

void ShowHygieneReport(QWidget* parent, std::int32_t kind)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    frmHygieneReport window(parent);
    window.Form_Load();
    window.setFrmType(kind);
    // Restored before the window is shown, since the override covers the whole application and
    // would otherwise last as long as the dialog.
    QGuiApplication::restoreOverrideCursor();
    showModal(window);
}

} // namespace qb
