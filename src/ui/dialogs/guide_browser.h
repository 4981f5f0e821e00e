// SPDX-License-Identifier: MIT
#pragma once

#include <QTextBrowser>

// Shows the pages of the user guide. Each heading can be linked to by its
// anchor ("set-mode.md#dtmf-memories"); pictures shrink to the width of the
// window and keep their proportions. A picture named "name@2x.png" holds
// twice the pixels of its size on screen, so it stays sharp on a screen
// scaled to 2.
class GuideBrowser final : public QTextBrowser
{
    Q_OBJECT
public:
    explicit GuideBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nameHeadings();
    void fitPictures();
};
