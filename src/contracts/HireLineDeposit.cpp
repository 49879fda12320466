#include "contracts/HireLineDeposit.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool oneOf(const QString& s, std::initializer_list<const char16_t*> codes)
{
    for (const char16_t* c : codes)
        if (s == QStringView(c))
            return true;
    return false;
}

QString byInvoice(const HireLineDepositFacts& f)
{
    return f.amountDue.roundedAwayFromZero(2) <= Currency() ? u"R"_s : u"A"_s;
}

} // namespace

QString StatusByBookingDeposit(const QString& s, const HireLineDepositFacts& f)
{
    if (f.refunded)
        return f.refundAndCancel ? u"C"_s : s;
    if (f.applied && f.invoiced)
        return byInvoice(f);
    if (f.applied) {
        if (oneOf(s, {u"L", u"A"}))
            return s;
        return s == u"R"_s ? u"A"_s : u"L"_s;
    }
    if (f.raised && f.paid > Currency())
        return u"D"_s;
    if (f.raised)
        return oneOf(s, {u"C", u"P", u"D"}) ? s : u"P"_s;
    if (f.invoiced)
        return byInvoice(f);
    return s;
}

QString StatusByContractDeposit(const QString& s, const HireLineDepositFacts& f)
{
    if (f.contractFullyPaid)
        return f.hasInvoiceNumber && (f.contractCustomer || !f.chargesToLine) ? u"R"_s : s;
    if (f.refunded)
        return f.refundAndCancel ? u"C"_s : s;
    if (f.applied) {
        if (f.contractLocked)
            return u"A"_s;
        return oneOf(s, {u"L", u"A", u"R"}) ? s : u"L"_s;
    }
    if (f.raised && f.paid <= Currency())
        return oneOf(s, {u"C", u"P", u"L"}) ? s : u"P"_s;
    if (f.raised)
        return oneOf(s, {u"C", u"L"}) ? s : u"D"_s;
    return f.contractLocked ? u"A"_s : s;
}

} // namespace qb
