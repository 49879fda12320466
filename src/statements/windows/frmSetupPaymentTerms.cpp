/*
 * Lists the payment terms and opens the terms dialog to add or change one. m_terms is read once,
 * in the constructor; after each dialog the list is rebuilt from that collection without reading
 * storage again. Rows follow the collection's order, so the selected row's Index finds its record.
 */
#include "statements/windows/frmSetupPaymentTerms.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "statements/windows/frmAddPaymentTerms.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// This window also opens the terms dialog through showModal, so that dialog's hook is emptied
// along with its own.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupPaymentTerms>() = nullptr;
    modalHook<frmAddPaymentTerms>() = nullptr;
});
} // namespace

frmSetupPaymentTerms::frmSetupPaymentTerms(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupPaymentTerms"_s);
    setWindowTitle(u"Payment Terms"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    lvPaymentTerms = new ListView(this);
    lvPaymentTerms->setObjectName(u"lvPaymentTerms"_s);
    lvPaymentTerms->setMinimumSize(360, 260);
    btnAdd = codedialog::button(this, "btnAdd", u"Add"_s);
    btnEdit = codedialog::button(this, "btnEdit", u"Edit"_s);
    btnDelete = codedialog::button(this, "btnDelete", u"Delete"_s);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);
    // Terms are not deleted here: the button stays disabled.
    btnDelete->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvPaymentTerms, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    // The columns must exist before RefreshList writes descriptions. If the read fails, the error
    // is shown and the window still opens, with whatever terms were read.
    SetupColumns();
    m_terms = std::make_unique<collPaymentTerms>();
    try {
        m_terms->GetPaymentTerms();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    RefreshList();
    SetFirstSize(*this);
}

void frmSetupPaymentTerms::SetupColumns()
{
    // Removing the first header until none is left lets this run again without doubling the
    // columns.
    while (lvPaymentTerms->ColumnHeaderCount() > 0)
        lvPaymentTerms->RemoveColumnHeader(1);
    // The 5400 passed in is the 360-pixel minimum at 15 units each. If ShareWidth returns that,
    // Code gets 1512 and Description about 2484.
    const float width = lvPaymentTerms->ShareWidth(360 * 15.0f);
    lvPaymentTerms->AddColumnHeader(u"Code"_s, std::round(width * 0.28f));
    lvPaymentTerms->AddColumnHeader(u"Description"_s, width * 0.46f);
}

// Rows have to stay in collection order, because btnEdit_Click turns a row's Index into a record.
void frmSetupPaymentTerms::RefreshList()
{
    lvPaymentTerms->ClearListItems();
    for (const auto& terms : *m_terms) {
        ListItem* row = lvPaymentTerms->AddListItem(terms->PTCode());
        row->setSubItems(1, terms->Description());
    }
}

// The dialog's outcome is not examined; both callers rebuild the list afterwards whichever way it
// was closed.
void frmSetupPaymentTerms::EditPaymentTerms(const std::shared_ptr<clsPaymentTerms>& terms)
{
    frmAddPaymentTerms dialog(terms, this);
    showModal(dialog);
}

void frmSetupPaymentTerms::btnAdd_Click()
{
    // AddNew supplies the record before the dialog opens, and the dialog works on that same shared
    // object.
    EditPaymentTerms(m_terms->AddNew());
    RefreshList();
}

void frmSetupPaymentTerms::btnEdit_Click()
{
    // Without a selected row there is no index to look up, so an empty list or missing selection
    // ends here.
    ListItem* selected = lvPaymentTerms->SelectedItem();
    if (lvPaymentTerms->ListItemCount() == 0 || selected == nullptr)
        return;
    EditPaymentTerms(m_terms->Item(selected->Index()));
    RefreshList();
}

void frmSetupPaymentTerms::btnClose_Click() { reject(); }

void ShowSetupPaymentTerms(QWidget* parent)
{
    frmSetupPaymentTerms window(parent);
    showModal(window);
}

} // namespace qb
