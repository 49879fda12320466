/*
 * Checks searching the loaded customers by column and writing search rows to a workbook. The
 * fixture inserts three customers by SQL, loads them into the collection and hands that collection
 * to the search object, which the first test then queries with a table of column and text pairs.
 * The second test needs none of those customers: it writes its own rows to a temporary folder and
 * reads the cells back.
 */
#include "reports/CustomerSearch.h"

#include "ListFixture.h"
#include "customers/collCustomers.h"
#include "support/SheetReadBack.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerSearchTest : public test::ListFixture {
protected:
    // The order matters: the rows must be in CustomerMaster before LoadAllCustomers reads it, and
    // the collection must be filled before search.Load takes it over.
    void SetUp() override
    {
        ListFixture::SetUp();
        add(u"KA001"_s, u"Kaya Builders"_s, u"011 555"_s, u"kay@x.co"_s, u"Gold"_s);
        add(u"ZB002"_s, u"O'Brien & Sons"_s, u"021 777"_s, u"ob@x.co"_s, QString());
        add(u"ka003"_s, u"Kalahari Tours"_s, u"012 999"_s, QString(), u"Silver"_s);
        customers.LoadAllCustomers();
        search.Load(customers);
    }
    static void add(const QString& code, const QString& name, const QString& tel, const QString& mail,
                    const QString& udf)
    {
        // Each value goes through SqlString because a name such as O'Brien & Sons holds an
        // apostrophe, which would end a plainly quoted literal early.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, email, UserDefined1) VALUES ("_s +
                          SqlString(code) + u", "_s + SqlString(name) + u", "_s + SqlString(tel) + u", "_s +
                          SqlString(mail) + u", "_s + SqlString(udf) + u")"_s);
    }
    QStringList found(CustomerSearchColumn column, const QString& text) const
    {
        QStringList codes;
        for (const CustomerSearchRow& r : search.Search(column, text))
            codes << r.Code.trimmed();
        return codes;
    }
    collCustomers customers;
    CustomerSearch search;
};

TEST_F(CustomerSearchTest, SearchesTheCopyByColumn)
{
    QStringList all;
    for (const CustomerSearchRow& r : search.Rows())
        all << r.Code;
    ASSERT_EQ(all.size(), 3);
    struct Case {
        CustomerSearchColumn column;
        const char* text;
        QStringList codes;
    };
    // Blank text, even of spaces only, returns all three rows. Other text is trimmed, ignores case
    // and must match from the start of the value, so "Sons" misses "O'Brien & Sons" while "%sons"
    // finds it. "01" finds 011 555 and 012 999 but not 021 777.
    const Case cases[] = {
        {CustomerSearchColumn::Code, "", all},
        {CustomerSearchColumn::Code, "   ", all},
        {CustomerSearchColumn::Code, "ka", {u"KA001"_s, u"ka003"_s}},
        {CustomerSearchColumn::Code, " KA ", {u"KA001"_s, u"ka003"_s}},
        {CustomerSearchColumn::Description, "o'bri", {u"ZB002"_s}},
        {CustomerSearchColumn::Description, "Sons", {}},
        {CustomerSearchColumn::Description, "%sons", {u"ZB002"_s}},
        {CustomerSearchColumn::Description, "*tour", {u"ka003"_s}},
        {CustomerSearchColumn::Tel, "01", {u"KA001"_s, u"ka003"_s}},
        {CustomerSearchColumn::Email, "kay", {u"KA001"_s}},
        {CustomerSearchColumn::Blocked, "True", {}},
        {CustomerSearchColumn::UserDef1, "s", {u"ka003"_s}},
        {CustomerSearchColumn::Code, ".", {}},   // no pattern characters but the wildcards
    };
    for (const Case& c : cases) {
        QStringList expected;
        // Trimmed as in found(), since the first cases reuse codes taken untrimmed from Rows().
        for (const QString& code : c.codes)
            expected << code.trimmed();
        EXPECT_EQ(found(c.column, QString::fromUtf8(c.text)), expected) << c.text;
    }
}

TEST_F(CustomerSearchTest, WorkbookHoldsEveryValueAsText)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"Customers.xlsx"_s);
    QString error;
    // The first row holds values a spreadsheet would like to convert: 00123 would lose its zeros
    // as a number and =SUM(A1) would become a formula. The second row leaves its last three values
    // empty.
    ASSERT_TRUE(CustomerSearch::WriteWorkbook(
        {{u"00123"_s, u"=SUM(A1)"_s, u"012 345"_s, u"0821"_s, u"a@b.co"_s}, {u"KA001"_s, u"Kaya"_s, {}, {}, {}}}, path,
        &error))
        << error.toStdString();
    const test::SheetReadBack s(path);
    const QStringList header{u"Number"_s, u"Description"_s, u"Tel"_s, u"Cell"_s, u"Email"_s};
    const QStringList columns{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.at(columns[c] + u"1"_s).text, header[c]);
        EXPECT_TRUE(s.at(columns[c] + u"1"_s).bold);
    }
    EXPECT_NEAR(s.widths.value(u"1"_s), 15, 1);   // the file adds the cell padding
    EXPECT_NEAR(s.widths.value(u"2"_s), 40, 1);   // the file adds the cell padding
    EXPECT_NEAR(s.widths.value(u"5"_s), 40, 1);   // the file adds the cell padding
    for (const char* ref : {"A2", "B2", "C2", "D2"})
        EXPECT_TRUE(s.at(QString::fromLatin1(ref)).isString) << ref;
    EXPECT_EQ(s.at(u"A2"_s).text, u"00123"_s);
    EXPECT_EQ(s.at(u"B2"_s).text, u"=SUM(A1)"_s);
    EXPECT_EQ(s.at(u"C2"_s).text, u"012 345"_s);
    EXPECT_EQ(s.at(u"A3"_s).text, u"KA001"_s);

    // The folder "no" was never made in the temporary directory, so the write must return false
    // and leave no file behind.
    EXPECT_FALSE(CustomerSearch::WriteWorkbook({}, QDir(dir.path()).filePath(u"no/such.xlsx"_s), &error));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(u"no/such.xlsx"_s)));
}

} // namespace
} // namespace qb
