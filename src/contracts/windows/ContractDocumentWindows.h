#pragma once
// The contract documents shown on screen: the booking chart's contract invoice opener, over the
// contract document factory.

#include <QString>

#include <cstdint>

namespace qb {

// Makes the designer of that name, generates it from the contract and shows it modally in the
// report viewer under the caption, without the group tree. A designer that is not installed is
// told to the user instead.
void ShowContractDocument(const QString& designer, std::int32_t contractNumber, bool proForma, const QString& caption);

// Registers the hire documents and installs the chart's contract invoice opener.
void InstallContractDocumentOpener();

} // namespace qb
