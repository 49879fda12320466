/*
 * Shows the work orders of a chosen status in a sortable list and lets the user search, add, edit
 * or cancel them. Form_Load must run before the window is shown, as it creates the columns and
 * fills both combo boxes. RefreshList reads the orders into m_workOrders and rebuilds the rows
 * from it; a row leads back to its order by the number in its first column. m_searchColumn,
 * counted from 0, is shared by the search combo, the column headers and the search box. Handlers
 * that open another window finish by repeating the activation check.
 */
#include "workorders/windows/frmSetupWorkOrder.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectContractAll.h"
#include "controls/modShortlvw.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Lookups.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/collWorkOrder.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

struct ListColumn {
    const char* caption;
    float width;   // twips
};

// The order is shared by three places: the sub-item indexes in RefreshList, the entries of
// cboSearchBy and the value of m_searchColumn. A column moved here has to be moved in RefreshList
// as well.
constexpr std::array<ListColumn, 8> Columns{{
    {"WO No.", 1000},
    {"WO Type", 1100},
    {"Item", 1200},
    {"Description", 2400},
    {"Branch", 1300},
    {"Customer/Supplier", 2800},
    {"Plant No", 1000},
    {"Status", 1900},
}};

// Built once, with the entry for all statuses at index 0 and the single statuses after it;
// Form_Load relies on this when it selects index 1.
const QStringList& statusTexts()
{
    static const QStringList texts = [] {
        QStringList all{QString(WorkOrderStatus::All)};
        for (QLatin1StringView status : WorkOrderStatus::Values)
            all << QString(status);
        return all;
    }();
    return texts;
}

void refuse(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation | ui::vbOKOnly, Title); }

// Gives branch 0 when there is no current user.
std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }

// The customer wins whenever there is a customer code, even on an internal order. Code C12 with
// the description Depot gives "C12-Depot"; without a customer, an internal order with supplier ID
// 7 gives "Internal - 7", and any other type gives the supplier's ID and description.
QString customerOrSupplier(const clsWorkOrder& wo)
{
    if (!wo.CustCode().isEmpty())
        return wo.CustCode() + u"-"_s + wo.CustomerDescription();
    if (wo.WOType() == WorkOrderType::Internal)
        return u"Internal - "_s + wo.SupplierID();
    return wo.SupplierID() + u"-"_s + GetSupplierDescription(wo.SupplierID());
}

} // namespace

frmSetupWorkOrder::frmSetupWorkOrder(QWidget* parent)
    : QDialog(parent), m_workOrders(std::make_unique<collWorkOrder>()), m_headerSort(static_cast<int>(Columns.size()), {1})
{
    setObjectName(u"frmSetupWorkOrder"_s);
    setWindowTitle(u"Work Order Setup"_s);
    setModal(true);

    frameStatus = new QGroupBox(u"Status"_s, this);
    frameStatus->setObjectName(u"frameStatus"_s);
    cboStatus = new QComboBox(frameStatus);
    cboStatus->setObjectName(u"cboStatus"_s);
    cboStatus->setMinimumContentsLength(18);
    (new QHBoxLayout(frameStatus))->addWidget(cboStatus);

    FrameRadio = new QGroupBox(u"Search By"_s, this);
    FrameRadio->setObjectName(u"FrameRadio"_s);
    cboSearchBy = new QComboBox(FrameRadio);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    cboSearchBy->setMinimumContentsLength(16);
    (new QHBoxLayout(FrameRadio))->addWidget(cboSearchBy);

    FrameSearch = new QGroupBox(this);
    FrameSearch->setObjectName(u"FrameSearch"_s);
    lblSearchFor = new QLabel(u"Search For"_s, FrameSearch);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    txtSearch = new TextBox(FrameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    txtSearch->setMinimumWidth(200);
    lblSearchFor->setBuddy(txtSearch);
    auto* search = new QHBoxLayout(FrameSearch);
    search->addWidget(lblSearchFor);
    search->addWidget(txtSearch, 1);

    lvContracts = new ListView(this);
    lvContracts->setObjectName(u"lvContracts"_s);
    lvContracts->header()->setSectionsMovable(false);

    Label6 = new QLabel(u"Click on Column Header to sort. Double Click on line to display Transaction."_s, this);
    Label6->setObjectName(u"Label6"_s);

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a QDialog an auto-default button is pressed by Enter, so without this, Enter in the
        // search box could start adding a work order.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        return b;
    };
    btnAdd = button("btnAdd", u"Add Work Order"_s);
    btnEdit = button("btnEdit", u"Edit Work Order"_s);
    btnDelete = button("btnDelete", u"Cancel Work Order"_s);
    btnBranchLocation = button("btnBranchLocation", u"Get Branch Location"_s);
    btnClose = button("btnClose", u"Close"_s);

    auto* top = new QHBoxLayout;
    top->addWidget(frameStatus);
    top->addWidget(FrameRadio);
    top->addWidget(FrameSearch, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnBranchLocation})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(lvContracts, 1);
    root->addWidget(Label6);
    root->addLayout(buttons);

    setTabOrder(cboStatus, cboSearchBy);
    setTabOrder(cboSearchBy, txtSearch);
    setTabOrder(txtSearch, lvContracts);
    setTabOrder(lvContracts, btnAdd);
    setTabOrder(btnAdd, btnEdit);
    setTabOrder(btnEdit, btnDelete);
    setTabOrder(btnDelete, btnBranchLocation);
    setTabOrder(btnBranchLocation, btnClose);

    // activated is sent only for a choice by the user, not for setCurrentIndex. Code that sets
    // either combo box therefore calls its click handler itself, as Form_Load and
    // lvContracts_ColumnClick do.
    connect(cboStatus, &QComboBox::activated, this, &frmSetupWorkOrder::cboStatus_Click);
    connect(cboSearchBy, &QComboBox::activated, this, &frmSetupWorkOrder::cboSearchBy_Click);
    txtSearch->onGotFocus = [this] { txtSearch_GotFocus(); };
    // textChanged also reports changes made by the program, so each txtSearch->clear() on a filled
    // box ends up in txtSearch_Change, which ignores empty text.
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSetupWorkOrder::txtSearch_Change);
    // Qt counts header sections from 0, the handler counts columns from 1.
    connect(lvContracts->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvContracts_ColumnClick(section + 1); });
    connect(lvContracts, &QTreeWidget::itemDoubleClicked, this, &frmSetupWorkOrder::lvContracts_DblClick);
    connect(btnAdd, &QPushButton::clicked, this, &frmSetupWorkOrder::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupWorkOrder::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupWorkOrder::btnDelete_Click);
    connect(btnBranchLocation, &QPushButton::clicked, this, &frmSetupWorkOrder::btnBranchLocation_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSetupWorkOrder::btnClose_Click);
    SetFirstSize(*this, 0, 7200);
}

frmSetupWorkOrder::~frmSetupWorkOrder() = default;

// Runs a handler and turns a thrown Error into a message that names the routine; the result tells
// the caller whether it ran to the end. Other exception types pass through. Calls may nest: when
// RefreshList fails inside Form_Load, its own guard reports it and Form_Load carries on.
template <class F> bool frmSetupWorkOrder::guarded(const char* routine, F&& handler)
{
    try {
        handler();
        return true;
    } catch (const Error& e) {
        // RefreshList switches repainting off while it fills the list; if it throws midway, the
        // list would stay frozen without this line.
        lvContracts->setUpdatesEnabled(true);
        ui::prompts().msgBox(u"frmSetupWorkOrder."_s + QString::fromLatin1(routine) + u"\n"_s + QString::number(e.number()) +
                                 u" - "_s + e.description(),
                             ui::vbCritical, Title);
        return false;
    }
}

void frmSetupWorkOrder::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    guarded("Form_Load", [this] {
        lvContracts->ClearListItems();
        // Columns count from 1 and are removed from the last one back. Clearing them first lets
        // Form_Load run again without doubling the columns.
        while (lvContracts->ColumnHeaderCount() > 0)
            lvContracts->RemoveColumnHeader(lvContracts->ColumnHeaderCount());
        cboSearchBy->clear();
        for (const ListColumn& c : Columns) {
            lvContracts->AddColumnHeader(QString::fromUtf8(c.caption), c.width, ListView::ColumnLeft);
            cboSearchBy->addItem(QString::fromUtf8(c.caption));
        }
        cboSearchBy->setCurrentIndex(0);
        // Comes before the status is set, because cboStatus_Click leads to RefreshList, which uses
        // m_searchColumn as the list's sort key.
        cboSearchBy_Click();
        cboStatus->clear();
        cboStatus->addItems(statusTexts());
        // Index 1 is the first single status, so the window opens on that status and not on the
        // full list.
        cboStatus->setCurrentIndex(1);
        cboStatus_Click();
        const std::shared_ptr<clsParameters>& p = Parameters();
        // Without loaded parameters only a maintenance branch gets the three buttons.
        // lvContracts_DblClick looks at btnEdit's state, so the same rule covers a double click.
        const bool allowed = BranchIsMaintenance() || (p && p->OpenWorkOrderAtBranch());
        for (QPushButton* b : {btnAdd, btnEdit, btnDelete})
            b->setEnabled(allowed);
    });
}

void frmSetupWorkOrder::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation follows the show, from the window's own loop.
    QTimer::singleShot(0, this, [this] {
        // The window may have been hidden again before the timer fires; activating it then would
        // be pointless.
        if (isVisible())
            Form_Activate();
    });
}

// Hides the window when the user's branch fails the check, otherwise puts the cursor in the search
// box. It runs after showing and, through reactivated, after another window was opened from here.
void frmSetupWorkOrder::Form_Activate()
{
    guarded("Form_Activate", [this] {
        if (IsUserBranch(userBranch(), false))
            txtSearch->setFocus();
        else
            hide();
    });
}

void frmSetupWorkOrder::reactivated()
{
    if (isVisible())
        Form_Activate();
}

// The old search text is dropped because it referred to rows that are about to be replaced.
void frmSetupWorkOrder::cboStatus_Click()
{
    txtSearch->clear();
    RefreshList();
}

void frmSetupWorkOrder::cboSearchBy_Click()
{
    // currentIndex is -1 for a combo box without a choice; that falls back to column 0.
    m_searchColumn = static_cast<std::int16_t>(std::max(cboSearchBy->currentIndex(), 0));
    txtSearch->clear();
}

void frmSetupWorkOrder::txtSearch_GotFocus() { SelectAllText(*txtSearch); }

// Sorts the list by the search column, then has WorkOrderSearchRow pick a row from that column's
// texts and selects it. Without a match the selection stays as it was.
void frmSetupWorkOrder::txtSearch_Change()
{
    if (txtSearch->text().isEmpty())
        return;
    // The sort has to come before the texts are collected, since the row found is a position in
    // the list as it then stands.
    lvContracts->setSortKey(m_searchColumn);
    lvContracts->setSorted(true);
    if (SearchKey(txtSearch->text()).isEmpty())
        return;
    QStringList texts;
    for (int i = 1; i <= lvContracts->ListItemCount(); ++i)
        texts << lvContracts->ListItems(i)->SubItems(m_searchColumn);
    const int row = WorkOrderSearchRow(texts, txtSearch->text());
    if (row < 0)
        return;
    // The search counts rows from 0 and the list from 1, so result 4 selects ListItems(5).
    ListItem* item = lvContracts->ListItems(row + 1);
    lvContracts->setSelectedItem(item);
    item->EnsureVisible();
}

void frmSetupWorkOrder::showHeaderPictures()
{
    QTreeWidgetItem* head = lvContracts->headerItem();
    for (int c = 1; c <= lvContracts->ColumnHeaderCount(); ++c) {
        const QString picture = m_headerSort.Picture(c);
        // Columns count from 1 in m_headerSort and from 0 in the header item. An empty picture
        // name removes an icon left by an earlier sort.
        head->setIcon(c - 1, picture.isEmpty() ? QIcon() : Picture(picture));
    }
}

// A click on a header also makes that column the search column. m_headerSort works out column,
// direction and kind of sort; the pictures, the search combo and the list then follow its answer.
void frmSetupWorkOrder::lvContracts_ColumnClick(int column)
{
    const ColumnSort sort = m_headerSort.Click(column);
    showHeaderPictures();
    txtSearch->clear();
    cboSearchBy->setCurrentIndex(sort.searchColumn);
    // Called by hand because setCurrentIndex does not send activated; m_searchColumn would
    // otherwise still point to the former column.
    cboSearchBy_Click();
    SortListViewColumn(*lvContracts, sort.column, sort.direction, sort.kind);
    txtSearch->setFocus();
}

// Replaces the whole collection, so a plain clsWorkOrder pointer taken from the old one must not
// be used after this call. Sorting is switched off before the rows are added.
void frmSetupWorkOrder::RefreshList()
{
    guarded("RefreshList", [this] {
        m_workOrders = std::make_unique<collWorkOrder>();
        lvContracts->ClearListItems();
        lvContracts->setSorted(false);
        lvContracts->setSortKey(m_searchColumn);
        lvContracts->setUpdatesEnabled(false);
        m_workOrders->GetWorkorder(cboStatus->currentText(), BranchIsMaintenance());
        for (std::int32_t i = 1; i <= m_workOrders->Count(); ++i) {
            const clsWorkOrder& wo = *m_workOrders->Item(i);
            ListItem* row = lvContracts->AddListItem(QString::number(wo.WONumber()));
            row->setSubItems(1, wo.WOType());
            row->setSubItems(2, wo.ItemID());
            row->setSubItems(3, wo.ItemDescription());
            row->setSubItems(4, GetBranchName(wo.BranchID()));
            row->setSubItems(5, customerOrSupplier(wo));
            row->setSubItems(6, wo.PlantNumber());
            row->setSubItems(7, wo.Status());
        }
        // A column never cuts what it holds (a branch's name is longer than its width).
        for (int c = 0; c < static_cast<int>(Columns.size()); ++c) {
            // Turns twips into pixels at 15 to the pixel: the 2800 of Customer/Supplier gives at
            // least 186 pixels. The column becomes wider when its contents need more.
            const int least = static_cast<int>(Columns[static_cast<std::size_t>(c)].width / 15.0f);
            lvContracts->resizeColumnToContents(c);
            lvContracts->setColumnWidth(c, std::max(lvContracts->columnWidth(c), least));
        }
        lvContracts->setUpdatesEnabled(true);
    });
}

// Looks the order up by its number and not by the row's position, because sorting moves rows while
// the collection keeps its order. The pointer still belongs to m_workOrders and lasts until the
// next RefreshList. Null means that no row is selected or no order has that number.
clsWorkOrder* frmSetupWorkOrder::SelectedWorkOrder()
{
    const ListItem* row = lvContracts->SelectedItem();
    if (!row || !row->Selected())
        return nullptr;
    const std::int32_t number = row->Text().trimmed().toInt();
    for (std::int32_t i = 1; i <= m_workOrders->Count(); ++i)
        if (m_workOrders->Item(i)->WONumber() == number)
            return m_workOrders->Item(i).get();
    return nullptr;
}

void frmSetupWorkOrder::btnAdd_Click()
{
    if (SyncMasterOn()) {
        refuse(u"Central Database Sync: Add Work Order Not Allowed."_s);
        return;
    }
    // Held as a shared pointer, so the new order outlives the replacement of the collection in
    // RefreshList.
    const collWorkOrder::WorkOrderPtr wo = m_workOrders->AddNew();
    // workOrderWindow gives a callable that may be empty; in that case nothing opens and the list
    // is simply read again.
    const bool opened = static_cast<bool>(workOrderWindow());
    if (opened)
        workOrderWindow()(*wo);
    RefreshList();
    if (opened)
        reactivated();
}

void frmSetupWorkOrder::lvContracts_DblClick()
{
    if (SyncMasterOn()) {
        refuse(u"Central Database Sync: Edit Work Order Not Allowed."_s);
        return;
    }
    // A double click is not stopped by a disabled button, so the button's state is checked here.
    if (btnEdit->isEnabled())
        btnEdit_Click();
}

void frmSetupWorkOrder::btnEdit_Click()
{
    if (SyncMasterOn()) {
        refuse(u"Central Database Sync: Edit Work Order Not Allowed."_s);
        return;
    }
    const ListItem* row = lvContracts->SelectedItem();
    if (!row || !row->Selected())
        return;
    // Taken before the refresh, which destroys the row. It is the place in the list that is
    // restored, not the order, since an edited order may no longer match the status filter.
    const int position = row->Index();
    clsWorkOrder* wo = SelectedWorkOrder();
    const bool opened = wo && workOrderWindow();
    if (opened)
        workOrderWindow()(*wo);
    // From here on wo may point to a destroyed order; only the flag opened is used further down.
    RefreshList();
    if (lvContracts->ListItemCount() > 0) {
        // The list may have become shorter: position 8 with 7 rows left selects row 7.
        ListItem* again = lvContracts->ListItems(std::min(position, lvContracts->ListItemCount()));
        lvContracts->setSelectedItem(again);
        again->EnsureVisible();
    }
    if (opened)
        reactivated();
}

// Cancelling keeps the order and saves it with the status Cancelled. The order must be New and
// pass the branch check before the user is asked, so the question appears only when a Yes can be
// carried out.
void frmSetupWorkOrder::btnDelete_Click()
{
    if (SyncMasterOn()) {
        refuse(u"Central Database Sync: Cancel Work Order Not Allowed."_s);
        return;
    }
    const ListItem* row = lvContracts->SelectedItem();
    if (!row || !row->Selected())
        return;
    const QString number = row->Text();
    clsWorkOrder* wo = SelectedWorkOrder();
    if (!wo)
        return;
    if (wo->Status() != WorkOrderStatus::New) {
        refuse(u"Only New Work Orders can be Cancelled."_s);
        return;
    }
    if (!IsUserBranch(wo->BranchID(), false))
        return;
    const int answer = ui::prompts().msgBox(u"Are you sure you want to cancel Work Order : "_s + number + u" ?"_s,
                                            ui::vbQuestion | ui::vbYesNo, Title);
    if (answer != ui::vbYes)
        return;
    const bool saved = guarded("btnDelete_Click", [wo] {
        wo->setStatus(WorkOrderStatus::Cancelled);
        wo->Save();
    });
    // Read again only after a successful save; under a filter on New, the cancelled order then
    // disappears from the list.
    if (saved)
        RefreshList();
}

void frmSetupWorkOrder::btnBranchLocation_Click()
{
    ShowSelectContractAll(true);
    reactivated();
}

void frmSetupWorkOrder::btnClose_Click() { hide(); }

// Escape reaches a QDialog as reject, so it leaves the window the same way as the Close button.
void frmSetupWorkOrder::reject() { btnClose_Click(); }

} // namespace qb
