/*
 * Computes the bar menu's state from plain input, and holds the helpers for joining a booking to a
 * contract. BarMenuStateFor starts from defaults and applies its rules in sequence, so a later
 * rule overrides an earlier one and their order matters. AddToContractSql selects the number and
 * description of contracts that fit, which is the pair AddToContractEntries turns into menu
 * entries. BookingServiceCharge works out the amounts separately from the menu.
 */
#include "bookings/ChartBarMenu.h"

#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Bits are numbered by status entry, not by menu position. With bits 1 and 11 set (2050),
// StatusProvisional and StatusResPaid are enabled, the latter being position 6 but entry 11. Every
// flag in the array is overwritten.
void enableFromBits(std::array<bool, BarStatusEntries>& enabled, std::int16_t bits)
{
    for (int i = 0; i < BarStatusEntries; ++i)
        enabled[static_cast<std::size_t>(i)] = (bits >> StatusEntryOf[static_cast<std::size_t>(i)]) & 1;
}

// Index 0 is the combined entry, 1 the customer and 2 the supplier. Without a sub-hire just the
// customer entry shows; the combined one is enabled when both sides can be processed.
void subEntries(SubEntries& s, bool subhire, bool customer, bool supplier)
{
    s.Visible[1] = true;
    s.Enabled[1] = customer;
    s.Visible[2] = s.Visible[0] = subhire;
    s.Enabled[2] = supplier;
    s.Enabled[0] = customer && supplier;
}

} // namespace

BarMenuState BarMenuStateFor(const BarMenuInput& in)
{
    BarMenuState m;
    // Shown unless a rule below hides them.
    m.Visible.fill(true);
    for (const int hidden : {MenuDamages, MenuCheckList, MenuMove, MenuChangeOver, MenuRefundCharges, MenuGiveNotice})
        m.Visible[static_cast<std::size_t>(hidden)] = false;
    m.SupplierReport = in.SubhireNum != 0;
    const int bt = in.BusinessType;
    switch (in.StatusEntry) {
    case 0: m.StatusTicked[StatusCancelled] = true; break;
    case 1: m.StatusTicked[StatusProvisional] = true; break;
    case 2: m.StatusTicked[StatusConfirmed] = true; break;
    case 3:
        m.StatusTicked[StatusOnRent] = true;
        if (bt == 8) {
            m.Visible[MenuChangeOver] = true;
            // A sub-hired vehicle gets the change-over entry but neither damages nor the check
            // list.
            if (in.OwnVehicle)
                m.Visible[MenuDamages] = m.Visible[MenuCheckList] = true;
        } else if (bt == 32) {
            m.Visible[MenuChangeOver] = m.Visible[MenuDamages] = m.Visible[MenuCheckList] = true;
            m.CheckListCaption = QStringLiteral("Print Snag List");
        }
        break;
    case 4:
    case 11:
        m.StatusTicked[in.StatusEntry == 4 ? StatusTermed : StatusResPaid] = true;
        // Entries 4 and 11 offer notice for these two business types alone, whereas entries 8 to
        // 10 below offer it for any type.
        if (bt == 32 || bt == 4)
            m.Visible[MenuGiveNotice] = true;
        break;
    case 5: m.StatusTicked[StatusNonRev] = true; break;
    case 8:
    case 9:
    case 10:
        m.Visible[MenuStatus] = false;
        m.Visible[MenuGiveNotice] = true;
        break;
    default: break;
    }
    m.AccessPermitShown = in.AccessPermit && bt == 2;

    // Update: a termed or paid booking, or a non-revenue one of vehicle hire, with something to post.
    bool eligible = in.StatusEntry == 4 || in.StatusEntry == 8 || in.StatusEntry == 9 || (in.StatusEntry == 5 && bt == 8);
    // In a contract whose tariff does not go to the reservation, the booking has something to post
    // only if its costs do.
    if (in.GroupNumber != 0 && !in.TariffToReservation)
        eligible = eligible && in.CostToReservation;
    // An empty invoice number means the customer side is still to be posted.
    const bool customer = in.InvoiceNum.isEmpty();
    // A document the package filed without a number is filed all the same.
    const bool supplierFiled = !in.SubhireInvoiceNum.isEmpty() || in.SubhireInvoiced;
    const bool supplier = !supplierFiled && in.SubhireNum != 0;
    // One open side is enough. A termed booking outside a contract, already invoiced but with an
    // unfiled sub-hire, still shows Update, with just the supplier sub-entry enabled. Unupdate can
    // show at the same time for the customer's invoice.
    eligible = eligible && (customer || supplier);
    m.Visible[MenuUpdate] = eligible && in.MayUpdate;
    if (m.Visible[MenuUpdate])
        subEntries(m.Update, in.SubhireNum != 0, customer, supplier);

    // Unupdate: a part-paid or paid booking keeps its invoice; a paid supplier keeps the supplier's.
    const bool unEligible = in.GroupNumber == 0 || in.TariffToReservation || in.CostToReservation;
    const bool unCustomer = !in.InvoiceNum.isEmpty() && in.StatusEntry != 8 && in.StatusEntry != 9 && in.StatusEntry != 10;
    // The paid flag counts only while the booking still has a sub-hire number.
    const bool unSupplier = supplierFiled && !(in.SubhireNum != 0 && in.SupplierPaid);
    m.Visible[MenuUnupdate] = unEligible && (unCustomer || unSupplier) && in.MayUnupdate;
    if (m.Visible[MenuUnupdate])
        subEntries(m.Unupdate, in.SubhireNum != 0, unCustomer, unSupplier);

    if (bt == 2 || bt == 8) {
        if (in.GroupNumber != 0) {
            m.Visible[MenuMove] = m.Visible[MenuStatus] = false;
            if (in.CostToReservation || in.TariffToReservation)
                enableFromBits(m.StatusEnabled, in.BookingStatuses);
            enableFromBits(m.GroupStatusEnabled, in.GroupStatuses);
            // The letters must stay in BarStatusEntry order, because the position is the index:
            // "L" is at 3 and ticks StatusOnRent. An empty contract status ticks nothing.
            const char* codes = "CPDLANR";
            for (int i = 0; i < BarStatusEntries; ++i)
                m.GroupStatusTicked[static_cast<std::size_t>(i)] = in.GroupStatus == QChar::fromLatin1(codes[i]);
            m.Visible[MenuContract] = m.GroupDetails = true;
        } else {
            enableFromBits(m.StatusEnabled, in.BookingStatuses);
            m.Visible[MenuStatus] = false;
            // Outside a contract, the entry serves to add a provisional booking to one, so
            // GroupAdd follows its visibility.
            m.Visible[MenuContract] = in.BookingStatus == QStringLiteral("P");
            m.GroupAdd = m.Visible[MenuContract];
        }
    } else if (bt == 32) {
        enableFromBits(m.StatusEnabled, in.BookingStatuses);
    }

    if (in.HasCustomer) {
        if (bt == 2)
            m.Visible[MenuRestaurant] = false;
    } else {
        // This has to come after the Update rule, since it hides that entry even when the booking
        // was eligible.
        for (const int hidden : {MenuDocuments, MenuUpdate, MenuRestaurant, MenuContract})
            m.Visible[static_cast<std::size_t>(hidden)] = false;
    }
    if (in.GroupNumber != 0) {
        m.ConsolidatedInvoice = m.GroupStatement = true;
        // Inside a contract, the booking has a statement of its own only if tariff or costs are
        // charged to it.
        m.ReservationStatement = in.TariffToReservation || in.CostToReservation;
    } else {
        m.ReservationStatement = true;
    }
    m.Visible[MenuReversePayment] = false;
    m.Visible[MenuRefundCharges] = in.RefundableCharges;
    return m;
}

bool MayEditChartItem(const QString& userName, bool counterStaff, bool manager, bool companyBranch)
{
    if (userName == QStringLiteral("Default User"))
        return true;
    // The manager test decides first, so a manager's counter-staff flag is not consulted.
    return manager ? companyBranch : !counterStaff;
}

QString AddToContractSql(const DateTime& arrival, const DateTime& departure, std::int32_t branchId,
                         const QString& clientCode, bool depositRaised)
{
    // The contract must span the whole stay: one running from the 1st to the 10th takes a booking
    // from the 3rd to the 10th, but not one leaving on the 11th.
    const QString common = u" AND g.DateStart <= "_s + SqlDate(arrival) + u" AND g.DateEnd >= "_s + SqlDate(departure) +
                           u" AND g.BranchID = "_s + SqlNumber(branchId) + u" AND g.ClientCode = "_s + SqlString(clientCode);
    // The joins yield a row per matching booking and deposit, so DISTINCT keeps a contract from
    // being listed repeatedly.
    if (depositRaised)
        return u"SELECT DISTINCT g.Number, g.Description FROM (Groups AS g INNER JOIN Bookings AS b ON b.GroupNumber = "_s
               u"g.Number) INNER JOIN Deposits AS d ON d.ResNum = b.BookingNumber WHERE (g.Status = 'P' OR g.Status = "_s
               u"'L' OR (g.Status = 'D' AND d.Raised = True))"_s + common;
    return u"SELECT g.Number, g.Description FROM Groups AS g WHERE (g.Status = 'P' OR g.Status = 'D' OR g.Status = "_s
           u"'L')"_s + common;
}

std::vector<AddToContractEntry> AddToContractEntries(const std::vector<std::pair<std::int32_t, QString>>& contracts)
{
    std::vector<AddToContractEntry> out;
    // Contract 12 described as "Spring" becomes "12 - Spring" with tag 12.
    for (const auto& [number, description] : contracts)
        out.push_back({QString::number(number) + u" - "_s + description, number, false});
    // The separator carries tag 0 just like "New Contract", so the Separator flag is what tells
    // them apart.
    if (!out.empty())
        out.push_back({u"-"_s, 0, true});
    out.push_back({u"New Contract"_s, 0, false});
    return out;
}

ServiceChargeShare BookingServiceCharge(Currency exclItemPrice, Currency percent, std::int16_t taxCode)
{
    // An exclusive price of 1000 at 10 percent gives 100, and 15 percent tax makes incl 115.
    const Currency excl = exclItemPrice * percent / Currency::fromInt(100);
    const Currency incl = Currency::fromDouble(excl.toDouble() * (1.0 + TaxRate(taxCode) / 100.0));
    bool inclusive = true;
    // The exclusive share returned is taken back out of incl instead of reusing excl, so it
    // follows the rounding of ConvertTaxInclusion.
    const Currency back = Variant(ConvertTaxInclusion(Variant(incl), taxCode, inclusive)).toCurrency();
    return {back, incl};
}

} // namespace qb
