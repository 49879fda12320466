/*
 * Keeps the list of foreign currencies and the actions on the one in hand. Rows are added in the
 * order of m_currencies, so a row's Index, counted from 1, also finds its record there. m_current
 * is the record that Edit and Delete act on, and its code is used to find the row again after a
 * reload. Adding and editing go through one shared dialog and then read everything afresh, while
 * deleting takes the entry out of the list and the collection in place.
 */
#include "statements/windows/frmSetupCurrencyExchange.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "statements/windows/frmAddCurrencyExchange.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmSetupCurrencyExchange>() = nullptr; });
} // namespace

frmSetupCurrencyExchange::frmSetupCurrencyExchange(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCurrencyExchange"_s);
    setWindowTitle(u"Foreign Currency Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    lvCurrencyExchange = new ListView(this);
    lvCurrencyExchange->setObjectName(u"lvCurrencyExchange"_s);
    lvCurrencyExchange->setMinimumSize(400, 240);
    txtCode = textBox(this, "txtCode");
    txtDescription = textBox(this, "txtDescription");
    txtCode->setReadOnly(true);
    txtDescription->setReadOnly(true);
    btnAddNew = button(this, "btnAddNew", u"Add New"_s);
    btnEdit = button(this, "btnEdit", u"Edit"_s);
    btnDelete = button(this, "btnDelete", u"Delete"_s);
    btnClose = button(this, "btnClose", u"Close"_s);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvCurrencyExchange, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    fields->addWidget(txtCode, 0, 1);
    fields->addWidget(label(this, "lblDescription", u"Description"_s), 1, 0);
    fields->addWidget(txtDescription, 1, 1);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    // With auto-default off, Enter does not press one of these buttons by accident.
    for (QPushButton* b : {btnAddNew, btnEdit, btnDelete, btnClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // The code box is read-only, so its text changes through ShowCurrency. A blank code switches
    // Edit and Delete off, any other switches them on.
    connect(txtCode, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool shown = !text.trimmed().isEmpty();
        btnEdit->setEnabled(shown);
        btnDelete->setEnabled(shown);
    });
    // The cast holds because the list's rows are made by AddListItem, which yields ListItem
    // objects.
    connect(lvCurrencyExchange, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvCurrencyExchange_ItemClick(static_cast<ListItem*>(item)); });
    // Qt sends this signal only for a double-click on an item, so the flag is set here and the
    // handler's test passes.
    connect(lvCurrencyExchange, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_itemClicked = true;
        lvCurrencyExchange_DblClick();
    });
    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    // The columns come first, as the rows write into them. The dialog is a child of this window,
    // is reused for each add and edit, and is destroyed with it.
    SetupCurrencyColumns();
    LoadCurrencies();
    m_dialog = new frmAddCurrencyExchange(this);
    SetFirstSize(*this);
}

// The 6000 passed in is the list's minimum of 400 pixels at 15 units each. If ShareWidth returns
// 6000, Code gets 1200 and Description 4200, leaving a tenth of the width free.
void frmSetupCurrencyExchange::SetupCurrencyColumns()
{
    const float width = lvCurrencyExchange->ShareWidth(400 * 15.0f);
    lvCurrencyExchange->AddColumnHeader(u"Code"_s, std::round(width * 0.2f));
    lvCurrencyExchange->AddColumnHeader(u"Description"_s, std::round(width * 0.7f * 100.0f) / 100.0f);
}

// Replaces the whole collection. m_current is a shared pointer, so the old record stays valid long
// enough to be matched by code. A failed read is reported and the list shows whatever was loaded.
void frmSetupCurrencyExchange::LoadCurrencies()
{
    m_currencies = std::make_unique<collCurrencyExchange>();
    try {
        m_currencies->LoadAll();
    } catch (const std::exception& e) {
        reportError(e);
    }
    FillCurrencyList();
}

void frmSetupCurrencyExchange::FillCurrencyList()
{
    lvCurrencyExchange->ClearListItems();
    ListItem* current = nullptr;
    for (const auto& currency : *m_currencies) {
        ListItem* row = lvCurrencyExchange->AddListItem(currency->CurrencyCode());
        row->setSubItems(1, currency->Description());
        // With nothing current, as on opening or after a deletion, the first currency is taken.
        if (!m_current)
            m_current = currency;
        // Codes match without regard to case, so "usd" finds "USD", and the first match wins.
        if (current == nullptr && currency->CurrencyCode().compare(m_current->CurrencyCode(), Qt::CaseInsensitive) == 0)
            current = row;
    }
    // Without a match, m_current and the text boxes stay as they were.
    if (current != nullptr) {
        lvCurrencyExchange->setSelectedItem(current);
        current->EnsureVisible();
        // Exchanges the record of the previous collection for the one just loaded, so later
        // actions work on the object that the list stands for.
        m_current = m_currencies->Item(current->Index());
        ShowCurrency(m_current.get());
    }
}

// Null empties both boxes, and clearing the code also disables Edit and Delete through
// textChanged.
void frmSetupCurrencyExchange::ShowCurrency(const clsCurrencyExchange* currency)
{
    txtCode->setText(currency ? currency->CurrencyCode() : QString());
    txtDescription->setText(currency ? currency->Description() : QString());
}

void frmSetupCurrencyExchange::lvCurrencyExchange_ItemClick(ListItem* item)
{
    if (item == nullptr)
        return;
    // Set directly because QLineEdit sends textChanged only when the text differs; clicking the
    // currency already shown would send nothing.
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
    m_current = m_currencies->Item(item->Index());
    ShowCurrency(m_current.get());
    m_itemClicked = true;
}

// The flag is used up here, so each edit needs its own click on an item.
void frmSetupCurrencyExchange::lvCurrencyExchange_DblClick()
{
    if (!m_itemClicked)
        return;
    m_itemClicked = false;
    btnEdit_Click();
}

void frmSetupCurrencyExchange::btnAddNew_Click()
{
    // A null result means nothing was added. Otherwise the new record becomes current before the
    // reload, so FillCurrencyList selects its row.
    if (std::shared_ptr<clsCurrencyExchange> added = m_dialog->AddNew()) {
        m_current = std::move(added);
        LoadCurrencies();
    }
}

void frmSetupCurrencyExchange::btnEdit_Click()
{
    if (!m_current)
        return;
    if (m_dialog->EditCurrencyExchange(m_current))
        LoadCurrencies();
}

// Deletes from storage first and touches the window only once that has succeeded; a refusal, a
// "No" or an error leaves list and collection unchanged. The link is checked before the question,
// so the user is not asked about a currency that cannot go.
void frmSetupCurrencyExchange::btnDelete_Click()
{
    ListItem* selected = lvCurrencyExchange->SelectedItem();
    if (!m_current || selected == nullptr)
        return;
    const QString linked = u"The selected Currency cannot be deleted due to it already being linked to a Customer."_s;
    const QString title = u"Delete Cannnot Continue"_s;
    try {
        if (collCurrencyExchange::IsFCLinkedToCustomer(*m_current)) {
            ui::prompts().msgBox(linked, ui::vbInformation, title);
            return;
        }
        if (ui::prompts().msgBox(u"Are you sure you want to delete this entry ?"_s, ui::vbYesNo, u"Confirm Deletion"_s) ==
            ui::vbNo)
            return;
        // The check is made again inside the deletion: a customer may have taken the currency
        // while the question was open.
        if (!collCurrencyExchange::DeleteUnlinkedCurrency(m_current->CurrencyCode())) {
            ui::prompts().msgBox(linked, ui::vbInformation, title);
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    // The position is read before the row is deleted. takeTopLevelItem counts from 0 and RemoveAt
    // from 1, so position 3 is tree index 2. Both must lose the entry, or later rows would point
    // at the wrong records.
    const int position = selected->Index();
    delete lvCurrencyExchange->takeTopLevelItem(position - 1);
    m_currencies->RemoveAt(position);
    // Nothing is current now, so Edit and Delete do nothing until another row is clicked.
    m_current.reset();
    ShowCurrency(nullptr);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void frmSetupCurrencyExchange::btnClose_Click() { reject(); }

void ShowSetupCurrencyExchange(QWidget* parent)
{
    frmSetupCurrencyExchange window(parent);
    showModal(window);
}

} // namespace qb
