// SPDX-License-Identifier: MIT
#pragma once

#include "model/document_change.h"
#include "model/document_content.h"

#include <QObject>
#include <QUndoStack>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class Document;

// The chosen rows of the grid and its current row.
struct RowChoice {
    std::vector<int> rows;
    int current = 0;
};

// The undo history of the document. Every change the user makes goes
// through record(): the content is taken before and after the change, and
// when they differ the pair becomes one undo step. Undo and redo put a
// content back as it was. After each of these, and when the document was
// replaced as a whole, changed() tells the views what differs, so nothing
// that shows the document has to be told by the command that changed it.
//
//     history.record(tr("Import"), [&] { importRows(document, rows); });
//
// A command that replaces the document as a whole (new, open, read) calls
// startFresh() afterwards instead.
class DocumentHistory final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStepLimit = 200;

    explicit DocumentHistory(Document& document, QObject* parent = nullptr);
    DocumentHistory(const DocumentHistory&) = delete;
    DocumentHistory& operator=(const DocumentHistory&) = delete;

    QUndoStack& stack() { return stack_; }

    // Runs `change` and makes what it changed one undo step named `text`;
    // no step when the content stayed the same. A record() inside another
    // belongs to the outer step. Returns what `change` returns.
    template <typename Change> decltype(auto) record(const QString& text, Change&& change)
    {
        Recording recording(*this);
        if constexpr (std::is_void_v<std::invoke_result_t<Change>>) {
            std::forward<Change>(change)();
            recording.finish(text);
        } else {
            decltype(auto) result = std::forward<Change>(change)();
            recording.finish(text);
            return result;
        }
    }
    // The same for a change whose step is named after its outcome: `name`
    // is given what `change` returned.
    template <typename Change, typename Name> auto recordNamed(Change&& change, Name&& name)
    {
        Recording recording(*this);
        auto result = std::forward<Change>(change)();
        recording.finish(std::forward<Name>(name)(std::as_const(result)));
        return result;
    }

    // For the step just made, which moved channels to other rows: the rows
    // they were chosen in before it and those they stand in after it. Undo
    // and redo then choose the channels where they come to stand.
    void setLastStepChoices(RowChoice before, RowChoice after);

    // Forgets every step: the document was replaced as a whole.
    void startFresh();

signals:
    // Undo or redo is about to put a whole content back (changed() follows).
    void documentRestored();
    // The document's content changed: by a recorded step, undo, redo or a
    // replacement.
    void changed(const DocumentChange& change);
    // Undo or redo moved channels whose rows were chosen (after changed()).
    void rowsToChoose(const RowChoice& choice);

private:
    class Step;

    // Takes the content when the outermost record() starts.
    class Recording
    {
    public:
        explicit Recording(DocumentHistory& history);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        void finish(const QString& text);

    private:
        DocumentHistory& history_;
        bool outermost_;
        DocumentContent before_;
    };

    void restore(const DocumentContent& content);

    Document& document_;
    QUndoStack stack_;
    int depth_ = 0;
};
