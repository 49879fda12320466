#include "reports/POSSalesStatusReport.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Sales of 1 and 2 March 2024: Bob <Bar> on S1 (Profile B and Shop: Bar), Cy on S2 with no
// department right, a shift of a deleted user.
class POSSalesStatusReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        BuildPermissionTable();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 30)));
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (21, 'Bob <Bar>', '%1'), "_s
                          u"(22, 'Cy', '')"_s.arg(clsUser::ToBin(PermissionTable()[11].Bit | PermissionTable()[13].Bit)));
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ('S1', 21), ('S2', 22), ('S3', 99)"_s);
        sale(1, 0, "S1", "1 March 2024 00:00", "", 115, 15);    // at midnight at the start: counted
        sale(2, 7, "S2", "1 March 2024 10:00", "", -23, -3);
        sale(3, 14, "S1", "1 March 2024 11:00", "", 500, 0);    // a contract invoice: never
        sale(4, 0, "S1", "1 March 2024 12:00", "SUP", 900, 0);  // a supplier document: never
        sale(5, 0, "S3", "2 March 2024 23:59", "", 10, 0);      // late on the last day: counted
        sale(6, 0, "S2", "3 March 2024 00:00", "", 70, 0);      // midnight at the end: not
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Qty) VALUES (1, 2.5), (1, 1), (1, NULL), (5, 3)"_s);
    }
    void TearDown() override { clock::unpin(); }

    static void sale(int id, int type, const char* shift, const char* stamp, const char* supplier, double amount,
                     double tax)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, ShiftNumber, CreationTimeStamp, SuppCode, "_s
                          u"Price1, TaxAmount) VALUES (%1, %2, '%3', #%4#, '%5', %6, %7)"_s.arg(id)
                              .arg(type)
                              .arg(QString::fromLatin1(shift), QString::fromLatin1(stamp), QString::fromLatin1(supplier))
                              .arg(amount)
                              .arg(tax));
    }
};

TEST_F(POSSalesStatusReportTest, PageAsWritten)
{
    std::vector<std::pair<int, int>> steps;
    const auto page = POSSalesStatusPage(DateTime::fromDate(QDate(2024, 3, 1)), DateTime::fromDate(QDate(2024, 3, 2)),
                                         [&](int v, int max) { steps.push_back({v, max}); });
    ASSERT_TRUE(page);
    const QString text = page->join(u'\n') + u'\n';
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/reports/reference/POSSalesStatusReport.html"_s;
    QFile file(path);
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 0}}));
    // The cashier's name is escaped; a cashier without a department right shows the name alone.
    EXPECT_TRUE(text.contains(u"Bob &lt;Bar&gt; / Bar"_s));
    EXPECT_FALSE(text.contains(u"<Bar>"_s));
    EXPECT_TRUE(text.contains(u"<font color='black'>Cy</font>"_s));
}

TEST_F(POSSalesStatusReportTest, NoTransactionsWarnsAndWritesNothing)
{
    test::prompts().expectMsgBox(u"No Transactions were made during the specified time period."_s);
    EXPECT_FALSE(WritePOSSalesStatusReport(DateTime::fromDate(QDate(2024, 4, 1)), DateTime::fromDate(QDate(2024, 4, 30))));
}

TEST_F(POSSalesStatusReportTest, ItemQuantityAndCashierText)
{
    EXPECT_EQ(GetTransactionItemQty(1), 3);   // 2.5 rounds to 2 (half to even), then 3; Null adds 0
    EXPECT_EQ(GetTransactionItemQty(2), 0);
    EXPECT_EQ(GetCashierDepartmentText(21), u"Bob <Bar> / Bar"_s);
    EXPECT_EQ(GetCashierDepartmentText(99), QString());
    EXPECT_EQ(CurrentUser()->Id(), 7);
}

} // namespace
} // namespace qb
