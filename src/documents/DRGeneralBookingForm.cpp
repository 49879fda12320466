/*
 * Fills the general booking form from one booking by writing captions straight into the controls
 * of its layout. GenerateReport loads the booking's customer, puts the letterhead in Section2 and
 * the booking's values in Section1, and leaves showing the form to its caller.
 * DataReport_Initialize words the headings in Section1 separately, and the name lists are derived
 * from those of DRConfirmation.
 */
#include "documents/DRGeneralBookingForm.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Validation.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "documents/DRConfirmation.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

DRGeneralBookingForm::DRGeneralBookingForm() : DataReport(BookingLayout(u"DRGeneralBookingForm"_s))
{
    Caption = u"General Booking Form"_s;
}

DRGeneralBookingForm& GeneralBookingFormDesigner() { return SharedDesigner<DRGeneralBookingForm>(); }

void DRGeneralBookingForm::DataReport_Initialize() { SetBookingLetterCaptions(Sections(u"Section1"_s)); }

void DRGeneralBookingForm::GenerateReport(clsReservation& booking)
{
    clsCustomer customer;
    customer.LoadFromId(booking.ClientCode());
    const clsParameters& p = *Parameters();
    FillLetterhead(Sections(u"Section2"_s), p);
    report::Section& form = Sections(u"Section1"_s);
    const auto set = [&form](const QString& control, const QString& value) { form.Controls(control).setCaption(value); };

    // The heading falls back to the booking's own title when no provisional header is set. With
    // the caption "Booking" and number 1042 it reads "Booking 1042"; a header of "Quote" makes it
    // "Quote For Booking 1042".
    const QString reservation = Captions()->ReservationCaption() + u' ' + QString::number(booking.BookingNumber());
    set(u"lbDetailHeader"_s, p.ProvisionalHeader().isEmpty() ? reservation
                                                             : p.ProvisionalHeader() + u" For "_s + reservation);
    set(u"lbBookingFrom"_s, DateText(booking.ArrivalDate(), u"Short Date"_s));
    set(u"lbBookingTo"_s, DateText(booking.DepartureDate(), u"Short Date"_s));
    set(u"lbNights"_s, NumberText(booking.DurationCharged()));
    set(u"lbQty"_s, NumberText(booking.QtyMain()));
    set(u"lbTotalTariff"_s, NumberText(booking.GetInvoiceInclTotal(false, false)));
    // The form carries no daily figure: the line stays blank rather than showing the placeholder.
    set(u"lbDailyTariff"_s, QString());
    set(u"lbCustomerName2"_s, customer.Description());
    set(u"lbCustomerName3"_s, customer.Description());
    set(u"lbAddress"_s, JoinedAddress(customer));
    set(u"lbDeposit"_s, MoneyText00(booking.CNRefundAmount()));
    set(u"lbPhone"_s, customer.Telephone());
    set(u"lbFax"_s, customer.Fax());
    set(u"lbCell"_s, customer.CellPhone());
    set(u"lbDate"_s, DateText(clock::today(), u"Long Date"_s));
    set(u"lbMessage"_s, p.ProvisionalMess().isEmpty()
                            ? u"You can customize then General Booking Form in the Setup Form."_s
                            : p.ProvisionalMess());
    // The booking's values do not travel through the data source: they are set as captions above.
    setDataSource(EmptyFieldRecordset());
}

QStringList DRGeneralBookingForm::SectionNames() { return DRConfirmation::SectionNames(); }

QStringList DRGeneralBookingForm::ControlNames()
{
    QStringList names = DRConfirmation::ControlNames();
    // The entry must match the section-qualified spelling exactly; removeAll leaves the list
    // unchanged, without an error, when nothing matches.
    names.removeAll(u"Section1.lbBalance"_s);
    return names;
}

} // namespace qb
