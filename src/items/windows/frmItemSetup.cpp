#include "items/windows/frmItemSetup.h"
#include "items/windows/frmSetupRates.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmMDIMain.h"
#include "items/ItemListRules.h"
#include "items/clsItem.h"
#include "items/windows/frmAddItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
constexpr std::int32_t GreyText = static_cast<std::int32_t>(0x80000011);

QString itemWord() { return Captions() ? Captions()->ItemCaption() : QString(); }

QString fixed(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

TextBox* detail(QWidget* parent, const char* name, bool amount = false)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLocked(true);
    if (amount)
        box->setAlignment(Qt::AlignRight);
    return box;
}

QPushButton* command(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

frmItemSetup::frmItemSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmItemSetup"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Item Setup"_s);
    lvItems = new ListView(this);
    lvItems->setObjectName(u"lvItems"_s);
    txtSearch = new TextBox(this);
    txtSearch->setObjectName(u"txtSearch"_s);
    cboSortOrder = new QComboBox(this);
    cboSortOrder->setObjectName(u"cboSortOrder"_s);
    txtCode = detail(this, "txtCode");
    txtDescription = detail(this, "txtDescription");
    txtCategory = detail(this, "txtCategory");
    txtSerialNumber = detail(this, "txtSerialNumber");
    lblSerialNumber = new QLabel(u"Plant Number"_s, this);
    lblSerialNumber->setObjectName(u"lblSerialNumber"_s);
    txtBranch = detail(this, "txtBranch");
    shapeBranch = new QFrame(this);
    shapeBranch->setObjectName(u"shapeBranch"_s);
    shapeBranch->setFixedSize(24, 16);
    shapeBranch->setAutoFillBackground(true);
    txtPrice1 = detail(this, "txtPrice1", true);
    txtExcl = detail(this, "txtExcl", true);
    txtTax = detail(this, "txtTax", true);
    txtCostPrice = detail(this, "txtCostPrice", true);
    txtSupplierCode = detail(this, "txtSupplierCode");
    txtSupplierDescription = detail(this, "txtSupplierDescription");
    txtDateOfPurchase = detail(this, "txtDateOfPurchase");
    txtReplacementValue = detail(this, "txtReplacementValue", true);
    btnAddNew = command(this, "btnAddNew", u"Add New"_s);
    btnEdit = command(this, "btnEdit", u"Edit"_s);
    btnDelete = command(this, "btnDelete", u"Delete"_s);
    btnCreateCopies = command(this, "btnCreateCopies", u"Auto Create"_s);
    btnClose = command(this, "btnClose", u"Close"_s);
    for (QPushButton* b : {btnEdit, btnDelete, btnCreateCopies})
        b->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Search For"_s, this), 0, 0);
    grid->addWidget(txtSearch, 0, 1);
    grid->addWidget(new QLabel(u"Search By"_s, this), 0, 2);
    grid->addWidget(cboSortOrder, 0, 3);
    grid->addWidget(lvItems, 1, 0, 1, 4);
    const QString category = Captions() ? Captions()->CategoryCaption() : u"Item Tariff"_s;
    const QString supplier = Captions() ? Captions()->SupplierCaption() : QString();
    int row = 2;
    for (const auto& [caption, box] :
         {std::pair{u"Code"_s, txtCode}, std::pair{u"Description"_s, txtDescription}, std::pair{category, txtCategory},
          std::pair{QString(), txtSerialNumber}, std::pair{u"Branch"_s, txtBranch},
          std::pair{u"Rental per day (Incl)"_s, txtPrice1}, std::pair{u"Rental per day (Excl)"_s, txtExcl},
          std::pair{u"Tax"_s, txtTax}, std::pair{u"Cost Price"_s, txtCostPrice},
          std::pair{supplier + u" Code"_s, txtSupplierCode}, std::pair{u"Description"_s, txtSupplierDescription},
          std::pair{u"Date Of Purchase"_s, txtDateOfPurchase}, std::pair{u"Replacement Value"_s, txtReplacementValue}}) {
        grid->addWidget(box == txtSerialNumber ? lblSerialNumber : new QLabel(caption, this), 2 + (row - 2) / 2,
                        (row - 2) % 2 * 2);
        grid->addWidget(box, 2 + (row - 2) / 2, (row - 2) % 2 * 2 + 1);
        ++row;
    }
    grid->addWidget(shapeBranch, 10, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAddNew, btnEdit, btnDelete, btnCreateCopies})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 11, 0, 1, 4);

    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnCreateCopies, &QPushButton::clicked, this, [this] { btnCreateCopies_Click(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    connect(txtPrice1, &QLineEdit::textChanged, this, [this] { showPrices(); });
    connect(txtCode, &QLineEdit::textChanged, this, [this] {
        const bool shown = !txtCode->text().isEmpty();
        for (QPushButton* b : {btnEdit, btnDelete, btnCreateCopies})
            b->setEnabled(shown);
    });
    connect(cboSortOrder, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        lvItems->setSortKey(index);
        lvItems->SortNow();
        m_sortColumn = index;
    });
    connect(lvItems, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvItems_ItemClick(lvItems->indexOfTopLevelItem(item) + 1); });
    connect(lvItems, &QTreeWidget::itemDoubleClicked, this, [this] { btnEdit_Click(); });

    m_itemWindow = new frmAddItem(this);
    SetFirstSize(*this);
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        const QString value = ini.ReadValue(u"Item"_s, u"SearchIndex"_s).trimmed();
        bool numeric = false;
        const int index = value.toInt(&numeric);
        m_sortColumn = value.isEmpty() || !numeric || index < -1 || index > 3 ? 0 : index;
    }
    RefreshItemList();
    m_refreshItems = false;
}

frmItemSetup::~frmItemSetup()
{
    try {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"Item"_s, u"SearchIndex"_s, QString::number(m_sortColumn));
    } catch (...) {
        // The sort column is a convenience; an unwritable settings file loses only it.
    }
}

bool frmItemSetup::suitHire() const { return Parameters() && Parameters()->ThisDatabaseManages() == 4; }

void frmItemSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus();
    if (suitHire())
        lblSerialNumber->setText(u"Suit Color"_s);
}

void frmItemSetup::LoadItemRecords()
{
    m_entries.clear();
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    // A user at "All Branches" works with every branch's items, as the chart shows them; no item
    // carries that branch itself, so filtering by it would list none.
    const QString ofBranch =
        branch == AllBranchesId ? QString() : u"Item.Branch = "_s + QString::number(branch) + u" AND "_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, CostPrice, TaxCode, "_s +
            u"Registration, DateOfPurchase, SupplierCode, SupplierDesc, ReplacementValue, "_s +
            u"Disposed, Branch, LinkCode, IsLinkCode, PlantNumber, Branch.City, Branch.Country FROM Item LEFT JOIN "
            u"Branch ON "_s +
            u"Item.Branch = Branch.Colour WHERE "_s + ofBranch +
            u"Item.Code NOT LIKE 'ZGR%' ORDER BY Item.Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    auto nz = [&rs](const char* name, const char* type) {
        return NzTyped(rs->value(QString::fromLatin1(name)), QString::fromLatin1(type));
    };
    for (; !rs->eof(); rs->moveNext()) {
        if (nz("IsLinkCode", "BOOLEAN").toBool())
            continue;
        ItemListEntry e;
        e.Code = rs->value(u"Code"_s).toString();
        e.Description = fixed(NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString(), 40);
        e.Category = fixed(nz("Category", "STRING").toString(), 6);
        e.Price1 = nz("Price1", "CURRENCY").toCurrency();
        e.CostPrice = nz("CostPrice", "CURRENCY").toCurrency();
        e.PlantNumber = nz("PlantNumber", "STRING").toString();
        e.TaxCode = nz("TaxCode", "INTEGER").toInt16();
        e.Registration = fixed(nz("Registration", "STRING").toString(), 15);
        const Variant purchase = rs->value(u"DateOfPurchase"_s);
        e.DateOfPurchase = purchase.isNull() ? clock::now() : purchase.toDate();
        e.SupplierCode = fixed(nz("SupplierCode", "STRING").toString(), 20);
        e.SupplierDesc = fixed(nz("SupplierDesc", "STRING").toString(), 50);
        e.ReplacementValue = nz("ReplacementValue", "CURRENCY").toCurrency();
        e.Disposed = nz("Disposed", "BOOLEAN").toBool();
        e.Branch = nz("Branch", "LONG").toInt32();
        e.City = nz("City", "STRING").toString();
        e.Country = nz("Country", "STRING").toString();
        if (e.City.isEmpty()) {
            const QColor back = palette().color(QPalette::Window);
            e.Branch = back.red() | (back.green() << 8) | (back.blue() << 16);
            e.City = u"No Branch Selected"_s;
        }
        m_entries.push_back(std::move(e));
    }
    rs->close();
}

void frmItemSetup::RefreshItemList()
{
    lvItems->setSorted(true);
    while (lvItems->ColumnHeaderCount() > 0)
        lvItems->RemoveColumnHeader(1);
    // Worked out before the window is laid out: from a width that shows the columns whole.
    const float width = lvItems->ShareWidth(9000);
    const QString plant = suitHire() ? u"Suit Color"_s : u"Plant Number"_s;
    lvItems->AddColumnHeader(u"Code"_s, width * 0.15f);
    lvItems->AddColumnHeader(u"Description"_s, width * 0.45f);
    lvItems->AddColumnHeader(u"Charge"_s, width * 0.15f, ListView::ColumnRight);
    lvItems->AddColumnHeader(plant, width * 0.18f, ListView::ColumnRight);
    {
        const QSignalBlocker block(cboSortOrder);
        cboSortOrder->clear();
        cboSortOrder->addItems({u"Code"_s, u"Description"_s, u"Charge"_s, plant});
        cboSortOrder->setCurrentIndex(-1);
    }
    cboSortOrder->setCurrentIndex(m_sortColumn == -1 ? 3 : m_sortColumn);
    lvItems->ClearListItems();
    LoadItemRecords();
    ListItem* remembered = nullptr;
    const auto& shownItem = m_itemWindow->Item();
    for (const ItemListEntry& e : m_entries) {
        ListItem* row = lvItems->AddListItem(e.Code);
        row->setSubItems(1, e.Description);
        row->setSubItems(2, e.Price1.toFixed(2));
        row->setSubItems(3, e.PlantNumber);
        if (e.Disposed) {
            row->setForeColor(GreyText);
            for (int k = 1; k <= 3; ++k) {
                row->setSubItemForeColor(k, GreyText);
                row->setSubItemToolTipText(k, u"Disposed"_s);
            }
            row->setToolTipText(u"Disposed"_s);
        }
        if (shownItem && e.Code == shownItem->Code())
            remembered = row;
    }
    if (remembered) {
        lvItems->setSelectedItem(remembered);
        remembered->EnsureVisible();
    }
    if (lvItems->ListItemCount() == 0)
        btnEdit->setEnabled(false);
    else if (remembered)
        lvItems_ItemClick(lvItems->indexOfTopLevelItem(remembered) + 1);
}

int frmItemSetup::FindItemIndex(const QString& code) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Code == code)
            return static_cast<int>(i);
    return -1;
}

void frmItemSetup::lvItems_ItemClick(int position)
{
    ListItem* row = lvItems->ListItems(position);
    if (!row)
        return;
    m_current = FindItemIndex(row->Text());
    btnEdit->setEnabled(true);
    btnCreateCopies->setEnabled(true);
    btnDelete->setEnabled(lvItems->ListItemCount() >= 2);
    if (m_current < 0)
        return;
    const ItemListEntry& e = m_entries[static_cast<std::size_t>(m_current)];
    txtCode->setText(e.Code);
    txtDescription->setText(e.Description);
    txtCategory->setText(e.Category);
    m_taxCode = e.TaxCode;
    txtPrice1->setText(e.Price1.toFixed(2));
    showPrices();
    txtCostPrice->setText(e.CostPrice.toFixed(2));
    txtReplacementValue->setText(e.ReplacementValue.toFixed(2));
    txtSerialNumber->setText(e.PlantNumber);
    txtDateOfPurchase->setText(e.DateOfPurchase.date().toString(regional().shortDateFormat));
    txtSupplierCode->setText(e.SupplierCode);
    txtSupplierDescription->setText(e.SupplierDesc);
    QPalette palette = shapeBranch->palette();
    palette.setColor(QPalette::Window, QColor(e.Branch & 0xFF, (e.Branch >> 8) & 0xFF, (e.Branch >> 16) & 0xFF));
    shapeBranch->setPalette(palette);
    txtBranch->setText(e.Country.isEmpty() ? e.City : e.City + u",  "_s + e.Country);
    // The texts are padded to their widths: shown from their start, not scrolled to the padding.
    for (TextBox* box : {txtCode, txtDescription, txtCategory, txtSerialNumber, txtSupplierCode, txtSupplierDescription,
                         txtBranch})
        box->setCursorPosition(0);
}

void frmItemSetup::showPrices()
{
    const Variant price(txtPrice1->text());
    if (!price.isNumeric() || !Parameters() || !Parameters()->TaxAllow())
        return;
    const Currency amount = price.toCurrency();
    const Currency excl = Variant(RemoveTax(amount, m_taxCode)).toCurrency();
    txtExcl->setText(excl.toFixed(2));
    txtTax->setText((amount - *Currency::parse(txtExcl->text())).toFixed(2));
}

void frmItemSetup::txtSearch_Change()
{
    if (txtSearch->text().trimmed().isEmpty())
        return;
    const int column = std::max(0, cboSortOrder->currentIndex());
    QStringList cells;
    for (int i = 1; i <= lvItems->ListItemCount(); ++i) {
        ListItem* row = lvItems->ListItems(i);
        cells << (column == 0 ? row->Text() : row->SubItems(column));
    }
    const int best = frmSelectListView::FindBestRow(cells, txtSearch->text(), false);
    if (best < 0)
        return;
    if (lvItems->MultiSelect())
        lvItems->clearSelection();
    ListItem* row = lvItems->ListItems(best + 1);
    lvItems->setSelectedItem(row);
    row->EnsureVisible();
}

void frmItemSetup::btnAddNew_Click()
{
    const auto& p = Parameters();
    if (p && p->SyncSlave()) {
        ui::prompts().msgBox(u"Central Database Sync: Adding Items Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    if (TPInterfaceType() != 0 && !(CurrentUser() && CurrentUser()->UsePastel() && PervasiveEngineAvailable())) {
        const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
        if (p && branch != p->BranchID()) {
            ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                                 ui::vbExclamation, Title);
            return;
        }
        ui::prompts().msgBox(u"User not linked to Pervasive database."_s, ui::vbExclamation, Title);
    }
    m_itemWindow->setItem(std::make_shared<clsItem>());
    showModal(*m_itemWindow);
    if (m_itemWindow->Item()) {
        RefreshItemList();
        m_refreshItems = true;
    }
    btnClose->setEnabled(true);
}

void frmItemSetup::btnEdit_Click()
{
    auto item = std::make_shared<clsItem>();
    item->LoadFromId(txtCode->text());
    m_itemWindow->setItem(item);
    showModal(*m_itemWindow);
    if (m_itemWindow->Item()) {
        RefreshItemList();
        m_refreshItems = true;
    }
}

void frmItemSetup::btnDelete_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Deleting Items Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    const QString code = txtCode->text();
    const QString word = itemWord();
    const QString inUse = u"This "_s + word.toLower() + u" cannot be deleted "_s + u"becuase it is used in a contract."_s;
    const QString last = u"This "_s + word.toLower() + u" cannot be deleted "_s + u"becuase it is the last listed "_s +
                         word.toLower() + u"."_s;
    if (ItemInUse(code)) {
        ui::prompts().msgBox(inUse, ui::vbExclamation, u"Cannot Delete "_s + word);
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to delete this entry ?"_s, ui::vbYesNo, u"Confirm Deletion"_s) ==
        ui::vbNo)
        return;
    if (IsLastItem()) {
        ui::prompts().msgBox(last, ui::vbExclamation, u"Cannot Delete "_s + word);
        return;
    }
    const int index = FindItemIndex(code);
    if (index < 0) {
        ui::prompts().msgBox(u"Not Able to Delete, Please Try Again."_s, ui::vbInformation, Title);
        RefreshItemList();
        return;
    }
    // Checked again with the deletion: another workstation may have used the item meanwhile.
    switch (DeleteListedItem(code)) {
    case ItemDeletion::InUse:
        ui::prompts().msgBox(inUse, ui::vbExclamation, u"Cannot Delete "_s + word);
        return;
    case ItemDeletion::LastItem:
        ui::prompts().msgBox(last, ui::vbExclamation, u"Cannot Delete "_s + word);
        return;
    case ItemDeletion::Deleted:
        break;
    }
    m_entries.erase(m_entries.begin() + index);
    m_current = -1;
    for (int i = 1; i <= lvItems->ListItemCount(); ++i)
        if (lvItems->ListItems(i)->Text() == code) {
            delete lvItems->ListItems(i);
            break;
        }
    btnDelete->setEnabled(false);
    m_refreshItems = true;
}

void frmItemSetup::btnCreateCopies_Click()
{
    const auto& p = Parameters();
    if (p && p->SyncSlave()) {
        ui::prompts().msgBox(u"Central Database Sync: Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    const QString code = txtCode->text();
    const QString word = itemWord();
    if (!CanNumberCopies(code)) {
        ui::prompts().msgBox(word + u" code must be at least one alphabetic "_s +
                                 u"character followed by three numeric characters. "_s + u"\r\n"_s +
                                 u"For example : A004, BD453 or ACA932"_s,
                             ui::vbInformation, Title);
        return;
    }
    const QString plural = Captions() ? Captions()->ItemCaptionPlural() : QString();
    const Variant reply(ui::prompts().inputBox(u"Please enter the number of "_s + plural.toLower() +
                                                   u" you wish to auto create "_s + u"(Min 1  -  Max 999)"_s,
                                               u"Enter Number Of Copies"_s));
    // Beyond 32767 the count is refused as not valid.
    if (!reply.isNumeric() || std::abs(reply.toDouble()) > 32767) {
        ui::prompts().msgBox(u"Not a valid value"_s, ui::vbExclamation, u"Invalid input"_s);
        return;
    }
    const ItemCopies made = CreateItemCopies(code, static_cast<int>(std::nearbyint(reply.toDouble())));
    if (made.Halted)
        ui::prompts().msgBox(u"Auto creation halted. The range was ended in at "_s + made.HaltedAt + u". "_s +
                                 u"Only "_s + QString::number(made.Created) + u" "_s + plural + u" "_s + u"were added"_s,
                             ui::vbOKOnly, Title);
    if (p && p->SyncMaster()) {
        FlagSyncChange(4);
        FlagSyncChange(1);
    }
    RefreshItemList();
    m_refreshItems = true;
}

void frmItemSetup::btnClose_Click()
{
    if (lvItems->ListItemCount() == 0) {
        const QString word = itemWord();
        ui::prompts().msgBox(u"You must add at least one "_s + word.toLower() + u" before "_s +
                                 u"you can continue working in Quellbay"_s,
                             ui::vbInformation, u"Add "_s + word);
    }
    hide();
    QDialog::reject();
}

void frmItemSetup::reject() { btnClose_Click(); }

void InstallItemWindows()
{
    ItemSetupOpener() = [] {
        frmItemSetup window(MainWindow());
        showModal(window);
    };
    mainWindowTargets().itemSetup = [] {
        frmItemSetup window(MainWindow());
        showModal(window);
        return window.RefreshItems();
    };
    mainWindowTargets().selectCharge = [] {
        frmSetupRates window(MainWindow());
        window.SelectOnDoubleClick = true;
        window.AdjustForExternalUse();
        showModal(window);
        return window.SelectedCharge();
    };
}

} // namespace qb
