#include "core/windows/frmAuditLog.h"

#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

struct Log {
    std::int16_t ann = 0;
    Log()
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"DELETE FROM Users"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserName) VALUES ('A<n>&\"')"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        ann = rs->value(u"Id"_s).toInt16();
        add(7, ann, 10, u"#15 March 2024 10:00:00#"_s, u"'second'"_s);
        add(7, ann, 0, u"#15 March 2024 10:00:00#"_s, u"'first'"_s);
        add(7, 0, 7, u"#15 March 2024 11:00:00#"_s, u"Null"_s);
        add(7, 999, 15, u"#16 March 2024#"_s, u"'<b>bold</b>'"_s);
        add(8, ann, 13, u"#17 March 2024 09:15:00#"_s, u"'other booking'"_s);
        ExecuteCompanySql(u"INSERT INTO AuditLog (BookingNumber, UserId, ActionPerformed, [TimeStamp], Notes) "
                          u"VALUES (Null, "_s + QString::number(ann) + u", 8, #18 March 2024#, '<x> & y')"_s);
    }
    static void add(int booking, int user, int action, const QString& stamp, const QString& notes)
    {
        ExecuteCompanySql(u"INSERT INTO AuditLog (BookingNumber, UserId, ActionPerformed, [TimeStamp], Notes) VALUES ("_s +
                          QString::number(booking) + u", "_s + QString::number(user) + u", "_s +
                          QString::number(action) + u", "_s + stamp + u", "_s + notes + u')');
    }
};

QStringList row(const frmAuditLog& w, int r)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c) {
        cells << w.fgAudit->TextMatrix(r, c);
    }
    return cells;
}

TEST(AuditLogWindow, ABookingsEntriesByTimeWithTheirUsers)
{
    Log log;
    frmAuditLog w;
    w.Form_Load();
    w.setBookingNumber(7);
    EXPECT_EQ(w.windowTitle(), u"Audit Log"_s);
    EXPECT_EQ(w.lblBookingNumber->text(), u"Audit log for reservation : 7"_s);
    EXPECT_TRUE(w.FrameUser->isHidden());
    EXPECT_TRUE(w.btnReport->isHidden());
    EXPECT_EQ(row(w, 0), (QStringList{u"Time Stamp"_s, u"Action Performed"_s, u"Username"_s, u"Notes"_s}));
    ASSERT_EQ(w.fgAudit->Rows(), 5);
    EXPECT_EQ(row(w, 1), (QStringList{u"15/03/2024 10:00:00"_s, u"New Booking"_s, u"A<n>&\""_s, u"first"_s}));
    EXPECT_EQ(row(w, 2)[1], u"Commission Transferred"_s);
    EXPECT_EQ(row(w, 3), (QStringList{u"15/03/2024 11:00:00"_s, u"Update Customer Invoice"_s, u"Default User"_s, QString()}));
    EXPECT_EQ(row(w, 4)[0], u"16/03/2024"_s);   // midnight shows the date alone
    EXPECT_EQ(row(w, 4)[2], u"Not found."_s);

    w.setBookingNumber(0);   // lists nothing more
    EXPECT_EQ(w.lblBookingNumber->text(), u"Audit log for reservation : 0"_s);
    EXPECT_EQ(w.fgAudit->Rows(), 5);
}

TEST(AuditLogWindow, AUsersEntriesAndTheEscapedReport)
{
    Log log;
    TempFolder() = test::scratchFolder() + u'/';
    QString opened;
    setDocumentOpener([&opened](const QString& path) { opened = path; });
    frmAuditLog w;
    w.setUserOrBooking(true);
    w.Form_Load();
    EXPECT_TRUE(w.lblBookingNumber->isHidden());
    EXPECT_FALSE(w.FrameUser->isHidden());
    EXPECT_EQ(w.fgAudit->TextMatrix(0, 2), u"Booking #"_s);
    ASSERT_EQ(w.cboUsers->count(), 1);
    EXPECT_EQ(w.cboUsers->currentText(), u"A<n>&\""_s);
    ASSERT_EQ(w.fgAudit->Rows(), 5);   // the default user's and the unknown user's entries are not listed

    QStringList bookings;
    for (int r = 1; r < w.fgAudit->Rows(); ++r) {
        bookings << w.fgAudit->TextMatrix(r, 2);
    }
    bookings.sort();
    EXPECT_EQ(bookings, (QStringList{u"0"_s, u"7"_s, u"7"_s, u"8"_s}));

    w.btnReport_Click();
    ASSERT_EQ(opened, TempReportPath());
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromLocal8Bit(file.readAll());
    EXPECT_TRUE(html.startsWith(u"<html>\r\n<head><title>Audit Log By User: A&lt;n&gt;&amp;&quot;</title></head>\r\n"_s));
    EXPECT_TRUE(html.contains(u"<td><font color='black'>&lt;x&gt; &amp; y</font></td>"_s));
    EXPECT_FALSE(html.contains(u"<x>"_s));
    EXPECT_TRUE(html.contains(u"Time and date report was printed: 15/03/2024 10:30:00"_s));
    EXPECT_TRUE(html.endsWith(u"<tr>\r\n"_s + QString(u"<td>&nbsp;</td>\r\n"_s).repeated(5) + u"</tr>\r\n</body>\r\n</html>\r\n"_s));

    // Closing returns the window to the per-booking layout.
    w.btnClose_Click();
    EXPECT_FALSE(w.UserOrBooking());
    w.Form_Load();
    w.setBookingNumber(8);
    EXPECT_FALSE(w.lblBookingNumber->isHidden());
    EXPECT_TRUE(w.btnReport->isHidden());
    EXPECT_EQ(w.fgAudit->TextMatrix(0, 2), u"Username"_s);
    EXPECT_EQ(w.fgAudit->Rows(), 2);
}

TEST(AuditLogWindow, UserNamesAreOfferedTrimmedAndMatchedWithoutRegardToCase)
{
    Log log;
    ExecuteCompanySql(u"INSERT INTO Users (UserName) VALUES ('  Bob ')"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int bob = rs->value(u"Id"_s).toInt32();
    rs->close();
    Log::add(9, bob, 1, u"#19 March 2024#"_s, u"'bobs'"_s);
    frmAuditLog w;
    w.setUserOrBooking(true);
    w.Form_Load();
    ASSERT_EQ(w.cboUsers->count(), 2);
    EXPECT_EQ(w.cboUsers->itemText(1), u"Bob"_s);
    w.cboUsers->setCurrentIndex(1);
    ASSERT_EQ(w.fgAudit->Rows(), 2);
    EXPECT_EQ(row(w, 1)[2], u"9"_s);
    EXPECT_EQ(row(w, 1)[3], u"bobs"_s);
    w.cboUsers->setItemText(1, u"BOB"_s);
    w.cboUsers_Click();
    EXPECT_EQ(w.fgAudit->Rows(), 2);
}

} // namespace
