/*
 * Edits one category record in a cycle of begin, then save or cancel. The constructor builds the
 * controls, begins the edit of an existing record, and fills the combo and the grid from two
 * collections. Both are later looked up by position, so their entries must keep the order of the
 * collections. Add and Edit pass a sub-category record to a nested modal window and read the same
 * record afterwards to see what to show. Accept copies the boxes into the record, saves it and may
 * then rewrite the items and their rates.
 */
#include "items/windows/frmAddItemCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/Validation.h"
#include "items/clsItem.h"
#include "items/clsItemCategory.h"
#include "items/clsItemSubCategory.h"
#include "items/windows/CategoryGrids.h"
#include "items/windows/frmAddItemSubCategory.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

} // namespace

// The parameter is moved into the member first, so the body has to use ItemCategory; category is
// empty by then. The record must not be null, as IsNew is asked of it without a test.
frmAddItemCategory::frmAddItemCategory(std::shared_ptr<clsItemCategory> category, QWidget* parent)
    : QDialog(parent), ItemCategory(std::move(category))
{
    setObjectName(u"frmAddItemCategory"_s);
    setWindowIcon(MainWindowIcon());
    txtCode = new TextBox(this);
    txtCode->setObjectName(u"txtCode"_s);
    txtCode->setMaxLength(6);
    lblCode = new QLabel(u"Code"_s, this);
    lblCode->setObjectName(u"lblCode"_s);
    txtDescription = new TextBox(this);
    txtDescription->setObjectName(u"txtDescription"_s);
    txtDescription->setMaxLength(30);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(u"cboCategory"_s);
    chkCategoryToItem = new QCheckBox(u"Update Inventory Category To Item"_s, this);
    chkCategoryToItem->setObjectName(u"chkCategoryToItem"_s);
    chkCategoryToItem->setChecked(true);
    lblItemSubCategory = new QLabel(u"ITEM SUB-CATEGORY"_s, this);
    lblItemSubCategory->setObjectName(u"lblItemSubCategory"_s);
    cfgItemSubCategory = new ctlFlexGrid(this);
    cfgItemSubCategory->setObjectName(u"cfgItemSubCategory"_s);
    btnAdd = new QPushButton(u"Add"_s, this);
    btnAdd->setObjectName(u"btnAdd"_s);
    btnEdit = new QPushButton(u"Edit"_s, this);
    btnEdit->setObjectName(u"btnEdit"_s);
    btnDelete = new QPushButton(u"Delete"_s, this);
    btnDelete->setObjectName(u"btnDelete"_s);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblCode, 0, 0);
    grid->addWidget(txtCode, 0, 1);
    grid->addWidget(new QLabel(u"Description"_s, this), 1, 0);
    grid->addWidget(txtDescription, 1, 1);
    grid->addWidget(new QLabel(u"Inventory Category"_s, this), 2, 0);
    grid->addWidget(cboCategory, 2, 1);
    grid->addWidget(chkCategoryToItem, 3, 1);
    grid->addWidget(lblItemSubCategory, 4, 0, 1, 2);
    grid->addWidget(cfgItemSubCategory, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 6, 0, 1, 2);

    txtCode->onGotFocus = [this] { SelectAllText(*txtCode); };
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    txtCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    txtDescription->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // A new category shows neither its code nor the grid with Add and Edit, so sub-categories can
    // be entered only once the category itself has been saved and is opened again.
    const bool edit = !ItemCategory->IsNew();
    setWindowTitle(edit ? u"Edit Item Category"_s : u"Add Item Category"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{txtCode, lblCode, cfgItemSubCategory, lblItemSubCategory, btnAdd,
                                                      btnEdit})
        w->setVisible(edit);
    btnDelete->hide();
    // Only an existing record begins an edit. btnCancel_Click makes the same IsNew test before it
    // calls the edit off, so the two conditions must stay alike.
    if (edit)
        ItemCategory->BeginEdit();
    // With an interface type other than 0, the combo is usable only for a user with UsePastel set,
    // while the Pervasive engine is available and Xero is not the interface. CurrentUser is tested
    // first because it may be null. With type 0 the combo stays enabled.
    if (TPInterfaceType() != 0) {
        const bool usable = CurrentUser() && CurrentUser()->UsePastel() && PervasiveEngineAvailable() && !XeroInterface();
        cboCategory->setEnabled(usable);
    }
    // The entries follow the collection's order, so combo index 0 stands for element 1;
    // btnAccept_Click depends on that. A category with code 3 is listed as "03 - " and its
    // description.
    InventoryCategories.GetInventoryCategoryList();
    for (const auto& c : InventoryCategories)
        cboCategory->addItem(QString::number(c->Code()).rightJustified(2, u'0') + u" - "_s + c->Description());
    txtCode->setEnabled(false);

    SetupCategoryGrid(*cfgItemSubCategory,
                      {{u"Code"_s, 600}, {u"Description"_s, 3400}, {u"Category Description"_s, 2500}});

    txtCode->setText(QString::number(ItemCategory->ItemCategoryCode()));
    txtDescription->setText(ItemCategory->Description());
    // The position counts from 1 and the combo from 0, so position 3 selects index 2. A position
    // below 1 selects the first entry.
    const std::int16_t position = InventoryCategories.GetItemIndex(ItemCategory->InventoryCategoryCode());
    cboCategory->setCurrentIndex(position < 1 ? 0 : position - 1);
    // Rows are added in collection order below the heading row, so grid row n shows element n.
    // btnEdit_Click uses the row number directly as the collection position.
    SubCategories.GetItemSubCategoryOneItemCategory(ItemCategory->ItemCategoryCode());
    for (const auto& sub : SubCategories)
        AddSubCategoryRow(*sub);
    SetFirstSize(*this);
}

// Appends an empty row and fills it through RefreshSubCategoryRow, so new and edited rows are
// written in one place. With four rows after the append, heading included, the new one has index
// 3. It is left as the current row.
void frmAddItemCategory::AddSubCategoryRow(const clsItemSubCategory& sub)
{
    cfgItemSubCategory->AddItem(QString());
    const std::int32_t row = cfgItemSubCategory->Rows() - 1;
    RefreshSubCategoryRow(row, sub);
    cfgItemSubCategory->setRow(row);
    cfgItemSubCategory->setCol(1);
}

// The third column is looked up from the sub-category's own category code, not from the boxes of
// this window.
void frmAddItemCategory::RefreshSubCategoryRow(std::int32_t row, const clsItemSubCategory& sub)
{
    cfgItemSubCategory->setTextMatrix(row, 0, QString::number(sub.ItemSubCategoryCode()));
    cfgItemSubCategory->setTextMatrix(row, 1, sub.Description());
    cfgItemSubCategory->setTextMatrix(row, 2, GetItemCategoryDescription(sub.ItemCategoryCode()));
}

// The nested window works on the shared record itself, so the callers learn the outcome from sub
// once the modal call has returned.
void frmAddItemCategory::OpenSubCategoryWindow(const std::shared_ptr<clsItemSubCategory>& sub)
{
    frmAddItemSubCategory window(this);
    // Both codes must be set before setItemSubCategory, which fills the window at once and falls
    // back on ItemCategoryCode for a record that has no category yet.
    window.ItemCategoryCode = Variant(txtCode->text()).toInt32();
    // This is the record's inventory category; a new choice in the combo reaches the record only
    // in btnAccept_Click.
    window.InventoryCategoryCode = ItemCategory->InventoryCategoryCode();
    window.setItemSubCategory(sub);
    showModal(window);
}

void frmAddItemCategory::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Add Item Sub-Category Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    // The new record joins the collection before its window opens. If it is still new afterwards
    // it was not saved, and the last element, which is this one, is removed so that grid rows and
    // collection positions keep matching.
    const auto sub = SubCategories.AddNew();
    OpenSubCategoryWindow(sub);
    if (sub->IsNew()) {
        SubCategories.Remove(SubCategories.Count());
        return;
    }
    AddSubCategoryRow(*sub);
    cfgItemSubCategory->setTopRow(cfgItemSubCategory->Rows() - 1);
}

void frmAddItemCategory::btnEdit_Click()
{
    // The warning does not stop the edit: the window still opens for viewing, and its own Accept
    // refuses while the sync slave is on.
    if (SyncSlaveOn())
        ui::prompts().msgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed. Accept Will Not Be Allowed"_s,
                             ui::vbExclamation, Title);
    // Row 0 is the heading, and the upper bound keeps the position inside the collection.
    const std::int32_t row = cfgItemSubCategory->SelectedRow();
    if (row < 1 || row > SubCategories.Count())
        return;
    const auto sub = SubCategories.Item(row);
    OpenSubCategoryWindow(sub);
    // Redrawn after a cancel as well, from whatever the record holds at that point.
    RefreshSubCategoryRow(row, *sub);
}

void frmAddItemCategory::btnAccept_Click()
{
    // Both refusals come before the first write to the record, so a refused Accept leaves it
    // unchanged and the window open.
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed."_s, ui::vbExclamation, Title);
        return;
    }
    if (txtDescription->text().isEmpty()) {
        ui::prompts().msgBox(u"Description is a required field."_s, ui::vbExclamation, Title);
        txtDescription->setFocus();
        return;
    }
    ItemCategory->setItemCategoryCode(Variant(txtCode->text()).toInt32());
    ItemCategory->setDescription(txtDescription->text());
    ItemCategory->setChangeTimeStamp(clock::now());
    // An empty combo has index -1, which leaves the stored inventory category as it is. Otherwise
    // index 0 maps to element 1.
    const int index = cboCategory->currentIndex();
    if (index >= 0 && index < InventoryCategories.Count())
        ItemCategory->setInventoryCategoryCode(InventoryCategories.Item(index + 1)->Code());
    ItemCategory->Save();
    const bool master = Parameters() && Parameters()->SyncMaster();
    if (master)
        FlagSyncChange(2);
    // Runs after the record has taken the new values, because the update reads the category code
    // and the inventory category from the record and not from the controls.
    if (chkCategoryToItem->isChecked())
        UpdateItemsInventoryCategory();
    hide();
    QDialog::accept();
}

// Works in two passes: the item codes are collected and the recordset closed, and only then is
// each item loaded, changed and saved, so no cursor stays open on Item while its rows are written.
void frmAddItemCategory::UpdateItemsInventoryCategory()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::int16_t inventory = ItemCategory->InventoryCategoryCode();
    QStringList codes;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"Select * FROM Item WHERE ItemCategoryCode = "_s +
                                                         QString::number(ItemCategory->ItemCategoryCode()) + u" "_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes << rs->value(u"Code"_s).toString();
    rs->close();
    for (const QString& code : codes) {
        clsItem item;
        item.LoadFromId(code);
        item.setInventoryCategoryCode(inventory);
        item.setChangeTimeStamp(clock::now());
        item.Save(QString());
        // The rate is loaded by the item's own code, so the item and its charge get the same
        // inventory category. Fresh objects in each round keep one item's values out of the next.
        clsRate rate;
        rate.LoadFromId(code);
        rate.setInventoryCategoryCode(inventory);
        rate.setChangeTimeStamp(clock::now());
        rate.Save(QString());
    }
    // Raised once after the loop, not once per item.
    if (Parameters() && Parameters()->SyncMaster()) {
        FlagSyncChange(1);
        FlagSyncChange(4);
    }
    QApplication::restoreOverrideCursor();
}

void frmAddItemCategory::btnCancel_Click()
{
    // A new record began no edit in the constructor, so there is none to call off.
    if (!ItemCategory->IsNew())
        ItemCategory->CancelEdit();
    hide();
    // The base class is named because reject() is overridden to come back here; an unqualified
    // call would recurse without end.
    QDialog::reject();
}

// Qt routes Escape and the title bar's close box through reject, so they call off the edit just as
// the button does.
void frmAddItemCategory::reject() { btnCancel_Click(); }

} // namespace qb
