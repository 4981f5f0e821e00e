// SPDX-License-Identifier: MIT
#include "ui/grid/cell_editors.h"

#include "files/channel_row_text.h"
#include "model/channel_edit.h"
#include "model/document.h"
#include "model/number_text.h"
#include "model/text_ids.h"
#include "ui/commands/document_history.h"
#include "ui/commands/undo_texts.h"
#include "ui/common/caption_loader.h"
#include "ui/common/text_filter.h"
#include "ui/grid/channel_grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace
{

bool isTextField(ChannelField field)
{
    switch (channelColumn(field).editor) {
    case ColumnEditor::ReceiveFrequency:
    case ColumnEditor::Offset:
    case ColumnEditor::Name:
        return true;
    case ColumnEditor::List:
    case ColumnEditor::Banks:
        break;
    }
    return false;
}

bool isTextClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Paste);
}

// Keys the grid takes as row commands (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Shift+V).
bool isRowCommandKey(const QKeyEvent* event)
{
    return (event->modifiers() & Qt::ControlModifier)
        && (event->key() == Qt::Key_C || event->key() == Qt::Key_X || event->key() == Qt::Key_V);
}

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

TextRule cellTextRule(ChannelField field)
{
    if (channelColumn(field).editor == ColumnEditor::Name)
        return channelNameRule();
    return { frequencyChar, CellEditors::kFrequencyLength, '.' };
}

CellEditors::CellEditors(
    ChannelGrid& grid, Document& document, DocumentHistory& history, const LanguageTexts& texts)
    : QObject(&grid)
    , grid_(grid)
    , document_(document)
    , history_(history)
    , texts_(texts)
{
}

QWidget* CellEditors::editor(ChannelField field)
{
    makeEditors();
    return editors_[index(field)];
}

void CellEditors::makeEditors()
{
    if (editors_.front()) // made already
        return;
    for (const ChannelColumn& column : channelColumns()) {
        const ChannelField field = column.field;
        QWidget* widget = nullptr;
        if (column.editor == ColumnEditor::Banks)
            widget = createBankList();
        else if (isTextField(field))
            widget = createTextEditor(field);
        else
            widget = createListEditor(field);
        widget->setObjectName(QString::fromLatin1(column.editorName));
        widget->hide();
        widget->installEventFilter(this);
        editors_[index(field)] = widget;
    }
}

QLineEdit* CellEditors::createTextEditor(ChannelField field)
{
    auto* editor = new QLineEdit(&grid_);
    attachTextFilter(editor, cellTextRule(field));
    editor->setAlignment(Qt::AlignCenter);
    editor->setAcceptDrops(false);
    return editor;
}

QComboBox* CellEditors::createListEditor(ChannelField field)
{
    auto* editor = new QComboBox(&grid_);
    connect(editor, &QComboBox::currentIndexChanged, this,
        [this, field](int position) { commitListChoice(field, position); });
    return editor;
}

QListWidget* CellEditors::createBankList()
{
    auto* list = new QListWidget(&grid_);
    for (int bank = 1; bank <= kBankCount; ++bank) {
        auto* item = new QListWidgetItem(QStringLiteral("Bank %1").arg(bank), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    list->setFixedHeight(list->sizeHintForRow(0) * kBankCount + 2 * list->frameWidth());
    connect(list, &QListWidget::itemChanged, this, &CellEditors::commitBankTick);
    return list;
}

QWidget* CellEditors::openEditorWidget() const
{
    for (QWidget* widget : editors_) {
        if (widget && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

void CellEditors::openEditor()
{
    const int row = grid_.currentChannelRow();
    const int column = grid_.currentGridColumn();
    if (row < 1 || column < 1)
        return;
    commitOpenEditor();
    if (grid_.isGridRowHidden(row))
        return;
    const std::optional<ChannelField> field = fieldOfGridColumn(column);
    if (grid_.isRowShaded(row) && (!field || channelColumn(*field).greyForBroadcast))
        return;
    document_.editing.currentChannel = row;
    document_.editing.editColumn = column;
    if (!field)
        return;
    if (*field != ChannelField::FreRx && !checkReceiveFrequency(row))
        return;
    if (channelColumn(*field).memoryAndPmsOnly && row > channel::kLastPms)
        return;
    // An editor opened on one of several chosen rows commits to all of them.
    chosenRows_ = grid_.selectedChannelRows();
    if (chosenRows_.size() < 2
        || std::find(chosenRows_.begin(), chosenRows_.end(), row) == chosenRows_.end())
        chosenRows_.clear();
    placeAndFill(*field);
}

bool CellEditors::checkReceiveFrequency(int row)
{
    if (!grid_.cellText(row, gridColumnOf(ChannelField::FreRx)).isEmpty())
        return true;
    // A new channel always starts with its receive frequency.
    grid_.setCurrentGridCell(row, gridColumnOf(ChannelField::FreRx));
    openEditor();
    return false;
}

void CellEditors::placeAndFill(ChannelField field)
{
    const int row = document_.editing.currentChannel;
    const QRect cell = grid_.gridCellRect(row, gridColumnOf(field));
    const QString cellText = grid_.cellText(row, gridColumnOf(field));
    QWidget* widget = editor(field);
    suppressed_ = true;
    widget->setGeometry(editorRect(widget, cell));
    if (auto* text = qobject_cast<QLineEdit*>(widget)) {
        text->setText(cellText);
        if (!cellText.isEmpty())
            text->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->count() == 0) {
            for (const std::string& item : *grid_.itemLists().forField(field))
                list->addItem(QString::fromStdString(item));
        }
        list->setCurrentIndex(
            std::max(0, list->findText(cellText, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    } else if (auto* banks = qobject_cast<QListWidget*>(widget)) {
        for (int bank = 1; bank <= kBankCount; ++bank)
            banks->item(bank - 1)->setCheckState(
                document_.head.banks.contains(row, bank) ? Qt::Checked : Qt::Unchecked);
    }
    suppressed_ = false;
    // Read out alone, the editor says what it edits: "Receive (MHz), channel 4".
    widget->setAccessibleName(plainLangText(texts_, TextId::CellEditorName)
                                  .arg(plainLangText(texts_, channelColumn(field).headerTextId),
                                      grid_.model()->headerData(row - 1, Qt::Vertical).toString()));
    widget->show();
    widget->raise();
    widget->setFocus(Qt::OtherFocusReason);
}

QRect CellEditors::editorRect(QWidget* widget, const QRect& cell) const
{
    if (qobject_cast<QComboBox*>(widget))
        return { cell.left(), cell.top(), cell.width(), widget->sizeHint().height() };
    if (qobject_cast<QListWidget*>(widget)) {
        // The list ends at the bottom of the grid's visible area (above a
        // horizontal scroll bar) rather than below it.
        const int bottom = grid_.viewport()->geometry().bottom() + 1;
        const int top = std::max(0, std::min(cell.top(), bottom - widget->height()));
        return { cell.left(), top, cell.width(), widget->height() };
    }
    return cell;
}

void CellEditors::followCell()
{
    QWidget* open = openEditorWidget();
    if (!open)
        return;
    const QRect cell
        = grid_.gridCellRect(document_.editing.currentChannel, document_.editing.editColumn);
    const QRect visible = grid_.viewport()->geometry();
    // A cell no longer on screen takes its editor with it, as a scroll does.
    if (cell.width() <= 0 || cell.height() <= 0 || !visible.intersects(cell)) {
        dropOpenEditor();
        return;
    }
    open->setGeometry(editorRect(open, cell));
}

void CellEditors::openWithTypedText(const QString& text)
{
    if (openEditorWidget())
        return;
    const bool typedOnReceive = grid_.currentGridColumn() == gridColumnOf(ChannelField::FreRx);
    openEditor();
    QWidget* open = openEditorWidget();
    // On an empty row the receive-frequency editor opens wherever the user
    // typed; a letter meant for another field cannot start a frequency.
    if (open == editor(ChannelField::FreRx) && !typedOnReceive
        && !(text.size() == 1 && text.front().isDigit())) {
        static_cast<QLineEdit*>(open)->clear();
        report({ EditNotice::FrequencyFirst });
        return;
    }
    // The character takes the same way in as a key pressed in the editor:
    // the text filter for a text box, the first item it starts for a list.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, text);
    if (auto* line = qobject_cast<QLineEdit*>(open)) {
        line->clear();
        QCoreApplication::sendEvent(line, &typed);
    } else if (auto* list = qobject_cast<QComboBox*>(open)) {
        QCoreApplication::sendEvent(list, &typed);
    }
}

QString CellEditors::stepText(ChannelField field) const
{
    return undoStepText(texts_,
        field == ChannelField::Banks ? UndoStep::BankTick : UndoStep::CellEdit,
        document_.editing.currentChannel);
}

void CellEditors::commitOpenEditor()
{
    QWidget* open = openEditorWidget();
    if (!open)
        return;
    const auto field = static_cast<ChannelField>(
        std::find(editors_.begin(), editors_.end(), open) - editors_.begin());
    const int editColumn = document_.editing.editColumn;
    if (isTextField(field) && editColumn == gridColumnOf(field))
        commitText(field, static_cast<QLineEdit*>(open)->text());
    hideEditor(open);
}

void CellEditors::commitText(ChannelField field, const QString& text)
{
    const int channelNumber = document_.editing.currentChannel;
    const QByteArray bytes = text.toLatin1();
    const std::string_view value(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (commitToChosenRows(ColumnValue::ofText(field, std::string(value))))
        return;
    if (field != ChannelField::FreRx) {
        report(history_.record(stepText(field),
            [&] { return setChannelField(document_, channelNumber, value, field); }));
        return;
    }
    report(history_.record(
        stepText(field), [&] { return commitReceiveText(document_, channelNumber, value); }));
}

void CellEditors::dropOpenEditor()
{
    for (QWidget* widget : editors_) {
        if (widget)
            hideEditor(widget);
    }
}

void CellEditors::leaveCell()
{
    if (!loaded_)
        return;
    // The receive-frequency editor opened for an empty row survives the
    // cell change that opened it.
    const bool openingRx = grid_.currentChannelRow() == document_.editing.currentChannel
        && grid_.currentGridColumn() == gridColumnOf(ChannelField::FreRx)
        && editors_[index(ChannelField::FreRx)]
        && !editors_[index(ChannelField::FreRx)]->isHidden();
    if (!openingRx)
        commitOpenEditor();
}

void CellEditors::commitListChoice(ChannelField field, int position)
{
    if (suppressed_)
        return;
    if (commitToChosenRows(ColumnValue::ofChoice(field, position)))
        return;
    const int channelNumber = document_.editing.currentChannel;
    report(history_.record(stepText(field),
        [&] { return setChannelField(document_, channelNumber, position, field); }));
}

bool CellEditors::commitToChosenRows(const ColumnValue& value)
{
    if (chosenRows_.empty())
        return false;
    emit bulkCommitted(chosenRows_, value);
    return true;
}

void CellEditors::commitBankTick(QListWidgetItem* item)
{
    if (suppressed_)
        return;
    const int channelNumber = document_.editing.currentChannel;
    const int bank = item->listWidget()->row(item) + 1;
    const bool member = item->checkState() == Qt::Checked;
    if (commitToChosenRows(ColumnValue::ofBankTick(bank, member)))
        return;
    history_.record(stepText(ChannelField::Banks),
        [&] { document_.head.banks.setMembership(channelNumber, bank, member); });
}

void CellEditors::hideEditor(QWidget* widget)
{
    if (widget->isHidden())
        return;
    // The grid takes the focus first: a focused child that hides passes the
    // focus on as Tab would, and in the grid Tab moves the current cell.
    if (widget->hasFocus() || grid_.window()->focusWidget() == widget)
        grid_.setFocus(Qt::OtherFocusReason);
    widget->hide();
}

void CellEditors::report(const EditNotices& notices)
{
    if (!notices.empty())
        emit noticesRaised(notices);
}

bool CellEditors::eventFilter(QObject* watched, QEvent* event)
{
    // A wheel turn over a closed drop-down is not a choice.
    if (event->type() == QEvent::Wheel) {
        auto* list = qobject_cast<QComboBox*>(watched);
        return list && !list->view()->isVisible();
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        // The cell still shows what it showed: nothing was committed.
        dropOpenEditor();
        grid_.setFocus(Qt::OtherFocusReason);
        return true;
    }
    // A text editor cuts, copies and pastes its own text (pasted text is
    // filtered as typed text is); no clipboard key of an editor reaches the
    // grid's row commands.
    if (qobject_cast<QLineEdit*>(watched) && isTextClipboardKey(key))
        return false;
    if (isRowCommandKey(key))
        return true;
    if (isEnterKey(key)) {
        commitOpenEditor();
        grid_.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
