#pragma once
// Controls made under the names the windows' code and tests find them by, and a booking's date
// pickers held to a period.

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>

namespace qb::controls {

// A new W (its own arguments, then the parent) in `member`, named.
template <class W, class... Args> W* make(W*& member, const QString& name, QWidget* parent, Args&&... args)
{
    member = new W(std::forward<Args>(args)..., parent);
    member->setObjectName(name);
    return member;
}

// The control, named.
template <class W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

inline QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

inline QLabel* namedLabel(QLabel*& member, const QString& name, const QString& text, QWidget* parent)
{
    member = caption(text, parent);
    member->setObjectName(name);
    return member;
}

inline QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    QLabel* l = nullptr;
    return namedLabel(l, name, text, parent);
}

// A button that Enter in the window's boxes does not press.
// A caption with its ampersands doubled (`EscapeAmpersand`) on a label: one with a buddy reads the
// doubled ones as one "&"; Qt shows a label without one as it stands, so there each shows once.
inline void setCaption(QLabel* label, const QString& caption)
{
    label->setText(label->buddy() ? caption : QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

inline QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption)
{
    QPushButton* b = nullptr;
    make(b, name, parent, caption)->setAutoDefault(false);
    return b;
}

// A start before the period's last day, an end after its first; a period of a day or less, or
// none, leaves the pickers as they are.
inline void LimitToPeriod(QDateEdit& start, QDateEdit& end, const QDate& first, const QDate& last)
{
    if (!first.isValid() || !last.isValid() || last <= first.addDays(1))
        return;
    start.setDateRange(first, last.addDays(-1));
    end.setDateRange(first.addDays(1), last);
}

// A stored booking outside the period keeps its dates: a save never moves them.
inline void WidenToDates(QDateEdit& start, QDateEdit& end, const QDate& arrival, const QDate& departure)
{
    const auto widen = [](QDateEdit& picker, const QDate& d) {
        if (!d.isValid())
            return;
        if (d < picker.minimumDate())
            picker.setMinimumDate(d);
        if (d > picker.maximumDate())
            picker.setMaximumDate(d);
    };
    widen(start, arrival);
    widen(end, departure);
}

} // namespace qb::controls
