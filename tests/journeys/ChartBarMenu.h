#pragma once
// The booking chart's bar menu as a user reaches it.

#include <QStringList>

class QWidget;

namespace qb::journey {

class Journey;

// Right-clicks the first bar drawn on the chart, then walks the bar menu by captions as a user
// clicks them: a submenu opens under its entry, the last entry runs its command. Where a menu
// offers a caption twice, the lower entry is taken.
void chooseOnFirstBar(Journey& j, QWidget& w, const QStringList& captions);
// Right-clicks the first bar and opens the submenus of `path` as chooseOnFirstBar does; gives the
// captions the last menu reached offers (shown and enabled) and closes the menus again.
QStringList offeredOnFirstBar(Journey& j, QWidget& w, const QStringList& path = {});

} // namespace qb::journey
