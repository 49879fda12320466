/*
 * Reads the Rates rows whose Item flag is false, in code order, and writes them as an HTML table,
 * with five extra rows under a charge when the user fields are asked for. The stored Rate includes
 * tax, so the price without tax is worked back from it, and the tax and gross profit follow from
 * that price. The ticks do not reach the query: they filter the rows after reading, so the labels
 * and the set of ticks are made ready before the loop.
 */
#include "reports/ChargeListReport.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    // A null is caught before the conversion, so an unfilled field prints as an empty cell.
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

Currency amount(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), NzType::Currency).toCurrency();
}

} // namespace

QStringList ChargeListPage(const ChargeListChoices& choices)
{
    const QString title = u"List "_s + CaptionWord(&clsCaptions::RateCaptionPlural, u"Rates"_s);
    ReportPage page;
    page << u"<html>"_s << u"<head><title>"_s + ReportPage::esc(title) + u"</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>"_s + ReportPage::esc(title) + u"</h1>"_s << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, choices.printed)
         << u"<table align = 'center' width = '60%' border = 0>"_s << u"<tr>"_s;
    // The order here is the order in which the loop below writes its cells: three texts, six
    // amounts and the percentage. A column added here needs its cell at the same place there.
    const std::pair<const char16_t*, const char16_t*> headings[] = {
        {u"CODE", u"'13%'"},   {u"DESCRIPTION", u"'31%'"}, {u"EXTERNAL", u"'13%'"}, {u"COST", u"'7%'"},
        {u"MARKUP %", u"'5%'"}, {u"SEL excl", u"'7%'"},     {u"TAX", u"'5%'"},       {u"SEL incl", u"'7%'"},
        {u"GP excl", u"'7%'"}, {u"TAX %", u"5"}};
    for (const auto& [heading, width] : headings)
        page << u"<td align = 'center' bgcolor = 'darkblue' width = "_s + QString::fromUtf16(width) + u"><font size = 2 color = 'white'><b>"_s +
                    QString::fromUtf16(heading) + u"</b></font></td>"_s;
    page << u"</tr>"_s;

    QSet<QString> ticked;
    for (const QString& code : choices.tickedCodes)
        ticked.insert(code);
    QStringList udfLabels;
    // Labels count from 0 but the columns from 1, so label 0 belongs to UserDefined1. Without
    // parameters the labels are blank and the page still prints.
    for (std::int16_t n = 0; n < 5; ++n)
        udfLabels << (Parameters() ? Parameters()->RatesUDFDesc(n) : QString()).toUpper() + u"  "_s;

    const QString cell = u"<td align = '%1'><font size = 2>"_s;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Item = False ORDER BY Code"_s, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // The code is looked up as stored and trimmed only for printing, so a ticked code must
        // match it to the blank.
        const QString code = text(rs, u"Code"_s);
        if (!choices.all && !ticked.contains(code))
            continue;
        const Currency rate = amount(rs, u"Rate"_s);
        const Currency cost = amount(rs, u"CostPrice"_s);
        const auto taxCode = static_cast<std::int16_t>(NzTyped(rs->value(u"TaxCode"_s), NzType::Integer).toInt32());
        // A tax code the table does not hold is taken as no tax rather than failing the list.
        const double percentage = KnownTaxRate(taxCode).value_or(0);
        // At 15 percent a rate of 115 gives 115 * 100 / 115 = 100; at no tax the factor is 1 and
        // the rate stands.
        const Currency exclusive = Currency::fromDouble(rate.toDouble() * (100 / (percentage + 100)));
        page << u"<tr>"_s << cell.arg(u"left"_s) + ReportPage::esc(code.trimmed()) + u"</font></td>"_s
             << cell.arg(u"left"_s) + ReportPage::esc(text(rs, u"Description"_s).trimmed()) + u"</font></td>"_s
             << cell.arg(u"left"_s) + ReportPage::esc(text(rs, u"PastelCode"_s)) + u"</font></td>"_s;
        // Tax is what remains of the rate, so both parts add up to it whatever the rounding. With
        // 115, 100 and a cost of 60, the tax is 15 and the profit 40.
        for (const Currency figure : {cost, amount(rs, u"Markup"_s), exclusive, rate - exclusive, rate, exclusive - cost})
            page << cell.arg(u"right"_s) + ReportPage::money(figure) + u"</font></td>"_s;
        page << cell.arg(u"right"_s) + ReportPage::money(percentage) + u"</font></td>"_s << u"</tr>"_s;
        if (choices.showUserFields)
            for (int n = 1; n <= 5; ++n)
                page << u"<tr><td align = 'left'><font size = 1><b>&nbsp;&nbsp;&nbsp;&nbsp;"_s + ReportPage::esc(udfLabels[n - 1]) +
                            u"</b></font></td><td align = 'left' colspan = 2><font size = 1>"_s +
                            ReportPage::esc(text(rs, u"UserDefined"_s + QString::number(n))) + u"</font></td></tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
