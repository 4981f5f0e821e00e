// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

class GuideBrowser;
class LanguageTexts;
class QLabel;
class QLineEdit;
class QPushButton;

// The user guide (Help, User Guide and F1): its pages in a window that
// stays open beside the program, with a contents page, Back, and a find box
// that searches every page. In the find box Return and F3 go to the next
// place, Shift+Return and Shift+F3 to the one before, Escape back to the text.
class UserGuideDialog final : public QDialog
{
    Q_OBJECT
public:
    // `folder` holds the guide's pages and their pictures.
    UserGuideDialog(const LanguageTexts& texts, const QString& folder, QWidget* parent = nullptr);

    GuideBrowser& browser() const { return *browser_; }
    QLineEdit& findBox() const { return *find_; }
    // Shows a page ("set-mode.md", "set-mode.md#dtmf-memories"); the contents when empty.
    void showPage(const QString& page);
    // Selects the next place that holds the text (the one before when
    // `backward`): on this page, then on the other pages in the order of the
    // contents, round the ends. False when no page holds it.
    bool findText(const QString& text, bool backward = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findFromBox(bool backward);
    // The contents, then the pages it links, in its order.
    QStringList readPages() const;
    bool pageHolds(const QString& page, const QString& text) const;

    const LanguageTexts& texts_;
    QString folder_;
    QStringList pages_;
    GuideBrowser* browser_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* findResult_ = nullptr;
};
