// The Additional Drivers tab: up to three drivers, and the copy of the drivers of one of the
// customer's earlier bookings.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/clsReservation.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/windows/frmSelect.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// Copies the additional drivers of an earlier booking into the three driver slots of this window.
// The copy lists the customer's bookings that name a first driver, lets the user pick one, and
// reads that booking in full. The slots are emptied only once a row is chosen, so backing out
// leaves the typed drivers alone.
void frmDetailsVehicle::ClearDriverFields()
{
    for (std::size_t i = 0; i < 3; ++i)
        for (TextBox* box : {txtDriverDesc[i], txtDriverLicence[i], txtDriverId[i], txtDriverPassport[i]})
            box->clear();
}

void frmDetailsVehicle::btnCopyAddDrivers_Click()
{
    const QString customer = txtCustCode->text().trimmed();
    // Without a customer code there is nothing to look up, so no list opens.
    if (customer.isEmpty())
        return;
    frmSelect select(this);
    const QString word = Captions() ? Captions()->ReservationCaption() : u"Reservation"_s;
    select.AddColumnHeader(word + u" Num"_s, 1300, 1, 1);
    select.AddColumnHeader(u"Driver 1 Desc"_s, 2500, 1, 1);
    select.AddColumnHeader(u"Driver 2 Desc"_s, 2500, 1, 1);
    select.AddColumnHeader(u"Driver 3 Desc"_s, 2500, 1, 1);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber, Driver1Desc, Driver2Desc, Driver3Desc FROM Bookings WHERE ClientCode = ? AND "
        u"Driver1Desc IS NOT NULL AND Driver1Desc <> ''"_s,
        {Variant(customer)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        select.AddItem();
        const auto row = static_cast<std::int16_t>(select.Rows() - 1);
        // The grid columns follow the order of the SELECT. Column 0 has to stay BookingNumber,
        // because the chosen row is turned back into a booking through it.
        for (std::int16_t c = 0; c < 4; ++c) {
            const Variant value = rs->field(c).value();
            select.setTextMatrix(row, c, value.isNull() ? QString() : value.toString().trimmed());
        }
    }
    rs->close();
    select.SetFormWidth(9000);
    select.setSortOrder(-1);
    select.RefreshGrid();
    showModal(select);
    // The close box counts as Cancel: only a chosen row is copied.
    if (select.SelectedRow() < 0)
        return;
    const std::int32_t number = select.TextMatrix(select.SelectedRow(), 0).toInt();
    // Emptying comes first because the loop below skips blank drivers and would otherwise leave
    // old text in their slots.
    ClearDriverFields();
    clsReservation previous;
    previous.LoadFromId(number);
    for (std::int16_t i = 0; i < 3; ++i) {
        // Drivers keep their position: if the earlier booking has drivers 1 and 3, slots 1 and 3
        // are filled and slot 2 stays blank.
        if (previous.DriverDesc(i).isEmpty())
            continue;
        const auto n = static_cast<std::size_t>(i);
        txtDriverDesc[n]->setText(previous.DriverDesc(i));
        txtDriverLicence[n]->setText(previous.DriverLicence(i));
        txtDriverId[n]->setText(previous.DriverIDNum(i));
        txtDriverPassport[n]->setText(previous.DriverPassport(i));
    }
}

} // namespace qb
