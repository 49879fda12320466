/*
 * Turns a group reservation into a printed delivery note. FillNote writes the company block, makes
 * a row of each line that is to be delivered while adding up the weight, and then fills the footer
 * with the site, the customer and that total. The rows are built anew on each call and become the
 * data source only when there is at least one, so the returned count tells the caller whether
 * there is anything to print.
 */
#include "contracts/documents/drDeliveryNote.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// These lists name the controls by section for ObjectNames, which puts the section's name and a
// dot in front. FillNote addresses the same controls by literal names, so a renamed control has to
// change in both places.
const QStringList HeaderControls{u"lblCompanyName"_s, u"lblAddress1"_s, u"lblAddress2"_s, u"lblAddress3"_s, u"lblAddress4"_s,
                                 u"lblTelNum"_s,      u"lblFaxNum"_s,   u"lblTaxNum"_s,   u"lblTitle"_s,    u"Line1"_s};
const QStringList DetailControls{u"txtCode"_s, u"txtItemDesc"_s, u"txtQty"_s, u"txtWeight"_s};
const QStringList FooterControls{u"LineDetails"_s,   u"lblSite"_s,          u"lblCustomer"_s, u"lblDAddress1"_s,
                                 u"lblDAddress2"_s,  u"lblDAddress3"_s,     u"lblDAddress4"_s, u"lblContactNumber"_s,
                                 u"lblWeight"_s,     u"lblDate"_s,          u"lblTime"_s,     u"lblUser"_s,
                                 u"lblDocumentNumCaption"_s, u"lblDocumentNum"_s};

} // namespace

drDeliveryNote::drDeliveryNote() : report::DataReport(report::Layout::fromFile(u":/layouts/documents/drDeliveryNote.json"_s))
{
    Caption = u"Delivery Note"_s;
}

QStringList drDeliveryNote::SectionNames() const
{
    return {u"ReportHeader"_s, u"Section1"_s, u"Detail"_s, u"Section2"_s, u"ReportFooter"_s};
}

QStringList drDeliveryNote::ObjectNames() const
{
    QStringList names;
    for (const QString& n : HeaderControls)
        names << u"ReportHeader."_s + n;
    for (const QString& n : DetailControls)
        names << u"Detail."_s + n;
    for (const QString& n : FooterControls)
        names << u"ReportFooter."_s + n;
    return names;
}

int drDeliveryNote::FillNote(clsGroupReservation& group)
{
    // The parameters may be null here. The name and address then stay empty, and the telephone,
    // fax and VAT lines show just their labels.
    const std::shared_ptr<clsParameters>& p = Parameters();
    // The site is read by its number as a text value.
    const db::RecordsetPtr site = OpenCompanyRecordset(u"SELECT * FROM CustDeliveryAddresses WHERE ID = "_s +
                                                           SqlString(group.siteNumber()),
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    using db::DataType;
    // The widths of the code and the description match the cuts to 10 and 100 characters made when
    // the rows are filled.
    db::RecordsetPtr rows = docfield::NewRecordset({{"Code", DataType::VarChar, 10},
                                                    {"Description", DataType::VarChar, 100},
                                                    {"Qty", DataType::VarChar, 15},
                                                    {"Wgt", DataType::Currency}});

    report::Section& header = Sections(u"ReportHeader"_s);
    header.Controls(u"lblCompanyName"_s).setCaption(p ? p->CompanyName() : QString());
    // Addresses are counted from 0, the labels from 1.
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblAddress%1"_s.arg(i + 1)).setCaption(p ? p->BranchAddress(i) : QString());
    header.Controls(u"lblTelNum"_s).setCaption(u"Tel : "_s + (p ? p->BranchTel() : QString()));
    header.Controls(u"lblFaxNum"_s).setCaption(u"Fax : "_s + (p ? p->BranchFax() : QString()));
    header.Controls(u"lblTaxNum"_s).setCaption(u"VAT : "_s + (p ? p->TaxNumber() : QString()));
    // The line at 3370 lies just inside the header's height of 3435, so the two values belong
    // together.
    header.height = 3435;
    header.Controls(u"Line1"_s).top = 3370;
    header.Controls(u"lblTitle"_s).setCaption(u"Delivery Note"_s);

    report::Section& detail = Sections(u"Detail"_s);
    // Text boxes find their values by column name, so these names follow those of the record set
    // above.
    detail.Controls(u"txtCode"_s).dataField = u"Code"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"Description"_s;
    detail.Controls(u"txtQty"_s).dataField = u"QTY"_s;
    detail.Controls(u"txtWeight"_s).dataField = u"WGT"_s;
    detail.visible = true;

    Currency weight;
    int count = 0;
    for (const collReservations::ReservationPtr& line : group.Reservations()) {
        // Both tests come before the weight is added, so skipped lines count neither in the rows
        // nor in the printed total. The comparison with Deliver is exact, including case.
        if (line->ItemCode().startsWith(u"ZGR"_s) || line->Issued() != u"Deliver"_s)
            continue;
        weight += line->Weight();
        const std::shared_ptr<clsItem>& item = line->Item();
        rows->addNew();
        rows->setValue(u"Code"_s, line->ItemCode().left(10));
        // A line whose item is missing still gets a row, with an empty description.
        rows->setValue(u"Description"_s, (item ? item->Description() : QString()).left(100));
        rows->setValue(u"Qty"_s, QString::number(line->QtyTotal()));
        rows->setValue(u"Wgt"_s, Variant(line->Weight()));
        rows->update();
        ++count;
    }

    report::Section& footer = Sections(u"ReportFooter"_s);
    const auto set = [&](const char* name, const QString& text) {
        footer.Controls(QString::fromLatin1(name)).setCaption(text);
    };
    footer.Controls(u"LineDetails"_s).visible = true;
    set("lblSite", group.SiteDescription());
    set("lblCustomer", group.ClientCode() + u" - "_s + group.ClientDescription());
    // Decided once for all site fields. When no site matches, the address and telephone labels are
    // cleared, so no text from the layout or an earlier note remains.
    const bool found = !site->eof();
    // The temporary byte array lives until the call returns, so the pointer is valid inside set
    // but must not be kept beyond it.
    for (int i = 1; i <= 4; ++i)
        set(QStringLiteral("lblDAddress%1").arg(i).toLatin1().constData(),
            found ? NzTyped(site->value(u"DelAddress%1"_s.arg(i)), u"STRING"_s).toString() : QString());
    set("lblContactNumber", found ? NzTyped(site->value(u"Telephone"_s), u"STRING"_s).toString() : QString());
    // Closed only after the last field has been read from it.
    site->close();
    set("lblWeight", weight.toFixed(2));
    set("lblDate", Variant(DateTime::fromDate(clock::today())).toString());
    set("lblTime", TimeText(clock::now()));
    set("lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
    set("lblDocumentNumCaption", u"Delivery Note :"_s);
    set("lblDocumentNum", QString::number(group.Number()));

    // Rows() gives this set even when it is empty; in that case the data source is left as it was.
    m_rows = rows;
    if (count > 0)
        setDataSource(rows);
    return count;
}

} // namespace qb
