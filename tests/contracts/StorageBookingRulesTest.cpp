// The storage booking's periods, status list, duration question, summary, journals and save.

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "contracts/StorageBookingRules.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Both end dates count as days: 1 to 14 March is 14 days and makes 2 weeks, while 13 days make 1,
// the part week being dropped. A month is complete when the day of arrival comes round again, so
// 15 January to 14 February gives 0 and to the 15th gives 1. Two cases get there sooner: a full
// calendar month, as 1 to 31 January, and the end of February standing in for a missing 31st.
TEST(StorageBookingRules, PeriodsByTheTariffsUnit)
{
    struct Case {
        const char* what;
        std::int32_t unit;
        QDate in, out;
        std::int32_t periods;
    };
    // Unit 5 gives one period for a stay of over six months, and the unknown unit 2 gives 0 and
    // not an error.
    const Case cases[] = {
        {"daily, one day", 0, QDate(2025, 3, 1), QDate(2025, 3, 1), 1},
        {"weekly, 13 days", 1, QDate(2025, 3, 1), QDate(2025, 3, 13), 1},
        {"weekly, 14 days", 1, QDate(2025, 3, 1), QDate(2025, 3, 14), 2},
        {"weekly, under a week", 1, QDate(2025, 3, 1), QDate(2025, 3, 6), 0},
        {"monthly, all January", 3, QDate(2025, 1, 1), QDate(2025, 1, 31), 1},
        {"monthly, a day short", 3, QDate(2025, 1, 15), QDate(2025, 2, 14), 0},
        {"monthly, to the day", 3, QDate(2025, 1, 15), QDate(2025, 2, 15), 1},
        {"monthly, to February's end", 3, QDate(2025, 1, 31), QDate(2025, 2, 28), 1},
        {"monthly, within March", 3, QDate(2025, 3, 10), QDate(2025, 3, 20), 0},
        {"user defined", 5, QDate(2025, 3, 10), QDate(2025, 9, 20), 1},
        {"no such unit", 2, QDate(2025, 3, 10), QDate(2025, 9, 20), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoragePeriods(c.unit, c.in, c.out), c.periods);
    }
}

TEST(StorageBookingRules, StatusChoices)
{
    // Business type and captions are global state, so resetAll at the end keeps them from reaching
    // the tests that follow.
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    const StatusEntries& t = StatusTable();
    const StorageStatusList paid = StorageStatusChoices(u"B"_s);
    // Status B leaves a single choice, so the list offers no way to another status.
    EXPECT_EQ(paid.texts, QStringList{t[9].Text});
    EXPECT_EQ(paid.selected, 0);
    const StorageStatusList current = StorageStatusChoices(t[3].Code);
    EXPECT_EQ(current.texts.size(), 6);
    EXPECT_EQ(current.texts.front(), u"Cancelled"_s);
    // selected is a position in texts, counted from 0.
    EXPECT_EQ(current.selected, 3);
    // A status outside the six is offered as well, so that Accept keeps it.
    const StorageStatusList other = StorageStatusChoices(t[10].Code);
    ASSERT_EQ(other.texts.size(), 7);
    EXPECT_EQ(other.texts.back(), t[10].Text);
    EXPECT_EQ(other.selected, 6);
    // The offered text leads back to the code it came from, so a choice in the list can be turned
    // into a status code again.
    EXPECT_EQ(StatusCode(other.texts.back()), t[10].Code);
    globals::resetAll();
}

TEST(StorageBookingRules, DurationQuestionOnlyForALaterMoveIn)
{
    const QDate open(2025, 3, 10);
    // The move-in has to be strictly later than the second date: the same day and the day before
    // raise no question, and a false first argument turns it off even for a later day.
    EXPECT_TRUE(AskDurationQuestion(true, open.addDays(1), open));
    EXPECT_FALSE(AskDurationQuestion(true, open, open));
    EXPECT_FALSE(AskDurationQuestion(true, open.addDays(-1), open));
    EXPECT_FALSE(AskDurationQuestion(false, open.addDays(1), open));
}

TEST(StorageBookingRules, JournalTaxSplit)
{
    // The braces set the rates to 0, which the check of type 02 relies on.
    JournalTaxRates rates{};
    rates[0] = 15.0;
    // Type 01 reads rates[0], so the place in the array is the type less one. At 15 %, 115 splits
    // into 100 and 15. Type 00 is untaxed and keeps the full amount, and type 11 throws.
    const PriceSplit taxed = JournalTaxSplit(Currency::fromInt(115), u"01"_s, rates);
    EXPECT_EQ(taxed.excl, Currency::fromInt(100));
    EXPECT_EQ(taxed.tax, Currency::fromInt(15));
    EXPECT_EQ(JournalTaxSplit(Currency::fromInt(115), u"00"_s, rates).excl, Currency::fromInt(115));
    EXPECT_EQ(JournalTaxSplit(Currency::fromInt(115), u"02"_s, rates).tax, Currency());
    EXPECT_THROW(JournalTaxSplit(Currency::fromInt(115), u"11"_s, rates), Error);
}

// The columns are the text, one that stays blank in these tests, then tax, exclusive and inclusive
// amount. Cells are compared as formatted text, so "0.00" and an empty cell are different.
std::array<QString, 5> cells(const char* a, const char* b = "", const char* c = "", const char* d = "", const char* e = "")
{
    return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c), QString::fromLatin1(d),
            QString::fromLatin1(e)};
}

TEST(StorageBookingRules, SummaryWithPaymentsCreditsAndJournals)
{
    StorageSummaryInput in;
    in.itemDescription = u"Unit A12"_s;
    in.duration = u"2"_s;
    in.taxText = u"0.00"_s;
    in.priceExclText = u"400.00"_s;
    in.priceInclText = u"400.00"_s;
    std::vector<SummaryRow> rows;
    StorageSummary(in, rows);
    // With no payments, credits or journals the total repeats the booking's own price.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].cells, cells("TOTAL DUE", "", "0.00", "400.00", "400.00"));
    EXPECT_TRUE(rows[2].highlighted);

    in.received = Currency::fromInt(100);
    in.packageLinked = true;
    in.credits = {Currency::fromInt(50), u"12/03/2025"_s, u"CN0002"_s};
    in.journals.push_back({true, 7, u"  Damage  "_s, Currency::fromInt(115), u"01"_s});
    in.journals.push_back({false, 8, u"Refund"_s, Currency::fromInt(20), u"00"_s});
    in.rates[0] = 15.0;
    // StorageSummary fills the caller's vector, so it is emptied to keep the first summary out of
    // the count of 12.
    rows.clear();
    StorageSummary(in, rows);
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows[2].cells, cells("Payment (s) Received", "", "0.00", "100.00", "100.00"));
    EXPECT_TRUE(rows[3].cells[0].isEmpty());
    EXPECT_EQ(rows[4].cells, cells("Credit Note   CN0002", "", "0.00", "50.00", "50.00"));
    EXPECT_EQ(rows[5].cells, cells("Issued on 12/03/2025"));
    EXPECT_EQ(rows[7].cells, cells("Journals:"));
    // The journal number is padded to five digits, the blanks around the description are trimmed,
    // and 115 is split with the 15 % in rates[0].
    EXPECT_EQ(rows[8].cells, cells("KJL00007 (Debit) - Damage", "", "15.00", "100.00", "115.00"));
    EXPECT_EQ(rows[9].cells, cells("KJL00008 (Credit) - Refund", "", "0.00", "20.00", "20.00"));
    // 400 + 115 owed, 100 + 50 + 20 received.
    EXPECT_EQ(rows[11].cells, cells("TOTAL DUE", "", "15.00", "330.00", "345.00"));
}

TEST(StorageBookingRules, AJournalWithoutARateKeepsTheRowsBefore)
{
    StorageSummaryInput in;
    in.priceInclText = u"10.00"_s;
    in.journals.push_back({true, 1, u"Odd"_s, Currency::fromInt(10), u"12"_s});
    std::vector<SummaryRow> rows;
    // The rows go back through the argument and not as a return value, so those added before type
    // 12 throws are still there afterwards.
    EXPECT_THROW(StorageSummary(in, rows), Error);
    EXPECT_EQ(rows.size(), 3U);
}

// COUNT gives one row even for an empty table, so field(0) can be read without checking for a row.
std::int32_t companyCount()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM Bookings"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    return rs->field(0).value().toInt32();
}

class StorageDatabaseTest : public ::testing::Test {
protected:
    // The order matters: the SQL needs the open connection, and user 7 must be in the table before
    // LoadFromId(7) looks for it.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    }
    // The connection, parameters and current user are globals; without the reset the next test
    // would start with them.
    void TearDown() override { globals::resetAll(); }
    // Inserts one journal with just one side filled in. The side, "D" or "C", becomes the prefix
    // of the account, item and tax column names and is therefore pasted into the SQL, while the
    // values are bound to the question marks by position and must keep the order of the list.
    static void journal(const char* side, const QString& client, const QString& item, const QDate& date, int amount,
                        int taxType)
    {
        const QString s = QString::fromLatin1(side);
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, "_s + s + u"AccountType, "_s + s +
                              u"AccountCode, "_s + s + u"AccountReference, "_s + s + u"ItemCode, "_s + s +
                              u"TaxType) VALUES (?, 'J', ?, 1, ?, 3, ?, ?)"_s,
                          {Variant(DateTime::fromDate(date)), Variant(Currency::fromInt(amount)), Variant(client),
                           Variant(item), Variant(taxType)});
    }
};

TEST_F(StorageDatabaseTest, SourcesOfTheSummary)
{
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, Amount) VALUES (5, 60)"_s);
    ExecuteCompanySql(u"INSERT INTO AdditionalCostsPaymentReceived (ResNum, Amount) VALUES (5, 40)"_s);
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, DocumentNum) VALUES (5, 30, 'CN1')"_s);
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, DocumentNum) VALUES (5, 20, 'CN2')"_s);
    // 60 from the receipt matches plus 40 from the additional cost payments. A booking with no
    // rows in either table gives 0, not an error.
    EXPECT_EQ(ReceivedOnBooking(5), Currency::fromInt(100));
    EXPECT_EQ(ReceivedOnBooking(6), Currency());
    const CreditNoteTotal credits = CreditNotesOfBooking(5);
    EXPECT_EQ(credits.total, Currency::fromInt(50));
    // The test fixes the total of 30 + 20 but leaves open which of CN1 and CN2 counts as the last.
    EXPECT_FALSE(credits.lastDocument.isEmpty());

    const QDate in(2025, 3, 1);
    const QDate out(2025, 3, 31);
    journal("D", u"CUS1"_s, u"A12"_s, QDate(2025, 3, 5), 115, 1);
    journal("C", u"CUS1"_s, u"A12"_s, QDate(2025, 3, 31), 20, 0);
    journal("D", u"CUS1"_s, u"B01"_s, QDate(2025, 3, 5), 50, 1);
    journal("D", u"CUS1"_s, u"A12"_s, QDate(2025, 4, 1), 50, 1);
    // Both ends of the period belong to it: the journal of 31 March is found and that of 1 April
    // is not. The one for item B01 falls out although client and date fit.
    const std::vector<StorageJournal> journals = JournalsOfBooking(u"CUS1"_s, u"A12"_s, in, out);
    ASSERT_EQ(journals.size(), 2U);
    EXPECT_TRUE(journals[0].debit);
    // The stored number 1 comes back as two digits, the form JournalTaxSplit expects.
    EXPECT_EQ(journals[0].taxType, u"01"_s);
    EXPECT_FALSE(journals[1].debit);
    EXPECT_EQ(journals[1].taxType, u"00"_s);

    // Without a package the rates are the company's own tax codes; the package table is never asked.
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage) VALUES (1, 'VAT', 15)"_s);
    const JournalTaxRates rates = JournalRatesFor(journals, false);
    // Tax code 1 lands in rates[0], the place that type 01 reads.
    EXPECT_EQ(rates[0], 15.0);
    EXPECT_EQ(JournalTaxSplit(journals[0].amount, journals[0].taxType, rates).excl, Currency::fromInt(100));
    // The link to a package is set here, but the one journal passed in is of type 00 and needs no
    // rate, so the entry stays 0.
    EXPECT_EQ(JournalRatesFor({journals[1]}, true)[0], 0.0);
}

// Covers a save in which booking and tags succeed or fail together. The tag callback receives the
// booking number, so it runs once the booking has one; if it throws, the booking is taken back,
// the last callback is called and the error reaches the caller.
TEST_F(StorageDatabaseTest, TagsGoWithTheBookingOrNotAtAll)
{
    clsReservation r;
    r.setItemCode(u"A12"_s);
    r.setStatus(u"P"_s);
    r.setArrivalDate(DateTime::fromDate(QDate(2025, 3, 1)));
    r.setDepartureDate(DateTime::fromDate(QDate(2025, 3, 31)));
    bool dropped = false;
    EXPECT_THROW(SaveStorageBooking(
                     r, [](std::int32_t) { throw Error(5, u"tag table locked"_s); }, [&] { dropped = true; }),
                 Error);
    EXPECT_TRUE(dropped);
    // The number has to return to 0 as well as the row being gone. Otherwise the object would
    // claim a booking that is not in the table, and the second attempt below could not be treated
    // as a new one.
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(companyCount(), 0);

    std::int32_t taggedFor = 0;
    // The same object is saved again after the failure and now gets a number, which is the one
    // handed to the tag callback. The empty last argument shows that a save can do without the
    // failure callback.
    ASSERT_TRUE(SaveStorageBooking(r, [&](std::int32_t n) { taggedFor = n; }, {}).saved);
    EXPECT_GT(r.BookingNumber(), 0);
    EXPECT_EQ(taggedFor, r.BookingNumber());
    // No tag list loaded: nothing to save with it.
    EXPECT_TRUE(SaveStorageBooking(r, {}, {}).saved);
}

} // namespace
} // namespace qb
