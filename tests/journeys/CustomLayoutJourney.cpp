// A company's own tax-invoice layout and its letter template, reached from a booking on the chart:
// the invoice drawn in the report viewer and scrolled, then a letter filled from the booking and
// opened. The document setup window is not built yet: the settings and the template list are
// written by the journey.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/ChartSettings.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "documents/LayoutDocument.h"
#include "documents/WordTemplate.h"
#include "documents/windows/frmReportViewer.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/ZipEntry.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

std::unique_ptr<QPrinter> a4Printer()
{
    // A PDF printer needs no installed device, so page measurements and drawing work on a machine
    // without printers.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// Positions and sizes are in twips, 20 to the point. The height is not passed but follows from the
// font size: 10 points give 300 and 16 points give 480, half as much again as the letters
// themselves.
LayoutElement element(std::int16_t kind, std::int16_t field, std::int16_t left, std::int16_t top, std::int16_t width,
                      const QString& caption = QString(), double size = 10, bool bold = false)
{
    LayoutElement e;
    e.ToolBoxItem = kind;
    e.DataField = field;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = static_cast<std::int16_t>(size * 30);
    e.Caption = caption;
    e.Font.Size = size;
    e.Font.Bold = bold;
    return e;
}

// The company's tax invoice: its name and the customer at the top, the booking's dates and item,
// the cost lines in the band and the totals at the bottom.
void writeInvoiceLayout(const QString& path)
{
    // The printable area comes in points, and times 20 it becomes twips. A whole A4 page is about
    // 595 by 842 points, or 11900 by 16840 twips, so both values fit in 16 bits. Measuring the
    // same printer that openPrinter hands out later keeps the design size and the drawn page
    // equal.
    const QRectF printable = a4Printer()->pageLayout().paintRectPoints();
    LayoutDocument d;
    // This must stay the name the journey's printer system lists, since the viewer title and the
    // final printer check both expect it.
    d.setPrinterName(QStringLiteral("Office Laser"));
    d.setDesignSize(static_cast<std::int16_t>(std::lround(printable.width() * 20)),
                    static_cast<std::int16_t>(std::lround(printable.height() * 20)));
    // The empty caption is passed only to reach the size and bold arguments behind it. At 16
    // points the element is 480 high and ends at 880, just clear of the next row at 900.
    d.addElement(element(LayoutDataField, 76, 400, 400, 6000, {}, 16, true));
    d.addElement(element(LayoutLabel, 0, 7000, 400, 3500, QStringLiteral("TAX INVOICE"), 16, true));
    d.addElement(element(LayoutDataField, 80, 400, 900, 5000));
    d.addElement(element(LayoutDataField, 85, 400, 1200, 5000));
    // A label ends 100 twips before its value: 400 + 1500 = 1900, and the value starts at 2000.
    // Rows are 300 apart, the height of a 10-point element, so they touch without overlapping.
    d.addElement(element(LayoutLabel, 0, 400, 2000, 1500, QStringLiteral("Customer:")));
    d.addElement(element(LayoutDataField, 55, 2000, 2000, 5000));
    d.addElement(element(LayoutDataField, 56, 2000, 2300, 5000));
    d.addElement(element(LayoutLabel, 0, 7000, 2000, 1500, QStringLiteral("Booking:")));
    d.addElement(element(LayoutDataField, 7, 8600, 2000, 1500));
    d.addElement(element(LayoutLabel, 0, 400, 3000, 1500, QStringLiteral("Item:")));
    d.addElement(element(LayoutDataField, 86, 2000, 3000, 1500));
    d.addElement(element(LayoutDataField, 87, 3600, 3000, 5000));
    d.addElement(element(LayoutLabel, 0, 400, 3300, 1500, QStringLiteral("From:")));
    d.addElement(element(LayoutDataField, 10, 2000, 3300, 2500));
    d.addElement(element(LayoutLabel, 0, 4600, 3300, 1000, QStringLiteral("To:")));
    d.addElement(element(LayoutDataField, 11, 5600, 3300, 2500));
    // The size of 60 serves only to make the box 60 * 30 = 1800 high. It spans 300 to 10800 across
    // and 3900 to 5700 down, which leaves 100 twips around the band on all four sides.
    d.addElement(element(LayoutBox, 0, 300, 3900, 10500, {}, 60));
    d.addElement(element(LayoutLabel, 0, 7000, 6000, 2000, QStringLiteral("Total excl.")));
    // The helper has no alignment argument, so amounts are built first, given their Align and then
    // added.
    LayoutElement excl = element(LayoutDataField, 99, 9000, 6000, 1500);
    excl.Align = 1;
    d.addElement(excl);
    d.addElement(element(LayoutLabel, 0, 7000, 6300, 2000, QStringLiteral("Tax")));
    LayoutElement tax = element(LayoutDataField, 98, 9000, 6300, 1500);
    tax.Align = 1;
    d.addElement(tax);
    d.addElement(element(LayoutLabel, 0, 7000, 6600, 2000, QStringLiteral("Total"), 10, true));
    LayoutElement total = element(LayoutDataField, 100, 9000, 6600, 1500, {}, 10, true);
    total.Align = 1;
    d.addElement(total);
    // Left, top, width and height: the band covers 4000 to 5600 down, inside the box and above the
    // totals that start at 6000.
    d.setBand({400, 4000, 10300, 1600});
    // Band elements are placed from the band's own corner, not the page's.
    d.addBandElement(element(LayoutDataField, 94, 0, 0, 6000));
    d.addBandElement(element(LayoutDataField, 95, 6200, 0, 800));
    // 8600 inside a band that starts at 400 is 9000 on the page, so the line amounts stand in the
    // same column as the totals below. Move one and the other has to follow.
    LayoutElement amount = element(LayoutDataField, 97, 8600, 0, 1500);
    amount.Align = 1;
    d.addBandElement(amount);
    d.save(path);
}

TEST(Journeys, CustomLayouts)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("custom-layouts"));
    auto& prompts = test::prompts();
    // The folder is deleted with its contents when the test ends, so the layout, the letter and
    // the printed file last for the whole run.
    QTemporaryDir dir;
    const QString layout = dir.filePath(QStringLiteral("Tax Invoice.json"));
    const QString letter = dir.filePath(QStringLiteral("Lease letter.docx"));
    writeInvoiceLayout(layout);
    // These are the placeholders the program fills from the booking. The last step looks for the
    // values of the customer, the number and the amount.
    test::writeWordTemplate(letter, {QStringLiteral("CustomerDescription"), QStringLiteral("ReservationNumber"),
                                     QStringLiteral("ItemDescription"), QStringLiteral("ReservationRentalAmount")},
                            QStringLiteral("vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    // The list the chart's letters menu is filled from when the chart opens.
    test::listWordTemplates({{QStringLiteral("Lease letter"), letter}});
    QStringList printed;
    report::PrinterSystem printers;
    printers.printerNames = [] { return QStringList{QStringLiteral("Office Laser")}; };
    printers.defaultPrinterName = [] { return QStringLiteral("Office Laser"); };
    // Each opening is recorded by name and gets a fresh PDF printer. They all write to the same
    // file name, so a second opening would replace the first output.
    printers.openPrinter = [&](const QString& name) {
        auto printer = a4Printer();
        printer->setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printed << name;
        return printer;
    };
    // Must be in place before the program starts, because the steps run inside program.start.
    report::setPrinterSystem(printers);
    QStringList opened;

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        // Thirty days from today, in line with the DurationCharged of 30 on the booking below.
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(30));
        // The ampersand in the name is useful: the letter is XML, so the last step can check that
        // it was written as an entity.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1) VALUES "
                                         "('KAYA01', 'Kaya & Sons Builders', '4 Loop Road')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, "
                                         "DisplayOnInvoice) VALUES ('WATER', 'Water and lights', True, 1, 1, True)"));
        // The booking carries the customer's code and the item TRL1, which is not inserted here
        // and so must exist already. Number 1 is what the cost line below refers to.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                                         "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                                         "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, "
                                         "GroupNumber, TaxCode) VALUES (1, 'TRL1', 4600, 'A', 'KAYA01', "
                                         "'Kaya & Sons Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #08:00:00#, ") + SqlDate(from) + QStringLiteral(", False, 30, ") +
                          SqlDate(from) + QStringLiteral(", 0, 1)"));
        // The amounts agree with each other: 300 without tax at 15 percent is 45, which makes 345
        // with tax. RateCode ties the line to the WATER rate above.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, "
                                         "InclCharge, ExclCharge, TaxPerc) VALUES (1, 0, 'WATER', 1, 345, 300, 15)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street', "
                                         "Address5 = 'Stellenbosch'"));
        // The workstation's invoice is the company's own layout.
        InvoiceLayout() = 3;
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        // The setting above and this path belong together; the path names the file that
        // writeInvoiceLayout saved before the start.
        ini.WriteValue(QStringLiteral("ItemGrid"), QStringLiteral("TaxInvoicePath"), layout);
        // The records went straight into the database, so the chart has to read them again before
        // the next step can use the booking.
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the letting"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("booking on the chart"));
        // An equipment-hire company's bar menu leaves the invoice to its key: the bar is chosen
        // (its menu opened and closed again) and Ctrl+I pressed.
        chooseOnFirstBar(j, w, {});
        // Without an open popup this is null, so Escape is sent only when there is a menu to
        // close.
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // The step may be handed the chart itself or a window that contains it, and the key has to
        // go to the chart.
        auto* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        // A failed ASSERT leaves only this step's function, not the test body; it keeps the key
        // press below off a null pointer.
        ASSERT_NE(chart, nullptr);
        QTest::keyClick(chart, Qt::Key_I, Qt::ControlModifier);
    });
    j.when(QStringLiteral("frmReportViewer"), QStringLiteral("invoice in the viewer"), [&](QWidget& w) {
        auto& viewer = static_cast<frmReportViewer&>(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tax Invoice - [ Office Laser ]"));
        EXPECT_FALSE(viewer.Page->isHidden());
        j.screenshot(w, QStringLiteral("invoice shown"));
        // Down the page, as a click on the scroll bar below its handle does.
        QScrollBar& bar = *viewer.vScroll1;
        // The point lies in the groove just above the lower arrow, taking the arrow to be as high
        // as the bar is wide. A bar 16 wide and 600 high is clicked at (8, 580).
        const QPoint below(bar.width() / 2, bar.height() - bar.width() - 4);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, below);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, below);
        EXPECT_GT(bar.value(), 0);
        // The page moves up as the bar goes down, from a top margin of 100 twips: at bar value 500
        // its top is at -400.
        EXPECT_EQ(viewer.pageTwips().y(), 100 - bar.value());
        j.screenshot(w, QStringLiteral("invoice scrolled"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the letter"), [&](QWidget& w) {
        // Replaces opening the letter in another application with noting its path, which is also
        // the signal the next step waits for.
        setDocumentOpener([&](const QString& path) { opened << path; });
        // The answer has to be scripted before the menu entry is chosen, because that choice
        // brings up the question.
        prompts.expectMsgBox(ui::TextMatch::exact(QStringLiteral("Do you want to view or edit the document before printing ?")))
            .withTitle(QStringLiteral("Manual Printing"))
            .answer(ui::vbYes);
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("MS Word Documents"),
                                QStringLiteral("Lease letter")});
    });
    // Readiness here is the opener having been called, not a certain window appearing.
    j.whenReady(QString(), QStringLiteral("letter opened"), [&](QWidget&) { return !opened.isEmpty(); }, [&](QWidget&) {
        // The opener holds a reference to a local list, so it is taken out before the test
        // returns.
        setDocumentOpener(nullptr);
        ASSERT_EQ(opened.size(), 1);
        // A .docx file is a zip archive, and its main text is in this entry.
        const QString body = test::zipEntryText(opened[0], "word/document.xml");
        // The brackets around 1 require the booking number to be the whole text of an element, so
        // a 1 inside a longer number does not count.
        for (const char* text : {"Kaya &amp; Sons Builders", ">1<", "4600.00"})
            EXPECT_TRUE(body.contains(QString::fromLatin1(text))) << text << "\n" << body.toStdString();
        // Exactly one opening over the whole run: the invoice and the letter together must not
        // open a printer twice.
        EXPECT_TRUE(printed == QStringList{QStringLiteral("Office Laser")});
    });
    program.start(j);
    // The printer functions refer to locals of this test, so they must not stay installed after
    // it.
    report::setPrinterSystem({});
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
