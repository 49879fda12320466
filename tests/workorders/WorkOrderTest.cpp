/*
 * Exercises clsWorkOrder against a test database and compares both the object's state and the row
 * it leaves behind. Rows arrive either through seedHeader, which bypasses the class, or through
 * Save, and storedHeader reads them back without the object under test. IsNew and IsDirty connect
 * the steps: a new record is inserted and receives its number, a changed one updates its row, and
 * a clean one writes nothing. BeginEdit and CancelEdit act on the same values and flags, so
 * several tests end with another Save to show what the flags led to.
 */
#include "workorders/clsWorkOrder.h"

#include "WorkOrderFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/StoredRow.h"
#include "workorders/WorkOrderVocabulary.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime today()
{
    return DateTime::fromDate(clock::today());
}

class WorkOrderRecordTest : public test::WorkOrderDatabase {
protected:
    // Loads a header by passing an open recordset to GetWorkOrderHeader. There is no check for an
    // empty result, so the row must have been seeded or saved beforehand.
    static clsWorkOrder loaded(std::int32_t number)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s +
                                                             QString::number(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        clsWorkOrder workOrder;
        workOrder.GetWorkOrderHeader(*rs);
        // The record is used after this close, so it must hold its own values and not read from
        // the recordset later.
        rs->close();
        return workOrder;
    }
};

// Follows one record through insert, skipped save and update, checking the flags at each stage.
TEST_F(WorkOrderRecordTest, TheFlagsDecideWhatSaveWrites)
{
    clsWorkOrder workOrder;
    EXPECT_TRUE(workOrder.IsNew());
    EXPECT_TRUE(workOrder.IsDirty());
    workOrder.setRemarks(u"first"_s);
    workOrder.Save();
    // Save assigns the number during the insert. Zero is what an unsaved record carries, so the
    // remaining checks would mean nothing with it.
    const std::int32_t number = workOrder.WONumber();
    ASSERT_NE(number, 0);
    EXPECT_FALSE(workOrder.IsNew());
    EXPECT_FALSE(workOrder.IsDirty());
    EXPECT_EQ(storedHeader(number, u"Remarks"_s).toString(), u"first"_s);

    // Old and clean: Save writes nothing over what another writer stored.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Remarks = 'elsewhere'"_s);
    workOrder.Save();
    EXPECT_EQ(storedHeader(number, u"Remarks"_s).toString(), u"elsewhere"_s);

    workOrder.setRemarks(u"second"_s);
    EXPECT_TRUE(workOrder.IsDirty());
    EXPECT_FALSE(workOrder.IsNew());
    workOrder.Save();
    EXPECT_FALSE(workOrder.IsDirty());
    EXPECT_EQ(storedHeader(number, u"Remarks"_s).toString(), u"second"_s);
    // An unchanged number and a single row together show that the second write was an update and
    // not another insert.
    EXPECT_EQ(workOrder.WONumber(), number);
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 1);

    clsWorkOrder second;
    second.Save();
    EXPECT_GT(second.WONumber(), number);
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 2);

    clsWorkOrder reloaded = loaded(number);
    EXPECT_FALSE(reloaded.IsNew());
    EXPECT_FALSE(reloaded.IsDirty());
    EXPECT_EQ(reloaded.Remarks(), u"second"_s);
}

// Without CreateWorkOrder a saved header holds just zeros and empty texts. CreateWorkOrder fills
// in the dates and the status but stores nothing, so the record is still new afterwards.
TEST_F(WorkOrderRecordTest, DefaultsBeforeAndAfterCreateWorkOrder)
{
    clsWorkOrder bare;
    bare.Save();
    for (const QString& column : test::storedRow(*CompanyConnection(), u"WorkOrderHeader"_s,
                                                 u"Number = "_s + QString::number(bare.WONumber()))) {
        // Number is exempt because Save assigned it. The space in the prefix limits the exemption
        // to that column, so one whose name merely starts the same way would still be checked.
        if (!column.startsWith(u"Number "_s)) {
            EXPECT_TRUE(column.endsWith(u"integer:0"_s) || column.endsWith(u"text:''"_s)) << column.toStdString();
        }
    }

    clsWorkOrder created;
    created.CreateWorkOrder();
    EXPECT_TRUE(created.IsNew());
    EXPECT_TRUE(created.IsDirty());
    created.Save();
    const std::int32_t n = created.WONumber();
    for (const char* column : {"Date", "DueDate", "CompletedDate", "StartDate"})
        EXPECT_EQ(storedHeader(n, QString::fromLatin1(column)).toDate(), today()) << column;
    // The time columns stay zero although their dates default to today: StartDate is filled while
    // StartTime is not.
    for (const char* column : {"InvDate", "CompletedTime", "StartTime"})
        EXPECT_TRUE(storedHeader(n, QString::fromLatin1(column)).toDate().isZero()) << column;
    EXPECT_EQ(storedHeader(n, u"Status"_s).toString(), u"New"_s);
    EXPECT_EQ(storedHeader(n, u"WOType"_s).toString(), QString());
}

// A setter compares the new value with the current one before it marks the record dirty. The
// comparison is exact: letter case counts in texts, and the time of day counts in dates.
TEST_F(WorkOrderRecordTest, SettersMarkDirtyOnlyOnARealChange)
{
    seedHeader(7, u"Status, Payment, BranchID, [Date], Quote, ServiceQuality"_s,
               u"'Workshop', 12.5, 3, #5 March 2026#, True, 4"_s);
    struct Case {
        const char* what;
        std::function<void(clsWorkOrder&)> change;
        bool dirty;
    };
    // Currency counts in ten-thousandths, so the seeded 12.5 equals 125000 scaled, and 125001 is
    // 12.5001, the smallest possible change.
    const Case cases[] = {
        {"same text", [](clsWorkOrder& w) { w.setStatus(u"Workshop"_s); }, false},
        {"text in other case", [](clsWorkOrder& w) { w.setStatus(u"workshop"_s); }, true},
        {"same money", [](clsWorkOrder& w) { w.setPayment(Currency::fromScaled(125000)); }, false},
        {"other money", [](clsWorkOrder& w) { w.setPayment(Currency::fromScaled(125001)); }, true},
        {"same number", [](clsWorkOrder& w) { w.setBranchID(3); }, false},
        {"same date", [](clsWorkOrder& w) { w.setWODate(DateTime::fromDate(QDate(2026, 3, 5))); }, false},
        {"date with a time", [](clsWorkOrder& w) { w.setWODate(DateTime::fromDate(QDate(2026, 3, 5), QTime(9, 0))); }, true},
        {"same flag", [](clsWorkOrder& w) { w.setQuote(true); }, false},
        {"other byte", [](clsWorkOrder& w) { w.setServiceQuality(5); }, true},
        {"the key", [](clsWorkOrder& w) { w.setWONumber(8); }, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh load, since a dirty flag left by an earlier case would
        // hide a setter that fails to set it.
        clsWorkOrder workOrder = loaded(7);
        c.change(workOrder);
        EXPECT_EQ(workOrder.IsDirty(), c.dirty) << c.what;
    }
}

// A NULL text becomes empty, a NULL amount zero and a NULL flag false, but a NULL date or time
// becomes today's date and not the zero date.
TEST_F(WorkOrderRecordTest, LoadReadsNullsAsEmptyValuesAndTrimsTexts)
{
    seedHeader(3, u"Remarks, CustCode, Payment, [Date], StartTime, Comeback"_s,
               u"'  padded  ', NULL, NULL, NULL, NULL, NULL"_s);
    const clsWorkOrder workOrder = loaded(3);
    EXPECT_EQ(workOrder.WONumber(), 3);
    EXPECT_EQ(workOrder.Remarks(), u"padded"_s);
    EXPECT_EQ(workOrder.CustCode(), QString());
    EXPECT_EQ(workOrder.Payment(), Currency());
    EXPECT_EQ(workOrder.WODate(), today());
    EXPECT_EQ(workOrder.StartTime(), today());
    EXPECT_FALSE(workOrder.Comeback());

    // ServiceQuality is held as a byte, so 300 does not fit. Loading must raise an overflow error
    // and not wrap to 300 - 256 = 44.
    seedHeader(4, u"ServiceQuality"_s, u"300"_s);
    try {
        loaded(4);
        FAIL() << "a quality above 255 loaded";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
}

// The two write paths treat dates differently. An insert stores date and time as given, while an
// update cuts Date to its day and StartTime and CompletedTime to their time of day.
TEST_F(WorkOrderRecordTest, InsertKeepsWholeDatesAndUpdateWritesDateOrTimeOfDay)
{
    const DateTime created = DateTime::fromDate(QDate(2026, 3, 5), QTime(14, 30));
    const DateTime started = DateTime::fromDate(QDate(2026, 3, 6), QTime(9, 15));
    clsWorkOrder workOrder;
    workOrder.setWODate(created);
    workOrder.setStartTime(started);
    // The apostrophe has to survive the insert here, and the quotes in Remarks below have to
    // survive the update.
    workOrder.setCustomerDescription(u"O'Brien's"_s);
    workOrder.Save();
    const std::int32_t n = workOrder.WONumber();
    EXPECT_EQ(storedHeader(n, u"Date"_s).toDate(), created);
    EXPECT_EQ(storedHeader(n, u"StartTime"_s).toDate(), started);
    EXPECT_EQ(storedHeader(n, u"CustomerDescription"_s).toString(), u"O'Brien's"_s);

    // After the update, 1 April 10:00 is stored as 1 April, and 2 April 11:20 as 11:20 with no
    // day.
    workOrder.setWODate(DateTime::fromDate(QDate(2026, 4, 1), QTime(10, 0)));
    workOrder.setStartTime(DateTime::fromDate(QDate(2026, 4, 2), QTime(11, 20)));
    // Midnight is the edge case: once the day is cut off, 0:00 remains.
    workOrder.setCompletedTime(DateTime::fromDate(QDate(2026, 4, 2)));
    workOrder.setRemarks(u"it's 'quoted'"_s);
    workOrder.Save();
    EXPECT_EQ(storedHeader(n, u"Date"_s).toDate(), DateTime::fromDate(QDate(2026, 4, 1)));
    EXPECT_EQ(storedHeader(n, u"StartTime"_s).toDate(), DateTime::fromTime(QTime(11, 20)));
    EXPECT_EQ(storedHeader(n, u"CompletedTime"_s).toDate(), DateTime::fromTime(QTime(0, 0)));
    EXPECT_EQ(storedHeader(n, u"Remarks"_s).toString(), u"it's 'quoted'"_s);
    EXPECT_EQ(loaded(n).Remarks(), u"it's 'quoted'"_s);
}

// Other windows write Payment, Status, Transferred and TotalAmount straight into the row; a
// record loaded before them must not put its stale values back.
TEST_F(WorkOrderRecordTest, SaveKeepsWhatAnotherWriterStoredInColumnsItDidNotChange)
{
    seedHeader(11, u"Status, Payment, Remarks, Transferred"_s, u"'Workshop', 0, 'old', False"_s);
    clsWorkOrder stale = loaded(11);

    // A second connection to the same file plays the other window, so the loaded record learns
    // nothing of the change.
    const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
    other->execute(u"UPDATE WorkOrderHeader SET Payment = 40, Status = 'Invoiced', Transferred = True "
                   u"WHERE [Number] = 11"_s);
    other->close();

    stale.setRemarks(u"new"_s);
    // The record still holds Payment 0 and Status Workshop. The update must name Remarks but not
    // these, or the stored 40 and Invoiced would be lost.
    stale.Save();
    EXPECT_EQ(storedHeader(11, u"Remarks"_s).toString(), u"new"_s);
    EXPECT_EQ(storedHeader(11, u"Payment"_s).toCurrency(), Currency::fromInt(40));
    EXPECT_EQ(storedHeader(11, u"Status"_s).toString(), u"Invoiced"_s);
    EXPECT_TRUE(storedHeader(11, u"Transferred"_s).toBool());
}

// CancelEdit restores the field values together with the dirty flag as they were at BeginEdit, and
// does nothing when no snapshot exists.
TEST_F(WorkOrderRecordTest, CancelEditGivesBackTheSnapshot)
{
    seedHeader(5, u"Status, Remarks"_s, u"'New', 'kept'"_s);
    clsWorkOrder workOrder = loaded(5);
    workOrder.CancelEdit();   // no snapshot yet
    EXPECT_EQ(workOrder.Remarks(), u"kept"_s);
    EXPECT_FALSE(workOrder.IsDirty());

    workOrder.BeginEdit();
    workOrder.setRemarks(u"changed"_s);
    workOrder.setStatus(u"Workshop"_s);
    workOrder.CancelEdit();
    EXPECT_EQ(workOrder.Remarks(), u"kept"_s);
    EXPECT_EQ(workOrder.Status(), u"New"_s);
    EXPECT_FALSE(workOrder.IsNew());
    EXPECT_FALSE(workOrder.IsDirty());
    // The object still says New while the row now says Cancelled. Because the cancel left the
    // record clean, Save must not write the older status back.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Status = 'Cancelled'"_s);
    workOrder.Save();
    EXPECT_EQ(storedHeader(5, u"Status"_s).toString(), u"Cancelled"_s);

    // A snapshot of a dirty record restores the pending change, and a second cancel does so again.
    workOrder.setRemarks(u"pending"_s);
    workOrder.BeginEdit();
    workOrder.setRemarks(u"abandoned"_s);
    workOrder.CancelEdit();
    workOrder.setOrderNum(u"PO-1"_s);
    // The first cancel did not use up the snapshot, so this one drops the order number set in
    // between.
    workOrder.CancelEdit();
    EXPECT_EQ(workOrder.OrderNum(), QString());
    EXPECT_TRUE(workOrder.IsDirty());
    workOrder.Save();
    EXPECT_EQ(storedHeader(5, u"Remarks"_s).toString(), u"pending"_s);
    EXPECT_EQ(storedHeader(5, u"Status"_s).toString(), u"Cancelled"_s);
}

// The snapshot was taken before the first save: cancelling must not make the stored work order
// look new again, or the next save would insert it a second time.
TEST_F(WorkOrderRecordTest, CancelEditAfterTheFirstSaveKeepsTheRow)
{
    clsWorkOrder workOrder;
    workOrder.CreateWorkOrder();
    workOrder.setRemarks(u"draft"_s);
    // At this point the snapshot describes a new record with number 0.
    workOrder.BeginEdit();
    workOrder.setRemarks(u"saved"_s);
    workOrder.Save();
    const std::int32_t n = workOrder.WONumber();
    workOrder.CancelEdit();
    EXPECT_EQ(workOrder.WONumber(), n);
    EXPECT_FALSE(workOrder.IsNew());
    EXPECT_EQ(workOrder.Remarks(), u"draft"_s);
    // The row holds "saved" and the record "draft" again, so the cancel must leave the record
    // dirty for this Save to update the row.
    workOrder.Save();
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 1);
    EXPECT_EQ(storedHeader(n, u"Remarks"_s).toString(), u"draft"_s);
}

TEST_F(WorkOrderRecordTest, DeleteRemovesOnlyAStoredHeader)
{
    seedHeader(9, u"ItemDescription"_s, u"'Compressor'"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, Remark) VALUES (9, 'line')"_s);

    // This record carries the number of an existing row but is still new, so Delete must leave row
    // 9 alone.
    clsWorkOrder unsaved;
    unsaved.setWONumber(9);
    unsaved.Delete();
    EXPECT_TRUE(unsaved.WONumberExists(9));

    clsWorkOrder workOrder = loaded(9);
    EXPECT_EQ(workOrder.GetItemDescription(9), u"Compressor"_s);
    // Removes the header row but not its lines, and the object keeps its fields and stays not new.
    workOrder.Delete();
    EXPECT_FALSE(workOrder.WONumberExists(9));
    EXPECT_EQ(workOrder.GetItemDescription(9), QString());
    EXPECT_FALSE(workOrder.IsNew());
    EXPECT_EQ(workOrder.ItemDescription(), u"Compressor"_s);
    EXPECT_EQ(count(u"WorkOrderLines"_s), 1);

    workOrder.setRemarks(u"too late"_s);
    // The record counts as stored, so Save does not insert it again. It finishes without an error,
    // clears the dirty flag and leaves the table empty.
    workOrder.Save();
    EXPECT_FALSE(workOrder.IsDirty());
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 0);
}

TEST_F(WorkOrderRecordTest, AFailedInsertLeavesTheRecordNew)
{
    // Must come before the trigger, which would refuse this insert too. It also fixes the next
    // number at 21.
    seedHeader(20);
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse BEFORE INSERT ON WorkOrderHeader BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsWorkOrder workOrder;
    workOrder.CreateWorkOrder();
    EXPECT_THROW(workOrder.Save(), Error);
    // The number must fall back to 0 and both flags must stay set, so that the same object can
    // simply be saved again once the cause is gone.
    EXPECT_EQ(workOrder.WONumber(), 0);
    EXPECT_TRUE(workOrder.IsNew());
    EXPECT_TRUE(workOrder.IsDirty());

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    workOrder.Save();
    EXPECT_EQ(workOrder.WONumber(), 21);
    EXPECT_EQ(storedHeader(21, u"Status"_s).toString(), u"New"_s);
}

} // namespace
} // namespace qb
