/*
 * Shows the item sub-categories in a grid and passes adding and editing to a modal dialog. The
 * constructor loads the collection and writes one grid row per entry beneath the header, in list
 * order. The handlers then use a grid row number directly as a list index, so the list and the
 * grid must grow and shrink together. The dialog works on the list's own entry, and its row is
 * written from that entry once the dialog has closed.
 */
#include "items/windows/frmSetupItemSubCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "items/windows/CategoryGrids.h"
#include "items/windows/frmAddItemSubCategory.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupItemSubCategory::frmSetupItemSubCategory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupItemSubCategory"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Item Sub Category Setup"_s);
    cfgItemSubCategory = new ctlFlexGrid(this);
    cfgItemSubCategory->setObjectName(u"cfgItemSubCategory"_s);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnAdd = button("btnAdd", u"Add"_s);
    btnEdit = button("btnEdit", u"Edit"_s);
    btnDelete = button("btnDelete", u"Delete"_s);
    btnClose = button("btnClose", u"Close"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cfgItemSubCategory, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    SetupCategoryGrid(*cfgItemSubCategory,
                      {{u"Code"_s, 600}, {u"Description"_s, 3400}, {u"Category Description"_s, 2500}});
    m_subCategories.GetItemSubCategory();
    for (const auto& sub : m_subCategories) {
        cfgItemSubCategory->AddItem(QString());
        WriteRow(cfgItemSubCategory->Rows() - 1, *sub);
    }
    SetFirstSize(*this);
}

frmSetupItemSubCategory::~frmSetupItemSubCategory() = default;

void frmSetupItemSubCategory::WriteRow(std::int32_t row, const clsItemSubCategory& sub)
{
    cfgItemSubCategory->setTextMatrix(row, 0, QString::number(sub.ItemSubCategoryCode()));
    cfgItemSubCategory->setTextMatrix(row, 1, sub.Description());
    // An entry holds its category only as a code, so the description is looked up again each time
    // a row is written.
    cfgItemSubCategory->setTextMatrix(row, 2, GetItemCategoryDescription(sub.ItemCategoryCode()));
}

void frmSetupItemSubCategory::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Add Item Sub-Category Not Allowed."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    // The entry joins the list before the dialog opens; the grid gets its row only once the dialog
    // has left the entry no longer new.
    const auto sub = m_subCategories.AddNew();
    {
        frmAddItemSubCategory dialog(this);
        dialog.setItemSubCategory(sub);
        showModal(dialog);
    }
    // Still new after the dialog means it was not saved. It was added last, so its 1-based index
    // equals Count(); leaving it in would put the list one entry ahead of the grid.
    if (sub->IsNew()) {
        m_subCategories.Remove(m_subCategories.Count());
        return;
    }
    cfgItemSubCategory->AddItem(QString());
    WriteRow(cfgItemSubCategory->Rows() - 1, *sub);
    cfgItemSubCategory->setTopRow(cfgItemSubCategory->Rows() - 1);
}

void frmSetupItemSubCategory::btnEdit_Click()
{
    // This only warns: the dialog still opens, so the entry can be viewed.
    if (SyncSlaveOn())
        ui::prompts().msgBox(u"Central Database Sync: Edit Item Sub-Category Not Allowed. Accept Will Not Be Allowed."_s,
                             ui::vbExclamation, u"Quellbay"_s);
    const std::int32_t row = cfgItemSubCategory->SelectedRow();
    // Row 0 is the header and no selection falls below 1 too; the upper bound keeps the index
    // inside the list.
    if (row < 1 || row > m_subCategories.Count())
        return;
    const auto sub = m_subCategories.Item(row);
    {
        frmAddItemSubCategory dialog(this);
        dialog.setItemSubCategory(sub);
        showModal(dialog);
    }
    // Written however the dialog was closed, so the row shows whatever the entry now holds.
    WriteRow(row, *sub);
}

void frmSetupItemSubCategory::btnClose_Click()
{
    hide();
    accept();
}

void OpenItemSubCategorySetup(QWidget* parent)
{
    frmSetupItemSubCategory window(parent);
    showModal(window);
}

} // namespace qb
