/*
 * Checks how the suppliers of a contract's sub-hired lines are billed. The fixture makes a
 * contract and helpers that add sub-hires, booked lines and extra costs by SQL; load() then reads
 * the contract into an object for InvoiceSubhireSuppliers. The tests compare the returned
 * documents with the stored headers and lines, the marks on the sub-hires and the next supplier
 * invoice number. The last test starts two helper processes, which run the workstation test on the
 * same database, to show that simultaneous billing takes two different numbers.
 */
#include "contracts/SubhireSupplierDocuments.h"

#include "MonthEndDatabase.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::cur;
using test::day;

class SupplierDocumentsTest : public test::MonthEndDatabase {
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines after it use the database, the current user
        // and the parameters.
        MonthEndDatabase::SetUp();
        CurrentUser()->setBranchID(4);
        CurrentUser()->setMultiStoreCode(u"002"_s);
        sql(u"UPDATE Parameter SET NextSuppInvNum = 'SUP0007'"_s);
        // The number was written straight to the table, so the parameter object has to read it
        // again.
        Parameters()->Refresh();
        // TRL1 is the rate of the sub-hired lines and CST that of the additional costs added by
        // cost().
        for (const char* rate : {"TRL1", "CST"})
            sql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('%1', 'Charge', True, 1, 1)"_s
                    .arg(QLatin1String(rate)));
        number = contract(u"A"_s, day(2024, 3, 1), day(2024, 3, 31));
    }

    // A sub-hire of the contract; per day at 100.00 excl. over ten charged days unless changed.
    void subhire(std::int32_t n, const QString& supplier, const QString& more = QString()) const
    {
        // AmountDue is left out, so it stays null until the sub-hire is billed. The tests rely on
        // that to tell untouched rows apart.
        sql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DateStart, DateEnd, DurationCharged, "
            u"ChargeRainDay, BuyPerHour, BuyPerHourExcl, BuyPerDayExcl, BuyTaxCode, Invoiced, InvoiceNum) VALUES ("_s +
            SqlNumber(n) + u", "_s + SqlString(supplier) + u", "_s + SqlNumber(number) +
            u", #1 March 2024#, #10 March 2024#, 10, False, False, 0, 100, 1, False, '')"_s);
        // The extra text is a list of SET assignments, such as "BuyPerHour = True, BuyPerHourExcl
        // = 10", applied over the defaults just inserted.
        if (!more.isEmpty())
            sql(u"UPDATE Subhires SET "_s + more + u" WHERE [Number] = "_s + SqlNumber(n));
    }
    void subhiredLine(std::int32_t booking, std::int32_t sub, int qty) const
    {
        line(booking, number, u"TRL1"_s, u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
        // The booking is an ordinary contract line until SubhireNum ties it to the sub-hire. The
        // quantity set here multiplies the supplier's charge.
        sql(u"UPDATE Bookings SET SubhireNum = "_s + SqlNumber(sub) + u", QtyTotal = "_s + SqlNumber(qty) +
            u" WHERE BookingNumber = "_s + SqlNumber(booking));
    }
    static void cost(std::int32_t sub, double qty, double incl)
    {
        // The excluding charge is worked back from the including one at 15%. Both are amounts for
        // the whole line: a cost of quantity 2 and 30 is billed as 30, not 60.
        sql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, ExclCharge, InclCharge) VALUES ("_s +
            SqlNumber(sub) + u", 0, 'CST', "_s + SqlNumber(qty) + u", "_s + SqlNumber(incl / 1.15) + u", "_s +
            SqlNumber(incl) + u")"_s);
    }
    std::unique_ptr<clsGroupReservation> load() const
    {
        // Makes a new object on each call, so a second billing run does not work on the object the
        // first one used.
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(number);
        g->Reservations();
        return g;
    }
    static QStringList lines(std::int32_t transactionId)
    {
        // Gives one text per line in the order of the Ids: quantity, including amount, tax code
        // and store code. A line without a store code therefore ends in a space, as in "-1 -50 1
        // ".
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Qty, InclAmount, TaxCode, MultiStoreCode FROM TransactionLines WHERE TransID = "_s +
                SqlNumber(transactionId) + u" ORDER BY Id"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toCurrency().toString() + u" "_s + rs->field(1).value().toCurrency().toString() +
                       u" "_s + rs->field(2).value().toString() + u" "_s + rs->field(3).value().toString();
        rs->close();
        return out;
    }

    // Number of the contract that subhire(), subhiredLine() and load() work on. A test can assign
    // another contract to it, after which those helpers follow the new one.
    std::int32_t number = 0;
};

TEST_F(SupplierDocumentsTest, TheWorkedExample)
{
    subhire(1, u"S1"_s);
    subhiredLine(1001, 1, 2);
    cost(1, 1, 50);
    // The quantity of 2 in this row takes two rain days off the ten charged days.
    sql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (1001, #3 March 2024#, 2, 1)"_s);
    auto g = load();
    const std::vector<SupplierDocument> docs = InvoiceSubhireSuppliers(*g, u"SFT00009"_s);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].InvoiceNum, u"SUP0007"_s);
    // 100 excluding is 115 with tax; 8 days x 115 x 2 pieces = 1840, plus the cost of 50 makes
    // 1890. The tax inside that is 1890 x 15 / 115 = 246.5217. The document holds these amounts as
    // negatives.
    EXPECT_EQ(docs[0].Price1, cur(-1890));
    EXPECT_EQ(docs[0].TaxAmount, cur(-246.5217));
    // The charge line carries the user's store code and the additional cost does not.
    EXPECT_EQ(lines(docs[0].TransactionId), (QStringList{u"-2 -1840 1 002"_s, u"-1 -50 1 "_s}));
    const QString header = u" FROM TransactionHeader WHERE Id = "_s + SqlNumber(docs[0].TransactionId);
    EXPECT_EQ(rows(u"SELECT TransactionType, PaymentType, SuppCode, ShiftNumber, BranchID, MultiStoreCode, "
                   u"InvoiceNum, DocumentNum"_s + header),
              QStringList(u"7:8:S1:SFT00009:4:002:SUP0007:"_s + docs[0].DocumentNum));
    EXPECT_TRUE(docs[0].DocumentNum.startsWith(u"SDN"_s));
    EXPECT_EQ(value(u"SELECT InHouseAmount"_s + header).toCurrency(), cur(-1890));
    // The sub-hire keeps the amount owed as a positive figure, unlike the document, and gets the
    // number of the invoice that billed it.
    EXPECT_EQ(rows(u"SELECT AmountDue, Invoiced, InvoiceNum FROM Subhires WHERE [Number] = 1"_s),
              QStringList(u"1890:True:SUP0007"_s));
    EXPECT_EQ(text(u"SELECT NextSuppInvNum FROM Parameter"_s).trimmed(), u"SUP0008"_s);
}

// Suppliers in order of first appearance, one number each; a sub-hire invoiced before, or one
// without a supplier, is neither billed nor re-marked.
TEST_F(SupplierDocumentsTest, OneDocumentPerSupplierWithConsecutiveNumbers)
{
    // S2 appears first and so takes the first number. Its second sub-hire, number 3, joins the
    // same document although S1 comes in between.
    subhire(1, u"S2"_s, u"BuyPerHour = True, BuyPerHourExcl = 10"_s);
    subhire(2, u"S1"_s);
    subhire(3, u"S2"_s);
    subhire(4, u"S1"_s, u"Invoiced = True, InvoiceNum = 'OLD1'"_s);
    subhire(5, QString());
    subhiredLine(1001, 1, 1);
    subhiredLine(1002, 2, 1);
    subhiredLine(1003, 3, 1);
    subhiredLine(1004, 4, 1);
    subhiredLine(1005, 5, 1);
    cost(1, 2, 30);
    auto g = load();
    const std::vector<SupplierDocument> docs = InvoiceSubhireSuppliers(*g, u"SFT00009"_s);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].SupplierCode, u"S2"_s);
    EXPECT_EQ(docs[0].InvoiceNum, u"SUP0007"_s);
    EXPECT_EQ(docs[1].SupplierCode, u"S1"_s);
    EXPECT_EQ(docs[1].InvoiceNum, u"SUP0008"_s);
    // No hour readings: a charge line of 0; the day-priced line of the same supplier follows.
    EXPECT_EQ(lines(docs[0].TransactionId), (QStringList{u"-1 0 1 002"_s, u"-2 -30 1 "_s, u"-1 -1150 1 002"_s}));
    // 10 days x 115 x 1 piece.
    EXPECT_EQ(lines(docs[1].TransactionId), (QStringList{u"-1 -1150 1 002"_s}));
    // Sub-hire 1 owes only its cost of 30. Numbers 4 and 5 keep a null amount, and 4 also keeps
    // its old invoice number, which shows that neither was written to.
    EXPECT_EQ(rows(u"SELECT [Number], AmountDue, Invoiced, InvoiceNum FROM Subhires ORDER BY [Number]"_s),
              (QStringList{u"1:30:True:SUP0007"_s, u"2:1150:True:SUP0008"_s, u"3:1150:True:SUP0007"_s,
                           u"4:<null>:True:OLD1"_s, u"5:<null>:False:"_s}));
    EXPECT_EQ(count(u"TransactionHeader"_s), 2);

    // Done once: a second call finds nothing left to bill.
    EXPECT_TRUE(InvoiceSubhireSuppliers(*load(), u"SFT00009"_s).empty());
    EXPECT_EQ(count(u"TransactionHeader"_s), 2);
}

// The contract window's documents carry the item's cost code on the charge line.
TEST_F(SupplierDocumentsTest, HourReadingsOfTheLineItemAndCustomerOnly)
{
    sql(u"UPDATE Item SET PastelCostCode = 'CC-T' WHERE Code = 'TRL1'"_s);
    subhire(1, u"S1"_s, u"BuyPerHour = True, BuyPerHourExcl = 10"_s);
    subhiredLine(1001, 1, 3);
    // Stores one hour reading for this contract and item; only the booking, the customer and the
    // hours vary, so each of the first two can be tested as a filter.
    const auto reading = [&](std::int32_t booking, const char* customer, int hours) {
        sql(u"INSERT INTO SupplierHourReadings (BookingNum, GroupNumber, ItemCode, CustCode, PlantHour, "
            u"BillablePlantHour) VALUES ("_s +
            SqlNumber(booking) + u", "_s + SqlNumber(number) + u", 'TRL1', '"_s + QLatin1String(customer) + u"', 0, "_s +
            SqlNumber(hours) + u")"_s);
    };
    // The first two readings add up to 6 hours. The third belongs to another customer and the
    // fourth to another booking, and with 50 hours each they would show clearly in the amount if
    // they were counted.
    reading(1001, "C1", 4);
    reading(1001, "C1", 2);
    reading(1001, "C2", 50);
    reading(1009, "C1", 50);
    const std::vector<SupplierDocument> docs =
        InvoiceSubhireSuppliers(*load(), QString(), SupplierDocumentOptions{.LineCostCodes = true});
    ASSERT_EQ(docs.size(), 1u);
    // 6 hours x 11.50 x 3
    EXPECT_EQ(docs[0].Price1, cur(-207));
    EXPECT_EQ(text(u"SELECT LineCostCode FROM TransactionLines"_s), u"CC-T"_s);
}

TEST_F(SupplierDocumentsTest, LineAmountByDayAndByHour)
{
    const struct {
        bool perHour;
        int hours;
        double duration, rain;
        bool chargeRain;
        int qty;
        double amount;
    } cases[] = {
        {false, 0, 10, 2, false, 2, 1840},  // rain days deducted
        {false, 0, 10, 2, true, 2, 2300},   // rain days charged
        {false, 0, 3, 5, false, 1, 0},      // more rain days than days
        {false, 0, 10, 2.5, false, 1, 920}, // rain days taken as a whole number, half to even
        {true, 7, 10, 2, false, 2, 161},    // by the hour, days and rain ignored
        {true, 0, 10, 0, false, 2, 0},
    };
    // The hourly price passed is 11.5 / 1.15 = 10 excluding, so 7 hours x 11.50 x 2 gives 161. By
    // the day, 115 x 8 x 2 gives 1840 and 115 x 10 x 2 gives 2300. Three days less five rain days
    // stops at 0 and does not become a credit, and 2.5 rain days count as 2, leaving 8 x 115 =
    // 920.
    for (const auto& c : cases)
        EXPECT_EQ(SubhireLineAmount(c.perHour, c.hours, cur(11.5 / 1.15), cur(100), 1, static_cast<std::int16_t>(c.qty),
                                    cur(c.duration), cur(c.rain), c.chargeRain),
                  cur(c.amount))
            << c.perHour << " " << c.duration << " " << c.rain;
}

TEST_F(SupplierDocumentsTest, InsideTheCallersTransactionAndAllOrNothing)
{
    subhire(1, u"S1"_s);
    subhire(2, u"S2"_s);
    subhiredLine(1001, 1, 1);
    subhiredLine(1002, 2, 1);
    {
        // This transaction is never committed, so leaving the block must undo the documents, the
        // marks on the sub-hires and the step of the invoice number together. If the billing made
        // its own work permanent, the counts below would not be 0.
        db::TransactionGuard outer(CompanyConnection());
        EXPECT_EQ(InvoiceSubhireSuppliers(*load(), QString()).size(), 2u);
    } // rolled back by the caller
    // Reads the parameters again so that the check on the number sees the table after the rollback
    // and not a value held in memory.
    Parameters()->Refresh();
    EXPECT_EQ(count(u"TransactionHeader"_s), 0);
    // A null AmountDue does not satisfy <> 0 in SQL, so sub-hires that were never billed are not
    // counted.
    EXPECT_EQ(count(u"Subhires WHERE Invoiced = True OR AmountDue <> 0"_s), 0);
    EXPECT_EQ(Parameters()->NextSuppInvNum(), u"SUP0007"_s);

    // No supplier number set: the error reaches the caller and nothing is written.
    sql(u"UPDATE Parameter SET NextSuppInvNum = ''"_s);
    Parameters()->Refresh();
    EXPECT_THROW(InvoiceSubhireSuppliers(*load(), QString()), Error);
    EXPECT_EQ(count(u"TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"Subhires WHERE Invoiced = True OR AmountDue <> 0"_s), 0);
}

TEST_F(SupplierDocumentsTest, NoSubhiredLineNoDocument)
{
    // This line has no sub-hire attached, so no document is raised and the invoice number does not
    // move on.
    line(1001, number, u"TRL1"_s, u"A"_s, day(2024, 3, 1), day(2024, 3, 10));
    EXPECT_TRUE(InvoiceSubhireSuppliers(*load(), QString()).empty());
    EXPECT_EQ(text(u"SELECT NextSuppInvNum FROM Parameter"_s).trimmed(), u"SUP0007"_s);
}

} // namespace
} // namespace qb

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

namespace qb {
namespace {

TEST(SupplierDocumentsWorkstation, RaisesItsContractsDocuments)
{
    // In an ordinary run there is no helper index and the test skips itself. It does its work only
    // in the processes started by TwoWorkstationsTakeTwoSupplierNumbers, which passes the
    // database, the contracts and the meeting place through the environment.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation supplier documents test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    Parameters() = std::make_shared<clsParameters>();
    // This process does not run the fixture's SetUp, so it sets the tax percentages itself: 15 for
    // code 1 and 0 for the rest.
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    // Helper 0 bills the first contract, helper 1 the second.
    clsGroupReservation g;
    g.setNumber(qEnvironmentVariable("QB_TEST_CONTRACTS").split(u',').value(test::helperIndex()).toInt());
    g.Reservations();
    // Both helpers wait here with their contract already loaded, so the two billing calls start as
    // close together as possible and compete for the same next number.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    const std::vector<SupplierDocument> docs = InvoiceSubhireSuppliers(g, QString());
    // The parent process looks for this text in the output; "raised 1" is what it counts as
    // success.
    std::cout << "raised " << docs.size() << std::endl;
}

TEST_F(SupplierDocumentsTest, TwoWorkstationsTakeTwoSupplierNumbers)
{
    subhire(1, u"S1"_s);
    subhiredLine(1001, 1, 1);
    // The first contract's number is kept because the member is about to point to the second,
    // where the following sub-hire and line then go.
    const std::int32_t first = number;
    number = contract(u"A"_s, day(2024, 3, 1), day(2024, 3, 31));
    subhire(2, u"S1"_s);
    subhiredLine(1002, 2, 1);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    env.insert(u"QB_TEST_CONTRACTS"_s, QString::number(first) + u","_s + QString::number(number));
    // The filter selects only the workstation test, so the helpers do not run this test and start
    // further processes.
    test::HelperProcesses stations(2, u"SupplierDocumentsWorkstation.*"_s, env);
    int raised = 0;
    for (const QStringList& output : stations.finish())
        for (const QString& line : output)
            if (line.startsWith(u"raised 1"_s))
                ++raised;
    EXPECT_EQ(raised, 2);
    QStringList numbers = rows(u"SELECT InvoiceNum FROM TransactionHeader WHERE TransactionType = 7"_s);
    // Either workstation may get in first, so the numbers are sorted before comparing. What
    // matters is that they differ and leave no gap.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{u"SUP0007"_s, u"SUP0008"_s}));
    // Two documents move the number on twice, from SUP0007 to SUP0009. A step lost between the
    // processes would leave SUP0008.
    EXPECT_EQ(text(u"SELECT NextSuppInvNum FROM Parameter"_s).trimmed(), u"SUP0009"_s);
}

} // namespace
} // namespace qb
