#include "documents/clsInvoicePrint.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "documents/DRInvoice.h"
#include "documents/DRRoomPlain.h"
#include "documents/DRVehicleCustom.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QPrinter>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class InvoicePrintTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, Registration) VALUES ('CAR1', 'Polo', 1, "_s
                          u"'CA 123')"_s);
        insertBooking(40, u"CAR1"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s);
        insertBooking(41, u"CAR1"_s, u"L"_s, u"8 April 2024"_s, u"9 April 2024"_s);
        report::setPreviewer([this](const report::PreviewRequest& r) { shown.push_back(r.report); });
        report::PrinterSystem printers;
        printers.printerNames = [] { return QStringList{u"Office"_s}; };
        printers.defaultPrinterName = [] { return u"Office"_s; };
        printers.openPrinter = [this](const QString&) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(test::scratchFolder()).filePath(u"job.pdf"_s));
            ++printed;
            return printer;
        };
        report::setPrinterSystem(printers);
        invoicePrintWindows().reportViewer = [this](const QString& caption, const QString& path, std::int32_t number,
                                                    bool print) {
            opened << u"%1|%2|%3|%4"_s.arg(caption, path).arg(number).arg(print);
        };
        setGrid(u"TaxInvoicePath"_s, u"/forms/tax.kes"_s);
        setGrid(u"RentalAgreementPath"_s, u"/forms/rental.kes"_s);
    }
    void TearDown() override
    {
        report::setPreviewer({});
        report::setPrinterSystem({});
        invoicePrintWindows() = {};
        InvoiceLayout() = 0;
        BusinessType() = business::EquipmentHire;
    }
    static void setGrid(const QString& key, const QString& value)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, key, value);
    }
    static bool holds(report::Report& r, const QString& text)
    {
        for (const auto& section : r.layout().sections)
            for (const auto& o : section.objects)
                if (o.text == text)
                    return true;
        return false;
    }

    std::vector<report::Report*> shown;
    int printed = 0;
    QStringList opened;
};

enum class Road { VehicleLayout, Preprinted, Room, General, Opened, Nothing };

TEST_F(InvoicePrintTest, TheBusinessTypeAndTheLayoutSettingChooseTheRoad)
{
    struct Case {
        std::int32_t type;
        std::int16_t setting;
        Road road;
        const char* invoice;   // the title of the invoice, or what opens
        const char* agreement; // the same for the rental agreement or quote
    };
    const Case cases[] = {
        {8, 0, Road::VehicleLayout, "TAX INVOICE", "RENTAL AGREEMENT"},
        {8, 2, Road::VehicleLayout, "TAX INVOICE", "RENTAL AGREEMENT"},
        {8, 7, Road::VehicleLayout, "TAX INVOICE", "RENTAL AGREEMENT"},
        {8, 8, Road::Preprinted, "TAX INVOICE", "RENTAL AGREEMENT"},
        {8, 9, Road::Opened, "Tax Invoice|/forms/tax.kes|40|0", "Rental Agreement|/forms/rental.kes|40|0"},
        {8, -1, Road::Nothing, "", ""},
        {8, 10, Road::Nothing, "", ""},
        {2, 3, Road::Opened, "Tax Invoice|/forms/tax.kes|40|0", "Tax Invoice|/forms/tax.kes|40|0"},
        {32, 3, Road::Opened, "Tax Invoice|/forms/tax.kes|40|0", "Tax Invoice|/forms/tax.kes|40|0"},
        {2, 0, Road::Room, "TAX INVOICE", "QUOTE"},
        {2, 5, Road::Room, "TAX INVOICE", "QUOTE"},
        {32, 1, Road::Room, "TAX INVOICE", "QUOTE"},
        {1, 0, Road::General, "", ""},
        {4, 3, Road::General, "", ""},
        {64, 0, Road::General, "", ""},
        {2048, 8, Road::General, "", ""},
    };
    for (const Case& c : cases) {
        for (const bool invoice : {true, false}) {
            BusinessType() = c.type;
            InvoiceLayout() = c.setting;
            shown.clear();
            opened.clear();
            clsInvoicePrint print;
            print.setReservationNumber(40);
            invoice ? print.ViewInvoice() : print.ViewRentalAgreement();
            const QString expected = QString::fromLatin1(invoice ? c.invoice : c.agreement);
            const auto where = testing::Message() << c.type << " / " << c.setting << (invoice ? " invoice" : " agreement");
            switch (c.road) {
            case Road::VehicleLayout:
                ASSERT_EQ(shown.size(), 1u) << where;
                EXPECT_EQ(shown[0], SharedVehicleLayout(c.setting)) << where;
                EXPECT_EQ(shown[0]->object(u"lblInvoiceType"_s).text, expected) << where;
                EXPECT_EQ(shown[0]->object(u"lblBookingNo"_s).text, u"40"_s) << where;
                break;
            case Road::Preprinted:
                ASSERT_EQ(shown.size(), 1u) << where;
                EXPECT_EQ(shown[0], &VehicleCustomDesigner()) << where;
                EXPECT_EQ(shown[0]->object(u"lblInvoiceType"_s).text, expected) << where;
                break;
            case Road::Room:
                ASSERT_EQ(shown.size(), 1u) << where;
                EXPECT_EQ(shown[0], &RoomPlainDesigner()) << where;
                EXPECT_TRUE(holds(*shown[0], expected)) << where;
                break;
            case Road::General:
                ASSERT_EQ(shown.size(), 1u) << where;
                EXPECT_EQ(shown[0], &InvoiceDesigner()) << where;
                break;
            case Road::Opened:
                EXPECT_TRUE(shown.empty()) << where;
                EXPECT_EQ(opened, QStringList{expected}) << where;
                break;
            case Road::Nothing:
                EXPECT_TRUE(shown.empty()) << where;
                EXPECT_TRUE(opened.isEmpty()) << where;
                break;
            }
            EXPECT_EQ(printed, 0) << where;
        }
    }
}

TEST_F(InvoicePrintTest, PrintingUnloadsTheLayoutAndASecondBookingOverwritesTheFirst)
{
    BusinessType() = business::VehicleHire;
    InvoiceLayout() = 1;
    clsInvoicePrint print;
    for (const std::int32_t number : {40, 41}) {
        print.setReservationNumber(number);
        print.PrintInvoice();
        report::DataReport* layout = SharedVehicleLayout(1);
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->isUnloaded());
        EXPECT_EQ(layout->object(u"lblBookingNo"_s).text, QString::number(number));
    }
    EXPECT_EQ(printed, 2);
    EXPECT_TRUE(shown.empty());

    BusinessType() = business::PlantHire;
    print.PrintRentalAgreement();
    EXPECT_EQ(printed, 3);
    EXPECT_TRUE(shown.empty());
}

TEST_F(InvoicePrintTest, TheViewerTakesTheBookingNumberWholeAndAnEmptyPathAsItIs)
{
    BusinessType() = business::EquipmentHire;
    InvoiceLayout() = 3;
    setGrid(u"TaxInvoicePath"_s, QString());
    clsInvoicePrint print;
    print.PrintInvoice();   // never set: booking 0
    print.setReservationNumber(40000);
    print.PrintRentalAgreement();
    EXPECT_EQ(opened, (QStringList{u"Tax Invoice||0|1"_s, u"Tax Invoice||40000|1"_s}));
}

} // namespace
} // namespace qb
