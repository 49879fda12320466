// Text that the database cannot keep as given (a lone UTF-16 surrogate, a NUL) through the
// system's equals and LIKE helpers on a company database.

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HostileTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (1, 'PC?1')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (2, 'A?B')"_s);
    }

    static QStringList names(const QString& where)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UserName FROM Users WHERE "_s + where +
                                                             u" ORDER BY UserId"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"UserName"_s).toString();
        return out;
    }

    // The description of the error the call raises; empty when it raises none.
    template <class Call> static QString errorOf(Call call)
    {
        try {
            call();
        } catch (const Error& e) {
            return e.description();
        }
        return QString();
    }
};

const QString loneLow = u"PC"_s + QChar(0xDC00) + u"1"_s;
const QString loneHigh = u"A"_s + QChar(0xD800) + u"B"_s;
const QString nul = u"PC"_s + QChar(0) + u"1"_s;

TEST_F(HostileTextTest, ALoneSurrogateIsRefusedWhereItWouldBeStoredOrComparedAsAnother)
{
    const QString refusal = u"A quoted value holds a lone surrogate (code %1), half of a character without its "
                            u"other half, which the database cannot store."_s;
    struct Case {
        const char* what;
        QString value;
        const char* code;
    };
    const Case cases[] = {{"a low half alone", loneLow, "DC00"},
                          {"a high half alone", loneHigh, "D800"},
                          {"a high half at the end", u"AB"_s + QChar(0xDBFF), "DBFF"},
                          {"two halves the wrong way round", u"A"_s + QChar(0xDC00) + QChar(0xD800), "DC00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString expected = refusal.arg(QLatin1String(c.code));
        EXPECT_EQ(errorOf([&] {
                      ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (3, "_s + SqlString(c.value) + u")"_s);
                  }),
                  expected);
        EXPECT_EQ(errorOf([&] { names(u"UserName = "_s + SqlString(c.value)); }), expected);
        // A bound value is refused too, with the same words but for the quotes.
        EXPECT_EQ(errorOf([&] {
                      CompanyConnection()->execute(u"UPDATE Users SET UserName = ? WHERE UserId = 1"_s,
                                                   {Variant(c.value)});
                  }),
                  QString(expected).replace(u"A quoted value"_s, u"A value"_s));
        // As a LIKE key it matches nothing: no stored text can hold it.
        EXPECT_EQ(names(u"UserName LIKE '"_s + SqlLikeKey(c.value) + u"'"_s), QStringList());
        EXPECT_EQ(names(u"UserName LIKE '%"_s + SqlLikeKey(c.value) + u"%'"_s), QStringList());
    }
    EXPECT_EQ(names(u"UserId > 0"_s), (QStringList{u"PC?1"_s, u"A?B"_s}));

    // A whole character beyond the first plane is kept and found as itself.
    const QString pair = u"PC"_s + QChar(0xD83D) + QChar(0xDE00) + u"1"_s;
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (3, "_s + SqlString(pair) + u")"_s);
    EXPECT_EQ(names(u"UserName = "_s + SqlString(pair)), QStringList{pair});
    EXPECT_EQ(names(u"UserName LIKE '"_s + SqlLikeKey(pair) + u"'"_s), QStringList{pair});
}

TEST_F(HostileTextTest, ALikeKeyHoldingANulMatchesNoRowWhileAnEqualsStillRefusesIt)
{
    EXPECT_EQ(names(u"UserName LIKE '"_s + SqlLikeKey(nul) + u"'"_s), QStringList());
    EXPECT_EQ(names(u"UserName NOT LIKE '"_s + SqlLikeKey(nul) + u"'"_s), QStringList());
    EXPECT_EQ(names(u"UserName LIKE '%"_s + SqlLikeKey(nul) + u"%' OR UserId = 2"_s), QStringList{u"A?B"_s});
    EXPECT_EQ(ExecuteCompanySql(u"DELETE FROM Users WHERE UserName LIKE '"_s + SqlLikeKey(nul) + u"'"_s), 0);
    EXPECT_EQ(errorOf([&] { names(u"UserName = "_s + SqlString(nul)); }),
              u"A quoted value holds a NUL character (code 0), which the database cannot store."_s);
    EXPECT_EQ(names(u"UserId > 0"_s), (QStringList{u"PC?1"_s, u"A?B"_s}));
}

} // namespace
} // namespace qb
