/*
 * Turns a booking into the text cells of one row of the contract's line list, and builds on that
 * row to extend or start a contract. OpenFromBooking creates the booking object and hands it to
 * AddLineRow, which gets the cells from LineRowCells and then adds the booking to the contract.
 * Cells carry no column name, so their order has to stay in step with LineListCaptions.
 */
#include "contracts/ContractLineRows.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return value.toFixed(2); }
QString plain(Currency value) { return value.toString(); }

} // namespace

QStringList LineListCaptions()
{
    return {u"Hire Num"_s, u"Item Code"_s, u"Item Desc"_s, u"Tariff Code"_s, u"Rate PD"_s, u"Total Incl."_s,
            u"RA"_s,       u"Status"_s,    u"Deliver"_s,   u"Issue"_s,       u"Bal"_s,     u"IP"_s,
            u"OHD"_s,      u"S"_s,         u"P"_s,         u"HDA"_s,         u"HD"_s,      u"Rate PH"_s,
            u"Hours"_s,    u"Supplier"_s,  u"Barcode"_s};
}

QStringList LineRowCells(clsReservation& b)
{
    QStringList cells;
    cells.reserve(LineRowWrittenColumns);
    cells << (b.BookingNumber() != 0 ? QString::number(b.BookingNumber()) : QString());
    const std::shared_ptr<clsItem>& item = b.Item();
    cells << item->Code();
    QString description = item->Description();
    // Only this exact description is replaced; a deposit of 250 then shows as "Deposit - 250.00".
    if (description == u"Deposit Container"_s)
        description = u"Deposit - "_s + money(b.DepositPaid());
    cells << description;
    cells << b.Category();
    cells << money(b.PricePerItem());
    // A line flagged TariffToReservation shows 0.00 here. Otherwise the hour amount is added, so
    // 300 plus 50 shows 350.00.
    cells << (b.TariffToReservation() ? money(Currency()) : money(b.ItemPrice() + b.HourTotalAmount()));
    cells << (b.RainDay() ? u"Y"_s : u"N"_s);
    cells << StatusText(b.Status());
    cells << b.Issued();
    cells << QString::number(b.QtyTotal());
    cells << plain(b.QtyMain());
    cells << plain(b.InProcess());
    cells << money(b.NumberOfRainDay());
    // One column holds both weekend counts: Saturday 1.5 and Sunday 1 give 2.5.
    cells << plain(b.Saturday() + Currency::fromInt(b.Sunday()));
    cells << plain(b.Holiday());
    cells << money(b.AdjustQTY());
    cells << plain(b.DurationCharged());
    cells << money(b.PricePerHour());
    cells << money(b.PlantHour());
    return cells;
}

QStringList AddLineRow(clsGroupReservation& contract, const std::shared_ptr<clsReservation>& booking)
{
    QStringList cells = LineRowCells(*booking);
    contract.Reservations().Add(booking);
    return cells;
}

bool LineServiceChargeDue() { return ServiceCharge() > Currency(); }

OpenedFromBooking OpenFromBooking(clsGroupReservation& contract, std::int32_t bookingNumber, std::int32_t branchId,
                                  const QString& clientCode)
{
    OpenedFromBooking opened;
    opened.Booking = std::make_shared<clsReservation>();
    // The number must be set before the row is made, since the cells, dates and status are all
    // read from this object.
    opened.Booking->setBookingNumber(bookingNumber);
    opened.Cells = AddLineRow(contract, opened.Booking);
    if (branchId != 0) {
        const std::vector<BranchEntry>& branches = BranchTable();
        // Entry 0 is skipped because the list lacks it, hence the minus one: a branch at table
        // index 3 selects list position 2. An unknown id leaves -1.
        for (std::size_t i = 1; i < branches.size(); ++i) {
            if (branches[i].Id == branchId) {
                opened.BranchListIndex = static_cast<int>(i) - 1;
                break;
            }
        }
    }
    opened.CustomerCode = clientCode;
    opened.CustomerDescription = GetCustomerDescription(clientCode);
    opened.StartDate = opened.Booking->ArrivalDate();
    opened.EndDate = opened.Booking->DepartureDate();
    opened.StatusText = StatusText(opened.Booking->Status());
    return opened;
}

} // namespace qb
