// The built-in e-mail sender against a real SMTP server, its drafts, and the messages it writes.

#include "statements/EmailJobFile.h"
#include "statements/EmailSender.h"
#include "statements/MailMessage.h"

#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "support/SmtpSink.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Opening with WriteOnly truncates, so a second write to the same path replaces the first. The
// bytes reach the disk when f goes out of scope. A failed ASSERT returns from this helper only;
// the calling test is marked failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Keeps the order of the parsed message, so a comparison also checks the order of the attachments.
// A message without the array gives an empty list.
QStringList attachmentNames(const QJsonObject& message)
{
    QStringList names;
    for (const QJsonValue& a : message[u"attachments"_s].toArray())
        names << a.toObject()[u"name"_s].toString();
    return names;
}

// Gives each test its own temporary folder with a five-row job file, the documents for it and a
// fixed clock. Outcomes are read back from the job file after sending, so the assertions see what
// was saved and not what the sender holds in memory.
class EmailSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Draft names carry this moment, as in B2_20240315-100000.eml, so the tests can expect
        // exact file names.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        TempFolder() = m_temp.path() + u"/"_s;
        // The opener only records the path, so no report is shown on screen during a run. It
        // captures this fixture and has to be cleared in TearDown, or it would outlive the object
        // it points to.
        setDocumentOpener([this](const QString& path) { opened << path; });
        job = m_temp.path() + u"/EmailTemp-run/"_s;
        QDir().mkpath(job);
        drafts = m_temp.path() + u"/Email Drafts/"_s;
        // The content is 22 bytes long, which the delivery test compares with the size of the
        // received attachment. Changing the text means changing that number. C3 gets no document
        // at all, as its row is expected to fail for want of an address.
        writeFile(job + u"A1_100000.pdf"_s, "%PDF-1.4 statement A/1");
        writeFile(job + u"A1_INV7.pdf"_s, "%PDF-1.4 invoice 7");
        writeFile(job + u"B2_100000.pdf"_s, "%PDF-1.4 statement B2");
        writeFile(job + u"E5_100000.pdf"_s, "%PDF-1.4 statement E5");
        writeFile(m_temp.path() + u"/Terms.txt"_s, "Payment within 30 days.");
        // A row per outcome: sent with an invoice, refused by the server, no address, nothing to
        // show, and one more sent after the refusal.
        EmailJobFile file;
        const auto row = [](const char* code, const char* to, const char* pdf) {
            return EmailJobRow{.FileName = QString::fromLatin1(pdf), .RecipientCode = QString::fromLatin1(code),
                               .ToAddress = QString::fromLatin1(to), .Subject = u"Statement – March"_s,
                               .BodyMessage = u"Dear customer,\nyour statement is attached."_s,
                               .ExportSuccess = true, .MainDocRequired = true};
        };
        EmailJobRow a = row("A/1", "accounts@a1.test", "A1_100000.pdf");
        // The invoice is named relative to the job folder, while the general attachment below is
        // given by its full path. With MainDocRequired off, the tests still expect the main
        // document in front of the invoice.
        a.SingleMsgAttachments = u"A1_INV7.pdf"_s;
        a.MainDocRequired = false;
        file.AddJobRow(a);
        file.AddJobRow(row("B2", "refused@b2.test", "B2_100000.pdf"));
        file.AddJobRow(row("C3", "", "C3_100000.pdf"));
        EmailJobRow d = row("D4", "d4@d4.test", "");
        // This row arrives with its failure already recorded. The delivery test expects that text
        // unchanged, so sending must neither clear nor replace it.
        d.ExportSuccess = false;
        d.FailureMessage = u"No Contracts"_s;
        file.AddJobRow(d);
        // Two addresses in one field, split by a semicolon: one message with two recipients is
        // expected, not two messages.
        file.AddJobRow(row("E5", "e5@e5.test; billing@e5.test", "E5_100000.pdf"));
        jobFile = job + u"FileInfo100000.xml"_s;
        file.SaveJobFile(jobFile);
        // Slots 0 to 9 are filled, and only the first names a file. The expected attachment lists
        // end with a single Terms.txt, so an empty slot must add nothing.
        general[0] = m_temp.path() + u"/Terms.txt"_s;
        for (std::int16_t i = 1; i < 10; ++i)
            general[i] = QString();
    }
    // The opener, the temporary folder setting and the clock are shared by the whole process, so
    // they are put back here or they would leak into the next test.
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        TempFolder().clear();
        clock::unpin();
    }

    EmailServerSettings server(int port, const QString& password = u"s3cret"_s) const
    {
        EmailServerSettings s;
        s.Host = u"127.0.0.1"_s;
        s.Port = port;
        s.Security = SmtpSecurity::None;
        s.User = u"statements"_s;
        s.Password = password;
        s.SenderAddress = u"accounts@quellbay.test"_s;
        return s;
    }
    // Sends the current job file and returns its rows as saved afterwards. An empty FailureMessage
    // is how a row reports success. A second call works on the rows the first one saved, not on
    // those SetUp built.
    std::vector<EmailJobRow> send(JobEmailSender& sender, bool toDrafts, bool report = true)
    {
        QString name = u"Customer Statement"_s;
        sender.SendEmails(jobFile, toDrafts, report, name, general, false);
        return EmailJobFile::Read(jobFile);
    }

    QTemporaryDir m_temp;
    QString job, drafts, jobFile;
    std::map<std::int16_t, QString> general;
    QStringList opened;
};

TEST_F(EmailSenderTest, SendDirectlyDeliversEachRowAndARefusalFailsOnlyItsOwn)
{
    test::SmtpSink sink(u"statements"_s, u"s3cret"_s);
    ASSERT_TRUE(sink.started());
    // Operation 1 makes the constructor's check demand a server and a sender address, while 0 does
    // not. Whether this run writes drafts is a separate argument of SendEmails.
    JobEmailSender sender(server(sink.port()), 1, drafts);
    EXPECT_EQ(sender.ErrorMessage(), QString());
    const std::vector<EmailJobRow> rows = send(sender, false);

    const QList<QJsonObject> got = sink.messages();
    // Has to stop the test on a mismatch, because both entries are indexed below.
    ASSERT_EQ(got.size(), 2);
    const QJsonObject& a = got[0];
    EXPECT_TRUE(a[u"signed_in"_s].toBool());
    EXPECT_EQ(a[u"mail_from"_s].toString(), u"accounts@quellbay.test"_s);
    EXPECT_EQ(a[u"rcpt_tos"_s].toArray().toVariantList(), QVariantList{u"accounts@a1.test"_s});
    EXPECT_EQ(a[u"subject"_s].toString(), u"Statement – March"_s);
    // The job file holds a bare line feed, but mail lines end in CR LF, so the received body
    // differs from the one in SetUp. Trimming drops any line break at the end of the message.
    EXPECT_EQ(a[u"body"_s].toString().trimmed(), u"Dear customer,\r\nyour statement is attached."_s);
    EXPECT_EQ(attachmentNames(a), (QStringList{u"A1_100000.pdf"_s, u"A1_INV7.pdf"_s, u"Terms.txt"_s}));
    EXPECT_EQ(a[u"attachments"_s].toArray()[0].toObject()[u"size"_s].toInt(), 22);
    EXPECT_EQ(a[u"defects"_s].toInt(), 0);
    // Empty for a message that was really sent; the drafts test expects "1" in the same field.
    EXPECT_EQ(a[u"unsent"_s].toString(), QString());
    const QJsonObject& e = got[1];
    EXPECT_EQ(e[u"rcpt_tos"_s].toArray().toVariantList(), (QVariantList{u"e5@e5.test"_s, u"billing@e5.test"_s}));
    EXPECT_EQ(attachmentNames(e), (QStringList{u"E5_100000.pdf"_s, u"Terms.txt"_s}));

    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].FailureMessage, QString());
    // 550 is the SMTP reply for a refused mailbox. The check looks only for the code, so the rest
    // of the server's wording may change.
    EXPECT_TRUE(rows[1].FailureMessage.contains(u"550"_s)) << rows[1].FailureMessage.toStdString();
    EXPECT_EQ(rows[2].FailureMessage, QString::fromUtf16(NoAddressMessage));
    EXPECT_EQ(rows[3].FailureMessage, u"No Contracts"_s);
    EXPECT_EQ(rows[4].FailureMessage, QString());

    // The report after sending lists every row with its outcome.
    ASSERT_EQ(opened, QStringList{sender.ReportPath()});
    QFile report(sender.ReportPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(report.readAll());
    // A/1 and E5 are the two sent rows, in line with "2 of 5" in the heading. The other three show
    // their reason instead.
    EXPECT_EQ(page.count(u"<TD>Sent</TD>"_s), 2);
    EXPECT_TRUE(page.contains(u"<H3>Customer Statement e-mails sent: 2 of 5</H3>"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"<TD>No Contracts</TD>"_s));
    EXPECT_TRUE(page.contains(u"<TD>refused@b2.test</TD>"_s));
}

TEST_F(EmailSenderTest, AServerThatRefusesTheAccountFailsEveryRowWithItsReason)
{
    test::SmtpSink sink(u"statements"_s, u"s3cret"_s);
    ASSERT_TRUE(sink.started());
    JobEmailSender sender(server(sink.port(), u"wrong"_s), 1, drafts);
    const std::vector<EmailJobRow> rows = send(sender, false, false);
    EXPECT_TRUE(sink.messages().isEmpty());
    // Only these rows get as far as the server. C3 has no address and D4 had already failed, so
    // neither is expected to carry the 535 sign-in refusal.
    for (const std::size_t i : {0u, 1u, 4u})
        EXPECT_TRUE(rows[i].FailureMessage.contains(u"535"_s)) << i << rows[i].FailureMessage.toStdString();
    EXPECT_TRUE(opened.isEmpty());

    // A server that cannot upgrade to TLS gets no message in the clear.
    EmailServerSettings tls = server(sink.port());
    tls.Security = SmtpSecurity::StartTls;
    JobEmailSender upgraded(tls, 1, drafts);
    const std::vector<EmailJobRow> refused = send(upgraded, false, false);
    EXPECT_TRUE(sink.messages().isEmpty());
    EXPECT_FALSE(refused[0].FailureMessage.isEmpty());

    // Nobody listening.
    JobEmailSender nowhere(server(1), 1, drafts);
    const std::vector<EmailJobRow> none = send(nowhere, false, false);
    EXPECT_FALSE(none[0].FailureMessage.isEmpty());
}

TEST_F(EmailSenderTest, SaveToDraftsWritesOneStandardMessagePerRowWithItsDocuments)
{
    // Default settings have neither host nor sender, which is accepted for drafts.
    JobEmailSender sender(EmailServerSettings{}, 0, drafts);
    EXPECT_EQ(sender.ErrorMessage(), QString());
    send(sender, true, false);
    // Run twice in the same second: the drafts of the first run stay.
    const std::vector<EmailJobRow> rows = send(sender, true, false);
    // Three rows can be written and two runs are made, hence six files. The slash in A/1 becomes
    // an underscore, since it would otherwise name a subfolder. "-2.eml" sorts before ".eml"
    // because the hyphen precedes the dot in character order.
    const QStringList files = QDir(drafts).entryList({u"*.eml"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{u"A_1_20240315-100000-2.eml"_s, u"A_1_20240315-100000.eml"_s,
                                  u"B2_20240315-100000-2.eml"_s, u"B2_20240315-100000.eml"_s,
                                  u"E5_20240315-100000-2.eml"_s, u"E5_20240315-100000.eml"_s}));
    EXPECT_EQ(rows[2].FailureMessage, QString::fromUtf16(NoAddressMessage));
    EXPECT_EQ(rows[1].FailureMessage, QString()); // drafts go to no server
    const QJsonObject a = test::SmtpSink::parse(drafts + u"A_1_20240315-100000.eml"_s);
    EXPECT_EQ(a[u"unsent"_s].toString(), u"1"_s);
    EXPECT_EQ(a[u"to"_s].toString(), u"accounts@a1.test"_s);
    EXPECT_EQ(a[u"subject"_s].toString(), u"Statement – March"_s);
    EXPECT_EQ(attachmentNames(a), (QStringList{u"A1_100000.pdf"_s, u"A1_INV7.pdf"_s, u"Terms.txt"_s}));
    EXPECT_EQ(a[u"defects"_s].toInt(), 0);
}

// A missing host is reported before a missing sender. A user name that is itself an address can
// serve as the sender, which is why the fourth case passes with an empty sender while the third
// does not.
TEST_F(EmailSenderTest, SendingDirectlyNeedsAServerAndASender)
{
    struct Case {
        const char* host;
        const char* user;
        const char* sender;
        std::int16_t operation;
        const char* problem;
    } cases[] = {
        {"", "", "", 0, ""},
        {"", "", "", 1, "No mail server is set up"},
        {"mail.test", "", "", 1, "No sender address"},
        {"mail.test", "statements@quellbay.test", "", 1, ""},
        {"mail.test", "statements", "accounts@quellbay.test", 1, ""},
    };
    for (const Case& c : cases) {
        EmailServerSettings s;
        s.Host = QString::fromLatin1(c.host);
        s.User = QString::fromLatin1(c.user);
        s.SenderAddress = QString::fromLatin1(c.sender);
        JobEmailSender sender(s, c.operation, drafts);
        const QString problem = sender.ErrorMessage();
        // An empty problem text means the settings must be accepted, so the message has to be
        // empty and not merely different.
        if (*c.problem)
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.problem))) << c.host << c.operation << problem.toStdString();
        else
            EXPECT_EQ(problem, QString()) << c.host << c.operation;
    }
}

TEST_F(EmailSenderTest, NoValueCanBreakOutOfItsHeaderOrTheJobFolder)
{
    MailMessage m;
    m.From = u"accounts@quellbay.test"_s;
    m.To = {u"a@b.test"_s};
    m.Subject = u"Statement\r\nBcc: everyone@elsewhere.test"_s;
    m.Body = u"Hello"_s;
    m.Attachments.push_back({u"Rechnung für März.pdf"_s, "%PDF"});
    const QByteArray bytes = m.Render(QDateTime(QDate(2024, 3, 15), QTime(10, 0)), "=_qbtest");
    writeFile(job + u"one.eml"_s, bytes);
    const QJsonObject parsed = test::SmtpSink::parse(job + u"one.eml"_s);
    // CR and LF each turn into a space, hence the two spaces. The injected text stays part of the
    // subject and never starts a header line of its own.
    EXPECT_EQ(parsed[u"subject"_s].toString(), u"Statement  Bcc: everyone@elsewhere.test"_s);
    EXPECT_FALSE(parsed[u"headers"_s].toArray().toVariantList().contains(u"Bcc"_s));
    EXPECT_EQ(attachmentNames(parsed), QStringList{u"Rechnung für März.pdf"_s});
    EXPECT_EQ(parsed[u"defects"_s].toInt(), 0);

    // A job file naming a file outside its folder sends nothing from there.
    EmailJobFile file;
    file.AddJobRow({.FileName = u"../Terms.txt"_s, .RecipientCode = u"X"_s, .ToAddress = u"x@x.test"_s,
                    .ExportSuccess = true, .MainDocRequired = true});
    // Overwrites the job file from SetUp, so the run below sees this one row.
    file.SaveJobFile(jobFile);
    JobEmailSender sender(EmailServerSettings{}, 0, drafts);
    const std::vector<EmailJobRow> rows = send(sender, true, false);
    // SetUp did write Terms.txt one level above the job folder, so the file exists. The row fails
    // because the name leads out of the folder, not because nothing is there.
    EXPECT_EQ(rows[0].FailureMessage, u"Document not found: ../Terms.txt"_s);

    // Spaces, angle brackets, line breaks, a missing @ and a second @ each rule an address out. A
    // line break matters most: in an SMTP dialogue it would end the command and begin another.
    const struct {
        const char* text;
        bool address;
    } addresses[] = {{"a@b.test", true}, {"a.b+c@d-e.test", true}, {"a b@c.test", false}, {"<a@b.test>", false},
                     {"a@b.test\r\nRCPT TO:<x@y.test>", false}, {"ab.test", false}, {"a@b@c", false}};
    for (const auto& c : addresses)
        EXPECT_EQ(IsMailAddress(QString::fromLatin1(c.text)), c.address) << c.text;
    // Splits at semicolons and commas, trims each part and drops the empty ones, so the stray
    // separators here leave two addresses.
    EXPECT_EQ(MailAddresses(u" a@b.test; ,c@d.test , "_s), (QStringList{u"a@b.test"_s, u"c@d.test"_s}));
}

} // namespace
} // namespace qb
