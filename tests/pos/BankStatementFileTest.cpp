/*
 * Takes a bank statement from bytes on disk to a list of received payments and checks each stage
 * by itself. A file is first split into lines, the lines are grouped into transactions, and fields
 * are then cut out by column position and read as date, description and amount. The positions come
 * from settings kept in an INI file, which are filled from texts typed into setup boxes. The
 * parsing tests work on strings in memory, while the file and settings tests write into a
 * temporary directory.
 */
#include "pos/BankStatementFile.h"

#include "core/clsINIFiler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Positions count from 1. DateFormatIndex is not set here, so it keeps the struct's own default,
// and the rows below are written day first to suit it.
BankStatementSettings columns(std::int16_t lines, std::int16_t date, std::int16_t desc, std::int16_t amount,
                              std::int16_t total = 4)
{
    BankStatementSettings s;
    s.TransactionLines = lines;
    s.ColPosDate = date;
    s.ColPosDesc = desc;
    s.ColPosAmount = amount;
    s.TotalAmountColumns = total;
    return s;
}

// Joining description and amount into one text lets a single list comparison check both, along
// with the number and order of the rows.
QStringList descriptions(const QList<StatementTransaction>& rows)
{
    QStringList out;
    for (const StatementTransaction& t : rows)
        out << t.Description + u"|"_s + t.Amount.toFixed(2);
    return out;
}

TEST(BankStatementFileTest, DatesInEveryFormatCarryOverAsADateSerial)
{
    struct Case {
        const char* text;
        int format;
        QDate expected;   // invalid: no date
    };
    // Parts out of range roll over instead of failing: 31/02/2020 is two days past 29 February and
    // gives 2 March, day 0 of March gives 29 February, and month 13 gives January of the next
    // year. Two-digit years split between 29, read as 2029, and 30, read as 1930.
    const Case cases[] = {
        {"1/2/2020", 0, QDate(2020, 2, 1)},
        {"2020-1-5", 6, QDate(2020, 1, 5)},
        {"050120", 9, QDate(2020, 1, 5)},
        {"15/01/95", 1, QDate(1995, 1, 15)},
        {"15-01-29", 5, QDate(2029, 1, 15)},
        {"15-01-30", 5, QDate(1930, 1, 15)},
        {"2020/13/01", 2, QDate(2021, 1, 1)},
        {"31/02/2020", 0, QDate(2020, 3, 2)},
        {"00/03/2020", 0, QDate(2020, 2, 29)},
        {"01/00/2020", 0, QDate(2019, 12, 1)},
        {"20200105", 10, QDate(2020, 1, 5)},
        {"200105", 11, QDate(2020, 1, 5)},
        {"05012020", 8, QDate(2020, 1, 5)},
        {"05012020", 0, QDate()},      // no separators
        {"05/Jan/2020", 0, QDate()},   // letters for the month
        {"05/01", 0, QDate()},
        {"", 9, QDate()},
        {"Date", 0, QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> d = ParseStatementDate(QString::fromUtf8(c.text), c.format);
        // A null QDate equals another null QDate, so a text that gives no date matches the cases
        // whose expected date is invalid.
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.text << " in " << c.format;
    }
}

TEST(BankStatementFileTest, FieldsAreCutAtEveryCommaAndAmountsLoseTheirBlanks)
{
    const QString line = u"05/01/2020,PAYMENT REF 123,1 234.56,99.00"_s;
    const auto one = ReadStatementTransactions({line}, columns(1, 1, 2, 3));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].LineDate, QDate(2020, 1, 5));
    EXPECT_EQ(one[0].DateText, u"05/01/2020"_s);
    EXPECT_EQ(descriptions(one), QStringList{u"PAYMENT REF 123|1234.56"_s});
    // The same line with the amount taken from position 4 gives 99.00, so the setting alone
    // decides which figure counts.
    EXPECT_EQ(descriptions(ReadStatementTransactions({line}, columns(1, 1, 2, 4))), QStringList{u"PAYMENT REF 123|99.00"_s});

    // A position beyond the columns read, beyond the line or below 1 reads an empty field.
    EXPECT_EQ(StatementField(line, 4, 3), QString());
    EXPECT_EQ(StatementField(line, 5, 10), QString());
    EXPECT_EQ(StatementField(line, 0, 4), QString());
    // Quotes are ordinary characters here: the comma inside them still splits, so field 3 is c
    // with the closing quote. The next check shows that a leading blank stays in a field.
    EXPECT_EQ(StatementField(u"a,\"b,c\", d"_s, 3, 4), u"c\""_s);
    EXPECT_EQ(StatementField(u"a,\"b,c\", d"_s, 4, 4), u" d"_s);

    // A negative, zero, unreadable or empty amount yields no transaction at all, even though the
    // date and description are good.
    for (const char* amount : {"-150.00", "0", "0.00", "abc", ""})
        EXPECT_TRUE(ReadStatementTransactions({u"05/01/2020,X,"_s + QString::fromUtf8(amount)}, columns(1, 1, 2, 3)).isEmpty())
            << amount;
}

TEST(BankStatementFileTest, LinesAreGroupedPerTransactionFromTheFirstDatedLine)
{
    const QStringList three{
        u"Statement,Account 1"_s,   // header lines pass one at a time
        u"Date,Description,Amount"_s,
        u"01/03/2024,RENT,500.00"_s,
        u",FLAT 7,"_s,
        u",ACME,"_s,
        u"02/03/2024,DEBIT ORDER,-80.00"_s,   // a debit block of three
        u"03/03/2024,NOT READ,9.00"_s,
        u"04/03/2024,NOT READ,9.00"_s,
        u"05/03/2024,DEPOSIT,250.00"_s,
        u",REF 9,"_s,
    };
    // The first dated line starts steps of three. The debit block is dropped whole, so its second
    // and third lines are passed over although they carry dates and positive amounts. The last
    // block has two lines left and is still read.
    EXPECT_EQ(descriptions(ReadStatementTransactions(three, columns(3, 1, 2, 3))),
              (QStringList{u"RENT FLAT 7 ACME|500.00"_s, u"DEPOSIT REF 9|250.00"_s}));

    // An empty line after the first dated line counts as a transaction too.
    const QStringList two{u"01/03/2024,RENT,500.00"_s, u",FLAT 7,"_s, u""_s, u"02/03/2024,SKIPPED,10.00"_s,
                          u"03/03/2024,FEE,20.00"_s, u",X,"_s};
    // Steps of two pair the empty line with SKIPPED. That block opens without a date or amount, so
    // nothing comes of it and FEE starts the next one.
    EXPECT_EQ(descriptions(ReadStatementTransactions(two, columns(2, 1, 2, 3))),
              (QStringList{u"RENT FLAT 7|500.00"_s, u"FEE X|20.00"_s}));
    // A setting of 0 lines works as 1: every line stands alone, and those without an amount drop
    // out.
    EXPECT_EQ(descriptions(ReadStatementTransactions(two, columns(0, 1, 2, 3))),
              (QStringList{u"RENT|500.00"_s, u"SKIPPED|10.00"_s, u"FEE|20.00"_s}));
}

TEST(BankStatementFileTest, TheFileIsReadInItsCodePageWithEitherLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"statement.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In Windows-1252 the bytes C9 and 80 are É and the euro sign; read as UTF-8 they would be
    // invalid. The text also mixes both line ends and leaves the last line without one.
    f.write("01/03/2024,CAF\xc9 \x80 5,1.00\r\n02/03/2024,B,2.00\nlast");
    f.close();
    EXPECT_EQ(ReadStatementFileLines(path),
              (QStringList{u"01/03/2024,CAF\u00c9 \u20ac 5,1.00"_s, u"02/03/2024,B,2.00"_s, u"last"_s}));
    // A missing file gives no value, which a caller can tell apart from a file without lines.
    EXPECT_FALSE(ReadStatementFileLines(dir.filePath(u"missing.csv"_s)).has_value());
}

// The six settings as stored in the file at the path, after the boxes' texts were written there.
QList<int> settingsAfter(const QString& path, const std::optional<BankStatementBoxes>& boxes)
{
    // The writer has its own scope and a second object does the reading, so the values must travel
    // through the file.
    if (boxes) {
        clsINIFiler ini;
        ini.setPath(path);
        WriteBankStatementSettings(ini, *boxes);
    }
    clsINIFiler ini;
    ini.setPath(path);
    const BankStatementSettings s = ReadBankStatementSettings(ini);
    return {s.TransactionLines, s.DateFormatIndex, s.ColPosDate, s.ColPosDesc, s.ColPosAmount, s.TotalAmountColumns};
}

TEST(BankStatementFileTest, SettingsComeBackAsTheyWereLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Quellbay.ini"_s);
    EXPECT_EQ(settingsAfter(path, std::nullopt), (QList<int>{1, 0, 1, 1, 1, 4}));
    // The date format is stored as its index: yyyy-MM-dd is 6, the same number the parsing cases
    // use for 2020-1-5.
    EXPECT_EQ(settingsAfter(path, BankStatementBoxes{u"3"_s, u"yyyy-MM-dd"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s}),
              (QList<int>{3, 6, 2, 3, 5, 6}));
    // Unreadable values give their defaults; a fraction rounds half to even.
    EXPECT_EQ(settingsAfter(path, BankStatementBoxes{u"x"_s, u"mm/dd"_s, u""_s, u"99999"_s, u"2.5"_s, u"4"_s}),
              (QList<int>{1, 0, 1, 1, 2, 4}));
}

TEST(BankStatementFileTest, SetupBoxesFallBackToTheirDefaultText)
{
    struct Case {
        SetupBoxEntry entry;
        const char* text;
        std::int16_t value;
    };
    // The second argument is the highest position allowed, so 5 of 4 falls back to 1. An accepted
    // text stays as typed while its value is rounded: 3.5 remains in the box but counts as 4. The
    // total of columns may go up to 10 and otherwise falls back to 4.
    const Case cases[] = {
        {ValidateColumnPosition(u"3"_s, 4), "3", 3},
        {ValidateColumnPosition(u"5"_s, 4), "1", 1},
        {ValidateColumnPosition(u"x"_s, 4), "1", 1},
        {ValidateColumnPosition(u"40000"_s, 4), "1", 1},
        {ValidateColumnPosition(u"3.5"_s, 4), "3.5", 4},
        {ValidateColumnPosition(u"0"_s, 4), "0", 0},
        {ValidateTotalColumns(u"10"_s), "10", 10},
        {ValidateTotalColumns(u"11"_s), "4", 4},
        {ValidateTotalColumns(u""_s), "4", 4},
        {ValidateTransactionLines(u"250"_s), "250", 250},
        {ValidateTransactionLines(u"two"_s), "1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.Text, QString::fromUtf8(c.text));
        EXPECT_EQ(c.entry.Value, c.value) << c.text;
    }
}

} // namespace
} // namespace qb::test
