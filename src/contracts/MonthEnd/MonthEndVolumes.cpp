/*
 * Settles the bulk records of a hire line at the month end and works out how much of it moved
 * around the run's date. Carrying forward inserts a successor record, writes a charged closing
 * movement and an uncharged opening one, then closes the old record; closing does the same without
 * a successor. The movements must be written before the record is closed, because they read the
 * balance that closing sets to zero. They are saved as processed, which keeps them out of the
 * later sums over unprocessed movements.
 */
#include "contracts/MonthEnd/MonthEndVolumes.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/clsLCHVTransactions.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool mainIdTaken(std::int32_t id)
{
    return fields::hasRow(u"SELECT MainID FROM LCHVMain WHERE MainID = "_s + SqlNumber(id));
}

// The common tail of the movement queries; the caller puts its column list in front. The date test
// goes into the SQL as it stands, so it has to be a comparison operator such as ">" or "=".
QString movementsOn(const MonthEndState& state, const clsReservation& line, const QString& dateTest)
{
    return u" FROM LCHVTransactions WHERE BookingNum = "_s + SqlNumber(line.BookingNumber()) + u" AND TransDate "_s +
           dateTest + u" "_s + SqlDate(state.PeriodDate) + u" AND Processed = False"_s;
}

// Returns are stored as negative quantities, so the sign is turned to give what came back:
// movements of -5 and +2 sum to -3 and yield 3.
Currency negatedSum(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SUM(TransQTY) AS Moved"_s + sql,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency moved = rs->eof() ? Currency() : fields::readMoney(rs->value(u"Moved"_s));
    rs->close();
    return -moved;
}

// Carrying and closing both attach this row to the error they raise, so the contract number and
// the original error's number and text travel with it.
ErrorLogEntry volumeLog(std::int32_t contractNumber, const Error& e)
{
    return {70, contractNumber, u"Contract vol on LCHVMain "_s, u"Not Updated"_s, QString::number(e.number()),
            e.description()};
}

// Whatever is still out counts as returned: issued 10, returned 4, balance 6 becomes returned 10,
// balance 0.
void closeRecord(clsLCHV& record)
{
    record.setReturned(record.Issued());
    record.setBalance(Currency());
    record.setInProcess(Currency());
    record.Save();
}

} // namespace

// Takes the record's whole balance off the line on its departure date and puts the charge for
// arrival to departure on that movement. The day counts are set on the movement first, since the
// hire days are worked out from them.
void WriteVolumeClosingTransaction(clsReservation& line, const clsLCHV& record, clsGroupReservation& contract)
{
    clsLCHVTransactions t;
    t.setMainID(record.MainID());
    t.setItemCode(record.ItemCode());
    t.setClientCode(line.ClientCode());
    t.setContractID(line.ContractID());
    t.setTransDate(line.DepartureDate());
    t.setTransTime(line.DepartureTime());
    t.setDocumentNumber(QString());
    t.setTransQty(-record.Balance());

    const DateTime& arrival = line.ArrivalDate();
    const DateTime& departure = line.DepartureDate();
    const bool monthly = contract.MonthlyBilled();
    // A monthly contract is charged for its calendar days, so no holidays or weekend days are
    // taken off.
    if (monthly) {
        t.setHoliday(Currency());
        t.setSunday(0);
        t.setSaturday(Currency());
    } else {
        const HireDayFlags lf = line.ChargeFlags();
        const HireDayFlags cf = contract.ChargeFlags();
        t.setHoliday(UnchargedHolidays(&lf, &cf, arrival, departure));
        t.setSunday(UnchargedSundays(&lf, &cf, arrival, departure, false));
        t.setSaturday(UnchargedSaturdays(&lf, &cf, arrival, departure, false));
    }
    // With supplier pricing the rain-day field holds the off-hire days instead. On a monthly
    // contract they are recorded but not deducted from the hire days below.
    if (Parameters()->UseSupplierPricing())
        t.setRainDay(OffHireDaysInPeriod(line.BookingNumber(), arrival, departure));
    else
        t.setRainDay(monthly ? Currency() : RainDaysInPeriod(line.BookingNumber(), arrival, departure));

    // Monthly hire counts both end days, so 30 days between give 31. Otherwise the uncharged days
    // come off: 30 less 1 holiday, 4 Sundays, 2.5 Saturdays and no rain leaves 22.5.
    Currency days = Currency::fromInt(DaysBetween(arrival, departure));
    if (monthly)
        days += Currency::fromInt(1);
    else
        days = days - t.Holiday() - Currency::fromInt(t.Sunday()) - t.Saturday() - t.RainDay();
    // More uncharged days than hired ones give a charge of nothing, not a negative one.
    if (days < Currency())
        days = Currency();
    t.setHireDays(days);
    t.setItemPrice(line.PricePerItem());

    // The movement's quantity is negative for a positive balance, but the charge is worked out on
    // its size.
    const Currency q = t.TransQty() < Currency() ? -t.TransQty() : t.TransQty();
    const QDate a = arrival.date();
    // Only the number of days is compared with the length of the arrival's month: 15 March to 14
    // April is 31 days, as long as March, and so counts as a whole month.
    const bool wholeMonth =
        monthly && days == Currency::fromInt(DaysInMonthOf(static_cast<std::int16_t>(a.month()),
                                                           static_cast<std::int16_t>(a.year())));
    // With a quantity of 6, a whole month at a fixed amount of 300 gives 1800; 22.5 days at a
    // price of 10 give 1350.
    if (wholeMonth)
        t.setTotalAmount(q * line.MonthlyFixedAmount());
    else
        t.setTotalAmount(q * t.ItemPrice() * days);
    // Under this setting the days play no part. It has to come last, as it replaces either amount
    // set above.
    if (Parameters()->ThisDatabaseManages() == 7)
        t.setTotalAmount(q * t.ItemPrice());
    t.setProcessed(true);
    t.setBookingNum(record.BookingNum());
    t.Save();
}

// The counterpart of the closing movement: the same balance comes in on the new line's arrival,
// tied to the new record's ID. Days, price and amount stay zero, since the charge is written when
// that record is closed in its turn.
void WriteVolumeOpeningTransaction(clsReservation& newLine, const clsLCHV& record, std::int32_t newMainId)
{
    clsLCHVTransactions t;
    t.setMainID(newMainId);
    t.setItemCode(record.ItemCode());
    t.setClientCode(newLine.ClientCode());
    t.setContractID(newLine.ContractID());
    t.setTransDate(newLine.ArrivalDate());
    t.setTransTime(newLine.ArrivalTime());
    t.setDocumentNumber(QString());
    t.setTransQty(record.Balance());
    t.setHoliday(Currency());
    t.setSunday(0);
    t.setSaturday(Currency());
    t.setRainDay(Currency());
    t.setHireDays(Currency());
    t.setItemPrice(Currency());
    t.setTotalAmount(Currency());
    t.setProcessed(true);
    t.setBookingNum(newLine.BookingNumber());
    t.Save();
}

void CarryContainerVolumeForward(const MonthEndState&, std::int32_t oldContract, std::int32_t newContract,
                                 clsReservation& closedLine, clsReservation& newLine, clsGroupReservation& contract)
{
    try {
        collLCHV records;
        records.GetLCHVMain(oldContract, closedLine.BookingNumber());
        for (const auto& record : records) {
            const std::int32_t id = DrawFreeNumber(&NextLCHVMainId, &mainIdTaken, u"bulk record"_s);
            // The successor starts with the old balance as its issue: a record with 10 issued and
            // 4 returned is followed by one with issued 6, returned 0 and balance 6. Only the
            // group and booking numbers are new; the contract ID, item and link code are carried
            // over.
            ExecuteCompanySql(
                u"INSERT INTO LCHVMain (MainID, ClientCode, GroupNum, ContractID, BookingNum, ItemCode, Invoice, "_s
                u"Issued, Returned, Balance, LinkCode, InProcess) VALUES ("_s +
                SqlNumber(id) + u", "_s + SqlString(record->ClientCode()) + u", "_s + SqlNumber(newContract) +
                u", "_s + SqlNumber(record->ContractID()) + u", "_s + SqlNumber(newLine.BookingNumber()) + u", "_s +
                SqlString(record->ItemCode()) + u", '', "_s + SqlNumber(record->Balance()) + u", 0, "_s +
                SqlNumber(record->Balance()) + u", "_s + SqlString(record->LinkCode()) + u", 0)"_s);
            WriteVolumeClosingTransaction(closedLine, *record, contract);
            WriteVolumeOpeningTransaction(newLine, *record, id);
            closeRecord(*record);
        }
    } catch (const MonthEndStepError&) {
        // Passed on as it is, so that a failure which already has its log row keeps it.
        throw;
    } catch (const Error& e) {
        throw MonthEndStepError(e, volumeLog(oldContract, e));
    }
}

void CloseContainerVolume(const MonthEndState&, std::int32_t contractNumber, clsReservation& line,
                          clsGroupReservation& contract)
{
    try {
        collLCHV records;
        records.GetLCHVMain(contractNumber, line.BookingNumber());
        for (const auto& record : records) {
            WriteVolumeClosingTransaction(line, *record, contract);
            closeRecord(*record);
        }
    } catch (const Error& e) {
        throw MonthEndStepError(e, volumeLog(contractNumber, e));
    }
}

Currency VolumeMovedAfterRunDate(const MonthEndState& state, const clsReservation& line)
{
    return negatedSum(movementsOn(state, line, u">"_s));
}

// Reads the same movements as ProcessVolumeMovedOnRunDate but leaves them unprocessed.
Currency VolumeMovedOnRunDate(const MonthEndState& state, const clsReservation& line)
{
    return negatedSum(movementsOn(state, line, u"="_s));
}

Currency ProcessVolumeMovedOnRunDate(const MonthEndState& state, const clsReservation& line)
{
    struct Movement {
        std::int32_t id;
        Currency qty;
    };
    // The movements are read to the end and the recordset closed before the first update, so no
    // row is changed under an open cursor.
    std::vector<Movement> movements;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Id, TransQTY"_s + movementsOn(state, line, u"="_s),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        movements.push_back({fields::readInt32(rs->value(u"Id"_s)), fields::readMoney(rs->value(u"TransQTY"_s))});
    rs->close();
    Currency total;
    for (const Movement& m : movements) {
        // Only a movement still unprocessed counts: another run that took it meanwhile keeps it.
        if (ExecuteCompanySql(u"UPDATE LCHVTransactions SET Processed = True WHERE Id = "_s + SqlNumber(m.id) +
                              u" AND Processed = False"_s) > 0)
            total -= m.qty;
    }
    // Movements that cancel out are marked processed but leave the bulk records alone. Otherwise
    // the total passes from in process to returned: a total of 2 turns 5 and 1 into 3 and 3. The
    // records are found by a LinkCode equal to the line's item code.
    if (total != Currency())
        ExecuteCompanySql(u"UPDATE LCHVMain SET InProcess = InProcess - "_s + SqlNumber(total) +
                          u", Returned = Returned + "_s + SqlNumber(total) + u" WHERE BookingNum = "_s +
                          SqlNumber(line.BookingNumber()) + u" AND LinkCode = "_s + SqlString(line.ItemCode()));
    return total;
}

Currency LineAmountForPeriod(const MonthEndState& state, clsReservation& line, Currency units)
{
    // What came back after the run's date was still on hire on that day, so it is added again: a
    // quantity of 7 with 3 returned later is charged as 10.
    return Cents(line.PricePerItem() * units * (line.QtyMain() + VolumeMovedAfterRunDate(state, line)));
}

} // namespace qb
