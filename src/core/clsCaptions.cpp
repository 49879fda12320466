#include "core/clsCaptions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Globals.h"
#include "platform/system/RegistryStore.h"

#include <algorithm>
#include <array>

namespace qb {

namespace {

// The business types that have a vocabulary, in the order of the columns below.
constexpr std::array<std::int32_t, 10> kBusinessTypes{1, 2, 4, 8, 32, 64, 128, 256, 512, 2048};
using Column = std::array<const char*, 10>;

constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr std::int32_t kLightGrey = rgb(224, 224, 224);
constexpr std::int32_t kLightBlue = rgb(128, 128, 255);
constexpr std::int32_t kLightCyan = rgb(128, 255, 255);
constexpr std::int32_t kLightRed = rgb(255, 128, 128);
constexpr std::int32_t kLightOrange = rgb(255, 192, 128);
constexpr std::int32_t kLightGreen = rgb(128, 255, 128);
constexpr std::int32_t kMagenta = rgb(255, 0, 255);
constexpr std::int32_t kLightYellow = rgb(255, 255, 128);
constexpr std::int32_t kBlack = rgb(0, 0, 0);
constexpr std::int32_t kDarkRed = rgb(128, 0, 0);
constexpr std::int32_t kGrey = rgb(128, 128, 128);
constexpr std::int32_t kDarkGreen = rgb(0, 128, 0);
constexpr std::int32_t kPurple = rgb(192, 0, 192);

constexpr const char* kStatusCodes[StatusCount] = {"C", "P", "D", "L", "A", "N", "O", "S", "Q", "B", "F", "R"};

// Marks entry 10, whose text is the supplier word followed by " Paid".
constexpr const char* kSupplierPaid = "\x01";

struct StatusRow {
    Column texts;                      // nullptr: the vocabulary leaves the entry as it was
    std::array<std::int32_t, 10> colours;
};

constexpr std::array<std::int32_t, 10> same(std::int32_t c) { return {c, c, c, c, c, c, c, c, c, c}; }

const StatusRow kStatuses[StatusCount] = {
    {{"Cancelled", "Cancelled", "Cancelled", "Cancelled", "Cancelled", "Cancelled", "Cancelled", "Cancelled",
      "Cancelled", "Cancelled"},
     same(kLightGrey)},
    {{"Provisional", "Provisional", "Reserved", "Provisional", "Reserved", "Provisional", "Provisional",
      "Provisional", "Provisional", "Reserved"},
     same(kLightBlue)},
    {{"Confirmed", "Confirmed", "Notice Period", "Confirmed", "Confirmed", "Confirmed", "Confirmed", "Confirmed",
      "Confirmed", "Confirmed"},
     same(kLightCyan)},
    {{"On Hire", "On Rent", "Current", "On Rent", "Current", "On Hire", "In House", "In House", "In House",
      "Current"},
     {kLightRed, kLightRed, kLightOrange, kLightRed, kLightOrange, kLightRed, kLightRed, kLightRed, kLightRed,
      kLightOrange}},
    {{"Returned", "Returned", "Invoiced", "Termed", "Invoiced", "Returned", "Departed", "Departed", "Departed",
      "Invoiced"},
     {kLightGreen, kMagenta, kLightGreen, kLightGreen, kLightGreen, kLightGreen, kLightGreen, kLightGreen,
      kLightGreen, kLightGreen}},
    {{"Non Rev", "Non Rev", "Suspended", "Non Rev", "Suspended", "Non Rev", "Non Rev", "Non Rev", "Non Rev",
      "Non Rev"},
     {kLightYellow, kLightYellow, kLightYellow, kLightYellow, kBlack, kLightYellow, kLightYellow, kLightYellow,
      kLightYellow, kLightYellow}},
    {{"On Notice", nullptr, "On Notice", "On Notice", "On Notice", "On Notice", "On Notice", "On Notice",
      "On Notice", "On Notice"},
     {kBlack, kBlack, kLightCyan, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack}},
    {{"Suspended", nullptr, "Suspended", nullptr, nullptr, "Suspended", "Suspended", "Suspended", "Suspended",
      nullptr},
     same(kDarkRed)},
    {{"Partially Paid", nullptr, "Partially Paid", "Partially Paid", "Partially Paid", "Partially Paid",
      "Partially Paid", "Partially Paid", "Partially Paid", "Partially Paid"},
     same(kGrey)},
    {{"Paid", nullptr, "Paid", "Paid", "Paid", "Paid", "Paid", "Paid", "Paid", "Paid"}, same(kDarkGreen)},
    {{kSupplierPaid, nullptr, kSupplierPaid, kSupplierPaid, kSupplierPaid, kSupplierPaid, kSupplierPaid,
      kSupplierPaid, kSupplierPaid, kSupplierPaid},
     same(kPurple)},
    {{nullptr, "Fully Paid", nullptr, nullptr, nullptr, nullptr, "Fully Paid", "Fully Paid", "Fully Paid", nullptr},
     same(kLightGreen)},
};

std::int32_t& businessType()
{
    static std::int32_t t = 0;
    return t;
}

std::unique_ptr<clsCaptions>& instance()
{
    static std::unique_ptr<clsCaptions> p;
    return p;
}

const globals::ResetRegistrar reset([] {
    businessType() = 0;
    instance().reset();
});

} // namespace

// The vocabulary by property, one column per business type; nullptr leaves the property empty.
struct CaptionsVocabulary {
    struct Row {
        QString clsCaptions::*member;
        Column texts;
    };

    static const std::array<Row, 31>& rows()
    {
        static const std::array<Row, 31> r{{
            {&clsCaptions::m_customer,
             {"Customer", "Customer", "Customer", "Customer", "Tenant", "Customer", "Customer", "Customer", "Customer",
              "Customer"}},
            {&clsCaptions::m_customerPlural,
             {"Customers", "Customers", "Customers", "Customers", "Tenants", "Customers", "Customers", "Customers",
              "Customers", "Customers"}},
            {&clsCaptions::m_supplier,
             {"Supplier", "Supplier", "Supplier", "Supplier", "Supplier", "Supplier", "Supplier", "Supplier",
              "Supplier", "Supplier"}},
            {&clsCaptions::m_supplierPlural,
             {"Suppliers", "Suppliers", "Suppliers", "Suppliers", "Suppliers", "Suppliers", "Suppliers", "Suppliers",
              "Suppliers", "Suppliers"}},
            {&clsCaptions::m_item,
             {"Item", "Item", "Grid No", "Vehicle", "Property", "Item", "Item", "Item", "Item", "Service Agreement"}},
            {&clsCaptions::m_itemPlural,
             {"Items", "Items", "Grid Nos", "Vehicles", "Properties", "Items", "Items", "Items", "Items",
              "Service Agreements"}},
            {&clsCaptions::m_group,
             {nullptr, "Contract", nullptr, nullptr, nullptr, nullptr, "Group", "Group", "Group", nullptr}},
            {&clsCaptions::m_rate,
             {"Consumable", "Charge", "Item", "Rate", "Charge", "Consumable", "Charge", "Charge", "Charge",
              "Service"}},
            {&clsCaptions::m_ratePlural,
             {"Consumables", "Charges", "Items", "Rates", "Charges", "Consumables", "Charges", "Charges", "Charges",
              "Services"}},
            {&clsCaptions::m_category,
             {"Item Tariff", "Item Tariff", "Item Tariff", "Item Tariff", "Item Tariff", "Item Tariff", "Item Tariff",
              "Item Tariff", "Item Tariff", "Type - Inv Seq"}},
            {&clsCaptions::m_categoryPlural,
             {"Item Tariffs", "Item Tariffs", "Item Tariffs", "Item Tariffs", "Item Tariffs", "Item Tariffs",
              "Item Tariffs", "Item Tariffs", "Item Tariffs", "Type - Inv Seq"}},
            {&clsCaptions::m_maintenance,
             {"Damage", "Damage", "Damage", "Damage", "Maintenance", "Damage", "Damage", "Damage", "Damage",
              "Maintenance"}},
            {&clsCaptions::m_maintenancePlural,
             {"Damages", "Damages", "Damages", "Damages", "Maintenance", "Damages", "Damages", "Damages", "Damages",
              "Maintenance"}},
            {&clsCaptions::m_maintenanceItem,
             {"Damaged Part", "Damaged Part", "Damaged Part", "Damaged Part", "Maintenance Item", "Damaged Part",
              "Damaged Part", "Damaged Part", "Damaged Part", "Damaged Part"}},
            {&clsCaptions::m_maintenanceType,
             {"Damage Type", "Damage Type", "Damage Type", "Damage Type", "Maintenance Type", "Damage Type",
              "Damage Type", "Damage Type", "Damage Type", "Damage Type"}},
            {&clsCaptions::m_reservation,
             {"Hire", "Hire", "Hire", "Hire", "Rental", "Reservation", "Reservation", "Reservation", "Reservation",
              "Rental"}},
            {&clsCaptions::m_reservationPlural,
             {"Hire", "Hire", "Hire", "Hire", "Rentals", "Reservations", "Reservations", "Reservations",
              "Reservations", "Rentals"}},
            {&clsCaptions::m_subhire,
             {"Subhire", "Subhire", "Subhire", "Subhire", "Sub-Rental", "Subhire", "Subhire", "Subhire", "Subhire",
              "Sub-Rental"}},
            {&clsCaptions::m_subhirePlural,
             {"Subhires", "Subhires", "Subhires", "Subhires", "Sub-Rentals", "Subhires", "Subhires", "Subhires",
              "Subhires", "Sub-Rentals"}},
            {&clsCaptions::m_subhireAbbrv, {"SH", "SH", "SH", "SH", "SR", "SH", "SH", "SH", "SH", "SR"}},
            {&clsCaptions::m_tag, {"Tag", "Key", "Tag", "Key", "Key", "Tag", "Key", "Key", "Key", "Key"}},
            {&clsCaptions::m_update,
             {"Update", "Update", "Update", "Update", "Update", "Update", "Update", "Update", "Update", "Import"}},
            {&clsCaptions::m_updatePast,
             {"Updated", "Updated", "Updated", "Updated", "Updated", "Updated", "Updated", "Updated", "Updated",
              "Imported"}},
            {&clsCaptions::m_unupdate,
             {"Unupdate", "Unupdate", "Unupdate", "Unupdate", "Unupdate", "Unupdate", "Unupdate", "Unupdate",
              "Unupdate", "Un-import"}},
            {&clsCaptions::m_actionStart,
             {"Collection", "Collection", "Move-In", "Delivery", "Moved-In", "Collection", "Arrival", "Arrival",
              "Arrival", "Start"}},
            {&clsCaptions::m_actionStartPlural,
             {"Collections", "Collections", "Move-Ins", "Deliveries", "Moved-Ins", "Collections", "Arrivals",
              "Arrivals", "Arrivals", "Start"}},
            {&clsCaptions::m_actionEnd,
             {"Return", "Return", "Move-Out", "Collection", "Moved-Out", "Return", "Departure", "Departure",
              "Departure", "End"}},
            {&clsCaptions::m_actionEndPlural,
             {"Returns", "Returns", "Move-Outs", "Collections", "Moved-Outs", "Returns", "Departures", "Departures",
              "Departures", "End"}},
            {&clsCaptions::m_restaurant,
             {nullptr, "Restaurant", nullptr, nullptr, nullptr, nullptr, "Restaurant", nullptr, nullptr, nullptr}},
            {&clsCaptions::m_formalAppTitle,
             {"DudivURA HIRE", "EQUIPMENT HIRE", "SELF STORAGE", "AUTO RENTAL / VEHICLE HIRE", "PROPERTY MANAGEMENT",
              "PLANT HIRE", "RESTAURANT", "TILL", "BAR", "CONTRACT MANAGEMENT"}},
            {&clsCaptions::m_serialNumber,
             {"Serial Number", "Serial Number", "Serial Number", "Registration Number", "Serial Number",
              "Serial Number", "Serial Number", "Serial Number", "Serial Number", "Serial Number"}},
        }};
        return r;
    }

    static void apply(clsCaptions& captions, std::size_t column)
    {
        // The supplier word comes first: a status text is made from it.
        for (const Row& row : rows()) {
            if (const char* text = row.texts[column])
                captions.*row.member = QString::fromUtf8(text);
        }
        StatusEntries& table = StatusTable();
        for (int i = 0; i < StatusCount; ++i) {
            const char* text = kStatuses[i].texts[column];
            if (!text)
                continue;
            table[i].Text = text == kSupplierPaid ? captions.m_supplier + QStringLiteral(" Paid")
                                                  : QString::fromUtf8(text);
            table[i].Colour = kStatuses[i].colours[column];
        }
    }
};

std::int32_t& BusinessType() { return businessType(); }

std::int32_t ReadBusinessTypeSetting()
{
    RegistryValue value;
    const RegistryStore store(HKEY_LOCAL_MACHINE);
    if (store.queryValue(QStringLiteral("SOFTWARE\\Quellbay"), QStringLiteral("BusinessType"), value) == ERROR_SUCCESS) {
        bool ok = value.type == REG_DWORD;
        const std::int32_t type = ok ? static_cast<std::int32_t>(value.number) : value.text.trimmed().toInt(&ok);
        if (ok && std::find(kBusinessTypes.begin(), kBusinessTypes.end(), type) != kBusinessTypes.end())
            return type;
    }
    return 2;
}
std::unique_ptr<clsCaptions>& Captions() { return instance(); }

QString CaptionWord(const QString& (clsCaptions::*caption)() const, const QString& fallback)
{
    return Captions() ? (Captions().get()->*caption)() : fallback;
}

clsCaptions::clsCaptions()
{
    StatusEntries& table = StatusTable();
    for (int i = 0; i < StatusCount; ++i)
        table[i].Code = QString::fromLatin1(kStatusCodes[i]);

    const std::int32_t type = BusinessType();
    std::size_t column = 0;
    while (column < kBusinessTypes.size() && kBusinessTypes[column] != type)
        ++column;
    if (column == kBusinessTypes.size())
        return;
    CaptionsVocabulary::apply(*this, column);

    if (type == business::VehicleHire) {
        auto rs = OpenCompanyRecordset(QStringLiteral("SELECT OdometerUnit FROM Parameter"),
                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            m_odometerUnit = NzTyped(rs->value(QStringLiteral("OdometerUnit")), QStringLiteral("STRING")).toString();
        rs->close();
    }
}

} // namespace qb
