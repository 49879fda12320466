#pragma once
// What the shift pages share: amounts as they print, and a page that fails.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qb {

QString ShiftPageAmount(Currency amount);   // "0.00"
// Writes the page's lines to TempReport.html and shows it; no lines write nothing. An error while
// the lines are made or written shows one message naming the page and goes no further.
void ShowShiftPage(const QString& title, const std::function<QStringList()>& lines);

} // namespace qb
