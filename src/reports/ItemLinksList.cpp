/*
 * Writes a table that sets every record of Item beside the accounting inventory record it is
 * linked to. The accounting inventory is read whole into a hash before the items are walked, so
 * each link is resolved in memory rather than by a query per item. Under property management a
 * second inventory, from the business company's folder, is loaded too and fills a third column.
 * The flag that decides this also chooses the headings, so headings and cells must change
 * together.
 */
#include "reports/ItemLinksList.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "reports/ReportPage.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// The package's inventory by code. Codes are keys, compared as themselves without regard to case,
// so a code holding "*", "%" or "_" finds only its own record.
class Inventory {
public:
    // Reads the whole inventory once and closes the recordset again; afterwards the object depends
    // only on its hash. The interface and the folder are set before the recordset is opened.
    explicit Inventory(const QString& folder)
    {
        const clsPastelFields names;
        PastelRecordset rs;
        rs.setPastelInterface(UsePastelInterface());
        rs.setPastelPath(folder);
        rs.OpenRS(u"SELECT "_s + names.InvCode() + u", "_s + names.InvDesc() + u" FROM Inventory"_s);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Variant code = rs.GetFields(names.InvCode());
            if (code.isNull())
                continue;
            const QString key = code.toString().toLower();
            // The first record of a code wins. If "Ab1" and then "AB1" are read, both have the key
            // "ab1" and only "Ab1" with its description is kept, in its own spelling.
            if (!m_codes.contains(key)) {
                const Variant description = rs.GetFields(names.InvDesc());
                m_codes.insert(key, code.toString() + u" - "_s + (description.isNull() ? QString() : description.toString()));
            }
        }
        rs.CloseRS();
    }
    // The cell of a link: the record's code and description, or a blank for no link.
    QString cell(const QString& code) const
    {
        // Returns finished markup: the found text is already escaped and the blank is an entity,
        // so callers must not escape the result again. A code that is not in the inventory gives
        // the same blank as an item with no link.
        const auto found = m_codes.constFind(code.toLower());
        return found == m_codes.constEnd() ? u"&nbsp;"_s : ReportPage::esc(found.value());
    }

private:
    QHash<QString, QString> m_codes;
};

} // namespace

QStringList ItemLinksPage(const DateTime& printed)
{
    const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
    const QString items = CaptionWord(&clsCaptions::ItemCaptionPlural, u"Items"_s);
    const QString package = InterfaceName();
    const bool property = BusinessType() == business::PropertyManagement;
    ReportPage page;
    page << u"<html>"_s << u"<head><title>"_s + ReportPage::esc(items) + u" Links</title></head>"_s << u"<body>"_s
         << u"<h1 align = 'center'>"_s + ReportPage::esc(items + u" Linked To "_s + package + u" Inventory"_s) + u"</h1>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'darkblue' face = 'Arial' size = 1>"_s, printed)
         << u"<table align = 'center' width = '80%'>"_s << u"<tr height = 30 bgcolor = 'darkblue'>"_s;
    QStringList headings{item.toUpper()};
    if (property)
        headings << u"TRUST"_s << u"BUSINESS"_s;
    else
        headings << package.toUpper() + u" INVENTORY"_s;
    for (const QString& h : headings)
        page << u"<td><font size = 2 color = 'white'>"_s + ReportPage::esc(h) + u"</font></td>"_s;
    page << u"</tr>"_s;

    const Inventory trust(PastelPath());
    // Stays empty outside property management, so that the second company is not read there. The
    // loop dereferences it only under the same flag; using it elsewhere would need its own check.
    std::optional<Inventory> business;
    if (property)
        business.emplace(ReadWorkstationValue(u"PastelPathBusinessCompany"_s));
    const QString cell = u"<td><font face = 'Arial' size = 1>"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, SubhireItem, PastelCode, PasRentalIncomeTrust, PasCommIncomeBuss FROM Item ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const bool subhire = NzTyped(rs->value(u"SubhireItem"_s), NzType::Boolean).toBool();
        // A subhire item takes its link from the trust income field and any other item from
        // PastelCode. This choice does not depend on the business type, so it also holds where
        // there is just one inventory column.
        const QString link = NzTyped(rs->value(subhire ? u"PasRentalIncomeTrust"_s : u"PastelCode"_s), NzType::String).toString();
        page << u"<tr>"_s << cell + ReportPage::esc(text(rs, u"Code"_s) + u" - "_s + text(rs, u"Description"_s)) + u"</font></td>"_s
             << cell + trust.cell(link) + u"</font></td>"_s;
        // The business link exists for subhire items only; the others get a note in this cell. The
        // note contains angle brackets, so it has to be escaped to be shown as text.
        if (property)
            page << cell +
                        (subhire ? business->cell(NzTyped(rs->value(u"PasCommIncomeBuss"_s), NzType::String).toString())
                                 : ReportPage::esc(u"<< Not a subhire "_s + item.toLower() + u">>"_s)) +
                        u"</font></td>"_s;
        page << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
