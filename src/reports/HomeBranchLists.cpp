/*
 * Builds two HTML item lists from the Item table and returns each as lines of text. Both functions
 * drive one ItemsPage in a fixed order: the constructor writes the headings and opens the table,
 * item() adds a row for the current record, and finish() closes the table and hands over the
 * lines. The per-branch list also calls total() when the first five characters of the code change,
 * which relies on the query's sort by code.
 */
#include "reports/HomeBranchLists.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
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

// A null column reads as empty text, so callers can trim or cut the result without testing it
// first.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// The cells of item() and total() must keep the order of the five headings written by the
// constructor, as nothing else ties them together.
class ItemsPage {
public:
    ItemsPage(const QString& heading, const QString& subtitle, const DateTime& printed)
    {
        // Without a parameters object the third heading is PLANT. The choice changes the heading
        // only: the cells below it show PlantNumber either way.
        const bool suits = Parameters() && Parameters()->ThisDatabaseManages() == 4;
        m_page << u"<html>"_s << u"<head><title>Items List</title></head>"_s << u"<body>"_s
               << u"<h1 align = 'center'>"_s + ReportPage::esc(heading) + u"</h1>"_s
               << u"<p align = 'center'><font color = 'darkblue' face = 'Arial' size = 2>"_s + ReportPage::esc(subtitle) +
                      u"</font></p>"_s
               << u"<br>"_s
               << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, printed)
               << u"<table width = '100%' cellpadding = 0 cellspacing = 0 border = 0>"_s << u"<tr height = 30 bgcolor = 'darkblue'>"_s;
        for (const QString& h : {u"CODE"_s, u"DESCRIPTION"_s, suits ? u"COLOR"_s : u"PLANT"_s, u"CURRENT BRANCH"_s, u"HOME BRANCH"_s})
            m_page << u"<td align = 'left'><font face = 'MS Sans Serif' size = 2 color = 'white'><b>"_s + h + u"</b></font></td>"_s;
        m_page << u"</tr>"_s;
    }
    // Reads the record the cursor stands on and leaves the cursor there; the caller's loop moves
    // it.
    void item(const db::RecordsetPtr& rs)
    {
        m_page << u"<tr bgcolor = 'white'>"_s;
        for (const QString& value : {text(rs, u"Code"_s).trimmed(), text(rs, u"Description"_s).trimmed(),
                                     NzTyped(rs->value(u"PlantNumber"_s), NzType::String).toString().trimmed(),
                                     branchName(rs->value(u"Branch"_s)), branchName(rs->value(u"HomeBranch"_s))})
            m_page << u"<td align = 'left'><font face = 'Arial' size = 2 color = 'black'>"_s + ReportPage::esc(value) + u"</font></td>"_s;
        m_page << u"</tr>"_s;
    }
    void total(const QString& key, int count)
    {
        // A key that is not two digits and three digits names no sub-category: its cell stays empty.
        bool category = false;
        bool sub = false;
        // Key "01203" gives category 1 and sub-category 203. The length test is needed besides the
        // two flags, because a short key such as "0120" would also parse, as 1 and 20.
        const int c = key.left(2).toInt(&category);
        const int s = key.mid(2, 3).toInt(&sub);
        const QString description = category && sub && key.size() == 5 ? GetSubCategoryDescription(c, s).toUpper() : QString();
        m_page << u"<tr height = 20 bgcolor = 'darkblue'>"_s;
        for (const QString& value : {u"TOTAL"_s, description, QString::number(count), u"-"_s, u"-"_s})
            m_page << u"<td align = 'left'><font face = 'Arial' size = 2 color = 'white'><b>"_s + ReportPage::esc(value) +
                          u"</b></font></td>"_s;
        m_page << u"</tr>"_s;
    }
    QStringList finish()
    {
        m_page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
        return m_page.lines();
    }

private:
    QString branchName(const Variant& id)
    {
        if (id.isNull())
            return {};
        const std::int32_t branch = id.toInt32();
        // Branches repeat from row to row, so an id is looked up once per page and then served
        // from the map. Current and home branch share it, and an empty name is kept too.
        auto found = m_branches.find(branch);
        if (found == m_branches.end())
            found = m_branches.insert(branch, GetBranchName(branch).trimmed());
        return found.value();
    }

    ReportPage m_page;
    QHash<std::int32_t, QString> m_branches;
};

// Begins with AND, so it can only follow a WHERE that already has a condition. The brackets hold
// the OR together, and items with a null IsLinkCode stay in the list.
const QString ItemConditions = u" AND (IsLinkCode IS NULL OR IsLinkCode = False) AND Code NOT LIKE 'ZGR%'"_s;

} // namespace

QStringList ItemsPerHomeBranchPage(const HomeBranchChoices& choices)
{
    ItemsPage page(u"Items List per Home Branch - "_s + choices.branchText, choices.itemType, choices.printed);
    QString sql = u"SELECT Code, Description, PlantNumber, Branch, HomeBranch FROM Item WHERE Type = "_s +
                  SqlString(choices.itemType) + ItemConditions;
    // Code has to be the last sort key in both cases: the loop below counts neighbouring rows, so
    // codes with the same first five characters must lie together.
    sql += choices.branchId == AllBranchesId ? u" ORDER BY HomeBranch, Code"_s
                                             : u" AND HomeBranch = "_s + SqlNumber(choices.branchId) + u" ORDER BY Code"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString key;
    int count = 0;
    // Codes starting 01203, 01203, 01204 count 1, then 2; the third row writes the total of 2 and
    // starts again at 1. A count of 0 marks the state before the first row, so an empty key is not
    // taken for a running group.
    for (; !rs->eof(); rs->moveNext()) {
        const QString itemKey = text(rs, u"Code"_s).left(5);
        if (count > 0 && itemKey == key) {
            ++count;
        } else {
            // The total goes out before the key is replaced and before the new row is written, so
            // that it closes the group it belongs to.
            if (count > 0)
                page.total(key, count);
            key = itemKey;
            count = 1;
        }
        page.item(rs);
    }
    rs->close();
    // No later row closes the last group, so its total is written here. With no items the count is
    // still 0, and the page has headings but no total.
    if (count > 0)
        page.total(key, count);
    return page.finish();
}

std::optional<QStringList> ItemsPerSubCategoryPage(const SubCategoryChoices& choices)
{
    const Variant category(choices.categoryCode.trimmed());
    const Variant sub(choices.subCategoryCode.trimmed());
    // Tested before the conversions to whole numbers below and before the query, so unusable codes
    // start no page.
    if (choices.categoryCode.trimmed().isEmpty() || choices.subCategoryCode.trimmed().isEmpty() || !category.isNumeric() ||
        !sub.isNumeric())
        return std::nullopt;
    ItemsPage page(u"Items List per Sub-Category - "_s + choices.subCategoryCaption, choices.subCategoryCaption, choices.printed);
    // The null test on Type is needed because in SQL a comparison with null is not true, and items
    // without a type would drop out. The rows all share one sub-category, so no totals are
    // written.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, PlantNumber, Branch, HomeBranch FROM Item WHERE (Type IS NULL OR Type <> 'Non-Serial') AND ItemCategoryCode = "_s +
            SqlNumber(category.toInt32()) + u" AND ItemSubCategoryCode = "_s + SqlNumber(sub.toInt32()) + ItemConditions +
            u" ORDER BY HomeBranch, Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        page.item(rs);
    rs->close();
    return page.finish();
}

} // namespace qb
