/*
 * Hands one customer or supplier document to the linked package. SetDataPath picks a document
 * class from the link flags and, on Pastel Partner, from the company's version, and wraps it in
 * InvoiceClass, which settles at compile time whether a facade member becomes a call, a field
 * assignment or an error. Values and lines go straight into that object, so SetDataPath has to run
 * before them. ImportDocument with a Document walks this whole road and turns an error raised by
 * the import into an empty result plus stored error texts. On Pastel Partner importPastel adds the
 * user's last date under one shared transaction.
 */
#include "ledgerlink/Invoice.h"

#include "ledgerlink/AccountUser.h"
#include "ledgerlink/ForwardedMembers.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsInvoiceHeaderEvoVer6.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/documents/InvoiceImport.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/xero/clsInvoiceHeaderXero.h"

#include "platform/types/Error.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// Only the conversions of the shared forwarding are used here.
#undef QB_GET
#undef QB_SET
#undef QB_TEXT
#undef QB_NUMBER
#undef QB_FLAG
#undef QB_LINE

namespace qb::ledgerlink::lib {

namespace {

using forwarding::convert;
using forwarding::firstArgument;

// One document class behind the facade: each member reaches the class's member of the same name,
// a method or a plain field; a class lacking it is error 438.
template <class R>
class InvoiceClass : public InvoiceImplementation {
public:
    // Compile-time switch for the Pastel branches: ImportDocument narrows the user number under
    // it, and pastel() hands out the object under it.
    static constexpr bool IsPastel = std::is_base_of_v<PastelInvoiceImport, R>;

// A setter wins over a field of the same name, and the value is converted to the setter's own
// parameter type, read from its signature, or else to the field's type. The choice falls at
// compile time, so renaming a member in a document class still builds here and shows up only when
// the setter is called and ends in MemberNotSupported.
#define QB_LET(Type, N)                                                                                                \
    void set##N(Type v) override                                                                                       \
    {                                                                                                                  \
        if constexpr (requires { &R::set##N; })                                                                        \
            m_r.set##N(convert<std::decay_t<decltype(firstArgument(&R::set##N))>>(v));                                 \
        else if constexpr (requires { m_r.N = m_r.N; })                                                                \
            m_r.N = convert<std::decay_t<decltype(m_r.N)>>(v);                                                         \
        else                                                                                                           \
            MemberNotSupported(#N);                                                                                    \
    }
    QB_INVOICE_SETTERS(QB_LET)
#undef QB_LET

    QString ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& number) override
    {
        // The Pastel classes are handed a 16-bit user. A bare cast would wrap 65541 to 5 and
        // import under a real user number, whereas the range test turns it into -1.
        if constexpr (IsPastel) {
            // A number the class cannot take as a user is refused by it like any outside 0 to 255.
            const std::int16_t user = std::in_range<std::int16_t>(TUser) ? static_cast<std::int16_t>(TUser) : -1;
            return m_r.ImportDocument(DocType, user, number);
        } else {
            return m_r.ImportDocument(DocType, TUser, number);
        }
    }
    void AddLine() override { m_r.AddLine(); }
    void SetDataPath(const QString& path) override { m_r.SetDataPath(path); }
    void SetEvoBranchContext(std::int32_t id) override
    {
        if constexpr (requires { m_r.SetEvoBranchContext(id); })
            m_r.SetEvoBranchContext(id);
        else
            MemberNotSupported("SetEvoBranchContext");
    }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override
    {
        if constexpr (requires { m_r.SetXeroInfo(info); })
            m_r.SetXeroInfo(info);
        else
            MemberNotSupported("SetXeroInfo");
    }
    InvoiceError Error() const override
    {
        // The error records of the classes differ: one without a Source member is reported under
        // the library's name, and with Number 0 the source stays empty so that no error is
        // suggested.
        const auto& e = m_r.Error();
        InvoiceError out{e.Number, QString(), e.Description};
        if constexpr (requires { e.Source; })
            out.Source = e.Source;
        else if (e.Number != 0)
            out.Source = u"Ledgerlink"_s;
        return out;
    }
    QString pDocumentNumber() const override { return m_r.pDocumentNumber(); }
    void setpDocumentNumber(const QString& v) override { m_r.setpDocumentNumber(v); }
    void setpMessage(std::int16_t index, const QString& v) override { m_r.setpMessage(index, v); }
    void setpDeliveryAddress(std::int16_t index, const QString& v) override { m_r.setpDeliveryAddress(index, v); }

// Both overloads must exist in every instantiation, although a document class may accept just one
// of the two date forms. The form it cannot take still compiles and raises a type mismatch when
// called, so the facade has to pick the right overload, as setpDate and setpQuoteClosingDate do.
#define QB_DATE(N)                                                                                                     \
    template <class V>                                                                                                 \
    void let##N(const V& v)                                                                                            \
    {                                                                                                                  \
        if constexpr (requires { m_r.set##N(v); })                                                                     \
            m_r.set##N(v);                                                                                             \
        else if constexpr (requires { m_r.N = v; })                                                                    \
            m_r.N = v;                                                                                                 \
        else                                                                                                           \
            throw qb::Error::typeMismatch(u"Ledgerlink"_s);                                                            \
    }                                                                                                                  \
    void set##N(const ByteArray& v) override { let##N(v); }                                                            \
    void set##N(const DateTime& v) override { let##N(v); }
    QB_DATE(pDate)
    QB_DATE(pQuoteClosingDate)
#undef QB_DATE

    std::int32_t InvoiceHeaderID() const override
    {
        if constexpr (requires { m_r.InvoiceHeaderID(); })
            return m_r.InvoiceHeaderID();
        else
            MemberNotSupported("InvoiceHeaderID");
    }
    QString XeroCallbackGUID() const override
    {
        // The self-assignment is never executed; it tests for an assignable data field, which a
        // method of that name would not satisfy.
        if constexpr (requires { m_r.XeroCallbackGUID = m_r.XeroCallbackGUID; })
            return m_r.XeroCallbackGUID;
        else
            MemberNotSupported("XeroCallbackGUID");
    }
    QString XeroExternalDocRef() const override
    {
        if constexpr (requires { m_r.XeroExternalDocRef = m_r.XeroExternalDocRef; })
            return m_r.XeroExternalDocRef;
        else
            MemberNotSupported("XeroExternalDocRef");
    }
    bool AmountsInForeignCurrency() const override
    {
        if constexpr (requires { m_r.AmountsInForeignCurrency(); })
            return m_r.AmountsInForeignCurrency();
        else
            MemberNotSupported("AmountsInForeignCurrency");
    }
    const PastelInvoiceImport* pastel() const override
    {
        if constexpr (IsPastel)
            return &m_r;
        else
            return nullptr;
    }

    R& object() { return m_r; }

private:
    // Mutable because the const getters above may call methods the class does not declare const.
    // It also matters to their field tests: on a const object the assignment inside the requires
    // clause would be ill-formed, and the getters would answer MemberNotSupported for fields that
    // exist.
    mutable R m_r;
};

// Returns the concrete wrapper rather than the interface, so that withCostSync can still reach the
// document class through object() before the type is given up.
template <class R>
std::unique_ptr<InvoiceClass<R>> make()
{
    return std::make_unique<InvoiceClass<R>>();
}

// The newer classes learn whether the company's lines carry the cost-sync field.
template <class R>
std::unique_ptr<InvoiceImplementation> withCostSync(const QString& folder, bool updateUnposted = false)
{
    auto made = make<R>();
    // Looked up once, when the class is chosen; a later change of folder needs a new SetDataPath
    // to refresh it.
    made->object().setLinesHasCostSyncDoneField(GetLinesHasCostSyncDoneField(folder));
    // The flag set here is read back by importPastel, which then opens the unposted quantity file
    // as well.
    if (updateUnposted)
        made->object().setUpdateUnpostedQty(true);
    return made;
}

// The files a Pastel Partner import writes, opened before its transaction begins so that their
// writes commit as one.
class OpenFiles {
public:
    OpenFiles(const QString& folder, bool unposted)
    {
        std::vector<QString> names{u"accuser.dat"_s, u"acchistl.dat"_s, u"acchisth.dat"_s, u"accprd.dat"_s};
        // This file joins the list just for classes that update unposted quantities, so other
        // imports do not depend on its being there.
        if (unposted)
            names.push_back(u"accprdq.dat"_s);
        for (const QString& name : names) {
            auto client = std::make_unique<clsBtrvAPI>();
            client->OpenConnection(folder + u"\\"_s + name, QString());
            m_clients.push_back(std::move(client));
        }
    }
    ~OpenFiles()
    {
        for (auto& client : m_clients)
            client->CloseConnection();
    }
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;

private:
    std::vector<std::unique_ptr<clsBtrvAPI>> m_clients;
};

// The discount text as a number: empty is none, any other text that is no number error 13.
double discountOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw qb::Error::typeMismatch(u"Ledgerlink"_s);
    return v;
}

} // namespace

std::unique_ptr<InvoiceImplementation> PastelInvoiceClass(std::int16_t version, const QString& folder)
{
    switch (version) {
    case 6:
        return make<clsInvoiceHeaderVer06>();
    case 7:
        return make<clsInvoiceHeaderVer07>();
    case 8:
        return make<clsInvoiceHeaderVer08>();
    case 9:
        return make<clsInvoiceHeaderVer09>();
    case 10:
        return make<clsInvoiceHeaderVer10>();
    case 11:
        return withCostSync<clsInvoiceHeaderVer11>(folder);
    case 14:
    // Versions 14, 17 and 18 share one class with the same settings; 19 uses it too, with updating
    // of unposted quantities switched on.
    case 17:
    case 18:
        return withCostSync<clsInvoiceHeaderVer14>(folder);
    case 19:
        return withCostSync<clsInvoiceHeaderVer14>(folder, true);
    default:
        return nullptr;
    }
}

Invoice::Invoice() : LinkFacade(true, true) {}

Invoice::~Invoice() = default;

std::int16_t Invoice::SetDataPath(const QString& pstrDataPath)
{
    // Each choice makes a new document object, so values, lines and link context set before this
    // call do not carry over to it. On Evolution a version that is not served chooses nothing, and
    // the path itself is used on Pastel Partner alone.
    if (m_flags.IsEvolution) {
        if (m_flags.ServedEvolutionVersion())
            choose(make<clsInvoiceHeaderEvoVer6>());
    } else if (m_flags.IsXero) {
        choose(make<clsInvoiceHeaderXero>());
    } else {
        m_dataPath = pstrDataPath;
        choose(PastelInvoiceClass(GetCompanyVersion(m_dataPath), m_dataPath));
        // With a version that has no class, the object chosen earlier receives the new path; if
        // there was none, this call raises the error for a missing implementation.
        implementation().SetDataPath(m_dataPath);
    }
    return 0;
}

void Invoice::SetEvoBranchContext(std::int32_t plngEvoBranchID)
{
    // Goes to the current object, so it belongs after SetDataPath; on other links the call is
    // ignored rather than ending in MemberNotSupported.
    if (m_flags.IsEvolution)
        implementation().SetEvoBranchContext(plngEvoBranchID);
}

void Invoice::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        implementation().SetXeroInfo(pobjXeroInfo);
}

void Invoice::setpDate(const DateTime& v)
{
    // The link flags decide the form, not the object chosen. Pastel Partner gets the calendar day
    // as bytes and loses the time of day; the other links receive the full value.
    if (isPastel())
        implementation().setpDate(DateToPastelDate(v.date()));
    else
        implementation().setpDate(v);
}

void Invoice::setpQuoteClosingDate(const DateTime& v)
{
    if (isPastel())
        implementation().setpQuoteClosingDate(DateToPastelDate(v.date()));
    else
        implementation().setpQuoteClosingDate(v);
}

// The guard comes before implementation() is touched, so off Xero these setters drop the value
// quietly, even when no document class has been chosen yet.
#define QB_XERO_LET(Public, Type, Forwarded)                                                                           \
    void Invoice::set##Public(Type v)                                                                                  \
    {                                                                                                                  \
        if (m_flags.IsXero)                                                                                            \
            implementation().set##Forwarded(v);                                                                        \
    }
QB_XERO_LET(XeroKestraSourceOperationType, std::int16_t, KestraSourceOperationType)
QB_XERO_LET(XeroKestraSourceOperationID, std::int32_t, KestraSourceOperationID)
QB_XERO_LET(XeroKestraSourceLogID, std::int32_t, KestraSourceLogID)
QB_XERO_LET(XeroKestraSourceContractID, std::int32_t, KestraSourceContractID)
QB_XERO_LET(XeroKestraSourceContactCode, const QString&, KestraSourceContactCode)
QB_XERO_LET(XeroCashupInvoice, bool, CashupInvoice)
QB_XERO_LET(XeroCallbackGUID, const QString&, XeroCallbackGUID)
QB_XERO_LET(XeroExternalDocRef, const QString&, XeroExternalDocRef)
#undef QB_XERO_LET

std::int32_t Invoice::XeroInvoiceHeaderID() const { return m_flags.IsXero ? implementation().InvoiceHeaderID() : -1; }

QString Invoice::XeroCallbackGUID() const { return m_flags.IsXero ? implementation().XeroCallbackGUID() : QString(); }

QString Invoice::XeroExternalDocRef() const
{
    return m_flags.IsXero ? implementation().XeroExternalDocRef() : QString();
}

bool Invoice::EvoAmtInForeignCurrency() const
{
    // The short circuit keeps other links from reaching a class that may lack the member.
    return m_flags.IsEvolution && implementation().AmountsInForeignCurrency();
}

void Invoice::setEvoAmtInForeignCurrency(bool v)
{
    if (m_flags.IsEvolution)
        implementation().setAmountsInForeignCurrency(v);
}

QString Invoice::ImportDocument(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber)
{
    // Evolution and Xero classes are called directly: no record-manager transaction is opened for
    // them here and no last date follows.
    if (!isPastel())
        return implementation().ImportDocument(DocType, TUser, pstrDocumentNumber);
    return importPastel(DocType, TUser, pstrDocumentNumber);
}

QString Invoice::importPastel(std::int16_t DocType, std::int32_t TUser, const QString& pstrDocumentNumber)
{
    InvoiceImplementation& document = implementation();
    const PastelInvoiceImport* pastel = document.pastel();
    // Declared before the transaction on purpose: locals are destroyed in reverse order, so the
    // transaction ends while the files are still open. Swapping the two would close the files
    // under a running transaction.
    const OpenFiles files(m_dataPath, pastel && pastel->UpdateUnpostedQty());
    // The document's own transaction joins this one, so that a failing last-date step leaves no
    // document behind and a caller's retry imports it once.
    RecordTransaction transaction;
    // Stops before the document is touched, since without a usable transaction the import and the
    // last date could not be kept together.
    if (!transaction.usable())
        throw NotSavedError(m_dataPath + u"\\acchisth.dat"_s, transaction.status());
    const QString result = document.ImportDocument(DocType, TUser, pstrDocumentNumber);
    // An empty text is how some classes report failure without raising. Returning here skips the
    // last date and the commit, and the reason stays available through Error().
    if (result.isEmpty())
        return result;
    // Guards the narrowing below: 256 would become 0 and the date would land on another user's
    // record. Raising here also leaves before the commit.
    if (!std::in_range<std::uint8_t>(TUser))
        throw qb::Error::overflow(u"Ledgerlink"_s);
    UpdateUserLastDate(static_cast<std::uint8_t>(TUser));
    // The single point where the work becomes permanent. The status has to be checked, because the
    // document class has already reported success by now and a failed commit would otherwise look
    // like an imported document.
    const std::int16_t status = transaction.commit();
    if (status != btr::Success)
        throw NotSavedError(m_dataPath + u"\\acchisth.dat"_s, status);
    return result;
}

// Runs inside the transaction importPastel opened. An error from loading or saving the account
// must be allowed to escape, as that is what keeps the commit from being reached.
void Invoice::UpdateUserLastDate(std::uint8_t user)
{
    AccountUser account(m_flags);
    account.SetDataPath(m_dataPath);
    account.LoadFromID(user);
    account.UpdateLastDate();
    account.Save();
}

QString Invoice::ImportDocument(const Document& document, std::int16_t documentType, std::int32_t packageUser,
                                const QString& documentNumber)
{
    // Failures while the fields are handed over reach the caller: nothing has been imported.
    SetDataPath(document.DataPath);
    // Has to follow SetDataPath, which makes the object that takes this context. Each setter
    // checks the link again, so Xero data attached to a document for another link has no effect.
    if (document.Xero) {
        const DocumentXeroSource& xero = *document.Xero;
        SetXeroInfo(xero.Context);
        setXeroKestraSourceOperationType(xero.KestraSourceOperationType);
        setXeroKestraSourceOperationID(xero.KestraSourceOperationID);
        setXeroKestraSourceLogID(xero.KestraSourceLogID);
        setXeroKestraSourceContractID(xero.KestraSourceContractID);
        setXeroKestraSourceContactCode(xero.KestraSourceContactCode);
        setXeroCashupInvoice(xero.CashupInvoice);
    }
    setpDocumentNumber(document.DocumentNumber);
    setpInvoiceDeleted(document.Deleted);
    setpInvoicePrintStatus(document.PrintStatus);
    setpCustomerCode(document.CustCode);
    setpDate(document.InvoiceDate);
    setpOrderNumber(document.OrderNumber);
    // Just an exact "Y" means inclusive and gives 0; an empty text, "N" or a lower-case "y" all
    // give 1, exclusive.
    setpExclusive(document.InclExcl == u"Y"_s ? 0 : 1);
    // Text that is no number raises here, ahead of the try block, so the caller sees the exception
    // and not an empty result.
    setpDiscountPercent(discountOf(document.Discount));
    for (std::int16_t i = 0; i < 3; ++i)
        setpMessage(i, document.Message[static_cast<std::size_t>(i)]);
    for (std::int16_t i = 0; i < 5; ++i)
        setpDeliveryAddress(i, document.Address[static_cast<std::size_t>(i)]);
    setpSalesmanCode(document.AgentCode);
    setpQuoteClosingDate(document.ClosingDate);
    setpCostCode(document.JobCode);
    setpTelephone(document.Telephone);
    setpContact(document.Contact);
    setpFax(document.Fax);
    setpTerms(document.TermsCode);
    setpExchangeRate(document.ExchangeRate.toDouble());
    setEvoAmtInForeignCurrency(document.EvoAmtInForeignCurrency);
    for (const DocumentLine& line : document.Lines) {
        setpLinesCostPrice(line.CostPrice.toDouble());
        setpLinesQty(line.Qty.toDouble());
        setpLinesInclusivePrice(line.InclPrice.toDouble());
        setpLinesUnit(line.Unit);
        setpLinesCostCode(line.CostCode);
        setpLinesTaxType(line.PasTaxCode);
        setpLinesDiscountType(line.DiscountType);
        // The percentage reaches the class as a whole number, with halves rounded away from zero:
        // 7.4 becomes 7 and 7.5 becomes 8, where a plain cast would give 7 for both.
        setpLinesDiscountPercentage(convert<std::int16_t>(static_cast<std::int64_t>(std::llround(line.DiscountPerc))));
        setpLinesProductCode(line.Code);
        setpLinesDescription(line.Description);
        setpLinesSearchType(convert<std::uint8_t>(line.LineType));
        setpLinesMultiStore(line.MultiStore);
        // Must stay last in the loop, once the fields of this line have been handed over.
        AddLines();
    }
    // Cleared before the import so that an earlier document's failure is not reported for this
    // one.
    m_errorDescription.clear();
    m_raised = InvoiceError();
    QString result;
    try {
        // The returned text is not used, since classes word success differently and some fail
        // without raising. An empty error description decides instead, and the number is then
        // asked from the class, as the package may hold the document under another than the one
        // passed in.
        ImportDocument(documentType, packageUser, documentNumber);
        m_errorDescription = Error().Description;
        if (m_errorDescription.isEmpty())
            result = pDocumentNumber();
    } catch (const qb::Error& e) {
        // Keeps number, source and text of what was raised, apart from m_errorDescription, which
        // prefers the class's wording. After a failed last date or commit the class itself may
        // have no error, and the raised text fills in. Exceptions of other types pass through to
        // the caller.
        m_raised = {e.number(), e.source(), e.description()};
        // The class's own account of the failure, else the step after it that failed.
        m_errorDescription = Error().Description;
        if (m_errorDescription.isEmpty())
            m_errorDescription = e.description();
    }
    return result;
}

} // namespace qb::ledgerlink::lib
