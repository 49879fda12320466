#include "core/modGeneral/Validation.h"
#include "platform/system/Regional.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// An amount box refuses text that is no amount (and says so), rather than reformatting it into
// another amount.
TEST(AmountBox, RefusesTextThatIsNoAmount)
{
    struct Case {
        QChar point, thousands;
        QString text;
        std::optional<QString> accepted;
    };
    const Case cases[] = {
        {u'.', u',', u"1,50"_s, std::nullopt},
        {u'.', u',', u"1,2,3"_s, std::nullopt},
        {u'.', u',', u"\uff11\uff10"_s, std::nullopt},
        {u'.', u',', u"1e3"_s, std::nullopt},
        {u'.', u',', u"1,234.5"_s, u"1234.50"_s},
        {u',', u' ', u"10,5"_s, u"10,50"_s},
        {u',', u' ', u"1,234,5"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        RegionalSettings r = regional();
        r.decimalSeparator = c.point;
        r.thousandsSeparator = c.thousands;
        setRegional(r);
        EXPECT_EQ(AcceptedAmountText(c.text), c.accepted) << c.text.toStdString();
    }
}

} // namespace
} // namespace qb
