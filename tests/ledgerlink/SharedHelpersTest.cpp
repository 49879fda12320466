/*
 * Checks the conversions between record bytes and numbers, dates, flags and bit texts, then the
 * ledger parameters and the period lookups that depend on them. The conversion tests call plain
 * functions with literal bytes. The ledger tests first build a company folder, whose marker file
 * or version byte decides the record layout, write one ledger record into it and only then load
 * it. Each such folder has a name of its own under the scratch folder, so one case can't pick up
 * another's files.
 */
#include "RecordFixtures.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/PaymentKinds.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/LedgerParameters.h"
#include "ledgerlink/pastel/PastelRecord.h"

#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(LinkConversions, NumbersAndDatesInRecordBytes)
{
    struct Case {
        Bytes bytes;
        std::int32_t first;
        std::int32_t last;
        // Matters for two bytes, where FF FF is -1 or 65535; the single byte FF gives 255 even
        // when this is false.
        bool isUnsigned;
        double value;
    };
    const Case cases[] = {
        {{0xFF, 0xFF}, 0, 1, false, -1},  {{0xFF, 0xFF}, 0, 1, true, 65535}, {{0xFF}, 0, 0, false, 255},
        {{0x01, 0x02}, 0, 1, false, 513}, {{9, 0x01, 0x02}, 1, 0, false, 513}, // last 0: the upper bound
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib::BytesToNumber(ByteArray(0, c.bytes), c.first, c.last, c.isUnsigned), c.value);
    EXPECT_THROW(lib::BytesToNumber(ByteArray(0, {1, 2}), 0, 5, false), Error);

    // The order is day, month, then the year with its low byte first: 2048 is 0x0800, which is
    // stored as 00 08.
    EXPECT_EQ(lib::DateToPastelDate(QDate(2048, 1, 1)), ByteArray(0, {0x01, 0x01, 0x00, 0x08}));
    EXPECT_EQ(lib::DateToPastelDate(QDate(2024, 3, 15)), ByteArray(0, {0x0F, 0x03, 0xE8, 0x07}));
    struct DateCase {
        Bytes bytes;
        QDate date;
    };
    // Parts out of range roll over instead of failing: 31 February 2024 becomes 2 March, and month
    // 13 of 2023 becomes January 2024. A year of 45 is read as 1945 and a year of 0 as 2000, so
    // four zero bytes go back from January 2000 to month 0, December 1999, and from there to day
    // 0, 30 November 1999.
    const DateCase dates[] = {
        {{0x01, 0x01, 0x00, 0x08}, QDate(2048, 1, 1)}, {{0x1F, 0x02, 0xE8, 0x07}, QDate(2024, 3, 2)},
        {{0, 0, 0, 0}, QDate(1999, 11, 30)},           {{1, 13, 0xE7, 0x07}, QDate(2024, 1, 1)},
        {{15, 6, 45, 0}, QDate(1945, 6, 15)},          {{1, 3, 228, 7}, QDate(2020, 3, 1)},
    };
    for (const DateCase& d : dates)
        EXPECT_EQ(lib::PastelDateToDate(ByteArray(0, d.bytes)), d.date) << d.date.toString().toStdString();
    EXPECT_THROW(lib::PastelDateToDate(ByteArray(0, {1, 2, 3})), Error);

    EXPECT_TRUE(lib::ByteToBoolean(2));
    EXPECT_EQ(lib::BooleanToByte(true), 1);
    EXPECT_EQ(lib::NumberToBinaryText(6), u"110"_s);
    // Zero and negative numbers give no digits at all, not "0".
    EXPECT_EQ(lib::NumberToBinaryText(0), QString());
    EXPECT_EQ(lib::NumberToBinaryText(-3), QString());
    // A character that is no binary digit still holds its place as a zero: 1x01 is read as 1001,
    // which is 8 + 1 = 9.
    EXPECT_EQ(lib::BinaryTextToNumber(u"1x01"_s), 9);

    // Each call fills the entry at index and moves index on, so two calls fill this table and the
    // third has no entry left and raises.
    lib::FieldTable table(2);
    std::int16_t index = 0;
    lib::SetFieldDescriptor(table, 0, 6, index);
    lib::SetFieldDescriptor(table, 1, 2, index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(table, (lib::FieldTable{{0, 6}, {1, 2}}));
    EXPECT_THROW(lib::SetFieldDescriptor(table, 0, 1, index), Error);

    EXPECT_EQ(lib::clsConversions().ConvertByteArrayToDouble(ByteArray(0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F})), 1.0);
}

TEST(LinkConversions, BatchNamesOfPaymentKinds)
{
    EXPECT_EQ(lib::EvoBatchNameForPaymentKind(lib::ttSales), u"Kestra Cash Sales"_s);
    EXPECT_EQ(lib::EvoBatchNameForPaymentKind(lib::ttSupplierPayout), u"Kestra Supplier Payouts"_s);
    EXPECT_EQ(lib::EvoBatchNameForPaymentKind(lib::ttAccount), QString());
    EXPECT_EQ(lib::EvoBatchNameForPaymentKind(lib::ttNone), QString());
}

TEST(LedgerParameters, TheLayoutOfEachVersion)
{
    struct Case {
        const char* marker;       // nullptr: a newer company
        std::uint8_t versionByte; // of the newer one
        std::size_t length;
        bool laterOffsets;
        std::size_t fields;
    };
    const Case cases[] = {
        {"acctimeh.dat", 0, 3882, false, 836},
        {"acctrnsn.dat", 0, 3944, true, 841},
        {nullptr, 0x6E, 4004, true, 843},
        {nullptr, 0xBE, 4044, true, 845},
    };
    int n = 0;
    for (const Case& c : cases) {
        // n is raised here, before the expectations print it: a failure in folder l0 is reported
        // as 1.
        const QString folder = qb::test::scratchFolder() + u"/l"_s + QString::number(n++);
        if (c.marker) {
            QDir().mkpath(folder);
            Touch(folder, c.marker);
        } else {
            NewerCompany(folder, {c.versionByte});
        }
        WriteDataFile(folder + u"\\accprmgl.dat"_s, static_cast<std::uint16_t>(c.length),
                      {LedgerRecord(c.length, c.laterOffsets, QDate(2020, 3, 1))});
        lib::LedgerParameters ledger;
        ledger.SetDataPath(folder);
        ledger.Load();
        EXPECT_EQ(ledger.fieldCount(), c.fields) << n;
        EXPECT_EQ(ledger.CashbookAccount(1), u"BANK01 "_s) << n;
        EXPECT_EQ(ledger.CashbookFirstEntryType(1), 6) << n;
        // Thirteen monthly periods from March 2020 run into the next year, which is why the last
        // one ends on 31 March 2021.
        EXPECT_EQ(ledger.NumberOfPeriods(), 13) << n;
        EXPECT_EQ(ledger.PeriodDateStart(1), QDate(2020, 3, 1)) << n;
        EXPECT_EQ(ledger.PeriodDateEnd(13), QDate(2021, 3, 31)) << n;
    }
    lib::LedgerParameters fresh;
    EXPECT_EQ(fresh.NumberOfPeriods(), 0);
    // The index limits hold without a loaded record too, so these calls raise instead of returning
    // an empty value.
    EXPECT_THROW(fresh.PeriodDateStart(14), Error);
    EXPECT_THROW(fresh.CashbookAccount(0), Error);
    EXPECT_THROW(fresh.CashbookFirstEntryType(31), Error);
}

TEST(LedgerParameters, ThePeriodOfADate)
{
    const QString folder = qb::test::scratchFolder() + u"/p"_s;
    QDir().mkpath(folder);
    Touch(folder, "acctrnsn.dat");
    // Periods from March 2023, the twelfth ending on 29 February 2024.
    WriteDataFile(folder + u"\\accprmgl.dat"_s, 3944, {LedgerRecord(3944, true, QDate(2023, 3, 1))});
    const auto at = [](int y, int m, int d, int hour = 0) { return DateTime::fromDate(QDate(y, m, d), QTime(hour, 0)); };
    EXPECT_EQ(lib::PeriodStartDate(folder, 2), QDate(2023, 4, 1));
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2023, 5, 31)), 3); // the exact end
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2023, 5, 31, 12)), 0); // past the end's midnight
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2023, 6, 1, 12)), 4);
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2023, 2, 28)), 0);
    // The thirteenth period ends on 31 March 2024, so the next day belongs to none and gives 0.
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2024, 4, 1)), 0);
    EXPECT_EQ(lib::PeriodOfDate(folder, at(2024, 2, 29)), 12);
    // Last year's periods: 29 February 2024 becomes 28 February 2023.
    EXPECT_EQ(lib::LastYearPeriodOfDate(folder, at(2023, 2, 28)), 12);
    EXPECT_EQ(lib::LastYearPeriodOfDate(folder, at(2022, 3, 1)), 1);
    EXPECT_EQ(lib::LoadLedgerParameters(folder)->CashbookAccount(1), u"BANK01 "_s);
    // Without the file every date is four zero bytes: 30 November 1999.
    const QString none = qb::test::scratchFolder() + u"/none"_s;
    EXPECT_EQ(lib::PeriodStartDate(none, 1), QDate(1999, 11, 30));
    // No period reaches 2024 then; the answer is 0, as for any date outside the periods, and not
    // an error.
    EXPECT_EQ(lib::PeriodOfDate(none, at(2024, 1, 1)), 0);
}

} // namespace
} // namespace qb::ledgerlink::test
