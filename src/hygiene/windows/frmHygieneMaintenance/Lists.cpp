/*
 * Runs the hygiene workbench dialog: it wires the controls, sets their starting state and refills
 * the list on whichever tab is shown. A refill follows one path: a handler picks a view from the
 * radio buttons, CurrentFilter copies the controls into a WorkbenchFilter, collectors turn that
 * into rows, and FillWorkbenchRows puts them in the list inside Guarded. Handlers for signals that
 * also fire on changes made by code test m_loading, so code that sets such controls raises that
 * flag first and refills once afterwards. The view is read from the radio buttons at fill time, so
 * they must be set before a fill method is called.
 */
#include "hygiene/windows/frmHygieneMaintenance.h"

#include "hygiene/windows/frmHygieneMaintenance/WorkbenchRows.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "controls/modShortlvw.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "hygiene/WorkbenchSites.h"
#include "hygiene/windows/frmHygieneInstructions.h"
#include "items/ItemReadScope.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t Red = 0x0000FF;  // VB colour numbers are BGR

// These values are compared with ssTab1's current index, so they must follow the order in which
// the tabs are added.
enum Tab { DueTab = 0, OnServiceTab = 1, UpdateTab = 2, NextTab = 3 };

} // namespace

// Rebuilds the list from nothing, headers included, because one list serves views with different
// columns. The result is true only when a row was painted red, so with paintOverdue false it stays
// false even if rows are marked overdue.
bool FillWorkbenchRows(ListView& list, const std::vector<WorkbenchColumn>& columns, const std::vector<WorkbenchRow>& rows,
              bool paintOverdue)
{
    // Sorting goes off before rows are added so that they keep the order of the rows vector.
    list.setSorted(false);
    list.ClearListItems();
    // Headers count from 1 and the rest move up after a removal, so taking out number 1 until none
    // is left empties the set.
    while (list.ColumnHeaderCount() > 0)
        list.RemoveColumnHeader(1);
    for (const WorkbenchColumn& c : columns)
        list.AddColumnHeader(c.Heading, static_cast<float>(c.Width));
    bool overdue = false;
    for (const WorkbenchRow& row : rows) {
        // Text 0 becomes the item's own text and the others its subitems: with three texts, 1 and
        // 2 are set by the loop below. value(0) yields an empty string for a row without texts, so
        // such a row still takes a line.
        ListItem* item = list.AddListItem(row.Texts.value(0));
        for (qsizetype k = 1; k < row.Texts.size(); ++k)
            item->setSubItems(static_cast<int>(k), row.Texts[k]);
        if (paintOverdue && row.Overdue) {
            SetListItemColour(list, item->Index(), Red);
            overdue = true;
        }
    }
    return overdue;
}

namespace {

void checkAll(ListView& list, bool checked)
{
    for (int i = 1; i <= list.ListItemCount(); ++i)
        list.ListItems(i)->setChecked(checked);
}

} // namespace

// The order matters: the widgets must exist before they are connected, and Form_Load relies on
// m_loading to quiet handlers that are already connected.
frmHygieneMaintenance::frmHygieneMaintenance(QWidget* parent) : QDialog(parent)
{
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

void frmHygieneMaintenance::ConnectHandlers()
{
    connect(ssTab1, &QTabWidget::currentChanged, this, [this] {
        if (!m_loading)
            ssTab1_Click();
    });
    // activated fires on a user's choice only, so refilling the combo in LoadAreaList does not
    // start a reload.
    connect(cboAreas, &QComboBox::activated, this, [this] { cboAreas_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(tmrBlink, &QTimer::timeout, this, [this] { tmrBlink_Timer(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(btnNSInstruction, &QPushButton::clicked, this, [this] { btnNSInstruction_Click(); });

    for (auto [list, all, none] : {std::tuple{lvServiceDue, btnSelectAll, btnSelectNone},
                                   std::tuple{lvOnService, btnOSSelectAll, btnOSSelectNone},
                                   std::tuple{lvUpdateService, btnUSSelectAll, btnUSSelectNone},
                                   std::tuple{lvNextService, btnNSSelectAll, btnNSSelectNone}}) {
        connect(all, &QPushButton::clicked, this, [list] { checkAll(*list, true); });
        connect(none, &QPushButton::clicked, this, [list] { checkAll(*list, false); });
        ListView* sorted = list;
        // Qt numbers header sections from 0 while the sort helper is given columns from 1, so a
        // click on section 2 sorts column 3.
        connect(list->header(), &QHeaderView::sectionClicked, this, [sorted](int column) {
            SortListViewColumn(*sorted, static_cast<std::int16_t>(column + 1), 0, sortkind::Text);
        });
    }

    // Service Due
    connect(radShowAll, &QRadioButton::clicked, this, [this] {
        // clicked is emitted after the button has changed state, so CurrentFilter already sees the
        // new choice. It is not emitted by setChecked, which is why code that sets a radio button
        // must call the matching refresh itself.
        lblDateSearch2->hide();
        dpServiceDue->hide();
        CollectAndFillServiceDue();
    });
    connect(radShowDay, &QRadioButton::clicked, this, [this] {
        lblDateSearch2->show();
        dpServiceDue->show();
        CollectAndFillServiceDue();
    });
    // dateChanged also fires when code calls setDate, so the m_loading test keeps Form_Load from
    // filling the list early.
    connect(dpServiceDue, &QDateEdit::dateChanged, this, [this] {
        if (!m_loading)
            CollectAndFillServiceDue();
    });
    connect(radSitesSelect, &QRadioButton::clicked, this, [this] { ShowDueView(false); });
    connect(radItemSelect, &QRadioButton::clicked, this, [this] { ShowDueView(true); });
    connect(radReprint, &QRadioButton::clicked, this, [this] {
        // Re-print mode uses the same list for history rows. The due rows go first, or they could
        // be ticked and handed to the re-print as if they were history.
        lvServiceDue->ClearListItems();
        btnRePrintServiceInstruction->show();
        btnRemoveService->hide();
        frameShowAll->hide();
        frameSearchReprint->show();
        dtServiceDueDateChange->hide();
        btnServiceDueDateChange->hide();
        radSearchBatch->setChecked(true);
        ChooseSearchOption(radSearchBatch);
    });
    ConnectServiceInstructionHandlers();
    ConnectServiceMoveHandlers();
    ConnectServiceSlipHandlers();

    // On Service
    for (QRadioButton* r : {radOSDetails, radOSConsumables})
        connect(r, &QRadioButton::clicked, this, [this] { OnServiceRefresh(); });
    for (QCheckBox* c : {chkOSDateFilter, chkOSDriver, chkHideCaptured})
        connect(c, &QCheckBox::clicked, this, [this] { OnServiceRefresh(); });
    connect(dtOSDateFilter, &QDateEdit::dateChanged, this, [this] {
        // The day counts only while its check box is ticked, so changing it otherwise needs no new
        // read.
        if (!m_loading && chkOSDateFilter->isChecked())
            OnServiceRefresh();
    });
    connect(radOSItemSelect, &QRadioButton::clicked, this, [this] {
        // These controls go with the item view and are shown only there; the site view handler
        // below hides the same set.
        for (QWidget* w : std::initializer_list<QWidget*>{btnAddConsumables, btnCancelOnService, btnChangeServiceDate,
                                                         dtChangeDate, chkHideCaptured})
            w->show();
        OnServiceRefresh();
    });
    connect(radOSSitesSelect, &QRadioButton::clicked, this, [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{btnAddConsumables, btnCancelOnService, chkHideCaptured,
                                                         dtChangeDate, btnChangeServiceDate})
            w->hide();
        // CurrentFilter reads this box even while it is hidden, so it is cleared before the
        // refresh; otherwise the site view would still be filtered by a setting the user can't
        // see.
        chkHideCaptured->setChecked(false);
        OnServiceRefresh();
    });
    // This fires on each keystroke and also when btnSearch_Click sets the name. Other tabs read
    // the name only when they need it, so nothing is refilled there.
    connect(txtServiceAgent, &QLineEdit::textChanged, this, [this] {
        if (!m_loading && ssTab1->currentIndex() == OnServiceTab)
            OnServiceRefresh();
    });

    // Update Service
    for (QRadioButton* r : {radUSSitesSelect, radUSItemSelect})
        connect(r, &QRadioButton::clicked, this, [this] { FillUpdateServiceList(); });

    // Next Service
    connect(radNSShowAll, &QRadioButton::clicked, this, [this] {
        // The fill may come before the pickers are hidden or shown, because the filter takes its
        // choice from the radio buttons and not from what is visible.
        FillNextServiceList();
        for (QWidget* w : std::initializer_list<QWidget*>{lblNSDateSelect, dpNSServiceDue, txtSiteNumber, btnBrowseSiteNumber})
            w->hide();
    });
    connect(radNSShowDay, &QRadioButton::clicked, this, [this] {
        FillNextServiceList();
        lblNSDateSelect->show();
        dpNSServiceDue->show();
        txtSiteNumber->hide();
        btnBrowseSiteNumber->hide();
    });
    connect(radNSSite, &QRadioButton::clicked, this, [this] {
        FillNextServiceList();
        lblNSDateSelect->hide();
        dpNSServiceDue->hide();
        txtSiteNumber->show();
        btnBrowseSiteNumber->show();
    });
    connect(btnBrowseSiteNumber, &QPushButton::clicked, this, [this] { btnBrowseSiteNumber_Click(); });
    connect(dpNSServiceDue, &QDateEdit::dateChanged, this, [this] {
        if (!m_loading)
            FillNextServiceList();
    });
    // The instruction button reads fixed columns of the item rows, so it and the tick buttons are
    // offered in the item view only.
    const auto nsView = [this](bool byItem) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnNSInstruction, btnNSSelectAll, btnNSSelectNone})
            w->setVisible(byItem);
        FillNextServiceList();
    };
    connect(radNSItemSelect, &QRadioButton::clicked, this, [nsView] { nsView(true); });
    connect(radNSSiteSelect, &QRadioButton::clicked, this, [nsView] { nsView(false); });
}

// Sets the starting state with m_loading raised, then fills the due list once through
// cboAreas_Click. An error while loading branches, printers or areas is reported, and the rest of
// the setup still runs with the flag lowered again.
void frmHygieneMaintenance::Form_Load()
{
    m_loading = true;
    tmrBlink->stop();
    lblOverdueService->hide();
    btnRePrintServiceInstruction->hide();
    btnRemoveService->hide();
    frameSearchReprint->hide();
    lblDateSearch2->hide();
    dpServiceDue->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblNSDateSelect, dpNSServiceDue, txtSiteNumber, btnBrowseSiteNumber,
                                                     btnNSInstruction, btnNSSelectAll, btnNSSelectNone,
                                                     dtServiceDueDateChange, btnServiceDueDateChange})
        w->hide();
    try {
        LoadBranchList();
        FillPrinters();
        // Without a logged-on user the id is 0, and m_branchId stays unset unless the table has a
        // branch with that id.
        const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
        const auto& branches = BranchTable();
        for (std::size_t i = 0; i < branches.size(); ++i) {
            if (branches[i].Id == userBranch) {
                // The table index can serve as the combo index because LoadBranchList adds one
                // entry for each branch in table order.
                cboBranches->setCurrentIndex(static_cast<int>(i));
                m_branchId = userBranch;
                // The id itself is used as a BGR colour, and swapping its outer bytes gives the
                // RGB order a style sheet expects. Id 300 is 0x00012C, which becomes #2c0100; the
                // padding to six digits keeps small ids valid.
                shapeBranch->setStyleSheet(u"background-color: #%1;"_s.arg(
                    ((userBranch & 0xFF) << 16) | (userBranch & 0xFF00) | ((userBranch >> 16) & 0xFF), 6, 16,
                    QLatin1Char('0')));
                break;
            }
        }
        // This tests whether a branch was found, not whether its id is zero.
        if (!m_branchId)
            cboBranches->setCurrentIndex(-1);
        dpServiceDue->setDate(clock::today());
        dpNSServiceDue->setDate(clock::today());
        ssTab1->setCurrentIndex(DueTab);
        LoadAreaList();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    m_loading = false;
    // The first fill, after m_loading is lowered. The due tab is current, so this also puts the
    // dialog in its site view.
    cboAreas_Click();
    // The combo only displays the user's own branch; m_branchId is set from the user and not from
    // a choice made here.
    cboBranches->setEnabled(false);
    btnCancelOnService->hide();
    btnChangeServiceDate->hide();
    dtChangeDate->hide();
    // The picker refuses days before today, so a new service date can't be chosen in the past.
    dtChangeDate->setMinimumDate(clock::today());
    btnAddConsumables->hide();
    chkHideCaptured->hide();
}

// Keep one entry for each branch in table order, since Form_Load selects by position. The country
// is added only when there is one, so a branch without it shows just its city.
void frmHygieneMaintenance::LoadBranchList()
{
    cboBranches->clear();
    for (const BranchEntry& b : BranchTable())
        cboBranches->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
}

// The entry for all areas must stay first, because IsAllAreasSelected tests for index 0. The code
// comes before the dash in each entry, and AreaCodeOfEntry later takes it back out of the shown
// text.
void frmHygieneMaintenance::LoadAreaList()
{
    cboAreas->clear();
    cboAreas->addItem(u"XX - All Areas"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Description FROM Areas ORDER BY Description"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        cboAreas->addItem(rs->value(u"Code"_s).toString() + u" - "_s + rs->value(u"Description"_s).toString());
    rs->close();
    cboAreas->setCurrentIndex(0);
}

void frmHygieneMaintenance::FillPrinters()
{
    const PrinterChoices choices = FillPrinterChoices(WorkstationPrinters());
    cboPrinter->clear();
    cboPrinter->addItems(choices.Entries);
    cboPrinter->setCurrentIndex(choices.Selected);
}

bool frmHygieneMaintenance::IsAllAreasSelected() const { return cboAreas->currentIndex() == 0; }

// Takes a snapshot of the filter controls for all tabs at once, hidden ones included; the caller's
// collectors use the part that concerns them.
WorkbenchFilter frmHygieneMaintenance::CurrentFilter() const
{
    WorkbenchFilter f;
    f.BranchId = m_branchId;
    f.AreaCode = AreaCodeOfEntry(cboAreas->currentText());
    f.DueSpecificDay = radShowDay->isChecked();
    f.DueDay = dpServiceDue->date();
    // If neither the day nor the site button is checked, the choice falls back to showing
    // everything.
    f.NextService = radNSShowDay->isChecked() ? NextServiceChoice::SpecificDay
                    : radNSSite->isChecked()  ? NextServiceChoice::SpecificSite
                                              : NextServiceChoice::ShowAll;
    f.NextServiceDay = dpNSServiceDue->date();
    f.NextServiceSite = txtSiteNumber->text();
    f.SpecificAgent = chkOSDriver->isChecked();
    f.Agent = txtServiceAgent->text();
    f.SpecificDate = chkOSDateFilter->isChecked();
    f.OnServiceDay = dtOSDateFilter->date();
    f.HideCaptured = chkHideCaptured->isChecked();
    return f;
}

// Wraps a refill in a wait cursor and hides the list so that it isn't redrawn row by row. Both are
// put back on success and before an error is reported, so the message does not appear over a busy
// window.
template <typename Fill>
void frmHygieneMaintenance::Guarded(ListView& list, Fill fill)
{
    setCursor(Qt::WaitCursor);
    list.hide();
    try {
        // Both objects live for one fill only, so facts gathered for one refresh are not carried
        // into the next.
        ItemReadScope items;
        WorkbenchFacts facts;
        fill(facts);
    } catch (const std::exception& e) {
        // The callers work out their rows as arguments, before FillWorkbenchRows clears anything.
        // If reading fails, the list therefore comes back with its earlier rows.
        list.show();
        unsetCursor();
        codedialog::reportError(e);
        return;
    }
    list.show();
    unsetCursor();
}

// Takes the overdue warning down before reading, so a failed read leaves it off instead of showing
// an old result. When neither the site nor the item button is checked, as in re-print mode, the
// list is left alone.
void frmHygieneMaintenance::CollectAndFillServiceDue()
{
    lblOverdueService->hide();
    tmrBlink->stop();
    HasOverdueServices = false;
    Guarded(*lvServiceDue, [this](WorkbenchFacts& facts) {
        const WorkbenchFilter f = CurrentFilter();
        if (radSitesSelect->isChecked())
            HasOverdueServices = FillWorkbenchRows(*lvServiceDue, DueSiteColumns(), DueSiteRows(CollectDueSites(f, facts), facts), true);
        else if (radItemSelect->isChecked())
            HasOverdueServices = FillWorkbenchRows(*lvServiceDue, DueItemColumns(), DueItemRows(f, facts), true);
    });
    if (HasOverdueServices) {
        // The label changes state every 250 ms, so a full on and off cycle takes half a second.
        tmrBlink->setInterval(250);
        tmrBlink->start();
    }
}

void frmHygieneMaintenance::FillNextServiceList()
{
    Guarded(*lvNextService, [this](WorkbenchFacts& facts) {
        const WorkbenchFilter f = CurrentFilter();
        if (radNSSiteSelect->isChecked())
            FillWorkbenchRows(*lvNextService, NextServiceSiteColumns(),
                     NextServiceSiteRows(CollectNextServiceSites(f, facts), facts), false);
        else
            FillWorkbenchRows(*lvNextService, NextServiceItemColumns(), NextServiceItemRows(f, facts), false);
    });
}

void frmHygieneMaintenance::FillOnServiceList()
{
    Guarded(*lvOnService, [this](WorkbenchFacts& facts) {
        const WorkbenchFilter f = CurrentFilter();
        if (radOSSitesSelect->isChecked())
            FillWorkbenchRows(*lvOnService, OnServiceSiteColumns(), OnServiceSiteRows(CollectOnServiceSites(f, facts), facts),
                     false);
        else
            FillWorkbenchRows(*lvOnService, OnServiceItemColumns(), OnServiceItemRows(f, facts), false);
    });
}

// Shares lvOnService with FillOnServiceList and replaces its columns, so code that reads that list
// must first know which of the two views is shown.
void frmHygieneMaintenance::FillOnServiceConsumablesList()
{
    Guarded(*lvOnService, [this](WorkbenchFacts& facts) {
        const WorkbenchFilter f = CurrentFilter();
        if (radOSSitesSelect->isChecked())
            FillWorkbenchRows(*lvOnService, ConsumableSiteColumns(), ConsumableSiteRows(CollectConsumableSites(f, facts)),
                     false);
        else
            FillWorkbenchRows(*lvOnService, ConsumableItemColumns(), ConsumableItemRows(f, facts), false);
    });
}

void frmHygieneMaintenance::FillUpdateServiceList()
{
    Guarded(*lvUpdateService, [this](WorkbenchFacts& facts) {
        const WorkbenchFilter f = CurrentFilter();
        if (radUSSitesSelect->isChecked())
            FillWorkbenchRows(*lvUpdateService, UpdateServiceSiteColumns(),
                     UpdateServiceSiteRows(CollectUpdateServiceSites(f, facts), facts), false);
        else
            FillWorkbenchRows(*lvUpdateService, UpdateServiceItemColumns(), UpdateServiceItemRows(f, facts), false);
    });
}

// Chooses between visit details and consumables; the method called then chooses between sites and
// items, which makes four possible views of one list.
void frmHygieneMaintenance::OnServiceRefresh()
{
    btnAddConsumables->setVisible(!radOSSitesSelect->isChecked());
    if (radOSDetails->isChecked())
        FillOnServiceList();
    else
        FillOnServiceConsumablesList();
}

// Refills the current tab without changing its view; ssTab1_Click and cboAreas_Click reset what
// they need to before coming here.
void frmHygieneMaintenance::RefreshShownTab()
{
    switch (ssTab1->currentIndex()) {
    case DueTab:
        CollectAndFillServiceDue();
        break;
    case OnServiceTab:
        OnServiceRefresh();
        break;
    case UpdateTab:
        btnCompleteService->hide();
        FillUpdateServiceList();
        break;
    case NextTab:
        FillNextServiceList();
        break;
    default:
        break;
    }
}

// Leaves re-print mode and shows the controls that suit the view. The refill reads the radio
// buttons and not byItem, so the matching button must already be checked, as cboAreas_Click does
// before calling.
void frmHygieneMaintenance::ShowDueView(bool byItem)
{
    btnRePrintServiceInstruction->setVisible(radReprint->isChecked());
    btnRemoveService->setVisible(byItem);
    frameSearchReprint->hide();
    frameShowAll->show();
    dtServiceDueDateChange->setVisible(byItem);
    btnServiceDueDateChange->setVisible(byItem);
    // The new due date starts from today each time the item view is opened, so a day picked
    // earlier is not applied by accident.
    if (byItem)
        dtServiceDueDateChange->setDate(clock::today());
    CollectAndFillServiceDue();
}

// Also serves as the general reload, through Form_Load and ReloadCurrentTab. Tabs other than the
// due tab keep the view they are in.
void frmHygieneMaintenance::cboAreas_Click()
{
    if (ssTab1->currentIndex() == DueTab) {
        // Choosing an area on the due tab goes back to the site view, out of re-print mode.
        radSitesSelect->setChecked(true);
        ShowDueView(false);
        return;
    }
    RefreshShownTab();
}

// Called on the due tab, for instance after printing, this ends in the site view, so ticks and
// item rows from before are gone.
void frmHygieneMaintenance::ReloadCurrentTab() { cboAreas_Click(); }

// Puts the tab being entered back to its site view and then refills it once. The due tab has no
// case here and keeps its view.
void frmHygieneMaintenance::ssTab1_Click()
{
    switch (ssTab1->currentIndex()) {
    case OnServiceTab:
        m_loading = true;
        chkOSDriver->setChecked(false);
        radOSSitesSelect->setChecked(true);
        chkHideCaptured->hide();
        // Cleared as well as hidden, since the filter would go on using a ticked box that can't be
        // seen.
        chkHideCaptured->setChecked(false);
        chkOSDateFilter->setChecked(false);
        radOSDetails->setChecked(true);
        btnAddConsumables->hide();
        m_loading = false;
        break;
    case UpdateTab:
        radUSSitesSelect->setChecked(true);
        break;
    case NextTab:
        for (QWidget* w : std::initializer_list<QWidget*>{btnNSInstruction, btnNSSelectAll, btnNSSelectNone})
            w->hide();
        // Only the view is reset; the choice between all, one day and one site stays as the user
        // left it.
        radNSSiteSelect->setChecked(true);
        break;
    default:
        break;
    }
    RefreshShownTab();
}

void frmHygieneMaintenance::btnSearch_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"ServiceAgent"_s;
    pick.ShowModal();
    // An empty code means nothing was picked, and the old name stays. The description is stored
    // because the filter and the print requests identify the agent by the text in this box.
    if (!pick.Code.isEmpty())
        txtServiceAgent->setText(pick.Description);
}

void frmHygieneMaintenance::tmrBlink_Timer()
{
    if (HasOverdueServices)
        lblOverdueService->setVisible(!lblOverdueService->isVisible());
}

void frmHygieneMaintenance::btnNSInstruction_Click()
{
    // The ticked rows are gathered first because each prompt needs the total: with three ticked,
    // the calls receive 1, 2 and 3 out of 3. The pointers hold because the list is not refilled
    // until the loop is done.
    std::vector<ListItem*> checked;
    for (int i = 1; i <= lvNextService->ListItemCount(); ++i) {
        if (lvNextService->ListItems(i)->Checked())
            checked.push_back(lvNextService->ListItems(i));
    }
    try {
        std::int16_t position = 0;
        for (ListItem* row : checked) {
            const std::optional<QString> text =
                frmHygieneInstructions::Ask(this, ++position, static_cast<std::int16_t>(checked.size()),
                                            row->Text() + u" - "_s + row->SubItems(1));
            // Cancelling ends the whole run, not just this row. Cancelling at the third prompt
            // leaves the first two instructions already passed on.
            if (!text) {
                ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation);
                return;
            }
            // The values are read back from the shown texts, so columns 0, 2 and 6 must keep their
            // places in the next service item view.
            const QDate due = Variant(row->SubItems(6)).toDate().date();
            SetNextServiceInstructions(row->Text(), row->SubItems(2).toInt(), DateTime::fromDate(due), *text);
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    // This runs after an error too, so the list shows what had been stored up to then.
    FillNextServiceList();
}

void frmHygieneMaintenance::Form_Activate()
{
    // Only the picker: its change must not refill the shown list.
    m_loading = true;
    dtOSDateFilter->setDate(clock::today());
    m_loading = false;
}

// Picks a site in two steps, first the customer and then one of its delivery addresses. Leaving
// the first step without a customer changes nothing.
void frmHygieneMaintenance::btnBrowseSiteNumber_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    show(browser);
    if (browser.Number.isEmpty())
        return;
    frmSetupCustDelivAddress sites(this);
    // The client code is set before Form_Load so that it is there when the address window loads.
    sites.ClientCode = browser.Number;
    sites.Form_Load();
    showModal(sites);
    if (!sites.SiteID.isEmpty())
        txtSiteNumber->setText(sites.SiteID);
    // The site number has no change handler in ConnectHandlers, so the list is refilled here by
    // hand.
    FillNextServiceList();
}

void frmHygieneMaintenance::changeEvent(QEvent* event)
{
    // Qt sends ActivationChange both when the window gains and when it loses activation;
    // isActiveWindow lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void ShowHygieneMaintenance(QWidget* parent)
{
    frmHygieneMaintenance window(parent);
    showModal(window);
}

} // namespace qb
