/*
 * Checks the dialog that gives a tag number and a holder to a booking or a person. Values go in
 * and come back as TagDialogValues through RunTagDialog, with a modalHook typing for the user;
 * some tests build frmAddTagNew directly and call Form_Load themselves. A booking's tag is
 * compared with other bookings in the database and a person's tag with other occupants, and a
 * match warns without blocking. Tags can also arrive as frames over a pseudo-terminal registered
 * as COM1, which must exist before the dialog opens its port.
 */
#include "core/windows/frmAddTagNew.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/windows/frmSerialConn.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/DateTime.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The reader's port is the follower of a pseudo-terminal; the test writes tag frames into the
// leader.
class Pty {
public:
    // Also registers the follower as COM1, so an object of this class has to be made before the
    // dialog. If the terminal cannot be set up, the name stays empty and ready() reports it.
    Pty()
    {
        m_leader = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_leader >= 0 && grantpt(m_leader) == 0 && unlockpt(m_leader) == 0)
            m_follower = QString::fromLatin1(ptsname(m_leader));
        RegistryStore store(HKEY_LOCAL_MACHINE);
        store.createKey(u"SOFTWARE\\Quellbay\\Ports"_s);
        store.setValue(u"SOFTWARE\\Quellbay\\Ports"_s, RegistryValue::fromText(u"COM1"_s, m_follower));
    }
    ~Pty()
    {
        if (m_leader >= 0)
            ::close(m_leader);
    }
    bool ready() const { return !m_follower.isEmpty(); }
    // The ASSERT ends only this method; the test that called it carries on after a failed write.
    void send(const QByteArray& bytes) { ASSERT_EQ(::write(m_leader, bytes.constData(), bytes.size()), bytes.size()); }

private:
    int m_leader = -1;
    QString m_follower;
};

// Pumps events until the condition holds or two seconds are over, since a frame reaches the dialog
// only through the event loop. The last check lets a late success count.
template <class Condition>
bool waitFor(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return condition();
}

TextBox& box(QWidget& w, const char* name) { return *w.findChild<TextBox*>(QString::fromLatin1(name)); }

// Booking number of the dialog's own booking, whose tag 555 must not set off a warning against
// itself.
constexpr std::int32_t Own = 20;

class TagAllocationDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The statements in booking() go through this connection, so it must be set before the
        // first booking is written.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        // The booking the dialog is for: 10 to 15 May.
        booking(Own, QDate(2024, 5, 10), QDate(2024, 5, 15), u"R"_s, u"555"_s);
    }

    // Writes a booking and its tag as two rows joined by the booking number; both are needed for
    // the in-use check to find the tag. In the tests status "C" is a cancelled booking and "R" a
    // live one.
    static void booking(std::int32_t number, QDate from, QDate to, const QString& status, const QString& tag)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ArrivalDate, DepartureDate, Status) VALUES (?, ?, ?, ?)"_s,
                          {Variant(number), Variant(DateTime::fromDate(from)), Variant(DateTime::fromDate(to)),
                           Variant(status)});
        ExecuteCompanySql(u"INSERT INTO TagAllocation (ResNum, TagNum, TagHolderDesc) VALUES (?, ?, 'Someone')"_s,
                          {Variant(number), Variant(tag)});
    }

    // The values of a booking window adding a tag.
    static TagDialogValues newBookingTag()
    {
        TagDialogValues v;
        // The same number and days as the booking written in SetUp, so the check can leave that
        // booking out and compare the others with its period.
        v.BookingNum = Own;
        v.ArrivalDate = QDate(2024, 5, 10);
        v.DepartureDate = QDate(2024, 5, 15);
        return v;
    }

    // Runs the dialog on the values with the user typing the number and holder and accepting.
    static TagDialogValues typeAndAccept(const TagDialogValues& in, const QString& number, const QString& holder)
    {
        modalHook<frmAddTagNew>() = [&](frmAddTagNew& w) {
            box(w, "txtTagNum").setText(number);
            box(w, "txtTagHolderDesc").setText(holder);
            w.btnAccept_Click();
            // Accepting must succeed even when a warning was shown on the way.
            EXPECT_EQ(w.result(), QDialog::Accepted);
        };
        return RunTagDialog(in, nullptr);
    }
};

TEST_F(TagAllocationDialogTest, TheHolderIsAskedForFirstThenTheNumber)
{
    frmAddTagNew w;
    // Called by hand because the dialog is not run through RunTagDialog here.
    w.Form_Load();
    test::prompts().expectMsgBox(u"Please enter a Tag Holder Desc"_s).withTitle(u"Required Field"_s);
    w.btnAccept_Click();   // both empty: only the holder's message
    // One recorded message for two empty boxes shows that the check stops at the first missing
    // field.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
    box(w, "txtTagHolderDesc").setText(u"Ann"_s);
    test::prompts().expectMsgBox(u"Please enter a Tag Number"_s).withTitle(u"Required Field"_s);
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(box(w, "txtTagNum").maxLength(), 50);
    EXPECT_EQ(box(w, "txtTagHolderDesc").maxLength(), 50);
}

TEST_F(TagAllocationDialogTest, ANewBookingTagIsWarnedAboutOnlyWhenAnotherLiveBookingHoldsItOverTheSameDays)
{
    booking(21, QDate(2024, 5, 1), QDate(2024, 5, 12), u"C"_s, u"777"_s);   // cancelled
    booking(22, QDate(2024, 5, 1), QDate(2024, 5, 10), u"R"_s, u"888"_s);   // ends on the first day
    booking(23, QDate(2024, 5, 16), QDate(2024, 5, 20), u"R"_s, u"999"_s);  // starts the day after
    struct Case {
        const char* typed;
        int warnedBooking;   // 0: no warning
    };
    // The dialog's days are 10 to 15 May. Booking 22 ends on the 10th and so shares a day, while
    // 23 starts on the 16th and shares none. The number is trimmed for the comparison, so " 888 "
    // finds 22 as well. 777 is cancelled, 555 is the dialog's own and 123 is unknown.
    const Case cases[] = {{"777", 0}, {"888", 22}, {" 888 ", 22}, {"999", 0}, {"555", 0}, {"123", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        if (c.warnedBooking)
            test::prompts()
                .expectMsgBox(u"Tag Number already in use ( Reservation : "_s + QString::number(c.warnedBooking) +
                              u" )."_s)
                .withTitle(u"Already Used"_s);
        const TagDialogValues out = typeAndAccept(newBookingTag(), typed, u"Ann Smith"_s);
        // The number is accepted as typed, spaces and all, warning or not.
        EXPECT_EQ(out.TagNumber, typed);
        EXPECT_EQ(out.TagHolderDesc, u"Ann Smith"_s);
        // Nothing left pending means that each expected warning was really shown.
        EXPECT_EQ(test::prompts().pending(), 0u);
    }
}

TEST_F(TagAllocationDialogTest, APersonsTagIsWarnedAboutWhenAnyOccupantHoldsItAsTyped)
{
    ExecuteCompanySql(u"INSERT INTO Persons (ID, FirstName, LastName) VALUES ('C1/001', 'Ann', 'Smith')"_s);
    // The warning names the person, so the tag row needs a matching row in Persons for the first
    // and last name.
    ExecuteCompanySql(u"INSERT INTO TagAllocationOccupant (PersonId, TagNum) VALUES ('C1/001', '4242')"_s);
    TagDialogValues person;
    // Marks the values as a person's tag, so occupants are searched in place of bookings.
    person.TagType = 1;
    person.TagId = 3;
    test::prompts().expectMsgBox(u"Tag Number already in use ( Occupant : C1/001 - Ann Smith )."_s)
        .withTitle(u"Already Used"_s);
    TagDialogValues out = typeAndAccept(person, u"4242"_s, u"Smith, Ann"_s);
    EXPECT_EQ(out.TagNumber, u"4242"_s);
    // The id is passed through unchanged, so the caller can tell which allocation the values
    // belong to.
    EXPECT_EQ(out.TagId, 3);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);
    // The occupant check keeps the spaces: no match, no warning.
    out = typeAndAccept(person, u" 4242"_s, u"Smith, Ann"_s);
    EXPECT_EQ(out.TagNumber, u" 4242"_s);
}

TEST_F(TagAllocationDialogTest, AnExistingAllocationKeepsItsNumberAndOnlyItsHolderChanges)
{
    // Holds 888 on days that overlap the dialog's booking. If an existing allocation were checked
    // like a new one, this would raise a warning.
    booking(22, QDate(2024, 5, 1), QDate(2024, 5, 12), u"R"_s, u"888"_s);
    TagDialogValues edit;
    // A number that is already filled in marks an existing allocation and locks the number box.
    edit.TagNumber = u"888"_s;
    edit.TagHolderDesc = u"Ann"_s;
    edit.TagId = 17;
    modalHook<frmAddTagNew>() = [](frmAddTagNew& w) {
        EXPECT_FALSE(box(w, "txtTagNum").isEnabled());
        EXPECT_EQ(box(w, "txtTagNum").text(), u"888"_s);
        EXPECT_EQ(box(w, "txtTagHolderDesc").text(), u"Ann"_s);
        box(w, "txtTagHolderDesc").setText(u"Ann Brown"_s);
        w.btnAccept_Click();   // no in-use check: no prompt expected
    };
    const TagDialogValues out = RunTagDialog(edit, nullptr);
    EXPECT_EQ(out.TagNumber, u"888"_s);
    EXPECT_EQ(out.TagHolderDesc, u"Ann Brown"_s);
    EXPECT_EQ(out.TagId, 17);
}

TEST_F(TagAllocationDialogTest, TagsReadFromTheReaderFillTheNumberAndCancelEmptiesBoth)
{
    Pty pty;
    ASSERT_TRUE(pty.ready());
    frmAddTagNew w;
    // The port is open as soon as the dialog is built, before Form_Load runs.
    ASSERT_TRUE(w.TagReader()->MSComm->PortOpen());
    w.Form_Load();
    QStringList raised;
    // Collects the numbers the dialog announces, to show that a frame without a number announces
    // nothing.
    QObject::connect(&w, &frmAddTagNew::TagRead, [&](const QString& t) { raised << t; });
    // The literal is split so that the hex escape does not take in the digits after it. Of the ten
    // characters 0001234567 the leading zeros are dropped.
    pty.send("\x02" "0001234567\r\n\x03");
    EXPECT_TRUE(waitFor([&] { return box(w, "txtTagNum").text() == u"1234567"_s; }));
    // A read that carries no number leaves the dialog and its number as they were.
    pty.send("\x02" "ABCDEFGHIJ\r\n\x03");
    QCoreApplication::processEvents();
    // There is no condition to wait for when nothing should happen, so the frame gets 50
    // milliseconds to arrive between two passes of the event loop.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(w, "txtTagNum").text(), u"1234567"_s);
    EXPECT_EQ(raised, QStringList{u"1234567"_s});
    box(w, "txtTagHolderDesc").setText(u"Ann"_s);
    w.btnCancel_Click();
    // Cancel empties both values, so the caller cannot mistake them for an entry; the typed holder
    // is lost too.
    EXPECT_TRUE(w.TagNumber.isEmpty());
    EXPECT_TRUE(w.TagHolderDesc.isEmpty());
    EXPECT_FALSE(w.TagReader()->MSComm->PortOpen());
}

TEST_F(TagAllocationDialogTest, ALockedNumberIgnoresTheReaderAndTheCloseBoxKeepsWhatWasPassed)
{
    Pty pty;
    ASSERT_TRUE(pty.ready());
    frmAddTagNew w;
    // Set before Form_Load, which fills the boxes from these values and locks the number.
    w.TagNumber = u"888"_s;
    w.TagHolderDesc = u"Ann"_s;
    w.Form_Load();
    pty.send("\x02" "0000000042\r\n\x03");
    QCoreApplication::processEvents();
    // Time for the frame to arrive; without it the check below could pass before anything was
    // read.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(w, "txtTagNum").text(), u"888"_s);
    box(w, "txtTagHolderDesc").setText(u"Bob"_s);
    // Unlike Cancel, this leaves the values that were passed in. The typed Bob stays in the box
    // and is not copied back, and the port is closed here too.
    w.reject();   // the close box
    EXPECT_EQ(w.TagNumber, u"888"_s);
    EXPECT_EQ(w.TagHolderDesc, u"Ann"_s);
    EXPECT_FALSE(w.TagReader()->MSComm->PortOpen());
}

TEST_F(TagAllocationDialogTest, TheDialogFitsTheScreen)
{
    frmAddTagNew w;
    // Long values for both fields, so that the size check runs on a filled dialog.
    w.TagNumber = u"0001234567"_s;
    w.TagHolderDesc = u"Stellenbosch Winelands Site Office"_s;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Tag Allocation"_s);
    test::checkFirstSize(w, u"frmAddTagNew"_s);
}

} // namespace
} // namespace qb
