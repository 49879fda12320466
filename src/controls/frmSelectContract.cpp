/*
 * Builds the contract picker and runs it. Setting the item type to "Contract" adds the columns,
 * loads the rows for the checked status button and reopens on the search column kept in the
 * settings file. From then on typed text only moves the selection to the best match in the chosen
 * column, while changing the status or choosing the first column reads the rows again. Accept
 * copies the first cell of the selected row to Code, and cancelling empties it. The item type has
 * to be set before the window is shown, because the constructor leaves the list without columns or
 * rows.
 */
#include "controls/frmSelectContract.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "controls/picklist/SelectAgentLists.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The static lives inside the function, so it is constructed on first use and other globals'
// initializers can reach it in any order.
std::function<void(frmSelectContract&)>& hook()
{
    static std::function<void(frmSelectContract&)> h;
    return h;
}

const globals::ResetRegistrar resetHook([] { hook() = nullptr; });

// Must equal the number of headers setItemType adds, since it bounds the index read back from the
// settings: 10 headers allow 0 to 9.
constexpr int kColumnCount = 10;

} // namespace

frmSelectContract::frmSelectContract(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectContract"_s);
    setModal(true);
    setWindowTitle(u"Select Contract"_s);

    lvContracts = new ListView(this);
    lvContracts->setObjectName(u"lvContracts"_s);

    frameStatus = new QGroupBox(u"Contract Status"_s, this);
    frameStatus->setObjectName(u"frameStatus"_s);
    auto* statusLayout = new QHBoxLayout(frameStatus);
    // The pointer is taken by reference, so the lambda fills the member itself. The shared parent
    // makes the buttons mutually exclusive, and clicked is not emitted by setChecked, so checking
    // On Rent below loads nothing.
    const auto option = [&](QRadioButton*& button, const char16_t* name, const QString& caption) {
        button = new QRadioButton(caption, frameStatus);
        button->setObjectName(QString::fromUtf16(name));
        statusLayout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &frmSelectContract::radStatus_Click);
    };
    option(radAll, u"radAll", u"All Contracts"_s);
    option(radProvisionalConfirmed, u"radProvisionalConfirmed", u"Provisional / Confirmed"_s);
    option(radOnRent, u"radOnRent", u"On Rent"_s);
    option(radReturned, u"radReturned", u"Returned (Fully Paid)"_s);
    option(radReturnedInc, u"radReturnedInc", u"Returned (Incomplete)"_s);
    radOnRent->setChecked(true);

    FrameRadio = new QGroupBox(u"Search By"_s, this);
    FrameRadio->setObjectName(u"FrameRadio"_s);
    cboSearchBy = new QComboBox(FrameRadio);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    (new QHBoxLayout(FrameRadio))->addWidget(cboSearchBy);

    FrameSearch = new QGroupBox(this);
    FrameSearch->setObjectName(u"FrameSearch"_s);
    lblSearchFor = new QLabel(u"Search For"_s, FrameSearch);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    txtSearch = new TextBox(FrameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    auto* searchLayout = new QHBoxLayout(FrameSearch);
    searchLayout->addWidget(lblSearchFor);
    searchLayout->addWidget(txtSearch);
    // Raises a to z as they are typed: 'c' (99) becomes 99 - 97 + 65 = 67, 'C'. Other text is
    // raised in txtSearch_Change.
    txtSearch->onKeyPress = [](std::int16_t& key) {
        if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FrameRadio);
    bottom->addWidget(FrameSearch);
    bottom->addStretch();
    bottom->addWidget(btnAccept);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameStatus);
    layout->addWidget(lvContracts);
    layout->addLayout(bottom);
    setTabOrder(txtSearch, lvContracts);

    connect(btnAccept, &QPushButton::clicked, this, &frmSelectContract::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectContract::btnCancel_Click);
    connect(lvContracts, &QTreeWidget::itemDoubleClicked, this, &frmSelectContract::lvContracts_DblClick);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSelectContract::txtSearch_Change);
    // activated is emitted for the user's choice and not for setCurrentIndex, so
    // chooseSearchColumn can set the box without being called again.
    connect(cboSearchBy, &QComboBox::activated, this, &frmSelectContract::cboSearchBy_Click);
    txtSearch->setFocus();
    SetFirstSize(*this);
}

// Stores the search column when the window is destroyed, so a cancelled window remembers it too.
frmSelectContract::~frmSelectContract()
{
    if (m_itemType != u"Contract"_s)
        return;
    // An exception leaving the destructor would end the program.
    try {
        SaveSearchIndex();
    } catch (...) {
        // An unwritable settings file costs only the remembered column.
    }
}

ListItem* frmSelectContract::SelectedItem() const { return lvContracts->SelectedItem(); }

void frmSelectContract::ShowModal()
{
    if (hook())
        hook()(*this);
    else
        exec();
}

void frmSelectContract::setItemType(const QString& kind)
{
    m_itemType = kind;
    lvContracts->ClearListItems();
    // Headers count from 1, so the count is the number of the last one. Clearing them keeps a
    // second assignment from doubling the columns.
    while (lvContracts->ColumnHeaderCount() > 0)
        lvContracts->RemoveColumnHeader(lvContracts->ColumnHeaderCount());
    if (kind != u"Contract"_s)
        return;
    const QString customer = Captions() ? Captions()->CustomerCaption() : QString();
    lvContracts->AddColumnHeader(u"Volume"_s, 1000);
    lvContracts->AddColumnHeader(u"Contract"_s, 1000, ListView::ColumnRight);
    lvContracts->AddColumnHeader(u"End Date"_s, 1200);
    lvContracts->AddColumnHeader(u"Description"_s, 1000);
    lvContracts->AddColumnHeader(u"Customer"_s, 1000, ListView::ColumnCenter);
    lvContracts->AddColumnHeader(customer + u" Description"_s, 3000);
    lvContracts->AddColumnHeader(u"Start Date"_s, 1200);
    lvContracts->AddColumnHeader(u"Status"_s, 1300);
    lvContracts->AddColumnHeader(u"Site Description"_s, 2400);
    lvContracts->AddColumnHeader(u"Order #"_s, 1300);
    LoadContracts();

    {
        const QSignalBlocker block(cboSearchBy);
        cboSearchBy->clear();
        // Box index 0 is header 1. The same zero-based index later serves as sort key and sub-item
        // number.
        for (int column = 1; column <= lvContracts->ColumnHeaderCount(); ++column)
            cboSearchBy->addItem(lvContracts->ColumnHeaderText(column));
    }
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    bool numeric = false;
    // Text that is not a number is treated like a column outside the list: 4 reopens on Customer,
    // while 10, -1 or "abc" opens on Volume.
    const int remembered = ini.ReadValue(u"Contract"_s, u"SearchBy"_s).trimmed().toInt(&numeric);
    // A remembered column outside the list starts on the first.
    chooseSearchColumn(numeric && remembered >= 0 && remembered < kColumnCount ? remembered : 0);
    lvContracts->setSortOrder(ListView::SortDescending);
}

ContractStatusFilter frmSelectContract::statusFilter() const
{
    if (radAll->isChecked())
        return ContractStatusFilter::All;
    if (radProvisionalConfirmed->isChecked())
        return ContractStatusFilter::ProvisionalConfirmed;
    if (radReturned->isChecked())
        return ContractStatusFilter::Returned;
    if (radReturnedInc->isChecked())
        return ContractStatusFilter::ReturnedIncomplete;
    // On Rent needs no test of its own: it is the answer when none of the others is checked.
    return ContractStatusFilter::OnRent;
}

// Replaces the rows with those of the current filter. The first cell is the row's text and the
// rest are sub-items counted from 1, so subItems[0] lands in the second column.
void frmSelectContract::LoadContracts()
{
    setWindowTitle(u"Select Contract"_s);
    lvContracts->ClearListItems();
    for (const SelectAgentRow& r : LoadSelectContractRows(statusFilter())) {
        ListItem* row = lvContracts->AddListItem(r.text);
        for (int k = 0; k < r.subItems.size(); ++k)
            row->setSubItems(k + 1, r.subItems.at(k));
    }
}

void frmSelectContract::radStatus_Click()
{
    if (m_itemType == u"Contract"_s)
        LoadContracts();
}

// Switches sorting and searching to one zero-based column, then repeats the search with the text
// already typed.
void frmSelectContract::chooseSearchColumn(int column)
{
    {
        const QSignalBlocker block(cboSearchBy);
        cboSearchBy->setCurrentIndex(column);
    }
    // Volume, Contract and End Date (0 to 2) run from the highest down, the other columns upwards.
    lvContracts->setSortOrder(column <= 2 ? ListView::SortDescending : ListView::SortAscending);
    if (column == 0) {
        // The first column shows the database's order, highest number first.
        lvContracts->setSorted(false);
        // Reading the rows again restores that order after a sort by another column.
        LoadContracts();
    } else {
        lvContracts->setSorted(true);
    }
    lvContracts->setSortKey(column);
    txtSearch_Change();
}

// An index of -1, no entry chosen, becomes the first column.
void frmSelectContract::cboSearchBy_Click() { chooseSearchColumn(std::max(0, cboSearchBy->currentIndex())); }

void frmSelectContract::txtSearch_Change()
{
    const int column = cboSearchBy->currentIndex();
    // The box is empty until setItemType fills it, so there is no column to search yet.
    if (column < 0)
        return;
    QString text = txtSearch->text().trimmed().toUpper();
    if (column == 1)
        text = ZeroFillNumber(text);
    QStringList cells;
    for (int i = 1; i <= lvContracts->ListItemCount(); ++i) {
        ListItem* row = lvContracts->ListItems(i);
        cells << (column == 0 ? row->Text() : row->SubItems(column));
    }
    // Positions in cells start at 0 and list rows at 1, so a result of 0 means ListItems(1). A
    // negative result leaves the selection as it was.
    const int best = frmSelectListView::FindBestRow(cells, text, false);
    if (best >= 0) {
        ListItem* row = lvContracts->ListItems(best + 1);
        lvContracts->setSelectedItem(row);
        row->EnsureVisible();
    }
}

void frmSelectContract::lvContracts_DblClick() { btnAccept_Click(); }

void frmSelectContract::btnAccept_Click()
{
    if (lvContracts->ListItemCount() == 0)
        return;
    try {
        // A missing selection is thrown to the handler below, which shows the message and keeps
        // the window open.
        ListItem* row = lvContracts->SelectedItem();
        if (!row)
            throw std::runtime_error("no row");
        Code = row->Text().trimmed();
        SaveSearchIndex();
    } catch (...) {
        ui::prompts().msgBox(u"You must select a Contract"_s, ui::vbExclamation, u"Select Agent"_s);
        return;
    }
    hide();
    QDialog::accept();
}

void frmSelectContract::btnCancel_Click() { reject(); }

// QDialog sends Escape and the close box here as well. Emptying Code lets the caller tell a
// cancelled window from an accepted one.
void frmSelectContract::reject()
{
    Code.clear();
    lvContracts->setSelectedItem(nullptr);
    lvContracts->clearSelection();
    QDialog::reject();
}

void frmSelectContract::SaveSearchIndex() const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(u"Contract"_s, u"SearchBy"_s, QString::number(cboSearchBy->currentIndex()));
}

// An empty function brings the modal show back, as ShowModal tests the hook before calling it.
void setSelectContractHook(std::function<void(frmSelectContract&)> h) { hook() = std::move(h); }

} // namespace qb
