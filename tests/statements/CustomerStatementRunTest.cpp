/*
 * Checks the runs that print or e-mail statements for a range of customer codes, and the parts
 * they use: selection, period, job file, file names and attached invoices. Report and sender come
 * from replaceable factories; the tests install fakes that note what they are given in two static
 * logs, read once the run is over. An e-mail run selects customers, exports their statements into
 * a folder of its own, writes a job file with one row per customer and calls the sender. It then
 * deletes that folder, so a fake has to copy what it needs during the call. Message boxes are
 * announced beforehand through test::prompts().
 */
#include "statements/CustomerStatementReports.h"
#include "statements/EmailJobFile.h"
#include "statements/EmailSender.h"
#include "statements/ExportInvoicePdfs.h"
#include "statements/StatementEmailRun.h"
#include "statements/StatementPrintRun.h"
#include "statements/StatementSelection.h"

#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "customers/clsCustomer.h"
#include "platform/db/RecordsetXml.h"
#include "platform/types/Error.h"
#include "support/SmtpSink.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// What the runs did with the statements the fake made.
struct StatementLog {
    QStringList generated;
    QStringList printed;        // code@printer
    std::set<QString> empty;    // codes whose statement shows nothing
    std::set<QString> failing;  // codes whose export fails
    std::set<QString> broken;   // codes whose generation raises
    // The period of the statement generated last.
    DateTime from, to;
    std::map<QString, QString> loaded;   // code: the customer as handed to the statement
};

// The values a statement reads of its customer.
QString customerValues(const clsCustomer& c)
{
    // A flag that is off gives a dash rather than nothing, so neighbouring values keep their
    // places and a test can search for a piece such as "|suspended|REF9|".
    return QStringList{c.Number(), c.Description(), c.email(), c.Address(0), c.TaxRefNum(),
                       c.UseMonthlyBilling() ? u"monthly"_s : u"-"_s, c.AccessSuspended() ? u"suspended"_s : u"-"_s,
                       c.PaymentReferenceNumber(), QString::number(c.BillingInterval())}
        .join(u'|');
}

// Static because the run creates its reports itself through the factory, so a test never holds one
// to ask. SetUp has to empty it, or one test would see the entries of another.
StatementLog& statementLog()
{
    static StatementLog log;
    return log;
}

// Depends on the order of calls in a run: GenerateReport notes the customer's code, and showing,
// printing and exporting then look that code up in the log to decide what to do.
class FakeStatement : public CustomerStatementReport {
public:
    void GenerateReport(clsCustomer& customer) override
    {
        m_code = customer.Number();
        // Noted before the check for a broken code, so a customer whose generation raises appears
        // in loaded but not in generated.
        statementLog().loaded[m_code] = customerValues(customer);
        if (statementLog().broken.count(m_code))
            throw Error(3021, u"No current record."_s, u"crCustomerStatement"_s);
        statementLog().generated << m_code;
        statementLog().from = dateFrom;
        statementLog().to = dateTo;
    }
    bool DisplayReport() const override { return !statementLog().empty.count(m_code); }
    void PrintOut(const QString& printer) override { statementLog().printed << m_code + u"@"_s + printer; }
    void ExportPdf(const QString& path) override
    {
        // Raised before the file is opened, so a failed export leaves no PDF in the run folder.
        if (statementLog().failing.count(m_code))
            throw Error(75, u"Path/File access error"_s);
        QFile file(path);
        // On failure this returns from ExportPdf with the test marked as failed, and nothing is
        // written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF statement");
    }
    void DiscardSavedData() override { m_code.clear(); }

private:
    // The customer of the statement in hand; empty again after DiscardSavedData().
    QString m_code;
};

// The sender's view of one run: its arguments, and copies of the job file and the files beside it.
struct SenderLog {
    int calls = 0;
    QString jobPath;
    bool drafts = false;
    QString documentName;
    std::map<std::int16_t, QString> attachments;
    QStringList files;   // names of the files beside the job file
    std::vector<EmailJobRow> rows;
    QString error;
};

// Static for the same reason as statementLog(): the run makes the sender and drops it before the
// test can look.
SenderLog& senderLog()
{
    static SenderLog log;
    return log;
}

class FakeSender : public EmailSender {
public:
    // The run asks for this before making any statement; a text that is not empty is shown to the
    // user and ends the run there.
    QString ErrorMessage() override { return senderLog().error; }
    void SendEmails(QString& jobFilePath, bool drafts, bool, QString& documentName,
                    const std::map<std::int16_t, QString>& attachments, bool) override
    {
        SenderLog& s = senderLog();
        ++s.calls;
        s.jobPath = jobFilePath;
        s.drafts = drafts;
        s.documentName = documentName;
        s.attachments = attachments;
        // The folder is listed and the job file read during the call, because neither exists any
        // more once the run has returned.
        s.files = QDir(QFileInfo(jobFilePath).path()).entryList(QDir::Files, QDir::Name);
        s.rows = EmailJobFile::Read(jobFilePath);
    }
};

class CustomerStatementRunTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        // Comes first, as the customers below are inserted into the database it prepares.
        HireDocumentsFixture::SetUp();
        statementLog() = {};
        senderLog() = {};
        // Each call makes a new fake, so whatever has to outlive one statement is kept in the log
        // and not in the object.
        CustomerStatementReports() = [] { return std::make_unique<FakeStatement>(); };
        EmailSenders() = [] { return std::make_unique<FakeSender>(); };
        // With the fixture's C1 these give four customers and the intervals 0, 25 and -1. The
        // slash has to disappear from file names, and the quote has to survive in SQL.
        customer(u"A/1"_s, 0, u"a1@example.com"_s);
        customer(u"B'X"_s, 25);
        customer(u"D2"_s, -1, u"d2@example.com"_s);
    }
    void TearDown() override
    {
        // Null does not mean the same for both: without a report factory the runs say that no
        // report is installed, while without a sender factory the built-in sender is used.
        CustomerStatementReports() = nullptr;
        EmailSenders() = nullptr;
        HireDocumentsFixture::TearDown();
    }

    static void customer(const QString& code, int interval, const QString& email = QString())
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval, Email) VALUES ("_s +
                          SqlString(code) + u", 'Name', "_s + QString::number(interval) + u", "_s + SqlString(email) +
                          u")"_s);
    }

    // Options for March 2024, shown on the screen. The interval is the text offered to the user,
    // not its code; empty means no filter.
    static StatementOptions options(const QString& from, const QString& to, const QString& interval = QString())
    {
        StatementOptions o;
        o.From = from;
        o.To = to;
        o.BillingIntervalText = interval;
        o.MonthFrom = o.MonthTo = 3;
        o.YearFrom = o.YearTo = 2024;
        o.Printer = u"Screen Print"_s;
        return o;
    }

    // Where the exports go as long as no existing export path is set.
    static QString exportsFolder() { return AppFolder() + u"Document Exports/Customer Statements/"_s; }
    // The run folders left in the day's folder.
    static QStringList runFolders()
    {
        // The folder is named after the pinned day. The list is also empty when the day's folder
        // does not exist, so it shows that nothing was left, not that a run took place.
        return QDir(exportsFolder() + u"15 March 2024"_s).entryList({u"EmailTemp*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_F(CustomerStatementRunTest, SelectionTakesTheRangeOrTheOneCodeAndTheBillingInterval)
{
    // C1 (interval 25) comes from the fixture.
    struct Case {
        // Codes are matched without regard to case, and a range given backwards, D2 to B, selects
        // nothing rather than being turned round. An interval text that is not known, such as
        // Weekly, does not filter at all, so all four customers come back.
        QString from, to, interval;
        QStringList codes;
    } cases[] = {
        {u"C1"_s, u"C1"_s, {}, {u"C1"_s}},
        {u"c1"_s, u"c1"_s, {}, {u"C1"_s}},
        {u"A"_s, u"zzz"_s, {}, {u"A/1"_s, u"B'X"_s, u"C1"_s, u"D2"_s}},
        {u"D2"_s, u"B"_s, {}, {}},
        {u"A"_s, u"zzz"_s, u"On 25th Day"_s, {u"B'X"_s, u"C1"_s}},
        {u"A"_s, u"zzz"_s, u"On Month End"_s, {u"A/1"_s}},
        {u"A"_s, u"zzz"_s, u"No Month End"_s, {u"D2"_s}},
        {u"A"_s, u"zzz"_s, u"Weekly"_s, {u"A/1"_s, u"B'X"_s, u"C1"_s, u"D2"_s}},
        {u"B'X"_s, u"B'X"_s, {}, {u"B'X"_s}},
        {u"C1"_s, u"C1"_s, u"On Month End"_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementCustomers(options(c.from, c.to, c.interval)), c.codes) << c.from.toStdString() << " "
                                                                                  << c.to.toStdString() << " "
                                                                                  << c.interval.toStdString();
}

// A text has to match exactly: "on month end" in small letters gives NoBillingInterval, just as an
// empty text does. Codes without an entry, 5 and NoBillingInterval itself, give an empty text.
TEST_F(CustomerStatementRunTest, BillingIntervalTextsAndCodesMapBothWays)
{
    const std::pair<QString, std::int16_t> table[] = {
        {u"On Month End"_s, 0}, {u"On 25th Day"_s, 25}, {u"On 28th Day"_s, 28}, {u"No Month End"_s, -1}};
    for (const auto& [text, code] : table) {
        EXPECT_EQ(BillingIntervalCode(text), code);
        EXPECT_EQ(BillingIntervalEntry(code), text);
    }
    EXPECT_EQ(BillingIntervalCode(QString()), NoBillingInterval);
    EXPECT_EQ(BillingIntervalCode(u"on month end"_s), NoBillingInterval);
    EXPECT_EQ(BillingIntervalEntry(5), QString());
    EXPECT_EQ(BillingIntervalEntry(NoBillingInterval), QString());
}

// CheckStatementCodes fills an empty To with From before judging it. With two spaces in From and
// nothing in To, To becomes two spaces and is the field refused. When From is empty the focus goes
// to From, whatever To holds.
TEST_F(CustomerStatementRunTest, CodeCheckFillsAnEmptyToAndRefusesBlankCodes)
{
    struct Case {
        QString from, to, toAfter;
        StatementCodeCheck check;
    } cases[] = {
        {u"C1"_s, u""_s, u"C1"_s, StatementCodeCheck::Ok},
        {u"C1"_s, u"zzz"_s, u"zzz"_s, StatementCodeCheck::Ok},
        {u"C1"_s, u"   "_s, u"   "_s, StatementCodeCheck::FocusTo},
        {u""_s, u"C1"_s, u"C1"_s, StatementCodeCheck::FocusFrom},
        {u""_s, u""_s, u""_s, StatementCodeCheck::FocusFrom},
        {u"  "_s, u""_s, u"  "_s, StatementCodeCheck::FocusTo},
    };
    // Takes a copy of the case, because CheckStatementCodes writes into the To it is given.
    for (Case c : cases) {
        EXPECT_EQ(CheckStatementCodes(c.from, c.to), c.check) << c.from.toStdString() << "|" << c.toAfter.toStdString();
        EXPECT_EQ(c.to, c.toAfter);
    }
}

TEST_F(CustomerStatementRunTest, PeriodRunsFromTheFirstToTheLastDayAndInvoicesNeedOneMonth)
{
    StatementOptions o = options(u"C1"_s, u"C1"_s);
    o.MonthFrom = 11;
    o.YearFrom = 2023;
    o.MonthTo = 2;
    o.YearTo = 2024;
    EXPECT_EQ(StatementDateFrom(o).date(), QDate(2023, 11, 1));
    // The last day is worked out for the year in question: 2024 is a leap year, so February ends
    // on the 29th.
    EXPECT_EQ(StatementDateTo(o).date(), QDate(2024, 2, 29));
    EXPECT_TRUE(IncludeInvoicesAllowed(3, 2024, 3, 2024));
    EXPECT_FALSE(IncludeInvoicesAllowed(3, 2024, 4, 2024));
    // The same month in different years is not one month.
    EXPECT_FALSE(IncludeInvoicesAllowed(3, 2023, 3, 2024));
    // The list runs from five years before the given year to two years after it.
    EXPECT_EQ(StatementYears(2024), (QList<int>{2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026}));
}

TEST_F(CustomerStatementRunTest, ScreenRunAsksToStopAfterEachStatementButTheToCode)
{
    // "zzz" matches no code, so every statement asks; the third answer stops the run.
    statementLog().empty = {u"B'X"_s};
    // Two answers are enough: A/1 is answered No, B'X has nothing to show and does not ask, and C1
    // is answered Yes. D2 is therefore never generated.
    test::prompts().expectMsgBox("Stop process?").withTitle("Quellbay").answer(ui::vbNo);
    test::prompts().expectMsgBox("Stop process?").answer(ui::vbYes);
    PrintStatements(options(u"A"_s, u"zzz"_s));
    EXPECT_EQ(statementLog().printed, (QStringList{u"A/1@Screen Print"_s, u"C1@Screen Print"_s}));
    EXPECT_EQ(statementLog().generated, (QStringList{u"A/1"_s, u"B'X"_s, u"C1"_s}));
    EXPECT_EQ(statementLog().from.date(), QDate(2024, 3, 1));
    EXPECT_EQ(statementLog().to.date(), QDate(2024, 3, 31));

    // The statement of the To code asks nothing; nor does a printer.
    statementLog().printed.clear();
    PrintStatements(options(u"C1"_s, u"C1"_s));
    StatementOptions printed = options(u"A"_s, u"zzz"_s);
    printed.Printer = u"Office Laser"_s;
    PrintStatements(printed);
    // One statement from the run for C1 alone and three from the whole range, as B'X still has
    // nothing to show. No question is announced for either run.
    EXPECT_EQ(statementLog().printed.size(), 1 + 3);
    EXPECT_EQ(statementLog().printed.last(), u"D2@Office Laser"_s);
}

// The run reads the range's customers and their side rows once per table; each customer reaches
// its statement as its own load gives it, side rows keyed in another case and repeated included.
TEST_F(CustomerStatementRunTest, TheRunHandsEachCustomerAsItsOwnLoadGivesIt)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Address1 = ' 1 Loop Road ' WHERE Number = 'D2'"_s);
    // The same customer has side rows under two spellings, a/1 and A/1, so the run has to settle
    // on the same one as a single load does.
    for (const char* sql : {"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('a/1', ' VAT1 '), ('A/1', 'VAT2')",
                            "INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('d2')",
                            "INSERT INTO CustomerDetails (CustCode, AccessSuspended, PaymentReferenceNumber) VALUES "
                            "('B''X', True, 'REF9'), ('b''x', False, 'REF10')"})
        ExecuteCompanySql(QString::fromLatin1(sql));
    StatementOptions o = options(u"A"_s, u"zzz"_s);
    o.Printer = u"Office Laser"_s;
    PrintStatements(o);
    // Stops the test here if customers are missing, as the loop below would pass without complaint
    // on an empty map.
    ASSERT_EQ(statementLog().loaded.size(), 4u);   // the fixture's C1 too
    for (const auto& [code, values] : statementLog().loaded) {
        // The expected values come from a separate load instead of literals, so the check stays
        // right when the rules of loading change for both.
        clsCustomer alone;
        alone.LoadFromId(code);
        EXPECT_EQ(values, customerValues(alone));
    }
    // The comparison above would also hold if both ways missed the side rows; these two lines show
    // that they do arrive. Of the two rows for B'X, REF9 is the one used.
    EXPECT_TRUE(statementLog().loaded[u"D2"_s].contains(u"|monthly|"_s));
    EXPECT_TRUE(statementLog().loaded[u"B'X"_s].contains(u"|suspended|REF9|"_s));
}

// One message stands for the whole range, not one per customer, and the e-mail run ends before a
// sender is called.
TEST_F(CustomerStatementRunTest, WithoutTheStatementReportTheRunSaysSoOnce)
{
    CustomerStatementReports() = nullptr;
    test::prompts().expectMsgBox("The statement report is not installed.");
    PrintStatements(options(u"A"_s, u"zzz"_s));
    test::prompts().expectMsgBox("The statement report is not installed.");
    RunStatementEmail(options(u"A"_s, u"zzz"_s), {});
    EXPECT_EQ(senderLog().calls, 0);
}

TEST_F(CustomerStatementRunTest, EmailRunWritesOneJobRowPerCustomerAndRemovesItsFolder)
{
    // D2's statement fails to export, B'X has nothing to show; the run goes on past both.
    statementLog().empty = {u"B'X"_s};
    statementLog().failing = {u"D2"_s};
    StatementEmailSettings settings;
    settings.Subject = u"Your statement"_s;
    settings.Message = u"Dear customer"_s;
    // One entry is set here, yet the sender receives ten, with an empty text for those not filled.
    settings.Attachments[3] = u"/srv/terms.pdf"_s;
    test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent")).withTitle("Quellbay");
    RunStatementEmail(options(u"A"_s, u"zzz"_s), settings);

    const SenderLog& s = senderLog();
    ASSERT_EQ(s.calls, 1);
    // The job file lies directly in the run's own folder, and that in turn in the folder of the
    // day.
    const QString runFolder = QFileInfo(s.jobPath).path();
    EXPECT_EQ(QFileInfo(runFolder).path(), exportsFolder() + u"15 March 2024"_s);
    EXPECT_TRUE(QFileInfo(runFolder).fileName().startsWith(u"EmailTemp-"_s)) << runFolder.toStdString();
    // 100000 is the pinned time of 10:00:00 written without separators. The PDFs carry the same
    // number.
    EXPECT_EQ(QFileInfo(s.jobPath).fileName(), u"FileInfo100000.xml"_s);
    // Drafts are what the run asks for when the settings are left as they start out.
    EXPECT_TRUE(s.drafts);
    EXPECT_EQ(s.documentName, u"Customer Statement"_s);
    ASSERT_EQ(s.attachments.size(), 10u);
    EXPECT_EQ(s.attachments.at(3), u"/srv/terms.pdf"_s);
    EXPECT_EQ(s.attachments.at(9), QString());
    // A/1 loses its slash on the way to a file name. Nothing is there for B'X or D2, as one had
    // nothing to show and the other failed to export.
    EXPECT_EQ(s.files, (QStringList{u"A1_100000.pdf"_s, u"C1_100000.pdf"_s, u"FileInfo100000.xml"_s}));

    // All four customers have a row, with or without a statement, in the order of the selection;
    // that is why D2 is found at index 3. A row without a file carries the reason in
    // FailureMessage.
    ASSERT_EQ(s.rows.size(), 4u);
    const EmailJobRow& a = s.rows[0];
    EXPECT_EQ(a.FileName, u"A1_100000.pdf"_s);
    EXPECT_EQ(a.RecipientCode, u"A/1"_s);
    EXPECT_EQ(a.ToAddress, u"a1@example.com"_s);
    EXPECT_EQ(a.Subject, u"Your statement"_s);
    EXPECT_EQ(a.BodyMessage, u"Dear customer"_s);
    EXPECT_TRUE(a.ExportSuccess);
    EXPECT_EQ(a.FailureMessage, QString());
    EXPECT_EQ(a.SingleMsgAttachments, QString());
    EXPECT_TRUE(a.MainDocRequired);
    const EmailJobRow& b = s.rows[1];
    EXPECT_EQ(b.RecipientCode, u"B'X"_s);
    EXPECT_EQ(b.ToAddress, QString());
    EXPECT_EQ(b.FileName, QString());
    EXPECT_FALSE(b.ExportSuccess);
    EXPECT_EQ(b.FailureMessage, u"No Contracts"_s);
    EXPECT_TRUE(b.MainDocRequired);
    const EmailJobRow& d = s.rows[3];
    // The name is filled in although the file was never written, so it is ExportSuccess that tells
    // whether there is something to send.
    EXPECT_EQ(d.FileName, u"D2_100000.pdf"_s);
    EXPECT_FALSE(d.ExportSuccess);
    EXPECT_EQ(d.FailureMessage, u"General Export Error"_s);

    // The run clears away its own folder and leaves the folder of the day standing.
    EXPECT_FALSE(QFileInfo::exists(runFolder));
    EXPECT_TRUE(runFolders().isEmpty());
    EXPECT_TRUE(QFileInfo(exportsFolder() + u"15 March 2024"_s).isDir());
}

TEST_F(CustomerStatementRunTest, JobFileHoldsNineTextFieldsInOrder)
{
    EmailJobFile job;
    // Fields not named here keep their defaults, which is what the checks on ToAddress and
    // MainDocRequired below look at.
    job.AddJobRow({.FileName = u"A1_1.pdf"_s, .RecipientCode = u"A/1"_s, .ExportSuccess = true,
                   .SingleMsgAttachments = u"A1_INV7.pdf,A1_CN2.pdf"_s});
    const QString path = QDir::tempPath() + u"/"_s + EmailJobFile::JobFileName(u"143005"_s);
    job.SaveJobFile(path);
    // Read as a plain rowset and not through EmailJobFile::Read, so that names, order, sizes and
    // types in the file itself are checked and not just a round trip.
    const db::xmlrowset::Rowset raw = db::xmlrowset::read(path);
    QStringList names;
    for (const db::xmlrowset::FieldDef& f : raw.fields) {
        names << f.name + u":"_s + QString::number(f.definedSize);
        EXPECT_EQ(f.type, db::DataType::VarChar);
    }
    EXPECT_EQ(names, (QStringList{u"FileName:250"_s, u"RecipientCode:250"_s, u"ToAddress:250"_s, u"Subject:250"_s,
                                  u"BodyMessage:8000"_s, u"ExportSuccess:250"_s, u"FailureMessage:250"_s,
                                  u"SingleMsgAttachments:8000"_s, u"MainDocRequired:250"_s}));
    ASSERT_EQ(raw.rows.size(), 1u);
    // Flags are stored as the words True and False. The indexes follow the field order above: 5 is
    // ExportSuccess, 8 is MainDocRequired and 2 is ToAddress.
    EXPECT_EQ(raw.rows[0][5].toString(), u"True"_s);
    EXPECT_EQ(raw.rows[0][8].toString(), u"False"_s);
    EXPECT_EQ(raw.rows[0][2].toString(), QString());
    QFile::remove(path);
}

TEST_F(CustomerStatementRunTest, ExportBaseIsTheSetPathOnlyWhenItExists)
{
    const QString existing = QDir::tempPath() + u"/statement-exports"_s;
    QDir().mkpath(existing);
    // The result ends in a single slash whether or not the set path has one, so callers can append
    // a name directly. A folder that is missing is not created; the application folder is taken
    // instead.
    EXPECT_EQ(EmailExportBase(existing), existing + u"/"_s);
    EXPECT_EQ(EmailExportBase(existing + u"/"_s), existing + u"/"_s);
    EXPECT_EQ(EmailExportBase(existing + u"/missing/"_s), AppFolder());
    EXPECT_EQ(EmailExportBase(QString()), AppFolder());
    QDir(existing).removeRecursively();

    StatementEmailSettings settings;
    // The same fallback seen through a whole run: the export goes to the usual folder instead of
    // failing.
    settings.EmailTempExportPath = u"/no/such/folder/"_s;
    test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent"));
    RunStatementEmail(options(u"C1"_s, u"C1"_s), settings);
    EXPECT_TRUE(senderLog().jobPath.startsWith(exportsFolder()));
}

TEST_F(CustomerStatementRunTest, NoCustomersOrASenderThatCannotSendWriteNothing)
{
    test::prompts().expectMsgBox("No Customers found.").withTitle("Quellbay");
    RunStatementEmail(options(u"X"_s, u"Y"_s), {});
    EXPECT_EQ(senderLog().calls, 0);
    // Folders are made only after customers have been found and the sender has reported no
    // obstacle, so a run that stops early leaves nothing on disk.
    EXPECT_FALSE(QFileInfo::exists(AppFolder() + u"Document Exports"_s));

    senderLog().error = u"Outlook is not available."_s;
    test::prompts().expectMsgBox("Outlook is not available.").withTitle("Quellbay");
    RunStatementEmail(options(u"A"_s, u"zzz"_s), {});
    EXPECT_EQ(senderLog().calls, 0);
    // The sender is asked before the first statement is generated, which spares the user a long
    // run that could not be sent.
    EXPECT_TRUE(statementLog().generated.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(AppFolder() + u"Document Exports"_s));

    // The built-in sender, told to send directly with no mail server set up.
    EmailSenders() = nullptr;
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET SendOperation = 1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains("No mail server is set up")).withTitle("Quellbay");
    RunStatementEmail(options(u"A"_s, u"zzz"_s), {});
    EXPECT_FALSE(QFileInfo::exists(AppFolder() + u"Document Exports"_s));
}

TEST_F(CustomerStatementRunTest, MessagesThatDidNotGoAreToldWithTheCountsAndTheReasons)
{
    // The built-in sender sending directly: A/1 and C1 have addresses, B'X has none, D2's statement
    // is not written.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Email = 'c1@example.com' WHERE Number = 'C1'"_s);
    statementLog().failing = {u"D2"_s};
    test::SmtpSink sink;
    ASSERT_TRUE(sink.started());
    // A port on which nothing listens: the mail server is down.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // Has to be read before close(), since a server that is not listening reports port 0.
    const int down = probe.serverPort();
    probe.close();
    const auto sendThrough = [](int port) {
        // The port is captured by value because the factory is called during a later run, when
        // sendThrough has already returned.
        EmailSenders() = [port]() -> std::unique_ptr<EmailSender> {
            EmailServerSettings server;
            server.Host = u"127.0.0.1"_s;
            server.Port = port;
            server.Security = SmtpSecurity::None;
            server.SenderAddress = u"accounts@quellbay.test"_s;
            return std::make_unique<JobEmailSender>(server, std::int16_t{1}, test::scratchFolder() + u"/"_s);
        };
    };
    StatementEmailSettings settings;
    settings.Operation = 1;
    QString told;
    const auto run = [&](const QString& to) {
        // Emptied first, so that a run which records no message leaves an empty text and not the
        // one from the run before.
        told.clear();
        test::prompts().expectMsgBox(ui::TextMatch::any()).withTitle("Quellbay");
        RunStatementEmail(options(u"A"_s, to), settings);
        test::prompts().verifyDone();
        // A failed ASSERT leaves this lambda only; the test goes on and then fails on the empty
        // text.
        ASSERT_FALSE(test::prompts().recorded().empty());
        const ui::RecordedPrompt& shown = test::prompts().recorded().back();
        told = shown.text;
        EXPECT_EQ(shown.icon, ui::Icon::Exclamation);
    };

    sendThrough(down);
    run(u"zzz"_s);
    // Four customers were selected and none was served: two could not reach the server, one has no
    // address and one has no file.
    EXPECT_TRUE(told.startsWith(u"E-mail messages sent: 0\nNot sent: 4\n\n"_s)) << told.toStdString();
    // Two count lines and an empty line come first, so the reasons start at index 3. There are
    // three for four customers, because customers with the same reason share a line.
    const QStringList reasons = told.split(u'\n').mid(3);
    ASSERT_EQ(reasons.size(), 3) << told.toStdString();
    // One reason for both that could not go to the server, its words as the mail library gives them.
    EXPECT_TRUE(reasons[0].startsWith(u"A/1, C1 - "_s)) << told.toStdString();
    EXPECT_TRUE(reasons[0].endsWith(u"Couldn't connect to server"_s)) << told.toStdString();
    EXPECT_EQ(reasons[1], u"B'X - No e-mail address"_s);
    EXPECT_EQ(reasons[2], u"D2 - General Export Error"_s);
    EXPECT_TRUE(runFolders().isEmpty());

    // The server up: what went is counted, what the server refused is said.
    sendThrough(sink.port());
    // The test server turns this address down with reply 550, so C1's is the one message that goes
    // out.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Email = 'refused@example.com' WHERE Number = 'A/1'"_s);
    run(u"zzz"_s);
    EXPECT_TRUE(told.startsWith(u"E-mail messages sent: 1\nNot sent: 3\n\n"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"550"_s)) << told.toStdString();
    EXPECT_EQ(sink.messages().size(), 1);

    // Every message gone: the run says only that they are on their way.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Email = 'a1@example.com' WHERE Number = 'A/1'"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent")).withTitle("Quellbay");
    // The range from A to A/1 holds a single customer, who has an address and a statement. The
    // test server keeps its messages between runs, hence two in all.
    RunStatementEmail(options(u"A"_s, u"A/1"_s), settings);
    test::prompts().verifyDone();
    EXPECT_EQ(sink.messages().size(), 2);
}

// C1 comes third, so its error strikes after A/1 and B'X are through. The error still has to reach
// the caller, the sender must not be called with half a job, and the run folder has to go even
// though the run ends by exception.
TEST_F(CustomerStatementRunTest, AFailingRunLeavesNoStatementsBehind)
{
    statementLog().broken = {u"C1"_s};
    EXPECT_THROW(RunStatementEmail(options(u"A"_s, u"zzz"_s), {}), Error);
    EXPECT_EQ(statementLog().generated, (QStringList{u"A/1"_s, u"B'X"_s}));
    EXPECT_EQ(senderLog().calls, 0);
    EXPECT_TRUE(runFolders().isEmpty());
}

TEST_F(CustomerStatementRunTest, TwoRunsAtOnceEachKeepTheirOwnFolderAndJobFile)
{
    // While the first run's sender is still at work, a second workstation runs on the same export
    // path in the same second: each sees only its own statements, and the second one's clearing
    // up leaves the first one's files in place.
    struct HookSender : EmailSender {
        // Called from within SendEmails, at the point where the run's files are complete and its
        // clearing up has not begun.
        std::function<void(const QString&)> hook;
        QString ErrorMessage() override { return {}; }
        void SendEmails(QString& job, bool, bool, QString&, const std::map<std::int16_t, QString>&, bool) override
        {
            hook(job);
        }
    };
    const auto files = [](const QString& job) { return QDir(QFileInfo(job).path()).entryList(QDir::Files, QDir::Name); };
    QString firstJob, secondJob;
    QStringList firstFiles, secondFiles, firstAfterSecond;
    const auto sender = [](std::function<void(const QString&)> hook) {
        return [hook] {
            auto s = std::make_unique<HookSender>();
            // The sender keeps its own copy of the hook. That matters because the first hook
            // replaces EmailSenders() while it is running, which destroys the factory it came
            // from.
            s->hook = hook;
            return s;
        };
    };
    EmailSenders() = sender([&](const QString& job) {
        firstJob = job;
        firstFiles = files(job);
        // Has to be replaced before the inner run starts; otherwise that run would get the first
        // hook again and start yet another run.
        EmailSenders() = sender([&](const QString& other) {
            secondJob = other;
            secondFiles = files(other);
        });
        test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent"));
        RunStatementEmail(options(u"D2"_s, u"D2"_s), {});
        // Listed after the inner run has cleared up and while the outer one is still inside its
        // sender, so a shared folder would show as missing files.
        firstAfterSecond = files(job);
    });
    test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent"));
    RunStatementEmail(options(u"A"_s, u"C1"_s), {});

    // The quote in B'X stays in the file name; slashes are what is dropped.
    EXPECT_EQ(firstFiles,
              (QStringList{u"A1_100000.pdf"_s, u"B'X_100000.pdf"_s, u"C1_100000.pdf"_s, u"FileInfo100000.xml"_s}));
    EXPECT_EQ(secondFiles, (QStringList{u"D2_100000.pdf"_s, u"FileInfo100000.xml"_s}));
    EXPECT_EQ(firstAfterSecond, firstFiles);
    // Both job files bear the same name, as the clock stands still, so it is the folders that have
    // to differ.
    EXPECT_NE(QFileInfo(firstJob).path(), QFileInfo(secondJob).path());
    EXPECT_TRUE(runFolders().isEmpty());
}

TEST_F(CustomerStatementRunTest, IncludedInvoicesGoBesideTheStatementsThatWereWritten)
{
    // C1's till sale of March, numbered with a slash; D2's statement shows nothing.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, InvoiceNum, PaymentDate, GroupNum) "
                      u"VALUES (1, 'C1', 0, 'INV/7', #20 March 2024#, 0)"_s);
    // Dated 2 April and so outside the period; INV8 must not be attached.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, InvoiceNum, PaymentDate, GroupNum) "
                      u"VALUES (2, 'C1', 0, 'INV8', #2 April 2024#, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount) "
                      u"VALUES (1, 'TEA', 1, 115, 15, 10)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc, Discount) "
                      u"VALUES (1, 'TEA', 1, 50, 0, 0.005)"_s);
    statementLog().empty = {u"D2"_s};
    StatementOptions o = options(u"C1"_s, u"D2"_s);
    // The options cover a single month, which IncludeInvoicesAllowed asks for.
    o.IncludeInvoice = true;
    test::prompts().expectMsgBox(ui::TextMatch::contains("Email messages are being sent"));
    RunStatementEmail(o, {});

    const SenderLog& s = senderLog();
    ASSERT_EQ(s.rows.size(), 2u);
    // The attachment is named after customer code and invoice number, with the slash of INV/7
    // removed.
    EXPECT_EQ(s.rows[0].SingleMsgAttachments, u"C1_INV7.pdf"_s);
    // False for the customer whose invoice is attached and true for D2, who has neither invoice
    // nor statement.
    EXPECT_FALSE(s.rows[0].MainDocRequired);
    EXPECT_TRUE(s.rows[0].ExportSuccess);
    EXPECT_EQ(s.rows[1].SingleMsgAttachments, QString());
    EXPECT_EQ(s.rows[1].FailureMessage, u"No Contracts"_s);
    EXPECT_TRUE(s.rows[1].MainDocRequired);
    EXPECT_TRUE(s.files.contains(u"C1_INV7.pdf"_s));
    // 10.00 at 15 % is 11.50; half a cent at 0 % rounds up to a cent.
    EXPECT_EQ(POSDocumentDiscount(1).toFixed(), u"11.51"_s);
    // Document 2 has no lines, and its discount comes out as zero.
    EXPECT_EQ(POSDocumentDiscount(2).toFixed(), u"0.00"_s);
}

TEST_F(CustomerStatementRunTest, ContractInvoicesWithAMissingDesignerAreNamedAndLeftOut)
{
    // Ghana tax with a currency named prints the custom layout, which this program has not installed.
    ContractDocumentFactory::Clear();
    contract(u"InvoiceNum = 'CI/9'"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, InvoiceNum, PaymentDate, GroupNum) "
                      u"VALUES (3, 'C1', 14, 'CI/9', #10 March 2024#, 500)"_s);
    Parameters()->setUseGhanaVAT(true);
    Parameters()->setOwnCurrency(u"GHS"_s);
    clsCustomer c1;
    c1.LoadFromId(u"C1"_s);
    // Called directly instead of through a run, because the missing designers are part of its
    // return value. The invoice is left out without an exception, and Missing gives the name of
    // the layout it needed.
    const InvoiceAttachments out = ExportInvoicePdfs(c1, QDir::tempPath() + u"/"_s, options(u"C1"_s, u"C1"_s));
    EXPECT_EQ(out.Files, QString());
    EXPECT_EQ(out.Missing, QStringList{u"crConsolidatedInvoiceCustom"_s});
}

TEST_F(CustomerStatementRunTest, FileNamesDropSlashesAndNul)
{
    // The time is written as two digits each for hours, minutes and seconds, so 9:05:00 becomes
    // 090500.
    EXPECT_EQ(StatementPdfName(u"AB/12"_s, QTime(14, 30, 7)), u"AB12_143007.pdf"_s);
    // The slash goes and the dots stay, so such a code names a file inside the run folder and not
    // one above it.
    EXPECT_EQ(StatementPdfName(u"../x"_s, QTime(9, 5, 0)), u"..x_090500.pdf"_s);
    EXPECT_EQ(ExportFileName(u"A"_s + QChar(u'\0') + u"/B.pdf"_s), u"AB.pdf"_s);
}

} // namespace
} // namespace qb
