/*
 * Runs a small editor for one code list in a dialog, beside a second, empty frame that derived
 * windows can fill. The window is either browsing or editing: the captions of cmdAdd and cmdEdit
 * hold that state, and m_adding tells a new row from a changed one. The constructor reads nothing;
 * FillSetupList loads the rows and shows the first. After a save, a delete or a cancel the rows
 * are read again, so that list, boxes and buttons agree. A failed write is reported and leaves the
 * mode as it was.
 */
#include "statements/windows/SupplierCodeListWindow.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// cmdAdd_Click and cmdEdit_Click compare a button's text with these captions, so they steer the
// control flow as well as the display.
const QString AddCaption = u"&Add"_s;
const QString EditCaption = u"&Edit"_s;
const QString SaveCaption = u"&Save"_s;
const QString CancelCaption = u"&Cancel"_s;
const QString RequiredTitle = u"Required Field"_s;

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_handler();
        // The event is passed on after the handler has run, so the list still handles the
        // double-click itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

SupplierCodeListWindow::SupplierCodeListWindow(SupplierCodeList list, const QString& name, const QString& caption,
                                               const char* setupListName, QWidget* parent)
    : QDialog(parent), m_list(list)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(MainWindowIcon());

    fraSetup = new QWidget(this);
    fraSetup->setObjectName(u"fraSetup"_s);
    txtCode = codedialog::textBox(fraSetup, "txtCode", 15);
    txtDesc = codedialog::textBox(fraSetup, "txtDesc", 50);
    // The boxes open only while a row is added or edited; toBrowsing closes them again.
    txtCode->setEnabled(false);
    txtDesc->setEnabled(false);
    cmdAdd = codedialog::button(fraSetup, "cmdAdd", AddCaption);
    cmdEdit = codedialog::button(fraSetup, "cmdEdit", EditCaption);
    cmdDelete = codedialog::button(fraSetup, "cmdDelete", u"&Delete"_s);
    m_setupList = codeList(fraSetup, setupListName);

    auto* boxes = new QGridLayout;
    boxes->addWidget(codedialog::label(fraSetup, "lblCode", u"Code"_s), 0, 0);
    boxes->addWidget(txtCode, 0, 1);
    boxes->addWidget(codedialog::label(fraSetup, "lblDesc", u"Name"_s), 1, 0);
    boxes->addWidget(txtDesc, 1, 1);
    boxes->setColumnStretch(1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addWidget(m_setupList, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete}) {
        // Push buttons in a QDialog are auto-default, so Enter in a text box would otherwise click
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* setup = new QHBoxLayout(fraSetup);
    setup->setContentsMargins(0, 0, 0, 0);
    setup->addLayout(left, 1);
    setup->addLayout(buttons);

    fraPick = new QWidget(this);
    fraPick->setObjectName(u"fraPick"_s);
    m_pickLayout = new QVBoxLayout(fraPick);
    m_pickLayout->setContentsMargins(0, 0, 0, 0);

    cmdClose = codedialog::button(this, "cmdClose", u"&Close"_s);
    cmdClose->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSetup, 1);
    layout->addWidget(fraPick, 1);
    layout->addLayout(bottom);
    fraPick->hide();

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // A row that is no ListItem arrives as null, which SetupList_ItemClick ignores.
    connect(m_setupList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { SetupList_ItemClick(dynamic_cast<ListItem*>(item)); });
}

ListView* SupplierCodeListWindow::codeList(QWidget* parent, const char* name)
{
    auto* list = new ListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumSize(380, 220);
    list->AddColumnHeader(u"Code"_s, 1800);
    list->AddColumnHeader(u"Description"_s, 3600);
    return list;
}

void SupplierCodeListWindow::onDoubleClick(ListView* list, std::function<void()> handler)
{
    // Mouse events of a scroll area go to its viewport, so the filter sits there. The list is the
    // filter's parent and deletes it.
    list->viewport()->installEventFilter(new DoubleClickFilter(list, std::move(handler)));
}

std::vector<CodeListRow> SupplierCodeListWindow::readOrReport(SupplierCodeList list)
{
    try {
        return ReadSupplierCodeList(list);
    } catch (const std::exception& e) {
        // The empty result looks like an empty table, so after a failed read FillSetupList clears
        // the boxes and disables Edit and Delete.
        codedialog::reportError(e);
        return {};
    }
}

void SupplierCodeListWindow::showSetupFrame(bool setup)
{
    fraSetup->setVisible(setup);
    fraPick->setVisible(!setup);
}

void SupplierCodeListWindow::FillSetupList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, the early return for an empty list included.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_setupList->ClearListItems();
    const std::vector<CodeListRow> rows = readOrReport(m_list);
    for (const CodeListRow& row : rows)
        m_setupList->AddListItem(row.code)->setSubItems(1, row.description);
    const bool any = !rows.empty();
    cmdEdit->setEnabled(any);
    cmdDelete->setEnabled(any);
    if (!any) {
        txtCode->clear();
        txtDesc->clear();
        return;
    }
    // ListItems counts from 1. Selecting a row in code emits no itemClicked, so the boxes have to
    // be filled by a call of their own.
    m_setupList->setSelectedItem(m_setupList->ListItems(1));
    copyToBoxes(m_setupList->ListItems(1));
}

void SupplierCodeListWindow::copyToBoxes(const ListItem* item)
{
    txtCode->setText(item->Text().trimmed());
    txtDesc->setText(item->SubItems(1).trimmed());
}

void SupplierCodeListWindow::SetupList_ItemClick(ListItem* item)
{
    if (item != nullptr)
        copyToBoxes(item);
}

// Leaves the enabled state of cmdEdit alone; both callers run FillSetupList afterwards, which sets
// it by whether there are rows.
void SupplierCodeListWindow::toBrowsing()
{
    cmdAdd->setText(AddCaption);
    cmdEdit->setText(EditCaption);
    cmdDelete->show();
    txtCode->setEnabled(false);
    txtDesc->setEnabled(false);
}

// The first click opens an empty entry and the next one saves it. The same button also saves an
// edit begun by cmdEdit_Click, so the caption is tested first and m_adding later.
void SupplierCodeListWindow::cmdAdd_Click()
{
    if (cmdAdd->text() == AddCaption) {
        m_adding = true;
        cmdAdd->setText(SaveCaption);
        cmdEdit->setText(CancelCaption);
        // An empty list has left this button disabled, but as Cancel it must work.
        cmdEdit->setEnabled(true);
        cmdDelete->hide();
        txtCode->setEnabled(true);
        txtDesc->setEnabled(true);
        txtCode->clear();
        txtDesc->clear();
        txtCode->setFocus();
        return;
    }
    // A code of blanks would be stored empty, so it counts as none.
    if (txtCode->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Code is a required field"_s, ui::vbExclamation, RequiredTitle);
        txtCode->setFocus();
        return;
    }
    if (txtDesc->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Description is a required field"_s, ui::vbExclamation, RequiredTitle);
        txtDesc->setFocus();
        return;
    }
    try {
        if (m_adding) {
            // False means that the code is in use. The window stays in adding mode with the typed
            // text kept, so that another code can be tried.
            if (!AddSupplierCodeListRow(m_list, txtCode->text(), txtDesc->text())) {
                ui::prompts().msgBox(CodeInUseText(), ui::vbExclamation, RequiredTitle);
                txtCode->setFocus();
                return;
            }
        } else {
            // The key comes from the selected row and not from txtCode, which holds a trimmed
            // copy; an edit changes the description alone.
            const ListItem* selected = m_setupList->SelectedItem();
            if (selected != nullptr)
                ChangeSupplierCodeListDescription(m_list, selected->Text(), txtDesc->text());
        }
    } catch (const std::exception& e) {
        // Returning before toBrowsing keeps the boxes open with what was typed.
        codedialog::reportError(e);
        return;
    }
    toBrowsing();
    FillSetupList();
}

void SupplierCodeListWindow::cmdEdit_Click()
{
    if (cmdEdit->text() == EditCaption) {
        if (m_setupList->SelectedItem() == nullptr)
            return;
        // Sends the coming Save down the update branch. txtCode stays disabled, since the code is
        // the key of the row.
        m_adding = false;
        cmdAdd->setText(SaveCaption);
        cmdEdit->setText(CancelCaption);
        cmdEdit->setEnabled(true);
        cmdDelete->hide();
        txtDesc->setEnabled(true);
        txtDesc->setFocus();
        txtDesc->selectAll();
        return;
    }
    toBrowsing();
    if (m_setupList->ListItemCount() > 0) {
        m_setupList->setSelectedItem(m_setupList->ListItems(1));
        copyToBoxes(m_setupList->ListItems(1));
    }
    // Also disables cmdEdit again when the list is empty, after Add had enabled it to serve as
    // Cancel.
    FillSetupList();
}

void SupplierCodeListWindow::cmdDelete_Click()
{
    const ListItem* selected = m_setupList->SelectedItem();
    if (selected == nullptr)
        return;
    // Any answer other than Yes keeps the row.
    if (ui::prompts().msgBox(u"Sure you want to delete the current entry?"_s, ui::vbYesNo | ui::vbQuestion,
                             u"Delete?"_s) != ui::vbYes)
        return;
    try {
        DeleteSupplierCodeListRow(m_list, selected->Text());
    } catch (const std::exception& e) {
        codedialog::reportError(e);
        return;
    }
    // The first remaining row is selected afterwards, or the boxes are emptied when none is left.
    FillSetupList();
}

void SupplierCodeListWindow::cmdClose_Click() { reject(); }

} // namespace qb
