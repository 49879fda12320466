// A sub-hire's supplier document posted through the built accounting-link library into a Pastel
// Partner company folder, the posting program killed at each point of it, then updated again.

#include "contracts/clsInvUpdatePastel.h"
#include "contracts/clsSubhire.h"

#include "bookings/BookingFixture.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "dbpatch/schema/Catalogue.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/CountedLedgerlink.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ledgerlink::test::DocumentCompany;

// The linked workstation of both processes: the company database's signed-in user 7 posting
// supplier documents as package user 1 into the folder.
void linkWorkstation(const QString& folder)
{
    // Stored values and in-memory settings are both set, so the link does not depend on what an
    // earlier run left in the registry.
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        SetRegistryValue(HKEY_CURRENT_USER, key, QLatin1String(name), u"0"_s);
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    XeroInterface() = false;
    EvolutionInterface() = false;
    PastelPath() = folder;
    // CurrentUser must already be loaded; helperWorkstation does that before it calls here.
    CurrentUser()->setPasSuppUserId(1);
    // The test and its helpers pin the same moment, so dates taken from the clock agree between
    // the processes. TearDown releases it in the test process.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
}

::testing::AssertionResult placeLibrary()
{
    ::testing::AssertionResult placed = test::linkBuiltFile(u"libledgerlink.so"_s);
    // Loading is tried only once the file is linked, so a failed link is reported with its own
    // reason.
    if (placed && !ledgerlink::LoadLedgerlink())
        return ::testing::AssertionFailure() << "the library did not load";
    return placed;
}

// The library's document import, stopping for good before or after it, once the test is told.
class StoppingInvoice : public ledgerlink::Invoice {
public:
    StoppingInvoice(QString stop, QString folder) : m_stop(std::move(stop)), m_folder(std::move(folder)) {}
    // With "before" the process dies without the real import having run. With any other stop the
    // document is filed first and the answer is then lost, so the caller never learns the number.
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        if (m_stop == u"before"_s)
            waitToBeKilled();
        const QString answer = m_real->ImportDocument(d, type, user, number);
        waitToBeKilled();
        return answer;
    }
    QString ErrorDescription() const override { return m_real->ErrorDescription(); }

private:
    // The meeting is of two, this process and the test. The sleep leaves the test time to kill;
    // should it run out, the update goes on and the helper test reports "not killed".
    void waitToBeKilled()
    {
        test::meetAt(m_folder, m_stop, 2);
        QThread::sleep(60); // killed here
    }
    QString m_stop;
    QString m_folder;
    // Built from the library together with this object, so placeLibrary must have succeeded
    // before.
    std::unique_ptr<ledgerlink::Invoice> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::Invoice>();
};

// A helper process as a workstation of the test's company database, linked to the folder.
void helperWorkstation(const QString& folder)
{
    // The path and password come from the test through the environment, so both processes work on
    // one database file.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    // A failed ASSERT leaves only this function. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE, or they would go on without a linked workstation.
    ASSERT_TRUE(placeLibrary());
    linkWorkstation(folder);
}

// The package's history asked while another's transaction holds it (the file locked outright).
class HeldHistory : public ledgerlink::AccountDocuments {
public:
    std::int16_t SetDataPath(const QString& path) override
    {
        // Kept because Documents has to open the same folder's history file on a connection of its
        // own.
        m_path = path;
        return m_real->SetDataPath(path);
    }
    std::vector<HeldDocument> Documents(const QString& account, const QString& order, std::int16_t type) override
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(m_path + u"/acchisth.dat"_s).constData(), &db);
        // Runs after the real call has returned or thrown, so the lock lasts exactly as long as
        // the question and is given up on both ways out.
        const auto unlock = qScopeGuard([db] {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        return m_real->Documents(account, order, type);
    }

private:
    QString m_path;
    std::unique_ptr<ledgerlink::AccountDocuments> m_real =
        ledgerlink::CreateLedgerlinkObject<ledgerlink::AccountDocuments>();
};

// Started by KilledBeforeOrAfterThePackageTookTheDocument with the folder and the stop in its
// environment. In an ordinary run there is no helper index and it skips itself.
TEST(SubhirePostingHelper, PostsAndWaitsToBeKilled)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the posting tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    const QString stop = qEnvironmentVariable("QB_STOP");
    ASSERT_NO_FATAL_FAILURE(helperWorkstation(folder));
    ledgerlink::Factory f;
    f.invoice = [stop, folder] { return std::make_unique<StoppingInvoice>(stop, folder); };
    // Set before the update starts, so that the import it asks for is the stopping one.
    ledgerlink::setFactory(std::move(f));
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    ADD_FAILURE() << "not killed";
}

// Updates sub-hire 4 at the moment the other helper does, and tells what it was answered.
TEST(SubhirePostingHelper, UpdatesAtOnceWithAnother)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the posting tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    ASSERT_NO_FATAL_FAILURE(helperWorkstation(folder));
    clsSubhire s;
    // Loaded before the meeting, so that both helpers hold the sub-hire as it was before either
    // update. Loading it afterwards could let one of them see the other's result.
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    ASSERT_TRUE(test::meetAt(folder, u"update"_s, 2));
    u.UpdateSubhire(s);
    // TwoUpdatesAtOnceFileOneDocument reads these two lines by their leading word; an empty answer
    // leaves the word alone on its line.
    std::cout << "number " << u.DocumentNumber().toStdString() << std::endl;
    std::cout << "error " << u.ErrorDescription().toStdString() << std::endl;
}

// Every write of the update to its records and to the package counted; the program ended (as
// kill -9 leaves it) just before the one numbered in QB_END_WRITE.
int writesSeen = 0;
// Zero never ends the program, since the count is already 1 at the first comparison.
int endAtWrite = 0;

// With endAtWrite 3, writes 1 and 2 take place and the third does not. _Exit runs no destructors
// and no exit handlers, so an open transaction is neither committed nor rolled back by this
// process.
void countWrite()
{
    if (++writesSeen == endAtWrite)
        std::_Exit(0);
}

// The SQL side of countWrite, called by the triggers once for each row. It has the signature
// SQLite asks for and answers NULL, which the triggers discard.
void countDatabaseWrite(sqlite3_context* context, int, sqlite3_value**)
{
    countWrite();
    sqlite3_result_null(context);
}

// Updates sub-hire 4 until its end, and tells how many writes it came to.
TEST(SubhirePostingHelper, UpdatesUntilItsEnd)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the posting tests";
    ASSERT_NO_FATAL_FAILURE(helperWorkstation(qEnvironmentVariable("QB_TEST_FOLDER")));
    // A missing or unreadable value becomes 0, which means run to the end.
    endAtWrite = qEnvironmentVariable("QB_END_WRITE").toInt();
    ledgerlink::Factory f;
    // Counts the writes to the package in the same counter as the database writes, so one number
    // places the end anywhere in the whole update.
    f.invoice = [] { return std::make_unique<test::CountedInvoice<countWrite>>(); };
    ledgerlink::setFactory(std::move(f));
    // The cast throws if the company connection is not on the SQLite driver, as the function below
    // needs its raw handle.
    sqlite3* handle = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    sqlite3_create_function(handle, "count_write", 0, SQLITE_UTF8, nullptr, countDatabaseWrite, nullptr, nullptr);
    // Four tables by three kinds of change make twelve triggers. They are TEMP because count_write
    // exists on this connection only; a stored trigger would make the test's own writes fail.
    // BEFORE makes the program end while the row is still unwritten.
    for (const char* table : {"PackagePostings", "SupplierHistory", "Subhires", "AuditLog"})
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            CompanyConnection()->executeNative(u"CREATE TEMP TRIGGER count_%1_%2 BEFORE %2 ON main.%1 "_s
                                               u"BEGIN SELECT count_write(); END"_s.arg(QLatin1String(table),
                                                                                        QLatin1String(change)));
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    ASSERT_EQ(u.ErrorDescription(), QString());
    // Reached only by a run that was not ended; the test takes the number of writes from this
    // line.
    std::printf("COUNTED %d\n", writesSeen);
    std::fflush(stdout);
}

class PackagePostingKillTest : public test::BookingFixture {
protected:
    // The base fixture comes first, since the statements below need its database.
    void SetUp() override
    {
        BookingFixture::SetUp();
        ASSERT_TRUE(placeLibrary());
        ExecuteCompanySql(u"UPDATE Parameter SET SuppInvDate = 1, SuppDocType = False, SuppInterfaceMode = False, "_s
                          u"RemoveRemarks = True"_s);
        // The row was changed behind the loaded object, so it has to be read again before an
        // update uses it.
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCode, TaxCode, AllowTax) VALUES "_s
                          u"('D1', 'Hammer drill', 'DRILL', 1, True)"_s);
        insertBooking(1, u"D1"_s, u"R"_s, u"15 April 2024"_s, u"17 April 2024"_s);
        // Price 114 for 2 charged days gives the total of 228 expected in the history line.
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged, "_s
                          u"InvNum) VALUES (4, 'S001', #15 April 2024#, #17 April 2024#, 114, 2, 'SUP-9')"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 4 WHERE BookingNumber = 1"_s);
    }
    void TearDown() override
    {
        // Without this a replaced import or history, such as HeldHistory, would still answer in
        // the next test.
        ledgerlink::setFactory({});
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
        PastelPath().clear();
        clock::unpin();
    }
    // Gives the first column of the first row, trimmed. No row, NULL and a blank all come back
    // empty, so where the difference matters a separate count is needed.
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString().trimmed();
        rs->close();
        return t;
    }
    // The sub-hire updated again on this workstation: one document in the package, one history
    // line of its number, the sub-hire invoiced by it and no record left.
    static void expectOnePosting(const DocumentCompany& c)
    {
        // Links this process, not a helper, to the folder, as a workstation coming to the sub-hire
        // after the interruption.
        linkWorkstation(c.folder);
        clsSubhire s;
        s.LoadFromId(4);
        // A sub-hire already marked as invoiced would mean the interrupted update had got further
        // than the callers intend.
        ASSERT_FALSE(s.Invoiced());
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        ASSERT_EQ(u.ErrorDescription(), QString());
        EXPECT_EQ(u.DocumentNumber(), u"SI000001"_s);
        EXPECT_EQ(c.headers().size(), 1u);
        // The series began at SI000001, so SI000002 as the next number shows that exactly one was
        // used, even when two processes worked on the document.
        EXPECT_EQ(c.nextNumber(1, 7), u"SI000002"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 1);
        EXPECT_EQ(text(u"SELECT Inv_Id FROM SupplierHistory"_s), u"SI000001"_s);
        EXPECT_EQ(text(u"SELECT InvoiceNum FROM Subhires WHERE [Number] = 4"_s), u"SI000001"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8"_s), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    }
    // A further update: refused, naming the document, and nothing more filed.
    static void expectRefusedAgain(const DocumentCompany& c)
    {
        clsSubhire s;
        s.LoadFromId(4);
        // Clears the mark in this object only, like a workstation that loaded the sub-hire
        // earlier. The refusal must then come from what is stored.
        s.setInvoiced(false);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        EXPECT_TRUE(u.ErrorDescription().endsWith(u"has already been updated as document SI000001."_s))
            << u.ErrorDescription().toStdString();
        EXPECT_EQ(u.DocumentNumber(), QString());
        EXPECT_EQ(c.headers().size(), 1u);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    }
    static DocumentCompany company(const QString& name)
    {
        DocumentCompany c = DocumentCompany::make(name, 14);
        // Gives the company a number series starting at SI000001. The test without a supplier
        // series calls DocumentCompany::make directly and leaves this out.
        c.setNextNumber(1, 7, "SI000001");
        return c;
    }
};

TEST_F(PackagePostingKillTest, KilledBeforeOrAfterThePackageTookTheDocument)
{
    for (const char* stop : {"before", "after"}) {
        SCOPED_TRACE(stop);
        const DocumentCompany c = company(u"kill_"_s + QLatin1String(stop));
        QProcessEnvironment env;
        env.insert(u"QB_TEST_FOLDER"_s, c.folder);
        env.insert(u"QB_STOP"_s, QLatin1String(stop));
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
        {
            // One helper and this process make the two that meetAt waits for. The helper is killed
            // at the end of the block, while it sleeps in waitToBeKilled, so the checks below see
            // what a dead process left.
            test::HelperProcesses poster(1, u"SubhirePostingHelper.PostsAndWaitsToBeKilled"_s, env);
            ASSERT_TRUE(test::meetAt(c.folder, QLatin1String(stop), 2));
        }
        EXPECT_EQ(c.headers().size(), std::strcmp(stop, "after") == 0 ? 1u : 0u);
        // State 1 in both cases: the record is stored before the package is called, so it cannot
        // tell by itself whether the document was filed. The next update has to ask the package's
        // history.
        EXPECT_EQ(text(u"SELECT State FROM PackagePostings WHERE SourceKind = 'Subhire' AND SourceId = 4"_s), u"1"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 0);
        if (std::strcmp(stop, "after") == 0) {
            // A history that cannot be read cannot say the document is not there: nothing is
            // filed and the record stays for the next update.
            linkWorkstation(c.folder);
            ledgerlink::Factory f;
            f.accountDocuments = [] { return std::make_unique<HeldHistory>(); };
            ledgerlink::setFactory(std::move(f));
            clsSubhire s;
            s.LoadFromId(4);
            clsInvUpdatePastel u;
            EXPECT_THROW(u.UpdateSubhire(s), Error);
            // The readable history has to be back before expectOnePosting, which relies on finding
            // the document there.
            ledgerlink::setFactory({});
            EXPECT_EQ(c.headers().size(), 1u);
            EXPECT_EQ(text(u"SELECT State FROM PackagePostings WHERE SourceKind = 'Subhire'"_s), u"1"_s);
        }
        // After "before" this update files the document itself; after "after" it finds the one
        // already filed and takes over its number. Both must end with one header.
        expectOnePosting(c);
        expectRefusedAgain(c);
        // Puts the shared database back for the second stop, which gets a package folder of its
        // own. PackagePostings needs no clearing, as it was just checked to be empty.
        ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = False, InvoiceNum = NULL"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ExecuteCompanySql(u"DELETE FROM AuditLog"_s);
    }
}

// A package user without a supplier series: the package files the document with a blank number.
// The update ended just before each of its writes in turn, then run again, leaves what one
// uninterrupted update leaves: the document once, its history line once, the sub-hire invoiced
// without a number, and no record or claim.
TEST_F(PackagePostingKillTest, WithoutASupplierSeriesEndedBeforeEachWriteTheDocumentIsFiledOnce)
{
    // The package's history of documents and lines as it keeps them.
    const auto state = [](const DocumentCompany& c) {
        // Rows are compared as hexadecimal text of their raw bytes, so a difference in any field
        // shows, not only in those read elsewhere in the test.
        QStringList package;
        for (const QString& file : {u"acchisth.dat"_s, u"acchistl.dat"_s}) {
            QStringList rows;
            for (const ledgerlink::ByteArray& row : c.rows(file))
                rows << QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(row.bytes.data()),
                                                       static_cast<qsizetype>(row.bytes.size()))
                                                .toHex());
            package << rows.join(u","_s);
        }
        // The order matters, because the checks below pick entries by position: 1 documents, 3
        // history, 4 history line, 5 sub-hire, 6 without a number, 8 records.
        return QStringList{
            package.join(u" / "_s),
            u"documents "_s + QString::number(c.headers().size()),
            u"next "_s + c.nextNumber(1, 7),
            u"history "_s + QString::number(count(u"SELECT COUNT(*) FROM SupplierHistory"_s)),
            u"history line ["_s + text(u"SELECT Inv_Id FROM SupplierHistory"_s) + u"] "_s +
                text(u"SELECT Client_Code FROM SupplierHistory"_s) + u" "_s +
                text(u"SELECT Inv_Date FROM SupplierHistory"_s) + u" "_s +
                text(u"SELECT Tax_Total FROM SupplierHistory"_s) + u" "_s +
                text(u"SELECT Inv_Total FROM SupplierHistory"_s) + u" "_s +
                text(u"SELECT DocType FROM SupplierHistory"_s),
            u"sub-hire "_s + text(u"SELECT Invoiced FROM Subhires WHERE [Number] = 4"_s) + u" ["_s +
                text(u"SELECT InvoiceNum FROM Subhires WHERE [Number] = 4"_s) + u"]"_s,
            // No blank kept as a number.
            u"without a number "_s +
                QString::number(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = ''"_s) +
                                count(u"SELECT COUNT(*) FROM Subhires WHERE InvoiceNum = ''"_s)),
            u"audit "_s + QString::number(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8"_s)),
            u"records "_s + QString::number(count(u"SELECT COUNT(*) FROM PackagePostings"_s)),
        };
    };
    // All runs share one company database, so each must start from an uninvoiced sub-hire.
    // PackagePostings is cleared too, so that a record left by a failed run cannot disturb the
    // next.
    const auto reset = [] {
        ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = False, InvoiceNum = NULL"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ExecuteCompanySql(u"DELETE FROM AuditLog"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
    };
    // Runs one helper on the folder, to be ended before write endAt, or not at all for 0. The
    // answer holds the output lines of each helper.
    const auto run = [](const DocumentCompany& c, int endAt) {
        QProcessEnvironment env;
        env.insert(u"QB_TEST_FOLDER"_s, c.folder);
        env.insert(u"QB_END_WRITE"_s, QString::number(endAt));
        env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
        env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
        test::HelperProcesses helper(1, u"SubhirePostingHelper.UpdatesUntilItsEnd"_s, env);
        return helper.finish();
    };

    const DocumentCompany whole = DocumentCompany::make(u"unnumbered_whole"_s, 14);
    int writes = 0;
    // The uninterrupted run serves twice: it tells how many writes there are to end before, and
    // its final state is what every interrupted run must reach.
    const std::vector<QStringList> output = run(whole, 0);
    ASSERT_EQ(output.size(), 1u);
    for (const QString& line : output[0])
        if (line.startsWith(u"COUNTED "_s))
            writes = line.mid(8).toInt();
    // If the line were missing, writes would stay 0 and the loop below would pass without trying
    // anything.
    ASSERT_GT(writes, 5);
    const QStringList expected = state(whole);
    EXPECT_EQ(expected[1], u"documents 1"_s);
    EXPECT_EQ(expected[3], u"history 1"_s);
    // Blank number, supplier S001, start date, tax 0, total 228 (114 for 2 days) and document type
    // 108.
    EXPECT_EQ(expected[4], u"history line [] S001 15/04/2024 0 228 108"_s);
    EXPECT_EQ(expected[5], u"sub-hire True []"_s);
    // One SupplierHistory line and one Subhires row match the two counts for ''.
    EXPECT_EQ(expected[6], u"without a number 2"_s);
    EXPECT_EQ(expected[8], u"records 0"_s);
    reset();

    // Goes through to the last write inclusive, where everything but that one has been done. Each
    // round has a fresh folder, so its bytes can be compared with those of the whole run.
    for (int endAt = 1; endAt <= writes; ++endAt) {
        SCOPED_TRACE(endAt);
        const DocumentCompany c = DocumentCompany::make(u"unnumbered_"_s + QString::number(endAt), 14);
        run(c, endAt);
        linkWorkstation(c.folder);
        clsSubhire s;
        // Loaded after the helper has ended, so it carries whatever the ended update managed to
        // store.
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        // Which answer comes depends on how far the ended run got. If it had already completed the
        // posting, the update is refused, here without "as document", since there is no number to
        // name.
        EXPECT_TRUE(u.ErrorDescription().isEmpty() || u.ErrorDescription().endsWith(u"has already been updated."_s))
            << u.ErrorDescription().toStdString();
        EXPECT_EQ(state(c), expected);
        reset();
    }
}

// Two workstations updating the sub-hire at one moment: one document, one history line; the
// other is told why it filed none.
TEST_F(PackagePostingKillTest, TwoUpdatesAtOnceFileOneDocument)
{
    const DocumentCompany c = company(u"at_once"_s);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, c.folder);
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    // The two helpers meet each other at "update"; this process does not join and only collects
    // their output.
    test::HelperProcesses both(2, u"SubhirePostingHelper.UpdatesAtOnceWithAnother"_s, env);
    QStringList numbers;
    QStringList errors;
    for (const QStringList& lines : both.finish()) {
        for (const QString& line : lines) {
            // The word and its space are seven characters, so a longer line carries a number. The
            // helper that filed nothing prints the bare word and adds none.
            if (line.startsWith(u"number "_s) && line.size() > 7)
                numbers << line.mid(7);
            if (line.startsWith(u"error "_s) && line.size() > 6)
                errors << line.mid(6);
        }
    }
    EXPECT_EQ(numbers, QStringList{u"SI000001"_s});
    ASSERT_EQ(errors.size(), 1);
    // Both refusals are right, depending on timing: the loser finds the other's update either
    // finished or still under way.
    EXPECT_TRUE(errors[0].endsWith(u"has already been updated as document SI000001."_s) ||
                errors[0].endsWith(u"is being updated at another workstation."_s))
        << errors[0].toStdString();
    EXPECT_EQ(c.headers().size(), 1u);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 1);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Subhires WHERE [Number] = 4"_s), u"SI000001"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// The history step failing after the package took the document: rolled back whole, the number
// kept on the record for the next update.
TEST_F(PackagePostingKillTest, AFailedHistoryStepKeepsTheNumberForTheNextUpdate)
{
    const DocumentCompany c = company(u"history_fails"_s);
    linkWorkstation(c.folder);
    // Makes the history step fail while leaving the import alone, so the failure comes after the
    // package has the document.
    ExecuteCompanySql(u"DROP TABLE SupplierHistory"_s);
    {
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        EXPECT_THROW(u.UpdateSubhire(s), Error);
        EXPECT_FALSE(s.Invoiced());
    }
    EXPECT_EQ(c.headers().size(), 1u);
    // State 2 goes with a known number: here the import returned, whereas the killed helper lost
    // its answer and left state 1.
    EXPECT_EQ(text(u"SELECT State FROM PackagePostings"_s), u"2"_s);
    EXPECT_EQ(text(u"SELECT DocumentNumber FROM PackagePostings"_s), u"SI000001"_s);
    // The audit line belongs to the step that was rolled back, so none may remain.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8"_s), 0);
    // Recreated empty from the schema catalogue, so that the next update can complete. It must
    // then use the number on the record and file no second document.
    ExecuteCompanySql(schema::createTableSql(*schema::findTable(u"SupplierHistory"_s)));
    expectOnePosting(c);
}

} // namespace
} // namespace qb
