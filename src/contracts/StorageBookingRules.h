#pragma once
// The storage booking window's rules without widgets: the periods a move-in and move-out charge
// by the tariff's period, the status list, the duration question, the total costs summary with
// its payments, credit notes and journals, and the guarded save with the tags.

#include "contracts/VehicleBookingRules.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;

// Periods charged from move-in to move-out (dates only) by the duration unit: 0 days (both
// counted), 1 whole weeks, 3 calendar months, 5 one period; any other unit 0.
std::int32_t StoragePeriods(std::int32_t durationUnit, const QDate& moveIn, const QDate& moveOut);

struct StorageStatusList {
    QStringList texts;
    std::int32_t selected = -1;
};
// "B" is offered alone; any other status the texts of entries 0 to 5, with a stored status
// outside them added so that Accept keeps it.
StorageStatusList StorageStatusChoices(const QString& statusCode);

// The question is asked for a stored booking whose move-in moved later than at opening.
bool AskDurationQuestion(bool storedBooking, const QDate& moveIn, const QDate& moveInAtOpen);

// ---- Total costs summary ----

struct CreditNoteTotal {
    Currency total;
    QString lastDate;
    QString lastDocument;
};

struct StorageJournal {
    bool debit = true;
    std::int32_t reference = 0;
    QString description;
    Currency amount;
    QString taxType;
};

// The tax percentages of tax types "01" to "10".
using JournalTaxRates = std::array<double, 10>;

// A journal amount includes its tax: "00", or a type at rate 0, carries none. A type outside
// "01" to "10" is refused with an error.
PriceSplit JournalTaxSplit(Currency amount, const QString& taxType, const JournalTaxRates& rates);

struct StorageSummaryInput {
    QString itemDescription;
    QString duration;
    QString taxText;
    QString priceExclText;
    QString priceInclText;
    std::vector<VehicleSummaryCost> costs;
    Currency costsTotalInc;
    Currency costsTotalExcl;
    double companyTaxPercentage = 0.0;
    Currency received;
    bool packageLinked = false;
    CreditNoteTotal credits;
    std::vector<StorageJournal> journals;
    JournalTaxRates rates{};
};

// Fills rows as it goes, so that a journal that cannot be split leaves the rows before it.
void StorageSummary(const StorageSummaryInput& in, std::vector<SummaryRow>& rows);

// What the summary reads of the database for a stored booking.
Currency ReceivedOnBooking(std::int32_t bookingNumber);
CreditNoteTotal CreditNotesOfBooking(std::int32_t bookingNumber);
// The journals on the customer's account for the unit within the booking's period, debits first.
std::vector<StorageJournal> JournalsOfBooking(const QString& clientCode, const QString& itemCode, const QDate& from,
                                              const QDate& to);
// The rates a journal split needs: the linked package's tax table, or else the company's own tax
// codes 1 to 10. Nothing is read when no journal carries a tax type other than "00".
JournalTaxRates JournalRatesFor(const std::vector<StorageJournal>& journals, bool packageLinked);

// The storage booking's save: the booking, its cost lines and, when the list was loaded, its
// tags, in one transaction; dropTagIds forgets the ids a rolled-back save drew.
BookingSaveResult SaveStorageBooking(clsReservation& booking, const std::function<void(std::int32_t)>& saveTags,
                                     const std::function<void()>& dropTagIds);

} // namespace qb
