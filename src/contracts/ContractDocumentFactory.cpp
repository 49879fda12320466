/*
 * Keeps a table from designer name to a function that builds the document. RegisterHireDocuments
 * fills in this folder's four layouts and must run before Make can find them.
 */
#include "contracts/ContractDocumentFactory.h"

#include "contracts/documents/crConsInvoicePreprint.h"
#include "contracts/documents/crHireContract.h"
#include "contracts/documents/crHireContractCustom.h"
#include "contracts/documents/crHireContractDiscount.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A static inside the function is created on first use, so registering works however early it
// happens.
std::map<QString, std::pair<QString, ContractDocumentMaker>>& makers()
{
    static std::map<QString, std::pair<QString, ContractDocumentMaker>> all;
    return all;
}

template <typename T>
ContractDocumentMaker makerOf()
{
    return [] { return std::unique_ptr<IContractDocument>(std::make_unique<T>()); };
}

} // namespace

void ContractDocumentFactory::Register(const QString& designer, ContractDocumentMaker maker)
{
    // The lower-case name is the key, while the original spelling is kept beside it for Installed.
    makers()[designer.toLower()] = {designer, std::move(maker)};
}

std::unique_ptr<IContractDocument> ContractDocumentFactory::Make(const QString& designer)
{
    // An unknown name and an entry with an empty maker both give null, so callers must test the
    // result.
    const auto it = makers().find(designer.toLower());
    if (it == makers().end() || !it->second.second)
        return nullptr;
    return it->second.second();
}

bool ContractDocumentFactory::IsInstalled(const QString& designer) { return makers().count(designer.toLower()) > 0; }

QStringList ContractDocumentFactory::Installed()
{
    // Names come out in the order of their lower-case keys, not of registration.
    QStringList names;
    for (const auto& [key, entry] : makers())
        names << entry.first;
    return names;
}

void ContractDocumentFactory::Clear() { makers().clear(); }

void RegisterHireDocuments()
{
    ContractDocumentFactory::Register(u"crHireContract"_s, makerOf<crHireContract>());
    ContractDocumentFactory::Register(u"crHireContractDiscount"_s, makerOf<crHireContractDiscount>());
    ContractDocumentFactory::Register(u"crHireContractCustom"_s, makerOf<crHireContractCustom>());
    ContractDocumentFactory::Register(u"crConsInvoicePreprint"_s, makerOf<crConsInvoicePreprint>());
}

} // namespace qb
