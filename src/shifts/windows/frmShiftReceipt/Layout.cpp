/*
 * Builds all controls of the shift window in one pass and connects them to the window's handlers.
 * Bars, lists, details and buttons go into nested layouts, while the date pickers, the user panel
 * and the import panel stay outside the main layout and float above it. The window's other methods
 * use the member pointers set here, so BuildControls has to run once before any of them. Object
 * names matter as much as the pointers: the cash-up code finds some of these controls by name with
 * findChild. No data is loaded here.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/NamedControls.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

// The name given here is what findChild and style sheets go by, so changing one can break a lookup
// elsewhere without a compile error. The parent owns the label and deletes it.
QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

ctlFlexGrid* grid(const QString& name, QWidget* parent)
{
    auto* g = new ctlFlexGrid(parent);
    g->setObjectName(name);
    return g;
}

// The menu owns the action. It is returned so that the caller can connect it or keep it for later
// enabling and hiding.
QAction* entry(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

} // namespace

// The order follows the screen from top to bottom, with the floating panels after the main layout
// and most connections at the end, when the widgets they need exist.
void frmShiftReceipt::BuildControls()
{
    // Being a child is not enough to place the bar; the main layout takes it through setMenuBar
    // further down.
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(u"menuBar"_s);
    QMenu* file = m_menuBar->addMenu(u"File"_s);
    file->setObjectName(u"mnuFile"_s);
    // The window is the context object of these connections, so Qt drops them when the window is
    // destroyed and no lambda runs on a dead pointer.
    connect(entry(file, u"mnuLogOff"_s, u"Log Off..."_s), &QAction::triggered, this, [this] { mnuLogOff_Click(); });
    QMenu* reports = m_menuBar->addMenu(u"Reports"_s);
    reports->setObjectName(u"mnuReport"_s);
    connect(entry(reports, u"mnuReportsShiftHistory"_s, u"Shift History"_s), &QAction::triggered, this,
            [this] { mnuReportsShiftHistory_Click(); });
    QMenu* creditNote = m_menuBar->addMenu(u"Credit Note"_s);
    creditNote->setObjectName(u"mnuCreditNote"_s);
    connect(entry(creditNote, u"mnuPOSPayouts"_s, u"Credit Note"_s), &QAction::triggered, this,
            [this] { mnuPOSPayouts_Click(); });

    // The right-click menu of the shift list; it is not in the menu bar.
    m_mnuShiftOptions = new QMenu(u"Shit Options"_s, this);
    m_mnuShiftOptions->setObjectName(u"mnuShiftOptions"_s);
    m_mnuCloseShift = entry(m_mnuShiftOptions, u"mnuCloseShift"_s, u"Close Shift"_s);
    m_mnuReopenShift = entry(m_mnuShiftOptions, u"mnuReopenShift"_s, u"Re-open Shift"_s);
    m_mnuShiftOptionsRecon = entry(m_mnuShiftOptions, u"mnuShiftOptionsRecon"_s, u"Shift Reconciliation"_s);
    m_mnuShiftOptionsRecon->setVisible(false);
    // Both entries call the handlers of the hidden close and re-open buttons, so a change to
    // either handler affects menu and button alike.
    connect(m_mnuCloseShift, &QAction::triggered, this, [this] { btnCloseShift_Click(); });
    connect(m_mnuReopenShift, &QAction::triggered, this, [this] { btnOpenShift_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(label(u"Label3"_s, u"View Location:"_s, this));
    m_cboLocation = new QComboBox(this);
    m_cboLocation->setObjectName(u"cboLocation"_s);
    m_cboLocation->setMinimumWidth(160);
    top->addWidget(m_cboLocation);
    // The shift choice lies outside the visible area.
    m_cboShift = new QComboBox(this);
    m_cboShift->setObjectName(u"cboShift"_s);
    // It is in no layout but still a child of the window, with its signal connected below, so code
    // may fill and read it like a visible box.
    m_cboShift->hide();
    top->addStretch();
    auto* framePrint = new QGroupBox(this);
    framePrint->setObjectName(u"framePrint"_s);
    auto* printRow = new QHBoxLayout(framePrint);
    printRow->setContentsMargins(6, 2, 6, 2);
    printRow->addWidget(label(u"Label1"_s, u"Print to :"_s, framePrint));
    m_cboPrinter = new QComboBox(framePrint);
    m_cboPrinter->setObjectName(u"cboPrinter"_s);
    m_cboPrinter->setMinimumWidth(180);
    printRow->addWidget(m_cboPrinter);
    top->addWidget(framePrint);

    auto* left = new QVBoxLayout;
    m_lblFgHeader = label(u"lblFgHeader"_s, u"Transaction"_s, this);
    left->addWidget(m_lblFgHeader);
    m_fgHeader = grid(u"FgHeader"_s, this);
    left->addWidget(m_fgHeader, 1);

    auto* frameShift = new QGroupBox(this);
    frameShift->setObjectName(u"FrameFgShift"_s);
    auto* right = new QVBoxLayout(frameShift);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(label(u"lblFgShift"_s, u"Shift"_s, frameShift));
    m_fgShift = grid(u"FgShift"_s, frameShift);
    right->addWidget(m_fgShift, 1);

    auto* lists = new QHBoxLayout;
    // Equal stretch gives the transaction list and the shift list half of the width each.
    lists->addLayout(left, 1);
    lists->addWidget(frameShift, 1);

    auto* details = new QGridLayout;
    details->addWidget(label(u"Label13"_s, u"Supervisor:"_s, this), 0, 0);
    m_lblUser = label(u"lblUser"_s, QString(), this);
    details->addWidget(m_lblUser, 0, 1);
    details->addWidget(label(u"Label15"_s, u"Shift #"_s, this), 1, 0);
    m_lblShiftNum = label(u"lblShiftNum"_s, QString(), this);
    details->addWidget(m_lblShiftNum, 1, 1);
    details->addWidget(label(u"Label2"_s, u"Shift Total:"_s, this), 2, 0);
    m_lblShiftTotal = label(u"lblShiftTotal"_s, u"0.00"_s, this);
    details->addWidget(m_lblShiftTotal, 2, 1);
    QLabel* swatch = label(u"Label8"_s, QString(), this);
    swatch->setFixedSize(24, 14);
    // A label doesn't paint its own background by default; without this the palette colour set
    // below would not show.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    // LightRed is also the colour of failed rows in the import status grid, so changing the
    // constant alters both. It is stored as a VB colour and has to be converted for Qt.
    palette.setColor(QPalette::Window, vbColourToQColor(LightRed));
    swatch->setPalette(palette);
    auto* legend = new QHBoxLayout;
    legend->addWidget(swatch);
    legend->addWidget(label(u"Label9"_s, u"Open Shift"_s, this));
    legend->addStretch();
    // The legend takes one row across both columns, so it does not widen the caption column.
    details->addLayout(legend, 3, 0, 1, 2);
    m_lblInterface = label(u"lblInterface"_s, QString(), this);
    details->addWidget(m_lblInterface, 4, 0, 1, 2);
    details->setColumnStretch(1, 1);

    auto* buttons = new QGridLayout;
    m_btnShiftCashup = button(u"btnShiftCashup"_s, u"Supervisor Shift Cashup"_s, this);
    m_btnOpenSuperShift = button(u"btnOpenSuperShift"_s, u"Supervisor Open Shift"_s, this);
    m_btnEditSuperShift = button(u"btnEditSuperShift"_s, u"Supervisor Edit Shift"_s, this);
    m_btnClose = button(u"btnClose"_s, u"Close"_s, this);
    m_btnCloseShift = button(u"btnCloseShift"_s, u"Close User Shift"_s, this);
    m_btnOpenShift = button(u"btnOpenShift"_s, u"Re-open User Shift"_s, this);
    QPushButton* history = button(u"btnReport"_s, u"Shift History"_s, this);
    // These buttons are in no layout. Hiding them keeps them from appearing in the window's top
    // left corner, where children without a layout are put.
    for (QPushButton* hidden : {m_btnCloseShift, m_btnOpenShift, history})
        hidden->hide();
    // Both start disabled, so they stay without effect until other code allows closing or
    // re-opening for a shift.
    m_btnCloseShift->setEnabled(false);
    m_btnOpenShift->setEnabled(false);
    buttons->addWidget(m_btnOpenSuperShift, 0, 0);
    // Open and Edit share one grid cell. Code that shows one of them has to hide the other, or the
    // two lie on top of each other.
    buttons->addWidget(m_btnEditSuperShift, 0, 0);
    buttons->addWidget(m_btnShiftCashup, 1, 0);
    buttons->addWidget(m_btnClose, 2, 0);
    // The cash-up takes the selected closed shift or every closed shift of the list.
    m_optSingle = new QRadioButton(u"Single Shift"_s, this);
    m_optSingle->setObjectName(u"optSingle"_s);
    m_optBatch = new QRadioButton(u"Batch Shift"_s, this);
    m_optBatch->setObjectName(u"optBatch"_s);
    // Radio buttons with the same parent exclude each other, so setting Batch clears Single.
    // CashUpShifts reads only this button: if it is off, the run is for a single shift.
    m_optBatch->setChecked(true);
    auto* scope = new QHBoxLayout;
    scope->addWidget(m_optSingle);
    scope->addWidget(m_optBatch);
    buttons->addLayout(scope, 3, 0);
    QPushButton* checkCustomers = button(u"btnCheckCustomers"_s, u"Check Customer Integrity"_s, this);
    buttons->addWidget(checkCustomers, 4, 0);
    connect(checkCustomers, &QPushButton::clicked, this, [this] { btnCheckCustomers_Click(); });
    // The open-item classification is kept off the window.
    QPushButton* classify = button(u"Command1"_s, u"Command1"_s, this);
    // The button keeps its connection, so it can still be triggered from code.
    classify->hide();
    connect(classify, &QPushButton::clicked, this, [this] { Command1_Click(); });

    m_prgSupervisorGeneral = new QProgressBar(this);
    m_prgSupervisorGeneral->setObjectName(u"prgSupervisorGeneral"_s);
    m_prgSupervisorGeneral->setTextVisible(false);
    m_prgSupervisorGeneral->setMaximumHeight(12);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(details, 1);
    bottom->addLayout(buttons);

    auto* main = new QVBoxLayout(this);
    // The layout's menu bar slot keeps the bar above the contents and across the full width.
    main->setMenuBar(m_menuBar);
    main->addLayout(top);
    // Only the lists have stretch, so extra height goes to them while the other rows keep their
    // natural size.
    main->addLayout(lists, 1);
    main->addWidget(m_prgSupervisorGeneral);
    main->addLayout(bottom);

    // The invoice-date pickers lie over the end-date column of the shift list.
    for (std::size_t k = 0; k < m_dpInvoice.size(); ++k) {
        // The grid is the parent, so a picker is placed in the grid's coordinates and clipped at
        // its edge. The number of pickers is fixed by the size of m_dpInvoice.
        auto* picker = new QDateEdit(m_fgShift);
        picker->setObjectName(u"dpInvoice_%1"_s.arg(k));
        picker->setCalendarPopup(true);
        // Each picker waits hidden, since it has no place until it is laid over a row.
        picker->hide();
        m_dpInvoice[k] = picker;
        // The index is captured by value, so picker 2 reports 2 even after the loop has ended.
        // dateChanged also fires when code sets a different date, so dpInvoice_Change runs then as
        // well, unless the signals are blocked.
        connect(picker, &QDateEdit::dateChanged, this, [this, k] { dpInvoice_Change(static_cast<int>(k)); });
    }

    // The user panel, over the lists while the supervisor chooses the users.
    m_frameSelectUser = new QGroupBox(u"Select a User"_s, this);
    m_frameSelectUser->setObjectName(u"FrameSelectUser"_s);
    // The panel lies over the lists, which would show through without a filled background.
    m_frameSelectUser->setAutoFillBackground(true);
    auto* panel = new QGridLayout(m_frameSelectUser);
    panel->addWidget(label(u"Label4"_s, u"Available Users"_s, m_frameSelectUser), 0, 0);
    panel->addWidget(label(u"Label5"_s, u"Selected Users"_s, m_frameSelectUser), 0, 2);
    m_fgUsers = grid(u"FgUsers"_s, m_frameSelectUser);
    m_fgSelectedUsers = grid(u"FgSelectedUsers"_s, m_frameSelectUser);
    panel->addWidget(m_fgUsers, 1, 0);
    panel->addWidget(m_fgSelectedUsers, 1, 2);
    auto* moves = new QVBoxLayout;
    QPushButton* select = button(u"btnSelect"_s, u"Add User"_s, m_frameSelectUser);
    QPushButton* unselect = button(u"btnUnselect"_s, u"Remove User"_s, m_frameSelectUser);
    moves->addStretch();
    moves->addWidget(select);
    moves->addWidget(unselect);
    moves->addStretch();
    panel->addLayout(moves, 1, 1);
    auto* answer = new QHBoxLayout;
    QPushButton* accept = button(u"btnAccept"_s, u"Accept"_s, m_frameSelectUser);
    QPushButton* cancel = button(u"btnCloseUserFrame"_s, u"Cancel"_s, m_frameSelectUser);
    answer->addStretch();
    answer->addWidget(accept);
    answer->addWidget(cancel);
    // Spanning all three columns lets the stretch push Accept and Cancel to the right edge of the
    // panel.
    panel->addLayout(answer, 2, 0, 1, 3);
    m_frameSelectUser->hide();

    // The cash-up's import status panel; its close button returns to the list.
    m_frameImport = new QGroupBox(u"Import Status"_s, this);
    // The panel gets its position and size from PrepareImportStatusList each time a posting
    // begins, so no geometry is set here.
    m_frameImport->setObjectName(u"FrameImport"_s);
    m_frameImport->setAutoFillBackground(true);
    auto* status = new QVBoxLayout(m_frameImport);
    m_fgImportStatus = grid(u"FgImportStatus"_s, m_frameImport);
    status->addWidget(m_fgImportStatus, 1);
    auto* importProgress = new QFrame(m_frameImport);
    importProgress->setObjectName(u"FrameImportProgress"_s);
    auto* progressRow = new QHBoxLayout(importProgress);
    progressRow->setContentsMargins(0, 0, 0, 0);
    // ShowImportProgress finds this label by its name and switches its text between the waiting
    // message and "Done."
    progressRow->addWidget(controls::namedLabel(importProgress, u"lblPlzWait"_s, u"Importing.... Please be patient."_s));
    m_prgImport = new QProgressBar(importProgress);
    m_prgImport->setObjectName(u"prgImport"_s);
    m_prgImport->setTextVisible(false);
    m_prgImport->setValue(0);
    progressRow->addWidget(m_prgImport, 1);
    status->addWidget(importProgress);
    auto* statusButtons = new QHBoxLayout;
    QPushButton* closeStatus = button(u"btnCloseStatus"_s, u"Close"_s, m_frameImport);
    // The caption says Report but the name says close, and both apply: the handler writes the
    // audit report and then closes the window. The button is disabled while shifts are posted.
    m_btnCloseImport = button(u"btnCloseImport"_s, u"Report"_s, m_frameImport);
    // During a posting this is the one control of the window that still takes clicks, and it is
    // found by its name; under another name the input filter would not be installed.
    QPushButton* cancelReport = button(u"btnCancelReport"_s, u"Cancel"_s, m_frameImport);
    QPushButton* invoices = button(u"btnInvoices"_s, u"Documents"_s, m_frameImport);
    invoices->setToolTip(u"Documents imported during Cashup."_s);
    statusButtons->addWidget(invoices);
    statusButtons->addStretch();
    statusButtons->addWidget(m_btnCloseImport);
    statusButtons->addWidget(cancelReport);
    statusButtons->addWidget(closeStatus);
    status->addLayout(statusButtons);
    m_frameImport->hide();
    connect(m_btnShiftCashup, &QPushButton::clicked, this, [this] { btnShiftCashup_Click(); });
    connect(m_btnCloseImport, &QPushButton::clicked, this, [this] { btnCloseImport_Click(); });
    // Sets the window's own flag. While shifts are posted, WindowSteps adds a second connection to
    // the same button for its own flag, so one click sets both.
    connect(cancelReport, &QPushButton::clicked, this, [this] { ReportCancelRequested = true; });
    connect(invoices, &QPushButton::clicked, this, [this] { ShowImportedDocuments(); });

    // activated is sent only when the user picks an entry, not when code fills the box or changes
    // its index, so loading the locations does not start the handler.
    connect(m_cboLocation, &QComboBox::activated, this, [this] { cboLocation_Click(); });
    connect(m_cboShift, &QComboBox::activated, this, [this] { cboShift_Click(); });
    connect(m_fgShift, &ctlFlexGrid::ItemClick, this, [this] { FgShift_SelChange(); });
    connect(m_fgShift, &ctlFlexGrid::VScroll, this, [this] { FgShift_Scroll(); });
    // The handler is named for the mouse button's release but is connected to the press, so it
    // runs as soon as the button goes down.
    connect(m_fgShift, &ctlFlexGrid::MouseDown, this,
            [this](int b, int s, float x, float y) { FgShift_MouseUp(b, s, x, y); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(m_btnCloseShift, &QPushButton::clicked, this, [this] { btnCloseShift_Click(); });
    connect(m_btnOpenShift, &QPushButton::clicked, this, [this] { btnOpenShift_Click(); });
    // The hidden button and the Reports menu entry share this handler.
    connect(history, &QPushButton::clicked, this, [this] { mnuReportsShiftHistory_Click(); });
    connect(m_btnOpenSuperShift, &QPushButton::clicked, this, [this] { btnOpenSuperShift_Click(); });
    connect(m_btnEditSuperShift, &QPushButton::clicked, this, [this] { btnEditSuperShift_Click(); });
    connect(select, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(unselect, &QPushButton::clicked, this, [this] { btnUnselect_Click(); });
    // A double click on a user does the same as Add User or Remove User, through the same
    // handlers.
    connect(m_fgUsers, &ctlFlexGrid::DblClick, this, [this] { btnSelect_Click(); });
    connect(m_fgSelectedUsers, &ctlFlexGrid::DblClick, this, [this] { btnUnselect_Click(); });
    connect(accept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { btnCloseUserFrame_Click(); });
    // Unlike the Report button, this one has a handler of its own and doesn't go through
    // btnCloseImport_Click, so it does not write the audit report by that path.
    connect(closeStatus, &QPushButton::clicked, this, [this] { btnCloseStatus_Click(); });
}

} // namespace qb
