#pragma once
// The words of the user interface that differ between the kinds of business the program serves
// (what a customer, an item, a charge or a booking is called), chosen by the company's business
// type. Creating the object also fills the booking status table (modGeneral/StatusTable.h).

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

// The ten business types, as BusinessType() holds them.
namespace business {
inline constexpr std::int32_t DudivuraHire = 1;
inline constexpr std::int32_t EquipmentHire = 2;
inline constexpr std::int32_t SelfStorage = 4;
inline constexpr std::int32_t VehicleHire = 8;
inline constexpr std::int32_t PropertyManagement = 32;
inline constexpr std::int32_t PlantHire = 64;
inline constexpr std::int32_t Restaurant = 128;
inline constexpr std::int32_t Till = 256;
inline constexpr std::int32_t Bar = 512;
inline constexpr std::int32_t ContractManagement = 2048;
} // namespace business

// The company's business type: 1, 2, 4, 8, 32, 64, 128, 256, 512 or 2048. It must hold its value
// before the captions object is created, and keeps it while the program runs.
std::int32_t& BusinessType();

// The installation's business type: the value "BusinessType" under the local-machine key
// "SOFTWARE\Quellbay" (a number, as DWORD or text); 2, equipment hire, when it is missing or is not
// one of the ten. The start-up reads it once, before the captions object is created.
std::int32_t ReadBusinessTypeSetting();

class clsCaptions {
public:
    // Sets the status codes, then the vocabulary and status texts of BusinessType(); any other
    // value leaves every caption empty. For vehicle hire (8) it reads Parameter.OdometerUnit
    // through the company connection; a failure there reaches the caller.
    clsCaptions();

    const QString& CustomerCaption() const { return m_customer; }
    const QString& CustomerCaptionPlural() const { return m_customerPlural; }
    const QString& SupplierCaption() const { return m_supplier; }
    const QString& SupplierCaptionPlural() const { return m_supplierPlural; }
    const QString& ItemCaption() const { return m_item; }
    const QString& ItemCaptionPlural() const { return m_itemPlural; }
    const QString& GroupCaption() const { return m_group; }
    const QString& RateCaption() const { return m_rate; }
    const QString& RateCaptionPlural() const { return m_ratePlural; }
    const QString& CategoryCaption() const { return m_category; }
    const QString& CategoryCaptionPlural() const { return m_categoryPlural; }
    const QString& MaintenanceCaption() const { return m_maintenance; }
    const QString& MaintenanceCaptionPlural() const { return m_maintenancePlural; }
    const QString& MaintenanceItemCaption() const { return m_maintenanceItem; }
    const QString& MaintenanceTypeCaption() const { return m_maintenanceType; }
    const QString& ReservationCaption() const { return m_reservation; }
    const QString& ReservationCaptionPlural() const { return m_reservationPlural; }
    const QString& SubhireCaption() const { return m_subhire; }
    const QString& SubhireCaptionPlural() const { return m_subhirePlural; }
    const QString& SubhireAbbrv() const { return m_subhireAbbrv; }
    const QString& TagCaption() const { return m_tag; }
    const QString& UpdateCaption() const { return m_update; }
    const QString& UpdatePastTenseCaption() const { return m_updatePast; }
    const QString& UnupdateCaption() const { return m_unupdate; }
    const QString& ActionStart() const { return m_actionStart; }
    const QString& ActionStartPlural() const { return m_actionStartPlural; }
    const QString& ActionEnd() const { return m_actionEnd; }
    const QString& ActionEndPlural() const { return m_actionEndPlural; }
    const QString& RestaurantCaption() const { return m_restaurant; }
    const QString& FormalAppTitle() const { return m_formalAppTitle; }
    const QString& OdometerUnit() const { return m_odometerUnit; }
    // Kept in memory only; the company setup stores the unit in Parameter itself.
    void setOdometerUnit(const QString& unit) { m_odometerUnit = unit; }
    const QString& serialNumber() const { return m_serialNumber; }

private:
    friend struct CaptionsVocabulary;

    QString m_customer, m_customerPlural, m_supplier, m_supplierPlural, m_item, m_itemPlural, m_group;
    QString m_rate, m_ratePlural, m_category, m_categoryPlural;
    QString m_maintenance, m_maintenancePlural, m_maintenanceItem, m_maintenanceType;
    QString m_reservation, m_reservationPlural, m_subhire, m_subhirePlural, m_subhireAbbrv, m_tag;
    QString m_update, m_updatePast, m_unupdate;
    QString m_actionStart, m_actionStartPlural, m_actionEnd, m_actionEndPlural;
    QString m_restaurant, m_formalAppTitle, m_odometerUnit, m_serialNumber;
};

// The program's captions object: empty until the start-up creates it once the company database
// is open; the reload after a change of database creates it again.
std::unique_ptr<clsCaptions>& Captions();
// One word of the installed vocabulary; the fallback (empty by default) while none is installed.
QString CaptionWord(const QString& (clsCaptions::*caption)() const, const QString& fallback = QString());

} // namespace qb
