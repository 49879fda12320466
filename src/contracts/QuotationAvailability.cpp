/*
 * Builds an item availability report as a list of HTML pieces for the item groups named by a set
 * of line codes. PageLines reads the branches once, reduces the codes to distinct five-character
 * groups, and then writes one table row for each group and branch that has items, summing stock,
 * rentals, bookings and quotations. The pieces form a valid table only when joined in order. The
 * figures come straight from the database at the time of the call, through the read-only helpers
 * above it.
 */
#include "contracts/QuotationAvailability.h"

#include "core/modDataAccess.h"
#include "core/RecordFields.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QLocale>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace qb::quotation_availability {
namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Null counts as 0, and halves round away from zero, so 2.5 becomes 3.
std::int32_t whole(const Variant& v) { return v.isNull() ? 0 : static_cast<std::int32_t>(std::llround(v.toDouble())); }

std::int32_t sum(const QString& sql)
{
    const db::RecordsetPtr rs = readOnly(sql);
    // SUM over no rows still returns one row holding a null, which whole() turns into 0; the
    // end-of-data test alone would not cover that.
    const std::int32_t n = rs->eof() ? 0 : whole(rs->field(0).value());
    rs->close();
    return n;
}

// Escaping keeps a description with an ampersand or an angle bracket from being read as markup.
QString cell(const QString& text) { return u"<td>"_s + text.toHtmlEscaped() + u"</td>"_s; }

QString title(const char* width, const char* text)
{
    // Both texts go in through one arg call, so the percent sign of a width such as 8% is not
    // searched again for a place marker.
    return u"<td align = 'center' width = '%1'><b><font size = 2 color = 'White'>%2</font></b></td>"_s.arg(
        QString::fromLatin1(width), QString::fromLatin1(text));
}

} // namespace

QStringList PageLines(const QStringList& lineCodes)
{
    struct Branch {
        std::int32_t colour;
    };
    std::vector<Branch> branches;
    {
        // Colour is the branch's key here: it is matched against Item.Branch, looked up for the
        // name, and also used as the background of the row.
        const db::RecordsetPtr rs = readOnly(u"SELECT Colour FROM Branch WHERE Country NOT IN ('Sub-Hire', "
                                             u"'Maintenance', 'Replacement')"_s);
        for (; !rs->eof(); rs->moveNext())
            branches.push_back({whole(rs->value(u"Colour"_s))});
        rs->close();
    }
    QStringList groups;
    for (const QString& code : lineCodes) {
        // Codes that are not in the Item table are dropped. The others are cut to five characters
        // and kept in order of first appearance, so two items of one group give a single block.
        const db::RecordsetPtr rs = readOnly(u"SELECT Code FROM Item WHERE Code = "_s + SqlString(code));
        const bool item = !rs->eof();
        rs->close();
        if (item && !groups.contains(code.left(5)))
            groups << code.left(5);
    }

    // One reading of the clock serves both the date and the time, so they cannot fall on either
    // side of midnight.
    const DateTime now = clock::now();
    QStringList page{
        u"<html><title>Item Availablity</title><body>"_s,
        u"<h1 align='center'><font color='darkblue'>Item Availablity Report</font></h1>"_s,
        u"<h4 align='center'><font color = 'darkblue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
            QLocale::c().toString(now.date(), u"dd MMMM yyyy"_s).toUpper() + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
            TimeText(now).toUpper() + u"</font></h3>"_s,
        u"<font face = 'Arial'>"_s,
        u"<table align = 'center' width = '100%' border = 0 cellspacing = 2 cellpadding = 6>"_s,
        u"<tr bgcolor = 'darkblue'>"_s,
        title("8%", "ITEM CODE"),
        title("30%", "ITEM DESCRIPTION"),
        title("22%", "BRANCH"),
        title("8%", "STOCK"),
        title("8%", "O/RENT"),
        title("8%", "PROVISIONAL / CONFIRMED"),
        title("8%", "O/QUOTE"),
        title("8%", "O/HAND"),
        u"</font></tr>"_s,
    };
    for (const QString& group : groups) {
        // The first two characters are the category and the next three the subcategory: "01005"
        // gives 1 and 5. Text that is no number gives 0.
        const std::int32_t category = group.left(2).toInt();
        const std::int32_t subCategory = group.mid(2, 3).toInt();
        for (const Branch& branch : branches) {
            const db::RecordsetPtr items = readOnly(
                u"SELECT Code, Type, IsLinkCode, InStock, OnRent, Available FROM Item WHERE ItemCategoryCode = "_s +
                SqlNumber(category) + u" AND ItemSubCategoryCode = "_s + SqlNumber(subCategory) + u" AND Branch = "_s +
                SqlNumber(branch.colour) + u" ORDER BY ItemCategoryCode, ItemSubCategoryCode"_s);
            // A branch without items in the group gets no row. The test comes before the filter
            // below, so a branch whose items are all skipped still gets a row of zeros.
            if (items->eof()) {
                items->close();
                continue;
            }
            std::int32_t stock = 0, onRent = 0, booked = 0, quoted = 0, onHand = 0;
            for (; !items->eof(); items->moveNext()) {
                const QString type = fields::readPlain(items->value(u"Type"_s));
                const Variant link = items->value(u"IsLinkCode"_s);
                // Of the non-serial items only the link codes are counted, and a null flag means
                // that the item is not one. Items of other types are always counted.
                if (type == u"Non-Serial"_s && !(!link.isNull() && link.toBool()))
                    continue;
                const QString code = fields::readPlain(items->value(u"Code"_s));
                stock += whole(items->value(u"InStock"_s));
                onRent += whole(items->value(u"OnRent"_s));
                onHand += whole(items->value(u"Available"_s));
                // Two further queries run for each counted item while the items recordset is still
                // open, so the cost grows with the size of the group.
                booked += sum(u"SELECT SUM(QtyMain) FROM Bookings WHERE ItemCode = "_s + SqlString(code) +
                              u" AND (Status = 'D' OR Status = 'P')"_s);
                quoted += sum(u"SELECT SUM(LineQty) FROM QuotationLines WHERE RateCode = "_s + SqlString(code));
            }
            items->close();
            // The cast to unsigned keeps a negative colour from being printed with a minus sign.
            page << u"<tr bgcolor = "_s + QString::number(static_cast<std::uint32_t>(branch.colour), 16).toUpper() + u">"_s
                 << cell(group)
                 << cell(GetItemCategoryDescription(category) + u", "_s + GetSubCategoryDescription(category, subCategory))
                 << cell(GetBranchName(branch.colour));
            // The order must match the last five column titles: stock, on rent, booked, quoted, on
            // hand.
            for (const std::int32_t n : {stock, onRent, booked, quoted, onHand})
                page << cell(QString::number(n));
            page << u"</tr>"_s;
        }
        // An empty row closes each group, even one for which no branch had items.
        page << u"<tr><td></td></tr>"_s;
    }
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb::quotation_availability
