#include "documents/clsEmailGlobalSettings.h"
#include "documents/EmailServerSettings.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class EmailGlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    static int rowsWith(const QString& where)
    {
        return OpenCompanyRecordset(u"SELECT * FROM EmailGlobalSettings WHERE "_s + where, db::CursorType::Static,
                                    db::LockType::ReadOnly)->recordCount();
    }
};

TEST_F(EmailGlobalSettingsTest, StatementRowOfTheSchemaLoadsWithItsDefaults)
{
    clsEmailGlobalSettings s;
    s.LoadSettings(0);
    EXPECT_EQ(s.Subject, u"Monthly Statement"_s);
    EXPECT_EQ(s.Message, u"Please find your monthly statement attached to this automated email"_s);
    EXPECT_EQ(s.Operation, 0);
    EXPECT_TRUE(s.GenerateReport);
    EXPECT_EQ(s.StatementPeriod, 0);       // stored -1
    EXPECT_FALSE(s.SuppStatSeparated);     // stored true, never read
    EXPECT_EQ(s.InvoiceLayout, -1);
    EXPECT_EQ(s.StatementLayout, -1);
    EXPECT_EQ(s.InvoiceIncludePref, -1);
    EXPECT_EQ(s.IncludeDocsPref, -1);
    EXPECT_EQ(s.Attachments(9), QString());
}

TEST_F(EmailGlobalSettingsTest, ApostrophesAndBlanksRoundTrip)
{
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET Subject = '  Your statement  ', Message = NULL"_s);
    clsEmailGlobalSettings s;
    s.LoadSettings(0);
    EXPECT_EQ(s.Subject, u"Your statement"_s);
    EXPECT_EQ(s.Message, QString());

    s.EmailTempExportPath = u"/home/o'brien/exports/"_s;
    s.setAttachments(0, u"/docs/terms 'n' conditions.pdf"_s);
    s.Operation = 1;
    s.SuppStatSeparated = true;
    s.SaveSettings();
    clsEmailGlobalSettings back;
    back.LoadSettings(0);
    EXPECT_EQ(back.EmailTempExportPath, u"/home/o'brien/exports/"_s);
    EXPECT_EQ(back.Attachments(0), u"/docs/terms 'n' conditions.pdf"_s);
    EXPECT_EQ(back.Operation, 1);
    EXPECT_EQ(rowsWith(u"SuppStatSeparated = True"_s), 1);
}

TEST_F(EmailGlobalSettingsTest, ReportTypeWithoutARowChangesNothing)
{
    clsEmailGlobalSettings s;
    s.Subject = u"Kept"_s;
    s.LoadSettings(3);
    EXPECT_EQ(s.ReportType(), 3);
    EXPECT_EQ(s.Subject, u"Kept"_s);
    s.SaveSettings();
    EXPECT_EQ(rowsWith(u"Subject = 'Kept'"_s), 0);
    EXPECT_EQ(rowsWith(u"ReportType = 0 AND Subject = 'Monthly Statement'"_s), 1);
}

TEST_F(EmailGlobalSettingsTest, AttachmentIndexOutsideZeroToNineIsRefused)
{
    clsEmailGlobalSettings s;
    clsEmailGlobalSettingsQ q;
    for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{10}}) {
        EXPECT_THROW(s.Attachments(bad), Error);
        EXPECT_THROW(s.setAttachments(bad, u"x"_s), Error);
        EXPECT_THROW(q.setAttachments(bad, u"x"_s), Error);
    }
}

TEST_F(EmailGlobalSettingsTest, QuotationRecordWritesEveryRow)
{
    ExecuteCompanySql(u"INSERT INTO EmailGlobalSettingsQuote (SendOperation, Subject) VALUES (1, 'Second')"_s);
    clsEmailGlobalSettingsQ q;
    q.LoadSettings();
    EXPECT_EQ(q.Subject, u"Quote"_s);
    EXPECT_FALSE(q.GenerateReport);
    q.Subject = u"Our quote"_s;
    q.EmailTempExportPath = u"/d'arcy/"_s;
    q.SaveSettings();
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM EmailGlobalSettingsQuote WHERE Subject = 'Our quote' AND "
                                         u"EmailTempExportPath = '/d''arcy/'"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(rs->recordCount(), 2);
}


TEST_F(EmailGlobalSettingsTest, TheMailServerIsKeptWithTheStatementRowAndItsPasswordProtected)
{
    EmailServerSettings fresh;
    fresh.Load();   // the columns start empty
    EXPECT_EQ(fresh.Host, QString());
    EXPECT_EQ(fresh.Port, 587);
    EXPECT_EQ(fresh.Security, SmtpSecurity::StartTls);

    EmailServerSettings s;
    s.Host = u"mail.o'brien.test"_s;
    s.Port = 465;
    s.Security = SmtpSecurity::Tls;
    s.User = u"statements@o'brien.test"_s;
    s.Password = u"it's secret"_s;
    s.Save();
    EXPECT_EQ(rowsWith(u"SmtpPassword LIKE '%secret%'"_s), 0);
    EXPECT_EQ(rowsWith(u"SmtpHost = 'mail.o''brien.test'"_s), 1);
    EmailServerSettings back;
    back.Load();
    EXPECT_EQ(back.Host, s.Host);
    EXPECT_EQ(back.Port, 465);
    EXPECT_EQ(back.Security, SmtpSecurity::Tls);
    EXPECT_EQ(back.Password, u"it's secret"_s);
    EXPECT_EQ(back.From(), u"statements@o'brien.test"_s);   // no sender address: the account

    // Values no window writes fall back to what goes with the security.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET SmtpPort = 0, SmtpSecurity = 7"_s);
    back.Load();
    EXPECT_EQ(back.Security, SmtpSecurity::StartTls);
    EXPECT_EQ(back.Port, 587);
}

} // namespace
} // namespace qb
