#include "shifts/PosterSupport.h"

#include "accounting/PastelDocumentHeader.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftSupport.h"

using namespace Qt::StringLiterals;

namespace qb::postersupport {

std::int16_t PackageTaxCode(std::int16_t taxCode, bool packageTaxType)
{
    if (!packageTaxType)
        return taxCode;
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return TaxTypes()[static_cast<std::size_t>(taxCode)].TaxIndex.trimmed().toShort();
}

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

Currency UnitPrice(Currency amount, Currency qty)
{
    if (qty == Currency())
        return Currency();
    return Currency::fromDouble(amount.toDouble() / qty.toDouble());
}

ForeignCurrency CustomerForeignCurrency(const QString& packageCustomer, const DateTime& date,
                                        const QString& reference)
{
    ForeignCurrency fc;
    if (!EvolutionInterface())
        return fc;
    const bool hasCode = GetCustomerCurrencyCode(packageCustomer);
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

QString JobCodeForShiftUser(const ShiftPostingState& state)
{
    const ShiftPostingSettings& s = state.Settings;
    switch (ShiftSupport::UserLocationCode(state.ShiftUserId, QString())) {
    case shiftlocation::Restaurant: return s.RestCostCode;
    case shiftlocation::Bar: return s.BarCostCode;
    case shiftlocation::FrontDesk: return s.POSCostCode;
    default: return QString();
    }
}

bool HandBack(ShiftPostingState& state, const PastelDocumentHeader& header, const QString& number,
              const QString& kind, Currency total)
{
    if (!header.ErrorDescription().isEmpty() || number.trimmed().isEmpty()) {
        state.DocumentError = !header.ErrorDescription().isEmpty()
                                  ? header.ErrorDescription()
                                  : u"The accounting package filed the document under no number."_s;
        state.setLastDocumentNumber(QString());
        return false;
    }
    state.setLastDocumentNumber(number);
    state.AddImportResult(kind, number, 1, total);
    return true;
}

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
    QString code = fields::readText(rs->field(u"CustCode"_s).value());
    rs->close();
    const auto firstText = [](const QString& sql, std::int32_t key) {
        const db::RecordsetPtr r =
            OpenCompanyRecordset(sql, {Variant(key)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString text = r->eof() ? QString() : fields::readText(r->field(0).value());
        r->close();
        return text;
    };
    if (booking != 0)
        code = firstText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = ?"_s, booking);
    else if (group != 0)
        code = firstText(u"SELECT ClientCode FROM Groups WHERE [Number] = ?"_s, group);
    else if (contract != 0)
        code = firstText(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s, contract);
    return PackageCustomerCode(code);
}

QString ShiftUserStoreFor(const ShiftPostingState& state, const clsRate& charge)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    const QString first = user.MultiStoreCode();
    const QString second = user.MultiStoreCode2().trimmed().isEmpty() ? first : user.MultiStoreCode2();
    const QString profile = user.Profile();
    if (profile == u"1")
        return charge.BarItem() && !charge.MenuItem() ? second : first;
    if (profile == u"2")
        return charge.MenuItem() && !charge.BarItem() ? second : first;
    return first;
}

QString ShiftUserFirstStore(const ShiftPostingState& state)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    return user.MultiStoreCode();
}

} // namespace qb::postersupport
