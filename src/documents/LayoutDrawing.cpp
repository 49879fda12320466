/*
 * Draws one booking on a layout by collecting its data into one row per field source and turning
 * each layout element into a text, box or picture on the chosen target. DrawDocument builds a pass
 * object that lives for one call. The pass reads the booking, draws the cost lines into the band,
 * reads the remaining sources and draws the main elements last. That order matters because the
 * cost lines and the item price build up totals that the main elements print. A source that gave
 * no row stays marked as not found, and its fields come out blank.
 */
#include "documents/LayoutDrawing.h"

#include "accounting/PastelRecordset.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "documents/LayoutText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QHash>
#include <QImage>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The current row of a source, by column name without regard to case; not found when the
// source gave no row.
struct SourceRow {
    bool found = false;
    QHash<QString, Variant> values;

    // Keys are stored in lower case, so the lookup lowers the column name too; code that inserts
    // into values must do the same. A column that is not held gives a default Variant.
    Variant value(const QString& column) const { return values.value(column.toLower()); }
    QString text(const QString& column) const { return NzTyped(value(column), u"STRING"_s).toString(); }
};

// Copies the first row of a company database query with all its columns, so the recordset can be
// closed before anything is drawn. Further rows are ignored, and with no row found stays false.
SourceRow companyRow(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    SourceRow row;
    if (!rs->eof()) {
        row.found = true;
        for (int i = 0; i < rs->fieldCount(); ++i)
            row.values.insert(rs->field(i).name().toLower(), rs->field(i).value());
    }
    rs->close();
    return row;
}

// A row of the accounting package, holding the columns asked for.
SourceRow packageRow(const QString& sql, const QStringList& columns)
{
    // The columns are fetched by name one at a time, so the caller has to list the ones it will
    // read later; a column left out of the list reads as if it were missing, even under SELECT *.
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(sql, 0);
    SourceRow row;
    if (!rs.Eof()) {
        row.found = true;
        for (const QString& c : columns)
            row.values.insert(c.toLower(), rs.GetFields(c));
    }
    rs.CloseRS();
    return row;
}

// Two decimals, so 37.5 prints as 37.50. The overload for double below takes taxes and unit prices
// straight from their division.
QString money(Currency value)
{
    return vbFormat(Variant(value), u"0.00"_s);
}

QString money(double value)
{
    return vbFormat(Variant(value), u"0.00"_s);
}

// The fields worked out from the cost line itself and not from its rate. costLineValue() handles
// the same five numbers, with 149 as its default branch, so a number added here needs its own case
// there.
bool isBandField(std::int16_t index)
{
    return index == 95 || index == 96 || index == 97 || index == 138 || index == 149;
}

// One drawing of one booking. The totals and the band offset start at zero and are not reset, so a
// second run() on the same object would add to the first. It refers to the layout, the field table
// and the devices without owning them, and they must outlive it.
class DocumentPass {
public:
    DocumentPass(const LayoutDocument& layout, const DataFieldTable& fields, LayoutDevices devices, bool print,
                 ScreenTwips screen)
        : m_layout(layout), m_fields(fields), m_devices(devices),
          m_target(print ? devices.printer : devices.surface), m_screen(screen)
    {
    }

    void run(std::int32_t bookingNumber)
    {
        // The row serves the fields that are looked up by column name. Reading it first also ends
        // the run before anything is drawn when the booking number has no row.
        m_rows[index(FieldSource::Booking)] =
            companyRow(u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s, {Variant(bookingNumber)});
        if (!row(FieldSource::Booking).found)
            return;
        {
            // The same row is opened again to fill the booking object, which supplies the cost
            // lines, the item price and the codes that the later reads use as keys.
            const db::RecordsetPtr rs =
                OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s, {Variant(bookingNumber)},
                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            if (!rs->eof())
                m_booking.LoadFromRS(*rs);
            rs->close();
        }
        // A percentage taken from the booking's tax code; taxOf() needs it before the first
        // computed field is drawn.
        m_taxRate = TaxRate(m_booking.TaxCode());
        drawCostLines();
        readCustomer();
        readItem();
        readReplacement();
        readSubhire();
        readTheRest(bookingNumber);
        // Main elements are drawn in list order, so a later one paints over an earlier one where
        // they overlap.
        for (std::int16_t i = 0; i < m_layout.ElementCount(); ++i)
            drawMain(m_layout.Element(i));
    }

private:
    static std::size_t index(FieldSource s) { return static_cast<std::size_t>(s); }
    SourceRow& row(FieldSource s) { return m_rows[index(s)]; }
    const SourceRow& row(FieldSource s) const { return m_rows[index(s)]; }

    // The distinct columns the field table wants from one source, in table order. They tell
    // packageRow() what to copy.
    QStringList columnsOf(FieldSource source) const
    {
        QStringList out;
        for (const DataField& f : m_fields)
            if (f.source == source && !out.contains(f.column))
                out << f.column;
        return out;
    }

    // A rate by its code. The cost lines and the item's insurance, contract and kilometre rates
    // share this query, so a rate column needed by a field has to be named in it.
    static SourceRow rateRow(const QString& code)
    {
        return companyRow(u"SELECT Code, Description, AllowTax, TaxCode, DisplayOnInvoice, Rate FROM Rates WHERE Code = ?"_s,
                          {Variant(code)});
    }

    // A null column counts as false.
    static bool flag(const SourceRow& r, const QString& column)
    {
        const Variant v = r.value(column);
        return !v.isNull() && v.toBool();
    }

    // Splits the cost lines in two. Lines whose rate has DisplayOnInvoice go into the band and the
    // shown totals; the others are folded into the main totals beside the item price. With an item
    // at 200, a shown line of 100 and a hidden line of 50, the shown total is 100, the main total
    // 250 and the grand total 350.
    void drawCostLines()
    {
        for (const auto& line : m_booking.AddCosts()) {
            m_remark = false;
            // A line without a rate object works with an empty row, so the rate must be tested
            // before its code is read.
            const SourceRow rate = line->Rate() ? rateRow(line->Rate()->Code()) : SourceRow{};
            const bool taxed = flag(rate, u"AllowTax"_s);
            if (flag(rate, u"DisplayOnInvoice"_s)) {
                drawBand(*line, rate);
                // The amount counts whether or not the line still fitted into the band, so the
                // totals cover lines that were cut off at its bottom.
                m_shownTotal += line->Amount();
                if (taxed)
                    m_shownTaxable += line->Amount();
                // The offset moves after drawing, because drawBand() is what finds the line
                // height. With a height of 300 the shown lines start at 0, 300 and 600 below the
                // band's top. Hidden lines do not reach this step and leave no gap.
                m_lineOffset = static_cast<std::int16_t>(m_lineOffset + m_lineHeight);
            } else {
                m_mainTotal += line->Amount();
                if (taxed)
                    m_mainTaxable += line->Amount();
            }
        }
    }

    // Draws the band's elements for one cost line. The band's right and bottom edges are passed on
    // as the limits of the text, so a line that would run below the band is not printed.
    void drawBand(const clsAddCost& line, const SourceRow& rate)
    {
        const LayoutBand& band = m_layout.Band();
        const auto right = static_cast<std::int16_t>(band.Left + band.Width);
        const auto bottom = static_cast<std::int16_t>(band.Top + band.Height);
        for (std::int16_t i = 0; i < m_layout.BandElementCount(); ++i) {
            LayoutElement e = m_layout.BandElement(i);
            // The tallest band element of any kind sets the distance between cost lines. The value
            // carries over from line to line and only grows.
            if (e.Height > m_lineHeight)
                m_lineHeight = e.Height;
            // Left is relative to the band. The element's own Top is replaced, so all elements of
            // a cost line share one top edge.
            e.Left = static_cast<std::int16_t>(e.Left + band.Left);
            e.Top = static_cast<std::int16_t>(band.Top + m_lineOffset);
            if (e.ToolBoxItem == LayoutDataField) {
                QString value;
                // DataField is -1 when no field is set, so the range is tested before the number
                // is used as an index into the field table.
                const bool known = e.DataField >= 0 && e.DataField < DataFieldCount;
                if (known && isBandField(e.DataField)) {
                    value = costLineValue(line, e.DataField);
                    // For a cost line of type 1, the first of these fields other than 149 blanks
                    // itself and the data fields after it. The list order therefore matters: a
                    // description placed before the quantity is printed, one placed after it is
                    // not. Labels are drawn either way, and the mark is cleared for the next cost
                    // line.
                    if (e.DataField != 149 && line.AddCostType() == 1)
                        m_remark = true;
                } else if (known && m_fields[static_cast<std::size_t>(e.DataField)].source == FieldSource::CostLineRate) {
                    if (rate.found)
                        value = rate.text(m_fields[static_cast<std::size_t>(e.DataField)].column);
                    else if (e.DataField == 94)
                        value = line.Description();
                }
                if (!m_remark)
                    DrawTextElement(value, e, m_devices, m_target, right, bottom, e.Align);
            } else if (e.ToolBoxItem == LayoutLabel) {
                DrawTextElement(e.Caption, e, m_devices, m_target, right, bottom, e.Align);
            }
        }
    }

    // The text of a field that isBandField() accepts; other numbers must not be passed, as they
    // would fall into the default branch.
    static QString costLineValue(const clsAddCost& line, std::int16_t field)
    {
        switch (field) {
        case 95:
            return line.Qty().toString();
        case 96:
            return money(line.Tax());
        case 97:
            return money(line.Amount());
        // The unit price is the amount divided by the quantity: 150 for 4 gives 37.50. An amount
        // of zero or below also prints 0.00.
        case 138:
            // A quantity of 0 has no unit price: "0.00" rather than a division by zero.
            if (line.Amount() <= Currency() || line.Qty() == Currency())
                return money(Currency());
            return money(line.Amount().toDouble() / line.Qty().toDouble());
        default:
            return money(line.Excl());
        }
    }

    // Reads the customer and, only when the customer exists, the delivery address and the tax
    // reference. For an unknown customer those two stay not found and print blank.
    void readCustomer()
    {
        const clsPastelFields& f = PackageFieldNames();
        const QString client = m_booking.ClientCode();
        QStringList columns = columnsOf(FieldSource::Customer);
        // Package queries carry the client code inside the SQL text, by way of SqlString(), while
        // the company queries bind it as a parameter.
        row(FieldSource::Customer) =
            packageRow(u"SELECT * FROM CustomerMaster WHERE "_s + f.CustCode() + u" = "_s + SqlString(client), columns);
        if (!row(FieldSource::Customer).found)
            return;
        columns = columnsOf(FieldSource::DeliveryAddress);
        // The delivery address has two homes. With the package interface in use it is the
        // package's DeliveryAddresses table, limited to the columns of the field table; otherwise
        // it is the company's CustomerMaster, whose columns are listed in the query. A new address
        // field must be added to that list too.
        row(FieldSource::DeliveryAddress) =
            UsePastelInterface()
                ? packageRow(u"SELECT * FROM DeliveryAddresses WHERE "_s + f.CustCode() + u" = "_s + SqlString(client),
                             columns)
                : companyRow(u"SELECT Number, DAddress1, DAddress2, DAddress3, DAddress4, DAddress5, Email, Fax, "
                             u"Telephone, CellPhone FROM CustomerMaster WHERE Number = ?"_s,
                             {Variant(client)});
        row(FieldSource::TaxReference) =
            companyRow(u"SELECT * FROM CustomerTaxRef WHERE Number = ?"_s, {Variant(client)});
    }

    // Reads the item and what hangs on it: its branch and its three rates. Without an item row
    // none of these is read and no price is added.
    void readItem()
    {
        SourceRow& item = row(FieldSource::Item) =
            companyRow(u"SELECT * FROM Item WHERE Code = ?"_s, {Variant(m_booking.ItemCode())});
        if (!item.found)
            return;
        // The item price enters the main totals here, beside the hidden cost lines, so this must
        // run once and before the main elements are drawn.
        m_mainTotal += m_booking.ItemPrice();
        if (flag(item, u"AllowTax"_s))
            m_mainTaxable += m_booking.ItemPrice();
        // The item's Branch value is matched against the branch's Colour column.
        row(FieldSource::Branch) = companyRow(u"SELECT City, Country, Tel, Fax, Email FROM Branch WHERE Colour = ?"_s,
                                              {Variant(NzTyped(item.value(u"Branch"_s), u"LONG"_s).toInt32())});
        row(FieldSource::InsuranceRate) = rateRow(item.text(u"RateInsurance"_s));
        row(FieldSource::ContractRate) = rateRow(item.text(u"RateContract"_s));
        row(FieldSource::KmRate) = rateRow(item.text(u"RateKM"_s));
    }

    // Reads the booking named in ReplacedBy together with its item. The inner join means that a
    // replacement booking whose item is missing counts as not found.
    void readReplacement()
    {
        SourceRow& r = row(FieldSource::Replacement) = companyRow(
            u"SELECT Bookings.*, Item.Description AS ItemDescription, Item.Registration AS ItemRegistration, "
            u"Item.Manufacturer AS ItemManufacturer, Item.Type AS ItemType FROM Bookings INNER JOIN Item ON "
            u"Bookings.ItemCode = Item.Code WHERE Bookings.BookingNumber = ?"_s,
            {Variant(NzTyped(row(FieldSource::Booking).value(u"ReplacedBy"_s), u"LONG"_s).toInt32())});
        // The item columns are selected under an Item prefix to keep them apart from those of
        // Bookings.*. They are then stored under their plain names as well, so a field asking for
        // Description gets the item's, replacing a booking column of that name.
        for (const QString& c : {u"Description"_s, u"Registration"_s, u"Manufacturer"_s, u"Type"_s})
            r.values.insert(c.toLower(), r.value(u"Item"_s + c));
    }

    // The supplier is found through the SupplierCode of the subhire, so it is read only when the
    // subhire has a row.
    void readSubhire()
    {
        const SourceRow& subhire = row(FieldSource::Subhire) =
            companyRow(u"SELECT SupplierCode, SerialNum, Contact, ReservationNum, OrderNum, [Number], InvNum FROM "
                       u"Subhires WHERE [Number] = ?"_s,
                       {Variant(m_booking.SubhireNum())});
        if (!subhire.found)
            return;
        const clsPastelFields& f = PackageFieldNames();
        row(FieldSource::Supplier) =
            packageRow(u"SELECT * FROM SupplierMaster WHERE "_s + f.SuppCode() + u" LIKE '"_s +
                           SqlLikeKey(subhire.text(u"SupplierCode"_s)) + u"'"_s,
                       columnsOf(FieldSource::Supplier));
    }

    // Sources that depend only on the booking, so their order among themselves is free. The
    // change-over and the deposit have members of their own and are read by computed() alone.
    void readTheRest(std::int32_t bookingNumber)
    {
        const QList<Variant> booking{Variant(bookingNumber)};
        m_changeOver = companyRow(u"SELECT * FROM ChangeOvers WHERE ResNum = ?"_s, booking);
        row(FieldSource::Category) =
            companyRow(u"SELECT CategoryName, Description, BuyingPrice1, BuyingPrice2 FROM Categories WHERE "
                       u"CategoryName = ?"_s,
                       {row(FieldSource::Booking).value(u"Category"_s)});
        row(FieldSource::Company) = companyRow(u"SELECT * FROM Parameter"_s, {});
        m_deposit = companyRow(u"SELECT * FROM Deposits WHERE ResNum = ?"_s, booking);
        // The user of the audit entry whose action is 0. The left join keeps the entry even when
        // its user no longer has a row.
        row(FieldSource::Creator) =
            companyRow(u"SELECT Users.Username FROM AuditLog LEFT JOIN Users ON AuditLog.UserId = Users.UserId "
                       u"WHERE AuditLog.BookingNumber = ? AND AuditLog.ActionPerformed = 0"_s,
                       booking);
        m_salesman = salesmanName();
    }

    // The name behind the booking's agent code, matched by LIKE on the package's key column. Its
    // result is kept in m_salesman for field 1.
    QString salesmanName() const
    {
        // The salesmen are the package's; the company database keeps no such table.
        if (XeroInterface() || !UsePastelInterface())
            return QString();
        const clsPastelFields& f = PackageFieldNames();
        const SourceRow r = packageRow(u"SELECT * FROM SalesmanMaster WHERE "_s + f.SalesManCode() + u" LIKE '"_s +
                                           SqlLikeKey(m_booking.AgentCode()) + u"'"_s,
                                       {f.SalesManDesc()});
        return r.text(f.SalesManDesc());
    }

    // The tax contained in an amount that already includes it, hence the division by 100 plus the
    // rate: 115 at 15 percent holds 115 * 15 / 115 = 15. The result is an unrounded double.
    double taxOf(Currency taxable) const { return taxable.toDouble() * m_taxRate / (100.0 + m_taxRate); }

    // The fields that no single column holds. It reads only what the earlier steps stored and
    // makes no query, so the totals must be complete by now. An empty text draws nothing.
    QString computed(std::int16_t field) const
    {
        const SourceRow& booking = row(FieldSource::Booking);
        const SourceRow& replacement = row(FieldSource::Replacement);
        const auto number = [](const SourceRow& r, const QString& c) {
            return NzTyped(r.value(c), u"LONG"_s).toInt32();
        };
        // A deposit's dates are given only once its Raised flag is set; before that both are
        // blank.
        const auto depositDate = [&](const QString& column) {
            return m_deposit.found && flag(m_deposit, u"Raised"_s) ? m_deposit.value(column).toString() : QString();
        };
        // Tax is included in both parts, so the net fields subtract it from the total instead of
        // adding it on.
        const Currency grand = m_shownTotal + m_mainTotal;
        switch (field) {
        case 1:
            return m_salesman;
        case 17:
            return QString::number(m_booking.KMIn() - m_booking.KMOut());
        // Kilometres driven beyond the free ones: in at 1500, out at 1000 and 200 free gives 300.
        // Field 17 leaves the free ones in and gives 500.
        case 18:
            return QString::number(number(booking, u"KMIn"_s) - number(booking, u"KMOut"_s) -
                                   number(booking, u"KMFree"_s));
        // Fields 91, 92 and 148 cover the item and the hidden lines, 140 to 142 the lines in the
        // band, and 98 to 100 both together. In each group there is a tax, a total and a net.
        case 91:
            return money(taxOf(m_mainTaxable));
        case 92:
            return money(m_mainTotal);
        case 98:
            return money(taxOf(m_mainTaxable + m_shownTaxable));
        // The net amount: a grand total of 345, all taxable at 15 percent, holds 45 of tax and
        // gives 300.00.
        case 99:
            return money(grand - Currency::fromDouble(taxOf(m_mainTaxable + m_shownTaxable)));
        case 100:
            return money(grand);
        // The replacement's kilometres; 110 takes off the free ones and 109 does not.
        case 109:
        case 110:
            if (!replacement.found)
                return QString();
            return QString::number(number(replacement, u"KMIn"_s) - number(replacement, u"KMOut"_s) -
                                   (field == 110 ? number(replacement, u"KMFree"_s) : 0));
        case 121:
            return m_changeOver.found ? m_changeOver.value(u"DateOfChangeOver"_s).toString() : QString();
        case 136:
            return vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s);
        case 140:
            return money(m_shownTotal);
        case 141:
            return money(m_shownTotal - Currency::fromDouble(taxOf(m_shownTaxable)));
        case 142:
            return money(taxOf(m_shownTaxable));
        case 144:
            return m_deposit.found ? money(NzTyped(m_deposit.value(u"Amount"_s), u"CURRENCY"_s).toCurrency())
                                   : QString();
        case 146:
        case 147: {
            const SourceRow& category = row(FieldSource::Category);
            if (!category.found)
                return QString();
            return money(NzTyped(category.value(field == 146 ? u"BuyingPrice1"_s : u"BuyingPrice2"_s), u"CURRENCY"_s)
                             .toCurrency());
        }
        case 148:
            return money(m_mainTotal - Currency::fromDouble(taxOf(m_mainTaxable)));
        case 150:
            return depositDate(u"DateRaised"_s);
        case 160:
            return depositDate(u"DateDue"_s);
        case 161:
            return money(grand - m_booking.CNRefundAmount());
        default:
            // 22 to 25 have nothing to compare; the band's own fields have no line here.
            return QString();
        }
    }

    // The text of a field outside the band. The caller has checked that the number lies within the
    // table. Rate fields of a cost line are blank here because no cost line is current.
    QString mainValue(std::int16_t field) const
    {
        const DataField& f = m_fields[static_cast<std::size_t>(field)];
        if (f.source == FieldSource::Computed)
            return computed(field);
        if (f.source == FieldSource::CostLineRate || f.source == FieldSource::Unused)
            return QString();
        const SourceRow& r = row(f.source);
        return r.found ? r.text(f.column) : QString();
    }

    // Draws one element by its kind; an unknown kind is skipped. A right limit of 32000 lies near
    // the top of the 16-bit range, so in practice the text is held by its element and the page.
    void drawMain(const LayoutElement& e)
    {
        switch (e.ToolBoxItem) {
        // Data fields stop at the printable height of the actual target, while labels stop at the
        // design height stored in the layout. ToInt16() raises the overflow error for a printable
        // height above 32767 twips, about 22.7 inches.
        case LayoutDataField:
            // A field the table does not hold draws nothing.
            if (e.DataField >= 0 && e.DataField < DataFieldCount)
                DrawTextElement(mainValue(e.DataField), e, m_devices, m_target, 32000, ToInt16(m_target.ScaleHeight()),
                                e.Align);
            break;
        case LayoutLabel:
            DrawTextElement(e.Caption, e, m_devices, m_target, 32000, m_layout.DesignHeight(), e.Align);
            break;
        case LayoutBox:
        case LayoutBox2:
            // With the default of 15 twips per pixel, a box at Left 100 with Width 1000 gets its
            // right edge at 1085.
            m_target.DrawBox(e.Left, e.Top, e.Left + e.Width - m_screen.x, e.Top + e.Height - m_screen.y);
            break;
        case LayoutPicture:
            // A picture file that is missing leaves its place empty. One that exists but cannot be
            // read raises an error, which ends the drawing with the remaining elements undrawn.
            if (DoesFileExist(e.Path)) {
                const QImage picture(e.Path);
                if (picture.isNull())
                    throw Error(481, u"Invalid picture"_s);
                m_target.PaintPicture(picture, e.Left, e.Top, e.Width, e.Height);
            }
            break;
        default:
            break;
        }
    }

    const LayoutDocument& m_layout;
    const DataFieldTable& m_fields;
    LayoutDevices m_devices;
    LayoutTarget& m_target;
    ScreenTwips m_screen;

    clsReservation m_booking;
    // One row per FieldSource, indexed by its value; Count has to stay the last enumerator for the
    // array to have room for all of them.
    std::array<SourceRow, static_cast<std::size_t>(FieldSource::Count)> m_rows;
    SourceRow m_changeOver;
    SourceRow m_deposit;
    QString m_salesman;
    double m_taxRate = 0;
    // Running totals, tax included. Main is the item price plus the hidden cost lines, shown is
    // the lines in the band, and each taxable sum is the part of its total that carries tax.
    Currency m_mainTotal;
    Currency m_mainTaxable;
    Currency m_shownTotal;
    Currency m_shownTaxable;
    std::int16_t m_lineHeight = 0;
    std::int16_t m_lineOffset = 0;
    bool m_remark = false;
};

} // namespace

// The pass is a temporary, so each call starts with fresh totals. The references it holds are
// valid until run() returns.
void DrawDocument(const LayoutDocument& layout, const DataFieldTable& fields, std::int32_t bookingNumber,
                  LayoutDevices devices, bool print, ScreenTwips screen)
{
    DocumentPass(layout, fields, devices, print, screen).run(bookingNumber);
}

} // namespace qb
