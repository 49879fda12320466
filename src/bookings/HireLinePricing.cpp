/*
 * Works out a hire line's price, tax, discount and totals from the texts of its boxes. PriceLine
 * leads: LinePriceSource chooses the tariff, the seasons or the item row, and the function for
 * that source returns the price for the duration. Other functions turn a price into matching
 * exclusive, inclusive and tax texts, and HireLineTotals combines it with costs and receipts. An
 * empty optional means that the input allows no figure, which is different from a price of zero.
 * The only SQL here that writes is in OverrideSeasonTariff.
 */
#include "bookings/HireLinePricing.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "items/clsSeason.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The test for text from a box before it is converted, so that an empty or half-typed entry gives
// no figure.
bool isNumber(const QString& text) { return Variant(text).isNumeric(); }
Currency amountOf(const QString& text) { return Variant(text).toCurrency(); }

// A null column counts as zero, so a row without a price still gives a price, of 0.
Currency fieldAmount(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? Currency() : v.toCurrency();
}

// Two decimals, a half cent to the even cent.
Currency roundCentsHalfEven(Currency c)
{
    // The scaled value counts ten-thousandths, so q is whole cents and r the rest. 1.2350 gives
    // 123 and 50, and the odd 123 goes up to 1.24; 1.2450 gives 124 and 50 and stays at 1.24.
    const std::int64_t s = c.scaled();
    std::int64_t q = s / 100;
    const std::int64_t r = s % 100;
    const std::int64_t absR = r < 0 ? -r : r;
    // Division truncates towards zero, so a negative amount has a negative rest and is moved down:
    // -1.2350 becomes -1.24.
    if (absR > 50 || (absR == 50 && (q % 2 != 0)))
        q += r < 0 ? -1 : 1;
    return Currency::fromScaled(q * 100);
}

QString shortDate(const DateTime& d) { return d.date().toString(regional().shortDateFormat); }

} // namespace

// Any text in the tariff box outranks season pricing; the item's own price is the last resort.
PriceSource LinePriceSource(const QString& tariffBoxText, bool seasonPricing)
{
    if (!tariffBoxText.isEmpty())
        return PriceSource::Tariff;
    return seasonPricing ? PriceSource::Seasons : PriceSource::Item;
}

// Reads the name back out of a text built by TariffBoxText: "STD   Standard   120.00" gives "STD".
// A name must therefore contain no space.
QString TariffName(const QString& tariffBoxText) { return TextBefore(tariffBoxText, u" "_s); }

// The name has to stay first and be followed by a space, since TariffName cuts there.
QString TariffBoxText(const QString& name, const QString& description, Currency buyingPrice1)
{
    return name + u"   "_s + description + u"   "_s + buyingPrice1.toFixed(2);
}

// At a unit price of 50 for 3 days and a quantity of 2, PerDay gives 150 and the other bases give
// 300. The duration is taken as a 16-bit whole number.
std::optional<Currency> UnitLinePrice(Currency unitPrice, PriceBasis basis, const QString& durationText,
                                      const QString& qtyText)
{
    if (!isNumber(durationText))
        return std::nullopt;
    const std::int16_t duration = Variant(durationText).toInt16();
    if (basis == PriceBasis::PerDay)
        return unitPrice * duration;
    // Quantity is tested only here, so a PerDay price does not depend on what its box holds.
    if (!isNumber(qtyText))
        return std::nullopt;
    return unitPrice * duration * Variant(qtyText).toInt16();
}

std::optional<Currency> CachedItemPrice(Currency itemPrice, Currency itemPricePerQty, PriceBasis basis,
                                        const QString& durationText, const QString& qtyText)
{
    // The cached prices are used only while both boxes hold numbers, whatever the basis.
    if (!isNumber(qtyText))
        return std::nullopt;
    // UnitLinePrice tests the duration itself, which is why only the quantity is tested above.
    return UnitLinePrice(basis == PriceBasis::PerDay ? itemPrice : itemPricePerQty, basis, durationText, qtyText);
}

std::optional<Currency> ItemRowPrice(const QString& itemCode, PriceBasis basis, const QString& durationText,
                                     const QString& qtyText)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Price1, PricePerQty FROM Item WHERE Code = ?"_s,
                                                     {Variant(itemCode)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // An unknown item gives no price at all, while a known one with a null price gives zero.
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const Currency unit = fieldAmount(rs, basis == PriceBasis::PerDay ? u"Price1"_s : u"PricePerQty"_s);
    rs->close();
    return UnitLinePrice(unit, basis, durationText, qtyText);
}

std::optional<TariffRow> FindTariff(const QString& name)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CategoryName, Description, BuyingPrice1, BuyingPrice2 FROM Categories WHERE CategoryName = ? "
        u"ORDER BY CategoryName"_s,
        {Variant(name)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    TariffRow row;
    row.name = rs->value(u"CategoryName"_s).toString();
    const Variant description = rs->value(u"Description"_s);
    row.description = description.isNull() ? QString() : description.toString();
    row.buyingPrice1 = fieldAmount(rs, u"BuyingPrice1"_s);
    row.buyingPrice2 = fieldAmount(rs, u"BuyingPrice2"_s);
    rs->close();
    return row;
}

std::optional<QString> TariffLinePrice(const QString& tariffBoxText, PriceBasis basis, const QString& durationText,
                                       const QString& qtyText, const ZeroRateChange& zeroRate,
                                       const QString& priceExclText)
{
    // The lookup comes before the zero-rate test, so a tariff that is not found gives no price
    // even while a zero rate is in force.
    const std::optional<TariffRow> tariff = FindTariff(TariffName(tariffBoxText));
    if (!tariff)
        return std::nullopt;
    // Under a zero rate the exclusive price text is handed back as it stands, without multiplying
    // by duration or quantity again.
    if (zeroRate.inForce())
        return priceExclText;
    const std::optional<Currency> price =
        UnitLinePrice(basis == PriceBasis::PerDay ? tariff->buyingPrice1 : tariff->buyingPrice2, basis, durationText,
                      qtyText);
    if (!price)
        return std::nullopt;
    return price->toFixed(2);
}

QStringList SeasonSplit::ColumnRows(const SeasonColumn& c, PriceBasis basis)
{
    const QString unit = basis == PriceBasis::PerHour ? u"Person"_s : u"Room"_s;
    // Each row has a fixed place: 5 and 9 to 14 stay empty as spacing, and the season code sits in
    // the last row, 15.
    QStringList rows(16);
    rows[0] = c.description;
    rows[1] = u"From: "_s + shortDate(c.start);
    rows[2] = u"To  : "_s + shortDate(c.end);
    rows[3] = u"Days: "_s + QString::number(c.days);
    rows[4] = u"Category: "_s + c.category;
    rows[6] = u"(Excl) Rate "_s + unit + u": "_s + c.excl.toFixed(2);
    rows[7] = u"Tax: "_s + c.tax.toFixed(2);
    rows[8] = u"(Incl)Rate "_s + unit + u": "_s + c.incl.toFixed(2);
    rows[15] = c.code;
    return rows;
}

std::optional<SeasonSplit> SeasonSplitDetails(const QString& itemCode, const DateTime& arrival, PriceBasis basis,
                                              std::int16_t taxCode, const QString& qtyText,
                                              const QString& durationText)
{
    // No result here means that the input cannot be split; an empty split, returned further down,
    // means that no season applied. PriceLine handles the two differently.
    if (arrival.isZero() || !isNumber(durationText) || amountOf(durationText) == Currency())
        return std::nullopt;
    clsSeason season;
    season.SeasonIncl(itemCode, arrival, basis == PriceBasis::PerDay ? 1 : 0, taxCode, Variant(qtyText),
                      amountOf(durationText));
    SeasonSplit split;
    if (season.SeasonCount() == 0)
        return split;
    for (std::int16_t i = 0; i < season.SeasonCount(); ++i) {
        SeasonColumn c;
        c.code = season.DetailsCode(i);
        c.description = season.DetailsDescription(i);
        c.category = season.DetailsCategory(i);
        c.days = season.DetailsDaysInBooking(i);
        c.start = season.DetailsStartDate(i);
        c.end = season.DetailsEndDate(i);
        c.excl = season.DetailsExclAmount(i);
        c.tax = season.DetailsTaxAmount(i);
        c.incl = season.DetailsInclAmount(i);
        split.seasons.push_back(c);
    }
    split.totalExcl = season.OverAllExcl();
    split.totalTax = season.OverAllTax();
    split.totalIncl = season.OverAllIncl();
    // The duration as given, not the sum of the seasons' days.
    split.totalDays = durationText;
    return split;
}

DurationOutcome PriceLine(const HireLineInputs& in)
{
    DurationOutcome out;
    // Without a numeric duration the outcome goes back as constructed, with no price source
    // consulted.
    if (!isNumber(in.durationText))
        return out;
    switch (LinePriceSource(in.tariffBoxText, in.seasonPricing)) {
    case PriceSource::Seasons:
        out.split = SeasonSplitDetails(in.itemCode, in.arrival, in.basis, in.taxCode, in.qtyText, in.durationText);
        // A split without a season is still handed over in the outcome, but sets no price.
        if (out.split && !out.split->noSeason())
            out.priceIncl = out.split->totalIncl.toFixed(2);
        break;
    case PriceSource::Tariff:
        out.priceIncl =
            TariffLinePrice(in.tariffBoxText, in.basis, in.durationText, in.qtyText, in.zeroRate, in.priceExclText);
        break;
    case PriceSource::Item:
        if (const std::optional<Currency> p = ItemRowPrice(in.itemCode, in.basis, in.durationText, in.qtyText))
            out.priceIncl = p->toFixed(2);
        break;
    }
    // Comes after the switch because it overrides the price found there: a duration of 0.5 gives
    // 0.00 whatever the source, and showTotals is not set.
    if (Variant(in.durationText).toDouble() < 1)
        out.priceIncl = u"0.00"_s;
    else
        out.showTotals = true;
    return out;
}

void OverrideSeasonTariff(const QString& itemCode, const QString& seasonCode, const QString& tariffCode)
{
    const Variant season(Variant(seasonCode).toInt32());
    // The count and the write that depends on it share one transaction; a failure before commit
    // leaves nothing committed.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM SeasonalPrices WHERE Item = ? AND Season = ?"_s,
                             {Variant(itemCode), season}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool exists = rs->value(u"N"_s).toInt32() > 0;
    rs->close();
    if (exists)
        ExecuteCompanySql(u"UPDATE SeasonalPrices SET Category = ? WHERE Item = ? AND Season = ?"_s,
                          {Variant(tariffCode), Variant(itemCode), season});
    else
        ExecuteCompanySql(u"INSERT INTO SeasonalPrices (Item, Season, Category) VALUES (?, ?, ?)"_s,
                          {Variant(itemCode), season, Variant(tariffCode)});
    guard.commit();
}

std::optional<PriceBoxes> PricesFromExcl(const QString& priceExclText, Currency taxPercentage)
{
    if (!isNumber(priceExclText))
        return std::nullopt;
    const Currency excl = amountOf(priceExclText);
    const Currency tax = excl * taxPercentage / Currency::fromInt(100);
    PriceBoxes boxes;
    boxes.priceExcl = priceExclText;
    // Tax is taken from the rounded inclusive price so that the three boxes add up. 10.05 at 15
    // percent makes 11.5575, shown as 11.56, and the tax becomes 1.51 rather than 1.5075.
    boxes.priceIncl = (excl + tax).toFixed(2);
    boxes.tax = (amountOf(boxes.priceIncl) - excl).toFixed(2);
    return boxes;
}

std::optional<PriceBoxes> PricesFromIncl(const QString& priceInclText, std::int16_t taxCode)
{
    if (!isNumber(priceInclText))
        return std::nullopt;
    bool inclusive = true;
    PriceBoxes boxes;
    boxes.priceIncl = priceInclText;
    // Here the inclusive price is the fixed one: the exclusive price is derived and rounded, and
    // the tax is what remains between the two.
    boxes.priceExcl = Variant(ConvertTaxInclusion(Variant(priceInclText), taxCode, inclusive)).toCurrency().toFixed(2);
    boxes.tax = (amountOf(priceInclText) - amountOf(boxes.priceExcl)).toFixed(2);
    return boxes;
}

std::optional<QString> DiscountAmountFromPercent(const QString& percentText, Currency lastPriceExcl)
{
    if (!isNumber(percentText))
        return std::nullopt;
    const Currency percent = Currency::fromInt(Variant(percentText).toInt16());
    // A whole percent divided by 100 fits in two decimals, so dividing first loses nothing. 15
    // percent of 33.50 is 5.025, which goes to the even cent, 5.02.
    return roundCentsHalfEven(percent / Currency::fromInt(100) * lastPriceExcl).toFixed(2);
}

std::optional<PriceBoxes> PricesAfterDiscount(const QString& amountText, Currency lastPriceExcl,
                                              Currency taxPercentage)
{
    if (!isNumber(amountText))
        return std::nullopt;
    const Currency amount = amountOf(amountText);
    // A discount above the price stops at zero instead of turning the price negative.
    if (amount > lastPriceExcl)
        return PriceBoxes{u"0.00"_s, u"0.00"_s, u"0.00"_s};
    // With 20 off 100 at 15 percent, 80.00 is passed on and comes back as 92.00 inclusive with
    // 12.00 tax.
    return PricesFromExcl((lastPriceExcl - amount).toFixed(2), taxPercentage);
}

Currency ZeroRatePrice(Currency priceIncl, std::int16_t itemTaxCode)
{
    bool inclusive = true;
    return roundCentsHalfEven(Variant(ConvertTaxInclusion(Variant(priceIncl), itemTaxCode, inclusive)).toCurrency());
}

TaxList TaxCodeLines(std::int16_t taxCode)
{
    TaxList list;
    for (const TaxType& t : TaxTypes()) {
        if (t.TaxDescription.isEmpty())
            continue;
        // The selection is a position among the lines, not among the tax types, since types
        // without a description are skipped. It is taken before the line is added, when the size
        // equals the index the line will get.
        if (Variant(t.TaxCode).isNumeric() && Variant(t.TaxCode).toInt16() == taxCode)
            list.selected = static_cast<int>(list.lines.size());
        list.lines << t.TaxCode + u" - "_s + t.TaxDescription + u" ("_s + t.TaxPercentage + u"%)"_s;
    }
    return list;
}

// Relies on the code starting the line as TaxCodeLines builds it: "1 - " gives "1 " and so 1, "12
// - " gives 12. A code may have two digits at most.
std::int16_t TaxCodeOfLine(const QString& line) { return Variant(line.left(2).trimmed()).toInt16(); }

TaxCodeChoice ChooseTaxCode(bool nonStandardTax, const QString& selectedLine, std::int16_t itemTaxCode)
{
    TaxCodeChoice choice;
    choice.taxCode = nonStandardTax ? TaxCodeOfLine(selectedLine) : itemTaxCode;
    // The rate is looked up for the code just chosen, so the two cannot disagree.
    choice.taxPercentage = Currency::fromDouble(TaxRate(choice.taxCode));
    return choice;
}

std::optional<Currency> UnchargedDays(const DateTime& dateOut, const DateTime& dateIn, const QString& durationText)
{
    if (!isNumber(durationText))
        return std::nullopt;
    // Both end days count: out on the 1st and in on the 10th is 9 days between and 10 in all, so a
    // duration of 8 leaves 2 uncharged.
    const std::int64_t between = dateOut.date().daysTo(dateIn.date());
    return Currency::fromInt(between + 1) - amountOf(durationText);
}

std::optional<LineTotals> HireLineTotals(const TotalsInputs& in)
{
    if (!isNumber(in.priceInclText))
        return std::nullopt;
    const Currency price = amountOf(in.priceInclText);
    LineTotals t;
    // On a contract that keeps the tariff, the line's own total holds only the additional costs.
    const bool tariffHere = !in.onContract || in.tariffToReservation;
    t.invoiceTotal = tariffHere ? price + in.addCosts : in.addCosts;
    if (tariffHere || in.costToReservation) {
        // Price 100, costs 20, receipts 50, forfeit 10 and refund 5 leave 85 due. Forfeit and
        // refund raise the amount due but are reported with their sign turned.
        t.currentDue = t.invoiceTotal - in.receipts + in.forfeit + in.refund;
        t.amountRefunded = -in.refund;
        t.amountForfeit = -in.forfeit;
    } else {
        // With neither tariff nor costs on the reservation, forfeit and refund take no part, and
        // the receipts are reported as a total of their own.
        t.currentDue = t.invoiceTotal - in.receipts;
        t.receiptTotal = in.receipts;
    }
    return t;
}

} // namespace qb
