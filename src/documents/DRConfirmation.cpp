/*
 * Builds and shows the one-page confirmation letter for a booking. ShowReport copies the customer
 * and booking into a one-row recordset, reads most of the values back from it, works out the
 * tariff, deposit and balance, and writes them all as captions on Section1, while the letterhead
 * goes on Section2. The same row is also the report's data source, so it has to stay open until
 * Show returns.
 */
#include "documents/DRConfirmation.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The letter's one data row. The texts keep what the customer holds, and the price and deposit
// stay currency so that the letter prints them to the cent.
db::RecordsetPtr NewLetterRow()
{
    auto row = std::make_shared<db::Recordset>();
    for (const char* text : {"Description", "Address1", "Address2", "Address3", "Fax", "Telephone", "CellPhone"})
        row->appendField(QString::fromLatin1(text), db::DataType::VarChar);
    row->appendField(u"BookingNumber"_s, db::DataType::Integer);
    row->appendField(u"ArrivalDate"_s, db::DataType::Date);
    row->appendField(u"DepartureDate"_s, db::DataType::Date);
    row->appendField(u"Rate"_s, db::DataType::Currency);
    row->appendField(u"Deposit"_s, db::DataType::Currency);
    // Holds 64 bits to match the toInt64 conversion ShowReport applies to the quantity.
    row->appendField(u"QtyMain"_s, db::DataType::BigInt);
    row->open(db::CursorType::Static, db::LockType::Optimistic);
    return row;
}

} // namespace

DRConfirmation::DRConfirmation() : DataReport(BookingLayout(u"DRConfirmation"_s))
{
    Caption = u"Letter of Confirmation"_s;
}

DRConfirmation& ConfirmationDesigner() { return SharedDesigner<DRConfirmation>(); }

void DRConfirmation::DataReport_Initialize() { SetBookingLetterCaptions(Sections(u"Section1"_s)); }

// The row is filled and updated first, then the captions are set, and the letter is shown last.
// The amounts pass through the row's currency columns before any sum is done on them.
void DRConfirmation::ShowReport(clsReservation& booking)
{
    const db::RecordsetPtr row = NewLetterRow();
    clsCustomer customer;
    customer.LoadFromId(booking.ClientCode());
    row->addNew();
    row->setValue(u"Description"_s, customer.Description());
    // Address counts from 0 while the columns count from 1, so Address(0) lands in Address1 and
    // Address(2) in Address3.
    for (std::int16_t i = 0; i < 3; ++i)
        row->setValue(u"Address%1"_s.arg(i + 1), customer.Address(i));
    row->setValue(u"Fax"_s, customer.Fax());
    row->setValue(u"Telephone"_s, customer.Telephone());
    row->setValue(u"CellPhone"_s, customer.CellPhone());
    row->setValue(u"BookingNumber"_s, booking.BookingNumber());
    row->setValue(u"ArrivalDate"_s, booking.ArrivalDate());
    row->setValue(u"DepartureDate"_s, booking.DepartureDate());
    row->setValue(u"Deposit"_s, booking.CNRefundAmount());
    // Vehicle hire has no tariff of its own on the letter.
    if (BusinessType() != business::VehicleHire)
        row->setValue(u"Rate"_s, booking.ItemPrice());
    row->setValue(u"QtyMain"_s, Variant(booking.QtyMain()).toInt64());
    row->update();
    // Trims what it reads, so padded customer texts print without their blanks and a line holding
    // only spaces counts as empty in the address below.
    const auto text = [&row](const QString& field) { return row->field(field).value().toString().trimmed(); };

    const clsParameters& p = *Parameters();
    FillLetterhead(Sections(u"Section2"_s), p);
    report::Section& letter = Sections(u"Section1"_s);
    const auto set = [&letter](const QString& control, const QString& value) { letter.Controls(control).setCaption(value); };

    // With a ConfirmedHeader of "Booking" and number 1042 the heading reads "Booking 1042"; with
    // no header set it reads "Document No 1042".
    const QString number = text(u"BookingNumber"_s);
    set(u"lbDetailHeader"_s, p.ConfirmedHeader().isEmpty() ? u"Document No "_s + number
                                                           : p.ConfirmedHeader() + u' ' + number);
    set(u"lbBookingFrom"_s, DateText(row->field(u"ArrivalDate"_s).value().toDate(), u"dd/MM/yyyy"_s));
    set(u"lbBookingTo"_s, DateText(row->field(u"DepartureDate"_s).value().toDate(), u"dd/MM/yyyy"_s));
    set(u"lbNights"_s, NumberText(booking.DurationCharged()));
    set(u"lbQty"_s, text(u"QtyMain"_s));

    // For vehicle hire the Rate column was never set, so a null or empty value is taken as zero
    // here. The total then stays at zero and the daily figure blank.
    const Variant rateValue = row->field(u"Rate"_s).value();
    const Currency rate = rateValue.isNull() || rateValue.isEmpty() ? Currency() : rateValue.toCurrency();
    const double duration = booking.DurationCharged().toDouble();
    Currency total;
    QString daily;
    // The rate is the price of the whole period, not of one day: 900.00 over a duration of 3 gives
    // a total of 900.00 and a daily figure of 300.00. With a duration of zero there is nothing to
    // divide by, so the total comes from the additional costs and the daily figure stays blank.
    if (rate > Currency()) {
        if (duration > 0) {
            total = rate;
            daily = vbFormat(Variant(rate.toDouble() / duration), u"0.00"_s);
        } else {
            total = booking.AddCosts().TotalInc();
        }
    }
    set(u"lbTotalTariff"_s, MoneyText00(total));
    // Where there is no daily figure the line stays blank rather than showing the placeholder.
    set(u"lbDailyTariff"_s, daily);
    set(u"lbCustomerName2"_s, text(u"Description"_s));
    set(u"lbCustomerName3"_s, text(u"Description"_s));
    // Only filled lines are joined, so an empty second line leaves no doubled comma: "Mill House",
    // "" and "Hilltop" give "Mill House, Hilltop".
    QStringList address;
    for (int i = 1; i <= 3; ++i) {
        const QString line = text(u"Address%1"_s.arg(i));
        if (!line.isEmpty())
            address << line;
    }
    set(u"lbAddress"_s, address.join(u", "_s));
    const Currency deposit = row->field(u"Deposit"_s).value().toCurrency();
    set(u"lbDeposit"_s, MoneyText00(deposit));
    // The balance is worked to the cent, as the amounts are printed.
    Currency balance;
    // Both tests compare the printed text, so an amount that prints as 0.00 counts as none. A
    // total of 500.00 with a deposit of 120.00 leaves 380.00; a total of 0.00 leaves a balance of
    // zero whatever the deposit is.
    if (MoneyText00(total) != u"0.00"_s)
        balance = MoneyText00(deposit) != u"0.00"_s ? total - deposit : total;
    set(u"lbBalance"_s, MoneyText00(balance));
    set(u"lbPhone"_s, text(u"Telephone"_s));
    set(u"lbFax"_s, text(u"Fax"_s));
    set(u"lbCell"_s, text(u"CellPhone"_s));
    set(u"lbDate"_s, DateText(clock::today(), u"dd MMMM yyyy"_s));
    set(u"lbMessage"_s, p.ConfirmedMess());

    // Show returns only once the window is closed, so the row can be closed after it; closing it
    // earlier would take the data from under the open letter.
    setDataSource(row);
    Show();
    row->close();
}

QStringList DRConfirmation::SectionNames() { return {u"Section4"_s, u"Section2"_s, u"Section1"_s, u"Section3"_s, u"Section5"_s}; }

QStringList DRConfirmation::ControlNames()
{
    QStringList names = QualifiedNames("Section2", {"lbHeader", "lbCompPhone", "lbCompFax", "lbCompAddress1",
                                                    "lbCompAddress2", "lbCompAddress3", "lbCompAddress4",
                                                    "lbCompAddress5", "Shape1", "Label1", "Label2", "Label18"});
    // The Section1 names include every control ShowReport sets there, so a caption added to that
    // method needs its name in this list too.
    names << QualifiedNames("Section1", {"lblResDatesH", "lblNumberOfItemsH", "lbDetailHeader", "lbBookingFrom",
                                         "lbBookingTo", "lbNights", "lbQty", "lbTotalTariff", "lbDailyTariff",
                                         "lbCustomerName2", "lbCustomerName3", "lbAddress", "lbDeposit", "lbBalance",
                                         "lbPhone", "lbFax", "lbCell", "lbDate", "lbMessage"});
    return names;
}

} // namespace qb
