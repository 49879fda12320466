#pragma once
// Rental statistics by customer: per customer the booking lines hired wholly within a period, their
// rental days, their revenue (excluding or including tax) and three averages, optionally with the
// customer's lines.

#include "core/modGeneral/BranchTable.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct RentalStatisticsChoice {
    bool Inclusive = false;
    DateTime Start;
    DateTime End;
    QString FromCode;
    QString ToCode;
    std::int32_t BranchId = AllBranchesId;
    // 0 for every category, else the list position of the category entry; its text leads with the code.
    std::int32_t CategoryIndex = 0;
    QString CategoryText = QStringLiteral("All Categories");
    QString BranchText;
    bool ShowDetails = false;
};

struct CustomerStatisticLine {
    QString ItemCode;
    QString ItemDescription;
    std::int32_t ContractNumber = 0;
    Currency FileRate;
    Currency Rent;
    QString StatusText;
    QString Site;
};

struct CustomerStatistic {
    QString Code;
    QString Name;
    std::int32_t Items = 0;
    std::int32_t RentalDays = 0;
    Currency Revenue;
    std::vector<CustomerStatisticLine> Lines;
};

// "All Categories", then the categories as "00 - Description" (the first being "No category").
QStringList RentalStatisticsCategoryEntries();
// The branch table's entries as "City,  Country" (the city alone without a country).
QStringList RentalStatisticsBranchEntries();

std::vector<CustomerStatistic> BuildCustomerStatistics(const RentalStatisticsChoice& choice);
QStringList WriteRentalStatisticsPage(const std::vector<CustomerStatistic>& customers, const RentalStatisticsChoice& choice,
                                      const DateTime& printed);

} // namespace qb
