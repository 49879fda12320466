#pragma once
// Which entries of the booking chart's bar menu show, are enabled and are ticked, decided each time
// the menu opens from the bar, its booking and contract, and the user's rights. Plain values in,
// the menu's state out; the window applies it.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

// The bar menu's top-level entries by index.
enum BarMenuEntry {
    MenuMove, MenuViewDetails, MenuContract, MenuRestaurant, MenuDocuments, MenuStatus, MenuUpdate, MenuUnupdate,
    MenuGiveNotice, MenuChangeOver, MenuDamages, MenuCheckList, MenuReversePayment, MenuRefundCharges,
    BarMenuEntries
};

// The status sub-entries (booking and contract alike), in menu order, with their status entries.
enum BarStatusEntry { StatusCancelled, StatusProvisional, StatusConfirmed, StatusOnRent, StatusTermed,
                      StatusNonRev, StatusResPaid, BarStatusEntries };
inline constexpr std::array<int, BarStatusEntries> StatusEntryOf{0, 1, 2, 3, 4, 5, 11};

struct BarMenuInput {
    int StatusEntry = -1;   // the status entry of the bar's colour; -1 none
    std::int32_t BusinessType = 0;
    std::int32_t GroupNumber = 0;
    bool TariffToReservation = false;
    bool CostToReservation = false;
    std::int32_t SubhireNum = 0;
    QString InvoiceNum;
    QString SubhireInvoiceNum;
    bool SubhireInvoiced = false;     // the sub-hire's document was filed, numbered or not
    bool SupplierPaid = false;        // a supplier payment exists for the sub-hire
    bool HasCustomer = false;
    bool MayUpdate = false;           // the right "Update Invoices"
    bool MayUnupdate = false;         // the right "Unupdate Invoices"
    bool OwnVehicle = false;          // vehicle hire: the item is not a sub-hired one
    QString BookingStatus;            // code of the loaded booking
    std::int16_t BookingStatuses = 0; // bit i: status entry i may be chosen
    QString GroupStatus;
    std::int16_t GroupStatuses = 0;
    bool AccessPermit = false;        // the access permit may print for the booking
    bool RefundableCharges = false;   // an invoiced refundable charge line
};

struct SubEntries {
    bool Visible[3] = {false, false, false};   // Customer And Supplier, Customer, Supplier
    bool Enabled[3] = {false, false, false};
};

struct BarMenuState {
    std::array<bool, BarMenuEntries> Visible{};
    QString CheckListCaption = QStringLiteral("Print Check List");
    std::array<bool, BarStatusEntries> StatusTicked{};
    std::array<bool, BarStatusEntries> StatusEnabled{};
    std::array<bool, BarStatusEntries> GroupStatusTicked{};
    std::array<bool, BarStatusEntries> GroupStatusEnabled{};
    SubEntries Update, Unupdate;
    // Contract sub-entries.
    bool GroupDetails = false, GroupRates = false, GroupAdd = false, GroupStatus = false, GroupArrivals = false;
    // Documents sub-entries.
    bool SupplierReport = false, ConsolidatedInvoice = false, GroupStatement = false, ReservationStatement = false;
    bool AccessPermitShown = false;
};

BarMenuState BarMenuStateFor(const BarMenuInput& in);

// Whether the user may edit a chart row's item: "Default User" always; a manager only in the
// company's branch; anyone else only without the counter-staff menu.
bool MayEditChartItem(const QString& userName, bool counterStaff, bool manager, bool companyBranch);

// --- Add To Contract ---

// The contracts a provisional booking may join: same branch and customer, a period covering the
// booking, provisional, confirmed or on rent; for a booking whose deposit is raised only contracts
// of which a booking has a deposit row, and a confirmed one only while that deposit is raised.
QString AddToContractSql(const DateTime& arrival, const DateTime& departure, std::int32_t branchId,
                         const QString& clientCode, bool depositRaised);

struct AddToContractEntry {
    QString Caption;
    std::int32_t Tag = 0;   // the contract number; 0 starts a new contract
    bool Separator = false;
};
// One entry per contract (number - description), then a separator and "New Contract"; with no
// contract "New Contract" alone.
std::vector<AddToContractEntry> AddToContractEntries(const std::vector<std::pair<std::int32_t, QString>>& contracts);

// The service charge a booking brings to its contract: the percentage of its exclusive price with
// the tax of the service charge's tax code, and that inclusive amount without its tax again.
struct ServiceChargeShare {
    Currency Excl;
    Currency Incl;
};
ServiceChargeShare BookingServiceCharge(Currency exclItemPrice, Currency percent, std::int16_t taxCode);

} // namespace qb
