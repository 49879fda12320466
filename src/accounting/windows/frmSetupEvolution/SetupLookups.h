#pragma once
// The look-ups the accounting set-up windows open beside their boxes: the package's account,
// warehouse and charge pick lists, the charges list, the customer browser, and the picture their
// search buttons show.

#include <QIcon>
#include <QString>

#include <cstdint>

class QTabWidget;
class QWidget;

namespace qb {

// The chosen account's code; empty when the list was closed without a choice.
QString PickEvolutionAccount(QWidget* owner, std::int32_t typeFilter);
QString PickXeroAccount(QWidget* owner, bool applyFilter, std::int32_t typeFilter);
// A package warehouse: its code and description; an empty code for no choice.
struct PickedWarehouse {
    QString code;
    QString description;
};
PickedWarehouse PickWarehouse(QWidget* owner);
// A charge from the pick list of charges ("Rate"); empty for no choice.
QString PickRate(QWidget* owner);
// A charge from the charges list; empty for no choice or when that list is not installed.
QString PickChargeFromList();
// A customer from the customer browser opened on the current code; empty for no choice or when
// the browser is not installed.
QString PickCustomer(QWidget* owner, const QString& current);
// The main window's "Search" picture.
QIcon SearchPicture();
// A refused Accept's box: its tab brought forward when enabled, and the focus given to it.
void ShowRefusedBox(QTabWidget& tabs, QWidget* box);

} // namespace qb
