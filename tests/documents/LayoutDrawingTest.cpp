#include "documents/LayoutDrawing.h"

#include "FakeLayoutTarget.h"
#include "contracts/HireDocumentsFixture.h"
#include "support/TestEnvironment.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::DrawnText;
using test::FakeLayoutTarget;

constexpr std::int16_t BandTop = 9000;

// Booking 41 of the trailer: one cost line hidden from invoices between shown ones, a remark line
// among them, a deposit and a delivery address.
class LayoutDrawingTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        insertBooking(41, u"TRL1"_s, u"O"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100, TaxCode = 1, DAmount = 50, KMOut = 1000, KMIn = 1250, "
                          u"KMFree = 100, DeliveryAddress1 = '9 Quarry Lane', DeliveryAddress4 = 'Franschhoek' "
                          u"WHERE BookingNumber = 41"_s);
        ExecuteCompanySql(u"UPDATE Item SET AllowTax = True WHERE Code = 'TRL1'"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('C1', 'VAT-88')"_s);
        // A code holding "%" finds only itself, never the shown charge it would match as a pattern.
        rate(u"FX"_s, u"Fuel shown"_s, true);
        rate(u"DEL"_s, u"Delivery"_s, true);
        rate(u"F%"_s, u"Fuel"_s, false);
        costLine(0, u"DEL"_s, 1, 46);
        costLine(0, u"F%"_s, 1, 23);
        costLine(1, u"DEL"_s, 0, 0, u"Gate code 4411"_s);
        costLine(0, u"DEL"_s, 2, 30);
    }

    static void rate(const QString& code, const QString& description, bool shown)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, DisplayOnInvoice) VALUES ("_s +
                          SqlString(code) + u", "_s + SqlString(description) + u", True, 1, 1, "_s +
                          SqlBoolean(shown) + u")"_s);
    }
    static void costLine(int type, const QString& code, double qty, double amount, const QString& remarks = QString())
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                          u"ExclCharge, TaxPerc, Remarks) VALUES (41, "_s +
                          SqlNumber(type) + u", "_s + SqlString(code) + u", "_s + SqlNumber(qty) + u", "_s +
                          SqlNumber(amount) + u", "_s + SqlNumber(amount / 1.15) + u", 15, "_s + SqlString(remarks) +
                          u")"_s);
    }

    static LayoutElement element(std::int16_t kind, std::int16_t field, std::int16_t left, std::int16_t top,
                                 std::int16_t height = 240, const QString& caption = QString())
    {
        LayoutElement e;
        e.ToolBoxItem = kind;
        e.DataField = field;
        e.Left = left;
        e.Top = top;
        e.Width = 3000;
        e.Height = height;
        e.Caption = caption;
        return e;
    }

    // Main fields one below the other at left 100, 250 twips apart; the band's description,
    // quantity and amount (or quantity first) and a label.
    static LayoutDocument layout(const QList<std::int16_t>& fields, bool quantityFirst = false)
    {
        LayoutDocument d;
        d.setDesignSize(11000, 16000);
        d.setBand({500, BandTop, 6000, 3000});
        for (qsizetype i = 0; i < fields.size(); ++i)
            d.addElement(element(LayoutDataField, fields[i], 100, static_cast<std::int16_t>(100 + 250 * i)));
        LayoutElement description = element(LayoutDataField, 94, 0, 0);
        LayoutElement quantity = element(LayoutDataField, 95, 3000, 0, 300);
        quantity.Width = 500;
        if (quantityFirst) {
            d.addBandElement(quantity);
            d.addBandElement(description);
        } else {
            d.addBandElement(description);
            d.addBandElement(quantity);
        }
        LayoutElement amount = element(LayoutDataField, 97, 4000, 0);
        amount.Width = 1000;
        d.addBandElement(amount);
        LayoutElement label = element(LayoutLabel, 0, 5500, 0, 240, u"ea"_s);
        label.Width = 500;
        d.addBandElement(label);
        return d;
    }

    struct Drawn {
        QMap<std::int16_t, QString> byField;
        QList<DrawnText> band;
    };
    static Drawn draw(const LayoutDocument& d, const QList<std::int16_t>& fields, std::int32_t booking = 41)
    {
        FakeLayoutTarget printer(100, 240, 16000);
        FakeLayoutTarget surface(100, 240, 16000);
        DrawDocument(d, BuildFieldTable(), booking, {printer, surface}, false, {});
        EXPECT_TRUE(printer.drawn.isEmpty());
        Drawn out;
        for (const DrawnText& t : surface.drawn) {
            if (t.y >= BandTop)
                out.band.append(t);
            else
                out.byField.insert(fields[static_cast<qsizetype>((t.y - 100) / 250)], t.text);
        }
        return out;
    }
};

TEST_F(LayoutDrawingTest, TotalsCountTheHiddenLineInTheMainLineAndTheShownOnesApart)
{
    const QList<std::int16_t> fields{91, 92, 98, 99, 100, 140, 141, 142, 148, 161};
    const Drawn d = draw(layout(fields), fields);
    const QMap<std::int16_t, QString> expected{{91, u"16.04"_s},  {92, u"123.00"_s}, {98, u"25.96"_s},
                                               {99, u"173.04"_s}, {100, u"199.00"_s}, {140, u"76.00"_s},
                                               {141, u"66.09"_s}, {142, u"9.91"_s},  {148, u"106.96"_s},
                                               {161, u"149.00"_s}};
    EXPECT_EQ(d.byField, expected);
}

TEST_F(LayoutDrawingTest, ShownLinesStandOneBelowTheOtherAndARemarkLineBlanksItsFigures)
{
    const Drawn d = draw(layout({}), {});
    const QList<DrawnText> expected{
        {500, 9000, u"Delivery"_s}, {3500, 9000, u"1"_s},    {4500, 9000, u"46.00"_s}, {6000, 9000, u"ea"_s},
        {500, 9300, u"Delivery"_s}, {6000, 9300, u"ea"_s},   // the remark line
        {500, 9600, u"Delivery"_s}, {3500, 9600, u"2"_s},    {4500, 9600, u"30.00"_s}, {6000, 9600, u"ea"_s},
    };
    EXPECT_EQ(d.band, expected);

    // With the quantity first, the remark line keeps only its label.
    const QList<DrawnText> band = draw(layout({}, true), {}).band;
    const QList<DrawnText> remark{{6000, 9300, u"ea"_s}};
    EXPECT_EQ(band.mid(4, 1), remark);
    EXPECT_EQ(band[5].y, 9600);
}

TEST_F(LayoutDrawingTest, FieldsComeFromTheirRowsAndBandFieldsOutsideTheBandPrintNothing)
{
    const QList<std::int16_t> fields{7, 17, 18, 26, 28, 54, 70, 76, 86, 22, 93, 94, 95, 97, 138, 149, 144, 300};
    const Drawn d = draw(layout(fields), fields);
    const QMap<std::int16_t, QString> expected{{7, u"41"_s},           {17, u"250"_s},
                                               {18, u"150"_s},         {26, u"Franschhoek"_s},
                                               {28, u"9 Quarry Lane"_s}, {54, u"C1"_s},
                                               {70, u"VAT-88"_s},      {76, u"Winelands Hire"_s},
                                               {86, u"TRL1"_s}};
    EXPECT_EQ(d.byField, expected);
}

TEST_F(LayoutDrawingTest, ABookingThatNoRowHasDrawsNothing)
{
    const QList<std::int16_t> fields{76};
    LayoutDocument d = layout(fields);
    d.addElement(element(LayoutBox, 0, 100, 100));
    FakeLayoutTarget printer;
    FakeLayoutTarget surface;
    DrawDocument(d, BuildFieldTable(), 999, {printer, surface}, true, {});
    EXPECT_TRUE(printer.drawn.isEmpty());
    EXPECT_TRUE(printer.boxes.isEmpty());

    // The booking drawn on the printer; a box ends one screen pixel inside its rectangle, a
    // picture is stretched into its own and one whose file is missing is left out.
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString file = QDir(test::scratchFolder()).filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(file));
    LayoutElement picture = element(LayoutPicture, 0, 200, 600);
    picture.Path = file;
    d.addElement(picture);
    picture.Path = file + u".gone"_s;
    d.addElement(picture);
    DrawDocument(d, BuildFieldTable(), 41, {printer, surface}, true, {15, 12});
    EXPECT_TRUE(surface.drawn.isEmpty());
    EXPECT_EQ(printer.boxes, (QList<QList<double>>{{100, 100, 3085, 328}}));
    EXPECT_EQ(printer.pictures, (QList<QList<double>>{{200, 600, 3000, 240}}));
    EXPECT_EQ(printer.pictureSize, QSize(4, 2));
}

TEST_F(LayoutDrawingTest, ALayoutFileKeepsWhatWasWrittenAndAMissingOneIsReported)
{
    LayoutDocument d = layout({76, 86});
    d.setPrinterName(u"Office Laser"_s);
    const QString path = QDir(test::scratchFolder()).filePath(u"Invoice.json"_s);
    d.save(path);
    LayoutDocument read;
    EXPECT_FALSE(read.OpenLayoutFile(path));
    EXPECT_EQ(read.PrinterName(), u"Office Laser"_s);
    EXPECT_EQ(read.DesignHeight(), 16000);
    EXPECT_EQ(read.Band().Top, BandTop);
    ASSERT_EQ(read.ElementCount(), 2);
    EXPECT_EQ(read.Element(1).DataField, 86);
    EXPECT_EQ(read.BandElementCount(), 4);
    EXPECT_EQ(read.BandElement(3).Caption, u"ea"_s);
    EXPECT_TRUE(read.OpenLayoutFile(path + u".missing"_s));

    QFile other(QDir(test::scratchFolder()).filePath(u"Old.kes"_s));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("\x01\x02KES");
    other.close();
    EXPECT_THROW(read.OpenLayoutFile(other.fileName()), Error);
}

} // namespace
} // namespace qb
