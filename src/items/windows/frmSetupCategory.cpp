/*
 * Lists the categories with the details of the chosen one below, and lets the user add, edit or
 * delete them. LoadTariffs fills m_tariffs and the rows in the same order, so the 1-based position
 * of a row finds its tariff, and m_current holds the chosen one. Adding and editing go through
 * frmAddCategory, and a successful change reloads the whole list. A click on a row runs
 * lvCategories_ItemClick and then lvCategories_Click, whose flags tell a later double click
 * whether it may edit.
 */
#include "items/windows/frmSetupCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "items/TariffRules.h"
#include "items/clsCategory.h"
#include "items/windows/frmAddCategory.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Takes a pointer to one of the caption getters and calls it on the shared captions; without
// captions the word is empty, so callers need no test.
QString word(const QString& (clsCaptions::*caption)() const)
{
    return Captions() ? ((*Captions()).*caption)() : QString();
}

} // namespace

// The signals are connected before LoadTariffs runs, so showing the first tariff already enables
// Edit and Delete through the text of txtName. With no tariffs both stay disabled.
frmSetupCategory::frmSetupCategory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCategory"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(word(&clsCaptions::CategoryCaption) + u" Setup"_s);
    lvCategories = new ListView(this);
    lvCategories->setObjectName(u"lvCategories"_s);
    txtName = new TextBox(this);
    txtName->setObjectName(u"txtName"_s);
    txtName->setLocked(true);
    txtDescription = new TextBox(this);
    txtDescription->setObjectName(u"txtDescription"_s);
    txtDescription->setLocked(true);
    txtDetailedNotes = new QPlainTextEdit(this);
    txtDetailedNotes->setObjectName(u"txtDetailedNotes"_s);
    txtDetailedNotes->setReadOnly(true);
    btnAddNew = new QPushButton(u"Add New"_s, this);
    btnAddNew->setObjectName(u"btnAddNew"_s);
    btnEdit = new QPushButton(u"Edit"_s, this);
    btnEdit->setObjectName(u"btnEdit"_s);
    btnDelete = new QPushButton(u"Delete"_s, this);
    btnDelete->setObjectName(u"btnDelete"_s);
    btnClose = new QPushButton(u"Close"_s, this);
    btnClose->setObjectName(u"btnClose"_s);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lvCategories, 0, 0, 1, 2);
    grid->addWidget(new QLabel(u"Code"_s, this), 1, 0);
    grid->addWidget(txtName, 1, 1);
    grid->addWidget(new QLabel(u"Description"_s, this), 2, 0);
    grid->addWidget(txtDescription, 2, 1);
    grid->addWidget(new QLabel(u"Detailed Notes"_s, this), 3, 0);
    grid->addWidget(txtDetailedNotes, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAddNew, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(txtName, &QLineEdit::textChanged, this, [this] {
        const bool shown = !txtName->text().trimmed().isEmpty();
        btnEdit->setEnabled(shown);
        btnDelete->setEnabled(shown);
    });
    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(lvCategories, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The tree counts rows from 0 and the tariffs from 1. ItemClick must run first, because it
        // sets the flag that lvCategories_Click takes over.
        lvCategories_ItemClick(lvCategories->indexOfTopLevelItem(item) + 1);
        lvCategories_Click();
    });
    connect(lvCategories, &QTreeWidget::itemDoubleClicked, this, [this] { lvCategories_DblClick(); });

    SetFirstSize(*this);
    // Worked out before the window is laid out: from a width that shows the columns whole.
    const float width = lvCategories->ShareWidth(7500);
    // The three shares add up to 93 percent; a width of 7500 would give 975, 4500 and 1500 and
    // leave 525 free.
    lvCategories->AddColumnHeader(u"Code"_s, width * 0.13f);
    lvCategories->AddColumnHeader(u"Description"_s, width * 0.60f);
    lvCategories->AddColumnHeader(u"Price Incl"_s, width * 0.20f, ListView::ColumnRight);
    // Needs the columns above, since it fills the cells of the second and third.
    LoadTariffs();
    m_addCategory = new frmAddCategory(this);
}

frmSetupCategory::~frmSetupCategory() = default;

// Rebuilds the list and keeps the chosen tariff by its code. On the first load the first tariff
// becomes the chosen one. When no row has the code any more, m_current keeps the old object and no
// row is selected here.
void frmSetupCategory::LoadTariffs()
{
    // Starts from a new collection, so that nothing of the previous load remains beside the new
    // tariffs.
    m_tariffs = collCategories();
    m_tariffs.LoadAll();
    lvCategories->ClearListItems();
    for (const auto& tariff : m_tariffs) {
        ListItem* row = lvCategories->AddListItem(tariff->Code());
        row->setSubItems(1, tariff->Description());
        row->setSubItems(2, tariff->BuyingPrice(0).toFixed(2));
        if (!m_current)
            m_current = tariff;
        // Codes are compared, not pointers, because a reload brings new objects; m_current is then
        // moved to the new one so that it shows the values just loaded.
        if (tariff->Code() == m_current->Code()) {
            m_current = tariff;
            lvCategories->setSelectedItem(row);
            row->EnsureVisible();
            ShowTariffDetails();
        }
    }
}

// Needs m_current to be set. Writing the code into txtName also switches Edit and Delete through
// its textChanged handler.
void frmSetupCategory::ShowTariffDetails()
{
    txtName->setText(m_current->Code());
    txtDescription->setText(m_current->Description());
    txtDetailedNotes->setPlainText(m_current->DetailedNotes());
}

void frmSetupCategory::ClearTariffDetails()
{
    txtName->clear();
    txtDescription->clear();
    txtDetailedNotes->clear();
}

void frmSetupCategory::lvCategories_ItemClick(int position)
{
    m_current = m_tariffs.Item(position);
    ShowTariffDetails();
    // Set directly as well, since textChanged does not fire when the clicked tariff has the code
    // already shown.
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
    m_rowClicked = true;
}

// Hands the row flag of this click over to m_clickOnRow, where a double click reads it, and resets
// it for the next click.
void frmSetupCategory::lvCategories_Click()
{
    m_clickOnRow = m_rowClicked;
    m_rowClicked = false;
}

void frmSetupCategory::lvCategories_DblClick()
{
    if (m_clickOnRow)
        btnEdit_Click();
    // The flag is used up, so the next double click needs a row click of its own before it can
    // edit.
    m_clickOnRow = false;
}

void frmSetupCategory::btnAddNew_Click()
{
    if (auto added = m_addCategory->AddNew()) {
        // Set before the reload, so that LoadTariffs selects the new tariff and scrolls to it.
        m_current = std::move(added);
        LoadTariffs();
    }
}

void frmSetupCategory::btnEdit_Click()
{
    if (!m_current)
        return;
    if (m_addCategory->EditCategory(m_current))
        LoadTariffs();
}

// Tests the use first, so the user is not asked to confirm a deletion that would be refused, then
// asks, then deletes. Both refusals share one message builder, which names the item for
// LinkedToItem and the reservation for any other use.
void frmSetupCategory::btnDelete_Click()
{
    if (!m_current)
        return;
    const QString tariffWord = word(&clsCaptions::CategoryCaption).toLower();
    auto refuse = [&](TariffDeletion use) {
        const QString text = use == TariffDeletion::LinkedToItem
                                 ? u"The selected "_s + tariffWord + u" cannot be deleted due to it already being linked "_s +
                                       u"\r\nto a "_s + word(&clsCaptions::ItemCaption).toLower() + u"."_s
                                 : u"The selected "_s + tariffWord + u" cannot be deleted due to it already being used"_s +
                                       u"\r\nin a "_s + word(&clsCaptions::ReservationCaption).toLower() + u"."_s;
        ui::prompts().msgBox(text, ui::vbCritical, u"Delete Cannnot Continue"_s);
    };
    const QString code = m_current->Code();
    // Deleted serves here as the answer that nothing uses the tariff; at this point nothing has
    // been removed yet.
    if (const TariffDeletion use = TariffInUse(code); use != TariffDeletion::Deleted) {
        refuse(use);
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to delete this entry ?"_s, ui::vbYesNo, u"Confirm Deletion"_s) !=
        ui::vbYes)
        return;
    // Checked again with the deletion: an item or booking may have taken the tariff meanwhile.
    if (const TariffDeletion use = DeleteTariff(code); use != TariffDeletion::Deleted) {
        refuse(use);
        return;
    }
    // Reloaded rather than only losing the row, so that row positions keep matching the tariffs;
    // the deleted tariff matches no row, so no details are shown.
    LoadTariffs();
    // Emptying the name disables Edit and Delete, which matters because m_current still holds the
    // deleted tariff until another row is clicked.
    ClearTariffDetails();
}

void frmSetupCategory::btnClose_Click()
{
    hide();
    // Calls the base class by name: the reject of this window leads back to btnClose_Click and
    // would recurse without end.
    QDialog::reject();
}

// Escape and the close box arrive here, so they end the window the same way as the Close button.
void frmSetupCategory::reject() { btnClose_Click(); }

} // namespace qb
