// Printing and showing: the choice between a printer and the screen, role printers from the
// settings file, session printer names, the document opener and the invoice picture. There are no
// printers on the test machines: a printer by name is a QPrinter writing a PDF file.

#include "core/modGeneral/Printing.h"

#include "core/clsINIFiler.h"
#include "core/clsPOSPrinters.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

report::Layout slipLayout()
{
    return report::Layout::fromJson(R"({"name": "Slip", "sections": [
        {"kind": "detail", "name": "Detail", "height": 300, "objects": [
          {"kind": "label", "name": "lblLine", "left": 0, "top": 0, "width": 4000, "height": 300, "text": "Slip line"}]}]})");
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        report::PrinterSystem system;
        system.printerNames = [this] { return installed; };
        system.defaultPrinterName = [] { return u"General"_s; };
        system.openPrinter = [this](const QString& name) -> std::unique_ptr<QPrinter> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(test::scratchFolder()).filePath(u"job.pdf"_s));
            jobs << name;
            return printer;
        };
        report::setPrinterSystem(system);
        report::setPreviewer([this](const report::PreviewRequest& r) {
            shown << r.caption;
            groupTreeShown = groupTreeShown || r.displayGroupTree;
        });
    }

    void setIni(const QString& section, const QString& key, const QString& value)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(section, key, value);
    }

    QStringList installed{u"General"_s, u"POS"_s, u"PDF"_s, u"Receipts"_s, u"Kitchen"_s};
    QStringList jobs;
    QStringList shown;
    bool groupTreeShown = false;
};

TEST_F(PrintingTest, DataReportsGoToThePointOfSaleOrPdfPrinterOrTheScreen)
{
    struct Case {
        QString demo, name;
        bool failMessage;
        QString printedOn;   // empty: shown instead
    };
    const Case cases[] = {
        {u"Screen Print"_s, u"POS"_s, false, QString()},
        {QString(), QString(), false, QString()},
        {QString(), u"Screen Print"_s, false, QString()},
        {QString(), u"General"_s, true, QString()},
        {QString(), u"Office"_s, true, QString()},
        {QString(), u"POS"_s, false, u"POS"_s},
        {QString(), u"PDF"_s, false, u"PDF"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        WorkstationPrinters()[3] = c.demo;
        jobs.clear();
        shown.clear();
        if (c.failMessage)
            test::prompts().expectMsgBox("Print failed.").withTitle("Quellbay");
        report::DataReport slip(slipLayout());
        slip.Caption = u"Receipt"_s;
        PrintReportOnPrinter(slip, c.name);
        EXPECT_EQ(jobs, c.printedOn.isEmpty() ? QStringList() : QStringList{c.printedOn});
        EXPECT_EQ(shown, c.printedOn.isEmpty() ? QStringList{u"Receipt"_s} : QStringList());
        EXPECT_TRUE(slip.isUnloaded());
        test::prompts().verifyDone();
    }
}

TEST_F(PrintingTest, DesignerLayoutsGoToTheGeneralOrPdfPrinterOrTheViewerWithItsCaption)
{
    struct Case {
        QString demo, name;
        bool failMessage;
        QString caption;   // empty: printed on the name
    };
    const Case cases[] = {
        {u"Screen Print"_s, u"General"_s, false, u"Screen Print"_s},
        {QString(), QString(), false, u"No Printer"_s},
        {QString(), u"Screen Print"_s, false, u"Consolidated Invoice"_s},
        {QString(), u"POS"_s, true, u"Print failed"_s},
        {QString(), u"General"_s, false, QString()},
        {QString(), u"PDF"_s, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        WorkstationPrinters()[3] = c.demo;
        jobs.clear();
        shown.clear();
        if (c.failMessage)
            test::prompts().expectMsgBox("Print failed.");
        report::CrystalReport invoice(slipLayout());
        std::int16_t copies = 2;
        PrintOutOnPrinter(invoice, c.name, copies);
        EXPECT_EQ(jobs, c.caption.isEmpty() ? QStringList{c.name} : QStringList());
        EXPECT_EQ(shown, c.caption.isEmpty() ? QStringList() : QStringList{c.caption});
        EXPECT_TRUE(invoice.isUnloaded());
        test::prompts().verifyDone();
    }
    EXPECT_FALSE(groupTreeShown);
}

TEST_F(PrintingTest, AnAcceptedPrinterThatIsNotInstalledIsReportedAndShown)
{
    installed.removeAll(u"POS"_s);
    test::prompts().expectMsgBox("Print failed.");
    report::DataReport slip(slipLayout());
    slip.Caption = u"Receipt"_s;
    PrintReportOnPrinter(slip, u"POS"_s);
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_EQ(shown, QStringList{u"Receipt"_s});
}

TEST_F(PrintingTest, ARemoteSessionPrintsOnTheSessionsNameForThePrinter)
{
    setWorkstationSystem({.terminalClientName = [] { return u"PC7\x01"_s + QChar(u'\0'); },
                          .remoteSession = [] { return true; }});
    installed << u"POS (redirected 0)"_s;
    report::DataReport slip(slipLayout());
    PrintReportOnPrinter(slip, u"POS"_s);
    EXPECT_EQ(jobs, QStringList{u"POS (redirected 0)"_s});

    EXPECT_EQ(TerminalSessionPrinterName(u"Receipts"_s, u"Windows Server 2003"_s, u"PC7"_s, u"3"_s),
              u"Receipts (from PC7) in session 3"_s);
    EXPECT_EQ(TerminalSessionPrinterName(u"Receipts"_s, u"Windows 7/Server 2008 R2"_s, u"PC7"_s, u"3"_s),
              u"Receipts (redirected 3)"_s);
    EXPECT_EQ(TerminalSessionPrinterName(u"Receipts"_s, u"Windows 2000"_s, u"PC7"_s, u"3"_s),
              u"Receipts/PC7/Session 3"_s);
    EXPECT_EQ(TerminalSessionPrinterName(u"Receipts"_s, u"Windows XP"_s, u"PC7"_s, u"3"_s), u"Unable to identify"_s);
}

TEST_F(PrintingTest, RolePrintersComeFromTheSettingsFileAndDemoPrintShowsInstead)
{
    setIni(u"General"_s, u"KitchenPrinter"_s, u"Kitchen"_s);
    setIni(u"General"_s, u"BarPrinter"_s, u"Gone"_s);
    {
        report::DataReport slip(slipLayout());
        PrintReportOnRolePrinter(slip, 2);
        EXPECT_EQ(jobs, QStringList{u"Kitchen"_s});
        EXPECT_TRUE(slip.isUnloaded());
    }
    // A role with no key, or a printer that is not there: "Print failed." and the slip on screen.
    for (std::int32_t role : {3, 6, -1}) {
        SCOPED_TRACE(role);
        shown.clear();
        test::prompts().expectMsgBox("Print failed.");
        report::DataReport slip(slipLayout());
        slip.Caption = u"Order"_s;
        PrintReportOnRolePrinter(slip, role);
        EXPECT_EQ(shown, QStringList{u"Order"_s});
        EXPECT_TRUE(slip.isUnloaded());
        test::prompts().verifyDone();
    }
    setIni(u"General"_s, u"DemoPrint"_s, u"True"_s);
    jobs.clear();
    shown.clear();
    report::DataReport slip(slipLayout());
    PrintReportOnRolePrinter(slip, 2);
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_EQ(shown.size(), 1);
    EXPECT_FALSE(slip.isUnloaded());
    EXPECT_EQ(RolePrinterKey(0), u"SupervisorPrinter"_s);
    EXPECT_EQ(RolePrinterKey(5), u"ShopPrinter"_s);
}

TEST_F(PrintingTest, TheRolePrintersObjectPrintsOnItsRolesPrinterOrSaysWhyNot)
{
    setIni(u"General"_s, u"KitchenPrinter"_s, u"Kitchen"_s);
    setIni(u"General"_s, u"BarPrinter"_s, u"Gone"_s);
    setIni(u"General"_s, u"DemoPrint"_s, u"true"_s);   // not "True": slips are printed
    clsPOSPrinters printers;
    EXPECT_FALSE(printers.DemoPrint());
    EXPECT_EQ(printers.KitchenPrinter(), u"Kitchen"_s);
    {
        report::DataReport slip(slipLayout());
        printers.PrintDataReport(slip, 2);
        EXPECT_EQ(jobs, QStringList{u"Kitchen"_s});
        EXPECT_TRUE(slip.isUnloaded());
    }
    // A role whose key is missing: "Print failed." and the slip on screen.
    jobs.clear();
    test::prompts().expectMsgBox("Print failed.");
    {
        report::DataReport slip(slipLayout());
        slip.Caption = u"Order"_s;
        printers.PrintDataReport(slip, 0);
        EXPECT_EQ(shown, QStringList{u"Order"_s});
        EXPECT_TRUE(jobs.isEmpty());
        EXPECT_TRUE(slip.isUnloaded());
    }
    test::prompts().verifyDone();

    // Designer layouts: no printer chosen is 30000, one not installed 30001, neither prints.
    struct Case {
        PrinterLocation role;
        std::int32_t error;
        const char* start;
    };
    for (const Case& c : {Case{0, 30000, "Printer has not been selected. "}, Case{3, 30001, "Printer does not exist. "},
                          Case{6, 9, ""}}) {
        SCOPED_TRACE(c.role);
        report::CrystalReport invoice(slipLayout());
        try {
            printers.PrintCrystalReport(invoice, c.role);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_TRUE(e.description().startsWith(QString::fromUtf8(c.start)));
            if (c.error != 9) {
                EXPECT_TRUE(e.description().endsWith(u"\r\n\r\nPlease contact your supervisor."_s));
            }
        }
    }
    jobs.clear();
    report::CrystalReport invoice(slipLayout());
    printers.PrintCrystalReport(invoice, 2);
    EXPECT_EQ(jobs, QStringList{u"Kitchen"_s});
    EXPECT_EQ(report::defaultPrinterName(), u"General"_s);

    // Demo mode: the layout goes to the viewer without its group tree.
    shown.clear();
    jobs.clear();
    printers.setDemoPrint(true);
    printers.PrintCrystalReport(invoice, 2);
    EXPECT_EQ(shown, QStringList{u"Report Viewer"_s});
    EXPECT_FALSE(groupTreeShown);
    EXPECT_TRUE(jobs.isEmpty());
}

TEST_F(PrintingTest, UpdateWritesTheSixRoleKeysAndTheDemoSwitch)
{
    clsPOSPrinters printers;
    printers.setSupervisorPrinter(u"S"_s);
    printers.setWaitronPrinter(u"W"_s);
    printers.setKitchenPrinter(u"K"_s);
    printers.setBarPrinter(u"B"_s);
    printers.setFrontDeskPrinter(u"F"_s);
    printers.setShopPrinter(u"P"_s);
    printers.setDemoPrint(true);
    printers.Update();

    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const QString expected[] = {u"S"_s, u"W"_s, u"K"_s, u"B"_s, u"F"_s, u"P"_s};
    for (std::int32_t role = 0; role < 6; ++role)
        EXPECT_EQ(ini.ReadValue(u"General"_s, RolePrinterKey(role)), expected[role]);
    EXPECT_EQ(ini.ReadValue(u"General"_s, u"DemoPrint"_s), u"True"_s);
    EXPECT_TRUE(clsPOSPrinters().DemoPrint());

    printers.setDemoPrint(false);
    printers.Update();
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"General"_s, u"DemoPrint"_s), u"False"_s);
}

TEST_F(PrintingTest, DocumentsOpenThroughTheInstalledOpenerWhateverTheBrowserOption)
{
    OpenDocument(u"https://example.com/"_s);   // nothing installed: nothing happens
    QStringList opened;
    setDocumentOpener([&](const QString& path) { opened << path; });
    for (bool ie : {false, true}) {
        UseInternetExplorer() = ie;
        OpenDocument(TempReportPath());
        OpenDocument(u"https://example.com/"_s);
    }
    EXPECT_EQ(opened, (QStringList{TempReportPath(), u"https://example.com/"_s, TempReportPath(),
                                   u"https://example.com/"_s}));
    EXPECT_TRUE(TempReportPath().endsWith(u"TempReport.html"_s));
    setDocumentOpener([](const QString&) { throw Error(430, u"Class does not support Automation"_s); });
    EXPECT_NO_THROW(OpenDocument(u"x.html"_s));
}

TEST_F(PrintingTest, TheInvoicePictureIsTheSettingsFilesPathWhenThatFileExists)
{
    EXPECT_EQ(GetInvoicePicturePath(), QString());
    EXPECT_FALSE(LoadInvoicePicture().has_value());

    const QString missing = test::scratchFolder() + u"/missing.png"_s;
    setIni(u"ItemGrid"_s, u"InvoicePicturePath"_s, missing);
    EXPECT_EQ(GetInvoicePicturePath(), QString());
    EXPECT_FALSE(LoadInvoicePicture().has_value());

    const QString logo = test::scratchFolder() + u"/logo.png"_s;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logo));
    setIni(u"ItemGrid"_s, u"InvoicePicturePath"_s, logo);
    EXPECT_EQ(GetInvoicePicturePath(), logo);
    const auto picture = LoadInvoicePicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size(), QSize(30, 20));

    const QString notPicture = test::scratchFolder() + u"/notes.txt"_s;
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    setIni(u"ItemGrid"_s, u"InvoicePicturePath"_s, notPicture);
    EXPECT_EQ(GetInvoicePicturePath(), notPicture);
    try {
        LoadInvoicePicture();
        ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 481);
    }
}

TEST(TextBeforeNullTest, CutsAtTheFirstNul)
{
    const std::pair<QString, QString> cases[] = {
        {u"HP LaserJet"_s + QChar(u'\0') + u"junk"_s + QChar(u'\0'), u"HP LaserJet"_s},
        {u"No nul"_s, u"No nul"_s},
        {QString(QChar(u'\0')) + u"x"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [text, before] : cases)
        EXPECT_EQ(TextBeforeNull(text), before);
}

TEST(WriteTempReportTest, WritesEachLineInUtf8EndedByALineBreakAfterTheByteOrderMark)
{
    // Lines short and long of the 16 characters taken at once, with a character past ASCII at
    // the start, inside a block, in the tail, and a lone surrogate.
    const QString block = u"<td class='amount'>"_s;
    const QStringList lines = {
        QString(),
        u"<tr>"_s,
        block + block + u"x"_s,
        u"\u00e9"_s + block,
        block + u"\u20ac"_s + block,
        block + block.left(9) + u"\u00fc"_s,
        block + QChar(0xd800) + u"y"_s,
        block + block,
    };
    const QString path = WriteTempReport(lines, u"EncodingTest.html"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringEncoder utf8(QStringEncoder::Utf8);
    const QByteArray text = utf8.encode(lines.join(u"\r\n"_s) + u"\r\n"_s);
    EXPECT_EQ(file.readAll(), "\xEF\xBB\xBF" + text);
    file.close();
    QFile::remove(path);
}

} // namespace
} // namespace qb
