// SPDX-License-Identifier: MIT
#pragma once

#include "model/bulk_edit.h"
#include "model/channel_columns.h"
#include "model/edit_notice.h"
#include "ui/common/text_filter.h"

#include <QObject>

#include <array>
#include <vector>

class ChannelGrid;
class Document;
class DocumentHistory;
class LanguageTexts;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

// The key rules of a text column's cells (frequencies, offset, name).
TextRule cellTextRule(ChannelField field);

// The editors laid over a grid cell: text boxes for the receive frequency,
// the offset and the name, drop-down lists for the list fields and a check
// list for the banks. At most one is shown at a time. Text editors commit
// when the edit ends; lists commit every choice at once.
class CellEditors final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFrequencyLength = 9;
    static constexpr int kBankCount = 10;

    CellEditors(ChannelGrid& grid, Document& document, DocumentHistory& history,
        const LanguageTexts& texts);

    // Opens the editor of the grid's current cell, when that cell may be edited.
    void openEditor();
    // A character typed on the grid: the cell's text editor opens holding
    // it (as the editor's key rules allow), a drop-down opens on the first
    // item that starts with it.
    void openWithTypedText(const QString& text);
    // The cells moved: the open editor follows its cell, or closes without
    // committing when its cell is no longer on screen.
    void followCell();
    // Commits the open editor, if any, and hides it.
    void commitOpenEditor();
    // Hides every editor; typed text is dropped.
    void dropOpenEditor();
    // The grid's current cell changed or the grid was clicked.
    void leaveCell();
    // Cell changes are ignored until the window has finished loading.
    void setLoaded(bool loaded) { loaded_ = loaded; }

    // The editor of a field column, and the open one (nullptr when none).
    QWidget* editor(ChannelField field);
    QWidget* openEditorWidget() const;

signals:
    // A commit has something to tell the user.
    void noticesRaised(const EditNotices& notices);
    // The editor was opened on one of several chosen rows: its commit goes
    // to all of them (the rows of the view chosen when it opened).
    void bulkCommitted(const std::vector<int>& rows, const ColumnValue& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(ChannelField field) { return static_cast<std::size_t>(field); }
    // The editors are made when one is first needed: the window's first
    // picture has none open, and filling their lists takes a while.
    void makeEditors();
    QLineEdit* createTextEditor(ChannelField field);
    QComboBox* createListEditor(ChannelField field);
    QListWidget* createBankList();
    bool checkReceiveFrequency(int row);
    void placeAndFill(ChannelField field);
    void commitListChoice(ChannelField field, int position);
    void commitBankTick(QListWidgetItem* item);
    void commitText(ChannelField field, const QString& text);
    // Sends the value to every chosen row when the editor was opened on
    // several; false when it edits its one cell.
    bool commitToChosenRows(const ColumnValue& value);
    void hideEditor(QWidget* widget);
    void report(const EditNotices& notices);
    QString stepText(ChannelField field) const;
    QRect editorRect(QWidget* widget, const QRect& cell) const;

    ChannelGrid& grid_;
    Document& document_;
    DocumentHistory& history_;
    const LanguageTexts& texts_;
    std::array<QWidget*, kChannelFieldCount> editors_ {}; // by field
    bool loaded_ = false;
    bool suppressed_ = false; // raised while an editor is being filled
    std::vector<int> chosenRows_; // the rows an open editor commits to, when several
};
