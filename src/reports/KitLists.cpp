/*
 * Builds two HTML pages on one seven-column table: the master sits in the left three columns and
 * its lines in the right four. head opens the document and table, masterRow and lineRow add rows,
 * and finish closes what head opened, so they have to be called in that order. KitItemsPage runs a
 * further query for each candidate master, while KitItemGroupsPage reads everything in one sorted
 * query and watches for the code to change. On both pages a master is printed only if it has at
 * least one line.
 */
#include "reports/KitLists.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// With no parameters loaded the answer is false, which gives the plant wording. Only headings
// depend on it; the cells are read from PlantNumber either way.
bool suitHire() { return Parameters() && Parameters()->ThisDatabaseManages() == 4; }

// title, first and plant are written as they are, so they have to be fixed text fit for HTML.
// second is escaped because it can come from the captions.
void head(ReportPage& page, const QString& title, const QString& first, const QString& second, const QString& plant,
          const DateTime& printed)
{
    // %1 is the font size: 2 for the upper heading row, 1 for the lower.
    const QString white = u"<font color = 'white' size = %1><b>"_s;
    page << u"<html>"_s << u"<head><title>"_s + title + u"</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>"_s + title + u"</h1>"_s << u"<br>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, printed)
         << u"<table align = 'center' width = '85%' border = 0 cellpadding = 0 cellspacing = 0>"_s
         << u"<tr bgcolor = 'darkblue'>"_s
         << u"<td align = 'center' rowspan = 2 colspan = 3>"_s + white.arg(2) + first + u"</b></font></td>"_s
         << u"<td align = 'center' colspan = 4>"_s + white.arg(2) + ReportPage::esc(second) + u"</b></font></td>"_s << u"</tr>"_s
         << u"<tr bgcolor = 'darkblue'>"_s;
    // Four cells are enough here, because the first heading spans both rows over columns 1 to 3.
    for (const QString& h : {u"CODE"_s, u"DESCRIPTION"_s, plant, u"QUANTITY"_s})
        page << u"<td align = 'center'>"_s + white.arg(1) + h + u"</b></font></td>"_s;
    page << u"</tr>"_s;
}

// One cell and one of span 2 fill the three master columns; nothing is written under the four line
// columns.
void masterRow(ReportPage& page, const QString& code, const QString& description)
{
    page << u"<tr>"_s << u"<td align = 'center'><font size = 3><b>"_s + ReportPage::esc(code) + u"</b></font></td>"_s
         << u"<td align = 'left' colspan = 2><font size = 3><b>"_s + ReportPage::esc(description) + u"</b></font></td>"_s << u"</tr>"_s;
}

void lineRow(ReportPage& page, const QString& code, const QString& description, const QString& plant, const QString& qty)
{
    // The alignment is filled in before the value is joined on, so a "%1" inside a description is
    // left alone.
    const QString cell = u"<td align = '%1'><font face = 'Arial' size = 1>"_s;
    page << u"<tr>"_s << u"<td></td><td></td><td></td>"_s
         << cell.arg(u"center"_s) + ReportPage::esc(code) + u"</font></td>"_s
         << cell.arg(u"left"_s) + ReportPage::esc(description) + u"</font></td>"_s
         << cell.arg(u"left"_s) + ReportPage::esc(plant) + u"</font></td>"_s
         << cell.arg(u"center"_s) + ReportPage::esc(qty) + u"</font></td>"_s << u"</tr>"_s;
}

void finish(ReportPage& page) { page << u"</table>"_s << u"</body>"_s << u"</html>"_s; }

} // namespace

// Returns a page even when there are no kits; it then holds the headings alone.
QStringList KitItemsPage(const DateTime& printed)
{
    ReportPage page;
    head(page, u"List Kit Items"_s, u"KIT ITEM MASTER"_s, u"KIT ITEM DEPENDANTS"_s, suitHire() ? u"COLOR #"_s : u"PLANT #"_s,
         printed);
    // Null in Disposed or IsLinkCode counts as False, so items where the flag was never set stay
    // in the list.
    QString sql = u"SELECT Code, Description FROM Item WHERE (Disposed IS NULL OR Disposed = False) AND (IsLinkCode IS NULL OR "_s
                  u"IsLinkCode = False) AND Code NOT LIKE 'ZGR%'"_s;
    // With no current user the list covers all branches.
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : AllBranchesId;
    // Limits the masters only: their dependants are listed whatever branch they belong to. The
    // condition has to go on before the ORDER BY.
    if (userBranch != AllBranchesId && IsUserBranch(userBranch, true))
        sql += u" AND Branch = "_s + SqlNumber(userBranch);
    sql += u" ORDER BY Code"_s;
    const db::RecordsetPtr masters = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !masters->eof(); masters->moveNext()) {
        // Kept untrimmed because it is the key for the next query; it is trimmed only for
        // printing.
        const QString code = text(masters, u"Code"_s);
        // The master's code is a key: "=" so that a code holding "%" or "_" finds only its own dependants.
        const db::RecordsetPtr dependants = OpenCompanyRecordset(
            u"SELECT Code, Description, PlantNumber, KitItemQty FROM Item WHERE KitItemMaster = ?"_s, {Variant(code)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The master's row waits for the first dependant, so an item that no other item names as
        // its master leaves no trace on the page.
        bool first = true;
        for (; !dependants->eof(); dependants->moveNext()) {
            if (first)
                masterRow(page, code.trimmed(), text(masters, u"Description"_s).trimmed());
            first = false;
            lineRow(page, text(dependants, u"Code"_s).trimmed(), text(dependants, u"Description"_s).trimmed(),
                    text(dependants, u"PlantNumber"_s).trimmed(), text(dependants, u"KitItemQty"_s));
        }
        // Closed inside the loop, as a new set is opened for each master.
        dependants->close();
    }
    masters->close();
    finish(page);
    return page.lines();
}

std::optional<QStringList> KitItemGroupsPage(const DateTime& printed)
{
    // KitItemHeader and Item both have a Description, so the header's is renamed to keep the two
    // apart. The inner joins drop groups without lines and lines whose item is not in Item.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT KitItemHeader.Code, KitItemHeader.Description AS HeaderDescription, KitItemLines.ItemCode, KitItemLines.Qty, "_s
        u"Item.Description, Item.PlantNumber FROM (KitItemHeader INNER JOIN KitItemLines ON KitItemHeader.Code = "_s
        u"KitItemLines.HeaderCode) INNER JOIN Item ON KitItemLines.ItemCode = Item.Code ORDER BY KitItemHeader.Code"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page;
    head(page, u"List Kit Item Groups"_s, u"KIT ITEM"_s, CaptionWord(&clsCaptions::ItemCaptionPlural, u"Items"_s).toUpper(),
         suitHire() ? u"COLOR"_s : u"PLANT #"_s, printed);
    QString kit;
    bool first = true;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = text(rs, u"Code"_s);
        // Codes A, A, B give a master row before the first and the third line. This relies on the
        // ORDER BY: unsorted rows would print a group's heading again each time it came back. The
        // first flag is needed because kit starts empty and would equal an empty first code.
        if (first || code != kit) {
            first = false;
            kit = code;
            masterRow(page, code.trimmed(), text(rs, u"HeaderDescription"_s).trimmed());
        }
        lineRow(page, text(rs, u"ItemCode"_s).trimmed(), text(rs, u"Description"_s).trimmed(), text(rs, u"PlantNumber"_s).trimmed(),
                text(rs, u"Qty"_s));
    }
    rs->close();
    finish(page);
    return page.lines();
}

} // namespace qb
