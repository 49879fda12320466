/*
 * Supplies the shared parts of two picker windows as free functions that keep no state of their
 * own. A window lays out its controls, sets up the grid once and then applies an order, which
 * fills the two headers that the setup leaves open. The same order flag decides how a row is
 * matched against the search text.
 */
#include "statements/windows/PackagePickerLayout.h"

#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

// The controls belong to the window through Qt's parent links, so the returned pointers are valid
// only as long as it lives. Neither radio button is checked here, and no signals are connected.
PackagePickerControls LayOutPackagePicker(QDialog& window, const QString& gridName)
{
    PackagePickerControls c;
    auto* root = new QGridLayout(&window);

    c.grid = new ctlFlexGrid(&window);
    c.grid->setObjectName(gridName);
    c.grid->setMinimumSize(411, 295);
    root->addWidget(c.grid, 0, 0);

    c.frameSearch = new QGroupBox(u"Search"_s, &window);
    c.frameSearch->setObjectName(u"frameSearch"_s);
    c.radNumber = new QRadioButton(u"Number"_s, c.frameSearch);
    c.radNumber->setObjectName(u"radNumber"_s);
    c.radDescription = new QRadioButton(u"Description"_s, c.frameSearch);
    c.radDescription->setObjectName(u"radDescription"_s);
    c.txtFilter = new TextBox(c.frameSearch);
    c.txtFilter->setObjectName(u"txtFilter"_s);
    c.txtFilter->setMinimumWidth(152);
    auto* search = new QHBoxLayout(c.frameSearch);
    search->addWidget(c.radNumber);
    search->addWidget(c.radDescription);
    search->addStretch();
    search->addWidget(c.txtFilter);
    root->addWidget(c.frameSearch, 1, 0);

    auto* buttons = new QVBoxLayout;
    // Holds the addresses of the members, which are still null at this point, so that the loop can
    // store each new button in its place.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> made[] = {
        {&c.btnRefresh, {"btnRefresh", "Refresh"}}, {&c.btnAddNew, {"btnAddNew", "Add New"}},
        {&c.btnEdit, {"btnEdit", "Edit"}},          {&c.btnSelect, {"btnSelect", "Select"}},
        {&c.btnClose, {"btnClose", "Close"}},
    };
    // Auto-default is switched off so that Enter in the search box does not press one of these
    // buttons.
    for (const auto& [member, names] : made) {
        *member = new QPushButton(QString::fromUtf8(names.second), &window);
        (*member)->setObjectName(QString::fromLatin1(names.first));
        (*member)->setMinimumSize(85, 30);
        (*member)->setAutoDefault(false);
        // The stretch ahead of Select pushes Select and Close to the bottom of the column.
        if (*member == c.btnSelect)
            buttons->addStretch();
        buttons->addWidget(*member);
    }
    root->addLayout(buttons, 0, 1, 2, 1);
    root->setColumnStretch(0, 1);
    root->setRowStretch(0, 1);

    // Focus starts the chain at the search box, then goes to the grid, although the grid was
    // created first.
    QWidget::setTabOrder(c.txtFilter, c.grid);
    QWidget::setTabOrder(c.grid, c.radNumber);
    QWidget::setTabOrder(c.radNumber, c.radDescription);
    QWidget::setTabOrder(c.radDescription, c.btnRefresh);
    QWidget::setTabOrder(c.btnRefresh, c.btnAddNew);
    QWidget::setTabOrder(c.btnAddNew, c.btnEdit);
    QWidget::setTabOrder(c.btnEdit, c.btnSelect);
    QWidget::setTabOrder(c.btnSelect, c.btnClose);
    return c;
}

// Needs at least four columns, since columns 2 and 3 are written here.
void SetUpPackagePickerGrid(ctlFlexGrid& grid, int columns)
{
    grid.setRows(1);
    grid.setCols(columns);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(static_cast<std::int32_t>(0x8000000F));   // button face
    for (int c = 0; c < columns; ++c)
        grid.setColAlignment(c, 1);   // left
    grid.setTextMatrix(0, 2, u"Telephone"_s);
    grid.setTextMatrix(0, 3, u"Fax"_s);
    grid.setColWidth(2, 1500);
    grid.setColWidth(3, 1500);
}

// Only headers and widths change; rows already in the grid keep their cells, so the caller has to
// refill them in the new order.
void SetPackagePickerOrder(ctlFlexGrid& grid, bool byDescription)
{
    grid.setTextMatrix(0, 0, byDescription ? u"Description"_s : u"Number"_s);
    grid.setTextMatrix(0, 1, byDescription ? u"Number"_s : u"Description"_s);
    grid.setColWidth(0, byDescription ? 2000 : 900);
    grid.setColWidth(1, byDescription ? 900 : 2000);
}

// Works on a single UTF-16 unit: 97 ("a") becomes 65 ("A"), while digits and control keys such as
// backspace come back unchanged.
std::int16_t UpperCaseKey(std::int16_t key)
{
    const QChar typed(static_cast<char16_t>(key));
    return static_cast<std::int16_t>(typed.toUpper().unicode());
}

bool SavedOrderIsDescription(const QString& saved)
{
    bool numeric = false;
    const double value = saved.trimmed().toDouble(&numeric);
    // The fraction is dropped before the test, so "-1" means description order, but "0.5" counts
    // as 0 and means number order.
    return numeric && static_cast<long long>(value) != 0;
}

bool PackagePickerRowMatches(const PackageAccount& account, bool byDescription, const QString& searchText)
{
    if (byDescription)
        return QString::compare(account.Description, searchText, Qt::CaseInsensitive) == 0;
    // Case matters here, unlike above: "ab1" does not match "AB1".
    return account.Number == searchText;
}

void ShowPackagePickerError(const QString& window, const QString& routine, const Error& error)
{
    ui::prompts().msgBox(window + u'.' + routine + u"\r\n\r\nError "_s + QString::number(error.number()) + u"  -  "_s +
                             error.description(),
                         ui::vbCritical, u"Quellbay"_s);
}

} // namespace qb
