#pragma once
// The customer browser's rules without its widgets: the public properties its callers set and
// read, the nine search options with their grid layouts and filter-box lengths, the list's refill
// and extension, reading the chosen row back, the central-sync refusals, and what Add New and
// Edit put into the filter box.

#include "core/CustomerBrowserProperties.h"
#include "customers/CustomerBrowserList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qb {

// The grid's 11 columns: the nine search columns in the option's order, the category, the flag.
inline constexpr int CustomerGridColumns = 11;

// A customer's values that the filter box may take after Add New or Edit, as the customer
// dialog holds them.
struct CustomerFieldValues {
    QString code;
    QString description;
    QString searchNumber;
    QString telephone;
    QString cellPhone;
    QString externalReference;
    QString physical;  // the first physical address line
    QString postal;    // the first postal address line
    QString email;
};

class CustomerBrowserState : public CustomerBrowserProperties {
public:
    // The option index 0 to 8 (the order of the option buttons), or NoOption.
    static constexpr int NoOption = -1;
    enum class Action { AddNew, Edit, Select };

    // Headings and widths (twips) of the 11 columns for an option; NoOption gives those the grid
    // is set up with before any option is clicked.
    static QStringList Headings(int option);
    static std::array<int, CustomerGridColumns> Widths(int option);
    // The filter box's most characters under an option (0: no limit), and whether typed letters
    // become capitals.
    static int FilterMaxLength(int option);
    static bool FilterCapitals(int option) { return option == 0; }

    int Option() const { return m_option; }
    // The option the listed rows were loaded with (kept when the filter box clears the option).
    int LoadedOption() const { return m_loadedOption; }
    void ChooseOption(int option);
    void ClearOption() { m_option = NoOption; }

    // A new list from the filter text: 30 rows from the trimmed text on.
    void RefillCustomerList(const QString& filter, CustomerListSink& sink);
    // The grid scrolled: rows enough for the list to reach 30 rows below the top row.
    void ExtendCustomerList(int topRow, int rows, CustomerListSink& sink);

    // The results from a listed row's cells, by the layout the rows were loaded with.
    void ReadSelectedCustomer(const QStringList& cells);
    // Closed without a choice: no results, IsInactive True.
    void CloseWithoutChoice();

    // The central-sync message that stops an action, or an empty text.
    static QString CentralSyncRefusal(Action action, bool syncMaster, bool syncSlave, bool forceCodeAdjective);
    // What the filter box shows after Add New of this customer; unchanged with no option.
    QString FilterAfterAddNew(const CustomerFieldValues& customer, const QString& current) const;
    // What the filter box shows after Edit of this customer, and whether the Number option is then
    // chosen (the field is empty); nothing with no option.
    struct EditFilter {
        QString text;
        bool switchToNumber = false;
    };
    std::optional<EditFilter> FilterAfterEdit(const CustomerFieldValues& customer) const;

    const CustomerBrowserList& List() const { return m_list; }

private:
    void configureList();

    int m_option = NoOption;
    int m_loadedOption = NoOption;
    CustomerBrowserList m_list;
};

} // namespace qb
