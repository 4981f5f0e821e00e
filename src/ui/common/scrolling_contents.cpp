// SPDX-License-Identifier: MIT
#include "ui/common/scrolling_contents.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

class ContentsArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget* inner = widget();
        if (inner == nullptr)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return inner->sizeHint() + QSize(frame, frame);
    }
};

// Keeps the dialog within its screen's available area when it opens.
class ScreenFit final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show) {
            if (const QScreen* screen = dialog->screen()) {
                // The window frame and title bar lie outside the dialog's own size.
                const QSize frame = dialog->frameGeometry().size() - dialog->size();
                const QSize room
                    = screen->availableGeometry().size() - frame.expandedTo(QSize(8, 40));
                // Qt opens a window with scrolling contents at two thirds of
                // the screen; unless a size was chosen, the whole contents are
                // shown whenever they fit.
                const QSize chosen = dialog->testAttribute(Qt::WA_Resized)
                    ? dialog->size()
                    : dialog->size().expandedTo(dialog->sizeHint());
                const QSize wanted = chosen.boundedTo(room);
                if (wanted != dialog->size())
                    dialog->resize(wanted);
            }
        }
        return false;
    }
};

} // namespace

void setScrollingContents(QDialog* dialog, QLayout* contents, QLayout* buttons)
{
    auto* inner = new QWidget;
    inner->setLayout(contents);
    auto* area = new ContentsArea(dialog);
    area->setObjectName(QStringLiteral("contentsArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes through the controls inside; the area itself takes no focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(inner);

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(area, 1);
    auto* buttonRow = new QVBoxLayout;
    const int margin = dialog->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    buttonRow->setContentsMargins(margin, 0, margin, margin);
    buttonRow->addLayout(buttons);
    column->addLayout(buttonRow);
    dialog->installEventFilter(new ScreenFit(dialog));
}
