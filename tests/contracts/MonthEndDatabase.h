/*
 * Extends the item fixture with a pinned clock, fresh global settings and a few seed rows, then
 * lets each test add its own contracts and lines. Data passes between the helpers through the
 * database: the number contract() returns is the group that line() writes into its booking row,
 * and booking() reads such a row back as an object. A contract has to be saved before its deposit
 * line is written, because that line also updates the contract's row.
 */
#pragma once
// A company database for the month-end runs: every day charged (unless a test says otherwise),
// tax code 1 at 15 %, a deposit container item ZGR01, a serial item TRL1 (Price3 450), a bulk
// item BLK1 linked to TRL1, a signed-in user, and helpers that write contracts and lines.

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/ui/ScriptedPrompts.h"
#include "support/ScriptedPromptsFixture.h"

namespace qb::test {

inline DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
inline Currency cur(double v) { return Currency::fromDouble(v); }

class MonthEndDatabase : public ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // Date logic that reads this clock sees 09:00 on the last day of March 2024, whatever day
        // the tests really run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 31), QTime(9, 0)));
        // New parameter and caption objects replace those of the previous test, so a setting
        // changed there does not carry over.
        POSParameter() = std::make_unique<clsPOSParameter>();
        Captions() = std::make_unique<clsCaptions>();
        // Every rate is cleared first, so only tax code 1, the code item() and line() write,
        // carries a percentage.
        for (auto& t : TaxTypes())
            t.TaxPercentage = QStringLiteral("0");
        TaxTypes()[1].TaxPercentage = QStringLiteral("15");
        // March 2024 has five Saturdays and five Sundays, so these flags matter to a day count
        // over the pinned month.
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        Parameters()->setUseSupplierPricing(false);
        Parameters()->setMonthlyFixedRate(false);
        Parameters()->setThisDatabaseManages(2);
        // The row has to exist before LoadFromId(7) looks for it.
        sql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"));
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        item(QStringLiteral("ZGR01"), QStringLiteral("Deposit"));
        item(QStringLiteral("TRL1"), QStringLiteral("Serial"));
        item(QStringLiteral("BLK1"), QStringLiteral("Non-Serial"), QStringLiteral("TRL1"));
    }
    // Without this the pinned time would stay in force for tests that run later in the same
    // process.
    void TearDown() override { clock::unpin(); }

    // The description is built from the code, so TRL1 is stored as "Item TRL1", a text the report
    // tests compare against.
    static void item(const QString& code, const QString& type, const QString& link = QString())
    {
        sql(QStringLiteral("INSERT INTO Item (Code, Description, Type, LinkCode, TaxCode, Price1, Price3, "
                           "MonthlyBilledItem) VALUES (") +
            SqlString(code) + QStringLiteral(", 'Item ") + code + QStringLiteral("', ") + SqlString(type) +
            QStringLiteral(", ") + SqlString(link) + QStringLiteral(", 1, 100, 450, True)"));
    }

    // A saved contract of the status over the period.
    static std::int32_t contract(const QString& status, const DateTime& start, const DateTime& end,
                                 bool monthlyBilled = false)
    {
        // The number starts at 0 and is read only after Save, so the caller gets the number of the
        // saved contract. The client is the same C1 that line() writes.
        clsGroupReservation g;
        g.setNumber(0);
        g.setStatus(status);
        g.setClientCode(QStringLiteral("C1"));
        g.setClientDescription(QStringLiteral("Customer"));
        g.setdateStart(start);
        g.setdateEnd(end);
        g.setMonthlyBilled(monthlyBilled);
        g.Save();
        return g.Number();
    }

    // A line of the contract; the container line becomes the contract's deposit container.
    static void line(std::int32_t number, std::int32_t group, const QString& itemCode, const QString& status,
                     const DateTime& arrival, const DateTime& departure, double qty = 1, double pricePerItem = 0)
    {
        // Plain SQL fixes the stored values exactly: not invoiced, no duration charged, no
        // sub-hire, and 08:00 at both ends, so 1 March to 31 March spans 30 full days. Hourly
        // figures are not among these columns; a test that needs them sets them with its own
        // UPDATE.
        sql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                           "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                           "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, QtyMain, "
                           "PricePerItem, TaxCode, SubhireNum, InProcess) VALUES (") +
            SqlNumber(number) + QStringLiteral(", ") + SqlString(itemCode) + QStringLiteral(", 0, ") +
            SqlString(status) + QStringLiteral(", 'C1', 'Customer', ") + SqlDate(arrival) +
            QStringLiteral(", #08:00:00#, ") + SqlDate(departure) +
            QStringLiteral(", #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, ") + SqlNumber(group) +
            QStringLiteral(", ") + SqlNumber(qty) + QStringLiteral(", ") + SqlNumber(pricePerItem) +
            QStringLiteral(", 1, 0, 0)"));
        // The code's prefix decides, not the item's type. If the group is not saved yet, the
        // UPDATE matches no row and no container is set; a second ZGR line on one contract
        // replaces the first.
        if (itemCode.startsWith(QStringLiteral("ZGR")))
            sql(QStringLiteral("UPDATE Groups SET BookingContainer = ") + SqlNumber(number) +
                QStringLiteral(" WHERE [Number] = ") + SqlNumber(group));
    }

    // Each call loads a new object, so a test checks what was stored and not an object changed in
    // memory.
    static std::shared_ptr<clsReservation> booking(std::int32_t number)
    {
        auto b = std::make_shared<clsReservation>();
        b->LoadFromId(number);
        return b;
    }
    static QString text(const QString& sqlText) { return value(sqlText).toString(); }
    // Flattens the failures to texts such as "12: reason" in their recorded order, so one
    // comparison covers numbers, reasons and sequence.
    static QStringList reasons(const MonthEndState& state)
    {
        QStringList out;
        for (const FailureEntry& e : state.BookingFailures)
            out << QString::number(e.Number) + QStringLiteral(": ") + e.Reason;
        return out;
    }
    // The newest contract, the one a continuation made.
    static std::int32_t newestContract() { return value(QStringLiteral("SELECT MAX([Number]) FROM Groups")).toInt32(); }
};

} // namespace qb::test
