#pragma once
// Device-independent pages: what one layout pass gives, in twips from the paper's top-left
// corner. The backends draw them; tests read them.

#include "platform/report/Layout.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace qb::report {

enum class ItemKind { Text, Line, Box, Picture };

struct PageItem {
    ItemKind kind = ItemKind::Text;
    QRect rect;               // twips; a line runs from the top-left to the bottom-right corner
    QString text;
    FontSpec font;
    HAlign align = HAlign::Left;
    int lineWidth = 15;
    QImage picture;
    QRect source;             // the part of the picture drawn (pixels); null for all of it
    QString section;          // where it came from
    QString object;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<PageItem> items;

    QStringList texts() const;
    // The first item made by the object of that name (case-insensitive); nullptr when none.
    const PageItem* find(const QString& objectName) const;
    std::vector<const PageItem*> findAll(const QString& objectName) const;
};

struct Document {
    QString title;
    bool landscape = false;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    QStringList texts() const;
};

// Font metrics of the engine: the font at a pixel size of its point size in twips, so that
// measures come out in twips whatever the device.
QFont fontFor(const FontSpec& spec);
// The height in twips that the text needs at the width when it wraps (at least one line).
int measureTextHeight(const FontSpec& spec, const QString& text, int width);

} // namespace qb::report
