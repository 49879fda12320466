/*
 * Imports documents into a Pastel test company and looks their numbers up again by account, order
 * number and document type. importDocument files one document and returns the number it was given,
 * which the tests compare with the answer of DocumentNumbers. The first test uses the class
 * directly, the second obtains it from the loaded library.
 */
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/history/AccountDocuments.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"

#include "core/LoadLedgerlink.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// One remark-line document of the account with the order number; its number.
QString importDocument(const DocumentCompany& c, const QString& account, const QString& order, std::int16_t type)
{
    auto d = c.importer();
    d->setpCustomerCode(account);
    d->setpOrderNumber(order);
    d->setpDate(DateBytes(2024, 4, 15));
    d->setpLinesSearchType(7);
    d->setpLinesDescription(u"Note"_s);
    d->AddLine();
    EXPECT_EQ(d->ImportDocument(type, 1, QString()), u"Import Completed Successfully"_s)
        << account.toStdString() << " " << type;
    // The number is given during the import, so it can be read only after ImportDocument has
    // returned.
    return d->pDocumentNumber().trimmed();
}

TEST(AccountDocuments, AnAccountsDocumentsOfAnOrderSupplierDocumentsIncluded)
{
    const auto c = DocumentCompany::make(u"accountdocs"_s, 14);
    // The counter is one below the document type, leaving out the 100: type 104 counts at 3, type
    // 8 at 7 and type 109 at 8.
    c.setNextNumber(1, 3, "CN000001");
    c.setNextNumber(1, 7, "SI000001");
    c.setNextNumber(1, 8, "SR000001");
    const QString supplierInvoice = importDocument(c, u"S001"_s, u"SUP-9"_s, 8);
    const QString otherOrder = importDocument(c, u"S001"_s, u"SUP-10"_s, 8);
    const QString debitNote = importDocument(c, u"S001"_s, u"SUP-9"_s, 109);
    const QString withoutOrder = importDocument(c, u"S001"_s, QString(), 8);
    const QString creditNote = importDocument(c, u"C001"_s, u"1042"_s, 104);
    const QString invoice = importDocument(c, u"C001"_s, u"1042"_s, 3);
    // Stops here if an import failed, as the lookups below would then fail for the wrong reason.
    ASSERT_EQ(c.headers().size(), 6u);

    lib::AccountDocuments documents;
    documents.SetDataPath(c.folder);
    struct Case {
        const char* account;
        const char* order;
        std::int16_t type;
        std::vector<QString> numbers;
    };
    // The hundred in a type makes no difference: 8 and 108 find the same invoice, and 4 finds the
    // credit note filed as 104. Order numbers ignore case but must match in full, so "104" does
    // not find "1042", and account S0011 does not find the documents of S001. An account that does
    // not exist gives an empty list, not an error.
    const Case cases[] = {
        {"S001", "SUP-9", 8, {supplierInvoice}},
        {"S001", "SUP-9", 108, {supplierInvoice}},
        {"S001", "sup-10", 8, {otherOrder}},
        {"S001", "SUP-9", 109, {debitNote}},
        {"S001", "SUP-9", 6, {}},
        // Asked without an order number: the documents filed without one.
        {"S001", "", 8, {withoutOrder}},
        {"S001", "", 109, {}},
        {"C001", "", 3, {}},
        {"C001", "1042", 4, {creditNote}},
        {"C001", "1042", 3, {invoice}},
        {"C001", "104", 3, {}},
        {"S0011", "SUP-9", 8, {}},
        {"LONGCODE", "SUP-9", 8, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(documents.DocumentNumbers(QString::fromLatin1(k.account), QString::fromLatin1(k.order), k.type),
                  k.numbers)
            << k.account << " " << k.order << " " << k.type;

    // The customer history still leaves the supplier's documents out.
    lib::HistoryHeaders history;
    history.SetDataPath(c.folder);
    history.LoadAllHistoryHeadersForCustomer(u"S001"_s);
    EXPECT_EQ(history.Count(), 1);
}

TEST(AccountDocuments, TheLibraryMakesItByItsClassId)
{
    // The library must be in place and loaded before NewAccountDocuments can make an object from
    // it.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    const auto c = DocumentCompany::make(u"accountdocsmade"_s, 14);
    c.setNextNumber(1, 7, "SI000001");
    const QString number = importDocument(c, u"S001"_s, u"77"_s, 8);
    std::unique_ptr<ledgerlink::AccountDocuments> documents = NewAccountDocuments();
    ASSERT_NE(documents, nullptr);
    documents->SetDataPath(c.folder);
    EXPECT_EQ(documents->DocumentNumbers(u"S001"_s, u"77"_s, 8), std::vector<QString>{number});
}

} // namespace
} // namespace qb::ledgerlink::test
