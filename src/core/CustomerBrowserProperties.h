#pragma once
// The customer browser's public properties: what its callers set before showing it and the
// results they read back after it hides itself, with their values at creation. The callers' holder
// (frmCustomersKestra) and the browser's rules (CustomerBrowserState) are both made of it.

#include <QString>

namespace qb {

struct CustomerBrowserProperties {
    QString Description;   // the chosen customer's name
    QString SearchNumber;  // its ID number
    QString Number;        // its code; empty when the browser was closed without a choice
    bool Search = true;
    QString Telephone;
    QString email;
    bool EnableIsInactive = false;
    bool DisplayActive = false;
    QString Category;
    bool IsInactive = true;
    bool NewContract = false;
    bool IsCashContract = false;
    bool Payment = false;
    bool FromPOS = false;
    bool EnableEdit = true;
    bool CorporateOnly = false;
};

} // namespace qb
