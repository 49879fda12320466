/*
 * Fills a report's labels from the company parameters, one booking and the first payment row that
 * qualifies, then gives the report a data source. setBookingNumber has to come before
 * GenerateReport, because the same number selects the booking and filters the payments. The texts
 * go through setLabel, which writes to Section4 of the layout loaded by the constructor, so a
 * label renamed in the layout must be renamed here too.
 */
#include "bookings/DRAccessPermit.h"

#include "bookings/clsReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString DateFormat = u"dd/MM/yyyy"_s;

QString numberText(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

// A null amount counts as not positive, so the choice of payment type passes on to the next kind.
bool positive(const db::Recordset& rs, const QString& field)
{
    const Variant v = rs.value(field);
    return !v.isNull() && v.toDouble() > 0;
}

} // namespace

DRAccessPermit::DRAccessPermit()
    : report::DataReport(report::Layout::fromFile(u":/quellbay/layouts/DRAccessPermit.json"_s))
{
    Caption = u"Access Permit"_s;
}

QStringList DRAccessPermit::SectionNames() { return {u"Section4"_s, u"Section1"_s, u"Section5"_s}; }

// These names carry their section, while setLabel takes the bare label name and supplies Section4
// itself.
QStringList DRAccessPermit::LabelNames()
{
    return {u"Section4.lblCompanyName"_s,   u"Section4.lblTelNum"_s,       u"Section4.lblFaxNum"_s,
            u"Section4.lblTitle"_s,         u"Section4.lblDocumentNum"_s,  u"Section4.lblPaymentType"_s,
            u"Section4.lblPaymentReceived"_s, u"Section4.lblPaymentDate"_s, u"Section4.lblItem"_s,
            u"Section4.lblCustomerCode"_s,  u"Section4.lblCustomerDesc"_s, u"Section4.lblDate"_s,
            u"Section4.lblArrivalDate"_s,   u"Section4.lblDepartureDate"_s, u"Section4.lblVehicleReg"_s,
            u"Section4.lblVehicleDesc"_s,   u"Section4.lblAdults"_s,       u"Section4.lblChildren"_s};
}

void DRAccessPermit::setLabel(const QString& name, const QString& text)
{
    Sections(u"Section4"_s).Controls(name).setCaption(text);
}

void DRAccessPermit::GenerateReport()
{
    setLabel(u"lblCompanyName"_s, Parameters()->CompanyName());
    setLabel(u"lblTelNum"_s, u"Tel : "_s + Parameters()->BranchTel());
    setLabel(u"lblFaxNum"_s, u"Fax : "_s + Parameters()->BranchFax());

    // A local object, so the number must be set before its values are read; nothing else tells it
    // which booking is meant.
    clsReservation booking;
    booking.setBookingNumber(m_bookingNumber);
    setLabel(u"lblItem"_s, booking.ItemCode());
    setLabel(u"lblCustomerCode"_s, booking.ClientCode());
    setLabel(u"lblCustomerDesc"_s, booking.ClientDescription());
    setLabel(u"lblArrivalDate"_s, vbFormat(Variant(booking.ArrivalDate()), DateFormat));
    setLabel(u"lblDepartureDate"_s, vbFormat(Variant(booking.DepartureDate()), DateFormat));
    // The vehicle has no fields of its own: its registration and description are the booking's
    // first two user-defined values.
    setLabel(u"lblVehicleReg"_s, booking.UserDefined(0));
    setLabel(u"lblVehicleDesc"_s, booking.UserDefined(1));
    // The party's head counts are held in NumberOfRainDay for adults and Saturday for children,
    // whatever those names suggest.
    setLabel(u"lblAdults"_s, Variant(booking.NumberOfRainDay()).toString());
    setLabel(u"lblChildren"_s, Variant(booking.Saturday()).toString());

    // Without a qualifying payment the payment labels stay empty.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM TransactionHeader LEFT JOIN TransactionDeletedPayments "_s
            u"ON TransactionHeader.ID = TransactionDeletedPayments.TransID WHERE BookingNum = "_s +
            SqlNumber(m_bookingNumber) +
            u" AND (TransactionType = 1 OR TransactionType = 3) "_s
            u"AND (GroupNum = 0 OR GroupNum IS NULL) AND (Amount IS NULL OR Amount = 0)"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Only the row the recordset opens on is used; further payments are ignored. The left join
    // also returns transactions without a deleted-payment row.
    if (!rs->eof()) {
        setLabel(u"lblDocumentNum"_s, numberText(rs->value(u"DocumentNum"_s)));
        // The first kind with a positive amount names the payment, so 20 in cash and 50 by card
        // prints Cash. When none is positive the type stays empty.
        QString type;
        if (positive(*rs, u"CashAmount"_s))
            type = u"Cash"_s;
        else if (positive(*rs, u"CreditCardAmount"_s))
            type = u"Credit Card"_s;
        else if (positive(*rs, u"ChequeAmount"_s))
            type = u"Cheque"_s;
        else if (positive(*rs, u"BankTransferAmount"_s))
            type = u"Bank Transfer"_s;
        setLabel(u"lblPaymentType"_s, type);
        setLabel(u"lblPaymentReceived"_s, vbFormat(rs->value(u"Price1"_s), u"0.00"_s));
        setLabel(u"lblPaymentDate"_s, vbFormat(rs->value(u"PaymentDate"_s), DateFormat));
    }
    rs->close();

    // The source gets one field and no rows: everything printed from here is in the labels, not in
    // bound data.
    auto source = std::make_shared<db::Recordset>();
    source->appendField(u"BookingNumber"_s, db::DataType::Integer);
    source->open();
    setLabel(u"lblDate"_s, vbFormat(Variant(clock::now()), u"dd/MM/yyyy hh:mm:ss AMPM"_s));
    setDataSource(source);
}

} // namespace qb
