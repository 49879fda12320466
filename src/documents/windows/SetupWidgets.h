#pragma once
// What the documents and e-mail setup windows build their controls with.

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

namespace qb::setupwidgets {

// The picture files the logo, route-sheet and item picture browses offer.
QString PictureFilter();

// A browse button with the main window's "Search" picture.
QPushButton* searchButton(QWidget* parent, const QString& name);

// "Accept" and "Cancel" at the right, neither taking Enter.
QHBoxLayout* acceptCancel(QWidget* window, QPushButton*& accept, QPushButton*& cancel);

} // namespace qb::setupwidgets
