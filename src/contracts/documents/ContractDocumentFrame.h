#pragma once
// What the five printed documents of a hire contract share: a main report fed by a one-row header
// set, the contract's lines in the sub-layout crGroupReservations, its own additional costs in
// crGroupAdditionalCosts, and the company logo fitted into the page header's logo picture. Every
// set is built in memory from the contract; nothing here traps an error.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace qb {

class clsAddCost;
class clsGroupReservation;

namespace docfield {

// A field of an in-memory set: its name, type and designed width. A text field holds at least
// what a text column of the records holds, so that a long code never ends a generation; only the
// fields that the fill cuts first keep a smaller width.
struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size = 0;
    bool cut = false;   // the fill cuts the value to size
};

// The width of the records' text columns.
constexpr std::int32_t RecordText = 255;

db::RecordsetPtr NewRecordset(std::initializer_list<Field> fields);
db::RecordsetPtr NewRecordset(const std::vector<Field>& fields);
QStringList Names(const std::vector<Field>& fields);
// The fields without those of the names given.
std::vector<Field> Without(std::vector<Field> fields, std::initializer_list<const char*> names);

} // namespace docfield

// The company's invoice picture fitted into a logo picture object: the object is hidden when no
// picture is set up, else cropped on the right and at the bottom to the fitted size; gives the
// object's box with the fitted logo in its top-left corner, for the section's format handler.
std::optional<QImage> FitCompanyLogo(report::ReportObject& picture);
// The same with the picture's path read by the caller ("" for none).
std::optional<QImage> FitCompanyLogo(report::ReportObject& picture, const QString& picturePath);

class ContractDocumentFrame : public report::CrystalReport {
public:
    // The layout resource, e.g. ":/layouts/documents/crHireContract.json".
    explicit ContractDocumentFrame(const QString& layoutResource);

    // The sets as built by the last generation; the additional-cost set is null when the
    // contract has no costs of its own.
    const db::RecordsetPtr& HeaderRecordset() const { return m_header; }
    const db::RecordsetPtr& BookingLineRecordset() const { return m_bookingLines; }
    const db::RecordsetPtr& AdditionalCostRecordset() const { return m_additionalCosts; }
    const std::optional<QImage>& FittedLogo() const { return m_fittedLogo; }

    // The invoice picture's path as a run read it once (GetInvoicePicturePath) for all its
    // documents; without it each generation reads the settings itself.
    void UseInvoicePicturePath(const QString& path) { m_picturePath = path; }

    // The sections and report objects the code touches, for the check that the layout has them.
    virtual QStringList SectionNames() const;
    virtual QStringList ObjectNames() const;

    static const char* const LogoObject;   // the logo picture of PageHeaderSection1

protected:
    clsGroupReservation& Contract() const { return *m_contract; }
    void KeepContract(clsGroupReservation& contract) { m_contract = &contract; }

    // The steps of a generation in the hire contract's order.
    void GenerateFrame(clsGroupReservation& contract);

    void BindBookingLines();
    void BindAdditionalCosts();
    virtual void DefineAdditionalCostFields();
    virtual void FillAdditionalCosts();
    // What a layout leaves out of the costs, and adds to a cost's row before it is saved.
    virtual bool ListsCost(clsAddCost& /*cost*/) const { return true; }
    virtual void CostRowExtras(clsAddCost& /*cost*/) {}
    void LoadCompanyLogo();
    void PageHeaderSection1_Format();

    virtual void DefineHeaderFields() = 0;
    virtual void FillHeaderRecord() = 0;
    virtual void DefineBookingLineFields() = 0;
    virtual void FillBookingLines() = 0;

    static std::vector<docfield::Field> AdditionalCostFields();

    clsGroupReservation* m_contract = nullptr;
    db::RecordsetPtr m_header;
    db::RecordsetPtr m_bookingLines;
    db::RecordsetPtr m_additionalCosts;
    std::optional<QImage> m_fittedLogo;
    std::optional<QString> m_picturePath;
};

} // namespace qb
