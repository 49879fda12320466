/*
 * Builds the printed return note on a report layout loaded from a resource. The company block goes
 * into the header, the returned items become rows of a new recordset bound to the detail section,
 * and customer, site, contract and document number go into the footer. A report is either filled
 * from a contract and its note content or given an empty list. Both paths end by handing a
 * recordset to the report as its data source and keeping the same pointer for the caller to read.
 */
#include "contracts/drReturnNote.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The control names are looked up as text in the layout, so a control renamed there has to be
// renamed here and in the filling code as well.
const QStringList HeaderControls{u"lblCompanyName"_s, u"lblAddress1"_s, u"lblAddress2"_s, u"lblAddress3"_s, u"lblAddress4"_s,
                                 u"lblTelNum"_s,      u"lblFaxNum"_s,   u"lblTaxNum"_s,   u"lblTitle"_s,    u"Line1"_s};
const QStringList DetailControls{u"txtCode"_s, u"txtItemDesc"_s, u"txtQty"_s};
const QStringList FooterControls{u"lblCustomer"_s,    u"lblSite"_s,     u"lblDAddress1"_s,          u"lblDAddress2"_s,
                                 u"lblDAddress3"_s,   u"lblDAddress4"_s, u"lblContactNumber"_s,     u"lblDocumentNumCaption"_s,
                                 u"lblDocumentNum"_s, u"lblDate"_s,     u"lblTime"_s,               u"lblUser"_s,
                                 u"LineDetails"_s};

} // namespace

drReturnNote::drReturnNote() : report::DataReport(report::Layout::fromFile(u":/layouts/drReturnNote.json"_s))
{
    Caption = u"Return Note"_s;
}

QStringList drReturnNote::SectionNames() const
{
    return {u"ReportHeader"_s, u"PageHeader"_s, u"Detail"_s, u"PageFooter"_s, u"ReportFooter"_s};
}

QStringList drReturnNote::ObjectNames() const
{
    QStringList names;
    // Names come out qualified by section, such as "Detail.txtQty"; the page header and page
    // footer contribute none.
    for (const QString& n : HeaderControls)
        names << u"ReportHeader."_s + n;
    for (const QString& n : DetailControls)
        names << u"Detail."_s + n;
    for (const QString& n : FooterControls)
        names << u"ReportFooter."_s + n;
    return names;
}

void drReturnNote::bindDetail()
{
    // The field names have to match the columns of the recordset that FillNote creates.
    report::Section& detail = Sections(u"Detail"_s);
    detail.Controls(u"txtCode"_s).dataField = u"Code"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"Description"_s;
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
}

void drReturnNote::SetEmptyDatasource()
{
    m_rows = docfield::NewRecordset({{"EmptyField", db::DataType::VarChar, 1}});
    report::Section& detail = Sections(u"Detail"_s);
    // This replaces the bindings of bindDetail, because the one-column list has none of the fields
    // they name.
    for (const QString& n : DetailControls)
        detail.Controls(n).dataField = u"EmptyField"_s;
    setDataSource(m_rows);
}

void drReturnNote::FillNote(clsGroupReservation& group, const ReturnNoteContent& note)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& header = Sections(u"ReportHeader"_s);
    header.Controls(u"lblCompanyName"_s).setCaption(p->CompanyName());
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblAddress%1"_s.arg(i + 1)).setCaption(p->BranchAddress(i));
    header.Controls(u"lblTelNum"_s).setCaption(u"Tel : "_s + p->BranchTel());
    header.Controls(u"lblFaxNum"_s).setCaption(u"Fax : "_s + p->BranchFax());
    header.Controls(u"lblTaxNum"_s).setCaption(u"VAT : "_s + p->TaxNumber());
    header.Controls(u"lblTitle"_s).setCaption(u"Return Note"_s);
    // The line at 3370 lies 65 units above the section's lower edge at 3435, so the two numbers
    // have to change together.
    header.height = 3435;
    header.Controls(u"Line1"_s).top = 3370;

    using db::DataType;
    db::RecordsetPtr rows = docfield::NewRecordset(
        {{"Code", DataType::VarChar, 10}, {"Description", DataType::VarChar, 100}, {"Qty", DataType::VarChar, 15}});
    // Texts are cut to the column widths declared above: a code of 12 characters loses its last
    // two.
    for (const ReturnNoteRow& row : note.Rows) {
        rows->addNew();
        rows->setValue(u"Code"_s, row.Code.left(10));
        rows->setValue(u"Description"_s, row.Description.left(100));
        rows->setValue(u"Qty"_s, row.Qty.left(15));
        rows->update();
    }
    // Bound again on each fill, since SetEmptyDatasource may have pointed the controls at its own
    // column.
    bindDetail();

    report::Section& footer = Sections(u"ReportFooter"_s);
    const auto set = [&](const char* name, const QString& text) { footer.Controls(QString::fromLatin1(name)).setCaption(text); };
    footer.Controls(u"LineDetails"_s).visible = true;
    set("lblSite", group.SiteDescription());
    set("lblCustomer", group.ClientCode() + u" - "_s + group.ClientDescription());
    const db::RecordsetPtr site = OpenCompanyRecordset(u"SELECT * FROM CustDeliveryAddresses WHERE ID = "_s +
                                                           SqlString(group.siteNumber()),
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a site row the address and contact captions are emptied, so no text of the layout or
    // of an earlier fill stays in them.
    const bool found = !site->eof();
    // The temporary byte array lives until the whole call to set has ended, so the pointer handed
    // over stays valid.
    for (int i = 1; i <= 4; ++i)
        set(QStringLiteral("lblDAddress%1").arg(i).toLatin1().constData(),
            found ? NzTyped(site->value(u"DelAddress%1"_s.arg(i)), u"STRING"_s).toString() : QString());
    site->close();
    set("lblContactNumber", found ? QString::number(group.ContractID()) + u" / "_s + QString::number(group.Number()) : QString());
    set("lblDate", Variant(DateTime::fromDate(note.NoteDate.date())).toString());
    set("lblTime", TimeText(clock::now()));
    set("lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
    set("lblDocumentNumCaption", u"Return Note :"_s);
    set("lblDocumentNum", ReturnNoteDocumentNumber(note.Number));

    // Assigned last: if reading the site row throws, Rows() still returns the previous list.
    m_rows = rows;
    setDataSource(rows);
}

} // namespace qb
