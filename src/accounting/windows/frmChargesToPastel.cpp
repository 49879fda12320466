/*
 * Lists charges with tick boxes and hands the rows to runs that create or update inventory items
 * in Pastel or Evolution. The constructor builds the controls and connects them; Form_Load then
 * fills the boxes and triggers the first list, with m_loading holding back reloads until the boxes
 * are ready. A change of option, category or sort order rebuilds lvRates through LoadChargeList.
 * The list itself holds the ticks, and RunRows reads them back when a run starts. Each run works
 * under a RunLock and moves the bar through StepProgress.
 */
#include "accounting/windows/frmChargesToPastel.h"

#include "accounting/PastelRecordset.h"
#include "accounting/windows/PriceUpdateWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/windows/CodeDialogWidgets.h"
#include "items/collInventoryCategories.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

// Database columns may hold Null, which becomes an empty text here, so a store 002 without a
// description still gets an entry with its code and the separator.
QString nullText(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

void tell(const QString& text, int icon, const QString& title = u"Quellbay"_s)
{
    ui::prompts().msgBox(text, icon, title);
}

} // namespace

frmChargesToPastel::frmChargesToPastel(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmChargesToPastel"_s);
    setWindowTitle(u"Update Charges to Pastel"_s);
    setWindowIcon(MainWindowIcon());
    lblUpdate = label(this, "lblUpdate", u"Update Charges to Pastel"_s);
    QFont heading = lblUpdate->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblUpdate->setFont(heading);
    lblMessage = label(this, "lblMessage", u"Please select the Charges to be imported into the Pastel database."_s);

    auto* frameSelect = new QGroupBox(u"Selection"_s, this);
    frameSelect->setObjectName(u"frameSelect"_s);
    radNotLinkedList = option(frameSelect, "radNotLinkedList", u"Items Not Linked List"_s);
    radInvCategory = option(frameSelect, "radInvCategory", u"Inventory Categories"_s);
    radAll = option(frameSelect, "radAll", u"All Items"_s);
    radPOSItems = option(frameSelect, "radPOSItems", u"POS Items"_s);
    // Checked before the toggled signals are connected, so building the window loads no list.
    radAll->setChecked(true);
    auto* selectLayout = new QHBoxLayout(frameSelect);
    for (QRadioButton* r : {radNotLinkedList, radInvCategory, radAll, radPOSItems})
        selectLayout->addWidget(r);

    lblCategoryH = label(this, "lblCategoryH", u"Inventory Category"_s);
    cboCategory = dropDown(this, "cboCategory", {});
    btnGenerateList = button(this, "btnGenerateList", u"Re-Generate List"_s);
    auto* lblSearchFor = label(this, "lblSearchFor", u"Search"_s);
    txtSearchFor = new QLineEdit(this);
    txtSearchFor->setObjectName(u"txtSearchFor"_s);
    auto* lblOrderBy = label(this, "lblOrderBy", u"Sort By"_s);
    cboSortBy = dropDown(this, "cboSortBy", {});

    lvRates = new QTreeWidget(this);
    lvRates->setObjectName(u"lvRates"_s);
    lvRates->setRootIsDecorated(false);
    lvRates->setSelectionMode(QAbstractItemView::SingleSelection);
    lvRates->setMinimumSize(620, 180);
    btnSelectAllInventoryItems = button(this, "btnSelectAllInventoryItems", u"Select All"_s);
    btnSelectNoneInventoryItems = button(this, "btnSelectNoneInventoryItems", u"Select None"_s);

    frameMultiStoreSelect = new QGroupBox(u"Multi-Store Selection"_s, this);
    frameMultiStoreSelect->setObjectName(u"frameMultiStoreSelect"_s);
    radAllMultiStores = option(frameMultiStoreSelect, "radAllMultiStores", u"Create new Inventory Item and Multi-Store"_s);
    radOnlyMultiStore = option(frameMultiStoreSelect, "radOnlyMultiStore",
                               u"Update Inventory Item and Multi-Store or link additional Multi-Store"_s);
    radAllMultiStores->setChecked(true);
    lblMultiStore = label(frameMultiStoreSelect, "lblMultiStore", u"Multi-Store :"_s);
    cboMultiStore = dropDown(frameMultiStoreSelect, "cboMultiStore", {});
    auto* lblInvGroup = label(frameMultiStoreSelect, "lblInvGroup", u"Inventory Group :"_s);
    cboInvGroup = dropDown(frameMultiStoreSelect, "cboInvGroup", {});
    // Qt makes radio buttons exclusive among those with the same parent. This inner box keeps the
    // item type pair apart from the two store options; with one parent for all four, choosing a
    // type would uncheck the store option.
    auto* FrameItemType = new QGroupBox(frameMultiStoreSelect);
    FrameItemType->setObjectName(u"FrameItemType"_s);
    radPhysicalItem = option(FrameItemType, "radPhysicalItem", u" Physical Item"_s);
    radServiceItem = option(FrameItemType, "radServiceItem", u" Service Item"_s);
    radPhysicalItem->setChecked(true);
    chkCostPrice = check(FrameItemType, "chkCostPrice", u"Update Cost Price"_s);
    auto* typeLayout = new QHBoxLayout(FrameItemType);
    typeLayout->addWidget(radPhysicalItem);
    typeLayout->addWidget(radServiceItem);
    typeLayout->addStretch();
    typeLayout->addWidget(chkCostPrice);
    auto* storeLayout = new QGridLayout(frameMultiStoreSelect);
    storeLayout->addWidget(radAllMultiStores, 0, 0, 1, 2);
    storeLayout->addWidget(radOnlyMultiStore, 1, 0, 1, 2);
    storeLayout->addWidget(lblMultiStore, 2, 0);
    storeLayout->addWidget(cboMultiStore, 2, 1);
    storeLayout->addWidget(lblInvGroup, 3, 0);
    storeLayout->addWidget(cboInvGroup, 3, 1);
    storeLayout->addWidget(FrameItemType, 4, 0, 1, 2);
    storeLayout->setColumnStretch(1, 1);

    btnCostCodesToPastel = button(this, "btnCostCodesToPastel", u"Cost Codes to Pastel"_s);
    btnImportInventory = button(this, "btnImportInventory", u"Update"_s);
    btnCancel = button(this, "btnCancel", u"Close"_s);
    // Push buttons in a QDialog are auto-default by nature, and Enter in the search box could then
    // press one of them.
    for (QPushButton* b : {btnGenerateList, btnSelectAllInventoryItems, btnSelectNoneInventoryItems, btnCostCodesToPastel,
                           btnImportInventory, btnCancel})
        b->setAutoDefault(false);
    prgSupervisorGeneral = RunProgressBar(this);

    auto* listTop = new QHBoxLayout;
    listTop->addWidget(lblCategoryH);
    listTop->addWidget(cboCategory, 1);
    listTop->addWidget(btnGenerateList);
    listTop->addStretch();
    auto* search = new QHBoxLayout;
    search->addWidget(lblSearchFor);
    search->addWidget(txtSearchFor, 1);
    search->addWidget(lblOrderBy);
    search->addWidget(cboSortBy);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(btnSelectAllInventoryItems);
    ticks->addWidget(btnSelectNoneInventoryItems);
    ticks->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCostCodesToPastel);
    buttons->addStretch();
    buttons->addWidget(btnImportInventory);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUpdate);
    layout->addWidget(lblMessage);
    layout->addWidget(frameSelect);
    layout->addLayout(listTop);
    layout->addLayout(search);
    layout->addWidget(lvRates, 1);
    layout->addLayout(ticks);
    layout->addWidget(frameMultiStoreSelect);
    layout->addWidget(prgSupervisorGeneral);
    layout->addLayout(buttons);

    // A change of option sends two signals, one for the button going off and one for the button
    // going on. Acting only on the second loads the list once.
    for (QRadioButton* r : {radNotLinkedList, radInvCategory, radAll, radPOSItems})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                listOptionChosen();
        });
    // Clearing and filling a combo box also changes its current index and sends this signal.
    // m_loading keeps those changes from loading the list while Form_Load is still at work.
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            LoadChargeList(cboSortBy->currentIndex());
    });
    connect(cboSortBy, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            LoadChargeList(cboSortBy->currentIndex());
    });
    connect(txtSearchFor, &QLineEdit::textChanged, this, [this] { txtSearchFor_Change(); });
    connect(btnSelectAllInventoryItems, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(btnSelectNoneInventoryItems, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(btnGenerateList, &QPushButton::clicked, this, [this] { btnGenerateList_Click(); });
    connect(btnCostCodesToPastel, &QPushButton::clicked, this, [this] { btnCostCodesToPastel_Click(); });
    connect(btnImportInventory, &QPushButton::clicked, this, [this] { btnImportInventory_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

frmChargesToPastel::~frmChargesToPastel() = default;

// Call this once the window is built and before it is used. The groups, the stores and the
// categories are read in separate try blocks: when one read fails, the error is shown, its box
// keeps the entries added so far, and the rest of the window still loads.
void frmChargesToPastel::Form_Load()
{
    const bool evo = EvolutionInterface();
    m_loading = true;
    cboInvGroup->clear();
    try {
        // The field names sit in a shared holder and are created here only if nothing has done so
        // yet.
        if (!PastelFields())
            PastelFields() = std::make_unique<clsPastelFields>();
        const clsPastelFields& f = *PastelFields();
        // Without a package there are no groups to read.
        if (!f.InvGroupCode().isEmpty()) {
            PastelRecordset groups;
            groups.setPastelInterface(UsePastelInterface());
            // InvGroupCode and InvGroupDesc give names of columns, not values. The same names
            // build the query and then fetch the fields of each record, so both places must use
            // the same ones.
            groups.OpenRS(u"SELECT "_s + f.InvGroupCode() + u", "_s + f.InvGroupDesc() + u" FROM InventoryGroups"_s);
            for (; !groups.Eof(); groups.MoveNext())
                cboInvGroup->addItem(nullText(groups.GetFields(f.InvGroupCode())) + u"   -   "_s +
                                     nullText(groups.GetFields(f.InvGroupDesc())));
            groups.CloseRS();
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    // Qt selects the first entry added to an empty box by itself. Going back to none makes the
    // user pick a group, and btnImportInventory_Click refuses to run until that is done.
    cboInvGroup->setCurrentIndex(-1);

    const std::unique_ptr<clsPastelParameter>& settings = PastelParameters();
    cboMultiStore->clear();
    // Stays at -1 unless the Evolution interface is in use; there the default store is looked for,
    // and the first entry serves when none matches. Without settings the default is an empty text.
    int chosen = -1;
    try {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Warehouse"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString defaultStore = settings ? settings->MultiStoreDefault() : QString();
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = nullText(rs->value(u"WHCode"_s));
            // The runs receive this whole text through currentText, not the code alone, so change
            // its form only together with the code that takes it apart.
            cboMultiStore->addItem(code + u"   ~   "_s + nullText(rs->value(u"Description"_s)));
            // The entry has just been added, so its index is the count less one: with stores 001,
            // 002 and 003 and the default 002, the count is 2 at the match and chosen becomes 1.
            if (evo && code == defaultStore)
                chosen = cboMultiStore->count() - 1;
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    if (evo && cboMultiStore->count() > 0 && chosen < 0)
        chosen = 0;
    cboMultiStore->setCurrentIndex(chosen);

    lvRates->setColumnCount(4);
    lvRates->setHeaderLabels({u"Code"_s, u"Description"_s, u"Amount"_s, u"Inv Code"_s});
    lvRates->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // Before the window has been laid out the viewport may report a very small width, so anything
    // up to 100 is replaced by 620, the list's minimum width.
    const int width = lvRates->viewport()->width() > 100 ? lvRates->viewport()->width() : 620;
    // Percentages of that width, 122 in all, so the columns together are wider than the view. At
    // 620 they come to 173, 285, 124 and 173, which makes 755, and the list scrolls sideways.
    const int shares[] = {28, 46, 20, 28};
    for (int c = 0; c < 4; ++c)
        lvRates->setColumnWidth(c, width * shares[c] / 100);
    cboSortBy->clear();
    // The entries must stand in the order of the list's columns, since txtSearchFor_Change uses
    // the index of the sort entry as a column number.
    cboSortBy->addItems({u"Code"_s, u"Description"_s, u"Amount"_s, u"Inv Code"_s});
    // Set back to none so that choosing entry 0 further down counts as a change. With m_loading
    // off by then, that change loads the first list.
    cboSortBy->setCurrentIndex(-1);

    cboCategory->clear();
    m_categoryCodes.clear();
    try {
        collInventoryCategories categories;
        categories.GetInventoryCategoryList();
        for (const auto& c : categories) {
            // Entry n of cboCategory belongs to element n of m_categoryCodes, so the two are
            // cleared and filled together. The code is shown with at least two digits: code 7 with
            // the description "Rooms" reads "07 - Rooms".
            m_categoryCodes.push_back(c->Code());
            cboCategory->addItem(u"%1 - %2"_s.arg(static_cast<int>(c->Code()), 2, 10, QChar(u'0')).arg(c->Description()));
        }
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    m_loading = false;
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
    // The category box is ready at this point, which matters because the load set off by the next
    // line reads the option and the category through listChoice.
    showListControls();
    cboSortBy->setCurrentIndex(0);

    // Without settings, or with multi-store switched off in them, the first store is used and the
    // box is locked. This comes after the choice above and overrides it.
    if (!(settings && settings->MultiStore())) {
        if (cboMultiStore->count() > 0)
            cboMultiStore->setCurrentIndex(0);
        cboMultiStore->setEnabled(false);
    }
    // A full bar stands for no run in progress.
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());

    const QString word = evo ? u"Evolution"_s : u"Pastel"_s;
    setWindowTitle(u"Update Charges/Items to "_s + word);
    lblUpdate->setText(u"Update Charges/Items to "_s + word);
    // The constructor's texts are worded for Pastel, so this branch replaces those that differ for
    // Evolution.
    if (evo) {
        lblMessage->setText(u"Please select the Charges to be imported into the Evolution database."_s);
        frameMultiStoreSelect->setTitle(u"Warehouse Selection"_s);
        radAllMultiStores->setText(u"Create new Inventory Item and Warehouse"_s);
        radOnlyMultiStore->setText(u"Update Inventory Item and Warehouse or link additional Warehouse"_s);
        lblMultiStore->setText(u"Warehouse:"_s);
        btnCostCodesToPastel->setText(u"Cost Code to Evolution"_s);
    } else {
        lblMultiStore->setText(u"Multi Store:"_s);
    }
}

ChargeListChoice frmChargesToPastel::listChoice(int sortIndex) const
{
    // All Items matches none of the branches below, so for it Option keeps the value a new
    // ChargeListChoice starts with.
    ChargeListChoice choice;
    choice.SortIndex = sortIndex;
    if (radNotLinkedList->isChecked())
        choice.Option = ChargeListOption::NotLinked;
    else if (radPOSItems->isChecked())
        choice.Option = ChargeListOption::POSItems;
    else if (radInvCategory->isChecked()) {
        choice.Option = ChargeListOption::InventoryCategory;
        const int entry = cboCategory->currentIndex();
        // With no category in the box the index is -1, and Category keeps its starting value
        // instead of reading outside the vector.
        if (entry >= 0 && entry < static_cast<int>(m_categoryCodes.size()))
            choice.Category = m_categoryCodes[static_cast<std::size_t>(entry)];
    }
    return choice;
}

// Reads the new rows before it touches the list, so after a failed read the old rows and their
// ticks stay on screen. After a successful read every row starts unticked, which means that
// changing the sort order or the option drops the ticks made so far.
void frmChargesToPastel::LoadChargeList(int sortIndex)
{
    std::vector<ChargeListRow> rows;
    try {
        // The qb:: is needed: inside the class the plain name finds this method, which hides the
        // free function that reads the rows.
        rows = qb::LoadChargeList(listChoice(sortIndex));
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    QTreeWidgetItem* current = lvRates->currentItem();
    // Remembers a position, not a charge; after a change of order the same position may hold
    // another charge. It has to be taken before clear(), which deletes the items.
    const int previous = current ? lvRates->indexOfTopLevelItem(current) : -1;
    lvRates->clear();
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    for (const ChargeListRow& row : rows) {
        auto* item = new QTreeWidgetItem(lvRates, {row.Code, row.Description, row.Amount, row.InvCode});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The mark changes only colour and tooltip; the row keeps its tick box.
        if (row.Blocked)
            for (int c = 0; c < 4; ++c) {
                item->setForeground(c, grey);
                item->setToolTip(c, u"Blocked"_s);
            }
    }
    const int kept = KeptChargeRow(previous, lvRates->topLevelItemCount());
    // A negative result means that no row is to be selected, and the list is then left without a
    // current row chosen here.
    if (kept >= 0) {
        lvRates->setCurrentItem(lvRates->topLevelItem(kept));
        lvRates->scrollToItem(lvRates->topLevelItem(kept));
    }
}

void frmChargesToPastel::showListControls()
{
    lblCategoryH->setVisible(radInvCategory->isChecked());
    cboCategory->setVisible(radInvCategory->isChecked());
    btnGenerateList->setVisible(radNotLinkedList->isChecked());
}

// The visible controls always follow the option, while the load waits for m_loading. Both
// Form_Load and btnGenerateList_Click rely on that flag to choose the moment of the load
// themselves.
void frmChargesToPastel::listOptionChosen()
{
    showListControls();
    if (!m_loading)
        LoadChargeList(cboSortBy->currentIndex());
}

void frmChargesToPastel::tickAll(bool ticked)
{
    // Works on the rows in the list now; the next load starts with all of them unticked again.
    for (int i = 0; i < lvRates->topLevelItemCount(); ++i)
        lvRates->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void frmChargesToPastel::txtSearchFor_Change()
{
    // Searches the column the list is sorted by: with Description chosen the index is 1 and the
    // texts come from column 1. Without a sort entry the code column is used.
    const int column = cboSortBy->currentIndex() < 0 ? 0 : cboSortBy->currentIndex();
    QStringList texts;
    for (int i = 0; i < lvRates->topLevelItemCount(); ++i)
        texts << lvRates->topLevelItem(i)->text(column);
    // The texts are gathered in row order, so the result is also the row number in the list. A
    // negative result means no match, and the selection stays where it was.
    const int row = SearchChargeRow(texts, txtSearchFor->text());
    if (row >= 0) {
        lvRates->setCurrentItem(lvRates->topLevelItem(row));
        lvRates->scrollToItem(lvRates->topLevelItem(row));
    }
}

// Returns every row in list order, ticked or not, with the tick as its first value, so the run has
// to pass over the unticked ones. The amount in column 2 is left out: a ticked row with code R1,
// description Room and Inv Code A5 becomes true, R1, Room, A5.
std::vector<ChargeRunRow> frmChargesToPastel::RunRows() const
{
    std::vector<ChargeRunRow> rows;
    for (int i = 0; i < lvRates->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvRates->topLevelItem(i);
        rows.push_back({item->checkState(0) == Qt::Checked, item->text(0), item->text(1), item->text(3)});
    }
    return rows;
}

void frmChargesToPastel::StepProgress(std::int32_t count) { StepProgressBar(*prgSupervisorGeneral, count); }

void frmChargesToPastel::btnImportInventory_Click()
{
    // Both boxes can stand at -1, as Form_Load may leave them without a choice. The checks come
    // before the question and the lock, so a refusal changes nothing.
    if (cboMultiStore->currentIndex() < 0) {
        tell(u"Multi Store not selected."_s, ui::vbInformation);
        return;
    }
    if (cboInvGroup->currentIndex() < 0) {
        tell(u"Inventory Group not selected."_s, ui::vbInformation);
        return;
    }
    if (ui::prompts().msgBox(u"Would you like to proceed?"_s, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    {
        // The inner block ends the lock before the closing message, so the normal cursor and the
        // buttons are back when it appears. The last argument is false, so the close box stays
        // greyed afterwards.
        RunLock lock(this, {btnImportInventory, btnCancel, btnGenerateList, btnCostCodesToPastel}, false);
        // Taken once before the run starts. StepProgress lets events through, and these boxes are
        // not locked, so a change made meanwhile does not reach the run.
        const InventoryRunInputs inputs{cboMultiStore->currentText(), cboInvGroup->currentText(),
                                        radPhysicalItem->isChecked(), chkCostPrice->isChecked()};
        const auto step = [this](std::int32_t n) { StepProgress(n); };
        try {
            // In spite of its name this button does not stand for all stores: its caption offers
            // creating a new item together with a store, and the other one offers updating or
            // linking.
            if (radAllMultiStores->isChecked())
                CreateInventoryItems(RunRows(), inputs, m_failures, step);
            else
                UpdateInventoryItems(RunRows(), inputs, m_failures, step,
                                     [](const QString& text) { tell(text, ui::vbOKOnly, QString()); });
        } catch (const std::exception& e) {
            ReportRunFailure(e);
        }
    }
    tell(u"Update Completed"_s, ui::vbInformation);
}

void frmChargesToPastel::btnGenerateList_Click()
{
    // Only a store is needed here; the inventory group plays no part in checking links. The text
    // is empty when no entry is chosen.
    if (cboMultiStore->currentText().isEmpty()) {
        tell(EvolutionInterface() ? u"Please select a Warehouse"_s : u"Please select a Multi-Store"_s,
             ui::vbExclamation, u"Roomstack"_s);
        return;
    }
    {
        // Unlike the import, this run gives the close box back at the end. A failure is shown
        // while the lock still holds, and the list is switched and loaded afterwards in either
        // case.
        RunLock lock(this, {btnImportInventory, btnCancel, btnGenerateList, btnCostCodesToPastel}, true);
        try {
            CheckChargeLinks(cboMultiStore->currentText(), [this](std::int32_t n) { StepProgress(n); },
                             [](const QString& text) { tell(text, ui::vbOKOnly, QString()); });
        } catch (const std::exception& e) {
            ReportRunFailure(e);
        }
    }
    // Keeps setChecked from loading the list through listOptionChosen, as the explicit load below
    // would then be a second one. That load cannot be left to the signal, because a button already
    // checked sends none.
    m_loading = true;
    radNotLinkedList->setChecked(true);
    m_loading = false;
    showListControls();
    LoadChargeList(cboSortBy->currentIndex());
}

void frmChargesToPastel::btnCostCodesToPastel_Click()
{
    if (ui::prompts().msgBox(u"Would you like to proceed with the process of Updating \r\nCost Codes ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // Created only after a Yes and held until the method returns, so the message of a failure
    // appears before the buttons come back.
    RunLock lock(this, {btnImportInventory, btnCancel, btnGenerateList, btnCostCodesToPastel}, true);
    try {
        // m_failures is a member that the import runs receive too, so it outlasts a single click.
        TransferCostCodes(m_failures, [this](std::int32_t n) { StepProgress(n); });
    } catch (const std::exception& e) {
        ReportRunFailure(e);
    }
}

} // namespace qb
