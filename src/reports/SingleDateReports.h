#pragma once
// The one-date lists: the gate arrival and departure lists, the restaurant and diet list, the
// error log of a day and the workstation log. The caption names the list.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

// The page for the caption and date; nothing after the empty case's message has been shown.
std::optional<QStringList> WriteSingleDateReport(const QString& caption, const DateTime& reportDate, const DateTime& today);

std::optional<QStringList> WriteGateList(bool arrivals, const QString& caption, const DateTime& reportDate);
std::optional<QStringList> WriteRestaurantDietList(const DateTime& reportDate);
std::optional<QStringList> WriteErrorLog(const DateTime& reportDate);
std::optional<QStringList> WriteWorkstationLog(const DateTime& today);

} // namespace qb
