/*
 * Lets the user pick one item to transfer and hands its code back in ItemCode. The status box
 * decides which items are read; the search box, the search column and the header clicks only sort
 * the loaded rows or move the selection. These share m_searchColumn, which counts from 0, while
 * the list's sort and its items count from 1, hence the added ones. Form_Load must run before the
 * window is shown, since it creates the columns and loads the first list.
 */
#include "branches/windows/frmBranchTransferItemSelect.h"

#include "branches/TransferableItems.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/modShortlvw.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QStringList Columns{u"Item No."_s, u"Plant No."_s, u"Description"_s, u"Home Branch"_s, u"Type"_s,
                          u"Maintenance Due"_s};
// One width for each entry of Columns, in the same order. A new column also needs its cell in
// FillItemList and a change to the fixed 6 in the sort mark code.
const float Widths[] = {1500, 1300, 3500, 2600, 1500, 2000};

// Codes sort by number only when every code is one; a code such as TRL1 sorts as text.
std::int32_t codeSortKind(const ListView& list)
{
    // One code that is not a number settles it for the whole list: 10, 9 and TRL1 sort as text, 10
    // before 9. An empty list counts as numeric.
    for (int i = 1; i <= list.ListItemCount(); ++i) {
        if (!Variant(list.ListItems(i)->Text()).isNumeric())
            return sortkind::Text;
    }
    return sortkind::Number;
}

} // namespace

using controls::make;

frmBranchTransferItemSelect::frmBranchTransferItemSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBranchTransferItemSelect"_s);
    setWindowTitle(u"Branch Transfer Item Select"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* status = new QGroupBox(u"Status"_s, this);
    (new QHBoxLayout(status))->addWidget(make(cboStatus, u"cboStatus"_s, status));
    auto* searchBy = new QGroupBox(u"Search By"_s, this);
    (new QHBoxLayout(searchBy))->addWidget(make(cboSearchBy, u"cboSearchBy"_s, searchBy));
    top->addWidget(status);
    top->addWidget(searchBy);
    top->addWidget(new QLabel(u"Search For"_s, this));
    top->addWidget(make(txtSearch, u"txtSearch"_s, this), 1);
    layout->addLayout(top);
    layout->addWidget(make(lvItemSelect, u"lvItemSelect"_s, this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(make(btnSelect, u"btnSelect"_s, this, u"Select"_s));
    buttons->addWidget(make(btnClose, u"btnClose"_s, this, u"Close"_s));
    layout->addLayout(buttons);

    connect(cboStatus, &QComboBox::currentIndexChanged, this, [this] { cboStatus_Click(); });
    connect(cboSearchBy, &QComboBox::currentIndexChanged, this, [this] { cboSearchBy_Click(); });
    // textChanged also reports text cleared by the code, which is why txtSearch_Change returns at
    // once on an empty box.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    txtSearch->onGotFocus = [this] { SelectAllText(*txtSearch); };
    connect(lvItemSelect->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvItemSelect_ColumnClick(section); });
    // A double click on a row does the same as Select.
    connect(lvItemSelect, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelect_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, &frmBranchTransferItemSelect::btnSelect_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmBranchTransferItemSelect::btnClose_Click);
    lvItemSelect->header()->setSectionsClickable(true);
    SetFirstSize(*this, 12600, 6600);
}

void frmBranchTransferItemSelect::Form_Load()
{
    SetUpItemColumns();
    // The search column is set before the status filter, because filling the list sorts by it.
    FillSearchBy();
    FillStatusFilter();
    m_searchColumn = 0;
    txtSearch->setFocus();
}

void frmBranchTransferItemSelect::SetUpItemColumns()
{
    lvItemSelect->ClearListItems();
    // Removing the first header moves the next into its place, so position 1 is right until none
    // is left. This lets Form_Load run again without doubling the columns.
    while (lvItemSelect->ColumnHeaderCount() > 0)
        lvItemSelect->RemoveColumnHeader(1);
    for (int i = 0; i < Columns.size(); ++i)
        lvItemSelect->AddColumnHeader(Columns[i], Widths[i]);
}

void frmBranchTransferItemSelect::FillSearchBy()
{
    // The handler is called by hand below, since the box may already stand at 0 and then signals
    // no change; the blocker keeps it from running a second time.
    const QSignalBlocker quiet(cboSearchBy);
    cboSearchBy->clear();
    cboSearchBy->addItems(Columns);
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy_Click();
}

void frmBranchTransferItemSelect::FillStatusFilter()
{
    {
        // Held back for the same reason: each signal would read the items from the database again.
        const QSignalBlocker quiet(cboStatus);
        cboStatus->clear();
        cboStatus->addItems(TransferItemFilters());
        cboStatus->setCurrentIndex(0);
    }
    cboStatus_Click();
}

void frmBranchTransferItemSelect::FillItemList()
{
    lvItemSelect->ClearListItems();
    // Painting stops while rows are added and sorted, so that the list is redrawn once at the end.
    lvItemSelect->setUpdatesEnabled(false);
    const std::shared_ptr<clsParameters>& p = Parameters();
    TransferItemScope scope;
    // With nobody signed in the branch is 0, and the SELECT then asks for items of branch 0.
    scope.userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    scope.maintenanceBranch = BranchIsMaintenance(0);
    scope.subHireBranch = p ? p->BranchID() : 0;
    scope.onSiteMaintenance = p && p->OnSiteMaintenance();
    for (const TransferItemRow& row : ReadTransferableItems(cboStatus->currentText(), scope)) {
        ListItem* line = lvItemSelect->AddListItem(row.code);
        line->setSubItems(1, row.plantNumber);
        line->setSubItems(2, row.description);
        line->setSubItems(3, row.homeBranch);
        line->setSubItems(4, row.type);
        line->setSubItems(5, row.maintenanceDue);
    }
    // Rows arrive in code order, so they are sorted again by the column the user searches. Only
    // the code column may sort by number; the others are text.
    SortListViewColumn(*lvItemSelect, static_cast<std::int16_t>(m_searchColumn + 1), -1,
                       m_searchColumn == 0 ? codeSortKind(*lvItemSelect) : sortkind::Text);
    lvItemSelect->setUpdatesEnabled(true);
}

void frmBranchTransferItemSelect::cboStatus_Click()
{
    // The old search text belongs to the previous list, so it goes before the new one is read.
    txtSearch->clear();
    FillItemList();
}

void frmBranchTransferItemSelect::cboSearchBy_Click()
{
    txtSearch->clear();
    // An empty selection gives -1, which is raised to 0 so that the column stays a valid index.
    m_searchColumn = static_cast<std::int16_t>(std::max(0, cboSearchBy->currentIndex()));
}

void frmBranchTransferItemSelect::txtSearch_Change()
{
    if (txtSearch->text().isEmpty())
        return;
    // Sorted before the values are collected, because a header click may have left another order.
    // Of equally good matches the first in this order is then selected.
    SortListViewColumn(*lvItemSelect, static_cast<std::int16_t>(m_searchColumn + 1), -1,
                       m_searchColumn == 0 ? codeSortKind(*lvItemSelect) : sortkind::Text);
    QStringList values;
    for (int i = 1; i <= lvItemSelect->ListItemCount(); ++i)
        values << lvItemSelect->ListItems(i)->SubItems(m_searchColumn);
    const int match = TransferItemSearchMatch(values, txtSearch->text());
    // The match is an index from 0, so match 0 is list item 1. With -1 the previous selection
    // stays.
    if (match >= 0) {
        ListItem* line = lvItemSelect->ListItems(match + 1);
        lvItemSelect->setSelectedItem(line);
        line->EnsureVisible();
    }
}

// Forgets the direction of the other columns, so that a return to one of them starts again with
// its first direction.
void frmBranchTransferItemSelect::ClearOtherSortMarks(int column)
{
    for (int i = 0; i < 6; ++i) {
        if (i != column)
            m_marks[i].clear();
    }
}

// A header click sorts by that column and makes it the search column too. The first click leaves
// the mark "Down" and passes 0 to the sort, the second leaves "Up" and passes 1, and the third is
// like the first.
void frmBranchTransferItemSelect::lvItemSelect_ColumnClick(int column)
{
    if (column < 0 || column >= 6)
        return;
    ClearOtherSortMarks(column);
    {
        // The box only follows the click here; what cboSearchBy_Click would do is done directly
        // below.
        const QSignalBlocker quiet(cboSearchBy);
        cboSearchBy->setCurrentIndex(column);
    }
    txtSearch->clear();
    m_searchColumn = static_cast<std::int16_t>(column);
    // Read before the mark is changed, because the sort below needs the direction chosen from the
    // old one.
    const bool descending = m_marks[column] == u"Down"_s;
    m_marks[column] = descending ? u"Up"_s : u"Down"_s;
    SortListViewColumn(*lvItemSelect, static_cast<std::int16_t>(column + 1), descending ? 1 : 0,
                       column == 0 ? codeSortKind(*lvItemSelect) : sortkind::Text);
    txtSearch->setFocus();
}

void frmBranchTransferItemSelect::btnSelect_Click()
{
    ListItem* line = lvItemSelect->SelectedItem();
    // With no row selected the window stays open and ItemCode is unchanged.
    if (!line)
        return;
    ItemCode = line->Text();
    hide();
    accept();
}

void frmBranchTransferItemSelect::btnClose_Click()
{
    // Tells the caller that no item was chosen; ItemCode is not written on this path.
    Cancel = true;
    hide();
    reject();
}

} // namespace qb
