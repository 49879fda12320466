/*
 * Checks the customer statement report with the accounting package replaced by fakes. The factory
 * hands the report a fake customer and a fake statement; GenerateCustomerStatement draws the
 * address and the lines from them, and layoutPages turns the result into pages whose texts are
 * compared. A test fills its lines before generating, because the fake copies them when it is
 * created. Clock, data path and factory are global, so SetUp sets them ahead of each test.
 */
#include "customers/crPastelCustStatement.h"

#include "core/AccountingLink.h"
#include "core/modDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

struct FakeCustomer : ledgerlink::Customer {
    void SetDataPath(const QString& path) override { folder = path; }
    void LoadFromID(const QString& code) override
    {
        // Refuses codes of seven or more characters with an error, which lets a test see whether a
        // refusal gets through the report.
        if (code.size() >= 7)
            throw Error(23100, u"The Pastel Customer Code provided cannot be longer than 6 characters."_s,
                        u"Ledgerlink"_s);
        number = code;
    }
    QString Number() const override { return number; }
    QString Description() const override { return u"Acme Ltd"_s; }
    QString Address(std::int16_t index) const override { return u"Line "_s + QString::number(index); }
    QString folder, number;
};

struct FakeStatement : ledgerlink::CustomerStatement {
    void SetDataPath(const QString&) override {}
    void GenerateStatement(const QString& code, std::int16_t first, std::int16_t last) override
    {
        // Keeps the request as one text, such as ACME01 1-13, so that code and period range can be
        // checked together.
        asked = code + u' ' + QString::number(first) + u'-' + QString::number(last);
    }
    std::vector<ledgerlink::CustomerStatementLine> StatementLines() const override { return lines; }
    QString asked;
    std::vector<ledgerlink::CustomerStatementLine> lines;
};

class PastelCustStatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5)));
        PastelPath() = u"/pastel/ACME"_s;
        ledgerlink::Factory f;
        f.customer = [] { return std::make_unique<FakeCustomer>(); };
        f.customerStatement = [this] {
            auto s = std::make_unique<FakeStatement>();
            s->lines = lines;
            // Kept before ownership passes to the caller. The pointer owns nothing and is good
            // only as long as the report keeps the fake alive.
            statement = s.get();
            return s;
        };
        ledgerlink::setFactory(f);
    }
    void TearDown() override
    {
        // An empty factory and a running clock undo the global changes, so later tests do not meet
        // these fakes.
        ledgerlink::setFactory({});
        clock::unpin();
    }
    static ledgerlink::CustomerStatementLine line(int day, const char* reference, double amount)
    {
        return {DateTime::fromDate(QDate(2024, 2, day)), QString::fromLatin1(reference), u"Hire"_s,
                Currency::fromDouble(amount)};
    }

    std::vector<ledgerlink::CustomerStatementLine> lines;
    FakeStatement* statement = nullptr;
};

TEST_F(PastelCustStatementTest, TheLayoutHoldsEveryNameTheCodeWrites)
{
    crPastelCustStatement report;
    EXPECT_EQ(report.layout().missingNames(crPastelCustStatement::SectionNames(), crPastelCustStatement::ObjectNames()),
              QStringList());
}

TEST_F(PastelCustStatementTest, DebitsCreditsAndTheSignedTotalOfEveryLine)
{
    // A positive amount is a debit and a negative one a credit. The total keeps the signs: 50 +
    // 100 - 30 + 0 = 120.00.
    lines = {line(1, "B/FWD", 50), line(3, "INV1", 100), line(9, "CRN2", -30), line(12, "JNL3", 0)};
    crPastelCustStatement report;
    report.GenerateCustomerStatement(u"ACME01"_s);
    EXPECT_EQ(statement->asked, u"ACME01 1-13"_s);
    const report::Document doc = report.layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(page.find(u"txtCustomerCode"_s)->text, u"ACME01"_s);
    // The expected text is built with the regional short date format, so the check holds under any
    // setting of it.
    EXPECT_EQ(page.find(u"txtDate"_s)->text, QDate(2024, 3, 5).toString(regional().shortDateFormat));
    EXPECT_EQ(page.find(u"txtCustomerAddress5"_s)->text, u"Line 5"_s);
    const auto debits = page.findAll(u"fldDebit"_s);
    const auto credits = page.findAll(u"fldCredit"_s);
    // Each line prints both fields, the unused one empty, so an index means the same line in both
    // lists.
    ASSERT_EQ(debits.size(), 4u);
    ASSERT_EQ(credits.size(), 4u);
    EXPECT_EQ(debits[1]->text, u"100.00"_s);
    EXPECT_TRUE(credits[1]->text.isEmpty());
    EXPECT_TRUE(debits[2]->text.isEmpty());
    EXPECT_EQ(credits[2]->text, u"30.00"_s);   // no sign in the credit column
    EXPECT_EQ(credits[3]->text, u"0.00"_s);    // a zero line is a credit
    EXPECT_EQ(page.find(u"txtTotalH"_s)->text, u"TOTAL DUE"_s);
    EXPECT_EQ(page.find(u"txtTotal"_s)->text, u"120.00"_s);   // brought forward included
}

TEST_F(PastelCustStatementTest, NoLinesGiveAZeroTotalAndThePackagesRefusalReachesTheCaller)
{
    crPastelCustStatement report;
    report.GenerateCustomerStatement(u"ACME01"_s);
    // With no lines the total still prints as 0.00 and is not left blank.
    EXPECT_EQ(report.layoutPages().pages[0].find(u"txtTotal"_s)->text, u"0.00"_s);
    crPastelCustStatement refused;
    // Eight characters are over the fake's limit, and its error must pass through the report
    // uncaught.
    EXPECT_THROW(refused.GenerateCustomerStatement(u"ACME0001"_s), Error);
    // With an empty factory there is nothing to supply the customer or the statement, and a valid
    // code ends in an error as well.
    ledgerlink::setFactory({});
    EXPECT_THROW(refused.GenerateCustomerStatement(u"ACME01"_s), Error);
}

} // namespace
} // namespace qb
