#pragma once
// A fresh company database per test, and the few look-ups the hygiene tests read it with.

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace qb::test {

class HygieneFixture : public ::testing::Test {
protected:
    void SetUp() override { CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword()); }

    static int count(const QString& sql)
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->recordCount();
    }
    // The first column of the first row.
    static Variant value(const QString& sql)
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->field(0).value();
    }
    // The rows of a statement, their columns joined by "|".
    static QStringList rows(const QString& sql)
    {
        QStringList out;
        const auto rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const Variant v = rs->field(i).value();
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }
    // Makes the database refuse a statement, as a failing disk or a lost server would.
    static void refuse(const QString& trigger) { CompanyConnection()->executeNative(trigger); }
};

} // namespace qb::test
