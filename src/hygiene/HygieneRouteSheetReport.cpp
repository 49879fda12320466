/*
 * Builds the hygiene route sheet as lines of HTML, writes them to a temporary file and opens it.
 * Sheet adds a head, then either one row per visit or one row per site, then a foot, all to the
 * same list of lines. Both layouts share the selection made in the constructor, the cached site
 * details and the row colour that endRow switches. The header cells and the row cells are written
 * by different methods, so their order has to be changed together.
 */
#include "hygiene/HygieneRouteSheetReport.h"

#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneLookups.h"
#include "hygiene/HygieneReportCells.h"
#include "platform/db/Recordset.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace hygienereport;

// The colour goes in without quotes of its own, because grey() and white() already include the
// apostrophes. The cell is left empty inside its border.
QString boxCell(const QString& colour)
{
    return u"<td bgcolor = "_s + colour +
           u" align = 'center' style='border :solid windowtext 0.5pt'><font size = 1><b></b></font></td>"_s;
}

// The first text of a statement with bound keys; empty when there is no row or it is null.
QString firstText(const QString& sql, const QList<Variant>& keys, const QString& column)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, keys, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString out;
    if (!rs->eof())
        out = fields::readText(rs->value(column));
    rs->close();
    return out;
}

// The cells that depend on the site alone, kept so that several visits to one site do not repeat
// the queries.
struct SiteFacts {
    QString Client;
    QString Area;
    QString Address;
    QString Contact;
    QString Phone;
};

// Made for one report: the lines pile up in m_out, so a second call of lines() on the same object
// would append another page to the first.
class Sheet {
public:
    // The driver column is left out when a driver is chosen, since the filter makes it the same
    // for all rows.
    explicit Sheet(const HygieneReportOptions& o)
        : m_o(o), m_where(o.BuildSelectionConditions(RouteSheetReportCondition())),
          m_driverColumn(!o.IsSet(HygieneReportFilter::Driver))
    {
    }

    QStringList lines()
    {
        head();
        if (m_o.Summary)
            summary();
        else
            detailed();
        foot();
        return m_out;
    }

private:
    // Looks the site up once and keeps the answer, even when the site has no row and its contact
    // and phone stay empty. The reference points into the hash and may not survive the next
    // insertion, so use it before asking for another site.
    const SiteFacts& site(const QString& id)
    {
        auto it = m_sites.find(id);
        if (it == m_sites.end()) {
            SiteFacts f{SiteClientText(id), SiteAreaDescription(id), SiteAddressText(id), {}, {}};
            const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Contact, Cell FROM CustDeliveryAddresses WHERE ID = ?"_s,
                                                             QList<Variant>{Variant(id)}, db::CursorType::ForwardOnly,
                                                             db::LockType::ReadOnly);
            if (!rs->eof()) {
                f.Contact = fields::readText(rs->value(u"Contact"_s));
                f.Phone = fields::readText(rs->value(u"Cell"_s));
            }
            rs->close();
            it = m_sites.insert(id, f);
        }
        return *it;
    }

    void head()
    {
        const auto& p = *Parameters();
        m_out << u"<html>"_s << u"<head><title>Hygiene report</title></head>"_s << u"<body>"_s;
        const QString letterhead = GetInvoicePicturePath();
        if (!letterhead.isEmpty())
            m_out << u"<img src= '"_s + attribute(letterhead) + u"' ALIGN='right' width='auto' height='20%' HSPACE=1%>"_s;
        m_out << u"<right>"_s
              << u"<font size='6' color='darkblue' ALIGN='right'><b>"_s + html(p.CompanyName()) + u"</b></font><br>"_s
              << u"<br>"_s;
        QStringList lines;
        // The five address lines are printed even when empty, and the telephone number follows as
        // a sixth line.
        for (std::int16_t i = 0; i < 5; ++i)
            lines << p.Address(i);
        lines << p.Tel();
        for (const QString& line : lines)
            m_out << u"<font size='3' color='darkblue' ALIGN='right'><b>"_s + html(line) + u"</b></font><br>"_s;
        m_out << u"<br>"_s << u"<br>"_s << u"<center>"_s
              << u"<font size='10' color='darkblue'><b>Hygiene Route Sheet</b></font><br>"_s << u"<br>"_s << u"<br>"_s
              << u"<table border='0' align = 'center' width = '100%' cellspacing = 2>"_s << u"<tr Height = '30'>"_s;
        if (!m_o.Summary)
            m_out << headerCell("PLANT NO", 6);
        m_out << headerCell("CLIENT", 15) << headerCell("AREA", 9) << headerCell("SITE ADDRESS", 14)
              << headerCell("CONTACT", 7) << headerCell("PHONE", 5);
        if (m_driverColumn)
            m_out << headerCell("DRIVER", 6);
        // In the detailed layout the widths add up to 100: 6+15+9+14+7+5+6+5+26+7. Without the
        // driver column the notes grow from 26 to 32 and take up its 6.
        m_out << (m_o.Summary ? headerCell("COUNT", 5) : headerCell("ORDER", 5))
              << headerCell("NOTES", m_driverColumn ? 26 : 32) << headerCell("COMPLETED", 7) << u"</tr>"_s
              << u"<tr></tr><tr></tr><tr></tr>"_s;
    }

    // Writes the run of cells from CLIENT to DRIVER, in the order of the headings in head(). The
    // caller opens the row and writes what comes before and after.
    void siteCells(const SiteFacts& f, const QString& driver)
    {
        m_out << valueCell(m_colour, f.Client) << valueCell(m_colour, f.Area) << valueCell(m_colour, f.Address)
              << valueCell(m_colour, f.Contact) << valueCell(m_colour, f.Phone, "center");
        if (m_driverColumn)
            m_out << valueCell(m_colour, driver);
    }

    // The colour changes after the last cell, so a whole row shares one colour: the first row is
    // grey, the second white, the third grey.
    void endRow()
    {
        m_out << boxCell(m_colour) << u"</tr>"_s;
        m_colour = nextColour(m_colour);
    }

    void detailed()
    {
        // The sites are joined when the area is filtered or sorted by, as the statement then names
        // c.AreaCode.
        const auto rs = OpenCompanyRecordset(u"SELECT h.* "_s + HygieneFromClause(m_o.NeedsSiteJoin()) + m_where.Text +
                                                 u" ORDER BY "_s + m_o.SortColumn(),
                                             m_where.Params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            const QString item = fields::readText(rs->value(u"ItemCode"_s));
            const QString plant = firstText(u"SELECT PlantNumber FROM Item WHERE Code = ?"_s, {Variant(item)}, u"PlantNumber"_s);
            // The note belongs to the item within one contract and group, so all three keys are
            // needed to find it.
            const QString note = firstText(
                u"SELECT Notes FROM HygieneItemMessage WHERE ContractID = ? AND GroupNumber = ? AND ItemCode = ?"_s,
                {Variant(fields::readInt32(rs->value(u"ContractID"_s))),
                 Variant(fields::readInt32(rs->value(u"GroupNumber"_s))), Variant(item)},
                u"Notes"_s);
            m_out << u"<tr Height = '30'>"_s << valueCell(m_colour, plant);
            siteCells(site(fields::readText(rs->value(u"SiteNumber"_s))), fields::readText(rs->value(u"ServiceAgent"_s)));
            // The empty box stands under ORDER and the note under NOTES; endRow adds the box under
            // COMPLETED.
            m_out << boxCell(m_colour) << valueCell(m_colour, note);
            endRow();
        }
        rs->close();
    }

    void summary()
    {
        // The sort is expected to be the site number here, as ChooseLayout sets it, so the area
        // filter is the one reason to join the sites.
        const bool join = m_o.IsSet(HygieneReportFilter::Area);
        // The site numbers are collected and their set closed before the queries for each site
        // begin.
        QStringList siteIds;
        {
            const auto rs = OpenCompanyRecordset(u"SELECT DISTINCT h.SiteNumber "_s + HygieneFromClause(join) +
                                                     m_where.Text + u" ORDER BY "_s + m_o.SortColumn(),
                                                 m_where.Params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext())
                siteIds << fields::readText(rs->value(u"SiteNumber"_s));
            rs->close();
        }
        for (const QString& id : siteIds) {
            QList<Variant> params = m_where.Params;
            // The site is bound last because its "?" stands after the fixed condition. The copy
            // leaves m_where unchanged for the next site.
            params << Variant(id);
            const auto rs = OpenCompanyRecordset(u"SELECT h.* "_s + HygieneFromClause(join) + m_where.Text +
                                                     u" AND h.SiteNumber = ?"_s,
                                                 params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            // The visits are read again here, so a site whose last matching visit went in between
            // gets no row.
            if (rs->eof()) {
                rs->close();
                continue;
            }
            // Driver and group come from the first visit returned. They must be read before the
            // count, because the forward-only set is at its end afterwards.
            const QString driver = fields::readText(rs->value(u"ServiceAgent"_s));
            const std::int32_t group = fields::readInt32(rs->value(u"GroupNumber"_s));
            int count = 0;
            for (; !rs->eof(); rs->moveNext())
                ++count;
            rs->close();
            // The note is stored under the history's GroupNumber, the same key AddTempSiteNotes
            // writes it with.
            const QString note =
                firstText(u"SELECT TempNote FROM HygieneTempSiteNotes WHERE GroupNum = ?"_s, {Variant(group)}, u"TempNote"_s);
            m_out << u"<tr Height = '30'>"_s;
            siteCells(site(id), driver);
            m_out << valueCell(m_colour, QString::number(count)) << valueCell(m_colour, note);
            endRow();
        }
    }

    // Closes the table of visits, then adds the disclaimer, the signature block and the picture,
    // each only when the parameters ask for it, and ends the page.
    void foot()
    {
        const auto& p = *Parameters();
        m_out << u"</table>"_s << u"<br>"_s << u"<br>"_s << u"<br>"_s;
        const QString disclaimer = p.HygieneRouteSheetDisclaimer();
        if (!disclaimer.isEmpty())
            m_out << u"<br>"_s << u"<br>"_s << u"<br>"_s << u"<table border='0' align = 'left' width = '100%'>"_s
                  << u"<tr>"_s << u"<td><font size='3' color='black' ALIGN='right'><b>DISCLAIMER:</b></font>"_s
                  << u"</tr>"_s << u"<tr>"_s
                  << u"<td><font size='3' color='black' ALIGN='right'><b>"_s + html(disclaimer) + u"</b></font>"_s
                  << u"<br>"_s << u"<br>"_s << u"</tr>"_s << u"</table>"_s;
        if (p.RouteSheetSignature())
            m_out << u"<table border='0' align = 'right' width = '25%' cellspacing = 2>"_s
                  << u"<th width = 50%><font size = 3 color = 'black'></font></th>"_s
                  << u"<th width = 50%><font size = 3 color = 'black'></font></th>"_s << u"<tr>"_s
                  << u"<td align = 'left'><font size = 3 face = 'Arial'><b>Driver Signature:</font></td>"_s
                  << u"<td align = 'left' style='border-bottom: 0.5pt solid black'><font size = 3 face = 'Arial'><b></font></td>"_s
                  << u"</tr>"_s << u"</table>"_s << u"<br>"_s << u"<br>"_s << u"<br>"_s;
        const QString picture = p.RouteSheetCustomPath();
        if (!picture.isEmpty())
            m_out << u"<img src= '"_s + attribute(picture) + u"' ALIGN='center' width='auto' height='auto'>"_s;
        m_out << u"</body>"_s << u"</html>"_s;
    }

    // A reference, not a copy: the options must outlive the sheet. RouteSheetReportLines meets
    // this by using a temporary Sheet within one statement.
    const HygieneReportOptions& m_o;
    HygieneSelection m_where;
    bool m_driverColumn;
    QString m_colour = grey();
    QHash<QString, SiteFacts> m_sites;
    QStringList m_out;
};

} // namespace

QStringList RouteSheetReportLines(const HygieneReportOptions& options) { return Sheet(options).lines(); }

QString WriteRouteSheetReport(const HygieneReportOptions& options)
{
    // The lines are complete before the file is written, so an error thrown while reading the
    // database leaves no half-written report.
    const QString path = WriteTempReport(RouteSheetReportLines(options));
    OpenDocument(path);
    return path;
}

} // namespace qb
