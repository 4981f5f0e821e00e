// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QLayout;

// Lays a dialog out as its contents above a row of buttons. The contents sit
// in a scroll area that asks for their whole size, so the dialog opens as
// large as ever where the screen has room; on a smaller screen (or a larger
// scale factor) it opens no larger than the screen's available area, the
// contents scroll and the buttons stay in view.
void setScrollingContents(QDialog* dialog, QLayout* contents, QLayout* buttons);
