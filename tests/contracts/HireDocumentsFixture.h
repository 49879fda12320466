/*
 * Prepares the company database for tests that build and print hire documents. SetUp fills the
 * parameter, customer, site, person and item tables; a test then adds the contract with
 * contract(), its lines with line() and its costs with groupCost(), and gets the contract object
 * from load(). The built record sets are read through column() and first(), a finished report
 * through pdfText() or keepPages(). The rows refer to each other by fixed keys such as C1, C1/001
 * and 500, so a key changed in one helper has to change in the others.
 */
#pragma once
// A small hire contract for the document tests: contract 500 of customer C1 at site C1/001, the
// items of each type the documents price differently, and helpers that read the built sets and
// the exported PDF's text.

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace qb::test {

class HireDocumentsFixture : public BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Fixes the current time inside the contract's dates, 1 to 31 March 2024, so whatever a
        // document derives from this clock is the same on each run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        // The invoice note is stored with two spaces on both sides, which shows whether a document
        // trims it.
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street', "
                                         "Address2 = 'Stellenbosch', Tel = '021 555 0100', TaxNumber = '4010203040', "
                                         "InvoiceAdjective = 'PF', CustomInvoiceNote = '  Pay into account 123  '"));
        Parameters()->Refresh();
        // Set on the object after the refresh and not through the UPDATE, so this text is not in
        // the Parameter row.
        Parameters()->setContractMess(QStringLiteral("The hirer keeps the goods safe."));
        // Replaces the instance an earlier test may have left, so nothing held in that one carries
        // over.
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(QStringLiteral(
            "INSERT INTO CustomerMaster (Number, Description, Address1, Address2, ExemptRef, Telephone, CellPhone, "
            "BillingInterval) VALUES ('C1', 'Kaya Builders', '4 Loop Road', 'Paarl', 'EX77', '021 800', '082 900', 25)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, DelAddress1, "
                                         "DelAddress2) VALUES ('C1/001', 'C1', 'Main Site', '9 Quarry Lane', 'Franschhoek')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Persons (ID, CustCode, IsDefaultPerson, IdNumber) VALUES "
                                         "('C1/001', 'C1', True, '8001015009087')"));
        item(QStringLiteral("TRL1"), QStringLiteral("Serial"), QStringLiteral("Box Trailer"));
        item(QStringLiteral("BLK"), QStringLiteral("Non-Serial"), QStringLiteral("Scaffold frames"));
        item(QStringLiteral("PLT"), QStringLiteral("Plant"), QStringLiteral("Excavator"));
        item(QStringLiteral("CNT"), QStringLiteral("Container"), QStringLiteral("Site office"));
        // This type differs from BLK's in letter case alone, so code that compares types
        // case-sensitively would treat the two items differently.
        item(QStringLiteral("NS2"), QStringLiteral("non-serial"), QStringLiteral("Props"));
        item(QStringLiteral("ZGR1"), QStringLiteral("Serial"), QStringLiteral("Deposit"));
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET Notes = 'Check the tyres', Registration = 'CA 123' WHERE Code = 'TRL1'"));
        setLogo(QString());
    }
    void TearDown() override
    {
        // The logo path is kept in the default INI file, not in a database row, so it has to be
        // blanked here or a later test could pick it up.
        setLogo(QString());
        clock::unpin();
    }

    // Gives the item tax code 1, the same code that line() and groupCost() write.
    static void item(const QString& code, const QString& type, const QString& description)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Type, Description, TaxCode) VALUES (") +
                          SqlString(code) + QStringLiteral(", ") + SqlString(type) + QStringLiteral(", ") +
                          SqlString(description) + QStringLiteral(", 1)"));
    }
    // Inserts the contract with fixed values first and then applies the extra assignments, so they
    // can override any of those values. The extra text is pasted into the UPDATE as it is: it
    // needs its own quotes around strings and no leading comma.
    static void contract(const QString& extra = QString(), std::int32_t number = 500)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, "
                                         "ClientCode, BranchID, SiteNumber, SiteDescription, OrderNum) VALUES (") +
                          SqlNumber(number) +
                          QStringLiteral(", 'Kaya', 'A', #1 March 2024#, #31 March 2024#, 'C1', 0, 'C1/001', "
                                         "'Main Site', 'PO77')"));
        if (!extra.isEmpty())
            ExecuteCompanySql(QStringLiteral("UPDATE Groups SET ") + extra + QStringLiteral(" WHERE [Number] = ") +
                              SqlNumber(number));
    }
    // A line of contract 500 with the column assignments given.
    static void line(std::int32_t booking, const QString& item, const QString& assignments = QString(),
                     const QString& arrival = QStringLiteral("1 March 2024"), std::int32_t group = 500)
    {
        // The contract itself is not created here; a test that needs its row calls contract() as
        // well.
        insertBooking(booking, item, QStringLiteral("A"), arrival, QStringLiteral("31 March 2024"), group);
        // The caller's assignments follow the fixed ones after a comma that is added here, and the
        // WHERE keeps other bookings unchanged.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET TaxCode = 1, QtyTotal = 1, ClientDescription = 'Kaya Builders'") +
                          (assignments.isEmpty() ? QString() : QStringLiteral(", ") + assignments) +
                          QStringLiteral(" WHERE BookingNumber = ") + SqlNumber(booking));
    }
    // Adds a rate and a cost of contract 500 that uses it. The amount includes 15 % tax and the
    // exclusive charge is worked back from it: 115 is stored with 115 / 1.15 = 100. Each call
    // inserts the rate again, so give each cost its own code.
    static void groupCost(const QString& rate, double qty, double amount, const QString& description = QString())
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES (") +
                          SqlString(rate) + QStringLiteral(", ") +
                          SqlString(description.isEmpty() ? QStringLiteral("Delivery") : description) +
                          QStringLiteral(", True, 1, 1)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, "
                                         "ExclCharge, TaxCode) VALUES (500, 0, ") +
                          SqlString(rate) + QStringLiteral(", ") + SqlNumber(qty) + QStringLiteral(", ") +
                          SqlNumber(amount) + QStringLiteral(", ") + SqlNumber(amount / 1.15) + QStringLiteral(", 1)"));
    }
    static std::unique_ptr<clsGroupReservation> load(std::int32_t number = 500)
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(number);
        return g;
    }
    static void setLogo(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(QStringLiteral("ItemGrid"), QStringLiteral("InvoicePicturePath"), path);
    }

    // Every row's value of the field, as text ("<null>" for Null).
    static QStringList column(const db::RecordsetPtr& rs, const QString& field)
    {
        QStringList values;
        // A missing set and a set without rows both give an empty list, so the caller cannot tell
        // them apart.
        if (!rs || rs->recordCount() <= 0)
            return values;
        // The loop leaves the set past its last row; read a field afterwards only after moving, as
        // first() does.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const Variant v = rs->value(field);
            values << (v.isNull() || v.isEmpty() ? QStringLiteral("<null>") : v.toString());
        }
        return values;
    }
    // Needs a set with at least one row: unlike column(), it moves and reads without checking.
    static Variant first(const db::RecordsetPtr& rs, const QString& field)
    {
        rs->moveFirst();
        return rs->value(field);
    }

    // The pages as pictures under screenshots/documents, for a reviewer to look at.
    static void keepPages(report::Report& report, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/documents");
        QDir().mkpath(folder);
        const report::Document document = report.layoutPages();
        for (int i = 0; i < document.pageCount(); ++i) {
            const report::Page& page = document.pages[static_cast<std::size_t>(i)];
            constexpr int dpi = 120;
            // Page sizes are in twips, 1440 to the inch. Multiplying before dividing matters in
            // whole numbers: 12240 * 120 / 1440 gives 1020 pixels, while 120 / 1440 on its own
            // would be 0.
            QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
            // A new QImage holds undefined pixels, so the page needs a background before anything
            // is painted.
            picture.fill(Qt::white);
            QPainter painter(&picture);
            report::scaleToTwips(painter, dpi, dpi);
            report::paintPage(painter, page);
            // Painting has to be finished before the picture is saved.
            painter.end();
            picture.save(folder + QStringLiteral("/%1-page%2.png").arg(name).arg(i + 1));
        }
    }

    // The report exported to PDF and read back by pdftotext; null when the tool is missing.
    static QString pdfText(report::CrystalReport& report, const QString& keepAs = QString())
    {
        // The folder is deleted when the function returns, so the text must be read before that. A
        // file named by keepAs lies elsewhere and stays.
        QTemporaryDir dir;
        const QString path = keepAs.isEmpty() ? dir.filePath(QStringLiteral("document.pdf")) : keepAs;
        report.ExportOptions().FormatType = report::crEFTPortableDocFormat;
        report.ExportOptions().DestinationType = report::crEDTDiskFile;
        report.ExportOptions().DiskFileName = path;
        report.Export();
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The export has already run at this point, so a file asked for with keepAs is written
        // even without the tool. Callers should test for null before comparing text.
        if (tool.isEmpty())
            return QString();
        QProcess p;
        // The layout option keeps columns side by side as on the page, and the final dash sends
        // the text to standard output instead of a file.
        p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

} // namespace qb::test
