/*
 * Sets up the shared state that slip printing reads and catches what gets printed. SetUp opens a
 * fresh database, signs in a waiter and turns demonstration printing on, so that each previewed
 * report lands in pages as one string. A test that wants printer jobs calls recordingPrinters
 * afterwards, which turns demonstration printing off and collects printer names in jobs. The tax
 * helpers build charges and lines under the tax code whose rate SetUp fills in, and inOrder checks
 * a captured page.
 */
#pragma once
// A company database, a signed-in waiter with an open shift, and slips captured as page texts
// (the workstation's demonstration print) or as jobs on a recording printer per role.

#include "BillFixture.h"

#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionShift.h"

#include <QDir>
#include <QPrinter>
#include <gtest/gtest.h>

namespace qb::test {

class SlipsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUserName(QStringLiteral("anna"));
        auto shift = std::make_shared<clsTransactionShift>();
        shift->setShiftNumber(QStringLiteral("SFT00007"));
        CurrentUser()->setActiveShift(shift);
        TaxTypes()[1].TaxPercentage = QStringLiteral("15");
        Parameters() = std::make_shared<clsParameters>();
        report::setPreviewer([this](const report::PreviewRequest& r) {
            // One entry per previewed report: the texts A, B and C become A|B|C, the form inOrder
            // takes apart.
            pages << r.report->layoutPages().texts().join(u'|');
        });
        ini(QStringLiteral("DemoPrint"), QStringLiteral("True"));
    }
    void TearDown() override
    {
        // The callbacks hold this fixture's address. Left in place, a later preview or print job
        // would write into a destroyed object.
        report::setPreviewer({});
        report::setPrinterSystem({});
        TaxTypes()[1].TaxPercentage.clear();
        CurrentUser().reset();
        Parameters().reset();
        CompanyConnection().reset();
    }
    // TearDown leaves the INI file alone, so SetUp writes DemoPrint anew for each test;
    // recordingPrinters may have left it False.
    static void ini(const QString& key, const QString& value)
    {
        clsINIFiler f;
        f.OpenDefaultINIFile();
        f.WriteValue(QStringLiteral("General"), key, value);
    }
    // Printing for real on printers named after their roles; each job's printer is recorded.
    void recordingPrinters()
    {
        ini(QStringLiteral("DemoPrint"), QStringLiteral("False"));
        // Setting and printer share the role's name, as in KitchenPrinter = Kitchen, so an entry
        // in jobs names the role directly.
        for (const char* role : {"Waitron", "Kitchen", "Bar"})
            ini(QString::fromLatin1(role) + QStringLiteral("Printer"), QString::fromLatin1(role));
        report::PrinterSystem system;
        system.printerNames = [] { return QStringList{QStringLiteral("Waitron"), QStringLiteral("Kitchen"), QStringLiteral("Bar")}; };
        system.defaultPrinterName = [] { return QStringLiteral("Waitron"); };
        system.openPrinter = [this](const QString& name) {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            // Output goes to a PDF in the scratch folder, so no real printer is needed. Each job
            // uses the same file name, so tests can rely on jobs but not on one file per job.
            printer->setOutputFileName(QDir(scratchFolder()).filePath(QStringLiteral("job.pdf")));
            jobs << name;
            return printer;
        };
        report::setPrinterSystem(system);
    }
    // A taxed charge (15 %).
    static std::shared_ptr<clsRate> taxed(const QString& code, const QString& description, bool bar = false)
    {
        auto rate = menuCharge(code, description, bar);
        rate->setAllowTax(true);
        rate->setTaxCode(1);
        return rate;
    }
    static TransactionLinePtr taxedLine(const std::shared_ptr<clsRate>& charge, int cents, bool sent = false)
    {
        auto line = billLine(charge, cents, sent);
        line->setTaxCode(1);
        return line;
    }

    QStringList pages;
    QStringList jobs;
};

// True when the texts appear in that order on the page.
inline bool inOrder(const QString& page, const QStringList& texts)
{
    // The bars at both ends let the first and last texts match like the others. A match is a whole
    // text: on the page Total|5.00 a search for 5.0 finds nothing.
    const QString all = u'|' + page + u'|';
    qsizetype at = 0;
    for (const QString& t : texts) {
        at = all.indexOf(u'|' + t + u'|', at);
        if (at < 0)
            return false;
        // Stops on the bar that closes the match, because it also opens the next text. In |A|B|
        // the text A matches at 0, the search goes on at 2, and B matches there. A text listed
        // twice must therefore appear twice.
        at += t.size() + 1;
    }
    return true;
}

} // namespace qb::test
