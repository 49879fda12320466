#include "workorders/clsInspectionScheduled.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(InspectionScheduledTest, SaveInsertsOnceThenRewritesItsOwnRow)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    clsInspectionScheduled first, second;
    first.setItemCode(u"CAB1"_s);
    first.setScheduledDate(DateTime::fromDate(QDate(2026, 3, 31)));
    first.Save();
    second.setItemCode(u"CAB2"_s);
    second.setScheduledDate(DateTime::fromDate(QDate(2026, 4, 30)));
    second.Save();
    ASSERT_NE(first.Id(), 0);
    EXPECT_NE(second.Id(), first.Id());
    first.setScheduledDate(DateTime::fromDate(QDate(2026, 5, 30)));
    first.Save();
    const auto rs = OpenCompanyRecordset(u"SELECT ItemCode, ScheduledDate FROM InspectionsScheduled ORDER BY Id"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList rows;
    for (; !rs->eof(); rs->moveNext())
        rows << rs->value(u"ItemCode"_s).toString() + u" "_s +
                    rs->value(u"ScheduledDate"_s).toDate().date().toString(Qt::ISODate);
    rs->close();
    EXPECT_EQ(rows, (QStringList{u"CAB1 2026-05-30"_s, u"CAB2 2026-04-30"_s}));
    CompanyConnection().reset();
}

} // namespace
} // namespace qb
