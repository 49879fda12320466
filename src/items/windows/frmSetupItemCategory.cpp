/*
 * Shows the item categories in a grid and keeps that grid in step with m_categories, the list
 * loaded in the constructor. Adding and editing hand one list entry to a modal frmAddItemCategory
 * and afterwards copy its code and description to the grid. The row number doubles as the list
 * position, with the header on row 0, so an entry and its row have to be added and removed
 * together. Deleting looks for sub-categories, then for linked items, and asks before anything
 * goes. SyncSlaveOn() blocks adding, adding a sub-category and deleting, but gives just a warning
 * for editing.
 */
#include "items/windows/frmSetupItemCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/windows/CategoryGrids.h"
#include "items/windows/frmAddItemCategory.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, Title); }

} // namespace

frmSetupItemCategory::frmSetupItemCategory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupItemCategory"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Item Category Setup"_s);
    cfgItemCategory = new ctlFlexGrid(this);
    cfgItemCategory->setObjectName(u"cfgItemCategory"_s);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnAdd = button("btnAdd", u"Add"_s);
    btnEdit = button("btnEdit", u"Edit"_s);
    btnDelete = button("btnDelete", u"Delete"_s);
    btnAddSub = button("btnAddSub", u"Add Sub-Category"_s);
    btnClose = button("btnClose", u"Close"_s);
    frameSearch = new QGroupBox(u"Search"_s, this);
    frameSearch->setObjectName(u"frameSearch"_s);
    txtFilter = new TextBox(frameSearch);
    txtFilter->setObjectName(u"txtFilter"_s);
    (new QVBoxLayout(frameSearch))->addWidget(txtFilter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameSearch);
    layout->addWidget(cfgItemCategory, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnAddSub})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnAddSub, &QPushButton::clicked, this, [this] { btnAddSub_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    // The columns and header have to stand before rows are added. The list is then walked in its
    // own order, which puts its first entry on row 1.
    SetupCategoryGrid(*cfgItemCategory, {{u"Code"_s, 1000}, {u"Description"_s, 4800}});
    m_categories.GetItemCategory();
    for (const auto& category : m_categories)
        AddRow(*category);
    SetFirstSize(*this);
}

frmSetupItemCategory::~frmSetupItemCategory() = default;

void frmSetupItemCategory::AddRow(const clsItemCategory& category)
{
    // AddItem appends an empty row, so the new one is the last: with the header and two categories
    // in place, Rows() becomes 4 and the category goes to row 3.
    cfgItemCategory->AddItem(QString());
    const std::int32_t row = cfgItemCategory->Rows() - 1;
    WriteRow(row, category);
    cfgItemCategory->setRow(row);
    cfgItemCategory->setCol(1);
}

void frmSetupItemCategory::WriteRow(std::int32_t row, const clsItemCategory& category)
{
    cfgItemCategory->setTextMatrix(row, 0, QString::number(category.ItemCategoryCode()));
    cfgItemCategory->setTextMatrix(row, 1, category.Description());
}

// Turns the selected row into a list position from 1, or into 0 when there is no usable one: the
// header, the -1 that btnDelete_Click sets, or a row beyond the list. Callers must stop on 0
// before they ask for Item.
std::int32_t frmSetupItemCategory::selectedPosition() const
{
    const std::int32_t row = cfgItemCategory->SelectedRow();
    return row >= 1 && row <= m_categories.Count() ? row : 0;
}

void frmSetupItemCategory::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        warn(u"Central Database Sync: Add Item Category Not Allowed."_s);
        return;
    }
    // The entry is in the list before the dialog opens, so giving up the dialog leaves an entry
    // that has to be taken out again.
    const auto category = m_categories.AddNew();
    {
        frmAddItemCategory dialog(category, this);
        showModal(dialog);
    }
    // An entry still new after the dialog counts as given up. It is the last one, so Count() is
    // its position. Left in, it would have no grid row, and the next category added would sit one
    // position away from its row.
    if (category->IsNew()) {
        m_categories.Remove(m_categories.Count());
        return;
    }
    AddRow(*category);
    cfgItemCategory->setTopRow(cfgItemCategory->Rows() - 1);
}

void frmSetupItemCategory::EditSelected()
{
    const std::int32_t position = selectedPosition();
    if (position == 0)
        return;
    const auto category = m_categories.Item(position);
    {
        frmAddItemCategory dialog(category, this);
        showModal(dialog);
    }
    // Runs however the dialog was closed, and rewrites the row from the entry as it now stands.
    WriteRow(position, *category);
}

void frmSetupItemCategory::btnEdit_Click()
{
    // Unlike the other buttons, this one goes on after the warning, so the category can still be
    // opened.
    if (SyncSlaveOn())
        warn(u"Central Database Sync: Edit Item Category Not Allowed. Accept Will Not Be Allowed"_s);
    EditSelected();
}

void frmSetupItemCategory::btnAddSub_Click()
{
    if (SyncSlaveOn()) {
        warn(u"Central Database Sync: Add Item Sub-Category Not Allowed."_s);
        return;
    }
    // Same path as Edit, so it does nothing without a selected category.
    EditSelected();
}

void frmSetupItemCategory::btnDelete_Click()
{
    if (SyncSlaveOn()) {
        warn(u"Central Database Sync: Delete Item Categories Not Allowed."_s);
        return;
    }
    const std::int32_t position = selectedPosition();
    if (position == 0)
        return;
    const auto category = m_categories.Item(position);
    const std::int32_t code = category->ItemCategoryCode();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(ItemSubCategoryCode) FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(code),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // An empty result is read as no sub-categories.
    const std::int32_t subCategories = rs->eof() ? 0 : rs->field(0).value().toInt32();
    rs->close();
    const QString head = u"The selected Item Category "_s;
    if (subCategories > 0) {
        ui::prompts().msgBox(head + u"cannot be deleted because it is already linked to a Sub-Category."_s,
                             ui::vbCritical, u"Delete Cannnot Continue"_s);
        return;
    }
    if (category->ItemCategoryLinkedToItem()) {
        const QString rateWord = Captions() ? Captions()->RateCaption().toLower() : QString();
        ui::prompts().msgBox(head + u"cannot be deleted because it is already linked "_s + u"\r\n"_s + u"to a "_s +
                                 rateWord + u"."_s,
                             ui::vbCritical, u"Delete Cannnot Continue"_s);
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to remove '"_s + QString::number(code) + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes)
        return;
    // List and grid lose the same position together, or later rows would point at the wrong
    // entries. Dropping the selection makes selectedPosition() return 0, so another Delete does
    // nothing until a row is picked.
    m_categories.Remove(static_cast<std::int16_t>(position));
    cfgItemCategory->RemoveItem(position);
    cfgItemCategory->setSelectedRow(-1);
}

void frmSetupItemCategory::btnClose_Click()
{
    hide();
    accept();
}

void OpenItemCategorySetup(QWidget* parent)
{
    frmSetupItemCategory window(parent);
    showModal(window);
}

} // namespace qb
