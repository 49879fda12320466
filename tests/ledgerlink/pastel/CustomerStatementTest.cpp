/*
 * Generates customer statements from hand-made Pastel records and checks the lines, their order
 * and their range. The helpers build the raw records of accmasd.dat, which holds the balances, and
 * acctrn.dat, which holds the transactions. A statement starts with a brought-forward line when
 * the balance before the first period is not zero, followed by the customer's transactions of the
 * periods asked for. Periods of this year are stored with 100 added, so period 1 is 101.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/statements/CustomerStatement.h"

#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Copies the eight bytes as they lie in memory, because offsets such as 34 are not aligned for a
// double. The record must reach at least eight bytes past the offset.
void putDouble(std::vector<std::uint8_t>& r, std::size_t at, double v)
{
    std::memcpy(r.data() + at, &v, 8);
}

// A customer with 10 in each period of last year and the given amounts of this year's periods.
void addCustomerWithBalances(const DocumentCompany& c, const char* code, double lastYearEach,
                             std::vector<double> thisYear)
{
    // The record length depends on the version, but the offsets used below are the same for both.
    const std::uint16_t length = c.version == 9 ? 1096 : 1373;
    std::vector<std::uint8_t> r(length, 0);
    // The text area runs from byte 2 to byte 47, just before the first balance, and short codes
    // are padded with spaces.
    std::memset(r.data() + 2, ' ', 46);
    std::memcpy(r.data() + 2, code, std::strlen(code));
    for (std::size_t p = 0; p < 13; ++p)
        putDouble(r, 152 + 8 * p, lastYearEach);
    // This year's thirteen balances fill bytes 48 to 151 and last year's begin at 152. More than
    // thirteen values would run into last year's.
    for (std::size_t p = 0; p < thisYear.size(); ++p)
        putDouble(r, 48 + 8 * p, thisYear[p]);
    InsertRecords(c.file(u"accmasd.dat"_s), length, {r});
}

// One transaction as it will be stored: kind D is a customer and C a supplier, and the period
// already includes the 100 for this year. The texts are borrowed pointers and must live until the
// row is built.
struct Trn {
    char kind;
    const char* code;
    std::int16_t period;
    QDate date;
    const char* reference;
    double amount;
    const char* description;
};

std::vector<std::uint8_t> row(const DocumentCompany& c, const Trn& t)
{
    // Starting from spaces pads every text field. In version 9 the description at byte 84 has 52
    // bytes left, so longer test texts would overrun the record.
    std::vector<std::uint8_t> r(c.version <= 9 ? 136 : 160, ' ');
    r[0] = static_cast<std::uint8_t>(t.kind);
    std::memcpy(r.data() + 1, t.code, std::strlen(t.code));
    // The period is stored low byte first, so 101 becomes 0x65 0x00.
    r[13] = static_cast<std::uint8_t>(t.period & 0xFF);
    r[14] = static_cast<std::uint8_t>(t.period >> 8);
    const ByteArray d = lib::DateToPastelDate(t.date);
    std::copy(d.bytes.begin(), d.bytes.end(), r.begin() + 15);
    std::memcpy(r.data() + 21, t.reference, std::strlen(t.reference));
    std::memcpy(r.data() + 29, "JOB1", 4);
    putDouble(r, 34, t.amount);
    std::memcpy(r.data() + 84, t.description, std::strlen(t.description));
    return r;
}

void addTransactions(const DocumentCompany& c, const std::vector<Trn>& trns)
{
    std::vector<std::vector<std::uint8_t>> rows;
    for (const Trn& t : trns)
        rows.push_back(row(c, t));
    // The record length is taken from the first row, so the list must not be empty.
    InsertRecords(c.file(u"acctrn.dat"_s), static_cast<std::uint16_t>(rows.front().size()), rows);
}

std::vector<CustomerStatementLine> statementOf(const DocumentCompany& c, const QString& code, std::int16_t from,
                                               std::int16_t to)
{
    lib::CustomerStatement s;
    s.SetDataPath(c.folder);
    s.GenerateStatement(code, from, to);
    return s.StatementLines();
}

TEST(CustomerStatement, BroughtForwardThenTheCustomersTransactionsOfTheRange)
{
    for (int version : {9, 14}) {
        SCOPED_TRACE(version);
        const DocumentCompany c = DocumentCompany::make(u"cs_range_"_s + QString::number(version), version);
        addCustomerWithBalances(c, "ABC", 10, {5, 7, 100});
        const QDate d(2024, 4, 2);
        const char* longText = "A description that runs past thirty-six characters";
        addTransactions(c, {{'D', "ABC", 100, d, "OLD", 1, "last year"},
                            {'D', "ABC", 101, d, "INV1", 114.5, "Hire   "},
                            {'D', "ABC", 113, d, "INV13", -20, longText},
                            {'D', "ABC", 114, d, "NEXT", 3, "beyond"},
                            {'D', "ABCD", 102, d, "OTHER", 4, "other customer"},
                            {'C', "ABC", 102, d, "SUPP", 5, "a supplier"}});

        // Of the six rows, periods 101 and 113 of customer ABC are in range. Period 100, period
        // 114, the longer code ABCD and the supplier with the same code must stay out.
        const std::vector<CustomerStatementLine> lines = statementOf(c, u"ABC"_s, 1, 13);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].Description, u"BROUGHT FORWARD"_s);
        // Thirteen periods of last year at 10 each make 130. The line is dated on the first day of
        // the first period asked for, here 1 March.
        EXPECT_EQ(lines[0].Amount, Currency::fromInt(130));
        EXPECT_EQ(lines[0].TransactionDate.date(), QDate(2024, 3, 1));
        EXPECT_TRUE(lines[0].Reference.isEmpty());
        EXPECT_TRUE(lines[0].JobCode.isEmpty());
        EXPECT_EQ(lines[1].Reference, u"INV1"_s);
        EXPECT_EQ(lines[1].Description, u"Hire"_s);
        EXPECT_EQ(lines[1].JobCode, u"JOB1"_s);
        EXPECT_EQ(lines[1].Amount, Currency::fromScaled(1145000));
        EXPECT_EQ(lines[1].TransactionDate.date(), d);
        EXPECT_EQ(lines[2].Reference, u"INV13"_s);
        // The long text has 50 characters: version 14 keeps it whole, version 9 cuts it at 36.
        EXPECT_EQ(lines[2].Description, QString::fromLatin1(longText).left(version > 9 ? 60 : 36).trimmed());

        // From period 3 the brought-forward adds this year's first two periods.
        const std::vector<CustomerStatementLine> later = statementOf(c, u"ABC"_s, 3, 12);
        ASSERT_EQ(later.size(), 1u);
        // 130 plus this year's 5 and 7 makes 142; the 100 of period 3 itself is not brought
        // forward. The transactions in periods 1 and 13 are outside 3 to 12, so this is the sole
        // line.
        EXPECT_EQ(later[0].Amount, Currency::fromInt(142));
        EXPECT_EQ(later[0].TransactionDate.date(), QDate(2024, 5, 1));
    }
}

TEST(CustomerStatement, ZeroBalanceGivesNoBroughtForwardAndLongCodesAreRefused)
{
    const DocumentCompany c = DocumentCompany::make(u"cs_zero"_s, 14);
    addCustomerWithBalances(c, "ZED", 0, {});
    addTransactions(c, {{'D', "ZED", 102, QDate(2024, 4, 9), "R1", 12, "first"}});
    const std::vector<CustomerStatementLine> lines = statementOf(c, u"ZED"_s, 1, 13);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Reference, u"R1"_s);
    // A code without an account or transactions gives an empty statement, not an error.
    EXPECT_TRUE(statementOf(c, u"NONE"_s, 1, 13).empty());

    lib::CustomerStatement s;
    s.SetDataPath(c.folder);
    try {
        // Seven characters are too long for a customer code, and the refusal leaves the statement
        // empty.
        s.GenerateStatement(u"ZED0000"_s, 1, 13);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23100);
    }
    EXPECT_TRUE(s.StatementLines().empty());
}

TEST(CustomerStatement, MoreTransactionsThanOneReplyKeepTheirOrder)
{
    const DocumentCompany c = DocumentCompany::make(u"cs_many"_s, 9);
    // The zero balance avoids a brought-forward line, so the lines match the transactions one to
    // one.
    addCustomerWithBalances(c, "MANY", 0, {});
    std::vector<std::string> references;
    std::vector<Trn> trns;
    // The references are finished before the rows take pointers into them; adding more afterwards
    // could move the strings.
    for (int i = 0; i < 956; ++i)
        references.push_back("R" + std::to_string(10000 + i));
    // Periods stored backwards: the file's key puts them in order.
    for (int i = 955; i >= 0; --i)
        trns.push_back({'D', "MANY", static_cast<std::int16_t>(101 + i / 100), QDate(2024, 3, 5), references[static_cast<std::size_t>(i)].c_str(), 1, "x"});
    addTransactions(c, trns);
    const std::vector<CustomerStatementLine> lines = statementOf(c, u"MANY"_s, 1, 13);
    ASSERT_EQ(lines.size(), 956u);
    // By period, and within a period in the order the lines went in.
    std::vector<QString> expected;
    // Period index 0 expects 99 down to 0, since the rows went in from the highest number. The
    // last period holds just 900 to 955, hence the cap at 955.
    for (int period = 0; period < 10; ++period)
        for (int i = std::min(period * 100 + 99, 955); i >= period * 100; --i)
            expected.push_back(QString::fromStdString(references[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].Reference, expected[i]) << i;
}

TEST(CustomerStatement, OnlyTheCustomersLinesOfTheRangeAmongItsNeighbours)
{
    const DocumentCompany c = DocumentCompany::make(u"cs_neighbours"_s, 9);
    const QDate d(2024, 4, 2);
    // Stored out of key order; key 0 puts the kind, the code, then the period first.
    addTransactions(c, {{'D', "ABC", 113, d, "P13", 1, "x"},
                        {'D', "ABCD", 101, d, "ABCD1", 1, "x"},
                        {'D', "ABC", 103, d, "P3a", 1, "x"},
                        {'C', "ABC", 105, d, "C105", 1, "x"},
                        {'D', "ABC", 114, d, "P14", 1, "x"},
                        {'D', "ABC", 13, d, "LASTYR", 1, "x"},
                        {'D', "ZZZ", 102, d, "Z2", 1, "x"},
                        {'D', "ABC", 108, d, "P8", 1, "x"},
                        {'D', "AB", 105, d, "AB105", 1, "x"},
                        {'D', "ABC", 103, d, "P3b", 1, "x"},
                        {'D', "ABC", 101, d, "P1", 1, "x"}});
    // No account record exists here, so no brought-forward line appears. P3a and P3b share a
    // period and keep the order they were stored in, a reversed range such as 8 to 3 is empty, and
    // AB does not pick up ABC. For the last case, -227 plus 100 is -127, which is 0xFF81 with low
    // byte 0x81; the range then reaches up to 100 and takes in the row of period 13.
    const struct {
        const char* code;
        std::int16_t from;
        std::int16_t to;
        const char* references;
    } cases[] = {
        {"ABC", 1, 13, "P1,P3a,P3b,P8,P13"},
        {"ABC", 3, 8, "P3a,P3b,P8"},
        {"ABC", 2, 2, ""},
        {"ABC", 8, 3, ""},
        {"ABC", 14, 14, "P14"},
        {"AB", 1, 13, "AB105"},
        // The last account of the file: its line comes with the end of the file; past it no record.
        {"ZZZ", 1, 13, "Z2"},
        {"ZZZ", 3, 13, ""},
        // A first period value with a byte that a key's text cannot carry (0x81).
        {"ABC", -227, 0, "LASTYR"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.from) + "-" + std::to_string(k.to));
        QStringList references;
        for (const CustomerStatementLine& line : statementOf(c, QString::fromLatin1(k.code), k.from, k.to))
            references << line.Reference;
        EXPECT_EQ(references.join(u','), QString::fromLatin1(k.references));
    }
}

TEST(CustomerStatement, TheProgramsStatementComesFromTheLibrary)
{
    // The program's class gets its object from the library, so the library must be linked and
    // loaded first.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    const DocumentCompany c = DocumentCompany::make(u"cs_library"_s, 14);
    addCustomerWithBalances(c, "LIB", 1, {});
    addTransactions(c, {{'D', "LIB", 101, QDate(2024, 3, 9), "R1", 12, "first"}});
    const std::unique_ptr<ledgerlink::CustomerStatement> s = ledgerlink::NewCustomerStatement();
    s->SetDataPath(c.folder);
    s->GenerateStatement(u"LIB"_s, 1, 13);
    // Last year's thirteen periods at 1 each bring forward 13, so the first line is the balance
    // and the transaction comes second.
    ASSERT_EQ(s->StatementLines().size(), 2u);
    EXPECT_EQ(s->StatementLines()[1].Reference, u"R1"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
