#include "ledgerlink/pastel/clsCustSuppParam.h"

#include "platform/types/Variant.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

enum Member {
    None,
    InterestAfter,
    CreditLimit,
    PriceRegime,
    Category,
    SupplierCategory,
    Terms,
    MonthOrDayBytes,
    PayTerms,
    OpenItem,
    IncExc,
    AgedMessages,
    StatementPrintOrEmail,
    DocPrintOrEmail,
    Discount,
    Percents,
    Days,
    FreightTexts,
    ShipTexts,
    GRN,
};

// The settings that are codes of the package (month or day, open item, inclusive or exclusive,
// goods received notes) are one-byte fields read as the raw byte (type 21), not as a flag: the
// package's codes go beyond 0 and 1.

// Versions 6 to 9, up to offset 1631.
#define QB_CUSTSUPP_VER06_HEAD(X)                                                                                      \
    X(0, 1, 1, None) X(7, 1, 1, None) X(2, 4, 1, None) X(1, 4, 1, None) X(1, 2, 1, InterestAfter) X(0, 7, 1, None)    \
    X(1, 2, 2, None) X(1, 4, 1, CreditLimit) X(1, 2, 1, PriceRegime) X(0, 7, 2, None) X(1, 4, 1, None)                 \
    X(0, 2, 1, Category) X(1, 2, 1, None) X(0, 90, 6, None) X(1, 2, 2, None) X(0, 3, 2, None) X(1, 2, 2, None)         \
    X(7, 1, 2, None) X(1, 2, 2, Terms) X(21, 1, 2, MonthOrDayBytes) X(1, 2, 2, PayTerms) X(21, 1, 2, OpenItem)         \
    X(7, 1, 2, None) X(21, 1, 2, IncExc) X(1, 2, 2, AgedMessages) X(1, 2, 2, StatementPrintOrEmail)                    \
    X(1, 2, 2, DocPrintOrEmail) X(1, 2, 6, None) X(0, 20, 10, None) X(1, 2, 1, Discount) X(0, 7, 1, None)              \
    X(0, 10, 20, None) X(1, 4, 32, Percents) X(1, 2, 32, Days) X(0, 1, 32, None) X(1, 2, 99, None) X(0, 1, 99, None)   \
    X(7, 1, 2, None) X(0, 10, 2, FreightTexts) X(0, 16, 2, ShipTexts)

#define QB_CUSTSUPP_VER06(X) QB_CUSTSUPP_VER06_HEAD(X) X(0, 1, 5, None)
#define QB_CUSTSUPP_VER08(X) QB_CUSTSUPP_VER06_HEAD(X) X(0, 1, 4, None) X(2, 8, 1, None) X(0, 1, 1, None)
#define QB_CUSTSUPP_VER09(X)                                                                                           \
    QB_CUSTSUPP_VER06_HEAD(X) X(0, 1, 4, None) X(2, 8, 1, None) X(7, 1, 1, None) X(0, 7, 1, None) X(0, 1, 1, None)

// Versions 10 and later: the supplier category after the customer's moves the rest on by two.
#define QB_CUSTSUPP_VER10(X)                                                                                           \
    X(0, 1, 1, None) X(7, 1, 1, None) X(2, 4, 1, None) X(1, 4, 1, None) X(1, 2, 1, InterestAfter) X(0, 7, 1, None)    \
    X(1, 2, 2, None) X(1, 4, 1, CreditLimit) X(1, 2, 1, PriceRegime) X(0, 7, 2, None) X(1, 4, 1, None)                 \
    X(0, 2, 1, Category) X(0, 2, 1, SupplierCategory) X(1, 2, 1, None) X(0, 90, 6, None) X(1, 2, 2, None)              \
    X(0, 3, 2, None) X(1, 2, 2, None) X(7, 1, 2, None) X(1, 2, 2, Terms) X(21, 1, 2, MonthOrDayBytes)                  \
    X(1, 2, 2, PayTerms) X(21, 1, 2, OpenItem) X(7, 1, 2, None) X(21, 1, 2, IncExc) X(1, 2, 2, AgedMessages)           \
    X(1, 2, 2, StatementPrintOrEmail) X(1, 2, 2, DocPrintOrEmail) X(1, 2, 6, None) X(0, 20, 5, None)                   \
    X(0, 20, 5, None) X(1, 2, 1, Discount) X(0, 7, 1, None) X(0, 10, 5, None) X(0, 10, 5, None) X(0, 10, 5, None)      \
    X(0, 10, 5, None) X(1, 4, 32, Percents) X(1, 2, 32, Days) X(0, 1, 32, None) X(1, 2, 99, None) X(0, 1, 99, None)    \
    X(7, 1, 1, None) X(21, 1, 1, GRN) X(0, 10, 2, FreightTexts) X(0, 16, 2, ShipTexts) X(0, 1, 4, None)                \
    X(2, 8, 1, None) X(7, 1, 1, None) X(0, 7, 1, None) X(1, 2, 1, None)

QB_RECORD_LAYOUT(layoutVer06, QB_CUSTSUPP_VER06)
QB_RECORD_LAYOUT(layoutVer08, QB_CUSTSUPP_VER08)
QB_RECORD_LAYOUT(layoutVer09, QB_CUSTSUPP_VER09)
QB_RECORD_LAYOUT(layoutVer10, QB_CUSTSUPP_VER10)

} // namespace

CustSuppParamRecord::CustSuppParamRecord(const RecordLayout& layout)
    : PastelRecord(u"accprmdc.dat"_s, 0, 0), m_layout(layout)
{
    setZeroedTable(layout.table);
}

void CustSuppParamRecord::Load()
{
    loadFirst();
}

std::size_t CustSuppParamRecord::side(int member, std::int16_t side) const
{
    return element(first(member), 2, side);
}

std::uint8_t CustSuppParamRecord::MonthOrDay(std::int16_t i) const
{
    return value<std::uint8_t>(side(MonthOrDayBytes, i));
}

std::int16_t CustSuppParamRecord::DefaultPayTerms(std::int16_t i) const
{
    return value<std::int16_t>(side(PayTerms, i));
}

std::int16_t CustSuppParamRecord::DefaultPriceRegime() const
{
    return value<std::int16_t>(first(PriceRegime));
}

std::int16_t CustSuppParamRecord::DefaultInterestAfter() const
{
    return value<std::int16_t>(first(InterestAfter));
}

std::int32_t CustSuppParamRecord::DefaultCreditLimit() const
{
    return value<std::int32_t>(first(CreditLimit));
}

std::int16_t CustSuppParamRecord::DefaultDiscount() const
{
    return value<std::int16_t>(first(Discount));
}

std::int16_t CustSuppParamRecord::DefaultTerms(std::int16_t i) const
{
    return value<std::int16_t>(side(Terms, i));
}

std::int16_t CustSuppParamRecord::DefaultDocPrintOrEmail(std::int16_t i) const
{
    return value<std::int16_t>(side(DocPrintOrEmail, i));
}

std::int16_t CustSuppParamRecord::DefaultStatementPrintOrEmail(std::int16_t i) const
{
    return value<std::int16_t>(side(StatementPrintOrEmail, i));
}

std::int16_t CustSuppParamRecord::DefaultAgedMessages(std::int16_t i) const
{
    return value<std::int16_t>(side(AgedMessages, i));
}

std::uint8_t CustSuppParamRecord::DefaultOpenItem(std::int16_t i) const
{
    return value<std::uint8_t>(side(OpenItem, i));
}

std::uint8_t CustSuppParamRecord::DefaultIncExc(std::int16_t i) const
{
    return value<std::uint8_t>(side(IncExc, i));
}

QString CustSuppParamRecord::DefaultCategory() const
{
    const Variant stored(fullText(first(Category)));
    return stored.isNumeric() ? QString::number(stored.toInt16()) : u"0"_s;
}

QString CustSuppParamRecord::Freight(std::int16_t i) const
{
    return fullText(side(FreightTexts, i));
}

QString CustSuppParamRecord::Ship(std::int16_t i) const
{
    return fullText(side(ShipTexts, i));
}

std::int16_t CustSuppParamRecord::TermDays(std::int16_t term) const
{
    return value<std::int16_t>(element(first(Days), 32, term));
}

std::int32_t CustSuppParamRecord::TermPercent(std::int16_t term) const
{
    return value<std::int32_t>(element(first(Percents), 32, term));
}

QString CustSuppParamRecord::supplierCategory() const
{
    return fullText(first(SupplierCategory));
}

std::uint8_t CustSuppParamRecord::useGRN() const
{
    return value<std::uint8_t>(first(GRN));
}

clsCustSuppParamVer06::clsCustSuppParamVer06() : CustSuppParamRecord(layoutVer06()) {}
clsCustSuppParamVer07::clsCustSuppParamVer07() : CustSuppParamRecord(layoutVer06()) {}
clsCustSuppParamVer08::clsCustSuppParamVer08() : CustSuppParamRecord(layoutVer08()) {}
clsCustSuppParamVer09::clsCustSuppParamVer09() : CustSuppParamRecord(layoutVer09()) {}
clsCustSuppParamVer10::clsCustSuppParamVer10() : CustSuppParamRecord(layoutVer10()) {}

} // namespace qb::ledgerlink::lib
