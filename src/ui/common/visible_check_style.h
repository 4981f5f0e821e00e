// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// Check boxes, in dialogs and in lists, keep a visible edge on a dark
// palette. The edge the styles draw is a shade darker than the window, which
// a dark window swallows: an unticked box then cannot be seen at all.
class VisibleCheckStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

// Puts the style above in front of the program's own one.
void useVisibleCheckStyle();
