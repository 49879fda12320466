#include "documents/BookingDesigners.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "customers/clsCustomer.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

report::Layout BookingLayout(const QString& name)
{
    return report::Layout::fromFile(u":/layouts/documents/"_s + name + u".json"_s);
}

QString MoneyText00(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

QString NumberText(Currency value) { return Variant(value).toString(); }

QString DateText(const QDate& date, const QString& format)
{
    return vbFormat(Variant(DateTime::fromDate(date)), format);
}

QString DateText(const DateTime& date, const QString& format) { return vbFormat(Variant(date), format); }

QString JoinedAddress(const clsCustomer& customer)
{
    QStringList parts;
    for (std::int16_t i = 0; i < 3; ++i) {
        const QString line = customer.Address(i).trimmed();
        if (!line.isEmpty())
            parts << line;
    }
    return parts.join(u", "_s);
}

void FillInvoiceCompanyBlock(report::Section& header, const QString& name, const QStringList& address,
                             const QString& tel, const QString& fax, const QString& taxLine)
{
    header.Controls(u"lblCompany"_s).setCaption(name.toUpper());
    for (int i = 0; i < 4; ++i)
        header.Controls(u"lblAddress%1"_s.arg(i + 1)).setCaption(address.value(i).toUpper());
    header.Controls(u"lblTel"_s).setCaption(u"TEL : "_s + tel);
    header.Controls(u"lblFax"_s).setCaption(u"FAX : "_s + fax);
    header.Controls(u"lblVat"_s).setCaption(taxLine);
}

void FillLetterhead(report::Section& header, const clsParameters& parameters)
{
    if (parameters.UseOwnLetterHead() == 1) {
        for (const char* name : {"lbHeader", "lbCompPhone", "lbCompFax", "lbCompAddress1", "lbCompAddress2",
                                 "lbCompAddress3", "lbCompAddress4", "lbCompAddress5", "Shape1", "Label1", "Label2",
                                 "Label18"})
            header.Controls(QString::fromLatin1(name)).visible = false;
        return;
    }
    header.Controls(u"lbHeader"_s).setCaption(parameters.CompanyName());
    header.Controls(u"lbCompPhone"_s).setCaption(parameters.BranchTel());
    header.Controls(u"lbCompFax"_s).setCaption(parameters.BranchFax());
    for (std::int16_t i = 0; i < 5; ++i)
        header.Controls(u"lbCompAddress%1"_s.arg(i + 1)).setCaption(parameters.BranchAddress(i));
}

QStringList QualifiedNames(const char* section, std::initializer_list<const char*> controls)
{
    QStringList names;
    for (const char* c : controls)
        names << QString::fromLatin1(section) + u'.' + QString::fromLatin1(c);
    return names;
}

} // namespace qb

namespace qb {

void SetBookingLetterCaptions(report::Section& detail)
{
    detail.Controls(u"lblResDatesH"_s).setCaption(Captions()->ReservationCaption() + u" Dates :"_s);
    detail.Controls(u"lblNumberOfItemsH"_s).setCaption(u"Number Of "_s + Captions()->ItemCaptionPlural() + u" :"_s);
}

} // namespace qb
