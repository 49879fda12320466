#include "bookings/ChartBarMenu.h"

namespace qb {

namespace {

void enableFromBits(std::array<bool, BarStatusEntries>& enabled, std::int16_t bits)
{
    for (int i = 0; i < BarStatusEntries; ++i)
        enabled[static_cast<std::size_t>(i)] = (bits >> StatusEntryOf[static_cast<std::size_t>(i)]) & 1;
}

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
    if (in.GroupNumber != 0 && !in.TariffToReservation)
        eligible = eligible && in.CostToReservation;
    const bool customer = in.InvoiceNum.isEmpty();
    const bool supplier = in.SubhireInvoiceNum.isEmpty() && in.SubhireNum != 0;
    eligible = eligible && (customer || supplier);
    m.Visible[MenuUpdate] = eligible && in.MayUpdate;
    if (m.Visible[MenuUpdate])
        subEntries(m.Update, in.SubhireNum != 0, customer, supplier);

    // Unupdate: a part-paid or paid booking keeps its invoice; a paid supplier keeps the supplier's.
    const bool unEligible = in.GroupNumber == 0 || in.TariffToReservation || in.CostToReservation;
    const bool unCustomer = !in.InvoiceNum.isEmpty() && in.StatusEntry != 8 && in.StatusEntry != 9 && in.StatusEntry != 10;
    const bool unSupplier = !in.SubhireInvoiceNum.isEmpty() && !(in.SubhireNum != 0 && in.SupplierPaid);
    m.Visible[MenuUnupdate] = unEligible && (unCustomer || unSupplier) && in.MayUnupdate;
    if (m.Visible[MenuUnupdate])
        subEntries(m.Unupdate, in.SubhireNum != 0, unCustomer, unSupplier);

    if (bt == 2 || bt == 8) {
        if (in.GroupNumber != 0) {
            m.Visible[MenuMove] = m.Visible[MenuStatus] = false;
            if (in.CostToReservation || in.TariffToReservation)
                enableFromBits(m.StatusEnabled, in.BookingStatuses);
            enableFromBits(m.GroupStatusEnabled, in.GroupStatuses);
            const char* codes = "CPDLANR";
            for (int i = 0; i < BarStatusEntries; ++i)
                m.GroupStatusTicked[static_cast<std::size_t>(i)] = in.GroupStatus == QChar::fromLatin1(codes[i]);
            m.Visible[MenuContract] = m.GroupDetails = true;
        } else {
            enableFromBits(m.StatusEnabled, in.BookingStatuses);
            m.Visible[MenuStatus] = false;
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
        for (const int hidden : {MenuDocuments, MenuUpdate, MenuRestaurant, MenuContract})
            m.Visible[static_cast<std::size_t>(hidden)] = false;
    }
    if (in.GroupNumber != 0) {
        m.ConsolidatedInvoice = m.GroupStatement = true;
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
    return manager ? companyBranch : !counterStaff;
}

} // namespace qb
