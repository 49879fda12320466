#pragma once
// Two branch databases and head office's file, three real files of one schema version: Cape Town
// (100) keeps its own file and Durban (200) its own, each linked for its own branch only, and the
// central file made from the same start. Customers, users, transfers, work orders and items are
// emptied on every side; the tests write the rows they need. Each branch's run is a SyncRun on its
// own file.

#include "branches/SyncFixture.h"

#include "core/modGeneral/FieldReading.h"

namespace qb::test {

class SyncExchangeDatabases : public SyncDatabases {
protected:
    enum class At { CapeTown, Durban };

    void SetUp() override
    {
        SyncDatabases::SetUp();
        for (db::Connection* side : {CompanyConnection().get(), central.get()})
            for (const char* table : {"CustomerMaster", "CustomerDetails", "CorporateCustomer", "CustomerMonthlyBillingDetails",
                                      "CustomerTaxRef", "Persons", "CustomerSettlementDiscount", "Users", "TransferHistory",
                                      "WorkOrderHeader", "Item", "ItemDetailsVehicle", "ItemFixedAdditionalCosts"})
                side->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        central->execute(QStringLiteral("UPDATE Branch SET LinkToSync = True WHERE Colour <> 300"));
        CompanyConnection()->close();
        CompanyConnection().reset();
        capeTownPath = companyPath;
        durbanPath = QDir(scratchFolder()).filePath(QStringLiteral("durban.mdb"));
        db::copyDatabase(capeTownPath, durbanPath, companyDatabasePassword());
        {
            const db::ConnectionPtr durban = db::openFileDatabase(durbanPath, companyDatabasePassword());
            durban->execute(QStringLiteral("UPDATE Branch SET LinkToSync = False"));
            durban->execute(QStringLiteral("UPDATE Branch SET LinkToSync = True WHERE Colour = 200"));
            durban->close();
        }
        CompanyConnection() = db::openFileDatabase(capeTownPath, companyDatabasePassword());
        reload();
    }

    // The company connection on that branch's file, as a workstation there has it.
    void at(At where)
    {
        closeAndRelease(SyncConnection());
        CurrentUser() = nullptr;
        if (CompanyConnection())
            CompanyConnection()->close();
        CompanyConnection() = db::openFileDatabase(where == At::CapeTown ? capeTownPath : durbanPath, companyDatabasePassword());
        reload();
    }
    db::ConnectionPtr open(At where) const
    {
        return db::openFileDatabase(where == At::CapeTown ? capeTownPath : durbanPath, companyDatabasePassword());
    }

    // The user of that id signed in at the branch, the company connection on its file.
    void signIn(At where, std::int32_t userId)
    {
        at(where);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(userId);
    }
    // The branch's sign-in run at that time of 2 April 2024, by the user of that id (0: nobody
    // signed in yet); it completes without a logged error.
    void runAt(At where, const QTime& time, std::int32_t userId = 0)
    {
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), time));
        at(where);
        if (userId != 0)
            signIn(where, userId);
        runSync();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog")).toInt32(), 0)
            << companyValue(QStringLiteral("SELECT InternalError FROM ErrorLog")).toString().toStdString();
    }

    struct Customer {
        QString number;
        std::int32_t branch = 100;
        bool toSync = false;
        DateTime stamp = DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 0));
        bool toPastel = true;
        bool updatePastel = true;
        QString description = QStringLiteral("Customer");
    };
    static void customer(db::Connection& side, const Customer& c)
    {
        side.execute(QStringLiteral("INSERT INTO CustomerMaster ([Number], Description, Branch, ToSyncMaster, ChangeTimeStamp, "
                                    "ToPastel, UpdatePastel) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {Variant(c.number), Variant(c.description), Variant(c.branch), Variant(c.toSync), Variant(c.stamp),
                      Variant(c.toPastel), Variant(c.updatePastel)});
    }
    static void person(db::Connection& side, const QString& id, const QString& customer, const Variant& idNumber,
                       const QString& firstName)
    {
        side.execute(QStringLiteral("INSERT INTO Persons (ID, CustCode, IdNumber, FirstName) VALUES (?, ?, ?, ?)"),
                     {Variant(id), Variant(customer), idNumber, Variant(firstName)});
    }

    struct User {
        std::int32_t id = 0;
        QString name;
        QString password;
        bool toSync = false;
        bool linked = true;
        DateTime stamp = DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 0));
        bool signedIn = false;
        DateTime passwordChanged = DateTime::fromDate(QDate(2024, 1, 10));
    };
    static void user(db::Connection& side, const User& u)
    {
        side.execute(QStringLiteral("INSERT INTO Users (UserId, UserName, Password, Profile, ToSyncMaster, LinkToSync, "
                                    "ChangeTimeStamp, Active, PasswordDateChange, Inactive) "
                                    "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, False)"),
                     {Variant(u.id), Variant(u.name), Variant(clsUser::Encode(u.password)), Variant(u.toSync),
                      Variant(u.linked), Variant(u.stamp), Variant(u.signedIn), Variant(u.passwordChanged)});
    }

    static Variant value(db::Connection& side, const QString& sql)
    {
        const db::RecordsetPtr rs = side.openRecordset(sql);
        Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    static std::int32_t count(db::Connection& side, const QString& sql) { return value(side, sql).toInt32(); }

    QString capeTownPath;
    QString durbanPath;
};

} // namespace qb::test
