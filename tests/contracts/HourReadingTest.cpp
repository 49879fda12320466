/*
 * Saves hour readings and checks what they do to the hire line in Bookings. A customer reading
 * moves the line's hours and amount by its billable hours, in the same save that writes the
 * reading; a supplier reading leaves Bookings alone. The fixture offers one known hire line, a
 * builder for either reading class, and line(), which reads the result back from the database. A
 * further case starts several processes that save the same reading at once, and the last one
 * covers the incremental row search.
 */
#include "contracts/collPlantHourReading.h"
#include "contracts/collSuppHourReadings.h"
#include "contracts/PlantHourReadingLines.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The hire line: booking 10 of contract 3 for customer C1, 10 hours so far at 50.00 an hour.
class HourReadingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        insertBooking(10, u"EX1"_s, u"L"_s, u"1 May 2024"_s, u"31 May 2024"_s, 3);
        // No WHERE clause: this sets each booking in the table, which is enough while the fixture
        // has just one. 10 hours at 50 make the 500.
        ExecuteCompanySql(u"UPDATE Bookings SET PlantHour = 10, PricePerHour = 50, HourTotalAmount = 500"_s);
    }

    // Works for both reading classes because they share these setters. The two hour texts must be
    // valid amounts, as the parsed result is used without a check.
    template <class Reading> static Reading reading(const QDate& day, const char* actual, const char* billable)
    {
        Reading r;
        r.setReadingDate(DateTime::fromDate(day));
        r.setBookingNumber(10);
        r.setGroupNumber(3);
        r.setItemCode(u"EX1"_s);
        r.setCustCode(u"C1"_s);
        r.setPlantHour(*Currency::parse(QString::fromLatin1(actual)));
        r.setBillablePlantHour(*Currency::parse(QString::fromLatin1(billable)));
        return r;
    }
    static void save(clsHourReading& r, bool update = false)
    {
        // The expected message has to be registered before Save, which shows it on success. Its
        // wording differs between a new reading and an update, so it also shows which way the save
        // went.
        test::prompts().expectMsgBox(update ? u"Hour Readings for Selected Item Updated!"_s
                                            : u"Hour Readings for Selected Item Saved!"_s)
            .withTitle(u"Quellbay"_s);
        // This flag alone decides whether Save inserts a reading or updates the stored one.
        r.setIsNew(!update);
        r.Save();
    }
    static QString line()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT PlantHour, PricePerHour, HourTotalAmount FROM Bookings WHERE BookingNumber = 10"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Gives hours, price and amount as one text, such as "10 50 500", so a single comparison
        // covers all three.
        const QString text = rs->field(0).value().toCurrency().toString() + u" "_s +
            rs->field(1).value().toCurrency().toString() + u" "_s + rs->field(2).value().toCurrency().toString();
        rs->close();
        return text;
    }
};

TEST_F(HourReadingTest, CustomerReadingsMoveTheirHireLineByTheDifference)
{
    const QDate may2(2024, 5, 2), may3(2024, 5, 3);
    // 4 hours worked but none billable: the line does not move, since only billable hours count.
    auto zero = reading<clsPlantHourReading>(may2, "4", "0");
    save(zero);
    EXPECT_EQ(line(), u"10 50 500"_s);
    // 5 billable hours take the line from 10 to 15, and the amount from 500 to 500 + 5 x 50 = 750.
    auto five = reading<clsPlantHourReading>(may3, "6", "5");
    save(five);
    EXPECT_EQ(line(), u"15 50 750"_s);
    // 5 billable hours become 3: the line loses 2 hours and 2 x 50.
    auto three = reading<clsPlantHourReading>(may3, "6", "3");
    save(three, true);
    EXPECT_EQ(line(), u"13 50 650"_s);
    // Only the worked hours change, so the billable difference is 0 and the line stays, while the
    // reading itself must still be stored.
    auto actualOnly = reading<clsPlantHourReading>(may3, "8.5", "3");
    save(actualOnly, true);
    EXPECT_EQ(line(), u"13 50 650"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings WHERE PlantHour = 8.5 AND BillablePlantHour = 3"_s), 1);

    // No price: no amount, whatever the hours.
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerHour = 0"_s);
    // The hours still move, 13 + 2 = 15, but the earlier amount of 650 is not kept and becomes 0.
    auto more = reading<clsPlantHourReading>(QDate(2024, 5, 4), "2", "2");
    save(more);
    EXPECT_EQ(line(), u"15 0 0"_s);
}

TEST_F(HourReadingTest, RefusedSavesWriteNothing)
{
    auto first = reading<clsPlantHourReading>(QDate(2024, 5, 2), "1", "1");
    save(first);
    // The same line and date again.
    auto again = reading<clsPlantHourReading>(QDate(2024, 5, 2), "3", "3");
    // No message is expected before this call because a refused save must not report success. The
    // reading is never marked as new here; a freshly built one already counts as new.
    try {
        again.Save();
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "saved a second reading";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), hour_reading_error::ReadingExists);
    }
    // A hire line that is not there: neither the reading nor any line changes.
    auto stray = reading<clsPlantHourReading>(QDate(2024, 5, 3), "1", "4");
    stray.setCustCode(u"OTHER"_s);
    try {
        stray.Save();
        FAIL() << "saved without its hire line";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), hour_reading_error::HireLineMissing);
    }
    // An update of a reading stored under another customer code finds nothing.
    auto elsewhere = reading<clsPlantHourReading>(QDate(2024, 5, 2), "9", "9");
    elsewhere.setCustCode(u"OTHER"_s);
    elsewhere.setIsNew(false);
    EXPECT_THROW(elsewhere.Save(), Error);
    // Only the first reading is left, and the line shows its single billable hour: 10 + 1 = 11 and
    // 11 x 50 = 550.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings WHERE BillablePlantHour = 1"_s), 1);
    EXPECT_EQ(line(), u"11 50 550"_s);
}

TEST_F(HourReadingTest, SupplierReadingsNeverTouchBookings)
{
    auto r = reading<clsSupplierHourReading>(QDate(2024, 5, 2), "7", "5");
    r.setBookingNumber(99);  // no such hire line: the supplier side does not look
    save(r);
    auto changed = reading<clsSupplierHourReading>(QDate(2024, 5, 2), "7", "2");
    changed.setBookingNumber(99);
    save(changed, true);
    // Two supplier saves later the hire line still reads as SetUp left it.
    EXPECT_EQ(line(), u"10 50 500"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHourReadings WHERE BillablePlantHour = 2"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings"_s), 0);
}

TEST_F(HourReadingTest, CollectionsListACustomersReadingsEachTimeTheyLoad)
{
    // The rows cover a code with a trailing blank, a customer code with a quote in it, another
    // customer's reading, and a row in which almost every field is Null.
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (ReadingDate, BookingNum, GroupNumber, ItemCode, PlantHour, "
                      u"BillablePlantHour, CustCode) VALUES (#2 May 2024#, 10, 3, 'EX1 ', 4.5, 4, 'O''B'), "
                      u"(#3 May 2024#, 10, 3, 'EX1', 1, 1, 'C1'), (Null, Null, 3, Null, Null, Null, 'O''B')"_s);
    collPlantHourReading readings;
    readings.GetPlantHourReadings(u"NONE"_s);
    EXPECT_EQ(readings.Count(), 0);
    readings.GetPlantHourReadings(u"O'B"_s);
    // Loading adds to what the collection holds and does not clear it first, so the two rows of
    // this customer, loaded twice, make 4.
    readings.GetPlantHourReadings(u"O'B"_s);
    ASSERT_EQ(readings.Count(), 4);
    const auto first = readings.Item(1);
    // A loaded reading still says it is new, so whoever changes and saves one must set the flag
    // first.
    EXPECT_TRUE(first->IsNew());
    EXPECT_EQ(first->ItemCode(), u"EX1"_s);
    EXPECT_EQ(first->PlantHour(), *Currency::parse(u"4.5"))
        << first->PlantHour().toString().toStdString();
    EXPECT_EQ(first->ReadingDate(), DateTime::fromDate(QDate(2024, 5, 2)));
    const auto empty = readings.Item(2);
    // Null fields fall back to usable values: today's date, 0 and an empty text.
    EXPECT_EQ(empty->ReadingDate().date(), clock::today());
    EXPECT_EQ(empty->BookingNumber(), 0);
    EXPECT_EQ(empty->ItemCode(), QString());
    // Items are numbered from 1, and one past the last raises an error.
    EXPECT_THROW(readings.Item(5), Error);
    collSuppHourReadings supplier;
    supplier.GetPlantHourReadings(u"O'B"_s);
    EXPECT_EQ(supplier.Count(), 0);
}

// Answers every prompt with its default; the racing helpers have nobody to script them.
class AnyAnswer : public ui::PromptService {
protected:
    int showMessageBox(const ui::MessageBoxRequest& r) override { return r.style.defaultAnswer(); }
    std::optional<QString> showInputBox(const ui::InputBoxRequest&) override { return std::nullopt; }
    QString showOpenFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showSaveFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showFolder(const ui::FolderRequest&) override { return QString(); }
    std::optional<std::int32_t> showColour(std::int32_t) override { return std::nullopt; }
};

TEST(HourReadingRacer, AddsTheLinesReadingWithTheOthers)
{
    // In an ordinary run this process is no helper, so the test steps aside.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the racing test";
    // Each helper opens the same database file through a connection of its own, with path and
    // password handed over in the environment by the process that started it.
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    ui::setPrompts(std::make_shared<AnyAnswer>());
    clsPlantHourReading r;
    r.setReadingDate(DateTime::fromDate(QDate(2024, 5, 9)));
    r.setBookingNumber(10);
    r.setGroupNumber(3);
    r.setItemCode(u"EX1"_s);
    r.setCustCode(u"C1"_s);
    r.setBillablePlantHour(Currency::fromInt(2));
    // Waits until all helpers have arrived, so that their saves overlap. Without it the first
    // could be done before the last has started.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"go"_s, qEnvironmentVariableIntValue("QB_TEST_PARTIES")));
    try {
        r.Save();
    } catch (const Error& e) {
        // Losing the race is fine, but only with this error; any other shows up as a failure in
        // the helper.
        EXPECT_EQ(e.number(), hour_reading_error::ReadingExists);
    }
}

TEST_F(HourReadingTest, WorkstationsAddingOneLinesReadingKeepOne)
{
    constexpr int helpers = 4;
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    // The helpers find the database, the meeting place and the number of processes to wait for in
    // these variables; their names must match those the racer reads.
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    env.insert(u"QB_TEST_PARTIES"_s, QString::number(helpers));
    test::HelperProcesses racers(helpers, u"HourReadingRacer.*"_s, env);
    racers.finish();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings"_s), 1);
    // One reading of 2 hours went in, so 10 + 2 = 12 and 12 x 50 = 600. Had a losing helper moved
    // the line as well, the hours would be higher.
    EXPECT_EQ(line(), u"12 50 600"_s);
}

TEST(IncrementalSearchTest, TheLongestAgreeingStartWins)
{
    const QStringList rows = {u"1200"_s, u"1234"_s, u"1239"_s, u"ab7"_s};
    struct Case {
        const char* search;
        int row;
    };
    // Rows count from 0. "123" fits two rows equally and takes the first, and "1299" shares only
    // "12" with the first three rows, so it takes row 0. Even "99", which fits none, selects row
    // 0. Blanks around the text and its case do not matter, and blank text gives -1.
    for (const Case& c : {Case{"123", 1}, Case{" 1239 ", 2}, Case{"12", 0}, Case{"AB", 3}, Case{"99", 0},
                          Case{"1299", 0}, Case{"", -1}, Case{"   ", -1}})
        EXPECT_EQ(IncrementalSearchRow(rows, QString::fromLatin1(c.search)), c.row) << c.search;
    EXPECT_EQ(IncrementalSearchRow({}, u"1"_s), -1);
}

} // namespace
} // namespace qb
