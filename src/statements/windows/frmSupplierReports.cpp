/*
 * Runs a dialog that gathers the choices for two supplier reports, and also produces a plain list
 * of all suppliers that needs no dialog. OpenSupplierReports sets ReportType before Form_Load,
 * because the layout, the visible frames and the lists to load all depend on it. Accepting copies
 * the controls into a new crSupplierListing, generates it and passes it to ShowSupplierReport.
 * Handlers that read data run inside reportingErrors, so an Error ends in a message box.
 */
#include "statements/windows/frmSupplierReports.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "core/modDataAccess.h"
#include "platform/report/Output.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/crSupplierListing.h"
#include "statements/windows/SupplierReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The callback clears this window type's modal hook, so that a hook set earlier does not stay in
// place after a reset.
const globals::ResetRegistrar reset([] { modalHook<frmSupplierReports>() = nullptr; });

// Sizes and positions here are in twips and go through px() before they reach Qt.
constexpr int kWindowWidth = 6720;
// A usual caption and borders, until the window has a frame of its own.
constexpr int kFrameAllowance = 405;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;

struct Rating {
    const char* caption;
    const char* colour;   // the mark beside the box
};
// The position in this table is the rating number handed to the report, 0 for the first row to 4
// for the last, so reordering rows changes what a ticked box selects. The constructor and
// PrintServiceQuality both loop to a fixed 5.
constexpr Rating kRatings[] = {
    {"Outstanding-100%", "#1e8c2e"}, {"Good-80%", "#7cc242"}, {"Fair-50%", "#f2c200"},
    {"Poor-20%", "#f07d00"},         {"Appaling-0%", "#d32020"},
};

// Returns the widget with its own type, so creating, naming and placing can be nested in one
// assignment.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
// gives it on early return and on exceptions too, and copying is barred because a copy would
// restore twice.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    // A null column becomes an empty string, so the callers can join fields without testing them.
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// A failing read is told; the window stays usable.
template <class F> void reportingErrors(F&& run)
{
    try {
        run();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

} // namespace

// Expects a report on which GenerateReport has already run. When DisplayReport returns false,
// nothing is previewed and no message is given here. The preview receives the address of the
// caller's report, not a copy.
void ShowSupplierReport(crSupplierListing& report, const QString& caption)
{
    if (!report.DisplayReport())
        return;
    report::showPreview({&report, caption, false});
}

frmSupplierReports::frmSupplierReports(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSupplierReports"_s);
    setModal(true);

    fraCategory = place(named(new QGroupBox(this), u"fraCategory"_s), 120, 60, 6480, 4980);
    lblCategory = place(named(new QLabel(u"Category:"_s, fraCategory), u"lblCategory"_s), 150, 300, 1000, 285);
    cboCategory = place(named(new QComboBox(fraCategory), u"cboCategory"_s), 1200, 255, 5130, 345);
    cboCategory->setEditable(false);
    lblServices = place(named(new QLabel(u"Services:"_s, fraCategory), u"lblServices"_s), 150, 720, 1000, 285);
    lvwServices = place(named(new ListView(fraCategory), u"lvwServices"_s), 150, 1020, 6180, 3360);
    lvwServices->setCheckBoxes(true);
    lvwServices->setRootIsDecorated(false);
    lvwServices->AddColumnHeader(u"Code"_s, 1500);
    lvwServices->AddColumnHeader(u"Description"_s, 4300);
    const char* selectCaptions[] = {"Select All", "Select None"};
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value in the click handler below: 0 selects all and 1 selects
        // none. The second button starts at 150 + 1335 + 90 = 1575.
        cmdSelect[static_cast<std::size_t>(i)] =
            place(named(new QPushButton(QString::fromLatin1(selectCaptions[i]), fraCategory),
                        u"cmdSelect_"_s + QString::number(i)),
                  150 + i * (kButtonWidth + 90), 4470, kButtonWidth, kButtonHeight);
        connect(cmdSelect[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
    }

    // Occupies the same top left corner as fraCategory, so only one of the two may be visible at a
    // time.
    fraRatings = place(named(new QGroupBox(u"Ratings"_s, this), u"fraRatings"_s), 120, 60, 6480, 2520);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows are 420 apart, so the fifth starts at 330 + 4 * 420 = 2010 and ends at 2310, inside
        // the frame's 2520. A further rating would need a taller frame.
        const int top = 330 + i * 420;
        shpRatings[k] = place(named(new QLabel(fraRatings), u"shpRatings_"_s + QString::number(i)), 300, top + 45, 360, 210);
        shpRatings[k]->setStyleSheet(u"background-color: "_s + QString::fromLatin1(kRatings[i].colour) +
                                     u"; border: 1px solid #404040;"_s);
        chkRatings[k] = place(named(new QCheckBox(QString::fromLatin1(kRatings[i].caption), fraRatings),
                                    u"chkRatings_"_s + QString::number(i)),
                              840, top, 3600, 300);
    }

    fraDates = place(named(new QGroupBox(u"Service Date"_s, this), u"fraDates"_s), 120, 2700, 6480, 1200);
    lblFrom = place(named(new QLabel(u"From"_s, fraDates), u"lblFrom"_s), 300, 540, 600, 285);
    dtpStart = place(named(new QDateEdit(fraDates), u"dtpStart"_s), 960, 495, 2100, 345);
    lblTo = place(named(new QLabel(u"to"_s, fraDates), u"lblTo"_s), 3390, 540, 330, 285);
    dtpEnd = place(named(new QDateEdit(fraDates), u"dtpEnd"_s), 3780, 495, 2100, 345);
    for (QDateEdit* d : {dtpStart, dtpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    connect(dtpStart, &QDateEdit::dateChanged, this, [this] { dtpStart_Change(); });
    connect(dtpEnd, &QDateEdit::dateChanged, this, [this] { dtpEnd_Change(); });

    cmdAccept = named(new QPushButton(u"&Accept"_s, this), u"cmdAccept"_s);
    cmdClose = named(new QPushButton(u"&Close"_s, this), u"cmdClose"_s);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    setFixedWidth(px(kWindowWidth));
}

// Takes the outer height, title bar and borders included, and fixes the inner height that is left.
// It reads the position of cmdClose, so the buttons must be placed before the call. For the
// ratings layout, 5020 - 405 leaves 4615, just above the 4080 + 375 + 120 = 4575 that the buttons
// need.
void frmSupplierReports::setWindowHeight(int twips)
{
    const int framed = frameGeometry().height() - geometry().height();
    const int frame = framed > 0 ? framed * TwipsPerPixel : kFrameAllowance;
    // Never shorter than the buttons: a larger frame than this desktop's would cut them.
    const int content = cmdClose->geometry().bottom() + 1 + px(120);
    setFixedHeight(std::max(px(twips - frame), content));
}

void frmSupplierReports::ArrangeForReportType()
{
    const bool categories = ReportType == 1;
    fraCategory->setVisible(categories);
    fraRatings->setVisible(!categories);
    fraDates->setVisible(!categories);
    const int buttonsTop = categories ? 5160 : 4080;
    // Lines the buttons up with the right edge of the frames, 120 + 6480 = 6600. Close then starts
    // at 5265 and Accept at 3840, leaving a gap of 90 between them.
    const int right = kWindowWidth - 120;
    place(cmdClose, right - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    place(cmdAccept, right - 2 * kButtonWidth - 90, buttonsTop, kButtonWidth, kButtonHeight);
    if (categories) {
        setWindowTitle(u"Supplier Categories & Services"_s);
        setWindowHeight(6100);
        // Both loads share one guard: if reading the categories fails, the services are not read,
        // one message appears and the window still opens.
        reportingErrors([this] {
            LoadCategories();
            LoadServices();
        });
        if (cboCategory->count() > 0)
            cboCategory->setCurrentIndex(0);
    } else {
        setWindowTitle(u"Supplier Works Order - Service Quality"_s);
        setWindowHeight(5020);
    }
}

void frmSupplierReports::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    ArrangeForReportType();
    const QDate today = clock::today();
    // Both to today first, so that neither rule moves the other.
    dtpEnd->setDate(today);
    dtpStart->setDate(today);
    for (QCheckBox* c : chkRatings)
        c->setChecked(false);
}

void frmSupplierReports::LoadCategories()
{
    cboCategory->clear();
    // Added before the query, so the choice is there even when the read fails.
    // PrintCategoriesAndServices compares against this exact text.
    cboCategory->addItem(u"All"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM SupplierCategories"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        cboCategory->addItem(text(rs, u"Code"_s) + u" - "_s + text(rs, u"Description"_s));
    rs->close();
}

void frmSupplierReports::LoadServices()
{
    lvwServices->ClearListItems();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM SupplierServices"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* item = lvwServices->AddListItem(text(rs, u"Code"_s));
        item->setSubItems(1, text(rs, u"Description"_s));
        item->setChecked(false);
    }
    rs->close();
}

void frmSupplierReports::cmdSelect_Click(int index)
{
    // List items are numbered from 1, hence the inclusive upper bound.
    for (int i = 1; i <= lvwServices->ListItemCount(); ++i)
        lvwServices->ListItems(i)->setChecked(index == 0);
}

// The date being edited gives way: with an end of 10 May, choosing a start of 12 May sets the
// start back to 10 May. The setDate call fires this handler again, but the dates are then equal
// and it stops.
void frmSupplierReports::dtpStart_Change()
{
    if (dtpStart->date() > dtpEnd->date())
        dtpStart->setDate(dtpEnd->date());
}

// Mirror of the rule for the start: an end date before the start moves up to it, so the range
// handed to the report is never reversed.
void frmSupplierReports::dtpEnd_Change()
{
    if (dtpEnd->date() < dtpStart->date())
        dtpEnd->setDate(dtpStart->date());
}

// The wait cursor is created outside the guard, so it is also restored after an Error has been
// shown.
void frmSupplierReports::cmdAccept_Click()
{
    const WaitCursor wait;
    reportingErrors([this] {
        if (ReportType == 1)
            PrintCategoriesAndServices();
        else
            PrintServiceQuality();
    });
}

void frmSupplierReports::cmdClose_Click() { close(); }

void frmSupplierReports::PrintCategoriesAndServices()
{
    crSupplierListing report;
    const QString shown = cboCategory->currentText();
    // With "All" chosen, Category is left as the report's constructor set it.
    if (cboCategory->count() > 0 && shown != u"All"_s) {
        // The code and the blank before " - ", as the supplier window stores it.
        const qsizetype dash = shown.indexOf(u" - "_s);
        // For "PL - Plumbing" the separator is found at 2, and left(3) gives "PL " with its
        // trailing blank. The first separator counts, so a description containing " - " does no
        // harm.
        report.Category = dash < 0 ? QString() : shown.left(dash + 1);
    }
    for (int i = 1; i <= lvwServices->ListItemCount(); ++i)
        if (lvwServices->ListItems(i)->Checked())
            report.Services << lvwServices->ListItems(i)->Text();
    // Taken after the loop, so that the count matches the ticked services; it is 0 when none is
    // ticked.
    report.ServicesCount = static_cast<std::int32_t>(report.Services.size());
    report.ReportType = 1;
    report.GenerateReport();
    ShowSupplierReport(report, u"Supplier Categories And Services"_s);
}

void frmSupplierReports::PrintServiceQuality()
{
    std::vector<std::int32_t> ratings;
    for (int i = 0; i < 5; ++i)
        if (chkRatings[static_cast<std::size_t>(i)]->isChecked())
            ratings.push_back(i);
    // Checked before a report is created, so the user returns to the window with the dates
    // unchanged.
    if (ratings.empty()) {
        ui::prompts().msgBox(u"Please select a Service Rating."_s, ui::vbInformation, u"Select Rating"_s);
        return;
    }
    crSupplierListing report;
    report.Ratings = std::move(ratings);
    report.dateFrom = DateTime::fromDate(dtpStart->date());
    report.dateTo = DateTime::fromDate(dtpEnd->date());
    report.ReportType = 2;
    report.GenerateReport();
    ShowSupplierReport(report, u"Supplier Service Quality"_s);
}

// Any type other than 1 opens the service quality layout. The window lives on the stack, so its
// choices are gone once this function returns.
void OpenSupplierReports(QWidget* parent, std::int32_t reportType)
{
    frmSupplierReports window(parent);
    window.ReportType = reportType == 1 ? 1 : 2;
    window.Form_Load();
    showModal(window);
}

// Type 0 takes no choices, so the report is generated and previewed at once, under the same error
// guard as the dialog.
void ShowSupplierListing(QWidget* parent)
{
    Q_UNUSED(parent);
    reportingErrors([] {
        crSupplierListing report;
        report.ReportType = 0;
        report.GenerateReport();
        ShowSupplierReport(report, u"List All Suppliers"_s);
    });
}

} // namespace qb
