#pragma once
// The printed documents of a hire contract, made by their designer's name: the hire contracts and
// the invoice layouts of this folder register here, the contract invoice layouts of the documents
// folder at start. Callers choose the name and hand the report on to print, show or export.

#include "platform/report/CrystalReport.h"

#include <QString>
#include <QStringList>

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class clsCustomer;
class clsGroupReservation;

// What a run of many documents read once for all of them and hands to each contract's document;
// whatever is left empty the document reads itself.
struct ContractRunRows {
    // The contract's customer as clsCustomer::LoadFromId loads it.
    std::shared_ptr<const clsCustomer> Customer;
    // Its default person's identity number as crHireContract::DefaultPersonIdNumber gives it.
    std::optional<QString> DefaultPersonIdNumber;
    // The date of the contract invoice of that number as ConsolidatedInvoiceFrame::InvoiceDateOf
    // gives it.
    QString InvoiceNumber;
    std::optional<QString> InvoiceDate;
};

// A contract document as a caller drives it: generated once from the contract, then printed,
// shown or exported through Report.
class IContractDocument {
public:
    virtual ~IContractDocument() = default;
    virtual report::CrystalReport& Report() = 0;
    // The pro-forma switch reaches only the documents that have one.
    virtual void GenerateContractDocument(clsGroupReservation& contract, bool proForma) = 0;
    // The kind of document a layout that makes several titles prints; set before generating.
    virtual void setDocType(std::int32_t) {}
    // The invoice picture's path read once by a run of many documents; a document without a
    // logo ignores it.
    virtual void setInvoicePicturePath(const QString&) {}
    // The rows a run read for this contract; set before generating. A document that reads none of
    // them ignores it.
    virtual void setRunRows(const ContractRunRows&) {}
};

using ContractDocumentMaker = std::function<std::unique_ptr<IContractDocument>()>;

class ContractDocumentFactory {
public:
    // A later registration of the same name (compared without case) replaces the earlier one.
    static void Register(const QString& designer, ContractDocumentMaker maker);
    // Empty for a name that is not installed.
    static std::unique_ptr<IContractDocument> Make(const QString& designer);
    static bool IsInstalled(const QString& designer);
    static QStringList Installed();
    static void Clear();
};

// Registers the hire contracts and the invoice on pre-printed stationery.
void RegisterHireDocuments();

} // namespace qb
