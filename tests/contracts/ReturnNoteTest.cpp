/*
 * Checks how returned hire items get onto a numbered return note, how a printed note is found
 * again and how it is laid out. A serial line counts as returned through its quantities and is
 * marked on its booking, while a bulk line is noted through its stock movements, which carry the
 * note number as their document number. MakeNewReturnNote collects what is not yet noted, takes
 * the next number and marks those returns; FindReturnNote gathers a note from these marks. The
 * tests change the tables directly and load the contract afterwards, except where a stale copy is
 * the point.
 */
#include "contracts/ReturnNote.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/drReturnNote.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReturnNoteTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, LinkCode) VALUES "
                          u"('ZGR1', 'Serial', 'Container', ''), ('TRL1', 'Serial', 'Box Trailer', ''), "
                          u"('PROP', 'Non-Serial', 'Props', 'PROPM'), ('POLE', 'Non-Serial', 'Poles', 'POLEM')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, ClientCode, ClientDescription, SiteNumber, "
                          u"SiteDescription, Status) VALUES (5, 12, 'C1', 'Kaya Builders', 'C1/001', 'Yard', 'L')"_s);
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, DelAddress1, DelAddress2) VALUES "
                          u"('C1/001', 'C1', '1 Dock Road', 'Paarl')"_s);
        // The container line is still out, so it appears on none of the expected notes.
        line(1, "ZGR1", 1, 1);
    }
    void TearDown() override
    {
        clock::unpin();
        // The hook is global, so one that throws would otherwise break the notes of later tests.
        returnNoteAfterNumberHook() = nullptr;
    }

    // Adds a hire line to contract 5. A qtyMain of 0 means the line is back, qtyTotal is the
    // quantity printed for a serial line, noted is the number of the note it is on, with 0 for
    // none, and day is the return date.
    static void line(int number, const char* item, int qtyMain, int qtyTotal, int noted = 0, const char* day = "2024-03-15")
    {
        insertBooking(number, QString::fromLatin1(item), u"L"_s, u"2024-03-01"_s, QString::fromLatin1(day), 5);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = "_s + QString::number(qtyMain) + u", QtyTotal = "_s +
                          QString::number(qtyTotal) + u", ReturnNoteNumber = "_s + QString::number(noted) +
                          u" WHERE BookingNumber = "_s + QString::number(number));
    }
    // Adds a stock movement of a bulk line. A negative quantity is a return and a positive one an
    // issue; code is the LinkCode of the item, not its own code, and an empty doc means that the
    // movement is on no note yet.
    static void movement(int booking, const char* code, int qty, const char* doc, const char* day = "2024-03-15")
    {
        ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, ItemCode, TransQTY, TransDate, DocumentNumber) "
                          u"VALUES ("_s +
                          QString::number(booking) + u", '"_s + QString::fromLatin1(code) + u"', "_s +
                          QString::number(qty) + u", #"_s + QString::fromLatin1(day) + u"#, '"_s +
                          QString::fromLatin1(doc) + u"')"_s);
    }
    static void setCounter(int value) { ExecuteCompanySql(u"UPDATE Parameter SET NextReturnNote = "_s + QString::number(value)); }
    static int counter() { return count(u"SELECT NextReturnNote FROM Parameter"_s); }
    // Loads a fresh copy on each call, so lines and marks stored before the call are seen.
    static std::shared_ptr<clsGroupReservation> contract()
    {
        auto group = std::make_shared<clsGroupReservation>();
        group->LoadFromId(5);
        return group;
    }
    static QStringList rows(const ReturnNoteContent& note)
    {
        QStringList out;
        for (const ReturnNoteRow& r : note.Rows)
            out << r.Code + u"|"_s + r.Description + u"|"_s + r.Qty;
        return out;
    }
};

TEST_F(ReturnNoteTest, ANewNoteTakesTheCounterAndMarksTheReturnedSerialLine)
{
    struct Case {
        int stored, number, next;
    };
    // A counter of 0 starts the numbering at 1; any later value is used as it stands, so 57 gives
    // note 57 and leaves 58.
    for (const Case c : {Case{0, 1, 2}, Case{57, 57, 58}}) {
        SCOPED_TRACE(c.stored);
        // The booking marked in the previous pass is replaced by an unmarked one, or the second
        // pass would find nothing to note.
        ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 2"_s);
        line(2, "TRL1", 0, 1);
        setCounter(c.stored);
        auto group = contract();
        const ReturnNoteContent note = MakeNewReturnNote(*group);
        EXPECT_EQ(note.Number, c.number);
        EXPECT_EQ(counter(), c.next);
        EXPECT_EQ(rows(note), QStringList{u"TRL1|Box Trailer|1"_s});
        EXPECT_EQ(note.NoteDate.date(), QDate(2024, 3, 15));
        EXPECT_EQ(count(u"SELECT ReturnNoteNumber FROM Bookings WHERE BookingNumber = 2"_s), c.number);
        // The loaded contract has to carry the mark as well as the table, so both are checked.
        EXPECT_EQ(group->Reservations().Item(2)->ReturnNoteNumber(), c.number);
        EXPECT_EQ(ReturnNoteDocumentNumber(note.Number), u"RN "_s + QString::number(c.number));
        // Once noted, it is on no further new note and no number is taken.
        EXPECT_TRUE(MakeNewReturnNote(*contract()).Rows.empty());
        EXPECT_EQ(counter(), c.next);
    }
}

TEST_F(ReturnNoteTest, NothingToNoteTakesNoNumber)
{
    setCounter(9);
    line(2, "TRL1", 1, 1);              // still out
    line(3, "PROP", 10, 10);
    movement(3, "PROPM", -3, "4");      // already on note 4
    movement(3, "PROPM", 5, "");        // an issue, not a return
    const ReturnNoteContent note = MakeNewReturnNote(*contract());
    EXPECT_TRUE(note.Rows.empty());
    // Number 0 stands for no note; the counter keeps its 9, so an empty attempt leaves no gap in
    // the numbering.
    EXPECT_EQ(note.Number, 0);
    EXPECT_EQ(counter(), 9);
}

TEST_F(ReturnNoteTest, ABulkLinePutsOnlyItsUnnotedReturnsOnTheNoteAndMarksExactlyThose)
{
    setCounter(20);
    line(3, "PROP", 10, 10);
    movement(3, "PROPM", -3, "4");
    line(4, "POLE", 10, 10);
    movement(4, "POLEM", -2, "");
    movement(4, "POLEM", -1, "");
    movement(4, "POLEM", 5, "");
    movement(4, "OTHER", -7, "");       // another item's movement on the booking
    const ReturnNoteContent note = MakeNewReturnNote(*contract());
    EXPECT_EQ(note.Number, 20);
    // 2 + 1 = 3: the unnoted returns are added up into one row and printed without their sign.
    EXPECT_EQ(rows(note), QStringList{u"POLE|Poles|3"_s});
    // The two POLEM returns got the number. The two rows left without one are the issue of 5 and
    // the movement of the other item.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVTransactions WHERE DocumentNumber = '20'"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVTransactions WHERE BookingNum = 4 AND DocumentNumber = ''"_s), 2);

    // A later return goes on the next note with its own quantity only.
    movement(4, "POLEM", -4, "");
    const ReturnNoteContent next = MakeNewReturnNote(*contract());
    EXPECT_EQ(next.Number, 21);
    EXPECT_EQ(rows(next), QStringList{u"POLE|Poles|4"_s});
}

TEST_F(ReturnNoteTest, AReprintFindsANoteByItsNumberOrByItsDate)
{
    // Note 57 consists of this line and the two movements of 10 March, while the line of 15 March
    // and the 6 poles of 12 March are still to be noted.
    line(2, "TRL1", 0, 2, 57, "2024-03-10");
    line(3, "TRL1", 0, 1, 0, "2024-03-15");
    line(4, "POLE", 10, 10);
    movement(4, "POLEM", -2, "57", "2024-03-10");
    movement(4, "POLEM", -1, "57", "2024-03-10");
    movement(4, "POLEM", -6, "", "2024-03-12");
    setCounter(58);

    // Note 57's serial line is on no new note.
    const ReturnNoteContent fresh = MakeNewReturnNote(*contract());
    EXPECT_EQ(rows(fresh), (QStringList{u"TRL1|Box Trailer|1"_s, u"POLE|Poles|6"_s}));

    // Loaded again after the new note was made, so the search has to tell the marks of note 57
    // from those just written.
    auto group = contract();
    const ReturnNoteContent byNumber = FindReturnNote(*group, 57, DateTime());
    EXPECT_EQ(byNumber.Number, 57);
    // The date comes from the returns on the note and not from the pinned today, 15 March.
    EXPECT_EQ(byNumber.NoteDate.date(), QDate(2024, 3, 10));
    EXPECT_EQ(rows(byNumber), (QStringList{u"TRL1|Box Trailer|2"_s, u"POLE|Poles|3"_s}));

    // A number of 0 makes the search go by date, and the note found that way reports its own
    // number.
    const ReturnNoteContent byDate = FindReturnNote(*group, 0, DateTime::fromDate(QDate(2024, 3, 10)));
    EXPECT_EQ(byDate.Number, 57);
    EXPECT_EQ(rows(byDate), rows(byNumber));

    // An unknown number and a day without returns both give an empty note instead of an error.
    EXPECT_TRUE(FindReturnNote(*group, 99, DateTime()).Rows.empty());
    EXPECT_TRUE(FindReturnNote(*group, 0, DateTime::fromDate(QDate(2024, 3, 1))).Rows.empty());
}

TEST_F(ReturnNoteTest, TwoWorkstationsNeverPutOneReturnOnTwoNotes)
{
    line(2, "TRL1", 0, 1);
    setCounter(30);
    const QString file = CompanyConnection()->path();
    // Both workstations opened the contract before either printed.
    auto first = contract();
    // This copy still shows the return as not noted after the first workstation has printed, so
    // MakeNewReturnNote has to look at the table and not at the loaded line.
    auto second = contract();
    const db::ConnectionPtr own = CompanyConnection();
    const db::ConnectionPtr other = db::openFileDatabase(file, test::companyDatabasePassword());

    EXPECT_EQ(MakeNewReturnNote(*first).Number, 30);
    // The company connection is global: swapping it makes the next call act as the other
    // workstation, and it is put back before the checks and the teardown use it.
    CompanyConnection() = other;
    const ReturnNoteContent late = MakeNewReturnNote(*second);
    CompanyConnection() = own;
    EXPECT_TRUE(late.Rows.empty());
    // The late attempt took no number either: the counter moved once, from 30 to 31.
    EXPECT_EQ(counter(), 31);
    EXPECT_EQ(count(u"SELECT ReturnNoteNumber FROM Bookings WHERE BookingNumber = 2"_s), 30);
}

TEST_F(ReturnNoteTest, AFailureAfterTheNumberLeavesTheCounterAndTheReturnsAsTheyWere)
{
    line(2, "TRL1", 0, 1);
    line(4, "POLE", 10, 10);
    movement(4, "POLEM", -2, "");
    setCounter(40);
    // The hook throws once the number has been taken, the point where a half-finished note would
    // lose a number or mark returns that were never printed.
    returnNoteAfterNumberHook() = [] { throw Error(3021, u"Injected"_s, u"test"_s); };
    auto group = contract();
    EXPECT_THROW(MakeNewReturnNote(*group), Error);
    EXPECT_EQ(counter(), 40);
    EXPECT_EQ(count(u"SELECT ReturnNoteNumber FROM Bookings WHERE BookingNumber = 2"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVTransactions WHERE DocumentNumber = ''"_s), 1);
    // The line in memory must stay unmarked too, or it would claim a note that does not exist.
    EXPECT_EQ(group->Reservations().Item(2)->ReturnNoteNumber(), 0);
}

TEST_F(ReturnNoteTest, TheLayoutPrintsTheRowsTheSiteAndTheNumber)
{
    Parameters()->setCompanyName(u"Winelands Hire"_s);
    drReturnNote report;
    EXPECT_EQ(report.layout().missingNames(report.SectionNames(), report.ObjectNames()), QStringList());
    auto group = contract();
    // The note is built by hand, so the layout is tested without taking a number or marking a
    // return.
    ReturnNoteContent note{7, DateTime::fromDate(QDate(2024, 3, 15)), {{u"TRL1"_s, u"Box Trailer"_s, u"1"_s}}};
    report.FillNote(*group, note);
    const auto footer = [&](const char* name) { return report.Sections(u"ReportFooter"_s).Controls(QString::fromLatin1(name)).text; };
    EXPECT_EQ(footer("lblCustomer"), u"C1 - Kaya Builders"_s);
    EXPECT_EQ(footer("lblDAddress1"), u"1 Dock Road"_s);
    EXPECT_EQ(footer("lblDAddress3"), QString());
    // Contract id and group number together, from the Groups row of the fixture.
    EXPECT_EQ(footer("lblContactNumber"), u"12 / 5"_s);
    EXPECT_EQ(footer("lblDocumentNum"), u"RN 7"_s);
    EXPECT_EQ(footer("lblUser"), u"Ann"_s);
    const QString text = report.layoutPages().texts().join(u'\n');
    for (const char* expected : {"Winelands Hire", "Return Note", "Box Trailer", "RN 7", "Yard", "Thank You.", "Signature"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();

    // Without a site row the address and the contract line stay empty.
    ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s);
    // A second report is used so that no caption of the first can linger. The contract was loaded
    // before the site row was deleted, so the empty address shows that the row is looked up when
    // the note is filled.
    drReturnNote bare;
    bare.FillNote(*group, note);
    const auto bareFooter = [&](const char* name) { return bare.Sections(u"ReportFooter"_s).Controls(QString::fromLatin1(name)).text; };
    EXPECT_EQ(bareFooter("lblDAddress1"), QString());
    EXPECT_EQ(bareFooter("lblContactNumber"), QString());
}

} // namespace
} // namespace qb
