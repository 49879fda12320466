/*
 * Collects the choices for an occupancy or activity report in a fixed-size modal dialog, then
 * builds that report and opens its preview. The constructor creates and wires the widgets, while
 * Form_Load fits them to the business type and fills the dates and the item list, so it must run
 * before the choices are used. Two index mappings tie the window to its data: a legend line leads
 * through m_lineStatus to the status table, and a list row leads to the item of the same position
 * in m_items. Accept turns both into a status filter and an item collection, and the business type
 * decides which report receives them.
 */
#include "reports/windows/frmBednights.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/crBednights.h"
#include "reports/crFleetActivity.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Takes its coordinates in twips, relative to the parent widget, and hands the widget back so that
// creation and placing fit in one expression.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Positions in the status table (C, P, D, L, A, N, O, S, Q, B, F, R).
constexpr int StatusN = 5, StatusQ = 8, StatusB = 9, StatusF = 10, StatusR = 11;
constexpr int LineTop = 240, LineStep = 270;

} // namespace

frmBednights::frmBednights(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBednights"_s);
    setWindowTitle(u"Bednights Report"_s);
    setModal(true);
    place(make(frameMain, u"frameMain"_s, this), 120, 60, 5760, 4395);

    // Qt makes radio buttons exclusive within one parent, so the Bed/Unit pair here and the pair
    // in frameSelected need separate group boxes to keep independent choices.
    place(make(Frame1, u"Frame1"_s, frameMain, u"Unit/Bed"_s), 120, 180, 2700, 780);
    place(make(radBed, u"radBed"_s, Frame1, u"Bed"_s), 150, 330, 1100, 300);
    place(make(radUnit, u"radUnit"_s, Frame1, u"Unit"_s), 1400, 330, 1100, 300);
    radBed->setChecked(true);

    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, frameMain), 150, 1140, 550, 285);
    place(make(dpDateStart, u"dpDateStart"_s, frameMain), 750, 1095, 2070, 345);
    place(namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, frameMain), 150, 1560, 550, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, frameMain), 750, 1515, 2070, 345);
    for (QDateEdit* picker : {dpDateStart, dpDateEnd}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(u"dd MMMM yyyy"_s);
    }
    lblStartDate->setBuddy(dpDateStart);
    lblEndDate->setBuddy(dpDateEnd);

    place(make(frameStatus, u"frameStatus"_s, frameMain), 120, 2040, 2700, 2235);
    for (int k = 0; k < LegendLines; ++k) {
        const QString n = QString::number(k);
        const int top = LineTop + k * LineStep;
        place(make(chkLegend[k], u"chkLegend_"_s + n, frameStatus), 150, top, 270, 255);
        place(make(shpLegend[k], u"shpLegend_"_s + n, frameStatus), 450, top + 30, 240, 195);
        shpLegend[k]->setFrameShape(QFrame::Box);
        // Without this the frame would not paint the palette's Window colour, and showLine could
        // not show the status colour.
        shpLegend[k]->setAutoFillBackground(true);
        place(namedLabel(lblLegend[k], u"lblLegend_"_s + n, QString(), frameStatus), 780, top, 1850, 255);
        lblLegend[k]->setBuddy(chkLegend[k]);
    }
    chkLegend[4]->setChecked(true);

    place(make(frameSelected, u"frameSelected"_s, frameMain, u"Rooms"_s), 2940, 180, 2700, 4095);
    place(make(radOne, u"radOne"_s, frameSelected, u"Selected Only"_s), 150, 300, 2400, 300);
    place(make(radMany, u"radMany"_s, frameSelected, u"All"_s), 150, 630, 2400, 300);
    radMany->setChecked(true);
    place(make(lvItems, u"lvItems"_s, frameSelected), 150, 990, 2400, 2955);
    lvItems->setCheckBoxes(true);
    lvItems->AddColumnHeader(u"Item Code"_s, 2300);

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 3360, 4575, 1215, 375);
    place(btnClose, 4665, 4575, 1215, 375);
    btnClose->setShortcut(Qt::Key_Escape);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(radOne, &QRadioButton::clicked, this, [this] { radOne_Click(); });
    connect(radMany, &QRadioButton::clicked, this, [this] { radMany_Click(); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    setFixedSize(px(6000), px(5070));
}

// Binds a legend line to a position in the status table and shows its colour and text. The tick is
// left as it was. A second call for the same line replaces the first, which SetupWindow relies on.
void frmBednights::showLine(int line, int statusIndex)
{
    m_lineStatus[line] = statusIndex;
    const StatusEntry& status = StatusTable()[static_cast<std::size_t>(statusIndex)];
    QPalette palette = shpLegend[line]->palette();
    palette.setColor(QPalette::Window, vbColourToQColor(status.Colour));
    shpLegend[line]->setPalette(palette);
    lblLegend[line]->setText(status.Text);
    for (QWidget* w : {static_cast<QWidget*>(chkLegend[line]), static_cast<QWidget*>(shpLegend[line]),
                       static_cast<QWidget*>(lblLegend[line])})
        w->setVisible(true);
}

void frmBednights::SetupWindow()
{
    // The first six lines start out with the table's first six statuses, position for position;
    // the business type may replace some below.
    for (int k = 0; k <= 5; ++k)
        showLine(k, k);
    const QString plural = Captions() ? Captions()->ItemCaptionPlural() : QString();
    frameSelected->setTitle(plural);
    radMany->setText(u"All "_s + plural);
    // The further lines are hidden before the switch, so that a case can bring back those it
    // needs. The -1 keeps a hidden line out of GetStatusFilter, which would otherwise use it as a
    // table position.
    for (int k = 6; k < LegendLines; ++k) {
        m_lineStatus[k] = -1;
        chkLegend[k]->setChecked(false);
        chkLegend[k]->setVisible(false);
        shpLegend[k]->setVisible(false);
        lblLegend[k]->setVisible(false);
    }
    switch (BusinessType()) {
    case 2:
        setWindowTitle(u"Bednights Report"_s);
        showLine(6, StatusR);
        break;
    case 8:
        setWindowTitle(u"Fleet Activity Report"_s);
        break;
    case 32:
        setWindowTitle(u"Bednights Report"_s);
        showLine(5, StatusQ);
        showLine(6, StatusB);
        showLine(7, StatusF);
        // Eight legend lines end at 2130 + 255 = 2385 twips, beyond the normal frame height of
        // 2235, so the window has to grow. The main frame, the buttons and the window all gain 780
        // twips, which keeps the gaps between them.
        lvItems->resize(lvItems->width(), px(3885));
        frameSelected->resize(frameSelected->width(), px(4935));
        frameStatus->resize(frameStatus->width(), px(2910));
        frameMain->resize(frameMain->width(), px(5175));
        btnAccept->move(btnAccept->x(), px(5355));
        btnClose->move(btnClose->x(), px(5355));
        setFixedSize(px(6000), px(5850));
        break;
    default:
        break;
    }
}

void frmBednights::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    SetupWindow();
    dpDateStart->setDate(clock::today());
    dpDateEnd->setDate(clock::today());
    m_items.Clear();
    // The list below is filled in the order of this collection, and tickedItems depends on the two
    // staying in step.
    m_items.Find(BusinessType() == 32 ? QString() : u"SubhireItem = False"_s, u"Code"_s);
    lvItems->ClearListItems();
    for (std::int16_t i = 1; i <= m_items.Count(); ++i) {
        const collItems::Member item = m_items.Item(i);
        lvItems->AddListItem(item->Code().trimmed() + u" - "_s + item->Description())->setChecked(true);
    }
    // The rows start ticked and locked, matching the preselected "All" button. Setting that button
    // in code emits no clicked signal, so radMany_Click does not do this.
    lvItems->setEnabled(false);
}

// Builds a quoted, comma-separated list of the codes of the ticked lines: with A and N ticked the
// result is 'A', 'N'. With none ticked it is empty.
QString frmBednights::GetStatusFilter() const
{
    QString filter;
    for (int k = 0; k < LegendLines; ++k)
        if (m_lineStatus[k] >= 0 && chkLegend[k]->isChecked())
            filter += u"'"_s + StatusTable()[static_cast<std::size_t>(m_lineStatus[k])].Code + u"', "_s;
    // Removes the last comma and space but leaves the closing quote.
    if (filter.size() > 2)
        filter.chop(2);
    return filter;
}

// Rows count from 0 and the collection from 1, so row 0 is item 1. Sorting or removing rows on
// their own would return the wrong items.
collItems frmBednights::tickedItems() const
{
    collItems ticked;
    for (int row = 0; row < lvItems->topLevelItemCount(); ++row)
        if (static_cast<ListItem*>(lvItems->topLevelItem(row))->Checked())
            ticked.Add(m_items.Item(row + 1));
    return ticked;
}

// Needs at least one ticked row, so an empty list also ends at the message. The buttons stay
// disabled while the report runs, which prevents a second start.
void frmBednights::btnAccept_Click()
{
    bool anyTicked = false;
    for (int row = 0; row < lvItems->topLevelItemCount() && !anyTicked; ++row)
        anyTicked = static_cast<ListItem*>(lvItems->topLevelItem(row))->Checked();
    if (!anyTicked) {
        ui::prompts().msgBox(u"You must check at least one item"_s, ui::vbInformation);
        return;
    }
    btnAccept->setEnabled(false);
    btnClose->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each override cursor needs its own restore, so both the normal end and the error path call
    // this.
    const auto restore = [this] {
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        btnClose->setEnabled(true);
    };
    try {
        if (BusinessType() == 8)
            RunFleetActivityReport();
        else
            RunBednightsReport();
    } catch (const std::exception& e) {
        // The window is put back first, so the user can try again.
        restore();
        codedialog::reportError(e);
        return;
    }
    restore();
}

void frmBednights::RunBednightsReport()
{
    // The report keeps only a pointer to this collection. Declared before the report, it is
    // destroyed after it and outlives its use.
    collItems items = tickedItems();
    crBednights report;
    report.dateFrom = DateTime::fromDate(dpDateStart->date());
    report.dateTo = DateTime::fromDate(dpDateEnd->date());
    report.Items = &items;
    report.StatusFilter = GetStatusFilter();
    if (radBed->isChecked())
        report.Bed = true;
    report.GenerateReport();
    // The preview opens only if the generated report agrees to be displayed; the fleet report has
    // no such check.
    if (report.DisplayReport())
        report::showPreview({&report, u"Bednights Report"_s, false});
}

// Follows the same steps as RunBednightsReport, but the Bed/Unit choice is not passed on.
void frmBednights::RunFleetActivityReport()
{
    collItems items = tickedItems();
    crFleetActivity report;
    report.dateFrom = DateTime::fromDate(dpDateStart->date());
    report.dateTo = DateTime::fromDate(dpDateEnd->date());
    report.Items = &items;
    report.StatusFilter = GetStatusFilter();
    report.GenerateReport();
    report::showPreview({&report, u"Fleet Activity Report"_s, false});
}

// Ticks every row and locks the list, so the ticks cannot drift from "All" while it is selected.
void frmBednights::radMany_Click()
{
    for (int row = 0; row < lvItems->topLevelItemCount(); ++row)
        static_cast<ListItem*>(lvItems->topLevelItem(row))->setChecked(true);
    lvItems->setEnabled(false);
}

// Clears all ticks, so the user picks from nothing; Accept refuses to run until a row is ticked.
void frmBednights::radOne_Click()
{
    for (int row = 0; row < lvItems->topLevelItemCount(); ++row)
        static_cast<ListItem*>(lvItems->topLevelItem(row))->setChecked(false);
    lvItems->setEnabled(true);
}

// Keeps the range in order by moving the end along: with the end on 5 May, a start of 10 May makes
// both 10 May. The change signals dpDateEnd_Change, which finds the dates equal and stops there.
void frmBednights::dpDateStart_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateEnd->setDate(dpDateStart->date());
}

// The mirror case: an end set before the start pulls the start back to the same day.
void frmBednights::dpDateEnd_Change()
{
    if (dpDateEnd->date() < dpDateStart->date())
        dpDateStart->setDate(dpDateEnd->date());
}

void frmBednights::btnClose_Click() { reject(); }

} // namespace qb
