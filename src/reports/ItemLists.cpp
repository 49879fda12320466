/*
 * Writes two HTML lists of hire items, one with descriptive details and one with prices. Both take
 * their rows from the same query builder, so branch, category and sort choices act alike in each,
 * and both share the helpers that open and close the page. Each list loops over its recordset once
 * and writes one main row per item; the item list may add labelled rows beneath it. Descriptions
 * from other tables are held in hashes, which saves repeated lookups while the rows are written.
 */
#include "reports/ItemLists.h"

#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Markup, not text: labelRow puts it in front of the escaped label, since escaping it would print
// the entities.
const QString Nbsp4 = u"&nbsp;&nbsp;&nbsp;&nbsp;"_s;

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// The comma belongs to the country, so a null country leaves the city alone with nothing trailing.
QString branchText(const db::RecordsetPtr& rs)
{
    QString out = text(rs, u"City"_s);
    const Variant country = rs->value(u"Country"_s);
    if (!country.isNull())
        out += u", "_s + country.toString();
    return out;
}

QString selectionSql(const ItemListChoices& choices)
{
    // The left join keeps an item whose branch has no record; its city and country are then null
    // and the branch cell comes out empty. The two flags count as unset when null as well as when
    // false. The brackets around each pair are needed because AND binds tighter than OR.
    QString sql = u"SELECT Item.*, Branch.City, Branch.Country FROM Item LEFT JOIN Branch ON Item.Branch = Branch.Colour "_s
                  u"WHERE (Item.Disposed IS NULL OR Item.Disposed = False) AND (Item.IsLinkCode IS NULL OR "_s
                  u"Item.IsLinkCode = False) AND Item.Code NOT LIKE 'ZGR%'"_s;
    // With no current user the value for all branches is taken, and no branch condition is added.
    // Otherwise the condition also requires IsUserBranch to accept the branch.
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : AllBranchesId;
    if (userBranch != AllBranchesId && IsUserBranch(userBranch, true))
        sql += u" AND Item.Branch = "_s + SqlNumber(userBranch);
    if (choices.selected) {
        QStringList numbers;
        for (const QString& code : choices.categoryCodes) {
            bool whole = false;
            // Only codes that read completely as whole numbers go into the SQL. Ticking "12", "x"
            // and "7" gives IN (12, 7), while "x" alone leaves the list empty and leads to the
            // condition that matches nothing.
            const qint64 n = code.trimmed().toLongLong(&whole);
            if (whole)
                numbers << SqlNumber(static_cast<std::int64_t>(n));
        }
        // A ticked code that is no number can match no category; only no tick at all lists everything.
        if (!choices.categoryCodes.isEmpty())
            sql += numbers.isEmpty() ? u" AND 1 = 0"_s : u" AND Item.ItemCategoryCode IN ("_s + numbers.join(u", "_s) + u")"_s;
    }
    // Sorting by city alone would leave the items of one city in no set order, so the code follows
    // as second key. Any value other than 1 sorts by code.
    sql += choices.sortOrder == 1 ? u" ORDER BY Branch.City, Item.Code"_s : u" ORDER BY Item.Code"_s;
    return sql;
}

// Leaves the table open for the caller's rows, so it must be paired with writeEnd. The number and
// order of the headings have to match the cells that the caller writes for each item.
void writeHead(ReportPage& page, const QString& title, const QStringList& headings, const DateTime& printed)
{
    page << u"<html>"_s << u"<head><title>"_s + ReportPage::esc(title) + u"</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>"_s + ReportPage::esc(title) + u"</h1>"_s << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, printed)
         << u"<table align = 'center' width = '80%' border = 0>"_s << u"<tr height = 30 bgcolor = 'darkblue'>"_s;
    for (const QString& h : headings)
        page << u"<td align = 'center'><font size = 2 color = 'white'><b>"_s + ReportPage::esc(h) + u"</b></font></td>"_s;
    page << u"</tr>"_s;
}

void writeEnd(ReportPage& page) { page << u"</table>"_s << u"</body>"_s << u"</html>"_s; }

QString cell(const QString& align, const QString& value)
{
    return u"<td align = '"_s + align + u"'><font size = 2>"_s + ReportPage::esc(value) + u"</font></td>"_s;
}

// Escapes both label and value, so callers pass plain text. With span the value stretches over two
// columns, which gives long text more room.
QString labelRow(const QString& label, const QString& value, bool span)
{
    return u"<tr><td align = 'left'><font size = 1><b>"_s + Nbsp4 + ReportPage::esc(label) + u"</b></font></td><td align = 'left'"_s +
           (span ? u" colspan = 2"_s : QString()) + u"><font size = 1>"_s + ReportPage::esc(value) + u"</font></td></tr>"_s;
}

} // namespace

QStringList ItemListPage(const ItemListChoices& choices)
{
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    ReportPage page;
    writeHead(page, u"List "_s + item,
              {u"CODE"_s, u"DESCRIPTION"_s, u"ITEM TARIFF"_s, CaptionWord(&clsCaptions::serialNumber).toUpper(), u"BRANCH"_s},
              choices.printed);

    const bool linked = UsePastelInterface();
    const bool xero = XeroInterface();
    // Cost codes are keys: each item's code is looked up as itself, whatever characters it holds.
    QHash<QString, QString> costCodes;
    // Read once ahead of the items, and only when the package is linked and is not Xero; in other
    // cases the hash stays empty. Keys are in lower case, and the first of several codes that
    // differ only in case is kept.
    if (linked && !xero) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Code, Description FROM CostCodes"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = text(rs, u"Code"_s).toLower();
            if (!costCodes.contains(code))
                costCodes.insert(code, text(rs, u"Description"_s));
        }
        rs->close();
    }
    QStringList udfLabels;
    // The parameters count these captions from 0, while the fields and default labels count from
    // 1. For n = 1 the caption is ItemUDFDesc(0), the label is stored at index 0 and the value
    // later comes from UserDefined1. A blank caption becomes "USER DEFINED FIELD 1".
    for (std::int16_t n = 1; n <= 5; ++n) {
        const QString caption = Parameters() ? Parameters()->ItemUDFDesc(static_cast<std::int16_t>(n - 1)) : QString();
        udfLabels << (caption.isEmpty() ? u"User Defined Field "_s + QString::number(n) : caption).toUpper() + u"  "_s;
    }
    const QString inventoryLabel = InterfaceName().toUpper() + u" INVENTORY CODE"_s;

    const db::RecordsetPtr rs = OpenCompanyRecordset(selectionSql(choices), db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        page << u"<tr>"_s << cell(u"left"_s, text(rs, u"Code"_s).trimmed()) << cell(u"center"_s, text(rs, u"Description"_s).trimmed())
             << cell(u"center"_s, text(rs, u"Category"_s).trimmed()) << cell(u"center"_s, text(rs, u"Registration"_s).trimmed())
             << cell(u"center"_s, branchText(rs)) << u"</tr>"_s;
        if (choices.showUserFields)
            for (int n = 1; n <= 5; ++n)
                page << labelRow(udfLabels[n - 1], text(rs, u"UserDefined"_s + QString::number(n)), true);
        if (linked) {
            page << labelRow(inventoryLabel, text(rs, u"PastelCode"_s), true);
            // An empty hash can match nothing, so the field is not even read then.
            if (!xero && !costCodes.isEmpty()) {
                const QString costCode = text(rs, u"PastelCostCode"_s);
                const auto found = costCodes.constFind(costCode.toLower());
                // A cost code without a record in the table gets no row at all, rather than a row
                // with a blank description.
                if (found != costCodes.constEnd())
                    page << labelRow(u"PASTEL COST CODE"_s, costCode + u"  -  "_s + found.value(), false);
            }
        }
        // An empty row parts each item from the next, since an item can take up several rows.
        page << u"<tr><td>&nbsp;</td></tr>"_s;
    }
    rs->close();
    writeEnd(page);
    return page.lines();
}

QStringList ItemPriceListPage(const ItemListChoices& choices)
{
    ReportPage page;
    writeHead(page, u"List Item Prices"_s,
              {u"CODE"_s, u"DESCRIPTION"_s, u"CATEGORY"_s, u"PER DAY"_s, u"PER HOUR"_s, u"BRANCH"_s}, choices.printed);
    // Remembers each category description by its code, so that GetItemCategoryDescription is
    // called once per distinct code: 200 items in 6 categories cost 6 lookups.
    QHash<std::int32_t, QString> categories;
    const db::RecordsetPtr rs = OpenCompanyRecordset(selectionSql(choices), db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant categoryCode = rs->value(u"ItemCategoryCode"_s);
        QString category;
        // A null code must not be converted to a number and looked up; the category cell simply
        // stays empty.
        if (!categoryCode.isNull()) {
            const std::int32_t code = categoryCode.toInt32();
            auto found = categories.find(code);
            if (found == categories.end())
                found = categories.insert(code, GetItemCategoryDescription(code).trimmed());
            category = found.value();
        }
        page << u"<tr>"_s << cell(u"left"_s, text(rs, u"Code"_s).trimmed()) << cell(u"left"_s, text(rs, u"Description"_s).trimmed())
             << cell(u"left"_s, category)
             << cell(u"right"_s, ReportPage::money(NzTyped(rs->value(u"Price1"_s), NzType::Currency).toCurrency()))
             << cell(u"right"_s, ReportPage::money(NzTyped(rs->value(u"PricePerQty"_s), NzType::Currency).toCurrency()))
             << cell(u"left"_s, branchText(rs)) << u"</tr>"_s;
    }
    rs->close();
    writeEnd(page);
    return page.lines();
}

} // namespace qb
