/*
 * Lists the rows of m_batch with check boxes and starts the invoicing run on the ticked ones. The
 * batch object holds the rows, their ticks and the shift number and does the run; the window only
 * mirrors it. The link between them is position: list item i, counted from 1, belongs to row i -
 * 1, so both must keep the same order. Form_Load fills the list, the first show queues
 * Form_Activate, and that sets the shift and enables Update.
 */
#include "workorders/windows/frmWorkOrderInvoicing.h"

#include "controls/ListView.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Title = u"Quellbay"_s;

// Takes the description when the exception is the program's own Error, otherwise what() read as
// UTF-8. The pointer form of dynamic_cast gives null on a mismatch instead of throwing.
QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}
} // namespace

frmWorkOrderInvoicing::frmWorkOrderInvoicing(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWorkOrderInvoicing"_s);
    setWindowTitle(u"Work Order Invoicing"_s);
    resize(900, 480);
    auto* layout = new QVBoxLayout(this);
    lvWorkOrder = new ListView(this);
    lvWorkOrder->setObjectName(u"lvWorkOrder"_s);
    lvWorkOrder->setCheckBoxes(true);
    layout->addWidget(lvWorkOrder);
    auto* buttons = new QHBoxLayout;
    // Stores the new button in the member passed by reference and appends it to the row, so the
    // order of the calls is the order on screen. The stretch between them pushes Update and Close
    // to the right.
    const auto button = [this, buttons](QPushButton*& b, const QString& caption, const QString& name) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
    };
    button(btnSelectAllInventoryItems, u"Select All"_s, u"btnSelectAllInventoryItems"_s);
    button(btnSelectNoneInventoryItems, u"Select None"_s, u"btnSelectNoneInventoryItems"_s);
    buttons->addStretch();
    button(btnUpdate, u"Update"_s, u"btnUpdate"_s);
    button(btnCancel, u"Close"_s, u"btnCancel"_s);
    layout->addLayout(buttons);
    // Stays off until Form_Activate has found an open shift.
    btnUpdate->setEnabled(false);
    connect(btnSelectAllInventoryItems, &QPushButton::clicked, this, [this] { btnSelectAllInventoryItems_Click(); });
    connect(btnSelectNoneInventoryItems, &QPushButton::clicked, this, [this] { btnSelectNoneInventoryItems_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Carries each tick over to the batch as it happens. Item 3 sets row 2, and an item without a
    // matching row is ignored.
    connect(lvWorkOrder, &ListView::ItemCheck, this, [this](ListItem* item) {
        const int i = item->Index() - 1;
        if (i >= 0 && i < m_batch.Rows().size())
            m_batch.Rows()[i].ticked = item->Checked();
    });
}

void frmWorkOrderInvoicing::Form_Load()
{
    SetUpWorkOrderColumns();
    LoadWorkOrderList();
}

void frmWorkOrderInvoicing::SetUpWorkOrderColumns()
{
    lvWorkOrder->ClearListItems();
    // Both lists are read with the same index, so there must be a width for every heading.
    const QStringList headings = WorkOrderBatchInvoicing::ColumnHeadings();
    const QList<int> widths = WorkOrderBatchInvoicing::ColumnWidths();
    for (int i = 0; i < headings.size(); ++i)
        lvWorkOrder->AddColumnHeader(headings[i], static_cast<float>(widths[i]));
}

void frmWorkOrderInvoicing::LoadWorkOrderList()
{
    lvWorkOrder->ClearListItems();
    // Hidden while it is filled, so that the rows are not drawn one by one.
    lvWorkOrder->hide();
    try {
        m_batch.LoadWorkOrderList();
    } catch (const std::exception& e) {
        ui::prompts().msgBox(errorText(e), ui::vbCritical, Title);
    }
    // Runs after a failed load too, and then shows whatever rows the batch holds.
    for (const BatchInvoiceRow& row : m_batch.Rows())
        AddWorkOrderRow(row);
    tickAll(true);
    lvWorkOrder->show();
}

// The first column becomes the item's own text and the others its sub-items from 1 on: with four
// columns, sub-items 1 to 3. A row must have at least one column, as first() needs a non-empty
// list.
ListItem* frmWorkOrderInvoicing::AddWorkOrderRow(const BatchInvoiceRow& row)
{
    ListItem* item = lvWorkOrder->AddListItem(row.columns.first());
    for (int k = 1; k < row.columns.size(); ++k)
        item->setSubItems(k, row.columns[k]);
    return item;
}

void frmWorkOrderInvoicing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag is never reset, so the activation is queued once, at the first show. Queuing lets
    // the show event finish before a message box or hide() can run.
    if (!m_activationQueued) {
        m_activationQueued = true;
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    }
}

void frmWorkOrderInvoicing::Form_Activate()
{
    btnUpdate->setEnabled(false);
    const std::shared_ptr<clsUser>& user = CurrentUser();
    QString shift;
    // If reading the shift fails, it stays empty and the code below takes the same way out as for
    // a user without a shift: a message, then the window closes with Update still disabled.
    try {
        shift = user ? user->ShiftNumber() : QString();
    } catch (const std::exception& e) {
        ui::prompts().msgBox(errorText(e), ui::vbCritical, Title);
    }
    m_batch.ShiftNumber = shift;
    if (shift.isEmpty()) {
        ui::prompts().msgBox(u"'"_s + (user ? user->UserName() : QString()) +
                                 u"' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further "
                                 u"information."_s,
                             ui::vbExclamation, Title);
        btnCancel_Click();
        return;
    }
    btnUpdate->setEnabled(true);
}

// Sets the list and the batch separately, so they agree whether or not setChecked raises
// ItemCheck.
void frmWorkOrderInvoicing::tickAll(bool ticked)
{
    for (int i = 1; i <= lvWorkOrder->ListItemCount(); ++i)
        lvWorkOrder->ListItems(i)->setChecked(ticked);
    m_batch.TickAll(ticked);
}

void frmWorkOrderInvoicing::btnSelectAllInventoryItems_Click() { tickAll(true); }

void frmWorkOrderInvoicing::btnSelectNoneInventoryItems_Click() { tickAll(false); }

void frmWorkOrderInvoicing::btnUpdate_Click()
{
    // Takes the ticks from the list once more just before the run, stopping at the shorter of the
    // two lists.
    for (int i = 1; i <= lvWorkOrder->ListItemCount() && i <= m_batch.Rows().size(); ++i)
        m_batch.Rows()[i - 1].ticked = lvWorkOrder->ListItems(i)->Checked();
    const BatchInvoiceResult result =
        m_batch.Run([](const QString& text) { ui::prompts().msgBox(text, ui::vbInformation, Title); });
    // Update stays enabled after a refused lock, so the user can try again.
    if (result.lockRefused) {
        POSMessageBox(result.lockMessage, 1, 0);
        return;
    }
    // The list is not reloaded after a run, so the button is disabled to keep the same rows from
    // being sent twice.
    btnUpdate->setEnabled(false);
    if (!result.failures.isEmpty())
        ui::prompts().msgBox(result.FailureMessage(), ui::vbExclamation, Title);
}

void frmWorkOrderInvoicing::btnCancel_Click() { hide(); }

} // namespace qb
