/*
 * Loads the linked package's customers into a list with tick boxes, lets the user sort and search
 * it, and copies the ticked ones. The loaded rows stay in m_rows, and each list item carries the
 * index of its row, so sorting the list never loses the link. Loading, importing and clearing each
 * go through runStep, which asks first. Searching and copying both start from listedRows, which
 * gives the rows in the order now on screen.
 */
#include "accounting/windows/frmCustomersFromPastelCustom.h"

#include "controls/ListView.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/windows/CodeDialogWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The row behind a list item, whatever the list's order.
constexpr int RowRole = Qt::UserRole + 1;

// Decides which package columns the user sees. The columns from pcCell to pcBlocked are taken as
// one unbroken range, so a column added between them in the enumeration becomes visible too.
bool visibleColumn(int column)
{
    return column == pcCode || column == pcDescription || column == pcCategory || column == pcExemptRef ||
           (column >= pcCell && column <= pcBlocked);
}

} // namespace

frmCustomersFromPastelCustom::frmCustomersFromPastelCustom(QWidget* parent) : PackageImportDialog(parent)
{
    setObjectName(u"frmCustomersFromPastelCustom"_s);
    lblUpdate->setText(EvolutionInterface() ? u"Import Customers from Evolution"_s
                       : XeroInterface()    ? u"Import Customers from Xero"_s
                                            : u"Import Customers From Pastel"_s);
    lvCustomers = new ListView(this);
    lvCustomers->setObjectName(u"lvCustomers"_s);
    lvCustomers->setCheckBoxes(true);
    lvCustomers->setGridLines(true);

    FrameRadio = new QGroupBox(u"Search By"_s, this);
    FrameRadio->setObjectName(u"FrameRadio"_s);
    cboSearchBy = new QComboBox(FrameRadio);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    cboSearchBy->setEditable(false);
    (new QHBoxLayout(FrameRadio))->addWidget(cboSearchBy);
    FrameSearch = new QGroupBox(this);
    FrameSearch->setObjectName(u"FrameSearch"_s);
    lblSearchFor = codedialog::label(FrameSearch, "lblSearchFor", u"Search For"_s);
    txtSearch = new QLineEdit(FrameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    lblSearchFor->setBuddy(txtSearch);
    auto* searchRow = new QHBoxLayout(FrameSearch);
    searchRow->addWidget(lblSearchFor);
    searchRow->addWidget(txtSearch, 1);
    // The search controls stay out of sight until btnPopulate_Click has loaded rows, as there is
    // nothing to search before that.
    FrameRadio->hide();
    FrameSearch->hide();

    btnStart = codedialog::button(this, "btnStart", u"Start"_s);
    btnClear = codedialog::button(this, "btnClear", u"Clear"_s);
    btnPopulate = codedialog::button(this, "btnPopulate", u"Load Customers"_s);
    for (QPushButton* b : {btnStart, btnClear, btnPopulate})
        b->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblUpdate);
    column->addWidget(lvCustomers, 1);
    column->addWidget(prgSupervisorGeneral);
    column->addWidget(lblProgress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnStart);
    buttons->addWidget(btnClear);
    buttons->addWidget(FrameRadio);
    buttons->addWidget(FrameSearch, 1);
    buttons->addWidget(btnPopulate);
    buttons->addWidget(btnClose);
    column->addLayout(buttons);

    connect(btnPopulate, &QPushButton::clicked, this, [this] { btnPopulate_Click(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    connect(cboSearchBy, &QComboBox::activated, this, [this] { cboSearchBy_Click(); });
    SetFirstSize(*this, 13200, 7200);
}

// Replaces the list and m_rows together. Both are emptied first, so a failed load leaves no item
// pointing at a row that is gone.
void frmCustomersFromPastelCustom::LoadCustomersFromPastel()
{
    lvCustomers->ClearListItems();
    m_rows.clear();
    // The columns are made once; a second load only replaces the rows.
    if (lvCustomers->ColumnHeaderCount() == 0) {
        const QStringList headers = PackageCustomerHeaders();
        // The list's width in twips, at least the designed one while the window is not yet shown.
        const float width = static_cast<float>(std::max(lvCustomers->width() * 15, 12900) - 60);
        // The description takes 20 percent and the other visible columns 10. With a list 400
        // pixels wide, 400 * 15 = 6000 is below 12900, so the width is 12900 - 60 = 12840 twips,
        // giving 2568 for the description and 1284 for the others.
        for (int c = 0; c < headers.size(); ++c) {
            const float percent = c == pcDescription ? 20.0F : 10.0F;
            lvCustomers->AddColumnHeader(headers.at(c), visibleColumn(c) ? width * percent / 100.0F : 0.0F);
        }
        for (int c = 0; c < headers.size(); ++c)
            lvCustomers->setColumnHidden(c, !visibleColumn(c));
    }
    // Filled hidden, so that thousands of rows are not painted one by one.
    lvCustomers->setVisible(false);
    CustomerImport import;
    import.StepProgress = [this](std::int32_t n) { StepProgress(n); };
    try {
        m_rows = import.LoadCustomersFromPastel();
    } catch (...) {
        // Without this a failed load would leave the list hidden; the error then goes on to the
        // caller.
        lvCustomers->setVisible(true);
        throw;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ListItem* item = lvCustomers->AddListItem(m_rows[i].value(pcCode));
        // Starts at 1 because column 0 is the item's own text, set when the item was added.
        for (int c = 1; c < pcColumnCount; ++c)
            item->setSubItems(c, m_rows[i].value(c));
        // The index into m_rows is stored on the item, since the item's position changes when the
        // list is sorted.
        item->setData(0, RowRole, static_cast<int>(i));
    }
    lvCustomers->setVisible(true);
}

// Walks the items from top to bottom and fetches each row through its stored index, so element i
// of the result is the item at position i + 1. When ticked is given, one flag is appended per row;
// it must come in empty for the two vectors to match.
std::vector<PackageCustomerRow> frmCustomersFromPastelCustom::listedRows(std::vector<bool>* ticked) const
{
    std::vector<PackageCustomerRow> rows;
    for (int i = 0; i < lvCustomers->ListItemCount(); ++i) {
        const ListItem* item = lvCustomers->ListItems(i + 1);
        rows.push_back(m_rows.at(static_cast<std::size_t>(item->data(0, RowRole).toInt())));
        if (ticked)
            ticked->push_back(item->Checked());
    }
    return rows;
}

// Passes the whole list with its parallel flags, not a filtered list; the choice by flag is left
// to CopySelectedCustomers.
void frmCustomersFromPastelCustom::CopyCustomersFromPastel()
{
    std::vector<bool> ticked;
    const std::vector<PackageCustomerRow> rows = listedRows(&ticked);
    CustomerImport import;
    import.StepProgress = [this](std::int32_t n) { StepProgress(n); };
    import.CopySelectedCustomers(rows, ticked);
}

void frmCustomersFromPastelCustom::btnPopulate_Click()
{
    const bool loaded = runStep(u"Would you like to proceed with the Loading process of \nCustomers ?"_s,
                                u"Loading Progress"_s, u"Importing Completed"_s, {btnStart, btnClose, btnPopulate},
                                [this] { LoadCustomersFromPastel(); });
    if (!loaded)
        return;
    FrameRadio->show();
    FrameSearch->show();
    cboSearchBy->clear();
    // The entries are the same headers, in the same order, as the list's columns, so the index
    // chosen here serves directly as the column to sort and search. Hidden columns are offered as
    // well.
    cboSearchBy->addItems(PackageCustomerHeaders());
    cboSearchBy->setCurrentIndex(0);
}

void frmCustomersFromPastelCustom::btnStart_Click()
{
    runStep(u"Would you like to proceed with the process of Importing \nthe Selected Customers?"_s,
            u"Process Progress"_s, u"Importing Completed"_s, {btnStart, btnClose}, [this] {
                // The clean-up runs after the copy, and an exception in either skips the sync
                // flag.
                CopyCustomersFromPastel();
                CustomerImport::RemoveUnmatchedBillingDetails();
                CustomerImport::RemoveUnmatchedTaxRefs();
                CustomerImport::RemoveUnmatchedCorporateCustomers();
                if (Parameters() && Parameters()->SyncMaster())
                    FlagSyncChange(5);
            });
}

void frmCustomersFromPastelCustom::btnClear_Click()
{
    runStep(u"Clear Customers before Importing ?"_s, u"Process Progress"_s, u"Clearing Completed"_s,
            {btnStart, btnClose}, [] { CustomerImport::Clear(); });
}

// Moves the selection to the row that SearchRow finds in the chosen column, starting from the
// present selection. It runs on each change of the text and again after a sort.
void frmCustomersFromPastelCustom::txtSearch_Change()
{
    const std::vector<PackageCustomerRow> rows = listedRows();
    ListItem* selected = lvCustomers->SelectedItem();
    // Item indexes count from 1 and the rows from 0; -1 tells the search that nothing is selected.
    const int current = selected ? selected->Index() - 1 : -1;
    const int found =
        CustomerImport::SearchRow(rows, std::max(cboSearchBy->currentIndex(), 0), txtSearch->text(), current);
    // No match leaves the selection where it was, and a match on the selected row needs no move.
    if (found < 0 || found == current)
        return;
    ListItem* item = lvCustomers->ListItems(found + 1);
    lvCustomers->setSelectedItem(item);
    item->EnsureVisible();
}

// Sorts by the chosen column before searching, because the search works on the order shown. An
// index of -1, from an empty box, falls back to column 0.
void frmCustomersFromPastelCustom::cboSearchBy_Click()
{
    lvCustomers->setSortKey(std::max(cboSearchBy->currentIndex(), 0));
    lvCustomers->setSorted(true);
    lvCustomers->SortNow();
    txtSearch_Change();
}

} // namespace qb
