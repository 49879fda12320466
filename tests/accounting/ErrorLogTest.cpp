/*
 * Writes two error records into a fresh company database and reads them back, checking that the
 * reference may be a text or a number and that apostrophes survive storage.
 */
#include "core/modGeneral/ErrorLog.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

TEST(ErrorLog, ReferenceAsNumberOrTextAndTextsQuoted)
{
    CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
    WriteErrorLog({70, Variant(u"PastelRecordset"_s), u"GetIndex "_s, u"Not registered"_s, u"13"_s, u"Type 'mismatch'"_s});
    WriteErrorLog({72, 415, u"Trans ID "_s, u"O'Neil's"_s, QString(), QString()});

    // Ordering by ErrorNumber fixes which record comes first: 70 with the text reference, then 72
    // with the number 415 after moveNext. The numeric reference is compared as the text "415".
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, FTP "_s
        u"FROM ErrorLog ORDER BY ErrorNumber"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), u"PastelRecordset"_s);
    EXPECT_EQ(rs->value(u"ReferenceType"_s).toString(), u"GetIndex "_s);
    EXPECT_EQ(rs->value(u"ErrorDescription"_s).toString(), u"Type 'mismatch'"_s);
    // Neither record passes an FTP value, so the N is filled in on the way to the table.
    EXPECT_EQ(rs->value(u"FTP"_s).toString(), u"N"_s);
    rs->moveNext();
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), u"415"_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"O'Neil's"_s);
}

} // namespace
} // namespace qb::test
