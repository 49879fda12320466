#pragma once
// The engine's own small layout and data for its tests.

#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"

#include <QString>

#include <memory>

namespace qb::report::test {

// An A4 page with 720-twip margins: page header (300), a group header on Category (250), a detail
// of code, description and amount (240, can grow), a group footer (200), page footer "%p of %P"
// (300), a report footer (300) and a "Notes" subreport in the report header.
Layout sampleLayout();
QByteArray sampleLayoutJson();

// An in-memory set of Category, Code, Description (text) and Amount (currency).
std::shared_ptr<db::Recordset> itemRows(int count, const QString& description = QString());

// The text pdftotext reads from a PDF, or a null text when the tool is not installed.
QString pdfText(const QString& path);
// The page count of a PDF, read from its page tree.
int pdfPageCount(const QString& path);

} // namespace qb::report::test
