/*
 * Puts an event filter on a line edit that paints in the box's place while it lacks the focus and
 * its text is wider than its text area. The text is measured again at such a paint, so no state is
 * kept between events, while a resize or a text change sets or clears the tool tip. With the focus
 * the box paints itself, so editing stays Qt's own.
 */
#include "controls/PathBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qb {

namespace {

// The characters of an ordinary path that the box makes room for.
constexpr int kPathCharacters = 48;

class PathBoxFilter : public QObject {
public:
    // The box is the parent and so deletes the filter; the reference never has to outlive it.
    explicit PathBoxFilter(QLineEdit& box) : QObject(&box), m_box(box)
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textChanged, this, [this] { updateToolTip(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_box)
            return false;
        if (event->type() == QEvent::Resize)
            updateToolTip();
        // Returning true keeps the event from the box, which would otherwise draw its full text
        // over the elided one.
        if (event->type() == QEvent::Paint && !m_box.hasFocus() && !fits()) {
            paintElided();
            return true;
        }
        return false;
    }

private:
    // Both the fit test and the drawing use this area, so they agree on when text is cut: contents
    // 200 pixels wide without text margins leave 196.
    QRect textArea() const
    {
        QStyleOptionFrame option = frameOption();
        const QRect contents = m_box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &m_box);
        // Qt's own line edit keeps two pixels between its frame and its text.
        return contents.marginsRemoved(m_box.textMargins()).adjusted(2, 0, -2, 0);
    }

    bool fits() const { return m_box.fontMetrics().horizontalAdvance(m_box.text()) <= textArea().width(); }

    void updateToolTip() { m_box.setToolTip(fits() ? QString() : m_box.text()); }

    QStyleOptionFrame frameOption() const
    {
        QStyleOptionFrame option;
        option.initFrom(&m_box);
        option.rect = m_box.contentsRect();
        option.lineWidth = m_box.hasFrame() ? m_box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &m_box) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (m_box.isReadOnly())
            option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        return option;
    }

    void paintElided()
    {
        QPainter painter(&m_box);
        const QStyleOptionFrame option = frameOption();
        m_box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &m_box);
        const QRect area = textArea();
        const QString shown = m_box.fontMetrics().elidedText(m_box.text(), Qt::ElideMiddle, area.width());
        painter.setPen(m_box.palette().color(m_box.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

    QLineEdit& m_box;
};

} // namespace

void ShowAsPathBox(QLineEdit& box)
{
    box.setMinimumWidth(box.fontMetrics().averageCharWidth() * kPathCharacters);
    new PathBoxFilter(box);
}

} // namespace qb
