/*
 * Builds the widgets of the hygiene maintenance window and arranges them: a header with branch,
 * area and agent, five tabs, and a bar with the overdue notice, printer and Close. Small helpers
 * create named widgets, boxed groups and whole tab pages, and BuildControls uses them to fill the
 * window's member pointers. Widgets are made without a parent and get one when the layout holding
 * them is attached to a widget, which also decides which option buttons exclude each other.
 * Nothing is connected or loaded from data here.
 */
#include "hygiene/windows/frmHygieneMaintenance.h"

#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sets the object name and gives the widget back with its own type, so creating, naming and
// storing fit in one expression. The name is what findChild and style sheets go by.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An empty tip leaves the button without a tooltip.
QPushButton* button(const char* name, const QString& caption, const QString& tip = QString())
{
    auto* b = named(new QPushButton(caption), name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// The button has no parent yet, so switching it on here affects no other. Once several share a
// parent, Qt keeps at most one of them on, so each group should start with one option on.
QRadioButton* option(const char* name, const QString& caption, bool on = false)
{
    auto* r = named(new QRadioButton(caption), name);
    r->setChecked(on);
    return r;
}

// Starts on today's date as given by the program's clock, with a drop-down calendar.
QDateEdit* picker(const char* name)
{
    auto* d = named(new QDateEdit(clock::today()), name);
    d->setCalendarPopup(true);
    return d;
}

ListView* checkedList(const char* name)
{
    auto* l = named(new ListView, name);
    l->setCheckBoxes(true);
    return l;
}

// Boxes the widgets from top to bottom. The layout belongs to the box, so adding a widget makes
// the box its parent; option buttons in one group therefore exclude each other, and those in
// different groups do not.
QGroupBox* group(const char* name, const QString& caption, std::initializer_list<QWidget*> widgets)
{
    auto* g = named(new QGroupBox(caption), name);
    auto* v = new QVBoxLayout(g);
    for (QWidget* w : widgets)
        v->addWidget(w);
    return g;
}

// One tab: its list above, its options and commands below.
QWidget* tab(ListView* list, std::initializer_list<QWidget*> options, std::initializer_list<QWidget*> commands)
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // The list alone has a stretch factor, so it takes the extra height when the window grows.
    v->addWidget(list, 1);
    // This layout has no widget of its own yet; its contents become children of the page when it
    // is added to the page's layout at the end.
    auto* below = new QHBoxLayout;
    for (QWidget* w : options)
        below->addWidget(w);
    auto* buttons = new QGridLayout;
    int i = 0;
    for (QWidget* w : commands) {
        // Fills downwards, four to a column: command 0 goes to row 0, column 0, command 3 to row
        // 3, column 0, and command 4 to row 0, column 1. The order of the list passed in thus
        // fixes where each button stands.
        buttons->addWidget(w, i % 4, i / 4);
        ++i;
    }
    below->addLayout(buttons);
    // Takes the spare width on the right, so the groups and buttons stay together on the left.
    below->addStretch(1);
    v->addLayout(below);
    return page;
}

} // namespace

// Sets every public widget pointer of the window, which is null until then, so code that uses a
// widget or connects to it has to run after this. The members do not own the widgets; the dialog
// does, through the layouts.
void frmHygieneMaintenance::BuildControls()
{
    setObjectName(u"frmHygieneMaintenance"_s);
    setWindowTitle(u"Hygiene Maintanance"_s);

    auto* header = named(new QFrame, "ShapeHeader");
    auto* h = new QHBoxLayout(header);
    cboBranches = named(new QComboBox, "cboBranches");
    shapeBranch = named(new QFrame, "shapeBranch");
    shapeBranch->setFixedSize(16, 16);
    // A child frame does not paint its own background by default; with this on, a colour set in
    // the palette fills the 16 by 16 square.
    shapeBranch->setAutoFillBackground(true);
    cboAreas = named(new QComboBox, "cboAreas");
    txtServiceAgent = named(new QLineEdit, "txtServiceAgent");
    btnSearch = button("btnSearch", u"Search"_s);
    h->addWidget(named(new QLabel(u"Branch"_s), "lblBranch"));
    h->addWidget(cboBranches, 1);
    h->addWidget(shapeBranch);
    h->addWidget(named(new QLabel(u"Select Area :"_s), "lblArea"));
    h->addWidget(cboAreas, 1);
    h->addWidget(named(new QLabel(u"Service Agent :"_s), "lblTransferType"));
    h->addWidget(txtServiceAgent, 1);
    h->addWidget(btnSearch);

    // Service Due
    lvServiceDue = checkedList("lvServiceDue");
    radSitesSelect = option("radSitesSelect", u"View by Site"_s, true);
    radItemSelect = option("radItemSelect", u"View by Item Code"_s);
    radReprint = option("radReprint", u"Reprint Transaction"_s);
    radShowAll = option("radShowAll", u"Show All"_s, true);
    radShowDay = option("radShowDay", u"Specific Day"_s);
    lblDateSearch2 = named(new QLabel(u"Due Date search :"_s), "lblDateSearch2");
    dpServiceDue = picker("dpServiceDue");
    // Show All and Specific Day get a box of their own, so changing the filter does not switch off
    // the chosen view in the display options.
    frameShowAll = group("frameShowAll", u"Search Filter"_s, {radShowAll, radShowDay, lblDateSearch2, dpServiceDue});
    radSearchBatch = option("radSearchBatch", u"By Batch Number"_s, true);
    radSearchNumber = option("radSearchNumber", u"By Number"_s);
    radDate = option("radDate", u"By Service Due Date"_s);
    lblBatchNumber = named(new QLabel(u"Batch Number :"_s), "lblBatchNumber");
    txtBatchNumber = named(new QLineEdit, "txtBatchNumber");
    // An icon only, with an empty caption; the label in front of the box tells what is searched.
    btnSearchBatch = named(new QPushButton(Picture(u"Search"_s), QString()), "btnSearchBatch");
    lblSearchNumber = named(new QLabel(u"SI Number :"_s), "lblSearchNumber");
    txtSINumber = named(new QLineEdit, "txtSINumber");
    btnSearchSI = named(new QPushButton(Picture(u"Search"_s), QString()), "btnSearchSI");
    lblDateSearch = named(new QLabel(u"Date search :"_s), "lblDateSearch");
    dpSearchDate = picker("dpSearchDate");
    btnSearchDate = button("btnSearchDate", u"Search"_s);
    frameSearchReprint = named(new QGroupBox(u"Search Filter"_s), "frameSearchReprint");
    {
        // The options on the left; the boxes of the chosen search share one row on the right.
        auto* g = new QGridLayout(frameSearchReprint);
        g->addWidget(radSearchBatch, 0, 0);
        g->addWidget(radSearchNumber, 1, 0);
        g->addWidget(radDate, 2, 0);
        // Each entry keeps the label, input and search button of one way of searching together, in
        // the order of the option buttons on the left.
        const std::initializer_list<std::tuple<QLabel*, QWidget*, QPushButton*>> rows{
            {lblBatchNumber, txtBatchNumber, btnSearchBatch},
            {lblSearchNumber, txtSINumber, btnSearchSI},
            {lblDateSearch, dpSearchDate, btnSearchDate}};
        for (const auto& [label, box, search] : rows) {
            // All three sets go into the same cells of row 0, so only the set of the chosen search
            // may be visible at a time; otherwise they would lie on top of each other.
            g->addWidget(label, 0, 1);
            g->addWidget(box, 0, 2);
            g->addWidget(search, 0, 3);
        }
        // Row 3 is empty and takes the spare height, which keeps rows 0 to 2 together at the top.
        g->setRowStretch(3, 1);
    }
    // The captions number the three steps of issuing a service: add instructions, put the sites in
    // order, print. The tooltips say what makes the first and third available.
    btnServiceInstruction =
        button("btnServiceInstruction", u"1. >> Add Instructions"_s, u"Click View by Item to Activate"_s);
    btnReorderSites = button("btnReorderSites", u"2. >>  Site Sequence"_s, u"Re-sequence Sites before printing service"_s);
    btnPrintServiceInstruction =
        button("btnPrintServiceInstruction", u"3. >>     Print Service"_s, u"Select Area and Service Agent to Activate"_s);
    btnRePrintServiceInstruction = button("btnRePrintServiceInstruction", u"Re-Print Service"_s);
    btnRemoveService = button("btnRemoveService", u"Cancel Service"_s);
    btnServiceDueDateChange = button("btnServiceDueDateChange", u"Re-Schedule Item(s)"_s);
    dtServiceDueDateChange = picker("dtServiceDueDateChange");
    btnSelectAll = button("btnSelectAll", u"Select All"_s);
    btnSelectNone = button("btnSelectNone", u"Deselect all"_s);
    // The order of the commands matters. The re-schedule button is command 5 and lands at row 1,
    // column 1; its date picker is command 6 and lands at row 2, column 1, right below it. A
    // command added before them moves both and can split them over two columns.
    auto* dueTab = tab(lvServiceDue,
                       {group("frameDisplayOption", u"Display Option"_s, {radSitesSelect, radItemSelect, radReprint}),
                        frameShowAll, frameSearchReprint},
                       {btnServiceInstruction, btnReorderSites, btnPrintServiceInstruction,
                        btnRePrintServiceInstruction, btnRemoveService, btnServiceDueDateChange,
                        dtServiceDueDateChange, btnSelectAll, btnSelectNone});

    // On Service
    lvOnService = checkedList("lvOnService");
    radOSSitesSelect = option("radOSSitesSelect", u"View by Site"_s, true);
    radOSItemSelect = option("radOSItemSelect", u"View by Item Code"_s);
    radOSDetails = option("radOSDetails", u"Show Details"_s, true);
    radOSConsumables = option("radOSConsumables", u"Show Consumables"_s);
    chkOSDateFilter = named(new QCheckBox(u"Specific Date"_s), "chkOSDateFilter");
    dtOSDateFilter = picker("dtOSDateFilter");
    chkOSDriver = named(new QCheckBox(u"Specific Service Agent"_s), "chkOSDriver");
    chkHideCaptured = named(new QCheckBox(u"Hide Captured"_s), "chkHideCaptured");
    // Captured visits are hidden until the user clears this box.
    chkHideCaptured->setChecked(true);
    btnOSSelectAll = button("btnOSSelectAll", u"Select All"_s);
    btnOSSelectNone = button("btnOSSelectNone", u"Deselect all"_s);
    btnAddConsumables = button("btnAddConsumables", u"Add Consumables"_s);
    btnCancelOnService = button("btnCancelOnService", u"Cancel Service"_s);
    btnChangeServiceDate = button("btnChangeServiceDate", u"Re-Schedule Item(s)"_s);
    dtChangeDate = picker("dtChangeDate");
    // The display options and the filters are two groups of option buttons in one frame.
    auto* osDisplay = group("frameOSDisplayOption", u"Display Option"_s, {radOSSitesSelect, radOSItemSelect});
    // Details and Consumables exclude each other within this box and leave the site or item choice
    // in the other box alone. The check boxes are independent, so the date, agent and captured
    // filters can be combined.
    auto* osFilter = group("frameOSShowAll", u"Search Filter"_s,
                           {radOSDetails, radOSConsumables, chkOSDateFilter, dtOSDateFilter, chkOSDriver,
                            chkHideCaptured});
    // The re-schedule button is command 4 and its date picker command 5, so they open the second
    // column, one above the other.
    auto* onTab = tab(lvOnService, {osDisplay, osFilter},
                      {btnOSSelectAll, btnOSSelectNone, btnAddConsumables, btnCancelOnService, btnChangeServiceDate,
                       dtChangeDate});

    // Update Service
    lvUpdateService = checkedList("lvUpdateService");
    radUSSitesSelect = option("radUSSitesSelect", u"View by Site"_s, true);
    radUSItemSelect = option("radUSItemSelect", u"View by Item Code"_s);
    btnUSSelectAll = button("btnUSSelectAll", u"Select All"_s);
    btnUSSelectNone = button("btnUSSelectNone", u"Deselect all"_s);
    btnCompleteService = button("btnCompleteService", u"Complete Service"_s);
    auto* updateTab =
        tab(lvUpdateService, {group("frameUSDisplayOption", u"Display Option"_s, {radUSSitesSelect, radUSItemSelect})},
            {btnUSSelectAll, btnUSSelectNone, btnCompleteService});

    // Next Service
    lvNextService = checkedList("lvNextService");
    // Two choices again, each in its own box: the view by site or item, and the filter, where Show
    // All, Specific Day and Specific Site exclude each other.
    radNSSiteSelect = option("radNSSiteSelect", u"View by Site"_s, true);
    radNSItemSelect = option("radNSItemSelect", u"View by Item Code"_s);
    radNSShowAll = option("radNSShowAll", u"Show All"_s, true);
    radNSShowDay = option("radNSShowDay", u"Specific Day"_s);
    radNSSite = option("radNSSite", u"Specific Site"_s);
    lblNSDateSelect = named(new QLabel(u"Date search :"_s), "lblNSDateSelect");
    dpNSServiceDue = picker("dpNSServiceDue");
    txtSiteNumber = named(new QLineEdit, "txtSiteNumber");
    // The user cannot type here; the number can only be set by code.
    txtSiteNumber->setReadOnly(true);
    btnBrowseSiteNumber = button("btnBrowseSiteNumber", u"Search"_s);
    btnNSInstruction = button("btnNSInstruction", u"Add Instructions"_s);
    btnNSSelectAll = button("btnNSSelectAll", u"Select All"_s);
    btnNSSelectNone = button("btnNSSelectNone", u"Deselect all"_s);
    auto* nextTab = tab(lvNextService,
                        {group("frameNSDisplayOption", u"Display Option"_s, {radNSSiteSelect, radNSItemSelect}),
                         group("frameNSShowAll", u"Next Service"_s,
                               {radNSShowAll, radNSShowDay, radNSSite, lblNSDateSelect, dpNSServiceDue, txtSiteNumber,
                                btnBrowseSiteNumber})},
                        {btnNSInstruction, btnNSSelectAll, btnNSSelectNone});

    // Service History
    lvServiceHistory = checkedList("lvServiceHistory");
    // The options and buttons of this tab are kept in no member, so code can reach them only by
    // object name; the list alone has a pointer.
    auto* historyTab =
        tab(lvServiceHistory,
            {group("frameSHDisplayOption", u"Display Option"_s,
                   {option("radSHSiteSelect", u"View by Site"_s, true), option("radSHItemSelect", u"View by Item Code"_s),
                    option("RadSHContract", u"View by Contract"_s)})},
            {button("btnSHSelectAll", u"Select All"_s), button("btnSHSelectNone", u"Deselect all"_s)});

    ssTab1 = named(new QTabWidget, "ssTab1");
    // The order of these calls sets the tab indexes, from 0 for Service Due to 4 for Service
    // History. Code that goes by the current index depends on it, so a new tab is least disruptive
    // at the end.
    ssTab1->addTab(dueTab, u"Service Due"_s);
    ssTab1->addTab(onTab, u"On Service"_s);
    ssTab1->addTab(updateTab, u"Update Service"_s);
    ssTab1->addTab(nextTab, u"Next Service"_s);
    ssTab1->addTab(historyTab, u"Service History"_s);

    lblOverdueService = named(new QLabel(u"Check Service Due list for overdue Services"_s), "lblOverdueService");
    lblOverdueService->setStyleSheet(u"color: red; font-weight: bold;"_s);
    // A timer goes into no layout, so it is given the window as its parent here to be deleted with
    // it. No interval is set and it is not started here.
    tmrBlink = named(new QTimer(this), "tmrBlink");

    auto* base = named(new QFrame, "FrameBase");
    auto* b = new QHBoxLayout(base);
    btnCancel = button("btnCancel", u"Close"_s);
    cboPrinter = named(new QComboBox, "cboPrinter");
    auto* printFrame = named(new QFrame, "framePrint");
    auto* p = new QHBoxLayout(printFrame);
    p->addWidget(named(new QLabel(u"Print to :"_s), "lblPrint"));
    p->addWidget(cboPrinter, 1);
    b->addWidget(lblOverdueService);
    // The stretch pushes the printer choice and Close to the right edge and leaves the overdue
    // notice on the left.
    b->addStretch(1);
    b->addWidget(printFrame);
    b->addWidget(btnCancel);

    // Attaching the three parts to the window's own layout makes the window the parent of the
    // whole tree built above. The tabs take the extra height; the header and the bottom bar do
    // not.
    auto* v = new QVBoxLayout(this);
    v->addWidget(header);
    v->addWidget(ssTab1, 1);
    v->addWidget(base);
    // A starting size only; the user can still resize the window.
    resize(1200, 760);
}

} // namespace qb
