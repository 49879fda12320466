#pragma once
// How a cell's text falls into lines: a CR LF pair ends a line, a line that overflows the limit
// ends at its last blank (which is dropped) or, holding none, where it overflows. Widths come one
// character at a time from a width function, summed as whole numbers.

#include <QString>

#include <functional>

namespace qb {

struct CellLine {
    QString Text;
    // Ended at a blank, or the last line: written one cell margin further left.
    bool AtBlank = false;
    // The sides of this line, among "L", "R", "T", "B".
    QString Border;
};

class CellLineBreaker {
public:
    using WidthFunction = std::function<double(const QString&)>;
    using LineSink = std::function<void(const CellLine&)>;

    explicit CellLineBreaker(WidthFunction width) : m_width(std::move(width)) {}

    // Hands each line to sink as soon as it is found; border is the cell's ("1" the whole box).
    void breakText(const QString& text, double limit, const QString& border, const LineSink& sink) const;

    static QString innerBorder(const QString& border);
    static QString firstBorder(const QString& border);

private:
    WidthFunction m_width;
};

} // namespace qb
