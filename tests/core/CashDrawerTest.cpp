/*
 * Exercises the cash drawer kick and its settings form without real hardware: a pseudo-terminal
 * acts as the serial port and a plain file in the scratch folder as the printer port. The kick
 * tests name the device in the registry, set up a clsUser, call Kick and compare the bytes that
 * arrived. The settings tests move values from DrawerSettings into a clsUser with
 * StoreDrawerSettings and back with ShowDrawerSettings. The last one also saves them over the
 * shared company connection.
 */
#include "core/clsUser.h"

#include "core/CashDrawerPorts.h"
#include "core/CompanyConnection.h"
#include "core/DrawerSettings.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A pseudo-terminal pair: the drawer's port is the follower, the test reads the leader.
class Pty {
public:
    Pty()
    {
        // grantpt and unlockpt must both succeed before the follower can be opened, so its name is
        // filled in only after them. On failure it stays empty, which the serial test asserts
        // against before going on.
        m_leader = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_leader >= 0 && grantpt(m_leader) == 0 && unlockpt(m_leader) == 0)
            m_follower = QString::fromLatin1(ptsname(m_leader));
        // Keep a follower descriptor open so that the leader does not report a hang-up between kicks.
        if (!m_follower.isEmpty())
            m_hold = ::open(m_follower.toLatin1().constData(), O_RDWR | O_NOCTTY);
    }
    ~Pty()
    {
        if (m_hold >= 0)
            ::close(m_hold);
        if (m_leader >= 0)
            ::close(m_leader);
    }
    const QString& follower() const { return m_follower; }

    // What arrived so far; waits a little for the first byte only.
    QByteArray received()
    {
        QByteArray bytes;
        pollfd fd{m_leader, POLLIN, 0};
        // Two seconds for the first bytes, then 50 ms for more: a quiet line ends the loop. A call
        // that expects nothing therefore takes the full two seconds.
        int wait = 2000;
        while (::poll(&fd, 1, wait) > 0 && (fd.revents & POLLIN)) {
            char buffer[64];
            const ssize_t n = ::read(m_leader, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, n);
            wait = 50;
        }
        return bytes;
    }

private:
    int m_leader = -1;
    int m_hold = -1;
    QString m_follower;
};

// Points a port name such as COM1 or LPT2 at a device path, where SerialPortDevice and
// PrinterPortDevice look it up.
void namePort(const QString& valueName, const QString& device)
{
    RegistryStore store(HKEY_LOCAL_MACHINE);
    store.createKey(u"SOFTWARE\\Quellbay\\Ports"_s);
    store.setValue(u"SOFTWARE\\Quellbay\\Ports"_s, RegistryValue::fromText(valueName, device));
}

TEST(CashDrawerTest, PortsLieWhereTheSettingSaysOrAtTheUsualDevices)
{
    // Without a registry value the port number less one picks the usual device: serial port 1
    // gives ttyS0 and printer port 2 gives lp1. Naming COM1 afterwards changes that port alone, so
    // port 2 still gives ttyS1.
    EXPECT_EQ(SerialPortDevice(1), u"/dev/ttyS0"_s);
    EXPECT_EQ(PrinterPortDevice(2), u"/dev/lp1"_s);
    namePort(u"COM1"_s, u"/dev/ttyUSB0"_s);
    EXPECT_EQ(SerialPortDevice(1), u"/dev/ttyUSB0"_s);
    EXPECT_EQ(SerialPortDevice(2), u"/dev/ttyS1"_s);
}

TEST(CashDrawerTest, TheKickSendsOneCharacterOnTheSerialPortOnlyWhenADrawerIsAttached)
{
    Pty pty;
    ASSERT_FALSE(pty.follower().isEmpty());
    namePort(u"COM1"_s, pty.follower());

    clsUser user;   // a new object: port 1, character 7, 9600,N,8,1
    // The cash mark alone opens nothing while CDrawer is false, so the first read must time out
    // empty.
    user.setKickCash(true);
    user.Kick();
    EXPECT_TRUE(pty.received().isEmpty());

    user.setCDrawer(true);
    user.Kick();
    EXPECT_EQ(pty.received(), QByteArray(1, '\x07'));

    // The payment-kind marks are not consulted.
    user.setKickCash(false);
    user.setSendChars(27);
    user.Kick();
    EXPECT_EQ(pty.received(), QByteArray(1, '\x1b'));

    // An impossible setting only means the drawer stays shut.
    user.setParity(QString());   // a blank, as an empty column loads
    user.Kick();
    user.setParity(u"N"_s);
    // 300 does not fit in one byte, so nothing may be sent, not even its low byte 44. Parity is
    // back at N, so this kick is stopped by the character alone.
    user.setSendChars(300);
    user.Kick();
    user.setSendChars(7);
    user.setPortNumber(9);       // no device there
    user.Kick();
    EXPECT_TRUE(pty.received().isEmpty());
}

TEST(CashDrawerTest, ThePrinterPortTakesTheCharacterAndALineEnd)
{
    const QString device = test::scratchFolder() + u"/lp1"_s;
    namePort(u"LPT2"_s, device);
    clsUser user;
    user.setCDrawer(true);
    user.setSerial(false);
    user.setPortNumber(2);
    user.Kick();
    EXPECT_FALSE(QFile::exists(device));   // a missing device is not created

    // The device now exists as an empty file, and the same kick that did nothing before writes
    // 0x07, carriage return and line feed to it. Reopening the file makes the read start at its
    // beginning.
    QFile prepared(device);
    ASSERT_TRUE(prepared.open(QIODevice::WriteOnly));
    prepared.close();
    user.Kick();
    ASSERT_TRUE(prepared.open(QIODevice::ReadOnly));
    EXPECT_EQ(prepared.readAll(), QByteArray("\x07\r\n"));
}

TEST(DrawerSettingsTest, AUserWithoutADrawerShowsTheDefaultsAndTheOutputBoxKeepsAByte)
{
    clsUser user;
    // Port 3 and character 27 are set but CDrawer stays false, so the form shows port 1 and output
    // 007 instead. Storing that form then overwrites the user's values with 1 and 7.
    user.setPortNumber(3);
    user.setSendChars(27);
    const DrawerSettings shown = DrawerSettings::ShowDrawerSettings(user);
    EXPECT_EQ(shown.option, DrawerSettings::Interface::None);
    EXPECT_EQ((QStringList{shown.port, shown.output, shown.baudRate, shown.dataBits, shown.parity, shown.stopBits}),
              (QStringList{u"1"_s, u"007"_s, u"9600"_s, u"8"_s, u"N"_s, u"1"_s}));
    EXPECT_FALSE(shown.kickCash || shown.kickAccount || shown.kickCC || shown.kickCheque || shown.kickOther);
    shown.StoreDrawerSettings(user);
    EXPECT_FALSE(user.CDrawer());
    EXPECT_EQ(user.PortNumber(), 1);
    EXPECT_EQ(user.SendChars(), 7);

    struct Case {
        QString typed;
        std::optional<QString> left;
    };
    // A blank becomes the default 007, shorter numbers are padded to three digits (13 gives 013),
    // and 255 is kept. For 300 no text comes back, since a byte cannot hold it.
    for (const Case& c : {Case{QString(), u"007"_s}, Case{u"13"_s, u"013"_s}, Case{u"255"_s, u"255"_s},
                          Case{u"300"_s, std::nullopt}}) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(DrawerSettings::OutputOnLeave(c.typed), c.left);
    }
    EXPECT_TRUE(DrawerSettings::OutputKeyAccepted(u'5'));
    // 8 is the backspace character, which must get through the key filter or typing mistakes could
    // not be erased.
    EXPECT_TRUE(DrawerSettings::OutputKeyAccepted(QChar(8)));
    EXPECT_FALSE(DrawerSettings::OutputKeyAccepted(u'a'));
    EXPECT_EQ(DrawerSettings::StopBitsList(), (QStringList{u"1"_s, u"2"_s}));

    const auto none = DrawerSettings::EnablingFor(DrawerSettings::Interface::None);
    const auto parallel = DrawerSettings::EnablingFor(DrawerSettings::Interface::Parallel);
    const auto serial = DrawerSettings::EnablingFor(DrawerSettings::Interface::Serial);
    EXPECT_FALSE(none.portAndOutput || none.serialFrame || none.kickFrame || none.test);
    EXPECT_TRUE(parallel.portAndOutput && parallel.kickFrame && parallel.test && !parallel.serialFrame);
    EXPECT_TRUE(serial.portAndOutput && serial.serialFrame && serial.kickFrame && serial.test);
}

TEST(DrawerSettingsTest, TheStoredSettingsComeBackAndTheParallelTestWritesTheCodeAndALineEnd)
{
    DrawerSettings typed;
    typed.option = DrawerSettings::Interface::Parallel;
    typed.port = u"2"_s;
    typed.output = *DrawerSettings::OutputOnLeave(u"13"_s);
    typed.kickCC = true;
    clsUser user;
    typed.StoreDrawerSettings(user);
    EXPECT_EQ(user.SendChars(), 13);
    const DrawerSettings shown = DrawerSettings::ShowDrawerSettings(user);
    EXPECT_EQ(shown.option, DrawerSettings::Interface::Parallel);
    EXPECT_EQ(shown.output, u"013"_s);
    EXPECT_TRUE(shown.kickCC);
    EXPECT_FALSE(shown.kickCash);

    const QString device = test::scratchFolder() + u"/drawer-lpt2"_s;
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    namePort(u"LPT2"_s, device);
    typed.output = u"007"_s;
    // The user still holds character 13 from the first store, so the changed output has to be
    // stored again before Kick, which works from the user and not from the form.
    typed.StoreDrawerSettings(user);
    user.Kick();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x07\r\n"));
}

TEST(DrawerSettingsTest, SavingTheDrawerKeepsAnotherColumnChangedMeanwhile)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserName, Inactive, FirstName) VALUES ('anna', False, 'Anna')"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int16_t id = rs->value(u"Id"_s).toInt16();
    rs->close();
    clsUser anna;
    anna.setId(id);
    // The row changes after anna was given her id and before the save. If SaveDrawerSettings wrote
    // the whole record, a first name read earlier could overwrite Annette.
    ExecuteCompanySql(u"UPDATE Users SET FirstName = 'Annette' WHERE UserName = 'anna'"_s);
    DrawerSettings typed;
    typed.option = DrawerSettings::Interface::Serial;
    typed.stopBits = u"2"_s;
    typed.StoreDrawerSettings(anna);
    anna.SaveDrawerSettings();

    clsUser reloaded;
    reloaded.setId(id);
    EXPECT_TRUE(reloaded.CDrawer());
    EXPECT_TRUE(reloaded.Serial());
    EXPECT_EQ(reloaded.StopBits(), 2);
    EXPECT_EQ(reloaded.FirstName(), u"Annette"_s);
    CompanyConnection().reset();
}

} // namespace
} // namespace qb
