/*
 * Lets a poster run against a package held in memory and reads back what it sent. The ledgerlink
 * factory installed in SetUp builds a new invoice, supplier or journal object on request, and
 * these objects share the one DocumentPackage: the test queues answers and suppliers there before
 * posting and reads documents and journal lines afterwards. A test seeds charges and lines, links
 * a package, adjusts its parameters, loads the transaction and calls the poster with the shared
 * posting state. The factory, the link flags and the parameters are global, so TearDown has to put
 * them back.
 */
#pragma once
// The shift tests of the document posters: a package that records each document and journal
// line it receives and answers as the test asks, suppliers it knows, and helpers that seed the
// charges and lines of a money document.

#include "ShiftsFixture.h"

#include "accounting/PostingRecorders.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"
#include "shifts/ShiftPostingState.h"
#include "transactions/clsTransaction.h"
#include "transactions/dlTransactions.h"

#include <deque>
#include <map>

namespace qb::test {

// Texts compared as standard strings, so that a failure prints them readably.
inline std::string str(const QString& text) { return text.toStdString(); }
inline std::string str(const QStringList& texts) { return texts.join(u"\n"_s).toStdString(); }

// One ImportDocument call: a copy of the document and the arguments that came with it. A refused
// document is recorded too.
struct PostedDocument {
    ledgerlink::Document document;
    std::int16_t type = 0;
    std::int32_t user = 0;
    QString number;   // the number handed to the package

    // One text for each line that is not a remark, as code|description|quantity|price|tax
    // code|store|cost code, for example "PAS-HIRE|HIRE charge|3|10|1|001|HCC". A wrong field then
    // shows in a single comparison.
    QStringList itemLines() const
    {
        QStringList out;
        for (const ledgerlink::DocumentLine& l : document.Lines)
            if (l.LineType != 7)
                out << l.Code + u'|' + l.Description + u'|' + l.Qty.toString() + u'|' + l.InclPrice.toString() +
                           u'|' + QString::number(l.PasTaxCode) + u'|' + l.MultiStore + u'|' + l.CostCode;
        return out;
    }
    // The descriptions of the lines of type 7, in document order. Blank ones are kept, because
    // they are part of the layout the tests compare.
    QStringList remarks() const
    {
        QStringList out;
        for (const ledgerlink::DocumentLine& l : document.Lines)
            if (l.LineType == 7)
                out << l.Description;
        return out;
    }
};

struct DocumentPackage {
    std::vector<PostedDocument> documents;
    // "N:number" files the next document, "E:text" refuses it; a document without an answer
    // gets "DOC" and its position.
    std::deque<QString> answers;
    struct Supplier {
        QString telephone, fax, contact;
    };
    // Keyed by the supplier's code; a code missing here is an unknown supplier.
    std::map<QString, Supplier> suppliers;
    RecordedPackage journals;
};

class RecordingInvoice : public ledgerlink::Invoice {
public:
    explicit RecordingInvoice(DocumentPackage& p) : m_p(p) {}
    QString ImportDocument(const ledgerlink::Document& document, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        // Recorded before the answer is worked out, so the size already counts this document and
        // the first one is answered with DOC1.
        m_p.documents.push_back({document, type, user, number});
        QString answer = u"N:DOC"_s + QString::number(m_p.documents.size());
        if (!m_p.answers.empty()) {
            answer = m_p.answers.front();
            m_p.answers.pop_front();
        }
        // Set anew on each import, so a document that is filed clears the text of an earlier
        // refusal. An answer with neither prefix gives an empty number and an empty error.
        m_error = answer.startsWith(u"E:"_s) ? answer.mid(2) : QString();
        return answer.startsWith(u"N:"_s) ? answer.mid(2) : QString();
    }
    QString ErrorDescription() const override { return m_error; }

private:
    // A reference, so that documents sent through several invoice objects end up in one list. The
    // package must outlive them.
    DocumentPackage& m_p;
    QString m_error;
};

class KnownSupplier : public ledgerlink::Supplier {
public:
    explicit KnownSupplier(DocumentPackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    void LoadFromID(const QString& code) override
    {
        // An unknown code empties the number and the details, so nothing of the supplier loaded
        // before shows through.
        const auto it = m_p.suppliers.find(code);
        m_code = it == m_p.suppliers.end() ? QString() : code;
        m_s = it == m_p.suppliers.end() ? DocumentPackage::Supplier() : it->second;
    }
    QString Number() const override { return m_code; }
    QString Description() const override { return m_code; }
    QString DeliveryAddress(std::int16_t) const override { return QString(); }
    QString Address(std::int16_t) const override { return QString(); }
    QString Telephone() const override { return m_s.telephone; }
    QString Fax() const override { return m_s.fax; }
    // The contact name is served from user field 1; the other indexes are empty.
    QString UserField(std::int16_t index) const override { return index == 1 ? m_s.contact : QString(); }
    QString CellPhone() const override { return QString(); }
    QString Email() const override { return QString(); }

private:
    DocumentPackage& m_p;
    QString m_code;
    DocumentPackage::Supplier m_s;
};

enum class Package { Pastel, Evolution, Xero };

class PosterFixture : public ShiftsFixture {
protected:
    DocumentPackage package;
    ShiftPostingState state;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ledgerlink::Factory f;
        // The makers hold this fixture's address, so they must not stay installed after the test
        // ends.
        f.invoice = [this] { return std::make_unique<RecordingInvoice>(package); };
        f.supplier = [this] { return std::make_unique<KnownSupplier>(package); };
        f.journal = [this] { return std::make_unique<RecordingJournal>(package.journals); };
        // The Xero posters ask the store what an earlier posting left there.
        f.xeroCacheQuery = [] { return std::make_unique<ledgerlink::lib::xero::XeroCacheQuery>(); };
        ledgerlink::setFactory(std::move(f));
        PastelParameters() = std::make_unique<clsPastelParameter>();
        // Comes after the parameters are created, since link loads them only when they exist.
        link(Package::Pastel);
        state.PackageUserId = 4;
        state.PostingShiftNumber = u"SFT00001"_s;
        state.PostingShiftUserName = u"Ann"_s;
        CurrentUser()->setPasCustUserId(9);
        // Gives each tax code an index that differs from the code itself: code 1 becomes "11". A
        // test can then tell whether a line carries the code or the package's tax type.
        for (int code = 0; code < TaxTypeCount; ++code)
            TaxTypes()[static_cast<std::size_t>(code)].TaxIndex = QString::number(code + 10);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        // Clears the Evolution and Xero flags, but also switches the interface on and sets the
        // path, so those two are reset after it.
        link(Package::Pastel);
        UsePastelInterface() = false;
        PastelParameters().reset();
        PastelPath().clear();
        ShiftsFixture::TearDown();
    }
    // Switches the whole workstation to one package. The parameters are loaded again here, so a
    // test that sets one of them does so after this call.
    static void link(Package p)
    {
        UsePastelInterface() = true;
        EvolutionInterface() = p == Package::Evolution;
        XeroInterface() = p == Package::Xero;
        PastelPath() = u"C:\\Pastel\\Co"_s;
        // The parameters take the linked package's record.
        if (PastelParameters())
            PastelParameters()->Load();
    }

    // A charge with its package code, package units per unit sold and tax flag.
    static void charge(const char* code, const char* pastelCode, int physicalQty = 1, bool allowTax = true,
                       const char* description = nullptr)
    {
        // The description gets " charge" added, so charge("HIRE", ...) is stored as "HIRE charge",
        // the text expected on the document line.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES (?, ?, ?, "
                          u"?, ?)"_s,
                          {Variant(QString::fromUtf8(code)),
                           Variant(QString::fromUtf8(description ? description : code) + u" charge"_s),
                           Variant(QString::fromUtf8(pastelCode)), Variant(std::int16_t(physicalQty)),
                           Variant(allowTax)});
    }
    // The amount is for the whole line, not for one unit: quantity 2 with amount 20 is 10 each. An
    // empty store or cost code is stored as an empty text.
    static void line(std::int32_t transaction, const char* rate, const char* qty, const char* amount, int taxCode = 1,
                     const char* store = "", const char* costCode = "")
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode, MultiStoreCode, "
                          u"LineCostCode) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(transaction), Variant(QString::fromUtf8(rate)), Variant(money(qty)),
                           Variant(money(amount)), Variant(std::int16_t(taxCode)), Variant(QString::fromUtf8(store)),
                           Variant(QString::fromUtf8(costCode))});
    }
    TransactionPtr load(std::int32_t id)
    {
        // The posting state and the returned transaction have to name the same document, so both
        // are set from one id.
        state.CurrentTransactionId = id;
        return dlTransactions().FindTransaction(id);
    }
    // Expects exactly one document. A different count is reported as a failure without stopping
    // the test.
    const PostedDocument& only() const
    {
        EXPECT_EQ(package.documents.size(), 1u);
        return package.documents.back();
    }
    QStringList results() const
    {
        QStringList out;
        // Entries without a document type are left out; the others read
        // type|number|transactions|value, as in "Invoice|DOC1|1|54".
        for (const ImportedDocument& r : state.ImportResults().Items())
            if (!r.DocType.isEmpty())
                out << r.DocType + u'|' + r.DocNumber + u'|' + QString::number(r.Transactions) + u'|' +
                           r.DocValue.toString();
        return out;
    }
};

} // namespace qb::test
