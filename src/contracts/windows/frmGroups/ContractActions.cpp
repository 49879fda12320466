// The hire contract window's item actions: choosing one puts the line list into its mode, the
// selection buttons tick or clear every row, and the function keys reach the buttons.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractLineRows.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractSideTables.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Colour values carry blue in the high byte and red in the low byte, so 0xFF0000 is blue here and
// 0xFF is red, the reverse of the usual web order.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Red = 0xFF;
constexpr std::int32_t Black = 0;
// Sub-item index shared by three methods: UpdateLineListState puts a subhire's supplier code
// there, listActionLines puts the barcode there for a return, and txtSearchBarcode_KeyPress
// matches scans against it. Moving the column means changing all of them together.
constexpr int SupplierColumn = 19;

// Records the state under the name first and touches the widget only if one is found, so a control
// that has not been built yet still gets its state noted. The name must equal the widget's object
// name, index included, as in "btnSelect(1)".
void enableControl(frmGroups& w, const QString& name, bool on)
{
    w.ControlStates().enable(name, on);
    if (auto* c = w.findChild<QWidget*>(name))
        c->setEnabled(on);
}

void greenOrFace(QWidget* w, bool green)
{
    // An empty style sheet drops the button's own colours, and it falls back to the inherited
    // look.
    w->setStyleSheet(green ? u"background-color: #00ff00; color: black;"_s : QString());
}

bool allowRainDayProvisional() { return POSParameter() && POSParameter()->AllowRainDayProvisional(); }

// Runs one query per call, so a list refresh costs one for each line with a subhire number. The
// result is empty when no row matches, and callers then leave the supplier column as it was.
QString subhireSupplier(std::int32_t subhireNum)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SupplierCode FROM Subhires WHERE Number = "_s + SqlNumber(subhireNum),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString code = rs->eof() ? QString() : NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return code;
}

} // namespace

// Adds one row for the line: the first cell is the row's own text and the rest become sub-items
// from 1 up. Callers fetch the new row as ListItems(ListItemCount()), so it has to go in last.
void frmGroups::writeLineRow(clsReservation& line)
{
    const QStringList cells = LineRowCells(line);
    ListItem* item = lvBookings->AddListItem(cells.value(0));
    for (int i = 1; i < cells.size(); ++i)
        item->setSubItems(i, cells[i]);
}

void frmGroups::FillItemActionList()
{
    // Qt selects the first entry when items are added to an empty combo box. With signals blocked,
    // neither that nor the move to -1 runs an action while the list is being filled.
    const QSignalBlocker quiet(cboItemAction);
    cboItemAction->clear();
    cboItemAction->addItems(ItemActionListTexts());
    cboItemAction->setCurrentIndex(-1);
}

// Runs on each change of the action, and directly from ChooseItemAction when the action stays the
// same. It first switches everything off, then turns on what the chosen mode needs, so an early
// return leaves nothing enabled from the previous mode.
void frmGroups::cboItemAction_Click()
{
    enableControl(*this, u"btnApplySelection"_s, false);
    greenOrFace(btnApplySelection, false);
    greenOrFace(btnDeliver, false);
    enableControl(*this, u"btnSelect(1)"_s, false);
    enableControl(*this, u"btnSelect(0)"_s, false);
    enableControl(*this, u"btnAddBooking"_s, false);
    enableControl(*this, u"btnRemoveBooking"_s, false);
    lblSearchBarcode->hide();
    txtSearchBarcode->hide();

    const int action = cboItemAction->currentIndex();
    if (action < 0)
        return;
    const QString status = m_group->Status();
    if (action == ActionHireItem) {
        lvBookings->setCheckBoxes(false);
        // The list has to be filled before UpdateRemoveLineButton(1), which checks the index
        // against the number of rows shown and selects the first one.
        UpdateLineListState();
        if (status == QString::fromUtf16(StatusProvisional) || status == QString::fromUtf16(StatusConfirmed)) {
            enableControl(*this, u"btnAddBooking"_s, true);
            if (m_group->Reservations().Count() >= 1)
                UpdateRemoveLineButton(1);
        }
        return;
    }
    lvBookings->setCheckBoxes(true);
    const QString refusal = ItemActionRefusal(action, status, allowRainDayProvisional());
    if (!refusal.isEmpty()) {
        ui::prompts().msgBox(refusal, ui::vbInformation, u"Quellbay"_s);
        // A refused action falls back to the hire mode. The index change runs this handler again,
        // which takes the tick boxes away and lists all lines, and only then is the green taken
        // off the action list.
        cboItemAction->setCurrentIndex(ActionHireItem);
        greenOrFace(cboItemAction, false);
        return;
    }
    if (action == ActionDeliver)
        greenOrFace(btnDeliver, true);
    // Enabled before the lines are listed on purpose. If the listing finds nothing it switches
    // back to the hire mode, and that nested run disables these buttons. Enabling them after the
    // switch would undo that.
    enableControl(*this, u"btnApplySelection"_s, true);
    greenOrFace(btnApplySelection, true);
    enableControl(*this, u"btnSelect(1)"_s, true);
    enableControl(*this, u"btnSelect(0)"_s, true);
    switch (action) {
    case ActionRainDay: ListRainDayLines(); break;
    case ActionOnRent: ListOnRentLines(); break;
    case ActionDeliver: ListDeliverLines(); break;
    case ActionReturn: ListReturnLines(); break;
    case ActionProvisional: ListProvisionalLines(); break;
    case ActionCancel: ListCancelLines(); break;
    case ActionMoveContract: ListMoveContractLines(); break;
    default: listActionLines(action); break;
    }
}

void frmGroups::ListRainDayLines() { listActionLines(ActionRainDay); }
void frmGroups::ListOnRentLines() { listActionLines(ActionOnRent); }
void frmGroups::ListDeliverLines() { listActionLines(ActionDeliver); }
void frmGroups::ListReturnLines() { listActionLines(ActionReturn); }
void frmGroups::ListProvisionalLines() { listActionLines(ActionProvisional); }
void frmGroups::ListCancelLines() { listActionLines(ActionCancel); }
void frmGroups::ListMoveContractLines() { listActionLines(ActionMoveContract); }

// Fills the list in two passes: first the lines that LineListedForAction accepts, then the ticks
// that LineTickedForAction decides from the finished cells. If nothing is listed, the window
// returns to the hire mode.
void frmGroups::listActionLines(int action)
{
    lvBookings->ClearListItems();
    const bool provisional = allowRainDayProvisional();
    for (const auto& line : m_group->Reservations()) {
        ActionLineFacts facts;
        facts.Status = line->Status();
        facts.ItemCode = line->ItemCode();
        const std::shared_ptr<clsItem>& item = line->Item();
        // A line may have no item object. It then counts as having an empty type and not being a
        // rain day item.
        facts.ItemType = item ? item->ItemType() : QString();
        facts.RainDayItem = item && item->RainDayItem();
        facts.InProcess = line->InProcess().toDouble();
        facts.QtyMain = line->QtyMain().toDouble();
        if (!LineListedForAction(action, facts, provisional))
            continue;
        writeLineRow(*line);
        ListItem* row = lvBookings->ListItems(lvBookings->ListItemCount());
        // A return can be ticked by scanning, so the barcode goes into the supplier column. A
        // subhired line with a known supplier shows that supplier code instead.
        if (action == ActionReturn) {
            row->setSubItems(SupplierColumn, item ? item->barcode().trimmed() : QString());
            if (line->SubhireNum() != 0) {
                const QString supplier = subhireSupplier(line->SubhireNum());
                if (!supplier.isEmpty())
                    row->setSubItems(SupplierColumn, supplier);
            }
        }
    }
    // List rows count from 1 but columns from 0, so cells[k] is column k. Reading back from the
    // row means the decision sees the supplier column as overwritten above.
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i) {
        ListItem* row = lvBookings->ListItems(i);
        QStringList cells;
        for (int k = 0; k < lvBookings->ColumnHeaderCount(); ++k)
            cells << row->SubItems(k);
        if (LineTickedForAction(action, cells))
            row->setChecked(true);
    }
    if (action == ActionReturn && lvBookings->ListItemCount() > 0 && Parameters() &&
        Parameters()->ContractBarcodeScanning()) {
        lblSearchBarcode->show();
        txtSearchBarcode->show();
        txtSearchBarcode->setFocus();
    }
    if (lvBookings->ListItemCount() == 0) {
        ui::prompts().msgBox(QString::fromUtf16(NoItemsForSelectionMessage), ui::vbInformation, u"Quellbay"_s);
        // Changing the index runs cboItemAction_Click, which refills the list with all the
        // contract's lines. The action list's green is cleared afterwards.
        cboItemAction->setCurrentIndex(ActionHireItem);
        greenOrFace(cboItemAction, false);
    }
}

// Rebuilds the list with every line in contract order, unfiltered. Row n therefore stands for
// reservation n, which UpdateRemoveLineButton depends on.
void frmGroups::UpdateLineListState()
{
    lvBookings->ClearListItems();
    QStringList statuses;
    for (const auto& line : m_group->Reservations()) {
        writeLineRow(*line);
        ListItem* row = lvBookings->ListItems(lvBookings->ListItemCount());
        // For a non-serial item the answer depends on the booking, so it is looked up by booking
        // number. Other items carry the flag themselves, and a line without an item counts as not
        // subhired.
        const bool subhired = GetItemType(line->ItemCode()) == u"Non-Serial"_s
                                  ? GetNonSerialSubhireItem(line->BookingNumber())
                                  : (line->Item() && line->Item()->SubhireItem());
        // Blue for a subhire takes precedence over the OHDStatus colours: a subhired line is blue
        // whatever its status, and other lines are black for status 1 and red otherwise.
        if (subhired) {
            row->setForeColor(Blue);
            for (int k = 1; k < lvBookings->ColumnHeaderCount(); ++k)
                row->setSubItemForeColor(k, Blue);
        } else {
            row->setForeColor(line->OHDStatus() == 1 ? Black : Red);
        }
        if (line->Invoiced())
            row->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
        statuses << row->SubItems(7);
        if (line->SubhireNum() != 0) {
            const QString supplier = subhireSupplier(line->SubhireNum());
            if (!supplier.isEmpty())
                row->setSubItems(SupplierColumn, supplier);
        }
    }
    // Without a caption the button keeps its present text and visibility; this method does not
    // hide it.
    if (const std::optional<QString> caption = InvoiceButtonCaption(statuses)) {
        btnReportInvoice->setText(*caption);
        m_states.show(u"btnReportInvoice"_s, true);
        btnReportInvoice->setVisible(true);
    }
}

// Takes an index counted from 1 and uses it for both the reservations and the rows. It is checked
// against both counts because an action may list fewer lines: with 5 reservations and 2 rows,
// index 3 disables the button.
void frmGroups::UpdateRemoveLineButton(int lineIndex)
{
    collReservations& lines = m_group->Reservations();
    if (lineIndex < 1 || lineIndex > lines.Count() || lineIndex > lvBookings->ListItemCount()) {
        enableControl(*this, u"btnRemoveBooking"_s, false);
        return;
    }
    lvBookings->setSelectedItem(lvBookings->ListItems(lineIndex));
    const Currency paid = lines.Item(static_cast<std::int16_t>(lineIndex))->Deposit().AmountPaid();
    enableControl(*this, u"btnRemoveBooking"_s,
                  RemoveLineEnabled(!CurrentShiftNumber().isEmpty(), paid, m_states.visible(u"btnSave"_s),
                                    cboItemAction->currentIndex()));
}

void frmGroups::txtSearchBarcode_KeyPress(int keyAscii)
{
    // 13 is the carriage return, sent by the Enter key and commonly by scanners after a code.
    if (keyAscii != 13)
        return;
    QStringList barcodes;
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i)
        barcodes << lvBookings->ListItems(i)->SubItems(SupplierColumn);
    const int row = MatchingBarcodeRow(barcodes, txtSearchBarcode->text().trimmed());
    if (row >= 0) {
        // The barcodes were gathered from index 0 while rows count from 1, so a match at 2 is row
        // 3. The tick is toggled, so scanning the same code twice clears it again.
        ListItem* item = lvBookings->ListItems(row + 1);
        item->setChecked(!item->Checked());
    }
    // Cleared whether or not a row matched, so the next scan starts in an empty box.
    txtSearchBarcode->clear();
}

// Index 1 ticks all rows and 0 clears them, matching btnSelect(1) and btnSelect(0) as well as F5
// and F6.
void frmGroups::btnSelect_Click(int index)
{
    if (index != 0)
        CheckAllLines();
    else
        UncheckAllLines();
}

void frmGroups::CheckAllLines()
{
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i)
        lvBookings->ListItems(i)->setChecked(true);
}

void frmGroups::UncheckAllLines()
{
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i)
        lvBookings->ListItems(i)->setChecked(false);
}

void frmGroups::ChooseItemAction(int action)
{
    // item actions: a return is chosen only while the user's shift is open
    if (action == ActionReturn && !ShiftOpenOrSaid())
        return;
    // Turned green before the choice runs, because a refusal or an empty listing takes the green
    // off again. Doing it last would leave a rejected action highlighted.
    greenOrFace(cboItemAction, true);
    // Setting a combo box to the index it already has raises no change, so the handler is called
    // directly to list the lines afresh.
    if (cboItemAction->currentIndex() == action) {
        cboItemAction_Click();
        return;
    }
    cboItemAction->setCurrentIndex(action);   // the list's change runs the choice
}

void frmGroups::Form_KeyDown(int keyCode)
{
    const auto press = [this](const QString& name) {
        // The line buttons' own handlers decide; a button not built yet does nothing.
        if (auto* b = findChild<QPushButton*>(name); b && b->isEnabled())
            b->click();
    };
    switch (keyCode) {
    case Qt::Key_F2: press(u"btnApplySelection"_s); break;
    case Qt::Key_F3: press(u"btnAddBooking"_s); break;
    case Qt::Key_F4: press(u"btnRemoveBooking"_s); break;
    case Qt::Key_F5: guarded([this] { btnSelect_Click(1); }); break;
    case Qt::Key_F6: guarded([this] { btnSelect_Click(0); }); break;
    case Qt::Key_F7: guarded([this] { ChooseItemAction(ActionMoveContract); }); break;
    case Qt::Key_F8: guarded([this] { ChooseItemAction(ActionOnRent); }); break;
    case Qt::Key_F9: guarded([this] { ChooseItemAction(ActionDeliver); }); break;
    case Qt::Key_F10: guarded([this] { ChooseItemAction(ActionReturn); }); break;
    case Qt::Key_F11: guarded([this] { ChooseItemAction(ActionRainDay); }); break;
    // The display button reads "<F1>" but answers F12; F1 does nothing here.
    case Qt::Key_F12: guarded([this] { btnDisplayRes_Click(); }); break;
    default: break;
    }
}

} // namespace qb
