#pragma once
// A fresh company database for the work-order tests, with helpers that seed and read rows of
// WorkOrderHeader past the record under test.

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <QString>

namespace qb::test {

class WorkOrderDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    // A header row with the given number; columns left out take the table's defaults.
    static void seedHeader(std::int32_t number, const QString& columns = {}, const QString& values = {})
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number]%1) VALUES (%2%3)")
                              .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns)
                              .arg(number)
                              .arg(values.isEmpty() ? QString() : QStringLiteral(", ") + values));
    }

    static Variant storedHeader(std::int32_t number, const QString& column)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(QStringLiteral("SELECT [%1] FROM WorkOrderHeader WHERE [Number] = %2").arg(column).arg(number),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        Variant value = rs->eof() ? Variant() : rs->value(column);
        rs->close();
        return value;
    }

    static std::int32_t count(const QString& table)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(table),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t n = rs->value(QStringLiteral("N")).toInt32();
        rs->close();
        return n;
    }

    QString m_path;
};

} // namespace qb::test
