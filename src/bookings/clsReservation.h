#pragma once
// A booking line, one row of Bookings: an item booked or hired by one customer for a period,
// usually as a line of a hire contract. A new object carries the new-booking defaults; it loads
// by number or from an open recordset, saves itself, works out its totals and the statuses it
// may move to, and keeps its item, cost lines and deposit once they are first used.

#include "bookings/AddCostCollections.h"
#include "bookings/clsDeposits.h"
#include "core/modGeneral/RentalDays.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qb {

class clsItem;

namespace db {
class Recordset;
}

// The stored values of a booking, one per column of Bookings (named as the booking's properties).
struct BookingRow {
    std::int32_t BookingNumber = 0;
    QString ItemCode;
    Currency ItemPrice;
    QString RequestedCategory;
    QString Status;
    QString OrderNum;
    DateTime ExpiryDate;
    QString StaffCode;
    QString ClientCode;
    QString ClientDescription;
    DateTime ArrivalDate;
    DateTime ArrivalTime;
    DateTime DepartureDate;
    DateTime DepartureTime;
    std::int32_t ReturnNoteNumber = 0;
    QString ArrivalNotes;
    QString GeneralNotes;
    DateTime CreationTimeStamp;
    std::int32_t GroupNumber = 0;
    QString RateCode;
    Currency QtyMain;
    QString ActualMain;
    std::int16_t DPercentage = 0;
    Currency CNRefundAmount;
    QString DDateRaised;
    QString DDateApplied;
    QString DDatePaid;
    bool ChargeSunday = false;
    bool ChargeSaturday = false;
    bool ChargeSaturdayHalf = false;
    bool ChargeHoliday = false;
    Currency AdjustTimeQTY;
    bool Invoiced = false;
    QString InvoiceNum;
    Currency DurationCharged;
    std::int32_t KMOut = 0;
    std::int32_t KMIn = 0;
    std::int32_t KMFree = 0;
    QString Remarks;
    QString DeliveryAddress1;
    QString DeliveryAddress2;
    QString DeliveryAddress3;
    QString DeliveryAddress4;
    QString DeliveryAddress5;
    QString AgentCode;
    Currency PlantHour;
    Currency HourTotalAmount;
    Currency PricePerHour;
    Currency PricePerService;
    Currency PricePerItem;
    QString Driver1Desc;
    QString Driver2Desc;
    QString Driver3Desc;
    QString Driver1IDNum;
    QString Driver2IDNum;
    QString Driver3IDNum;
    QString Driver1Passport;
    QString Driver2Passport;
    QString Driver3Passport;
    bool UseQtyPrice = false;
    std::int32_t SubhireNum = 0;
    QString UserDefined1;
    QString UserDefined2;
    QString Category;
    bool MonthlyBilled = false;
    Currency MonthlyFixedAmount;
    Currency ARContract;
    QString Driver1Licence;
    QString Driver2Licence;
    QString Driver3Licence;
    std::int32_t ReplacedBy = 0;
    std::int32_t ContractID = 0;
    std::int32_t RANumber = 0;
    DateTime NextServiceDate;
    Currency FuelUsed;
    Currency Discount;
    Currency DiscountPerc;
    DateTime LastModified;
    QString SHItemDescription;
    Currency MunicipalCostsTotal;
    QString MunicipalInvNum;
    bool Changeover = false;
    Currency FixedCommAmount;
    Currency FixedCommPerc;
    std::int16_t CommissionType = 0;
    Currency NumberOfRainDay;
    Currency Saturday;
    bool RefundableChargesUpdated = false;
    QString RefundableChargesInvNum;
    std::int32_t PriceCalculation = 0;
    Currency TaxPerc;
    std::int16_t TaxCode = 0;
    bool NonStandardTax = false;
    bool ApplyServiceCharge = false;
    bool CostToReservation = false;
    bool TariffToReservation = false;
    QString WebUpdate;
    Currency WebDeposit;
    std::int32_t WebBookingNumber = 0;
    DateTime WebCreationTimeStamp;
    Currency InvoiceTotal;
    Currency ReceiptTotal;
    Currency ForfeitTotal;
    Currency RefundTotal;
    Currency DepositPaid;
    QString NBW;
    std::int32_t NBBookingNumber = 0;
    DateTime NBCreationTimeStamp;
    DateTime DepDateDue;
    bool Raised = false;
    DateTime ProvDateDue;
    QString CustomerCategory;
    std::int32_t BranchID = 0;
    bool RainDay = false;
    QString Issued;
    QString siteNumber;
    QString SiteDescription;
    DateTime IncrementDate;
    Currency InProcess;
    DateTime RainDayDate;
    bool LateReturn = false;
    std::int16_t Sunday = 0;
    Currency Holiday;
    QString LateReturnAction;
    bool ChargeOnReturnDate = false;
    std::int16_t QtyTotal = 0;
    Currency AdjustQTY;
    Currency AdjustAmount;
    std::int16_t ReplaceQTY = 0;
    Currency ReplaceFee;
    Currency RepairFee;
    Currency Weight;
    bool FixedTerm = false;
    std::int16_t OHDStatus = 0;
    QString OHDNote;
    Currency SupplierPrice;
    bool SupplierTax = false;
    Currency Insurance;
    Currency PricePerItemMX;
    Currency DiscountPercMX;
    bool MonthlyContainer = false;
    bool MonthlyRecovery = false;
    std::int16_t FixedTermUnit = 0;
    Currency FixedTermRate;
};

// A save refused because the booking was saved elsewhere after it was loaded here.
class BookingChangedError : public Error {
public:
    BookingChangedError();
};

class clsReservation {
public:
    clsReservation();
    ~clsReservation();
    clsReservation(const clsReservation&) = delete;
    clsReservation& operator=(const clsReservation&) = delete;

    // Money: what the invoice comes to, with and without tax, the accommodation (the item's
    // tariff) alone, and what was received, refunded and forfeited. A booking in a contract
    // carries only the part its two contract-share flags give it, unless the group argument asks
    // for the whole.
    bool IsReservationFullyPaid();
    // The statuses the booking may move to, bit i for entry i of the status table.
    std::int16_t GetAvailableStatuses();
    std::int16_t GetAvailableGroupStatuses();
    Currency GetInvoiceInclTotal(bool groupIncl, bool reset);
    Currency GetInvTotalGroupCancel();
    Currency GetInvoiceExclTotal(bool groupExcl);
    Currency GetAccommodationExclTotal(bool groupExcl);
    Currency GetAccommodationInclTotal(bool groupIncl);
    Currency GetInvoiceTaxTotal();
    Currency GetCurrentDue();
    Currency GetReceiptTotal();
    Currency GetReceiptTotalGroupCancel();
    Currency GetDepositRefundTotal();
    Currency GetDepositForfeitTotal();
    // The number of a booking of the same item whose period collides with this one's, or 0.
    // A booking that must not collide is saved through SaveUnlessOverlapping.
    std::int32_t CheckOverlap();

    // Fills the booking from its row; a number that no row has leaves the object untouched.
    void LoadFromId(std::int32_t bookingNumber);
    // Fills the booking from the current row of a recordset over every column of Bookings;
    // nothing at its end. The recordset is neither moved nor closed.
    void LoadFromRS(db::Recordset& rs);
    // Writes the booking: -1 keeps its number (a new booking is inserted under the next free
    // number), 0 inserts a copy under a new number, any other number updates that row. The
    // row, its audit entries, the update log and the deposit are written whole or not at all,
    // with the cost lines when a line was added, edited or removed since they were loaded (a
    // caller that writes its lines itself passes Untouched).
    enum class CostLines { WhenChanged, Untouched };
    void Save(std::int32_t plngNewResNum = -1, CostLines costLines = CostLines::WhenChanged);
    // A save that an outer transaction rolled back: the booking is new again (number 0), its
    // values kept, so that the next save inserts it.
    void DropDrawnNumber() { m_row.BookingNumber = 0; }
    // Whether the stored row was saved elsewhere after this booking was loaded (or last saved by
    // it): its stamp is not the one seen then. A save of it is refused with BookingChangedError.
    // Setting LastModified does not change the stamp seen.
    bool ChangedSinceLoaded() const;
    // LastModified and the stamp seen at the load, for a caller whose own transaction, rolled
    // back, undid the booking's save: restored, the next save is checked as before it.
    struct StampPoint {
        DateTime lastModified;
        DateTime loaded;
    };
    StampPoint stampPoint() const { return {m_row.LastModified, m_loadedStamp}; }
    void restoreStamp(const StampPoint& point)
    {
        m_row.LastModified = point.lastModified;
        m_loadedStamp = point.loaded;
    }

    // The contract-level hire-day update's own load and write: the period, charge flags,
    // quantities, day counts and price, and back only the day counts, charged duration and
    // price, when one of them was set since the load.
    void LoadHireDayFields(db::Recordset& rs);
    void SaveHireDays();
    // A run over many bookings' invoice totals: the columns GetInvoiceInclTotal reads (listed in
    // InvoiceTotalColumns for its SELECT), each read as LoadFromRS reads it; the rest of the
    // record stays as it was.
    static const QString& InvoiceTotalColumns();
    void LoadInvoiceTotalFields(db::Recordset& rs);
    // The columns a run over many bookings takes of each, found once by name (Bookings' own); a
    // name that is no column of Bookings fails here.
    class FieldSet {
    public:
        explicit FieldSet(std::initializer_list<QStringView> names);
        // "Bookings.BookingNumber, Bookings.ItemCode, ..." for the run's SELECT.
        const QString& SelectList() const { return m_selectList; }

    private:
        friend class clsReservation;
        std::vector<std::size_t> m_load;   // in the order LoadFromRS reads them
        QString m_selectList;
    };
    // Those columns alone, each read as LoadFromRS reads it and in its order; the rest of the
    // record stays as it was.
    void LoadFields(db::Recordset& rs, const FieldSet& fields);
    // The hygiene re-scheduling's write: the next service date alone, with the modification stamp
    // and the update-log row of a save, in one transaction; refused as a save is when another
    // user changed the row since the load.
    void SaveNextServiceDate();

    std::int32_t BookingNumber() const { return m_row.BookingNumber; }
    // Loads that booking; 0 or less, or a number that no row has, gives a new booking
    // (number 0) that keeps what the reset leaves alone.
    void setBookingNumber(std::int32_t value);
    QString ItemCode() const { return m_row.ItemCode.trimmed(); }
    // Drops the cached item, so that the next use of Item loads the new code's item.
    void setItemCode(const QString& value);
    // The one-letter status code.
    const QString& Status() const { return m_row.Status; }
    // Keeps the first character; an empty text stores one blank.
    void setStatus(const QString& value);
    QString DDateRaised() const { return m_row.DDateRaised.trimmed(); }
    QString DDateApplied() const { return m_row.DDateApplied.trimmed(); }
    QString DDatePaid() const { return m_row.DDatePaid.trimmed(); }
    // A text that reads as a date is kept as "yyyy-mm-dd", any other as given.
    void setDDateRaised(const QString& value);
    void setDDateApplied(const QString& value);
    void setDDatePaid(const QString& value);

    // Indexed from 0: five delivery lines, three drivers, two user-defined fields. An index out
    // of range is refused with an error.
    QString DeliveryAddress(std::int16_t index) const;
    void setDeliveryAddress(std::int16_t index, const QString& value);
    QString DriverDesc(std::int16_t index) const;
    void setDriverDesc(std::int16_t index, const QString& value);
    QString DriverIDNum(std::int16_t index) const;
    void setDriverIDNum(std::int16_t index, const QString& value);
    QString DriverPassport(std::int16_t index) const;
    void setDriverPassport(std::int16_t index, const QString& value);
    QString DriverLicence(std::int16_t index) const;
    void setDriverLicence(std::int16_t index, const QString& value);
    QString UserDefined(std::int16_t index) const;
    void setUserDefined(std::int16_t index, const QString& value);

    Currency ItemPrice() const { return m_row.ItemPrice; }
    void setItemPrice(Currency value) { m_row.ItemPrice = value; m_hireDaysChanged = true; }
    QString RequestedCategory() const { return m_row.RequestedCategory.trimmed(); }
    void setRequestedCategory(const QString& value) { m_row.RequestedCategory = value; }
    QString OrderNum() const { return m_row.OrderNum.trimmed(); }
    void setOrderNum(const QString& value) { m_row.OrderNum = value; }
    const DateTime& ExpiryDate() const { return m_row.ExpiryDate; }
    void setExpiryDate(const DateTime& value) { m_row.ExpiryDate = value; }
    QString StaffCode() const { return m_row.StaffCode.trimmed(); }
    void setStaffCode(const QString& value) { m_row.StaffCode = value; }
    QString ClientCode() const { return m_row.ClientCode.trimmed(); }
    void setClientCode(const QString& value) { m_row.ClientCode = value; }
    QString ClientDescription() const { return m_row.ClientDescription.trimmed(); }
    void setClientDescription(const QString& value) { m_row.ClientDescription = value; }
    const DateTime& ArrivalDate() const { return m_row.ArrivalDate; }
    void setArrivalDate(const DateTime& value) { m_row.ArrivalDate = value; }
    const DateTime& ArrivalTime() const { return m_row.ArrivalTime; }
    void setArrivalTime(const DateTime& value) { m_row.ArrivalTime = value; }
    const DateTime& DepartureDate() const { return m_row.DepartureDate; }
    void setDepartureDate(const DateTime& value) { m_row.DepartureDate = value; }
    const DateTime& DepartureTime() const { return m_row.DepartureTime; }
    void setDepartureTime(const DateTime& value) { m_row.DepartureTime = value; }
    std::int32_t ReturnNoteNumber() const { return m_row.ReturnNoteNumber; }
    void setReturnNoteNumber(std::int32_t value) { m_row.ReturnNoteNumber = value; }
    QString ArrivalNotes() const { return m_row.ArrivalNotes.trimmed(); }
    void setArrivalNotes(const QString& value) { m_row.ArrivalNotes = value; }
    QString GeneralNotes() const { return m_row.GeneralNotes.trimmed(); }
    void setGeneralNotes(const QString& value) { m_row.GeneralNotes = value; }
    const DateTime& CreationTimeStamp() const { return m_row.CreationTimeStamp; }
    std::int32_t GroupNumber() const { return m_row.GroupNumber; }
    void setGroupNumber(std::int32_t value) { m_row.GroupNumber = value; }
    QString RateCode() const { return m_row.RateCode.trimmed(); }
    void setRateCode(const QString& value) { m_row.RateCode = value; }
    Currency QtyMain() const { return m_row.QtyMain; }
    void setQtyMain(Currency value) { m_row.QtyMain = value; }
    QString ActualMain() const { return m_row.ActualMain.trimmed(); }
    void setActualMain(const QString& value) { m_row.ActualMain = value; }
    std::int16_t DPercentage() const { return m_row.DPercentage; }
    void setDPercentage(std::int16_t value) { m_row.DPercentage = value; }
    Currency CNRefundAmount() const { return m_row.CNRefundAmount; }
    void setCNRefundAmount(Currency value) { m_row.CNRefundAmount = value; }
    bool ChargeSunday() const { return m_row.ChargeSunday; }
    void setChargeSunday(bool value) { m_row.ChargeSunday = value; }
    bool ChargeSaturday() const { return m_row.ChargeSaturday; }
    void setChargeSaturday(bool value) { m_row.ChargeSaturday = value; }
    bool ChargeSaturdayHalf() const { return m_row.ChargeSaturdayHalf; }
    void setChargeSaturdayHalf(bool value) { m_row.ChargeSaturdayHalf = value; }
    bool ChargeHoliday() const { return m_row.ChargeHoliday; }
    void setChargeHoliday(bool value) { m_row.ChargeHoliday = value; }
    Currency AdjustTimeQTY() const { return m_row.AdjustTimeQTY; }
    void setAdjustTimeQTY(Currency value) { m_row.AdjustTimeQTY = value; }
    bool Invoiced() const { return m_row.Invoiced; }
    void setInvoiced(bool value) { m_row.Invoiced = value; }
    QString InvoiceNum() const { return m_row.InvoiceNum.trimmed(); }
    void setInvoiceNum(const QString& value) { m_row.InvoiceNum = value; }
    Currency DurationCharged() const { return m_row.DurationCharged; }
    void setDurationCharged(Currency value) { m_row.DurationCharged = value; m_hireDaysChanged = true; }
    std::int32_t KMOut() const { return m_row.KMOut; }
    void setKMOut(std::int32_t value) { m_row.KMOut = value; }
    std::int32_t KMIn() const { return m_row.KMIn; }
    void setKMIn(std::int32_t value) { m_row.KMIn = value; }
    std::int32_t KMFree() const { return m_row.KMFree; }
    void setKMFree(std::int32_t value) { m_row.KMFree = value; }
    QString Remarks() const { return m_row.Remarks.trimmed(); }
    void setRemarks(const QString& value) { m_row.Remarks = value; }
    QString AgentCode() const { return m_row.AgentCode.trimmed(); }
    void setAgentCode(const QString& value) { m_row.AgentCode = value; }
    Currency PlantHour() const { return m_row.PlantHour; }
    void setPlantHour(Currency value) { m_row.PlantHour = value; }
    Currency HourTotalAmount() const { return m_row.HourTotalAmount; }
    void setHourTotalAmount(Currency value) { m_row.HourTotalAmount = value; }
    Currency PricePerHour() const { return m_row.PricePerHour; }
    void setPricePerHour(Currency value) { m_row.PricePerHour = value; }
    Currency PricePerService() const { return m_row.PricePerService; }
    void setPricePerService(Currency value) { m_row.PricePerService = value; }
    Currency PricePerItem() const { return m_row.PricePerItem; }
    void setPricePerItem(Currency value) { m_row.PricePerItem = value; }
    bool UseQtyPrice() const { return m_row.UseQtyPrice; }
    void setUseQtyPrice(bool value) { m_row.UseQtyPrice = value; }
    std::int32_t SubhireNum() const { return m_row.SubhireNum; }
    void setSubhireNum(std::int32_t value) { m_row.SubhireNum = value; }
    QString Category() const { return m_row.Category.trimmed(); }
    void setCategory(const QString& value) { m_row.Category = value; }
    bool MonthlyBilled() const { return m_row.MonthlyBilled; }
    void setMonthlyBilled(bool value) { m_row.MonthlyBilled = value; }
    Currency MonthlyFixedAmount() const { return m_row.MonthlyFixedAmount; }
    void setMonthlyFixedAmount(Currency value) { m_row.MonthlyFixedAmount = value; }
    Currency ARContract() const { return m_row.ARContract; }
    void setARContract(Currency value) { m_row.ARContract = value; }
    std::int32_t ReplacedBy() const { return m_row.ReplacedBy; }
    void setReplacedBy(std::int32_t value) { m_row.ReplacedBy = value; }
    std::int32_t ContractID() const { return m_row.ContractID; }
    void setContractID(std::int32_t value) { m_row.ContractID = value; }
    std::int32_t RANumber() const { return m_row.RANumber; }
    void setRANumber(std::int32_t value) { m_row.RANumber = value; }
    const DateTime& NextServiceDate() const { return m_row.NextServiceDate; }
    void setNextServiceDate(const DateTime& value) { m_row.NextServiceDate = value; }
    Currency FuelUsed() const { return m_row.FuelUsed; }
    void setFuelUsed(Currency value) { m_row.FuelUsed = value; }
    Currency Discount() const { return m_row.Discount; }
    void setDiscount(Currency value) { m_row.Discount = value; }
    Currency DiscountPerc() const { return m_row.DiscountPerc; }
    void setDiscountPerc(Currency value) { m_row.DiscountPerc = value; }
    const DateTime& LastModified() const { return m_row.LastModified; }
    void setLastModified(const DateTime& value) { m_row.LastModified = value; }
    QString SHItemDescription() const { return m_row.SHItemDescription.trimmed(); }
    void setSHItemDescription(const QString& value) { m_row.SHItemDescription = value; }
    Currency MunicipalCostsTotal() const { return m_row.MunicipalCostsTotal; }
    void setMunicipalCostsTotal(Currency value) { m_row.MunicipalCostsTotal = value; }
    const QString& MunicipalInvNum() const { return m_row.MunicipalInvNum; }
    void setMunicipalInvNum(const QString& value) { m_row.MunicipalInvNum = value; }
    bool Changeover() const { return m_row.Changeover; }
    void setChangeover(bool value) { m_row.Changeover = value; }
    Currency FixedCommAmount() const { return m_row.FixedCommAmount; }
    void setFixedCommAmount(Currency value) { m_row.FixedCommAmount = value; }
    Currency FixedCommPerc() const { return m_row.FixedCommPerc; }
    void setFixedCommPerc(Currency value) { m_row.FixedCommPerc = value; }
    std::int16_t CommissionType() const { return m_row.CommissionType; }
    void setCommissionType(std::int16_t value) { m_row.CommissionType = value; }
    Currency NumberOfRainDay() const { return m_row.NumberOfRainDay; }
    void setNumberOfRainDay(Currency value) { m_row.NumberOfRainDay = value; m_hireDaysChanged = true; }
    Currency Saturday() const { return m_row.Saturday; }
    void setSaturday(Currency value) { m_row.Saturday = value; m_hireDaysChanged = true; }
    bool RefundableChargesUpdated() const { return m_row.RefundableChargesUpdated; }
    void setRefundableChargesUpdated(bool value) { m_row.RefundableChargesUpdated = value; }
    const QString& RefundableChargesInvNum() const { return m_row.RefundableChargesInvNum; }
    void setRefundableChargesInvNum(const QString& value) { m_row.RefundableChargesInvNum = value; }
    std::int32_t PriceCalculation() const { return m_row.PriceCalculation; }
    void setPriceCalculation(std::int32_t value) { m_row.PriceCalculation = value; }
    Currency TaxPerc() const { return m_row.TaxPerc; }
    void setTaxPerc(Currency value) { m_row.TaxPerc = value; }
    std::int16_t TaxCode() const { return m_row.TaxCode; }
    void setTaxCode(std::int16_t value) { m_row.TaxCode = value; }
    bool NonStandardTax() const { return m_row.NonStandardTax; }
    void setNonStandardTax(bool value) { m_row.NonStandardTax = value; }
    bool ApplyServiceCharge() const { return m_row.ApplyServiceCharge; }
    void setApplyServiceCharge(bool value) { m_row.ApplyServiceCharge = value; }
    bool CostToReservation() const { return m_row.CostToReservation; }
    void setCostToReservation(bool value) { m_row.CostToReservation = value; }
    bool TariffToReservation() const { return m_row.TariffToReservation; }
    void setTariffToReservation(bool value) { m_row.TariffToReservation = value; }
    const QString& WebUpdate() const { return m_row.WebUpdate; }
    void setWebUpdate(const QString& value) { m_row.WebUpdate = value; }
    Currency WebDeposit() const { return m_row.WebDeposit; }
    void setWebDeposit(Currency value) { m_row.WebDeposit = value; }
    std::int32_t WebBookingNumber() const { return m_row.WebBookingNumber; }
    const DateTime& WebCreationTimeStamp() const { return m_row.WebCreationTimeStamp; }
    Currency InvoiceTotal() const { return m_row.InvoiceTotal; }
    void setInvoiceTotal(Currency value) { m_row.InvoiceTotal = value; }
    Currency ReceiptTotal() const { return m_row.ReceiptTotal; }
    void setReceiptTotal(Currency value) { m_row.ReceiptTotal = value; }
    Currency ForfeitTotal() const { return m_row.ForfeitTotal; }
    void setForfeitTotal(Currency value) { m_row.ForfeitTotal = value; }
    Currency RefundTotal() const { return m_row.RefundTotal; }
    void setRefundTotal(Currency value) { m_row.RefundTotal = value; }
    Currency DepositPaid() const { return m_row.DepositPaid; }
    void setDepositPaid(Currency value) { m_row.DepositPaid = value; }
    const QString& NBW() const { return m_row.NBW; }
    void setNBW(const QString& value) { m_row.NBW = value; }
    std::int32_t NBBookingNumber() const { return m_row.NBBookingNumber; }
    void setNBBookingNumber(std::int32_t value) { m_row.NBBookingNumber = value; }
    const DateTime& NBCreationTimeStamp() const { return m_row.NBCreationTimeStamp; }
    const DateTime& DepDateDue() const { return m_row.DepDateDue; }
    void setDepDateDue(const DateTime& value) { m_row.DepDateDue = value; }
    bool Raised() const { return m_row.Raised; }
    void setRaised(bool value) { m_row.Raised = value; }
    const DateTime& ProvDateDue() const { return m_row.ProvDateDue; }
    void setProvDateDue(const DateTime& value) { m_row.ProvDateDue = value; }
    const QString& CustomerCategory() const { return m_row.CustomerCategory; }
    void setCustomerCategory(const QString& value) { m_row.CustomerCategory = value; }
    std::int32_t BranchID() const { return m_row.BranchID; }
    void setBranchID(std::int32_t value) { m_row.BranchID = value; }
    bool RainDay() const { return m_row.RainDay; }
    void setRainDay(bool value) { m_row.RainDay = value; }
    const QString& Issued() const { return m_row.Issued; }
    void setIssued(const QString& value) { m_row.Issued = value; }
    const QString& siteNumber() const { return m_row.siteNumber; }
    void setSiteNumber(const QString& value) { m_row.siteNumber = value; }
    const QString& SiteDescription() const { return m_row.SiteDescription; }
    void setSiteDescription(const QString& value) { m_row.SiteDescription = value; }
    const DateTime& IncrementDate() const { return m_row.IncrementDate; }
    void setIncrementDate(const DateTime& value) { m_row.IncrementDate = value; }
    Currency InProcess() const { return m_row.InProcess; }
    void setInProcess(Currency value) { m_row.InProcess = value; }
    const DateTime& RainDayDate() const { return m_row.RainDayDate; }
    void setRainDayDate(const DateTime& value) { m_row.RainDayDate = value; }
    bool LateReturn() const { return m_row.LateReturn; }
    void setLateReturn(bool value) { m_row.LateReturn = value; }
    std::int16_t Sunday() const { return m_row.Sunday; }
    void setSunday(std::int16_t value) { m_row.Sunday = value; m_hireDaysChanged = true; }
    Currency Holiday() const { return m_row.Holiday; }
    void setHoliday(Currency value) { m_row.Holiday = value; m_hireDaysChanged = true; }
    const QString& LateReturnAction() const { return m_row.LateReturnAction; }
    void setLateReturnAction(const QString& value) { m_row.LateReturnAction = value; }
    bool ChargeOnReturnDate() const { return m_row.ChargeOnReturnDate; }
    void setChargeOnReturnDate(bool value) { m_row.ChargeOnReturnDate = value; }
    std::int16_t QtyTotal() const { return m_row.QtyTotal; }
    void setQtyTotal(std::int16_t value) { m_row.QtyTotal = value; }
    Currency AdjustQTY() const { return m_row.AdjustQTY; }
    void setAdjustQTY(Currency value) { m_row.AdjustQTY = value; }
    Currency AdjustAmount() const { return m_row.AdjustAmount; }
    void setAdjustAmount(Currency value) { m_row.AdjustAmount = value; }
    std::int16_t ReplaceQTY() const { return m_row.ReplaceQTY; }
    void setReplaceQTY(std::int16_t value) { m_row.ReplaceQTY = value; }
    Currency ReplaceFee() const { return m_row.ReplaceFee; }
    void setReplaceFee(Currency value) { m_row.ReplaceFee = value; }
    Currency RepairFee() const { return m_row.RepairFee; }
    void setRepairFee(Currency value) { m_row.RepairFee = value; }
    Currency Weight() const { return m_row.Weight; }
    void setWeight(Currency value) { m_row.Weight = value; }
    bool FixedTerm() const { return m_row.FixedTerm; }
    void setFixedTerm(bool value) { m_row.FixedTerm = value; }
    std::int16_t OHDStatus() const { return m_row.OHDStatus; }
    void setOHDStatus(std::int16_t value) { m_row.OHDStatus = value; }
    const QString& OHDNote() const { return m_row.OHDNote; }
    void setOHDNote(const QString& value) { m_row.OHDNote = value; }
    Currency SupplierPrice() const { return m_row.SupplierPrice; }
    void setSupplierPrice(Currency value) { m_row.SupplierPrice = value; }
    bool SupplierTax() const { return m_row.SupplierTax; }
    void setSupplierTax(bool value) { m_row.SupplierTax = value; }
    Currency Insurance() const { return m_row.Insurance; }
    void setInsurance(Currency value) { m_row.Insurance = value; }
    Currency PricePerItemMX() const { return m_row.PricePerItemMX; }
    void setPricePerItemMX(Currency value) { m_row.PricePerItemMX = value; }
    Currency DiscountPercMX() const { return m_row.DiscountPercMX; }
    void setDiscountPercMX(Currency value) { m_row.DiscountPercMX = value; }
    bool MonthlyContainer() const { return m_row.MonthlyContainer; }
    void setMonthlyContainer(bool value) { m_row.MonthlyContainer = value; }
    bool MonthlyRecovery() const { return m_row.MonthlyRecovery; }
    void setMonthlyRecovery(bool value) { m_row.MonthlyRecovery = value; }
    std::int16_t FixedTermUnit() const { return m_row.FixedTermUnit; }
    void setFixedTermUnit(std::int16_t value) { m_row.FixedTermUnit = value; }
    Currency FixedTermRate() const { return m_row.FixedTermRate; }
    void setFixedTermRate(Currency value) { m_row.FixedTermRate = value; }

    // The note that the audit entry of a cancellation carries.
    void setStatusNotes(const QString& value) { m_statusNotes = value; }

    // The four charge flags as the rental day counters read them.
    HireDayFlags ChargeFlags() const
    {
        return {m_row.ChargeSunday, m_row.ChargeSaturday, m_row.ChargeSaturdayHalf, m_row.ChargeHoliday};
    }

    // The companions, made and loaded on first use: the item by ItemCode (its new-item defaults
    // for an empty code), the cost lines and the deposit by BookingNumber (empty for a new one).
    const std::shared_ptr<clsItem>& Item();
    collReservationAddCosts& AddCosts();
    clsDeposits& Deposit();
    const std::shared_ptr<collReservationAddCosts>& AddCostsObject();
    // The cost lines read beside many other bookings' (collReservations::LoadAddCosts).
    void setAddCostsObject(std::shared_ptr<collReservationAddCosts> lines) { m_addCosts = std::move(lines); }
    // The item read once for many bookings of it (a report over many lines of few items).
    void setItemObject(std::shared_ptr<clsItem> item) { m_item = std::move(item); }
    const std::shared_ptr<clsDeposits>& DepositObject();

    bool ItemAllowTax();
    // ItemPrice and HourTotalAmount without tax, when the company and the item are taxed.
    Currency ExclItemPrice();
    void setExclItemPrice(Currency value);
    Currency ExclPlantPrice();
    void setExclPlantPrice(Currency value);
    // The invoice total with tax, less the receipts, plus the refunds and forfeits kept on the
    // booking; reset reads the cost lines again first.
    Currency TotalDue(bool reset);
    // The booking has just been returned and its invoice must be updated now.
    bool IsAutomaticInvoiceUpdateRequired() const;

private:
    // Reads column i of the load's order from the row at that position, with what its load does
    // beyond the read (the item dropped, the status kept, ...).
    void readLoadColumn(std::size_t i, int position, db::Recordset& rs);
    void dropOtherBookingsCache(std::int32_t previousNumber);
    void resetToDefaults();
    bool isTaxed();
    double taxRate() const;
    Currency withoutTax(Currency amount);
    Currency withTax(Currency value);
    // The share of a money-document sum that the contract flags give the booking.
    bool carriesOwnMoney() const;
    Currency transactionSum(const QString& sql) const;
    Currency receivedTotal() const;
    void insertRow();
    void updateRow();

    BookingRow m_row;
    // The row's LastModified as loaded or last saved here: what a save expects to find stored.
    DateTime m_loadedStamp;
    QString m_loadedStatus;
    QString m_statusNotes;
    bool m_hireDaysChanged = false;
    std::shared_ptr<clsItem> m_item;
    std::shared_ptr<collReservationAddCosts> m_addCosts;
    std::shared_ptr<clsDeposits> m_deposit;
};

// The number drawn by the latest insert of any booking.
std::int32_t& LastInsertedBookingNumber();

} // namespace qb
