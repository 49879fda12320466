/*
 * Shows a client's other bookings in a modal list and lets the user pick one. The constructor
 * builds the controls and runs Form_Load, which clears the client code and both booking numbers,
 * so anything the caller sets has to come after construction. The rows are read when the window is
 * activated, using the client code and current booking held at that moment. Accept and Cancel only
 * store a booking number and hide the dialog, so the choice stays in the object for the caller to
 * read.
 */
#include "customers/windows/frmClientHistory.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Clears the modal hook for this dialog type when the globals are reset, so a hook set earlier
// does not carry over.
const globals::ResetRegistrar reset([] { modalHook<frmClientHistory>() = nullptr; });

// Red sits in the lowest byte here, the reverse of Qt's QRgb, where 255 would be blue.
constexpr std::int32_t Red = 255;   // RGB(255, 0, 0)
constexpr std::int32_t SelfStorage = 4;

QString shownDate(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

} // namespace

frmClientHistory::frmClientHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmClientHistory"_s);
    setModal(true);
    // px takes twips, 1440 to the inch: at 96 dpi a width of 6300 comes to 420 pixels.
    setFixedSize(px(6300), px(4900));

    frameHeader = new QGroupBox(this);
    frameHeader->setObjectName(u"frameHeader"_s);
    frameHeader->setGeometry(px(120), px(60), px(6060), px(900));
    lblCustCodeH = new QLabel(frameHeader);
    lblCustCodeH->setObjectName(u"lblCustCodeH"_s);
    lblCustCodeH->setGeometry(px(120), px(120), px(1500), px(255));
    txtCustCode = new TextBox(frameHeader);
    txtCustCode->setObjectName(u"txtCustCode"_s);
    txtCustCode->setLocked(true);
    txtCustCode->setGeometry(px(120), px(420), px(1500), px(315));
    lblCustDescH = new QLabel(u"Description"_s, frameHeader);
    lblCustDescH->setObjectName(u"lblCustDescH"_s);
    lblCustDescH->setGeometry(px(1740), px(120), px(4200), px(255));
    txtCustDesc = new TextBox(frameHeader);
    txtCustDesc->setObjectName(u"txtCustDesc"_s);
    txtCustDesc->setLocked(true);
    txtCustDesc->setGeometry(px(1740), px(420), px(4200), px(315));

    lvCustomerView = new ListView(this);
    lvCustomerView->setObjectName(u"lvCustomerView"_s);
    lvCustomerView->setGeometry(px(120), px(1020), px(6060), px(3180));

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setGeometry(px(3660), px(4320), px(1200), px(420));
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(px(4980), px(4320), px(1200), px(420));
    connect(btnAccept, &QPushButton::clicked, this, &frmClientHistory::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmClientHistory::btnCancel_Click);
    // The slot takes no arguments, so Qt drops the clicked item and column, and the handler works
    // from the list's selection.
    connect(lvCustomerView, &QTreeWidget::itemDoubleClicked, this, &frmClientHistory::btnAccept_Click);

    // Runs last because it fills the labels and list created above.
    Form_Load();
    SetFirstSize(*this);
}

// WindowActivate arrives every time the window regains focus, so the rows are read again then and
// the selection returns to the first one.
bool frmClientHistory::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmClientHistory::Form_Load()
{
    const clsCaptions& captions = *Captions();
    setWindowTitle(captions.CustomerCaption() + u" History"_s);
    lblCustCodeH->setText(captions.CustomerCaption() + u" Code"_s);
    m_clientCode.clear();
    m_currentBooking = 0;
    m_chosenBooking = 0;

    lvCustomerView->ClearListItems();
    // Headers count from 1 and close up after each removal, so taking out the first until none
    // remain lets Form_Load run again without doubling the columns.
    while (lvCustomerView->ColumnHeaderCount() > 0)
        lvCustomerView->RemoveColumnHeader(1);
    lvCustomerView->AddColumnHeader(captions.ReservationCaption().left(3) + u" Num"_s, 950);
    lvCustomerView->AddColumnHeader(u"Start Date"_s, 1440);
    lvCustomerView->AddColumnHeader(u"End Date"_s, 1440);
    lvCustomerView->AddColumnHeader(BusinessType() == SelfStorage ? captions.ItemCaption() : u"Payment Type"_s, 2025);
}

// An empty description counts as an unknown client: with the caption "Customer" the box reads
// "Customer not found".
void frmClientHistory::showDescription(const QString& description)
{
    txtCustDesc->setText(description.isEmpty() ? Captions()->CustomerCaption() + u" not found"_s : description);
}

void frmClientHistory::SetClientCode(const QString& code)
{
    m_clientCode = code;
    txtCustCode->setText(code);
    showDescription(GetCustomerDescription(code));
}

// Changes the displayed text only; the query still goes by the code from SetClientCode.
void frmClientHistory::SetClientDesc(const QString& description) { showDescription(description); }

void frmClientHistory::Form_Activate()
{
    lvCustomerView->ClearListItems();
    // The inner join leaves out bookings whose item code has no Item row, and the last condition
    // leaves out the current booking.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.ClientCode, Bookings.ItemCode, Bookings.ChargeSaturday, "
        u"Bookings.ArrivalDate, Bookings.DepartureDate, Item.Description FROM Bookings INNER JOIN Item ON "
        u"Bookings.ItemCode = Item.Code WHERE Bookings.ClientCode LIKE '"_s +
            SqlLikeKey(m_clientCode) + u"' AND Bookings.BookingNumber <> "_s + SqlNumber(m_currentBooking),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Returning here also keeps the code below from asking an empty list for its first row.
    if (rs->eof()) {
        rs->close();
        btnAccept->setEnabled(false);
        return;
    }
    btnAccept->setEnabled(true);
    for (; !rs->eof(); rs->moveNext()) {
        // The booking number is the row's own text, which btnAccept_Click later turns back into a
        // number; subitems 1 to 3 fill the other columns.
        ListItem* row = lvCustomerView->AddListItem(rs->value(u"BookingNumber"_s).toString());
        row->setSubItems(1, shownDate(rs->value(u"ArrivalDate"_s)));
        row->setSubItems(2, shownDate(rs->value(u"DepartureDate"_s)));
        row->setSubItems(3, NzTyped(rs->value(u"ChargeSaturday"_s), u"BOOLEAN"_s).toString());
        row->setForeColor(Red);
        for (int k = 1; k <= 3; ++k)
            row->setSubItemForeColor(k, Red);
    }
    rs->close();
    ListItem* first = lvCustomerView->ListItems(1);
    lvCustomerView->setSelectedItem(first);
    first->EnsureVisible();
}

void frmClientHistory::btnAccept_Click()
{
    // Text such as "1042" becomes 1042, and text that is no number becomes 0, the same value
    // Cancel stores. With no row selected the stored number is left alone.
    if (const ListItem* row = lvCustomerView->SelectedItem())
        m_chosenBooking = row->Text().trimmed().toInt();
    hide();
}

void frmClientHistory::btnCancel_Click()
{
    // Zero means no choice, and it overwrites a number left by an earlier Accept.
    m_chosenBooking = 0;
    hide();
}

} // namespace qb
