#include "ledgerlink/pastel/DocumentFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelInvoiceImport;
namespace hh = lib::hh;
namespace hl = lib::hl;

const QString Done = u"Import Completed Successfully"_s;

template <class T>
T num(const std::vector<lib::FieldValue>& v, int f)
{
    return PastelInvoiceImport::numberOf<T>(v, f);
}
QString txt(const std::vector<lib::FieldValue>& v, int f)
{
    return PastelInvoiceImport::textOf(v, f);
}

// The outcome of an import in either variant: the error number, 0 when it was written.
std::int32_t import(PastelInvoiceImport& d, std::int16_t type = 3, std::int16_t user = 1, const QString& number = {})
{
    if (!d.variant().newVariant) {
        const QString result = d.ImportDocument(type, user, number);
        EXPECT_EQ(result.isEmpty(), PastelInvoiceImport::Error().Number != 0);
        return PastelInvoiceImport::Error().Number;
    }
    try {
        EXPECT_EQ(d.ImportDocument(type, user, number), Done);
    } catch (const Error& e) {
        EXPECT_EQ(PastelInvoiceImport::Error().Number, e.number());
        EXPECT_EQ(e.source(), u"Ledgerlink"_s);
        return e.number();
    }
    return 0;
}

TEST(DocumentImport, AnInvoiceIsNumberedPricedAndWrittenInEveryVariant)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const auto c = DocumentCompany::make(u"written%1"_s.arg(version), version);
        auto d = c.invoice();
        ASSERT_EQ(import(*d), 0) << PastelInvoiceImport::Error().Description.toStdString();
        EXPECT_EQ(d->pDocumentNumber(), u"IN000001"_s);
        EXPECT_EQ(c.nextNumber(1, 2), u"IN000002"_s);
        EXPECT_EQ(c.nextNumber(255, 2), u"ZZ000001"_s);
        const auto headers = c.headers();
        const auto lines = c.lines();
        ASSERT_EQ(headers.size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        const auto& h = headers[0];
        const auto& l = lines[0];
        EXPECT_EQ(txt(h, hh::DocumentNumber), u"IN000001"_s);
        EXPECT_EQ(txt(h, hh::CustomerCode), u"C001  "_s);
        EXPECT_EQ(num<std::int16_t>(h, hh::Period), 102) << "April is the second period";
        EXPECT_DOUBLE_EQ(num<double>(h, hh::Total), 200);
        EXPECT_DOUBLE_EQ(num<double>(h, hh::TotalTax), 28);
        EXPECT_DOUBLE_EQ(num<double>(h, hh::ExchangeRate), version == 6 ? 0 : 1);
        EXPECT_EQ(num<std::uint8_t>(h, hh::UserID), 1);
        EXPECT_EQ(txt(l, hl::Description), u"Hammer drill"_s + QString(28, u' '));
        EXPECT_EQ(txt(l, hl::ItemCode), u"DRILL"_s + QString(10, u' '));
        EXPECT_EQ(txt(l, hl::CustomerCode), u"C001   "_s);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::UnitPrice), 100);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::InclusivePrice), 114);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::TaxAmt), 28);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::DiscountAmount), 200);
        EXPECT_EQ(num<std::int16_t>(l, hl::DiscountType), 2) << "the item's, the line giving none";
        EXPECT_EQ(num<std::int32_t>(l, hl::LinkNum), 1);
        EXPECT_EQ(num<std::uint8_t>(l, hl::ItemLineFlag), 1);
        EXPECT_EQ(num<std::int16_t>(l, hl::Period), 102);
        if (version != 6) {
            EXPECT_EQ(txt(l, hl::UnitUsed), u"EA  "_s);
            EXPECT_DOUBLE_EQ(num<double>(l, hl::Qty2), 2);
            EXPECT_DOUBLE_EQ(num<double>(l, hl::Reserved15), 1);
        }
    }
}

} // namespace
} // namespace qb::ledgerlink::test
