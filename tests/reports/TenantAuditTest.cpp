/*
 * Tests the tenant audit, which lists who is renting what and writes the result as an HTML page.
 * The fixture seeds items, customers and bookings, and replaces the document opener with one that
 * reads the written page into memory. One test checks the grouped lines and the page together, the
 * other that nothing is opened when no booking is on rent.
 */
#include "reports/clsReportTenantAudit.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/types/VbFormat.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TenantAuditTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Reads the page at the moment the report asks for it to be opened, so the tests look at
        // its contents and no viewer starts. Each opened document adds one entry.
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('U1', 'Unit one', 'Serial'), "_s
                          u"('U2', 'Unit two', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES ('C1', 'Ann & Co', '011'), "_s
                          u"('C2', 'Bob', '012')"_s);
    }
    // The opener captures this fixture and must not outlive it.
    void TearDown() override { setDocumentOpener({}); }
    // The default status "L" is the one the audit counts as on rent; the tests pass "A" or "P" for
    // bookings that must be left out. All bookings share the same dates, so status alone makes the
    // difference.
    static void onRent(std::int32_t number, const QString& item, const QString& client, int price,
                       const QString& status = u"L"_s)
    {
        insertBooking(number, item, status, u"1 March 2024"_s, u"30 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = '%1', ItemPrice = %2 WHERE BookingNumber = %3"_s.arg(client)
                              .arg(price)
                              .arg(number));
    }
    // Flattens a line into text so that a whole result compares as one string; prices and salaries
    // get two decimals whatever the regional settings' currency format.
    static QString line(const TenantAuditLine& l)
    {
        return QStringList{l.CustomerCode, l.CustomerDescription, l.Telephone, l.ItemCode, l.ItemDescription,
                           vbFormat(Variant(l.ItemPrice), u"0.00"_s), l.DefaultOccupantIdNumber, l.DefaultOccupantEmployer,
                           l.DefaultOccupantEmployerTel, QString::number(l.NumberOfOccupants),
                           vbFormat(Variant(l.OccupantSalaryTotal), u"0.00"_s)}
            .join(u'|');
    }
    QStringList pages;
};

TEST_F(TenantAuditTest, OneLinePerCustomerItemAndPriceOnRent)
{
    // C1 has three persons earning 1000 + 2000 + 500 = 3500. The default occupant is the second,
    // so ID2 and Beta must be printed rather than the first person's details.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber, EmployerName, EmployerTel, Salary) VALUES "_s
                      u"('C1/001', 'C1', 'ID1', 'Acme', '021', 1000), ('C1/002', 'C1', 'ID2', 'Beta', '022', 2000), "_s
                      u"('C1/003', 'C1', 'ID3', NULL, NULL, 500), ('C2/001', 'C2', 'ID9', 'Gamma', '029', 100)"_s);
    // C2 has no CustomerDetails row, C3 no persons and no customer record.
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, DefaultPersonId) VALUES ('C1', 'C1/002')"_s);
    onRent(1, u"U1"_s, u"C1"_s, 900);
    onRent(6, u"U1"_s, u"C1"_s, 950);   // another price: another line
    onRent(2, u"U1"_s, u"C2"_s, 300);
    onRent(3, u"U1"_s, u"C2"_s, 300);   // the same item and price: one line, persons counted twice
    onRent(4, u"U2"_s, u"C2"_s, 300);
    onRent(5, u"U2"_s, u"C3"_s, 250);
    // Were this booking counted, it would join the 900 line of C1 and double its persons from 3 to
    // 6. The next one would add a line for C1 on U2.
    onRent(7, u"U1"_s, u"C1"_s, 900, u"A"_s);
    onRent(8, u"U2"_s, u"C1"_s, 900, u"P"_s);
    onRent(9, u"U1"_s, u"C9"_s, 0);
    // onRent() always writes a client and a price, so both are set to null afterwards.
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = NULL, ItemPrice = NULL WHERE BookingNumber = 9"_s);

    clsReportTenantAudit audit;
    ASSERT_TRUE(audit.GenerateReport());
    QStringList lines;
    for (const TenantAuditLine& l : audit.Lines())
        lines << line(l);
    // A booking without a customer or a price still makes its line.
    EXPECT_EQ(lines.join(u'\n').toStdString(), "|||U1|Unit one|0.00||||0|0.00\n"
                                               "C1|Ann & Co|011|U1|Unit one|900.00|ID2|Beta|022|3|3500.00\n"
                                               "C1|Ann & Co|011|U1|Unit one|950.00|ID2|Beta|022|3|3500.00\n"
                                               "C2|Bob|012|U1|Unit one|300.00||||2|200.00\n"
                                               "C2|Bob|012|U2|Unit two|300.00||||1|100.00\n"
                                               "C3|||U2|Unit two|250.00||||0|0.00");
    ASSERT_EQ(pages.size(), 1);
    // Accepts either line ending, so the indexes below count cells however the page was written.
    const QStringList page = pages[0].split(QRegularExpression(u"\r?\n"_s));
    const QString customer = Captions()->CustomerCaption();
    EXPECT_EQ(page[0], u"<html><head><title>"_s + customer + u" Audit Report</title>"_s);
    EXPECT_TRUE(page.contains(u"<td align = 'left'>"_s + customer.toUpper() + u" CODE</td>"_s));
    // The list search compares whole lines, and the first match is C1's row at 900, the lower of
    // its two prices. The page puts one cell on each line, so the offsets below are column
    // positions.
    const qsizetype first = page.indexOf(u"<tr><td align = 'left'>C1</td>"_s);
    ASSERT_GT(first, 0);
    // The ampersand in "Ann & Co" has to be escaped in the page, while the line data above keeps
    // it plain.
    EXPECT_EQ(page[first + 1], u"<td align = 'left'>Ann &amp; Co</td>"_s);
    EXPECT_EQ(page[first + 8], u"<td align = 'left'>"_s + vbFormat(Variant(Currency::fromInt(900)), u"Currency"_s) + u"</td>"_s);
    EXPECT_EQ(page[first + 9], u"<td align = 'right'>3</td>"_s);
    EXPECT_TRUE(page[first + 11].endsWith(u"</td></tr>"_s));
}

TEST_F(TenantAuditTest, NothingOnRentWritesNothing)
{
    // The only booking has status "A", so the report returns false and never calls the opener.
    onRent(1, u"U1"_s, u"C1"_s, 900, u"A"_s);
    clsReportTenantAudit audit;
    EXPECT_FALSE(audit.GenerateReport());
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
} // namespace qb
