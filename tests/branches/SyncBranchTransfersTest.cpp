// Branch transfers between two branch databases through head office's file: a maintenance
// transfer from confirmation to completion, the rows each step leaves alone, a transfer sent
// again, and the copies a run ended half-way must not make twice.

#include "branches/SyncExchangeFixture.h"

#include "branches/AcceptTransfers.h"
#include "branches/ConfirmTransfers.h"
#include "branches/SyncBranchTransfers.h"
#include "branches/TransferLists.h"
#include "branches/TransferNotes.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using Columns = std::vector<std::pair<QString, Variant>>;

// Drives the outgoing and incoming transfer steps against real branch and central databases, and
// checks the rows each side holds afterwards. A transfer exists as up to three TransferHistory
// rows, the sending, central and receiving copies, tied together by TransferFromID, TransferSyncID
// and TransferToID, with matching numbers for their work orders. The first test plays whole runs
// at two branches in turn; the others lay down rows by hand, call one step and read the result.
// ToSyncMaster marks a row with a change still to be sent, and the steps clear it once they have
// dealt with the row.
class SyncBranchTransfersTest : public test::SyncExchangeDatabases {
protected:
    // A TransferHistory row of TRL1 from Durban to Cape Town dated 2 April, with further columns;
    // its ID.
    static std::int32_t transfer(db::Connection& side, const Columns& more)
    {
        // Defaults describe an unmarked transfer that arrives at Cape Town, so the tests of the
        // outgoing step must give the branches themselves where Cape Town is the sender.
        std::map<QString, Variant> columns{{u"ItemCode"_s, Variant(u"TRL1"_s)},
                                           {u"TransferDate"_s, Variant(DateTime::fromDate(QDate(2024, 4, 2)))},
                                           {u"BranchFrom"_s, Variant(Durban)},
                                           {u"BranchTo"_s, Variant(CapeTown)},
                                           {u"Status"_s, Variant(u"On Transfer"_s)},
                                           {u"TransferQTY"_s, Variant(1)},
                                           {u"TransferType"_s, Variant(MaintenanceTransfer)},
                                           {u"DocumentNumber"_s, Variant(u"STR00001"_s)},
                                           {u"ChangeTimeStamp"_s, Variant(DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 0)))},
                                           {u"ToSyncMaster"_s, Variant(false)},
                                           {u"SyncTransfer"_s, Variant(true)}};
        // Later entries replace earlier ones and the defaults, so a caller can append an override
        // to a list that already names the column.
        for (const auto& [column, v] : more)
            columns[column] = v;
        QStringList names;
        QStringList marks;
        QList<Variant> values;
        // Names, marks and values are filled in one pass over the map, which keeps each value at
        // the position of its column in the INSERT.
        for (const auto& [column, v] : columns) {
            names << column;
            marks << u"?"_s;
            values << v;
        }
        side.execute(u"INSERT INTO TransferHistory ("_s + names.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u")"_s,
                     values);
        // Takes the highest ID as that of the row just added. This relies on rising IDs and on no
        // other insert in between.
        return value(side, u"SELECT MAX(ID) FROM TransferHistory"_s).toInt32();
    }
    static std::int32_t workOrder(db::Connection& side, const QString& status, const QString& remarks)
    {
        side.execute(u"INSERT INTO WorkOrderHeader (Status, ItemID, Remarks, BranchID) VALUES (?, 'TRL1', ?, 100)"_s,
                     {Variant(status), Variant(remarks)});
        return value(side, u"SELECT MAX([Number]) FROM WorkOrderHeader"_s).toInt32();
    }
    // Shows a null as <null>, so a test can tell it from an empty text or a 0.
    static QString column(db::Connection& side, const QString& name, std::int32_t id)
    {
        const Variant v = value(side, u"SELECT "_s + name + u" FROM TransferHistory WHERE ID = "_s + QString::number(id));
        return v.isNull() ? u"<null>"_s : v.toString();
    }

    // Cape Town's run state, its previous synchronisation at 09:00 on 1 April.
    static SyncRunState capeTown()
    {
        SyncRunState s;
        s.Branch = CapeTown;
        s.Linked = true;
        // Default transfers are stamped 08:00 on 2 April, after this moment, so they count as
        // changed since the previous run. A row stamped 08:00 on 1 April does not.
        s.LastSyncStamp = DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0));
        return s;
    }
    void pull()
    {
        SyncRun run;
        run.State() = capeTown();
        SyncBranchTransfersIn(run);
    }
    void openCentral()
    {
        OpenSyncDatabase();
        ASSERT_NE(SyncConnection(), nullptr);
    }
    void emptyTransfers()
    {
        // Clears both sides between the cases of a loop. The row counts and the updates without a
        // WHERE in those loops rely on a table that holds just the case's own row.
        for (db::Connection* side : {CompanyConnection().get(), central.get()}) {
            side->execute(u"DELETE FROM TransferHistory"_s);
            side->execute(u"DELETE FROM WorkOrderHeader"_s);
        }
    }
};

// Cape Town sends the trailer to Durban for a service; Durban takes it in with its work order,
// accepts it and writes up the service; Cape Town learns of the completion and the service.
TEST_F(SyncBranchTransfersTest, AMaintenanceTransferReachesTheOtherBranchAndItsCompletionComesBack)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, HomeBranch, InStock, OnRent, Available, "
                      u"TransferBranch, Disposed, IsLinkCode, ToSyncMaster, ChangeTimeStamp) VALUES ('TRL1', 'Box trailer', "
                      u"'Serial', 100, 100, 1, 0, 1, 0, False, False, False, #2 April 2024 08:00:00#)"_s);
    // Both branches run once before the transfer exists, so the later runs are ordinary ones with
    // a previous synchronisation at 09:00 behind them.
    runAt(At::CapeTown, QTime(9, 0));
    runAt(At::Durban, QTime(9, 0));

    at(At::CapeTown);
    // The confirmation is placed between the runs at 09:00 and 10:30. The central stamp checked
    // below can then be told apart from the time of the change.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
    const std::int32_t capeOrder = workOrder(*CompanyConnection(), u"New"_s, u"Brakes"_s);
    ConfirmScope scope{.branchFrom = CapeTown, .branchTo = Durban, .syncSlave = true, .syncTransferFlag = true, .userId = 5};
    ASSERT_TRUE(WriteConfirmedTransfer({u"TRL1"_s, u"1"_s, MaintenanceTransfer, {}, u"TRL1"_s}, scope, capeOrder));
    const std::int32_t sending = companyValue(u"SELECT ID FROM TransferHistory"_s).toInt32();

    // The first send: the central copy and its work order, tied to the sending copy.
    runAt(At::CapeTown, QTime(10, 30));
    // Stops the test unless there is exactly one central row, because the central reads that
    // follow select from the table without a WHERE.
    ASSERT_EQ(count(*central, u"SELECT COUNT(*) FROM TransferHistory"_s), 1);
    const std::int32_t centralId = centralValue(u"SELECT ID FROM TransferHistory"_s).toInt32();
    const std::int32_t centralOrder = centralValue(u"SELECT [Number] FROM WorkOrderHeader"_s).toInt32();
    EXPECT_EQ(centralValue(u"SELECT Remarks FROM WorkOrderHeader"_s).toString(), u"Brakes"_s);
    // One column list serves all three databases, so the expected texts differ only where the
    // copies really differ: WONumber is the order in the database that holds the row, while
    // WONumberFrom, WONumberSync and WONumberTo mean the same order everywhere.
    const QString ids = u"TransferFromID, TransferSyncID, TransferToID, WONumber, WONumberFrom, WONumberSync, WONumberTo, "
                        u"ToSyncMaster FROM TransferHistory"_s;
    const auto n = [](std::int32_t v) { return QString::number(v); };
    // Cape Town's copy keeps its own order in WONumber, whereas the central row names the central
    // order there. TransferToID and WONumberTo are 0 on both, as Durban has no copy yet.
    EXPECT_EQ(rows(*central, u"SELECT "_s + ids),
              (QStringList{QStringList{n(sending), n(centralId), u"0"_s, n(centralOrder), n(capeOrder), n(centralOrder), u"0"_s,
                                      u"False"_s}
                              .join(u'|')}));
    // The stamp is the time of the run, 10:30, and not the 09:30 of the confirmation. Durban
    // selects by this stamp, so a change sent late still counts as new to it.
    EXPECT_EQ(centralValue(u"SELECT ChangeTimeStamp FROM TransferHistory"_s).toDate(),
              DateTime::fromDate(QDate(2024, 4, 2), QTime(10, 30)));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT "_s + ids),
              (QStringList{QStringList{n(sending), n(centralId), u"0"_s, n(capeOrder), n(capeOrder), n(centralOrder), u"0"_s,
                                      u"False"_s}
                              .join(u'|')}));

    // Durban adds its receiving copy and its own work order, and lists the transfer inbound.
    runAt(At::Durban, QTime(11, 0));
    ASSERT_EQ(companyValue(u"SELECT COUNT(*) FROM TransferHistory"_s).toInt32(), 1);
    const std::int32_t receiving = companyValue(u"SELECT ID FROM TransferHistory"_s).toInt32();
    const std::int32_t durbanOrder = companyValue(u"SELECT [Number] FROM WorkOrderHeader"_s).toInt32();
    EXPECT_EQ(companyValue(u"SELECT Remarks FROM WorkOrderHeader"_s).toString(), u"Brakes"_s);
    // Durban's row is complete at once: it knows the sender's and head office's numbers from the
    // central row, and its own ID and order from the rows it has just added. Its order appears
    // twice, as WONumber and as WONumberTo.
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT "_s + ids),
              (QStringList{QStringList{n(sending), n(centralId), n(receiving), n(durbanOrder), n(capeOrder), n(centralOrder),
                                      n(durbanOrder), u"False"_s}
                              .join(u'|')}));
    // The receiving numbers must also get back to the central row, since that is where Cape Town's
    // next run reads them.
    EXPECT_EQ(centralValue(u"SELECT TransferToID FROM TransferHistory"_s).toInt32(), receiving);
    EXPECT_EQ(centralValue(u"SELECT WONumberTo FROM TransferHistory"_s).toInt32(), durbanOrder);
    // Durban's run has changed the central row, so the sending branch, 100, is flagged as having
    // transfers to fetch.
    EXPECT_EQ(centralValue(u"SELECT BranchTransfer FROM SyncManage WHERE BranchId = 100"_s).toBool(), true);
    TransferListFilter inbound;
    inbound.windowBranch = Durban;
    inbound.userBranch = Durban;
    const std::vector<TransferRow> listed = ReadTransferRows(TransferList::Inbound, inbound);
    // An assertion that ends the test, because listed[0] is read straight after and is also the
    // row accepted later on.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].itemCode, u"TRL1"_s);
    EXPECT_EQ(listed[0].transferType, MaintenanceTransfer);
    EXPECT_TRUE(listed[0].syncTransfer);

    // Cape Town learns the receiving side's numbers.
    runAt(At::CapeTown, QTime(12, 0));
    // Cape Town's copy gains the receiver's ID and order number, while WONumber must still point
    // at its own order. If it took over Durban's number, the remarks coming back would miss the
    // order they belong to.
    EXPECT_EQ(column(*CompanyConnection(), u"TransferToID"_s, sending), n(receiving));
    EXPECT_EQ(column(*CompanyConnection(), u"WONumberTo"_s, sending), n(durbanOrder));
    EXPECT_EQ(column(*CompanyConnection(), u"WONumber"_s, sending), n(capeOrder));

    // Durban accepts the trailer and writes up the service.
    at(At::Durban);
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(12, 30)));
    ASSERT_TRUE(AcceptTransfer(listed[0], {.userId = 5, .syncSlave = true}));
    // Sets nothing but the remarks on Durban's order. The 13:00 run is expected to carry them to
    // head office along with the completed transfer.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Remarks = 'Brakes relined' WHERE [Number] = "_s + n(durbanOrder));
    runAt(At::Durban, QTime(13, 0));
    EXPECT_EQ(centralValue(u"SELECT Status FROM TransferHistory"_s).toString(), u"Completed"_s);
    // Completion must not put Durban's order number into the central row's WONumber, which still
    // names the central order that receives the remarks.
    EXPECT_EQ(centralValue(u"SELECT WONumber FROM TransferHistory"_s).toInt32(), centralOrder);
    EXPECT_EQ(centralValue(u"SELECT Remarks FROM WorkOrderHeader"_s).toString(), u"Brakes relined"_s);
    EXPECT_FALSE(companyValue(u"SELECT ToSyncMaster FROM TransferHistory"_s).toBool());

    // And Cape Town's next run brings the completion and the service home.
    runAt(At::CapeTown, QTime(14, 0));
    EXPECT_EQ(column(*CompanyConnection(), u"Status"_s, sending), u"Completed"_s);
    EXPECT_EQ(column(*CompanyConnection(), u"Recieved"_s, sending), u"True"_s);
    // The text written on Durban's order arrives on Cape Town's own order, by way of the central
    // one, although the three orders are numbered separately.
    EXPECT_EQ(companyValue(u"SELECT Remarks FROM WorkOrderHeader WHERE [Number] = "_s + n(capeOrder)).toString(),
              u"Brakes relined"_s);
    EXPECT_EQ(companyValue(u"SELECT Branch FROM Item WHERE Code = 'TRL1'"_s).toInt32(), Durban);
    // After seven runs each of the three files must still hold one transfer and one order; a step
    // that failed to recognise an earlier copy would show here as a 2. Each file is opened on its
    // own connection and closed before the next.
    for (const QString& path : {capeTownPath, durbanPath, centralPath}) {
        const db::ConnectionPtr side = db::openFileDatabase(path, test::companyDatabasePassword());
        EXPECT_EQ(count(*side, u"SELECT COUNT(*) FROM TransferHistory"_s), 1) << path.toStdString();
        EXPECT_EQ(count(*side, u"SELECT COUNT(*) FROM WorkOrderHeader"_s), 1) << path.toStdString();
        side->close();
    }
}

TEST_F(SyncBranchTransfersTest, TheOutStepLeavesRowsItDoesNotActOnMarked)
{
    openCentral();
    // An empty Variant, stored as a null, to test a number that is missing as opposed to 0 or -1.
    const Variant none;
    struct Case {
        const char* what;
        Columns row;
        bool markKept;
    };
    // Most rows miss one condition for being sent. The completed rows without branches run from
    // Durban to Cape Town, the right receiver, so what holds them back is the one number that is
    // null, 0 or -1. 'on transfer' shows that the status must match in letter case. The last row
    // differs: it is a cancellation from the sender, but no central row 999 exists, so there is
    // nothing to cancel and the mark is cleared.
    const std::vector<Case> cases = {
        {"on transfer from another branch", {{u"BranchFrom"_s, Durban}, {u"BranchTo"_s, Workshop}}, true},
        {"completed at another branch",
         {{u"Status"_s, u"Completed"_s}, {u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban}, {u"TransferFromID"_s, 1},
          {u"TransferSyncID"_s, 1}, {u"TransferToID"_s, 1}},
         true},
        {"cancelled at the receiving branch", {{u"Status"_s, u"Cancelled"_s}, {u"TransferFromID"_s, 1}, {u"TransferSyncID"_s, 1}}, true},
        {"another status", {{u"Status"_s, u"Returned"_s}, {u"BranchFrom"_s, CapeTown}, {u"TransferFromID"_s, 0}}, true},
        {"another letter case", {{u"Status"_s, u"on transfer"_s}, {u"BranchFrom"_s, CapeTown}, {u"TransferFromID"_s, 0}}, true},
        {"completed, receiving number 0",
         {{u"Status"_s, u"Completed"_s}, {u"TransferFromID"_s, 1}, {u"TransferSyncID"_s, 1}, {u"TransferToID"_s, 0}}, true},
        {"completed, central number -1",
         {{u"Status"_s, u"Completed"_s}, {u"TransferFromID"_s, 1}, {u"TransferSyncID"_s, -1}, {u"TransferToID"_s, 1}}, true},
        {"completed, sending number null",
         {{u"Status"_s, u"Completed"_s}, {u"TransferFromID"_s, none}, {u"TransferSyncID"_s, 1}, {u"TransferToID"_s, 1}}, true},
        {"cancelled without a central copy",
         {{u"Status"_s, u"Cancelled"_s}, {u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban}, {u"TransferFromID"_s, 4},
          {u"TransferSyncID"_s, 999}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyTransfers();
        Columns row = c.row;
        // Added last so that it replaces the False among the defaults; an unmarked row would be
        // passed over for that reason and prove nothing.
        row.emplace_back(u"ToSyncMaster"_s, true);
        const std::int32_t id = transfer(*CompanyConnection(), row);
        SyncRunState state = capeTown();
        SyncBranchTransfersOut(state);
        EXPECT_EQ(column(*CompanyConnection(), u"ToSyncMaster"_s, id), c.markKept ? u"True"_s : u"False"_s);
        // Holds for the cleared case too: a cancellation that finds no central row does not create
        // one, nor does it count as a transfer sent.
        EXPECT_EQ(count(*central, u"SELECT COUNT(*) FROM TransferHistory"_s), 0);
        EXPECT_FALSE(state.TransfersSent);
    }
}

// The sending copy has not yet learnt the receiving side's numbers the central copy holds.
TEST_F(SyncBranchTransfersTest, ASendAgainOrACancellationKeepsTheReceivingNumbersTheSenderHasNotLearnt)
{
    openCentral();
    // Both stamped with the time of sending, unmarked: the change was made at 08:45, and a
    // receiving branch that ran since would never take it in under that stamp.
    struct Case {
        const char* status;
        // Expected TransfersSent: a repeated 'On Transfer' leaves it False, while a cancellation
        // sets it, though both update the central row.
        bool sent;
        QString markAndStamp;
    };
    for (const Case& c : {Case{"On Transfer", false, u"False|02/04/2024 09:00:00"_s},
                          Case{"Cancelled", true, u"False|02/04/2024 09:00:00"_s}}) {
        SCOPED_TRACE(c.status);
        emptyTransfers();
        // The central row already holds the receiver's numbers, 42 and 17, while the sending copy
        // made below still has 0 for both.
        const std::int32_t centralId = transfer(*central, {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban},
                                                           {u"TransferToID"_s, 42}, {u"WONumberTo"_s, 17}});
        const std::int32_t id = transfer(*CompanyConnection(),
                                         {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban}, {u"TransferToID"_s, 0},
                                          {u"WONumberTo"_s, 0}, {u"TransferSyncID"_s, centralId},
                                          {u"Status"_s, QString::fromLatin1(c.status)}, {u"DocumentNumber"_s, u"STR00009"_s},
                                          {u"ToSyncMaster"_s, true},
                                          {u"ChangeTimeStamp"_s, DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 45))}});
        // A row's ID is known only after its insert, so the links are set afterwards. Without a
        // WHERE this touches the one row each table holds at this point.
        ExecuteCompanySql(u"UPDATE TransferHistory SET TransferFromID = ID"_s);
        central->execute(u"UPDATE TransferHistory SET TransferFromID = ?, TransferSyncID = ID"_s, {Variant(id)});
        SyncRunState state = capeTown();
        SyncBranchTransfersOut(state);
        EXPECT_EQ(state.TransfersSent, c.sent);
        // Status and STR00009 come from the sending copy, but 42 and 17 stay. Copying the sender's
        // zeros as well would cut the central row off from the receiving copy and its order.
        EXPECT_EQ(rows(*central, u"SELECT Status, DocumentNumber, TransferFromID, TransferToID, WONumberTo FROM TransferHistory"_s),
                  QStringList{QString::fromLatin1(c.status) + u"|STR00009|"_s + QString::number(id) + u"|42|17"_s});
        EXPECT_EQ(rows(*central, u"SELECT ToSyncMaster, ChangeTimeStamp FROM TransferHistory"_s), QStringList{c.markAndStamp});
        EXPECT_EQ(column(*CompanyConnection(), u"ToSyncMaster"_s, id), u"False"_s);
    }
}

// The note printed after the transfer went: its number goes out too.
TEST_F(SyncBranchTransfersTest, ATransferNoteNumberedAfterTheSendIsSentAgain)
{
    openCentral();
    // A new transfer without a document number: the first send creates the central copy while the
    // note is still unnumbered.
    const std::int32_t id = transfer(*CompanyConnection(), {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban},
                                                            {u"TransferFromID"_s, 0}, {u"TransferSyncID"_s, 0},
                                                            {u"TransferToID"_s, 0}, {u"DocumentNumber"_s, Variant()},
                                                            {u"ToSyncMaster"_s, true}});
    SyncRunState state = capeTown();
    SyncBranchTransfersOut(state);
    // The mark must be gone before the numbering, otherwise the second send could be the first
    // one's leftover and not the result of the new number.
    ASSERT_EQ(column(*CompanyConnection(), u"ToSyncMaster"_s, id), u"False"_s);

    ASSERT_TRUE(Parameters()->SyncSlave());
    // Moves the clock on before numbering, so that 09:30 in the central row proves it was written
    // by the second send.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
    const QString number = NumberTransfers({QString::number(id)});
    SyncBranchTransfersOut(state);
    // A single row is expected, so the second send must have updated the first central copy and
    // not added another.
    EXPECT_EQ(rows(*central, u"SELECT DocumentNumber, ChangeTimeStamp FROM TransferHistory"_s),
              QStringList{number + u"|02/04/2024 09:30:00"_s});
    EXPECT_EQ(column(*CompanyConnection(), u"ToSyncMaster"_s, id), u"False"_s);
}

TEST_F(SyncBranchTransfersTest, ANewTransferWithoutAWorkOrderSendsNone)
{
    openCentral();
    // 0 means no work order at all; 77 names an order that is absent, as the tables have just been
    // emptied. Neither may produce a central order, yet the transfer itself still goes.
    for (const std::int32_t woNumber : {0, 77}) {
        SCOPED_TRACE(woNumber);
        emptyTransfers();
        transfer(*CompanyConnection(), {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban}, {u"TransferFromID"_s, 0},
                                        {u"TransferSyncID"_s, 0}, {u"TransferToID"_s, 0}, {u"WONumber"_s, woNumber},
                                        {u"WONumberFrom"_s, 5}, {u"WONumberSync"_s, 0}, {u"ToSyncMaster"_s, true}});
        SyncRunState state = capeTown();
        SyncBranchTransfersOut(state);
        EXPECT_TRUE(state.TransfersSent);
        EXPECT_EQ(count(*central, u"SELECT COUNT(*) FROM WorkOrderHeader"_s), 0);
        // With 0 the row's WONumberFrom of 5 is kept, giving 0|5|0. With 77 the sender's WONumber
        // takes its place, giving 77|77|0. WONumberSync is 0 in both, as no central order was
        // made.
        EXPECT_EQ(rows(*central, u"SELECT WONumber, WONumberFrom, WONumberSync FROM TransferHistory"_s),
                  QStringList{QString::number(woNumber) + (woNumber == 0 ? u"|5|0"_s : u"|77|0"_s)});
    }
}

TEST_F(SyncBranchTransfersTest, TheInStepLeavesMarkedCopiesAndStartedWorkOrdersAlone)
{
    openCentral();
    const Variant none;
    struct Case {
        const char* what;
        Columns central;          // the central row, numbers filled in below unless given
        bool receivingCopy;       // Cape Town holds the receiving copy already
        bool marked;              // ... with a change of its own unsent
        QString orderStatus;      // ... its work order's status
        QStringList transfers;    // Cape Town's DocumentNumber, ToSyncMaster after the step
        QString remarks;          // Cape Town's work order's Remarks after the step
    };
    // Document number and remarks tell who wrote last: STR00002 and Central come from head office,
    // STR00001 and Local are the branch's own. A started order keeps Local although its transfer
    // is updated, while a marked copy holds back both. In the last five cases nothing arrives, so
    // both tables stay empty.
    const std::vector<Case> cases = {
        {"new: added with a work order", {}, false, false, {}, {u"STR00002|False"_s}, u"Central"_s},
        {"existing, work order New", {}, true, false, u"New"_s, {u"STR00002|False"_s}, u"Central"_s},
        {"existing, work order started", {}, true, false, u"Started"_s, {u"STR00002|False"_s}, u"Local"_s},
        {"existing, marked here", {}, true, true, u"New"_s, {u"STR00001|True"_s}, u"Local"_s},
        {"not sent: sending number 0", {{u"TransferFromID"_s, 0}}, false, false, {}, {}, {}},
        {"not sent: central number -1", {{u"TransferSyncID"_s, -1}}, false, false, {}, {}, {}},
        {"not sent: sending number null", {{u"TransferFromID"_s, none}}, false, false, {}, {}, {}},
        {"another branch's transfer", {{u"BranchTo"_s, Workshop}}, false, false, {}, {}, {}},
        {"stamped before the previous synchronisation",
         {{u"ChangeTimeStamp"_s, DateTime::fromDate(QDate(2024, 4, 1), QTime(8, 0))}}, false, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyTransfers();
        const std::int32_t centralOrder = workOrder(*central, u"New"_s, u"Central"_s);
        // The apostrophe in the item code checks that the step copes with it wherever the code
        // becomes part of an SQL text.
        Columns row{{u"ItemCode"_s, u"O'K1"_s}, {u"DocumentNumber"_s, u"STR00002"_s}, {u"TransferFromID"_s, 3},
                    {u"WONumberSync"_s, centralOrder}, {u"WONumber"_s, centralOrder}};
        for (const auto& more : c.central)
            row.push_back(more);
        const std::int32_t centralId = transfer(*central, row);
        // Gives the central row its own ID as TransferSyncID, as a sent transfer has, unless the
        // case sets that number itself; overwriting the -1 would turn that case into a valid
        // transfer.
        if (std::none_of(c.central.begin(), c.central.end(), [](const auto& p) { return p.first == u"TransferSyncID"_s; }))
            central->execute(u"UPDATE TransferHistory SET TransferSyncID = ID"_s);
        if (c.receivingCopy) {
            // The branch's order gets its own number and the remarks Local, so that a change to
            // Central can have come only from the step.
            const std::int32_t own = workOrder(*CompanyConnection(), c.orderStatus, u"Local"_s);
            const std::int32_t id = transfer(*CompanyConnection(),
                                             {{u"ItemCode"_s, u"O'K1"_s}, {u"TransferFromID"_s, 3}, {u"TransferSyncID"_s, centralId},
                                              {u"WONumber"_s, own}, {u"WONumberTo"_s, own}, {u"WONumberSync"_s, centralOrder},
                                              {u"ToSyncMaster"_s, c.marked}});
            ExecuteCompanySql(u"UPDATE TransferHistory SET TransferToID = ID"_s);
            // Completes the link in both directions: the central row names the receiving copy and
            // its order, as after an earlier run.
            central->execute(u"UPDATE TransferHistory SET TransferToID = ?, WONumberTo = ?"_s, {Variant(id), Variant(own)});
        }
        pull();
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT DocumentNumber, ToSyncMaster FROM TransferHistory"_s), c.transfers);
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Remarks FROM WorkOrderHeader"_s),
                  c.remarks.isEmpty() ? QStringList{} : QStringList{c.remarks});
        if (!c.transfers.isEmpty()) {
            // The receiving copy is tied to its own work order and to the central copy.
            EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM TransferHistory WHERE TransferToID = ID AND WONumber = WONumberTo "
                                   u"AND WONumber IN (SELECT [Number] FROM WorkOrderHeader)"_s)
                          .toInt32(),
                      1);
            // The link must hold from the other end as well: the central row names the receiving
            // copy, whether it was just added or was there before.
            EXPECT_EQ(centralValue(u"SELECT TransferToID FROM TransferHistory"_s), companyValue(u"SELECT ID FROM TransferHistory"_s));
        }
    }
}

// What a run killed between the two databases' saves leaves: the central copy of a new transfer
// saved but the sending copy not yet tied to it; a receiving copy saved but not yet named by the
// central copy. The next run finds both and adds no second copy.
TEST_F(SyncBranchTransfersTest, ARunEndedBetweenTheTwoSavesLeavesNoSecondCopy)
{
    openCentral();
    const std::int32_t capeOrder = workOrder(*CompanyConnection(), u"New"_s, u"Brakes"_s);
    // The sending copy looks as if it had never been sent: it is still marked, and its central
    // numbers are 0.
    const std::int32_t sending = transfer(*CompanyConnection(),
                                          {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban}, {u"TransferFromID"_s, 0},
                                           {u"TransferSyncID"_s, 0}, {u"TransferToID"_s, 0}, {u"WONumber"_s, capeOrder},
                                           {u"WONumberFrom"_s, capeOrder}, {u"WONumberSync"_s, 0}, {u"WONumberTo"_s, 0},
                                           {u"ToSyncMaster"_s, true}});
    const std::int32_t centralOrder = workOrder(*central, u"New"_s, u"Brakes"_s);
    // TransferFromID is the one link between the two sides here. The next run has to find this
    // copy by the sender's ID, as the sending copy cannot name it.
    const std::int32_t centralCopy = transfer(*central, {{u"BranchFrom"_s, CapeTown}, {u"BranchTo"_s, Durban},
                                                         {u"TransferFromID"_s, sending}, {u"WONumber"_s, centralOrder},
                                                         {u"WONumberSync"_s, centralOrder}});
    central->execute(u"UPDATE TransferHistory SET TransferSyncID = ID"_s);

    SyncRunState state = capeTown();
    SyncBranchTransfersOut(state);
    EXPECT_EQ(count(*central, u"SELECT COUNT(*) FROM TransferHistory"_s), 1);
    EXPECT_EQ(count(*central, u"SELECT COUNT(*) FROM WorkOrderHeader"_s), 1);
    // The interrupted work is finished: the sending copy takes the IDs of the central transfer and
    // order that were already there.
    EXPECT_EQ(column(*CompanyConnection(), u"TransferSyncID"_s, sending), QString::number(centralCopy));
    EXPECT_EQ(column(*CompanyConnection(), u"WONumberSync"_s, sending), QString::number(centralOrder));

    // Cape Town as the receiver of another transfer, its copy and work order saved, the central
    // copy still without them.
    const std::int32_t inbound = transfer(*central, {{u"ItemCode"_s, u"TRL2"_s}, {u"TransferFromID"_s, 8},
                                                     {u"WONumberSync"_s, centralOrder}, {u"TransferToID"_s, 0}});
    // Needs the WHERE, since the central table now holds the first transfer too.
    central->execute(u"UPDATE TransferHistory SET TransferSyncID = ID WHERE ID = ?"_s, {Variant(inbound)});
    const std::int32_t ownOrder = workOrder(*CompanyConnection(), u"New"_s, u"Brakes"_s);
    // The receiving copy does name the central row in TransferSyncID, and that is what lets the
    // next run recognise it as already taken in.
    const std::int32_t receiving = transfer(*CompanyConnection(),
                                            {{u"ItemCode"_s, u"TRL2"_s}, {u"TransferFromID"_s, 8}, {u"TransferSyncID"_s, inbound},
                                             {u"WONumber"_s, ownOrder}, {u"WONumberTo"_s, ownOrder},
                                             {u"WONumberSync"_s, centralOrder}});
    ExecuteCompanySql(u"UPDATE TransferHistory SET TransferToID = ID WHERE ID = ?"_s, {Variant(receiving)});

    pull();
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM TransferHistory WHERE ItemCode = 'TRL2'"_s).toInt32(), 1);
    // The two orders are the one sent with the first transfer and the one received with TRL2; a
    // repeated intake would make a third.
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32(), 2);
    // The central row now learns the numbers of the existing receiving copy and order, which the
    // ended run had not yet saved.
    EXPECT_EQ(rows(*central, u"SELECT TransferToID, WONumberTo FROM TransferHistory WHERE ID = "_s + QString::number(inbound)),
              QStringList{QString::number(receiving) + u"|"_s + QString::number(ownOrder)});
    EXPECT_EQ(column(*CompanyConnection(), u"TransferToID"_s, receiving), QString::number(receiving));
}

} // namespace
} // namespace qb
