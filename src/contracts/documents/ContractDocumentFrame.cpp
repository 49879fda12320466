/*
 * Builds the in-memory record sets of a contract document and binds them to a report layout and
 * its two sub-layouts. NewRecordset turns a field list into an open, empty set; the Define steps
 * create the sets and the Fill steps write rows into them, so each Define must run before its
 * Fill. GenerateFrame runs the whole sequence for one contract, with subclasses supplying the
 * header and line steps. The logo is fitted during generation but handed to the page header when
 * that section is formatted.
 */
#include "contracts/documents/ContractDocumentFrame.h"

#include "bookings/clsAddCost.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsRate.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Layout.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace docfield {

namespace {

// A field list's identity: its names are literals, so their addresses, with the types and sizes,
// tell two lists apart without reading the names.
using Shape = std::vector<std::tuple<const char*, db::DataType, std::int32_t, bool>>;

// Keeps the address of a name, not a copy, in a key that lives as long as the program. A name in a
// reused buffer could therefore find another list's prototype. Equal names at different addresses
// merely cost a second prototype.
Shape shapeOf(const std::vector<Field>& fields)
{
    Shape shape;
    shape.reserve(fields.size());
    for (const Field& f : fields)
        shape.emplace_back(f.name, f.type, f.size, f.cut);
    return shape;
}

} // namespace

db::RecordsetPtr NewRecordset(const std::vector<Field>& fields)
{
    // A run over many documents builds the same few record shapes again and again: each shape's
    // fields are appended once and copied for every later set.
    static std::mutex guard;
    static std::map<Shape, std::unique_ptr<db::Recordset>> shapes;
    Shape shape = shapeOf(fields);
    auto rs = std::make_shared<db::Recordset>();
    {
        const std::lock_guard<std::mutex> lock(guard);
        auto kept = shapes.find(shape);
        if (kept == shapes.end()) {
            auto prototype = std::make_unique<db::Recordset>();
            for (const Field& f : fields) {
                const bool text = f.type == db::DataType::VarChar;
                // A text field of size 15 that is not cut becomes 255 wide, while one marked cut
                // with size 40 stays at 40. A text field without a size, and any other type, keeps
                // the size as declared.
                const std::int32_t size = text && !f.cut && f.size > 0 ? std::max(f.size, RecordText) : f.size;
                prototype->appendField(QString::fromLatin1(f.name), f.type, size);
            }
            kept = shapes.emplace(std::move(shape), std::move(prototype)).first;
        }
        // Copied under the lock as well, since the prototype is shared by all callers. The new set
        // belongs to this call alone, so it can be opened after the lock is released.
        rs->appendFieldsOf(*kept->second);
    }
    rs->open();
    return rs;
}

db::RecordsetPtr NewRecordset(std::initializer_list<Field> fields) { return NewRecordset(std::vector<Field>(fields)); }

QStringList Names(const std::vector<Field>& fields)
{
    QStringList names;
    for (const Field& f : fields)
        names << QString::fromLatin1(f.name);
    return names;
}

std::vector<Field> Without(std::vector<Field> fields, std::initializer_list<const char*> names)
{
    // Compares the text, unlike shapeOf, because the caller's literals need not share addresses
    // with those in the field list.
    const auto named = [names](const Field& f) {
        return std::any_of(names.begin(), names.end(), [&f](const char* name) { return std::strcmp(f.name, name) == 0; });
    };
    fields.erase(std::remove_if(fields.begin(), fields.end(), named), fields.end());
    return fields;
}

} // namespace docfield

const char* const ContractDocumentFrame::LogoObject = "Picture1";

ContractDocumentFrame::ContractDocumentFrame(const QString& layoutResource)
    : report::CrystalReport(report::Layout::fromFile(layoutResource))
{
    // The handler captures this, so it acts on the object constructed here and must not outlive
    // it.
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) { PageHeaderSection1_Format(); });
}

QStringList ContractDocumentFrame::SectionNames() const
{
    return {u"PageHeaderSection1"_s, u"crGroupReservations:DetailSection1"_s,
            u"crGroupAdditionalCosts:DetailSection1"_s};
}

QStringList ContractDocumentFrame::ObjectNames() const
{
    return {u"PageHeaderSection1."_s + QString::fromLatin1(LogoObject), u"crGroupReservations"_s,
            u"crGroupAdditionalCosts"_s};
}

std::vector<docfield::Field> ContractDocumentFrame::AdditionalCostFields()
{
    using db::DataType;
    return {{"Code", DataType::VarChar, 15},      {"Description", DataType::VarChar, 40, true},
            {"Qty", DataType::Double},            {"TaxAmount", DataType::Currency},
            {"InclAmount", DataType::Currency},   {"Type", DataType::Integer},
            {"GroupNumber", DataType::Integer}};
}

void ContractDocumentFrame::GenerateFrame(clsGroupReservation& contract)
{
    // Must come first: the later steps reach the contract through Contract(), which dereferences
    // the kept pointer. The contract is not owned and has to stay alive throughout the generation.
    KeepContract(contract);
    BindBookingLines();
    BindAdditionalCosts();
    LoadCompanyLogo();
    DefineHeaderFields();
    FillHeaderRecord();
    Database().SetDataSource(m_header);
}

void ContractDocumentFrame::BindBookingLines()
{
    DefineBookingLineFields();
    FillBookingLines();
    OpenSubreport(u"crGroupReservations"_s).Database().SetDataSource(m_bookingLines);
}

void ContractDocumentFrame::BindAdditionalCosts()
{
    // Counts the costs before ListsCost has filtered them. If a subclass then rejects them all,
    // the sub-layout stays visible and is bound to an empty set.
    if (Contract().AddCosts().Count() < 1) {
        object(u"crGroupAdditionalCosts"_s).visible = false;
        return;
    }
    DefineAdditionalCostFields();
    FillAdditionalCosts();
    OpenSubreport(u"crGroupAdditionalCosts"_s).Database().SetDataSource(m_additionalCosts);
}

void ContractDocumentFrame::DefineAdditionalCostFields() { m_additionalCosts = docfield::NewRecordset(AdditionalCostFields()); }

void ContractDocumentFrame::FillAdditionalCosts()
{
    for (const auto& cost : Contract().AddCosts()) {
        if (!ListsCost(*cost))
            continue;
        m_additionalCosts->addNew();
        m_additionalCosts->setValue(u"Code"_s, cost->Rate() ? cost->Rate()->Code() : QString());
        // Cut to the 40 characters that AdditionalCostFields declares; NewRecordset does not widen
        // this field.
        m_additionalCosts->setValue(u"Description"_s, cost->Description().left(40));
        m_additionalCosts->setValue(u"Qty"_s, cost->Qty().toDouble());
        m_additionalCosts->setValue(u"TaxAmount"_s, cost->Tax());
        m_additionalCosts->setValue(u"InclAmount"_s, cost->Amount());
        m_additionalCosts->setValue(u"Type"_s, cost->AddCostType());
        m_additionalCosts->setValue(u"GroupNumber"_s, Contract().Number());
        // Runs while the new row is still open, so a subclass can set further fields before update
        // saves it.
        CostRowExtras(*cost);
        m_additionalCosts->update();
    }
}

std::optional<QImage> FitCompanyLogo(report::ReportObject& picture)
{
    return FitCompanyLogo(picture, GetInvoicePicturePath());
}

std::optional<QImage> FitCompanyLogo(report::ReportObject& picture, const QString& picturePath)
{
    const std::optional<QImage> logo = LoadInvoicePicture(picturePath);
    if (!logo) {
        picture.visible = false;
        return std::nullopt;
    }
    constexpr int twipsPerPixel = 15;
    const std::int32_t boxWidth = picture.width;
    const std::int32_t boxHeight = picture.height;
    // The logo is measured in pixels and the box in twips, 15 to a pixel. If a box of 3000 by 1500
    // twips gets a fitted size of 2000 by 1500, the canvas is 200 by 100 pixels, the logo is drawn
    // 133 by 100, and cropRight becomes 1000.
    const QSize fitted = FitImageSize(logo->size() * twipsPerPixel, boxWidth, boxHeight);

    // The box's size with the fitted logo in its top-left corner, as the resizer gives it.
    QImage canvas(std::max(1, boxWidth / twipsPerPixel), std::max(1, boxHeight / twipsPerPixel),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is returned.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, fitted.width() / twipsPerPixel, fitted.height() / twipsPerPixel), *logo);
    }
    if (fitted.width() < boxWidth)
        picture.cropRight = boxWidth - fitted.width();
    if (fitted.height() < boxHeight)
        picture.cropBottom = boxHeight - fitted.height();
    return canvas;
}

void ContractDocumentFrame::LoadCompanyLogo()
{
    report::ReportObject& logo = section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject));
    m_fittedLogo = m_picturePath ? FitCompanyLogo(logo, *m_picturePath) : FitCompanyLogo(logo);
}

void ContractDocumentFrame::PageHeaderSection1_Format()
{
    // Stays empty when no picture was found or a document skips LoadCompanyLogo; the logo object
    // is then not even looked up, so such a layout need not have one.
    if (m_fittedLogo)
        section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_fittedLogo;
}

} // namespace qb
