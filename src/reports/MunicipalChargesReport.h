#pragma once
// The municipal charges of a month: every booking overlapping the month that carries a cost line
// of a municipal charge, on itself or on the sub-hire of its item, with its item, municipality,
// customer and supplier, each municipal line with what was received against it, and totals.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class AddCostCollection;
class clsReservation;
class collSubhires;

class MunicipalChargesReport {
public:
    enum SortBy { ByMunicipality = 0, ByItem = 1 };

    struct PaymentReceivedEntry {
        std::int32_t ResNum = 0;
        QString Rate;
        Currency Amount;
    };

    MunicipalChargesReport();
    ~MunicipalChargesReport();

    // The month from its list position and the year as typed; false when the year is not a whole
    // number that makes a date.
    bool SetPeriod(int monthIndex, const QString& yearText);
    // The page for the period set, titled with the month and year as the window shows them;
    // nothing when no booking overlaps the month.
    std::optional<QStringList> RunReport(SortBy sort, const QString& monthText, const QString& yearText,
                                         const DateTime& printed);

    static bool HasMunicipalCost(const AddCostCollection& costs);
    Currency FindAmountReceived(std::int32_t bookingNumber, const QString& chargeCode) const;

    DateTime PeriodStart;
    DateTime PeriodEnd;

private:
    struct ItemEntry {
        QString Code;
        QString Description;
    };
    struct PropertyEntry {
        QString Municipality;
        QString MunicipalAccNum;
    };

    void LoadItems();
    void LoadReservations(SortBy sort);
    void LoadSubhires();
    void LoadPaymentsReceived();
    QStringList WriteReport(const QString& monthText, const QString& yearText, const DateTime& printed) const;

    std::map<QString, ItemEntry> m_items;           // by folded code
    std::map<QString, PropertyEntry> m_properties;  // by folded code
    std::vector<std::shared_ptr<clsReservation>> m_reservations;
    std::unique_ptr<collSubhires> m_subhires;
    std::vector<PaymentReceivedEntry> m_payments;
};

} // namespace qb
