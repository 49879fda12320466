#pragma once
// The vehicle booking window's rules without widgets: the days charged by the dates and the
// grace period, the rental price and its tax, the kilometres used and charged, the deposit by
// percentage, the status moves of a paid and an applied deposit, the total costs summary, and the
// one guarded save of a vehicle booking.

#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;

// Day boundaries from Date Out to Date In, plus one when Time In less the grace hours is at or
// after Time Out.
std::int32_t VehicleHireDays(const QDate& dateOut, const QTime& timeOut, const QDate& dateIn, const QTime& timeIn,
                             std::int32_t graceHours);
// The hire days less the user's adjustment; never below 0.
Currency VehicleDaysCharged(std::int32_t hireDays, Currency adjustment);

// Price (Incl) of a fee per day and the days charged, both as typed; nothing while either is not
// numeric. A fee not above 0, or days that round (halves to even) below 1, price nothing; the
// fee is otherwise multiplied by the days as typed.
std::optional<Currency> VehicleRentalPrice(const QString& fee, const QString& daysCharged);
// The fee per day a stored rental total stands for: the total over the days, 0 without days.
Currency VehicleStoredFee(Currency itemPrice, Currency daysCharged);

struct PriceSplit {
    Currency excl;
    Currency tax;
};
// The tax taken out of an inclusive price at a rate, each part to two decimals.
PriceSplit SplitInclusivePrice(Currency incl, double taxRate);
// A line of a contract group is invoiced with its group: only its costs count here.
Currency VehicleInvoiceTotal(Currency priceIncl, Currency costsTotalInc, std::int32_t groupNumber);

struct Kilometres {
    std::int32_t used = 0;
    std::int32_t charged = 0;
};
// Readings as whole numbers; a KM In below KM Out uses nothing.
Kilometres VehicleKilometres(std::int32_t kmOut, std::int32_t kmIn, std::int32_t kmFree);
// The free kilometres of the days charged at a tariff's free kilometres per day, as a plain
// number ("112.5").
QString FreeKilometresText(Currency daysCharged, std::int32_t freePerDay);

// The deposit as a whole percentage of the rental price (halves to even); 0 unless the price and
// the days are numbers above 0.
std::int32_t DepositPercentage(Currency amount, const QString& priceIncl, const QString& daysCharged);
// The amount of a percentage of the rental price, to two decimals.
Currency DepositFromPercentage(Currency priceIncl, std::int32_t percentage);
// A typed percentage is taken from 0 to 998.
bool DepositPercentageAccepted(const QString& text);
// A typed deposit amount ticks Paid when a payment type is chosen and the amount, as a whole
// number, is above 0.
bool TypedDepositMarksPaid(const QString& amount, const QString& paymentType, bool paidTicked);
// Choosing one of the listed payment types ticks an unpaid deposit above 0 as paid; an empty or
// other typed payment type does not.
bool ChosenPaymentTypeMarksDepositPaid(const QString& paymentType, const QString& amount, bool paidTicked);
// Paying moves a provisional booking to confirmed; applying a confirmed one to on rent; any
// other status stays. Codes of the status table.
QString StatusAfterDepositPaid(const QString& statusCode);
QString StatusAfterDepositApplied(const QString& statusCode);

// ---- Total costs summary ----

struct VehicleSummaryCost {
    bool remark = false;
    QString code;
    QString description;
    Currency qty;
    Currency tax;
    Currency excl;
    Currency amount;
};

struct VehicleSummaryInput {
    std::int32_t groupNumber = 0;
    QString itemDescription;
    QString daysCharged;
    QString taxText;
    QString priceExclText;
    QString priceInclText;
    bool vehicleTaxed = false;
    double vehicleTaxRate = 0.0;
    std::vector<VehicleSummaryCost> costs;
    Currency costsTotalInc;
    Currency costsTotalExcl;
    bool depositPaid = false;
    QDate depositPaidDate;
    QString depositAmount;
    QString invoiceTotal;
};

struct SummaryRow {
    std::array<QString, 5> cells;
    bool highlighted = false;
};

std::vector<SummaryRow> VehicleSummary(const VehicleSummaryInput& in);

// ---- Saving ----

struct BookingSaveResult {
    bool saved = false;
    std::int32_t overlapping = 0;   // the booking in the way, with nothing saved
    bool changedElsewhere = false;
};

// Saves the booking with its cost lines through the overlap check, then runs within (the work
// that must go with it), all in one transaction. A failure leaves nothing written, hands back the
// number a new booking drew, puts the cost lines back as they were, runs rolledBack and passes on.
BookingSaveResult SaveBookingLine(clsReservation& booking, const std::function<void(clsReservation&)>& within,
                                  const std::function<void()>& rolledBack = {});

// A cancelled replacement of a change-over gives the replaced booking back its place: its
// ReplacedBy is cleared and the change-over row removed. Nothing for any other booking.
void UndoChangeOverOf(std::int32_t replacementBookingNumber);

// The vehicle booking's save: the booking, its cost lines and, once cancelled, the undoing of the
// change-over that made it.
BookingSaveResult SaveVehicleBooking(clsReservation& booking);

} // namespace qb
