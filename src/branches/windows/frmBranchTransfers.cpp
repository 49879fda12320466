/*
 * Runs the branch transfer window, with outbound transfers in the upper list and inbound ones in
 * the lower. The action chosen in cboTransferAction drives it: cboTransferAction_Click sets the
 * buttons and refills the lists through filter and fill, and the month, branch and shortcut
 * handlers lead back to it. Handlers that write rebuild their data from the cells of the rows, so
 * the column numbers are shared knowledge between them, and they reload the lists afterwards. The
 * constructor just builds the widgets; Form_Load must run before the window is used.
 */
#include "branches/windows/frmBranchTransfers.h"

#include "branches/AcceptTransfers.h"
#include "branches/ConfirmTransfers.h"
#include "branches/MarkTransfersReturned.h"
#include "branches/TransferNotes.h"
#include "branches/windows/frmBranchTransferInput.h"
#include "branches/windows/frmBranchTransferItemSelect.h"
#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/modShortlvw.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "items/DRBranchTransfer.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
const QString SyncMasterRefusal = u"Central Database Sync: Branch Transfer Only at Local Sync Databases Allowed."_s;
// Red sits in the low byte, the same order in which cboBranches_Click takes a colour apart.
constexpr std::int32_t Red = 0x0000FF;
// Holds the return date of a drafted row as an OLE number beside the text of column 7. Confirm
// reads the date from here, because the text stays blank for a permanent transfer.
constexpr int ReturnDateRole = Qt::UserRole + 1;

// The values are the positions of the entries that Form_Load adds to cboTransferAction. Change the
// order in both places together, or a choice runs the wrong action.
enum Action { TransferItems = 0, CancelledView = 1, CompletedView = 2, HistoryView = 3, NewTransfer = 4 };

// Kept in calendar order: the month number is the position plus one, so March at position 2 gives
// month 3.
const QStringList Months{u"January"_s, u"February"_s, u"March"_s,     u"April"_s,   u"May"_s,      u"June"_s,
                         u"July"_s,    u"August"_s,   u"September"_s, u"October"_s, u"November"_s, u"December"_s};

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, Title); }
void error(const QString& text) { ui::prompts().msgBox(text, ui::vbCritical, Title); }

// Without parameters both answers are false, and without a user the two IDs below are 0, so the
// callers need no null checks of their own.
bool syncMaster() { return Parameters() && Parameters()->SyncMaster(); }
bool syncSlave() { return Parameters() && Parameters()->SyncSlave(); }
std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }
std::int32_t userId() { return CurrentUser() ? CurrentUser()->Id() : 0; }

// Sets up the columns in the order that fill writes and the handlers read. Column 0 is the row's
// own text and column n is SubItems(n), so a column put in the middle shifts the numbers used
// throughout the window.
void addColumns(ListView& list, bool inbound)
{
    list.AddColumnHeader(u"ID"_s, 600);
    list.AddColumnHeader(inbound ? u"Branch From"_s : u"Branch To"_s, 3000);
    list.AddColumnHeader(u"QTY"_s, 600);
    list.AddColumnHeader(u"Item Code"_s, 1200);
    list.AddColumnHeader(u"Item Description"_s, 2600);
    list.AddColumnHeader(u"Transfer Date"_s, 1300);
    list.AddColumnHeader(u"Status"_s, 1500);
    list.AddColumnHeader(u"ReturnDate"_s, 1200);
    list.AddColumnHeader(u"TransferType"_s, 2500);
    list.AddColumnHeader(u"BranchToCode"_s, 0);
    list.AddColumnHeader(u"TRF #"_s, 1100);
    // The inbound list carries one more column here, which moves SyncTransfer from column 11 to
    // column 12. Code that reads the flag has to know which list the row came from.
    if (inbound)
        list.AddColumnHeader(u"WO Num"_s, 0);
    list.AddColumnHeader(u"SyncTransfer"_s, 0);
    list.setColumnHidden(9, true);
    list.setColumnHidden(inbound ? 11 : 11, true);
    if (inbound)
        list.setColumnHidden(12, true);
}

// These exact words are compared again when transfers are accepted or marked as returned, so the
// text must not be translated or reworded.
QString boolText(bool v) { return v ? u"True"_s : u"False"_s; }

// An option button of a group turned off by the code, which Qt allows only outside the group.
void turnOff(QRadioButton& option)
{
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

// Takes the item code, description, quantity, transfer date and branch from columns 3, 4, 2, 5 and
// 1. The note number is passed in, because a number just taken for a new note is not yet in the
// row, while a reprint uses the one in column 10.
TransferNoteLine noteLine(const ListItem& row, const QString& number)
{
    return {row.SubItems(3), row.SubItems(4), row.SubItems(2), Variant(row.SubItems(5)).toDate(), row.SubItems(1),
            number};
}

} // namespace

using controls::make;

// No data is read here, and the action handler stays inert until Form_Load has set m_loaded.
frmBranchTransfers::frmBranchTransfers(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBranchTransfers"_s);
    setWindowTitle(u"Branch Transfers"_s);
    setWindowIcon(MainWindowIcon());
    buildWindow();
    SetFirstSize(*this, 18000, 11400);
}

// Creates and names the widgets first and connects the signals last, so that setting the month box
// and the year range on the way runs no handler.
void frmBranchTransfers::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(u"Print to :"_s, this), 0, 0);
    top->addWidget(make(cboPrinter, u"cboPrinter"_s, this), 0, 1);
    top->addWidget(new QLabel(u"Search TRF #:"_s, this), 0, 2);
    top->addWidget(make(txtTRFNumber, u"txtTRFNumber"_s, this), 0, 3);
    top->addWidget(make(btnSearchTRF, u"btnSearchTRF"_s, this, u"Find "_s), 0, 4);
    top->addWidget(new QLabel(u"Select Action:"_s, this), 1, 0);
    top->addWidget(make(cboTransferAction, u"cboTransferAction"_s, this), 1, 1);
    top->addWidget(new QLabel(u"Filter By Transfer Branch:"_s, this), 1, 2);
    top->addWidget(make(cboTransferBranch, u"cboTransferBranch"_s, this), 1, 3, 1, 2);
    top->addWidget(new QLabel(u"Branch"_s, this), 2, 0);
    auto* branchRow = new QHBoxLayout;
    branchRow->addWidget(make(cboBranches, u"cboBranches"_s, this), 1);
    make(shapeBranch, u"shapeBranch"_s, this);
    shapeBranch->setFixedSize(24, 20);
    shapeBranch->setFrameShape(QFrame::Box);
    shapeBranch->setAutoFillBackground(true);
    branchRow->addWidget(shapeBranch);
    top->addLayout(branchRow, 2, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(u"Month"_s, this));
    period->addWidget(make(cboCurrentMonth, u"cboCurrentMonth"_s, this));
    cboCurrentMonth->addItems(Months);
    cboCurrentMonth->setCurrentIndex(-1);
    period->addWidget(new QLabel(u"Year"_s, this));
    period->addWidget(make(txtCurrentYear, u"txtCurrentYear"_s, this));
    txtCurrentYear->setMaximumWidth(70);
    period->addWidget(make(UpDown1, u"UpDown1"_s, this, Qt::Vertical));
    UpDown1->setRange(1900, 9999);
    UpDown1->setInvertedAppearance(true);   // the upper arrow steps the year up
    UpDown1->setFixedSize(16, txtCurrentYear->sizeHint().height());
    period->addWidget(make(radAllMonths, u"radAllMonths"_s, this, u"View all"_s));
    period->addWidget(make(radOverDueTRF, u"radOverDueTRF"_s, this, u"Overdue Transfers"_s));
    period->addStretch();
    top->addLayout(period, 2, 2, 1, 3);
    layout->addLayout(top);

    layout->addWidget(new QLabel(u"This Section shows outbound transfers."_s, this));
    layout->addWidget(make(lvTransfers, u"lvTransfers"_s, this), 3);
    addColumns(*lvTransfers, false);
    lvTransfers->header()->setSectionsClickable(true);
    layout->addWidget(new QLabel(u"This Section shows inbound transfers."_s, this));
    layout->addWidget(make(lvTransfersIN, u"lvTransfersIN"_s, this), 2);
    addColumns(*lvTransfersIN, true);
    lvTransfersIN->setCheckBoxes(true);

    auto* bottom = new QHBoxLayout;
    make(frameHistory, u"frameHistory"_s, this);
    auto* history = new QVBoxLayout(frameHistory);
    history->addWidget(make(btnTRFHistory, u"btnTRFHistory"_s, frameHistory, u"Transfer History    <F5>"_s));
    history->addWidget(make(btnCompletedTRF, u"btnCompletedTRF"_s, frameHistory, u"Completed History <F8>"_s));
    history->addWidget(make(btnCencelledTRF, u"btnCencelledTRF"_s, frameHistory, u"Cancelled History <F9>"_s));
    bottom->addWidget(frameHistory);
    auto* buttons = new QGridLayout;
    const auto button = [&](QPushButton*& b, const QString& name, const QString& caption, int row, int column) {
        buttons->addWidget(make(b, name, this, caption), row, column);
    };
    button(btnNewTRF, u"btnNewTRF"_s, u"New Transfer"_s, 0, 0);
    button(btnAddItems, u"btnAddItems"_s, u"Add items"_s, 0, 1);
    button(btnConfirmTransfer, u"btnConfirmTransfer"_s, u"Confirm"_s, 0, 2);
    button(btnCancelTransfer, u"btnCancelTransfer"_s, u"Cancel"_s, 0, 3);
    button(btnAcceptTrf, u"btnAcceptTrf"_s, u"Accept Transfer"_s, 1, 0);
    button(btnReturnedTRF, u"btnReturnedTRF"_s, u"Mark As Returned"_s, 1, 1);
    button(btnPrintTN, u"btnPrintTN"_s, u" Print T/Note"_s, 1, 2);
    button(btnReprintTRFNote, u"btnReprintTRFNote"_s, u"Reprint T/Note"_s, 1, 3);
    button(btnSelectAllTransfers, u"btnSelectAllTransfers"_s, u"Select All"_s, 2, 0);
    button(btnSelectNoneTransfers, u"btnSelectNoneTransfers"_s, u"Select None"_s, 2, 1);
    button(btnClose, u"btnClose"_s, u"Close"_s, 2, 3);
    bottom->addLayout(buttons, 1);
    layout->addLayout(bottom);
    // These start hidden because they depend on an action, a ticked row or a search, and the
    // handlers for those show them when they apply.
    for (QPushButton* hidden :
         {btnAddItems, btnConfirmTransfer, btnCancelTransfer, btnAcceptTrf, btnReturnedTRF, btnPrintTN, btnReprintTRFNote})
        hidden->hide();

    // This signal comes only when the index really changes. Code that wants to run the current
    // action again must go through selectAction.
    connect(cboTransferAction, &QComboBox::currentIndexChanged, this, [this] { cboTransferAction_Click(); });
    // A choice of the user; where the code changes the selection it runs the handler itself.
    connect(cboTransferBranch, &QComboBox::activated, this, [this] { cboTransferBranch_Click(); });
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { cboBranches_Click(); });
    connect(cboCurrentMonth, &QComboBox::currentIndexChanged, this, [this] { cboCurrentMonth_Click(); });
    // The year goes into the box before the handler runs, because cboCurrentMonth_Click reads the
    // year from the box and not from the arrows.
    connect(UpDown1, &QScrollBar::valueChanged, this, [this](int year) {
        txtCurrentYear->setText(QString::number(year));
        UpDown1_Change();
    });
    connect(radAllMonths, &QRadioButton::clicked, this, [this] { radAllMonths_Click(); });
    connect(radOverDueTRF, &QRadioButton::clicked, this, [this] { radOverDueTRF_Click(); });
    connect(lvTransfers, &ListView::ItemCheck, this, [this] { lvTransfers_ItemCheck(); });
    connect(lvTransfersIN, &ListView::ItemCheck, this, [this] { lvTransfersIN_ItemCheck(); });
    connect(lvTransfers->header(), &QHeaderView::sectionClicked, this, [this](int c) { lvTransfers_ColumnClick(c); });
    connect(btnSearchTRF, &QPushButton::clicked, this, &frmBranchTransfers::btnSearchTRF_Click);
    connect(btnTRFHistory, &QPushButton::clicked, this, &frmBranchTransfers::btnTRFHistory_Click);
    connect(btnCompletedTRF, &QPushButton::clicked, this, &frmBranchTransfers::btnCompletedTRF_Click);
    connect(btnCencelledTRF, &QPushButton::clicked, this, &frmBranchTransfers::btnCencelledTRF_Click);
    connect(btnNewTRF, &QPushButton::clicked, this, &frmBranchTransfers::btnNewTRF_Click);
    connect(btnAddItems, &QPushButton::clicked, this, &frmBranchTransfers::btnAddItems_Click);
    connect(btnConfirmTransfer, &QPushButton::clicked, this, &frmBranchTransfers::btnConfirmTransfer_Click);
    connect(btnCancelTransfer, &QPushButton::clicked, this, &frmBranchTransfers::btnCancelTransfer_Click);
    connect(btnAcceptTrf, &QPushButton::clicked, this, &frmBranchTransfers::btnAcceptTrf_Click);
    connect(btnReturnedTRF, &QPushButton::clicked, this, &frmBranchTransfers::btnReturnedTRF_Click);
    connect(btnPrintTN, &QPushButton::clicked, this, &frmBranchTransfers::btnPrintTN_Click);
    connect(btnReprintTRFNote, &QPushButton::clicked, this, &frmBranchTransfers::btnReprintTRFNote_Click);
    connect(btnSelectAllTransfers, &QPushButton::clicked, this, &frmBranchTransfers::btnSelectAllTransfers_Click);
    connect(btnSelectNoneTransfers, &QPushButton::clicked, this, &frmBranchTransfers::btnSelectNoneTransfers_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmBranchTransfers::btnClose_Click);
    // The function keys must work wherever the focus is, so each child is watched through
    // eventFilter. This has to stay after the last widget is created, since a widget added later
    // would not be covered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Fills the boxes and shows the first lists. When IsUserBranch refuses the user's branch it
// returns with m_loaded still false, so choosing an action does nothing in that window.
void frmBranchTransfers::Form_Load()
{
    if (!IsUserBranch(userBranch(), false))
        return;
    const QDate today = fields::today().date();
    // The year is set before the month, because choosing the month runs cboCurrentMonth_Click,
    // which warns when the box holds no year.
    txtCurrentYear->setText(QString::number(today.year()));
    {
        // Blocked because the year text is already set above and the month is still unchosen, so
        // the handler has nothing to add.
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setValue(today.year());
    }
    cboCurrentMonth->setCurrentIndex(today.month() - 1);
    const TransferPeriod period = TransferPeriodOf(today.month(), today.year());
    m_periodStart = period.start;
    m_periodEnd = period.end;
    {
        // A combo box selects its first entry when it is filled from empty. Blocking the signal
        // and resetting to -1 keeps that entry from being taken for the window's branch.
        const QSignalBlocker quiet(cboBranches);
        cboBranches->clear();
        for (const BranchEntry& e : BranchTable())
            cboBranches->addItem(BranchBoxText(e));
        cboBranches->setCurrentIndex(-1);
    }
    const PrinterChoices printers = ReportPrinterChoices(WorkstationPrinters());
    cboPrinter->addItems(printers.Entries);
    cboPrinter->setCurrentIndex(printers.Selected);
    FillInboundTransfers();
    // The box was filled in table order, so the table position is also the box index. Setting it
    // runs cboBranches_Click, which stores the branch that the outbound filter uses; this must
    // come before the first action below.
    const auto& table = BranchTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Id == userBranch()) {
            cboBranches->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    {
        // Filled quietly and left at -1, so that the selectAction call below is a real change and
        // runs the handler once.
        const QSignalBlocker quiet(cboTransferAction);
        cboTransferAction->addItems({u"Action - Transfer Items"_s, u"View - Cancelled Transfers"_s,
                                     u"View - Completed Transfers"_s, u"View - Transfer History"_s,
                                     u"Action - New Transfer"_s});
        cboTransferAction->setCurrentIndex(-1);
    }
    // Must be set before the call below, as cboTransferAction_Click returns at once while it is
    // false.
    m_loaded = true;
    selectAction(TransferItems);
    {
        // Entries follow BranchTable here too. That lets cboTransferBranch_Click compare the index
        // with that of cboBranches, and lets Confirm look up the branch ID by index.
        const QSignalBlocker quiet(cboTransferBranch);
        for (const BranchEntry& e : BranchTable())
            cboTransferBranch->addItem(BranchBoxText(e));
        cboTransferBranch->setCurrentIndex(-1);
    }
    btnReprintTRFNote->hide();
    // The window stays on the user's own branch; the box just shows it.
    cboBranches->setEnabled(false);
}

// Runs the handler once in either case. Setting an index that is already current sends no signal,
// so pressing F5 twice would otherwise not reload the history the second time.
void frmBranchTransfers::selectAction(int index)
{
    if (cboTransferAction->currentIndex() == index)
        cboTransferAction_Click();
    else
        cboTransferAction->setCurrentIndex(index);
}

// Shows the branch as a colour and keeps its ID. With nothing selected, or an index beyond the
// table, the former branch stays in force.
void frmBranchTransfers::cboBranches_Click()
{
    const int index = cboBranches->currentIndex();
    if (index < 0 || index >= static_cast<int>(BranchTable().size()))
        return;
    // The branch ID itself serves as the colour value, so this member is data and not mere
    // decoration: filter(true) and Confirm take the window's branch by way of the swatch.
    m_swatchColour = BranchTable()[static_cast<std::size_t>(index)].Id;
    const std::int32_t c = m_swatchColour;
    QPalette palette = shapeBranch->palette();
    // Red is the low byte, then green, then blue. A branch ID of 300, which is 0x12C, gives red
    // 44, green 1 and blue 0.
    palette.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    shapeBranch->setPalette(palette);
}

// The one place that matches buttons, check boxes and list contents to the chosen action. It is
// called directly as well as by the signal, to reload after a change of month, branch or period.
// An index of -1 falls to the default case and leaves the lists as they are.
void frmBranchTransfers::cboTransferAction_Click()
{
    if (!m_loaded)
        return;
    const int action = cboTransferAction->currentIndex();
    const auto buttons = [](std::initializer_list<QWidget*> shown, std::initializer_list<QWidget*> hidden) {
        for (QWidget* w : shown)
            w->show();
        for (QWidget* w : hidden)
            w->hide();
    };
    try {
        switch (action) {
        case TransferItems:
            lvTransfers->setCheckBoxes(true);
            buttons({btnSelectNoneTransfers, btnSelectAllTransfers},
                    {btnAddItems, btnPrintTN, btnConfirmTransfer, btnCancelTransfer, btnReprintTRFNote, frameHistory});
            // The fill functions for the upper list append rows, so it must be emptied first or a
            // reload would show the transfers twice. FillInboundTransfers clears its own list.
            lvTransfers->ClearListItems();
            FillOutboundTransfers();
            FillInboundTransfers();
            break;
        case CancelledView:
        case CompletedView:
        case HistoryView:
            lvTransfers->setCheckBoxes(false);
            buttons({}, {btnSelectNoneTransfers, btnSelectAllTransfers, btnAddItems, btnPrintTN, btnConfirmTransfer,
                         btnCancelTransfer, btnReprintTRFNote});
            lvTransfers->ClearListItems();
            if (action == CancelledView)
                FillCancelledTransfers();
            else if (action == CompletedView)
                FillCompletedTransfers();
            else
                FillTransferHistory();
            FillInboundTransfers();
            btnReprintTRFNote->hide();
            break;
        // The upper list becomes a draft here: it starts empty and btnAddItems_Click adds rows
        // that exist nowhere else until they are confirmed. Running this action again discards
        // them.
        case NewTransfer:
            lvTransfers->setCheckBoxes(false);
            buttons({btnAddItems, btnConfirmTransfer, btnCancelTransfer},
                    {btnSelectNoneTransfers, btnSelectAllTransfers, btnPrintTN, btnReprintTRFNote, frameHistory});
            lvTransfers->ClearListItems();
            if (cboTransferBranch->isEnabled())
                cboTransferBranch->setFocus();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

// Accepts or refuses the partner branch and then reruns the action with the new filter. A refusal
// goes through clearTransferBranch, which calls this handler a second time with index -1; that
// call passes both tests and does the reload.
void frmBranchTransfers::cboTransferBranch_Click()
{
    const int index = cboTransferBranch->currentIndex();
    if (index == 0) {
        warn(u"All Branches can not be selected. "_s);
        clearTransferBranch();
        return;
    }
    // The test for a chosen entry matters when both boxes stand at -1. Without it they would count
    // as the same branch, and clearTransferBranch would call back into this handler without end.
    if (index >= 0 && index == cboBranches->currentIndex()) {
        warn(u"Same Branch can not be selected. "_s);
        clearTransferBranch();
        return;
    }
    if (syncMaster()) {
        warn(SyncMasterRefusal);
        return;
    }
    try {
        // Set at a sync slave when GetBranchLinkToSync returns false for the chosen branch. The
        // index is tested before the table is read, so a cleared box gives false without a lookup.
        m_syncTransfer = syncSlave() && index >= 0 &&
                         !GetBranchLinkToSync(BranchTable()[static_cast<std::size_t>(index)].Id);
    } catch (const std::exception& e) {
        showFailure(e);
    }
    // With New Transfer selected this empties the draft, which keeps rows added for the former
    // branch from being confirmed for the new one.
    cboTransferAction_Click();
}

// Turns the chosen month and the year box into the period used by filter and reloads the lists. A
// year typed by hand has no handler of its own and is picked up at the next choice of a month.
void frmBranchTransfers::cboCurrentMonth_Click()
{
    if (cboCurrentMonth->currentIndex() < 0)
        return;
    const Variant year(txtCurrentYear->text());
    // A year box that holds no year leaves the period as it was.
    if (!year.isNumeric() || year.toInt32() < 100 || year.toInt32() > 9999) {
        warn(u"Please enter a valid year."_s);
        return;
    }
    // While this option is on, filter leaves the period out, so it has to be off for the chosen
    // month to have an effect.
    turnOff(*radAllMonths);
    const TransferPeriod period = TransferPeriodOf(cboCurrentMonth->currentIndex() + 1, year.toInt32());
    m_periodStart = period.start;
    m_periodEnd = period.end;
    cboTransferAction_Click();
}

void frmBranchTransfers::UpDown1_Change() { cboCurrentMonth_Click(); }

// Once the option is checked, filter sends no period, and the current action is simply run again.
// The month and year boxes keep their values for later.
void frmBranchTransfers::radAllMonths_Click()
{
    radAllMonths->setChecked(true);
    cboTransferAction_Click();
    btnReprintTRFNote->hide();
    btnReturnedTRF->hide();
}

// Shows the overdue rows without touching cboTransferAction, so the list lasts until an action is
// run again. Mark As Returned is offered here, for the rows the user ticks.
void frmBranchTransfers::radOverDueTRF_Click()
{
    radOverDueTRF->setChecked(true);
    lvTransfers->ClearListItems();
    try {
        FillOverdueTransfers();
    } catch (const std::exception& e) {
        showFailure(e);
    }
    btnReturnedTRF->show();
    btnReprintTRFNote->hide();
}

// Collects the limits for a list from the current state of the window. A partner branch that is
// not chosen, or a period switched off by View all, is left at the default of the filter
// structure.
TransferListFilter frmBranchTransfers::filter(bool fromSwatch) const
{
    TransferListFilter f;
    f.windowBranch = fromSwatch ? windowBranchFromSwatch() : BranchIdFromText(cboBranches->currentText());
    if (cboTransferBranch->currentIndex() >= 0)
        f.transferBranch = BranchIdFromText(cboTransferBranch->currentText());
    if (!radAllMonths->isChecked()) {
        f.periodStart = m_periodStart;
        f.periodEnd = m_periodEnd;
    }
    f.userBranch = userBranch();
    f.today = fields::today();
    return f;
}

// Appends the rows of one kind to a list; clearing it is left to the caller. Overdue rows are red,
// and with bold set the rows not yet received stand out.
void frmBranchTransfers::fill(ListView& list, TransferList kind, const TransferListFilter& f, bool bold)
{
    const std::int32_t colour = kind == TransferList::Overdue ? Red : 0;
    // The two lists differ from column 11 on, and the address of the list tells which layout
    // applies.
    const bool inbound = &list == lvTransfersIN;
    for (const TransferRow& r : ReadTransferRows(kind, f)) {
        ListItem* row = list.AddListItem(r.id);
        const QStringList cells{r.branch,         r.qty,          r.itemCode,       r.description, r.transferDate,
                                r.status,         r.returnDate,   r.transferType,   r.branchToCode, r.documentNumber};
        // The order of the cells must match addColumns. The ID is already in column 0, so cell k
        // goes to column k + 1: the document number, cell 9, lands in column 10, where a reprint
        // looks for it.
        for (int k = 0; k < cells.size(); ++k)
            row->setSubItems(k + 1, cells[k]);
        if (inbound) {
            // An inbound row has the work order number in column 11 and the flag in column 12, and
            // btnAcceptTrf_Click reads both back from there.
            row->setSubItems(11, QString::number(r.woNumber));
            row->setSubItems(12, boolText(r.syncTransfer));
        } else {
            row->setSubItems(11, boolText(r.syncTransfer));
        }
        for (int k = 0; k < list.columnCount(); ++k)
            row->setSubItemForeColor(k, colour);
        if (bold && !r.received) {
            QFont font = list.font();
            font.setBold(true);
            for (int k = 1; k <= 10; ++k)
                row->setFont(k, font);
        }
    }
}

void frmBranchTransfers::FillOutboundTransfers()
{
    fill(*lvTransfers, TransferList::Outbound, filter(true), true);
}

// Clears its list first, unlike the fills of the upper list, so it can be called at any time, even
// from showFailure.
void frmBranchTransfers::FillInboundTransfers()
{
    lvTransfersIN->ClearListItems();
    fill(*lvTransfersIN, TransferList::Inbound, filter(false), false);
}

void frmBranchTransfers::FillCancelledTransfers() { fill(*lvTransfers, TransferList::Cancelled, filter(false), false); }
void frmBranchTransfers::FillCompletedTransfers() { fill(*lvTransfers, TransferList::Completed, filter(false), false); }
void frmBranchTransfers::FillTransferHistory() { fill(*lvTransfers, TransferList::History, filter(false), false); }

void frmBranchTransfers::FillOverdueTransfers()
{
    // The rows need check boxes here whatever the last action set, because btnReturnedTRF_Click
    // works on the ticked ones.
    lvTransfers->setCheckBoxes(true);
    fill(*lvTransfers, TransferList::Overdue, filter(false), false);
}

// Shows the transfers of one document number. The order counts: clearing the branch reruns the
// current action and may fill the list, so the list is emptied after that and not before.
void frmBranchTransfers::FillTransfersByNumber(const QString& number)
{
    clearTransferBranch();
    {
        // No action describes the result of a search, so the box is left blank. From -1, choosing
        // an action afterwards is again a change that runs the handler.
        const QSignalBlocker quiet(cboTransferAction);
        cboTransferAction->setCurrentIndex(-1);
    }
    lvTransfers->ClearListItems();
    // A fresh filter with just the number, so the branches and the period chosen in the window are
    // not passed on.
    TransferListFilter f;
    f.documentNumber = number;
    fill(*lvTransfers, TransferList::ByNumber, f, false);
}

// Rows count from 1, so 0 means that the item is not in the list. Case is ignored, and of several
// matches the last one is returned.
int frmBranchTransfers::FindRowByItemCode(const QString& itemCode) const
{
    int found = 0;
    for (int i = 1; i <= lvTransfers->ListItemCount(); ++i) {
        if (lvTransfers->ListItems(i)->SubItems(3).compare(itemCode, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

// One ticked row is enough to show both print buttons, and they go when the last tick is removed.
// An empty list leaves the buttons as the action or search set them.
void frmBranchTransfers::lvTransfers_ItemCheck()
{
    if (lvTransfers->ListItemCount() == 0)
        return;
    bool any = false;
    for (int i = 1; i <= lvTransfers->ListItemCount(); ++i)
        any = any || lvTransfers->ListItems(i)->Checked();
    btnPrintTN->setVisible(any);
    btnReprintTRFNote->setVisible(any);
}

void frmBranchTransfers::lvTransfersIN_ItemCheck()
{
    bool any = false;
    for (int i = 1; i <= lvTransfersIN->ListItemCount(); ++i)
        any = any || lvTransfersIN->ListItems(i)->Checked();
    btnAcceptTrf->setVisible(any);
}

// A click on a new column sorts ascending and a further click on the same one reverses it. The
// header counts from 0 and the sort function from 1, so a click on Item Code, column 3, is passed
// on as 4.
void frmBranchTransfers::lvTransfers_ColumnClick(int column)
{
    m_sortDescending = column == m_sortColumn && !m_sortDescending;
    m_sortColumn = column;
    SortListViewColumn(*lvTransfers, static_cast<std::int16_t>(column + 1), m_sortDescending ? 1 : 0, sortkind::Text);
}

void frmBranchTransfers::btnSelectAllTransfers_Click()
{
    if (lvTransfers->ListItemCount() == 0)
        return;
    for (int i = 1; i <= lvTransfers->ListItemCount(); ++i)
        lvTransfers->ListItems(i)->setChecked(true);
    btnPrintTN->show();
}

void frmBranchTransfers::btnSelectNoneTransfers_Click()
{
    if (lvTransfers->ListItemCount() == 0)
        return;
    for (int i = 1; i <= lvTransfers->ListItemCount(); ++i)
        lvTransfers->ListItems(i)->setChecked(false);
    btnPrintTN->hide();
}

void frmBranchTransfers::btnTRFHistory_Click() { selectAction(HistoryView); }
void frmBranchTransfers::btnCompletedTRF_Click() { selectAction(CompletedView); }
void frmBranchTransfers::btnCencelledTRF_Click() { selectAction(CancelledView); }
void frmBranchTransfers::btnNewTRF_Click() { selectAction(NewTransfer); }

// Searches by the number typed, once SearchedTransferNumber has accepted it. An empty or refused
// entry runs no search, and the list keeps its rows.
void frmBranchTransfers::btnSearchTRF_Click()
{
    const QString typed = txtTRFNumber->text();
    if (typed.isEmpty()) {
        error(u"Please enter number"_s);
    } else if (const auto number = SearchedTransferNumber(typed); !number) {
        error(u"Please enter a numerical value"_s);
        txtTRFNumber->setFocus();
        SelectAllText(*txtTRFNumber);
    } else {
        try {
            FillTransfersByNumber(*number);
        } catch (const std::exception& e) {
            showFailure(e);
        }
        SelectAllText(*txtTRFNumber);
        txtTRFNumber->setFocus();
        txtTRFNumber->clear();
    }
    if (lvTransfers->ListItemCount() == 0)
        error(u"No Matching Transfer Number Found"_s);
    // A search offers a reprint instead of Print T/Note, which would take a new number for the
    // rows.
    btnReprintTRFNote->show();
    btnPrintTN->hide();
}

// Throws the draft away. Nothing has been written at this point, so clearing the list is enough.
void frmBranchTransfers::btnCancelTransfer_Click()
{
    lvTransfers->ClearListItems();
    cboTransferBranch->setEnabled(true);
    clearTransferBranch();
}

// The handler is called by hand because setting the index in code does not raise the activated
// signal. It also works out m_syncTransfer again, which becomes false with no branch chosen.
void frmBranchTransfers::clearTransferBranch()
{
    cboTransferBranch->setCurrentIndex(-1);
    cboTransferBranch_Click();
}

// Adds one row to the draft in two dialogs: the first picks the item, the second asks for
// quantity, transfer type and return date. Leaving either one early adds nothing, and the database
// is not written until Confirm.
void frmBranchTransfers::btnAddItems_Click()
{
    if (syncMaster()) {
        warn(SyncMasterRefusal);
        return;
    }
    if (!cboTransferBranch->isHidden() && cboTransferBranch->currentIndex() < 0) {
        ui::prompts().msgBox(u"Please select transfer branch"_s, ui::vbInformation, Title);
        return;
    }
    try {
        frmBranchTransferItemSelect picker(this);
        picker.Form_Load();
        showModal(picker);
        if (picker.Cancel) {
            warn(u"Operation cancelled ."_s);
            return;
        }
        // A picker closed without a choice but not marked as cancelled ends here without a
        // message.
        if (picker.ItemCode.isEmpty())
            return;
        // An item code may stand in the draft just once; this is tested before the item is loaded
        // and the second dialog opens.
        if (FindRowByItemCode(picker.ItemCode) > 0) {
            error(u"Item already selected for transfer"_s);
            return;
        }
        // Shared with the input dialog, which gets the same object; the item is still needed below
        // for its code and description.
        auto item = std::make_shared<clsItem>();
        item->LoadFromId(picker.ItemCode);
        frmBranchTransferInput input(this);
        input.BranchTo = BranchIdFromText(cboTransferBranch->currentText());
        input.ItemToBranch = item;
        input.Form_Load();
        showModal(input);
        if (input.CancelTrans) {
            warn(u"Operation cancelled due to not selecting a transfer to code ."_s);
            return;
        }
        // There is no transfer ID yet, so the item code stands in the first column. Transfer date,
        // status and document number stay blank in a drafted row.
        ListItem* row = lvTransfers->AddListItem(item->Code());
        row->setSubItems(1, cboTransferBranch->currentText());
        row->setSubItems(2, input.TransferQty);
        row->setSubItems(3, item->Code());
        row->setSubItems(4, item->Description());
        if (input.TransferType != PermanentTransfer)
            row->setSubItems(7, Variant(input.ReturnDate).toString());
        // Stored for a permanent transfer too, so that Confirm finds a value in each drafted row.
        // The visible text above is left out in that case.
        row->setData(7, ReturnDateRole, input.ReturnDate.toOle());
        row->setSubItems(8, input.TransferType);
        row->setSubItems(9, input.BranchToCode);
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

// Writes the draft row by row, not as one unit. If the second of three rows is refused, the first
// is already written and gone from the list, while the second and third stay for another try.
void frmBranchTransfers::btnConfirmTransfer_Click()
{
    if (cboTransferBranch->currentIndex() < 0) {
        error(u"Please select transfer branch"_s);
        return;
    }
    ConfirmScope scope;
    // The branches, user and sync state are read once, before the loop, and hold for the whole
    // draft.
    scope.branchFrom = windowBranchFromSwatch();
    scope.branchTo = BranchTable()[static_cast<std::size_t>(cboTransferBranch->currentIndex())].Id;
    scope.syncSlave = syncSlave();
    scope.syncTransferFlag = m_syncTransfer;
    scope.userId = userId();
    scope.userBranch = userBranch();
    try {
        // A confirmed row leaves the list at once, so Confirm pressed again after a stop writes
        // nothing twice.
        while (lvTransfers->ListItemCount() > 0) {
            // The first row is taken each time, because a written row is deleted and the next one
            // moves up into its place.
            ListItem* line = lvTransfers->ListItems(1);
            const ChosenTransfer row{line->SubItems(3), line->SubItems(2), line->SubItems(8),
                                     DateTime::fromOle(line->data(7, ReturnDateRole).toDouble()), line->SubItems(9)};
            // Stays 0 for transfers other than maintenance, which have no work order.
            std::int32_t woNumber = 0;
            if (row.transferType == MaintenanceTransfer) {
                // Checked before the dialog too, so that no work order is saved for a refused row.
                if (ItemPutOnTransferElsewhere(row.itemCode)) {
                    warn(TransferTakenElsewhereMessage(row.itemCode));
                    return;
                }
                const MaintenanceWorkOrderSetup setup = PrepareMaintenanceWorkOrder(row, scope);
                if (!setup.refusal.isEmpty()) {
                    warn(setup.refusal);
                    return;
                }
                TransferWorkOrder request;
                request.SuppCode = setup.request.suppCode;
                request.CustCode = setup.request.custCode;
                request.BranchID = setup.request.branchId;
                request.ItemID = setup.request.itemId;
                request.Qty = Variant(setup.request.qty).toCurrency();
                request.ItemCodeTo = setup.request.itemCodeTo;
                // Set to cancelled beforehand, so that the transfer goes on only if the work order
                // window clears it. If no such window is installed, the row is treated as
                // cancelled and not written.
                request.CancelTrans = true;
                if (const auto& open = workOrderInput())
                    open(request);
                if (request.CancelTrans) {
                    warn(u"Operation cancelled ."_s);
                    return;
                }
                woNumber = request.WONumber;
            }
            // The item may have been taken at another workstation since the earlier test or while
            // the dialog was open, so the write itself can still refuse the row.
            if (!WriteConfirmedTransfer(row, scope, woNumber)) {
                warn(TransferTakenElsewhereMessage(row.itemCode));
                return;
            }
            // Deleting the item is what takes the row out of the list and lets the loop end. It
            // must follow the write, or a refused row would be lost from the draft.
            delete line;
        }
    } catch (const std::exception& e) {
        // Returns before the buttons are hidden, so the rows left in the draft can be confirmed
        // again.
        showFailure(e);
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(btnConfirmTransfer), static_cast<QWidget*>(btnCancelTransfer),
                       static_cast<QWidget*>(btnAddItems)})
        w->hide();
    refreshAfterWrite();
}

// Brings the window back to Transfer Items after a write. The branch box is reset directly instead
// of through clearTransferBranch, so that the action is not run an extra time.
void frmBranchTransfers::refreshAfterWrite()
{
    lvTransfers->ClearListItems();
    cboTransferBranch->setEnabled(true);
    {
        const QSignalBlocker quiet(cboTransferBranch);
        cboTransferBranch->setCurrentIndex(-1);
    }
    // Reset by hand, as cboTransferBranch_Click, which normally works it out, is not run here.
    m_syncTransfer = false;
    selectAction(TransferItems);
    // Must come after selectAction, because the Transfer Items action hides this frame.
    frameHistory->show();
}

// Accepts the ticked inbound transfers one at a time. A row already accepted elsewhere is counted
// and the loop goes on, whereas an error ends it; rows accepted before that stay accepted, and the
// lists are reloaded in both cases.
void frmBranchTransfers::btnAcceptTrf_Click()
{
    if (syncMaster()) {
        warn(SyncMasterRefusal);
        return;
    }
    const AcceptScope scope{userId(), syncSlave()};
    int elsewhere = 0;
    try {
        for (int i = 1; i <= lvTransfersIN->ListItemCount(); ++i) {
            const ListItem* line = lvTransfersIN->ListItems(i);
            if (!line->Checked())
                continue;
            // The row is rebuilt from the cells, hidden columns included, so the numbers here must
            // follow the inbound layout of addColumns.
            TransferRow row;
            row.id = line->Text();
            row.qty = line->SubItems(2);
            row.itemCode = line->SubItems(3);
            row.transferType = line->SubItems(8);
            row.branchToCode = line->SubItems(9);
            row.woNumber = Variant(line->SubItems(11)).toInt32();
            row.syncTransfer = line->SubItems(12) == u"True"_s;
            if (!AcceptTransfer(row, scope))
                ++elsewhere;
        }
    } catch (const std::exception& e) {
        showFailure(e);
    }
    if (elsewhere > 0)
        warn(u"Some of the ticked transfers had already been accepted at another workstation."_s);
    btnConfirmTransfer->hide();
    btnCancelTransfer->hide();
    btnAcceptTrf->hide();
    lvTransfersIN->ClearListItems();
    refreshAfterWrite();
}

// Collects the ticked rows and passes them on in a single call, then shows the history, where the
// result can be seen.
void frmBranchTransfers::btnReturnedTRF_Click()
{
    if (syncMaster()) {
        warn(SyncMasterRefusal);
        return;
    }
    std::vector<ReturnedTransfer> returned;
    for (int i = 1; i <= lvTransfers->ListItemCount(); ++i) {
        const ListItem* line = lvTransfers->ListItems(i);
        // Column 11 holds the sync flag in this list; in the inbound list the same column is the
        // work order number.
        if (line->Checked())
            returned.push_back({line->Text(), line->SubItems(11) == u"True"_s});
    }
    try {
        MarkTransfersReturned(returned, syncSlave());
    } catch (const std::exception& e) {
        showFailure(e);
    }
    btnConfirmTransfer->hide();
    btnCancelTransfer->hide();
    btnReturnedTRF->hide();
    lvTransfers->ClearListItems();
    // The overdue list is left for the history, so its option must not stay on.
    turnOff(*radOverDueTRF);
    selectAction(HistoryView);
}

// Takes one new document number for the ticked transfers and prints them together on a note. The
// lists are reloaded afterwards even if printing failed, since the number may already be written.
void frmBranchTransfers::btnPrintTN_Click()
{
    try {
        QStringList ids;
        // These pointers belong to the list and hold only until it is cleared, so the note lines
        // are built before refreshAfterWrite runs.
        std::vector<const ListItem*> ticked;
        for (int i = 1; i <= lvTransfers->ListItemCount(); ++i) {
            const ListItem* line = lvTransfers->ListItems(i);
            if (line->Checked()) {
                ids << line->Text();
                ticked.push_back(line);
            }
        }
        // The number is taken and written in one transaction; the note prints after it.
        const QString number = NumberTransfers(ids);
        if (!ticked.empty()) {
            std::vector<TransferNoteLine> lines;
            for (const ListItem* line : ticked)
                lines.push_back(noteLine(*line, number));
            DRBranchTransfer note;
            note.GenerateReport(TransferNoteRecordset(lines, false));
            PrintReportOnPrinter(note, cboPrinter->currentText());
        }
    } catch (const std::exception& e) {
        showFailure(e);
    }
    btnConfirmTransfer->hide();
    btnCancelTransfer->hide();
    refreshAfterWrite();
}

// Needs no ticks: the note takes the listed rows as they stand, each with the number in its own
// column 10. No new number is drawn, and the flag passed to the recordset is true here where a
// first print passes false.
void frmBranchTransfers::btnReprintTRFNote_Click()
{
    try {
        std::vector<TransferNoteLine> lines;
        for (int i = 1; i <= lvTransfers->ListItemCount(); ++i) {
            const ListItem* line = lvTransfers->ListItems(i);
            lines.push_back(noteLine(*line, line->SubItems(10)));
        }
        if (!lines.empty()) {
            DRBranchTransfer note;
            note.GenerateReport(TransferNoteRecordset(lines, true));
            PrintReportOnPrinter(note, cboPrinter->currentText());
        }
    } catch (const std::exception& e) {
        showFailure(e);
    }
    btnConfirmTransfer->hide();
    btnCancelTransfer->hide();
    lvTransfers->ClearListItems();
    selectAction(HistoryView);
}

void frmBranchTransfers::btnClose_Click() { accept(); }

// Shows a failure, with number and description when it is an Error and with the plain message
// otherwise. The handlers call it from their catch blocks.
void frmBranchTransfers::showFailure(const std::exception& e)
{
    if (const auto* failure = dynamic_cast<const Error*>(&e))
        error(u"Error "_s + QString::number(failure->number()) + u"  -  "_s + failure->description());
    else
        error(QString::fromUtf8(e.what()));
    // Lists as the database now has them.
    try {
        // A second failure is swallowed, because the user has just seen the first one and an
        // exception leaving here would escape the handler that is dealing with it.
        FillInboundTransfers();
    } catch (const std::exception&) {
    }
}

// Maps the shortcut keys to actions. F5 to F9 go through selectAction, so a repeated key reloads
// the list that is already shown.
void frmBranchTransfers::Form_KeyDown(int key, bool keypad)
{
    try {
        switch (key) {
        case Qt::Key_4:
            // The 4 on the number pad is left out, and the key has no effect while the print
            // button is hidden.
            if (!keypad && !btnPrintTN->isHidden())
                btnPrintTN_Click();
            break;
        case Qt::Key_F5: selectAction(HistoryView); break;
        case Qt::Key_F6: selectAction(NewTransfer); break;
        case Qt::Key_F7: selectAction(TransferItems); break;
        case Qt::Key_F8: selectAction(CompletedView); break;
        case Qt::Key_F9: selectAction(CancelledView); break;
        default: break;
        }
    } catch (const std::exception&) {
        // Errors raised while a key is handled are ignored.
    }
}

// Sees the keys of the child widgets before they do. The event is passed on afterwards, so a key
// that starts an action still reaches the widget with the focus.
bool frmBranchTransfers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        Form_KeyDown(key->key(), key->modifiers().testFlag(Qt::KeypadModifier));
    }
    return QDialog::eventFilter(watched, event);
}

// Covers the case where no child has the focus and no filter has seen the key. A key that a child
// left unhandled also arrives here, and the test keeps it from running its action a second time.
void frmBranchTransfers::keyPressEvent(QKeyEvent* event)
{
    if (focusWidget() == nullptr || focusWidget() == this)
        Form_KeyDown(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    QDialog::keyPressEvent(event);
}

} // namespace qb
