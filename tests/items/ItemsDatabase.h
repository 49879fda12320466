/*
 * SetUp replaces the global company connection and then the global parameter record, and the
 * static helpers all work through that connection. They are therefore usable only after SetUp has
 * run, and a fixture that overrides it must call this one first.
 */
#pragma once
// A fresh company database with the parameter record loaded, and small readers over it.

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace qb::test {

class ItemsDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
    }

    static void sql(const QString& text) { ExecuteCompanySql(text); }

    static Variant value(const QString& text)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(text, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // No row and a Null field both come back as Null, so a test that must tell them apart has
        // to count.
        return rs->eof() ? Variant::null() : rs->field(0).value();
    }

    static int count(const QString& table)
    {
        // The text goes straight after FROM, so a caller may add a WHERE clause to the table name.
        return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt32();
    }

    // The rows as "a:b:c", Null as <null>.
    static QStringList rows(const QString& text)
    {
        QStringList out;
        for (db::RecordsetPtr rs = OpenCompanyRecordset(text, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
             !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const Variant v = rs->field(i).value();
                // Marked so that a Null cannot pass for empty text.
                fields.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out.append(fields.join(u':'));
        }
        return out;
    }

    // The value as SQLite holds it, untranslated.
    static Variant stored(const QString& nativeSql)
    {
        // Goes around the translation used by the other readers, so True shows up here as the
        // stored -1.
        const db::RecordsetPtr rs = CompanyConnection()->openNativeRecordset(nativeSql);
        return rs->eof() ? Variant::null() : rs->field(0).value();
    }
};

} // namespace qb::test
