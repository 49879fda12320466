#include "core/clsReminderParameter.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/ui/ScriptedPrompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kLoadFailure = u"The following error occurred while loading the Reminder parameters : \r\nError  "_s;

class ReminderParameterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM ReminderParameter"_s);
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QStringList storedRows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT WarnForService, DistanceWarningForService, DaysWarningForInspection, DaysWarningForUDFReminder1 "
            u"FROM ReminderParameter"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < 4; ++i)
                cells << (rs->field(i).value().isNull() ? u"null"_s : rs->field(i).value().toString());
            rows << cells.join(u' ');
        }
        rs->close();
        return rows;
    }

    // A whole row, as the system stores it: the columns not named off or 0.
    static void insertRow(const QMap<QString, QString>& values)
    {
        const QStringList columns{u"WarnForLicense"_s,      u"DaysWarningForLicense"_s,      u"WarnForService"_s,
                                  u"DistanceWarningForService"_s, u"WarnForInspection"_s, u"DaysWarningForInspection"_s,
                                  u"WarnForContractEnd"_s,  u"DaysWarningForContractEnd"_s,  u"WarnForUDFReminder1"_s,
                                  u"DaysWarningForUDFReminder1"_s, u"WarnForUDFReminder2"_s,
                                  u"DaysWarningForUDFReminder2"_s};
        QStringList cells;
        for (const QString& c : columns)
            cells << values.value(c, c.startsWith(u"Warn"_s) ? u"False"_s : u"0"_s);
        ExecuteCompanySql(u"INSERT INTO ReminderParameter ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                          cells.join(u", "_s) + u")"_s);
    }

    QString m_path;
};

TEST_F(ReminderParameterTest, EmptyTableGivesDefaultsSilentlyAndSaveAddsTheRow)
{
    clsReminderParameter settings;   // an unexpected prompt fails the test
    EXPECT_FALSE(settings.WarnForLicense());
    EXPECT_FALSE(settings.WarnForUDFReminder2());
    EXPECT_EQ(settings.DistanceWarningForService(), 0);
    EXPECT_EQ(settings.DaysWarningForContractEnd(), 0);
    settings.Save();
    EXPECT_EQ(storedRows(), QStringList{u"False 0 0 0"_s});
}

TEST_F(ReminderParameterTest, OnlyTheFirstOfSeveralRowsIsReadAndRewritten)
{
    insertRow({{u"WarnForService"_s, u"True"_s}, {u"DistanceWarningForService"_s, u"500"_s},
               {u"DaysWarningForInspection"_s, u"3"_s}, {u"DaysWarningForUDFReminder1"_s, u"4"_s}});
    insertRow({{u"DistanceWarningForService"_s, u"9"_s}, {u"DaysWarningForInspection"_s, u"9"_s},
               {u"DaysWarningForUDFReminder1"_s, u"9"_s}});
    clsReminderParameter settings;
    EXPECT_TRUE(settings.WarnForService());
    EXPECT_EQ(settings.DistanceWarningForService(), 500);
    EXPECT_EQ(settings.DaysWarningForUDFReminder1(), 4);
    settings.setDaysWarningForUDFReminder1(-2);
    settings.setDistanceWarningForService(-32768);
    settings.Save();
    EXPECT_EQ(storedRows(), (QStringList{u"True -32768 3 -2"_s, u"False 9 9 9"_s}));
}

TEST_F(ReminderParameterTest, NullDayCountIsToldOnceReadsZeroAndIsSavedAsZero)
{
    insertRow({{u"WarnForService"_s, u"True"_s}, {u"DistanceWarningForService"_s, u"500"_s},
               {u"DaysWarningForInspection"_s, u"Null"_s}, {u"DaysWarningForUDFReminder1"_s, u"4"_s}});
    test::prompts().expectMsgBox(ui::TextMatch::contains(kLoadFailure + u"94  -  Invalid use of Null"_s))
        .withTitle("Quellbay");
    clsReminderParameter settings;
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::None);
    // The columns after the failing one are still read.
    EXPECT_EQ(settings.DaysWarningForInspection(), 0);
    EXPECT_EQ(settings.DaysWarningForUDFReminder1(), 4);
    EXPECT_TRUE(settings.WarnForService());
    settings.Save();
    EXPECT_EQ(storedRows(), QStringList{u"True 500 0 4"_s});
}

TEST_F(ReminderParameterTest, MissingTableIsToldOnceAndLeavesDefaults)
{
    insertRow({{u"WarnForService"_s, u"True"_s}});
    ExecuteCompanySql(u"DROP TABLE ReminderParameter"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(kLoadFailure));
    const clsReminderParameter settings;
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
    EXPECT_FALSE(settings.WarnForService());
    EXPECT_THROW(clsReminderParameter(settings).Save(), Error);
}

TEST_F(ReminderParameterTest, DistancePast16BitsIsKeptButOverflowsThroughTheProperty)
{
    insertRow({{u"DistanceWarningForService"_s, u"40000"_s}});
    const clsReminderParameter settings;
    EXPECT_EQ(settings.ServiceDistance(), 40000);
    try {
        (void)settings.DistanceWarningForService();
        ADD_FAILURE() << "no overflow";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
}

TEST_F(ReminderParameterTest, RefreshPicksUpAnotherWorkstationsSave)
{
    clsReminderParameter mine;
    mine.Save();
    const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
    other->execute(u"UPDATE ReminderParameter SET WarnForUDFReminder1 = True, DaysWarningForUDFReminder1 = 7"_s);
    EXPECT_FALSE(mine.WarnForUDFReminder1());
    mine.Refresh();
    EXPECT_TRUE(mine.WarnForUDFReminder1());
    EXPECT_EQ(mine.DaysWarningForUDFReminder1(), 7);
}

} // namespace
} // namespace qb
