// Customers between a branch and head office: which ones each way, the related rows that go with
// them, the persons kept apart, and a customer never left without its details.

#include "branches/SyncExchangeFixture.h"

#include "branches/SyncCustomers.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SyncCustomersTest : public test::SyncExchangeDatabases {
protected:
    void SetUp() override
    {
        SyncExchangeDatabases::SetUp();
        OpenSyncDatabase();
        ASSERT_NE(SyncConnection(), nullptr);
    }
    // Cape Town's run, its previous synchronisation at 09:00 on 1 April.
    static SyncRunState capeTown(bool firstSync = false)
    {
        SyncRunState s;
        s.Branch = CapeTown;
        s.Linked = true;
        s.FirstSync = firstSync;
        s.LastSyncStamp = DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0));
        return s;
    }
};

const DateTime kLongAgo = DateTime::fromDate(QDate(2024, 3, 1), QTime(12, 0));

TEST_F(SyncCustomersTest, InTakesOtherBranchesChangesAndTheCustomersHeadOfficeFlaggedForTheBranch)
{
    customer(*central, {.number = u"DBNOLD"_s, .branch = Durban, .stamp = kLongAgo});
    customer(*central, {.number = u"DBNNEW"_s, .branch = Durban});
    customer(*central, {.number = u"O'NEIL"_s, .branch = Durban, .description = u"Central name"_s});
    customer(*central, {.number = u"DBNPKG"_s, .branch = Durban, .updatePastel = false});
    customer(*central, {.number = u"CPTFLG"_s, .branch = CapeTown, .toSync = true, .stamp = kLongAgo});
    customer(*central, {.number = u"CPTNEW"_s, .branch = CapeTown});
    customer(*central, {.number = u"CPTPKG"_s, .branch = CapeTown, .toSync = true, .toPastel = false});
    // Known here already, and marked here: the central row still lands on it, unmarked.
    customer(*CompanyConnection(), {.number = u"O'NEIL"_s, .branch = Durban, .toSync = true, .description = u"Old name"_s});

    struct Case {
        bool firstSync;
        QStringList taken;
    };
    for (const Case& c : {Case{false, {u"CPTFLG|False"_s, u"DBNNEW|False"_s, u"O'NEIL|False|Central name"_s}},
                          Case{true, {u"CPTFLG|False"_s, u"DBNNEW|False"_s, u"DBNOLD|False"_s, u"O'NEIL|False|Central name"_s}}}) {
        SCOPED_TRACE(c.firstSync);
        ExecuteCompanySql(u"DELETE FROM CustomerMaster WHERE [Number] <> 'O''NEIL'"_s);
        central->execute(u"UPDATE CustomerMaster SET ToSyncMaster = True WHERE [Number] IN ('CPTFLG', 'CPTPKG')"_s);
        SyncCustomersIn(capeTown(c.firstSync));
        QStringList taken;
        for (const QString& row : rows(*CompanyConnection(), u"SELECT [Number], ToSyncMaster, Description FROM CustomerMaster "
                                                             u"ORDER BY [Number]"_s))
            taken << (row.endsWith(u"|Customer"_s) ? row.chopped(9) : row);
        EXPECT_EQ(taken, c.taken);
        // Taken: the flag is cleared; not taken for want of the package flags: it stays.
        EXPECT_EQ(rows(*central, u"SELECT [Number], ToSyncMaster FROM CustomerMaster WHERE Branch = 100 ORDER BY [Number]"_s),
                  (QStringList{u"CPTFLG|False"_s, u"CPTNEW|False"_s, u"CPTPKG|True"_s}));
    }
}

TEST_F(SyncCustomersTest, TheRelatedRowsTravelWithTheCustomerAndPersonsWithoutOwnNumbersStayApart)
{
    customer(*central, {.number = u"DBN1"_s, .branch = Durban});
    central->execute(u"INSERT INTO CustomerDetails (CustCode, DefaultPersonId, PaymentReferenceNumber) VALUES "
                     u"('DBN1', 'DBN1/001', 'PAY77')"_s);
    central->execute(u"INSERT INTO CorporateCustomer (ClientCode) VALUES ('DBN1')"_s);
    central->execute(u"INSERT INTO CustomerMonthlyBillingDetails ([Number]) VALUES ('DBN1')"_s);
    central->execute(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysFrom, DaysTo, Perc) VALUES ('DBN1', 0, 15, 3)"_s);
    central->execute(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysFrom, DaysTo, Perc) VALUES ('DBN1', 16, 30, 2.5)"_s);
    person(*central, u"DBN1/001"_s, u"DBN1"_s, u"8001015009087"_s, u"Ann"_s);
    person(*central, u"DBN1/002"_s, u"DBN1"_s, u""_s, u"Ben"_s);
    person(*central, u"DBN1/003"_s, u"DBN1"_s, u""_s, u"Cas"_s);
    person(*central, u"DBN1/004"_s, u"DBN1"_s, u"7001"_s, u"Dee"_s);
    person(*central, u"DBN1/005"_s, u"DBN1"_s, u"7001"_s, u"Eve"_s);
    // Here only: a tax reference head office has no row for, and a person removed centrally.
    customer(*CompanyConnection(), {.number = u"DBN1"_s, .branch = Durban});
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef ([Number], RefNum) VALUES ('DBN1', 'KEEP')"_s);
    person(*CompanyConnection(), u"DBN1/009"_s, u"DBN1"_s, Variant(), u"Old"_s);
    // The scale as it was before head office split its first line.
    ExecuteCompanySql(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysFrom, DaysTo, Perc) VALUES ('DBN1', 0, 30, 2)"_s);

    // A second run finds every row again and adds none.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SyncCustomersIn(capeTown());
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT ID, IdNumber, FirstName FROM Persons ORDER BY ID"_s),
                  (QStringList{u"DBN1/001|8001015009087|Ann"_s, u"DBN1/002||Ben"_s, u"DBN1/003||Cas"_s, u"DBN1/004|7001|Dee"_s,
                               u"DBN1/005|7001|Eve"_s, u"DBN1/009|<null>|Old"_s}));
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT CustCode, DefaultPersonId, PaymentReferenceNumber FROM CustomerDetails"_s),
                  QStringList{u"DBN1|DBN1/001|PAY77"_s});
        EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM CorporateCustomer WHERE ClientCode = 'DBN1'"_s).toInt32(), 1);
        EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM CustomerMonthlyBillingDetails WHERE [Number] = 'DBN1'"_s).toInt32(), 1);
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT RefNum FROM CustomerTaxRef"_s), QStringList{u"KEEP"_s});
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT CustCode, DaysFrom, DaysTo, Perc FROM CustomerSettlementDiscount "
                                             u"ORDER BY DaysFrom"_s),
                  (QStringList{u"DBN1|0|15|3"_s, u"DBN1|16|30|2.5"_s}));
    }
}

TEST_F(SyncCustomersTest, OutSendsTheMarkedCustomersOfEveryBranchUnflaggedAndLeavesRemovedPersonsCentrally)
{
    customer(*CompanyConnection(), {.number = u"CPT1"_s, .toSync = true, .description = u"Changed here"_s});
    customer(*CompanyConnection(), {.number = u"DBN2"_s, .branch = Durban, .toSync = true});
    customer(*CompanyConnection(), {.number = u"CPT2"_s});
    customer(*CompanyConnection(), {.number = u"CPT3"_s, .toSync = true, .toPastel = false});
    person(*CompanyConnection(), u"CPT1/001"_s, u"CPT1"_s, u"6001"_s, u"Ann"_s);
    customer(*central, {.number = u"CPT1"_s, .description = u"Before"_s});
    person(*central, u"CPT1/002"_s, u"CPT1"_s, u"6002"_s, u"Gone here"_s);

    SyncRunState state = capeTown();
    SyncCustomersOut(state);
    EXPECT_TRUE(state.CustomersSent);
    EXPECT_EQ(rows(*central, u"SELECT [Number], Branch, ToSyncMaster, Description FROM CustomerMaster ORDER BY [Number]"_s),
              (QStringList{u"CPT1|100|False|Changed here"_s, u"DBN2|200|False|Customer"_s}));
    EXPECT_EQ(rows(*central, u"SELECT ID, FirstName FROM Persons ORDER BY ID"_s),
              (QStringList{u"CPT1/001|Ann"_s, u"CPT1/002|Gone here"_s}));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT [Number] FROM CustomerMaster WHERE ToSyncMaster = True"_s),
              QStringList{u"CPT3"_s});

    // The next branch of the run finds nothing left to send.
    SyncCustomersOut(state);
    EXPECT_FALSE(state.CustomersSent);
}

TEST_F(SyncCustomersTest, ACustomerWhoseDetailsCannotBeWrittenIsNotTakenInWithoutThem)
{
    customer(*central, {.number = u"DBN1"_s, .branch = Durban});
    central->execute(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES ('DBN1', 'PAY77')"_s);
    central->execute(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysFrom, DaysTo, Perc) VALUES ('DBN1', 0, 30, 2.5)"_s);
    // Here the table has fewer columns than head office's: the copy by position fails on it.
    ExecuteCompanySql(u"DROP TABLE CustomerSettlementDiscount"_s);
    ExecuteCompanySql(u"CREATE TABLE CustomerSettlementDiscount (CustCode VARCHAR(6))"_s);

    EXPECT_ANY_THROW(SyncCustomersIn(capeTown()));
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM CustomerMaster"_s).toInt32(), 0);
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM CustomerDetails"_s).toInt32(), 0);
}

// Cape Town changes a customer after Durban's run; its next run sends it, stamped with the time
// of sending, so that Durban's next run still takes it in, and does not send it back.
TEST_F(SyncCustomersTest, ACustomerChangedAtOneBranchReachesTheOtherAndIsNotSentBack)
{
    closeAndRelease(SyncConnection());
    runAt(At::CapeTown, QTime(9, 0));
    runAt(At::Durban, QTime(9, 0));
    at(At::CapeTown);
    customer(*CompanyConnection(), {.number = u"CPT1"_s, .toSync = true, .stamp = DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30))});
    person(*CompanyConnection(), u"CPT1/001"_s, u"CPT1"_s, u"6001"_s, u"Ann"_s);
    runAt(At::Durban, QTime(10, 15));

    runAt(At::CapeTown, QTime(10, 30));
    EXPECT_EQ(rows(*central, u"SELECT [Number], ToSyncMaster, ChangeTimeStamp FROM CustomerMaster"_s),
              QStringList{u"CPT1|False|02/04/2024 10:30:00"_s});
    EXPECT_TRUE(centralValue(u"SELECT Customer FROM SyncManage WHERE BranchId = 200"_s).toBool());

    runAt(At::Durban, QTime(11, 30));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT [Number], ToSyncMaster FROM CustomerMaster"_s), QStringList{u"CPT1|False"_s});
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT ID, FirstName FROM Persons"_s), QStringList{u"CPT1/001|Ann"_s});
    // Not sent back: head office's row keeps Cape Town's time of sending, and Cape Town is not flagged.
    EXPECT_EQ(centralValue(u"SELECT ChangeTimeStamp FROM CustomerMaster"_s).toDate(),
              DateTime::fromDate(QDate(2024, 4, 2), QTime(10, 30)));
    EXPECT_FALSE(centralValue(u"SELECT Customer FROM SyncManage WHERE BranchId = 100"_s).toBool());
}

} // namespace
} // namespace qb
