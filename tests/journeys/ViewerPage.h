#pragma once
// Looking at the page the report preview shows, as a user reads it.

#include <QString>

#include <initializer_list>

class QWidget;

namespace qb::journey {

class Journey;

// Each text stands somewhere on the page the preview shows.
void expectShown(QWidget& viewer, std::initializer_list<const char*> texts);
// The preview scrolled down to the end of the page, as the user reads on, for a second look.
void screenshotPageEnd(Journey& j, QWidget& viewer, const QString& what);

} // namespace qb::journey
