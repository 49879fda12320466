#pragma once
// A fresh company database on the company connection and a signed-in user with an open shift,
// with helpers that store orders and sittings as the tests want them.

#include "transactions/clsTableSitting.h"
#include "transactions/clsTransactionShift.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

namespace qb::test {

class TableSittingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        CurrentUser() = std::make_shared<clsUser>();
        auto shift = std::make_shared<clsTransactionShift>();
        shift->setShiftNumber(QStringLiteral("SFT00007"));
        shift->setSuperVisorShiftNumber(QStringLiteral("SUP00001"));
        CurrentUser()->setActiveShift(shift);
    }
    void TearDown() override
    {
        CurrentUser().reset();
        CompanyConnection().reset();
    }

    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
        return rs->recordCount();
    }
    // A stored order header with that Id, open or settled.
    static void storedOrder(std::int32_t id, bool open, std::int32_t table = 5)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, Status, TableNum, OrderType) "
                                         "VALUES (%1, 'SFT00007', %2, %3, 0)")
                              .arg(id)
                              .arg(SqlBoolean(open))
                              .arg(table));
    }
    // A stored sitting linked to those orders.
    static void storedSitting(std::int32_t id, std::int32_t table, std::initializer_list<std::int32_t> orders)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittings (Id, TableNumber, NumberOfPersons) VALUES (%1, %2, 2)")
                              .arg(id)
                              .arg(table));
        for (std::int32_t order : orders)
            ExecuteCompanySql(QStringLiteral("INSERT INTO TableSittingTransactions (TableSittingId, TransactionId, "
                                             "Description) VALUES (%1, %2, '#%2 ')")
                                  .arg(id)
                                  .arg(order));
    }
    // A new open table order of the signed-in user's shift.
    static TransactionPtr newOrder(std::int16_t table)
    {
        auto t = std::make_shared<clsTransaction>();
        t->setOrderType(0);
        t->setTableNum(table);
        t->setShiftNumber(QStringLiteral("SFT00007"));
        t->setPaymentType(0);
        return t;
    }
};

} // namespace qb::test
