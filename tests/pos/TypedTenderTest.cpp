#include "platform/system/Regional.h"
#include "pos/SaleTender.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A cash sale of 10.00 at the till: what the received box's text gives as change, and whether the
// sale can be accepted with it. Text that is no amount gives neither.
TEST(TypedTender, ACashSaleAcceptsOnlyAmountsReadAsTyped)
{
    struct Case {
        QChar point, thousands;
        QString received;
        std::optional<QString> change;
    };
    const Case cases[] = {
        {u'.', u',', u"\u0663\u0660"_s, std::nullopt},     // Arabic-Indic "30"
        {u'.', u',', u"\uff11\uff10"_s, std::nullopt},     // full-width "10"
        {u'.', u',', u"1,50"_s, std::nullopt},
        {u'.', u',', u"1,000.00"_s, u"990.00"_s},
        {u'.', u',', u"20"_s, u"10.00"_s},
        {u',', u'\u00a0', u"10,50"_s, u"0.50"_s},         // an en_ZA workstation
        {u',', u'\u00a0', u"10.50"_s, u"0.50"_s},
    };
    for (const Case& c : cases) {
        RegionalSettings r = regional();
        r.decimalSeparator = c.point;
        r.thousandsSeparator = c.thousands;
        setRegional(r);
        SCOPED_TRACE(c.received.toStdString());
        EXPECT_EQ(SaleTender::UpdateChange(u"10.00"_s, c.received), c.change);
        const SaleTender::AcceptAnswer answer = SaleTender::CanAcceptSale(
            {.lineCount = 1, .tender = Tender::Cash, .paymentDue = u"10.00"_s, .paymentReceived = c.received});
        EXPECT_EQ(answer.accept, c.change.has_value());
    }
}

} // namespace
} // namespace qb
