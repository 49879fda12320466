#include "statements/MonthlyReportPage.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class UsageByCategory : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"Bookings", "ItemCategory"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        for (const auto& [code, name] : {std::pair{1, "Trailers"}, std::pair{2, "Scaffolds"}, std::pair{3, "Toilets"}})
            ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (?, ?)"_s,
                              {Variant(code), Variant(name)});
    }

    static void line(const char* client, const char* name, const char* item, double qty, const char* status = "L",
                     QDate departs = QDate(2024, 3, 15), double price = 100, double perItem = 100)
    {
        static int number = 0;
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode, ClientDescription, ItemCode, QtyTotal, "
                          u"Status, DepartureDate, ItemPrice, PricePerItem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(++number), Variant(client), Variant(name), Variant(item), Variant(qty),
                           Variant(status), Variant(DateTime::fromDate(departs)), Variant(price), Variant(perItem)});
    }

    static QStringList texts(const ReportPage& page)
    {
        QStringList rows;
        for (const ReportRow& r : page.rows) {
            QStringList cells;
            for (const ReportCell& c : r.cells)
                cells << c.text;
            rows << cells.join(u'|');
        }
        return rows;
    }

    const ReportMonth march{3, 2024};
};

TEST_F(UsageByCategory, ACellPerCategoryWithLinesWholeUnitsAndTheirTotals)
{
    line("C1", "Kaya", "0100001", 4);
    line("C1", "Kaya", "0300001", 2.5);
    line("C1", "Kaya & Co", "0100002", 1);             // another name: a row of its own
    line("C2", "Brink", "0100003", 7, "C");            // cancelled
    line("C2", "Brink", "0100004", 9, "P");            // provisional
    line("C2", "Brink", "0300002", 3, "L", QDate(2024, 4, 1));
    line("C2", "Brink", "0300003", 1, "R", QDate(2024, 3, 31));
    line("C3", "Out of range", "0100005", 5);
    line("C1", "Kaya", "ZGR00001", 1);                 // the contract's container line

    const std::optional<ReportPage> page = WriteUsageByCategory(u"C1"_s, u"C2"_s, march, true);
    ASSERT_TRUE(page);
    EXPECT_EQ(texts(*page), (QStringList{u"Customer|Trailers|Toilets|Total"_s, u"C1 - Kaya|4|2|6"_s,
                                         u"C1 - Kaya & Co|1|0|1"_s, u"C2 - Brink|0|1|1"_s, u"Totals|5|3"_s}));
    const QString html = page->html();
    EXPECT_TRUE(html.startsWith(u"<html>\r\n<head><title>Customer Rentals</title></head>\r\n<body>\r\n"_s));
    EXPECT_TRUE(html.contains(u"<th style='border :solid windowtext 1pt' align = 'Center'><font size = 2 face = "
                              u"'Arial'><b>Toilets</b></font></th>"_s));
    EXPECT_TRUE(html.contains(u"<b>C1 - Kaya &amp; Co</b>"_s));
    EXPECT_TRUE(html.endsWith(u"</table>\r\n</body>\r\n</html>\r\n"_s));

    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(page->saveWorkbook(ReportWorkbookName(dir.path() + u"/"_s, u"Report"_s, march), &error))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + u"/Report_March_2024.xlsx"_s));
}

TEST_F(UsageByCategory, BilledUnitsLeaveOutLinesWithoutAPricePerItemAndNothingFoundGivesNoPage)
{
    line("C1", "Kaya", "0100001", 1, "L", QDate(2024, 3, 2), 300, 100);
    line("C1", "Kaya", "0300001", 5, "L", QDate(2024, 3, 2), 50, 0);
    const std::optional<ReportPage> page = WriteUsageByCategory(u"C1"_s, u"C1"_s, march, false);
    ASSERT_TRUE(page);
    EXPECT_EQ(texts(*page), (QStringList{u"Customer|Trailers|Total"_s, u"C1 - Kaya|3|3"_s, u"Totals|3"_s}));
    EXPECT_FALSE(WriteUsageByCategory(u"C9"_s, u"C9"_s, march, true));
}

TEST_F(UsageByCategory, ALineUnderNoTwoDigitCategoryIsAnError)
{
    line("C1", "Kaya", "0100001", 1);
    line("C1", "Kaya", "9900001", 1);
    EXPECT_THROW(WriteUsageByCategory(u"C1"_s, u"C1"_s, march, true), Error);
}

} // namespace
} // namespace qb
