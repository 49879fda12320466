#include "contracts/documents/crHireQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace qb {

const char* const crHireQuotation::LogoObject = "Picture1";

namespace {

Currency cents(double value) { return Currency::fromDouble(value).roundedAwayFromZero(2); }

} // namespace

crHireQuotation::crHireQuotation() : report::CrystalReport(report::Layout::fromFile(u":/layouts/documents/crHireQuotation.json"_s))
{
    ReportTitle = u"Hire Quotation"_s;
    onFormat(u"ReportHeaderSection1"_s, [this](report::FormatEvent&) {
        if (m_fittedLogo)
            section(u"ReportHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_fittedLogo;
    });
}

QStringList crHireQuotation::SectionNames() const { return {u"ReportHeaderSection1"_s}; }

QStringList crHireQuotation::ObjectNames() const
{
    QStringList names{u"ReportHeaderSection1.txtHeading"_s, u"ReportHeaderSection1."_s + QString::fromLatin1(LogoObject)};
    for (const char* n : {"Text6", "Text7", "Text8", "Text9", "Text10", "txtDate", "txtQuotationNumber", "txtCompName",
                          "txtCompTel", "txtCompFax", "txtCompCell", "txtQuotationDate", "txtCustName", "txtCustTel",
                          "txtCustCell", "txtCustFax"})
        names << QString::fromLatin1(n);
    for (int i = 1; i <= 5; ++i)
        names << u"txtCompAddress%1"_s.arg(i) << u"txtCustAddress%1"_s.arg(i);
    names << u"txtWorksOrderRemark"_s;
    return names;
}

Currency crHireQuotation::UnitPrice(bool isItem, Currency amountInc, Currency days, Currency quantity)
{
    const double amount = amountInc.toDouble();
    if (isItem) {
        if (days == Currency())
            return amountInc;
        const double perDay = amount / days.toDouble();
        return cents(quantity == Currency() ? perDay : perDay / quantity.toDouble());
    }
    return quantity == Currency() ? amountInc : cents(amount / quantity.toDouble());
}

Currency crHireQuotation::DiscountAmount(Currency linesTotal, Currency discountPerc)
{
    return cents(linesTotal.toDouble() * (discountPerc.toDouble() / 100.0) * -1.0);
}

QString crHireQuotation::LookupRateDescription(const QString& rateCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Description FROM Rates WHERE Code = '"_s + SqlQuote(rateCode) + u"'"_s, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return text;
}

void crHireQuotation::FitInvoicePicture()
{
    report::ReportObject& picture = section(u"ReportHeaderSection1"_s).object(QString::fromLatin1(LogoObject));
    const std::optional<QImage> logo = LoadInvoicePicture();
    if (!logo) {
        picture.visible = false;
        return;
    }
    constexpr int twipsPerPixel = 15;
    const std::int32_t w = picture.width, h = picture.height;
    const QSize fitted = FitImageSize(logo->size() * twipsPerPixel, w, h);
    QImage canvas(std::max(1, w / twipsPerPixel), std::max(1, h / twipsPerPixel), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, fitted.width() / twipsPerPixel, fitted.height() / twipsPerPixel), *logo);
    }
    m_fittedLogo = canvas;
    if (fitted.width() < w)
        picture.cropRight = w - fitted.width();
    if (fitted.height() < h)
        picture.cropBottom = h - fitted.height();
}

void crHireQuotation::SetCustomerCaptions()
{
    const QString word = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    const std::pair<const char*, const char*> captions[] = {
        {"Text6", " Name"}, {"Text7", " Telephone"}, {"Text8", " Fax"}, {"Text9", " Cell"}, {"Text10", " Address"}};
    for (const auto& [name, suffix] : captions)
        section(1).object(QString::fromLatin1(name)).text = word + QString::fromLatin1(suffix);
}

void crHireQuotation::GenerateReport()
{
    FitInvoicePicture();
    using db::DataType;
    db::RecordsetPtr rows = docfield::NewRecordset({{"RateCode", DataType::VarChar, 15},
                                                    {"RateDescription", DataType::VarChar, 50},
                                                    {"QTY", DataType::Currency},
                                                    {"PriceIncl", DataType::Currency},
                                                    {"Days", DataType::Currency},
                                                    {"Description", DataType::VarChar, 255},
                                                    {"Unit", DataType::Currency}});
    SetCustomerCaptions();
    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& s1 = section(1);
    s1.object(u"txtDate"_s).text = u"Date and Time Report printed : "_s + Variant(clock::now()).toString();
    s1.object(u"txtQuotationNumber"_s).text = QString::number(m_quotationNumber);
    s1.object(u"txtCompName"_s).text = p->CompanyName();
    s1.object(u"txtCompTel"_s).text = p->BranchTel();
    s1.object(u"txtCompFax"_s).text = p->BranchFax();
    s1.object(u"txtCompCell"_s).text = p->Cell();
    for (std::int16_t n = 0; n < 5; ++n)
        s1.object(u"txtCompAddress%1"_s.arg(n + 1)).text = p->BranchAddress(n);

    clsQuotationHeader header;
    header.LoadFromId(m_quotationNumber);
    section(4).object(u"txtWorksOrderRemark"_s).text = header.Remarks() + u"\r\n"_s + p->LandlordStatementNote();
    s1.object(u"txtQuotationDate"_s).text = Variant(header.QuotationDate()).toString();
    s1.object(u"txtCustName"_s).text = header.CustDescription();
    s1.object(u"txtCustTel"_s).text = header.Telephone();
    {
        clsCustomer customer;
        customer.LoadFromId(header.CustCode());
        s1.object(u"txtCustCell"_s).text = customer.CellPhone();
        s1.object(u"txtCustFax"_s).text = customer.Fax();
        for (std::int16_t n = 0; n < 5; ++n)
            s1.object(u"txtCustAddress%1"_s.arg(n + 1)).text = customer.DelivAddress(n);
    }

    collQuotationLines lines;
    lines.GetQuotationLines(m_quotationNumber, true);
    Currency total;
    bool anyItem = false;
    for (const auto& line : lines) {
        rows->addNew();
        rows->setValue(u"QTY"_s, line->LineQty());
        rows->setValue(u"RateCode"_s, line->RateCode());
        rows->setValue(u"RateDescription"_s, LookupRateDescription(line->RateCode()).left(50));
        rows->setValue(u"PriceIncl"_s, line->AmountInc());
        rows->setValue(u"Days"_s, line->IsItem() ? line->Days() : Currency());
        rows->setValue(u"Unit"_s, UnitPrice(line->IsItem(), line->AmountInc(), line->Days(), line->LineQty()));
        anyItem = anyItem || line->IsItem();
        rows->update();
        total += line->AmountInc();
    }
    section(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text =
        anyItem ? u"HIRE QUOTATION"_s : u"RETAIL QUOTATION"_s;
    if (header.DiscountPerc() != Currency()) {
        rows->addNew();
        rows->setValue(u"RateCode"_s, u"Discount"_s);
        rows->setValue(u"RateDescription"_s, header.DiscountPerc().toFixed(2) + u"% Discount on total"_s);
        rows->setValue(u"QTY"_s, Currency::fromInt(1));
        rows->setValue(u"PriceIncl"_s, DiscountAmount(total, header.DiscountPerc()));
        rows->setValue(u"Days"_s, Currency());
        rows->update();
    }
    m_rows = rows;
    Database().SetDataSource(rows);
}

} // namespace qb
