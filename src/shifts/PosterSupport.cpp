/*
 * Translates a shift's documents into the terms the accounting package expects and records how the
 * package answered. The code, store and currency helpers branch on EvolutionInterface(), and the
 * customer of a saved transaction is found first in the company data and then passed through the
 * same link-code lookup as a customer given by code. The totals rebuild an amount from unit price
 * times quantity, as the package would, rather than trusting the stored sum. HandBack comes last,
 * after filing, and writes the outcome to the ShiftPostingState that is passed in.
 */
#include "shifts/PosterSupport.h"

#include "accounting/PastelDocumentHeader.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftSupport.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::postersupport {

std::int16_t PackageTaxCode(std::int16_t taxCode, bool packageTaxType)
{
    if (!packageTaxType)
        return taxCode;
    // Tested before the cast to an unsigned index, where -1 would turn into a huge number.
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    // TaxIndex is text: " 3 " gives 3, and text that is not a number gives 0, since toShort
    // reports no error here.
    return TaxTypes()[static_cast<std::size_t>(taxCode)].TaxIndex.trimmed().toShort();
}

// Only a truly empty store is replaced; one made of blanks is returned as it is. Under Evolution
// the result can still be empty when no package parameters are loaded.
QString StoreOrDefault(const QString& store)
{
    if (!store.isEmpty())
        return store;
    if (EvolutionInterface())
        return PastelParameters() ? PastelParameters()->MultiStoreDefault() : QString();
    return u"001"_s;
}

QString PackageCustomerCode(const QString& customerCode)
{
    if (!EvolutionInterface())
        return customerCode;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Number, EvoLinkCode FROM CustomerMaster WHERE Number = ?"_s,
                             {Variant(customerCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The given code stands when the customer is not found. When found without a link code, the
    // number is returned as CustomerMaster stores it.
    QString code = customerCode;
    if (!rs->eof()) {
        const QString link = fields::readText(rs->field(u"EvoLinkCode"_s).value());
        code = link.isEmpty() ? fields::readText(rs->field(u"Number"_s).value()) : link;
    }
    rs->close();
    return code;
}

DateTime DatePart(const DateTime& value) { return DateTime::fromDate(value.date()); }

Currency Absolute(Currency amount) { return amount < Currency() ? -amount : amount; }

// The quotient is rounded to what Currency can hold, so multiplying it by the quantity again may
// differ slightly from the amount. The totals below rely on this to match the price that is sent.
Currency UnitPrice(Currency amount, Currency qty)
{
    if (qty == Currency())
        return Currency();
    return Currency::fromDouble(amount.toDouble() / qty.toDouble());
}

std::optional<Currency> AbsoluteLinesTotal(std::int32_t transactionId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Qty, TransactionLines.InclAmount, Rates.PhysicalQty FROM TransactionLines "_s
        u"LEFT JOIN Rates ON Rates.Code = TransactionLines.Rate WHERE TransactionLines.TransID = ?"_s,
        {Variant(transactionId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays without a value until a line is read, which keeps "no lines" apart from lines that add
    // up to zero.
    std::optional<Currency> total;
    for (; !rs->eof(); rs->moveNext()) {
        // Signs are dropped from quantity and amount alike. A line of Qty -2 and InclAmount -50
        // with PhysicalQty 5 gives quantity 10 at unit price 5 and adds 50; a quantity of 0 adds
        // nothing, whatever the amount.
        const Currency qty = Currency::fromInt(fields::readInt32(rs->field(2).value())) *
                             Absolute(fields::readMoney(rs->field(0).value()));
        total = total.value_or(Currency()) + UnitPrice(Absolute(fields::readMoney(rs->field(1).value())), qty) * qty;
    }
    rs->close();
    return total;
}

// Keeps signs, unlike AbsoluteLinesTotal, so lines of 3 and -1 in one group count as 2. Two lines
// of the same charge and store, 3 for 30 and 1 for 14 with PhysicalQty 2, give quantity 8 at 5.50,
// which is 44.
std::optional<Currency> InvoiceLinesTotal(std::int32_t transactionId, bool grouped)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Rate, TransactionLines.MultiStoreCode, TransactionLines.Qty, "_s
        u"TransactionLines.InclAmount, Rates.PhysicalQty FROM TransactionLines LEFT JOIN Rates ON Rates.Code = "_s
        u"TransactionLines.Rate WHERE TransactionLines.TransID = ? ORDER BY TransactionLines.ID"_s,
        {Variant(transactionId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    struct Group {
        QString charge;
        QString store;
        Currency qty;
        Currency amount;
        std::int32_t physicalQty = 0;
    };
    std::vector<Group> groups;
    std::optional<Currency> total;
    for (; !rs->eof(); rs->moveNext()) {
        const Currency amount = fields::readMoney(rs->field(3).value());
        // When grouping, this adds zero just to mark that a line exists; the amounts are added
        // after the loop. It is also why total can be dereferenced there: a group exists only if
        // this line has run.
        total = total.value_or(Currency()) + (grouped ? Currency() : amount);
        if (!grouped)
            continue;
        Group line{fields::readText(rs->field(0).value()), fields::readText(rs->field(1).value()),
                   fields::readMoney(rs->field(2).value()), amount, fields::readInt32(rs->field(4).value())};
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.charge == line.charge && g.store == line.store;
        });
        if (same == groups.end()) {
            groups.push_back(line);
            continue;
        }
        // PhysicalQty is not added up, since it belongs to the charge and is the same for each
        // line of the group.
        same->qty += line.qty;
        same->amount += line.amount;
    }
    rs->close();
    for (const Group& g : groups) {
        const Currency qty = Currency::fromInt(g.physicalQty) * g.qty;
        total = *total + UnitPrice(g.amount, qty) * qty;
    }
    return total;
}

// At most one of the two results is set: either the amounts are already in the foreign currency
// and Rate stays 0, or a rate is given to convert them. Both stay unset outside Evolution and,
// there, for a customer without a currency code.
ForeignCurrency CustomerForeignCurrency(const QString& packageCustomer, const DateTime& date,
                                        const QString& reference)
{
    ForeignCurrency fc;
    if (!EvolutionInterface())
        return fc;
    const bool hasCode = GetCustomerCurrencyCode(packageCustomer);
    // Absent parameters count as UseLocalFC being off, so the currency code alone decides.
    if (!Parameters() || !Parameters()->UseLocalFC()) {
        fc.AmountsInForeignCurrency = hasCode;
        return fc;
    }
    if (!hasCode)
        return fc;
    if (CustomerHasForeignCurrency(packageCustomer))
        fc.Rate = GetCustomerExchangeRate(packageCustomer, date, reference);
    else
        fc.AmountsInForeignCurrency = true;
    return fc;
}

// An error text outweighs any number. Without one, an empty number is a refusal, "   " is a
// document filed without a number, and " INV12 " is kept as INV12. So the emptiness test must come
// before the trimming.
bool HandBack(ShiftPostingState& state, const PastelDocumentHeader& header, const QString& number,
              const QString& kind, Currency total)
{
    if (!header.ErrorDescription().isEmpty() || number.isEmpty()) {
        state.DocumentError = !header.ErrorDescription().isEmpty()
                                  ? header.ErrorDescription()
                                  : u"The accounting package filed the document under no number."_s;
        // Clears the number left by an earlier document, so that it cannot be taken for this
        // one's.
        state.setLastDocumentNumber(QString());
        return false;
    }
    // The package answers a document filed without a number with its blank number field: the
    // document is there all the same, and no blank is kept as its number.
    const QString kept = number.trimmed();
    if (kept.isEmpty())
        state.setFiledWithoutNumber();
    else
        state.setLastDocumentNumber(kept);
    state.AddImportResult(kind, kept, 1, total);
    return true;
}

namespace {

// Reads the first column of the first row. No row and an empty field both give an empty text.
QString firstText(const QString& sql, const Variant& key)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {key}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : fields::readText(rs->field(0).value()).trimmed();
    rs->close();
    return text;
}

} // namespace

QString PackageCustomerCode(std::int32_t transactionId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNum, GroupNum, ContractNum, CustCode FROM TransactionHeader WHERE Id = ?"_s,
        {Variant(transactionId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    const std::int32_t booking = fields::readInt32(rs->field(u"BookingNum"_s).value());
    const std::int32_t group = fields::readInt32(rs->field(u"GroupNum"_s).value());
    const std::int32_t contract = fields::readInt32(rs->field(u"ContractNum"_s).value());
    QString customer = fields::readText(rs->field(u"CustCode"_s).value()).trimmed();
    rs->close();
    // The first number that is not zero decides. Its customer replaces the document's own code
    // even when the lookup finds nothing, so the result can be empty for a document that has a
    // CustCode.
    if (booking != 0)
        customer = firstText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = ?"_s, Variant(booking));
    else if (group != 0)
        customer = firstText(u"SELECT ClientCode FROM Groups WHERE Number = ?"_s, Variant(group));
    else if (contract != 0)
        customer = firstText(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s, Variant(contract));
    return PackageCustomerCode(customer);
}

QString JobCodeForShiftUser(const ShiftPostingState& state)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    // Restaurant, bar, shop, then the two fronts that carry no job code.
    static constexpr std::size_t rights[] = {10, 11, 9, 13, 12};
    const ShiftPostingSettings& s = state.Settings;
    const QString codes[] = {s.RestCostCode, s.BarCostCode, s.POSCostCode, QString(), QString()};
    // The first right held wins, so a user with both restaurant and bar rights gets the
    // restaurant's code. An empty code is returned as well and does not fall through to the
    // default.
    for (std::size_t i = 0; i < 5; ++i)
        if (user.CheckPermission(PermissionTable()[rights[i]].Bit))
            return codes[i];
    return s.RestCostCode;
}

} // namespace qb::postersupport
