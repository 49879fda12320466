/*
 * Cashes up shifts with and without an accounting package and checks what that leaves in the
 * company database. Each test inserts its own shift, document, open-item or posting rows, hands a
 * grid of shifts to the code under test and compares what comes back: the result callback, the
 * audit list and the changed rows. A fake posting takes the package's place, logging the shift
 * numbers it receives and failing the ones a test names. The last part feeds open-item rows to the
 * allocation classifier and reads their type and amount back.
 */
#include "ShiftsFixture.h"

#include "accounting/PackagePostingLog.h"
#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ShiftSupport.h"

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Answers for the package from plain public members. A test fills them before the run and reads
// the logs afterwards; between two runs with the same object it clears the logs itself.
class FakePosting : public ShiftPosting {
public:
    // Shift numbers whose import comes back with an error text. Left empty, each import succeeds.
    QSet<QString> failing;
    QStringList posted;

    // The number is logged before the outcome is decided, so posted lists the attempts, failed
    // ones included.
    ShiftPostingOutcome ImportShift(const QString& shiftNumber, const QString&) override
    {
        posted << shiftNumber;
        ShiftPostingOutcome o;
        if (failing.contains(shiftNumber))
            o.DocumentImportResult = u"Customer blocked"_s;
        // The blanks on both sides are deliberate input: S3 yields " INVS3 ", while the audit list
        // is expected to hold "INVS3", so the number has to be trimmed on its way there.
        o.LastDocumentNumber = u" INV"_s + shiftNumber + u" "_s;
        return o;
    }
    // Handed back by ImportSalesDocument whatever the shift. A test empties it to play an import
    // that brought no invoice.
    QString invoiceNumber = u"INV000001"_s;
    QStringList invoiced, receipts;
    QString ImportSalesDocument(const QString& shiftNumber) override
    {
        invoiced << shiftNumber;
        return invoiceNumber;
    }
    void PostReceiptToXero(const QString& shiftNumber) override { receipts << shiftNumber; }
};

class CashUpPostingTest : public ShiftsFixture {
protected:
    // Gives every row the closed flag, the user Ann and a total of 10, as read at the moment the
    // grid was filled. The database may say otherwise by the time of posting, which several tests
    // rely on.
    static CashUpShiftChoice grid(const QStringList& numbers)
    {
        CashUpShiftChoice c;
        for (const QString& n : numbers)
            c.Rows.push_back({n, u"Ann"_s, true, money("10")});
        return c;
    }
    // Compares the stored text, so anything but "True" counts as not cashed up.
    static bool shiftCashedUp(const QString& n)
    {
        return text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = '"_s + n + u"'"_s) == u"True"_s;
    }
    static QString documentCashedUp(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id));
    }
    // The row starts with CashupStatus False, so counting the True rows after a run tells how many
    // were released.
    static void openItem(const QString& shiftNumber)
    {
        ExecuteCompanySql(u"INSERT INTO OpenItemHelper (ShiftNumber, Ref, OIType, PAction, Updated, CashupStatus) "
                          u"VALUES ("_s + SqlString(shiftNumber) + u", 'R1', 2, 2, False, False)"_s);
    }
};

// The failing shift sits in the middle, so the test shows both that an earlier success is kept and
// that a later shift still gets its turn.
TEST_F(CashUpPostingTest, FailedShiftStaysWhileTheOthersPost)
{
    for (const char* n : {"S1", "S2", "S3"}) {
        // False as the last argument makes a closed shift; true makes an open one.
        shift(QString::fromUtf8(n), 7, false);
        openItem(QString::fromUtf8(n));
    }
    FakePosting posting;
    posting.failing = {u"S2"_s};
    QStringList shown;
    // With the first argument true the run releases open items; the test further down passes false
    // and expects them untouched.
    CashUpPosting run(true, [&](const CashUpShiftResult& r) {
        shown << r.ShiftNumber + (r.Succeeded ? u" ok"_s : u" failed"_s);
    });
    // One failed shift is enough for a false result, although two of the three were posted.
    EXPECT_FALSE(run.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s, u"S3"_s}), posting));
    EXPECT_EQ(shown, (QStringList{u"S1 ok"_s, u"S2 failed"_s, u"S3 ok"_s}));
    EXPECT_TRUE(shiftCashedUp(u"S1"_s));
    EXPECT_FALSE(shiftCashedUp(u"S2"_s));
    // Failed shifts leave no audit entry, so index 1 is S3 and not S2. The assertion has to stop
    // the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(run.CashUpAuditList().size(), 2u);
    EXPECT_EQ(run.CashUpAuditList()[1].InvNum, u"INVS3"_s);
    EXPECT_EQ(run.CashUpAuditList()[1].UserName, u"Ann"_s);
    EXPECT_EQ(run.CashUpAuditList()[1].ShiftTotal, money("10"));
    // Pastel Partner releases the open items of every posted shift, failed or not.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OpenItemHelper WHERE CashupStatus = True"_s), 3);

    // Run again: the cashed-up shifts are passed over with their reason, not posted twice.
    posting.posted.clear();
    // With the fault gone, S2 can post on the second run, while S1 and S3 are already marked in
    // the database.
    posting.failing.clear();
    QStringList reasons;
    CashUpPosting again(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    // Passing a shift over is no failure: two of three rows are skipped here and the result is
    // still true.
    EXPECT_TRUE(again.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s, u"S3"_s}), posting));
    EXPECT_EQ(posting.posted, QStringList{u"S2"_s});
    // An empty reason belongs to a shift that was really handed to the posting, here S2 in the
    // middle.
    EXPECT_EQ(reasons, (QStringList{u"The shift was cashed up meanwhile."_s, QString(),
                                    u"The shift was cashed up meanwhile."_s}));
    // The list belongs to the run object, so the second run shows S2 alone and not the entries of
    // the first.
    EXPECT_EQ(again.CashUpAuditList().size(), 1u);
}

// The grid says both shifts are closed, but the shift row in the database decides. S1 is therefore
// reported with a reason and not handed to the posting, and the run still counts as successful.
TEST_F(CashUpPostingTest, ShiftReopenedMeanwhileIsPassedOverAndEvolutionLeavesOpenItems)
{
    shift(u"S1"_s, 7, true);   // re-opened since the grid was read
    shift(u"S2"_s, 7, false);
    openItem(u"S2"_s);
    FakePosting posting;
    QStringList reasons;
    CashUpPosting run(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    EXPECT_TRUE(run.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s}), posting));
    EXPECT_EQ(posting.posted, QStringList{u"S2"_s});
    EXPECT_EQ(reasons.front(), u"The shift was re-opened meanwhile."_s);
    // S2 was posted, yet its open item stays unreleased, because this run was created with false.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OpenItemHelper WHERE CashupStatus = True"_s), 0);
}

// The cancel function is asked before a shift starts, not during one. It answers false before S1,
// as nothing is posted yet, and true before S2, so S1 is completed and S2 is not begun.
TEST_F(CashUpPostingTest, CancelledBetweenShiftsLeavesTheRestUntouched)
{
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, false);
    FakePosting posting;
    QStringList reasons;
    CashUpPosting run(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    run.setCancelled([&posting] { return !posting.posted.isEmpty(); });   // pressed during S1
    EXPECT_FALSE(run.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s}), posting));
    EXPECT_EQ(posting.posted, QStringList{u"S1"_s});
    // The shift left out is still reported through the callback, so a caller can show why it did
    // not post.
    EXPECT_EQ(reasons, (QStringList{QString(), u"The cash-up was cancelled before this shift."_s}));
    EXPECT_FALSE(shiftCashedUp(u"S2"_s));
}

// Five documents differ in one point each from the case that is filled. The supplier is taken from
// the branch when customer and supplier are both blank, Null or empty alike, and the document is
// not yet cashed up.
TEST_F(CashUpPostingTest, InternalMaintenanceInvoicesGetTheirBranchAsSupplier)
{
    // Documents with BranchId 3 resolve to this row, and its CustCode becomes their supplier. No
    // row is added for branch 4, which is the case without a match.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, CustCode) VALUES (3, 'BR3')"_s);
    // The codes arrive as ready SQL literals, so a caller can choose between Null and an empty
    // string ''.
    const auto maintenance = [](const char* branch, const char* cust, const char* supp, bool cashedUp = false) {
        return document(u"S1"_s, 21, 8, "10", "0", u", BranchId, CustCode, SuppCode, SupervisorCashupStatus"_s,
                        u", "_s + QString::fromUtf8(branch) + u", "_s + QString::fromUtf8(cust) + u", "_s +
                            QString::fromUtf8(supp) + u", "_s + SqlBoolean(cashedUp));
    };
    const std::int32_t unnamed = maintenance("3", "Null", "''");
    const std::int32_t customer = maintenance("3", "'C1'", "Null");
    const std::int32_t supplier = maintenance("3", "''", "'S9'");
    const std::int32_t noBranch = maintenance("4", "Null", "Null");
    const std::int32_t done = maintenance("3", "Null", "Null", true);
    CashUpPosting::CheckInternalMaintenanceAccounts();
    // Null is turned into a visible marker because the tests must tell an untouched Null from an
    // empty string that was written.
    const auto supp = [](std::int32_t id) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SuppCode FROM TransactionHeader WHERE ID = ?"_s,
                                                         {Variant(id)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        const Variant v = rs->value(u"SuppCode"_s);
        rs->close();
        return v.isNull() ? u"<null>"_s : v.toString();
    };
    EXPECT_EQ(supp(unnamed), u"BR3"_s);
    EXPECT_EQ(supp(customer), u"<null>"_s);
    EXPECT_EQ(supp(supplier), u"S9"_s);
    // This supplier began as Null and ends up empty: the document was picked for filling, but its
    // branch had no code to give. The cashed-up one below keeps its Null, as it was not picked at
    // all.
    EXPECT_EQ(supp(noBranch), QString());
    EXPECT_EQ(supp(done), u"<null>"_s);
}

// The documents of S1 differ in the second argument: 1 is marked as cashed up, 4 and 9 are not,
// even though their shift is. S2 is open, so neither the shift nor its sale changes.
TEST_F(CashUpPostingTest, WithoutPackageDocumentsOfTheSettledKindsAreMarked)
{
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    const std::int32_t sale = document(u"S1"_s, 1, 1, "10");
    const std::int32_t deposit = document(u"S1"_s, 4, 1, "50");
    const std::int32_t reversal = document(u"S1"_s, 9, 1, "-5");
    const std::int32_t open = document(u"S2"_s, 1, 1, "10");
    CashUpShiftChoice c = grid({u"S1"_s, u"S2"_s});
    // The grid helper makes every row closed, so S2 has to be set open here to agree with its
    // database row.
    c.Rows[1].Closed = false;
    CashUpPosting run(false);
    run.CashUpShiftsWithoutPackage(c);
    EXPECT_EQ(documentCashedUp(sale), u"True"_s);
    EXPECT_EQ(documentCashedUp(deposit), u"False"_s);
    EXPECT_EQ(documentCashedUp(reversal), u"False"_s);
    EXPECT_EQ(documentCashedUp(open), u"False"_s);
    EXPECT_TRUE(shiftCashedUp(u"S1"_s));
    EXPECT_FALSE(shiftCashedUp(u"S2"_s));
    ASSERT_EQ(run.CashUpAuditList().size(), 1u);
    EXPECT_EQ(run.CashUpAuditList()[0].Location, 0);
}

// Without a package, a shift is refused while another workstation's cash-up holds it, or while a
// posting of it to a package stands begun and not finished (the package may hold part of it):
// nothing of it is marked. A claim whose cash-up has ended, and a journal its reversal owes, hold
// nothing back; what the reversal left open owes stays.
TEST_F(CashUpPostingTest, WithoutPackageAShiftHeldOrPostedInPartIsRefused)
{
    // A posting that was cut short is expected in the result's Error, while a claim by another
    // workstation is expected in its Reason.
    const QString refused = QString::fromLatin1(PostingCutShortLine);
    const QString held = u"The shift is being cashed up at another workstation."_s;
    // The extra columns and values are appended as they are, so each must begin with a comma and
    // both must name the same number of items.
    const auto record = [](const QString& kind, std::int32_t id, const QString& more = {}, const QString& values = {}) {
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State"_s + more + u") VALUES ("_s +
                          SqlString(kind) + u", "_s + SqlNumber(id) + u", 1"_s + values + u")"_s);
    };
    // Backdates the claim by the given age, converted to milliseconds: 60 seconds become 60000. At
    // that age the claim still holds the shift; at 3 * 60 * 60 = 10800 seconds it counts as ended
    // and is removed.
    const auto claim = [&](const QString& shift, std::int64_t ageSeconds) {
        record(u"ShiftClaim"_s, PackagePostingLog::ShiftKey(shift), u", DataPath, StartedAt"_s,
               u", 'another-workstation 1', "_s +
                   SqlDateTime(DateTime::fromMsecs(clock::now().toMsecs() - ageSeconds * 1000)));
    };
    // One leftover and its expected effect. Reason and error both empty mean that the shift is
    // cashed up in spite of the leftover; recordsAfter is the number of posting records still
    // there afterwards.
    struct Case {
        const char* shift;
        std::function<void(const QString& shift, std::int32_t sale, std::int32_t reversal)> left;
        QString reason;
        QString error;
        int recordsAfter;
    };
    // Every case has its own shift number, because the shifts of earlier cases stay in the
    // database for the whole test.
    const Case cases[] = {
        {"SFT00011", [&](const QString& s, auto, auto) { claim(s, 60); }, held, {}, 1},
        {"SFT00012", [&](const QString& s, auto, auto) { claim(s, 3 * 60 * 60); }, {}, {}, 0},
        {"SFT00013", [&](const QString& s, auto, auto) { record(u"ShiftBalances"_s, PackagePostingLog::ShiftKey(s)); },
         {}, refused, 1},
        {"SFT00014", [&](const QString&, std::int32_t sale, auto) { record(u"ShiftDocument"_s, sale); }, {}, refused, 1},
        {"SFT00015", [&](const QString& s, auto, auto) { record(u"ShiftCashSale"_s, PackagePostingLog::CashSaleKey(s)); },
         {}, refused, 1},
        {"SFT00016", [&](const QString&, auto, std::int32_t reversal) {
             // What a reversal owes does not block the shift, but it must outlive the cash-up,
             // hence one record afterwards.
             PackagePostingLog::Owe(PackagePostingLog::Source::ReversalJournal, reversal);
         }, {}, {}, 1},
        // Another shift's document.
        {"SFT00017", [&](const QString&, std::int32_t sale, auto) { record(u"ShiftDocument"_s, sale + 1000); }, {}, {}, 1},
    };
    for (const Case& c : cases) {
        const QString number = QString::fromLatin1(c.shift);
        SCOPED_TRACE(c.shift);
        // Emptied for each case, so that the final count covers this case's leftover alone.
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        shift(number, 7, false);
        const std::int32_t sale = document(number, 1, 1, "10");
        const std::int32_t reversal = document(number, 9, -1, "-5");
        c.left(number, sale, reversal);
        CashUpShiftResult shown;
        // Keeps the last result reported, which is enough as the grid holds a single shift.
        CashUpPosting run(false, [&](const CashUpShiftResult& r) { shown = r; });
        run.CashUpShiftsWithoutPackage(grid({number}));
        EXPECT_EQ(shown.Reason, c.reason);
        EXPECT_EQ(shown.Error, c.error);
        const bool taken = c.reason.isEmpty() && c.error.isEmpty();
        EXPECT_EQ(shown.Succeeded, taken);
        EXPECT_EQ(shiftCashedUp(number), taken);
        EXPECT_EQ(documentCashedUp(sale), taken ? u"True"_s : u"False"_s);
        // Expected whether the shift was taken or refused, since a document of this kind is not
        // marked by a cash-up without a package.
        EXPECT_EQ(documentCashedUp(reversal), u"False"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), c.recordsAfter);
    }
}

// Once the shift is cashed up, nothing of its posting is owed: a number its cash-sales invoice was
// offered and never used, and its receipt's record, go with the rest, so that the shift can be
// re-opened afterwards.
TEST_F(CashUpPostingTest, ACashedUpShiftKeepsNoRecordOfItsPosting)
{
    // The two records use different keys, one made from the cash-sale key and one from the shift
    // key, so the clean-up has to look for both.
    shift(u"S1"_s, 7, false);
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DocumentNumber) VALUES "_s
                      u"('ShiftCashSale', ?, 4, 'CS000009'), ('ShiftCashSaleReceipt', ?, 1, NULL)"_s,
                      {Variant(PackagePostingLog::CashSaleKey(u"S1"_s)), Variant(PackagePostingLog::ShiftKey(u"S1"_s))});
    // Makes sure the records really count as an unfinished posting; otherwise the final count
    // would prove little. Unlike the cash-up without a package, posting to one goes ahead in this
    // state.
    ASSERT_TRUE(PackagePostingLog::ShiftPostingUnfinished(u"S1"_s));
    FakePosting posting;
    EXPECT_TRUE(CashUpPosting(false).PostShiftsToPackage(grid({u"S1"_s}), posting));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// The invoice is imported when the shift has no number yet, and a receipt follows when Xero is on
// and the import returned a number.
TEST_F(CashUpPostingTest, AShiftWithoutInvoiceGetsOneAndWithXeroItsReceipt)
{
    shift(u"SFT1"_s, 7, false);
    shift(u"SFT2"_s, 7, false);
    // SFT2 already carries an invoice number, so neither the import nor the receipt is expected
    // for it.
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV000009' WHERE ShiftNumber = 'SFT2'"_s);
    struct Case {
        const char* shift;
        bool xero;
        const char* number;
        bool invoiced, receipt;
    };
    // SFT1 appears three times and expects an import each time, so the test relies on the call
    // leaving the shift's InvoiceNum unset. In the third case the import returns an empty number,
    // and no receipt follows although Xero is on.
    for (const Case& c : {Case{"SFT1", true, "INV000001", true, true}, Case{"SFT1", false, "INV000001", true, false},
                          Case{"SFT1", true, "", true, false}, Case{"SFT2", true, "INV000001", false, false}}) {
        SCOPED_TRACE(c.shift);
        XeroInterface() = c.xero;
        FakePosting posting;
        posting.invoiceNumber = QString::fromLatin1(c.number);
        ShiftSupport::ImportShiftInvoiceIfMissing(QString::fromLatin1(c.shift), posting);
        EXPECT_EQ(posting.invoiced.size(), c.invoiced ? 1 : 0);
        EXPECT_EQ(posting.receipts.size(), c.receipt ? 1 : 0);
    }
    // The flag is shared beyond this test, so it is put back for the ones that run after it.
    XeroInterface() = false;
}

} // namespace
} // namespace qb::test

namespace qb::test {
namespace {

// Supplies rows in the state the classifier looks for and reads back the two columns the test
// compares.
class OpenItemClassificationTest : public ShiftsFixture {
protected:
    // PAction 2 marks a row as waiting, and Updated is set just for type 1, the receipt. The
    // highest OIId is the new row's, as the rows are inserted one at a time.
    static std::int32_t row(const char* ref, int type, const char* amount, int pAction = 2)
    {
        ExecuteCompanySql(u"INSERT INTO OpenItemHelper (THId, CustCode, ShiftNumber, UserID, Original, MatchRef, "
                          u"EntryType, Ref, Amount, NewAmount, PAction, OIType, Updated, CashupStatus) VALUES (9, 'C1', "
                          u"'S1', 7, 5, 'INV1', 0, ?, ?, ?, ?, ?, ?, True)"_s,
                          {Variant(QString::fromUtf8(ref)), Variant(money(amount)), Variant(money(amount)),
                           Variant(std::int16_t(pAction)), Variant(std::int16_t(type)), Variant(type == 1)});
        return count(u"SELECT MAX(OIId) FROM OpenItemHelper"_s);
    }
    // The row's OIType and amount.
    static std::pair<int, Currency> state(std::int32_t id)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT OIType, Amount FROM OpenItemHelper WHERE OIId = ?"_s,
                                                         {Variant(id)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        const std::pair<int, Currency> out{rs->value(u"OIType"_s).toInt32(), rs->value(u"Amount"_s).toCurrency()};
        rs->close();
        return out;
    }
};

// Compares each row with the entry at the same position in after. R1 uses up its receipt in one
// row and becomes type 4; R2 takes 60 of 100 and becomes type 5; R3 covers the 100 with two rows,
// which become 4 and 5; R5 has no receipt and becomes 4.
TEST_F(OpenItemClassificationTest, AllocationsAgainstTheirReceipt)
{
    using Row = std::pair<int, const char*>;
    const struct {
        const char* ref;
        const char* receipt;   // nullptr: no receipt row
        std::vector<Row> rows;
        std::vector<Row> after;
    } cases[] = {
        {"R1", "100", {{2, "100"}}, {{4, "100"}}},
        {"R2", "100", {{2, "60"}}, {{5, "60"}}},
        {"R3", "100", {{2, "60"}, {2, "40"}}, {{4, "60"}, {5, "40"}}},
        {"R5", nullptr, {{2, "25"}}, {{4, "25"}}},
        // A type-3 allocation takes its amount out of the balance row.
        {"R6", "100", {{3, "30"}, {6, "100"}}, {{5, "30"}, {6, "70"}}},
        // Not yet used up and no balance row: a balance row is added, the allocation keeps its amount.
        {"R4", "100", {{2, "30"}, {2, "20"}}, {{5, "30"}, {2, "20"}}},
    };
    // Runs parallel to cases. All rows are inserted before the single classifying call, so the
    // groups must be kept apart by their Ref.
    std::vector<std::vector<std::int32_t>> ids;
    for (const auto& c : cases) {
        if (c.receipt)
            row(c.ref, 1, c.receipt, 0);
        ids.emplace_back();
        for (const auto& [type, amount] : c.rows)
            ids.back().push_back(row(c.ref, type, amount));
    }
    // Shares its Ref with the R2 case on purpose, so it would be caught if the classifier matched
    // by Ref alone.
    const std::int32_t idle = row("R2", 2, "5", 0);   // not waiting: never changed

    CashUpPosting::ClassifyOpenItemAllocations();

    for (std::size_t i = 0; i < std::size(cases); ++i)
        for (std::size_t r = 0; r < ids[i].size(); ++r)
            EXPECT_EQ(state(ids[i][r]), std::make_pair(cases[i].after[r].first, money(cases[i].after[r].second)))
                << cases[i].ref << " row " << r;
    EXPECT_EQ(state(idle), std::make_pair(2, money("5")));
    // Looks for the row added for R4. The helper writes 'INV1' into MatchRef, so an empty one
    // cannot come from the test's own rows.
    const std::int32_t balance =
        count(u"SELECT OIId FROM OpenItemHelper WHERE Ref = 'R4' AND OIType = 6 AND PAction = 2 AND Updated = False "
              u"AND MatchRef = '' AND ShiftNumber = 'S1' AND CashupStatus = True"_s);
    // The id is used in the next line, so a missing row has to end the test here. The amount is
    // what the receipt has left: 100 - 30 - 20 = 50.
    ASSERT_GT(balance, 0);
    EXPECT_EQ(state(balance).second, money("50"));
}

} // namespace
} // namespace qb::test
