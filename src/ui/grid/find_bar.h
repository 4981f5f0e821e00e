// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_search.h"

#include <QWidget>

class LanguageTexts;
class QLabel;
class QLineEdit;

// The bar above the grid that finds channels by name or frequency. Return
// finds the next match, Shift+Return the previous one; Escape closes the
// bar. It only asks: the window decides where a search lands.
class FindBar final : public QWidget
{
    Q_OBJECT
public:
    FindBar(const LanguageTexts& texts, QWidget* parent = nullptr);

    // Shows the bar with the query selected, ready to be typed over.
    void open();
    QString query() const;
    // Says under the query that nothing matched, or clears that.
    void showNoMatch(bool noMatch);

signals:
    void findRequested(SearchDirection direction);
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildContents();

    const LanguageTexts& texts_;
    QLineEdit* query_ = nullptr;
    QLabel* status_ = nullptr;
};
