#include "shifts/CashSaleInvoices.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/PastelDocumentHeader.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "shifts/ChargeGroups.h"
#include "shifts/PosterSupport.h"
#include "shifts/ShiftPostingState.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftReopening.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::cashsales {

using namespace postersupport;

namespace {

constexpr std::int32_t PropertyManagement = 32;

bool removeRemarks() { return Parameters() && Parameters()->RemoveRemarks(); }
std::int16_t signedInUser() { return CurrentUser() ? CurrentUser()->Id() : std::int16_t(0); }

std::vector<ChargeGroupLine> readLines(const QString& where, const QList<Variant>& keys)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Rate, TransactionLines.Qty, TransactionLines.InclAmount, TransactionLines.TaxCode, "
        u"TransactionLines.MultiStoreCode, TransactionLines.LineCostCode FROM TransactionLines INNER JOIN "
        u"TransactionHeader ON TransactionHeader.ID = TransactionLines.TransID WHERE "_s +
            where + u" ORDER BY TransactionHeader.ID, TransactionLines.ID"_s,
        keys, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<ChargeGroupLine> lines;
    for (; !rs->eof(); rs->moveNext())
        lines.push_back({fields::readText(rs->field(u"Rate"_s).value()), fields::readMoney(rs->field(u"Qty"_s).value()),
                         fields::readMoney(rs->field(u"InclAmount"_s).value()),
                         fields::readInt16(rs->field(u"TaxCode"_s).value()),
                         fields::readText(rs->field(u"MultiStoreCode"_s).value()),
                         fields::readText(rs->field(u"LineCostCode"_s).value())});
    rs->close();
    return lines;
}

QString shiftHeaderCostCode(const QString& shiftNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT HeaderCostCode FROM TransactionHeader WHERE ShiftNumber = ? ORDER BY ID"_s,
                             {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString code = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return code;
}

void invoiceHeader(PastelDocumentHeader& h, const ShiftPostingState& state, const QString& number,
                   const DateTime& postingDate)
{
    h.setDocumentNumber(number);
    h.setDataPath(PastelPath());
    h.setPrintStatus(u"Y"_s);
    h.setCustCode(state.Settings.CashSalesAcc);
    h.setInvoiceDate(postingDate);
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    h.setMessage(0, u"Thank you for your support."_s);
    h.setMessage(1, u"Please keep this invoice as"_s);
    h.setMessage(2, u"proof of purchase."_s);
    h.setExchangeRate(Currency::fromInt(1));
    h.setTermsCode(0);
    h.setJobCode(JobCodeForShiftUser(state));
}

void shiftRemarks(PastelDocumentHeader& h, const QString& shiftNumber, const DateTime& postingDate)
{
    for (const QString& remark :
         {QString(), u"KESTRA NOTE:"_s, QString(), u"Supervisor Shift:"_s,
          ShiftReopening::NewestOpenSupervisorShift(signedInUser()), u"Shift Number:"_s, shiftNumber,
          u"Shift End Date: "_s, postingDate.date().toString(regional().shortDateFormat)})
        h.AddRemark(remark);
}

// The invoice-update lock of the signed-in user, released however the posting ends.
class InvoiceNumberLock {
public:
    InvoiceNumberLock() : m_user(signedInUser()), m_held(LockInvoiceUpdateWithRetries(m_user) == -1) {}
    ~InvoiceNumberLock()
    {
        if (!m_held)
            return;
        try {
            UnlockInvoiceUpdate(m_user);
        } catch (...) {
            // A lock left behind is taken over once it is a minute old.
        }
    }
    InvoiceNumberLock(const InvoiceNumberLock&) = delete;
    InvoiceNumberLock& operator=(const InvoiceNumberLock&) = delete;
    bool held() const { return m_held; }

private:
    std::int16_t m_user;
    bool m_held;
};

const QString LockRefused = u"The invoice numbers are held at another workstation; the cash sales were not imported."_s;

// One of the company's number series: its next number, and how it is set.
struct Series {
    QString (clsParameters::*next)() const;
    void (clsParameters::*setNext)(QString);
};
constexpr Series InvoiceSeries{&clsParameters::NextCustInvNum, &clsParameters::setNextCustInvNum};
constexpr Series CreditNoteSeries{&clsParameters::NextCNNum, &clsParameters::setNextCNNum};

// The series moves past a number the package has used; one already moved on is left alone.
void advance(const Series& series, const QString& used)
{
    clsParameters& p = *Parameters();
    p.Refresh();
    if (used.trimmed().isEmpty() || (p.*series.next)() != used)
        return;
    (p.*series.setNext)(NextAlphaNumericCode(used));
    p.Save();
}

// The next number of the series, which moves past it.
QString take(const Series& series)
{
    Parameters()->Refresh();
    const QString number = (*Parameters().*series.next)();
    advance(series, number);
    return number;
}

// Offered no number, Evolution numbers the shift's invoices of the cash-sales account itself, all
// under the shift's number: each is told by its day and amount, those our records keep as the
// agents' invoices taken counted off.
void toldByWhatItCarries(PackagePostingLog::Document& document, Currency total, const DateTime& postingDate)
{
    document.amount = total;
    document.date = postingDate.date();
    document.toldByWhatItCarries = true;
    document.historyTable = u"PackagePostings"_s;
    document.historyColumn = u"DocumentNumber"_s;
    document.ownersCondition =
        u"SourceKind = "_s + SqlString(PackagePostingLog::SourceName(PackagePostingLog::Source::ShiftAgentSale));
}

// An agent's invoice of the shift is recorded under the first of the agent's documents in it.
std::int32_t agentSourceId(const QString& shiftNumber, const QString& agentCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT MIN(ID) FROM TransactionHeader WHERE ShiftNumber = ? AND AgentCode = ?"_s,
                             {Variant(shiftNumber), Variant(agentCode)}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return id;
}

} // namespace

QString ImportSalesDocument(ShiftPostingState& state, const QString& shiftNumber)
{
    const bool xero = XeroInterface();
    if (xero)
        state.CashSalesTotal = Currency();
    const std::vector<ChargeGroupLine> lines =
        readLines(u"TransactionHeader.ShiftNumber = ? AND TransactionHeader.TransactionType = 0 AND "
                  u"(TransactionHeader.AgentCode IS NULL OR TransactionHeader.AgentCode = '') AND "
                  u"TransactionHeader.PaymentType <> 1"_s,
                  {Variant(shiftNumber)});
    if (lines.empty()) {
        state.setLastDocumentNumber(QString());
        return QString();
    }
    // A shift refused for an unlinked charge takes no invoice number.
    for (const ChargeGroupLine& l : lines) {
        state.WorkRate().LoadFromId(l.ChargeCode);
        if (state.WorkRate().PastelCode().isEmpty()) {
            ReportUnlinkedCharge(state, l.ChargeCode, true);
            return QString();
        }
    }

    const InvoiceNumberLock lock;
    if (!lock.held()) {
        state.DocumentError = LockRefused;
        state.setLastDocumentNumber(QString());
        return QString();
    }
    const QString account = state.Settings.CashSalesAcc;
    // A posting cut short offers again, and looks for, the number it offered then.
    const std::int32_t sourceId = PackagePostingLog::CashSaleKey(shiftNumber);
    const QString number =
        PackagePostingLog::OfferedNumber(PackagePostingLog::Source::ShiftCashSale, sourceId,
                                         [] { return take(InvoiceSeries); });
    const DateTime postingDate = ShiftQueries::GetShiftEndDate(shiftNumber);

    PastelDocumentHeader h;
    invoiceHeader(h, state, number, postingDate);
    h.setClosingDate(postingDate);
    h.setOrderNumber(shiftNumber);
    h.setAgentCode(QString());
    const ForeignCurrency fc = CustomerForeignCurrency(account, postingDate, number);
    h.setEvoAmtInForeignCurrency(fc.AmountsInForeignCurrency);
    if (xero) {
        h.setXeroKestraSourceOperationType(21);
        h.setXeroKestraSourceOperationID(state.CurrentTransactionId);
        h.setXeroKestraSourceContactCode(account);
    }

    ChargeGroups::Rules rules;
    rules.rate = fc.Rate;
    rules.headerCostCode = shiftHeaderCostCode(state.PostingShiftNumber);
    ChargeGroups groups(rules);
    Currency raised;
    for (const ChargeGroupLine& l : lines) {
        groups.Add(state.WorkRate(), l);
        raised += l.InclAmount;
    }

    PackagePostingLog::Document document{PastelPath(), account, shiftNumber, state.Settings.CustomerDocumentMode,
                                         u"TransactionShift"_s, u"InvoiceNum"_s};
    // The shift's agents' invoices share its account and order number: the package is asked for
    // the number this one was offered.
    if (!xero) {
        document.offeredNumber = number.trimmed();
        if (document.offeredNumber.isEmpty() && EvolutionInterface())
            toldByWhatItCarries(document, groups.Total(), postingDate);
    }
    PackagePostingLog log(PackagePostingLog::Source::ShiftCashSale, sourceId, document);
    // A posting cut short after the package took the invoice finds it here instead of filing a
    // second one.
    const std::optional<QString> earlier = log.Begin();

    ChargeGroups::LineRules lineRules;
    lineRules.packageTaxType = EvolutionInterface() || xero;
    lineRules.noStore = xero;
    lineRules.manufacture = !xero && !earlier;
    const Currency total = groups.AddLines(h, lineRules);
    if (!removeRemarks())
        shiftRemarks(h, shiftNumber, postingDate);

    QString filed;
    if (earlier)
        filed = *earlier;
    else {
        filed = h.ImportDocument(state.Settings.CustomerDocumentMode, state.PackageUserId, number).trimmed();
        if (!h.ErrorDescription().isEmpty() || filed.isEmpty()) {
            state.DocumentError = !h.ErrorDescription().isEmpty()
                                      ? h.ErrorDescription()
                                      : u"The accounting package filed the document under no number."_s;
            state.setLastDocumentNumber(QString());
            // The package may have kept the number it was offered: the series has moved past it.
            log.Refused();
            return QString();
        }
        log.Taken(filed);
    }

    {
        db::TransactionGuard guard(CompanyConnection());
        // A record an older build left taken did not move the series with it.
        if (earlier)
            advance(InvoiceSeries, filed);
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = ? WHERE ShiftNumber = ?"_s,
                          {Variant(filed), Variant(shiftNumber)});
        // Every till sale of the shift is covered, those of sales agents too.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SupervisorCashupStatus = True, InvoiceNum = ? WHERE "
                          u"ShiftNumber = ? AND TransactionType = 0 AND PaymentType <> 1"_s,
                          {Variant(filed), Variant(shiftNumber)});
        log.Finish();
        // What the document raises the cash-sales balance by goes with its number: a posting
        // ended between the two would journal the shift's cash sales without it, and one refused
        // would have the next import raise it again.
        state.CashSalesBalance += raised;
        if (!state.PostingShiftNumber.isEmpty())
            PackagePostingLog::KeepShiftBalances(state.PostingShiftNumber, state.ShiftReceiptsBalance,
                                                 state.CashSalesBalance);
        guard.commit();
    }
    state.setLastDocumentNumber(filed);
    state.AddImportResult(u"Cash Sale Invoice: "_s, filed, static_cast<std::int16_t>(CountShiftSales(state)), total);
    state.DocumentError = u"0"_s;
    // The Xero receipt of the shift carries what the invoice holds.
    if (xero)
        state.CashSalesTotal = total;
    return filed;
}

QString ImportAgentSalesDocument(ShiftPostingState& state, const QString& agentCode)
{
    // Every document of the agent in the shift, whatever its type or payment.
    const std::vector<ChargeGroupLine> lines =
        readLines(u"TransactionHeader.ShiftNumber = ? AND TransactionHeader.AgentCode = ?"_s,
                  {Variant(state.PostingShiftNumber), Variant(agentCode)});
    // An agent without lines takes no number and files nothing.
    if (lines.empty())
        return QString();
    ChargeGroups::Rules rules;
    rules.tax = ChargeGroups::Tax::OfLine;
    rules.byStore = false;
    rules.fillBillOfMaterials = false;
    rules.headerCostCode = shiftHeaderCostCode(state.PostingShiftNumber);
    ChargeGroups groups(rules);
    Currency raised;
    for (const ChargeGroupLine& l : lines) {
        if (!groups.Add(state.WorkRate(), l)) {
            ReportUnlinkedCharge(state, l.ChargeCode, false);
            return QString();
        }
        raised += l.InclAmount;
    }

    const InvoiceNumberLock lock;
    if (!lock.held()) {
        state.DocumentError = LockRefused;
        return QString();
    }
    const std::int32_t sourceId = agentSourceId(state.PostingShiftNumber, agentCode);
    const QString number =
        PackagePostingLog::OfferedNumber(PackagePostingLog::Source::ShiftAgentSale, sourceId,
                                         [] { return take(CreditNoteSeries); });
    const DateTime postingDate = ShiftQueries::GetShiftEndDate(state.PostingShiftNumber);
    PastelDocumentHeader h;
    invoiceHeader(h, state, number, postingDate);
    h.setOrderNumber(state.PostingShiftNumber);
    h.setAgentCode(agentCode);

    ChargeGroups::LineRules lineRules;
    lineRules.packageTaxType = EvolutionInterface();
    lineRules.fallbackStore = [&state](const ChargeGroup& g) {
        clsRate rate;
        rate.LoadFromId(g.ChargeCode);
        return StoreOfShiftUser(state, rate);
    };
    const Currency total = groups.AddLines(h, lineRules);
    if (!removeRemarks() || BusinessType() != PropertyManagement)
        shiftRemarks(h, state.PostingShiftNumber, postingDate);

    // Taken, the invoice's record stays until the shift is cashed up, with the balance it raised.
    PackagePostingLog::Document document{PastelPath(), state.Settings.CashSalesAcc, state.PostingShiftNumber,
                                         state.Settings.CustomerDocumentMode, QString(), QString()};
    document.offeredNumber = number.trimmed();
    if (document.offeredNumber.isEmpty() && EvolutionInterface())
        toldByWhatItCarries(document, total, postingDate);
    PackagePostingLog log(PackagePostingLog::Source::ShiftAgentSale, sourceId, document);
    const auto taken = [&](const QString& filed) {
        if (!log.FoundInPackage())
            log.Taken(filed);
        state.CashSalesBalance += raised;
        if (!state.PostingShiftNumber.isEmpty())
            PackagePostingLog::KeepShiftBalances(state.PostingShiftNumber, state.ShiftReceiptsBalance,
                                                 state.CashSalesBalance);
    };
    QString filed;
    {
        // Found after a posting cut short, it is taken together with what goes with it.
        db::TransactionGuard guard(CompanyConnection());
        const std::optional<QString> earlier = log.Begin();
        if (earlier && log.FoundInPackage())
            taken(*earlier);
        guard.commit();
        if (earlier && !log.FoundInPackage())
            return *earlier;
        if (earlier)
            filed = *earlier;
    }
    if (filed.isEmpty()) {
        filed = h.ImportDocument(state.Settings.CustomerDocumentMode, state.PackageUserId, number).trimmed();
        if (!h.ErrorDescription().isEmpty() || filed.isEmpty()) {
            state.DocumentError = !h.ErrorDescription().isEmpty()
                                      ? h.ErrorDescription()
                                      : u"The accounting package filed the document under no number."_s;
            // The package may have kept the number it was offered: the series has moved past it.
            log.Refused();
            return QString();
        }
        db::TransactionGuard guard(CompanyConnection());
        taken(filed);
        guard.commit();
    }
    state.AddImportResult(u"Invoice (Rep): "_s, filed, static_cast<std::int16_t>(CountShiftSales(state)), total);
    state.DocumentError = u"0"_s;
    return filed;
}

std::int32_t CountShiftSales(const ShiftPostingState& state)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = ? AND TransactionType = 0"_s,
        {Variant(state.PostingShiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t count = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return count;
}

QString ShiftUserStoreCode(const ShiftPostingState& state)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    return user.MultiStoreCode();
}

QString ShiftUserStoreCode2(const ShiftPostingState& state)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    return user.MultiStoreCode2();
}

QString ShiftUserProfile(const ShiftPostingState& state)
{
    clsUser user;
    user.setId(state.ShiftUserId);
    return user.Profile();
}

QString StoreOfShiftUser(const ShiftPostingState& state, const clsRate& rate)
{
    const QString store1 = ShiftUserStoreCode(state);
    QString store2 = ShiftUserStoreCode2(state);
    if (store2.trimmed().isEmpty())
        store2 = store1;
    const QString profile = ShiftUserProfile(state);
    // A restaurant cashier's bar items, and a bar cashier's menu items, go to the second store.
    if (profile == u"1"_s)
        return !rate.MenuItem() && rate.BarItem() ? store2 : store1;
    if (profile == u"2"_s)
        return !rate.BarItem() && rate.MenuItem() ? store2 : store1;
    return store1;
}

} // namespace qb::cashsales
