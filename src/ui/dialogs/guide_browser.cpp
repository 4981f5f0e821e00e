// SPDX-License-Identifier: MIT
#include "ui/dialogs/guide_browser.h"

#include "files/user_guide.h"

#include <QAbstractTextDocumentLayout>
#include <QImageReader>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace
{

// A picture's text fragment and the format it is drawn with.
struct Picture {
    int position;
    int length;
    QTextImageFormat format;
};

std::vector<Picture> picturesOf(const QTextDocument& document)
{
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                pictures.push_back({ fragment.position(), fragment.length(),
                    fragment.charFormat().toImageFormat() });
        }
    }
    return pictures;
}

} // namespace

GuideBrowser::GuideBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
    // A scroll bar that came and went would change the width the pictures fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const QUrl url = source().resolved(name);
        if (url.isLocalFile()) {
            // The reader takes the pixel ratio from an "@2x" in the name.
            QImageReader reader(url.toLocalFile());
            const QImage picture = reader.read();
            if (!picture.isNull())
                return picture;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void GuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(name, type);
    nameHeadings();
    fitPictures();
    // The headings had no names yet when the page was first scrolled.
    if (name.hasFragment())
        scrollToAnchor(name.fragment());
}

void GuideBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

void GuideBrowser::nameHeadings()
{
    QTextDocument* page = document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1)
            continue;
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({ QString::fromStdString(guideAnchor(block.text().toStdString())) });
        QTextCursor heading(block);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        heading.mergeCharFormat(anchor);
    }
}

void GuideBrowser::fitPictures()
{
    QTextDocument* page = document();
    // What the reader sees at the top stays there when pictures above it change size.
    const int topPosition = cursorForPosition(QPoint(0, 0)).position();
    const bool atTop = verticalScrollBar()->value() == 0;
    bool changed = false;
    const qreal pageWidth = viewport()->width() - 2 * page->documentMargin();
    for (Picture& picture : picturesOf(*page)) {
        const QTextBlock block = page->findBlock(picture.position);
        const QTextBlockFormat paragraph = block.blockFormat();
        const qreal listIndent
            = block.textList() ? block.textList()->format().indent() * page->indentWidth() : 0;
        const qreal room = pageWidth - paragraph.leftMargin() - paragraph.rightMargin()
            - paragraph.indent() * page->indentWidth() - listIndent;
        if (room <= 0)
            continue;
        const QImage image
            = page->resource(QTextDocument::ImageResource, QUrl(picture.format.name()))
                  .value<QImage>();
        if (image.isNull())
            continue;
        const QSizeF natural = image.deviceIndependentSize();
        const qreal width = std::min(natural.width(), room);
        if (qFuzzyCompare(picture.format.width(), width))
            continue;
        picture.format.setWidth(width);
        picture.format.setHeight(natural.height() * width / natural.width());
        QTextCursor cursor(page);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
        changed = true;
    }
    if (changed && !atTop) {
        const QRectF top = page->documentLayout()->blockBoundingRect(page->findBlock(topPosition));
        verticalScrollBar()->setValue(qRound(top.top()));
    }
}
